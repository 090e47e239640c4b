// Data rights: the choice of rights, owner-based rights and composites.

#include <gtest/gtest.h>

#include "DataRightsH.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::WriteCase;

namespace {

// The binding for these tests. The helpers called with it need both directions, since the write
// tables first read their input and the later tests write objects built by hand.
const loomer::testing::Binding<DataRights::_ov__Orvex> kRights{DataRights::soap_read__ov__Orvex,
                                                               DataRights::soap_write__ov__Orvex};

// Adds the ov:Orvex root. The table rows start at DataRight, and a row may hold several of them
// side by side because the root keeps a list.
std::string Orvex(const std::string& body)
{
    return loomer::testing::Document("ov:Orvex", body);
}

class DataRightsWrite : public ::testing::TestWithParam<WriteCase> {};

// The output is compared with its line breaks and tabs, so the expected strings carry the
// indentation: one tab for DataRight, two for the right inside it, three for what that right
// contains.
TEST_P(DataRightsWrite, WritesBackWhatItRead)
{
    ExpectWrites(kRights, Orvex(GetParam().in), GetParam().out);
}

// A DataRight or RightItem without a right is closed in the short form, while a right that has
// only attributes gets a start and an end tag. Booleans given as 1 or 0 are written as true or
// false, and an absent IsDirect stays absent. The element from another namespace keeps its own
// text unchanged, so its child is not moved to a new line as known children are.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataRightsWrite,
    ::testing::Values(
        WriteCase{"no restriction in the empty form", "<ov:DataRight/>", "\t<ov:DataRight/>\n"},
        WriteCase{"registered right", "<ov:DataRight><ov:RegDataRight>规则</ov:RegDataRight></ov:DataRight>",
                  "<ov:DataRight>\n\t\t<ov:RegDataRight>规则</ov:RegDataRight>\n\t</ov:DataRight>"},
        WriteCase{"owner right without message",
                  "<ov:DataRight><ov:OwnerDataRight NickName=\"CreateId\"/></ov:DataRight>",
                  "<ov:OwnerDataRight NickName=\"CreateId\"></ov:OwnerDataRight>"},
        WriteCase{
            "organisation right with message",
            "<ov:DataRight><ov:OwnerOrgDataRight NickName=\"OrgId\"><ov:ErrorMessage><ov:Content>无权</ov:Content>"
            "</ov:ErrorMessage></ov:OwnerOrgDataRight></ov:DataRight>",
            "<ov:OwnerOrgDataRight NickName=\"OrgId\">\n\t\t\t<ov:ErrorMessage>\n\t\t\t\t<ov:Content>无权</ov:Content>"
            "\n\t\t\t</ov:ErrorMessage>\n\t\t</ov:OwnerOrgDataRight>"},
        WriteCase{"manager right writes IsDirect first",
                  "<ov:DataRight><ov:OrvexManagerDataRight NickName=\"CreateId\" IsDirect=\"1\"/></ov:DataRight>",
                  "<ov:OrvexManagerDataRight IsDirect=\"true\" NickName=\"CreateId\"></ov:OrvexManagerDataRight>"},
        WriteCase{"manager right without IsDirect",
                  "<ov:DataRight><ov:OrvexManagerDataRight NickName=\"CreateId\"/></ov:DataRight>",
                  "<ov:OrvexManagerDataRight NickName=\"CreateId\"></ov:OrvexManagerDataRight>"},
        WriteCase{
            "user and organisation rights below the user",
            "<ov:DataRight><ov:OrvexUserDataRight NickName=\"a\"/></ov:DataRight>"
            "<ov:DataRight><ov:OrvexOrgDataRight NickName=\"b\"/></ov:DataRight>",
            "<ov:OrvexUserDataRight NickName=\"a\"></ov:OrvexUserDataRight>\n\t</ov:DataRight>\n\t<ov:DataRight>\n\t\t"
            "<ov:OrvexOrgDataRight NickName=\"b\"></ov:OrvexOrgDataRight>"},
        WriteCase{"empty right", "<ov:DataRight><ov:EmptyDataRight AllowAll=\"0\"/></ov:DataRight>",
                  "<ov:EmptyDataRight AllowAll=\"false\"></ov:EmptyDataRight>"},
        WriteCase{"unknown right kept as it came",
                  "<ov:DataRight><x:Future xmlns:x=\"urn:other\" k=\"v\"><x:In/></x:Future></ov:DataRight>",
                  "<ov:DataRight>\n\t\t<x:Future xmlns:x=\"urn:other\" k=\"v\"><x:In/></x:Future>\n\t</ov:DataRight>"},
        WriteCase{"composite with an item without right",
                  "<ov:DataRight><ov:CompositeDataRight HasRightIfNoItem=\"1\"><ov:RightItem Style=\"And\"/>"
                  "<ov:RightItem Style=\"Or\"><ov:OwnerDataRight NickName=\"n\"/></ov:RightItem>"
                  "</ov:CompositeDataRight></ov:DataRight>",
                  "<ov:CompositeDataRight HasRightIfNoItem=\"true\">\n\t\t\t<ov:RightItem Style=\"And\"/>\n\t\t\t"
                  "<ov:RightItem Style=\"Or\">\n\t\t\t\t<ov:OwnerDataRight NickName=\"n\"></ov:OwnerDataRight>\n\t\t\t"
                  "</ov:RightItem>\n\t\t</ov:CompositeDataRight>"}));

