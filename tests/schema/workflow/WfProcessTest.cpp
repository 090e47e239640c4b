// The workflow-process document: fill mode, tables with their resolvers and
// default values, the page maker with its edit page and scripts, content
// blocks and variables, read and written back.

#include <gtest/gtest.h>

#include "WfProcessH.h"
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

// Same type names as in the other workflow bindings, but this namespace's root has its own
// children: it takes a fill mode directly and refuses a creator.
const Binding<WfProcess::_ov__Orvex> kProcess{WfProcess::soap_read__ov__Orvex, WfProcess::soap_write__ov__Orvex};

const std::string kMetaData = "<ov:SingleXmlMetaData DataXml=\"qvd_a\"/>";
// The smallest content that reads here. Unlike a creator's key, this one has no ParamName and
// holds its value as a child element, so leaving the value out gives SOAP_OCCURS, not
// SOAP_REQUIRED.
const std::string kContent = "<ov:Content><ov:Resolver/><ov:Record><ov:Key NickName=\"n\"><ov:Value>v</ov:Value>"
                             "</ov:Key></ov:Record></ov:Content>";

// The default attributes alone do not make a readable table: a process table also needs its
// resolver, placed after the metadata, so callers that expect success pass both as `children`.
std::string Table(const std::string& children, const std::string& attributes = " ListStyle=\"Table\" Action=\"Insert\"")
{
    return "<ov:Table" + attributes + ">" + children + "</ov:Table>";
}

// Builds the full path down to the edit page, so a case states just the child under test.
std::string EditPage(const std::string& children)
{
    return "<ov:PageMaker><ov:PageData><ov:NormalMultiEditData>" + children +
           "</ov:NormalMultiEditData></ov:PageData></ov:PageMaker>";
}

class ProcessWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProcessWrites, WritesWhatItReadAndReadsWhatItWrote)
{
    ExpectWrites(kProcess, GetParam().in, GetParam().out);
}

// Enumeration numbers depend on the binding: Action 1 is Update here but List in the content
// document. UpdateMode 2 becomes DelIns and IsFix 1 becomes true, and the attributes come out in a
// fixed order, the reverse of this input. Children are regrouped as well: a resolver read between
// default values a and b is written ahead of both, and a fill mode read last is written before the
// table. Default values keep their own order.
INSTANTIATE_TEST_SUITE_P(
    Document, ProcessWrites,
    ::testing::Values(
        WriteCase{"root alone", OrvexDocument(""), "version=\"1.0\"></ov:Orvex>"},
        WriteCase{"fill mode by number", OrvexDocument("<ov:FillMode>1</ov:FillMode>"),
                  "<ov:FillMode>MainOnly</ov:FillMode>"},
        WriteCase{
            "table attributes in order, update mode by number",
            OrvexDocument(Table(kMetaData + "<ov:TableResolver/>",
                                " IsFix=\"1\" UpdateMode=\"2\" Status=\"Update\" Action=\"1\" ListStyle=\"Normal\"")),
            "<ov:Table ListStyle=\"Normal\" Action=\"Update\" Status=\"Update\" UpdateMode=\"DelIns\" "
            "IsFix=\"true\">"},
        WriteCase{"resolver between default values",
                  OrvexDocument(Table(kMetaData + "<ov:DefaultValue NickName=\"a\">1</ov:DefaultValue>"
                                                  "<ov:TableResolver/>"
                                                  "<ov:DefaultValue NickName=\"b\">2</ov:DefaultValue>")),
                  "\t\t<ov:TableResolver/>\n"
                  "\t\t<ov:DefaultValue NeedParse=\"false\" SQLInject=\"true\" NickName=\"a\">1</ov:DefaultValue>\n"
                  "\t\t<ov:DefaultValue NeedParse=\"false\" SQLInject=\"true\" NickName=\"b\">2</ov:DefaultValue>"},
        WriteCase{"children in document order",
                  OrvexDocument(kContent + Table(kMetaData + "<ov:TableResolver/>") + "<ov:FillMode>All</ov:FillMode>"),
                  "\t<ov:FillMode>All</ov:FillMode>\n\t<ov:Table "},
        WriteCase{"script of the process kinds",
                  OrvexDocument("<ov:PageMaker><ov:Script Type=\"Css\">a</ov:Script></ov:PageMaker>"),
                  "<ov:Script Type=\"Css\">a</ov:Script>"}),
    loomer::testing::CaseName());

class ProcessRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(ProcessRefuses, ReadFails)
{
    ExpectReadFails(kProcess, GetParam().in, GetParam().code);
}

