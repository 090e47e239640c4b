// Module documents into the form model: one document per form kind with the
// model facts it must give, and the documents the load path refuses, marks
// as unsupported or as needing a save.

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "FormRoundTrip.h"
#include "ModuleHost.h"
#include "TestFiles.h"
#include "model/XsdObject.h"

using namespace DevicesForm;
using designer_testing::ModuleFixture;
using module_testing::MetadataText;
using module_testing::ModuleHost;

namespace {

// One fact of the loaded model: what it is, what the model holds, what it
// must hold.
struct Fact {
    // Printed when the comparison fails. Since one fact often joins several model values, this
    // label is what leads the reader back to the part of the form that went wrong.
    const char* name;
    // Built while the list of facts is being written, before any comparison runs. An element read
    // by index here must therefore have had its vector's size asserted earlier in the test.
    CString actual;
    // The joined pieces carry no separators unless a fact adds one, so an empty piece leaves no
    // trace: a kind of 5, an empty nick name and a false flag give "5false".
    CString expected;
};

// Without this overload a bool would be promoted to int and print as 1 or 0. Spelling the word out
// keeps flags apart from numbers in joined texts, as in "7ownertrue", which is the number 7, the
// text "owner" and a true flag.
CString Str(bool value)
{
    return value ? L"true" : L"false";
}
// Takes the numeric kinds, modes, widths and counts of the model. The digits run straight into
// whatever follows, so a width of 120 joined with a setting of 1 is expected as "1201".
CString Str(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}
// Vector sizes need an overload of their own: a size_t converts equally well to bool and to int,
// so a call with only those two to choose from would not compile. The cast narrows, which is
// harmless for the handful of elements counted here.
CString Str(size_t value)
{
    return Str(static_cast<int>(value));
}

// Compares as UTF-8 so that a failure prints the Chinese captions as text. EXPECT rather than
// ASSERT lets a single run report each fact that differs instead of stopping at the first one.
void ExpectFacts(const std::vector<Fact>& facts)
{
    for (const Fact& fact : facts)
        EXPECT_EQ(fact.expected.ToUtf8(), fact.actual.ToUtf8()) << fact.name;
}

// A run of the object on one document, with the example host's three
// table-metadata documents and their display names.
class ModuleLoad : public ::testing::Test {
protected:
    // The host's maps are filled before any test body loads a document, because the load asks the
    // host for fields and display names while it reads.
    void SetUp() override
    {
        // The keys are the full ids, prefix included, just as the model reports them in its
        // metadata names. The last field, "status", is given an empty display name on purpose: its
        // document then holds a language entry only, and the model must fall back to the nick
        // name.
        host.metadata[L"demo___qvd_orders"] =
            MetadataText("orders", {{"no", "订单号"}, {"cust", "客户"}, {"amount", "金额"}, {"status", ""}});
        // Three fields, and the master-detail test counts on that number. The display name of
        // "order_no" also turns up in the relation texts, where "no" matched with "order_no" reads
        // as 订单号-所属订单.
        host.metadata[L"demo___qvd_order_lines"] =
            MetadataText("order_lines", {{"order_no", "所属订单"}, {"line_no", "行号"}, {"qty", "数量"}});
        host.metadata[L"demo___qvd_customers"] = MetadataText("customers", {{"id", "客户号"}, {"name", "名称"}});
        // Titles of tables, of a report and of linked forms all come from this one map. An id that
        // is not listed would give the host's "?" instead, so a wrong id shows up as a wrong
        // caption in the facts.
        host.names = {{L"demo___qvd_orders", L"订单"},        {L"demo___qvd_order_lines", L"订单明细"},
                      {L"demo___qvd_customers", L"客户"},     {L"demo___rpt_sales", L"销售报表"},
                      {L"demo___qvm_customers", L"客户表单"}, {L"demo___qvm_lines", L"明细表单"}};
        // Hands the object plain pointers to this fixture's host and form, so neither may be
        // replaced by another object later. Tests that need a clean form assign a new value into
        // the same member.
        host.Attach(object, form);
        // The lambda captures the fixture itself, so it must not stay installed after the test
        // ends. The reporter that was set before is kept for TearDown to put back.
        previous = SetUnreadableDocumentReporter([this](const CString& text) { messages.push_back(text); });
    }
    // Runs while the fixture still exists, so no later report can reach the message list of a test
    // that is over.
    void TearDown() override { SetUnreadableDocumentReporter(previous); }

    // Loads into the shared form without clearing anything first: the form, the unsupported flag
    // and the messages stay as the last load left them. A test that loads more than once resets
    // whichever of these it checks.
    bool Load(const std::string& text)
    {
        object.m_strXml = text;
        return object.Load();
    }

