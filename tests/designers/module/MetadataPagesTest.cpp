// The data-source page's metadata panel and the tree-model data source: a
// table-metadata document chosen through the host, what replacing it asks
// and resets, and the view SQL through the SQL builder.

#include <gtest/gtest.h>

#include "designers/metadata/PageFixture.h"
#include "designers/module/DlgModuleMetaDataSql.h"
#include "designers/module/DlgModuleSource.h"
#include "designers/module/DlgModuleTreeData.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "host/HostCallbacks.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/module/ModuleHost.h"

using namespace platform::testing;

namespace {

// The drivers address controls by number alone, so these values must equal the ids used by the
// pages and the SQL builder dialog. IDC_CAPTION and IDC_SELECT serve both the metadata panel and
// the tree page.
enum : int {
    IDC_CAPTION = 2182,
    IDC_SELECT = 2007,
    IDC_AUTO_KEY = 2315,
    IDC_COMMIT_DETAIL = 2184,
    IDC_SQL = 5076,
    IDC_SQL_BUILDER = 2008,
    IDC_TABLES = 2307,
};

// Handed to boxes.Expect together with the answer to give, so a changed wording in the pages has
// to be changed here as well.
const wchar_t* const kReplaceQuestion = L"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？";

// The host's picker answers with the next document of this list.
std::vector<std::pair<CString, CString>> g_picks;

// Each call uses up the front entry, so the order of g_picks must be the order of the clicks on
// the select button. With the list empty it returns false and leaves id, name and extra untouched.
bool Pick(CWnd*, HostContext, int kind, const CString&, CString& id, CString& name, CString& extra)
{
    // A wrong kind is reported as a failure, but the pick still goes on, because EXPECT does not
    // leave the function.
    EXPECT_EQ(kind, 1);
    if (g_picks.empty())
        return false;
    // The entry may be erased only after AnswerPick has used its strings, since the erase destroys
    // them.
    host::AnswerPick(g_picks.front().first, g_picks.front().second, id, name, extra);
    g_picks.erase(g_picks.begin());
    return true;
}

// Connects a form and a host session to the module object, and runs pages through RunPage. The
// form is a member, so a test can run several pages on it one after another and check it once the
// windows are gone.
class MetadataPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list is a global, so picks that a failed test did not use up would otherwise be
        // answered in the next one.
        g_picks.clear();
        form.SetConnectionName(L"demo");
        form.m_strConnectionTitle = L"demo";
        CModuleObject* module = GetModuleObject();
        // The module object keeps a raw pointer to the fixture's session. TearDown therefore
        // resets the object, which happens before the fixture's members are destroyed.
        module->m_pHostContext = &session;
        module->m_pfnPickObject = DevicesForm::ToHostProc(&Pick);
        module->m_pfnFetchMetadata = DevicesForm::ToHostProc(&host::FetchMetadataXml);
        module->m_pfnListTablesAndViews = DevicesForm::ToHostProc(&host::ListTablesAndViews);
        module->m_pfnGetTableFields = DevicesForm::ToHostProc(&host::GetTableViewFields);
    }
    void TearDown() override { ResetModuleObject(); }

    // The page in a captioned window, refreshed as the main dialog's page
    // switch does.
    template <class Page> void RunPage(Page& page, unsigned id, const std::function<void(DialogDriver&)>& inside)
    {
        metadata_pages_testing::CPageHost host(page, id);
        // The expectation has to be registered before DoModal, which returns only when the window
        // has closed; the checks run while it is open.
        driver.Expect(DialogId(metadata_pages_testing::kPageHostId), [&](DialogDriver& d) {
            page.UpdateControls();
            inside(d);
            // Read after inside has made its changes and while the window still exists. Tests look
            // at the last character, where an asterisk marks a changed document.
            caption = d.Caption();
            // The window is closed with cancel, yet tests find their changes in the form
            // afterwards: the pages have written them by then, without an OK.
            d.Click(IDCANCEL);
        });
        host.DoModal();
    }

    host::HostSession session{host::Repository(LOOMER_EXAMPLE_REPO)};
    DevicesForm::CDevicesForm form;
    ModalDriver driver;
    MessageBoxHook boxes;
    CString caption;
};

} // namespace

