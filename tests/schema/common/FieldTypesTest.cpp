// Field settings: hint, layout, list and detail, edit, extension, decoder
// and field references, read and written under a test root.

#include <gtest/gtest.h>

#include "FieldItemsH.h"
#include "FieldTypesH.h"
#include "tests/schema/BindingCases.h"

using namespace loomer::testing;

namespace {

// Runs the field settings through their gSOAP binding: a table of fragments that are read and
// written back, a table of fragments whose read has to fail with a given code, and tests that look
// at the objects in between. Most of it uses kBinding, whose test root has one list for each kind
// of setting. The last test takes the separate FieldItems binding, where alignment is an element
// of its own and follows another spelling than the Align attribute.
const Binding<FieldTypes::_ov__Orvex> kBinding{FieldTypes::soap_read__ov__Orvex, FieldTypes::soap_write__ov__Orvex};

class FieldTypesWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FieldTypesWrite, WritesBackWhatItRead)
{
    ExpectRoundTrip(kBinding, GetParam());
}

// Enumerations are read as a name or a code and written as the name: Search="2" becomes "only",
// Search="1" becomes "false", TitleAlign="2" becomes "right". Some absent attributes gain defaults
// on the way out, such as NeedParse="false" and SQLInject="true" on Updating or DataType="binary"
// on FieldItem, while absent check values stay absent. In Edit, attributes on both sides of
// Updating land in one list, so they come out together after it, with a still before b.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldTypesWrite,
    ::testing::Values(
        WriteCase{"search mode as code", "<ov:ListDetail Search=\"2\"/>",
                  "<ov:ListDetail Search=\"only\"></ov:ListDetail>"},
        WriteCase{"search mode by name", "<ov:ListDetail Search=\"only\"/>",
                  "<ov:ListDetail Search=\"only\"></ov:ListDetail>"},
        WriteCase{"search code 1 is false", "<ov:ListDetail Search=\"1\"/>",
                  "<ov:ListDetail Search=\"false\"></ov:ListDetail>"},
        WriteCase{
            "list detail attributes in member order",
            "<ov:ListDetail Class=\"c\" Search=\"true\" SortField=\"s\" Span=\"1\" TextHead=\"0\" ListWidth=\"80\"/>",
            "<ov:ListDetail ListWidth=\"80\" TextHead=\"false\" Span=\"true\" SortField=\"s\" Search=\"true\" "
            "Class=\"c\"></ov:ListDetail>"},
        WriteCase{"list detail children in member order",
                  "<ov:ListDetail><ov:QueryEndDefaultValue>e</ov:QueryEndDefaultValue>"
                  "<ov:ListDisplay><ov:NormalDisplay/></ov:ListDisplay></ov:ListDetail>",
                  "<ov:ListDetail><ov:ListDisplay><ov:NormalDisplay></ov:NormalDisplay></ov:ListDisplay>"
                  "<ov:QueryEndDefaultValue NeedParse=\"false\" SQLInject=\"true\">e</ov:QueryEndDefaultValue>"
                  "</ov:ListDetail>"},
        WriteCase{"alignment in lower case", "<ov:Extension Align=\"center\" TitleAlign=\"2\"/>",
                  "<ov:Extension Align=\"center\" TitleAlign=\"right\"></ov:Extension>"},
        WriteCase{"absent check values stay out", "<ov:Extension/>", "<ov:Extension></ov:Extension>"},
        WriteCase{"check values as stored", "<ov:Extension UnCheckValue=\"N\" CheckValue=\"1\"/>",
                  "<ov:Extension CheckValue=\"1\" UnCheckValue=\"N\"></ov:Extension>"},
        WriteCase{"hint with its position", "<ov:Hint Position=\"Front\"><ov:Content>提示</ov:Content></ov:Hint>",
                  "<ov:Hint Position=\"Front\"><ov:Content>提示</ov:Content></ov:Hint>"},
        WriteCase{"layout", "<ov:Layout UnitNum=\"2\" Layout=\"PerUnit\"/>",
                  "<ov:Layout Layout=\"PerUnit\" UnitNum=\"2\"></ov:Layout>"},
        WriteCase{"updating with its defaults", "<ov:Updating UpdateKind=\"InsUpd\">v</ov:Updating>",
                  "<ov:Updating UpdateKind=\"InsUpd\" NeedParse=\"false\" SQLInject=\"true\">v</ov:Updating>"},
        WriteCase{
            "attributes joined around updating",
            "<ov:Edit><ov:Attribute Name=\"a\" Value=\"1\"/><ov:Updating UpdateKind=\"Update\"/>"
            "<ov:Attribute Name=\"b\" Value=\"\"/></ov:Edit>",
            "<ov:Updating UpdateKind=\"Update\" NeedParse=\"false\" SQLInject=\"true\"/>"
            "<ov:Attribute Name=\"a\" Value=\"1\"></ov:Attribute><ov:Attribute Name=\"b\" Value=\"\"></ov:Attribute>"
            "</ov:Edit>"},
        WriteCase{"decoder with its related fields",
                  "<ov:CodeTable RegName=\"v___codes\"><ov:AdditionInfo DataNickName=\"d\" DecoderNickName=\"c\"/>"
                  "</ov:CodeTable>",
                  "<ov:CodeTable RegName=\"v___codes\"><ov:AdditionInfo DecoderNickName=\"c\" "
                  "DataNickName=\"d\"></ov:AdditionInfo>"
                  "</ov:CodeTable>"},
        WriteCase{"field item data type always written", "<ov:FieldItem>Name</ov:FieldItem>",
                  "<ov:FieldItem DataType=\"binary\">Name</ov:FieldItem>"}));

