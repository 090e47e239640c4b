// Resolvers, table schemes, custom tables and link parameters.

#include <gtest/gtest.h>

#include "ResolversH.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::WriteCase;

namespace {

// Checks that resolvers, table schemes, custom tables and link parameters survive a read and a
// write, and that malformed ones fail with the right soap error code. Most cases are pairs in two
// tables, run through one binding of the generated reader and writer. The tests after them look at
// what text alone cannot show: the selector numbers that say which union member is in use, and
// objects built in memory with parts left out. In those, the selector and the union member must be
// set together, and the objects come from the soap context of the test.
const loomer::testing::Binding<Resolvers::_ov__Orvex> kResolvers{Resolvers::soap_read__ov__Orvex,
                                                                 Resolvers::soap_write__ov__Orvex};

// Gives the case bodies their root element; a body may hold several children side by side, such as
// the three table schemes in one case.
std::string Orvex(const std::string& body)
{
    return loomer::testing::Document("ov:Orvex", body);
}

// Puts the body inside a single ov:Resolver, which holds at most one alternative. Passing two
// elements here is how the reject table provokes SOAP_TAG_MISMATCH. The result still needs Orvex
// around it.
std::string InResolver(const std::string& body)
{
    return "<ov:Resolver>" + body + "</ov:Resolver>";
}

class ResolversWrite : public ::testing::TestWithParam<WriteCase> {};

// The expected text is a piece of the output, not a whole document, so many cases stop at the end
// of the opening tag that they are about.
TEST_P(ResolversWrite, WritesBackWhatItRead)
{
    ExpectWrites(kResolvers, Orvex(GetParam().in), GetParam().out);
}

// Attributes leave in an order fixed for their type, whatever order they came in: LoomerDataXml
// writes FileName before TableName, KnLoomerDataXml the reverse. Flags missing from the input are
// written as "false", and "1" is written as "true". Child elements are ordered too, so a Sql that
// came before its Scheme is written after it. An element from another namespace is kept as it
// came, with its prefix, its declaration and its content.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolversWrite,
    ::testing::Values(
        WriteCase{"resolver without alternative", "<ov:Resolver/>", "\t<ov:Resolver/>\n"},
        WriteCase{"volume resolver gets both flags in order",
                  InResolver("<ov:KnVolumeDataXmlResolver FileName=\"qvd_orders\" KnVolumeName=\"sales\"/>"),
                  "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"false\" AutoTrackField=\"false\" KnVolumeName=\"sales\" "
                  "FileName=\"qvd_orders\"></ov:KnVolumeDataXmlResolver>"},
        WriteCase{"volume tree resolver with table",
                  InResolver("<ov:KnVolumeTreeDataXmlResolver AutoTrackField=\"1\" FileName=\"f\" KnVolumeName=\"v\" "
                             "TableName=\"t\"/>"),
                  "<ov:KnVolumeTreeDataXmlResolver TableName=\"t\" AutoUpdateKey=\"false\" AutoTrackField=\"true\" "
                  "KnVolumeName=\"v\" FileName=\"f\">"},
        WriteCase{"file-name resolver", InResolver("<ov:KnDataXmlResolver FileName=\"f\" AutoUpdateKey=\"true\"/>"),
                  "<ov:KnDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" FileName=\"f\">"},
        WriteCase{"file-name tree resolver", InResolver("<ov:KnTreeDataXmlResolver FileName=\"f\"/>"),
                  "<ov:KnTreeDataXmlResolver AutoUpdateKey=\"false\" AutoTrackField=\"false\" FileName=\"f\">"},
        WriteCase{
            "document resolver writes its flags before the document",
            InResolver("<ov:DataXmlResolver TableName=\"t\" DataXml=\"d\"/>"),
            "<ov:DataXmlResolver AutoUpdateKey=\"false\" AutoTrackField=\"false\" DataXml=\"d\" TableName=\"t\">"},
        WriteCase{"tree document resolver", InResolver("<ov:TreeDataXmlResolver DataXml=\"d\" AutoUpdateKey=\"1\"/>"),
                  "<ov:TreeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" DataXml=\"d\">"},
        WriteCase{"registered resolver", InResolver("<ov:RegResolver>reg.name</ov:RegResolver>"),
                  "<ov:RegResolver>reg.name</ov:RegResolver>"},
        WriteCase{"table-name resolver",
                  InResolver("<ov:TableNameResolver TableName=\"T\" Fields=\"a,b\" KeyFields=\"id\"/>"),
                  "<ov:TableNameResolver TableName=\"T\" KeyFields=\"id\" Fields=\"a,b\" AutoUpdateKey=\"false\" "
                  "AutoTrackField=\"false\">"},
        WriteCase{
            "unknown resolver kept as it came",
            InResolver("<x:FutureResolver xmlns:x=\"urn:other\" a=\"1\"><x:In>文本</x:In></x:FutureResolver>"),
            "<ov:Resolver>\n\t\t<x:FutureResolver xmlns:x=\"urn:other\" a=\"1\"><x:In>文本</x:In></x:FutureResolver>"
            "\n\t</ov:Resolver>"},
        WriteCase{
            "sql resolver read in either order",
            InResolver("<ov:SqlTableResolver><ov:Sql>select * from v</ov:Sql><ov:Scheme><ov:KnVolumeLoomerDataXml "
                       "FileName=\"f\" KnVolumeName=\"v\" TableName=\"t\"/></ov:Scheme></ov:SqlTableResolver>"),
            "<ov:SqlTableResolver>\n\t\t\t<ov:Scheme>\n\t\t\t\t<ov:KnVolumeLoomerDataXml TableName=\"t\" "
            "KnVolumeName=\"v\" FileName=\"f\"></ov:KnVolumeLoomerDataXml>\n\t\t\t</ov:Scheme>\n\t\t\t"
            "<ov:Sql>select * from v</ov:Sql>\n\t\t</ov:SqlTableResolver>"},
        WriteCase{"sql resolver with empty sql",
                  InResolver("<ov:SqlTableResolver><ov:Scheme/><ov:Sql></ov:Sql></ov:SqlTableResolver>"),
                  "<ov:SqlTableResolver>\n\t\t\t<ov:Scheme/>\n\t\t\t<ov:Sql/>\n\t\t</ov:SqlTableResolver>"},
        WriteCase{"metadata resolver",
                  InResolver("<ov:MetaDataResolver><ov:Scheme><ov:LoomerDataXml TableName=\"t\" "
                             "FileName=\"f\"/></ov:Scheme></ov:MetaDataResolver>"),
                  "<ov:LoomerDataXml FileName=\"f\" TableName=\"t\"></ov:LoomerDataXml>"},
        WriteCase{"scheme resolver with an empty scheme",
                  InResolver("<ov:SchemeResolver><ov:Scheme/></ov:SchemeResolver>"),
                  "<ov:SchemeResolver>\n\t\t\t<ov:Scheme/>\n\t\t</ov:SchemeResolver>"},
        WriteCase{
            "scheme resolver over a database table",
            InResolver("<ov:SchemeResolver><ov:Scheme><ov:DbTableScheme TableName=\"T\" Context=\"c\"/></ov:Scheme>"
                       "</ov:SchemeResolver>"),
            "<ov:DbTableScheme TableName=\"T\" Context=\"c\"></ov:DbTableScheme>"},
        WriteCase{"table schemes",
                  "<ov:TableScheme><ov:StandardCodeTableScheme TableName=\"S\"/></ov:TableScheme>"
                  "<ov:TableScheme><ov:KnLoomerDataXml FileName=\"f\" TableName=\"t\"/></ov:TableScheme>"
                  "<ov:TableScheme/>",
                  "<ov:StandardCodeTableScheme TableName=\"S\"></ov:StandardCodeTableScheme>\n\t</ov:TableScheme>\n\t"
                  "<ov:TableScheme>\n\t\t<ov:KnLoomerDataXml TableName=\"t\" FileName=\"f\"></ov:KnLoomerDataXml>\n\t"
                  "</ov:TableScheme>\n\t<ov:TableScheme/>"},
        WriteCase{"unknown scheme kept as it came", "<ov:Scheme><x:S xmlns:x=\"urn:other\"/></ov:Scheme>",
                  "<ov:Scheme>\n\t\t<x:S xmlns:x=\"urn:other\"/>\n\t</ov:Scheme>"},
        WriteCase{"stand-alone schemes",
                  "<ov:TypeTableScheme TypeRegName=\"r\"/><ov:DbCustomTable Context=\"c\" TableName=\"T\"/>",
                  "<ov:TypeTableScheme TypeRegName=\"r\"></ov:TypeTableScheme>\n\t<ov:DbCustomTable TableName=\"T\" "
                  "Context=\"c\"></ov:DbCustomTable>"},
        WriteCase{"column count four", "<ov:DbSingleCustomTable ColumnCount=\"4\" TableName=\"T\"/>",
                  "<ov:DbSingleCustomTable TableName=\"T\" ColumnCount=\"4\"></ov:DbSingleCustomTable>"},
        WriteCase{"link parameters", "<ov:Parameter Name=\"id\">[Id]</ov:Parameter><ov:Parameter Name=\"e\"/>",
                  "<ov:Parameter Name=\"id\">[Id]</ov:Parameter>\n\t<ov:Parameter Name=\"e\"/>"}));

