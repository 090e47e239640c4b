// The workflow designers' table lists: the table marked, however the mark
// moved there, is the one shown and edited; a table the designers cannot
// name is listed by what holds it. Besides: a main metadata document the
// host cannot deliver names no database table, a fill mode the combos do
// not offer stays when its entry is chosen back, and a main key removed
// and added back keeps its parameter.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "designers/workflow/DlgWKFProcAddInfo.h"
#include "designers/workflow/DlgWKFProcBusinessTable.h"
#include "designers/workflow/DlgWKFProcess.h"
#include "designers/workflow/DlgWfContent.h"
#include "designers/workflow/DlgWfCreator.h"
#include "designers/workflow/DlgWfCreatorContentDetail.h"
#include "designers/workflow/DlgWfCreatorContentMaster.h"
#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/SingleInstances.h"
#include "frame/WfCreatorDesigner.h"
#include "platform/controls/GridControl.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ListCtrl.h"
#include "tests/designers/workflow/WfCreatorHost.h"
#include "tests/designers/workflow/WfTaskHost.h"

using platform::testing::ClickListItem;
using platform::testing::ClickTab;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;

namespace {

constexpr DialogId kCreator{CDlgWfCreator::IDD};
// The creator's controls are reached through this page id: PageControlId joins it to a control
// number, so the bare number alone would not address the control from the outer dialog.
constexpr int kCreatorPage = 2129;
using Detail = CDlgWfCreatorContentDetail;
using Tables = CDlgWKFProcBusinessTable;
using AddedInfo = CDlgWKFProcAddInfo;

// Both the task designers' lists and the creator's detail list ask with this same text, so one
// constant serves every removal here. The hook is given the text and the answer before the click
// that raises the box.
const wchar_t* const kRemoveTable = L"删除时将连同该对象的相关设置一并删除，确定要删除该对象吗？";

// Declares the ov prefix that every fragment built below uses. The fragments are not well-formed
// with namespaces on their own, so each has to pass through here before a designer loads it.
std::string Document(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">" +
           body + "</ov:Orvex>";
}

// The attributes string is pasted straight after the element name, so a non-empty one must bring
// its own leading space, as " TableName=\"orders\"" does. Nothing is escaped; callers pass text
// that is already valid in XML.
std::string CreatorContent(bool main, const std::string& file, const std::string& key, const std::string& param,
                           const std::string& attributes = std::string())
{
    return std::string("<ov:Content IsMain=\"") + (main ? "true" : "false") +
           "\"><ov:Resolver><ov:KnVolumeDataXmlResolver" + attributes + " KnVolumeName=\"loomer\" FileName=\"" + file +
           "\"/></ov:Resolver><ov:Record><ov:Key NickName=\"" + key + "\" ParamName=\"" + param +
           "\"/></ov:Record></ov:Content>";
}

// The contents are ready-made CreatorContent fragments joined in list order. The fill mode is an
// attribute here, while the task documents carry it as an element of its own.
std::string Creator(const std::string& contents, const std::string& fillMode = "All")
{
    return Document("<ov:Creator FillMode=\"" + fillMode +
                    "\" Context=\"loomer___demo\" RegName=\"loomer___qvwc_test\">"
                    "<ov:WorkflowName>审批</ov:WorkflowName>" +
                    contents + "</ov:Creator>");
}

// The title goes into the table's description, which gives a test a text per table to tell which
// one the dialog is showing.
std::string ContentTable(const std::string& file, const std::string& title)
{
    return "<ov:Table ListStyle=\"None\" Action=\"Detail\"><ov:SingleSchemaMetaData><ov:TableDesc><ov:Content>" +
           title +
           "</ov:Content></ov:TableDesc><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" "
           "FileName=\"" +
           file + "\"/></ov:Scheme></ov:SingleSchemaMetaData></ov:Table>";
}

std::string Resolver(const std::string& file)
{
    return "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"" + file + "\"/>";
}

// Metadata and resolver arrive as finished XML rather than file names, so a test can pair a table
// with another kind of either element, as the last test does. The style is the visible difference
// between two otherwise similar tables.
std::string BusinessTable(const std::string& metadata, const std::string& resolver, const std::string& style)
{
    return "<ov:Table ListStyle=\"" + style + "\" Action=\"Update\">" + metadata + "<ov:TableResolver>" + resolver +
           "</ov:TableResolver></ov:Table>";
}

std::string SchemaMetadata(const std::string& file)
{
    return "<ov:SingleSchemaMetaData CommitDetail=\"true\"><ov:Scheme><ov:KnVolumeLoomerDataXml "
           "KnVolumeName=\"loomer\" FileName=\"" +
           file + "\"/></ov:Scheme></ov:SingleSchemaMetaData>";
}

// The value is written as the key's child element, so the saved text holds it as ">v1<", a form
// that cannot be confused with an attribute.
std::string AddedInfoTable(const std::string& file, const std::string& nick, const std::string& value)
{
    return "<ov:Content><ov:Resolver>" + Resolver(file) + "</ov:Resolver><ov:Record><ov:Key NickName=\"" + nick +
           "\"><ov:Value>" + value + "</ov:Value></ov:Key></ov:Record></ov:Content>";
}

// A plain substring search: attribute order and spacing count in a positive check, and a negative
// check covers the whole document, not just one table.
bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Clicks the first row of a table list and moves the mark down with the
// arrow key.
void ClickFirstThenDown(DialogDriver& d, int list)
{
    // The click leaves the mark on row 0 and the key then moves it to row 1 without another click,
    // so the list needs at least two rows. Focus is set first so that the key reaches the list.
    ClickListItem(d, list, 0);
    d.Focus(list);
    d.PressKey(VK_DOWN);
}

using WfTableLists = wftask_testing::TaskDesignerTest;

} // namespace

