// Every document binding against XML 1.0 with namespaces: what is
// well-formed reads exactly (compared after `format` with the same
// information written plainly), what is not is refused with its line, and
// every text the writer makes is namespace-well-formed for a parser of its
// own (expat) and a fixed point of `format`.

#include <expat.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "OVCodeTableH.h"
#include "OVDataXmlH.h"
#include "OVEasySearchH.h"
#include "schema/SoapContext.h"
#include "schema/XmlConformance.h"
#include "tests/EncodedText.h"
#include "tests/LinearGrowth.h"
#include "tests/schema/Formatter.h"

namespace {

using loomer::schema::ErrorText;
using loomer::schema::LastReadLine;
using loomer::schema::ReadFromString;
using loomer::schema::SoapContext;
using loomer::schema::WriteToString;

// The pieces a case fills in a binding's document.
struct Slots {
    // Pasted in unescaped, as are the other slots, so a case can hold references, raw control
    // characters or deliberate faults. A double quote in it would end the attribute early.
    std::string attribute; // inside a string attribute's quotes (line 3)
    std::string text;      // content of a string element (line 4)
    std::string open;      // open content (line 5)
    std::string prefix = "ov";
    std::string rootNamespace = "urn:loomerlib:documents";
    // Further attributes or declarations for the root's start tag, such as xmlns:x="urn:x". `Root`
    // puts a space on both sides, so the value needs none of its own.
    std::string rootAttributes;
    std::string prolog; // after the XML declaration, on line 1
};

// Names an element of the document namespace under the case's prefix.
std::string Q(const Slots& s, const char* name)
{
    // With an empty prefix the bare name is returned, which fits the plain xmlns="..." that `Root`
    // then declares: "Table" stays "Table", while "ov" gives "ov:Table".
    return s.prefix.empty() ? name : s.prefix + ":" + name;
}

// Makes the XML declaration and the root's start tag, the first two lines of a document. Both
// document builders start from it, so a slot stands on the same line in every kind.
std::string Root(const Slots& s)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + s.prolog + "\n<" + Q(s, "Orvex") + " xmlns" +
           (s.prefix.empty() ? "" : ":" + s.prefix) + "=\"" + s.rootNamespace + "\" " + s.rootAttributes +
           " version=\"1.0\">\n";
}

std::string TableMetadata(const Slots& s)
{
    // Several tests look for exact pieces of this text, such as Order="10", the whole DisplayName
    // element or the start tag of Field, and replace them. A change of spacing, order or fixed
    // value here has to be made in those searches too, as a piece that is not found makes
    // std::string::replace throw.
    return Root(s) + "<" + Q(s, "Table") + " TableName=\"" + s.attribute + "\">\n<" + Q(s, "TableDesc") + "><" +
           Q(s, "Content") + ">" + s.text + "</" + Q(s, "Content") + "></" + Q(s, "TableDesc") + ">\n<" +
           Q(s, "Field") + " DataType=\"string\"><" + Q(s, "FieldName") + ">f</" + Q(s, "FieldName") + "><" +
           Q(s, "NickName") + ">f</" + Q(s, "NickName") + "><" + Q(s, "DisplayName") + "><" + Q(s, "Content") + ">d</" +
           Q(s, "Content") + "></" + Q(s, "DisplayName") + "><" + Q(s, "Control") +
           " Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/><" + Q(s, "Upload") +
           " ServerPathField=\"p\" MimeTypeField=\"m\" SizeField=\"s\">" + s.open + "</" + Q(s, "Upload") + "></" +
           Q(s, "Field") + ">\n</" + Q(s, "Table") + "></" + Q(s, "Orvex") + ">";
}

// The code table and the easy search share their filter and dependency.
std::string OnMetadata(const Slots& s, const char* kind, const char* attributes)
{
    return Root(s) + "<" + Q(s, kind) + " KnVolumeName=\"" + s.attribute + "\" FileName=\"f\" RegName=\"r\"" +
           attributes + ">\n<" + Q(s, "FilterSql") + ">" + s.text + "</" + Q(s, "FilterSql") + ">\n<" +
           Q(s, "CacheDependency") + ">" + s.open + "</" + Q(s, "CacheDependency") + ">\n</" + Q(s, kind) + "></" +
           Q(s, "Orvex") + ">";
}

// One document binding as the tests see it: how to make a document of that kind from slots, and
// how to read and write it back. A test that loops over `Kinds` needs to know nothing else of the
// binding.
struct Kind {
    const char* name;
    // Reads a text and writes it again. The `Formatted` it returns holds the written text when
    // `ok` is set, and otherwise the error message in the same `text` member, with its code and
    // line.
    FormatFn format;
    std::function<std::string(const Slots&)> document;
};

// The order is part of the contract: tests take index 0 for table metadata, 1 for the code table
// and 2 for the easy search. A new kind belongs at the end.
const std::vector<Kind>& Kinds()
{
    // Built once on first use and kept until the program ends, so tests may hold references to its
    // elements.
    static const std::vector<Kind> kinds = {
        {"table metadata", Formatter(OVDataXml::soap_read__ov__Orvex, OVDataXml::soap_write__ov__Orvex), TableMetadata},
        {"code table", Formatter(OVCodeTable::soap_read__ov__Orvex, OVCodeTable::soap_write__ov__Orvex),
         [](const Slots& s) { return OnMetadata(s, "KnVolumeDataXmlCodeTable", ""); }},
        {"easy search", Formatter(OVEasySearch::soap_read__ov__Orvex, OVEasySearch::soap_write__ov__Orvex),
         [](const Slots& s) { return OnMetadata(s, "KnVolumeEasySearch", " IdField=\"id\" NameField=\"n\""); }},
    };
    return kinds;
}

// Namespace-well-formedness by expat; empty when well-formed.
std::string ExpatError(const std::string& text)
{
    // The namespace-aware parser is needed here: one made by plain XML_ParserCreate would take an
    // undeclared prefix as part of an ordinary name. The separator joins namespace and local name
    // in what handlers receive; no handlers are set, so it has no further effect.
    XML_Parser parser = XML_ParserCreateNS(nullptr, '\x01');
    std::string error;
    // The final 1 says that this is the last piece of input, so a document that breaks off, with
    // an element still open, counts as an error as well.
    if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_ERROR)
        error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                std::to_string(XML_GetCurrentLineNumber(parser));
    // Freed after the message is made, since the error code and the line number are both read from
    // the parser.
    XML_ParserFree(parser);
    return error;
}

// What every written text must be: well-formed for another parser, and
// unchanged by another `format`.
void ExpectSettled(const Kind& kind, const Formatted& once)
{
    // A failed ASSERT leaves this helper and not the test that called it. It keeps an error
    // message from being handed to expat as if it were a document.
    ASSERT_TRUE(once.ok) << once.text;
    EXPECT_EQ("", ExpatError(once.text)) << once.text;
    // Formatting the output once more shows that the writer's own text is readable and that
    // nothing drifts, such as escaping, declarations or white space that would change again with
    // each pass.
    const Formatted twice = kind.format(once.text);
    ASSERT_TRUE(twice.ok) << twice.text << "\n" << once.text;
    EXPECT_EQ(once.text, twice.text);
}

// A well-formed document and the same information written plainly.
struct ValidCase {
    const char* name;
    // The document in the unusual notation that is under test.
    Slots given;
    // The same information in simple notation. It is formatted too, and the two outputs are
    // compared, so it need not be spelled as the writer spells it.
    Slots plain;
    // Works on the finished document, for changes that the slots cannot express, such as another
    // encoding. The plain document is left as it is.
    std::function<std::string(const std::string&)> transform = nullptr; // applied to `given`'s text
};

Slots Attr(std::string v)
{
    Slots s;
    s.attribute = std::move(v);
    return s;
}

Slots Text(std::string v)
{
    Slots s;
    s.text = std::move(v);
    return s;
}

// Open content that uses a prefix without declaring it needs the declaration in `rootAttributes`,
// or the document is refused for an undeclared prefix.
Slots Open(std::string v, std::string rootAttributes = "")
{
    Slots s;
    s.open = std::move(v);
    s.rootAttributes = std::move(rootAttributes);
    return s;
}

// Fills two slots from one value, so that a case covers attribute rules and element rules at once.
// It suits values that read the same in both places; white space does not, being normalised in
// attributes.
Slots Both(std::string v)
{
    Slots s;
    // This assignment copies, and the next one may move `v` away; in the other order the attribute
    // could come out empty.
    s.attribute = v;
    s.text = std::move(v);
    return s;
}

// The fixed "x" gives the document some content, so that two documents made with different
// prefixes can be compared for more than their empty shells.
Slots WithPrefix(std::string prefix)
{
    Slots s = Both("x");
    s.prefix = std::move(prefix);
    return s;
}

Slots WithProlog(std::string prolog, std::string attribute)
{
    Slots s = Both(std::move(attribute));
    s.prolog = std::move(prolog);
    return s;
}

