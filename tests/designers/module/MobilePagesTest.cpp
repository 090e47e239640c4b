// The mobile pages of the module designer as a person uses them: the list,
// insert, update and detail settings, each change marking the document and
// surviving a save and a reopen; the tabs a form kind and its forbidden
// pages leave; the template wizard's row put into the list page.

#include <gtest/gtest.h>

#include "designers/module/DlgModule.h"
#include "designers/module/DlgModulePageMobiOther.h"
#include "designers/module/DlgModulePageMobiTab.h"
#include "designers/module/DlgModuleTemplateSel.h"
#include "designers/module/DlgModuleUserScripts.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/module/DesignerHost.h"
#include "tests/designers/module/DesignerSaves.h"
#include "tests/designers/module/ModuleHost.h"

using module_testing::DesignerHost;
using module_testing::MetadataText;
using module_testing::ModuleHost;
using platform::testing::ClickNavigationItem;
using platform::testing::ClickTab;
using platform::testing::ClickTreeItem;
using platform::testing::DialogDriver;
using platform::testing::FindEmbeddedPage;
using platform::testing::FindTreeItem;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// A single-table module with mobile pages on, based on a table of four
// fields (orders 10 to 40), its list offering the standard operations.
const char* const kMobileModule =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Module>"
    "<ov:Title><ov:Content>订单</ov:Content></ov:Title>"
    "<ov:MetaData><ov:SingleSchemaMetaData><ov:Scheme>"
    "<ov:KnVolumeLoomerDataXml KnVolumeName=\"demo\" FileName=\"demo___qvd_orders\"/>"
    "</ov:Scheme></ov:SingleSchemaMetaData></ov:MetaData>"
    "<ov:Source><ov:SingleDbStatSource Context=\"loomer___demo\"><ov:Resolver/>"
    "<ov:Operators><ov:StandardOperators><ov:Right><ov:EmptyOperateRight/></ov:Right><ov:InsertOperator/>"
    "<ov:UpdateOperator/><ov:DeleteOperator/></ov:StandardOperators></ov:Operators></ov:SingleDbStatSource></ov:Source>"
    "<ov:PageMaker><ov:ClientRoutePageMaker><ov:PC><ov:SingleStatTemplateMarkerPageMaker/></ov:PC>"
    "<ov:Mobile><ov:SingleMobileStatTemplateMarkerPageMaker>"
    "<ov:RowDisplay ContentType=\"Text\">x</ov:RowDisplay>"
    "</ov:SingleMobileStatTemplateMarkerPageMaker></ov:Mobile>"
    "</ov:ClientRoutePageMaker></ov:PageMaker>"
    "</ov:Module></ov:Orvex>\n";

// The nicknames are what row layouts contain, as in ${no}, while the captions are what the
// designer's lists offer. Position decides the order number: photo is second and has 20, cust is
// third and has 30.
std::string Orders()
{
    return MetadataText("orders", {{"no", "订单号"}, {"photo", "照片"}, {"cust", "客户"}, {"made", "下单时间"}});
}

// Prepares only the metadata; each test passes the module text to Run itself.
DesignerHost MobileHost()
{
    DesignerHost host;
    host.metadata = Orders();
    return host;
}

// Reads the text with a host and a module object of its own, so the returned form holds what the
// text carries and nothing left over from the designer. A failed load is reported, but the form is
// returned all the same.
DevicesForm::CDevicesForm Reload(const std::string& text)
{
    DevicesForm::CDevicesForm form;
    ModuleHost host;
    // The key has to equal the FileName attribute in kMobileModule, through which the module
    // refers to its metadata.
    host.metadata[L"demo___qvd_orders"] = Orders();
    CModuleObject object;
    // Load takes no argument that says where its result goes, so the form has to be attached
    // first.
    host.Attach(object, form);
    object.m_strXml = text;
    EXPECT_TRUE(object.Load());
    return form;
}

// A multi-line edit shows line ends as "\r\n".
CString WithoutReturns(CString text)
{
    // "a\r\nb" becomes "a\nb", which is how the row layout is stored in the form.
    text.Remove(L'\r');
    return text;
}

bool Shown(DialogDriver& d, DialogId page)
{
    // A page that was not created yet is not found and counts as not shown, so tests may ask about
    // pages nobody has opened.
    CDialog* found = FindEmbeddedPage(d.Dialog(), page.value);
    return found && found->IsWindowVisible();
}