TEST_F(MetadataPages, FirstChoiceAsksNothingReplacingAsksAndResets)
{
    CDlgModuleSource page(&form);
    RunPage(page, IDD_MODULE_SOURCE.value, [&](DialogDriver&) {
        // The caption and the select button belong to the embedded panel and not to the page, so
        // they need a driver of their own.
        DialogDriver panel(page.MetadataPanel());
        // CheckData raises a message box when no document is chosen, so the answer has to be in
        // place before the call.
        boxes.Answer(IDOK);
        EXPECT_FALSE(page.CheckData());
        EXPECT_EQ(boxes.Last().text, CString(L"元数据不能为空！"));
        g_picks = {{L"qvd_orders", L"销售订单"}};
        panel.Click(IDC_SELECT);
        EXPECT_EQ(panel.Text(IDC_CAPTION), CString(L"销售订单"));
        EXPECT_TRUE(page.CheckData());
    });
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    DevicesForm::CTable& table = form.m_MainTable;
    EXPECT_EQ(table.m_Meta.m_strName, CString(L"qvd_orders"));
    EXPECT_EQ(table.GetTitle(), CString(L"销售订单"));
    // The pick above gave only an id and a name, so choosing must also have loaded the six fields,
    // with one nickname for each.
    ASSERT_EQ(table.m_Meta.m_vecFields.size(), 6u);
    EXPECT_EQ(table.m_Meta.m_NickNames.GetSize(), 6);

    // Declining the question keeps everything; the same document changes
    // nothing and asks nothing.
    table.m_vecStatFields.push_back({L"amount", 0});
    // This setting and the statistic above both name the field amount, which makes them the ones
    // an accepted replacement has to reset.
    table.m_strDataRightNickName = L"amount";
    RunPage(page, IDD_MODULE_SOURCE.value, [&](DialogDriver&) {
        DialogDriver panel(page.MetadataPanel());
        // One pick for each of three clicks: the same document, a declined one and an accepted
        // one. The customers document stands twice because the question comes after the picker has
        // answered, so declining uses up a pick too.
        g_picks = {{L"qvd_orders", L"销售订单"}, {L"qvd_customers", L"客户"}, {L"qvd_customers", L"客户"}};
        panel.Click(IDC_SELECT);
        boxes.Expect(kReplaceQuestion, IDNO);
        panel.Click(IDC_SELECT);
        EXPECT_EQ(panel.Text(IDC_CAPTION), CString(L"销售订单"));
        boxes.Expect(kReplaceQuestion, IDYES);
        panel.Click(IDC_SELECT);
    });
    EXPECT_EQ(table.m_Meta.m_strName, CString(L"qvd_customers"));
    EXPECT_EQ(table.m_Meta.m_vecFields.size(), 4u);
    EXPECT_TRUE(table.m_vecStatFields.empty());
    // Unlike the statistics, this setting is not emptied by the reset: it goes from amount to id.
    EXPECT_EQ(table.m_strDataRightNickName, CString(L"id"));
}

// A document the host gives no display name shows its id; the check before
// saving asks for a document, not for a name, so the module saves untouched.
TEST_F(MetadataPages, ADocumentWithoutADisplayNameShowsItsIdAndPasses)
{
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    form.m_MainTable.m_Meta.m_strCaption.Empty();
    CDlgModuleSource source(&form);
    RunPage(source, IDD_MODULE_SOURCE.value, [&](DialogDriver&) {
        EXPECT_EQ(DialogDriver(source.MetadataPanel()).Text(IDC_CAPTION), CString(L"qvd_orders"));
        EXPECT_TRUE(source.CheckData());
        EXPECT_EQ(boxes.Count(), 0);
    });
    // Showing the id in place of the missing name must not count as a change.
    EXPECT_NE(caption.Right(1), CString(L"*"));

    // The same form is shown again as a tree. That page holds the caption control itself, so the
    // driver is made on the page and not on a panel.
    form.m_nFormKind = DevicesForm::FormTree;
    CDlgModuleTreeData tree(&form);
    RunPage(tree, IDD_MODULE_TREE_DATA.value,
            [&](DialogDriver&) { EXPECT_EQ(DialogDriver(tree).Text(IDC_CAPTION), CString(L"qvd_orders")); });
}