    // Declared ahead of the object that points at it, as the form is. Members are destroyed in
    // reverse order, so the object goes first and its pointers stay valid for its whole life.
    ModuleHost host;
    CDevicesForm form;
    CModuleObject object;
    // One entry for each report of an unreadable document, in order. Tests use its size to tell a
    // reported failure from a silent one.
    std::vector<CString> messages;
    UnreadableDocumentReporter previous;
};

// Covers the widest set of settings in one document: operators, reports, statistics, scripts and
// the mobile pages. Values are mostly chosen away from their defaults, while a few facts, such as
// the mobile update caption, check that a page the document leaves alone is untouched.
TEST_F(ModuleLoad, SingleTableForm)
{
    // Fatal on failure, because the references below would otherwise look into a form that was
    // never filled.
    ASSERT_TRUE(Load(ModuleFixture("form-single.xml")));
    const CTable& main = form.m_MainTable;
    const CPageList& list = *main.m_PcList;
    // Both operators are bound by index right after this, so the count has to hold first. The
    // order matters too: the facts expect print at index 0 and the report at index 1.
    ASSERT_EQ(2u, list.m_vecCustomOperators.size()); // print and the report
    const CustomUrlSetting& print = list.m_vecCustomOperators[0];
    const CustomUrlSetting& report = list.m_vecCustomOperators[1];
    // The size checks from here down guard the indexes used inside the list of facts. If a vector
    // came up short, the test stops here with a clear message instead of reading past its end.
    ASSERT_EQ(1u, report.m_vecReportParams.size());
    ASSERT_EQ(1u, main.m_PcDetail->m_vecCustomOperators.size());
    // The operator on the detail page opens a linked form. Its title is not expected from the
    // document's own text but from the host, which knows the id demo___qvm_customers as 客户表单.
    const CustomUrlSetting& customer = main.m_PcDetail->m_vecCustomOperators[0];
    ASSERT_EQ(1u, customer.m_vecFormParams.size());
    ASSERT_EQ(1u, list.m_vecRowRights.size());
    ASSERT_EQ(2u, list.m_vecScripts.size());
    // The facts look at the second statistics field only, at index 1, so two entries are the least
    // that will do.
    ASSERT_EQ(2u, main.m_vecStatFields.size());
    // Read a joined expectation piece by piece in the order of the actual side. For the list
    // scripts, "1list.css110" is type 1, path "list.css" and application-path flag 1 for the first
    // script, then type 1 and flag 0 for the second. For the report's write mode, "102truefalse"
    // is write mode 1, report mode 0, submit type 2, refresh on and verify off.
    ExpectFacts({
        {"title", form.m_strTitle, L"订单"},
        {"form kind", Str(form.m_nFormKind), Str(FormSingleTable)},
        {"flags", Str(object.m_bUnsupportedNodes) + Str(form.m_bNeedsSave), L"falsefalse"},
        {"metadata kind", Str(main.m_Meta.m_nKind), L"9"},
        {"metadata name", main.m_Meta.m_strName, L"demo___qvd_orders"},
        {"metadata caption", main.m_Meta.m_strCaption, L"订单"},
        {"fields", Str(main.m_Meta.m_vecFields.size()), L"4"},
        {"field without display name", main.m_Meta.m_DisplayNames[3], L"status"},
        {"db table", main.m_strDbTableName, L"orders"},
        {"table title", main.GetTitle(), L"订单表"},
        {"column count", Str(main.m_nColumnCount), L"2"},
        {"commit detail", Str(main.m_bCommitDetail), L"false"},
        {"auto detail link off", Str(list.m_bDisableAutoDetailLink), L"true"},
        {"json", Str(main.m_nJsonDataType), L"1"},
        {"search method", main.GetSearchCtrlMethod(), L"Like"},
        {"schema table", main.GetSchemaTableName(), L"orders"},
        {"connection", form.GetConnectionName(), L"main"},
        {"disabled pages", main.GetDisablePage(), L"Delete "},
        {"order", main.GetOrderBy(), L"no desc"},
        {"page size", Str(main.m_nPageSize), L"20"},
        {"sort", Str(main.m_bSortQuery), L"false"},
        {"support data", Str(main.m_bSupportData), L"true"},
        {"use metadata", Str(main.m_bUseMetaData), L"false"},
        {"resolver table", main.GetResolverTableName(), L"orders_t"},
        {"key and tracking", Str(main.m_bAutoUpdateKey) + Str(main.m_bAutoTrackField), L"falsetrue"},
        {"data right", Str(main.m_nDataRightKind) + main.m_strDataRightNickName + Str(main.m_bDataRightIsDirect),
         L"7ownertrue"},
        {"filter", Str(main.m_FilterSql.NeedParse) + Str(main.m_FilterSql.SQLInject) + main.m_FilterSql.Text,
         L"truefalsestatus = 1"},
        {"list operators", Str(list.m_nOperatorsKind) + Str(list.m_nRowRightKind), L"13"},
        {"row title field", list.GetRowTitleField(), L"status"},
        {"row right",
         Str(list.m_vecRowRights[0].m_bContainsNull) + list.m_vecRowRights[0].m_strValue +
             list.m_vecRowRights[0].m_strOperations,
         L"true1Update,print"},
        {"new operator",
         Str(list.m_NewOperator.m_bEnabled) + list.m_NewOperator.m_strCaption + list.m_NewOperator.m_strDialogWidth +
             list.m_NewOperator.m_strIconClass,
         L"true新增900fa-plus"},
        {"list opens dialogs", Str(list.m_bIsDialog), L"true"},
        {"edit operator off", Str(list.m_EditOperator.m_bEnabled), L"false"},
        {"delete operator",
         Str(list.m_DeleteOperator.m_bEnabled) + list.m_DeleteOperator.m_strCaption +
             list.m_DeleteOperator.m_strConfirm,
         L"true作废确定作废？"},
        {"operator list", list.m_strOperatorList, L"打印,报表"},
        {"custom operator",
         Str(print.m_nLinkKind) + print.m_strId + Str(print.m_nPosition) + print.m_strInfo + Str(print.m_bUseKey) +
             print.m_Content.Text + print.m_DialogTitle.Text,
         L"2print1_blanktrue/print?id=${id}打印预览"},
        {"report operator", Str(report.m_nLinkKind) + report.m_strReportFile + report.m_strReportTitle,
         L"1demo___rpt_sales销售报表"},
        {"report flags", Str(report.m_bShowParamPanel) + Str(report.m_bDirectMakeReport) + Str(report.m_bShowToolbar),
         L"truefalsetrue"},
        {"report write mode",
         Str(report.m_nWriteMode) + Str(report.m_nReportMode) + Str(report.m_nSubmitType) + Str(report.m_bAutoRefresh) +
             Str(report.m_bSubmitVerify),
         L"102truefalse"},
        // Display first, enable second, each from its own attribute.
        {"report parameter",
         report.m_vecReportParams[0].Name + Str(report.m_vecReportParams[0].NeedParse) +
             Str(report.m_vecReportParams[0].SQLInject) + report.m_vecReportParams[0].Value,
         L"yearfalsetrue2024"},
        {"detail operators", Str(main.m_PcDetail->m_nOperatorsKind) + Str(main.m_PcDetail->m_nRowRightKind), L"12"},
        {"detail edit operator",
         Str(main.m_PcDetail->m_EditOperator.m_bIsDialog) + main.m_PcDetail->m_EditOperator.m_strCaption +
             main.m_PcDetail->m_EditOperator.m_strDialogHeight,
         L"true编辑480"},
        {"detail page dialog flag untouched", Str(main.m_PcDetail->m_bIsDialog), L"false"},
        {"form operator",
         Str(customer.m_nLinkKind) + customer.m_strFormFile + customer.m_strFormTitle + customer.m_strStyle +
             customer.m_vecFormParams[0].Name + customer.m_vecFormParams[0].Value,
         L"0demo___qvm_customers客户表单Detailid${row.cust}"},
        {"statistics",
         Str(main.m_nStatCalcMode) + Str(main.m_bUseSubTotal) + main.m_vecStatFields[1].m_strNickName +
             Str(main.m_vecStatFields[1].m_nMethod),
         L"2falseno2"},
        {"mobile pages", Str(main.m_bMobilePages), L"true"},
        {"list template", list.m_strTemplate + Str(list.m_nDataType), L"list.ftl1"},
        {"list scripts",
         Str(list.m_vecScripts[0].m_nType) + list.m_vecScripts[0].m_strPath + Str(list.m_vecScripts[0].m_nUseAppPath) +
             Str(list.m_vecScripts[1].m_nType) + Str(list.m_vecScripts[1].m_nUseAppPath),
         L"1list.css110"},
        {"list captions", list.GetNoDataCaption() + list.m_strOperationCaption, L"没有订单操作列"},
        {"list flags", Str(list.m_bShowListHeader) + Str(list.m_bShowTitle) + Str(list.m_bShowPage), L"falsefalsetrue"},
        {"statistics list keeps the plain pair",
         Str(list.m_nOperatorPosition) + Str(list.m_bMultiDelete) + Str(list.m_nDetailOperatorPosition) +
             Str(list.m_bSingleDelete),
         L"1false0true"},
        {"operator column", Str(list.m_nOperatorWidth) + Str(list.m_nSearchCheckBox), L"1201"},
        {"row operator style", Str(list.m_nRowOperatorStyle) + list.m_strMenuCaption, L"1更多"},
        {"totals", list.m_strSubTotalCaption + Str(list.m_nTotalPosition) + Str(list.m_bAutoQuery), L"小结1false"},
        {"insert page",
         main.m_PcInsert->m_strReturnPage + Str(main.m_PcInsert->m_bShowTitle) + main.m_PcInsert->m_strSaveCaption +
             main.m_PcInsert->m_strAlertMessage + main.m_PcInsert->m_CustomReturnUrl.Text +
             Str(main.m_PcInsert->m_bEditDetails),
         L"Detailfalse提交已保存/backtrue"},
        {"update page",
         main.m_PcUpdate->m_strReturnPage + main.m_PcUpdate->m_strSaveCaption + Str(main.m_PcUpdate->m_bEditDetails),
         L"List更新false"},
        {"detail page",
         main.m_PcDetail->m_strTitleFormat + Str(main.m_PcDetail->m_bIgnoreEmptyField) +
             Str(main.m_PcDetail->m_nSpaceMode),
         L"订单 ${no}true2"},
        {"mobile list",
         main.m_MobileList->GetNoDataCaption() + main.m_MobileList->m_strRowLayout +
             Str(main.m_MobileList->m_bSingleDelete),
         L"空${no}false"},
        {"mobile insert",
         main.m_MobileInsert->m_strSaveCaption + Str(main.m_MobileInsert->m_bCollapseLast) +
             Str(main.m_MobileInsert->m_nCollapsePosition),
         L"存true3"},
        // Read as on the desktop pages: the save writes it back.
        {"mobile script keeps its application-path flag",
         Str(main.m_MobileInsert->m_vecScripts.size()) + Str(main.m_MobileInsert->m_vecScripts[0].m_nType) +
             Str(main.m_MobileInsert->m_vecScripts[0].m_nUseAppPath),
         L"120"},
        {"mobile detail", Str(main.m_MobileDetail->m_bIgnoreEmptyField) + Str(main.m_MobileDetail->m_bShowImage),
         L"falsetrue"},
        {"mobile update untouched", main.m_MobileUpdate->m_strSaveCaption, L"保存"},
    });
}

// The two detail tables are related to the main table in different ways: the first directly by
// fields, the second through the link table order_customers. The same document also gives the
// first relation unequal field lists, which loads but does not validate.
TEST_F(ModuleLoad, MasterDetailForm)
{
    ASSERT_TRUE(Load(ModuleFixture("form-master-detail.xml")));
    const CTable& main = form.m_MainTable;
    // Detail tables are matched by position, so both references below depend on this count and on
    // the order in which the document lists the tables.
    ASSERT_EQ(2u, form.m_vecDetailTables.size());
    // Refers into the form's vector, which is sound as long as nothing loads or assigns the form
    // again within this test.
    const CTableDetail& lines = form.m_vecDetailTables[0];
    const CTableDetail& customers = form.m_vecDetailTables[1];
    // The longest expectation here, "无明细明细操作false080false2Update", splits into the no-data caption
    // 无明细, the operation caption 明细操作, header off, operator position 0, width 80, paging off, row
    // operator style 2 and the fixed operator id "Update". In the relation, "lines50line_noqty >
    // 0true" is the name, the top 50, the order field, the filter text and its parse flag.
    ExpectFacts({
        {"form kind", Str(form.m_nFormKind), Str(FormMasterDetail)},
        {"flags", Str(object.m_bUnsupportedNodes) + Str(form.m_bNeedsSave), L"falsefalse"},
        {"metadata", Str(main.m_Meta.m_nKind) + main.m_Meta.m_strName + main.m_Meta.m_strCaption,
         L"8demo___qvd_orders订单"},
        {"main fields", Str(main.m_Meta.m_vecFields.size()), L"4"},
        {"main resolver", Str(main.m_bAutoUpdateKey) + main.GetResolverTableName(), L"false"},
        {"first detail metadata",
         lines.m_Meta.m_strName + lines.m_Meta.m_strCaption + Str(lines.m_Meta.m_vecFields.size()),
         L"demo___qvd_order_lines订单明细3"},
        {"first detail layout",
         lines.GetTitle() + Str(lines.m_nListStyle) + Str(lines.m_bIsFix) + Str(lines.m_nColumnCount), L"明细1true4"},
        {"detail link setting is the main table's", Str(lines.m_PcList->m_bDisableAutoDetailLink), L"false"},
        {"second detail layout", customers.GetTitle() + Str(customers.m_nListStyle) + Str(customers.m_bIsFix),
         L"客户0false"},
        {"simple list operators",
         Str(main.m_PcList->m_nOperatorsKind) + Str(main.m_PcList->m_bIsDialog) +
             Str(main.m_PcList->m_NewOperator.m_bEnabled) + Str(main.m_PcList->m_EditOperator.m_bEnabled) +
             Str(main.m_PcList->m_DeleteOperator.m_bEnabled),
         L"1truetruetruefalse"},
        {"workflow",
         Str(main.m_PcDetail->m_nOperatorsKind) + main.m_strWorkflowCaption + main.m_WorkflowName.Text +
             main.m_strFilePropertyName + main.m_strWfPrefix,
         L"8提交审批demo___qvwe_approval审批流程WF"},
        {"detail resolver", lines.GetResolverTableName() + Str(lines.m_bAutoUpdateKey), L"lines_ttrue"},
        {"relation",
         lines.GetRelationName() + Str(lines.m_nTop) + lines.GetOrderBy() + lines.m_FilterSql.Text +
             Str(lines.m_FilterSql.NeedParse),
         L"lines50line_noqty > 0true"},
        {"direct relation", lines.GetMasterFields() + L"|" + lines.GetDetailFields() + L"|" + Str(lines.m_bManyToMany),
         L"no,cust|order_no|false"},
        {"uneven relation pairs what pairs", lines.m_strRelationText, L"订单号-所属订单"},
        {"detail operators",
         Str(lines.m_PcList->m_nOperatorsKind) + Str(lines.m_PcList->m_nRowRightKind) +
             Str(lines.m_PcList->m_NewOperator.m_bEnabled) + lines.m_PcList->m_NewOperator.m_strCaption +
             Str(lines.m_PcList->m_EditOperator.m_bEnabled),
         L"12true加一行false"},
        {"many-to-many",
         Str(customers.m_bManyToMany) + customers.GetManyToManyTable() + customers.GetManyToManyMasterField() +
             customers.GetManyToManyDetailField() + customers.GetIndirectMasterField() +
             customers.GetIndirectDetailField(),
         L"trueorder_customersorder_nocustomer_idcustid"},
        {"many-to-many text", customers.GetManyToManyText(),
         L"客户-order_customers.order_no&order_customers.customer_id-客户号"},
        {"second detail keeps no operations", Str(customers.m_PcList->m_nOperatorsKind), L"4"},
        {"main list",
         Str(main.m_PcList->m_nDetailOperatorPosition) + Str(main.m_PcList->m_bSingleDelete) +
             Str(main.m_PcList->m_bMultiDelete) + main.m_PcList->m_strTitleFormat,
         L"2falsetrue列表"},
        {"first detail list",
         lines.m_PcList->GetNoDataCaption() + lines.m_PcList->m_strOperationCaption +
             Str(lines.m_PcList->m_bShowListHeader) + Str(lines.m_PcList->m_nDetailOperatorPosition) +
             Str(lines.m_PcList->m_nOperatorWidth) + Str(lines.m_PcList->m_bShowPage) +
             Str(lines.m_PcList->m_nRowOperatorStyle) + lines.m_PcList->m_strFixOperatorIds,
         L"无明细明细操作false080false2Update"},
        // The second list item has no page data and the third has no table.
        {"second detail list",
         customers.m_PcList->GetNoDataCaption() + Str(customers.m_PcList->m_nDetailOperatorPosition), L"无数据2"},
        {"no mobile pages", Str(main.m_bMobilePages), L"false"},
    });

    // The first relation holds "no,cust" on the master side against "order_no" alone on the detail
    // side. Load accepts this and pairs what it can; it is Validate that returns false and fills
    // in the message about the relation settings.
    CString message;
    EXPECT_FALSE(object.Validate(message));
    EXPECT_EQ(CString(L"从表关联关系设置错误。"), message);
}

// Checks a main table saved with the details it fills, and several stored values that do not map
// one to one onto the model: an owner-less connection, "None All" and a width of -1.
TEST_F(ModuleLoad, MasterOnlyForm)
{
    ASSERT_TRUE(Load(ModuleFixture("form-master-only.xml")));
    const CTable& main = form.m_MainTable;
    // The list of this form kind uses the second pair of list settings, so the delete flag is
    // expected in m_bMultiDelete while m_bSingleDelete stays false. The single-table form expects
    // the opposite choice of pair.
    const CPageList& list = *main.m_PcList;
    // Two child tables, one detail table: the second child has no place.
    ASSERT_EQ(1u, form.m_vecDetailTables.size());
    // The one detail table must be the first child, order_lines. Its metadata name in the facts
    // would show it if the second child had been taken instead.
    const CTableDetail& lines = form.m_vecDetailTables[0];
    // The "x" in the dialog size and the bar in other facts are plain separators added by the
    // test, so "800x300" is a width of "800" and a height of "300", both left at their defaults.
    ExpectFacts({
        {"form kind", Str(form.m_nFormKind), Str(FormMasterOnly)},
        {"connection without owner prefix needs a save", form.GetConnectionName() + Str(form.m_bNeedsSave),
         L"maintrue"},
        {"unsupported", Str(object.m_bUnsupportedNodes), L"false"},
        {"metadata", Str(main.m_Meta.m_nKind) + lines.m_Meta.m_strName, L"7demo___qvd_order_lines"},
        {"fill detail data", Str(main.m_bFillDetailData), L"true"},
        {"empty data right", Str(main.m_nDataRightKind) + main.m_strDataRightNickName + Str(main.m_bDataRightIsDirect),
         L"5false"},
        {"linked form operators", Str(list.m_nOperatorsKind) + list.GetFormFile() + list.GetFormTitle(),
         L"10demo___qvm_lines明细表单"},
        {"\"None All\" enables all three",
         Str(list.m_NewOperator.m_bEnabled) + Str(list.m_EditOperator.m_bEnabled) +
             Str(list.m_DeleteOperator.m_bEnabled),
         L"truetruetrue"},
        {"width -1 keeps the default",
         list.m_NewOperator.m_strDialogWidth + L"x" + list.m_NewOperator.m_strDialogHeight, L"800x300"},
        {"relation", lines.m_strRelationText, L"订单号-所属订单"},
        // The list page of this form kind shows and the save writes the
        // second pair: the stored flag goes there.
        {"statistics list", Str(list.m_bSingleDelete) + Str(list.m_bMultiDelete), L"falsetrue"},
    });
}

// The tree form has a resolver of its own kind, so metadata name, table and key flag are checked
// together: "demo___qvd_ordersdepttrue" is the id, the table "dept" and automatic key update on.
// The bar between the two tree captions keeps them apart in the expected text.
TEST_F(ModuleLoad, TreeForm)
{
    ASSERT_TRUE(Load(ModuleFixture("form-tree.xml")));
    const CTable& main = form.m_MainTable;
    ExpectFacts({
        {"form kind", Str(form.m_nFormKind), Str(FormTree)},
        {"flags", Str(object.m_bUnsupportedNodes) + Str(form.m_bNeedsSave), L"falsefalse"},
        {"source", form.GetConnectionName() + Str(main.m_bSupportData), L"maintrue"},
        {"tree resolver", main.m_Meta.m_strName + main.GetResolverTableName() + Str(main.m_bAutoUpdateKey),
         L"demo___qvd_ordersdepttrue"},
        {"simple detail operators", Str(main.m_PcDetail->m_nOperatorsKind) + Str(main.m_PcDetail->m_bIsDialog),
         L"1false"},
        {"tree buttons", Str(main.m_bShowNewRootButton) + Str(main.m_bShowUpDownButton), L"truefalse"},
        {"tree captions", main.m_strNewRootCaption + L"|" + main.m_strNewChildCaption, L"新建根节点|加子部门"},
    });
    // The counterpart of the master-detail case: this form has no detail relation to get wrong, so
    // it passes validation just as it was loaded.
    CString message;
    EXPECT_TRUE(object.Validate(message));
}

// Loading marks the form as needing a save although each part of it is supported. The two flags
// are independent, which is why they are expected as "falsetrue" and not as a pair that moves
// together.
TEST_F(ModuleLoad, ViewModelForm)
{
    ASSERT_TRUE(Load(ModuleFixture("form-view.xml")));
    const CTable& main = form.m_MainTable;
    // The facts read the only statistics field by index; "total0" is its nick name followed by
    // method 0.
    ASSERT_EQ(1u, main.m_vecStatFields.size());
    ExpectFacts({
        {"form kind", Str(form.m_nFormKind), Str(FormViewModel)},
        // Kn metadata is written back as schema metadata.
        {"flags", Str(object.m_bUnsupportedNodes) + Str(form.m_bNeedsSave), L"falsetrue"},
        {"metadata", Str(main.m_Meta.m_nKind) + main.m_Meta.m_strName + main.m_Meta.m_strCaption,
         L"4demo___qvd_orders订单"},
        // The older form holds the title as the schema form does: a form
        // refused at OK for a title it holds could never be saved.
        {"Kn metadata title is read", main.GetTitle(), L"不读的标题"},
        {"Kn metadata attributes", Str(main.m_nColumnCount) + main.GetSearchCtrlMethod(), L"1Exactly"},
        {"list settings", Str(main.m_nPageSize) + main.GetOrderBy(), L"50total desc"},
        {"view SQL", main.GetViewSql(), L"select cust, sum(amount) as total from orders group by cust"},
        {"resolver table", main.GetResolverTableName(), L"sales"},
        {"statistics field", main.m_vecStatFields[0].m_strNickName + Str(main.m_vecStatFields[0].m_nMethod), L"total0"},
        {"list", Str(main.m_PcList->m_nDetailOperatorPosition) + Str(main.m_PcList->m_bAutoInsertQueryCondition),
         L"2false"},
    });
}

// Leaves the root element open. Whoever uses it adds the content and the closing ov:Orvex tag, and
// the test for a document without a module adds nothing but that tag.
const char* const kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">";

// A module whose source is `source`.
std::string ModuleWithSource(const std::string& source, const std::string& afterModule = "")
{
    // Text passed as `afterModule` lands inside the root but behind the finished module. That lets
    // a test fail the read at a point where the module's own values have already been seen.
    return std::string(kHead) + "<ov:Module><ov:Title><ov:Content>t</ov:Content></ov:Title><ov:Source>" + source +
           "</ov:Source></ov:Module>" + afterModule + "</ov:Orvex>";
}

// No text at all counts as success, not as an unreadable document: Load returns true, reports
// nothing and leaves the form's values as they were.
TEST_F(ModuleLoad, EmptyTextIsANewDocument)
{
    // A marker value. If loading an empty text reset the form, this title would be gone.
    form.m_strTitle = L"kept";
    EXPECT_TRUE(Load(std::string()));
    EXPECT_EQ(CString(L"kept"), form.m_strTitle);
    EXPECT_TRUE(messages.empty());
}

// A failed load must be all or nothing: it returns false, reports exactly once and leaves no value
// from the refused document in the form.
TEST_F(ModuleLoad, TextThatDoesNotReadFailsTheLoad)
{
    // A source that reads well on its own. Its context gives the refused document a connection
    // name that would be visible in the form if a partial read leaked through.
    const std::string source = "<ov:SingleDbStatSource Context=\"demo___main\"><ov:Resolver/></ov:SingleDbStatSource>";
    // The texts fail at different depths: a missing module, an unexpected element after a good
    // module, a page size of -3 within an otherwise plain source, and text that never becomes a
    // tree.
    const std::string cases[] = {
        std::string(kHead) + "</ov:Orvex>",      // no ov:Module
        ModuleWithSource(source, "<ov:Extra/>"), // fails after the module was read
        ModuleWithSource("<ov:SingleDbStatSource PageSize=\"-3\"><ov:Resolver/></ov:SingleDbStatSource>"),
        "<ov:Orvex", // not XML
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Assigned into the existing member because the object holds a pointer to it. Starting
        // each round from a new form means the empty checks below speak about this load alone.
        CDevicesForm fresh;
        form = fresh;
        messages.clear();
        EXPECT_FALSE(Load(text));
        // Exactly one, so a failure passed up through several levels must not be reported at each
        // of them. It is an ASSERT because the next line reads the first message.
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ(CString(kUnreadableDocumentText), messages[0]);
        // The test that matters for the second text: its module was read in full, title and
        // connection included, before the extra element made the load fail.
        EXPECT_EQ(CString(), form.GetConnectionName());
        EXPECT_EQ(CString(), form.m_strTitle);
    }
    // The same object still works after four failures, so a refused document leaves nothing behind
    // that blocks the next one. The context "demo___main" comes out as "main", with the owner
    // prefix taken off.
    EXPECT_TRUE(Load(ModuleWithSource(source)));
    EXPECT_EQ(CString(L"main"), form.GetConnectionName());
}

// An example document with every `from` replaced by `to`.
std::string ExampleWith(const char* file, const std::string& from, const std::string& to)
{
    // Opened as binary so that no line ends are translated and the text is searched byte for byte
    // as it is stored.
    std::ifstream in(std::string(LOOMER_EXAMPLES_DIR) + "/" + file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards the tests against a changed example: if `from` no longer occurs, the replacement
    // would do nothing and the case would quietly run on the plain document. A file that cannot be
    // opened gives empty text and fails here as well.
    EXPECT_NE(std::string::npos, text.find(from)) << from;
    // Goes on searching behind the inserted text, since `to` may itself contain `from`. The mobile
    // route case replaces "<ov:Mobile>" with text that starts and ends with it, and a search
    // resumed at the same place would never finish. `from` must not be empty for the same reason.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A table's title held by metadata of an older form is the title the pages
// show: the form is not refused at OK for a title it holds.
TEST_F(ModuleLoad, TitlesOfOlderMetadataAreRead)
{
    // Has to match the example's opening tag to the letter, attribute order and spacing included.
    // It differs from the detail table's tag right after the element name, so each replacement
    // touches only the table it is meant for.
    const std::string master = "<ov:SingleSchemaMetaData ColumnCount=\"2\" CommitDetail=\"true\" "
                               "DisableAutoDetailLink=\"false\">";
    const std::string detail = "<ov:SingleSchemaMetaData CommitDetail=\"true\">";
    // Only the opening tag is swapped in these texts, so they are not yet well-formed. The loop
    // below finishes the job before anything is loaded.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"main table's Kn metadata",
         ExampleWith("qvm_orders.xml", master, "<ov:SingleKnXmlMetaData FileName=\"qvd_orders\">")},
        {"main table's metadata naming its document by its path",
         ExampleWith("qvm_orders.xml", master, "<ov:SingleXmlMetaData DataXml=\"orders.xml\">")},
        {"detail table's metadata naming its document by its path",
         ExampleWith("qvm_orders.xml", detail, "<ov:SingleXmlMetaData DataXml=\"order_lines.xml\">")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A working copy, as the cases are const and the text is edited in several steps.
        std::string text = c.text;
        // The element closes as it opened.
        for (const char* kind : {"SingleKnXmlMetaData", "SingleXmlMetaData"}) {
            // Each case holds one of the two kinds, and the search tells which; the other is
            // skipped. The leading "<ov:" keeps the shorter name from matching inside the longer
            // one.
            const std::string open = std::string("<ov:") + kind;
            const size_t at = text.find(open);
            if (at == std::string::npos)
                continue;
            // Searching from the swapped opening tag finds the closing tag that belongs to it. For
            // the detail table this skips the main table's element, which closes earlier.
            const size_t close = text.find("</ov:SingleSchemaMetaData>", at);
            // 26 is the length of "</ov:SingleSchemaMetaData>". This replacement has to come
            // before the scheme is erased, because the erase shifts everything after it and
            // `close` would then point to the wrong place.
            text.replace(close, 26, "</ov:" + std::string(kind) + ">");
            // An older form has no table scheme.
            const size_t scheme = text.find("<ov:Scheme>", at);
            // The 12 takes in the closing tag itself, which is "</ov:Scheme>". With the scheme
            // starting at 100 and its closing tag at 160, the erase removes 160 + 12 - 100 = 72
            // characters.
            text.erase(scheme, text.find("</ov:Scheme>", scheme) + 12 - scheme);
        }
        CDevicesForm fresh;
        form = fresh;
        ASSERT_TRUE(Load(text));
        EXPECT_FALSE(object.m_bUnsupportedNodes);
        // Both titles are checked in each case, so changing the metadata kind of one table must
        // not cost the other its title.
        EXPECT_EQ(form.m_MainTable.GetTitle(), CString(L"销售订单"));
        ASSERT_EQ(form.m_vecDetailTables.size(), 1u);
        EXPECT_EQ(form.m_vecDetailTables[0].GetTitle(), CString(L"订单明细"));
    }
}

// Only a data source or page maker the designer does not implement sends the
// document to the code view; what the save keeps as read (operators,
// resolvers, metadata, schemes and page settings of other kinds) opens in the
// designer.
TEST_F(ModuleLoad, OnlyPartsTheDesignerDoesNotImplementAreFlagged)
{
    // The smallest source the designer implements. Cases about metadata or page makers use it so
    // that the source cannot be what sets the flag.
    const std::string kAnySource =
        "<ov:Source><ov:SingleDbStatSource><ov:Resolver/></ov:SingleDbStatSource></ov:Source>";
    // Holds "%s" as a mere marker for an operator element. It is filled by a text replacement, not
    // by a format call, so other characters in the operator are taken as they are.
    const std::string kn = "<ov:SingleDbStatSource><ov:Resolver/><ov:Operators><ov:StandardOperators><ov:Right>"
                           "<ov:EmptyOperateRight/></ov:Right>%s</ov:StandardOperators></ov:Operators>"
                           "</ov:SingleDbStatSource>";
    // Puts the given metadata between the title and the plain source, which leaves the metadata as
    // the only part that differs from case to case.
    auto MetadataModule = [&](const std::string& metadata) {
        return std::string(kHead) + "<ov:Module><ov:Title><ov:Content>t</ov:Content></ov:Title><ov:MetaData>" +
               metadata + "</ov:MetaData>" + kAnySource + "</ov:Module></ov:Orvex>";
    };
    // Works on its own copy so that the marker is still there for the next call. The replacement
    // returns a reference to that local text, but the lambda's deduced return type is a plain
    // string, so the caller gets a copy.
    auto withOperator = [&](const std::string& op) {
        std::string text = kn;
        return text.replace(text.find("%s"), 2, op);
    };
    // The example's mobile part holding a route whose mobile part holds the
    // example's mobile page maker.
    std::string routeInMobilePart =
        ExampleWith("qvm_customers.xml", "<ov:Mobile>",
                    "<ov:Mobile><ov:ClientRoutePageMaker><ov:PC><ov:SingleStatTemplateMarkerPageMaker>"
                    "<ov:Item Style=\"List\"/></ov:SingleStatTemplateMarkerPageMaker></ov:PC><ov:Mobile>");
    // The first closing tag belongs to the inner mobile part, and 12 is its length. The earlier
    // replacement opened a second mobile element and a route, so this one tag becomes three: inner
    // mobile part, route, outer mobile part.
    routeInMobilePart.replace(routeInMobilePart.find("</ov:Mobile>"), 12,
                              "</ov:Mobile></ov:ClientRoutePageMaker></ov:Mobile>");
    const struct {
        const char* name;
        std::string text;
        // The flag expected after the load. True appears only for the list source, the
        // unimplemented page maker and the nested route; unknown operators, resolvers, metadata
        // and page settings expect false.
        bool unsupported;
    } cases[] = {
        {"list source", ModuleWithSource("<ov:SqlListSource><ov:Resolver/></ov:SqlListSource>"), true},
        {"Kn operator",
         ModuleWithSource(withOperator("<ov:KnOperator><ov:Caption/><ov:KnContent Style=\"List\" "
                                       "FileName=\"qvm_a\"/></ov:KnOperator>")),
         false},
        {"Kn report operator",
         ModuleWithSource(withOperator("<ov:KnReportOperator><ov:Caption/><ov:ReportContent FileName=\"r\"/>"
                                       "</ov:KnReportOperator>")),
         false},
        {"volume operator",
         ModuleWithSource(withOperator("<ov:KnVolumeOperator><ov:Caption/><ov:KnContent "
                                       "Style=\"List\" KnVolumeName=\"demo\" FileName=\"qvm_a\"/>"
                                       "</ov:KnVolumeOperator>")),
         false},
        // Elements of kinds this version does not know: kept as read.
        {"operator set of an unknown kind",
         ModuleWithSource("<ov:SingleDbStatSource><ov:Resolver/><ov:Operators><ov:FutureOperators/></ov:Operators>"
                          "</ov:SingleDbStatSource>"),
         false},
        {"resolver of an unknown kind",
         ModuleWithSource("<ov:SingleDbStatSource><ov:Resolver><ov:FutureResolver/></ov:Resolver>"
                          "</ov:SingleDbStatSource>"),
         false},
        {"page settings of an unknown kind",
         ExampleWith("qvm_customers.xml", "ov:NormalStatListData", "ov:FutureListData"), false},
        // Known kinds the designer does not write, in the same places: kept
        // as read.
        {"resolver naming a table",
         ModuleWithSource("<ov:SingleDbStatSource><ov:Resolver><ov:TableNameResolver TableName=\"T\"/>"
                          "</ov:Resolver></ov:SingleDbStatSource>"),
         false},
        {"view resolver whose scheme is of another kind",
         ModuleWithSource("<ov:SingleDbStatSource><ov:Resolver><ov:SqlTableResolver><ov:Scheme>"
                          "<ov:KnLoomerDataXml FileName=\"qvd_a\"/></ov:Scheme><ov:Sql>s</ov:Sql>"
                          "</ov:SqlTableResolver></ov:Resolver></ov:SingleDbStatSource>"),
         false},
        {"metadata whose scheme is of an unknown kind",
         std::string(kHead) +
             "<ov:Module><ov:Title><ov:Content>t</ov:Content></ov:Title><ov:MetaData>"
             "<ov:SingleSchemaMetaData><ov:Scheme><ov:FutureScheme/></ov:Scheme>"
             "</ov:SingleSchemaMetaData></ov:MetaData>" +
             kAnySource + "</ov:Module></ov:Orvex>",
         false},
        {"detail metadata whose scheme is of another kind",
         std::string(kHead) +
             "<ov:Module><ov:Title><ov:Content>t</ov:Content></ov:Title><ov:MetaData>"
             "<ov:MasterDetailMetaData><ov:Master><ov:SingleKnXmlMetaData FileName=\"qvd_a\"/>"
             "</ov:Master><ov:Detail ListStyle=\"Table\"><ov:SingleSchemaMetaData><ov:Scheme>"
             "<ov:LoomerDataXml FileName=\"qvd_b\"/></ov:Scheme></ov:SingleSchemaMetaData>"
             "</ov:Detail></ov:MasterDetailMetaData></ov:MetaData>" +
             kAnySource + "</ov:Module></ov:Orvex>",
         false},
        {"main metadata naming its document by its path",
         std::string(kHead) +
             "<ov:Module><ov:Title><ov:Content>t</ov:Content></ov:Title><ov:MetaData>"
             "<ov:MasterDetailMetaData><ov:Master><ov:SingleXmlMetaData DataXml=\"a.xml\"/>"
             "</ov:Master><ov:Detail ListStyle=\"Table\"><ov:SingleKnXmlMetaData FileName=\"qvd_b\"/>"
             "</ov:Detail></ov:MasterDetailMetaData></ov:MetaData>" +
             kAnySource + "</ov:Module></ov:Orvex>",
         false},
        {"detail metadata naming its document by its path",
         std::string(kHead) +
             "<ov:Module><ov:Title><ov:Content>t</ov:Content></ov:Title><ov:MetaData>"
             "<ov:MasterDetailMetaData><ov:Master><ov:SingleKnXmlMetaData FileName=\"qvd_a\"/>"
             "</ov:Master><ov:Detail ListStyle=\"Table\"><ov:SingleXmlMetaData DataXml=\"b.xml\"/>"
             "</ov:Detail></ov:MasterDetailMetaData></ov:MetaData>" +
             kAnySource + "</ov:Module></ov:Orvex>",
         false},
        {"detail resolver of another kind",
         ExampleWith("qvm_orders.xml",
                     "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" "
                     "KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/>",
                     "<ov:TableNameResolver TableName=\"order_lines\"/>"),
         false},
        {"volume metadata", MetadataModule("<ov:SingleKnVolumeXmlMetaData KnVolumeName=\"v\" FileName=\"qvd_a\"/>"),
         false},
        {"no metadata", MetadataModule("<ov:NoMetaData/>"), false},
        {"metadata naming its document by its path", MetadataModule("<ov:SingleXmlMetaData DataXml=\"a.xml\"/>"),
         false},
        {"tree resolver in a list's source",
         ModuleWithSource("<ov:SingleDbStatSource><ov:Resolver><ov:KnTreeDataXmlResolver FileName=\"qvd_a\"/>"
                          "</ov:Resolver></ov:SingleDbStatSource>"),
         false},
        {"page maker the designer does not implement",
         std::string(kHead) + "<ov:Module><ov:Title><ov:Content>t</ov:Content></ov:Title>" + kAnySource +
             "<ov:PageMaker><ov:ExceptionMarkerPageMaker/></ov:PageMaker></ov:Module></ov:Orvex>",
         true},
        {"route in a route's mobile part", routeInMobilePart, true},
        {"the orders example", ExampleWith("qvm_orders.xml", "qvd_orders", "qvd_orders"), false},
    };
    // The last case replaces a name with itself, which leaves the orders example unchanged: a
    // complete ordinary document must not be flagged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The object is shared by all the cases, so the flag is cleared by hand and a true left by
        // one case cannot pass for the result of the next. The form is not renewed, since nothing
        // but the flag is compared.
        object.m_bUnsupportedNodes = false;
        // Unsupported is not unreadable: the load has to succeed even in the cases that expect the
        // flag.
        EXPECT_TRUE(Load(c.text));
        EXPECT_EQ(c.unsupported, object.m_bUnsupportedNodes);
    }
}

} // namespace