class ResolversReject : public ::testing::TestWithParam<BadCase> {};

// Only the read is run here, and the case passes on the exact code, so a document that fails for
// another reason does not count.
TEST_P(ResolversReject, FailsTheRead)
{
    ExpectReadFails(kResolvers, Orvex(GetParam().in), GetParam().code);
}

// A missing attribute gives SOAP_REQUIRED and a missing child element gives SOAP_OCCURS. A second
// element where one is allowed gives SOAP_TAG_MISMATCH, also when the first was an unknown one. An
// attribute with an unusable value gives SOAP_TYPE, or SOAP_LENGTH when it is a number outside its
// bounds, such as a column count of 0 or 5. An empty ov:Scheme counts as present, which is why the
// Sql cases can use one and still fail for the reason they name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolversReject,
    ::testing::Values(
        BadCase{"column count zero", "<ov:DbSingleCustomTable ColumnCount=\"0\" TableName=\"T\"/>", SOAP_LENGTH},
        BadCase{"column count five", "<ov:DbSingleCustomTable ColumnCount=\"5\" TableName=\"T\"/>", SOAP_LENGTH},
        BadCase{"column count as a word", "<ov:DbSingleCustomTable ColumnCount=\"x\" TableName=\"T\"/>", SOAP_TYPE},
        BadCase{"custom table without name", "<ov:DbSingleCustomTable/>", SOAP_REQUIRED},
        BadCase{"volume resolver without volume", InResolver("<ov:KnVolumeDataXmlResolver FileName=\"f\"/>"),
                SOAP_REQUIRED},
        BadCase{"volume resolver without file", InResolver("<ov:KnVolumeDataXmlResolver KnVolumeName=\"v\"/>"),
                SOAP_REQUIRED},
        BadCase{"document resolver without document", InResolver("<ov:DataXmlResolver/>"), SOAP_REQUIRED},
        BadCase{"table-name resolver without table", InResolver("<ov:TableNameResolver/>"), SOAP_REQUIRED},
        BadCase{"flag that is no boolean", InResolver("<ov:KnDataXmlResolver FileName=\"f\" AutoUpdateKey=\"y\"/>"),
                SOAP_TYPE},
        BadCase{"two resolvers", InResolver("<ov:RegResolver>a</ov:RegResolver><ov:RegResolver>b</ov:RegResolver>"),
                SOAP_TAG_MISMATCH},
        BadCase{"unknown resolver and a second element",
                InResolver("<x:A xmlns:x=\"urn:other\"/><x:B xmlns:x=\"urn:other\"/>"), SOAP_TAG_MISMATCH},
        BadCase{"metadata resolver without scheme", InResolver("<ov:MetaDataResolver></ov:MetaDataResolver>"),
                SOAP_OCCURS},
        BadCase{"sql resolver without sql", InResolver("<ov:SqlTableResolver><ov:Scheme/></ov:SqlTableResolver>"),
                SOAP_OCCURS},
        BadCase{"sql resolver without scheme",
                InResolver("<ov:SqlTableResolver><ov:Sql>s</ov:Sql></ov:SqlTableResolver>"), SOAP_OCCURS},
        BadCase{
            "sql resolver with two sql texts",
            InResolver("<ov:SqlTableResolver><ov:Scheme/><ov:Sql>a</ov:Sql><ov:Sql>b</ov:Sql></ov:SqlTableResolver>"),
            SOAP_TAG_MISMATCH},
        BadCase{"scheme resolver without scheme", InResolver("<ov:SchemeResolver></ov:SchemeResolver>"), SOAP_OCCURS},
        BadCase{"scheme with two schemes",
                "<ov:Scheme><ov:LoomerDataXml FileName=\"a\"/><ov:LoomerDataXml FileName=\"b\"/></ov:Scheme>",
                SOAP_TAG_MISMATCH},
        BadCase{"volume scheme without volume", "<ov:Scheme><ov:KnVolumeLoomerDataXml FileName=\"f\"/></ov:Scheme>",
                SOAP_REQUIRED},
        BadCase{"type scheme without name", "<ov:TypeTableScheme/>", SOAP_REQUIRED},
        BadCase{"parameter without name", "<ov:Parameter>v</ov:Parameter>", SOAP_REQUIRED}));