// Each case runs for the three kinds, so its content has to suit a string attribute, a string
// element and open content of any of them.
const std::vector<ValidCase>& ValidCases()
{
    // Two worked examples. The attribute "a\tb\nc\r\nd" reads as "a b c d": the CR LF is first
    // folded into one line feed, then each white space character becomes one space. The text
    // "a<!-- c --><?pi x?>b" is compared with "ab<!-- c --><?pi x?>", as comments and instructions
    // inside typed text move to its end while the characters around them join up.
    static const std::vector<ValidCase> cases = {
        {"reference above U+FFFF", Both("A&#x1F600;B&#128512;"), Both("A😀B😀")},
        {"character and predefined references", Both("&#60;&#x26;&lt;&amp;&gt;&quot;&apos;&#x4E2D;"),
         Both("&lt;&amp;&lt;&amp;&gt;&quot;'中")},
        {"internal entity", WithProlog("<!DOCTYPE ov:Orvex [<!ENTITY e \"e&#x1F600;&amp;\">]>", "&e;-&e;"),
         Both("e😀&amp;-e😀&amp;")},
        {"external subset named but not read",
         WithProlog("<!DOCTYPE ov:Orvex SYSTEM \"http://example.invalid/x.dtd\">", "a"), Both("a")},
        {"CDATA section", Text("<![CDATA[a<b&c]]>"), Text("a&lt;b&amp;c")},
        {"comments and processing instructions", Text("a<!-- c --><?pi x?>b"), Text("ab<!-- c --><?pi x?>")},
        {"CR LF and CR line ends in text", Text("a\r\nb\rc"), Text("a\nb\nc")},
        {"white space in attribute values normalised", Attr("a\tb\nc\r\nd"), Attr("a b c d")},
        {"white space by reference kept in attribute values", Attr("a&#9;b&#10;c&#13;d"), Attr("a&#9;b&#10;c&#13;d")},
        {"carriage return by reference kept in text", Text("a&#13;b"), Text("a&#xD;b")},
        {"document namespace as the default namespace", WithPrefix(""), WithPrefix("ov")},
        {"document namespace under another prefix", WithPrefix("d"), WithPrefix("ov")},
        {"ISO-8859-1", Both("café"), Both("café"), [](const std::string& t) { return Encoded(t, "ISO-8859-1"); }},
        {"UTF-16 with its byte-order mark", Both("中文😀"), Both("中文😀"),
         [](const std::string& t) { return Encoded(t, "UTF-16LE", "\xFF\xFE"); }},
        {"GB18030", Both("中文"), Both("中文"), [](const std::string& t) { return Encoded(t, "GB18030"); }},
        {"GBK", Both("中文"), Both("中文"), [](const std::string& t) { return Encoded(t, "GBK"); }},
        {"open content using a namespace of an ancestor",
         Open("<x:Foo x:a=\"1\"><x:Bar/></x:Foo>", "xmlns:x=\"urn:x\""),
         Open("<x:Foo xmlns:x=\"urn:x\" x:a=\"1\"><x:Bar/></x:Foo>")},
        {"open content keeps its escaping",
         Open("<ov:Other a=\"q&quot;q\" b=\"a&amp;b\" c=\"x&amp;lt;y\">t&lt;&amp;</ov:Other>"),
         Open("<ov:Other a=\"q&quot;q\" b=\"a&amp;b\" c=\"x&amp;lt;y\">t&lt;&amp;</ov:Other>")},
        {"open content keeps its attribute order", Open("<ov:Other RegName=\"r\" FileName=\"f\" KnVolumeName=\"k\"/>"),
         Open("<ov:Other RegName=\"r\" FileName=\"f\" KnVolumeName=\"k\"/>")},
        {"open content with a long name", Open("<x:" + std::string(1100, 'n') + " xmlns:x=\"urn:x\" a=\"1\"/>"),
         Open("<x:" + std::string(1100, 'n') + " xmlns:x=\"urn:x\" a=\"1\"/>")},
        {"open content in a default namespace of its own", Open("<Foo xmlns=\"urn:y\"><Bar/></Foo>"),
         Open("<Foo xmlns=\"urn:y\"><Bar/></Foo>")},
        {"nil element in open content",
         Open("<ov:Other xsi:nil=\"true\"/>", "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
         Open("<ov:Other xsi:nil=\"true\"/>", "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"")},
    };
    return cases;
}

// A text that is not well-formed XML with namespaces (or not ours), and the
// line a reader should name.
struct RefusedCase {
    const char* name;
    Slots given;
    // Counted from 1 in the document after `transform`. For a fault within a slot it follows from
    // the layout: 1 for the prolog, 2 for the root, 3 for the attribute, 4 for the text, 5 for
    // open content.
    int line;
    // Applied to the finished document; it may cut it, add to it, or ignore it and return a text
    // of its own.
    std::function<std::string(const std::string&)> transform = nullptr;
};

// Keeps the prefix and changes what it stands for, so the result is well-formed XML that is still
// not one of these documents.
Slots RootNamespace(std::string uri)
{
    Slots s;
    s.rootNamespace = std::move(uri);
    return s;
}

const std::vector<RefusedCase>& RefusedCases()
{
    static const std::vector<RefusedCase> cases = {
        {"not XML at all", Slots(), 1, [](const std::string&) { return std::string("hello\nworld\n"); }},
        {"empty text", Slots(), 1, [](const std::string&) { return std::string(); }},
        {"second root element", Slots(), 7, [](const std::string& t) { return t + "\n<ov:Orvex/>"; }},
        {"text after the root", Slots(), 7, [](const std::string& t) { return t + "\ntail"; }},
        {"'<' in an attribute value", Attr("a<b"), 3},
        {"undeclared entity nbsp", Text("a&nbsp;b"), 4},
        {"undeclared entity in an attribute", Attr("&foo;"), 3},
        {"reference to NUL", Text("a&#0;b"), 4},
        {"raw NUL", Text(std::string("a\0b", 3)), 4},
        {"reference to a surrogate", Attr("&#xD800;"), 3},
        {"bytes that are not UTF-8", Text("caf\xE9"), 4},
        {"reference above U+10FFFF", Text("&#x110000;"), 4},
        {"reference of too many digits", Text("&#99999999999;"), 4},
        {"long undeclared entity", Text("&abcdefghijkl;"), 4},
        {"reference to a control character", Attr("&#x1F;"), 3},
        {"root in another namespace", RootNamespace("urn:other"), 2},
        {"nil element with content",
         Open("<ov:Other xsi:nil=\"true\">x</ov:Other>", "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), 5},
        {"nil element with an attribute",
         Open("<ov:Other xsi:nil=\"true\" a=\"1\"/>", "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), 5},
        {"undeclared prefix", Open("<x:Foo/>"), 5},
        {"reference to no element", Open("<ov:Other href=\"#nowhere\"/>"), 5},
        {"error after CR-only line ends", Text("&nbsp;"), 4,
         [](std::string t) {
             // Leaves the document with no line feed at all. The same line number is expected as
             // before, so a lone CR has to count as a line end.
             for (char& c : t)
                 if (c == '\n')
                     c = '\r';
             return t;
         }},
        {"error after CR-only line ends in UTF-16", Text("&nbsp;"), 4,
         [](std::string t) {
             // Done before the encoding, while a line end is still a single char; afterwards the
             // loop would be looking at halves of UTF-16 units.
             for (char& c : t)
                 if (c == '\n')
                     c = '\r';
             return Encoded(t, "UTF-16LE", "\xFF\xFE");
         }},
        {"unclosed root", Slots(), 6, [](const std::string& t) { return t.substr(0, t.rfind("</")); }},
        {"external entity", WithProlog("<!DOCTYPE ov:Orvex [<!ENTITY e SYSTEM \"/etc/passwd\">]>", "&e;"), 1},
        {"entity expansion without bound",
         WithProlog("<!DOCTYPE ov:Orvex [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                    "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                    "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                    "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                    "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
                    "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>",
                    "&g;"),
         3},
    };
    return cases;
}

// Runs each valid case through each kind: the given notation and the plain one are formatted
// separately and must come out as the same text.
TEST(Conformance, ValidDocumentsReadExactly)
{
    for (const Kind& kind : Kinds()) {
        for (const ValidCase& c : ValidCases()) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            std::string given = kind.document(c.given);
            // The transform comes after the slots are filled, so an encoding case converts the
            // whole document, markup and declaration included.
            if (c.transform)
                given = c.transform(given);
            const Formatted read = kind.format(given);
            ASSERT_TRUE(read.ok) << read.text << " (line " << read.line << ")\n" << given;
            // The plain notation goes through the same reader and writer. The comparison is thus
            // between two outputs, and the writer's choice of layout or escaping cannot make a
            // case fail.
            const Formatted plain = kind.format(kind.document(c.plain));
            ASSERT_TRUE(plain.ok) << plain.text;
            EXPECT_EQ(plain.text, read.text);
            // Equality alone would also hold if both outputs were broken in the same way, so the
            // result is checked with expat and formatted once more.
            ExpectSettled(kind, read);
        }
    }
}

// The mirror of the test above: each refused case must fail in each kind with the syntax error
// code, the expected line and a message that is not empty.
TEST(Conformance, TextThatIsNotXmlIsRefusedWithItsLine)
{
    for (const Kind& kind : Kinds()) {
        for (const RefusedCase& c : RefusedCases()) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            std::string given = kind.document(c.given);
            if (c.transform)
                given = c.transform(given);
            const Formatted read = kind.format(given);
            ASSERT_FALSE(read.ok) << read.text;
            // The code is checked apart from the line, so that a refusal for some other reason,
            // which might name the same line by chance, does not pass.
            EXPECT_EQ(SOAP_SYNTAX_ERROR, read.code) << read.text;
            EXPECT_EQ(c.line, read.line) << read.text;
            EXPECT_FALSE(read.text.empty());
        }
    }
}

// The documents' numbers are decimal digits only: a leading '+', which the
// C conversions take, is refused with its line in attributes and elements.
TEST(Conformance, NumberWithLeadingPlusIsRefusedWithItsLine)
{
    // Replaces the first occurrence in a copy of the document. It uses EXPECT because ASSERT
    // cannot stand in a function that returns a value; when the piece is missing, the failure is
    // recorded and the text goes back unchanged instead of `replace` throwing.
    const auto replaced = [](std::string t, const std::string& from, const std::string& to) {
        const size_t at = t.find(from);
        EXPECT_NE(std::string::npos, at) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // The start tag is the anchor for the cases that put a Length element in as the first child of
    // Field.
    const std::string field = "<ov:Field DataType=\"string\">";
    // In each row `digits` and `plus` differ in the plus sign, and for one row in a space before
    // it. The first document must read and the second must not, which pins the refusal on the sign
    // and not on the surrounding change.
    const struct {
        const char* name;
        // A reference into the static list that `Kinds` returns, so it stays valid for the whole
        // test.
        const Kind& kind;
        // The piece of the document to replace. Where something has to be added, the replacement
        // repeats this piece: "IdField=" becomes "TopCount=\"5\" IdField=".
        std::string from;
        std::string digits;
        std::string plus;
        int line;
    } cases[] = {
        {"unsigned attribute", Kinds()[0], "Order=\"10\"", "Order=\"10\"", "Order=\"+10\"", 5},
        {"unsigned attribute after white space", Kinds()[0], "Order=\"10\"", "Order=\"10\"", "Order=\" +10\"", 5},
        {"unsigned element", Kinds()[0], field, field + "<ov:Length>5</ov:Length>", field + "<ov:Length>+5</ov:Length>",
         5},
        {"optional unsigned attribute", Kinds()[2],
         "IdField=", "TopCount=\"5\" IdField=", "TopCount=\"+5\" IdField=", 3},
        {"enumeration given by its code", Kinds()[0], field, "<ov:Field DataType=\"0\">", "<ov:Field DataType=\"+0\">",
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind.name) + ": " + c.name);
        // Made from empty slots, since the cases replace fixed parts of the document and not the
        // slots.
        const std::string document = c.kind.document(Slots());
        const Formatted digits = c.kind.format(replaced(document, c.from, c.digits));
        EXPECT_TRUE(digits.ok) << digits.text;
        const Formatted plus = c.kind.format(replaced(document, c.from, c.plus));
        ASSERT_FALSE(plus.ok) << plus.text;
        EXPECT_EQ(c.line, plus.line) << plus.text;
        EXPECT_FALSE(plus.text.empty());
    }
}

// Open content is written back as read, its comments and processing
// instructions included; in typed content they are kept too (one inside an
// element's text at the end of it).
TEST(Conformance, OpenContentKeepsCommentsAndInstructions)
{
    // The prefix x is declared on the element that uses it. The writer then has no declaration to
    // add, and the output can be searched for this very text.
    const std::string open = "<ov:Other>a<!-- c --><?pi x?>b<x:y xmlns:x=\"urn:x\"><!--d--><?q?></x:y></ov:Other>";
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Slots given = Open(open);
        given.text = "t<!-- kept -->";
        const Formatted read = kind.format(kind.document(given));
        ASSERT_TRUE(read.ok) << read.text;
        EXPECT_NE(std::string::npos, read.text.find(open)) << read.text;
        // The "<" at the end of the searched text makes sure that the comment is the last thing in
        // its element, directly before the next tag.
        EXPECT_NE(std::string::npos, read.text.find("t<!-- kept --><")) << read.text;
        ExpectSettled(kind, read);
    }
    // An element that refers to another and holds only a comment has no
    // content of its own: it reads as the element it refers to.
    const Kind& metadata = Kinds()[0];
    // Here "t" is the description and "d" the display name, two different values, so the result
    // shows which of the two elements was read.
    std::string text = metadata.document(Text("t"));
    const std::string desc = "<ov:TableDesc><ov:Content>t</ov:Content></ov:TableDesc>";
    const std::string display = "<ov:DisplayName><ov:Content>d</ov:Content></ov:DisplayName>";
    std::string referring = text;
    // The reference points forward, as the element with the id "d" comes later in the document.
    // Its content is just a comment, which must not count as content that would win over the
    // reference.
    referring.replace(referring.find(desc), desc.size(), "<ov:TableDesc href=\"#d\"><!-- c --></ov:TableDesc>");
    referring.replace(referring.find(display), display.size(),
                      "<ov:DisplayName id=\"d\"><ov:Content>d</ov:Content></ov:DisplayName>");
    std::string plain = text;
    // The expected document has "d" where the description said "t". The id does not have to be
    // repeated, because the formatted text is written without ids.
    plain.replace(plain.find(desc), desc.size(), "<ov:TableDesc><ov:Content>d</ov:Content></ov:TableDesc>");
    const Formatted resolved = metadata.format(referring);
    ASSERT_TRUE(resolved.ok) << resolved.text;
    EXPECT_EQ(metadata.format(plain).text, resolved.text);
}

// `text` with `inserted` before its root element.
std::string Before(std::string text, const std::string& inserted)
{
    return text.insert(text.find("\n<"), inserted);
}

// What the XML parser finds wrong is said in our words, not in its own.
TEST(Conformance, ParserFaultsAreSaidInOurWords)
{
    const Kind& kind = Kinds()[0];
    // Pairs of a faulty document and a phrase its message must contain. Phrases are matched in
    // part, so the rest of a message can change freely. The three long cases are one character
    // over ten million, in a comment, a CDATA section and a processing instruction.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {kind.document(WithProlog("<!DOCTYPE ov:Orvex [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]>", "&a;")),
         "refer to each other in a loop"},
        {kind.document(Text("a&nbsp;b")), "the entity &nbsp; is not declared"},
        {kind.document(Text("a")) + "<ov:Orvex/>", "outside the root element"},
        {Before(kind.document(Text("a")), "\nhello"), "there is text before the root element"},
        {Before(kind.document(Text("a")), "\xEF\xBB\xBF"), "a byte-order mark, too, stands only at the very start"},
        {kind.document(Text("a & b")), "a '&' does not begin a reference"},
        {kind.document(Open("<ov:1Bo/>")), "a name after a prefix is not a name XML allows"},
        {kind.document(Open("<!--" + std::string(10000001, 'x') + "-->")), "a comment is longer than the readers take"},
        {kind.document(Text("<![CDATA[" + std::string(10000001, 'x') + "]]>")),
         "a CDATA section is longer than the readers take"},
        {kind.document(Open("<?pi " + std::string(10000001, 'x') + "?>")),
         "a processing instruction is longer than the readers take"},
    };
    for (const auto& [given, says] : cases) {
        const Formatted read = kind.format(given);
        ASSERT_FALSE(read.ok);
        EXPECT_NE(std::string::npos, read.text.find(says)) << read.text;
        // Fragments of libxml2's own messages and option names. Finding one would mean that a
        // parser message was passed on unchanged, even if our phrase stands beside it.
        for (const char* own : {"XML_PARSE", "Detected", "Excessive", "Entity '", "Extra content"})
            EXPECT_EQ(std::string::npos, read.text.find(own)) << read.text;
    }
}

// Open content `levels` elements deep.
std::string Nested(int levels)
{
    // Each level declares the prefix again, which keeps every element complete in itself. All
    // start tags come first and then as many end tags, so `Nested(2)` is two start tags followed
    // by two end tags.
    std::string deep;
    for (int i = 0; i < levels; ++i)
        deep += "<x:a xmlns:x=\"urn:x\">";
    for (int i = 0; i < levels; ++i)
        deep += "</x:a>";
    return deep;
}

// Elements nest as deep as 10000 levels; deeper is refused with the limit,
// not as text that is not XML.
TEST(Conformance, ElementsNestTenThousandLevelsDeep)
{
    const Kind& kind = Kinds()[0];
    // The document's own elements count as well: open content in table metadata lies inside Orvex,
    // Table, Field and Upload, so 9990 levels reach a depth of 9994, just under the limit.
    for (const int levels : {300, 9990}) {
        SCOPED_TRACE(levels);
        const Formatted read = kind.format(kind.document(Open(Nested(levels))));
        ASSERT_TRUE(read.ok) << read.text.substr(0, 300);
        ExpectSettled(kind, read);
    }
    // With 10001 levels the content is over the limit by itself, whatever surrounds it.
    const Formatted deeper = kind.format(kind.document(Open(Nested(10001))));
    ASSERT_FALSE(deeper.ok);
    EXPECT_NE(std::string::npos, deeper.text.find("nested deeper than 10000 levels")) << deeper.text;
    // Such a document is well-formed, so the message has to speak of depth and must not claim that
    // the text is not XML.
    EXPECT_EQ(std::string::npos, deeper.text.find("not XML")) << deeper.text;
}

// A text in an encoding the readers do not take, or with a byte its
// encoding does not have, is refused for that, and libxml2 prints nothing.
TEST(Conformance, UndecodableTextSaysWhy)
{
    const Kind& kind = Kinds()[0];
    const std::string text = kind.document(Both("销售订单"));
    // Encoded first and spoiled afterwards, because the byte added below stands for no character
    // and could not come out of a conversion.
    std::string strayByte = Encoded(text, "GB18030");
    // GB18030 keeps ASCII characters as single bytes, so the root's start tag can be found in the
    // encoded text as well.
    const size_t root = strayByte.find("<ov:Orvex");
    // In GB18030 the byte 0x81 opens a sequence of several bytes and a space cannot continue one,
    // so the text cannot be decoded at this point. It stands inside a comment on purpose: the
    // message must blame the encoding and not the comment.
    strayByte.insert(root, "<!-- \x81 -->\n");
    // The marks of UTF-32 contain NUL bytes, hence the explicit length of 4; a plain literal would
    // be cut at its first NUL, and the big-endian mark would be empty.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {Encoded(text, "UTF-32LE", std::string("\xFF\xFE\0\0", 4)), {"UTF-32", "do not take"}},
        {Encoded(text, "UTF-32BE", std::string("\0\0\xFE\xFF", 4)), {"UTF-32", "do not take"}},
        {strayByte, {"not in the encoding it declares", "0x81", "GB18030"}},
    };
    for (const auto& [given, says] : cases) {
        testing::internal::CaptureStderr();
        const Formatted read = kind.format(given);
        // Fetched before the first assertion, as this call also ends the capture. If an ASSERT
        // returned earlier, standard error would stay redirected for the tests that follow.
        const std::string printed = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(read.ok);
        for (const std::string& words : says)
            EXPECT_NE(std::string::npos, read.text.find(words)) << read.text;
        // Words that would point to the wrong cause: the comment that happens to hold the stray
        // byte, or a document without content.
        for (const char* wrong : {"comment", "empty"})
            EXPECT_EQ(std::string::npos, read.text.find(wrong)) << read.text;
        EXPECT_EQ("", printed);
    }
}

// The refused cases check the code and line of this same text; this test checks that the message
// says in words that the text is not XML.
TEST(Conformance, TextThatIsNotXmlSaysSo)
{
    const Formatted read = Kinds().front().format("hello\nworld\n");
    EXPECT_NE(std::string::npos, read.text.find("not XML")) << read.text;
}

// An element that refers to another by href="#id" reads as that element's
// content, before or after it, and is written in full without ids.
TEST(Conformance, ReferencesBetweenElementsAreResolved)
{
    const Kind& metadata = Kinds()[0];
    Slots given = Text("t");
    given.prolog = "";
    std::string text = metadata.document(given);
    const std::string desc = "<ov:TableDesc><ov:Content>t</ov:Content></ov:TableDesc>";
    const std::string display = "<ov:DisplayName><ov:Content>d</ov:Content></ov:DisplayName>";
    std::string referring = text;
    // First link of a chain: TableDesc refers forward to the DisplayName, whose Content refers
    // back to the FieldName. The description ends up as "t" by way of both.
    referring.replace(referring.find(desc), desc.size(), "<ov:TableDesc href=\"#name\"/>");
    referring.replace(referring.find(display), display.size(),
                      "<ov:DisplayName id=\"name\"><ov:Content href=\"#c\"/></ov:DisplayName>");
    // 15 is the length of "<ov:FieldName>f". The name changes from "f" to "t", so the value that
    // arrives in the display name matches neither its old "d" nor the old "f".
    referring.replace(referring.find("<ov:FieldName>f"), 15, "<ov:FieldName id=\"c\">t");
    std::string plain = text;
    // The display name's "d" becomes "t" through the reference. TableDesc needs no change here, as
    // it said "t" already and the chain brings it the same value.
    plain.replace(plain.find(display), display.size(), "<ov:DisplayName><ov:Content>t</ov:Content></ov:DisplayName>");
    plain.replace(plain.find("<ov:FieldName>f"), 15, "<ov:FieldName>t");

    const Formatted read = metadata.format(referring);
    ASSERT_TRUE(read.ok) << read.text << "\n" << referring;
    const Formatted expected = metadata.format(plain);
    ASSERT_TRUE(expected.ok) << expected.text;
    EXPECT_EQ(expected.text, read.text);
    ExpectSettled(metadata, read);

    std::string loop = text;
    // The second Content refers to the DisplayName around it, so resolving it would put the
    // element inside itself without end. It has to be refused; the wording and the line are left
    // open.
    loop.replace(loop.find(display), display.size(),
                 "<ov:DisplayName id=\"a\"><ov:Content>x</ov:Content><ov:Content href=\"#a\"/></ov:DisplayName>");
    EXPECT_FALSE(metadata.format(loop).ok);
}

// More children than gSOAP allows by default: the documents set no bound.
TEST(Conformance, ManyChildrenRead)
{
    const Kind& codeTable = Kinds()[1];
    std::string open;
    // gSOAP's default bound, SOAP_MAXOCCURS, is 100000 occurrences, and 100500 lies just above it.
    for (int i = 0; i < 100500; ++i)
        open += "<x/>";
    const Formatted read = codeTable.format(codeTable.document(Open("<ov:Other>" + open + "</ov:Other>")));
    ASSERT_TRUE(read.ok) << read.text;
    // Looks for the last child directly before the closing tag, which would be missing if the list
    // had been cut at some bound.
    EXPECT_NE(std::string::npos, read.text.find("<x/></ov:Other>"));
}

// An element of another namespace with very many attributes reads without
// gSOAP comparing them with each other, and is kept with all of them in
// order, also where references are resolved around it.
TEST(Conformance, ManyAttributesReadAndKept)
{
    // Makes a start tag without its end, so the caller can close it as an empty element or put
    // content inside. The "&amp;" in every value makes a lost or doubled escape show up in the
    // comparison.
    const auto element = [](const char* name, int count) {
        std::string text = std::string("<x:") + name + " xmlns:x=\"urn:x\"";
        for (int i = 0; i < count; ++i)
            text += " a" + std::to_string(i) + "=\"v&amp;" + std::to_string(i) + "\"";
        return text;
    };
    // The outer element has 20000 attributes and holds an inner one with 70, so an element with
    // many attributes also occurs as the child of another.
    const std::string big = element("Big", 20000) + ">" + element("In", 70) + "/></x:Big>";
    const Kind& codeTable = Kinds()[1];
    const Formatted read = codeTable.format(codeTable.document(Open("<ov:Other>" + big + "</ov:Other>")));
    ASSERT_TRUE(read.ok) << read.text.substr(0, 200);
    // One search for the entire text covers the number, order, values and escaping of the
    // attributes at once.
    EXPECT_NE(std::string::npos, read.text.find(big));
    ExpectSettled(codeTable, read);

    const Kind& metadata = Kinds()[0];
    std::string referring = metadata.document(Open(big));
    const std::string desc = "<ov:TableDesc><ov:Content></ov:Content></ov:TableDesc>";
    // The same content once more, now in a document with a reference to resolve. The text slot was
    // left empty, which is why the Content searched for is empty.
    referring.replace(referring.find(desc), desc.size(), "<ov:TableDesc href=\"#d\"/>");
    // 16 is the length of "<ov:DisplayName>"; the replacement adds the id that the description
    // refers to.
    referring.replace(referring.find("<ov:DisplayName>"), 16, "<ov:DisplayName id=\"d\">");
    const Formatted resolved = metadata.format(referring);
    ASSERT_TRUE(resolved.ok) << resolved.text.substr(0, 200);
    std::string plain = metadata.document(Open(big));
    plain.replace(plain.find(desc), desc.size(), "<ov:TableDesc><ov:Content>d</ov:Content></ov:TableDesc>");
    // Resolving the reference must give what the plainly written document gives, and the line
    // below checks that the large element came through unharmed on the way.
    EXPECT_EQ(metadata.format(plain).text, resolved.text);
    EXPECT_NE(std::string::npos, resolved.text.find(big));
}

} // namespace