// The caption of the metadata document, which the test host does not name.
void NameMetadata(DialogDriver& d)
{
    // This writes to the form directly, so a source page that already exists has to be refreshed
    // to show the new caption. Without such a page the cast gives null and the refresh is skipped.
    GetDevicesForm()->m_MainTable.m_Meta.m_strCaption = L"订单表";
    if (auto* source = dynamic_cast<CDataCacheDialog*>(FindEmbeddedPage(d.Dialog(), IDD_MODULE_SOURCE.value)))
        source->UpdateControls();
}

// Tests also call this while the mobile pages are already open, to make them take up what was
// changed in the form directly. A failed ASSERT leaves only this helper, and the calling test goes
// on.
void OpenMobilePages(DialogDriver& d)
{
    ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnMobiPage");
    ASSERT_TRUE(Shown(d, IDD_MODULE_PAGE_MOBILE));
}

} // namespace

// Changes all four tabs in one session, saves with OK and checks the form read back from the saved
// text. Insert and update share one dialog, so the test goes back and forth between them to show
// that each record keeps its own values.
TEST(MobilePages, EachPageChangeIsSavedAndReadsBack)
{
    DesignerHost host = MobileHost();
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [](DialogDriver& d) {
        OpenMobilePages(d);
        EXPECT_TRUE(Shown(d, IDD_MODULE_PAGE_MOBILE_LIST));
        DialogDriver list = d.Page(IDD_MODULE_PAGE_MOBILE_LIST.value);
        // Taken before the first change, so that the comparison below proves exactly one asterisk
        // was added.
        const CString opened = d.Caption();
        list.SetText(IDC_MOBILE_LIST_ROW_LAYOUT, L"<b>${no}</b>");
        EXPECT_EQ(d.Caption(), opened + L"*");
        // This box and the next two start checked, so each click clears one; the saved flags are
        // expected to be false.
        list.Click(IDC_MOBILE_LIST_ALLOW_DELETE);
        list.Click(IDC_MOBILE_LIST_QUERY_DEFAULTS);
        list.Click(IDC_MOBILE_LIST_AUTO_QUERY);

        ClickTab(d, IDC_MOBILE_TABS, MobileInsert);
        DialogDriver modify = d.Page(IDD_MODULE_PAGE_MOBILE_MODIFY.value);
        // The field list stays hidden until the collapse box is checked, which is why the
        // selection below follows that click.
        EXPECT_FALSE(modify.IsVisible(IDC_MOBILE_COLLAPSE_FIELD));
        modify.SetText(IDC_MOBILE_SAVE_CAPTION, L"提交");
        modify.Click(IDC_MOBILE_MODIFY_COLLAPSE);
        // The index counts from zero, so 1 is the second field, 照片, whose order 20 is what gets
        // saved.
        modify.Select(IDC_MOBILE_COLLAPSE_FIELD, 1);
        // The list shows a caption but the record stores a code: 详情页面 is saved as "Detail" and
        // 列表页面 as "List".
        modify.SelectText(IDC_MOBILE_RETURN_PAGE, L"详情页面");
        EXPECT_FALSE(modify.IsVisible(IDC_MOBILE_CUSTOM_LINK));
        modify.SetText(IDC_MOBILE_ALERT_MESSAGE, L"已提交");

        // The same page shows the update record next.
        ClickTab(d, IDC_MOBILE_TABS, MobileUpdate);
        // The defaults must appear here; 提交 or a checked collapse box would mean that the insert
        // record's values stayed in the shared dialog.
        EXPECT_EQ(modify.Text(IDC_MOBILE_SAVE_CAPTION), L"保存");
        EXPECT_FALSE(modify.IsChecked(IDC_MOBILE_MODIFY_COLLAPSE));
        EXPECT_EQ(modify.Text(IDC_MOBILE_RETURN_PAGE), L"默认页面");
        modify.SetText(IDC_MOBILE_SAVE_CAPTION, L"更新");
        modify.SelectText(IDC_MOBILE_RETURN_PAGE, L"列表页面");

        ClickTab(d, IDC_MOBILE_TABS, MobileDetail);
        DialogDriver detail = d.Page(IDD_MODULE_PAGE_MOBILE_DETAIL.value);
        // Empty values are left out unless said otherwise.
        EXPECT_TRUE(detail.IsChecked(IDC_MOBILE_DETAIL_IGNORE_EMPTY));
        detail.Click(IDC_MOBILE_DETAIL_IGNORE_EMPTY);
        detail.Click(IDC_MOBILE_DETAIL_SHOW_IMAGE);
        detail.Click(IDC_MOBILE_DETAIL_COLLAPSE);
        // Chosen by caption this time: 客户 is the third field and is saved as position 30.
        detail.SelectText(IDC_MOBILE_COLLAPSE_FIELD, L"客户");

        // Back on the insert tab: its own values again.
        ClickTab(d, IDC_MOBILE_TABS, MobileInsert);
        EXPECT_EQ(modify.Text(IDC_MOBILE_SAVE_CAPTION), L"提交");
        EXPECT_EQ(modify.Text(IDC_MOBILE_COLLAPSE_FIELD), L"照片");
        NameMetadata(d);
        d.Click(IDC_MODULE_OK);
    });
    EXPECT_EQ(1, host.Run(L"订单", kMobileModule));
    // Stops the test when nothing was saved, as there would be no text to reload.
    ASSERT_EQ(1, host.saves);

    const DevicesForm::CDevicesForm saved = Reload(host.savedText);
    const DevicesForm::CTable& main = saved.m_MainTable;
    EXPECT_TRUE(main.m_bMobilePages);
    EXPECT_EQ(main.m_MobileList->m_strRowLayout, L"<b>${no}</b>");
    EXPECT_FALSE(main.m_MobileList->m_bSingleDelete);
    EXPECT_FALSE(main.m_MobileList->m_bAutoInsertQueryCondition);
    EXPECT_FALSE(main.m_MobileList->m_bAutoQuery);
    EXPECT_EQ(main.m_MobileInsert->m_strSaveCaption, L"提交");
    EXPECT_TRUE(main.m_MobileInsert->m_bCollapseLast);
    // The position is the order number of the field and not its index in the list: index 1 became
    // 20.
    EXPECT_EQ(main.m_MobileInsert->m_nCollapsePosition, 20);
    EXPECT_EQ(main.m_MobileInsert->m_strReturnPage, L"Detail");
    EXPECT_EQ(main.m_MobileInsert->m_strAlertMessage, L"已提交");
    EXPECT_EQ(main.m_MobileUpdate->m_strSaveCaption, L"更新");
    EXPECT_FALSE(main.m_MobileUpdate->m_bCollapseLast);
    EXPECT_EQ(main.m_MobileUpdate->m_strReturnPage, L"List");
    EXPECT_FALSE(main.m_MobileDetail->m_bIgnoreEmptyField);
    EXPECT_TRUE(main.m_MobileDetail->m_bShowImage);
    EXPECT_TRUE(main.m_MobileDetail->m_bCollapseLast);
    EXPECT_EQ(main.m_MobileDetail->m_nCollapsePosition, 30);
    // The desktop detail page is a record of its own.
    EXPECT_FALSE(main.m_PcDetail->m_bShowImage);
}