// Looks at the objects after a read, since the written text does not show selector numbers or
// whether a field is null.
TEST(Resolvers, VolumeResolverReadsAsSelectorSixWithItsDefaults)
{
    // The context is declared before the root and so is destroyed after it; the root holds
    // pointers to objects that the read allocates from this context.
    loomer::schema::SoapContext ctx;
    Resolvers::_ov__Orvex root;
    // Four resolvers in a row, checked below by index: a known alternative with its optional
    // attributes left out, an empty one, one with an element from another namespace, and an SQL
    // resolver whose two children are empty.
    const std::string xml = Orvex(InResolver("<ov:KnVolumeDataXmlResolver KnVolumeName=\"v\" FileName=\"f\"/>") +
                                  "<ov:Resolver/>" + InResolver("<x:F xmlns:x=\"urn:other\"/>") +
                                  InResolver("<ov:SqlTableResolver><ov:Scheme/><ov:Sql/></ov:SqlTableResolver>"));
    // A failed read would leave the root partly filled, so the test stops here and does not go on
    // to index into it.
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return Resolvers::soap_read__ov__Orvex(s, &root); }));
    // The checks below index up to 3, so a wrong size has to end the test.
    ASSERT_EQ(4u, root.Resolver.size());
    // The selector must be asserted before the union is touched: KnVolumeDataXmlResolver is the
    // valid member only while the selector is 6, and reading another member would follow a wrong
    // pointer.
    ASSERT_EQ(6, root.Resolver[0]->__union_ResolverType);
    const auto* volume = root.Resolver[0]->union_ResolverType.KnVolumeDataXmlResolver;
    // Neither flag is in the input, so both values come from the defaults of the type.
    EXPECT_FALSE(volume->AutoUpdateKey);
    EXPECT_FALSE(volume->AutoTrackField);
    // An optional attribute that is absent stays a null pointer, whereas the two required names
    // below are held as strings and compared directly.
    EXPECT_EQ(nullptr, volume->TableName);
    EXPECT_EQ(L"v", volume->KnVolumeName);
    EXPECT_EQ(L"f", volume->FileName);
    // Selector 0 means that no alternative is present, which is a valid state for an empty
    // ov:Resolver.
    EXPECT_EQ(0, root.Resolver[1]->__union_ResolverType);
    // Selector 7 marks content the reader does not know but keeps, so it differs from the 0 of an
    // empty resolver.
    EXPECT_EQ(7, root.Resolver[2]->__union_ResolverType);
    ASSERT_EQ(12, root.Resolver[3]->__union_ResolverType);
    const auto* sql = root.Resolver[3]->union_ResolverType.SqlTableResolver;
    // An empty ov:Scheme still makes an object, with selector 0; it is not the same as a null
    // pointer. The pointer is asserted because the next line goes through it.
    ASSERT_NE(nullptr, sql->Scheme);
    EXPECT_EQ(0, sql->Scheme->__union_TableSchemeExType);
    EXPECT_EQ(L"", sql->Sql);
}

