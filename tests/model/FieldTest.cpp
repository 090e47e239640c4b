/*
 * Exercises the field model without any window or file: a field's defaults and size limit, the
 * import of a database column into a form, and the small records for displays, links and values.
 * The import cases run AppendImportedField on an empty form and read the result back from the
 * field list of its main table. Several tests change members and then call Reset, which fixes both
 * what it restores and what it leaves alone. Each test builds its own objects, so none depends on
 * the order in which they run.
 */
#include <gtest/gtest.h>

#include "model/FieldImport.h"

using namespace DevicesForm;

TEST(FieldTest, NewFieldCarriesItsDefaults)
{
    const CFieldItem field(L"ID", L"id", L"编号");
    EXPECT_EQ(field.GetName(), L"ID");
    EXPECT_EQ(field.GetDefaultShow(), L"Detail Insert List Update");
    EXPECT_TRUE(field.PlaceHolder);
    EXPECT_EQ(field.HintKind, 1);
    EXPECT_EQ(field.UnitNum, 1);
    EXPECT_EQ(field.QueryMode, 1);
    EXPECT_EQ(field.Align, 1);
    EXPECT_EQ(field.TitleAlign, 1);
    EXPECT_EQ(field.GetCheckValue(), L"1");
    EXPECT_EQ(field.GetUnCheckValue(), L"0");
    EXPECT_TRUE(field.UploadToDatabase && field.ShowFileName && field.BrowserCache);
    EXPECT_FALSE(field.UploadToDisk);
    EXPECT_EQ(field.MaxSize, 10);
    // The same limit seen from both sides: MaxSize 10 is given out as 10 * 1000 = 10000.
    EXPECT_EQ(field.GetDocumentMaxSize(), 10000u);
    EXPECT_FALSE(field.DefaultValue.NeedParse);
    EXPECT_TRUE(field.DefaultValue.SQLInject);
}

// MaxSize holds only whole thousands of the stored number, so the exact number has to survive
// beside it. 2500 shows as MaxSize 2 yet must come back as 2500, not 2000, and 999 shows as 0 yet
// must come back as 999. The getter is asked on a copy, so copying a field must carry the exact
// number too.
TEST(FieldTest, DocumentMaxSizeRoundTripsUnchanged)
{
    // The last value is the largest 32-bit unsigned number; divided by 1000 it is 4294967, which
    // still fits the int of MaxSize.
    for (unsigned stored : {2500u, 10500u, 10000u, 999u, 0u, 4294967295u}) {
        CFieldItem field;
        field.SetDocumentMaxSize(stored);
        EXPECT_EQ(field.MaxSize, static_cast<int>(stored / 1000)) << stored;
        EXPECT_EQ(CFieldItem(field).GetDocumentMaxSize(), stored) << stored;
    }
}

TEST(FieldTest, EditedMaxSizeIsWrittenInWholeMegabytes)
{
    CFieldItem field;
    field.SetDocumentMaxSize(2500);
    // After the load MaxSize is 2. Setting it to 3 makes it disagree with the stored 2500, so the
    // exact number gives way to 3 * 1000.
    field.MaxSize = 3;
    EXPECT_EQ(field.GetDocumentMaxSize(), 3000u);
    // A negative size is written as 0; multiplied and cast to unsigned it would otherwise become a
    // huge limit.
    field.MaxSize = -1;
    EXPECT_EQ(field.GetDocumentMaxSize(), 0u);
    field.Reset();
    EXPECT_EQ(field.GetDocumentMaxSize(), 10000u);
}

