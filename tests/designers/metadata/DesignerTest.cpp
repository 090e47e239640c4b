// The table-metadata designer as the host runs it: ShowDesignDataDlg with a
// recording host, the main dialog and the source view driven as a person
// drives them, the boxes answered and recorded.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MetadataXml.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DlgDataControl.h"
#include "designers/metadata/DlgDataViewCode.h"
#include "designers/metadata/DlgDataXml.h"
#include "frame/EntryPoints.h"
#include "frame/HostFieldInfo.h"
#include "frame/OVArrayT.h"
#include "frame/SingleInstances.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "model/FieldImport.h"
#include "model/XsdObject.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// A host that records every save and answers from a list of results.
struct FakeHost {
    // One answer per save, in order; once they run out the last one repeats. With {0, 1} a third
    // save would get 1 again. The list must keep at least one entry, since the fallback is back().
    std::vector<int> results{1};
    // Handed back with every answer, a successful one included, so a test can see for which
    // results the designer shows it.
    CString error;
    // What GetTableFields returns; false plays a host that cannot list a table's columns.
    bool fieldsListed = true;
    struct Save {
        CString connection;
        std::string xml;
    };
    // Each save is kept before its result is chosen, so refused saves count here as well. A test
    // that expects one success after two refusals finds three entries.
    std::vector<Save> saves;
    int fieldRequests = 0;
};

FakeHost* Host(HostContext context)
{
    // The context is the FakeHost address the test handed over, passed back as an opaque pointer.
    // The cast is unchecked, so a test that uses these callbacks has to give a FakeHost as the
    // context.
    return static_cast<FakeHost*>(context);
}

// Records the save, then answers by its position. With results {0, -1, 1} the first call pushes
// entry 0 and returns 0, the second returns -1, and the third and later ones return 1.
int SaveMetadata(CWnd*, HostContext context, HostValue value, const CString& connection, std::string& xml,
                 CString& error)
{
    // The same value Design and the ShowCodeEditDlg calls pass in: the designer has to carry the
    // host's value through unchanged.
    EXPECT_EQ(reinterpret_cast<HostValue>(0x5a), value);
    FakeHost& host = *Host(context);
    host.saves.push_back({connection, xml});
    error = host.error;
    // Taken after the push, so this save's own index is the size less one.
    const size_t at = host.saves.size() - 1;
    return at < host.results.size() ? host.results[at] : host.results.back();
}

// Leaves the array as it is and sets an error text whatever it returns; the request count shows
// whether the designer asked at all.
bool GetTableFields(HostContext context, const CString&, const CString&, COVArrayT&, CString& error)
{
    FakeHost& host = *Host(context);
    ++host.fieldRequests;
    error = L"连接已断开";
    return host.fieldsListed;
}

// Runs the entry point to its end and returns its result, which the tests below expect to be 1
// once a save has succeeded and 0 otherwise. The dialogs run inside this call, so the driver's
// scripts and the boxes' answers must be queued before it.
int Design(FakeHost& host, const std::string& text, const CString& name = L"订单")
{
    return ShowDesignDataDlg(name, L"demo", text, &host, reinterpret_cast<HostValue>(0x5a), SaveMetadata, nullptr,
                             nullptr, GetTableFields, nullptr, nullptr, nullptr, L"vol");
}

// The default attributes mark no key. A document built only from such fields is refused at the
// save, so a test that wants a save gives one field kKey.
std::string Field(const std::string& name, const std::string& nick, const std::string& caption,
                  const std::string& attributes = "DataType=\"string\"")
{
    return metadata_xml::FieldXml(name).Nick(nick).Caption(caption).Attributes(attributes);
}

const std::string kKey = "DataType=\"string\" IsKey=\"true\"";

std::string Document(const std::string& fields)
{
    return metadata_xml::DocumentXml(fields);
}

// The numbering leaves a gap at 2 on purpose, for the test of the first free name. It is built
// from kKey while the program starts, so it has to stay below kKey in this file.
const std::string kTwoFields = Document(Field("field1", "field1", "字段1", kKey) + Field("field3", "field3", "字段3"));

// Casts to a reference, so a script run on another dialog throws std::bad_cast instead of reading
// a wrong object.
CDlgDataXml& Designer(DialogDriver& d)
{
    return dynamic_cast<CDlgDataXml&>(d.Dialog());
}

// Reads the list as the user sees it: column 0 holds the field name, column 1 the caption. Rows
// count from 0.
CString Row(DialogDriver& d, int row, int column = 0)
{
    return Designer(d).GetFieldList().GetItemText(row, column);
}

