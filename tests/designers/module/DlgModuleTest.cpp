// The module designer's main dialog as the host runs it (ShowModuleDlg):
// its start-up, the navigation strip and the pages, the checks before a
// save, and what closing it does and returns.

#include <gtest/gtest.h>

#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleOther.h"
#include "designers/module/DlgModuleWKF.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "model/XsdObject.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/module/DesignerHost.h"
#include "tests/designers/module/DesignerSaves.h"

using module_testing::DesignerHost;
using platform::testing::ClickNavigationItem;
using platform::testing::ClickTab;
using platform::testing::DialogDriver;
using platform::testing::FindEmbeddedPage;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// A single-table module with a title and nothing the designer would have
// to report; another whose data source the designer does not implement.
const char* const kModule = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                            "  <ov:Module>\n"
                            "    <ov:Title><ov:Content>订单</ov:Content></ov:Title>\n"
                            "    <ov:Source><ov:SingleDbStatSource Context=\"loomer___demo\"><ov:Resolver/>"
                            "</ov:SingleDbStatSource></ov:Source>\n"
                            "  </ov:Module>\n"
                            "</ov:Orvex>\n";
const char* const kUnsupported = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">"
                                 "<ov:Module><ov:Title><ov:Content>t</ov:Content></ov:Title><ov:Source>"
                                 "<ov:SqlListSource><ov:Resolver/></ov:SqlListSource></ov:Source></ov:Module>"
                                 "</ov:Orvex>\n";
// The other-settings dialog's "启动工作流" box.
constexpr int kOtherWorkflowBox = 2009;
// The workflow page's button caption.
constexpr int kWorkflowCaption = 2005;

const char* const kNoModule = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"/>\n";

// Whether the document object reads module documents: one that keeps every
// text as it came cannot reach the unreadable and unsupported paths.
bool LoaderReadsDocuments()
{
    DevicesForm::CDevicesForm form;
    CModuleObject probe;
    probe.SetForm(&form);
    probe.m_strXml = kNoModule;
    const auto previous = DevicesForm::SetUnreadableDocumentReporter([](const CString&) {});
    const bool kept = probe.Load();
    DevicesForm::SetUnreadableDocumentReporter(previous);
    return !kept;
}

// The same module without a title: the designer opens with the title empty.
const char* const kUntitledModule = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                                    "  <ov:Module>\n"
                                    "    <ov:Title/>\n"
                                    "    <ov:Source/>\n"
                                    "  </ov:Module>\n"
                                    "</ov:Orvex>\n";

CDlgModule& Designer(DialogDriver& d)
{
    return dynamic_cast<CDlgModule&>(d.Dialog());
}

bool PageShown(DialogDriver& d, DialogId id)
{
    CDialog* page = FindEmbeddedPage(d.Dialog(), id.value);
    return page && page->IsWindowVisible();
}

// What a save needs beyond the title: a connection, and the table
// metadata the document object asks for.
void MakeSaveable(DialogDriver& d)
{
    GetDevicesForm()->m_MainTable.m_Meta.m_strName = L"qvd_orders";
    GetDevicesForm()->m_MainTable.m_Meta.m_strCaption = L"销售订单";
    // The data-source page shows the chosen document, as after a choice.
    if (auto* source = dynamic_cast<CDataCacheDialog*>(FindEmbeddedPage(d.Dialog(), IDD_MODULE_SOURCE.value)))
        source->UpdateControls();
    d.Select(IDC_MODULE_CONNECTION, 0);
}

struct PageCase {
    const wchar_t* item;
    int page;
    DialogId id;
};

const PageCase kPages[] = {
    {L"btnSource", PageDataSource, IDD_MODULE_SOURCE},
    {L"btnAction", PageOperations, IDD_MODULE_FUNC_RANGE},
    {L"btnPcPage", PageDesktop, IDD_MODULE_PAGE_PC},
    {L"btnMobiPage", PageMobile, IDD_MODULE_PAGE_MOBILE},
    {L"btnDetail", PageDetailTables, IDD_MODULE_DETAIL},
    {L"btnTreeSource", PageTreeDataSource, IDD_MODULE_TREE_DATA},
    {L"btnTreePcPage", PageTreePages, IDD_MODULE_TREE_PAGE},
    {L"btnWF", PageWorkflow, IDD_MODULE_WORKFLOW},
};