class FieldTypesRefuse : public ::testing::TestWithParam<BadCase> {};

TEST_P(FieldTypesRefuse, FailsTheRead)
{
    EXPECT_EQ(GetParam().code, ReadError(kBinding, GetParam().in));
}

// Enumeration names are case-sensitive, so "Center" and "Only" give SOAP_TYPE, and so does
// Align="3", one past the code 2 for "right". Absent attributes give SOAP_REQUIRED, while a hint
// with no Content gives SOAP_OCCURS whether it is self-closed or has an end tag. A second
// ListDisplay is a mismatch because the element may occur once.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldTypesRefuse,
    ::testing::Values(
        BadCase{"alignment capitalised", "<ov:Extension Align=\"Center\"/>", SOAP_TYPE},
        BadCase{"alignment code out of range", "<ov:Extension Align=\"3\"/>", SOAP_TYPE},
        BadCase{"search mode capitalised", "<ov:ListDetail Search=\"Only\"/>", SOAP_TYPE},
        BadCase{"hint without text", "<ov:Hint Position=\"Front\"></ov:Hint>", SOAP_OCCURS},
        BadCase{"hint without text, empty form", "<ov:Hint Position=\"Front\"/>", SOAP_OCCURS},
        BadCase{"decoder without its name", "<ov:CodeTable/>", SOAP_REQUIRED},
        BadCase{"related field without data nick name",
                "<ov:CodeTable RegName=\"r\"><ov:AdditionInfo DecoderNickName=\"c\"/></ov:CodeTable>", SOAP_REQUIRED},
        BadCase{"edit attribute without value", "<ov:Edit><ov:Attribute Name=\"a\"/></ov:Edit>", SOAP_REQUIRED},
        BadCase{"updating without its kind", "<ov:Updating>v</ov:Updating>", SOAP_REQUIRED},
        BadCase{"child inside the layout", "<ov:Layout><ov:Content>x</ov:Content></ov:Layout>", SOAP_TAG_MISMATCH},
        BadCase{"second list display", "<ov:ListDetail><ov:ListDisplay/><ov:ListDisplay/></ov:ListDetail>",
                SOAP_TAG_MISMATCH}));

TEST(FieldTypes, ReadsTheHintPositionCodeAndTheDefaults)
{
    loomer::schema::SoapContext ctx;
    FieldTypes::_ov__Orvex root;
    // The extension carries no attributes, which lets the checks below tell an absent value from a
    // given one.
    const std::string xml = Document("ov:Orvex", "<ov:Hint Position=\"Front\"><ov:Content>c</ov:Content></ov:Hint>"
                                                 "<ov:Extension/><ov:ListDetail Search=\"2\"/>");
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return FieldTypes::soap_read__ov__Orvex(s, &root); }));
    ASSERT_EQ(1u, root.Hint.size());
    // Optional attributes are held through pointers, null when absent, so each is asserted before
    // it is followed. The name "Front" is stored as code 1.
    ASSERT_NE(nullptr, root.Hint[0]->Position);
    EXPECT_EQ(1, static_cast<int>(*root.Hint[0]->Position));
    // Null keeps "not given" apart from an empty string, and it is why the writer can leave both
    // check values out.
    EXPECT_EQ(nullptr, root.Extension[0]->CheckValue);
    EXPECT_EQ(nullptr, root.Extension[0]->UnCheckValue);
    ASSERT_NE(nullptr, root.ListDetail[0]->Search);
    EXPECT_EQ(FieldTypes::ov__ListDetailType_Search__only, *root.ListDetail[0]->Search);
}

