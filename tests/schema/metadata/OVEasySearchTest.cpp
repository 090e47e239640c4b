// The easy-search document: its search kinds, their children and levels,
// and open content, read and written back.

#include <gtest/gtest.h>

#include "OVEasySearchH.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::Binding;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::OrvexDocument;
using loomer::testing::RoundTrip;
using loomer::testing::WriteCase;

namespace {

// Every case below goes through this pair, so the same generated functions that read a document
// also write it back.
const Binding<OVEasySearch::_ov__Orvex> kEasySearch{OVEasySearch::soap_read__ov__Orvex,
                                                    OVEasySearch::soap_write__ov__Orvex};

// The list display holding `children`.
std::string ListSearch(const std::string& children, const std::string& extra = "")
{
    // `extra` lands inside the start tag right after FileName, so it has to begin with a space, as
    // in " TopCount=\"15\"". It must not repeat RegName, KnVolumeName or FileName, because XML
    // forbids an attribute given twice. `children` goes in unescaped, as markup.
    return "<ov:KnVolumeEasySearch RegName=\"demo___qves_a\" KnVolumeName=\"demo\" FileName=\"qvd_a\"" + extra + ">" +
           children + "</ov:KnVolumeEasySearch>";
}

// `tag` is given without its prefix and used for both the start and the end tag. `levels` is
// markup too; passing an empty string leaves the element without a level, which the read refuses.
std::string Levels(const std::string& tag, const std::string& levels)
{
    return "<ov:" + tag + " TableName=\"t\" RegName=\"r\">" + levels + "</ov:" + tag + ">";
}

// PoorTreeEasySearch is refused without a PoorDbTree and also with an empty one, so the accepted
// case needs this filled tree.
const std::string kPoorDbTree =
    "<ov:PoorDbTree><ov:TableScheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"demo\" FileName=\"qvd_a\"/>"
    "</ov:TableScheme><ov:PoorDbTreeDefine IdField=\"id\" ParentIdField=\"pid\" NameField=\"name\"/></ov:PoorDbTree>";

// `out` is a fragment of the expected text, not a whole document; some fragments stop in the
// middle of the output or right after a start tag. Their tabs and newlines count.
class EasySearchWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(EasySearchWrites, WritesWhatItReadAndReadsWhatItWrote)
{
    ExpectWrites(kEasySearch, GetParam().in, GetParam().out);
}

// Output order is fixed and does not follow the input: SearchMethod, DataRight, FilterSql come
// back as FilterSql, DataRight, SearchMethod, and attributes are reordered likewise. Values are
// normalized, so AllowAll "1" becomes "true", and FilterSql gains its defaults NeedParse="false"
// and SQLInject="true". An element whose xsi:type names the tree kind is written under the tree
// kind's own tag, with OnlyLeafSelected and DataXml kept. Unknown elements beside the kinds stay
// as they came, and a root read under another name is written as ov:Orvex.
INSTANTIATE_TEST_SUITE_P(
    Document, EasySearchWrites,
    ::testing::Values(
        WriteCase{"children in order",
                  OrvexDocument(ListSearch("<ov:SearchMethod>like</ov:SearchMethod>"
                                           "<ov:DataRight><ov:EmptyDataRight AllowAll=\"1\"/></ov:DataRight>"
                                           "<ov:FilterSql>a = 1</ov:FilterSql>")),
                  "\t\t<ov:FilterSql NeedParse=\"false\" SQLInject=\"true\">a = 1</ov:FilterSql>\n"
                  "\t\t<ov:DataRight>\n"
                  "\t\t\t<ov:EmptyDataRight AllowAll=\"true\"></ov:EmptyDataRight>\n"
                  "\t\t</ov:DataRight>\n"
                  "\t\t<ov:SearchMethod>like</ov:SearchMethod>\n"},
        WriteCase{"levels",
                  OrvexDocument(Levels("LoomerLevelCodeTableEasySearch",
                                       "<ov:Level>1</ov:Level><ov:Level>2</ov:Level><ov:Level>3</ov:Level>")),
                  "<ov:LoomerLevelCodeTableEasySearch TableName=\"t\" RegName=\"r\">\n"
                  "\t\t<ov:Level>1</ov:Level>\n\t\t<ov:Level>2</ov:Level>\n\t\t<ov:Level>3</ov:Level>\n"
                  "\t</ov:LoomerLevelCodeTableEasySearch>"},
        WriteCase{"levels of the other element",
                  OrvexDocument(Levels("LoomerLevel0CodeTableEasySearch", "<ov:Level>2</ov:Level>")),
                  "<ov:LoomerLevel0CodeTableEasySearch TableName=\"t\" RegName=\"r\">\n\t\t<ov:Level>2</ov:Level>"},
        WriteCase{"attributes of the list display in order",
                  OrvexDocument(ListSearch("", " DisplayNameExpression=\"e\" NameExpression=\"n\" OrderBy=\"o\" "
                                               "Context=\"demo\" CreateDate=\"d\" Author=\"LedgerlyDesigner\" "
                                               "Description=\"说明\" NameField=\"name\" IdField=\"id\" PyField=\"py\" "
                                               "TopCount=\"15\"")),
                  "<ov:KnVolumeEasySearch KnVolumeName=\"demo\" FileName=\"qvd_a\" TopCount=\"15\" PyField=\"py\" "
                  "IdField=\"id\" NameField=\"name\" RegName=\"demo___qves_a\" Description=\"说明\" "
                  "Author=\"LedgerlyDesigner\" CreateDate=\"d\" Context=\"demo\" OrderBy=\"o\" NameExpression=\"n\" "
                  "DisplayNameExpression=\"e\">"},
        WriteCase{"tree display",
                  OrvexDocument("<ov:KnVolumeTreeEasySearch OnlyLeafSelected=\"1\" RegName=\"r\" KnVolumeName=\"k\" "
                                "FileName=\"f\" TopCount=\"0\"/>"),
                  "<ov:KnVolumeTreeEasySearch OnlyLeafSelected=\"true\" KnVolumeName=\"k\" FileName=\"f\" "
                  "TopCount=\"0\" RegName=\"r\">"},
        WriteCase{"simple tree display",
                  OrvexDocument("<ov:PoorTreeEasySearch RegName=\"r\" OnlyLeafSelected=\"false\">" + kPoorDbTree +
                                "</ov:PoorTreeEasySearch>"),
                  "<ov:PoorTreeEasySearch OnlyLeafSelected=\"false\" RegName=\"r\">\n\t\t<ov:PoorDbTree>"},
        WriteCase{"day change in a cache dependency",
                  OrvexDocument(ListSearch("<ov:CacheDependency><ov:DayChange/></ov:CacheDependency>")),
                  "<ov:DayChange></ov:DayChange>"},
        WriteCase{"open content in place",
                  OrvexDocument("<ov:Note a=\"1\"><ov:Inner>x</ov:Inner></ov:Note>" + ListSearch("") + "<ov:Other/>"),
                  "\t<ov:Note a=\"1\"><ov:Inner>x</ov:Inner></ov:Note>\n\t<ov:KnVolumeEasySearch "},
        WriteCase{"tree kind named by type under the plain kind keeps what the tree adds",
                  OrvexDocument("<ov:LoomerEasySearch xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                "xsi:type=\"ov:LoomerTreeEasySearch\" OnlyLeafSelected=\"true\" DataXml=\"d\" "
                                "RegName=\"r\"/>"),
                  "<ov:LoomerTreeEasySearch OnlyLeafSelected=\"true\" DataXml=\"d\" RegName=\"r\">"},
        WriteCase{"root of another name", OrvexDocument(ListSearch(""), "ov:EasySearch"), "<ov:Orvex xmlns:SOAP-ENV="}),
    loomer::testing::CaseName());

class EasySearchRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(EasySearchRefuses, ReadFails)
{
    // Only the input is passed on, so a case states that the read fails but not with which error
    // code.
    ExpectReadFails(kEasySearch, GetParam().in);
}

// Many cases sit next to an accepted form in the suite above. TopCount takes "0" and "15" but not
// "-1" or "many"; OnlyLeafSelected takes "1" and "false" but not "yes". An unknown element is open
// content directly under the root, yet an error inside a search kind. FilterSql may occur once at
// most, and a level table needs at least one Level.
INSTANTIATE_TEST_SUITE_P(
    Document, EasySearchRefuses,
    ::testing::Values(
        BadCase{"empty text", ""}, BadCase{"no version", OrvexDocument(ListSearch(""), "ov:Orvex", "")},
        BadCase{"no file name", OrvexDocument("<ov:KnVolumeEasySearch RegName=\"r\" KnVolumeName=\"k\"/>")},
        BadCase{"no owner", OrvexDocument("<ov:KnVolumeEasySearch RegName=\"r\" FileName=\"f\"/>")},
        BadCase{"count not a number", OrvexDocument(ListSearch("", " TopCount=\"many\""))},
        BadCase{"negative count", OrvexDocument(ListSearch("", " TopCount=\"-1\""))},
        BadCase{"flag not a boolean",
                OrvexDocument("<ov:KnVolumeTreeEasySearch OnlyLeafSelected=\"yes\" RegName=\"r\" KnVolumeName=\"k\" "
                              "FileName=\"f\"/>")},
        BadCase{"second filter",
                OrvexDocument(ListSearch("<ov:FilterSql>a</ov:FilterSql><ov:FilterSql>b</ov:FilterSql>"))},
        BadCase{"unexpected child of a kind", OrvexDocument(ListSearch("<ov:Unexpected><ov:Inner/></ov:Unexpected>"))},
        BadCase{"no levels", OrvexDocument(Levels("LoomerLevelCodeTableEasySearch", ""))},
        BadCase{"level not a number",
                OrvexDocument(Levels("LoomerLevelCodeTableEasySearch", "<ov:Level>x</ov:Level>"))},
        BadCase{"simple tree without its tree", OrvexDocument("<ov:PoorTreeEasySearch RegName=\"r\"/>")},
        BadCase{"empty tree of a simple tree",
                OrvexDocument("<ov:PoorTreeEasySearch RegName=\"r\"><ov:PoorDbTree/></ov:PoorTreeEasySearch>")}),
    loomer::testing::CaseName());

TEST(EasySearch, LevelsReadAsAList)
{
    // The array and objects that the read hangs under `root` are allocated in the soap context, so
    // `ctx` has to live until the last check.
    loomer::schema::SoapContext ctx;
    OVEasySearch::_ov__Orvex root;
    const std::string xml = OrvexDocument(Levels("LoomerLevel0CodeTableEasySearch",
                                                 "<ov:Level>1</ov:Level><ov:Level>2</ov:Level><ov:Level>3</ov:Level>"));
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return OVEasySearch::soap_read__ov__Orvex(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    ASSERT_EQ(1, root.__size_Orvex);
    // The selector tells which pointer of the union is set, and the next check follows exactly
    // that pointer.
    EXPECT_EQ(SOAP_UNION_OVEasySearch__ov__union_Orvex_LoomerLevel0CodeTableEasySearch,
              root.__union_Orvex[0].__union_Orvex);
    EXPECT_EQ((std::vector<unsigned int>{1, 2, 3}),
              root.__union_Orvex[0].union_Orvex.LoomerLevel0CodeTableEasySearch->Level);
}

// These checks use plain numbers on purpose: a schema change that renumbers the choices would
// still compile wherever the names are used, but fails here. Code 11 shows that PoorTreeEasySearch
// comes after the open content, which has 10.
TEST(EasySearch, KindSelectorsHaveTheirCodes)
{
    EXPECT_EQ(4, SOAP_UNION_OVEasySearch__ov__union_Orvex_KnVolumeEasySearch);
    EXPECT_EQ(9, SOAP_UNION_OVEasySearch__ov__union_Orvex_KnVolumeTreeEasySearch);
    EXPECT_EQ(10, SOAP_UNION_OVEasySearch__ov__union_Orvex___any);
    EXPECT_EQ(11, SOAP_UNION_OVEasySearch__ov__union_Orvex_PoorTreeEasySearch);
}

TEST(EasySearch, WrapperWithoutObjectWritesNothing)
{
    loomer::schema::SoapContext ctx;
    OVEasySearch::_ov__Orvex* root = OVEasySearch::soap_new__ov__Orvex(ctx);
    root->version = L"1.0";
    root->__size_Orvex = 1;
    root->__union_Orvex = OVEasySearch::soap_new___ov__union_Orvex(ctx, 1);
    // The selector names a kind while the matching pointer is never set. The writer must leave the
    // entry out instead of following the pointer or reporting an error.
    root->__union_Orvex[0].__union_Orvex = SOAP_UNION_OVEasySearch__ov__union_Orvex_KnVolumeEasySearch;
    std::string written;
    ASSERT_EQ(SOAP_OK, loomer::schema::WriteToString(
                           ctx, written, [&](soap* s) { return OVEasySearch::soap_write__ov__Orvex(s, root); }));
    // The end tag directly after the start tag shows that neither a child nor a line break was
    // written for the entry.
    EXPECT_NE(std::string::npos, written.find("version=\"1.0\"></ov:Orvex>")) << written;
}

} // namespace