// An empty text means a new document: the caption says 元数据 although Design passes the name 订单.
TEST(Designer, ANewDocumentOpensWithNothingToEdit)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"新建 元数据"), d.Caption());
        EXPECT_EQ(0, Designer(d).GetFieldList().GetItemCount());
        EXPECT_FALSE(d.IsEnabled(IDC_DATAXML_TABS));
        for (int id : {IDC_DATAXML_REMOVE, IDC_DATAXML_MOVE_UP, IDC_DATAXML_MOVE_DOWN, IDC_DATAXML_APPLY})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        // The tabs are all there, only disabled: with no field chosen there is no hidden control
        // type to cut them down.
        EXPECT_EQ(3, Designer(d).GetFieldTabs().GetItemCount());
        // Filling the list has not happened yet: a table name is no change.
        d.SetText(IDC_DATAXML_TABLE_NAME, L"orders");
        EXPECT_EQ(CString(L"新建 元数据"), d.Caption());
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, ""));
    EXPECT_TRUE(host.saves.empty());
}

// The names in use are numbered 1 and 3, so the added field takes 2 in its name, identifier and
// caption. It still goes to the end of the list, as row 2, and not into the gap.
TEST(Designer, AddsAFieldWithTheFirstFreeNamesAndSavesItOnOk)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"修改 订单"), d.Caption());
        EXPECT_EQ(CString(L"字段1"), Row(d, 0, 1));
        d.Click(IDC_DATAXML_ADD);
        EXPECT_EQ(CString(L"field2"), Row(d, 2));
        EXPECT_EQ(CString(L"字段2"), Row(d, 2, 1));
        // The new row becomes the current one, and as the last row it can move up but not down.
        EXPECT_EQ(2, Designer(d).GetCurrentRow());
        EXPECT_EQ(CString(L"修改 订单*"), d.Caption());
        EXPECT_TRUE(d.IsEnabled(IDC_DATAXML_APPLY));
        EXPECT_TRUE(d.IsEnabled(IDC_DATAXML_MOVE_UP));
        EXPECT_FALSE(d.IsEnabled(IDC_DATAXML_MOVE_DOWN));
        d.Click(IDC_DATAXML_OK);
    });
    EXPECT_EQ(1, Design(host, kTwoFields));
    ASSERT_EQ(1u, host.saves.size());
    const std::string& xml = host.saves[0].xml;
    EXPECT_NE(std::string::npos, xml.find("<ov:FieldName>field2</ov:FieldName>"));
    EXPECT_NE(std::string::npos, xml.find("<ov:NickName>field2</ov:NickName>"));
    EXPECT_NE(std::string::npos, xml.find("字段2"));
    // Order follows the position in steps of ten, not the number in the name: field2 is the third
    // row and gets 30.
    EXPECT_NE(std::string::npos, xml.find("Order=\"30\""));
    // No import in this run: the document keeps the host's connection.
    EXPECT_EQ(CString(L"demo"), host.saves[0].connection);
}

// The identifiers a and b differ, so the field name is the only clash. The three boxes come from
// the move to row 1, from 确定 and from 取消, in that order.
TEST(Designer, ADuplicateFieldNameStopsTheSaveAndPointsAtTheField)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    // Moving to the other field only warns: it may be the one to correct.
    boxes.Expect(L"【字段1】的字段名称【field1】已存在，请重新设置！", IDOK);
    boxes.Expect(L"【字段1】的字段名称【field1】已存在，请重新设置！", IDOK);
    // The save pointed at the field name; Cancel takes the focus from it,
    // and the general tab checks it as it is left.
    boxes.Expect(L"【字段1】的字段名称【field1】已存在，请重新设置！", IDOK);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        platform::testing::ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
        // The warning did not hold the user back: the second field is current.
        EXPECT_EQ(1, Designer(d).GetCurrentRow());
        d.Click(IDC_DATAXML_OK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        // The refused save goes back to row 0, the field its message names, although row 1 was
        // current when 确定 was clicked.
        EXPECT_EQ(0, Designer(d).GetCurrentRow());
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, Document(Field("field1", "a", "字段1", kKey) + Field("field1", "b", "字段2"))));
    EXPECT_TRUE(host.saves.empty());
    // No fourth box: nothing was changed, so 取消 does not ask about saving.
    ASSERT_EQ(3, boxes.Count());
    EXPECT_EQ(static_cast<unsigned>(MB_ICONWARNING), boxes.Last().Icon());
    EXPECT_EQ(GetSystemTitle(), boxes.Last().caption);
}