TEST(MobilePages, TheOtherSettingsReachTheFormOnlyAfterOk)
{
    // The cancelled run comes first, then the one with OK; each has its own host and opens the
    // module afresh.
    for (const bool ok : {false, true}) {
        DesignerHost host = MobileHost();
        ModalDriver driver;
        driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
            OpenMobilePages(d);
            // Registered inside the designer's callback and ahead of the click on the button that
            // opens this dialog modally.
            driver.Expect(IDD_MODULE_PAGE_MOBILE_OTHER, [&](DialogDriver& other) {
                EXPECT_EQ(other.Text(IDC_MOBILE_OTHER_NO_DATA), L"无数据");
                other.SetText(IDC_MOBILE_OTHER_NO_DATA, L"暂无订单");
                other.Click(ok ? IDOK : IDCANCEL);
            });
            const CString opened = d.Caption();
            d.Page(IDD_MODULE_PAGE_MOBILE_LIST.value).Click(IDC_MOBILE_LIST_OTHER);
            // The new caption must be in the form as soon as the dialog closes with OK, while
            // after cancel the getter still gives the default.
            EXPECT_EQ(GetDevicesForm()->m_MainTable.m_MobileList->GetNoDataCaption(), ok ? L"暂无订单" : L"无数据");
            EXPECT_EQ(d.Caption().Right(1) == L"*", ok);
            // Shows that the document was unmarked before the dialog opened, so an asterisk seen
            // above comes from its OK.
            EXPECT_EQ(opened.Right(1) == L"*", false);
            d.Click(IDC_MODULE_CANCEL);
        });
        MessageBoxHook boxes;
        // Only the run with OK leaves a marked document, so only there does closing the designer
        // ask about saving. No discards the change.
        if (ok)
            boxes.Answer(IDNO);
        host.Run(L"订单", kMobileModule);
    }
}

