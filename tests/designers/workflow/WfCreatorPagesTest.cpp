// The pages and settings dialogs of the workflow-creator designer.

#include <gtest/gtest.h>

#include "designers/common/TableMetadataParse.h"
#include "designers/workflow/DlgWfCreator.h"
#include "designers/workflow/DlgWfCreatorContentDetail.h"
#include "designers/workflow/DlgWfCreatorContentMaster.h"
#include "designers/workflow/WfCreatorChecks.h"
#include "frame/WfCreatorDesigner.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ComboBox.h"
#include "tests/designers/workflow/WfCreatorHost.h"

using DevicesForm::CDevicesForm;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;
using wfcreator_testing::ExampleText;
using wfcreator_testing::HostScope;

namespace {

// Each script handed to ModalDriver is registered under one of these ids, which ties it to the
// dialog it drives.
constexpr DialogId kCreator{CDlgWfCreator::IDD};
constexpr DialogId kDetail{CDlgWfCreatorContentDetail::IDD};
constexpr DialogId kMaster{CDlgWfCreatorContentMaster::IDD};
// The dialog that button 2007 of the variables page opens; the tests drive it by number.
constexpr DialogId kVariable{2149};
// The pages sit inside the creator dialog, so their controls are reached through
// PageControlId(page, control). The page part is needed: control 2007 exists on both pages and
// does different work on each.
constexpr int kContentPage = 2129;
constexpr int kVariablePage = 2130;

// A model with the orders as main table and two detail tables.
void FillModel(CDevicesForm& form)
{
    // The parse call is handed just the text, the table and the options, so the document's name is
    // set here by hand.
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    ParseTableMetadata(ExampleText("qvd_orders.xml"), form.m_MainTable, MetadataParseOptions());
    // Assigned after the parse, so that the tests start from this one pair whatever the parse left
    // in the list.
    form.m_MainTable.m_vecKeyFields = {{L"order_no", L"order_no"}};
    // One id serves three times: as name, as caption and, with ".xml" added, as the example's file
    // name, so qvd_customers reads qvd_customers.xml.
    for (const wchar_t* id : {L"qvd_order_lines", L"qvd_customers"}) {
        DevicesForm::CTableDetail detail;
        detail.m_Meta.m_strName = id;
        detail.m_Meta.m_strCaption = id;
        const std::string file = CString(id).ToUtf8() + ".xml";
        ParseTableMetadata(ExampleText(file), detail, MetadataParseOptions());
        form.m_vecDetailTables.push_back(detail);
    }
    // The counts matter to the grid tests: the first detail table has two pairs, so its grid has
    // rows 1 and 2 under the header, while the second table has row 1 alone.
    form.m_vecDetailTables[0].m_vecKeyFields = {{L"order_no", L"order_no"}, {L"line_no", L"order_no"}};
    form.m_vecDetailTables[1].m_vecKeyFields = {{L"id", L"order_no"}};
}

} // namespace

