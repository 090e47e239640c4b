// The code-table document: its kinds, cache dependencies and open content,
// read and written back.

#include <gtest/gtest.h>

#include "OVCodeTableH.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::Binding;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::OrvexDocument;
using loomer::testing::RoundTrip;
using loomer::testing::WriteCase;

namespace {

// The generated reader and writer of the code-table root, used by both parameterized suites. The
// single tests further down call the two functions directly, because they look at the tree itself.
const Binding<OVCodeTable::_ov__Orvex> kCodeTable{OVCodeTable::soap_read__ov__Orvex,
                                                  OVCodeTable::soap_write__ov__Orvex};

// A code table on a table-metadata document holding `children`.
std::string OnMetadata(const std::string& children, const std::string& extra = "")
{
    // The extra text is joined on right after a closing quote, so it must start with a space, as
    // in " Author=\"a\"". RegName stands first here but is written after KnVolumeName and
    // FileName, so a plain call already gives the writer something to reorder.
    return "<ov:KnVolumeDataXmlCodeTable RegName=\"demo___qvct_a\" KnVolumeName=\"demo\" FileName=\"qvd_a\"" + extra +
           ">" + children + "</ov:KnVolumeDataXmlCodeTable>";
}

// Places the content in the cache dependency of an otherwise complete code table. The dependency
// takes one part or none: an empty one is written back as an empty element, and NoCache followed
// by Always is refused.
std::string Dependency(const std::string& content)
{
    return OnMetadata("<ov:CacheDependency>" + content + "</ov:CacheDependency>");
}

class CodeTableWrites : public ::testing::TestWithParam<WriteCase> {};

// The inputs are whole documents here, built in the case table with OrvexDocument, because some
// cases change the name of the root. The expected text is a fragment of the output.
TEST_P(CodeTableWrites, WritesWhatItReadAndReadsWhatItWrote)
{
    ExpectWrites(kCodeTable, GetParam().in, GetParam().out);
}

// Several cases fix what the writer adds, changes or drops. Position 4 comes out as AbsolutePath,
// and a FilterSql without SQLInject gains SQLInject="true", its default. The undeclared Colour
// attribute disappears, while unknown elements directly under the root stay in place with their
// content. A missing optional value such as Days stays missing. A root of another name is accepted
// but written as ov:Orvex. Child order follows the members, so FilterSql comes before
// CacheDependency although the input has them the other way round.
INSTANTIATE_TEST_SUITE_P(
    Document, CodeTableWrites,
    ::testing::Values(
        WriteCase{"day change without its days", OrvexDocument(Dependency("<ov:DayChange/>")),
                  "<ov:DayChange></ov:DayChange>"},
        WriteCase{"file position by number",
                  OrvexDocument(Dependency("<ov:FileInfo FileName=\"a.xml\" Position=\"4\"/>")),
                  "<ov:FileInfo FileName=\"a.xml\" Position=\"AbsolutePath\"></ov:FileInfo>"},
        WriteCase{"marker content kept", OrvexDocument(Dependency("<ov:Always>每次<b>都</b></ov:Always>")),
                  "<ov:Always>每次<b>都</b></ov:Always>"},
        WriteCase{"time span", OrvexDocument(Dependency("<ov:TimeSpan SystemConfiged=\"1\" Span=\"00:10:00\"/>")),
                  "<ov:TimeSpan Span=\"00:10:00\" SystemConfiged=\"true\"></ov:TimeSpan>"},
        WriteCase{"empty dependency", OrvexDocument(Dependency("")), "<ov:CacheDependency/>"},
        WriteCase{"attributes of a code table on metadata in order",
                  OrvexDocument(OnMetadata("", " NameExpression=\"n\" OrderBy=\"o\" Context=\"demo\" CreateDate=\"d\" "
                                               "Author=\"\" Description=\"说明\" Colour=\"red\"")),
                  "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"demo\" FileName=\"qvd_a\" RegName=\"demo___qvct_a\" "
                  "Description=\"说明\" Author=\"\" CreateDate=\"d\" Context=\"demo\" OrderBy=\"o\" "
                  "NameExpression=\"n\">"},
        // The runtime keeps the attribute names of the first kind: the second
        // must still write its own in its member order, not in the first's.
        WriteCase{"attributes of two sibling kinds, each in its order",
                  OrvexDocument(OnMetadata("", " Author=\"a\" Description=\"d\"") +
                                "<ov:KnVolumeBDOCodeTable FileName=\"bdv_a\" KnVolumeName=\"demo\" RegName=\"r\" "
                                "Author=\"b\" Description=\"e\" NameField=\"n\" ValueField=\"v\"/>"),
                  "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"demo\" FileName=\"qvd_a\" RegName=\"demo___qvct_a\" "
                  "Description=\"d\" Author=\"a\"></ov:KnVolumeDataXmlCodeTable>\n"
                  "\t<ov:KnVolumeBDOCodeTable ValueField=\"v\" NameField=\"n\" RegName=\"r\" Description=\"e\" "
                  "Author=\"b\" KnVolumeName=\"demo\" FileName=\"bdv_a\">"},
        WriteCase{"filter and dependency in order",
                  OrvexDocument(OnMetadata("<ov:CacheDependency><ov:NoCache/></ov:CacheDependency>"
                                           "<ov:FilterSql NeedParse=\"1\">a = 1</ov:FilterSql>")),
                  "\t\t<ov:FilterSql NeedParse=\"true\" SQLInject=\"true\">a = 1</ov:FilterSql>\n"
                  "\t\t<ov:CacheDependency>\n\t\t\t<ov:NoCache></ov:NoCache>\n\t\t</ov:CacheDependency>"},
        WriteCase{"code table on a data view",
                  OrvexDocument("<ov:KnVolumeBDOCodeTable FileName=\"bdv_a\" KnVolumeName=\"demo\" RegName=\"r\" "
                                "NameField=\"n\" ValueField=\"v\" Author=\"LedgerlyDesigner\"/>"),
                  "<ov:KnVolumeBDOCodeTable ValueField=\"v\" NameField=\"n\" RegName=\"r\" "
                  "Author=\"LedgerlyDesigner\" KnVolumeName=\"demo\" FileName=\"bdv_a\">"},
        WriteCase{"open content in place",
                  OrvexDocument("<ov:Note a=\"1\"><ov:Inner>x</ov:Inner></ov:Note>" + OnMetadata("") + "<ov:Other/>"),
                  "\t<ov:Note a=\"1\"><ov:Inner>x</ov:Inner></ov:Note>\n\t<ov:KnVolumeDataXmlCodeTable "},
        WriteCase{"root of another name", OrvexDocument(OnMetadata(""), "ov:CodeTable"), "<ov:Orvex xmlns:SOAP-ENV="},
        WriteCase{"no children", OrvexDocument(""), "version=\"1.0\"></ov:Orvex>"},
        WriteCase{"sql code table",
                  OrvexDocument("<ov:SqlCodeTable RegName=\"r\" Context=\"demo\"><ov:Sql>select 1</ov:Sql>"
                                "</ov:SqlCodeTable>"),
                  "<ov:SqlCodeTable Context=\"demo\" RegName=\"r\">\n"
                  "\t\t<ov:Sql NeedParse=\"false\" SQLInject=\"true\">select 1</ov:Sql>"}),
    loomer::testing::CaseName());

class CodeTableRefuses : public ::testing::TestWithParam<BadCase> {};

// Passes no error code, so these cases demand a failed read but leave open which error is
// reported.
TEST_P(CodeTableRefuses, ReadFails)
{
    ExpectReadFails(kCodeTable, GetParam().in);
}

// Most inputs differ in one point from a form that is accepted elsewhere. Position 5 lies one past
// AbsolutePath, which is 4, and absolutepath fails because names are matched by case. Open content
// is limited to the root's children: ov:Other passes there, but an unknown element inside a code
// table or inside a dependency part is refused.
INSTANTIATE_TEST_SUITE_P(
    Document, CodeTableRefuses,
    ::testing::Values(
        BadCase{"no version", OrvexDocument(OnMetadata(""), "ov:Orvex", "")},
        BadCase{"kind without its owner",
                OrvexDocument("<ov:KnVolumeDataXmlCodeTable RegName=\"r\" FileName=\"qvd_a\"/>")},
        BadCase{"sql code table without sql", OrvexDocument("<ov:SqlCodeTable RegName=\"r\"/>")},
        BadCase{"data view code table with a child",
                OrvexDocument("<ov:KnVolumeBDOCodeTable ValueField=\"v\" NameField=\"n\" RegName=\"r\" "
                              "KnVolumeName=\"k\" FileName=\"f\"><ov:FilterSql/></ov:KnVolumeBDOCodeTable>")},
        BadCase{"second filter",
                OrvexDocument(OnMetadata("<ov:FilterSql>a</ov:FilterSql><ov:FilterSql>b</ov:FilterSql>"))},
        BadCase{"unexpected child of a kind", OrvexDocument(OnMetadata("<ov:Unexpected><ov:Inner/></ov:Unexpected>"))},
        BadCase{"position in other case",
                OrvexDocument(Dependency("<ov:FileInfo FileName=\"f\" Position=\"absolutepath\"/>"))},
        BadCase{"position out of range", OrvexDocument(Dependency("<ov:FileInfo FileName=\"f\" Position=\"5\"/>"))},
        BadCase{"days not a number", OrvexDocument(Dependency("<ov:DayChange Days=\"x\"/>"))},
        BadCase{"two dependencies in one", OrvexDocument(Dependency("<ov:NoCache/><ov:Always/>"))},
        BadCase{"unexpected child of a dependency part",
                OrvexDocument(Dependency("<ov:DayChange><ov:X/></ov:DayChange>"))},
        BadCase{"time with a child", OrvexDocument(Dependency("<ov:ActiveTime><ov:X/></ov:ActiveTime>"))}),
    loomer::testing::CaseName());

// A new root whose one child is of the kind `code`, left for the test to set.
OVCodeTable::_ov__Orvex* NewRoot(struct soap* ctx, int code)
{
    // The root and its child array are both created on the given context, so the test has nothing
    // to free by hand and must keep the context alive while it uses them.
    OVCodeTable::_ov__Orvex* root = OVCodeTable::soap_new__ov__Orvex(ctx);
    root->version = L"1.0";
    // The count and the array length belong together. The choices form a plain array without a
    // length of its own, so a change to one number needs the same change to the other.
    root->__size_Orvex = 1;
    root->__union_Orvex = OVCodeTable::soap_new___ov__union_Orvex(ctx, 1);
    // This sets the selector alone. The caller still has to fill the union member of the same kind
    // before writing, because the selector says which member is to be followed.
    root->__union_Orvex[0].__union_Orvex = code;
    return root;
}

// An SQL code table without its ov:Sql element is refused by the reader, so a null Sql cannot
// simply be left out of the output. It is written as an empty element, and reading that gives an
// empty text with the default flags.
TEST(CodeTable, NullSqlIsWrittenEmptyAndReadsBackWithDefaults)
{
    loomer::schema::SoapContext ctx;
    OVCodeTable::_ov__Orvex* root = NewRoot(ctx, SOAP_UNION_OVCodeTable__ov__union_Orvex_SqlCodeTable);
    OVCodeTable::ov__SqlCodeTableType* sql = OVCodeTable::soap_new_ov__SqlCodeTableType(ctx);
    // The name is filled in and Sql is left at null, which is the state under test.
    sql->RegName = L"r";
    root->__union_Orvex[0].union_Orvex.SqlCodeTable = sql;
    std::string written;
    ASSERT_EQ(SOAP_OK, loomer::schema::WriteToString(
                           ctx, written, [&](soap* s) { return OVCodeTable::soap_write__ov__Orvex(s, root); }));
    EXPECT_NE(std::string::npos, written.find("<ov:Sql/>")) << written;

    // The second read gets its own context, so that what is checked comes from the written text
    // and not from the tree built above.
    loomer::schema::SoapContext again;
    OVCodeTable::_ov__Orvex reread;
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           again, written, [&](soap* s) { return OVCodeTable::soap_read__ov__Orvex(s, &reread); }))
        << loomer::schema::ErrorText(again);
    // Stops the test unless there is exactly one child, since the next line goes through index 0
    // of the array.
    ASSERT_EQ(1, reread.__size_Orvex);
    const OVCodeTable::ov__JuelConfigItem* item = reread.__union_Orvex[0].union_Orvex.SqlCodeTable->Sql;
    ASSERT_NE(nullptr, item);
    // The text is empty, not absent. The flags differ in their defaults: NeedParse is false and
    // SQLInject true, the same pair the SQL case above expects in writing.
    EXPECT_EQ(L"", item->__item);
    EXPECT_FALSE(item->NeedParse);
    EXPECT_TRUE(item->SQLInject);
}