// What the module designer builds for a view model.
TEST(Resolvers, BuiltSqlResolverReadsBack)
{
    // The tree is built from the inside out: volume scheme, the scheme choice around it, the SQL
    // resolver, then the resolver choice. All of these objects belong to the context, so nothing
    // here deletes them.
    loomer::schema::SoapContext ctx;
    Resolvers::_ov__Orvex root;
    auto* scheme = Resolvers::soap_new__ov__KnVolumeLoomerDataXml(ctx);
    scheme->FileName = L"qvd_view";
    scheme->KnVolumeName = L"sales";
    auto* ex = Resolvers::soap_new_ov__TableSchemeExType(ctx);
    // The selector has to name the same member that the next line fills, because the writer goes
    // by the selector to decide which pointer to follow.
    ex->__union_TableSchemeExType = SOAP_UNION_Resolvers__ov__union_TableSchemeExType_KnVolumeLoomerDataXml;
    ex->union_TableSchemeExType.KnVolumeLoomerDataXml = scheme;
    auto* sql = Resolvers::soap_new__ov__SqlTableResolver(ctx);
    sql->Scheme = ex;
    sql->Sql = L"select * from v where a < 1";
    auto* resolver = Resolvers::soap_new_ov__ResolverType(ctx);
    // This is the number that the read test above finds for an ov:SqlTableResolver; it must change
    // along with that test if the order of the alternatives changes.
    resolver->__union_ResolverType = 12;
    resolver->union_ResolverType.SqlTableResolver = sql;
    root.Resolver.push_back(resolver);

    const std::string written = loomer::testing::ExpectWritesBack(kResolvers, ctx, root);
    // FileName was set first but KnVolumeName is written first, as the order is that of the type.
    // TableName was never set, and no attribute appears for it.
    EXPECT_NE(std::string::npos,
              written.find("<ov:KnVolumeLoomerDataXml KnVolumeName=\"sales\" FileName=\"qvd_view\">"))
        << written;
    // The "<" in the statement has to be escaped, or the text would not be well-formed XML and
    // could not be read back.
    EXPECT_NE(std::string::npos, written.find("<ov:Sql>select * from v where a &lt; 1</ov:Sql>")) << written;
}