TEST(MobilePages, TabsFollowTheFormKindAndTheForbiddenPages)
{
    // The tab is a position on the strip and not a kind of page: the detail is tab 3 on a
    // single-table form but tab 1 on a view model. AllNoList forbids the other pages and keeps the
    // list, while All forbids the list too.
    struct Case {
        const char* name;
        int formKind;
        const wchar_t* disabled;
        int tab;
        DialogId shown;
        int tabCount;
    } cases[] = {
        {"list kept by AllNoList", DevicesForm::FormSingleTable, L"AllNoList", 0, IDD_MODULE_PAGE_MOBILE_LIST, 4},
        {"insert forbidden by AllNoList", DevicesForm::FormSingleTable, L"AllNoList", 1, IDD_DISABLE_PAGE_INFO, 4},
        {"detail forbidden by All", DevicesForm::FormSingleTable, L"All", 3, IDD_DISABLE_PAGE_INFO, 4},
        {"list forbidden by All", DevicesForm::FormSingleTable, L"All", 0, IDD_DISABLE_PAGE_INFO, 4},
        {"update allowed", DevicesForm::FormSingleTable, L"Insert", 2, IDD_MODULE_PAGE_MOBILE_MODIFY, 4},
        {"view model: second tab is the detail", DevicesForm::FormViewModel, L"", 1, IDD_MODULE_PAGE_MOBILE_DETAIL, 2},
        {"view model forbids nothing", DevicesForm::FormViewModel, L"All", 0, IDD_MODULE_PAGE_MOBILE_LIST, 2},
    };
    DesignerHost host = MobileHost();
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        for (const Case& c : cases) {
            DevicesForm::CDevicesForm& form = *GetDevicesForm();
            // The kind and the forbidden pages have to be set before the pages are opened again,
            // because that is when the strip is rebuilt. Otherwise the tab count would still be
            // that of the case before.
            form.m_nFormKind = c.formKind;
            form.m_MainTable.SetDisablePage(c.disabled);
            OpenMobilePages(d);
            ClickTab(d, IDC_MOBILE_TABS, c.tab);
            auto* tabs = static_cast<CTabCtrl*>(d.Item(IDC_MOBILE_TABS));
            EXPECT_EQ(tabs->GetItemCount(), c.tabCount) << c.name;
            const DialogId pages[] = {IDD_MODULE_PAGE_MOBILE_LIST, IDD_MODULE_PAGE_MOBILE_MODIFY,
                                      IDD_MODULE_PAGE_MOBILE_DETAIL, IDD_DISABLE_PAGE_INFO};
            // Checks both directions: the expected page is visible, and the other three, the
            // notice for a forbidden page among them, are hidden.
            for (const DialogId page : pages)
                EXPECT_EQ(Shown(d, page), page.value == c.shown.value) << c.name << ": page " << page.value;
            // Each case starts from the first tab, which both kinds of form have; tab 2 of the
            // last single-table case does not exist on a view model.
            ClickTab(d, IDC_MOBILE_TABS, 0);
        }
        // Another kind brings the middle tabs back.
        GetDevicesForm()->m_nFormKind = DevicesForm::FormSingleTable;
        OpenMobilePages(d);
        auto* tabs = static_cast<CTabCtrl*>(d.Item(IDC_MOBILE_TABS));
        EXPECT_EQ(tabs->GetItemCount(), 4);
        EXPECT_EQ(tabs->GetItemText(1), L"新增页面");
        // No answer to a save question is prepared: the cases write to the form directly, which is
        // not expected to mark the document.
        d.Click(IDC_MODULE_CANCEL);
    });
    host.Run(L"订单", kMobileModule);
}

// No to the model question resets the form, its mobile pages with it: back
// on a single-table form the box, the strip and the form still agree.
TEST(MobilePages, TheBoxTheStripAndTheFormAgreeAfterAReset)
{
    DesignerHost host = MobileHost();
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        // The button for the mobile pages is part of the navigation strip and is looked up by
        // name, so it is reached through the main dialog and not through a control id.
        CDlgModuleDui& nav = dynamic_cast<CDlgModule&>(d.Dialog()).GetNavigation();
        ASSERT_TRUE(d.IsChecked(IDC_MODULE_MOBILE_PAGES));
        d.SelectText(IDC_MODULE_MODEL, L"主从模型");
        d.SelectText(IDC_MODULE_MODEL, L"单表模型");
        // The form's flag is the reference: the box and the button are compared with it, so all
        // three have to be off together here and on together after the click below.
        const bool mobile = GetDevicesForm()->m_MainTable.m_bMobilePages;
        EXPECT_FALSE(mobile);
        EXPECT_EQ(d.IsChecked(IDC_MODULE_MOBILE_PAGES), mobile);
        EXPECT_EQ(nav.IsControlVisible(L"btnMobiPage"), mobile);
        d.Click(IDC_MODULE_MOBILE_PAGES);
        EXPECT_TRUE(GetDevicesForm()->m_MainTable.m_bMobilePages);
        EXPECT_TRUE(nav.IsControlVisible(L"btnMobiPage"));
        d.Close();
    });
    // One question is expected for the two switches, because No has reset the form; the test below
    // answers Yes and expects it twice. The expectations have to be in place before Run, which
    // opens the designer.
    boxes.Expect(L"是否保留之前跨设备表单设置的所有内容？", IDNO);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    host.Run(L"订单", kMobileModule);
}

