// The rules behind the general tab, the import and the table settings,
// on documents and forms without any window.

#include <gtest/gtest.h>

#include "MetadataFixture.h"
#include "designers/common/HostTextFit.h"
#include "designers/metadata/FieldImportSelection.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "designers/metadata/QuerySettingsEdits.h"
#include "designers/metadata/TableSettingsEdits.h"
#include "frame/HostFieldInfo.h"
#include "frame/OVArrayT.h"
#include "frame/TableViewInfo.h"
#include "schema/SoapContext.h"

using namespace metadata_testing;

namespace {

// Calls the editing rules directly and checks what they do to documents held in memory. A
// MetadataDocument pairs the XML table, reached through ElementAt, with the form's field model,
// reached through FieldAt; rules that touch both have to leave them in agreement. Some tests look
// at the saved XML instead, to see what was written or left out. The settings rules also take the
// state as it was first read, so that only what the user changed is written or normalised.
std::string TwoFields()
{
    return Document(Field("DataType=\"string\"", Control(), "a") + Field("DataType=\"int\"", Control(), "b"));
}

// Makes a record the way a host lists it. The tests add it to an array at once and never delete it
// themselves.
CHostFieldInfo* Column(const wchar_t* name, const wchar_t* caption, int hostType, bool key = false)
{
    auto* column = new CHostFieldInfo(name, caption, hostType);
    column->m_bPrimaryKey = key;
    return column;
}

std::string Saved(MetadataDocument& doc)
{
    return doc.document.Save();
}

} // namespace

TEST(GeneralFieldEdits, DataTypesOutsideTheListAreNamedNotRewritten)
{
    // The result is a position in the choice list, not a type code: code 6 is the first entry and
    // code 11 the tenth.
    EXPECT_EQ(FindDataTypeChoice(6), 0);
    EXPECT_EQ(FindDataTypeChoice(11), 9);
    const struct {
        int code;
        const wchar_t* name;
    } outside[] = {{0, L"binary"}, {7, L"Guid"},  {8, L"bit"},       {10, L"xml"},
                   {13, L"blob"},  {14, L"byte"}, {16, L"Geography"}};
    for (const auto& type : outside) {
        // The two lookups belong together: -1 says the list has no entry for the type, and the
        // name is still there to show what the field holds.
        EXPECT_EQ(FindDataTypeChoice(type.code), -1) << type.code;
        EXPECT_EQ(DataTypeValueName(type.code), CString(type.name));
    }
}

TEST(GeneralFieldEdits, InputLengthStopsAtTheLimit)
{
    // The limit is the largest signed 32-bit number. The limit itself passes unclamped, one more
    // is cut back and reported, and a number beyond 64 bits must not wrap round to something
    // small.
    const struct {
        const wchar_t* text;
        unsigned stored;
        bool clamped;
    } cases[] = {{L"", 0, false},
                 {L"40", 40, false},
                 {L"2147483647", 2147483647u, false},
                 {L"2147483648", 2147483647u, true},
                 {L"99999999999999999999999", 2147483647u, true}};
    for (const auto& c : cases) {
        bool clamped = false;
        EXPECT_EQ(InputLengthFromText(c.text, clamped), c.stored) << CString(c.text).str().size();
        EXPECT_EQ(clamped, c.clamped);
    }
}

TEST(GeneralFieldEdits, UniquenessIgnoresTheFieldItselfAndNeedsFields)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.Open(TwoFields()));
    auto* table = doc.context.GetTable();
    // The second argument is the field being edited, which is left out of the comparison: "a" is
    // free for the field already called a, "b" belongs to the other one, and "B" is free because
    // case counts.
    EXPECT_TRUE(IsFieldNameUnique(table, &doc.ElementAt(0), L"a"));
    EXPECT_FALSE(IsFieldNameUnique(table, &doc.ElementAt(0), L"b"));
    EXPECT_TRUE(IsFieldNameUnique(table, &doc.ElementAt(0), L"B"));
    EXPECT_FALSE(IsNickNameUnique(table, &doc.ElementAt(1), L"a"));
    // This one answers the other way round: true means that another field already has the caption.
    EXPECT_TRUE(IsDisplayNameTaken(table, &doc.ElementAt(0), L"b caption"));
    EXPECT_FALSE(IsDisplayNameTaken(table, &doc.ElementAt(0), L"a caption"));

    // Without fields the answer is false although nothing holds the name, so false does not always
    // mean a clash.
    table->Field.clear();
    EXPECT_FALSE(IsFieldNameUnique(table, nullptr, L"a"));
}

