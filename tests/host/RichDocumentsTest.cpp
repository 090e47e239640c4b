// The rich documents: an example grown by its schema with every optional
// member, one document per alternative of a choice, and what the binding
// refuses left out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "savediff/RichDocuments.h"

namespace {

// The documents grown by the schema, without the sparse and boundary ones
// that follow them.
std::vector<rich_documents::RichDocument> Grown(const rich_documents::Generation& generation)
{
    std::vector<rich_documents::RichDocument> grown;
    for (const rich_documents::RichDocument& document : generation.documents) {
        if (document.what.rfind("sparse:", 0) != 0 && document.what.rfind("boundary:", 0) != 0)
            grown.push_back(document);
    }
    return grown;
}

const char* const kSchema = R"(<schema xmlns="http://www.w3.org/2001/XMLSchema" xmlns:ov="urn:x">
  <simpleType name="Kind"><restriction base="xsd:string">
    <enumeration value="Plain"/><enumeration value="Bold"/><enumeration value="Wide"/>
  </restriction></simpleType>
  <complexType name="Part">
    <sequence/>
    <attribute name="Kind" type="ov:Kind" default="Plain"/>
    <attribute name="Shown" type="xsd:boolean" default="true"/>
    <attribute name="Refused" type="xsd:string"/>
  </complexType>
  <complexType name="Base">
    <sequence>
      <element name="Title" type="xsd:string" minOccurs="0" maxOccurs="1"/>
    </sequence>
    <attribute name="Name" type="xsd:string" use="required"/>
  </complexType>
  <complexType name="Root">
    <complexContent><extension base="ov:Base"><sequence>
      <choice minOccurs="0" maxOccurs="1">
        <element name="One" type="ov:Part" minOccurs="0" maxOccurs="1"/>
        <element name="Two" type="ov:Part" minOccurs="0" maxOccurs="1"/>
        <any processContents="lax"/>
      </choice>
      <element name="Note" type="ov:Part" minOccurs="0" maxOccurs="1"/>
    </sequence></extension></complexContent>
    <attribute name="Count" type="xsd:unsignedInt" default="3"/>
  </complexType>
  <element name="Root" type="ov:Root"/>
</schema>)";

TEST(RichDocuments, EveryOptionalMemberWithAValueOtherThanItsDefaultAndOneDocumentPerAlternative)
{
    // The binding here refuses any "Refused" attribute, at its line.
    const rich_documents::Checker check = [](const std::string& text) {
        rich_documents::CheckResult result;
        const size_t at = text.find("Refused=");
        result.ok = at == std::string::npos;
        result.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + (result.ok ? 0 : at), '\n'));
        result.error = "unknown attribute Refused";
        return result;
    };
    rich_documents::Generation generation = rich_documents::Generate(
        kSchema, {{"qvx_a", "<ov:Root xmlns:ov=\"urn:x\" Name=\"a\"><ov:Note Shown=\"true\"/></ov:Root>"}}, check, {});
    ASSERT_EQ(generation.error, "");
    generation.documents = Grown(generation);
    ASSERT_EQ(generation.documents.size(), 2U);
    EXPECT_EQ(generation.documents[0].name, "qvx_a_rich000.xml");
    EXPECT_EQ(generation.documents[0].what, "every member");
    EXPECT_EQ(generation.documents[0].text, "<?xml version=\"1.0\"?>\n"
                                            "<ov:Root xmlns:ov=\"urn:x\" Name=\"a\" Count=\"4\">\n"
                                            "\t<ov:Title>richTitle</ov:Title>\n"
                                            "\t<ov:One Kind=\"Wide\" Shown=\"false\" />\n"
                                            "\t<ov:Note Shown=\"true\" Kind=\"Wide\" />\n"
                                            "</ov:Root>\n");
    EXPECT_EQ(generation.documents[1].what, "Root: Two");
    EXPECT_NE(generation.documents[1].text.find("\t<ov:Two Kind=\"Wide\" Shown=\"false\" />\n"), std::string::npos)
        << generation.documents[1].text;
    EXPECT_EQ(generation.documents[1].text.find("<ov:One"), std::string::npos);
}

