// The table-metadata document: what it reads, what it refuses, and how
// what was read is written back.

#include <gtest/gtest.h>

#include "OVDataXmlH.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::Binding;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::OrvexDocument;
using loomer::testing::RoundTrip;
using loomer::testing::WriteCase;

namespace {

// The generated reader and writer of the table-metadata root, shared by both suites and by the
// tests that call RoundTrip. The tests that need the tree itself call the generated functions with
// a context of their own.
const Binding<OVDataXml::_ov__Orvex> kDataXml{OVDataXml::soap_read__ov__Orvex, OVDataXml::soap_write__ov__Orvex};

// The smallest control that a field accepts. A field without a control, or a control without its
// Order, is refused below, so this is the default child of Field and is added by hand wherever a
// case passes other children.
const std::string kControl = "<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>";

// One field with `attributes` on it and `children` after its identifiers.
std::string Field(const std::string& attributes, const std::string& children = kControl)
{
    // The children argument replaces the default control and does not add to it. A case that wants
    // a lookup as well passes kControl plus the lookup, and an empty string gives a field without
    // a control. DataType has to come from the attributes argument, since a field without it does
    // not read.
    return "<ov:Field " + attributes + "><ov:FieldName>f</ov:FieldName><ov:NickName>f</ov:NickName>" +
           "<ov:DisplayName><ov:Content>字段</ov:Content></ov:DisplayName>" + children + "</ov:Field>";
}

// A table with its name and description in place, so that the fields are what a case varies.
// Several Field results may be joined into one argument, while two Table results in one document
// are refused.
std::string Table(const std::string& fields)
{
    return "<ov:Table TableName=\"t\"><ov:TableDesc><ov:Content>表</ov:Content></ov:TableDesc>" + fields +
           "</ov:Table>";
}

class DataXmlWrites : public ::testing::TestWithParam<WriteCase> {};

// Takes complete documents from the case table, since some cases change the root name or the
// version. The output is compared with a fragment, which keeps a case independent of the rest of
// the document.
TEST_P(DataXmlWrites, WritesWhatItReadAndReadsWhatItWrote)
{
    ExpectWrites(kDataXml, GetParam().in, GetParam().out);
}

// Numbers given for named values come out as names: DataType 15 as int and 6 as string, Kind 2 as
// Virtual, Control 14 as Hidden. Booleans become true or false and Order 0030 becomes 30. The
// Display attribute of a report parameter is not treated as a boolean and keeps its 1. Repeated
// children are grouped by member, so AdditionInfo is written before RefValue although it was read
// after it. A storage element the schema does not know is kept as it was written.
INSTANTIATE_TEST_SUITE_P(
    Document, DataXmlWrites,
    ::testing::Values(
        WriteCase{"boolean 1 as true", OrvexDocument(Table(Field("DataType=\"string\" IsKey=\"1\""))),
                  "<ov:Field DataType=\"string\" IsKey=\"true\">"},
        WriteCase{"data type by number", OrvexDocument(Table(Field("DataType=\"15\""))), "<ov:Field DataType=\"int\">"},
        WriteCase{"field attributes in order",
                  OrvexDocument(Table(Field("PlaceHolder=\"0\" Kind=\"2\" Precision=\"3\" IsEmpty=\"true\" "
                                            "IsAutoInc=\"false\" IsKey=\"true\" DataType=\"Decimal\""))),
                  "<ov:Field DataType=\"Decimal\" IsKey=\"true\" IsAutoInc=\"false\" IsEmpty=\"true\" "
                  "Precision=\"3\" Kind=\"Virtual\" PlaceHolder=\"false\">"},
        WriteCase{"root of another name", OrvexDocument(Table(Field("DataType=\"6\"")), "ov:Metadata"),
                  "<ov:Orvex xmlns:SOAP-ENV="},
        WriteCase{"version kept", OrvexDocument(Table(Field("DataType=\"6\"")), "ov:Orvex", "version=\"2.5\""),
                  "xmlns:ov=\"urn:loomerlib:documents\" version=\"2.5\">"},
        WriteCase{"control and its pages",
                  OrvexDocument(Table(Field("DataType=\"6\"", "<ov:Control DefaultShow=\"AllNoList\" Order=\"0030\" "
                                                              "Control=\"14\"><ov:Page Order=\"5\" Control=\"Text\" "
                                                              "Style=\"List\"/><ov:Page Style=\"Detail\" "
                                                              "Control=\"Label\"/></ov:Control>"))),
                  "<ov:Control Control=\"Hidden\" Order=\"30\" DefaultShow=\"AllNoList\">\n"
                  "\t\t\t\t<ov:Page Style=\"List\" Control=\"Text\" Order=\"5\"></ov:Page>\n"
                  "\t\t\t\t<ov:Page Style=\"Detail\" Control=\"Label\"></ov:Page>\n"
                  "\t\t\t</ov:Control>"},
        WriteCase{"search picker lists in order",
                  OrvexDocument(Table(Field("DataType=\"6\"", kControl + "<ov:EasySearch RegName=\"p___qves_a\">"
                                                                         "<ov:RefValue Field=\"a\" RefField=\"b\"/>"
                                                                         "<ov:AdditionInfo DataNickName=\"c\" "
                                                                         "DecoderNickName=\"d\"/></ov:EasySearch>"))),
                  "<ov:EasySearch RegName=\"p___qves_a\">\n"
                  "\t\t\t\t<ov:AdditionInfo DecoderNickName=\"d\" DataNickName=\"c\"></ov:AdditionInfo>\n"
                  "\t\t\t\t<ov:RefValue Field=\"a\" RefField=\"b\"></ov:RefValue>\n"
                  "\t\t\t</ov:EasySearch>"},
        WriteCase{"code table lookup",
                  OrvexDocument(Table(Field("DataType=\"6\"", "<ov:CodeTable RegName=\"p___qvct_a\"/>" + kControl))),
                  "<ov:CodeTable RegName=\"p___qvct_a\"></ov:CodeTable>"},
        WriteCase{"upload kept in folder",
                  OrvexDocument(Table(Field("DataType=\"6\"",
                                            kControl + "<ov:Upload FileExt=\"pdf\" MaxSize=\"2000\" SizeField=\"s\" "
                                                       "MimeTypeField=\"m\" ServerPathField=\"p\">"
                                                       "<ov:FileUploadProcessor UploadPath=\"/files\"/></ov:Upload>"))),
                  "<ov:Upload ServerPathField=\"p\" MimeTypeField=\"m\" SizeField=\"s\" MaxSize=\"2000\" "
                  "FileExt=\"pdf\">\n\t\t\t\t<ov:FileUploadProcessor UploadPath=\"/files\"></ov:FileUploadProcessor>"},
        WriteCase{
            "upload with another storage element kept as written",
            OrvexDocument(Table(Field("DataType=\"6\"", kControl + "<ov:Upload ServerPathField=\"p\" "
                                                                   "MimeTypeField=\"m\" SizeField=\"s\">"
                                                                   "<ov:CloudStore Bucket=\"b\"><ov:Key>k</ov:Key>"
                                                                   "</ov:CloudStore></ov:Upload>"))),
            "<ov:CloudStore Bucket=\"b\"><ov:Key>k</ov:Key></ov:CloudStore>"},
        WriteCase{"report parameter with its name and value",
                  OrvexDocument(Table(Field(
                      "DataType=\"6\"", kControl + "<ov:ListDetail><ov:ListDisplay><ov:NormalDisplay/><ov:LinkDisplay>"
                                                   "<ov:NormalDisplay/><ov:KnReportHrefDisplay><ov:ReportContent "
                                                   "FileName=\"qvr_a\" KnVolumeName=\"demo\"><ov:WriteMode/>"
                                                   "<ov:Parameters><ov:Parameter Display=\"1\" Name=\"年份\">2026"
                                                   "</ov:Parameter></ov:Parameters></ov:ReportContent>"
                                                   "</ov:KnReportHrefDisplay></ov:LinkDisplay></ov:ListDisplay>"
                                                   "</ov:ListDetail>"))),
                  "<ov:Parameter Name=\"年份\" Display=\"1\">2026</ov:Parameter>"},
        WriteCase{"undeclared attribute ignored", OrvexDocument(Table(Field("DataType=\"6\" Colour=\"red\""))),
                  "<ov:Field DataType=\"string\">"}),
    loomer::testing::CaseName());

class DataXmlRefuses : public ::testing::TestWithParam<BadCase> {};

// Any read error satisfies these cases, as no code is passed on. A new case should therefore have
// a single fault, or it may pass for the wrong reason.
TEST_P(DataXmlRefuses, ReadFails)
{
    ExpectReadFails(kDataXml, GetParam().in);
}

// Each case breaks a document that would otherwise be close to an accepted one. Int is refused
// where int is the known name, and 17 lies outside the data types. CodeTable and EasySearch
// exclude each other, as do two storage elements in one upload. Unknown names are treated
// differently by place: the Colour attribute is ignored in the write cases, while a Colour element
// inside a field makes the read fail.
INSTANTIATE_TEST_SUITE_P(
    Document, DataXmlRefuses,
    ::testing::Values(
        BadCase{"no version", OrvexDocument(Table(Field("DataType=\"6\"")), "ov:Orvex", "")},
        BadCase{"no table", OrvexDocument("")},
        BadCase{"two tables", OrvexDocument(Table(Field("DataType=\"6\"")) + Table(Field("DataType=\"6\"")))},
        BadCase{"data type in other case", OrvexDocument(Table(Field("DataType=\"Int\"")))},
        BadCase{"data type out of range", OrvexDocument(Table(Field("DataType=\"17\"")))},
        BadCase{"no data type", OrvexDocument(Table(Field("IsKey=\"true\"")))},
        BadCase{"table without fields",
                OrvexDocument("<ov:Table TableName=\"t\"><ov:TableDesc><ov:Content>表</ov:Content></ov:TableDesc>"
                              "</ov:Table>")},
        BadCase{"table without description",
                OrvexDocument("<ov:Table TableName=\"t\">" + Field("DataType=\"6\"") + "</ov:Table>")},
        BadCase{"field without control", OrvexDocument(Table(Field("DataType=\"6\"", "")))},
        BadCase{"control without order",
                OrvexDocument(Table(Field("DataType=\"6\"", "<ov:Control Control=\"Text\" DefaultShow=\"All\"/>")))},
        BadCase{"negative precision", OrvexDocument(Table(Field("DataType=\"6\" Precision=\"-1\"")))},
        BadCase{"both lookups",
                OrvexDocument(Table(Field("DataType=\"6\"", kControl + "<ov:CodeTable RegName=\"a\"/>"
                                                                       "<ov:EasySearch RegName=\"b\"/>")))},
        BadCase{"page with a child",
                OrvexDocument(Table(Field("DataType=\"6\"", "<ov:Control Control=\"Text\" Order=\"1\" DefaultShow=\"\">"
                                                            "<ov:Page Style=\"List\" Control=\"Text\"><ov:X/></ov:Page>"
                                                            "</ov:Control>")))},
        BadCase{"upload without mime type field",
                OrvexDocument(Table(Field("DataType=\"6\"",
                                          kControl + "<ov:Upload ServerPathField=\"p\" SizeField=\"s\"/>")))},
        BadCase{
            "upload with two storages",
            OrvexDocument(Table(Field("DataType=\"6\"", kControl + "<ov:Upload ServerPathField=\"p\" "
                                                                   "MimeTypeField=\"m\" SizeField=\"s\">"
                                                                   "<ov:DbUploadProcessor/><ov:Other/></ov:Upload>")))},
        BadCase{"reference without its field",
                OrvexDocument(Table(Field("DataType=\"6\"", kControl + "<ov:EasySearch RegName=\"a\"><ov:RefValue "
                                                                       "Field=\"x\"/></ov:EasySearch>")))},
        BadCase{"undeclared child", OrvexDocument(Table(Field("DataType=\"6\"", kControl + "<ov:Colour/>")))}),
    loomer::testing::CaseName());

// The lookup is a choice between CodeTable and EasySearch, yet it has a fixed place among the
// field's other children. This test pins that place from both sides.
TEST(DataXml, WritesSearchPickerBetweenLengthAndLayout)
{
    // The input runs Layout, Control, EasySearch, Length. The output must have Length, EasySearch,
    // Layout, so both neighbours of the picker have to move.
    const auto r = RoundTrip(
        kDataXml,
        OrvexDocument(Table(Field("DataType=\"6\"", "<ov:Layout Layout=\"PerLine\"/>" + kControl +
                                                        "<ov:EasySearch RegName=\"s\"/><ov:Length>5</ov:Length>"))));
    // Ends the test if the first read failed, because the written text would then say nothing
    // about the order.
    ASSERT_TRUE(r.readOk) << r.readError;
    EXPECT_NE(std::string::npos, r.written.find("<ov:Length>5</ov:Length>\n\t\t\t<ov:EasySearch RegName=\"s\">"
                                                "</ov:EasySearch>\n\t\t\t<ov:Layout Layout=\"PerLine\">"))
        << r.written;
    EXPECT_TRUE(r.rereadOk) << r.rereadError;
}

// A caption or description given as an empty element is written so that it
// reads again: what we write, we read.
TEST(DataXml, EmptyCaptionAndDescriptionReadBack)
{
    // Spelled out here because Table and Field put a Content element into the description and the
    // caption, which is just what must be missing. The std::string around the middle part is
    // needed, since two string literals cannot be joined with a plus sign.
    const std::string xml =
        OrvexDocument("<ov:Table TableName=\"t\"><ov:TableDesc/>" +
                      std::string("<ov:Field DataType=\"6\"><ov:FieldName>f</ov:FieldName><ov:NickName>f</ov:NickName>"
                                  "<ov:DisplayName/>") +
                      kControl + "</ov:Field></ov:Table>");
    // RoundTrip reads, writes, reads the result and writes once more, and reports each stage
    // separately, so a failure shows at which step the document was lost.
    const auto r = RoundTrip(kDataXml, xml);
    ASSERT_TRUE(r.readOk) << r.readError;
    EXPECT_NE(std::string::npos, r.written.find("<ov:TableDesc/>")) << r.written;
    EXPECT_NE(std::string::npos, r.written.find("<ov:DisplayName/>")) << r.written;
    // Checked before the two texts are compared, because the second one has a meaning just when
    // the first could be read.
    ASSERT_TRUE(r.rereadOk) << r.rereadError << "\n" << r.written;
    // The second output must equal the first. One write may normalize the input, but after that
    // the document has to stay as it is.
    EXPECT_EQ(r.written, r.rewritten);

    // The round trip gives back texts and flags, so the same document is read again here to look
    // at the tree.
    loomer::schema::SoapContext ctx;
    OVDataXml::_ov__Orvex root;
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return OVDataXml::soap_read__ov__Orvex(s, &root); }));
    ASSERT_NE(nullptr, root.Table->TableDesc);
    // The object exists, and its selector of -1 says that no content was chosen. An empty element
    // is thus distinct from a missing one, which would leave the pointer null.
    EXPECT_EQ(-1, root.Table->TableDesc->__union_MultiLanguageType);
    ASSERT_NE(nullptr, root.Table->Field[0]->DisplayName);
    EXPECT_EQ(-1, root.Table->Field[0]->DisplayName->__union_MultiLanguageType);
}