TEST(DlgModule, ANewDocumentOpensUnmodifiedOnTheDataSourcePage)
{
    DesignerHost host;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), L"新建 跨设备表单");
        EXPECT_FALSE(d.IsEnabled(IDC_MODULE_APPLY));
        EXPECT_EQ(d.Text(IDC_MODULE_MODEL), L"单表模型");
        EXPECT_TRUE(PageShown(d, IDD_MODULE_SOURCE));
        EXPECT_TRUE(Designer(d).GetNavigation().IsItemSelected(PageDataSource - 1));
        EXPECT_TRUE(d.IsVisible(IDC_MODULE_MOBILE_PAGES));
        d.Click(IDC_MODULE_CANCEL);
    });
    EXPECT_EQ(0, host.Run(L"订单", ""));
    EXPECT_EQ(0, host.saves);
    EXPECT_FALSE(IsModuleObjectBuilt());
}

TEST(DlgModule, ADocumentItCannotShowOpensInTheCodeView)
{
    if (!LoaderReadsDocuments())
        GTEST_SKIP() << "the document object keeps texts unread";
    struct Case {
        const char* text;
        const wchar_t* message;
        bool owned;
    } cases[] = {
        {kUnsupported, L"表单内有设计器未实现节点。", true},
        {kNoModule, L"读取错误，文件格式不对！", false},
    };
    for (const Case& c : cases) {
        DesignerHost host;
        ModalDriver driver;
        MessageBoxHook boxes;
        boxes.Expect(c.message, IDOK);
        std::string shown;
        driver.Expect(IDD_VIEW_CODE_MODE, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), L"修改 订单");
            shown = d.Text(IDC_EDIT_CODE).ToUtf8();
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(0, host.Run(L"订单", c.text));
        EXPECT_EQ(0, host.saves);
        EXPECT_NE(shown.find("ov:Orvex"), std::string::npos);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
        EXPECT_EQ(boxes.Last().caption, GetSystemTitle());
        EXPECT_EQ(boxes.Last().owner != nullptr, c.owned) << CString(c.message).ToUtf8();
    }
}

TEST(DlgModule, EachNavigationItemShowsItsPage)
{
    DesignerHost host;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [](DialogDriver& d) {
        CDlgModule& dialog = Designer(d);
        for (const PageCase& shown : kPages) {
            // Items the form does not use are hidden; a person could click
            // each one of some form.
            dialog.GetNavigation().ShowControl(shown.item, true);
            platform::testing::ClickNavigationItem(d, IDC_MODULE_NAVIGATION, shown.item);
            EXPECT_EQ(dialog.GetCurrentPage(), shown.page);
            for (const PageCase& page : kPages)
                EXPECT_EQ(PageShown(d, page.id), page.page == shown.page)
                    << CString(shown.item).ToUtf8() << " shows page " << page.page;
        }
        d.Click(IDC_MODULE_CANCEL);
    });
    EXPECT_EQ(0, host.Run(L"订单", ""));
}

TEST(DlgModule, TheModelChoosesTheItemsAndThePage)
{
    DesignerHost host;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [](DialogDriver& d) {
        CDlgModuleDui& nav = Designer(d).GetNavigation();
        // No metadata yet: no question.
        d.SelectText(IDC_MODULE_MODEL, L"树模型");
        EXPECT_TRUE(PageShown(d, IDD_MODULE_TREE_DATA));
        EXPECT_FALSE(d.IsVisible(IDC_MODULE_MOBILE_PAGES));
        EXPECT_FALSE(nav.IsControlVisible(L"btnMobiPage"));
        EXPECT_FALSE(nav.IsControlVisible(L"btnSource"));
        EXPECT_TRUE(nav.IsItemSelected(PageTreeDataSource - 1));
        EXPECT_EQ(GetDevicesForm()->m_nFormKind, DevicesForm::FormTree);

        d.SelectText(IDC_MODULE_MODEL, L"主从模型");
        EXPECT_TRUE(PageShown(d, IDD_MODULE_SOURCE));
        EXPECT_TRUE(nav.IsControlVisible(L"btnDetail"));
        EXPECT_TRUE(nav.IsControlVisible(L"menuHead2"));
        EXPECT_TRUE(d.Caption().Right(1) == L"*");
        EXPECT_TRUE(d.IsEnabled(IDC_MODULE_APPLY));

        // Mobile pages add their item to a single-table form.
        d.SelectText(IDC_MODULE_MODEL, L"单表模型");
        EXPECT_FALSE(nav.IsControlVisible(L"btnMobiPage"));
        d.Click(IDC_MODULE_MOBILE_PAGES);
        EXPECT_TRUE(nav.IsControlVisible(L"btnMobiPage"));
        EXPECT_TRUE(GetDevicesForm()->m_MainTable.m_bMobilePages);
        d.Close();
    });
    MessageBoxHook boxes;
    boxes.Expect(L"是否保存对【跨设备表单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", ""));
    EXPECT_EQ(0, host.saves);
}

