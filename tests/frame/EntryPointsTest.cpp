// The designer entry points as the host calls them: titles, resets, the
// code view in place of designers that are not there yet, results.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "frame/EntryPoints.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

const DialogId kCodeView = IDD_VIEW_CODE_MODE;

struct Saved {
    int calls = 0;
    CString name;
    std::string xml;
};

int SaveNamed(CWnd*, HostContext context, HostValue, const CString& name, std::string& xml, CString&)
{
    auto* saved = static_cast<Saved*>(context);
    ++saved->calls;
    saved->name = name;
    saved->xml = xml;
    return 1;
}

int SavePlain(CWnd*, HostContext context, HostValue, const std::string& xml, CString&)
{
    auto* saved = static_cast<Saved*>(context);
    ++saved->calls;
    saved->xml = xml;
    return 1;
}

int SaveWorkflow(CWnd*, HostContext context, HostValue, const std::string& xml, CString&, int*)
{
    auto* saved = static_cast<Saved*>(context);
    ++saved->calls;
    saved->xml = xml;
    return 1;
}

// Expects the code view, records its caption and ends it with `button`.
void ExpectCodeView(ModalDriver& driver, CString& caption, int button)
{
    driver.Expect(kCodeView, [&caption, button](DialogDriver& d) {
        caption = d.Caption();
        d.Click(button);
    });
}

int Module(const CString& name, const std::string& text, Saved& saved)
{
    return ShowModuleDlg(name, text, &saved, nullptr, SavePlain, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, L"vol");
}

TEST(EntryPoints, AreExportedAsPlainSymbols)
{
    for (const char* name : {"Loomer_SetSystemTitle", "ShowDesignDataDlg", "ShowDesignCodeTableDlg",
                             "ShowDesignEasySearchDlg", "ShowModuleDlg", "ShowWfCreatorDlg", "ShowWfContentDlg",
                             "ShowWfProcessDlg", "ShowCodeEditDlg", "AutoCreateCodeTable", "AutoCreateEasySearch"})
        EXPECT_NE(nullptr, dlsym(RTLD_DEFAULT, name)) << name;
}

TEST(EntryPoints, ACancelledModuleRunLeavesNoModuleObjectOrFormBehind)
{
    GetDevicesForm()->m_strTitle = L"上一次";
    Saved saved;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), L"新建 跨设备表单");
        EXPECT_TRUE(IsModuleObjectBuilt());
        EXPECT_EQ(CString(L"vol"), GetDevicesForm()->m_strKnVolumeName);
        EXPECT_EQ(CString(L""), GetDevicesForm()->m_strTitle);
        d.Click(5031);
    });
    EXPECT_EQ(0, Module(L"m", "", saved));
    EXPECT_FALSE(IsModuleObjectBuilt());
    EXPECT_FALSE(IsDevicesFormBuilt());
    EXPECT_EQ(0, saved.calls);
}

TEST(EntryPoints, WorkflowRunsTheirTitlesResetsAndResults)
{
    Saved saved;
    ModalDriver driver;
    CString creator, content, process;
    driver.Expect(DialogId(2128), [&creator](DialogDriver& d) {
        creator = d.Caption();
        d.Click(IDCANCEL);
    });
    driver.Expect(DialogId(2144), [&content](DialogDriver& d) {
        content = d.Caption();
        d.Click(IDCANCEL);
    });
    ExpectCodeView(driver, process, IDOK);
    EXPECT_EQ(0, ShowWfCreatorDlg(L"c", "", &saved, nullptr, SaveWorkflow, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, L"vol", L"vol___reg"));
    EXPECT_FALSE(IsWfCreatorObjectBuilt());
    // The content designer returns 1 whatever the user did.
    EXPECT_EQ(1, ShowWfContentDlg(L"c", "", &saved, nullptr, SaveWorkflow, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, L"vol"));
    EXPECT_FALSE(IsWfContentObjectBuilt());
    // The process designer cannot read "<p/>": it says so and shows the
    // text in the code view, whose save counts.
    MessageBoxHook boxes;
    boxes.Expect(L"读取错误，文件格式不对！", IDOK);
    EXPECT_EQ(1, ShowWfProcessDlg(L"流程", "<p/>", &saved, nullptr, SaveWorkflow, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, L"vol"));
    // The process object and the form stay until the next run.
    EXPECT_TRUE(IsWfProcessObjectBuilt());
    EXPECT_TRUE(IsDevicesFormBuilt());
    EXPECT_EQ(CString(L"新建 流程创建器"), creator);
    EXPECT_EQ(CString(L"新建 任务只读内容配置"), content);
    EXPECT_EQ(CString(L"修改 流程"), process);
    EXPECT_EQ("<p/>", saved.xml);
    ResetWfProcessObject();
}

TEST(EntryPoints, TableMetadataSavesWithTheConnectionName)
{
    // A text without a table opens the metadata source view, which saves
    // under the host's connection name; a new document opens the designer.
    Saved saved;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"读取错误，文件格式不对！", IDOK);
    CString edit, created;
    driver.Expect(IDD_DATA_VIEW_CODE, [&](DialogDriver& d) {
        edit = d.Caption();
        d.Click(IDOK);
    });
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        created = d.Caption();
        d.Click(2121);
    });
    EXPECT_EQ(1, ShowDesignDataDlg(L"客户", L"demo", "<t/>", &saved, nullptr, SaveNamed, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, L"vol"));
    EXPECT_EQ(0, ShowDesignDataDlg(L"客户", L"demo", "", &saved, nullptr, SaveNamed, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, L"vol"));
    EXPECT_EQ(CString(L"修改 客户"), edit);
    EXPECT_EQ(CString(L"新建 元数据"), created);
    EXPECT_EQ(CString(L"demo"), saved.name);
    EXPECT_EQ("<t/>", saved.xml);
}

// A text the pick-list designers cannot read is said to be unreadable and
// opens in the code view, which saves through the host's named callback
// with an empty name.
TEST(EntryPoints, UnreadablePickListsOpenInTheCodeView)
{
    Saved saved;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"读取错误，文件格式不对！", IDOK);
    CString existing;
    ExpectCodeView(driver, existing, IDOK);
    EXPECT_EQ(1, ShowDesignEasySearchDlg(L"选择客户", "<e/>", &saved, nullptr, SaveNamed, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, L"vol", L"es", false));
    EXPECT_EQ(CString(L"修改 选择客户"), existing);
    EXPECT_EQ(CString(L""), saved.name);
}

} // namespace