// The field names differ and only the identifiers clash. Unlike a move to another row, a change of
// tab is refused: the general tab stays in front so that the identifier can be corrected.
TEST(Designer, LeavingTheGeneralTabOverADuplicateIdentifierWarnsAsAUniquenessCheck)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"【字段1】的字段标识【a】已存在，请重新设置！", IDOK);
    // Cancel takes the focus from the identifier the check pointed at, and
    // the general tab checks it as it is left.
    boxes.Expect(L"【字段1】的字段标识【a】已存在，请重新设置！", IDOK);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        platform::testing::ClickTab(d, IDC_DATAXML_TABS, TabDisplay);
        EXPECT_EQ(TabGeneral, Designer(d).GetFieldTabs().GetCurSel());
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, Document(Field("field1", "a", "字段1", kKey) + Field("field2", "a", "字段2"))));
    ASSERT_EQ(2, boxes.Count());
    // These boxes carry a caption of their own, while the save check's warning over a field name
    // has the system title.
    EXPECT_EQ(CString(L"唯一性检查"), boxes.Boxes()[0].caption);
    EXPECT_EQ(CString(L"唯一性检查"), boxes.Last().caption);
}

// An identifier typed twice over is reported once when the user moves to
// another field, as a uniqueness check; the move goes ahead.
TEST(Designer, ADuplicateIdentifierTypedWarnsOnceWhenMovingToAnotherField)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"【字段2】的字段标识【a】已存在，请重新设置！", IDOK);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        platform::testing::ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
        // 2027 is the identifier box of the general page. Typing turns b into a, which the first
        // field already has.
        d.Page(IDD_DATA_NORMAL.value).SetText(2027, L"a");
        platform::testing::ClickListItem(d, IDC_DATAXML_FIELDS, 0, 1);
        // Counted inside the script, before 取消 adds boxes of its own. Leaving the box and changing
        // the row could each report the clash, and one report is wanted.
        EXPECT_EQ(1, boxes.Count());
        // The identifier refused stays in the second field until corrected:
        // leaving the first field's identifier says so again, and the change
        // typed is offered for saving.
        boxes.Expect(L"【字段1】的字段标识【a】已存在，请重新设置！", IDOK);
        boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, Document(Field("field1", "a", "字段1", kKey) + Field("field2", "b", "字段2"))));
    // Guards the index below: with no box recorded, Boxes()[0] would read past the end.
    ASSERT_GE(boxes.Count(), 1);
    EXPECT_EQ(CString(L"唯一性检查"), boxes.Boxes()[0].caption);
}

// Neither field has the key mark, so the check stops the save before the host is called. The
// refusal does not mark the document as modified, and 取消 closes without a question.
TEST(Designer, ATableWithoutKeyFieldIsNotSaved)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"一个元数据至少要设置一个主键字段！", IDOK);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_OK);
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, Document(Field("field1", "a", "字段1") + Field("field2", "b", "字段2"))));
    EXPECT_TRUE(host.saves.empty());
}

// 0 keeps the dialog open in silence, -1 keeps it open and shows the host's error text, and 1
// closes it. The error text is set for all three, so the quiet first click shows that the result
// decides, not the text.
TEST(Designer, TheHostsThreeAnswersToASave)
{
    FakeHost host;
    host.results = {0, -1, 1};
    host.error = L"存储失败：名称已被占用";
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"存储失败：名称已被占用", IDOK);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        // 确定 hands the document to the host even though nothing was changed.
        d.Click(IDC_DATAXML_OK);
        EXPECT_FALSE(d.Dialog().HasEnded()) << "not saved: stays open";
        EXPECT_EQ(0, boxes.Count()) << "not saved: no message";
        d.Click(IDC_DATAXML_OK);
        EXPECT_FALSE(d.Dialog().HasEnded()) << "refused: stays open";
        EXPECT_EQ(1, boxes.Count());
        d.Click(IDC_DATAXML_OK);
    });
    EXPECT_EQ(1, Design(host, kTwoFields));
    EXPECT_EQ(3u, host.saves.size());
    // A refusal by the host is shown as information, while the designer's own checks use the
    // warning icon.
    EXPECT_EQ(static_cast<unsigned>(MB_ICONINFORMATION), boxes.Last().Icon());
    EXPECT_EQ(GetSystemTitle(), boxes.Last().caption);
}

// Closing the window asks the same question as 取消. The question names 元数据, as the caption of a new
// document does.
TEST(Designer, ClosingAModifiedNewDocumentAsksWhetherToSaveIt)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"是否保存对【元数据】的更改？", IDNO);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_ADD);
        EXPECT_EQ(CString(L"新建 元数据*"), d.Caption());
        d.Close();
    });
    EXPECT_EQ(0, Design(host, ""));
    ASSERT_EQ(1, boxes.Count());
    EXPECT_EQ(static_cast<unsigned>(MB_ICONQUESTION), boxes.Last().Icon());
    EXPECT_EQ(static_cast<unsigned>(MB_YESNOCANCEL), boxes.Last().Buttons());
    EXPECT_TRUE(host.saves.empty());
}