// The view model has no update tab: the page shown is always the one of
// the selected tab, also after a switch removed the remembered one.
TEST(MobilePages, AfterAModelSwitchTheSelectedTabShowsItsOwnPage)
{
    DesignerHost host = MobileHost();
    ModalDriver driver;
    MessageBoxHook boxes;
    const DialogId pages[] = {IDD_MODULE_PAGE_MOBILE_LIST, IDD_MODULE_PAGE_MOBILE_MODIFY, IDD_MODULE_PAGE_MOBILE_DETAIL,
                              IDD_DISABLE_PAGE_INFO};
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        OpenMobilePages(d);
        auto* tabs = static_cast<CTabCtrl*>(d.Item(IDC_MOBILE_TABS));
        // Looks up the page that belongs to the selected tab and checks that it alone is visible.
        // The range check must come first, as tab indexes byTab, which has one entry for each tab;
        // a selection of -1 would read outside it. The ASSERT leaves only this function and not
        // the test.
        const auto expectOwnPage = [&](const char* step, const DialogId* byTab) {
            const int tab = tabs->GetCurSel();
            ASSERT_TRUE(tab >= 0 && tab < tabs->GetItemCount()) << step;
            for (const DialogId page : pages)
                EXPECT_EQ(Shown(d, page), page.value == byTab[tab].value) << step << ": page " << page.value;
        };
        const DialogId viewModelTabs[] = {IDD_MODULE_PAGE_MOBILE_LIST, IDD_MODULE_PAGE_MOBILE_DETAIL};
        // Insert and update map to the same dialog, so the modify page stands twice.
        const DialogId singleTableTabs[] = {IDD_MODULE_PAGE_MOBILE_LIST, IDD_MODULE_PAGE_MOBILE_MODIFY,
                                            IDD_MODULE_PAGE_MOBILE_MODIFY, IDD_MODULE_PAGE_MOBILE_DETAIL};
        // Tab 2 is the update page, which the two tabs of a view model cannot offer.
        ClickTab(d, IDC_MOBILE_TABS, 2);
        d.SelectText(IDC_MODULE_MODEL, L"视图模型");
        OpenMobilePages(d);
        EXPECT_EQ(tabs->GetItemCount(), 2);
        expectOwnPage("update tab, then the view model", viewModelTabs);

        ClickTab(d, IDC_MOBILE_TABS, 1);
        d.SelectText(IDC_MODULE_MODEL, L"单表模型");
        OpenMobilePages(d);
        // The selection follows the page and not its position: the detail was tab 1 on the view
        // model and is tab 3 here.
        EXPECT_EQ(tabs->GetCurSel(), 3);
        expectOwnPage("detail tab, then a single table", singleTableTabs);
        d.Close();
    });
    // Yes keeps the content at each switch, the mobile pages included, so they can be opened again
    // afterwards.
    boxes.Expect(L"是否保留之前跨设备表单设置的所有内容？", IDYES);
    boxes.Expect(L"是否保留之前跨设备表单设置的所有内容？", IDYES);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    host.Run(L"订单", kMobileModule);
}

TEST(MobilePages, DeletingFollowsTheDesktopList)
{
    DesignerHost host = MobileHost();
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        // A reference into the live form: what is written through it reaches the controls only
        // when OpenMobilePages is called again.
        DevicesForm::CTable& main = GetDevicesForm()->m_MainTable;
        main.m_PcList->m_nOperatorsKind = DevicesForm::ListNoOperations;
        OpenMobilePages(d);
        DialogDriver list = d.Page(IDD_MODULE_PAGE_MOBILE_LIST.value);
        // The box shows off; looking at the page leaves the stored flag.
        EXPECT_FALSE(list.IsEnabled(IDC_MOBILE_LIST_ALLOW_DELETE));
        EXPECT_FALSE(list.IsChecked(IDC_MOBILE_LIST_ALLOW_DELETE));
        EXPECT_TRUE(main.m_MobileList->m_bSingleDelete);
        main.m_PcList->m_nOperatorsKind = DevicesForm::ListRegularOperations;
        // The desktop list now has its operations, but deleting is switched off among them, which
        // must disable the box just as well.
        main.m_PcList->m_DeleteOperator.m_bEnabled = false;
        OpenMobilePages(d);
        EXPECT_FALSE(list.IsEnabled(IDC_MOBILE_LIST_ALLOW_DELETE));
        main.m_PcList->m_DeleteOperator.m_bEnabled = true;
        OpenMobilePages(d);
        // Both conditions hold now: the desktop list has the regular operations and its delete
        // operator is enabled.
        EXPECT_TRUE(list.IsEnabled(IDC_MOBILE_LIST_ALLOW_DELETE));
        d.Click(IDC_MODULE_CANCEL);
    });
    host.Run(L"订单", kMobileModule);
}