TEST(GeneralFieldEdits, RenamingAnIdentifierFollowsEveryReference)
{
    MetadataDocument doc;
    // The list "a,ab,a" has to become "b,ab,b": entries are compared whole, and each match is
    // replaced, not just the first. Replacing bare text would spoil ab.
    const std::string constraints =
        "<ov:Constraints><ov:MultipleNotEmpty OtherFields=\"a,ab,a\"/><ov:DateAfter BeforeNickName=\"a\"/>"
        "<ov:NumberAfter BeforeNickName=\"a\"/><ov:NumberBefore AfterNickName=\"a\"/></ov:Constraints>";
    ASSERT_TRUE(doc.Open(
        Document(Field("DataType=\"string\"",
                       "<ov:EasySearch RegName=\"demo___s\"><ov:AdditionInfo DecoderNickName=\"x\" DataNickName=\"a\"/>"
                       "<ov:RefValue Field=\"a\" RefField=\"y\"/></ov:EasySearch>" +
                           Control() + constraints,
                       "a") +
                 Field("DataType=\"string\"", Control(), "ab"))));
    auto* table = doc.context.GetTable();
    *table->NameField = L"a";
    // A reference held by another field than the renamed one, and only checked in the model.
    doc.FieldAt(1).ServerPathField = L"a";

    // Takes the table and the model because both store references by identifier; following them in
    // one alone would leave the other pointing at a name that is gone.
    RenameNickNameReferences(doc.context.GetSoap(), table, &doc.form.m_MainTable.m_Meta, L"a", L"b");

    EXPECT_EQ(*table->NameField, L"b");
    const auto& field = doc.ElementAt(0);
    EXPECT_EQ(*field.Constraints->MultipleNotEmpty->OtherFields, L"b,ab,b");
    EXPECT_EQ(field.Constraints->DateAfter->BeforeNickName, L"b");
    EXPECT_EQ(field.Constraints->NumberAfter->BeforeNickName, L"b");
    EXPECT_EQ(field.Constraints->NumberBefore->AfterNickName, L"b");
    EXPECT_EQ(field.union_Field.EasySearch->AdditionInfo.at(0).DataNickName, L"b");
    // The same reference is kept twice, here in the document and as the first half of a pair in
    // the model.
    EXPECT_EQ(field.union_Field.EasySearch->RefValue.at(0).Field, L"b");
    EXPECT_EQ(doc.FieldAt(0).RefValue.at(0).first, CString(L"b"));
    EXPECT_EQ(doc.FieldAt(1).ServerPathField, CString(L"b"));
}

TEST(FieldImportSelection, NewFieldsFollowTheExistingOnesWithOneOrderInDocumentAndModel)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.Open(TwoFields()));
    COVArrayT columns;
    // Columns a and b are already fields of the document; c, d and e are new. Type 99 matches no
    // known host type.
    columns.Add(Column(L"a", L"", 1));
    columns.Add(Column(L"b", L"", 2));
    columns.Add(Column(L"c", L"甲", 2, true));
    columns.Add(Column(L"d", L"", 6));
    columns.Add(Column(L"e", L"", 99));

    // The flags run parallel to the columns, one for each, in the same order.
    ApplyColumnSelection(doc.context, doc.form, columns, {true, true, true, true, true});

    ASSERT_EQ(doc.context.GetTable()->Field.size(), 5u);
    ASSERT_EQ(doc.form.m_MainTable.m_Meta.m_vecFields.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Existing and new fields are numbered in one sequence: 10 and 20 for a and b, then 30, 40
        // and 50 for the imported ones.
        EXPECT_EQ(doc.ElementAt(i).Control->Order, 10 * (i + 1)) << i;
        EXPECT_EQ(doc.FieldAt(i).Order, static_cast<unsigned>(10 * (i + 1))) << i;
        EXPECT_EQ(CString(doc.ElementAt(i).FieldName), doc.FieldAt(i).Name);
    }
    EXPECT_EQ(doc.ElementAt(2).NickName, L"甲");
    EXPECT_TRUE(doc.ElementAt(2).IsKey && *doc.ElementAt(2).IsKey);
    EXPECT_EQ(doc.ElementAt(2).DataType, OVDataXml::ov__TkDataType__int);
    EXPECT_EQ(doc.ElementAt(3).DataType, OVDataXml::ov__TkDataType__DateTime);
    // An unknown host type is imported as binary and does not stop the import.
    EXPECT_EQ(doc.ElementAt(4).DataType, OVDataXml::ov__TkDataType__binary);
}

