// The workflow-creator document: the creator with its contents, records,
// keys and variables, read and written back.

#include <gtest/gtest.h>

#include "WfCreatorH.h"
#include "tests/schema/RoundTrip.h"
#include "tests/schema/workflow/BaseTable.h"

using loomer::testing::BadCase;
using loomer::testing::Binding;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWriteFails;
using loomer::testing::ExpectWrites;
using loomer::testing::OrvexDocument;
using loomer::testing::RoundTrip;
using loomer::testing::WriteCase;

namespace {

// The root's reader and writer as one value, used by the parameterized cases as well as by the
// tests that call RoundTrip and ExpectWriteFails themselves.
const Binding<WfCreator::_ov__Orvex> kCreator{WfCreator::soap_read__ov__Orvex, WfCreator::soap_write__ov__Orvex};

// Both attributes are required on a creator's key, so this is the smallest key that reads.
const std::string kKey = "<ov:Key NickName=\"n\" ParamName=\"p\"/>";
// The smallest content that reads: a resolver and one record with one key. IsMain is left out on
// purpose, so its default, false, shows up in the written text and can be searched for.
const std::string kContent = "<ov:Content><ov:Resolver/><ov:Record>" + kKey + "</ov:Record></ov:Content>";

// A creator document: `attributes` on ov:Creator (RegName unless given),
// `children` inside it.
std::string Creator(const std::string& children, const std::string& attributes = " RegName=\"r\"")
{
    // `attributes` follows the tag name with nothing between, so a caller's text has to begin with
    // a space; an empty string gives a creator without RegName, which one of the refused cases
    // uses.
    return OrvexDocument("<ov:Creator" + attributes + ">" + children + "</ov:Creator>");
}

// `name` and `value` are put in without XML escaping, so they have to be plain text without markup
// characters or quotes.
std::string Variable(const std::string& name, const std::string& value)
{
    return "<ov:ActivitiVariable Name=\"" + name + "\"><ov:Value>" + value + "</ov:Value></ov:ActivitiVariable>";
}

// An empty fixture is enough, as the case comes from GetParam(). It is a type of its own because
// TEST_P and the instantiation below find each other by the fixture's name.
class CreatorWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(CreatorWrites, WritesWhatItReadAndReadsWhatItWrote)
{
    ExpectWrites(kCreator, GetParam().in, GetParam().out);
}

// The first case fixes the whole layout: tabs for depth, and the defaults FillMode None, NeedParse
// false, SQLInject true and IsMain false written out though the input has none of them. The second
// gives its six attributes in the reverse of the written order and turns FillMode 2 into All. Its
// empty Description is written back, while the first case, which has none, gets none. Likewise a
// key with empty texts is accepted, because a required attribute has to be present but may be
// empty.
INSTANTIATE_TEST_SUITE_P(
    Document, CreatorWrites,
    ::testing::Values(
        WriteCase{"least creator with its defaults written", Creator("<ov:WorkflowName/>" + kContent),
                  "<ov:Creator FillMode=\"None\" RegName=\"r\">\n"
                  "\t\t<ov:WorkflowName NeedParse=\"false\" SQLInject=\"true\"/>\n"
                  "\t\t<ov:Content IsMain=\"false\">\n"
                  "\t\t\t<ov:Resolver/>\n"
                  "\t\t\t<ov:Record>\n"
                  "\t\t\t\t<ov:Key NickName=\"n\" ParamName=\"p\"></ov:Key>\n"
                  "\t\t\t</ov:Record>\n"
                  "\t\t</ov:Content>\n"
                  "\t</ov:Creator>"},
        WriteCase{"attributes in order, fill mode by number",
                  Creator("<ov:WorkflowName>w</ov:WorkflowName>" + kContent,
                          " CreateDate=\"d\" Author=\"a\" Description=\"\" RegName=\"r\" Context=\"c\" FillMode=\"2\""),
                  "<ov:Creator FillMode=\"All\" Context=\"c\" RegName=\"r\" Description=\"\" Author=\"a\" "
                  "CreateDate=\"d\">"},
        WriteCase{"main table flag by number",
                  Creator("<ov:WorkflowName/><ov:Content IsMain=\"1\"><ov:Resolver/><ov:Record>" + kKey +
                          "</ov:Record></ov:Content>"),
                  "<ov:Content IsMain=\"true\">"},
        WriteCase{"keys with empty texts",
                  Creator("<ov:WorkflowName/><ov:Content><ov:Resolver/><ov:Record>"
                          "<ov:Key NickName=\"\" ParamName=\"\"/></ov:Record></ov:Content>"),
                  "<ov:Key NickName=\"\" ParamName=\"\"></ov:Key>"},
        WriteCase{"root of another name",
                  OrvexDocument("<ov:Creator RegName=\"r\"><ov:WorkflowName/>" + kContent + "</ov:Creator>",
                                "ov:WorkflowCreator"),
                  "<ov:Orvex xmlns:SOAP-ENV="}),
    loomer::testing::CaseName());

// Variables before the workflow name and between the contents are all read,
// and written back after the name and all contents, in their order.
TEST(Creator, VariablesAreWrittenAfterTheNameAndTheContents)
{
    // IsMain is true here and false by default in kContent, so the two contents can be told apart
    // in the written text.
    const std::string secondContent =
        "<ov:Content IsMain=\"true\"><ov:Resolver/><ov:Record>" + kKey + "</ov:Record></ov:Content>";
    // The input order is variable a, name, first content, variable b, second content. The expected
    // output is name, both contents, then a and b.
    const loomer::testing::RoundTripResult r =
        RoundTrip(kCreator, Creator(Variable("a", "1") + "<ov:WorkflowName>w</ov:WorkflowName>" + kContent +
                                    Variable("b", "2") + secondContent));
    // These stop the test at the first step that failed, with that step's error, since the
    // positions below mean nothing without a written document.
    ASSERT_TRUE(r.readOk) << r.readError;
    ASSERT_TRUE(r.writeOk) << r.writeError;
    ASSERT_TRUE(r.rereadOk) << r.rereadError;
    const std::string& w = r.written;
    const size_t name = w.find("<ov:WorkflowName");
    const size_t first = w.find("<ov:Content IsMain=\"false\"");
    const size_t second = w.find("<ov:Content IsMain=\"true\"");
    const size_t a = w.find("<ov:ActivitiVariable Name=\"a\"");
    const size_t b = w.find("<ov:ActivitiVariable Name=\"b\"");
    // Checking b alone is enough. npos is the largest size_t, so once b is found, the chain name <
    // first < second < a < b can hold only if the other four were found too.
    ASSERT_NE(std::string::npos, b) << w;
    EXPECT_LT(name, first) << w;
    EXPECT_LT(first, second) << w;
    EXPECT_LT(second, a) << w;
    EXPECT_LT(a, b) << w;
    // The first write has already put the variables in their place, so a second pass must change
    // nothing.
    EXPECT_EQ(r.written, r.rewritten);
}

class CreatorRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CreatorRefuses, ReadFails)
{
    ExpectReadFails(kCreator, GetParam().in, GetParam().code);
}

