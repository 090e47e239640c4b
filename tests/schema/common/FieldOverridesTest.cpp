// Field overrides: fields left out, given new settings or added, and the
// table settings a module or workflow document carries with them.

#include <gtest/gtest.h>

#include "FieldOverridesH.h"
#include "tests/schema/BindingCases.h"

using namespace loomer::testing;

namespace {

// Checks the gSOAP binding for field overrides by reading XML and writing it back, and by
// comparing the error code of a read that has to fail. Two parameterised tables feed small
// fragments through kBinding, which pairs the read and write functions of the test root. The two
// tests after the tables build objects in memory instead, write them with Write and read the text
// back in a second context, so the writer's output is also held against what the reader accepts.
const Binding<FieldOverrides::_ov__Orvex> kBinding{FieldOverrides::soap_read__ov__Orvex,
                                                   FieldOverrides::soap_write__ov__Orvex};

// Kind is given as the code 1 so that the row using this text can check that it comes back as
// "Virtual". The caption and the layout are both present because an added field lacking either one
// is refused with SOAP_OCCURS.
const std::string kAddField =
    "<ov:AddField FieldName=\"f\" DataType=\"int\" Control=\"Combo\" Order=\"3\" Kind=\"1\">"
    "<ov:DisplayName><ov:Content>名</ov:Content></ov:DisplayName><ov:Layout Layout=\"PerLine\"/></ov:AddField>";

class FieldOverridesWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FieldOverridesWrite, WritesBackWhatItRead)
{
    ExpectRoundTrip(kBinding, GetParam());
}

// Rows hold a name, the input and text expected in the output; some expected texts stop inside an
// element, so they are fragments and not whole documents. Inputs shuffle attributes and children
// or use codes, and the output shows the binding's own order and names: PlaceHolder="0"
// Control="5" IsEmpty="1" comes back as IsEmpty="true", Control="Combo", PlaceHolder="false". List
// entries are not sorted: the nick names c, a, b stay c, a, b.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldOverridesWrite,
    ::testing::Values(
        WriteCase{"left-out fields in reading order",
                  "<ov:Except><ov:DelField NickName=\"c\"/><ov:DelField NickName=\"a\"/>"
                  "<ov:DelField NickName=\"b\"/></ov:Except>",
                  "<ov:Except><ov:DelField NickName=\"c\"></ov:DelField><ov:DelField NickName=\"a\"></ov:DelField>"
                  "<ov:DelField NickName=\"b\"></ov:DelField></ov:Except>"},
        WriteCase{"field with only its nick name", "<ov:Override><ov:Field NickName=\"n\"/></ov:Override>",
                  "<ov:Override><ov:Field NickName=\"n\"></ov:Field></ov:Override>"},
        WriteCase{"field attributes before the nick name",
                  "<ov:Override><ov:Field NickName=\"n\" PlaceHolder=\"0\" Control=\"5\" Order=\"2\" IsEmpty=\"1\"/>"
                  "</ov:Override>",
                  "<ov:Field IsEmpty=\"true\" Order=\"2\" Control=\"Combo\" PlaceHolder=\"false\" NickName=\"n\">"},
        WriteCase{"decoder between hint and layout",
                  "<ov:Override><ov:Field NickName=\"n\"><ov:Layout/><ov:EasySearch RegName=\"v___s\"/>"
                  "<ov:Hint><ov:Content>h</ov:Content></ov:Hint></ov:Field></ov:Override>",
                  "<ov:Field NickName=\"n\"><ov:Hint><ov:Content>h</ov:Content></ov:Hint>"
                  "<ov:EasySearch RegName=\"v___s\"></ov:EasySearch><ov:Layout></ov:Layout></ov:Field>"},
        WriteCase{"added field kind given as code", "<ov:Add>" + kAddField + "</ov:Add>",
                  "<ov:Add><ov:AddField FieldName=\"f\" DataType=\"int\" Control=\"Combo\" Order=\"3\" "
                  "Kind=\"Virtual\"><ov:DisplayName><ov:Content>名</ov:Content></ov:DisplayName>"
                  "<ov:Layout Layout=\"PerLine\"></ov:Layout></ov:AddField></ov:Add>"},
        WriteCase{"table settings in member order",
                  "<ov:MetaOverride JsonDataType=\"1\" TableName=\"t\"><ov:Except><ov:DelField NickName=\"x\"/>"
                  "</ov:Except><ov:TableDesc><ov:Content>表</ov:Content></ov:TableDesc></ov:MetaOverride>",
                  "<ov:MetaOverride TableName=\"t\" JsonDataType=\"Object\"><ov:TableDesc><ov:Content>表</ov:Content>"
                  "</ov:TableDesc><ov:Except><ov:DelField NickName=\"x\"></ov:DelField></ov:Except></ov:MetaOverride>"},
        WriteCase{"a field under a left-out element says what it is",
                  "<ov:Except><ov:DelField xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                  "xsi:type=\"ov:FieldType\" NickName=\"n\" Control=\"Date\">"
                  "<ov:Layout UnitNum=\"2\"/></ov:DelField></ov:Except>",
                  "<ov:DelField xsi:type=\"ov:FieldType\" Control=\"Date\" NickName=\"n\">"
                  "<ov:Layout UnitNum=\"2\"></ov:Layout></ov:DelField>"}));