// An element of the document namespace with very many attributes reaches
// gSOAP with only those a reader looks up: a typed element reads as it would
// with its undeclared attributes left out (they are dropped either way), and
// open content is kept with all of them, escaping, order and namespaces
// included.
TEST(Conformance, ManyAttributesOfTheDocumentNamespace)
{
    // Each attribute brings its own leading space, so the result can be put directly after a tag
    // name or another attribute, and a count of 0 adds nothing: two of them read as a0="v&amp;0"
    // a1="v&amp;1".
    const auto filler = [](const char* name, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::string(" ") + name + std::to_string(i) + "=\"v&amp;" + std::to_string(i) + "\"";
        return text;
    };
    // A code table document with free places where `OnMetadata` has fixed ones: the attributes of
    // the element, its whole content and further attributes of the root.
    const auto table = [](const std::string& attributes, const std::string& inner, const std::string& rootAttributes) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\"" +
               rootAttributes + " version=\"1.0\">\n<ov:KnVolumeDataXmlCodeTable" + attributes + ">\n" + inner +
               "\n</ov:KnVolumeDataXmlCodeTable></ov:Orvex>";
    };
    const std::string sql = "<ov:FilterSql NeedParse=\"false\">x</ov:FilterSql>";
    const std::string names = " KnVolumeName=\"k\" FileName=\"f\" RegName=\"r\"";
    // Each entry takes the undeclared attributes as an argument, so the same document can be made
    // without them as the yardstick and with 100 of them as the test.
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> document; // given the undeclared attributes
    } typed[] = {
        {"declared among undeclared",
         [&](const std::string& more) {
             return table(" KnVolumeName=\"k\"" + more + " FileName=\"f\" RegName=\"r\" OrderBy=\"o\"", sql, "");
         }},
        {"the same local name under a prefix",
         [&](const std::string& more) {
             // p:RegName comes before the RegName of the document itself. Picking attributes by
             // local name alone would take "pr" where "r" is meant, or see the name twice.
             return table(" p:RegName=\"pr\"" + more + names + " p:Context=\"c\"", sql, " xmlns:p=\"urn:p\"");
         }},
        {"on the root and on a child", [&](const std::string& more) { return table(names, sql, more); }},
        {"on a typed child",
         [&](const std::string& more) {
             return table(names,
                          "<ov:FilterSql" + more +
                              " NeedParse=\"false\">x</ov:FilterSql><ov:CacheDependency><ov:DayChange" + more +
                              " Days=\"3\"/></ov:CacheDependency>",
                          "");
         }},
        {"with xsi attributes",
         [&](const std::string& more) {
             return table(names + " xsi:schemaLocation=\"a b\"" + more, sql,
                          " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
         }},
        {"referring to open content by href",
         [&](const std::string& more) {
             // The filter takes its content from an open element, and both carry the many
             // attributes. They are dropped from the typed filter and kept on the open element.
             return table(names,
                          "<ov:FilterSql" + more + " href=\"#s\"/><ov:CacheDependency><ov:Other id=\"s\"" + more +
                              ">paid = 1</ov:Other></ov:CacheDependency>",
                          "");
         }},
    };
    const Kind& codeTable = Kinds()[1];
    for (const auto& c : typed) {
        SCOPED_TRACE(c.name);
        // The document without the extra attributes; its output is what the output for the
        // document with them must equal, apart from attributes that open content keeps.
        const Formatted few = codeTable.format(c.document(""));
        ASSERT_TRUE(few.ok) << few.text;
        const Formatted many = codeTable.format(c.document(filler("a", 100)));
        ASSERT_TRUE(many.ok) << many.text.substr(0, 300);
        // Open content keeps the attributes; what else is read is the same.
        std::string kept = many.text;
        // Takes out each unbroken run of the 100 attributes. A run that was reordered, cut or
        // escaped differently would not be found, would stay in the text and would fail the
        // comparison below.
        for (size_t at; (at = kept.find(filler("a", 100))) != std::string::npos;)
            kept.erase(at, filler("a", 100).size());
        EXPECT_EQ(few.text, kept);
        ExpectSettled(codeTable, many);
    }

    // Open content as given, and what of it the output holds as written
    // (a namespace of the root is declared where it is used).
    const std::pair<std::string, std::string> open[] = {
        {"<ov:Other" + filler("a", 100) + " id=\"i\"><ov:In" + filler("b", 70) + "/>t&lt;</ov:Other>", ""},
        {"<ov:Other xmlns:z=\"urn:z\" z:k=\"1\" y:k=\"2\"" + filler("a", 100) + "><z:In y:a=\"3\"/><y:In/></ov:Other>",
         "<ov:Other xmlns:z=\"urn:z\" z:k=\"1\" xmlns:y=\"urn:y\" y:k=\"2\"" + filler("a", 100) + ">"},
        {"<ov:Other" + filler("a", 20000) + "/>", ""},
    };
    for (const auto& [content, expected] : open) {
        SCOPED_TRACE(content.substr(0, 60));
        const Formatted read = codeTable.format(
            table(names, sql + "<ov:CacheDependency>" + content + "</ov:CacheDependency>", " xmlns:y=\"urn:y\""));
        ASSERT_TRUE(read.ok) << read.text.substr(0, 300);
        EXPECT_NE(std::string::npos, read.text.find(expected.empty() ? content : expected)) << read.text.substr(0, 600);
        ExpectSettled(codeTable, read);
    }
}

