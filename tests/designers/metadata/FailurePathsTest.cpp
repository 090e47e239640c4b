// What a host meets when something fails: documents that do not read,
// documents too large or too deep for a careless reader, and save callbacks
// that refuse or are missing. Each ends with a message and a dialog that
// keeps the text, never a crash or a hang.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>

#include "BadDocuments.h"
#include "TestFiles.h"
#include "designers/metadata/DlgDataViewCode.h"
#include "designers/metadata/DlgDataXml.h"
#include "frame/EntryPoints.h"
#include "frame/res/Resource.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/Dialog.h"

using designer_testing::ExampleDocument;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

const wchar_t kUnreadable[] = L"读取错误，文件格式不对！";

struct Saves {
    int calls = 0;
    int result = 1;
};

int Save(CWnd*, HostContext context, HostValue, const CString&, std::string&, CString& error)
{
    auto* saves = static_cast<Saves*>(context);
    ++saves->calls;
    error = L"主机拒绝保存";
    return saves->result;
}

int Design(const std::string& text, Saves& saves, SaveNamedDocumentProc save = Save)
{
    return ShowDesignDataDlg(L"订单", L"demo", text, &saves, nullptr, save, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, L"vol");
}

struct BadDocument {
    const char* what;
    std::string text;
};

class UnreadableDocument : public ::testing::TestWithParam<BadDocument> {};

// Each opens the metadata source view on the text as it came, after the
// unreadable-document message; cancelling it saves nothing.
TEST_P(UnreadableDocument, OpensTheSourceViewWithTheTextAndSavesNothingOnCancel)
{
    const std::string& text = GetParam().text;
    Saves saves;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(kUnreadable, IDOK);
    size_t shown = 0;
    driver.Expect(IDD_DATA_VIEW_CODE, [&](DialogDriver& d) {
        shown = d.Text(IDC_DATA_VIEW_CODE_EDIT).GetLength();
        d.Click(IDCANCEL);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(0, Design(text, saves));
    // A hang, not a slow machine: a busy build host can take a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(180));
    EXPECT_GT(shown, 0u);
    EXPECT_EQ(0, saves.calls);
}

std::string Truncated()
{
    const std::string whole = ExampleDocument("qvd_orders.xml");
    return whole.substr(0, whole.size() / 2);
}

std::string LargeAndUnclosed()
{
    return bad_documents::LargeAndUnclosed("<ov:Table TableName=\"t\">",
                                           "<ov:Field><ov:FieldName>f</ov:FieldName></ov:Field>\n");
}

INSTANTIATE_TEST_SUITE_P(FailurePaths, UnreadableDocument,
                         ::testing::Values(BadDocument{"truncated", Truncated()},
                                           BadDocument{"not XML", "这不是一个文档"},
                                           BadDocument{"another kind", ExampleDocument("qvct_orders.xml")},
                                           BadDocument{"nested 100000 levels", bad_documents::Nested(100000)},
                                           BadDocument{"10 MB and truncated", LargeAndUnclosed()}),
                         [](const ::testing::TestParamInfo<BadDocument>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(FailurePaths, ALargeDocumentOpensInTheDesigner)
{
    // The orders example with 10 MB of description text.
    std::string text = ExampleDocument("qvd_orders.xml");
    const size_t content = text.find("<ov:Content>", text.find("<ov:TableDesc>"));
    ASSERT_NE(std::string::npos, content);
    text.insert(content + std::string("<ov:Content>").size(), std::string(10u << 20, 'x'));
    Saves saves;
    ModalDriver driver;
    bool opened = false;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        opened = true;
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(text, saves));
    EXPECT_TRUE(opened);
    EXPECT_EQ(0, saves.calls);
}

// The host refuses (0: silently; negative: with its text) or has no save
// callback at all (a clear message): the source view stays open with the
// text the user typed, and a later save that the host takes ends it.
TEST(FailurePaths, ARefusedOrMissingSaveKeepsTheSourceViewOpenWithTheText)
{
    struct Case {
        int result;
        bool callback;
        int boxes; // after the unreadable-document message
        const wchar_t* text;
    };
    for (const Case& c : {Case{0, true, 0, nullptr}, Case{-1, true, 1, L"主机拒绝保存"},
                          Case{1, false, 1, L"主程序没有提供保存功能，文档未保存。"}}) {
        SCOPED_TRACE(c.result);
        Saves saves;
        saves.result = c.result;
        ModalDriver driver;
        MessageBoxHook boxes;
        boxes.Expect(kUnreadable, IDOK);
        if (c.text)
            boxes.Expect(c.text, IDOK);
        CString kept;
        driver.Expect(IDD_DATA_VIEW_CODE, [&](DialogDriver& d) {
            d.SetText(IDC_DATA_VIEW_CODE_EDIT, L"<edited/>");
            d.Click(IDOK);
            EXPECT_FALSE(d.Dialog().HasEnded());
            kept = d.Text(IDC_DATA_VIEW_CODE_EDIT);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(0, Design("not xml", saves, c.callback ? Save : nullptr));
        EXPECT_EQ(CString(L"<edited/>"), kept);
        EXPECT_EQ(1 + c.boxes, boxes.Count());
        EXPECT_EQ(c.callback ? 1 : 0, saves.calls);
    }
}

} // namespace
