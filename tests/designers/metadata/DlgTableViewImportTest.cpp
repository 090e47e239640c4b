// The table and view import as a user runs it, over a recording fake host.

#include <gtest/gtest.h>

#include <vector>

#include "DesignerFixture.h"
#include "PageFixture.h"
#include "designers/metadata/DlgDataXml.h"
#include "designers/metadata/DlgTableViewImport.h"
#include "frame/HostFieldInfo.h"
#include "frame/SystemTitle.h"
#include "frame/TableViewInfo.h"
#include "frame/res/Resource.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MenuHook.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/ui/MessageBox.h"

using namespace metadata_pages_testing;
using namespace platform::testing;

namespace {

// Runs the import dialog modally under scripted clicks, while three fake host callbacks supply
// connections, tables and columns and record in g_host what they were asked. SetUp resets that
// record and installs the callbacks in the shared designer context; TearDown takes them out again.
// A script picks a connection, then a table, goes on to the columns and ends the dialog. The tests
// then compare the document's table with the form's field model, since an import has to fill both
// alike.
enum : int {
    IDC_CONNECTIONS = 2307,
    IDC_TABLES = 2308,
    IDC_NEXT = 2212,
    IDC_SELECT_ALL = 2007,
    IDC_SEARCH = 2004,
    IDC_COLUMN_LIST = 2005,
    IDC_BACK = 2013,
    IDC_FIND = 5004
};

// The fake host: what it lists, and what it was asked.
struct FakeHost {
    // Makes ListConnections return false with an error text before it adds a single connection.
    bool connectionsFail = false;
    // One entry for each call, holding the refresh flag as passed; a null pointer counts as false.
    std::vector<bool> connectionRefreshes;
    std::vector<bool> tableRefreshes;
    // The table names columns were asked for. It stays empty when the dialog refuses to leave its
    // first step.
    std::vector<CString> columnRequests;
};
// Global because the callbacks are plain functions that ignore their HostContext.
FakeHost g_host;

bool ListConnections(HostContext, COVArrayT& connections, CString& error, bool* refresh)
{
    g_host.connectionRefreshes.push_back(refresh && *refresh);
    if (g_host.connectionsFail) {
        error = L"无法打开资源库";
        return false;
    }
    connections.Add(new CDataConnectionInfo(L"demo", L"演示"));
    // A connection without a caption. The first test looks for a node with an empty label below
    // the root and expects none.
    connections.Add(new CDataConnectionInfo(L"nameless", L""));
    return true;
}

bool ListTables(HostContext, const CString&, COVArrayT& tables, CString&, bool* refresh)
{
    g_host.tableRefreshes.push_back(refresh && *refresh);
    // Tables and views land under separate group nodes. T_USER and t_user differ only in case: a
    // filter that ignores case has to keep both, while an exact match has to tell them apart.
    tables.Add(new CTableViewInfo(L"orders", CTableViewInfo::Table));
    tables.Add(new CTableViewInfo(L"order_totals", CTableViewInfo::View));
    tables.Add(new CTableViewInfo(L"T_USER", CTableViewInfo::Table));
    tables.Add(new CTableViewInfo(L"t_user", CTableViewInfo::Table));
    return true;
}

bool GetColumns(HostContext, const CString&, const CString& table, COVArrayT& fields, CString&)
{
    g_host.columnRequests.push_back(table);
    // Row 0 of the column list is the key, which the dialog insists on. Host type 1 arrives in the
    // document as string and type 3 as double.
    auto* key = new CHostFieldInfo(L"order_no", L"订单号", 1);
    key->m_bPrimaryKey = true;
    fields.Add(key);
    fields.Add(new CHostFieldInfo(L"amount", L"金额", 3));
    fields.Add(new CHostFieldInfo(L"paid", L"", 7));
    return true;
}

// The check box of a column row. The driver's toggle clicks the middle of
// the 30-pixel check column, which is the box itself, and then toggles once
// more; the list's own check is set instead.
void Tick(DialogDriver& page, int row, bool checked)
{
    auto* list = static_cast<CListCtrl*>(page.Item(IDC_COLUMN_LIST));
    list->SetCheck(row, checked);
}

class TableViewImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // g_host outlives each test, so the calls recorded by the previous one have to go first.
        g_host = FakeHost();
        CDataXmlContext& context = DesignerDocument::Context();
        context.NewDocument();
        context.m_strConnectionName = L"";
        context.m_pfnListDataConnections = ListConnections;
        context.m_pfnListTablesAndViews = ListTables;
        context.m_pfnGetTableFields = GetColumns;
    }

    void TearDown() override
    {
        // The context is shared by the whole test program; callbacks left in it would answer for
        // tests that never asked for this host.
        CDataXmlContext& context = DesignerDocument::Context();
        context.m_pfnListDataConnections = nullptr;
        context.m_pfnListTablesAndViews = nullptr;
        context.m_pfnGetTableFields = nullptr;
    }

    // Registers the script first, because DoModal returns only once the dialog has ended. Each
    // script therefore has to finish with a click that closes it.
    intptr_t RunImport(const ModalDriver::Script& script)
    {
        dialog.SetForm(&form);
        ModalDriver driver;
        driver.Expect(DialogId(CDlgTableViewImport::IDD), script);
        return dialog.DoModal();
    }

    // Clicks the connection before it looks up the table path, because the table tree is filled
    // for the chosen connection. A path names the nodes from the root down, separated by slashes.
    static void ChooseTable(DialogDriver& d, const wchar_t* path)
    {
        ClickTreeItem(d, IDC_CONNECTIONS, FindTreeItem(d, IDC_CONNECTIONS, L"数据连接/演示"));
        ClickTreeItem(d, IDC_TABLES, FindTreeItem(d, IDC_TABLES, path));
    }

    CDlgTableViewImport dialog;
    DevicesForm::CDevicesForm form;
    MessageBoxHook boxes;
};

} // namespace