// An element that refers to an empty one reads as empty.
TEST(Conformance, ReferenceToAnEmptyElement)
{
    // The open content is an empty element with an id, which the filter will refer to.
    const Kind& codeTable = Kinds()[1];
    Slots referring = Open("<ov:Other id=\"e\"/>");
    // A filter text that is not empty, so that the search below finds one definite element with
    // content to replace.
    referring.text = "x";
    std::string text = codeTable.document(referring);
    // The offset serves both documents, since `empty` is copied before either is changed. 30 is
    // the length of the whole FilterSql element with its "x".
    const size_t sql = text.find("<ov:FilterSql>x</ov:FilterSql>");
    std::string empty = text;
    text.replace(sql, 30, "<ov:FilterSql href=\"#e\"/>");
    empty.replace(sql, 30, "<ov:FilterSql/>");
    const Formatted read = codeTable.format(text);
    ASSERT_TRUE(read.ok) << read.text;
    // Both documents still contain the open element with its id, so the one difference between
    // them is a reference against an element that is simply empty.
    EXPECT_EQ(codeTable.format(empty).text, read.text);
    ExpectSettled(codeTable, read);
}

// The first pass of a start tag with very many plain attributes checks
// them itself and hands libxml2 the rest; what it makes of a text (accepted
// or refused, the error, its line, the plain text and its elements) is what
// it makes of it with libxml2 reading every attribute.
std::string Compared(const std::string& text)
{
    using loomer::schema::ConformDocument;
    using loomer::schema::ConformedText;
    using loomer::schema::ManyAttributes;
    // Two separate results, so that nothing the first call leaves behind can reach the second.
    ConformedText first;
    ConformedText all;
    // Two runs over one text that differ just in who checks the attributes of a large start tag.
    // The run where libxml2 reads all of them is the reference.
    const bool firstOk = ConformDocument(text, first, true, ManyAttributes::CheckedFirst);
    const bool allOk = ConformDocument(text, all, true, ManyAttributes::AllByLibxml2);
    // Flattens a whole result into one string: verdict, error and line, plain text, element
    // ranges, full start tags and the order in which elements end. A single comparison then covers
    // everything, and a failure prints the difference. `ExpectCompared` relies on the verdict
    // standing first.
    const auto describe = [](bool ok, const ConformedText& c) {
        std::string d = (ok ? "ok " : "refused ") + c.error + " line " + std::to_string(c.errorLine) + "\n" + c.text;
        for (const auto& e : c.elements)
            d += " " + std::to_string(e.start) + "-" + std::to_string(e.end) + "@" + std::to_string(e.line);
        for (const auto& t : c.fullStartTags)
            d += " [" + std::to_string(t.at) + "+" + std::to_string(t.length) + "]" + t.text;
        for (const size_t i : c.endOrder)
            d += " " + std::to_string(i);
        return d;
    };
    const std::string seen = describe(firstOk, first);
    EXPECT_EQ(describe(allOk, all), seen) << text.substr(0, 400);
    // Returned so that the caller can check whether the text was accepted; on its own the
    // comparison would also be content if both runs were wrong alike.
    return seen;
}