TEST(FieldImportSelection, UncheckedColumnsLeaveDocumentModelAndList)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.Open(TwoFields()));
    COVArrayT columns;
    columns.Add(Column(L"a", L"", 1));
    columns.Add(Column(L"b", L"", 2));

    // Unchecking a column that is already a field removes that field from the document and the
    // model, and the column from the array itself. The caller's list is therefore shorter
    // afterwards.
    ApplyColumnSelection(doc.context, doc.form, columns, {false, true});

    ASSERT_EQ(doc.context.GetTable()->Field.size(), 1u);
    EXPECT_EQ(doc.ElementAt(0).FieldName, L"b");
    ASSERT_EQ(doc.form.m_MainTable.m_Meta.m_vecFields.size(), 1u);
    EXPECT_EQ(doc.FieldAt(0).Name, CString(L"b"));
    // The orders close up after the removal: b was second and now has 10.
    EXPECT_EQ(doc.FieldAt(0).Order, 10u);
    ASSERT_EQ(columns.GetCount(), 1);
    EXPECT_EQ(GetRecordName(columns.GetAt(0)), CString(L"b"));
}

// Names and comments a host listed enter the document only as XML holds
// them: a control character (U+0001, a manual line break U+000B) is dropped
// and the columns that held one are told; the table saved reads back.
TEST(FieldImportSelection, CharactersXmlCannotHoldAreDroppedWhereColumnsEnter)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.Open(TwoFields()));
    COVArrayT columns;
    columns.Add(Column(L"c\x01", L"备\x0B注", 1));
    columns.Add(Column(L"d", L"日期", 6));
    // Cleans the records in place and returns the names that were affected, already cleaned, each
    // followed by a line break. A second run finds nothing left and returns an empty text.
    EXPECT_EQ(CString(L"c\n"), FitHostRecordsForXml(columns));
    EXPECT_EQ(CString(L""), FitHostRecordsForXml(columns));

    ApplyColumnSelection(doc.context, doc.form, columns, {true, true});

    const std::string saved = doc.document.Save();
    // XML 1.0 forbids these two characters even as character references, so a document holding one
    // could not be read back.
    EXPECT_EQ(std::string::npos, saved.find("&#x1;")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("&#xB;")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<ov:FieldName>c</ov:FieldName>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("备注")) << saved;
    MetadataDocument reread;
    EXPECT_TRUE(reread.Open(saved)) << saved;
}

// Tables and views a host listed, and the columns a table record holds, are
// fitted the same way: each name that held such a character is told once.
TEST(FieldImportSelection, TableAndViewNamesAreFittedWithTheirColumns)
{
    COVArrayT tables;
    auto* table = new CTableViewInfo(L"no\x01tes", CTableViewInfo::Table);
    // Here the caption holds the character, not the name, yet the column is reported by its name.
    table->m_Fields.Add(Column(L"memo", L"备\x0B注", 1));
    tables.Add(table);
    tables.Add(new CTableViewInfo(L"totals", CTableViewInfo::View));
    tables.Add(new CTableViewInfo(L"v\x0B", CTableViewInfo::View));
    // The order is each table, then its own columns, then the next record. The view totals held no
    // such character and is not listed.
    EXPECT_EQ(CString(L"notes\nmemo\nv\n"), FitHostRecordsForXml(tables));
    EXPECT_EQ(CString(L"notes"), GetRecordName(tables.GetAt(0)));
    EXPECT_EQ(CString(L"备注"), static_cast<CHostFieldInfo*>(table->m_Fields.GetAt(0))->m_strCaption);
    EXPECT_EQ(CString(L""), FitHostRecordsForXml(tables));
}

