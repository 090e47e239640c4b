// The display group: nineteen display kinds with their selector codes, the
// automatic display, list references and conditional displays.

#include <gtest/gtest.h>

#include "DisplaysH.h"
#include "tests/schema/BindingCases.h"

using namespace loomer::testing;

namespace {

// Used by the tables below for reading and writing. The kind test also calls the read function
// directly, because it has to look at the objects and not just at the text.
const Binding<Displays::_ov__Orvex> kBinding{Displays::soap_read__ov__Orvex, Displays::soap_write__ov__Orvex};

// One display kind: its code, the element as given and the element as the writer should put it.
// The two texts differ where attributes change order or a number becomes a name.
struct KindCase {
    int code; // the display-type code of the form model; 0 is automatic
    std::string element;
    std::string expected;
};

// GoogleTest uses this operator to print a parameter, so a failing row shows its code. It has to
// stay in the namespace of KindCase to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const KindCase& c)
{
    return os << c.code;
}

class DisplayKind : public ::testing::TestWithParam<KindCase> {};

// Works in two steps: a direct read checks which member was filled, then the same body goes
// through the round trip to check the text. A wrong code is thus reported apart from a wrong
// output.
TEST_P(DisplayKind, ReadsItsSelectorCodeAndWritesItBack)
{
    const KindCase& c = GetParam();
    const std::string body = "<ov:Display>" + c.element + "</ov:Display>";
    loomer::schema::SoapContext ctx;
    Displays::_ov__Orvex root;
    ASSERT_EQ(SOAP_OK,
              loomer::schema::ReadFromString(ctx, Document("ov:Orvex", body),
                                             [&](soap* s) { return Displays::soap_read__ov__Orvex(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    // Exactly one display is expected, and the test must stop otherwise, as the next lines use
    // index 0.
    ASSERT_EQ(1u, root.Display.size());
    EXPECT_EQ(c.code, root.Display[0]->__union_FieldDisplayType);
    // The automatic display is a member beside the choice, not one of its alternatives. Code 0
    // alone would also fit an empty group, so the pointer has to be set for code 0 and null for
    // the codes 1 to 19.
    EXPECT_EQ(c.code == 0, root.Display[0]->AutoDisplay != nullptr);

    // The expected text includes the closing Display tag, so anything written after the element
    // under test fails the row.
    ExpectRoundTrip(kBinding, WriteCase{"display kind", body, "<ov:Display>" + c.expected + "</ov:Display>"});
}

// One row for automatic and one for each code from 1 to 19. Several inputs use a number or another
// attribute order on purpose: AbbrDisplay with MaxLength 30 and DisplayMode 1 is written with
// DisplayMode first and as Middle, and AutoDisplay with Style 1 as Edit. A new alternative put in
// the middle would shift the codes after it and fail their rows.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, DisplayKind,
    ::testing::Values(
        KindCase{0, "<ov:AutoDisplay Style=\"1\"/>", "<ov:AutoDisplay Style=\"Edit\"></ov:AutoDisplay>"},
        KindCase{1, "<ov:StaticDisplay EscapeString=\"1\">静态</ov:StaticDisplay>",
                 "<ov:StaticDisplay EscapeString=\"true\">静态</ov:StaticDisplay>"},
        KindCase{2, "<ov:NormalDisplay EscapeString=\"false\"/>",
                 "<ov:NormalDisplay EscapeString=\"false\"></ov:NormalDisplay>"},
        KindCase{3, "<ov:DoubleDisplay Format=\"0.00\"/>", "<ov:DoubleDisplay Format=\"0.00\"></ov:DoubleDisplay>"},
        KindCase{4, "<ov:DecoderDisplay/>", "<ov:DecoderDisplay></ov:DecoderDisplay>"},
        KindCase{5, "<ov:MultipleDecoderDisplay></ov:MultipleDecoderDisplay>",
                 "<ov:MultipleDecoderDisplay></ov:MultipleDecoderDisplay>"},
        KindCase{6, "<ov:DateTimeDisplay Format=\"yyyy-MM-dd HH:mm\"/>",
                 "<ov:DateTimeDisplay Format=\"yyyy-MM-dd HH:mm\"></ov:DateTimeDisplay>"},
        KindCase{7, "<ov:DateDisplay Format=\"yyyy-MM-dd\"/>",
                 "<ov:DateDisplay Format=\"yyyy-MM-dd\"></ov:DateDisplay>"},
        KindCase{8, "<ov:TimeDisplay Format=\"HH:mm\"/>", "<ov:TimeDisplay Format=\"HH:mm\"></ov:TimeDisplay>"},
        KindCase{9, "<ov:AbbrDisplay MaxLength=\"30\" DisplayMode=\"1\"/>",
                 "<ov:AbbrDisplay DisplayMode=\"Middle\" MaxLength=\"30\"></ov:AbbrDisplay>"},
        KindCase{10, "<ov:CheckedDisplay UncheckValue=\"0\" CheckValue=\"1\"/>",
                 "<ov:CheckedDisplay CheckValue=\"1\" UncheckValue=\"0\"></ov:CheckedDisplay>"},
        KindCase{11, "<ov:MaskDisplay MaskChar=\"***\" HeadLength=\"2\" DisplayMode=\"Head\"/>",
                 "<ov:MaskDisplay DisplayMode=\"Head\" HeadLength=\"2\" MaskChar=\"***\"></ov:MaskDisplay>"},
        KindCase{12, "<ov:MailToDisplay/>", "<ov:MailToDisplay></ov:MailToDisplay>"},
        KindCase{13, "<ov:HttpDisplay Target=\"_blank\"/>", "<ov:HttpDisplay Target=\"_blank\"></ov:HttpDisplay>"},
        KindCase{14, "<ov:UploadDisplay/>", "<ov:UploadDisplay></ov:UploadDisplay>"},
        KindCase{15, "<ov:RegDisplay>reg</ov:RegDisplay>", "<ov:RegDisplay>reg</ov:RegDisplay>"},
        KindCase{16, "<ov:EvaluatorDisplay>${a}</ov:EvaluatorDisplay>",
                 "<ov:EvaluatorDisplay>${a}</ov:EvaluatorDisplay>"},
        KindCase{17, "<ov:ListRefDisplay Mode=\"Dialog\"><ov:DateDisplay/></ov:ListRefDisplay>",
                 "<ov:ListRefDisplay Mode=\"Dialog\"><ov:DateDisplay></ov:DateDisplay></ov:ListRefDisplay>"},
        KindCase{18, "<ov:UploadImgDisplay Class=\"c\" Style=\"s\"/>",
                 "<ov:UploadImgDisplay Style=\"s\" Class=\"c\"></ov:UploadImgDisplay>"},
        KindCase{19, "<ov:RelativeDateDisplay/>", "<ov:RelativeDateDisplay></ov:RelativeDateDisplay>"}));

class DisplaysWrite : public ::testing::TestWithParam<WriteCase> {};

// Covers what the kind test cannot: several members in one group, optional attributes left out,
// and conditional displays, which stand outside a Display element.
TEST_P(DisplaysWrite, WritesBackWhatItRead)
{
    ExpectRoundTrip(kBinding, GetParam());
}

// The output follows the member order, not the input: the chosen display, then LinkDisplay,
// ConditionDisplay and AutoDisplay. In the same way Condition is written ahead of the display of
// its item, and items ahead of Otherwise. A condition read without attributes is written with
// NeedParse false and SQLInject true, so its defaults appear in the output, unlike the absent
// DisplayMode of AbbrDisplay. A marker holding 0 still counts as present.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplaysWrite,
    ::testing::Values(
        WriteCase{"empty group", "<ov:Display/>", "<ov:Display></ov:Display>"},
        WriteCase{"group members in member order",
                  "<ov:Display><ov:AutoDisplay/><ov:ConditionDisplay><ov:Otherwise/></ov:ConditionDisplay>"
                  "<ov:LinkDisplay><ov:NormalDisplay/></ov:LinkDisplay><ov:DateDisplay/></ov:Display>",
                  "<ov:Display><ov:DateDisplay></ov:DateDisplay><ov:LinkDisplay><ov:NormalDisplay></ov:NormalDisplay>"
                  "</ov:LinkDisplay><ov:ConditionDisplay><ov:Otherwise></ov:Otherwise></ov:ConditionDisplay>"
                  "<ov:AutoDisplay></ov:AutoDisplay></ov:Display>"},
        WriteCase{"absent optional attributes stay out", "<ov:Display><ov:AbbrDisplay MaxLength=\"5\"/></ov:Display>",
                  "<ov:AbbrDisplay MaxLength=\"5\"></ov:AbbrDisplay>"},
        WriteCase{
            "a list reference's size as stored",
            "<ov:Display><ov:ListRefDisplay DialogHeight=\"480\"><ov:DateDisplay/></ov:ListRefDisplay></ov:Display>",
            "<ov:ListRefDisplay DialogHeight=\"480\"><ov:DateDisplay></ov:DateDisplay></ov:ListRefDisplay>"},
        WriteCase{"empty static text keeps its flag",
                  "<ov:Display><ov:StaticDisplay EscapeString=\"0\"></ov:StaticDisplay></ov:Display>",
                  "<ov:StaticDisplay EscapeString=\"false\"/>"},
        WriteCase{"marker display given as code 0", "<ov:Display><ov:UploadDisplay>0</ov:UploadDisplay></ov:Display>",
                  "<ov:UploadDisplay></ov:UploadDisplay>"},
        WriteCase{"condition items written before otherwise",
                  "<ov:ConditionDisplay><ov:Otherwise><ov:NormalDisplay/></ov:Otherwise>"
                  "<ov:Item><ov:Condition>a</ov:Condition><ov:DateDisplay/></ov:Item>"
                  "<ov:Item><ov:TimeDisplay/><ov:Condition>b</ov:Condition></ov:Item></ov:ConditionDisplay>",
                  "<ov:ConditionDisplay><ov:Item><ov:Condition NeedParse=\"false\" SQLInject=\"true\">a</ov:Condition>"
                  "<ov:DateDisplay></ov:DateDisplay></ov:Item>"
                  "<ov:Item><ov:Condition NeedParse=\"false\" SQLInject=\"true\">b</ov:Condition>"
                  "<ov:TimeDisplay></ov:TimeDisplay></ov:Item>"
                  "<ov:Otherwise><ov:NormalDisplay></ov:NormalDisplay></ov:Otherwise></ov:ConditionDisplay>"}));

class DisplaysRefuse : public ::testing::TestWithParam<BadCase> {};

TEST_P(DisplaysRefuse, FailsTheRead)
{
    EXPECT_EQ(GetParam().code, ReadError(kBinding, GetParam().in));
}

// A second member of a group fails as an unexpected tag, whether it repeats the same element or is
// another alternative of the choice. Names of enumeration values are case-sensitive, so edit is
// refused where Edit is valid. A conditional display needs its Otherwise, even an empty one, and
// an item needs its Condition. The last row includes an Otherwise so that the missing condition is
// the only cause of its SOAP_OCCURS.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplaysRefuse,
    ::testing::Values(
        BadCase{"second display alternative", "<ov:Display><ov:StaticDisplay/><ov:NormalDisplay/></ov:Display>",
                SOAP_TAG_MISMATCH},
        BadCase{"second link display",
                "<ov:Display><ov:LinkDisplay><ov:NormalDisplay/></ov:LinkDisplay>"
                "<ov:LinkDisplay><ov:NormalDisplay/></ov:LinkDisplay></ov:Display>",
                SOAP_TAG_MISMATCH},
        BadCase{"second automatic display", "<ov:Display><ov:AutoDisplay/><ov:AutoDisplay/></ov:Display>",
                SOAP_TAG_MISMATCH},
        BadCase{"unknown child", "<ov:Display><ov:FancyDisplay/></ov:Display>", SOAP_TAG_MISMATCH},
        BadCase{"abbreviation mode out of range", "<ov:Display><ov:AbbrDisplay DisplayMode=\"2\"/></ov:Display>",
                SOAP_TYPE},
        BadCase{"negative length", "<ov:Display><ov:MaskDisplay FixLength=\"-1\"/></ov:Display>", SOAP_TYPE},
        BadCase{"automatic style by wrong name", "<ov:Display><ov:AutoDisplay Style=\"edit\"/></ov:Display>",
                SOAP_TYPE},
        BadCase{"text in a marker display", "<ov:Display><ov:DecoderDisplay>x</ov:DecoderDisplay></ov:Display>",
                SOAP_TYPE},
        BadCase{"child in an attributes-only display",
                "<ov:Display><ov:NormalDisplay><ov:DateDisplay/></ov:NormalDisplay></ov:Display>", SOAP_TAG_MISMATCH},
        BadCase{"conditional display without otherwise",
                "<ov:ConditionDisplay><ov:Item><ov:Condition>a</ov:Condition></ov:Item></ov:ConditionDisplay>",
                SOAP_OCCURS},
        BadCase{"empty conditional display", "<ov:ConditionDisplay/>", SOAP_OCCURS},
        BadCase{"condition item without condition",
                "<ov:ConditionDisplay><ov:Item><ov:DateDisplay/></ov:Item><ov:Otherwise/></ov:ConditionDisplay>",
                SOAP_OCCURS}));

// Checks the state of an object made in code, not by the reader, so that a list reference without
// a size does not appear to have one.
TEST(Displays, NewListReferenceHoldsNoSize)
{
    loomer::schema::SoapContext ctx;
    Displays::_ov__ListRefDisplay* ref = Displays::soap_new__ov__ListRefDisplay(ctx);
    ASSERT_NE(nullptr, ref);
    // Null means that no size was given, which a number could not tell apart from a stored 0. A
    // size that is set, such as the 480 in the table above, is written as it stands.
    EXPECT_EQ(nullptr, ref->DialogWidth);
    EXPECT_EQ(nullptr, ref->DialogHeight);
    // A list reference has a choice of its own for the display nested in it, apart from the one of
    // the group. Code 0 means none is chosen yet.
    EXPECT_EQ(0, ref->__union_ListRefDisplay);
}

} // namespace