// Climbs through the checks with one form, mending a single fault per step, so each expected
// message shows which check comes first among the faults still left. The order is connection,
// workflow name, main metadata, main keys, variables, detail tables. A step moved or added must
// leave the later faults in place.
TEST(WfCreatorChecks, FirstProblemInTheDesignersOrder)
{
    CDevicesForm form;
    CreatorCheckFailure failure;
    // The lambda holds the form by reference, so each call checks the form as it stands at that
    // step, and the same failure object is filled again each time.
    auto expect = [&](CreatorCheckPlace place, const wchar_t* message) {
        EXPECT_FALSE(CheckCreatorModel(form, failure));
        EXPECT_EQ(failure.place, place);
        EXPECT_EQ(failure.message.ToUtf8(), CString(message).ToUtf8());
    };
    expect(CreatorCheckPlace::Connection, L"未设置数据连接！");
    form.m_MainTable.m_strContext = L"loomer___demo";
    expect(CreatorCheckPlace::BusinessTables, L"流程名称不能为空。");
    form.m_MainTable.m_WorkflowName.Text = L"流程";
    expect(CreatorCheckPlace::BusinessTables, L"主表元数据不能为空。");
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    expect(CreatorCheckPlace::BusinessTables, L"主表主键字段不能为空。");
    form.m_MainTable.m_vecKeyFields = {{L"", L""}}; // a key pair, even empty, passes
    // Both variables carry a value, so the shared name is their only fault.
    form.m_vecVariables = {{L"a", false, true, L"1"}, {L"a", false, true, L"2"}};
    expect(CreatorCheckPlace::Variables, L"变量名称不能相同！");
    // With one variable left no name can repeat, and the empty value is what remains to be
    // refused.
    form.m_vecVariables = {{L"a", false, true, L""}};
    expect(CreatorCheckPlace::Variables, L"值不能为空！");
    form.m_vecVariables.clear();
    // A detail table fresh from its constructor has no key pairs, which is refused before any pair
    // is looked at.
    form.m_vecDetailTables.emplace_back();
    expect(CreatorCheckPlace::DetailTables, L"从表主键不能为空！");
    // The keys k and j differ, so the second pair fails for its empty parameter alone.
    form.m_vecDetailTables[0].m_vecKeyFields = {{L"k", L"p"}, {L"j", L""}};
    expect(CreatorCheckPlace::DetailTables, L"从表参数名称不能为空！");
    // Pair by pair: the first pair's repeated key field comes before the
    // second pair's empty parameter.
    form.m_vecDetailTables[0].m_vecKeyFields = {{L"k", L"p"}, {L"k", L""}};
    expect(CreatorCheckPlace::DetailTables, L"从表主键字段不能相同！");
    // The parameters p and q differ and the check still fails: a repeat is judged by the key
    // field, not by the whole pair.
    form.m_vecDetailTables[0].m_vecKeyFields = {{L"k", L"p"}, {L"k", L"q"}};
    expect(CreatorCheckPlace::DetailTables, L"从表主键字段不能相同！");
    // One full pair is enough. The detail table was never given a metadata name in this test, and
    // the check passes all the same.
    form.m_vecDetailTables[0].m_vecKeyFields = {{L"k", L"p"}};
    EXPECT_TRUE(CheckCreatorModel(form, failure));
}

// Chooses a row that exists only in the first table's grid, switches tables and then asks for a
// deletion. The dialog must answer that no row is chosen instead of using the old row number on
// the new table's keys.
TEST(DlgWfCreatorContentDetail, ChangingTheTableForgetsTheChosenRow)
{
    HostScope scope;
    FillModel(*GetDevicesForm());
    ModalDriver driver;
    MessageBoxHook boxes;
    // The script is only registered here; it runs inside DoModal() below, so it has to be in place
    // before that call.
    driver.Expect(kDetail, [&](DialogDriver& d) {
        // Row 0 is the header, so row 2 is the second key pair, line_no.
        platform::testing::ClickGridCell(d, CDlgWfCreatorContentDetail::IDC_GRID, 2, 0);
        EXPECT_TRUE(d.IsEnabled(CDlgWfCreatorContentDetail::IDC_DELETE_KEY));
        platform::testing::ClickListItem(d, CDlgWfCreatorContentDetail::IDC_TABLES, 1);
        // Row 2 of the first table names nothing in the second, which has one row.
        boxes.Expect(L"请选择要删除的行！", IDOK);
        auto* detail = static_cast<CDlgWfCreatorContentDetail*>(&d.Dialog());
        // The command goes straight to the dialog and not through the button, so the handler runs
        // even if the button is disabled by now. This tests the handler's own guard.
        detail->SendMessage(WM_COMMAND, CDlgWfCreatorContentDetail::IDC_DELETE_KEY);
        // Still one pair, so the refused command removed nothing from the second table.
        EXPECT_EQ(detail->GetEditedForm()->m_vecDetailTables[1].m_vecKeyFields.size(), 1u);
        d.Click(IDCANCEL);
    });
    CDlgWfCreatorContentDetail dialog(nullptr, GetDevicesForm());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(DlgWfCreatorContentDetail, OkNamesTheTableWhoseKeysRepeat)
{
    HostScope scope;
    FillModel(*GetDevicesForm());
    // Both pairs have a parameter, which leaves the repeated key field id as the only thing to
    // refuse.
    GetDevicesForm()->m_vecDetailTables[1].m_vecKeyFields = {{L"id", L"order_no"}, {L"id", L"order_no"}};
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(kDetail, [&](DialogDriver& d) {
        boxes.Expect(L"从表元数据qvd_customers的主键字段不能相同！", IDOK);
        // The refused OK leaves the dialog open, so the script has to cancel it; that is why
        // DoModal() gives IDCANCEL.
        d.Click(IDOK);
        d.Click(IDCANCEL);
    });
    CDlgWfCreatorContentDetail dialog(nullptr, GetDevicesForm());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The index counts from zero, so 1 is qvd_customers. The script never clicked a table: the
    // refused OK itself moved to the one at fault.
    EXPECT_EQ(dialog.m_nCurrentIndex, 1);
}

TEST(DlgWfCreatorContentDetail, AddsAPickedTableAndRefusesTheMainOne)
{
    HostScope scope;
    FillModel(*GetDevicesForm());
    // Takes qvd_customers out so that it can be picked as a new table; the order lines stay at
    // index 0 and the added table lands at index 1.
    GetDevicesForm()->m_vecDetailTables.pop_back();
    // The picks are handed out in order: the first click on add gets the main table's document and
    // is refused, the second gets the customers.
    scope.host.picks = {{L"qvd_orders", L"销售订单"}, {L"qvd_customers", L"客户"}};
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(kDetail, [&](DialogDriver& d) {
        boxes.Expect(L"从表选择元数据不能与主表相同，请重新选择。", IDOK);
        d.Click(CDlgWfCreatorContentDetail::IDC_ADD_TABLE);
        d.Click(CDlgWfCreatorContentDetail::IDC_ADD_TABLE);
        // The added table comes with a key field but no parameter, so OK is refused until someone
        // fills it in.
        boxes.Expect(L"从表元数据客户的参数名称不能为空！", IDOK);
        d.Click(IDOK);
        d.Click(IDCANCEL);
    });
    CDlgWfCreatorContentDetail dialog(nullptr, GetDevicesForm());
    dialog.DoModal();
    // Read from the dialog's edited form, since the dialog was cancelled. The reference is good
    // only while the dialog object lives.
    const auto& tables = dialog.GetEditedForm()->m_vecDetailTables;
    // A fatal check, because the lines below index tables[1].
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[1].m_Meta.m_strCaption, CString(L"客户"));
    ASSERT_EQ(tables[1].m_vecKeyFields.size(), 1u);
    EXPECT_FALSE(tables[1].m_vecKeyFields[0].NickName.IsEmpty()); // the first key field of its metadata
    EXPECT_TRUE(tables[1].m_vecKeyFields[0].ParamName.IsEmpty());
}