// The run ends through 取消, yet its result is 1: what counts is that the host saved, not which
// button closed the dialog.
TEST(Designer, YesToTheCloseQuestionSavesAndTheRunReportsTheSave)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"是否保存对【订单】的更改？", IDYES);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_ADD);
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(1, Design(host, kTwoFields));
    EXPECT_EQ(1u, host.saves.size());
}

TEST(Designer, CancelInTheCloseQuestionKeepsTheDesignerOpen)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    // Answers are used in the order queued: the first close is called off and the dialog stays,
    // the second ends it without saving. The field added stays an unsaved change, so the question
    // comes back.
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDNO);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_ADD);
        d.Close();
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Close();
    });
    EXPECT_EQ(0, Design(host, kTwoFields));
    EXPECT_EQ(2, boxes.Count());
}

// A successful save by 应用 removes the mark and disables the button until the next change.
TEST(Designer, ApplySavesClearsTheMarkAndKeepsTheDesignerOpen)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_ADD);
        d.Click(IDC_DATAXML_APPLY);
        EXPECT_EQ(CString(L"修改 订单"), d.Caption());
        EXPECT_FALSE(d.IsEnabled(IDC_DATAXML_APPLY));
        EXPECT_FALSE(d.Dialog().HasEnded());
        // Nothing left to save: no question.
        d.Click(IDC_DATAXML_CANCEL);
    });
    // Closed by 取消, but the earlier save by 应用 still makes the result 1.
    EXPECT_EQ(1, Design(host, kTwoFields));
    EXPECT_EQ(1u, host.saves.size());
}

// The list goes from field1, field3 to field1, field3, field2 by adding, to field1, field2, field3
// by moving up, and to field1, field2 by removing row 2. The current row falls back to 1, the new
// last one.
TEST(Designer, RemovingTheLastFieldSelectsTheNewLastAndRenumbers)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"确定删除该选中字段吗?", IDYES);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_ADD);
        d.Click(IDC_DATAXML_MOVE_UP);
        EXPECT_EQ(CString(L"field2"), Row(d, 1));
        platform::testing::ClickListItem(d, IDC_DATAXML_FIELDS, 2, 1);
        d.Click(IDC_DATAXML_REMOVE);
        EXPECT_EQ(2, Designer(d).GetFieldList().GetItemCount());
        EXPECT_EQ(1, Designer(d).GetCurrentRow());
        EXPECT_FALSE(d.IsEnabled(IDC_DATAXML_MOVE_DOWN));
        d.Click(IDC_DATAXML_OK);
    });
    EXPECT_EQ(1, Design(host, kTwoFields));
    ASSERT_EQ(1u, host.saves.size());
    const std::string& xml = host.saves[0].xml;
    EXPECT_EQ(std::string::npos, xml.find("field3"));
    const size_t first = xml.find("field1");
    const size_t second = xml.find("field2");
    ASSERT_NE(std::string::npos, second);
    EXPECT_LT(first, second);
    // field2 was added as the third row and is saved as the second, so its Order has to be worked
    // out again from 30 to 20.
    EXPECT_NE(std::string::npos, xml.find("Order=\"20\""));
    // The form model is process-wide and can still be read after the run. It has to agree with the
    // saved text in both the fields and their order, or the pages and the document would drift
    // apart.
    const auto& fields = GetDevicesForm()->m_MainTable.m_Meta.m_vecFields;
    ASSERT_EQ(2u, fields.size());
    EXPECT_EQ(CString(L"field2"), fields[1].GetName());
    EXPECT_EQ(20u, fields[1].Order);
}

// The source view keeps the text's own line breaks: a break typed is the
// text's (LF here).
TEST(Designer, AnUnreadableTextOpensTheSourceViewWhichSavesItTrimmed)
{
    // No script is queued for the main dialog: after the box, a text that does not read goes
    // straight to the source view.
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"读取错误，文件格式不对！", IDOK);
    CString shown;
    driver.Expect(IDD_DATA_VIEW_CODE, [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"修改 订单"), d.Caption());
        shown = d.Text(IDC_DATA_VIEW_CODE_EDIT);
        // Only the blanks and breaks around the text are dropped. The breaks between the elements
        // have to come through as single LF characters.
        d.SetText(IDC_DATA_VIEW_CODE_EDIT, L"  \n<ov:Orvex>\n<a/>\n</ov:Orvex>\n\n  ");
        d.Click(IDOK);
    });
    EXPECT_EQ(1, Design(host, "<ov:Orvex>\n<broken>"));
    EXPECT_EQ(CString(L"<ov:Orvex>\n<broken>"), shown);
    ASSERT_EQ(1u, host.saves.size());
    EXPECT_EQ("<ov:Orvex>\n<a/>\n</ov:Orvex>", host.saves[0].xml);
    // The connection Design was given reaches the host on this path too.
    EXPECT_EQ(CString(L"demo"), host.saves[0].connection);
}