TEST_F(TableViewImport, ChosenColumnsBecomeFieldsWithCaptionsKeysAndTypes)
{
    const intptr_t result = RunImport([&](DialogDriver& d) {
        EXPECT_EQ(FindTreeItem(d, IDC_CONNECTIONS, L"数据连接/"), nullptr);
        ChooseTable(d, L"表/orders");
        d.Click(IDC_NEXT);
        EXPECT_EQ(d.Caption(), CString(L"字段选择"));
        // The column list sits on a page of its own and needs its own driver, while OK belongs to
        // the surrounding dialog.
        DialogDriver page(dialog.GetFieldPage());
        Tick(page, 0, true);
        // Row 2 stays unchecked, so two of the three columns arrive. It is no key, so OK accepts
        // that.
        Tick(page, 1, true);
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetConnectionName(), CString(L"demo"));
    EXPECT_EQ(dialog.GetTableName(), CString(L"orders"));

    const OVDataXml::_ov__Table& table = *DesignerDocument::Context().GetTable();
    ASSERT_EQ(table.Field.size(), 2u);
    EXPECT_EQ(table.Field[0]->FieldName, L"order_no");
    EXPECT_EQ(table.Field[0]->NickName, L"订单号");
    // IsKey is an optional value: null for an ordinary column, so it is checked before it is read.
    ASSERT_NE(table.Field[0]->IsKey, nullptr);
    EXPECT_TRUE(*table.Field[0]->IsKey);
    EXPECT_EQ(table.Field[0]->DataType, OVDataXml::ov__TkDataType__string);
    EXPECT_EQ(table.Field[1]->NickName, L"金额");
    EXPECT_EQ(table.Field[1]->IsKey, nullptr);
    EXPECT_EQ(table.Field[1]->DataType, OVDataXml::ov__TkDataType__double);

    const auto& fields = form.m_MainTable.m_Meta.m_vecFields;
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].DisplayName, CString(L"订单号"));
    EXPECT_TRUE(fields[0].IsKey);
    EXPECT_EQ(fields[1].DataType, 3);
    // Orders go up in tens by position, so the second field gets 20, the same in the form and in
    // the document.
    EXPECT_EQ(fields[1].Order, 20u);
    EXPECT_EQ(table.Field[1]->Control->Order, 20u);
}