// Each input departs from a readable creator in one point, so the failure can be put down to that
// point. A missing attribute gives SOAP_REQUIRED, a missing child SOAP_OCCURS and a bad value
// SOAP_TYPE. FillMode ends at 2, so 3 is refused, and names are case-sensitive: "all" is not All.
// IsMain takes "1" but not "yes". Cases that name no code leave it to BadCase's default.
INSTANTIATE_TEST_SUITE_P(
    Document, CreatorRefuses,
    ::testing::Values(
        BadCase{"no registration name", Creator("<ov:WorkflowName/>" + kContent, ""), SOAP_REQUIRED},
        BadCase{"no workflow name", Creator(kContent), SOAP_OCCURS},
        BadCase{"no content", Creator("<ov:WorkflowName/>"), SOAP_OCCURS},
        BadCase{"content without a record", Creator("<ov:WorkflowName/><ov:Content><ov:Resolver/></ov:Content>"),
                SOAP_OCCURS},
        BadCase{"content without a resolver",
                Creator("<ov:WorkflowName/><ov:Content><ov:Record>" + kKey + "</ov:Record></ov:Content>"), SOAP_OCCURS},
        BadCase{"record without a key",
                Creator("<ov:WorkflowName/><ov:Content><ov:Resolver/><ov:Record/></ov:Content>"), SOAP_OCCURS},
        BadCase{"key without its parameter name",
                Creator("<ov:WorkflowName/><ov:Content><ov:Resolver/><ov:Record><ov:Key NickName=\"n\"/>"
                        "</ov:Record></ov:Content>"),
                SOAP_REQUIRED},
        BadCase{"fill mode out of range", Creator("<ov:WorkflowName/>" + kContent, " RegName=\"r\" FillMode=\"3\""),
                SOAP_TYPE},
        BadCase{"fill mode in other case", Creator("<ov:WorkflowName/>" + kContent, " RegName=\"r\" FillMode=\"all\""),
                SOAP_TYPE},
        BadCase{"main table flag not a boolean",
                Creator("<ov:WorkflowName/><ov:Content IsMain=\"yes\"><ov:Resolver/><ov:Record>" + kKey +
                        "</ov:Record></ov:Content>"),
                SOAP_TYPE},
        BadCase{"second workflow name", Creator("<ov:WorkflowName/><ov:WorkflowName/>" + kContent)},
        BadCase{"unknown child", Creator("<ov:WorkflowName/>" + kContent + "<ov:Other/>")},
        BadCase{"second creator", OrvexDocument("<ov:Creator RegName=\"r\"><ov:WorkflowName/>" + kContent +
                                                "</ov:Creator><ov:Creator RegName=\"s\"><ov:WorkflowName/>" + kContent +
                                                "</ov:Creator>")},
        BadCase{"variable without a name",
                Creator("<ov:WorkflowName/>" + kContent + "<ov:ActivitiVariable><ov:Value/></ov:ActivitiVariable>"),
                SOAP_REQUIRED},
        BadCase{"variable without a value",
                Creator("<ov:WorkflowName/>" + kContent + "<ov:ActivitiVariable Name=\"a\"></ov:ActivitiVariable>"),
                SOAP_OCCURS},
        BadCase{"variable with two values",
                Creator("<ov:WorkflowName/>" + kContent +
                        "<ov:ActivitiVariable Name=\"a\"><ov:Value/><ov:Value/></ov:ActivitiVariable>")}),
    loomer::testing::CaseName());