// The insert and the update page each keep their custom return address
// through a save and a reopen (save writes both; the load once read only
// the insert page's).
TEST(ModuleLoadReturn, EachEditPageKeepsItsCustomReturnAddress)
{
    // Brings its own form and a second one for the reloaded result, so this test needs neither the
    // fixture above nor its host setup.
    module_testing::FormRoundTrip trip;
    ASSERT_TRUE(trip.LoadMasterDetail());
    CTable& main = trip.form.m_MainTable;
    // The return page is set along with the address, so that both pages really are in the custom
    // mode when they are saved.
    main.m_PcInsert->m_strReturnPage = L"Custom";
    main.m_PcInsert->m_CustomReturnUrl.Text = L"/inserted";
    main.m_PcUpdate->m_strReturnPage = L"Custom";
    // Different from the insert page's address on purpose. With equal texts, a load that put one
    // page's address into both would go unnoticed.
    main.m_PcUpdate->m_CustomReturnUrl.Text = L"/updated";
    ASSERT_TRUE(trip.SaveAndReload());
    // Read from the reloaded form; the edited one would still hold these values even if the save
    // had dropped them.
    const CTable& back = trip.reloaded.m_MainTable;
    EXPECT_EQ(back.m_PcInsert->m_CustomReturnUrl.Text, CString(L"/inserted"));
    EXPECT_EQ(back.m_PcUpdate->m_CustomReturnUrl.Text, CString(L"/updated"));
    // The address alone would not be enough: the update page must also come back in the mode that
    // goes with it.
    EXPECT_EQ(back.m_PcUpdate->m_strReturnPage, CString(L"Custom"));
}
