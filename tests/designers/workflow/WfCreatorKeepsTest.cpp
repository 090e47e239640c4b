// The workflow creator keeps each table as its own: two main tables are
// not merged, the tables stay in their order, the keys in their records
// with their parameter names, a row's field is the one it holds, the
// flags of every resolver kind are shown and written, and a table based on
// another document names that document's database table.

#include <gtest/gtest.h>

#include "designers/common/TableMetadataParse.h"
#include "designers/workflow/DlgWfCreator.h"
#include "designers/workflow/DlgWfCreatorContentDetail.h"
#include "designers/workflow/DlgWfCreatorContentMaster.h"
#include "designers/workflow/WfCreatorObject.h"
#include "frame/DataCacheDialog.h"
#include "frame/DlgDataControlJUEL.h"
#include "frame/WfCreatorDesigner.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "tests/designers/workflow/WfCreatorHost.h"
#include "tests/designers/workflow/WfTaskHost.h"

using DevicesForm::CDevicesForm;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;
using wfcreator_testing::HostScope;

namespace {

// The modal driver matches a script to the dialog by this id, so each test registers its script
// under one of these before the dialog opens.
constexpr DialogId kCreator{CDlgWfCreator::IDD};
constexpr DialogId kDetail{CDlgWfCreatorContentDetail::IDD};
constexpr DialogId kMaster{CDlgWfCreatorContentMaster::IDD};
// The creator's own controls sit on tab pages. A test therefore addresses them by page and control
// together, as PageControlId(kContentPage, 2007), not by the control number alone.
constexpr int kContentPage = 2129;
constexpr int kVariablePage = 2130;

// Fields a and b of this table share the caption 名称, so a caption alone cannot tell which of them
// a row or a combo entry means.
const std::string kTwins = wftask_testing::TwinFieldMetadata();

// The records text is put in as given, so a caller can pass several Record results in a row to get
// a table with several records.
std::string Content(bool main, const std::string& resolver, const std::string& records)
{
    return std::string("<ov:Content IsMain=\"") + (main ? "true" : "false") + "\"><ov:Resolver>" + resolver +
           "</ov:Resolver>" + records + "</ov:Content>";
}

// The attributes follow the element name directly, so a non-empty text must begin with a space, as
// in " TableName=\"orders\"".
std::string Resolver(const std::string& file, const std::string& attributes = std::string())
{
    return "<ov:KnVolumeDataXmlResolver" + attributes + " KnVolumeName=\"loomer\" FileName=\"" + file + "\"/>";
}

// NickName names a field of the table itself. In the detail tables of these tests ParamName mostly
// names the main table's field it is matched with; in a main table it is the parameter's own name
// and may differ from the field, as order_no and orderNo do.
std::string Key(const std::string& nick, const std::string& param)
{
    return "<ov:Key NickName=\"" + nick + "\" ParamName=\"" + param + "\"/>";
}

std::string Record(const std::string& keys)
{
    return "<ov:Record>" + keys + "</ov:Record>";
}

// The contents keep the order in which the caller joins them, which is what the order test relies
// on. The workflow name is fixed here because a creator without one does not load.
std::string Creator(const std::string& contents)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">"
           "<ov:Creator FillMode=\"All\" Context=\"loomer___demo\" RegName=\"loomer___qvwc_test\">"
           "<ov:WorkflowName>审批</ov:WorkflowName>" +
           contents + "</ov:Creator></ov:Orvex>";
}

// The plain main table for tests that are about something else: one record with one key, whose
// parameter is named like its field.
const std::string kMain = Content(true, Resolver("qvd_orders"), Record(Key("order_no", "order_no")));

// Gives the position of the first match, or npos when the part is absent, so one helper serves
// both the order checks and the presence checks.
size_t Find(const std::string& text, const std::string& part)
{
    return text.find(part);
}

} // namespace

