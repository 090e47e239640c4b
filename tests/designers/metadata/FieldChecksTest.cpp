// The checks the table-metadata designer runs before saving and when the
// user leaves a field, over documents read as a run reads them.

#include <gtest/gtest.h>

#include <string>

#include "MetadataFixture.h"
#include "designers/metadata/FieldChecks.h"
#include "frame/SystemTitle.h"
#include "platform/ui/MessageBox.h"

using namespace metadata_testing;

namespace {

// A field with its own name, identifier and caption (no caption element for
// an empty caption text `none`).
std::string NamedField(const std::string& name, const std::string& nick, const std::string& caption,
                       const std::string& attributes = "DataType=\"string\"", const std::string& children = "")
{
    // The builder gathers the parts and turns into XML text only at the return, so callers can
    // join several fields with +.
    metadata_xml::FieldXml field(name);
    field.Nick(nick).Attributes(attributes).AfterControl(children);
    if (caption == "none")
        field.EmptyCaption();
    else
        field.Caption(caption);
    // Converts the builder to a string; the text holds one field and still needs Document() around
    // it before it can be loaded.
    return field;
}

// Attributes of a key field. Cases about another problem give their first field this text, because
// a table without any key fails for that reason alone.
const std::string kKey = "DataType=\"string\" IsKey=\"true\"";

// One broken table and the result expected for it. `row` counts fields from zero, and `entry`
// names the input that is at fault in that row.
struct TableCase {
    const char* what;
    std::string fields;
    const wchar_t* message;
    int row;
    FieldEntry entry;
};

// Holds no state of its own; each case loads its own document in the test body.
class TableCheck : public ::testing::TestWithParam<TableCase> {};

// Every case has exactly one kind of problem, so the message shows which rule fired. The table
// name is filled in, since an empty one would stop the check before it reached the fields.
TEST_P(TableCheck, ReportsTheFirstProblemAndTheFieldToPointAt)
{
    const TableCase& c = GetParam();
    MetadataDocument doc;
    ASSERT_TRUE(doc.context.LoadXml(Document(c.fields)));
    const FieldCheckResult result = CheckTableFields(L"orders", doc.context.GetTable());
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(CString(c.message), result.message);
    EXPECT_EQ(c.row, result.row);
    EXPECT_EQ(c.entry, result.entry);
    EXPECT_EQ(static_cast<unsigned>(MB_ICONWARNING), result.icon);
    EXPECT_TRUE(result.caption.IsEmpty()) << "the whole-table check uses the system title";
}

// A duplicate points at the first field of the pair, row 0, not at the later one that repeats it.
// The xml case points at row 1, because f1 passes. A missing key belongs to no single input, so
// its entry is None. A field without a caption is named by its field name in the message: 【field1】
// instead of 【字段1】.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCheck,
    ::testing::Values(
        TableCase{"duplicate field name", NamedField("field1", "a", "字段1", kKey) + NamedField("field1", "b", "字段2"),
                  L"【字段1】的字段名称【field1】已存在，请重新设置！", 0, FieldEntry::FieldName},
        TableCase{"duplicate name of a field without caption",
                  NamedField("field1", "a", "none", kKey) + NamedField("field1", "b", "字段2"),
                  L"【field1】的字段名称【field1】已存在，请重新设置！", 0, FieldEntry::FieldName},
        TableCase{"duplicate identifier", NamedField("f1", "a", "字段1", kKey) + NamedField("f2", "a", "字段2"),
                  L"【字段1】的字段标识【a】已存在，请重新设置！", 0, FieldEntry::NickName},
        TableCase{"invalid identifier", NamedField("f1", "1a", "字段1", kKey),
                  L"字段标识设置规则如下：\n<1>. 标识不能为空；\n<2>. 标识只能包含英文字母、数字、下划线；\n<3>. "
                  L"标识不能为纯数字；\n<4>. 标识不能以下划线或数字开头；",
                  0, FieldEntry::NickName},
        TableCase{"empty caption", NamedField("f1", "a", "", kKey), L"显示名称不能为空！", 0, FieldEntry::DisplayName},
        TableCase{"duplicate caption", NamedField("f1", "a", "字段", kKey) + NamedField("f2", "b", "字段"),
                  L"显示名称【字段】已存在，请重新设置！", 0, FieldEntry::DisplayName},
        TableCase{"xml data type",
                  NamedField("f1", "a", "字段1", kKey) + NamedField("f2", "b", "字段2", "DataType=\"xml\""),
                  L"字段的数据类型不能为空！", 1, FieldEntry::DataType},
        TableCase{"no key field", NamedField("f1", "a", "字段1") + NamedField("f2", "b", "字段2"),
                  L"一个元数据至少要设置一个主键字段！", 0, FieldEntry::None}),
    [](const auto& info) {
        // Test names may not contain spaces, so "empty caption" becomes "empty_caption". The texts
        // in `what` must stay distinct, since gtest refuses two cases of the same name.
        std::string name = info.param.what;
        for (char& c : name)
            c = (c == ' ') ? '_' : c;
        return name;
    });