// In each of the task designers' lists the table the arrow key marked is
// the one shown, and the one "-" removes.
TEST_F(WfTableLists, TheTableTheArrowKeyMarkedIsShownAndRemoved)
{
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(CDlgWfContent::IDD), [&](DialogDriver& d) {
        ClickFirstThenDown(d, CDlgWfContent::IDC_TABLES);
        // Only the second table is titled 明细. Had the dialog kept to the clicked row, 订单 would
        // stand here, and the removal below would take qvd_orders instead.
        EXPECT_EQ(CString(L"明细"), d.Text(CDlgWfContent::IDC_BUSINESS_TITLE));
        boxes.Expect(kRemoveTable, IDYES);
        d.Click(CDlgWfContent::IDC_REMOVE);
        d.Click(IDOK);
    });
    ASSERT_EQ(IDOK, RunContent(Document(ContentTable("qvd_orders", "订单") + ContentTable("qvd_order_lines", "明细"))));
    EXPECT_TRUE(Has(host.savedText, "FileName=\"qvd_orders\"")) << host.savedText;
    EXPECT_FALSE(Has(host.savedText, "qvd_order_lines")) << host.savedText;

    // Both pages use the same two file names, so qvd_leave disappears from the save only if each
    // page removes its second row. The value v1 shows that the added-information table left over
    // is the first one, which the file name alone could not tell.
    const std::string process =
        Document(BusinessTable(SchemaMetadata("qvd_orders"), Resolver("qvd_orders"), "None") +
                 BusinessTable(SchemaMetadata("qvd_leave"), Resolver("qvd_leave"), "Normal") +
                 AddedInfoTable("qvd_orders", "order_no", "v1") + AddedInfoTable("qvd_leave", "id", "v2"));
    driver.Expect(DialogId(CDlgWKFProcess::IDD), [&](DialogDriver& d) {
        ClickFirstThenDown(d, PageControlId(Tables::IDD, Tables::IDC_TABLES));
        // The first table's style is None and the second's Normal, so this layout text belongs to
        // the second row.
        EXPECT_EQ(CString(L"平铺方式"), d.Text(PageControlId(Tables::IDD, Tables::IDC_LAYOUT)));
        boxes.Expect(kRemoveTable, IDYES);
        d.Click(PageControlId(Tables::IDD, Tables::IDC_REMOVE));
        ClickTab(d, CDlgWKFProcess::IDC_TABS, 1);
        ClickFirstThenDown(d, PageControlId(AddedInfo::IDD, AddedInfo::IDC_TABLES));
        auto* grid = static_cast<CGridControl*>(d.Item(PageControlId(AddedInfo::IDD, AddedInfo::IDC_VALUES)));
        // Each added-information table has a single key, shown in grid row 1. Reading v2 there
        // means the grid was refilled for the marked table; v1 would mean it still showed the
        // clicked one.
        EXPECT_EQ(CString(L"v2"), grid->GetCellText(1, 2));
        boxes.Expect(kRemoveTable, IDYES);
        d.Click(PageControlId(AddedInfo::IDD, AddedInfo::IDC_REMOVE));
        d.Click(IDOK);
    });
    ASSERT_EQ(IDOK, RunProcess(process));
    EXPECT_TRUE(Has(host.savedText, "FileName=\"qvd_orders\"")) << host.savedText;
    EXPECT_TRUE(Has(host.savedText, ">v1<")) << host.savedText;
    EXPECT_FALSE(Has(host.savedText, "qvd_leave")) << host.savedText;
    EXPECT_FALSE(Has(host.savedText, ">v2<")) << host.savedText;
}