class DataRightsReject : public ::testing::TestWithParam<BadCase> {};

// The input gets the same root as in the write tests, so the expected code comes from the right
// itself and not from a missing root.
TEST_P(DataRightsReject, FailsTheRead)
{
    ExpectReadFails(kRights, Orvex(GetParam().in), GetParam().code);
}

// A composite needs at least one RightItem, whether it is written in the short form or with a
// start and an end tag, and its lack gives SOAP_OCCURS. A missing attribute gives SOAP_REQUIRED
// instead. DataRight is a choice of one, so a second right inside it is an unexpected tag even
// when it is of the same kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataRightsReject,
    ::testing::Values(
        BadCase{"owner right without field", "<ov:DataRight><ov:OwnerDataRight/></ov:DataRight>", SOAP_REQUIRED},
        BadCase{"manager right without field",
                "<ov:DataRight><ov:OrvexManagerDataRight IsDirect=\"1\"/></ov:DataRight>", SOAP_REQUIRED},
        BadCase{"right item without style",
                "<ov:DataRight><ov:CompositeDataRight><ov:RightItem/></ov:CompositeDataRight></ov:DataRight>",
                SOAP_REQUIRED},
        BadCase{"composite without items", "<ov:DataRight><ov:CompositeDataRight/></ov:DataRight>", SOAP_OCCURS},
        BadCase{"composite with content but no items",
                "<ov:DataRight><ov:CompositeDataRight HasRightIfNoItem=\"1\"></ov:CompositeDataRight></ov:DataRight>",
                SOAP_OCCURS},
        BadCase{"second right after the first",
                "<ov:DataRight><ov:OwnerDataRight NickName=\"a\"/><ov:OwnerDataRight NickName=\"b\"/></ov:DataRight>",
                SOAP_TAG_MISMATCH},
        BadCase{"IsDirect that is no boolean",
                "<ov:DataRight><ov:OrvexManagerDataRight NickName=\"a\" IsDirect=\"yes\"/></ov:DataRight>",
                SOAP_TYPE}));

// These numbers select the member of the union that is valid. Code that switches on them depends
// on the order of the alternatives, so a changed order shows up here.
TEST(DataRights, ReadsTheAlternativeCodes)
{
    loomer::schema::SoapContext ctx;
    DataRights::_ov__Orvex root;
    // Four rights in a fixed order: none, a manager right, an element from another namespace and
    // an organisation right. The indexes below rely on that order.
    const std::string xml = Orvex(
        "<ov:DataRight/><ov:DataRight><ov:OrvexManagerDataRight NickName=\"a\"/></ov:DataRight>"
        "<ov:DataRight><x:F xmlns:x=\"urn:other\"/></ov:DataRight><ov:DataRight><ov:OrvexOrgDataRight NickName=\"b\"/>"
        "</ov:DataRight>");
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return DataRights::soap_read__ov__Orvex(s, &root); }));
    // Guards the indexing below, which has no bounds check of its own.
    ASSERT_EQ(4u, root.DataRight.size());
    EXPECT_EQ(0, root.DataRight[0]->__union_DataRightType);
    EXPECT_EQ(7, root.DataRight[1]->__union_DataRightType);
    // An unknown element does not count as no right: it has a code of its own, 6, while 0 is kept
    // for an empty DataRight.
    EXPECT_EQ(6, root.DataRight[2]->__union_DataRightType);
    EXPECT_EQ(9, root.DataRight[3]->__union_DataRightType);
}

TEST(DataRights, RightWithoutAlternativeIsWrittenInTheEmptyForm)
{
    loomer::schema::SoapContext ctx;
    DataRights::_ov__Orvex root;
    // Left as it was made, with no alternative chosen, to compare with the half-filled right
    // below.
    root.DataRight.push_back(DataRights::soap_new_ov__DataRightType(ctx));
    auto* unset = DataRights::soap_new_ov__DataRightType(ctx);
    unset->__union_DataRightType = 2; // owner right, object never made
    root.DataRight.push_back(unset);
    const std::string written = loomer::testing::ExpectWritesBack(kRights, ctx, root);
    // Looks for the two short forms on consecutive lines, so the test fails if either right is
    // dropped or if the one with code 2 is written as an owner right.
    EXPECT_NE(std::string::npos, written.find("\t<ov:DataRight/>\n\t<ov:DataRight/>\n")) << written;
}

TEST(DataRights, CompositeWithoutItemsFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    DataRights::_ov__Orvex root;
    auto* right = DataRights::soap_new_ov__DataRightType(ctx);
    // The code and the union member have to be set together: 4 tells the writer to take
    // CompositeDataRight, which is filled on the next line but given no items.
    right->__union_DataRightType = 4;
    right->union_DataRightType.CompositeDataRight = DataRights::soap_new__ov__CompositeDataRight(ctx);
    root.DataRight.push_back(right);
    // The writer applies the same rule as the reader and reports the same code, so a composite
    // that could not be read back is not written either.
    loomer::testing::ExpectWriteFails(kRights, ctx, root, SOAP_OCCURS);
}

} // namespace