TEST(MobilePages, TheTemplateWizardFillsTheRowLayout)
{
    DesignerHost host = MobileHost();
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        OpenMobilePages(d);
        DialogDriver list = d.Page(IDD_MODULE_PAGE_MOBILE_LIST.value);
        // The shipped templates: a picture, a title, a subtitle and a time.
        driver.Expect(IDD_MODULE_TEMPLATE_SEL, [](DialogDriver& wizard) {
            // The path is the folder followed by the template. The folder alone is a valid item
            // too, as the second run of the wizard shows.
            HTREEITEM item = FindTreeItem(wizard, IDC_TEMPLATE_TREE, L"图文列表/左图右文");
            ASSERT_NE(item, nullptr);
            ClickTreeItem(wizard, IDC_TEMPLATE_TREE, item);
            for (int id : {IDC_TEMPLATE_PICTURE_FIELD, IDC_TEMPLATE_TITLE_FIELD, IDC_TEMPLATE_SUBTITLE_FIELD,
                           IDC_TEMPLATE_TIME_FIELD})
                EXPECT_TRUE(wizard.IsVisible(id)) << id;
            // The fields are picked by caption, and the layout has to carry their nicknames: 照片
            // becomes ${photo} and 客户 becomes ${cust}.
            wizard.SelectText(IDC_TEMPLATE_PICTURE_FIELD, L"照片");
            wizard.SelectText(IDC_TEMPLATE_TITLE_FIELD, L"客户");
            wizard.SelectText(IDC_TEMPLATE_SUBTITLE_FIELD, L"订单号");
            wizard.SelectText(IDC_TEMPLATE_TIME_FIELD, L"下单时间");
            wizard.Click(IDC_TEMPLATE_ARROW);
            wizard.Click(IDOK);
        });
        list.Click(IDC_MOBILE_LIST_TEMPLATE);
        // A copy and not a reference, so it can serve as the expected value after the two later
        // runs of the wizard.
        const CString layout = GetDevicesForm()->m_MainTable.m_MobileList->m_strRowLayout;
        EXPECT_EQ(WithoutReturns(list.Text(IDC_MOBILE_LIST_ROW_LAYOUT)), layout);
        // Find gives -1 when the text is absent and a position from 0 up when it is found, hence
        // the two kinds of comparison. No name starting with OV_QV_ may be left in the finished
        // row.
        EXPECT_EQ(layout.Find(L"OV_QV_"), -1) << layout.ToUtf8();
        EXPECT_GE(layout.Find(L"<a class=\"mui-navigate-right\">"), 0) << layout.ToUtf8();
        EXPECT_GE(layout.Find(L"src=\"${photo}\""), 0);
        EXPECT_GE(layout.Find(L"${cust}<span class=\"mui-pull-right model_date\">${made}</span>"), 0);
        EXPECT_GE(layout.Find(L"<p class=\"mui-ellipsis\">${no}</p>"), 0);
        EXPECT_EQ(d.Caption().Right(1), L"*");

        // A folder chosen: OK keeps the row layout the page has.
        driver.Expect(IDD_MODULE_TEMPLATE_SEL, [](DialogDriver& wizard) {
            ClickTreeItem(wizard, IDC_TEMPLATE_TREE, FindTreeItem(wizard, IDC_TEMPLATE_TREE, L"文字列表"));
            // A folder is no template, so there are no fields to choose and nothing to preview.
            EXPECT_FALSE(wizard.IsVisible(IDC_TEMPLATE_TITLE_FIELD));
            EXPECT_FALSE(wizard.IsVisible(IDC_TEMPLATE_PREVIEW));
            wizard.Click(IDOK);
        });
        list.Click(IDC_MOBILE_LIST_TEMPLATE);
        // Checks the form, while the cancelled run below checks the edit on the page.
        EXPECT_EQ(GetDevicesForm()->m_MainTable.m_MobileList->m_strRowLayout, layout);

        // Cancel changes nothing either.
        driver.Expect(IDD_MODULE_TEMPLATE_SEL, [](DialogDriver& wizard) { wizard.Click(IDCANCEL); });
        list.Click(IDC_MOBILE_LIST_TEMPLATE);
        EXPECT_EQ(WithoutReturns(list.Text(IDC_MOBILE_LIST_ROW_LAYOUT)), layout);
        d.Click(IDC_MODULE_CANCEL);
    });
    MessageBoxHook boxes;
    // The first run of the wizard marked the document, so cancelling the designer asks about
    // saving.
    boxes.Answer(IDNO);
    host.Run(L"订单", kMobileModule);
}