// Covers objects that are only half built. The reader refuses a resolver whose required scheme is
// missing, so the writer puts an empty ov:Scheme in its place and the result can be read again.
TEST(Resolvers, AbsentRequiredSchemeIsWrittenEmptyAndReadsBack)
{
    loomer::schema::SoapContext ctx;
    Resolvers::_ov__Orvex root;
    auto* resolver = Resolvers::soap_new_ov__ResolverType(ctx);
    // Selector 11 is the metadata resolver. Its object is made but its Scheme is left unset,
    // unlike the resolver after it, which has a selector and no object at all.
    resolver->__union_ResolverType = 11;
    resolver->union_ResolverType.MetaDataResolver = Resolvers::soap_new__ov__MetaDataResolver(ctx);
    root.Resolver.push_back(resolver);
    auto* unset = Resolvers::soap_new_ov__ResolverType(ctx);
    unset->__union_ResolverType = 6; // object never made
    root.Resolver.push_back(unset);
    // A resolver straight from soap_new, with neither selector nor member set by the test; it
    // stands next to the one above so that both can be compared in the output.
    root.Resolver.push_back(Resolvers::soap_new_ov__ResolverType(ctx));
    auto* schemeResolver = Resolvers::soap_new_ov__ResolverType(ctx);
    // Selector 4 is the scheme resolver, the second type here that needs a scheme and has none
    // set.
    schemeResolver->__union_ResolverType = 4;
    schemeResolver->union_ResolverType.SchemeResolver = Resolvers::soap_new__ov__SchemeResolver(ctx);
    root.Resolver.push_back(schemeResolver);

    const std::string written = loomer::testing::ExpectWritesBack(kResolvers, ctx, root);
    EXPECT_NE(std::string::npos, written.find("<ov:MetaDataResolver>\n\t\t\t<ov:Scheme/>\n\t\t</ov:MetaDataResolver>"))
        << written;
    // Both middle resolvers are written as the same empty element, one after the other. The
    // selector 6 without an object therefore leaves no trace in the text, and a reader sees it as
    // a resolver with no alternative.
    EXPECT_NE(std::string::npos, written.find("\t<ov:Resolver/>\n\t<ov:Resolver/>\n")) << written;
    EXPECT_NE(std::string::npos, written.find("<ov:SchemeResolver>\n\t\t\t<ov:Scheme/>")) << written;
}

TEST(Resolvers, ColumnCountOutsideItsBoundsFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    Resolvers::_ov__Orvex root;
    auto* table = Resolvers::soap_new__ov__DbSingleCustomTable(ctx);
    // The name is required when a table is read, so it is filled in to leave the column count as
    // the only thing wrong.
    table->TableName = L"T";
    // The count is an optional attribute held by pointer, so it needs storage of its own; taking
    // it from the context means it lives as long as the table that points to it.
    table->ColumnCount = static_cast<unsigned int*>(soap_malloc(ctx, sizeof(unsigned int)));
    *table->ColumnCount = 5;
    root.DbSingleCustomTable.push_back(table);
    // 5 is one above the highest count that is read, and the write must fail with the same
    // SOAP_LENGTH that the reject table expects for it.
    loomer::testing::ExpectWriteFails(kResolvers, ctx, root, SOAP_LENGTH);
}

} // namespace