// Three clicks on 确定 make two saves: the blank text is stopped with a box before the host is
// called, then <x/> is answered with 0 and stays, then with 1 and closes. <x/> is no table
// metadata, but opened from an unreadable text the view hands it over as typed.
TEST(Designer, TheSourceViewStaysOpenUntilTheHostSaves)
{
    FakeHost host;
    host.results = {0, 1};
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"读取错误，文件格式不对！", IDOK);
    boxes.Expect(L"将设置的属性值写入XML对象失败！", IDOK);
    driver.Expect(IDD_DATA_VIEW_CODE, [&](DialogDriver& d) {
        d.SetText(IDC_DATA_VIEW_CODE_EDIT, L"   ");
        d.Click(IDOK);
        d.SetText(IDC_DATA_VIEW_CODE_EDIT, L"<x/>");
        d.Click(IDOK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Click(IDOK);
    });
    EXPECT_EQ(1, Design(host, "not xml"));
    EXPECT_EQ(2u, host.saves.size());
}

TEST(Designer, ViewSourceShowsTheSerialisedDocumentUnderTheSameTitle)
{
    FakeHost host;
    ModalDriver driver;
    CString shown;
    // The script needs no closing click: showing the source takes the user out of the main dialog.
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) { d.Click(IDC_DATAXML_VIEW_SOURCE); });
    driver.Expect(IDD_DATA_VIEW_CODE, [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"修改 订单"), d.Caption());
        shown = d.Text(IDC_DATA_VIEW_CODE_EDIT);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(0, Design(host, kTwoFields));
    // Position 0, not merely found: the XML declaration has to open the text, with an LF after it.
    // Find gives -1 where there is no match.
    EXPECT_EQ(0, shown.Find(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    EXPECT_NE(-1, shown.Find(L"<ov:FieldName>field3</ov:FieldName>"));
    EXPECT_TRUE(host.saves.empty());
}

// The text the source view shows from the designer is checked as a save is:
// a text the reader refuses (an element no field takes, typed into it) is
// not handed to the host, the box says where, and the view stays open.
TEST(Designer, TheSourceViewFromTheDesignerSavesOnlyWhatReads)
{
    // This differs from the view opened on an unreadable text, which passes on whatever is typed.
    // The wrong element is put in front of field3's identifier and later taken out again, which
    // lets the same open view save.
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    // Accepts a box with any text, since the test checks only the start of the message, below.
    boxes.Answer(IDOK);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) { d.Click(IDC_DATAXML_VIEW_SOURCE); });
    driver.Expect(IDD_DATA_VIEW_CODE, [&](DialogDriver& d) {
        const CString shown = d.Text(IDC_DATA_VIEW_CODE_EDIT);
        const int at = shown.Find(L"<ov:NickName>field3</ov:NickName>");
        ASSERT_NE(-1, at);
        d.SetText(IDC_DATA_VIEW_CODE_EDIT, shown.Left(at) + L"<ov:Bogus/>" + shown.Mid(at));
        d.Click(IDOK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.SetText(IDC_DATA_VIEW_CODE_EDIT, shown);
        d.Click(IDOK);
    });
    EXPECT_EQ(1, Design(host, kTwoFields));
    ASSERT_EQ(1, boxes.Count());
    EXPECT_EQ(0, boxes.Last().text.Find(L"文档未保存：写出的文档中，元素<ov:Field>在此处不能含有元素<ov:Bogus>，"))
        << boxes.Last().text.ToUtf8();
    // One entry and not two: the refused text never reached the host.
    ASSERT_EQ(1u, host.saves.size());
    EXPECT_EQ(std::string::npos, host.saves[0].xml.find("Bogus")) << host.saves[0].xml;
}

// The tabs follow the control type of the chosen field: three for the first, one for the hidden
// field, and three again on the way back. Looking through fields is no change, so 取消 closes
// without a question.
TEST(Designer, ChoosingAHiddenFieldLeavesOnlyTheGeneralTab)
{
    FakeHost host;
    ModalDriver driver;
    const std::string hidden = metadata_xml::FieldXml("id")
                                   .Caption("编号")
                                   .Attributes("DataType=\"int\" IsKey=\"true\"")
                                   .Control("Hidden", "All", "20");
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        EXPECT_EQ(3, Designer(d).GetFieldTabs().GetItemCount());
        platform::testing::ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
        EXPECT_EQ(1, Designer(d).GetFieldTabs().GetItemCount());
        platform::testing::ClickListItem(d, IDC_DATAXML_FIELDS, 0, 1);
        EXPECT_EQ(3, Designer(d).GetFieldTabs().GetItemCount());
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, Document(Field("field1", "field1", "字段1") + hidden)));
}