// A text the first pass reads as libxml2 does, and whether it is accepted.
struct ComparedCase {
    const char* name;
    // The complete document, mostly made with `InRoot`.
    std::string text;
    // The verdict that both runs must reach, stated here independently of what either of them
    // says.
    bool ok;
};

void ExpectCompared(const std::vector<ComparedCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cuts the description down to its verdict: 2 characters for "ok" or 7 for "refused". If
        // the verdict is the other one, the cut gives "re" or "ok ..." and the comparison fails.
        EXPECT_EQ(c.ok ? "ok" : "refused", Compared(c.text).substr(0, c.ok ? 2 : 7));
    }
}

// `Numbered("a", 2)` gives a0="v0" a1="v1", with `between` before each attribute, the first
// included. The number goes into the value too, so mixed-up values would be noticed.
std::string Numbered(const std::string& name, int count, const std::string& value = "v", const char* between = " ")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += between + name + std::to_string(i) + "=\"" + value + std::to_string(i) + "\"";
    return text;
}

std::string InRoot(const std::string& content, const std::string& prolog = "")
{
    return prolog + "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" xmlns:p=\"urn:p\">\n" + content + "\n</ov:Orvex>\n";
}

TEST(Conformance, ManyPlainAttributesReadAsByLibxml2)
{
    const std::string many = Numbered("a", 100);
    // In most refused cases the fault follows a line break inside the start tag. The line of the
    // fault then differs from the line where the element begins, and a first pass that reported
    // the wrong one would be caught by `Compared`.
    const std::vector<ComparedCase> cases = {
        {"plain values", InRoot("<ov:Other" + many + "/>"), true},
        {"references",
         InRoot("<ov:Other" + Numbered("a", 100, "&amp;&lt;&gt;&quot;&apos;&#65;&#x1F600;&#9;&#10;&#13;") + "/>"),
         true},
        {"white space", InRoot("<ov:Other" + Numbered("a", 100, "a\tb\nc\r\nd\re ", "\n \t") + " b = 'x\"y'\n/>"),
         true},
        {"CR line ends", InRoot("<ov:Other" + Numbered("a", 100, "a\rb", "\r") + ">\r</ov:Other>"), true},
        {"characters of UTF-8", InRoot("<ov:Other" + Numbered("a", 100, "中😀\x7F\xC2\x85") + "/>"), true},
        {"prefixes and declarations among them",
         InRoot("<ov:Other xmlns:q=\"urn:q\"" + Numbered("a", 50) + " p:a1=\"1\" xmlns=\"urn:d\" q:a1=\"2\"" +
                Numbered("b", 50) + " xmlns:r=\"urn:r\" r:b3=\"3\"/>"),
         true},
        {"ids and references", InRoot("<ov:Other id=\"r\"" + many + ">c</ov:Other><ov:Other" + many + " href=\"#r\"/>"),
         true},
        {"root, nested and another namespace",
         "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\"" + many + "><p:X xmlns:p=\"urn:p\"" + many + "><ov:Y" + many +
             "/></p:X></ov:Orvex>",
         true},
        {"markup that looks like tags",
         InRoot("<!-- <a" + many + "> --><?pi <b" + many + ">?><ov:Other" + many + "><![CDATA[<c" + many +
                ">]]>t&gt;</ov:Other>"),
         true},
        {"declarations", "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>\n" + InRoot("<ov:Other" + many + "/>"),
         true},
        {"a document type declaration",
         InRoot("<ov:Other" + many + "/>", "<!DOCTYPE ov:Orvex [<!ATTLIST ov:Other a1 CDATA #FIXED \"v1\">]>\n"), true},
        {"another encoding declared",
         InRoot("<ov:Other" + many + " b=\"caf\xE9\"/>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"), true},
        {"a reference of leading zeros", InRoot("<ov:Other" + many + " b=\"&#x00000041;\"/>"), true},
        {"a name that is not ASCII", InRoot("<ov:Other" + many + " \xC3\xA9=\"1\"/>"), true},
        {"the same name twice", InRoot("<ov:Other" + many + "\n a7=\"x\"/>"), false},
        {"the same name, once read by libxml2", InRoot("<ov:Other" + many + "\n a7=\"&#x00000041;\"/>"), false},
        {"'<' in a value", InRoot("<ov:Other" + many + "\n b=\"a<b\"/>"), false},
        {"an undeclared entity", InRoot("<ov:Other" + many + "\n b=\"&nbsp;\"/>"), false},
        {"a reference to NUL", InRoot("<ov:Other" + many + "\n b=\"&#0;\"/>"), false},
        {"a reference to a surrogate", InRoot("<ov:Other" + many + "\n b=\"&#xD800;\"/>"), false},
        {"a reference in capitals", InRoot("<ov:Other" + many + "\n b=\"&#X41;\"/>"), false},
        {"bytes that are not UTF-8", InRoot("<ov:Other" + many + "\n b=\"\xE9\"/>"), false},
        {"a control character", InRoot("<ov:Other" + many + "\n b=\"\x01\"/>"), false},
        {"no white space between attributes", InRoot("<ov:Other" + many + "\n b=\"1\"c=\"2\"/>"), false},
        {"no value", InRoot("<ov:Other" + many + "\n b/>"), false},
        {"a value without quotes", InRoot("<ov:Other" + many + "\n b=1/>"), false},
        {"an unclosed value", InRoot("<ov:Other" + many + "\n b=\"1/>\n<ov:Y/>"), false},
        {"an error after the element", InRoot("<ov:Other" + many + "/>\n<ov:Y>&nbsp;</ov:Y>"), false},
        {"an unclosed element", "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\">\n<ov:Other" + many + ">\n", false},
    };
    ExpectCompared(cases);
}