// Out-of-range cases use the first number past the last valid one, 3 for both the update mode and
// the fill mode. The fill mode may appear once, so a second one is a tag mismatch even with the
// same value. A script of type DirectCss is refused while Css is accepted, as the process has its
// own list of script kinds.
INSTANTIATE_TEST_SUITE_P(
    Document, ProcessRefuses,
    ::testing::Values(
        // The resolver is taken as the table's metadata, kept as it is; then
        // the table has no resolver.
        BadCase{"table whose first child is its resolver",
                OrvexDocument(Table("<ov:TableResolver/><ov:DefaultValue NickName=\"a\">1</ov:DefaultValue>")),
                SOAP_OCCURS},
        BadCase{"update mode out of range",
                OrvexDocument(Table(kMetaData + "<ov:TableResolver/>",
                                    " ListStyle=\"Table\" Action=\"Insert\" UpdateMode=\"3\"")),
                SOAP_TYPE},
        BadCase{"fill mode out of range", OrvexDocument("<ov:FillMode>3</ov:FillMode>"), SOAP_TYPE},
        BadCase{"second fill mode", OrvexDocument("<ov:FillMode>All</ov:FillMode><ov:FillMode>All</ov:FillMode>"),
                SOAP_TAG_MISMATCH},
        BadCase{"a creator", OrvexDocument("<ov:Creator RegName=\"r\"/>"), SOAP_TAG_MISMATCH},
        BadCase{"script kind of the module",
                OrvexDocument("<ov:PageMaker><ov:Script Type=\"DirectCss\">a</ov:Script></ov:PageMaker>"), SOAP_TYPE},
        BadCase{"control group in the edit page", OrvexDocument(EditPage("<ov:ControlGroup/>")), SOAP_TAG_MISMATCH},
        BadCase{"key without its value",
                OrvexDocument("<ov:Content><ov:Resolver/><ov:Record><ov:Key NickName=\"n\"/></ov:Record></ov:Content>"),
                SOAP_OCCURS},
        BadCase{"content without a record", OrvexDocument("<ov:Content><ov:Resolver/></ov:Content>"), SOAP_OCCURS},
        BadCase{"page data without its edit page",
                OrvexDocument("<ov:PageMaker><ov:PageData></ov:PageData></ov:PageMaker>"), SOAP_OCCURS}),
    loomer::testing::CaseName());

// Variables placed before and between the other children are read and
// written back last, in their order.
TEST(Process, VariablesAreWrittenLast)
{
    // The value is the same for both variables; the name alone tells them apart in the searches
    // below.
    const auto variable = [](const std::string& name) {
        return "<ov:ActivitiVariable Name=\"" + name + "\"><ov:Value>v</ov:Value></ov:ActivitiVariable>";
    };
    // Variable a comes before everything else and b between the two contents, so the writer has to
    // move both.
    const loomer::testing::RoundTripResult r =
        RoundTrip(kProcess, OrvexDocument(variable("a") + "<ov:FillMode>All</ov:FillMode>" + kContent + variable("b") +
                                          kContent));
    ASSERT_TRUE(r.readOk) << r.readError;
    ASSERT_TRUE(r.rereadOk) << r.rereadError << r.written;
    const std::string& w = r.written;
    // The first content is the one to compare with here: if the fill mode precedes it, it precedes
    // both.
    EXPECT_LT(w.find("<ov:FillMode"), w.find("<ov:Content")) << w;
    // rfind takes the last opening tag, so both contents have to end up before variable a. Closing
    // tags do not match, as they start with "</".
    EXPECT_LT(w.rfind("<ov:Content"), w.find("<ov:ActivitiVariable Name=\"a\"")) << w;
    EXPECT_LT(w.find("<ov:ActivitiVariable Name=\"a\""), w.find("<ov:ActivitiVariable Name=\"b\"")) << w;
}

// What we write, we read: a content block without records fails the write.
TEST(Process, WritingAContentWithoutRecordsFails)
{
    // Has to outlive root, whose objects gSOAP ties to the context that read them; the later
    // writes go through it as well.
    loomer::schema::SoapContext ctx;
    WfProcess::_ov__Orvex root;
    ASSERT_EQ(SOAP_OK,
              loomer::schema::ReadFromString(ctx, OrvexDocument(kContent),
                                             [&](soap* s) { return WfProcess::soap_read__ov__Orvex(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    // Stops the test before the indexing below if the content was not read.
    ASSERT_EQ(1u, root.Content.size());
    // The record is still there but has no key, which is the inner of the two limits. This step
    // has to come before the records are cleared, since Record[0] is gone afterwards.
    root.Content[0].Record[0].Key.clear();
    ExpectWriteFails(kProcess, ctx, root, SOAP_OCCURS);
    // Now the content itself lacks a record, so the same code comes from the outer limit.
    root.Content[0].Record.clear();
    ExpectWriteFails(kProcess, ctx, root, SOAP_OCCURS);
}

TEST(WfProcessBaseTable, ReadsAndWritesTheNamedTableReference)
{
    // Runs the shared table of cases on this namespace's own type. A named table reference refuses
    // a resolver, whereas the process document's ov:Table requires one.
    loomer::testing::ExpectBaseTableForm(Binding<WfProcess::ov__BaseTableType>{
        WfProcess::soap_read_ov__BaseTableType, WfProcess::soap_write_ov__BaseTableType});
}

} // namespace