// With every field removed, no page keeps the state of the last field
// shown: all three tabs, the empty-value box shown and enabled, no current
// field in the form model.
TEST(Designer, WithEveryFieldRemovedThePagesShowNoField)
{
    // The hidden field comes last on purpose: after the first removal it is current and leaves one
    // tab, so the second removal has to undo that state and not just keep the starting one.
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"确定删除该选中字段吗?", IDYES);
    boxes.Expect(L"确定删除该选中字段吗?", IDYES);
    boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
    const std::string hidden = metadata_xml::FieldXml("id")
                                   .Caption("编号")
                                   .Attributes("DataType=\"int\" IsKey=\"true\"")
                                   .Control("Hidden", "All", "20");
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_REMOVE);
        EXPECT_EQ(1, Designer(d).GetFieldTabs().GetItemCount()) << "the hidden field is shown";
        d.Click(IDC_DATAXML_REMOVE);
        EXPECT_EQ(3, Designer(d).GetFieldTabs().GetItemCount());
        // A control on a page is addressed from the main dialog by the page's dialog id in the
        // high 16 bits and the control's own id in the low 16.
        CWnd* allowEmpty = d.Item(static_cast<int>(CDlgDataControl::IDD << 16) | CDlgDataControl::IDC_ALLOW_EMPTY);
        ASSERT_NE(nullptr, allowEmpty);
        // The style bit belongs to the box itself, so it can be checked while another tab is in
        // front.
        EXPECT_TRUE(allowEmpty->GetStyle() & WS_VISIBLE);
        EXPECT_EQ(nullptr, GetDevicesForm()->m_MainTable.m_Meta.GetCurrentField());
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, Document(Field("field1", "field1", "字段1", kKey) + hidden)));
}

// The document has no NameField attribute here, so the designer picks the field whose identifier
// ends in name. The combo shows its caption, 客户名称, and the saved document gets its identifier,
// CustomerName.
TEST(Designer, TheNameFieldFollowsAnIdentifierEndingInName)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"客户名称"), d.Text(IDC_DATAXML_NAME_FIELD));
        d.Click(IDC_DATAXML_OK);
    });
    EXPECT_EQ(1, Design(host, Document(Field("id", "id", "编号", kKey) + Field("cname", "CustomerName", "客户名称"))));
    ASSERT_EQ(1u, host.saves.size());
    EXPECT_NE(std::string::npos, host.saves[0].xml.find("NameField=\"CustomerName\""));
}

// A stored name field the user does not touch is saved as read, also one
// that names no field; it shows in the combo, and picking the empty entry,
// or removing its field, clears it.
TEST(Designer, AStoredNameFieldStaysUntilTheUserChangesIt)
{
    using Act = std::function<void(DialogDriver&, MessageBoxHook&)>;
    // The field the designer would pick by itself if the document had no NameField. Having it in a
    // case shows that a stored value, even an empty one, wins over that pick.
    const std::string customerName = Field("cname", "CustomerName", "客户名称");
    const struct {
        const char* what;
        std::string nameField;
        std::string fields;
        Act act;
        // The combo's text once the case has acted; the member after it is the attribute the saved
        // document must contain.
        const wchar_t* shown;
        std::string saved;
    } cases[] = {
        {"an identifier no field has, beside one ending in name", "gone", customerName,
         [](DialogDriver&, MessageBoxHook&) {}, L"gone", "NameField=\"gone\""},
        {"the empty entry picked", "gone", customerName,
         [](DialogDriver& d, MessageBoxHook&) { d.Select(IDC_DATAXML_NAME_FIELD, 0); }, L"", "NameField=\"\""},
        {"the stored entry picked back", "gone", customerName,
         [](DialogDriver& d, MessageBoxHook&) {
             // Leaves the stored entry and comes back to it by its text, so the combo must go on
             // offering an identifier that no field has.
             d.Select(IDC_DATAXML_NAME_FIELD, 2);
             d.SelectText(IDC_DATAXML_NAME_FIELD, L"gone");
         },
         L"gone", "NameField=\"gone\""},
        {"the name field removed", "code", Field("code", "code", "代码"),
         [](DialogDriver& d, MessageBoxHook& boxes) {
             // Row 1 is the name field itself. Removing it clears the choice and no other field
             // takes its place.
             boxes.Expect(L"确定删除该选中字段吗?", IDYES);
             platform::testing::ClickListItem(d, IDC_DATAXML_FIELDS, 1, 1);
             d.Click(IDC_DATAXML_REMOVE);
         },
         L"", "NameField=\"\""},
        {"a field removed beside a name field stored empty", "", customerName + Field("remark", "remark", "备注"),
         [](DialogDriver& d, MessageBoxHook& boxes) {
             // Row 2 is 备注, which has nothing to do with the name field. Refilling the combo after
             // the removal must not use the chance to pick CustomerName.
             boxes.Expect(L"确定删除该选中字段吗?", IDYES);
             platform::testing::ClickListItem(d, IDC_DATAXML_FIELDS, 2, 1);
             d.Click(IDC_DATAXML_REMOVE);
         },
         L"", "NameField=\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
            c.act(d, boxes);
            EXPECT_EQ(CString(c.shown), d.Text(IDC_DATAXML_NAME_FIELD));
            d.Click(IDC_DATAXML_OK);
        });
        std::string text = Document(Field("id", "id", "编号", kKey) + c.fields);
        // 18 is the length of TableName="orders", which is written back with NameField behind it.
        // If the document builder stopped writing that attribute in this form, find would give
        // npos and replace would throw.
        text.replace(text.find("TableName=\"orders\""), 18, "TableName=\"orders\" NameField=\"" + c.nameField + "\"");
        EXPECT_EQ(1, Design(host, text));
        ASSERT_EQ(1u, host.saves.size());
        EXPECT_NE(std::string::npos, host.saves[0].xml.find(c.saved)) << host.saves[0].xml;
    }
}