// The same for random start tags of many attributes, mostly well-formed.
TEST(Conformance, ManyPlainAttributesReadAsByLibxml2AtRandom)
{
    // Values that are fine in an attribute, with references, white space and characters that the
    // quick path has to treat exactly as libxml2 does. None contains a double quote, and just one
    // a single quote.
    const char* const values[] = {"v",
                                  "",
                                  "a b",
                                  "a\tb",
                                  "a\r\nb",
                                  "&amp;",
                                  "&lt;&gt;&quot;&apos;",
                                  "&#65;",
                                  "&#x1F600;",
                                  "&#9;&#10;&#13;",
                                  ">",
                                  "中",
                                  "#r",
                                  "'",
                                  "&#x10FFFF;",
                                  "&#0065;"};
    // Replacement values that nearly all break the document. The lone double quote does so only
    // when the value is also put between double quotes, which is decided further down.
    const char* const faults[] = {"&#0;",         "&#xD800;", "&#x110000;", "&#99999999;", "&nbsp;",   "&#X41;",
                                  "&#x;",         "&",        "a<b",        "\xE9",        "\xC0\x80", "\xED\xA0\x80",
                                  "\xEF\xBF\xBE", "\x01",     "&#x41",      "\""};
    // Name beginnings outside the plain "a" series: with a prefix, declaring one, not ASCII, or
    // with unusual but permitted characters. The running number is appended to them.
    const char* const names[] = {"p:a", "xmlns:q", "\xC3\xA9", "_c", "d-e", "f.g", "xmlfoo", "b"};
    const char* const separators[] = {" ", "\n", "\t", " \r\n ", "\r"};
    // A fixed seed, and plain remainders in place of the standard distributions, whose results
    // differ between libraries. A failing round, named by the trace, can therefore be repeated
    // anywhere.
    std::mt19937 random(23);
    const auto pick = [&](const auto& list) { return std::string(list[random() % std::size(list)]); };
    for (int round = 0; round < 300; ++round) {
        // Drawn anew for each round. A round asks for a fault about four times per attribute, so
        // roughly 240 to 1300 times; with a rate near 10000 most such rounds stay free of faults,
        // while a rate near 1 spoils almost everything.
        const unsigned faultRate = 1 + random() % 20000; // one in faultRate
        const auto fault = [&] { return random() % faultRate == 0; };
        std::string content;
        for (int element = 0, elements = 1 + random() % 3; element < elements; ++element) {
            const bool foreign = random() % 3 == 0;
            content += foreign ? "<p:X" : "<ov:Other";
            for (int i = 0, count = 60 + random() % 50; i < count; ++i) {
                // A fault here leaves out the separator, so two attributes run together; otherwise
                // it is mostly one space and now and then other white space or a CR.
                content += fault() ? "" : random() % 5 ? " " : pick(separators);
                // Halving the index on a fault repeats a name used before: i = 10 gives "a5" a
                // second time.
                std::string name = "a" + std::to_string(fault() ? i / 2 : i);
                if (random() % 10 == 0)
                    name = pick(names) + std::to_string(i);
                std::string value = random() % 3 ? "v" + std::to_string(i) : pick(values);
                if (fault())
                    value = pick(faults);
                // Put in last, over whatever value or fault was drawn, because a prefix may not be
                // bound to an empty namespace, and "" is among the values drawn above.
                if (name.rfind("xmlns", 0) == 0)
                    value = "urn:z";
                // Double quotes unless the value contains one, in which case single quotes are
                // used. The fault is drawn just for such a value and then ends it too early.
                const char quote = value.find('"') == std::string::npos || fault() ? '"' : '\'';
                content += name + (fault() ? "" : random() % 6 ? "=" : " =\n ") + quote + value + quote;
            }
            // Closes the element as empty or with content that fits its name. The foreign elements
            // carry a comment that looks like a tag, to show that markup inside comments is not
            // counted.
            content += random() % 2 ? "/>\n" : foreign ? "><!-- <x a='1'> -->t</p:X>\n" : ">t&amp;</ov:Other>\n";
        }
        SCOPED_TRACE(round);
        // The verdict is not used, since a random text may be either accepted or refused; what
        // matters is that both ways of reading agree.
        Compared(InRoot(content));
    }
}

// Declarations of prefixes that no element or attribute is named under are
// taken out of a start tag of very many before libxml2 reads it: the text
// is accepted or refused, and read, as libxml2 reads it with them all.
TEST(Conformance, ManyDeclarationsReadAsByLibxml2)
{
    // `declarations("n", 2)` gives xmlns:n0="urn:n0" xmlns:n1="urn:n1", each with a leading space.
    // Every prefix has a namespace of its own, so none can stand in for another.
    const auto declarations = [](const std::string& prefix, int count, const std::string& uri = "urn:n") {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += " xmlns:" + prefix + std::to_string(i) + "=\"" + uri + std::to_string(i) + "\"";
        return text;
    };
    const std::string many = declarations("n", 100);
    // Besides prefixes that nothing uses, the cases cover those whose removal could be noticed:
    // used by elements or attributes, named just inside a value such as xsi:type="n5:T", bound
    // again further in, or wrong in themselves. A faulty declaration must still be refused
    // although no name uses it.
    const std::vector<ComparedCase> cases = {
        {"on an element of another namespace", InRoot("<p:X" + many + "><p:Y/></p:X>"), true},
        {"on an element of the document namespace", InRoot("<ov:Other" + many + ">t</ov:Other>"), true},
        {"some named by elements and attributes", InRoot("<p:X" + many + "><n3:Y n7:a=\"1\"><n99:Z/></n3:Y></p:X>"),
         true},
        {"named in a value only",
         InRoot("<ov:Other xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"" + many +
                "><p:X xsi:type=\"n5:T\" a=\"n6:U\"/></ov:Other>"),
         true},
        {"among attributes and the default namespace",
         InRoot("<p:X xmlns=\"urn:d\" a=\"1\"" + many + " p:b=\"2\"" + Numbered("c", 70) + "/>"), true},
        {"bound again inside", InRoot("<p:X" + many + "><p:Y xmlns:n4=\"urn:other\"/></p:X>"), true},
        {"on the root", "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\"" + many + ">\n<ov:Other/>\n</ov:Orvex>\n",
         true},
        {"values of references", InRoot("<p:X" + declarations("n", 100, "urn:&amp;&#65;") + "/>"), true},
        {"a value that is no URI", InRoot("<p:X" + many + "\n xmlns:e=\"urn:a b\"/>"), false},
        {"a prefix of xml", InRoot("<p:X" + many + " xmlns:xmlq=\"urn:q\"/>"), true},
        {"the xml prefix bound right", InRoot("<p:X" + many + " xmlns:xml=\"http://www.w3.org/XML/1998/namespace\"/>"),
         true},
        {"the same prefix twice", InRoot("<p:X" + many + "\n xmlns:n5=\"urn:x\"/>"), false},
        {"an empty namespace", InRoot("<p:X" + many + "\n xmlns:e=\"\"/>"), false},
        {"the xml namespace under another prefix",
         InRoot("<p:X" + many + "\n xmlns:e=\"http://www.w3.org/XML/1998/namespace\"/>"), false},
        {"the xmlns prefix declared", InRoot("<p:X" + many + "\n xmlns:xmlns=\"urn:x\"/>"), false},
        {"'<' in a namespace", InRoot("<p:X" + many + "\n xmlns:e=\"a<b\"/>"), false},
        {"an undeclared prefix after them", InRoot("<p:X" + many + "/>\n<u:Y/>"), false},
    };
    ExpectCompared(cases);
}