// An element declared as a plain field item turns into the derived type when xsi:type says so.
TEST(FieldTypes, ReadsAnActiveFieldItemByItsType)
{
    loomer::schema::SoapContext ctx;
    FieldTypes::_ov__Orvex root;
    // The last argument declares the xsi prefix that the type attribute relies on.
    const std::string xml = Document(
        "ov:Orvex", "<ov:FieldItem xsi:type=\"ov:ActiveFieldItem\" Value=\"v\" DataType=\"int\">F</ov:FieldItem>",
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return FieldTypes::soap_read__ov__Orvex(s, &root); }));
    ASSERT_EQ(1u, root.FieldItem.size());
    // The list is typed as pointers to the base item, so the cast is the proof that the derived
    // object was created; Value is then reached through the derived type.
    auto* active = dynamic_cast<FieldTypes::ov__ActiveFieldItem*>(root.FieldItem[0]);
    ASSERT_NE(nullptr, active);
    ASSERT_NE(nullptr, active->Value);
    EXPECT_EQ(L"v", *active->Value);
    // DataType is a plain value and not a pointer, so there is no null state to check, in keeping
    // with its being written even when the input left it out.
    EXPECT_EQ(FieldTypes::ov__TkDataType__int, active->DataType);
}

// The writer enforces the same rule as the reader: a hint needs its text element, though that text
// may be empty.
TEST(FieldTypes, HintWithoutTextFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    FieldTypes::_ov__Orvex root;
    // A new hint has no alternative chosen in its union, and that is what makes the write below
    // fail.
    root.Hint.push_back(FieldTypes::soap_new_ov__HintDataType(ctx));
    std::string out;
    EXPECT_EQ(SOAP_OCCURS, loomer::schema::WriteToString(
                               ctx, out, [&](soap* s) { return FieldTypes::soap_write__ov__Orvex(s, &root); }));

    // Content takes a wide character pointer, so the empty text sits in a named array whose static
    // storage outlasts the write.
    static wchar_t empty[] = L"";
    // Tag and pointer are set together, since the writer goes by the tag to find the member. The
    // same hint then passes, which shows the choice itself was what it lacked.
    root.Hint[0]->__union_MultiLanguageType = SOAP_UNION_FieldTypes__ov__union_MultiLanguageType_Content;
    root.Hint[0]->union_MultiLanguageType.Content = empty;
    // The context and the string of the failed write are used again, so this also relies on a
    // failed write leaving the context fit for another one.
    EXPECT_EQ(SOAP_OK, loomer::schema::WriteToString(
                           ctx, out, [&](soap* s) { return FieldTypes::soap_write__ov__Orvex(s, &root); }));
    EXPECT_NE(std::string::npos, out.find("<ov:Content/>")) << out;
}

// The same alignment has two spellings: the stand-alone element takes "Center", the Align
// attribute of an extension takes "center", and each refuses the other's form with SOAP_TYPE.
TEST(FieldItems, StandAloneAlignmentIsCapitalised)
{
    const Binding<FieldItems::_ov__Orvex> items{FieldItems::soap_read__ov__Orvex, FieldItems::soap_write__ov__Orvex};
    // Code 2 is accepted in both places but comes back as "Right" here and as "right" in the
    // attribute.
    ExpectRoundTrip(items, WriteCase{"capitalised alignment", "<ov:Align>Center</ov:Align><ov:Align>2</ov:Align>",
                                     "<ov:Align>Center</ov:Align><ov:Align>Right</ov:Align>"});
    // The field reference is checked again because this root is built from the schema part without
    // the other settings.
    ExpectRoundTrip(items, WriteCase{"field reference", "<ov:FieldItem DataType=\"Guid\">id</ov:FieldItem>",
                                     "<ov:FieldItem DataType=\"Guid\">id</ov:FieldItem>"});
    EXPECT_EQ(SOAP_TYPE, ReadError(items, "<ov:Align>center</ov:Align>"));
}

} // namespace