TEST(CodeTable, ChildrenReadAsChoicesInDocumentOrder)
{
    loomer::schema::SoapContext ctx;
    OVCodeTable::_ov__Orvex root;
    // A value the document does not contain. Reading must replace it with the 1.0 that
    // OrvexDocument puts on the root, so a reader that skipped the attribute would be noticed.
    root.version = L"old";
    // Three children of different sorts: open content, a declared kind, and a KnBDOCodeTable. The
    // last has no KnVolumeName and still reads, whereas KnVolumeDataXmlCodeTable without it is
    // among the refused cases.
    const std::string xml = OrvexDocument("<ov:Other/>" + OnMetadata("") +
                                          "<ov:KnBDOCodeTable ValueField=\"v\" NameField=\"n\" RegName=\"r\" "
                                          "FileName=\"bdv_a\"/>");
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return OVCodeTable::soap_read__ov__Orvex(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    EXPECT_EQ(L"1.0", root.version);
    ASSERT_EQ(3, root.__size_Orvex);
    // Unknown elements have a selector value of their own, so they take a place in the array and
    // keep their position among the declared kinds.
    EXPECT_EQ(SOAP_UNION_OVCodeTable__ov__union_Orvex___any, root.__union_Orvex[0].__union_Orvex);
    ASSERT_NE(nullptr, root.__union_Orvex[0].union_Orvex.__any);
    // One entry means that the open content ended with its own element and did not take in the
    // code table that follows.
    EXPECT_EQ(1u, root.__union_Orvex[0].union_Orvex.__any->size());
    EXPECT_EQ(SOAP_UNION_OVCodeTable__ov__union_Orvex_KnVolumeDataXmlCodeTable, root.__union_Orvex[1].__union_Orvex);
    EXPECT_EQ(L"demo", root.__union_Orvex[1].union_Orvex.KnVolumeDataXmlCodeTable->KnVolumeName);
    EXPECT_EQ(SOAP_UNION_OVCodeTable__ov__union_Orvex_KnBDOCodeTable, root.__union_Orvex[2].__union_Orvex);
}

// Optional wide strings of a tree are real string objects of the context,
// made by its string creator, not zeroed pointer blocks posing as strings;
// optional wide texts are copies sized by what they hold.
TEST(CodeTable, OptionalStringsAreRealStringsOfTheContext)
{
    loomer::schema::SoapContext ctx;
    OVCodeTable::_ov__Orvex* root = NewRoot(ctx, SOAP_UNION_OVCodeTable__ov__union_Orvex_KnVolumeBDOCodeTable);
    OVCodeTable::_ov__KnVolumeBDOCodeTable* kind = OVCodeTable::soap_new__ov__KnVolumeBDOCodeTable(ctx);
    root->__union_Orvex[0].union_Orvex.KnVolumeBDOCodeTable = kind;
    kind->RegName = L"demo___qvct_a";
    // Author is an optional string object, so it must be created before a value can be assigned.
    // Description below is an optional text pointer and gets its value in one step from
    // NewWideText.
    kind->Author = OVCodeTable::soap_new_std__wstring(ctx);
    ASSERT_NE(nullptr, kind->Author);
    // A new string is present but empty, which is not the same as a null pointer, the form for an
    // absent attribute.
    EXPECT_TRUE(kind->Author->empty());
    // Long enough to make the string allocate memory for its characters. A short value might fit
    // into its internal buffer and would test less.
    const std::wstring author = L"一位作者，名字足够长以至于超出任何短字符串的内部缓冲区";
    kind->Author->assign(author);
    kind->Description = loomer::schema::NewWideText(ctx, L"数据视图上的代码表");

    std::string written;
    ASSERT_EQ(SOAP_OK, loomer::schema::WriteToString(
                           ctx, written, [&](soap* s) { return OVCodeTable::soap_write__ov__Orvex(s, root); }));
    // The two attributes are expected side by side, Description first, although Author was set
    // first. This shows both ways of holding text in one fragment.
    EXPECT_NE(
        std::string::npos,
        written.find(
            "Description=\"数据视图上的代码表\" Author=\"一位作者，名字足够长以至于超出任何短字符串的内部缓冲区\""))
        << written;

    // Despite the similar name, this creator makes an array of text pointers and not string
    // objects. For a count of 12 it must give twelve null pointers, so that every entry starts out
    // as absent and none holds a stray address.
    wchar_t** block = OVCodeTable::soap_new_wstring(ctx, 12);
    ASSERT_NE(nullptr, block);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(nullptr, block[i]);
}

} // namespace