TEST(MobilePages, TheTemplateWizardNeedsMetadataAndFields)
{
    // Each case breaks one condition and leaves the other intact, so the message shows which check
    // stopped the wizard: an empty document name with its fields still there, or a named document
    // without fields.
    struct Case {
        const wchar_t* name;
        bool fields;
        const wchar_t* message;
    } cases[] = {
        {L"", true, L"请先选择元数据！"},
        {L"qvd_orders", false, L"获取字段失败，请重新设置。"},
    };
    for (const Case& c : cases) {
        DesignerHost host = MobileHost();
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
            OpenMobilePages(d);
            DevicesForm::CTableMeta& meta = GetDevicesForm()->m_MainTable.m_Meta;
            // Changed only after the designer has opened, since the form holds the loaded module
            // by then.
            meta.m_strName = c.name;
            if (!c.fields)
                meta.m_vecFields.clear();
            boxes.Expect(c.message, IDOK);
            // No expectation for the wizard is registered, as the error box has to come up in its
            // place.
            d.Page(IDD_MODULE_PAGE_MOBILE_LIST.value).Click(IDC_MOBILE_LIST_TEMPLATE);
            EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
            d.Click(IDC_MODULE_CANCEL);
        });
        host.Run(L"订单", kMobileModule);
    }
}

TEST(MobilePages, TheScriptDialogReplacesThePageScriptsOnOkAndMarksEvenWhenCancelled)
{
    DesignerHost host = MobileHost();
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        OpenMobilePages(d);
        ClickTab(d, IDC_MOBILE_TABS, MobileUpdate);
        // Taken after the change of tab, so the asterisk below can only come from the script
        // dialog.
        const CString opened = d.Caption();
        DialogDriver modify = d.Page(IDD_MODULE_PAGE_MOBILE_MODIFY.value);
        driver.Expect(DialogId(CDlgModuleUserScripts::IDD), [](DialogDriver& scripts) { scripts.Click(IDCANCEL); });
        modify.Click(IDC_MOBILE_SCRIPTS);
        EXPECT_EQ(d.Caption(), opened + L"*");
        // The cancelled dialog marks the document but must leave the record's scripts as they
        // were.
        EXPECT_TRUE(GetDevicesForm()->m_MainTable.m_MobileUpdate->m_vecScripts.empty());

        driver.Expect(DialogId(CDlgModuleUserScripts::IDD), [](DialogDriver& scripts) {
            DevicesForm::PageItem script;
            script.m_strPath = L"js/mobile.js";
            // The script goes straight into the dialog's list, past its controls; the test is
            // about OK carrying that list over to the update record.
            dynamic_cast<CDlgModuleUserScripts&>(scripts.Dialog()).m_vecScripts.push_back(script);
            scripts.Click(IDOK);
        });
        modify.Click(IDC_MOBILE_SCRIPTS);
        const auto& scripts = GetDevicesForm()->m_MainTable.m_MobileUpdate->m_vecScripts;
        // Has to be an ASSERT, because the next line indexes the first element.
        ASSERT_EQ(scripts.size(), 1u);
        EXPECT_EQ(scripts[0].m_strPath, L"js/mobile.js");
        // Insert and update share the dialog that holds the script button, so the script must land
        // only in the record of the tab shown.
        EXPECT_TRUE(GetDevicesForm()->m_MainTable.m_MobileInsert->m_vecScripts.empty());
        d.Click(IDC_MODULE_CANCEL);
    });
    MessageBoxHook boxes;
    boxes.Answer(IDNO);
    host.Run(L"订单", kMobileModule);
}