// Walks the whole path of a new document: connection, name, main metadata and one variable, then
// OK, and at last the text the host received. The creator's script opens the variable dialog
// twice, so its run is interleaved with the two scripts registered after it.
TEST(DlgWfCreator, ChoosingMainMetadataAndAVariableMakesASavableDocument)
{
    HostScope scope;
    scope.host.picks = {{L"qvd_orders", L"销售订单"}};
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        // The list shows a display text, while the saved document carries the connection's own
        // name: 演示 ends up as Context="loomer___demo".
        d.SelectText(CDlgWfCreator::IDC_CONNECTIONS, L"演示");
        d.SetText(PageControlId(kContentPage, 2219), L"订单审批");
        // On this page the button takes the host's pick as main metadata, which fills the key
        // field and the caption read below.
        d.Click(PageControlId(kContentPage, 2007));
        // The star after the title shows that the document has unsaved edits.
        EXPECT_EQ(d.Caption(), CString(L"新建 流程创建器*"));
        EXPECT_FALSE(d.Text(PageControlId(kContentPage, 2000)).IsEmpty()); // the key field
        EXPECT_EQ(d.Text(PageControlId(kContentPage, 2182)), CString(L"销售订单"));
        // Tabs count from zero, so 1 is the variables page.
        platform::testing::ClickTab(d, CDlgWfCreator::IDC_TABS, 1);
        // No variable exists yet, so there is no row for this button to remove.
        EXPECT_FALSE(d.IsEnabled(PageControlId(kVariablePage, 2173)));
        d.Click(PageControlId(kVariablePage, 2007)); // cancelled: nothing added
        d.Click(PageControlId(kVariablePage, 2007));
        d.Click(IDOK);
    });
    // Two scripts for the same dialog are used up in the order of registration: the first opening
    // is cancelled, the second filled in. Swapping them would break the creator's script above.
    driver.Expect(kVariable, [](DialogDriver& d) { d.Click(IDCANCEL); });
    driver.Expect(kVariable, [&](DialogDriver& d) {
        d.SetText(2219, L"approver");
        // The name is given but the value is not, so the first OK is refused and the dialog stays
        // open for the value.
        boxes.Expect(L"值不能为空！", IDOK);
        d.Click(IDOK);
        d.SetText(2005, L"manager");
        d.Click(IDOK);
    });
    // The result 1 stands for a document that was saved.
    EXPECT_EQ(1, RunWfCreatorDesigner(L"新建 流程创建器"));
    const std::string& saved = scope.host.savedText;
    EXPECT_NE(saved.find("Context=\"loomer___demo\""), std::string::npos) << saved;
    EXPECT_NE(saved.find(">订单审批</ov:WorkflowName>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("FileName=\"qvd_orders\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<ov:ActivitiVariable Name=\"approver\">"), std::string::npos) << saved;
}

