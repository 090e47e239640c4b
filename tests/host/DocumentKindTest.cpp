// Which binding the host's check and format commands read a file with.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/DocumentKind.h"

using host::DocumentKind;
using host::KindOfDocument;

namespace {

// The declaration and the comment stand ahead of the root, so a lookup that took the first "<" for
// the root element would fail on documents built from this.
const std::string kProlog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a comment -->\n";

// The child name goes in as given, prefix included, and no prefix but ov is declared on the root.
// A child such as x:LoomerCodeTableEasySearch therefore has an undeclared prefix and must still be
// told by its name.
std::string WithFirstChild(const std::string& child)
{
    return kProlog + "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n\t<" + child +
           " a=\"1\"/>\n</ov:Orvex>";
}

TEST(DocumentKind, ObjectIdPrefixDecides)
{
    // On its own this content reads as table metadata, so the six cases that pass it succeed only
    // if the name outranks the content.
    const std::string table = WithFirstChild("ov:Table");
    // With empty text the name alone has to decide. The directory in front shows that the prefix
    // is looked for in the last part of the path.
    EXPECT_EQ(DocumentKind::TableMetadata, KindOfDocument("repo/qvd_orders.xml", ""));
    EXPECT_EQ(DocumentKind::CodeTable, KindOfDocument("/tmp/qvct_orders.xml", table));
    EXPECT_EQ(DocumentKind::EasySearch, KindOfDocument("qves_customers.xml", table));
    EXPECT_EQ(DocumentKind::WfCreator, KindOfDocument("qvwc_leave.xml", table));
    EXPECT_EQ(DocumentKind::WfContent, KindOfDocument("qvwr_leave.xml", table));
    EXPECT_EQ(DocumentKind::WfProcess, KindOfDocument("qvwe_leave.xml", table));
    EXPECT_EQ(DocumentKind::Module, KindOfDocument("qvm_orders.xml", table));
}

TEST(DocumentKind, OtherNamesAreToldByTheRootsFirstChild)
{
    EXPECT_EQ(DocumentKind::TableMetadata, KindOfDocument("orders.xml", WithFirstChild("ov:Table")));
    EXPECT_EQ(DocumentKind::CodeTable, KindOfDocument("a.xml", WithFirstChild("ov:KnVolumeBDOCodeTable")));
    EXPECT_EQ(DocumentKind::EasySearch, KindOfDocument("a.xml", WithFirstChild("ov:KnVolumeTreeEasySearch")));
    EXPECT_EQ(DocumentKind::WfCreator, KindOfDocument("a.xml", WithFirstChild("ov:Creator")));
    EXPECT_EQ(DocumentKind::Module, KindOfDocument("a.xml", WithFirstChild("ov:Module")));
    // A search kind named after code tables is a search.
    EXPECT_EQ(DocumentKind::EasySearch, KindOfDocument("a.xml", WithFirstChild("x:LoomerCodeTableEasySearch")));
}

std::string ExampleText(const std::string& name)
{
    // LOOMER_SOURCE_TREE has to come from the build as a string. If the file can't be opened
    // nothing is copied and the result is empty, which the caller checks for.
    std::ifstream in(std::string(LOOMER_SOURCE_TREE) + "/examples/repo/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every example document under a name that says nothing reads as the kind
// its object id names: the workflow contents begin with ov:Table as table
// metadata does.
TEST(DocumentKind, ExamplesUnderAnotherNameAreToldByTheirContent)
{
    const std::pair<const char*, DocumentKind> examples[] = {
        {"qvd_customers.xml", DocumentKind::TableMetadata},
        {"qvct_orders.xml", DocumentKind::CodeTable},
        {"qves_customers.xml", DocumentKind::EasySearch},
        {"qvwc_order_approval.xml", DocumentKind::WfCreator},
        {"qvwr_order_approval.xml", DocumentKind::WfContent},
        {"qvwe_order_approval.xml", DocumentKind::WfProcess},
        {"qvm_orders.xml", DocumentKind::Module},
    };
    for (const auto& [name, kind] : examples) {
        const std::string text = ExampleText(name);
        // An unreadable example would otherwise show up as a wrong kind. ASSERT ends the test
        // here, so later examples are not tried, while a kind mismatch below lets the loop go on.
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(kind, KindOfDocument("copy.xml", text)) << name;
    }
}

TEST(DocumentKind, WorkflowContentsAreToldFromTableMetadata)
{
    // The root is left open so that a body can hold several children; the loop adds the end tag.
    const std::string open = kProlog + "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">";
    // The first body has a ">" inside a quoted value, which must not end the tag. In the third,
    // ov:TableResolver is commented out and must not count, or the answer would be WfProcess. The
    // fourth has it as the table's second child, so looking at the first is not enough.
    const std::pair<const char*, DocumentKind> cases[] = {
        {"<ov:Table TableName=\"a>b\"><ov:Field/></ov:Table>", DocumentKind::TableMetadata},
        {"<ov:Table ListStyle=\"Table\" Action=\"Detail\"><ov:SingleXmlMetaData/></ov:Table>", DocumentKind::WfContent},
        {"<ov:Table><!-- <ov:TableResolver/> --><ov:SingleKnXmlMetaData/></ov:Table><ov:PageMaker/>",
         DocumentKind::WfContent},
        {"<ov:Table><ov:Other/><ov:TableResolver/></ov:Table>", DocumentKind::WfProcess},
        {"<ov:FillMode>MainOnly</ov:FillMode><ov:Table/>", DocumentKind::WfProcess},
        {"<ov:PageMaker><ov:PageData><ov:NormalMultiEditData/></ov:PageData></ov:PageMaker>", DocumentKind::WfProcess},
        {"<ov:ActivitiVariable/>", DocumentKind::WfProcess},
    };
    for (const auto& [body, kind] : cases)
        EXPECT_EQ(kind, KindOfDocument("a.xml", open + body + "</ov:Orvex>")) << body;
}

TEST(DocumentKind, NothingWhenNeitherTells)
{
    EXPECT_FALSE(KindOfDocument("a.xml", WithFirstChild("ov:Orders")));
    EXPECT_FALSE(KindOfDocument("a.xml", kProlog + "<ov:Orvex version=\"1.0\"/>"));
    // The next tag after the root's start is its own end tag, which must not pass for a child.
    EXPECT_FALSE(KindOfDocument("a.xml", kProlog + "<ov:Orvex version=\"1.0\"></ov:Orvex>"));
    EXPECT_FALSE(KindOfDocument("a.xml", ""));
    // The text stops before any tag name, so the lookup has to end there with no kind.
    EXPECT_FALSE(KindOfDocument("a.xml", "<"));
}

} // namespace