// A text of very many declarations reads in about the time one of as many
// plain attributes takes, not in a time that grows with the square of the
// declarations: an element of open content with 100 000 is read and kept
// (it took a hundred times as long; it takes about two and a half times).
// Both grow faster than their size, as libxml2 checks each attribute and
// declaration of an element against those before it.
TEST(Conformance, ManyDeclarationsReadInLinearTime)
{
    const Kind& codeTable = Kinds()[1];
    // `form` takes the running number twice, for the name and for the value. The longest item is
    // under 30 characters, so it fits the buffer with room to spare.
    const auto element = [](const char* form, int count) {
        std::string text = "<f:Rule xmlns:f=\"urn:f\"";
        char item[64];
        for (int i = 0; i < count; ++i) {
            std::snprintf(item, sizeof item, form, i, i);
            text += item;
        }
        return text + "/>";
    };
    constexpr int kCount = 100000;
    const std::string declarations = element(" xmlns:n%d=\"urn:n%d\"", kCount);
    const std::string text = codeTable.document(Open(declarations));
    const Formatted read = codeTable.format(text);
    EXPECT_TRUE(read.ok) << read.text.substr(0, 300);
    // The first 2000 characters are enough to see that the declarations are kept in order, and the
    // search stays short.
    EXPECT_NE(std::string::npos, read.text.find(declarations.substr(0, 2000)));
    // The yardstick: names such as xmlns7 have no colon and are therefore ordinary attributes,
    // nearly as long as the declarations and just as many.
    const std::string attributes = codeTable.document(Open(element(" xmlns%d=\"urn:n%d\"", kCount)));
    // Both times are taken on the same machine, so the test does not depend on how fast it is. The
    // factor of 20 leaves much room over the usual two and a half and is still far below the
    // hundredfold of a quadratic reader.
    EXPECT_TRUE(AtMostTimesAsLong(
        20, [&] { codeTable.format(text); }, [&] { codeTable.format(attributes); }));
}

// An entity that expands to far too much text is refused at the line where
// it is used, and an attribute value too long to read says so.
TEST(Conformance, ExpansionAndLengthFaultsAreToldForWhatTheyAre)
{
    // Each entity uses the one before it ten times: e0 has 10 characters, e1 has 100, and e9 would
    // have 10 000 000 000.
    std::string entities = "<!ENTITY e0 \"0123456789\">\n";
    for (int i = 1; i < 10; ++i) {
        entities += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            entities += "&e" + std::to_string(i - 1) + ";";
        entities += "\">\n";
    }
    // The use of the last entity stands on line 16.
    const std::string expanding = "<?xml version=\"1.0\"?>\n<!DOCTYPE ov:Orvex [\n" + entities +
                                  "]>\n<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\">\n<ov:Other/>\n"
                                  "<ov:Other>&e9;</ov:Other>\n</ov:Orvex>\n";
    loomer::schema::ConformedText read;
    // Calls the first stage directly and without a binding, so its own error and line are seen
    // before a reader adds anything.
    ASSERT_FALSE(loomer::schema::ConformDocument(expanding, read));
    EXPECT_EQ(16, read.errorLine) << read.error;
    EXPECT_NE(std::string::npos, read.error.find("expand to far too much text")) << read.error;

    const std::string longValue = InRoot("<ov:Other\n a=\"" + std::string(10000001, 'x') + "\"/>");
    ASSERT_FALSE(loomer::schema::ConformDocument(longValue, read));
    EXPECT_EQ(3, read.errorLine) << read.error;
    EXPECT_NE(std::string::npos, read.error.find("an attribute value is longer than the readers take")) << read.error;
}

// A byte-order mark says what a text is in, whatever its declaration names
// (what an editor that saves "with a mark" leaves of a document that
// declared another encoding): it reads as the same text without the label.
TEST(Conformance, ByteOrderMarkDecidesOverTheDeclaredEncoding)
{
    // `stored` (in `form`, declaring it) with its declaration naming `label`.
    const auto labelled = [](std::string stored, const std::string& form, const std::string& label) {
        // Writes ASCII in the given form, one byte or two: "e" becomes "e", "e\0" or "\0e". It is
        // enough for the declaration, which holds no other characters.
        const auto inForm = [&](const std::string& ascii) {
            std::string wide;
            for (const char c : ascii)
                wide += form == "UTF-8"      ? std::string(1, c)
                        : form == "UTF-16LE" ? std::string{c, '\0'}
                                             : std::string{'\0', c};
            return wide;
        };
        // Looks for the encoding in the form the text is stored in and changes that name alone.
        // The rest keeps its bytes, so afterwards the declaration and the content disagree on
        // purpose.
        const std::string declared = inForm("encoding=\"" + form + "\"");
        return stored.replace(stored.find(declared), declared.size(), inForm("encoding=\"" + label + "\""));
    };
    const struct {
        const char* label;
        const char* form; // what the text is in, after its mark
        std::string mark;
    } cases[] = {
        {"GBK", "UTF-8", "\xEF\xBB\xBF"},     {"ISO-8859-1", "UTF-8", "\xEF\xBB\xBF"},
        {"GB18030", "UTF-8", "\xEF\xBB\xBF"}, {"Shift_JIS", "UTF-8", "\xEF\xBB\xBF"},
        {"GBK", "UTF-16LE", "\xFF\xFE"},      {"ISO-8859-1", "UTF-16BE", "\xFE\xFF"},
        {"UTF-8", "UTF-16LE", "\xFF\xFE"},
    };
    for (const Kind& kind : Kinds()) {
        const std::string text = kind.document(Both("客户"));
        // Characters outside ASCII are needed, as plain ASCII would read the same under several of
        // the wrong labels and prove nothing.
        const Formatted plain = kind.format(text);
        ASSERT_TRUE(plain.ok) << plain.text;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.form + " under " + c.label);
            // Encoded with its mark first and labelled wrongly afterwards; if the label were set
            // first, the conversion would have a wrong declaration to start from.
            const std::string stored = labelled(Encoded(text, c.form, c.mark), c.form, c.label);
            const Formatted read = kind.format(stored);
            ASSERT_TRUE(read.ok) << read.text;
            EXPECT_EQ(plain.text, read.text);
        }
    }
}

// One entity used over and over, in text or in attribute values, makes a
// small text expand to far too much: refused at once, at the line of the
// use, as entities used within entities are. A few uses read as ever.
TEST(Conformance, EntityUsedOverAndOverIsRefusedAtOnce)
{
    // The size that counts is length times uses: 2000 by 2000 makes 4 000 000 characters and is
    // refused, 2000 by 20 makes 40 000 and is read. The third case expands about 80 KB, the 20000
    // characters plus 20000 uses of three, to 400 000 000.
    const struct {
        const char* name;
        size_t length; // of the entity's text
        int uses;
        bool inAttributes;
        bool refused;
    } cases[] = {
        {"in text", 2000, 2000, false, true},
        {"in attribute values", 2000, 2000, true, true},
        {"the code table's filter, 80 KB", 20000, 20000, false, true},
        {"a few uses", 2000, 20, false, false},
    };
    const Kind& codeTable = Kinds()[1];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string uses;
        for (int i = 0; i < c.uses; ++i)
            uses += c.inAttributes ? "<p:Other xmlns:p=\"urn:p\" a=\"&e;\"/>" : "&e;";
        // Either the text or the open content holds the uses, never both, so the expected line is
        // clear: 4 for text and 5 for attributes in open content.
        Slots slots = Text(c.inAttributes ? "" : uses);
        if (c.inAttributes)
            slots.open = uses;
        slots.prolog = "<!DOCTYPE ov:Orvex [<!ENTITY e \"" + std::string(c.length, 'x') + "\">]>";
        const Formatted read = codeTable.format(codeTable.document(slots));
        // Also fails when the harmless case is refused, so the bound cannot be tightened without
        // this test noticing.
        ASSERT_EQ(!c.refused, read.ok) << read.text.substr(0, 300);
        if (!c.refused)
            continue;
        EXPECT_EQ(c.inAttributes ? 5 : 4, read.line) << read.text;
        EXPECT_NE(std::string::npos, read.text.find("expand to far too much text")) << read.text;
    }
}