// After "-" removed the last row, the row now last took its place as the
// current one without a selection: clicked, "-" removes it. The buttons
// follow the current row however it became current, in the variables page,
// the main table's key dialog and the detail tables' key grid.
TEST(WfCreatorGrids, MinusFollowsTheRowThatTookTheRemovedOnesPlace)
{
    HostScope scope;
    CDevicesForm& form = *GetDevicesForm();
    FillModel(form);
    // Two pairs, so that removing row 2 leaves row 1 as the new last row; the variables below are
    // doubled for the same reason.
    form.m_MainTable.m_vecKeyFields = {{L"order_no", L"order_no"}, {L"amount", L"amount"}};
    form.m_vecVariables = {{L"a", false, true, L"1"}, {L"b", false, true, L"2"}};
    ModalDriver driver;
    MessageBoxHook boxes;
    // The shared steps for three grids: choose row 2, remove it with a confirmed question, click
    // row 1 and see the button enabled. The click on row 1 lands on a row that is already current,
    // so a button updated only on a change of row would stay disabled.
    auto removeLastThenClickTheNewLast = [&](DialogDriver& d, int grid, int minus) {
        platform::testing::ClickGridCell(d, grid, 2, 0);
        boxes.Expect(L"确定要执行删除操作吗？", IDYES);
        d.Click(minus);
        platform::testing::ClickGridCell(d, grid, 1, 0);
        EXPECT_TRUE(d.IsEnabled(minus)) << grid;
    };
    driver.Expect(kCreator, [&](DialogDriver& d) {
        platform::testing::ClickTab(d, CDlgWfCreator::IDC_TABS, 1);
        removeLastThenClickTheNewLast(d, PageControlId(kVariablePage, 9179), PageControlId(kVariablePage, 2173));
        d.Click(IDCANCEL);
    });
    // The script cancels, so the result says nothing of interest here and is dropped.
    RunWfCreatorDesigner(L"流程");
    // Registered just before the dialog it belongs to is shown; the three grids are tested one
    // after another on the same form.
    driver.Expect(kMaster, [&](DialogDriver& d) {
        removeLastThenClickTheNewLast(d, CDlgWfCreatorContentMaster::IDC_GRID, CDlgWfCreatorContentMaster::IDC_DELETE);
        d.Click(IDCANCEL);
    });
    CDlgWfCreatorContentMaster master(nullptr, &form);
    master.DoModal();
    driver.Expect(kDetail, [&](DialogDriver& d) {
        removeLastThenClickTheNewLast(d, CDlgWfCreatorContentDetail::IDC_GRID,
                                      CDlgWfCreatorContentDetail::IDC_DELETE_KEY);
        d.Click(IDCANCEL);
    });
    CDlgWfCreatorContentDetail detail(nullptr, &form);
    detail.DoModal();
}

// The row numbers of the key grids follow the rows' places: no number cell
// takes typing, also in a row "+" added.
TEST(WfCreatorGrids, RowNumbersTakeNoTyping)
{
    HostScope scope;
    CDevicesForm& form = *GetDevicesForm();
    FillModel(form);
    ModalDriver driver;
    // Adds a row, then looks at column 0 of every row under the header. The main table starts with
    // one pair, giving header + 1 + 1 = 3 rows; the first detail table has two pairs, giving 4.
    // The bound of 3 therefore fits both dialogs.
    auto expectNumbersReadOnly = [&](DialogDriver& d, int grid, int plus) {
        d.Click(plus);
        auto* cells = dynamic_cast<CGridControl*>(d.Item(grid));
        ASSERT_NE(cells, nullptr);
        ASSERT_GE(cells->GetRowCount(), 3);
        // Starts at 1 because row 0 is the header.
        for (long row = 1; row < cells->GetRowCount(); ++row)
            EXPECT_TRUE(cells->GetCellFlags(row, 0) & GRID_CELL_READONLY) << grid << " row " << row;
        d.Click(IDCANCEL);
    };
    driver.Expect(kMaster, [&](DialogDriver& d) {
        expectNumbersReadOnly(d, CDlgWfCreatorContentMaster::IDC_GRID, CDlgWfCreatorContentMaster::IDC_ADD);
    });
    CDlgWfCreatorContentMaster master(nullptr, &form);
    master.DoModal();
    driver.Expect(kDetail, [&](DialogDriver& d) {
        expectNumbersReadOnly(d, CDlgWfCreatorContentDetail::IDC_GRID, CDlgWfCreatorContentDetail::IDC_ADD_KEY);
    });
    CDlgWfCreatorContentDetail detail(nullptr, &form);
    detail.DoModal();
}