TEST_F(MetadataPages, ViewModelTakesItsSqlFromTheBuilder)
{
    form.m_nFormKind = DevicesForm::FormViewModel;
    CDlgModuleSource page(&form);
    RunPage(page, IDD_MODULE_SOURCE.value, [&](DialogDriver&) {
        DialogDriver panel(page.MetadataPanel());
        EXPECT_TRUE(panel.IsVisible(IDC_SQL));
        EXPECT_FALSE(panel.IsVisible(IDC_AUTO_KEY));
        // The builder opens modally from the click below, so its expectation is registered first,
        // nested in the one for the page.
        driver.Expect(DialogId(CDlgModuleMetaDataSql::IDD), [&](DialogDriver& d) {
            DoubleClickTreeItem(d, IDC_TABLES, FindTreeItem(d, IDC_TABLES, L"demo/表/customers"));
            d.Click(IDOK);
        });
        panel.Click(IDC_SQL_BUILDER);
        // "SELECT " is 7 characters and the line end 2, which gives the 9 compared here.
        EXPECT_EQ(panel.Text(IDC_SQL).Left(9), CString(L"SELECT \r\n"));
    });
    // "FROM " is 5 characters, the line end 2, the indent 4 and "customers" 9, together 20.
    EXPECT_EQ(form.m_MainTable.m_strViewSql.Right(20), CString(L"FROM \r\n    customers"));
    EXPECT_EQ(caption.Right(1), CString(L"*"));
}

// A tree's own settings name no field of its document: replacing it asks
// nothing and resets nothing.
TEST_F(MetadataPages, TreeDataSourceReplacesItsDocumentWithoutAQuestion)
{
    form.m_nFormKind = DevicesForm::FormTree;
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    form.m_MainTable.m_Meta.m_strCaption = L"销售订单";
    // A setting that names no field; the last check of the test wants it to outlive the
    // replacement.
    form.m_MainTable.m_bShowNewRootButton = true;
    CDlgModuleTreeData page(&form);
    RunPage(page, IDD_MODULE_TREE_DATA.value, [&](DialogDriver&) {
        g_picks = {{L"qvd_customers", L"客户"}};
        DialogDriver(page).Click(IDC_SELECT);
        EXPECT_EQ(DialogDriver(page).Text(IDC_CAPTION), CString(L"客户"));
    });
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    EXPECT_EQ(form.m_MainTable.m_Meta.m_strName, CString(L"qvd_customers"));
    EXPECT_EQ(form.m_MainTable.m_Meta.m_vecFields.size(), 4u);
    EXPECT_TRUE(form.m_MainTable.m_bShowNewRootButton);
}

// Settings kept from another kind that name the fields of the document (a
// statistic) are asked about and reset as the data-source page does, so
// that they never come back naming fields the new document lacks.
TEST_F(MetadataPages, TreeDataSourceAsksBeforeReplacingAndResetsWhatNamesTheFields)
{
    form.m_nFormKind = DevicesForm::FormTree;
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    form.m_MainTable.m_Meta.m_strCaption = L"销售订单";
    // The statistic makes the difference to the test above: with it the same pick has to raise the
    // question.
    form.m_MainTable.m_vecStatFields.push_back({L"amount", 0});
    CDlgModuleTreeData page(&form);
    RunPage(page, IDD_MODULE_TREE_DATA.value, [&](DialogDriver&) {
        DialogDriver pageDriver(page);
        EXPECT_EQ(pageDriver.Text(IDC_CAPTION), CString(L"销售订单"));
        g_picks = {{L"qvd_customers", L"客户"}, {L"qvd_customers", L"客户"}};
        boxes.Expect(kReplaceQuestion, IDNO);
        pageDriver.Click(IDC_SELECT);
        // Checked between the two clicks, because after the accepted one the declined pick could
        // no longer be told apart.
        EXPECT_EQ(form.m_MainTable.m_Meta.m_strName, CString(L"qvd_orders"));
        boxes.Expect(kReplaceQuestion, IDYES);
        pageDriver.Click(IDC_SELECT);
        EXPECT_EQ(pageDriver.Text(IDC_CAPTION), CString(L"客户"));
    });
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    EXPECT_EQ(form.m_MainTable.m_Meta.m_strName, CString(L"qvd_customers"));
    EXPECT_EQ(form.m_MainTable.m_Meta.m_vecFields.size(), 4u);
    EXPECT_TRUE(form.m_MainTable.m_vecStatFields.empty());
}

