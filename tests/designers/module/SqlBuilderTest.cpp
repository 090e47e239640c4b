// The SQL builder: the statement it writes, and the dialog over the
// reference host's example connection and over a host that fails.

#include <gtest/gtest.h>

#include "designers/module/DlgModuleMetaDataSql.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/SqlStatement.h"
#include "frame/HostFieldInfo.h"
#include "frame/SingleInstances.h"
#include "frame/TableViewInfo.h"
#include "host/HostCallbacks.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/TreeDropDriver.h"
#include "platform/ui/MessageBox.h"

using namespace platform::testing;

namespace {

// Plain tests compare generated SELECT text with exact strings; the fixture tests then run the
// dialog modally, with a script acting as the user. SetUp connects the global module object to a
// session and two host procs, and Run opens the dialog. The text travels through builder.m_strSql,
// which is both the starting statement and the result. UseOddHost swaps in local procs steered by
// the global g_odd, so it has to come before Run. The ids below are how scripts address the
// dialog's controls.
enum : int { IDC_FILTER = 2004, IDC_TABLES = 2307, IDC_EDITOR = 5082 };

TEST(SqlStatement, SelectsEveryColumnQualifiedByItsTable)
{
    // The comparison is exact: a space precedes each line break, and the last column has no comma.
    EXPECT_EQ(BuildSelectStatement(L"T", {L"A", L"B"}), CString(L"SELECT \r\n    T.A, \r\n    T.B \r\nFROM \r\n    T"));
    EXPECT_EQ(BuildSelectStatement(L"T", {}), CString(L"SELECT \r\nFROM \r\n    T"));
    // Empty names are dropped before commas are placed, so {"", "A", ""} yields the single column
    // T.A.
    EXPECT_EQ(BuildSelectStatement(L"T", {L"", L"A", L""}), CString(L"SELECT \r\n    T.A \r\nFROM \r\n    T"));
}

TEST(SqlStatement, QuotesOnlyNamesThatNeedIt)
{
    // A digit forces quotes only in first place (_x1 against 1st), reserved words match in either
    // case, and an inner quote is doubled. A dot is quoted as part of one name, so a.b is not read
    // as table and column.
    const struct {
        const wchar_t* name;
        const wchar_t* quoted;
    } cases[] = {
        {L"order_no", L"order_no"},
        {L"客户名称", L"客户名称"},
        {L"_x1", L"_x1"},
        {L"order", L"\"order\""},
        {L"Select", L"\"Select\""},
        {L"unit price", L"\"unit price\""},
        {L"1st", L"\"1st\""},
        {L"a\"b", L"\"a\"\"b\""},
        {L"x; DROP TABLE t", L"\"x; DROP TABLE t\""},
        {L"a.b", L"\"a.b\""},
        {L"", L"\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteSqlIdentifier(c.name), CString(c.quoted)) << CString(c.name).ToUtf8();
    EXPECT_EQ(
        BuildSelectStatement(L"order lines", {L"qty", L"group"}),
        CString(
            L"SELECT \r\n    \"order lines\".qty, \r\n    \"order lines\".\"group\" \r\nFROM \r\n    \"order lines\""));
}

// A host whose listing or columns fail, or that lists records of odd kinds.
struct OddHost {
    bool listFails = false;
    bool fieldsFail = false;
};
OddHost g_odd;

bool ListOdd(HostContext, const CString&, COVArrayT& tables, CString& error, bool* refresh)
{
    // Checked ahead of the failure branch, so a failing listing must also have been asked to
    // refresh.
    EXPECT_TRUE(refresh && *refresh);
    if (g_odd.listFails) {
        error = L"连接已断开";
        return false;
    }
    // Order matters here: the record of kind 7 comes right after the view, which is why the dialog
    // is expected to show it among the views.
    tables.Add(new CTableViewInfo(L"", CTableViewInfo::Table));
    tables.Add(new CTableViewInfo(L"v_sum", CTableViewInfo::View));
    tables.Add(new CTableViewInfo(L"odd", 7));
    return true;
}

bool FieldsOdd(HostContext, const CString&, CTableViewInfo& table, CString& error)
{
    if (g_odd.fieldsFail) {
        error = L"无权访问";
        return false;
    }
    table.m_Fields.Add(new CHostFieldInfo(L"n", L"", 2));
    return true;
}

class SqlBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // g_odd outlives each fixture, so flags set by one test would otherwise reach the next.
        g_odd = OddHost();
        form.SetConnectionName(L"demo");
        // This title is the root of the tree, and so the first part of each path the scripts look
        // up.
        form.m_strConnectionTitle = L"演示库";
        module = GetModuleObject();
        module->m_pHostContext = &session;
        module->m_pfnListTablesAndViews = DevicesForm::ToHostProc(&host::ListTablesAndViews);
        module->m_pfnGetTableFields = DevicesForm::ToHostProc(&host::GetTableViewFields);
    }
    // Runs before the fixture's members are destroyed, so the module object is reset while the
    // session it points to still exists.
    void TearDown() override { ResetModuleObject(); }

    void UseOddHost()
    {
        module->m_pfnListTablesAndViews = DevicesForm::ToHostProc(&ListOdd);
        module->m_pfnGetTableFields = DevicesForm::ToHostProc(&FieldsOdd);
    }

    intptr_t Run(const ModalDriver::Script& script)
    {
        // The script has to be registered before DoModal, which returns only once the dialog
        // closes; each script therefore ends by clicking OK or Cancel.
        ModalDriver driver;
        driver.Expect(DialogId(CDlgModuleMetaDataSql::IDD), script);
        return builder.DoModal();
    }

    host::HostSession session{host::Repository(LOOMER_EXAMPLE_REPO)};
    DevicesForm::CDevicesForm form;
    CModuleObject* module = nullptr;
    // Takes the address of form, so it is declared after it. Later runs in a test reuse this
    // builder and start from the m_strSql it holds.
    CDlgModuleMetaDataSql builder{nullptr, &form};
    MessageBoxHook boxes;
};

} // namespace