class FieldOverridesRefuse : public ::testing::TestWithParam<BadCase> {};

TEST_P(FieldOverridesRefuse, FailsTheRead)
{
    EXPECT_EQ(GetParam().code, ReadError(kBinding, GetParam().in));
}

// The code tells which rule was broken: SOAP_OCCURS for a child element that has to be there,
// SOAP_REQUIRED for an absent attribute, SOAP_TAG_MISMATCH for an element that has no place at
// that point, SOAP_TYPE for a value outside the enumeration. CodeTable and EasySearch are
// alternatives of one choice, so the second of them is a mismatch. DelField takes a Layout when
// xsi:type names ov:FieldType, and without that type the same child is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldOverridesRefuse,
    ::testing::Values(
        BadCase{"empty left-out list", "<ov:Except/>", SOAP_OCCURS},
        BadCase{"left-out list without fields", "<ov:Except></ov:Except>", SOAP_OCCURS},
        BadCase{"empty override list", "<ov:Override/>", SOAP_OCCURS},
        BadCase{"empty added list", "<ov:Add></ov:Add>", SOAP_OCCURS},
        BadCase{"left-out field without nick name", "<ov:Except><ov:DelField/></ov:Except>", SOAP_REQUIRED},
        BadCase{"left-out field with settings but no type",
                "<ov:Except><ov:DelField NickName=\"n\"><ov:Layout/></ov:DelField></ov:Except>", SOAP_TAG_MISMATCH},
        BadCase{"second decoder",
                "<ov:Override><ov:Field NickName=\"n\"><ov:CodeTable RegName=\"a\"/><ov:EasySearch RegName=\"b\"/>"
                "</ov:Field></ov:Override>",
                SOAP_TAG_MISMATCH},
        BadCase{"added field of kind Data",
                "<ov:Add><ov:AddField FieldName=\"f\" DataType=\"int\" Control=\"Text\" Order=\"1\" Kind=\"Data\">"
                "<ov:DisplayName/><ov:Layout/></ov:AddField></ov:Add>",
                SOAP_TYPE},
        BadCase{"added field without its name",
                "<ov:Add><ov:AddField DataType=\"int\" Control=\"Text\" Order=\"1\" Kind=\"Calc\">"
                "<ov:DisplayName/><ov:Layout/></ov:AddField></ov:Add>",
                SOAP_REQUIRED},
        BadCase{"added field without layout",
                "<ov:Add><ov:AddField FieldName=\"f\" DataType=\"int\" Control=\"Text\" Order=\"1\" Kind=\"Calc\">"
                "<ov:DisplayName/></ov:AddField></ov:Add>",
                SOAP_OCCURS},
        BadCase{"added field without caption",
                "<ov:Add><ov:AddField FieldName=\"f\" DataType=\"int\" Control=\"Text\" Order=\"1\" Kind=\"Calc\">"
                "<ov:Layout/></ov:AddField></ov:Add>",
                SOAP_OCCURS}));