// Optional numbers and booleans are held by pointer and made with these creators. They must point
// to a set default, so that a caller who creates one without assigning it does not write a random
// value.
TEST(DataXml, SingleValueCreatorsGiveDefaultsOfTheContext)
{
    loomer::schema::SoapContext ctx;
    EXPECT_FALSE(*OVDataXml::soap_new_bool(ctx));
    EXPECT_EQ(0.0, *OVDataXml::soap_new_double(ctx));
    EXPECT_EQ(0u, *OVDataXml::soap_new_unsignedInt(ctx));
}

// The selector must be -1 both after a read that met no lookup and in a newly created field, so
// that a writer does not take the unset union for a chosen one.
TEST(DataXml, LookupSelectorIsMinusOneWhenNoneIsGiven)
{
    loomer::schema::SoapContext ctx;
    OVDataXml::_ov__Orvex root;
    // The field carries the default control and no lookup, and the document is otherwise complete,
    // so the read has to succeed.
    ASSERT_EQ(SOAP_OK,
              loomer::schema::ReadFromString(ctx, OrvexDocument(Table(Field("DataType=\"6\""))),
                                             [&](soap* s) { return OVDataXml::soap_read__ov__Orvex(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    ASSERT_NE(nullptr, root.Table);
    // Guards the access to index 0 on the next line.
    ASSERT_EQ(1u, root.Table->Field.size());
    EXPECT_EQ(-1, root.Table->Field[0]->__union_Field);
    EXPECT_EQ(-1, OVDataXml::soap_new__ov__Field(ctx)->__union_Field);
    // The storage choice of an upload starts at 0 and not at -1. The selectors do not share one
    // value for nothing chosen, so code that tests for it has to know which choice it is looking
    // at.
    EXPECT_EQ(0, OVDataXml::soap_new__ov__Upload(ctx)->__union_UploadProcessorType);
}

// A table without fields would be written as a document that does not read
// again: the write fails instead.
TEST(DataXml, WriteOfTableWithoutFieldsFails)
{
    loomer::schema::SoapContext ctx;
    OVDataXml::_ov__Orvex* root = OVDataXml::soap_new__ov__Orvex(ctx);
    // The version is set because it is a required attribute. What is left wrong is the table
    // pointer, which is still null.
    root->version = L"1.0";
    std::string written;
    // First stage: a root without any table must fail with SOAP_OCCURS, matching the refused
    // document that has no table.
    EXPECT_EQ(SOAP_OCCURS, loomer::schema::WriteToString(
                               ctx, written, [&](soap* s) { return OVDataXml::soap_write__ov__Orvex(s, root); }));

    // Second stage: the table now exists and has a name, but its field list is empty. The write
    // has to look inside the table and fail with the same code, although the pointer is no longer
    // null. The text left in the string by a failed write is not checked.
    root->Table = OVDataXml::soap_new__ov__Table(ctx);
    root->Table->TableName = L"t";
    EXPECT_EQ(SOAP_OCCURS, loomer::schema::WriteToString(
                               ctx, written, [&](soap* s) { return OVDataXml::soap_write__ov__Orvex(s, root); }));
}

} // namespace