// A mobile page maker without a list item (its list stored under a style
// the designer does not show) holds the row layout in its own row
// template: the designer shows that one, so an untouched save is not
// refused for an empty layout, and keeps the template as read.
TEST(MobilePages, TheRowLayoutComesFromThePageMakerWhenNoListItemHoldsIt)
{
    std::string text = module_testing::ExampleWith("qvm_customers.xml");
    // The search for the list item starts from here, so that an item of the same style in an
    // earlier part of the document is left alone.
    const size_t mobile = text.find("<ov:Mobile>");
    ASSERT_NE(mobile, std::string::npos);
    const std::string list = "<ov:Item Style=\"List\">";
    const size_t item = text.find(list, mobile);
    ASSERT_NE(item, std::string::npos);
    text.replace(item, list.size(), "<ov:Item Style=\"Other\">");
    MessageBoxHook boxes;
    const std::string saved = module_testing::SavedByDesigner(text, [](DialogDriver& d) {
        OpenMobilePages(d);
        EXPECT_EQ(d.Page(IDD_MODULE_PAGE_MOBILE_LIST.value).Text(IDC_MOBILE_LIST_ROW_LAYOUT), CString(L"{name}"));
    });
    // An empty result means that the designer did not save. The first message box, if there was
    // one, is printed as the likely reason.
    ASSERT_FALSE(saved.empty()) << (boxes.Boxes().empty() ? std::string() : boxes.Boxes().front().text.ToUtf8());
    EXPECT_NE(saved.find("<ov:Item Style=\"Other\""), std::string::npos) << saved;
    // The line end, the tabs and the closing tag are part of the search, which ties it to the row
    // template directly before the end of the page maker. One inside an item would not match.
    EXPECT_NE(saved.find("<ov:RowDisplay ContentType=\"Text\">{name}</ov:RowDisplay>\n\t\t\t\t\t</ov:SingleMobile"),
              std::string::npos)
        << saved;
}

// Each of the insert and update pages shows its own after-save page: one
// outside the list ("other.html") has an entry standing for it, not what
// the other tab left in the shared page; another page chosen, then that
// entry chosen back (also after the other tab was shown), saves as read.
TEST(MobilePages, AnAfterSavePageOutsideTheListHasItsOwnEntry)
{
    // Adds an insert item that leads to the list and an update item that leads to other.html. The
    // text to replace includes its line end and tabs, so it depends on the exact layout of the
    // example.
    const std::string text = module_testing::ExampleWith(
        "qvm_customers.xml",
        {{"<ov:Item Style=\"Detail\"/>\n\t\t\t\t\t\t<ov:RowDisplay",
          "<ov:Item Style=\"Insert\" DestUrl=\"List\"/>\n\t\t\t\t\t\t<ov:Item Style=\"Update\" "
          "DestUrl=\"other.html\"/>\n\t\t\t\t\t\t<ov:Item Style=\"Detail\"/>\n\t\t\t\t\t\t<ov:RowDisplay"}});
    MessageBoxHook boxes;
    // A save without changes serves as the baseline, so what the designer itself writes
    // differently from the example does not disturb the comparison at the end.
    const std::string untouched = module_testing::SavedByDesigner(text);
    ASSERT_NE(untouched.find("DestUrl=\"other.html\""), std::string::npos) << untouched;
    // Filled while the designer is open and compared after it has closed.
    CString insertShown;
    CString updateShown;
    const std::string setBack = module_testing::SavedByDesigner(text, [&](DialogDriver& d) {
        OpenMobilePages(d);
        ClickTab(d, IDC_MOBILE_TABS, MobileInsert);
        insertShown = d.Page(IDD_MODULE_PAGE_MOBILE_MODIFY.value).Text(IDC_MOBILE_RETURN_PAGE);
        ClickTab(d, IDC_MOBILE_TABS, MobileUpdate);
        DialogDriver modify = d.Page(IDD_MODULE_PAGE_MOBILE_MODIFY.value);
        updateShown = modify.Text(IDC_MOBILE_RETURN_PAGE);
        // Moves away from other.html first, so that choosing it back is a real change and not a
        // selection that was there all along.
        modify.SelectText(IDC_MOBILE_RETURN_PAGE, L"详情页面");
        // The detour fills the shared page with the insert record and then with the update record
        // again. The entry for other.html must still be offered, although the update record holds
        // another page by now.
        ClickTab(d, IDC_MOBILE_TABS, MobileInsert);
        ClickTab(d, IDC_MOBILE_TABS, MobileUpdate);
        d.Page(IDD_MODULE_PAGE_MOBILE_MODIFY.value).SelectText(IDC_MOBILE_RETURN_PAGE, L"other.html");
    });
    EXPECT_EQ(insertShown, CString(L"列表页面"));
    EXPECT_EQ(updateShown, CString(L"other.html"));
    // Compares the whole text, so a change anywhere else in the document would fail too.
    EXPECT_EQ(setBack, untouched);
}