TEST(WfCreatorKeeps, TwoMainTablesOpenInTheCodeViewUnmerged)
{
    // Both contents say IsMain="true" and their keys differ, so a merge would show as a second key
    // in the main table.
    HostScope scope(Creator(kMain + Content(true, Resolver("qvd_customers"), Record(Key("id", "id")))));
    CWfCreatorObject& object = *GetWfCreatorObject();
    ASSERT_TRUE(object.Load());
    // The second main table is reported through this flag while Load still succeeds. The model
    // holds the first one, qvd_orders, with its single key order_no.
    EXPECT_TRUE(object.m_bUnsupportedNodes);
    const CDevicesForm& form = *GetDevicesForm();
    EXPECT_EQ(form.m_MainTable.m_Meta.m_strName, CString(L"qvd_orders"));
    ASSERT_EQ(form.m_MainTable.m_vecKeyFields.size(), 1u);
}

TEST(WfCreatorKeeps, AnUntouchedSaveKeepsTheTablesOrderAndTheKeysRecords)
{
    // The detail table stands before the main table on purpose: a save that wrote the main table
    // first would turn the order round.
    const std::string lines = Content(false, Resolver("qvd_order_lines"), Record(Key("order_no", "order_no")));
    const std::string main = Content(true, Resolver("qvd_orders"),
                                     Record(Key("order_no", "orderNo")) + Record(Key("customer_id", "customerId")));
    HostScope scope(Creator(lines + main));
    CWfCreatorObject& object = *GetWfCreatorObject();
    ASSERT_TRUE(object.Load());
    const std::string saved = object.Save();
    // The name qvd_orders is not part of qvd_order_lines, so the two searches cannot find the same
    // place.
    EXPECT_LT(Find(saved, "qvd_order_lines"), Find(saved, "qvd_orders")) << saved;
    // The tabs are part of the check: the first record closes right after its key and a second one
    // opens, so the two records have not become one.
    EXPECT_NE(Find(saved, "ParamName=\"orderNo\"></ov:Key>\n\t\t\t</ov:Record>\n\t\t\t<ov:Record>"), std::string::npos)
        << saved;
    EXPECT_NE(Find(saved, "ParamName=\"customerId\""), std::string::npos) << saved;

    // A key added joins the record of the key before it; a new document's
    // main table comes first.
    GetDevicesForm()->m_MainTable.m_vecKeyFields.emplace_back(L"amount", L"amount");
    // The list now runs order_no, customer_id, amount. The new key has no record of its own and
    // goes into the second one, behind customerId.
    const std::string added = object.Save();
    EXPECT_NE(Find(added, "ParamName=\"customerId\"></ov:Key>\n\t\t\t\t<ov:Key NickName=\"amount\""), std::string::npos)
        << added;
    // The first record must still close right after orderNo, which shows that the added key did
    // not pull the records together.
    EXPECT_NE(Find(added, "ParamName=\"orderNo\"></ov:Key>\n\t\t\t</ov:Record>"), std::string::npos) << added;
}

TEST(WfCreatorKeeps, ConfirmingTheKeySettingsUnchangedKeepsTheParameterNames)
{
    // No document is loaded here. The test fills the form by hand, and parsing the metadata gives
    // the grid the fields whose captions it shows.
    HostScope scope;
    CDevicesForm& form = *GetDevicesForm();
    form.m_MainTable.m_Meta.m_strName = L"qvd_twins";
    ParseTableMetadata(kTwins, form.m_MainTable, MetadataParseOptions());
    form.m_MainTable.m_vecKeyFields = {{L"b", L"bParam"}, {L"id", L"key"}};
    ModalDriver driver;
    driver.Expect(kMaster, [](DialogDriver& d) {
        // Two keys are already in the grid as rows 1 and 2, so the added one is row 3. Column 1
        // holds the field and column 2 the parameter.
        d.Click(CDlgWfCreatorContentMaster::IDC_ADD);
        platform::testing::EditGridCell(d, CDlgWfCreatorContentMaster::IDC_GRID, 3, 1, L"名称");
        d.Click(IDOK);
    });
    CDlgWfCreatorContentMaster dialog(nullptr, &form);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The rows read keep their pairs; the row added names the first field
    // shown so, with its own name as parameter.
    const DevicesForm::KeyFieldList expected = {{L"b", L"bParam"}, {L"id", L"key"}, {L"a", L"a"}};
    // The dialog's result is read from its edited form, not from the form passed in. Row 1 must
    // still be b with bParam: looking its caption 名称 up again would give a.
    EXPECT_EQ(dialog.GetEditedForm()->m_MainTable.m_vecKeyFields, expected);
}

