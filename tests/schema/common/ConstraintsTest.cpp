// Constraint types: the input checks of a field, their order, their values
// and what a stored check must hold.

#include <gtest/gtest.h>

#include "ConstraintsH.h"
#include "tests/schema/BindingCases.h"

using namespace loomer::testing;

namespace {

// Pairs the read and the write function of one root class, in that order, so the shared helpers
// can take a document through both without naming the type themselves.
const Binding<Constraints::_ov__Orvex> kBinding{Constraints::soap_read__ov__Orvex, Constraints::soap_write__ov__Orvex};

// Puts the given checks inside one Constraints element, so a table row shows just the checks it is
// about. The ov:Orvex root around it is not added here.
std::string InConstraints(const std::string& checks)
{
    return "<ov:Constraints>" + checks + "</ov:Constraints>";
}

// Every check once, each as the writer puts it, in the order it writes them.
const char* const kEveryCheckInOrder[] = {
    "<ov:SingleValue></ov:SingleValue>",
    "<ov:ChinaMobile Pattern=\"1\"></ov:ChinaMobile>",
    "<ov:ChinaTelcom></ov:ChinaTelcom>",
    "<ov:ChinaUnicom></ov:ChinaUnicom>",
    "<ov:CurrentDate></ov:CurrentDate>",
    "<ov:Date></ov:Date>",
    "<ov:DateRange LowValue=\"2020-01-01\" HighValue=\"2020-12-31\"></ov:DateRange>",
    "<ov:Double></ov:Double>",
    "<ov:DoubleRange LowValue=\"0.5\" HighValue=\"2.25\"></ov:DoubleRange>",
    "<ov:Email></ov:Email>",
    "<ov:FixLength Length=\"11\"></ov:FixLength>",
    "<ov:Int></ov:Int>",
    "<ov:IntRange LowValue=\"1\" HighValue=\"99\"></ov:IntRange>",
    "<ov:Mobile></ov:Mobile>",
    "<ov:MultipleNotEmpty OtherFields=\"a,b\"></ov:MultipleNotEmpty>",
    "<ov:NotEmpty ForceCheck=\"true\" AutoTrim=\"false\"></ov:NotEmpty>",
    "<ov:PostCode></ov:PostCode>",
    "<ov:Regex Message=\"m\" Pattern=\"^a$\" Options=\"IgnoreCase\"></ov:Regex>",
    "<ov:SFZ></ov:SFZ>",
    "<ov:StringLength Length=\"20\"></ov:StringLength>",
    "<ov:StringMinLength MinLength=\"2\" TrimValue=\"true\"></ov:StringMinLength>",
    "<ov:DateAfter BeforeNickName=\"start\"></ov:DateAfter>",
    "<ov:NumberAfter BeforeNickName=\"low\"></ov:NumberAfter>",
    "<ov:NumberBefore AfterNickName=\"high\"></ov:NumberBefore>",
};

// Joins the table above into one string. For entries A, B, C the result is ABC, or CBA when
// reversed is true, so one table supplies both the shuffled input and the expected output.
std::string EveryCheck(bool reversed)
{
    std::string out;
    for (const char* check : kEveryCheckInOrder)
        out = reversed ? check + out : out + check;
    return out;
}

class ConstraintsWrite : public ::testing::TestWithParam<WriteCase> {};

// The expected text may be a mere fragment, as in the option row that names a single attribute, so
// a row proves only the part of the output it spells out.
TEST_P(ConstraintsWrite, WritesBackWhatItRead)
{
    ExpectRoundTrip(kBinding, GetParam());
}

// A flag counts by its presence: Email holding 0 is still written as an empty Email, so the 0 does
// not switch the check off. Bounds come back in the form they were given, which is why an IntRange
// takes 1.5 and why 99 gains no decimals. Options given as 1 comes back by name, as IgnoreCase. An
// attribute left out stays out, while a length of 0 or an empty Pattern is written.
INSTANTIATE_TEST_SUITE_P(
    Table, ConstraintsWrite,
    ::testing::Values(
        WriteCase{"checks written in their order whatever the input order", InConstraints(EveryCheck(true)),
                  InConstraints(EveryCheck(false))},
        WriteCase{"empty constraints", "<ov:Constraints/>", "<ov:Constraints></ov:Constraints>"},
        WriteCase{"e-mail flag alone", InConstraints("<ov:Email/>"), InConstraints("<ov:Email></ov:Email>")},
        WriteCase{"flag given as 0", InConstraints("<ov:Email>0</ov:Email>"), InConstraints("<ov:Email></ov:Email>")},
        WriteCase{"fixed length 0", InConstraints("<ov:FixLength Length=\"0\"/>"),
                  InConstraints("<ov:FixLength Length=\"0\"></ov:FixLength>")},
        WriteCase{"whole-number bounds stay whole", InConstraints("<ov:IntRange HighValue=\"99\" LowValue=\"1\"/>"),
                  InConstraints("<ov:IntRange LowValue=\"1\" HighValue=\"99\"></ov:IntRange>")},
        WriteCase{"fractional integer bound", InConstraints("<ov:IntRange LowValue=\"1.5\"/>"),
                  InConstraints("<ov:IntRange LowValue=\"1.5\"></ov:IntRange>")},
        WriteCase{"empty pattern and message written", InConstraints("<ov:Regex Message=\"\" Pattern=\"\"/>"),
                  InConstraints("<ov:Regex Message=\"\" Pattern=\"\"></ov:Regex>")},
        WriteCase{"option given as code", InConstraints("<ov:Regex Message=\"m\" Pattern=\"p\" Options=\"1\"/>"),
                  "Options=\"IgnoreCase\""},
        WriteCase{"no maximum length is kept as 0",
                  InConstraints("<ov:StringMinLength MinLength=\"3\"/><ov:StringLength Length=\"0\"/>"),
                  InConstraints("<ov:StringLength Length=\"0\"></ov:StringLength>"
                                "<ov:StringMinLength MinLength=\"3\"></ov:StringMinLength>")},
        WriteCase{"message of a unique check",
                  InConstraints("<ov:SingleValue><ov:Message><ov:Content>重复</ov:Content></ov:Message>"
                                "</ov:SingleValue>"),
                  "<ov:SingleValue><ov:Message><ov:Content>重复</ov:Content></ov:Message></ov:SingleValue>"}));

class ConstraintsRefuse : public ::testing::TestWithParam<BadCase> {};

// Compares the exact error code, so a read that fails for some other reason fails the row too.
TEST_P(ConstraintsRefuse, FailsTheRead)
{
    EXPECT_EQ(GetParam().code, ReadError(kBinding, GetParam().in));
}

// The codes tell the causes apart: SOAP_REQUIRED for an absent attribute, SOAP_TYPE for a value
// that does not fit its type, SOAP_TAG_MISMATCH for an unknown or repeated check. An empty bound
// gives SOAP_EMPTY, although an empty Pattern is accepted by the write table above. Options takes
// a single value, so two valid names together are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ConstraintsRefuse,
    ::testing::Values(
        BadCase{"text in a flag", InConstraints("<ov:Email>x</ov:Email>"), SOAP_TYPE},
        BadCase{"length missing", InConstraints("<ov:FixLength/>"), SOAP_REQUIRED},
        BadCase{"negative length", InConstraints("<ov:StringLength Length=\"-1\"/>"), SOAP_TYPE},
        BadCase{"bound that is no number", InConstraints("<ov:IntRange LowValue=\"a\"/>"), SOAP_TYPE},
        BadCase{"empty bound", InConstraints("<ov:DoubleRange HighValue=\"\"/>"), SOAP_EMPTY},
        BadCase{"two options",
                InConstraints("<ov:Regex Message=\"m\" Pattern=\"p\" Options=\"IgnoreCase Multiline\"/>"), SOAP_TYPE},
        BadCase{"option code out of range", InConstraints("<ov:Regex Message=\"m\" Pattern=\"p\" Options=\"10\"/>"),
                SOAP_TYPE},
        BadCase{"pattern missing", InConstraints("<ov:Regex Message=\"m\"/>"), SOAP_REQUIRED},
        BadCase{"compared field missing", InConstraints("<ov:DateAfter/>"), SOAP_REQUIRED},
        BadCase{"minimum length missing", InConstraints("<ov:StringMinLength TrimValue=\"1\"/>"), SOAP_REQUIRED},
        BadCase{"other field missing", InConstraints("<ov:NumberBefore/>"), SOAP_REQUIRED},
        BadCase{"second check of one kind", InConstraints("<ov:Email/><ov:Email/>"), SOAP_TAG_MISMATCH},
        BadCase{"unknown check", InConstraints("<ov:Phone/>"), SOAP_TAG_MISMATCH}));