// The field in the first half is valid and is a key, so only the empty table name can fail. The
// second half gives a name and takes the fields away. Neither result is about a field: the first
// asks for the focus on the table name, the second points nowhere.
TEST(TableCheckTest, AnEmptyTableNameOrNoFieldsStopFirst)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.context.LoadXml(Document(NamedField("f1", "a", "字段1", kKey))));
    FieldCheckResult result = CheckTableFields(L"", doc.context.GetTable());
    EXPECT_EQ(CString(L"请设置表名称！"), result.message);
    EXPECT_TRUE(result.focusTableName);

    doc.context.NewDocument();
    result = CheckTableFields(L"orders", doc.context.GetTable());
    EXPECT_EQ(CString(L"字段列表为空，请先添加字段后再执行保存操作！"), result.message);
    EXPECT_FALSE(result.PointsAtField());
}

// The key may stand on any row, so the search for it must not stop at the first field. The check
// also edits the table it is given: IsEmpty is an optional attribute held by pointer, and null
// means it is absent. The key field loses it, while the ordinary field keeps its own.
TEST(TableCheckTest, PassesWhenOnlyTheLastFieldIsKeyAndDropsAllowEmptyFromKeys)
{
    MetadataDocument doc;
    // The second field's attributes join up to a string key that also allows empty, the
    // combination the check has to undo.
    ASSERT_TRUE(doc.context.LoadXml(Document(NamedField("f1", "a", "字段1", "DataType=\"string\" IsEmpty=\"true\"") +
                                             NamedField("f2", "b", "字段2", kKey + " IsEmpty=\"true\""))));
    EXPECT_TRUE(CheckTableFields(L"orders", doc.context.GetTable()).passed);
    EXPECT_NE(nullptr, doc.ElementAt(0).IsEmpty);
    EXPECT_EQ(nullptr, doc.ElementAt(1).IsEmpty);
}

// The key field is adjusted as the check passes it, before the empty caption of f2 is found. A
// failed check can therefore leave the table changed. The attribute goes whatever its value is:
// here it says "false" and is dropped too.
TEST(TableCheckTest, AKeyFieldLosesAllowEmptyEvenWhenALaterFieldFails)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.context.LoadXml(
        Document(NamedField("f1", "a", "字段1", kKey + " IsEmpty=\"false\"") + NamedField("f2", "b", ""))));
    EXPECT_FALSE(CheckTableFields(L"orders", doc.context.GetTable()).passed);
    EXPECT_EQ(nullptr, doc.ElementAt(0).IsEmpty);
}

// The last argument of CheckFieldAt is true while the user moves to another field and false when
// leaving the tab. The same duplicate only warns in the first situation and blocks in the second,
// where the entry to return to matters.
TEST(CurrentFieldCheck, DuplicatesWarnWhileChoosingAnotherFieldAndBlockLeavingTheTab)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.context.LoadXml(Document(NamedField("f1", "a", "字段1", kKey) + NamedField("f2", "a", "字段2"))));
    const FieldCheckResult choosing = CheckFieldAt(doc.context.GetTable(), 0, true);
    EXPECT_FALSE(choosing.passed);
    EXPECT_TRUE(choosing.warnOnly);
    EXPECT_EQ(CString(L"【字段1】的字段标识【a】已存在，请重新设置！"), choosing.message);
    EXPECT_EQ(CString(L"唯一性检查"), choosing.caption);

    const FieldCheckResult leaving = CheckFieldAt(doc.context.GetTable(), 0, false);
    EXPECT_FALSE(leaving.warnOnly);
    EXPECT_EQ(FieldEntry::NickName, leaving.entry);
}

