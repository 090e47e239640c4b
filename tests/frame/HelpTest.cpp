/*
 * Checks how a help topic becomes an address and what happens when that address is handed to the
 * browser. The site comes from an environment variable and the message box caption from the system
 * title, both process-wide, so the fixture resets them after each test. Hooks stand in for the
 * browser and the message box, recording addresses and boxes for the assertions.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/Exports.h"
#include "frame/Help.h"
#include "frame/SystemTitle.h"
#include "platform/testing/BrowserHook.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinTypes.h"

namespace {

// Each test states the help site it expects; the setting is restored after.
class HelpTest : public ::testing::Test {
protected:
    // The variable is removed, not put back, so a value set before the run does not outlast the
    // first test.
    void TearDown() override
    {
        unsetenv("LOOMER_HELP_SITE");
        Loomer_SetSystemTitle(LoadResString(2072));
    }
};

TEST_F(HelpTest, TheSiteIsASetting)
{
    unsetenv("LOOMER_HELP_SITE");
    const CString builtIn = GetHelpSiteAddress();
    EXPECT_FALSE(builtIn.IsEmpty());
    EXPECT_EQ(builtIn + L"/?byname=qvd_TableName", HelpTopicAddress(L"qvd_TableName"));

    // Outer blanks are trimmed and the trailing slash is not doubled before "?byname=".
    setenv("LOOMER_HELP_SITE", " http://help.intranet:8080/docs/ ", 1);
    EXPECT_EQ(CString(L"http://help.intranet:8080/docs/?byname=CodeTable"), HelpTopicAddress(L"CodeTable"));

    // A variable set to an empty value counts as not set.
    setenv("LOOMER_HELP_SITE", "", 1);
    EXPECT_EQ(builtIn, GetHelpSiteAddress());
}

TEST_F(HelpTest, TopicsOpenInTheBrowser)
{
    setenv("LOOMER_HELP_SITE", "http://help.intranet", 1);
    platform::testing::BrowserHook browser;
    OpenHelpTopic(L"qvm_Operators");
    // A topic that is already a full address is opened unchanged, without the site.
    OpenHelpTopic(L"http://elsewhere/page");
    ASSERT_EQ(2u, browser.Opened().size());
    EXPECT_EQ(CString(L"http://help.intranet/?byname=qvm_Operators"), browser.Opened()[0]);
    EXPECT_EQ(CString(L"http://elsewhere/page"), browser.Opened()[1]);
}

TEST_F(HelpTest, ABrowserThatDoesNotStartIsReportedWithTheSystemTitle)
{
    setenv("LOOMER_HELP_SITE", "http://help.intranet", 1);
    Loomer_SetSystemTitle(L"订单平台");
    platform::testing::BrowserHook browser(false);
    platform::testing::MessageBoxHook boxes;
    // The answer is queued first because the box appears inside OpenHelpTopic.
    boxes.Answer(IDOK);
    OpenHelpTopic(L"Module");

    ASSERT_EQ(1, boxes.Count());
    const auto& box = boxes.Last();
    EXPECT_EQ(nullptr, box.owner);
    EXPECT_EQ(CString(L"订单平台"), box.caption);
    EXPECT_EQ(static_cast<unsigned>(MB_ICONINFORMATION), box.Icon());
    // Position 0 means the text starts this way; the error number that follows is not pinned.
    EXPECT_EQ(0, box.text.Find(L"使用默认浏览器打开网页失败！\r\n错误号："));
    EXPECT_GT(box.text.Find(L"\r\n网址：http://help.intranet/?byname=Module"), 0);
}

TEST_F(HelpTest, AnEmptyAddressFailsAndLeavesTheErrorAlone)
{
    platform::testing::BrowserHook browser;
    CString error = L"之前的错误";
    // Callers get false but no new message for a blank address.
    EXPECT_FALSE(OpenUrlInBrowser(L"  \t ", error));
    EXPECT_EQ(CString(L"之前的错误"), error);
    EXPECT_TRUE(browser.Opened().empty());

    EXPECT_TRUE(OpenUrlInBrowser(L"  http://a/b  ", error));
    ASSERT_EQ(1u, browser.Opened().size());
    EXPECT_EQ(CString(L"http://a/b"), browser.Opened()[0]);
}

} // namespace