std::string Write(loomer::schema::SoapContext& ctx, const FieldOverrides::_ov__Orvex& root)
{
    std::string out;
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function returning a string. After a failed write the caller still gets whatever text is in
    // out.
    EXPECT_EQ(SOAP_OK, loomer::schema::WriteToString(
                           ctx, out, [&](soap* s) { return FieldOverrides::soap_write__ov__Orvex(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    return out;
}

TEST(FieldOverrides, FieldStoredAsLeftOutFieldReadsBackWithItsSettings)
{
    // Objects made by the soap_new_ functions are managed by this context, so the test deletes
    // none of them and the context has to outlive their use.
    loomer::schema::SoapContext ctx;
    FieldOverrides::ov__FieldType* field = FieldOverrides::soap_new_ov__FieldType(ctx);
    field->NickName = L"amount";
    field->Layout = FieldOverrides::soap_new_ov__LayoutType(ctx);
    // The tag and the union member belong together: the writer picks the member to serialise by
    // the tag, so a pointer stored without it would not be written as a CodeTable.
    field->__union_FieldType = SOAP_UNION_FieldOverrides__ov__union_FieldType_CodeTable;
    field->union_FieldType.CodeTable = FieldOverrides::soap_new_ov__DecoderType(ctx);
    field->union_FieldType.CodeTable->RegName = L"v___codes";
    FieldOverrides::ov__BaseFieldType* plain = FieldOverrides::soap_new_ov__BaseFieldType(ctx);
    plain->NickName = L"other";
    FieldOverrides::_ov__Except* except = FieldOverrides::soap_new__ov__Except(ctx);
    // The list holds pointers to the base type, so a full field and a plain one can stand side by
    // side. The order matters below, where index 0 is the full field and index 1 the plain one.
    except->DelField = {field, plain};
    FieldOverrides::_ov__Orvex root;
    root.Except.push_back(except);
    const std::string written = Write(ctx, root);
    // The type attribute is what lets a reader rebuild the derived object; without it the Layout
    // and CodeTable children would be refused under DelField.
    EXPECT_NE(std::string::npos,
              Unindented(written).find("<ov:DelField xsi:type=\"ov:FieldType\" NickName=\"amount\">"))
        << written;
    EXPECT_NE(std::string::npos, Unindented(written).find("<ov:DelField NickName=\"other\">"))
        << "a plain left-out field carries no type: " << written;

    // A fresh context and root leave the written text as the sole link between the two halves of
    // the test.
    loomer::schema::SoapContext again;
    FieldOverrides::_ov__Orvex reread;
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           again, written, [&](soap* s) { return FieldOverrides::soap_read__ov__Orvex(s, &reread); }))
        << loomer::schema::ErrorText(again) << "\n"
        << written;
    const auto& fields = reread.Except.at(0)->DelField;
    ASSERT_EQ(2u, fields.size());
    // The cast succeeds only if the reader created the derived type named by xsi:type, not merely
    // a base field with the same nick name.
    auto* back = dynamic_cast<FieldOverrides::ov__FieldType*>(fields[0]);
    ASSERT_NE(nullptr, back) << written;
    EXPECT_EQ(L"amount", back->NickName);
    EXPECT_NE(nullptr, back->Layout);
    // An assertion, not an expectation, because the next line reads the union member this tag
    // selects; with another tag the pointer would be misread.
    ASSERT_EQ(SOAP_UNION_FieldOverrides__ov__union_FieldType_CodeTable, back->__union_FieldType);
    EXPECT_EQ(L"v___codes", back->union_FieldType.CodeTable->RegName);
    EXPECT_EQ(nullptr, dynamic_cast<FieldOverrides::ov__FieldType*>(fields[1]));
}

// Sets nothing but the field name, to show that a half-filled object still gives a document the
// reader takes.
TEST(FieldOverrides, AddedFieldWithoutCaptionAndLayoutIsWrittenReadably)
{
    loomer::schema::SoapContext ctx;
    FieldOverrides::_ov__Add* add = FieldOverrides::soap_new__ov__Add(ctx);
    // AddField holds its entries by value, unlike the pointer lists around it, so resizing creates
    // the field with its defaults.
    add->AddField.resize(1);
    add->AddField[0].FieldName = L"calc";
    FieldOverrides::_ov__Orvex root;
    root.Add.push_back(add);
    const std::string written = Write(ctx, root);
    // These values come from the defaults: binary, Text, 0 and Calc. The empty DisplayName is
    // written as an element and not dropped.
    EXPECT_NE(std::string::npos,
              Unindented(written).find("<ov:AddField FieldName=\"calc\" DataType=\"binary\" "
                                       "Control=\"Text\" Order=\"0\" Kind=\"Calc\"><ov:DisplayName/>"))
        << written;

    loomer::schema::SoapContext again;
    FieldOverrides::_ov__Orvex reread;
    // Reading back also covers the layout, which the text check above does not reach: an added
    // field without a DisplayName or a Layout fails the read with SOAP_OCCURS.
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           again, written, [&](soap* s) { return FieldOverrides::soap_read__ov__Orvex(s, &reread); }))
        << loomer::schema::ErrorText(again) << "\n"
        << written;
}

} // namespace