// What the metadata panel and the tree data source change is written by the
// document object and read back: the document chosen, the key and commit
// boxes, the view SQL from the builder.
TEST_F(MetadataPages, ChangesSurviveSaveAndReopen)
{
    form.m_strKnVolumeName = L"loomer";
    // Works on the panel and on the tree page alike, as both use these ids. The two boxes start
    // checked, so one click each leaves both flags false, as chosen expects.
    const auto choose = [&](DialogDriver& panel) {
        g_picks = {{L"qvd_customers", L"客户"}};
        panel.Click(IDC_SELECT);
        panel.Click(IDC_AUTO_KEY);
        panel.Click(IDC_COMMIT_DETAIL);
    };
    const auto chosen = [](const DevicesForm::CTable& table) {
        EXPECT_EQ(table.m_Meta.m_strName, CString(L"qvd_customers"));
        EXPECT_FALSE(table.m_bAutoUpdateKey);
        EXPECT_FALSE(table.m_bCommitDetail);
    };

    CDlgModuleSource source(&form);
    RunPage(source, IDD_MODULE_SOURCE.value, [&](DialogDriver&) {
        DialogDriver panel(source.MetadataPanel());
        choose(panel);
    });
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    // The checks run on the reopened form and not on the edited one, so a value that was never
    // written cannot pass.
    const DevicesForm::CDevicesForm single = module_testing::SavedAndReopened(form);
    chosen(single.m_MainTable);
    EXPECT_EQ(single.m_MainTable.GetTitle(), CString(L"客户"));

    form.m_nFormKind = DevicesForm::FormViewModel;
    RunPage(source, IDD_MODULE_SOURCE.value, [&](DialogDriver&) {
        DialogDriver panel(source.MetadataPanel());
        driver.Expect(DialogId(CDlgModuleMetaDataSql::IDD), [&](DialogDriver& d) {
            DoubleClickTreeItem(d, IDC_TABLES, FindTreeItem(d, IDC_TABLES, L"demo/表/orders"));
            d.Click(IDOK);
        });
        panel.Click(IDC_SQL_BUILDER);
    });
    const DevicesForm::CDevicesForm view = module_testing::SavedAndReopened(form);
    EXPECT_EQ(view.m_nFormKind, DevicesForm::FormViewModel);
    // The whole SQL is compared, so its line ends and indents have to survive the file as well.
    EXPECT_EQ(view.m_MainTable.m_strViewSql, form.m_MainTable.m_strViewSql);
    EXPECT_EQ(view.m_MainTable.m_strViewSql.Right(17), CString(L"FROM \r\n    orders"));

    // Assigning a fresh form drops the view model's settings but keeps the object at its address.
    // The volume and connection names are lost too and are set again.
    form = DevicesForm::CDevicesForm();
    form.m_strKnVolumeName = L"loomer";
    form.SetConnectionName(L"demo");
    form.m_nFormKind = DevicesForm::FormTree;
    CDlgModuleTreeData tree(&form);
    RunPage(tree, IDD_MODULE_TREE_DATA.value, [&](DialogDriver&) {
        DialogDriver page(tree);
        choose(page);
    });
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    const DevicesForm::CDevicesForm reopened = module_testing::SavedAndReopened(form);
    EXPECT_EQ(reopened.m_nFormKind, DevicesForm::FormTree);
    chosen(reopened.m_MainTable);
}