// Every alternative in every example that takes the choice, and once more in
// the example as written, with nothing grown but the alternative: that one
// holds no member its designer does not show.
TEST(RichDocuments, EachAlternativeInEveryExampleAndInTheExampleAsWritten)
{
    const rich_documents::Checker reads = [](const std::string&) { return rich_documents::CheckResult{true, 0, ""}; };
    rich_documents::Generation generation =
        rich_documents::Generate(kSchema,
                                 {{"qvx_a", "<ov:Root xmlns:ov=\"urn:x\" Name=\"a\"><ov:One/></ov:Root>"},
                                  {"qvx_b", "<ov:Root xmlns:ov=\"urn:x\" Name=\"b\"><ov:One/></ov:Root>"}},
                                 reads, {});
    ASSERT_EQ(generation.error, "");
    generation.documents = Grown(generation);
    std::vector<std::string> made;
    for (const rich_documents::RichDocument& document : generation.documents)
        made.push_back(document.name + " " + document.what);
    const std::vector<std::string> expected = {
        "qvx_a_rich000.xml every member", "qvx_b_rich000.xml every member",
        "qvx_a_rich001.xml Root: Two",    "qvx_a_rich002.xml as written, Root: Two",
        "qvx_b_rich001.xml Root: Two",    "qvx_b_rich002.xml as written, Root: Two",
    };
    EXPECT_EQ(made, expected);
    EXPECT_EQ(generation.documents[3].text, "<?xml version=\"1.0\"?>\n"
                                            "<ov:Root xmlns:ov=\"urn:x\" Name=\"a\">\n"
                                            "\t<ov:Two Kind=\"Wide\" Shown=\"false\" Refused=\"richRefused\" />\n"
                                            "</ov:Root>\n");
}

// Last, for each example, the sparse and boundary documents, each what the
// binding reads: every optional attribute left out, every default written
// out, the numbers at their edges, each repeated member stored twice with
// its name told apart, each member of a derived kind stored as its base,
// each table named one the connection does not hold, each field or entry
// chosen from a list one no entry shows.
TEST(RichDocuments, SparseAndBoundaryDocumentsOfEachExample)
{
    const char* const schema = R"(<schema xmlns="http://www.w3.org/2001/XMLSchema" xmlns:ov="urn:x">
  <complexType name="Item">
    <sequence/>
    <attribute name="Name" type="xsd:string" use="required"/>
    <attribute name="Caption" type="xsd:string"/>
    <attribute name="Shown" type="xsd:boolean" default="true"/>
    <attribute name="Width" type="xsd:unsignedInt"/>
    <attribute name="Rate" type="xsd:double"/>
    <attribute name="TableName" type="xsd:string"/>
    <attribute name="IdField" type="xsd:string"/>
    <attribute name="NickName" type="xsd:string"/>
    <attribute name="AutoTrackField" type="xsd:boolean"/>
    <attribute name="Align" type="xsd:string"/>
  </complexType>
  <simpleType name="Align"><restriction base="xsd:string">
    <enumeration value="Left"/><enumeration value="Right"/>
  </restriction></simpleType>
  <complexType name="Special">
    <complexContent><extension base="ov:Item"><sequence/>
      <attribute name="Side" type="ov:Align"/>
    </extension></complexContent>
  </complexType>
  <complexType name="Root">
    <sequence>
      <choice minOccurs="0" maxOccurs="unbounded">
        <element name="Item" type="ov:Item"/>
        <element name="Special" type="ov:Special"/>
      </choice>
    </sequence>
    <attribute name="Align" type="ov:Align"/>
  </complexType>
  <element name="Root" type="ov:Root"/>
</schema>)";
    // The binding here refuses an item (not a special one) of width 0.
    const rich_documents::Checker check = [](const std::string& text) {
        size_t at = text.find("<ov:Item ");
        while (at != std::string::npos &&
               text.substr(at, text.find('\n', at) - at).find("Width=\"0\"") == std::string::npos)
            at = text.find("<ov:Item ", at + 1);
        rich_documents::CheckResult result;
        result.ok = at == std::string::npos;
        result.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + (result.ok ? 0 : at), '\n'));
        return result;
    };
    const rich_documents::Generation generation = rich_documents::Generate(
        schema,
        {{"qvx_a", "<ov:Root xmlns:ov=\"urn:x\"><ov:Item Name=\"a\" Caption=\"A\" Width=\"7\" Rate=\"1.5\" "
                   "TableName=\"orders\" IdField=\"id\" NickName=\"id\" AutoTrackField=\"true\" Align=\"Left\"/>"
                   "<ov:Special Name=\"s\" Shown=\"false\"/></ov:Root>"}},
        check, {});
    ASSERT_EQ(generation.error, "");
    std::map<std::string, std::string> made;
    for (const rich_documents::RichDocument& document : generation.documents)
        made[document.what] = document.text;
    const auto holds = [&](const char* what, const char* text) {
        EXPECT_NE(made[what].find(text), std::string::npos) << what << ":\n" << made[what];
    };
    holds("sparse: every optional attribute left out", "\t<ov:Item Name=\"a\" />\n\t<ov:Special Name=\"s\" />\n");
    holds("sparse: every default written out", "Shown=\"true\"");
    EXPECT_EQ(made["sparse: every default written out"].find("Shown=\"false\""), std::string::npos);
    // Refused at 0 in the item, its numbers stay as they were there.
    holds("boundary: every number 0", "<ov:Special Name=\"s\" Shown=\"false\" Caption=\"A\" Width=\"0\" Rate=\"0\"");
    holds("boundary: every number 0", "<ov:Item Name=\"a\" Caption=\"A\" Width=\"7\" Rate=\"1.5\"");
    holds("boundary: every number 5000", "Width=\"5000\" Rate=\"5000.125\"");
    holds("boundary: every number the largest of its type", "Width=\"4294967295\" Rate=\"99999999.999\"");
    holds("boundary: every repeated member stored twice", "<ov:Item Name=\"a2\" Caption=\"A\"");
    holds("boundary: every repeated member stored twice", "<ov:Special Name=\"s2\"");
    holds("boundary: every member of a derived kind stored as its base",
          "<ov:Item xsi:type=\"ov:Special\" Name=\"s\" Shown=\"false\" />");
    holds("boundary: every member of a derived kind stored as its base",
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    // The tables, fields and entries named in the document with every
    // member, each one no list shows; a flag and an enumeration as they were.
    holds("boundary: a link table the connection does not list",
          "<ov:Item Name=\"a\" Caption=\"A\" Width=\"7\" Rate=\"1.5\" TableName=\"rich_unlisted_table\" "
          "IdField=\"id\" ");
    holds("boundary: a link table the connection does not list",
          "<ov:Special Name=\"s\" Shown=\"false\" Caption=\"A\" "
          "Width=\"3\" Rate=\"2.5\" TableName=\"rich_unlisted_table\"");
    holds("boundary: stored values that no combo entry shows",
          "TableName=\"orders\" IdField=\"rich_unshown_field\" NickName=\"rich_unshown_field\" "
          "AutoTrackField=\"true\" Align=\"RichUnshownEntry\"");
    holds("boundary: stored values that no combo entry shows", "Side=\"Right\"");
    holds("boundary: stored values that no combo entry shows", "<ov:Root xmlns:ov=\"urn:x\" Align=\"Right\">");
}

