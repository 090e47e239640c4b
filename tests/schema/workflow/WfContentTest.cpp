// The workflow-content document: its tables with their metadata choice, and
// the page maker with its one detail page, read and written back.

#include <gtest/gtest.h>

#include "WfContentH.h"
#include "tests/schema/RoundTrip.h"
#include "tests/schema/workflow/BaseTable.h"

using loomer::testing::BadCase;
using loomer::testing::Binding;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::OrvexDocument;
using loomer::testing::WriteCase;

namespace {

// Pairs the reader and the writer of one root type so that the shared helpers can run both. The
// namespace picks the binding, since the workflow fragments use the same type names.
const Binding<WfContent::_ov__Orvex> kContent{WfContent::soap_read__ov__Orvex, WfContent::soap_write__ov__Orvex};

const std::string kMetaData = "<ov:SingleXmlMetaData DataXml=\"qvd_a\"/>";

// `attributes` is joined directly to the tag name, so it has to start with a space. The default
// includes Action, without which the read fails.
std::string Table(const std::string& children, const std::string& attributes = " ListStyle=\"Table\" Action=\"Detail\"")
{
    return "<ov:Table" + attributes + ">" + children + "</ov:Table>";
}

class ContentWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ContentWrites, WritesWhatItReadAndReadsWhatItWrote)
{
    ExpectWrites(kContent, GetParam().in, GetParam().out);
}

// The expected text is a fragment of the written document. Numbers are read as positions in an
// enumeration and written as names: Action 1 becomes List and ListStyle 2 becomes None, with
// ListStyle first whatever the input order. In the page maker case the maker is read ahead of two
// tables, yet the fragment shows it written after the second one. A root of another name is read
// too, but goes out as ov:Orvex.
INSTANTIATE_TEST_SUITE_P(
    Document, ContentWrites,
    ::testing::Values(
        WriteCase{"root alone", OrvexDocument(""), "version=\"1.0\"></ov:Orvex>"},
        WriteCase{"table without metadata", OrvexDocument(Table("")),
                  "<ov:Table ListStyle=\"Table\" Action=\"Detail\"/>"},
        WriteCase{"action and list style by number", OrvexDocument(Table("", " Action=\"1\" ListStyle=\"2\"")),
                  "<ov:Table ListStyle=\"None\" Action=\"List\"/>"},
        WriteCase{"another kind of metadata kept as it is",
                  OrvexDocument(Table("<ov:SingleClassMetaData ClassRegName=\"k\"/>")),
                  "<ov:SingleClassMetaData ClassRegName=\"k\"/>"},
        WriteCase{"page maker without page data", OrvexDocument("<ov:PageMaker/>"), "<ov:PageMaker></ov:PageMaker>"},
        WriteCase{"detail page with its defaults",
                  OrvexDocument("<ov:PageMaker><ov:PageData><ov:NormalDetailData/></ov:PageData></ov:PageMaker>"),
                  "<ov:NormalDetailData ShowTitle=\"true\" IgnoreEmptyField=\"true\"></ov:NormalDetailData>"},
        WriteCase{"page maker after the tables",
                  OrvexDocument("<ov:PageMaker/>" + Table("") + Table("", " ListStyle=\"Normal\" Action=\"List\"")),
                  "<ov:Table ListStyle=\"Normal\" Action=\"List\"/>\n\t<ov:PageMaker>"},
        WriteCase{"root of another name", OrvexDocument(Table(""), "ov:WorkflowContent"), "<ov:Orvex xmlns:SOAP-ENV="}),
    loomer::testing::CaseName());

class ContentRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(ContentRefuses, ReadFails)
{
    ExpectReadFails(kContent, GetParam().in, GetParam().code);
}

// The code tells the kind of fault: SOAP_REQUIRED for a missing attribute, SOAP_OCCURS for a
// missing child, SOAP_TYPE for a bad value, SOAP_TAG_MISMATCH for an element with no place left.
// In the resolver case the metadata stands first, so the table's one metadata place is already
// filled when the resolver arrives.
INSTANTIATE_TEST_SUITE_P(
    Document, ContentRefuses,
    ::testing::Values(
        BadCase{"no version", OrvexDocument("", "ov:Orvex", ""), SOAP_REQUIRED},
        BadCase{"table without its action", OrvexDocument(Table("", " ListStyle=\"Table\"")), SOAP_REQUIRED},
        BadCase{"action out of range", OrvexDocument(Table("", " ListStyle=\"Table\" Action=\"2\"")), SOAP_TYPE},
        BadCase{"table with two children", OrvexDocument(Table(kMetaData + kMetaData)), SOAP_TAG_MISMATCH},
        BadCase{"page data without its detail page",
                OrvexDocument("<ov:PageMaker><ov:PageData></ov:PageData></ov:PageMaker>"), SOAP_OCCURS},
        BadCase{"second page maker", OrvexDocument("<ov:PageMaker/><ov:PageMaker/>"), SOAP_TAG_MISMATCH},
        BadCase{"a process table's resolver", OrvexDocument(Table(kMetaData + "<ov:TableResolver/>")),
                SOAP_TAG_MISMATCH}),
    loomer::testing::CaseName());

TEST(WfContentBaseTable, ReadsAndWritesTheNamedTableReference)
{
    // The table reference is read as a document element of its own, so it needs its own pair of
    // functions; the root's binding cannot serve here.
    loomer::testing::ExpectBaseTableForm(Binding<WfContent::ov__BaseTableType>{
        WfContent::soap_read_ov__BaseTableType, WfContent::soap_write_ov__BaseTableType});
}

} // namespace