// Many detail tables may name one metadata document: it is asked for once,
// and a detail table read gets its fields when the detail dialog shows it.
TEST(DlgWfCreatorContentDetail, DetailsOnOneDocumentFetchItOnceAndShowItsFields)
{
    // One content element that is pasted three times into the document below, so all three detail
    // tables name qvd_order_lines.
    const std::string detail = "<ov:Content IsMain=\"false\"><ov:Resolver><ov:KnVolumeDataXmlResolver "
                               "KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/></ov:Resolver>"
                               "<ov:Record><ov:Key NickName=\"order_no\" ParamName=\"order_no\"/></ov:Record>"
                               "</ov:Content>";
    HostScope scope("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">"
                    "<ov:Creator RegName=\"loomer___qvwc_x\"><ov:WorkflowName>w</ov:WorkflowName>"
                    "<ov:Content IsMain=\"true\"><ov:Resolver><ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" "
                    "FileName=\"qvd_orders\"/></ov:Resolver>"
                    "<ov:Record><ov:Key NickName=\"order_no\" ParamName=\"order_no\"/></ov:Record></ov:Content>" +
                    detail + detail + detail + "</ov:Creator></ov:Orvex>");
    ASSERT_TRUE(GetWfCreatorObject()->Load());
    // Four tables refer to two documents, qvd_orders and qvd_order_lines, so two fetches are
    // enough.
    EXPECT_EQ(scope.host.fetches, 2);
    const CDevicesForm& form = *GetDevicesForm();
    ASSERT_EQ(form.m_vecDetailTables.size(), 3u);
    EXPECT_FALSE(form.m_MainTable.m_Meta.m_vecFields.empty());
    // The last of the three has its caption too, though the document was not fetched again for it.
    EXPECT_EQ(form.m_vecDetailTables[2].m_Meta.m_strCaption, CString(L"名称 qvd_order_lines"));

    // What the document's text gives a table picked in the designer.
    DevicesForm::CTable expected;
    // Parsed directly from the same example text, this table is the yardstick for what the dialog
    // must show.
    ParseTableMetadata(ExampleText("qvd_order_lines.xml"), expected, MetadataParseOptions());
    ASSERT_FALSE(expected.m_Meta.m_vecFields.empty());
    ModalDriver driver;
    driver.Expect(kDetail, [&](DialogDriver& d) {
        platform::testing::ClickListItem(d, CDlgWfCreatorContentDetail::IDC_TABLES, 2);
        auto* dialog = static_cast<CDlgWfCreatorContentDetail*>(&d.Dialog());
        // Taken after the click on the third table, because showing the table is what gives it its
        // fields.
        const DevicesForm::CTableDetail& shown = dialog->GetEditedForm()->m_vecDetailTables[2];
        ASSERT_EQ(shown.m_Meta.m_vecFields.size(), expected.m_Meta.m_vecFields.size());
        EXPECT_EQ(shown.m_Meta.m_vecFields.front().DisplayName, expected.m_Meta.m_vecFields.front().DisplayName);
        EXPECT_EQ(shown.m_Meta.m_DisplayNames.GetSize(), expected.m_Meta.m_DisplayNames.GetSize());
        EXPECT_EQ(shown.m_strDbTableName, expected.m_strDbTableName);
        EXPECT_EQ(shown.m_Meta.LabelToDisplay(L"order_no"), expected.m_Meta.LabelToDisplay(L"order_no"));
        d.Click(IDOK);
    });
    CDlgWfCreatorContentDetail dialog(nullptr, GetDevicesForm());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The count has not moved: showing the table and pressing OK used the text already fetched.
    EXPECT_EQ(scope.host.fetches, 2);
}
