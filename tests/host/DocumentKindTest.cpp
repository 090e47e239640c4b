// Which binding the host's check and format commands read a file with.

#include <gtest/gtest.h>

#include "host/DocumentKind.h"

using host::DocumentKind;
using host::KindOfDocument;

namespace {

const std::string kProlog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a comment -->\n";

std::string WithFirstChild(const std::string& child)
{
    return kProlog + "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n\t<" + child +
           " a=\"1\"/>\n</ov:Orvex>";
}

TEST(DocumentKind, ObjectIdPrefixDecides)
{
    const std::string table = WithFirstChild("ov:Table");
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

TEST(DocumentKind, NothingWhenNeitherTells)
{
    EXPECT_FALSE(KindOfDocument("a.xml", WithFirstChild("ov:Orders")));
    EXPECT_FALSE(KindOfDocument("a.xml", kProlog + "<ov:Orvex version=\"1.0\"/>"));
    EXPECT_FALSE(KindOfDocument("a.xml", kProlog + "<ov:Orvex version=\"1.0\"></ov:Orvex>"));
    EXPECT_FALSE(KindOfDocument("a.xml", ""));
    EXPECT_FALSE(KindOfDocument("a.xml", "<"));
}

} // namespace