TEST(TableSettingsEdits, SettingsReadAndWrittenBack)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.Open(
        Document(Field("DataType=\"string\"", Control(), "a") + "<ov:FakeDeleteInfo FieldName=\"a\" Value=\"1\"/>")));
    auto* table = doc.context.GetTable();
    OtherTableSettings settings = ReadOtherTableSettings(*table);
    EXPECT_EQ(settings.description, CString(L"订单"));
    EXPECT_EQ(settings.softDelete.field, CString(L"a"));
    // The document gives no AllowNull, which reads as true. That default must not be written back
    // as if the user had set it.
    EXPECT_TRUE(settings.softDelete.allowNull);

    // Settings left as read change nothing.
    const OtherTableSettings read = settings;
    // Compares the settings as read with the settings now and writes only the differences; here
    // they are equal.
    WriteOtherTableSettings(doc.context.GetSoap(), *table, read, settings);
    EXPECT_EQ(Saved(doc).find("AllowNull"), std::string::npos);

    // The first tree field is the one saved as IdField. The document had no tree, so this write
    // has to create one.
    settings.tree.fields[0] = L"a";
    settings.tree.rootId = L"-1";
    WriteOtherTableSettings(doc.context.GetSoap(), *table, read, settings);
    const std::string xml = Saved(doc);
    EXPECT_EQ(xml.find("AllowNull"), std::string::npos) << "the soft delete was left alone\n" << xml;
    EXPECT_NE(xml.find("IdField=\"a\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("SearchType=\"ParentId\""), std::string::npos) << "a new tree says how it searches\n" << xml;

    // The next comparison starts from what was just written. Against the first reading the emptied
    // tree field would count as unchanged, because it was empty then too.
    const OtherTableSettings written = settings;
    settings.tree.fields[0] = L"";
    settings.softDelete.field = L"";
    // Emptying the first tree field drops the whole tree element, even though rootId is still set;
    // emptying the soft delete field drops that element likewise.
    WriteOtherTableSettings(doc.context.GetSoap(), *table, written, settings);
    EXPECT_EQ(table->Tree, nullptr);
    EXPECT_EQ(table->FakeDeleteInfo, nullptr);
}

TEST(TableSettingsEdits, DescriptionOfAnEmptyElementIsKept)
{
    MetadataDocument doc;
    std::string text = Document(Field("DataType=\"string\"", Control(), "a"));
    const std::string full = "<ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>";
    // If the fixture's description ever changes, find returns npos and replace throws, so the test
    // cannot quietly run on the wrong document.
    text.replace(text.find(full), full.size(), "<ov:TableDesc/>");
    ASSERT_TRUE(doc.Open(text));
    auto* table = doc.context.GetTable();
    // An element without content reads as an empty description, and a text entered later still has
    // to find its way into the saved document.
    OtherTableSettings settings = ReadOtherTableSettings(*table);
    EXPECT_TRUE(settings.description.IsEmpty());
    const OtherTableSettings read = settings;
    settings.description = L"客户";
    WriteOtherTableSettings(doc.context.GetSoap(), *table, read, settings);
    EXPECT_NE(Saved(doc).find("客户"), std::string::npos);
}

TEST(TableSettingsEdits, RepeatedTreeFieldsAreFound)
{
    // Three empty entries do not count as repeats. Once fields[4] equals fields[0], the repeat is
    // found although the two are not neighbours.
    CString fields[kTreeFieldCount] = {L"a", L"", L"b", L"", L""};
    EXPECT_FALSE(HasRepeatedTreeField(fields));
    fields[4] = L"a";
    EXPECT_TRUE(HasRepeatedTreeField(fields));
}