TEST(Constraints, ReadsTheFlagsAndTheValues)
{
    // The objects made by the read belong to the gSOAP context and root only points at them.
    // Declaring the context first lets it outlive root.
    loomer::schema::SoapContext ctx;
    Constraints::_ov__Orvex root;
    const std::string xml =
        Document("ov:Orvex", InConstraints("<ov:NumberBefore AfterNickName=\"n\"/><ov:Email/>"
                                           "<ov:Regex Message=\"m\" Pattern=\"p\" Options=\"IgnoreCase\"/>"));
    // The checks below follow pointers that a failed read may leave unset, so the test has to stop
    // here on an error.
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return Constraints::soap_read__ov__Orvex(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    const Constraints::ov__ConstraintsType& checks = *root.Constraints.at(0);
    // A flag check has no value to compare: a pointer that is set means the check is there, and
    // null means it is not.
    EXPECT_NE(nullptr, checks.Email);
    EXPECT_EQ(nullptr, checks.Int);
    ASSERT_NE(nullptr, checks.NumberBefore);
    EXPECT_EQ(L"n", checks.NumberBefore->AfterNickName);
    // Options is optional and therefore a pointer. This must be an ASSERT, because the next line
    // dereferences it.
    ASSERT_NE(nullptr, checks.Regex->Options);
    EXPECT_EQ(1, static_cast<int>(*checks.Regex->Options));
}

// A length range without a maximum writes its maximum as 0, as stored.
TEST(Constraints, LengthRangeWithoutMaximumWritesMaximumZero)
{
    loomer::schema::SoapContext ctx;
    // The context owns what the soap_new functions return, so nothing here is deleted by hand.
    Constraints::ov__ConstraintsType* checks = Constraints::soap_new_ov__ConstraintsType(ctx);
    checks->StringMinLength = Constraints::soap_new__ov__StringMinLength(ctx);
    // MinLength is held as text and Length below as a number, hence the two kinds of literal.
    checks->StringMinLength->MinLength = L"4";
    checks->StringLength = Constraints::soap_new_ov__LengthType(ctx);
    checks->StringLength->Length = 0;
    Constraints::_ov__Orvex root;
    root.Constraints.push_back(checks);
    std::string out;
    ASSERT_EQ(SOAP_OK, loomer::schema::WriteToString(
                           ctx, out, [&](soap* s) { return Constraints::soap_write__ov__Orvex(s, &root); }));
    // The searched text stops before the end of the tag, so the check does not depend on how an
    // empty element is closed.
    EXPECT_NE(std::string::npos, out.find("<ov:StringLength Length=\"0\"")) << out;
    EXPECT_NE(std::string::npos, out.find("<ov:StringMinLength MinLength=\"4\"")) << out;

    // Root holds a pointer to the same checks object, so this change reaches the second write
    // without building the tree again. A maximum of 8 shows that the 0 above came from the stored
    // value.
    checks->StringLength->Length = 8;
    ASSERT_EQ(SOAP_OK, loomer::schema::WriteToString(
                           ctx, out, [&](soap* s) { return Constraints::soap_write__ov__Orvex(s, &root); }));
    EXPECT_NE(std::string::npos, out.find("<ov:StringLength Length=\"8\"")) << out;
}

} // namespace