// What we write, we read: a record without keys, or a creator without
// contents, fails the write instead of giving a document the reader refuses.
TEST(Creator, WritingWhatTheReaderRefusesFails)
{
    // Declared before root, so it outlives root. gSOAP ties the objects it creates while reading
    // to the context, and the writes below use the same one.
    loomer::schema::SoapContext ctx;
    WfCreator::_ov__Orvex root;
    // Starts from a document that reads, so the changes made below are what the writer objects to.
    ASSERT_EQ(SOAP_OK,
              loomer::schema::ReadFromString(ctx, Creator("<ov:WorkflowName/>" + kContent),
                                             [&](soap* s) { return WfCreator::soap_read__ov__Orvex(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    ASSERT_NE(nullptr, root.Creator);
    // The innermost list goes first: once Content is cleared there is no record left to empty. The
    // creator still has a content and a record here, so the failure comes from the missing key.
    root.Creator->Content[0].Record[0].Key.clear();
    ExpectWriteFails(kCreator, ctx, root, SOAP_OCCURS);
    root.Creator->Content.clear();
    ExpectWriteFails(kCreator, ctx, root, SOAP_OCCURS);
}

TEST(WfCreatorBaseTable, ReadsAndWritesTheNamedTableReference)
{
    loomer::testing::ExpectBaseTableForm(Binding<WfCreator::ov__BaseTableType>{
        WfCreator::soap_read_ov__BaseTableType, WfCreator::soap_write_ov__BaseTableType});
}

} // namespace