TEST(WfCreatorKeeps, ADetailRowKeepsItsKeyFieldWhenOnlyItsParameterChanges)
{
    HostScope scope;
    // The fake host knows only the example documents at first, so the twin table is added for any
    // fetch by this name.
    scope.host.metadata[L"qvd_twins"] = kTwins;
    CDevicesForm& form = *GetDevicesForm();
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    ParseTableMetadata(wfcreator_testing::ExampleText("qvd_orders.xml"), form.m_MainTable, MetadataParseOptions());
    DevicesForm::CTableDetail detail;
    detail.m_Meta.m_strName = L"qvd_twins";
    ParseTableMetadata(kTwins, detail, MetadataParseOptions());
    detail.m_vecKeyFields = {{L"b", L"order_no"}};
    form.m_vecDetailTables.push_back(detail);
    ModalDriver driver;
    driver.Expect(kDetail, [](DialogDriver& d) {
        // Column 2 is the parameter, chosen among the main table's captions: 客户 stands for
        // customer_id. The field cell in column 1 is not touched and must stay b, although a is
        // shown with the same caption.
        platform::testing::EditGridCell(d, CDlgWfCreatorContentDetail::IDC_GRID, 1, 2, L"客户");
        d.Click(IDOK);
    });
    CDlgWfCreatorContentDetail dialog(nullptr, &form);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const DevicesForm::KeyFieldList expected = {{L"b", L"customer_id"}};
    EXPECT_EQ(dialog.GetEditedForm()->m_vecDetailTables[0].m_vecKeyFields, expected);
}

// A detail table whose resolver names its database table shows its stored
// flags and saves a change; one whose resolver holds no flags offers none.
TEST(WfCreatorKeeps, TheFlagsOfEveryResolverKindAreShownAndWritten)
{
    // AutoUpdateKey is stored as false, so the box must start unchecked and ticking it gives a
    // change that can be found in the saved text.
    const std::string named = Content(false, "<ov:TableNameResolver TableName=\"notes\" AutoUpdateKey=\"false\"/>",
                                      Record(Key("order_no", "order_no")));
    // This resolver holds only a text and has no attributes in which the flags could be kept.
    const std::string registered =
        Content(false, "<ov:RegResolver>loomer___notes</ov:RegResolver>", Record(Key("order_no", "order_no")));
    HostScope scope(Creator(kMain + named + registered));
    CWfCreatorObject& object = *GetWfCreatorObject();
    ASSERT_TRUE(object.Load());
    CDevicesForm& form = *GetDevicesForm();
    ASSERT_EQ(form.m_vecDetailTables.size(), 2u);
    ModalDriver driver;
    driver.Expect(kDetail, [](DialogDriver& d) {
        // The first table in the list, the one on notes, is current when the dialog opens. The box
        // is ticked before the click on the second row, so the change also has to survive the
        // switch to another table.
        EXPECT_FALSE(d.IsChecked(CDlgWfCreatorContentDetail::IDC_AUTO_UPDATE_KEY));
        d.SetCheck(CDlgWfCreatorContentDetail::IDC_AUTO_UPDATE_KEY, true);
        platform::testing::ClickListItem(d, CDlgWfCreatorContentDetail::IDC_TABLES, 1);
        EXPECT_FALSE(d.IsEnabled(CDlgWfCreatorContentDetail::IDC_AUTO_UPDATE_KEY));
        EXPECT_FALSE(d.IsEnabled(CDlgWfCreatorContentDetail::IDC_AUTO_TRACK));
        d.Click(IDOK);
    });
    CDlgWfCreatorContentDetail dialog(nullptr, &form);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The dialog worked on its own form. Save reads the shared one, so without this copy the
    // ticked flag would not reach the text.
    form.Copy(*dialog.GetEditedForm());
    const std::string saved = object.Save();
    // The pattern ends after AutoUpdateKey, so it holds whatever attributes are written behind it.
    EXPECT_NE(Find(saved, "<ov:TableNameResolver TableName=\"notes\" AutoUpdateKey=\"true\""), std::string::npos)
        << saved;
    EXPECT_NE(Find(saved, "<ov:RegResolver>loomer___notes</ov:RegResolver>"), std::string::npos) << saved;
}