TEST(FieldTest, ImportedColumnBecomesAField)
{
    struct Case {
        const wchar_t* caption;
        bool isKey;
        int hostType;
        int dataType;
        int controlKind;
    };
    // Host type 99 ends as binary data with an upload control, but the same type on a key gets the
    // hidden control: being a key outranks the data type. The empty captions test the fallback to
    // the column name.
    const Case cases[] = {
        {L"编号", false, 5, DataTypeString, ControlText}, {L"", false, 2, DataTypeInt, ControlText},
        {L"", false, 4, DataTypeDate, ControlDate},       {L"", false, 6, DataTypeDateTime, ControlDateTime},
        {L"", false, 3, DataTypeDouble, ControlText},     {L"", false, 7, DataTypeBit, ControlText},
        {L"", false, 8, DataTypeLong, ControlText},       {L"", false, 99, DataTypeBinary, ControlUpload},
        {L"", true, 99, DataTypeBinary, ControlHidden},   {L"", true, 2, DataTypeInt, ControlHidden},
    };
    for (const Case& item : cases) {
        CDevicesForm form;
        ImportedColumn column;
        column.m_strName = L"COL";
        column.m_strCaption = item.caption;
        column.m_bIsKey = item.isKey;
        column.m_bIsAutoInc = true;
        // Nullable is set in every case, so a key column that still ends with IsEmpty false shows
        // that the key flag wins over the column's own nullability.
        column.m_bIsNullable = true;
        column.m_nHostType = item.hostType;
        ASSERT_TRUE(AppendImportedField(form, &column, 20));
        // Stops the test unless exactly one field was appended, because the next line takes a
        // reference to element 0.
        ASSERT_EQ(form.m_MainTable.m_Meta.m_vecFields.size(), 1u);
        const CFieldItem& field = form.m_MainTable.m_Meta.m_vecFields[0];
        // NickName and DisplayName both take the caption, or the column name "COL" when the
        // caption is empty.
        const CString nick = *item.caption ? CString(item.caption) : CString(L"COL");
        EXPECT_EQ(field.Name, L"COL");
        EXPECT_EQ(field.NickName, nick);
        EXPECT_EQ(field.DisplayName, nick);
        EXPECT_EQ(field.IsKey, item.isKey);
        EXPECT_TRUE(field.IsAutoInc);
        EXPECT_EQ(field.IsEmpty, !item.isKey) << "a key is never empty";
        EXPECT_EQ(field.Order, 20u);
        EXPECT_EQ(field.DataType, item.dataType) << item.hostType;
        EXPECT_EQ(field.ControlType, item.controlKind) << item.hostType << " key " << item.isKey;
        EXPECT_EQ(field.ListDisplay->DisplayType, 0);
        EXPECT_EQ(field.DetailDisplay->DisplayType, 0);
    }
}

// Calls the control choice directly for data types that the import table above doesn't reach.
TEST(FieldTest, BlobKeyIsHiddenAndOtherTypesGetTheirControl)
{
    EXPECT_EQ(ControlKindForColumn(DataTypeBlob, true), ControlHidden);
    EXPECT_EQ(ControlKindForColumn(DataTypeBlob, false), ControlUpload);
    EXPECT_EQ(ControlKindForColumn(DataTypeGuid, false), ControlLabel);
    EXPECT_EQ(ControlKindForColumn(DataTypeXml, false), ControlText);
}

// A null column is reported by a false return and leaves the form's field list untouched.
TEST(FieldTest, MissingColumnAppendsNothing)
{
    CDevicesForm form;
    EXPECT_FALSE(AppendImportedField(form, nullptr, 10));
    EXPECT_TRUE(form.m_MainTable.m_Meta.m_vecFields.empty());
}

TEST(FieldTest, CopyFieldItemsShiftsFieldsUp)
{
    FieldList fields;
    for (const wchar_t* name : {L"A", L"B", L"C"})
        fields.emplace_back(name, name, name);
    // The destination starts one place before the source, so the ranges overlap. A, B, C becomes
    // B, C and one leftover slot; the returned iterator points at that slot, and the list keeps
    // its old length until the erase.
    auto end = CopyFieldItems(fields.begin() + 1, fields.end(), fields.begin());
    fields.erase(end, fields.end());
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].Name, L"B");
    EXPECT_EQ(fields[1].Name, L"C");
}

