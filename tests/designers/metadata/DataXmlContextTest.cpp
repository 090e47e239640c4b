// The working context: reading a document into its tree and flat records,
// starting a new one, the field lookups and the import of host columns.

#include <gtest/gtest.h>

#include "MetadataFixture.h"
#include "frame/HostFieldInfo.h"
#include "frame/OVArrayT.h"

using namespace metadata_testing;
using namespace OVDataXml;

namespace {

// The column is allocated with new and returned as a raw pointer; the import test passes it to
// COVArrayT::Add and does not delete it itself. m_bNullable stays as the constructor sets it, so a
// test that needs another value sets it afterwards.
CHostFieldInfo* Column(const wchar_t* name, const wchar_t* caption, int hostType, bool key = false)
{
    auto* column = new CHostFieldInfo(name, caption, hostType);
    column->m_bPrimaryKey = key;
    return column;
}

// Fields "a" and "b" must each get their own record, and the second "a" must not replace the
// first. SetCurrentFieldName chooses the record that GetCurrentFieldSetting then returns.
TEST(DataXmlContext, LoadBuildsRecordsOfEveryFieldAndKeepsTheFirstOfASharedName)
{
    CDataXmlContext context;
    const std::string text = Document(Field("DataType=\"string\"", Control("Combo"), "a") +
                                      Field("DataType=\"string\"", Control("Password"), "b") +
                                      Field("DataType=\"string\"", Control("CheckBox"), "a"));
    ASSERT_TRUE(context.LoadXml(text));

    context.SetCurrentFieldName(L"a");
    // Combo gives code 5. If the later CheckBox field of the same name had overwritten the record,
    // another number would stand here.
    EXPECT_EQ(5, context.GetCurrentFieldSetting().m_nControlType);
    context.SetCurrentFieldName(L"b");
    EXPECT_EQ(8, context.GetCurrentFieldSetting().m_nControlType);
    // The write goes through the returned reference and the next call reads it back, so the getter
    // has to return the stored record and not a copy.
    context.GetCurrentFieldSetting().m_bReadOnly = true;
    EXPECT_TRUE(context.GetCurrentFieldSetting().m_bReadOnly) << "a stored record keeps its changes";
}

TEST(DataXmlContext, LoadFailsWithoutRecordsOnTextsThatAreNoCompleteDocument)
{
    const std::string fields = Field("DataType=\"string\"", Control(), "a");
    // The four texts fail at different depths: no XML, a root with nothing in it, a second table
    // after a complete one, and an unknown element after the table. Each runs on a fresh context,
    // so no earlier load can supply a record.
    for (const std::string& text :
         {std::string("not xml at all"), std::string("<ov:Orvex version=\"1.0\"/>"),
          // Rejected after the table was read: it must not open half-read.
          Document(fields, "<ov:Table TableName=\"second\"/>"), Document(fields, "<ov:Unknown/>")}) {
        CDataXmlContext context;
        EXPECT_FALSE(context.LoadXml(text)) << text;
        context.SetCurrentFieldName(L"a");
        // A write to a field without a record is lost at the next call. Had the failed load kept a
        // record for "a", the 3 set here would be read back on the next line instead of 0.
        context.GetCurrentFieldSetting().m_nControlType = 3;
        EXPECT_EQ(0, context.GetCurrentFieldSetting().m_nControlType) << "no record was kept";
    }
}

TEST(DataXmlContext, NewDocumentStartsAnEmptyTable)
{
    CDataXmlContext context;
    ASSERT_TRUE(context.LoadXml(Document(Field("DataType=\"string\"", Control(), "a"))));
    // The name is chosen before the reset, so the last two checks show that the old field can no
    // longer be reached through it.
    context.SetCurrentFieldName(L"a");
    context.NewDocument();

    const _ov__Table* table = context.GetTable();
    ASSERT_NE(nullptr, table);
    EXPECT_TRUE(table->Field.empty());
    ASSERT_NE(nullptr, table->NameField);
    EXPECT_TRUE(table->NameField->empty());
    ASSERT_NE(nullptr, table->TableDesc);
    // The union tag 1 stands for the Content member. It is checked first because reading Content
    // under another tag would read the wrong union member.
    EXPECT_EQ(1, table->TableDesc->__union_MultiLanguageType);
    EXPECT_STREQ(L"", table->TableDesc->union_MultiLanguageType.Content);
    EXPECT_EQ(nullptr, context.FindCurrentField());
    EXPECT_EQ(0, context.GetCurrentFieldSetting().m_nControlType);
}

// A run frees what earlier runs read; the root, which the document object
// keeps, stays the same object and reads the next document.
TEST(DataXmlContext, FreeDocumentsKeepsTheRootAndStartsAnEmptyTable)
{
    CDataXmlContext context;
    // The pointer is taken before the first load, so the later comparisons cover a load, a free
    // and a second load.
    _ov__Orvex* root = context.GetRoot();
    ASSERT_TRUE(context.LoadXml(Document(Field("DataType=\"string\"", Control("Combo"), "a"))));
    context.SetCurrentFieldName(L"a");
    context.FreeDocuments();

    EXPECT_EQ(root, context.GetRoot());
    ASSERT_NE(nullptr, context.GetTable());
    EXPECT_TRUE(context.GetTable()->Field.empty());
    ASSERT_NE(nullptr, context.GetTable()->NameField);
    EXPECT_EQ(nullptr, context.FindCurrentField());
    EXPECT_EQ(0, context.GetCurrentFieldSetting().m_nControlType);

    ASSERT_TRUE(context.LoadXml(Document(Field("DataType=\"string\"", Control("Password"), "b"))));
    EXPECT_EQ(root, context.GetRoot());
    // Exactly one field shows that the second document did not add to the fields of the freed one;
    // leftovers would make it two.
    ASSERT_EQ(1u, context.GetTable()->Field.size());
    context.SetCurrentFieldName(L"b");
    EXPECT_EQ(8, context.GetCurrentFieldSetting().m_nControlType);
}

// A name counts as taken whether it was in the document or came from an earlier column of the same
// import. Skipped columns leave the existing fields as they are.
TEST(DataXmlContext, ImportAppendsOnlyColumnsWhoseNameIsFree)
{
    CDataXmlContext context;
    ASSERT_TRUE(context.LoadXml(Document(Field("DataType=\"string\"", Control(), "B"))));
    COVArrayT columns;
    CHostFieldInfo* key = Column(L"A", L"", 2, true);
    key->m_bNullable = true; // as SQLite reports an "INTEGER PRIMARY KEY"
    columns.Add(key);
    columns.Add(Column(L"B", L"Bee", 6));
    // This "A" is free when the import starts but taken when its turn comes, because the key
    // column was appended just before. The names therefore have to be checked column by column,
    // not once at the start.
    columns.Add(Column(L"A", L"Again", 6));
    context.AppendImportedFields(columns);

    // One stored field plus one import makes two: "B" is held by the document and the second "A"
    // by the first. The new field stands behind the stored one, at index 1.
    ASSERT_EQ(2u, context.GetTable()->Field.size());
    const _ov__Field& a = *context.GetTable()->Field[1];
    EXPECT_EQ(L"A", a.FieldName);
    EXPECT_EQ(L"A", a.NickName) << "an empty caption gives the name";
    EXPECT_STREQ(L"A", a.DisplayName->union_MultiLanguageType.Content);
    ASSERT_NE(nullptr, a.IsKey);
    EXPECT_TRUE(*a.IsKey);
    // The column was marked nullable, yet being a key decides: IsEmpty is written as false, not
    // left out.
    ASSERT_NE(nullptr, a.IsEmpty) << "a key is never empty";
    EXPECT_FALSE(*a.IsEmpty);
    EXPECT_EQ(ov__ControlType__Hidden, a.Control->Control);
    // The first column appended gets order 10, although it is the second field of the table.
    EXPECT_EQ(10u, a.Control->Order);
    EXPECT_EQ(ov__TkDataType__int, a.DataType);
}

// A single import is followed through every part of the new field: names, control, layout, length,
// rules and the three displays. The column is not marked nullable, which is what makes IsEmpty
// false here.
TEST(DataXmlContext, ImportedKeyColumnGetsTheNewFieldSettings)
{
    CDataXmlContext context;
    context.NewDocument();
    CHostFieldInfo column(L"id", L"编号", 6);
    column.m_bPrimaryKey = true;
    column.m_nLength = 36;
    const _ov__Field* field = context.AppendImportedField(&column, 10);
    ASSERT_NE(nullptr, field);

    EXPECT_EQ(L"编号", field->NickName);
    EXPECT_EQ(ov__ControlType__Hidden, field->Control->Control);
    EXPECT_EQ(10u, field->Control->Order);
    EXPECT_EQ(L"All", field->Control->DefaultShow);
    ASSERT_NE(nullptr, field->Layout->Layout);
    EXPECT_EQ(ov__FieldLayoutType__PerLine, *field->Layout->Layout);
    ASSERT_NE(nullptr, field->Length);
    EXPECT_EQ(36u, *field->Length);
    ASSERT_NE(nullptr, field->IsEmpty);
    EXPECT_FALSE(*field->IsEmpty) << "a column that is not nullable may not be empty";
    // A key is not taken for an automatically counted column; the member stays absent.
    EXPECT_EQ(nullptr, field->IsAutoInc);
    ASSERT_NE(nullptr, field->Constraints);

    // The list, detail and edit displays are all created with tag 0, the automatic kind. They
    // differ in the style: none for the list, Detail and Edit for the other two.
    const ov__FieldDisplayType* displays[] = {field->ListDetail->ListDisplay, field->ListDetail->DetailDisplay,
                                              field->Edit->Display};
    for (const ov__FieldDisplayType* display : displays) {
        ASSERT_NE(nullptr, display);
        EXPECT_EQ(0, display->__union_FieldDisplayType);
        ASSERT_NE(nullptr, display->AutoDisplay);
    }
    EXPECT_EQ(nullptr, displays[0]->AutoDisplay->Style);
    EXPECT_EQ(ov__AutoDisplay_Style__Detail, *displays[1]->AutoDisplay->Style);
    EXPECT_EQ(ov__AutoDisplay_Style__Edit, *displays[2]->AutoDisplay->Style);

    // A null column adds nothing and gives null, and its name does not count as free. The imported
    // column is no longer free either, since its own field now holds the name.
    EXPECT_EQ(nullptr, context.AppendImportedField(nullptr, 20));
    EXPECT_FALSE(context.IsFieldNameFree(nullptr));
    EXPECT_FALSE(context.IsFieldNameFree(&column));
}

TEST(DataXmlContext, ImportedControlKindFollowsTheDataType)
{
    // Of the host types tried, 99, 4 and 6 have controls of their own, while 1, 2 and 3 share the
    // text box.
    const struct {
        int hostType;
        ov__ControlType control;
    } cases[] = {{99, ov__ControlType__Upload}, {4, ov__ControlType__Date}, {6, ov__ControlType__DateTime},
                 {1, ov__ControlType__Text},    {2, ov__ControlType__Text}, {3, ov__ControlType__Text}};
    for (const auto& c : cases) {
        // A new context for each case keeps the name "c" free, so the result can be dereferenced
        // without a null check.
        CDataXmlContext context;
        CHostFieldInfo column(L"c", L"", c.hostType);
        EXPECT_EQ(c.control, context.AppendImportedField(&column, 10)->Control->Control) << c.hostType;
    }
}

TEST(DataXmlContext, LongTextsAreKeptWhole)
{
    CDataXmlContext context;
    // With 300 characters the caption would be cut by a fixed buffer of 256, a loss that a short
    // caption would not show.
    const std::wstring caption(300, L'字');
    CHostFieldInfo column(L"c", caption.c_str(), 6);
    const _ov__Field* field = context.AppendImportedField(&column, 10);
    EXPECT_EQ(caption, field->DisplayName->union_MultiLanguageType.Content);
}

TEST(DataXmlContext, LookupsByCaptionAndNickNameTakeTheShownCaptionOfTheFirstMatch)
{
    CDataXmlContext context;
    // This field goes first in the document, so "a" is Field[1] and "b" is Field[2] in the lines
    // that share the caption.
    const std::string languages = metadata_xml::FieldXml("l").LanguageCaption("en", "shared");
    const std::string text = Document(languages + Field("DataType=\"string\"", Control(), "a") +
                                      Field("DataType=\"string\"", Control(), "b"));
    ASSERT_TRUE(context.LoadXml(text));
    // Both test fields are captioned "<name> caption"; make two share one.
    context.GetTable()->Field[2]->DisplayName->union_MultiLanguageType.Content =
        context.GetTable()->Field[1]->DisplayName->union_MultiLanguageType.Content;

    // Both "a" and "b" now carry this caption, and the one that comes first in the document wins.
    EXPECT_EQ(L"a", context.NickNameFromDisplayName(L"a caption"));
    EXPECT_EQ(L"a caption", context.DisplayNameFromNickName(L"b"));
    // A caption held per language is known by the text the designer shows.
    EXPECT_EQ(L"l", context.NickNameFromDisplayName(L"shared"));
    EXPECT_EQ(L"shared", context.DisplayNameFromNickName(L"l"));
    // An unknown nickname gives an empty text, not an error.
    EXPECT_EQ(L"", context.DisplayNameFromNickName(L"missing"));
}

TEST(DataXmlContext, DisplayTypeNames)
{
    EXPECT_EQ(L"自动", DisplayTypeName(0));
    EXPECT_EQ(L"常规", DisplayTypeName(2));
    EXPECT_EQ(L"时间", DisplayTypeName(8));
    EXPECT_EQ(L"相对日期", DisplayTypeName(19));
    EXPECT_EQ(L"图片上传", DisplayTypeName(18));
    // The codes 1, 15, 16 and 17 are gaps inside the range; -1 and 20 lie just outside it. All get
    // the same fallback text, which differs from the name of code 0.
    for (int code : {1, 15, 16, 17, -1, 20})
        EXPECT_EQ(L"自动显示", DisplayTypeName(code)) << code;
}

TEST(DataXmlContext, DisplayRecordsOfAListReferenceAndOfDecorations)
{
    CDataXmlContext context;
    // The list display wraps a date display in a list reference, and the detail display wraps a
    // time display in a link with its decorations. The records must show both the wrapper's values
    // and those of the display inside.
    const std::string listDetail =
        "<ov:ListDetail><ov:ListDisplay><ov:ListRefDisplay Mode=\"Dialog\" DialogWidth=\"640\" "
        "DialogHeight=\"480\"><ov:DateDisplay Format=\"yy/MM/dd\"/></ov:ListRefDisplay></ov:ListDisplay>"
        "<ov:DetailDisplay><ov:LinkDisplay><ov:TimeDisplay Format=\"HH:mm:ss\"/>"
        "<ov:HtmlFontStyleDisplay Style=\"Bold\"/><ov:HtmlFontStyleDisplay Style=\"Underline\"/>"
        "<ov:HrefDisplay Target=\"_blank\">http://x/</ov:HrefDisplay>"
        "<ov:AppendHintDisplay Position=\"End\" Seperator=\"|\"/></ov:LinkDisplay></ov:DetailDisplay>"
        "</ov:ListDetail>";
    const std::string text = Document(Field("DataType=\"Date\"", Control("Date") + listDetail, "d") +
                                      Field("DataType=\"string\"", Control(), "plain"));
    ASSERT_TRUE(context.LoadXml(text));

    context.SetCurrentFieldName(L"d");
    const CFieldDisplaySetting list = context.GetDisplaySetting(DisplayPageList);
    EXPECT_EQ(1, list.m_nLinkKind);
    EXPECT_EQ(L"Dialog", list.m_strLinkTarget);
    EXPECT_EQ(L"640", list.m_strDialogWidth);
    EXPECT_EQ(L"480", list.m_strDialogHeight);
    EXPECT_EQ(L"yy/MM/dd", list.m_strDateFormat);
    // The document gives only a date format for this page, so the date-time format keeps its
    // default.
    EXPECT_EQ(L"yyyy-MM-dd HH:mm", list.m_strDateTimeFormat);

    const CFieldDisplaySetting detail = context.GetDisplaySetting(DisplayPageDetail);
    EXPECT_TRUE(detail.m_bBold);
    EXPECT_TRUE(detail.m_bUnderline);
    EXPECT_FALSE(detail.m_bItalic);
    EXPECT_EQ(2, detail.m_nLinkKind);
    EXPECT_EQ(L"http://x/", detail.m_strLinkAddress);
    EXPECT_EQ(L"_blank", detail.m_strLinkTarget);
    EXPECT_EQ(L"HH:mm:ss", detail.m_strTimeFormat);
    EXPECT_EQ(2, detail.m_nHintPosition);
    EXPECT_EQ(L"|", detail.m_strSeperator);

    context.SetCurrentFieldName(L"plain");
    // This field was given no display settings, so the record consists of defaults, down to the
    // 800 by 600 dialog.
    const CFieldDisplaySetting fresh = context.GetDisplaySetting(DisplayPageDetail);
    EXPECT_EQ(L"800", fresh.m_strDialogWidth);
    EXPECT_EQ(L"600", fresh.m_strDialogHeight);
    EXPECT_EQ(L"#000000", fresh.m_strColor);
    EXPECT_EQ(L"0.00", fresh.m_strNumberFormat);
}

TEST(DataXmlContext, LookupRecordKeepsTheStoredName)
{
    CDataXmlContext context;
    const std::string search = "<ov:EasySearch RegName=\"demo___qves_customers\"/>";
    ASSERT_TRUE(context.LoadXml(Document(Field("DataType=\"int\"", search + Control("EasySearch"), "c"))));
    context.SetCurrentFieldName(L"c");
    EXPECT_EQ(2, context.GetCurrentFieldSetting().m_nLookupKind);
    // The owner prefix "demo___" remains in the record, unlike in the form model, which holds the
    // bare name.
    EXPECT_EQ(L"demo___qves_customers", context.GetCurrentFieldSetting().m_strLookupName);
}

TEST(DataXmlContext, FieldsWithoutRecordsGetDefaultsThatNothingKeeps)
{
    CDataXmlContext context;
    context.NewDocument();
    // The new table has no field "added", so both getters answer with a default record. Each write
    // below must be gone at the next call, or one field's values would show up on another.
    context.SetCurrentFieldName(L"added");
    context.GetCurrentFieldSetting().m_nControlType = 5;
    context.GetDisplaySetting(DisplayPageList).m_bBold = true;
    EXPECT_EQ(0, context.GetCurrentFieldSetting().m_nControlType);
    EXPECT_FALSE(context.GetDisplaySetting(DisplayPageList).m_bBold);
}

TEST(DataXmlContext, SetOptionalTextCreatesTheMemberWhenAbsent)
{
    CDataXmlContext context;
    std::wstring* member = nullptr;
    // The member pointer is passed by reference, so an absent text can be created and the caller's
    // pointer set to it.
    SetOptionalText(context.GetSoap(), member, L"name");
    ASSERT_NE(nullptr, member);
    EXPECT_EQ(L"name", *member);
    std::wstring* same = member;
    // An empty text does not remove an existing member: the same string object stays and is
    // cleared.
    SetOptionalText(context.GetSoap(), member, CString());
    EXPECT_EQ(same, member);
    EXPECT_TRUE(member->empty());
}

} // namespace