TEST(WfCreatorKeeps, AMainTableOnAnotherDocumentNamesThatDocumentsTable)
{
    HostScope scope(
        Creator(Content(true, Resolver("qvd_orders", " TableName=\"orders\""), Record(Key("order_no", "order_no")))));
    // One answer is queued for one pick. With an empty queue the host's picker reports a cancel
    // and the table would stay as it was.
    scope.host.picks = {{L"qvd_customers", L"客户"}};
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        // The answer to the question must be set before the click, because the box comes up while
        // the click is still running.
        boxes.Expect(L"修改元数据将删除当前元数据设置的所有数据和页面内容，确定要修改吗？", IDYES);
        d.Click(PageControlId(kContentPage, 2007));
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    const std::string& saved = scope.host.savedText;
    // The resolver stored orders as its table. Once qvd_customers is picked, its own table name
    // must take that place; keeping orders would pair the new document with the old table.
    EXPECT_NE(Find(saved, "TableName=\"customers\""), std::string::npos) << saved;
    EXPECT_EQ(Find(saved, "TableName=\"orders\""), std::string::npos) << saved;
}

// The key combo holds its field: choosing the second of two fields shown
// alike makes that one the key.
TEST(WfCreatorKeeps, TheKeyComboChoosesTheFieldItHolds)
{
    HostScope scope(Creator(Content(true, Resolver("qvd_twins"), Record(Key("a", "a")))));
    // Adding the metadata after the scope is built is early enough: the scope only stores the
    // text, and the document is loaded when the designer runs.
    scope.host.metadata[L"qvd_twins"] = kTwins;
    ModalDriver driver;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        // The entry is chosen by its index because the text 名称 would fit both a and b. Index 2 is
        // the second of the two, so b must be saved, with b as its parameter too.
        d.Select(PageControlId(kContentPage, 2000), 2);
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    EXPECT_NE(Find(scope.host.savedText, "NickName=\"b\" ParamName=\"b\""), std::string::npos) << scope.host.savedText;
}

// After a delete no row is chosen: "-" waits for the next click.
TEST(WfCreatorKeeps, MinusIsOffAfterADelete)
{
    HostScope scope(Creator(kMain + "<ov:ActivitiVariable Name=\"a\"><ov:Value>1</ov:Value></ov:ActivitiVariable>"
                                    "<ov:ActivitiVariable Name=\"b\"><ov:Value>2</ov:Value></ov:ActivitiVariable>"));
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        platform::testing::ClickTab(d, CDlgWfCreator::IDC_TABS, 1);
        // Rows count from 1, so this selects the variable b; the click gives the delete button a
        // row to work on.
        platform::testing::ClickGridCell(d, PageControlId(kVariablePage, 9179), 2, 0);
        boxes.Expect(L"确定要执行删除操作吗？", IDYES);
        d.Click(PageControlId(kVariablePage, 2173));
        // The variable a is still in the grid, so the button is off because no row is chosen, not
        // because the grid is empty.
        EXPECT_FALSE(d.IsEnabled(PageControlId(kVariablePage, 2173)));
        d.Click(IDCANCEL);
    });
    RunWfCreatorDesigner(L"修改 审批");
}