// In the creator's detail tables the table the arrow key marked is the one
// whose flag changes, and the one "-" removes.
TEST(WfCreatorTableList, TheTableTheArrowKeyMarkedIsEditedAndRemoved)
{
    // The list holds only the two detail contents: row 0 is the order lines, row 1 the customers.
    // Only the customers start with the flag on, so the check box tells the rows apart.
    const std::string text =
        Creator(CreatorContent(true, "qvd_orders", "order_no", "order_no") +
                CreatorContent(false, "qvd_order_lines", "order_no", "order_no") +
                CreatorContent(false, "qvd_customers", "id", "customer_id", " AutoTrackField=\"true\""));
    wfcreator_testing::HostScope scope(text);
    MessageBoxHook boxes;
    ModalDriver driver;
    // Expectations are queued outermost first. The click in this handler opens the detail dialog,
    // which the next handler plays to its end before IDOK is clicked here.
    driver.Expect(kCreator, [&](DialogDriver& d) {
        d.Click(PageControlId(kCreatorPage, 2012));
        d.Click(IDOK);
    });
    driver.Expect(DialogId(Detail::IDD), [&](DialogDriver& d) {
        ClickFirstThenDown(d, Detail::IDC_TABLES);
        EXPECT_TRUE(d.IsChecked(Detail::IDC_AUTO_TRACK));
        d.Click(Detail::IDC_AUTO_TRACK); // the customers' flag off
        // Going through row 0 and back makes the dialog load the customers again, so the cleared
        // flag is read from the table's settings and not from a check box left as it was.
        ClickFirstThenDown(d, Detail::IDC_TABLES);
        EXPECT_FALSE(d.IsChecked(Detail::IDC_AUTO_TRACK));
        // The opposite direction: row 1 is clicked and the key moves the mark up to row 0.
        // Deleting by the clicked row would remove the customers, and the check on their saved
        // flag would fail.
        ClickListItem(d, Detail::IDC_TABLES, 1);
        d.Focus(Detail::IDC_TABLES);
        d.PressKey(VK_UP);
        boxes.Expect(kRemoveTable, IDYES);
        d.Click(Detail::IDC_DELETE_TABLE); // the order lines
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    const std::string& saved = scope.host.savedText;
    EXPECT_FALSE(Has(saved, "qvd_order_lines")) << saved;
    EXPECT_TRUE(Has(saved, "AutoTrackField=\"false\" KnVolumeName=\"loomer\" FileName=\"qvd_customers\"")) << saved;
}

// A main metadata document the host cannot deliver has no database table
// the designer knows of: the old document's is not written for it.
TEST(WfCreatorTableName, AMainDocumentTheHostCannotDeliverNamesNoTable)
{
    wfcreator_testing::HostScope scope(
        Creator(CreatorContent(true, "qvd_orders", "order_no", "order_no", " TableName=\"orders\"")));
    // The pick offers a file the host has no document for, which leads to the second message
    // expected below.
    scope.host.picks = {{L"qvd_gone", L"已删"}};
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        // One click raises both boxes, first the confirmation and then the host's message, so both
        // answers are queued in that order beforehand.
        boxes.Expect(L"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？", IDYES);
        boxes.Expect(L"主机找不到", IDOK);
        d.Click(PageControlId(kCreatorPage, 2007));
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    const std::string& saved = scope.host.savedText;
    EXPECT_TRUE(Has(saved, "FileName=\"qvd_gone\"")) << saved;
    // The document has a single content, so a TableName anywhere in the save could only be a
    // leftover of qvd_orders.
    EXPECT_FALSE(Has(saved, "TableName=")) << saved;
}

// A stored fill mode the combo does not offer ("None") stands behind the
// entry shown at opening: chosen away and back, it stays.
TEST(WfCreatorFillMode, AStoredModeTheComboDoesNotOfferStaysWhenItsEntryIsChosenBack)
{
    wfcreator_testing::HostScope scope(Creator(CreatorContent(true, "qvd_orders", "order_no", "order_no"), "None"));
    ModalDriver driver;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        const int combo = PageControlId(kCreatorPage, 2001);
        EXPECT_EQ(CString(L"全部填充"), d.Text(combo));
        // Two real changes of selection end on the entry shown at opening. Saving that entry's own
        // mode would replace None, so the stored mode has to be remembered with the entry.
        d.Select(combo, 1);
        d.Select(combo, 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    EXPECT_TRUE(Has(scope.host.savedText, "FillMode=\"None\"")) << scope.host.savedText;
}

// The same round trip on the task designer's business table page, where the mode is read from and
// saved to a FillMode element.
TEST_F(WfTableLists, AStoredFillModeTheComboDoesNotOfferStaysWhenItsEntryIsChosenBack)
{
    ModalDriver driver;
    driver.Expect(DialogId(CDlgWKFProcess::IDD), [&](DialogDriver& d) {
        const int combo = PageControlId(Tables::IDD, Tables::IDC_FILL_MODE);
        d.Select(combo, 1);
        d.Select(combo, 0);
        d.Click(IDOK);
    });
    ASSERT_EQ(IDOK, RunProcess(Document("<ov:FillMode>None</ov:FillMode>" +
                                        BusinessTable(SchemaMetadata("qvd_orders"), Resolver("qvd_orders"), "None"))));
    EXPECT_TRUE(Has(host.savedText, "<ov:FillMode>None</ov:FillMode>")) << host.savedText;
}

// A main key removed and added back in the key settings is the key as
// read, its parameter with it.
TEST(WfCreatorMainKeys, AKeyRemovedAndAddedBackKeepsItsParameter)
{
    // The parameter deliberately differs from the field name. With equal names, a parameter made
    // up from the field would pass for the one read.
    wfcreator_testing::HostScope scope(Creator(CreatorContent(true, "qvd_orders", "customer_id", "custId")));
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        d.Click(PageControlId(kCreatorPage, 2011));
        d.Click(IDOK);
    });
    driver.Expect(DialogId(CDlgWfCreatorContentMaster::IDD), [&](DialogDriver& d) {
        const int grid = CDlgWfCreatorContentMaster::IDC_GRID;
        // Clicking the cell marks the only row for deletion. The grid is then empty, so the added
        // key is row 1 again, and choosing 客户 in its column 1 makes it customer_id.
        platform::testing::ClickGridCell(d, grid, 1, 0);
        boxes.Expect(L"确定要执行删除操作吗？", IDYES);
        d.Click(CDlgWfCreatorContentMaster::IDC_DELETE);
        d.Click(CDlgWfCreatorContentMaster::IDC_ADD);
        platform::testing::EditGridCell(d, grid, 1, 1, L"客户");
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    // custId is entered nowhere during the run, so finding it here means it came from the document
    // as read.
    EXPECT_TRUE(Has(scope.host.savedText, "NickName=\"customer_id\" ParamName=\"custId\"")) << scope.host.savedText;
}

// A table whose metadata element is of a kind kept as read is listed by
// what holds it, and shows the flag that element states.
TEST_F(WfTableLists, ATableOnMetadataKeptAsReadIsListedAndShowsItsFlag)
{
    // The element has neither a title nor a file name. The content dialog therefore lists the
    // element's name, while the process dialog lists the table named by the resolver beside it.
    const std::string open = "<ov:SingleClassMetaData CommitDetail=\"false\" ClassName=\"orders\"/>";
    auto firstRow = [](DialogDriver& d, int list) { return static_cast<CListCtrl*>(d.Item(list))->GetItemText(0, 0); };
    ModalDriver driver;
    driver.Expect(DialogId(CDlgWfContent::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"ov:SingleClassMetaData"), firstRow(d, CDlgWfContent::IDC_TABLES));
        d.Click(IDCANCEL);
    });
    RunContent(Document("<ov:Table ListStyle=\"None\" Action=\"Detail\">" + open + "</ov:Table>"));
    driver.Expect(DialogId(CDlgWKFProcess::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"orders"), firstRow(d, PageControlId(Tables::IDD, Tables::IDC_TABLES)));
        // SchemaMetadata states CommitDetail as true, this element as false, so the cleared box
        // reflects the element kept as read.
        EXPECT_FALSE(d.IsChecked(PageControlId(Tables::IDD, Tables::IDC_COMMIT_DETAIL)));
        d.Click(IDCANCEL);
    });
    RunProcess(Document(BusinessTable(open, "<ov:TableNameResolver TableName=\"orders\"/>", "None")));
}