// Both fields share name and caption, which shows the order of the checks: the name is reported
// first. An empty caption in the result stands for the system title, while identifier and caption
// duplicates bring their own title.
TEST(CurrentFieldCheck, DuplicateCaptionsAreAUniquenessWarningAndDuplicateNamesUseTheSystemTitle)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.context.LoadXml(Document(NamedField("f1", "a", "字段", kKey) + NamedField("f1", "b", "字段"))));
    FieldCheckResult result = CheckFieldAt(doc.context.GetTable(), 0, false);
    EXPECT_EQ(CString(L"【字段】的字段名称【f1】已存在，请重新设置！"), result.message);
    EXPECT_TRUE(result.caption.IsEmpty());

    // Ends the clash of names, so the check gets as far as the equal captions. It is asked for row
    // 1 this time, so a duplicate is found from either side.
    doc.ElementAt(1).FieldName = L"f2";
    result = CheckFieldAt(doc.context.GetTable(), 1, true);
    EXPECT_EQ(CString(L"显示名称【字段】已存在，请重新设置！"), result.message);
    EXPECT_EQ(CString(L"唯一性检查"), result.caption);
    EXPECT_TRUE(result.warnOnly);
}

// The table has one field, so -1 (no selection) and 1 (one past the end) are both outside and pass
// without a message. An empty field name is not a mere warning: it blocks even while another field
// is being chosen.
TEST(CurrentFieldCheck, PassesOutsideTheTableAndKeepsTheFieldForHardProblems)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.context.LoadXml(Document(NamedField("", "a", "字段1", kKey))));
    EXPECT_TRUE(CheckFieldAt(doc.context.GetTable(), -1, true).passed);
    EXPECT_TRUE(CheckFieldAt(doc.context.GetTable(), 1, true).passed);
    const FieldCheckResult result = CheckFieldAt(doc.context.GetTable(), 0, true);
    EXPECT_EQ(CString(L"字段名称不允许为空！"), result.message);
    EXPECT_FALSE(result.warnOnly);
}

TEST(ControlDataCheck, EachControlKindNeedsItsData)
{
    // A null message means the field passes. Source 1 reads the code table and source 2 the search
    // picker. Kind 5 accepts only a code table, so a filled search picker is still refused; kind
    // 10 is the reverse and refuses a code table. Kind 0 needs no data at all.
    struct Case {
        int kind;
        int source;
        const wchar_t* lookup;
        const wchar_t* message;
    } cases[] = {
        {5, 2, L"search", L"下拉框控件数据不能为空。"},
        {5, 1, L"codes", nullptr},
        {9, 2, L"", L"单选搜索框控件数据不能为空。"},
        {10, 1, L"codes", L"多选搜索框控件数据不能为空。"},
        {11, 1, L"", L"复选框组控件数据不能为空。"},
        {13, 0, L"", L"单控件数据不能为空。"},
        {0, 0, L"", nullptr},
    };
    for (const Case& c : cases) {
        DevicesForm::CFieldItem field(L"f", L"f", L"字段");
        field.ControlType = c.kind;
        field.SourceKind = c.source;
        // Only the lookup that belongs to the source is filled, so a check that read the other one
        // would find it empty.
        field.CodeTable = c.source == 1 ? c.lookup : L"";
        field.EasySearch = c.source == 2 ? c.lookup : L"";
        const FieldCheckResult result = CheckFieldControlData({field});
        EXPECT_EQ(c.message == nullptr, result.passed) << c.kind;
        if (c.message) {
            EXPECT_EQ(CString(c.message), result.message);
            EXPECT_EQ(static_cast<unsigned>(MB_ICONERROR), result.icon);
            EXPECT_EQ(CString(L"f"), result.fieldName);
        }
    }
}