// The expression editor of a variable offers the fields of the detail
// tables read from the document, which get them when first shown.
TEST(WfCreatorKeeps, TheExpressionEditorOffersTheDetailTablesFields)
{
    // The detail table is only named in the document. Its fields have to come from the host's
    // metadata for qvd_order_lines.
    HostScope scope(
        Creator(kMain + Content(false, Resolver("qvd_order_lines"), Record(Key("order_no", "order_no"))) +
                "<ov:ActivitiVariable Name=\"a\"><ov:Value NeedParse=\"true\">1</ov:Value></ov:ActivitiVariable>"));
    ModalDriver driver;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        platform::testing::ClickTab(d, CDlgWfCreator::IDC_TABS, 1);
        // The cell's button opens the dialog scripted below, and the press returns once that
        // dialog has closed. The cancel of the creator therefore comes last.
        platform::testing::PressGridButton(d, PageControlId(kVariablePage, 9179), 1, 3);
        d.Click(IDCANCEL);
    });
    driver.Expect(DialogId(2149), [&driver](DialogDriver& d) {
        // The reference stays valid over the click below, so the same form is looked at before and
        // after the editor was opened.
        const CDevicesForm& edited = *static_cast<CDataCacheDialog&>(d.Dialog()).GetEditedForm();
        EXPECT_TRUE(edited.m_vecDetailTables.at(0).m_Meta.m_vecFields.empty()); // not shown yet
        // The editor is modal as well, so its script must be in place before the button that opens
        // it is clicked.
        driver.ExpectClass<CDlgDataControlJUEL>([](DialogDriver& editor) { editor.Click(IDCANCEL); });
        d.Click(4008);
        const DevicesForm::CTableDetail& detail = edited.m_vecDetailTables.at(0);
        // The table was empty before the click, so its fields and its database table name were
        // filled in when the editor was opened.
        EXPECT_FALSE(detail.m_Meta.m_vecFields.empty());
        EXPECT_EQ(detail.m_strDbTableName, CString(L"order_lines"));
        d.Click(IDCANCEL);
    });
    RunWfCreatorDesigner(L"修改 审批");
}

namespace {

using wftask_testing::Edit;
using wftask_testing::EditCase;
using wftask_testing::Replaced;

// The creator saved after `edit` on the business-table page, and OK.
std::string SavedAfter(const std::string& text, const Edit& edit)
{
    // Each call builds its own host and resets the shared object and form, so no edit can leak
    // into the next case. The saved text is returned as a copy, since the host ends with the
    // scope.
    HostScope scope(text);
    ModalDriver driver;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        edit(driver, d);
        d.Click(IDOK);
    });
    EXPECT_EQ(1, RunWfCreatorDesigner(L"修改 审批"));
    return scope.host.savedText;
}

// Opens the detail settings and plays `edit` there, then OK.
Edit InDetails(std::function<void(DialogDriver&)> edit)
{
    // Both closures hold the edit by value, because they run after this function has returned. The
    // script for the detail dialog is registered before the click that opens it.
    return [edit](ModalDriver& driver, DialogDriver& d) {
        driver.Expect(kDetail, [edit](DialogDriver& details) {
            edit(details);
            details.Click(IDOK);
        });
        d.Click(PageControlId(kContentPage, 2012));
    };
}

} // namespace

