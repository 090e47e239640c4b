// The field-list edits over a document and its form model, without a
// window: both lists stay in step, field by field, and after a move or a
// removal every Order is its position times the step.

#include <gtest/gtest.h>

#include "MetadataFixture.h"
#include "designers/metadata/FieldListEdits.h"

using namespace metadata_testing;

namespace {

struct FieldListEdits : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(open.Open(Document(Field("DataType=\"string\" IsKey=\"true\"", Control(), "a") +
                                       Field("DataType=\"int\"", Control("Date"), "b") +
                                       Field("DataType=\"string\"", Control("TextArea"), "c"))));
    }
    OVDataXml::_ov__Table& Table() { return *open.context.GetTable(); }
    DevicesForm::FieldList& Fields() { return open.form.m_MainTable.m_Meta.m_vecFields; }

    // "name:order" of each document field and each model field.
    std::string Layout()
    {
        std::string text;
        for (size_t i = 0; i < Table().Field.size(); ++i)
            text += CString(Table().Field[i]->FieldName).ToUtf8() + ":" +
                    std::to_string(Table().Field[i]->Control->Order) + "/" + Fields()[i].GetName().ToUtf8() + ":" +
                    std::to_string(Fields()[i].Order) + " ";
        return text;
    }

    MetadataDocument open;
};

TEST_F(FieldListEdits, MovesTradeWholeFieldsInBothListsAndRenumber)
{
    // A field renamed before the move keeps its own settings.
    Table().Field[1]->FieldName = L"b2";
    Fields()[1].Name = L"b2";
    EXPECT_EQ(MoveField(open.context.GetSoap(), Table(), Fields(), 1, -1), 0);
    EXPECT_EQ(Layout(), "b2:10/b2:10 a:20/a:20 c:30/c:30 ");
    EXPECT_EQ(Fields()[0].ControlType, DevicesForm::ControlDate);
    EXPECT_EQ(MoveField(open.context.GetSoap(), Table(), Fields(), 1, 1), 2);
    EXPECT_EQ(Layout(), "b2:10/b2:10 c:20/c:20 a:30/a:30 ");
    // Past either end nothing moves.
    EXPECT_EQ(MoveField(open.context.GetSoap(), Table(), Fields(), 0, -1), -1);
    EXPECT_EQ(MoveField(open.context.GetSoap(), Table(), Fields(), 2, 1), -1);
    EXPECT_EQ(MoveField(open.context.GetSoap(), Table(), Fields(), 7, 1), -1);
    EXPECT_EQ(Layout(), "b2:10/b2:10 c:20/c:20 a:30/a:30 ");
}

TEST_F(FieldListEdits, AddAndRemoveKeepBothListsInStep)
{
    // The three fields are stored with the order 10: an added field goes
    // after them, and they keep their numbers.
    EXPECT_EQ(AddField(open.context.GetSoap(), Table(), Fields(), L"字段"), 3);
    EXPECT_EQ(Layout(), "a:10/a:10 b:10/b:10 c:10/c:10 field1:40/field1:40 ");
    EXPECT_EQ(Fields()[3].DisplayName, CString(L"字段1"));
    EXPECT_TRUE(RemoveField(open.context.GetSoap(), Table(), Fields(), 1));
    EXPECT_EQ(Layout(), "a:10/a:10 c:20/c:20 field1:30/field1:30 ");
    EXPECT_FALSE(RemoveField(open.context.GetSoap(), Table(), Fields(), 3));
}

TEST_F(FieldListEdits, TheNameFieldIsChosenByIdentifierWhateverTheOrder)
{
    MoveField(open.context.GetSoap(), Table(), Fields(), 2, -1);
    // The stored "no" names no field: its entry comes after the fields.
    EXPECT_EQ(NameFieldSelection(Table()), 4);
    const NameFieldEntry moved = NameFieldEntryOf(Table().Field[1]);
    EXPECT_EQ(moved.text, CString(L"c caption"));
    EXPECT_EQ(moved.nickName, CString(L"c"));
    EXPECT_EQ(NameFieldEntryOf(nullptr).text, CString());
    ChooseNameField(open.context.GetSoap(), Table(), moved.nickName);
    ASSERT_NE(Table().NameField, nullptr);
    EXPECT_EQ(*Table().NameField, L"c");
    EXPECT_EQ(NameFieldSelection(Table()), 2);
    ChooseNameField(open.context.GetSoap(), Table(), CString());
    EXPECT_EQ(NameFieldSelection(Table()), -1);
}

} // namespace