TEST_F(TableViewImport, UncheckedKeyColumnIsRefusedUntilChecked)
{
    const intptr_t result = RunImport([&](DialogDriver& d) {
        ChooseTable(d, L"表/orders");
        d.Click(IDC_NEXT);
        DialogDriver page(dialog.GetFieldPage());
        Tick(page, 1, true);
        // Only row 1 is checked and the key in row 0 is not. The expectation comes before the
        // click because the box opens inside it; the refusal leaves the table empty and the dialog
        // open for a second try.
        boxes.Expect(L"主键字段必须要选择。", IDOK);
        d.Click(IDOK);
        EXPECT_TRUE(DesignerDocument::Context().GetTable()->Field.empty());
        Tick(page, 0, true);
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(DesignerDocument::Context().GetTable()->Field.size(), 2u);
}

TEST_F(TableViewImport, FailedConnectionListShowsTheHostText)
{
    g_host.connectionsFail = true;
    // Set before the dialog runs: the script does nothing but cancel, so the message comes from
    // opening the dialog.
    boxes.Expect(L"数据连接获取失败，返回错误如下：\n无法打开资源库", IDOK);
    RunImport([&](DialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
    EXPECT_EQ(boxes.Last().caption, GetSystemTitle());
}

TEST_F(TableViewImport, GroupNodesAreNotTables)
{
    RunImport([&](DialogDriver& d) {
        // Stops at the group node for views, which names no table. Next has to refuse it before
        // the host is asked for columns.
        ChooseTable(d, L"视图");
        boxes.Expect(L"请选择数据库表或视图。", IDOK);
        d.Click(IDC_NEXT);
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(g_host.columnRequests.empty());
    EXPECT_TRUE(dialog.GetTableName().IsEmpty());
}

TEST_F(TableViewImport, ContextMenuRefreshesWithTheRefreshFlag)
{
    MenuHook menus;
    // The choices are used up in the order of the right clicks below: the connection node first,
    // then the root. Each of the two nodes offers just one command.
    menus.Choose(L"强制刷新");
    menus.Choose(L"刷新");
    RunImport([&](DialogDriver& d) {
        RightClickTreeItem(d, IDC_CONNECTIONS, FindTreeItem(d, IDC_CONNECTIONS, L"数据连接/演示"));
        RightClickTreeItem(d, IDC_CONNECTIONS, FindTreeItem(d, IDC_CONNECTIONS, L"数据连接"));
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(menus.Menus().size(), 2u);
    EXPECT_EQ(menus.Menus()[0].texts, std::vector<CString>{L"强制刷新"});
    EXPECT_EQ(menus.Menus()[1].texts, std::vector<CString>{L"刷新"});
    // The only table listing is the forced one, so the right click did not load the tables a first
    // time without the flag.
    EXPECT_EQ(g_host.tableRefreshes, (std::vector<bool>{true}));
    // The first entry is the listing made when the dialog opened, the second the refresh from the
    // root node.
    EXPECT_EQ(g_host.connectionRefreshes, (std::vector<bool>{false, true}));
}

TEST_F(TableViewImport, ImportFromTheMainDialogAddsFieldsAndMarksTheDesigner)
{
    // The designer works on the form that GetDevicesForm returns, not on the fixture's own, so
    // fields of earlier tests have to be cleared from it.
    ResetDevicesForm();
    CDlgDataXml designer;
    designer.SetTitle(L"新建 元数据");
    designer.SetExistingDocument(0);
    designer.SetHostCallbacks(ListConnections, ListTables, GetColumns);
    CString caption;
    CString tableName;
    ModalDriver driver;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        // The whole import dialog runs inside this click, under the second script. The caption and
        // table name read after it are therefore those the import left behind.
        d.Click(IDC_DATAXML_IMPORT);
        caption = d.Caption();
        tableName = d.Text(IDC_DATAXML_TABLE_NAME);
        // Queued before the cancel, since the question about the changed document comes up inside
        // that click.
        boxes.Answer(IDNO);
        d.Click(IDC_DATAXML_CANCEL);
    });
    driver.Expect(DialogId(CDlgTableViewImport::IDD), [&](DialogDriver& d) {
        ChooseTable(d, L"表/orders");
        d.Click(IDC_NEXT);
        d.Click(IDC_SELECT_ALL);
        // This import dialog was created by the designer, so its page is reached through the
        // driver and not through the fixture's dialog member.
        DialogDriver page(static_cast<CDlgTableViewImport&>(d.Dialog()).GetFieldPage());
        // Select all has checked three rows; taking back row 2 leaves order_no and amount.
        Tick(page, 2, false);
        d.Click(IDOK);
    });
    designer.DoModal();
    EXPECT_EQ(caption, CString(L"新建 元数据*"));
    EXPECT_EQ(tableName, CString(L"orders"));
    const OVDataXml::_ov__Table& table = *DesignerDocument::Context().GetTable();
    ASSERT_EQ(table.Field.size(), 2u);
    EXPECT_EQ(table.Field[0]->NickName, L"订单号");
    EXPECT_EQ(table.Field[1]->DataType, OVDataXml::ov__TkDataType__double);
    const auto& fields = GetDevicesForm()->m_MainTable.m_Meta.m_vecFields;
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_TRUE(fields[0].IsKey);
    EXPECT_EQ(fields[1].DisplayName, CString(L"金额"));
}

TEST_F(TableViewImport, SearchFiltersIgnoringCaseAndEnterFindsTheExactCase)
{
    RunImport([&](DialogDriver& d) {
        ClickTreeItem(d, IDC_CONNECTIONS, FindTreeItem(d, IDC_CONNECTIONS, L"数据连接/演示"));
        d.SetText(IDC_SEARCH, L"user");
        EXPECT_NE(FindTreeItem(d, IDC_TABLES, L"表/T_USER"), nullptr);
        EXPECT_NE(FindTreeItem(d, IDC_TABLES, L"表/t_user"), nullptr);
        EXPECT_EQ(FindTreeItem(d, IDC_TABLES, L"表/orders"), nullptr);
        // Enter chooses a table without closing the dialog. For "user" that is t_user, although
        // T_USER was listed before it, and the choice is still readable after the cancel.
        d.PressKey(VK_RETURN);
        EXPECT_TRUE(d.Dialog().IsWindowVisible());
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.GetTableName(), CString(L"t_user"));
}

// Back from the columns, the first step shows as it opened: the find button
// stays hidden instead of lying over the search box.
TEST_F(TableViewImport, BackShowsTheFirstStepAsItOpened)
{
    RunImport([&](DialogDriver& d) {
        EXPECT_FALSE(d.Item(IDC_FIND)->GetStyle() & WS_VISIBLE);
        ChooseTable(d, L"表/orders");
        d.Click(IDC_NEXT);
        d.Click(IDC_BACK);
        EXPECT_TRUE(d.Item(IDC_SEARCH)->GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(d.Item(IDC_FIND)->GetStyle() & WS_VISIBLE);
        d.Click(IDCANCEL);
    });
}

// Fields imported into a stored document are saved as the import made
// them: the pages in the word order the stored fields read in, and the
// detail page's automatic display with its style.
TEST_F(TableViewImport, ImportedFieldsAreSavedAsTheImportMadeThem)
{
    // Columns without captions: their identifiers are their names.
    const auto plainColumns = [](HostContext, const CString&, const CString&, COVArrayT& fields, CString&) {
        fields.Add(new CHostFieldInfo(L"amount", L"", 3));
        fields.Add(new CHostFieldInfo(L"paid", L"", 7));
        return true;
    };
    // Replaces the callback SetUp installed, so that the context and the designer below ask the
    // same one.
    DesignerDocument::Context().m_pfnGetTableFields = plainColumns;
    ResetDevicesForm();
    CDlgDataXml designer;
    designer.SetHostCallbacks(ListConnections, ListTables, plainColumns);
    ModalDriver driver;
    driver.Expect(DialogId(CDlgTableViewImport::IDD), [&](DialogDriver& d) {
        ChooseTable(d, L"表/orders");
        d.Click(IDC_NEXT);
        d.Click(IDC_SELECT_ALL);
        d.Click(IDOK);
    });
    // Opens a document that already has a key field, imports into it and saves on OK; the result
    // is read from g_savedXml.
    RunDesigner(
        Document(Field("id", "DataType=\"int\" IsKey=\"true\"")),
        [](DialogDriver& d) {
            d.Click(IDC_DATAXML_IMPORT);
            d.Click(IDC_DATAXML_OK);
        },
        driver, &designer);
    const size_t at = g_savedXml.find("<ov:FieldName>amount</ov:FieldName>");
    ASSERT_NE(at, std::string::npos) << g_savedXml;
    // Cut off at the end of this field, so that a match in the field for paid cannot pass for one
    // here.
    const std::string amount = g_savedXml.substr(at, g_savedXml.find("</ov:Field>", at) - at);
    EXPECT_NE(amount.find("DefaultShow=\"List Detail Insert Update\""), std::string::npos) << amount;
    const size_t detail = amount.find("<ov:DetailDisplay>");
    ASSERT_NE(detail, std::string::npos) << amount;
    // The first automatic display after the start of the detail part has to be the one with the
    // detail style. Both searches would also agree if neither found anything, which the next check
    // rules out.
    EXPECT_EQ(amount.find("<ov:AutoDisplay Style=\"Detail\">", detail), amount.find("<ov:AutoDisplay", detail))
        << amount;
    EXPECT_NE(amount.find("<ov:AutoDisplay Style=\"Detail\">", detail), std::string::npos) << amount;
}