TEST(QuerySettingsEdits, DefaultCellAndNormalisation)
{
    DevicesForm::CFieldItem field;
    field.DataType = DevicesForm::DataTypeInt;
    field.Span = true;
    // A range without a start value gives an empty text, not a pair of brackets; with 1 it becomes
    // "[1,]", open at the end.
    EXPECT_EQ(QueryDefaultCellText(field, true), CString());
    field.QueryDefaultValue.Text = L"1";
    EXPECT_EQ(QueryDefaultCellText(field, true), CString(L"[1,]"));
    field.DataType = DevicesForm::DataTypeString;
    // With the second argument true, the range of a string field is ignored and the plain value
    // shown; with false, the same field still reads as a range.
    EXPECT_EQ(QueryDefaultCellText(field, true), CString(L"1"));
    EXPECT_EQ(QueryDefaultCellText(field, false), CString(L"[1,]"));

    DevicesForm::CTableMeta meta;
    field.QueryEndDefaultValue.Text = L"9";
    field.QueryMode = QueryAndList;
    meta.m_vecFields.push_back(field);
    DevicesForm::CFieldItem rich;
    // A field with this control type is not listed for queries, so normalising has to take away
    // both its query mode and its default.
    rich.ControlType = 12;
    rich.QueryMode = QueryAndList;
    rich.QueryDefaultValue.Text = L"x";
    meta.m_vecFields.push_back(rich);
    EXPECT_FALSE(IsListedForQuery(rich));

    // Without an earlier state to compare with, no field is spared: the string field loses its
    // range and end value but keeps its mode.
    NormalizeQuerySettings(meta);
    EXPECT_FALSE(meta.m_vecFields[0].Span);
    EXPECT_TRUE(meta.m_vecFields[0].QueryEndDefaultValue.Text.IsEmpty());
    EXPECT_EQ(meta.m_vecFields[0].QueryMode, QueryAndList);
    EXPECT_EQ(meta.m_vecFields[1].QueryMode, QueryNone);
    EXPECT_TRUE(meta.m_vecFields[1].QueryDefaultValue.Text.IsEmpty());
}

// OK of the query settings brings only the fields the user changed there into
// a consistent state: a text field read with a range keeps it while left alone,
// and also while the user changes only its default or its mode; a changed end
// default of a type without ranges goes with the range.
TEST(QuerySettingsEdits, NormalisationLeavesAFieldTheUserDidNotChange)
{
    DevicesForm::CFieldItem field(L"code", L"code", L"编码");
    field.DataType = DevicesForm::DataTypeString;
    field.QueryMode = QueryAndList;
    field.Span = true;
    field.QueryEndDefaultValue.Text = L"9";
    DevicesForm::CTableMeta meta;
    // Four equal fields: the first stays as it is, and the others change their default, their mode
    // and their end default in turn.
    for (int i = 0; i < 4; ++i)
        meta.m_vecFields.push_back(field);
    // Copied before the edits below, so that it holds the state the dialog opened with.
    const DevicesForm::CTableMeta opened = meta;
    meta.m_vecFields[1].QueryDefaultValue.Text = L"1";
    meta.m_vecFields[2].QueryMode = QueryOnly;
    meta.m_vecFields[3].QueryEndDefaultValue.Text = L"8";

    NormalizeQuerySettings(meta, &opened);
    // Only the last field loses its range, and the new end value 8 goes with it instead of being
    // kept.
    const struct {
        bool span;
        const wchar_t* end;
    } expected[] = {{true, L"9"}, {true, L"9"}, {true, L"9"}, {false, L""}};
    for (size_t i = 0; i < meta.m_vecFields.size(); ++i) {
        EXPECT_EQ(meta.m_vecFields[i].Span, expected[i].span) << i;
        EXPECT_EQ(meta.m_vecFields[i].QueryEndDefaultValue.Text, CString(expected[i].end)) << i;
    }
}
