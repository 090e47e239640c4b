/*
 * Checks the tree of expressions offered for a document: which tables appear, how each field is
 * addressed, and what the search text leaves. A fixture form with one main, one detail and one
 * process table feeds BuildJuelContextTree, and the document kind and table index in the source
 * choose among them. Flatten turns the resulting nodes into indented lines, so one comparison
 * covers text, expression, order and depth. The last test uses plain name lists in place of a
 * form.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/JuelContextTree.h"
#include "model/DevicesForm.h"

using namespace DevicesForm;

namespace {

// The nick name fills the first two constructor arguments, so the tests do not tell those two
// apart. Source kind 0 marks a field without decoded values.
CFieldItem Field(const wchar_t* nickName, const wchar_t* displayName, int sourceKind = 0)
{
    CFieldItem field(nickName, nickName, displayName);
    field.SourceKind = sourceKind;
    return field;
}

// The m_strName value is the same for all tables. An expression that names a table must therefore
// have taken the name from m_strDbTableName.
void SetTable(CTable& table, const wchar_t* caption, const wchar_t* dbName, std::vector<CFieldItem> fields)
{
    table.m_Meta.m_strCaption = caption;
    table.m_Meta.m_strName = L"qvd_x";
    table.m_strDbTableName = dbName;
    table.m_Meta.m_vecFields = std::move(fields);
}

// "text=expression" per node, children indented by one space per level.
void Flatten(const std::vector<JuelContextNode>& nodes, std::vector<std::wstring>& out,
             const std::wstring& indent = L"")
{
    for (const JuelContextNode& node : nodes) {
        std::wstring line = indent + node.text.str();
        // Headings have no expression and print their text alone, which tells them apart from
        // fields in the expected lists.
        if (!node.expression.IsEmpty())
            line += L"=" + node.expression.str();
        out.push_back(line);
        Flatten(node.children, out, indent + L" ");
    }
}

std::vector<std::wstring> Tree(const JuelContextSource& source, const wchar_t* searchText = L"")
{
    std::vector<std::wstring> out;
    Flatten(BuildJuelContextTree(source, searchText), out);
    return out;
}

class JuelContextTreeTest : public ::testing::Test {
protected:
    // One customer field and one unit field have a non-zero source kind, so each of their tables
    // mixes fields with and without decoding.
    void SetUp() override
    {
        SetTable(form.m_MainTable, L"订单", L"orders",
                 {Field(L"orderNo", L"订单号"), Field(L"customer", L"Customer", 1)});
        CTableDetail detail;
        SetTable(detail, L"明细", L"order_lines", {Field(L"qty", L"数量"), Field(L"unit", L"单位", 2)});
        form.m_vecDetailTables.push_back(detail);
        CTableProcess process;
        SetTable(process, L"审批", L"approvals", {Field(L"opinion", L"意见")});
        form.m_vecProcessTables.push_back(process);
        // The source points at the fixture's own form, so a test may change the form later and the
        // next tree shows it. A new fixture per test keeps such changes apart.
        source.form = &form;
    }

    CDevicesForm form;
    JuelContextSource source;
};

TEST_F(JuelContextTreeTest, MainTableFieldsReadTheRow)
{
    source.documentKind = 0;
    EXPECT_EQ(Tree(source),
              (std::vector<std::wstring>{L"字段", L" 字段值", L"  orderNo(订单号)=${row.getValue(\"orderNo\")}",
                                         L"  customer(Customer)=${row.getValue(\"customer\")}"}));
}

TEST_F(JuelContextTreeTest, DecodedValuesOnlyForCodeTableAndEasySearchFields)
{
    source.documentKind = 1;
    // With kind 1 the index picks the detail table, and its fields are read through row like those
    // of the main table.
    source.tableIndex = 0;
    source.decodedValues = true;
    // The first group still lists both fields. The second repeats unit, of source kind 2, with
    // getDecoderValue, and leaves out qty, of kind 0.
    EXPECT_EQ(Tree(source), (std::vector<std::wstring>{L"字段", L" 字段值", L"  qty(数量)=${row.getValue(\"qty\")}",
                                                       L"  unit(单位)=${row.getValue(\"unit\")}", L" 字段解码值",
                                                       L"  unit(单位)=${row.getDecoderValue(\"unit\")}"}));
}

TEST_F(JuelContextTreeTest, ModuleDetailIndexPastTheTablesOffersNothing)
{
    source.documentKind = 1;
    // The form has one detail table, so index 5 is out of range and gives an empty tree without
    // even a heading.
    source.tableIndex = 5;
    EXPECT_TRUE(Tree(source).empty());
}

TEST_F(JuelContextTreeTest, WorkflowCreatorOffersEveryTableWithIndexMinusTwo)
{
    source.documentKind = 4;
    source.tableIndex = -1;
    EXPECT_EQ(Tree(source)[2], L"  orderNo(订单号)=${mainRow.getValue(\"orderNo\")}");
    source.tableIndex = -2;
    // With -2 each table gets its own caption as heading. The detail fields name their database
    // table and row 0, and the process table is not listed.
    EXPECT_EQ(Tree(source),
              (std::vector<std::wstring>{L"订单", L" 字段值", L"  orderNo(订单号)=${mainRow.getValue(\"orderNo\")}",
                                         L"  customer(Customer)=${mainRow.getValue(\"customer\")}", L"明细", L" 字段值",
                                         L"  qty(数量)=${dataSet.getRow(\"order_lines\",0).getValue(\"qty\")}",
                                         L"  unit(单位)=${dataSet.getRow(\"order_lines\",0).getValue(\"unit\")}"}));
}

TEST_F(JuelContextTreeTest, WorkflowProcessOffersItsProcessTables)
{
    source.documentKind = 5;
    source.decodedValues = true;
    form.m_vecProcessTables[0].m_strDbTableName = L"app%sovals"; // a "%" stays as written
    // The decoded group stays as a heading although its one field has source kind 0 and nothing
    // goes under it.
    EXPECT_EQ(Tree(source),
              (std::vector<std::wstring>{L"审批", L" 字段值",
                                         L"  opinion(意见)=${dataSet.getRow(\"app%sovals\",0).getValue(\"opinion\")}",
                                         L" 字段解码值"}));
    // The same form under kind 6 offers nothing.
    source.documentKind = 6;
    EXPECT_TRUE(Tree(source).empty());
}

TEST_F(JuelContextTreeTest, SearchTextMatchesDisplayNamesCaseIgnored)
{
    source.documentKind = 0;
    EXPECT_EQ(Tree(source, L"CUST"),
              (std::vector<std::wstring>{L"字段", L" 字段值", L"  customer(Customer)=${row.getValue(\"customer\")}"}));
    // A search without matches leaves the headings in place.
    EXPECT_EQ(Tree(source, L"orderNo"),
              (std::vector<std::wstring>{L"字段", L" 字段值"})); // nick names are not searched
}

// The two lists are paired by position. With three display names and two names, "extra" has no
// partner and is dropped. Fields hang directly under the heading, with no value group between.
TEST(JuelContextTree, WithoutAFormTheShorterListCounts)
{
    CStringArray displayNames;
    displayNames.Add(L"名称");
    displayNames.Add(L"Code");
    displayNames.Add(L"extra");
    CStringArray names;
    names.Add(L"name");
    names.Add(L"code");
    JuelContextSource source;
    source.displayNames = &displayNames;
    source.names = &names;
    std::vector<std::wstring> out;
    Flatten(BuildJuelContextTree(source, L""), out);
    EXPECT_EQ(out, (std::vector<std::wstring>{L"字段", L" name(名称)=${row.getValue(\"name\")}",
                                              L" code(Code)=${row.getValue(\"code\")}"}));
    // Flatten appends, so the list has to be emptied before each new tree.
    out.clear();
    Flatten(BuildJuelContextTree(source, L"CODE"), out);
    EXPECT_EQ(out, (std::vector<std::wstring>{L"字段", L" code(Code)=${row.getValue(\"code\")}"}));
    out.clear();
    // A missing name list is allowed and leaves the heading alone.
    source.names = nullptr;
    Flatten(BuildJuelContextTree(source, L""), out);
    EXPECT_EQ(out, (std::vector<std::wstring>{L"字段"}));
}

} // namespace