// The four upload fields start out blank, and blank counts as equal, so an untouched upload field
// is refused. Four different names pass; setting the size field to "m", already used for the MIME
// type, fails again.
TEST(ControlDataCheck, CheckValuesAndUploadFieldsMustDiffer)
{
    DevicesForm::CFieldItem check(L"c", L"c", L"勾选");
    check.ControlType = 7;
    check.CheckValue = check.UnCheckValue = L"1";
    EXPECT_EQ(CString(L"复选框选中值和非选中值不能相同。"), CheckFieldControlData({check}).message);

    DevicesForm::CFieldItem upload(L"u", L"u", L"上传");
    upload.ControlType = DevicesForm::ControlUpload;
    EXPECT_EQ(CString(L"数据库设置字段不能相同。"), CheckFieldControlData({upload}).message);
    upload.ServerPathField = L"p";
    upload.ContentField = L"c";
    upload.MimeTypeField = L"m";
    upload.SizeField = L"s";
    EXPECT_TRUE(CheckFieldControlData({upload}).passed);
    upload.SizeField = L"m";
    EXPECT_FALSE(CheckFieldControlData({upload}).passed);
}

// A tail of 40 against a display length of 30 matters only in mode 1; the initial mode ignores
// both lengths. For display type 10 the two values must differ and both be filled, so "1" with an
// empty unticked value is refused as well.
TEST(DisplayCheck, AbbreviationTailAndBooleanValues)
{
    DevicesForm::CFieldItem field(L"f", L"f", L"字段");
    field.ListDisplay->DisplayType = 9;
    field.ListDisplay->AbbrEndLength = 40;
    field.ListDisplay->AbbrMaxLength = 30;
    EXPECT_TRUE(CheckFieldDisplaySettings({field}).passed) << "the End mode takes any lengths";
    field.ListDisplay->AbbrMode = 1;
    FieldCheckResult result = CheckFieldDisplaySettings({field});
    EXPECT_EQ(CString(L"尾部长度不能大于显示长度。"), result.message);
    EXPECT_EQ(1, result.tab);

    field.ListDisplay->DisplayType = 10;
    field.ListDisplay->CheckValue = L"1";
    field.ListDisplay->UncheckValue = L"1";
    EXPECT_EQ(CString(L"勾选值和非勾选值不能相同。"), CheckFieldDisplaySettings({field}).message);
    field.ListDisplay->UncheckValue = L"";
    EXPECT_EQ(CString(L"勾选值和非勾选值不能为空。"), CheckFieldDisplaySettings({field}).message);
}

// Constraint markers count by being there, not by their content, so any content is brought to the
// one empty value. The number 3 is forced in by a cast, which keeps the result from depending on
// how the loader read "0".
TEST(SaveAdjustments, MarkersWrittenEmpty)
{
    MetadataDocument doc;
    ASSERT_TRUE(doc.context.LoadXml(
        Document(NamedField("f1", "a", "字段1", "DataType=\"int\" IsKey=\"true\"",
                            "<ov:Length>10</ov:Length><ov:Constraints><ov:Email>0</ov:Email></ov:Constraints>"))));
    *doc.ElementAt(0).Constraints->Email = static_cast<OVDataXml::ov__EmptyType>(3);
    NormalizeConstraintMarkers(doc.context.GetTable());
    EXPECT_EQ(OVDataXml::ov__EmptyType___x0000, *doc.ElementAt(0).Constraints->Email);
}

// The number is the first gap counted from 1, whatever the order of the fields: {2, 1} gives 3 and
// {1, 3} gives 2. Names, identifiers and captions are counted separately, each against its own
// kind: the identifiers field1 and x leave field2 free.
TEST(NewFieldNames, TakeTheSmallestFreeNumber)
{
    MetadataDocument doc;
    doc.context.NewDocument();
    EXPECT_EQ(L"field1", NextFreeFieldName(doc.context.GetTable(), L"field"));
    ASSERT_TRUE(doc.context.LoadXml(
        Document(NamedField("field2", "field2", "字段2") + NamedField("field1", "field1", "字段1"))));
    EXPECT_EQ(L"field3", NextFreeFieldName(doc.context.GetTable(), L"field"));
    ASSERT_TRUE(
        doc.context.LoadXml(Document(NamedField("field1", "field1", "字段1") + NamedField("field3", "x", "字段3"))));
    EXPECT_EQ(L"field2", NextFreeFieldName(doc.context.GetTable(), L"field"));
    EXPECT_EQ(L"field2", NextFreeNickName(doc.context.GetTable(), L"field"));
    EXPECT_EQ(L"字段2", NextFreeDisplayText(doc.context.GetTable(), L"字段"));
}

} // namespace