TEST_F(SqlBuilder, DoubleClickedTableBecomesTheStatementAndWhatIsTypedOverItIsReturned)
{
    builder.m_strSql = L"SELECT 1";
    const intptr_t result = Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EDITOR), CString(L"SELECT 1"));
        EXPECT_NE(FindTreeItem(d, IDC_TABLES, L"演示库/表/customers"), nullptr);
        EXPECT_NE(FindTreeItem(d, IDC_TABLES, L"演示库/视图/order_totals"), nullptr);
        // The filter ignores case and matches the underscore too: ORDER_ keeps order_lines but
        // hides orders.
        d.SetText(IDC_FILTER, L"ORDER_");
        EXPECT_EQ(FindTreeItem(d, IDC_TABLES, L"演示库/表/customers"), nullptr);
        EXPECT_EQ(FindTreeItem(d, IDC_TABLES, L"演示库/表/orders"), nullptr);
        HTREEITEM lines = FindTreeItem(d, IDC_TABLES, L"演示库/表/order_lines");
        ASSERT_NE(lines, nullptr);
        // A group node is no table, so double-clicking it must leave the statement alone.
        DoubleClickTreeItem(d, IDC_TABLES, FindTreeItem(d, IDC_TABLES, L"演示库/表"));
        EXPECT_EQ(d.Text(IDC_EDITOR), CString(L"SELECT 1"));
        DoubleClickTreeItem(d, IDC_TABLES, lines);
        // 37 characters cover the first two lines: 9 for SELECT, its space and line break, then 4
        // + 20 + 2 + 2.
        EXPECT_EQ(d.Text(IDC_EDITOR).Left(37), CString(L"SELECT \r\n    order_lines.order_no, \r\n"));
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(builder.m_strSql.Right(22), CString(L"FROM \r\n    order_lines"));
    EXPECT_EQ(boxes.Count(), 0);

    // Typed over, the statement returned is the one shown at OK; a text left
    // alone returns as given.
    for (const wchar_t* typed : {L"select 2 -- by hand", L""}) {
        // The trailing line break would expose a rewrite of untouched text. The empty entry in the
        // list means nothing is typed, not that the editor is cleared.
        builder.m_strSql = L"SELECT 1\r\n";
        Run([&](DialogDriver& d) {
            if (*typed)
                d.SetText(IDC_EDITOR, typed);
            d.Click(IDOK);
        });
        EXPECT_EQ(builder.m_strSql, CString(*typed ? typed : L"SELECT 1\r\n"));
    }
}

TEST_F(SqlBuilder, TableDroppedOnTheEditorBecomesTheStatement)
{
    Run([&](DialogDriver& d) {
        HTREEITEM customers = FindTreeItem(d, IDC_TABLES, L"演示库/表/customers");
        StartTreeDrag(d, IDC_TABLES, customers);
        DropTreeDrag(d, IDC_TABLES, customers); // dropped on the tree: nothing
        EXPECT_EQ(d.Text(IDC_EDITOR), CString(L""));
        StartTreeDrag(d, IDC_TABLES, customers);
        DropTreeDragOnControl(d, IDC_TABLES, IDC_EDITOR);
        d.Click(IDOK);
    });
    EXPECT_EQ(builder.m_strSql.Left(29), CString(L"SELECT \r\n    customers.id, \r\n"));
}

TEST_F(SqlBuilder, HostFailuresAreShownAndLeaveTheTextAsGiven)
{
    UseOddHost();
    g_odd.listFails = true;
    // Queued beforehand because the box appears while the modal dialog is running.
    boxes.Answer(IDOK);
    builder.m_strSql = L"SELECT 1";
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EDITOR), CString(L"SELECT 1"));
        d.Click(IDOK);
    });
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, CString(L"连接已断开"));
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));

    // Without clearing, the box from the first run would make the later count 2.
    boxes.Clear();
    g_odd.listFails = false;
    g_odd.fieldsFail = true;
    boxes.Answer(IDOK);
    const intptr_t result = Run([&](DialogDriver& d) {
        // The nameless record is left out; a record of another kind follows
        // the one before it.
        EXPECT_NE(FindTreeItem(d, IDC_TABLES, L"演示库/视图/odd"), nullptr);
        DoubleClickTreeItem(d, IDC_TABLES, FindTreeItem(d, IDC_TABLES, L"演示库/视图/v_sum"));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(boxes.Count(), 1);
    // A column failure wraps the host's text with the table name and shows an error icon, while a
    // listing failure shows the host's text alone as a warning.
    EXPECT_EQ(boxes.Last().text, CString(L"获取表【v_sum】对应字段失败！错误如下：\n无权访问"));
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
    EXPECT_EQ(builder.m_strSql, CString(L"SELECT 1"));
}