// The import dialog played by the test: it adds one column to the document
// and the form model, as the import does, and names its connection and table.
class CImportingDesigner : public CDlgDataXml {
protected:
    // Stands in for the import dialog, so no script for it is needed. True says that columns were
    // imported; the connection and table go back through the references.
    bool RunTableImport(CString& connection, CString& table) override
    {
        const CHostFieldInfo column(L"amount", L"amount", 2);
        // The column goes into the document here and into the form model below, both with 30 as
        // the next position after two fields at 10 and 20. Leaving one out would make the list and
        // the saved text disagree.
        GetDataXmlContext()->AppendImportedField(&column, 30);
        const DevicesForm::ImportedColumn imported = ImportedColumnOf(column);
        DevicesForm::AppendImportedField(*GetDevicesForm(), &imported, 30);
        connection = L"sales";
        table = L"orders";
        return true;
    }
};

// Does by hand what the entry point does, because the dialog has to be the derived class. The
// import itself works and only the request for the table's fields fails: that must be reported
// without losing the imported row.
TEST(Designer, AnImportRefillsTheListEvenWhenTheHostCannotListTheFieldsAgain)
{
    FakeHost host;
    host.fieldsListed = false;
    // Has to come before the designer is made, as a dialog binds the process-wide form when it is
    // constructed.
    ResetDevicesForm();
    CDataXmlContext* context = GetDataXmlContext();
    // GetTableFields casts this context back to a FakeHost, so it must be set before the import
    // asks for the fields.
    context->m_pHostContext = &host;
    ASSERT_TRUE(context->LoadXml(kTwoFields));
    GetDataXml()->m_strXml = kTwoFields;
    GetDataXml()->Load();

    MessageBoxHook boxes;
    boxes.Expect(L"获取表【orders】对应字段失败！错误如下：\n连接已断开", IDOK);
    ModalDriver driver;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_IMPORT);
        // Two fields read and one imported. The check stops the script if row 2 is missing, before
        // its text is read.
        ASSERT_EQ(3, Designer(d).GetFieldList().GetItemCount());
        EXPECT_EQ(CString(L"amount"), Row(d, 2));
        // Refilling the list chooses the first row, not the imported one, unlike 添加, which moves
        // to the new field.
        EXPECT_EQ(0, Designer(d).GetCurrentRow());
        EXPECT_EQ(CString(L"修改 订单*"), d.Caption());
        d.Click(IDC_DATAXML_CANCEL);
    });
    // Used second, for the question 取消 asks because the import marked the document as modified.
    // The failure message is expected first.
    boxes.Answer(IDNO);
    CImportingDesigner designer;
    designer.SetTitle(L"修改 订单");
    designer.SetHostCallbacks(nullptr, nullptr, GetTableFields);
    designer.DoModal();
    EXPECT_EQ(1, host.fieldRequests);
    EXPECT_EQ(static_cast<unsigned>(MB_ICONERROR), boxes.Boxes()[0].Icon());
}

} // namespace

namespace {

// In a plain dialog Enter would press the default button and Escape would cancel. Here neither may
// end the dialog from the edit box, so the script still has to click 取消.
TEST(Designer, EnterInTheTableNameNeitherSavesNorCloses)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Focus(IDC_DATAXML_TABLE_NAME);
        d.PressKey(VK_RETURN);
        d.PressKey(VK_ESCAPE);
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, kTwoFields));
    EXPECT_TRUE(host.saves.empty());
}

// An empty text gives a document without fields, and the settings dialog is refused with a warning
// before it opens: no script is queued for it.
TEST(Designer, QuerySettingsNeedFieldsFirst)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"请先导入库表结构或手动添加字段!", IDOK);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_QUERY_SETTINGS);
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, ""));
    EXPECT_EQ(static_cast<unsigned>(MB_ICONWARNING), boxes.Last().Icon());
}