// A key stays in the record it was read into whatever the user makes it
// name, so an edit of one key keeps every record; a key removed and added
// again, or a field changed and set back, changes nothing. Each save is
// compared with the untouched save of the same document.
TEST(WfCreatorKeeps, AKeyStaysInTheRecordItWasReadInto)
{
    // Each table has two records of one key each, so a key that moved to another record, or a
    // record that was lost, changes the saved text.
    const std::string text =
        Creator(Content(true, Resolver("qvd_orders"),
                        Record(Key("order_no", "orderNo")) + Record(Key("customer_id", "customer_id"))) +
                Content(false, Resolver("qvd_order_lines"),
                        Record(Key("order_no", "order_no")) + Record(Key("line_no", "amount"))));
    const std::string lineKey = "<ov:Key NickName=\"line_no\" ParamName=\"amount\"></ov:Key>";
    // The main table's order_no carries the parameter orderNo, so this text fits only the detail
    // table's key.
    const std::string orderKey = "<ov:Key NickName=\"order_no\" ParamName=\"order_no\"></ov:Key>";
    const int grid = CDlgWfCreatorContentDetail::IDC_GRID;
    // Each case gives a name, the edit to play and the replacements that turn the untouched save
    // into the expected one. An empty list means that the two texts must be equal.
    const std::vector<EditCase> cases = {
        {"a detail key's parameter",
         InDetails([grid](DialogDriver& d) { platform::testing::EditGridCell(d, grid, 2, 2, L"客户"); }),
         {{lineKey, "<ov:Key NickName=\"line_no\" ParamName=\"customer_id\"></ov:Key>"}}},
        {"two detail keys swapped by their cells",
         InDetails([grid](DialogDriver& d) {
             // Row 1 goes from order_no/order_no to line_no/amount and row 2 the other way, cell
             // by cell. The keys trade places while the two records around them stay.
             platform::testing::EditGridCell(d, grid, 1, 1, L"行号");
             platform::testing::EditGridCell(d, grid, 1, 2, L"金额");
             platform::testing::EditGridCell(d, grid, 2, 1, L"订单号");
             platform::testing::EditGridCell(d, grid, 2, 2, L"订单号");
         }),
         {{orderKey, lineKey}}},
        {"a detail key removed and added again",
         InDetails([grid](DialogDriver& d) {
             // Deleting a key asks first, so the answer is set up inside the script.
             MessageBoxHook boxes;
             boxes.Expect(L"确定要执行删除操作吗？", IDYES);
             platform::testing::ClickGridCell(d, grid, 2, 0);
             d.Click(CDlgWfCreatorContentDetail::IDC_DELETE_KEY);
             // The new row takes place 2 again and starts a key afresh. Given the same field and
             // parameter as before, it must be written into the second record, not join the first.
             d.Click(CDlgWfCreatorContentDetail::IDC_ADD_KEY);
             platform::testing::EditGridCell(d, grid, 2, 1, L"行号");
             platform::testing::EditGridCell(d, grid, 2, 2, L"金额");
         }),
         {}},
        {"the second main key's field",
         [](ModalDriver& driver, DialogDriver& d) {
             // The parameter customer_id equals the field name here and goes along with the field,
             // so the expected text has amount in both places.
             driver.Expect(kMaster, [](DialogDriver& master) {
                 platform::testing::EditGridCell(master, CDlgWfCreatorContentMaster::IDC_GRID, 2, 1, L"金额");
                 master.Click(IDOK);
             });
             d.Click(PageControlId(kContentPage, 2011));
         },
         {{"NickName=\"customer_id\" ParamName=\"customer_id\"", "NickName=\"amount\" ParamName=\"amount\""}}},
        {"the main key combo changed and set back",
         [](ModalDriver&, DialogDriver& d) {
             // The stored parameter orderNo differs from the field name order_no. Setting the
             // combo back must therefore bring orderNo back too, or the text would differ from the
             // untouched save.
             d.SelectText(PageControlId(kContentPage, 2000), L"金额");
             d.SelectText(PageControlId(kContentPage, 2000), L"订单号");
         },
         {}},
    };
    // The baseline runs through the same dialog and OK with an edit that does nothing, so
    // differences in layout between the input and a save do not count.
    const std::string untouched = SavedAfter(text, [](ModalDriver&, DialogDriver&) {});
    // The replacements below search for this key, so the cases make sense only if the baseline
    // contains it.
    ASSERT_NE(Find(untouched, lineKey), std::string::npos) << untouched;
    for (const EditCase& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(SavedAfter(text, each.edit), Replaced(untouched, each.changes));
    }
}

// A detail table whose resolver is of a kind kept as read (a tree
// resolver) is shown by the document it names, in its list row and in the
// messages about its keys.
TEST(WfCreatorKeeps, ADetailOnATreeResolverIsShownByItsDocument)
{
    // The host has no metadata for qvd_tree, but it gives a display name for any id, so the table
    // can still be shown by name. The empty parameter name is there to provoke the message checked
    // below.
    HostScope scope(Creator(
        kMain + Content(false, "<ov:KnVolumeTreeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_tree\"/>",
                        Record(Key("parent_no", "")))));
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(kCreator, [&](DialogDriver& d) {
        d.Click(PageControlId(kContentPage, 2012));
        d.Click(IDCANCEL);
    });
    driver.Expect(kDetail, [&](DialogDriver& d) {
        auto* tables = static_cast<CListCtrl*>(d.Item(CDlgWfCreatorContentDetail::IDC_TABLES));
        // The host's display name is 名称 followed by the id, so this text can only come from the
        // resolver's FileName.
        EXPECT_EQ(tables->GetItemText(0, 0), CString(L"名称 qvd_tree"));
        boxes.Expect(L"从表元数据名称 qvd_tree的参数名称不能为空！", IDOK);
        // OK is refused because of the empty parameter name and the dialog stays open, so the
        // script has to cancel it afterwards.
        d.Click(IDOK);
        d.Click(IDCANCEL);
    });
    RunWfCreatorDesigner(L"修改 审批");
}