TEST(DlgModule, ASaveChecksTheTitleAndTheConnectionFirst)
{
    DesignerHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        d.Click(IDC_MODULE_OK);
        EXPECT_EQ(boxes.Last().text, L"页面的标题不能为空");
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
        EXPECT_EQ(boxes.Last().owner, &d.Dialog());
        d.SetText(IDC_MODULE_TITLE, L"新订单");
        d.Click(IDC_MODULE_OK);
        EXPECT_EQ(boxes.Last().text, L"数据连接不能为空！");
        d.Click(IDC_MODULE_CANCEL);
    });
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    boxes.Expect(L"是否保存对【跨设备表单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", ""));
    EXPECT_EQ(0, host.saves);
}

TEST(DlgModule, ApplySavesAndKeepsTheDesignerOpen)
{
    DesignerHost host;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        MakeSaveable(d);
        d.SetText(IDC_MODULE_TITLE, L"新订单");
        d.Click(IDC_MODULE_APPLY);
        // Saved: the mark and Apply are gone, the dialog stays.
        EXPECT_EQ(d.Caption(), L"修改 订单");
        EXPECT_FALSE(d.IsEnabled(IDC_MODULE_APPLY));
        d.Click(IDC_MODULE_CANCEL);
    });
    // Saved with Apply: the host's copy changed, and it is told so.
    EXPECT_EQ(1, host.Run(L"订单", kUntitledModule));
    EXPECT_EQ(1, host.saves);
    EXPECT_NE(host.savedText.find("ov:Module"), std::string::npos);
}

TEST(DlgModule, YesToTheCloseQuestionSavesAndReportsTheSave)
{
    struct Case {
        int answer;
        int saveResult;
        int saves;
        int result;
    } cases[] = {
        {IDYES, 1, 1, 1},
        {IDNO, 1, 0, 0},
        // Refused: the host's text, and the dialog stays open until No.
        {IDYES, -1, 1, 0},
    };
    for (const Case& c : cases) {
        DesignerHost host;
        host.saveResult = c.saveResult;
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
            MakeSaveable(d);
            d.SetText(IDC_MODULE_TITLE, L"新订单");
            EXPECT_EQ(d.Caption(), L"修改 订单*");
            d.Close();
            if (c.saveResult < 0) {
                EXPECT_EQ(boxes.Last().text, L"资源库只读，不能保存。");
                d.Close();
            }
        });
        boxes.Expect(L"是否保存对【订单】的更改？", c.answer);
        if (c.saveResult < 0) {
            boxes.Expect(L"资源库只读，不能保存。", IDOK);
            boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
        }
        EXPECT_EQ(c.result, host.Run(L"订单", kModule)) << c.answer << " " << c.saveResult;
        EXPECT_EQ(c.saves, host.saves);
        EXPECT_EQ(boxes.Boxes().front().Icon(), static_cast<unsigned>(MB_ICONQUESTION));
    }
}

TEST(DlgModule, ViewSourceOpensTheWrittenTextInTheCodeView)
{
    DesignerHost host;
    ModalDriver driver;
    std::string shown;
    driver.Expect(IDD_MODULE, [](DialogDriver& d) {
        MakeSaveable(d);
        d.SetText(IDC_MODULE_TITLE, L"订单");
        d.Click(IDC_MODULE_VIEW_SOURCE);
    });
    driver.Expect(IDD_VIEW_CODE_MODE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), L"修改 订单");
        shown = d.Text(IDC_EDIT_CODE).ToUtf8();
        d.Click(IDOK);
    });
    EXPECT_EQ(1, host.Run(L"订单", kModule));
    EXPECT_NE(shown.find("ov:Module"), std::string::npos);
    EXPECT_EQ(1, host.saves);
}

// A document the load had to put in the designer's own form (a connection
// stored without its volume) opens marked modified, with Apply on, so that
// closing asks and Yes saves the designer's form; one it read as it is opens
// unmarked.
TEST(DlgModule, OpensMarkedModifiedWhenTheLoadAdjustedTheDocument)
{
    std::string adjusted = kModule;
    adjusted.replace(adjusted.find("loomer___demo"), 13, "demo");
    struct Case {
        std::string text;
        bool modified;
    } cases[] = {{kModule, false}, {adjusted, true}};
    for (const Case& c : cases) {
        DesignerHost host;
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), c.modified ? L"修改 订单*" : L"修改 订单");
            EXPECT_EQ(d.IsEnabled(IDC_MODULE_APPLY), c.modified);
            if (c.modified)
                MakeSaveable(d);
            d.Close();
        });
        if (c.modified)
            boxes.Expect(L"是否保存对【订单】的更改？", IDYES);
        EXPECT_EQ(c.modified ? 1 : 0, host.Run(L"订单", c.text)) << c.text;
        EXPECT_EQ(c.modified ? 1 : 0, host.saves);
        if (c.modified) {
            EXPECT_NE(host.savedText.find("Context=\"loomer___demo\""), std::string::npos) << host.savedText;
        }
    }
}