// The boundaries of a document with real values: each number at 0, at the
// largest and at the smallest its type holds, and each optional attribute
// of text that may be empty emptied, what the binding refuses given back
// where it stops.
TEST(RichDocuments, BoundariesOfADocumentWithRealValues)
{
    const char* const schema = R"(<schema xmlns="http://www.w3.org/2001/XMLSchema" xmlns:ov="urn:x">
  <simpleType name="Align"><restriction base="xsd:string">
    <enumeration value="Left"/><enumeration value="Right"/>
  </restriction></simpleType>
  <complexType name="Item">
    <sequence>
      <element name="Title" type="xsd:string" minOccurs="0"/>
      <element name="Note" type="xsd:string" minOccurs="0"/>
    </sequence>
    <attribute name="Name" type="xsd:string" use="required"/>
    <attribute name="Caption" type="xsd:string"/>
    <attribute name="Note" type="xsd:string"/>
    <attribute name="Align" type="ov:Align"/>
    <attribute name="Order" type="xsd:int"/>
    <attribute name="Width" type="xsd:unsignedInt"/>
  </complexType>
  <complexType name="Root">
    <sequence><element name="Item" type="ov:Item" maxOccurs="unbounded"/></sequence>
  </complexType>
  <element name="Root" type="ov:Root"/>
</schema>)";
    // The binding here refuses the item b with an empty note, at its line.
    const rich_documents::Checker check = [](const std::string& text) {
        rich_documents::CheckResult result;
        const size_t at = text.find("Name=\"b\" Note=\"\"");
        result.ok = at == std::string::npos;
        result.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + (result.ok ? 0 : at), '\n'));
        return result;
    };
    const std::vector<rich_documents::RichDocument> real = {
        {"qvx_a_rich_real01.xml", "real: an item named by another",
         "<ov:Root xmlns:ov=\"urn:x\"><ov:Item Name=\"a\" Caption=\"A\" Note=\"N\" Align=\"Left\" Order=\"10\" "
         "Width=\"7\"><ov:Title>T</ov:Title></ov:Item></ov:Root>"},
        {"qvx_a_rich_real02.xml", "real: an item with a note",
         "<ov:Root xmlns:ov=\"urn:x\"><ov:Item Name=\"b\" Note=\"N\"/></ov:Root>"}};
    std::vector<std::string> dropped;
    const std::vector<rich_documents::RichDocument> made =
        rich_documents::RealValueBoundaries(schema, "", real, check, dropped);
    const struct {
        const char* name;
        const char* what;
        const char* holds;
    } cases[] = {
        {"qvx_a_rich_real01_b1.xml", "every number 0", "Order=\"0\" Width=\"0\""},
        {"qvx_a_rich_real01_b2.xml", "every number the largest of its type",
         "Order=\"2147483647\" Width=\"4294967295\""},
        {"qvx_a_rich_real01_b3.xml", "every number the smallest of its type", "Order=\"-2147483648\" Width=\"0\""},
        {"qvx_a_rich_real01_b4.xml", "every optional text empty",
         "<ov:Item Name=\"a\" Caption=\"\" Note=\"\" Align=\"Left\" Order=\"10\" Width=\"7\">\n\t\t"
         "<ov:Title>T</ov:Title>"},
    };
    // The second document has no number, and its one optional text is
    // refused empty: none of its boundaries is made.
    ASSERT_EQ(made.size(), std::size(cases));
    EXPECT_EQ(dropped.size(), 4U);
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].name, cases[i].name);
        EXPECT_EQ(made[i].what, std::string("real: an item named by another; boundary: ") + cases[i].what);
        EXPECT_NE(made[i].text.find(cases[i].holds), std::string::npos) << cases[i].what << ":\n" << made[i].text;
    }
}

} // namespace