// Both runs share one working context. The first leaves demo there, and the second has no
// connection of its own, so its save must come with an empty one.
TEST(Designer, TheCodeViewEntryShowsTableMetadataInItsSourceViewWithoutAStaleConnection)
{
    FakeHost host;
    ModalDriver driver;
    // A designer run leaves its connection name in the working context.
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) { d.Click(IDC_DATAXML_CANCEL); });
    EXPECT_EQ(0, Design(host, kTwoFields));
    driver.Expect(IDD_DATA_VIEW_CODE, [&](DialogDriver& d) {
        EXPECT_EQ(CString(L"修改 客户"), d.Caption());
        d.Click(IDOK);
    });
    EXPECT_EQ(1, ShowCodeEditDlg(L"客户", "<a/>", 4, &host, reinterpret_cast<HostValue>(0x5a),
                                 DevicesForm::HostProcAs<SaveDocumentProc>(DevicesForm::ToHostProc(SaveMetadata))));
    // The first run was cancelled without a save, so entry 0 belongs to the source view.
    ASSERT_EQ(1u, host.saves.size());
    EXPECT_EQ("<a/>", host.saves[0].xml);
    EXPECT_TRUE(host.saves[0].connection.IsEmpty());
}

TEST(Designer, TheSourceViewSavesATextWithANulWhole)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(IDD_DATA_VIEW_CODE, [&](DialogDriver& d) { d.Click(IDOK); });
    // The length is given because a plain literal would end at the NUL: all 10 characters are
    // wanted, not just the 4 before it.
    const std::string text("<a>x\0y</a>", 10);
    EXPECT_EQ(1, ShowCodeEditDlg(L"客户", text, 4, &host, reinterpret_cast<HostValue>(0x5a),
                                 DevicesForm::HostProcAs<SaveDocumentProc>(DevicesForm::ToHostProc(SaveMetadata))));
    ASSERT_EQ(1u, host.saves.size());
    // std::string compares by length, so a text cut at the NUL would fail here.
    EXPECT_EQ(text, host.saves[0].xml);
}

} // namespace

namespace {

// Checks the current row and the list's selection after each key, since they are kept apart and
// have to move together. With two rows, a second press of Down has nowhere to go and must leave
// both at 1.
TEST(Designer, ArrowKeysInTheListMoveToTheNextFieldAndStopAtTheEnds)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        // Keys go to the control with the focus, so the list needs it first.
        d.Focus(IDC_DATAXML_FIELDS);
        d.PressKey(VK_DOWN);
        EXPECT_EQ(1, Designer(d).GetCurrentRow());
        // Searching from -1 starts before the first row and gives the first one selected.
        EXPECT_EQ(1, Designer(d).GetFieldList().GetNextItem(-1, LVNI_SELECTED));
        EXPECT_FALSE(d.IsEnabled(IDC_DATAXML_MOVE_DOWN));
        d.PressKey(VK_DOWN);
        EXPECT_EQ(1, Designer(d).GetCurrentRow());
        EXPECT_EQ(1, Designer(d).GetFieldList().GetNextItem(-1, LVNI_SELECTED));
        d.PressKey(VK_UP);
        EXPECT_EQ(0, Designer(d).GetCurrentRow());
        EXPECT_EQ(0, Designer(d).GetFieldList().GetNextItem(-1, LVNI_SELECTED));
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, kTwoFields));
}

} // namespace

namespace {

// An attribute that is present but empty is a choice, unlike a missing one: CustomerName is there
// to be picked and must not be.
TEST(Designer, AnEmptyNameFieldStaysEmptyWhenTheDocumentOpens)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        EXPECT_EQ(CString(), d.Text(IDC_DATAXML_NAME_FIELD));
        d.Click(IDC_DATAXML_CANCEL);
    });
    std::string text = Document(Field("id", "id", "编号", kKey) + Field("cname", "CustomerName", "客户名称"));
    text.replace(text.find("TableName=\"orders\""), 18, "TableName=\"orders\" NameField=\"\"");
    EXPECT_EQ(0, Design(host, text));
}

// The only field has no key mark, so the check that guards a save also guards the source view. The
// main dialog stays open, and no script for the source view is queued.
TEST(Designer, ViewSourceOnAFailingDocumentShowsTheProblemAndStays)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"一个元数据至少要设置一个主键字段！", IDOK);
    driver.Expect(IDD_DATA_XML, [&](DialogDriver& d) {
        d.Click(IDC_DATAXML_VIEW_SOURCE);
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Click(IDC_DATAXML_CANCEL);
    });
    EXPECT_EQ(0, Design(host, Document(Field("field1", "a", "字段1"))));
}

} // namespace