// "其他设置..." edits the form in place: a workflow started from the list
// shows the workflow page's item and puts the workflow operators in place;
// Cancel changes nothing.
TEST(DlgModule, OtherSettingsTurnTheWorkflowOn)
{
    DesignerHost host;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        CDlgModuleDui& nav = Designer(d).GetNavigation();
        EXPECT_FALSE(nav.IsControlVisible(L"btnWF"));
        driver.Expect(DialogId(CDlgModuleOther::IDD), [](DialogDriver& other) { other.Click(IDCANCEL); });
        d.Click(IDC_MODULE_OTHER_SETTINGS);
        EXPECT_EQ(d.Caption(), L"新建 跨设备表单");
        driver.Expect(DialogId(CDlgModuleOther::IDD), [](DialogDriver& other) {
            other.Click(kOtherWorkflowBox);
            other.Click(IDOK);
        });
        d.Click(IDC_MODULE_OTHER_SETTINGS);
        EXPECT_TRUE(nav.IsControlVisible(L"btnWF"));
        EXPECT_EQ(d.Caption(), L"新建 跨设备表单*");
        EXPECT_EQ(GetDevicesForm()->m_MainTable.m_PcList->m_nOperatorsKind, DevicesForm::ListWorkflowOperations);
        EXPECT_EQ(GetDevicesForm()->m_MainTable.m_PcDetail->m_nOperatorsKind, DevicesForm::DetailWorkflowOperations);
        d.Close();
    });
    MessageBoxHook boxes;
    boxes.Expect(L"是否保存对【跨设备表单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", ""));
}

// Master-detail pages edit their detail tables in the page itself: a switch
// to the kind that keeps the settings turns the popup window off at once,
// not only when the desktop pages are shown.
TEST(DlgModule, SwitchingToMasterDetailKeepingTheSettingsDropsThePopupWindow)
{
    DesignerHost host;
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        MakeSaveable(d);
        DevicesForm::CDevicesForm& form = *GetDevicesForm();
        form.m_MainTable.m_PcList->m_bIsDialog = true;
        d.SelectText(IDC_MODULE_MODEL, L"主从模型");
        EXPECT_EQ(form.m_nFormKind, DevicesForm::FormMasterDetail);
        EXPECT_EQ(form.m_MainTable.m_Meta.m_strName, L"qvd_orders");
        EXPECT_FALSE(form.m_MainTable.m_PcList->m_bIsDialog);
        d.Close();
    });
    MessageBoxHook boxes;
    boxes.Expect(L"是否保留之前跨设备表单设置的所有内容？", IDYES);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", kModule));
}

TEST(DlgModule, EnterAndEscapeNeitherSaveNorEndTheDesigner)
{
    DesignerHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        MakeSaveable(d);
        d.SetText(IDC_MODULE_TITLE, L"新订单");
        for (UINT key : {VK_RETURN, VK_ESCAPE}) {
            d.PressKey(key);
            EXPECT_EQ(0, host.saves) << key;
            EXPECT_TRUE(d.Dialog().IsWindowVisible()) << key;
            EXPECT_EQ(d.Caption(), L"修改 订单*") << key;
        }
        d.Close();
    });
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    EXPECT_EQ(0, host.Run(L"订单", kModule));
    EXPECT_EQ(0, host.saves);
}

// The insert, update and detail pages' texts count while the focus is
// still in their edit: the close box moves no focus.
TEST(DlgModule, TextTypedOnTheUpdatePageIsSavedThroughTheCloseBox)
{
    const int hint = platform::testing::PageControlId(2072, 2008);
    const int saveCaption = platform::testing::PageControlId(2072, 2244);
    const int url = platform::testing::PageControlId(2072, 2243);
    const struct {
        int edit;
        const wchar_t* text;
        const char* saved;
    } cases[] = {
        {hint, L"已保存", "<ov:Content>已保存</ov:Content>"},
        {saveCaption, L"提交", "SaveButtonCaption=\"提交\""},
        {url, L"/done.html", "/done.html"},
    };
    for (const auto& c : cases) {
        DesignerHost host;
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
            MakeSaveable(d);
            ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnPcPage");
            DialogDriver desktop = d.Page(IDD_MODULE_PAGE_PC.value);
            ClickTab(desktop, 2196, 2);
            if (c.edit == url)
                d.SelectText(platform::testing::PageControlId(2072, 2242), L"自定义页面");
            d.SetText(c.edit, c.text);
            d.Close();
        });
        boxes.Expect(L"是否保存对【订单】的更改？", IDYES);
        EXPECT_EQ(1, host.Run(L"订单", kModule)) << c.saved;
        EXPECT_EQ(1, host.saves) << c.saved;
        EXPECT_NE(host.savedText.find(c.saved), std::string::npos) << host.savedText;
    }
}

} // namespace