// The scanner that reads the common document first reads exactly what
// libxml2 reads (the whole result: plain text, elements and their lines,
// full start tags, references), and gives way for the rest: every case above,
// of every kind, and every document the repository holds.
TEST(Conformance, ScannerReadsAsLibxml2)
{
    // Pairs of a name for the failure message and a text. The cases of the other tests are
    // collected with their transforms applied, so encodings and broken documents are among them.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const Kind& kind : Kinds()) {
        for (const ValidCase& c : ValidCases())
            texts.emplace_back(std::string(kind.name) + ": " + c.name,
                               c.transform ? c.transform(kind.document(c.given)) : kind.document(c.given));
        for (const RefusedCase& c : RefusedCases())
            texts.emplace_back(std::string(kind.name) + ": " + c.name,
                               c.transform ? c.transform(kind.document(c.given)) : kind.document(c.given));
    }
    // The test needs this variable to find the repository's documents and fails when it is unset.
    const char* source = std::getenv("LOOMER_SOURCE_DIR");
    ASSERT_NE(nullptr, source);
    size_t files = 0;
    // A folder that does not exist makes the iterator throw, so a renamed folder cannot silently
    // shrink the test.
    for (const char* folder : {"examples/repo", "tests", "fuzz/seeds"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(source) / folder))
            if (entry.is_regular_file() && entry.path().extension() == ".xml") {
                // Read as binary so that line ends and byte-order marks reach the readers as they
                // are stored.
                std::ifstream in(entry.path(), std::ios::binary);
                texts.emplace_back(entry.path().string(), std::string(std::istreambuf_iterator<char>(in), {}));
                ++files;
            }
    // Guards against a search that finds next to nothing and would let the loops below pass with
    // little to compare.
    EXPECT_GT(files, 40u);
    size_t scanned = 0;
    for (const auto& [name, text] : texts) {
        // The comparison is made with references resolved and unresolved, as the two settings can
        // give different results. An empty answer means that the readers agree.
        for (const bool resolve : {true, false})
            EXPECT_EQ("", loomer::schema::FirstReadersDiffer(text, resolve)) << name;
        loomer::schema::ConformedText read;
        // Adds 1 for each text that the scanner manages without libxml2, as the returned bool
        // counts as 0 or 1.
        scanned += loomer::schema::ConformDocument(text, read, true, loomer::schema::ManyAttributes::CheckedFirst,
                                                   loomer::schema::TextLines::Skipped,
                                                   loomer::schema::FirstReader::ScannerOnly);
    }
    // Every document of the repository is one the scanner reads.
    EXPECT_GE(scanned, files);
}

// What the scanner reads itself, and where it gives way to libxml2: either
// way the result is libxml2's.
TEST(Conformance, ScannerGivesWayWhereItDoesNotReadExactly)
{
    const std::string many = Numbered("a", 100);
    struct Case {
        const char* name;
        std::string text;
        // Whether the scanner reads the text by itself. False does not mean that the text is
        // wrong: a document type, another encoding or xml:lang is left to libxml2 as well.
        bool scanned;
    };
    // The name cases follow XML's character rules: a middle dot may stand inside a name, a
    // multiplication sign may not, and a combining mark may not come first. That mark is written
    // in octal because a hexadecimal escape would swallow the letter "a" after it.
    const std::vector<Case> cases = {
        {"references", InRoot("<ov:Other a=\"&lt;&#x1F600;&#10;\">&amp;&#65;&gt;x > y&#13;</ov:Other>"), true},
        {"white space in a value", InRoot("<ov:Other a=\"a\tb\nc\"/>"), true},
        {"start tag over lines", InRoot("<ov:Other\n  a=\"1\"\n\n>t</ov:Other  >"), true},
        {"CDATA, empty or not", InRoot("<ov:Other><![CDATA[]]></ov:Other><ov:Other><![CDATA[<&]]]></ov:Other>"), true},
        {"comments and instructions", InRoot("<!---->\n<?pi?><?pi  d ?><!-- c - d -->", "<!-- a --><?p q?>\n"), true},
        {"declaration, mark and standalone",
         "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8' standalone=\"yes\" ?>" + InRoot("<ov:Other/>"), true},
        {"namespaces of open content", InRoot("<Foo xmlns=\"urn:y\"><Bar xmlns=\"\"/><p:Baz p:a=\"1\"/></Foo>"), true},
        {"type, nil and references",
         InRoot("<ov:Other xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"p:T\" id=\"a\">"
                "<ov:Note xsi:nil=\"true\"/></ov:Other><ov:Other href=\"#a\"/>"),
         true},
        {"many attributes", InRoot("<ov:Other" + many + "/><p:Other" + many + "/>"), true},
        {"document type", InRoot("<ov:Other/>", "<!DOCTYPE ov:Orvex>"), false},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + InRoot("<ov:Other/>"), false},
        {"names beyond ASCII", InRoot("<ov:Othér/><名前 xmlns=\"urn:n\" 属性=\"1\" a·b=\"2\"><p:ẞ/></名前>"), true},
        {"a character no name holds", InRoot("<ov:a×b/>"), false},
        {"a name beginning with a combining mark", InRoot("<ov:\314\201a/>"), false},
        {"a prefix bound to nothing", InRoot("<q:Other/>"), false},
        {"an attribute twice", InRoot("<ov:Other a=\"1\" a=\"2\"/>"), false},
        {"an attribute twice in one namespace", InRoot("<ov:Other xmlns:q=\"urn:p\" p:a=\"1\" q:a=\"2\"/>"), false},
        {"a CDATA end in text", InRoot("<ov:Other>]]></ov:Other>"), false},
        {"a double hyphen in a comment", InRoot("<!-- a -- b -->"), false},
        {"an attribute of XML's namespace", InRoot("<ov:Other xml:lang=\"en\"/>"), false},
        {"version 1.1", "<?xml version=\"1.1\"?>" + InRoot("<ov:Other/>"), false},
        {"an undeclared entity", InRoot("<ov:Other>&nbsp;</ov:Other>"), false},
        {"a nil element with content",
         InRoot("<ov:Other xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\">x</ov:Other>"),
         false},
        {"an unclosed root", "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\">", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loomer::schema::ConformedText read;
        // With ScannerOnly there is no second reader to fall back on, so the result shows directly
        // whether the scanner took the text or gave way.
        EXPECT_EQ(c.scanned, loomer::schema::ConformDocument(
                                 c.text, read, true, loomer::schema::ManyAttributes::CheckedFirst,
                                 loomer::schema::TextLines::Skipped, loomer::schema::FirstReader::ScannerOnly))
            << read.error;
        // Checked for every case, whichever way the one above went: giving way must lead to the
        // same result as libxml2, and so must reading.
        for (const bool resolve : {true, false})
            EXPECT_EQ("", loomer::schema::FirstReadersDiffer(c.text, resolve));
    }
}

// What would make the scanner's lookups quadratic is read in linear time:
// thousands of prefixes declared with every name written under the first of
// them, and thousands of names that differ only inside.
TEST(Conformance, ScannerReadsManyPrefixesAndNamesInLinearTime)
{
    using loomer::schema::ConformDocument;
    const auto scanned = [](const std::string& text) {
        loomer::schema::ConformedText read;
        return ConformDocument(text, read, true, loomer::schema::ManyAttributes::CheckedFirst,
                               loomer::schema::TextLines::Skipped, loomer::schema::FirstReader::ScannerOnly);
    };
    // One element declares n prefixes after f, and its n children use f. A search of the
    // declarations from the latest back would pass all n for each child, about n times n steps.
    const auto prefixes = [](int n) {
        std::string declarations;
        std::string elements;
        for (int i = 0; i < n; ++i) {
            declarations += " xmlns:n" + std::to_string(i) + "=\"urn:n" + std::to_string(i) + "\"";
            elements += "<f:E/>";
        }
        return InRoot("<f:R xmlns:f=\"urn:f\"" + declarations + ">" + elements + "</f:R>");
    };
    // The names share their first 25 and last 24 characters and differ just in the number between.
    // A lookup that judged names by their beginning, end or length would find nearly all of them
    // alike.
    const auto names = [](int n) {
        const std::string padding(24, 'x');
        std::string attributes;
        for (int i = 0; i < n; ++i)
            attributes += " a" + padding + std::to_string(i) + padding + "=\"1\"";
        return InRoot("<p:R" + attributes + "/>");
    };
    for (const auto& make : {std::function<std::string(int)>(prefixes), std::function<std::string(int)>(names)}) {
        // A small document first, to be sure that the scanner accepts this form. If it gave way,
        // the measurement below would time a refusal.
        ASSERT_TRUE(scanned(make(10)));
        // The text is made when the callable is built and kept inside it, so the measured call
        // contains the scanning and not the building of the document.
        EXPECT_TRUE(GrowsLinearly(2000, [&](int n) { return [text = make(n), &scanned] { scanned(text); }; }));
    }
}