// A list's operators and a detail table's hold the same choice under the
// same name: each alternative is taken in each place the example holds, and,
// as written, once more holding what the example holds in an element of its
// type.
TEST(RichDocuments, EachAlternativeInEachPlaceOfTheExampleAndOnceHoldingWhatTheExampleHolds)
{
    const char* const schema = R"(<schema xmlns="http://www.w3.org/2001/XMLSchema" xmlns:ov="urn:x">
  <complexType name="Part">
    <sequence><element name="Title" type="xsd:string" minOccurs="0" maxOccurs="1"/></sequence>
  </complexType>
  <complexType name="Other"><sequence/></complexType>
  <complexType name="Holder">
    <choice minOccurs="0" maxOccurs="1">
      <element name="One" type="ov:Part" minOccurs="0" maxOccurs="1"/>
      <element name="Two" type="ov:Part" minOccurs="0" maxOccurs="1"/>
      <element name="Three" type="ov:Other" minOccurs="0" maxOccurs="1"/>
    </choice>
  </complexType>
  <complexType name="Side">
    <sequence><element name="Ops" type="ov:Holder" minOccurs="0" maxOccurs="1"/></sequence>
  </complexType>
  <complexType name="Root">
    <sequence>
      <element name="Left" type="ov:Side" minOccurs="0" maxOccurs="1"/>
      <element name="Right" type="ov:Side" minOccurs="0" maxOccurs="1"/>
    </sequence>
  </complexType>
  <element name="Root" type="ov:Root"/>
</schema>)";
    const rich_documents::Checker reads = [](const std::string&) { return rich_documents::CheckResult{true, 0, ""}; };
    const rich_documents::Generation generation = rich_documents::Generate(
        schema,
        {{"qvx_a", "<ov:Root xmlns:ov=\"urn:x\"><ov:Left><ov:Ops><ov:One><ov:Title>t</ov:Title></ov:One></ov:Ops>"
                   "</ov:Left><ov:Right><ov:Ops><ov:One/></ov:Ops></ov:Right></ov:Root>"}},
        reads, {});
    ASSERT_EQ(generation.error, "");
    std::vector<std::string> asWritten;
    for (const rich_documents::RichDocument& document : generation.documents) {
        if (document.what.rfind("as written", 0) == 0)
            asWritten.push_back(document.what);
    }
    const std::vector<std::string> expected = {
        "as written, Root/Left/Ops: Two",
        "as written, Root/Left/Ops: Two holding Root/Left/Ops/One",
        "as written, Root/Left/Ops: Three",
        "as written, Root/Right/Ops: Two",
        "as written, Root/Right/Ops: Two holding Root/Left/Ops/One",
        "as written, Root/Right/Ops: Three",
    };
    EXPECT_EQ(asWritten, expected);
    for (const rich_documents::RichDocument& document : generation.documents) {
        if (document.what == "as written, Root/Right/Ops: Two holding Root/Left/Ops/One") {
            EXPECT_NE(document.text.find("<ov:Right>\n\t\t<ov:Ops>\n\t\t\t<ov:Two>\n\t\t\t\t<ov:Title>t</ov:Title>"),
                      std::string::npos)
                << document.text;
        }
    }
}