// A connection the host does not list has an entry standing for it: every
// save is accepted with the key as read, and the entry chosen back after
// another connection gives it back.
TEST(DlgModule, AConnectionTheHostDoesNotListIsShownKeptAndChosenBack)
{
    const std::string text =
        module_testing::ExampleWith("qvm_orders.xml", {{"Context=\"loomer___demo\"", "Context=\"loomer___sales\""}});
    MessageBoxHook boxes;
    const std::string untouched = module_testing::SavedByDesigner(text);
    ASSERT_NE(untouched.find("Context=\"loomer___sales\""), std::string::npos) << untouched;
    CString shown;
    const std::string titled = module_testing::SavedByDesigner(text, [&](DialogDriver& d) {
        shown = d.Text(IDC_MODULE_CONNECTION);
        d.SetText(IDC_MODULE_TITLE, L"新订单");
    });
    EXPECT_EQ(shown, CString(L"sales"));
    EXPECT_NE(titled.find("Context=\"loomer___sales\""), std::string::npos) << titled;
    EXPECT_NE(titled.find("新订单"), std::string::npos) << titled;
    const std::string setBack = module_testing::SavedByDesigner(text, [](DialogDriver& d) {
        d.SelectText(IDC_MODULE_CONNECTION, L"业务库");
        d.Click(IDC_MODULE_APPLY);
        d.SelectText(IDC_MODULE_CONNECTION, L"sales");
    });
    EXPECT_EQ(setBack, untouched);
    // Yes to the close question saves as well.
    DesignerHost host;
    host.metadata = module_testing::MetadataText("t", {{"order_no", "订单号"}});
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [](DialogDriver& d) {
        d.SetText(IDC_MODULE_TITLE, L"新订单");
        d.Click(IDC_MODULE_CANCEL);
    });
    boxes.Expect(L"是否保存对【订单】的更改？", IDYES);
    host.Run(L"订单", text);
    EXPECT_EQ(1, host.saves);
    EXPECT_NE(host.savedText.find("Context=\"loomer___sales\""), std::string::npos) << host.savedText;
}

// A workflow start whose button caption was emptied stops the save from any
// page: the box, then the workflow page in front with the caption box
// focused.
TEST(DlgModule, AnEmptyWorkflowCaptionShowsTheWorkflowPage)
{
    DesignerHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    bool workflowShown = false;
    bool sourceShown = true;
    bool captionFocused = false;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        MakeSaveable(d);
        driver.Expect(DialogId(CDlgModuleOther::IDD), [](DialogDriver& other) {
            other.Click(kOtherWorkflowBox);
            other.Click(IDOK);
        });
        d.Click(IDC_MODULE_OTHER_SETTINGS);
        GetDevicesForm()->m_MainTable.m_WorkflowName.Text = L"qvwr_order_approval";
        ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnWF");
        CDialog* workflow = FindEmbeddedPage(d.Dialog(), CDlgModuleWKF::IDD);
        ASSERT_NE(workflow, nullptr);
        DialogDriver page(*workflow);
        page.SetText(kWorkflowCaption, L"");
        ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnSource");
        ASSERT_TRUE(PageShown(d, IDD_MODULE_SOURCE));
        boxes.Expect(L"请设置流程按钮名称！", IDOK);
        d.Click(IDC_MODULE_OK);
        workflowShown = workflow->IsWindowVisible();
        sourceShown = PageShown(d, IDD_MODULE_SOURCE);
        const CWnd* focus = CWnd::GetFocus();
        captionFocused = focus && focus == workflow->GetDlgItem(kWorkflowCaption);
        boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
        d.Close();
    });
    EXPECT_EQ(0, host.Run(L"订单", kModule));
    EXPECT_EQ(0, host.saves);
    EXPECT_TRUE(workflowShown);
    EXPECT_FALSE(sourceShown);
    EXPECT_TRUE(captionFocused);
}