TEST(FieldTest, DisplayCountsOneDecorationPerRequestedEntry)
{
    CDispay display;
    EXPECT_EQ(display.CountLinkDecorations(), 0);
    display.Bold = display.Italic = display.StrikeOut = display.Underline = true;
    EXPECT_EQ(display.CountLinkDecorations(), 4);

    CDispay format;
    // The expression's text is still empty here: switching its SQLInject flag off is enough to
    // count as one decoration.
    format.FormatExpression.SQLInject = false;
    EXPECT_EQ(format.CountLinkDecorations(), 1);

    // Five entries count here: the link kind, the colour, the element type, the format expression
    // and the separator.
    CDispay all;
    all.LinkKind = 2;
    all.Color = L"#FF0000";
    all.ElementType = 1;
    all.FormatExpression.Text = L"${x}";
    all.Seperator = L"-";
    all.LinkKind = 2;
    EXPECT_EQ(all.CountLinkDecorations(), 5);
    all.LinkKind = 1; // a list reference is no decoration
    EXPECT_EQ(all.CountLinkDecorations(), 4);
}

// Reset splits the members in two: the display kind and the colour stay as set, while formats,
// abbreviation length and hint position return to their defaults.
TEST(FieldTest, DisplayResetKeepsTheChoiceAndRestoresFormats)
{
    CDispay display;
    display.DisplayType = 9;
    display.Color = L"#000000";
    display.DateFormat = L"yyyy";
    display.AbbrMaxLength = 5;
    display.HintPosition = 1;
    display.Reset();
    EXPECT_EQ(display.DisplayType, 9);
    EXPECT_EQ(display.GetColor(), L"#000000");
    EXPECT_EQ(display.GetDateFormat(), L"yyyy-MM-dd");
    EXPECT_EQ(display.GetDateTimeFormat(), L"yyyy-MM-dd HH:mm");
    EXPECT_EQ(display.AbbrMaxLength, 30);
    EXPECT_EQ(display.GetAbbrString(), L"......");
    EXPECT_EQ(display.GetMaskChar(), L"***");
    EXPECT_EQ(display.GetHrefTarget(), L"_blank");
    EXPECT_EQ(display.GetDialogWidth(), L"800");
    EXPECT_EQ(display.GetDialogHeight(), L"600");
    EXPECT_EQ(display.HintPosition, -1);
}

// IsDefault passes over the caption and the id, so a link with only those set still counts as
// default. A width of "0" differs from the default "800" and does count. Reset restores the width
// but keeps the caption.
TEST(FieldTest, LinkSettingDefaultIgnoresIdentityButNotSize)
{
    CustomUrlSetting link;
    EXPECT_TRUE(link.IsDefault());
    EXPECT_EQ(link.m_strDialogWidth, L"800");
    EXPECT_EQ(link.m_strDialogHeight, L"600");
    EXPECT_EQ(link.m_strStyle, L"List");
    EXPECT_EQ(link.m_nReportMode, 1);
    link.m_strCaption = L"查看";
    link.m_strId = L"user_operator_1";
    EXPECT_TRUE(link.IsDefault());
    link.m_strDialogWidth = L"0";
    EXPECT_FALSE(link.IsDefault());
    link.Reset();
    EXPECT_TRUE(link.IsDefault());
    EXPECT_EQ(link.m_strCaption, L"查看");
}

// The comma goes only between captions: no operator gives an empty string, and a single one gives
// its bare caption.
TEST(FieldTest, OperatorCaptionsJoinWithoutTrailingSeparator)
{
    CustomUrlSettingList operators;
    EXPECT_EQ(JoinOperatorCaptions(operators), L"");
    operators.emplace_back();
    operators.back().m_strCaption = L"审核";
    EXPECT_EQ(JoinOperatorCaptions(operators), L"审核");
    operators.emplace_back();
    operators.back().m_strCaption = L"导出";
    EXPECT_EQ(JoinOperatorCaptions(operators), L"审核,导出");
}

TEST(FieldTest, ValueRecordsStartWithTheirFlags)
{
    const JuelValue value;
    EXPECT_TRUE(value.IsDefault());
    const NamedValue named;
    // NeedParse starts on here, whereas the DefaultValue of a new field starts with it off.
    EXPECT_TRUE(named.NeedParse);
    EXPECT_TRUE(named.SQLInject);
    EXPECT_TRUE(named.Name.IsEmpty() && named.Value.IsEmpty());
}
