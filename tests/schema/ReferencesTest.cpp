// What the first pass makes of references (href="#id"), of the attributes
// that only SOAP messages give meaning to, and of every nil marker gSOAP
// knows: each reads as its plain counterpart, a fault is refused with the
// line the user wrote it on, and no shape of references takes the readers
// down or more than linear time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "OVCodeTableH.h"
#include "OVDataXmlH.h"
#include "probeH.h"
#include "schema/XmlConformance.h"
#include "tests/LinearGrowth.h"
#include "tests/schema/Formatter.h"

namespace {

using loomer::schema::ConformDocument;
using loomer::schema::ConformedText;

const FormatFn& CodeTable()
{
    static const FormatFn format = Formatter(OVCodeTable::soap_read__ov__Orvex, OVCodeTable::soap_write__ov__Orvex);
    return format;
}

// A code table: `rootAttributes` on the root, `sql` for the filter element
// (line 4), `dependency` inside the cache dependency (line 6), `prolog`
// before the root.
std::string Table(const std::string& sql, const std::string& dependency, const std::string& rootAttributes = "",
                  const std::string& prolog = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog + "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\"" +
           rootAttributes +
           " version=\"1.0\">\n"
           "<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"k\" FileName=\"f\" RegName=\"r\">\n" +
           sql + "\n<ov:CacheDependency>\n" + dependency +
           "\n</ov:CacheDependency>\n"
           "</ov:KnVolumeDataXmlCodeTable></ov:Orvex>\n";
}

const std::string kSql = "<ov:FilterSql NeedParse=\"false\">paid = 1</ov:FilterSql>";
const std::string kDay = "<ov:DayChange Days=\"1\"/>";

std::string Outcome(const Formatted& f)
{
    return (f.ok ? "ok\n" : "refused at " + std::to_string(f.line) + ": ") + f.text;
}

} // namespace

// SOAP-ENV:actor, SOAP-ENV:encodingStyle and a SOAP 1.2 role mean nothing
// in a document: an element with one reads as it reads without it, also in a
// document whose references are resolved (or refused).
TEST(References, AttributesOfSoapMessagesReadAsAbsent)
{
    const std::string soap11 = " xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"";
    const std::string soap12 = " xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"";
    const struct {
        const char* name;
        std::string attribute;
    } attributes[] = {
        {"actor", " SOAP-ENV:actor=\"urn:a\""},
        {"encoding style", " SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""},
        {"role", " env:role=\"urn:r\""},
    };
    const struct {
        const char* name;
        std::string dependency; // beside the filter that holds the attribute
    } documents[] = {
        {"no reference", kDay},
        {"a reference", "<ov:DayChange href=\"#d\"/><ov:Other id=\"d\" Days=\"2\"/>"},
        {"a reference to no element", "<ov:DayChange href=\"#nowhere\"/>"},
    };
    for (const auto& a : attributes) {
        for (const auto& d : documents) {
            SCOPED_TRACE(std::string(a.name) + ", " + d.name);
            const std::string plain = Table(kSql, d.dependency, soap11 + soap12);
            std::string with = plain;
            with.replace(with.find("<ov:FilterSql ") + 13, 0, a.attribute);
            EXPECT_EQ(Outcome(CodeTable()(plain)), Outcome(CodeTable()(with)));
        }
    }
}

// References that expand beyond reason are refused, however deep they go,
// and never by running out of the program's stack.
TEST(References, DeepTargetsAreRefusedNotCrashed)
{
    for (const int depth : {10000, 30000}) {
        SCOPED_TRACE(depth);
        // Each target holds a reference to the next.
        std::string targets;
        for (int i = 0; i < depth; ++i)
            targets += "<ov:Other id=\"t" + std::to_string(i) + "\"><ov:Other href=\"#t" + std::to_string(i + 1) +
                       "\"/></ov:Other>";
        targets += "<ov:Other id=\"t" + std::to_string(depth) + "\">end</ov:Other>";
        ConformedText conformed;
        EXPECT_FALSE(ConformDocument(Table(kSql, "<ov:Other href=\"#t0\"/>" + targets), conformed));
        EXPECT_EQ("the references of the document repeat too much text", conformed.error);
    }
}

// A chain of references (each element refers to the next) is followed once:
// each element reads as the last, and the time it takes grows with the
// chain's length, not with its square.
std::string Chain(int count)
{
    std::string chain;
    for (int i = 0; i < count; ++i)
        chain += "<ov:Other id=\"e" + std::to_string(i) + "\" href=\"#e" + std::to_string(i + 1) + "\"/>";
    return Table(kSql, chain + "<ov:Other id=\"e" + std::to_string(count) + "\" Kind=\"last\">x</ov:Other>");
}

TEST(References, ChainsReadInLinearTime)
{
    ConformedText a;
    ASSERT_TRUE(ConformDocument(Chain(20000), a)) << a.error;
    const std::string first = "<ov:Other id=\"e0\" href=\"#e1\" Kind=\"last\">x</ov:Other>";
    const std::string before = "<ov:Other id=\"e19999\" href=\"#e20000\" Kind=\"last\">x</ov:Other>";
    EXPECT_NE(std::string::npos, a.text.find(first));
    EXPECT_NE(std::string::npos, a.text.find(before));
    EXPECT_TRUE(GrowsLinearly(1250, [](int n) {
        return [text = Chain(n)] {
            ConformedText conformed;
            ConformDocument(text, conformed);
        };
    }));
}

// Every marker gSOAP reads as nil is one: an element marked so with
// attributes of its own or content is refused naming the marker, and one
// without reads as it does marked xsi:nil.
TEST(References, EveryNilMarkerIsNil)
{
    const std::string xsi2001 = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    const std::string xsi1999 = " xmlns:xsi=\"http://www.w3.org/1999/XMLSchema-instance\"";
    const struct {
        const char* name;
        std::string rootAttributes;
        std::string marker; // as written
    } markers[] = {
        {"xsi:null", xsi2001, "xsi:null=\"true\""},   {"xsi:null 1", xsi2001, "xsi:null=\"1\""},
        {"xsi:nil 1", xsi2001, "xsi:nil=\"1\""},      {"1999 xsi:nil", xsi1999, "xsi:nil=\"true\""},
        {"1999 xsi:null", xsi1999, "xsi:null=\"1\""},
    };
    for (const auto& m : markers) {
        SCOPED_TRACE(m.name);
        const std::string name = m.marker.substr(0, m.marker.find('='));
        // With attributes of its own, and with text: refused, naming the marker.
        const Formatted attributes =
            CodeTable()(Table("<ov:FilterSql NeedParse=\"false\" " + m.marker + "/>", kDay, m.rootAttributes));
        EXPECT_FALSE(attributes.ok) << attributes.text;
        EXPECT_EQ(4, attributes.line);
        EXPECT_EQ("the element <ov:FilterSql> is nil (" + name +
                      ") but has the attribute NeedParse: a nil element has no value",
                  attributes.text);
        const Formatted text =
            CodeTable()(Table("<ov:FilterSql " + m.marker + ">\n  paid</ov:FilterSql>", kDay, m.rootAttributes));
        EXPECT_FALSE(text.ok) << text.text;
        EXPECT_EQ("the element <ov:FilterSql> is nil (" + name + ") but has text: a nil element has no content",
                  text.text);
        // Without: as the 2001 xsi:nil.
        const Formatted empty = CodeTable()(Table("<ov:FilterSql " + m.marker + "/>", kDay, m.rootAttributes));
        const Formatted nil = CodeTable()(Table("<ov:FilterSql xsi:nil=\"true\"/>", kDay, xsi2001));
        EXPECT_EQ(Outcome(nil), Outcome(empty));
    }
}

// Table metadata of two fields: the first's display name is the table's
// description by reference; `second` holds the second field's control and
// list settings (line 11), `prolog` comes before the root.
std::string TwoFields(const std::string& second, const std::string& prolog = "",
                      const std::string& description = "<ov:TableDesc href=\"#d\"/>")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog +
           "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" version=\"1.0\">\n"
           "<ov:Table TableName=\"t\">\n" +
           description +
           "\n"
           "<ov:Field DataType=\"string\"><ov:FieldName>f</ov:FieldName><ov:NickName>f</ov:NickName>\n"
           "<ov:DisplayName id=\"d\">\n"
           "<ov:Content>d</ov:Content></ov:DisplayName>\n"
           "<ov:Control Control=\"Text\" Order=\"10\"\n"
           " DefaultShow=\"All\"/></ov:Field>\n"
           "<ov:Field DataType=\"string\"><ov:FieldName>g</ov:FieldName><ov:NickName>g</ov:NickName>\n"
           "<ov:DisplayName><ov:Content>g</ov:Content></ov:DisplayName>" +
           second +
           "</ov:Field>\n"
           "</ov:Table></ov:Orvex>\n";
}

// A fault is told at the line the user wrote it on, in one line, also in
// a document whose references are resolved (and whose resolved text is read
// without the comments before its root).
TEST(References, FaultsOfResolvedTextsNameTheLinesAsWritten)
{
    const FormatFn metadata = Formatter(OVDataXml::soap_read__ov__Orvex, OVDataXml::soap_write__ov__Orvex);
    const std::string comment = "<!-- one\n two\n three -->\n";
    const std::string badOrder = "\n<ov:Control Control=\"Text\" Order=\"many\" DefaultShow=\"All\"/>";
    const std::string nilList = "\n<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/>"
                                "<ov:ListDetail ListWidth=\"120\" xsi:nil=\"true\"/>";
    const struct {
        const char* name;
        std::string text;
        int line;
        std::string message;
    } cases[] = {
        {"a value at fault after a reference", TwoFields(badOrder), 12, "Order=\"many\""},
        {"the same after a comment before the root", TwoFields(badOrder, comment), 15, "Order=\"many\""},
        {"a nil element with attributes after a reference", TwoFields(nilList, comment), 15,
         "the element <ov:ListDetail> is nil (xsi:nil) but has the attribute ListWidth: a nil element has no value"},
        {"a reference holding a line break", TwoFields("", "", "<ov:TableDesc href=\"#a&#xA;b\"/>"), 4,
         "the reference \"#a&#xA;b\" names no element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Formatted read = metadata(c.text);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(c.line, read.line) << read.text;
        EXPECT_NE(std::string::npos, read.text.find(c.message)) << read.text;
        EXPECT_EQ(std::string::npos, read.text.find('\n')) << read.text;
    }
    // Without the fault, the document reads.
    const std::string control = "\n<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/>";
    EXPECT_TRUE(metadata(TwoFields(control, comment)).ok) << metadata(TwoFields(control, comment)).text;
}

// An href that does not begin with "#" names no id: a typed element with one
// (and no content) is refused saying so; open content keeps it as written.
TEST(References, ReferenceWithoutHashIsRefusedWhereTyped)
{
    const Formatted typed = CodeTable()(Table("<ov:FilterSql href=\"sql\"/>", kDay));
    EXPECT_FALSE(typed.ok);
    EXPECT_EQ(4, typed.line);
    EXPECT_EQ("the element <ov:FilterSql> refers to another by href=\"sql\", which does not begin with \"#\": a "
              "reference names the id of an element of the document (href=\"#id\")",
              typed.text);
    // At the root, beside the code table, any other element is open content.
    std::string open = Table(kSql, kDay);
    open.insert(open.find("</ov:Orvex>"), "<ov:Link href=\"http://example.org/a\"/>");
    const Formatted kept = CodeTable()(open);
    ASSERT_TRUE(kept.ok) << kept.text;
    EXPECT_NE(std::string::npos, kept.text.find("<ov:Link href=\"http://example.org/a\"/>")) << kept.text;
}

// The attribute names gSOAP meets are kept to those it could read, so that
// the time a document takes to read grows with its size, not with the square
// of its names, whether its open content writes each element under a prefix
// of its own or gives each an attribute of a name of its own; and what is
// kept is as written. (What a name costs beside a plain one is measured by
// bench/DocumentBench.)
TEST(References, ManyNamesReadInLinearTime)
{
    const struct {
        const char* name;
        std::string (*element)(int i);
    } cases[] = {
        {"a prefix each, declared and not used",
         [](int i) {
             const std::string p = "p" + std::to_string(i);
             return "<" + p + ":Note xmlns:" + p + "=\"urn:n" + std::to_string(i) + "\"/>\n";
         }},
        {"a prefix each",
         [](int i) {
             const std::string p = "p" + std::to_string(i);
             return "<" + p + ":Note xmlns:" + p + "=\"urn:n" + std::to_string(i) + "\" " + p + ":k=\"1\"><" + p +
                    ":In/></" + p + ":Note>\n";
         }},
        {"an attribute name each", [](int i) { return "<ov:Note a" + std::to_string(i) + "=\"1\"/>\n"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = [&c](int count) {
            std::string text = Table(kSql, kDay);
            std::string many;
            for (int i = 0; i < count; ++i)
                many += c.element(i);
            return text.insert(text.find("</ov:Orvex>"), many);
        };
        const Formatted read = CodeTable()(document(25000));
        ASSERT_TRUE(read.ok) << read.text.substr(0, 300);
        EXPECT_NE(std::string::npos, read.text.find(c.element(24999))) << read.text.substr(0, 300);
        EXPECT_TRUE(GrowsLinearly(1600, [&](int n) { return [text = document(n)] { CodeTable()(text); }; }));
    }
}

// Open content is kept as written, references included, and an element it
// names keeps its id when written again, so that the reference still names
// it: the text written reads back the same.
TEST(References, OpenContentKeepsItsReferencesAndTheIdsTheyName)
{
    const std::string filter = "<ov:FilterSql id=\"sql\" NeedParse=\"false\">paid = 1</ov:FilterSql>";
    const struct {
        const char* name;
        std::string open; // beside the code table
        std::string kept; // written as it is
    } cases[] = {
        {"an element of the document namespace", "<ov:AuditNote href=\"#sql\"/>", "<ov:AuditNote href=\"#sql\"/>"},
        {"inside an element of another namespace", "<n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#sql\"/></n:Note>",
         "<n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#sql\"/></n:Note>"},
        {"a chain through open content", "<ov:AuditNote href=\"#a\"/><ov:Other id=\"a\" href=\"#sql\"/>",
         "<ov:AuditNote href=\"#a\"/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = Table(filter, kDay);
        text.insert(text.find("</ov:Orvex>"), c.open);
        const Formatted read = CodeTable()(text);
        ASSERT_TRUE(read.ok) << read.text;
        EXPECT_NE(std::string::npos, read.text.find(c.kept)) << read.text;
        EXPECT_NE(std::string::npos, read.text.find("<ov:FilterSql id=\"sql\" NeedParse=\"false\"")) << read.text;
        EXPECT_NE(std::string::npos, read.text.find(">paid = 1</ov:FilterSql>")) << read.text;
        EXPECT_EQ(Outcome(read), Outcome(CodeTable()(read.text)));
    }
    // Without open content naming it, the id is not written.
    const Formatted plain = CodeTable()(Table(filter, kDay));
    ASSERT_TRUE(plain.ok) << plain.text;
    EXPECT_EQ(std::string::npos, plain.text.find("id=")) << plain.text;
}

// A reference names an element of its own kind (of its type, or of one
// derived from it or that it derives from): one of another kind is refused
// at the line of the element that refers, before what it was given is read.
TEST(References, ReferenceToAnotherKindIsRefused)
{
    const std::string message = "a reference (href) of the document names no element of its kind";
    const struct {
        const char* name;
        std::string sql;
        std::string dependency;
        std::string open; // beside the code table
        int line;         // 0: reads
    } cases[] = {
        {"a filter naming a day change", "<ov:FilterSql href=\"#dep\"/>", "<ov:DayChange id=\"dep\" Days=\"1\"/>", "",
         4},
        {"a day change naming a filter", "<ov:FilterSql id=\"sql\" NeedParse=\"false\">paid = 1</ov:FilterSql>",
         "<ov:DayChange href=\"#sql\"/>", "", 6},
        {"a filter naming open content", "<ov:FilterSql href=\"#sql\"/>", kDay,
         "<ov:Other id=\"sql\" NeedParse=\"false\">paid = 1</ov:Other>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = Table(c.sql, c.dependency);
        text.insert(text.find("</ov:Orvex>"), c.open);
        const Formatted read = CodeTable()(text);
        if (c.line == 0) {
            EXPECT_TRUE(read.ok) << read.text;
            EXPECT_NE(std::string::npos, read.text.find(">paid = 1</ov:FilterSql>")) << read.text;
            continue;
        }
        EXPECT_FALSE(read.ok) << read.text;
        EXPECT_EQ(c.line, read.line);
        EXPECT_NE(std::string::npos, read.text.find(message)) << read.text;
    }
}

// An element holding only white space (or comments) and a reference reads
// as the element it names, as the same element written empty does; one
// with content of its own besides is refused at its line, its content never
// silently read in place of what it names.
TEST(References, BlankReferrerIsWhatItNamesAndContentBesidesIsRefused)
{
    const std::string weekly = "<ov:Other id=\"weekly\"><ov:DayChange Days=\"7\"/></ov:Other>";
    const auto table = [&](const std::string& dependency) {
        std::string text = Table(kSql, kDay);
        const std::string plain = "<ov:CacheDependency>\n" + kDay + "\n</ov:CacheDependency>";
        text.replace(text.find(plain), plain.size(), dependency);
        text.insert(text.find("</ov:Orvex>"), weekly);
        return text;
    };
    const Formatted empty = CodeTable()(table("<ov:CacheDependency href=\"#weekly\"/>"));
    ASSERT_TRUE(empty.ok) << empty.text;
    EXPECT_NE(std::string::npos, empty.text.find("<ov:DayChange Days=\"7\"/>")) << empty.text;
    for (const std::string blank : {"\n", "  \n\t", "\n<!-- weekly -->\n", "<?keep it?>\n"}) {
        SCOPED_TRACE(blank);
        EXPECT_EQ(Outcome(empty), Outcome(CodeTable()(table("<ov:CacheDependency href=\"#weekly\">" + blank +
                                                            "</ov:CacheDependency>"))));
    }
    const struct {
        const char* name;
        std::string dependency; // at line 5
        std::string sql;        // at line 4
    } own[] = {
        {"an element", "<ov:CacheDependency href=\"#weekly\">\n" + kDay + "</ov:CacheDependency>", kSql},
        {"text", "<ov:CacheDependency href=\"#weekly\"/>",
         "<ov:FilterSql href=\"#weekly\" NeedParse=\"false\">paid = 1</ov:FilterSql>"},
    };
    for (const auto& o : own) {
        SCOPED_TRACE(o.name);
        std::string text = table(o.dependency);
        text.replace(text.find(kSql), kSql.size(), o.sql);
        const Formatted read = CodeTable()(text);
        EXPECT_FALSE(read.ok) << read.text;
        const bool sql = o.sql != kSql;
        EXPECT_EQ(sql ? 4 : 5, read.line) << read.text;
        EXPECT_EQ(std::string("the element ") + (sql ? "<ov:FilterSql>" : "<ov:CacheDependency>") +
                      " refers to another by href=\"#weekly\" and holds content of its own: an element that "
                      "refers reads as the element it names, and holds nothing else",
                  read.text);
    }
}

// What an element that refers takes of the element it names keeps its
// meaning: the declarations its attributes' prefixes need, made on an
// element around the target, go with them; a fault of the start tag so
// written is told at the line of the reference.
TEST(References, TakenAttributesKeepTheirNamespaces)
{
    const std::string target = "<n:Note xmlns:n=\"urn:n\" xmlns:a=\"urn:a\">\n"
                               "<ov:Filter id=\"paid\" a:reviewed=\"yes\" NeedParse=\"false\">paid = 1</ov:Filter>"
                               "</n:Note>";
    std::string text = Table("<ov:FilterSql href=\"#paid\"/>", kDay);
    text.insert(text.find("</ov:Orvex>"), target);
    const Formatted read = CodeTable()(text);
    ASSERT_TRUE(read.ok) << read.text;
    EXPECT_NE(std::string::npos, read.text.find("<ov:FilterSql NeedParse=\"false\"")) << read.text;
    EXPECT_NE(std::string::npos, read.text.find(">paid = 1</ov:FilterSql>")) << read.text;
    EXPECT_NE(std::string::npos, read.text.find(target)) << read.text;
    EXPECT_EQ(Outcome(read), Outcome(CodeTable()(read.text)));

    // The reference names the same attribute under another prefix.
    std::string twice = Table("<ov:FilterSql xmlns:b=\"urn:a\" b:reviewed=\"no\" href=\"#paid\"/>", kDay);
    twice.insert(twice.find("</ov:Orvex>"), target);
    const Formatted refused = CodeTable()(twice);
    EXPECT_FALSE(refused.ok) << refused.text;
    EXPECT_EQ(4, refused.line) << refused.text;
}

// Open content whose elements each declare a prefix of their own for the
// type their xsi:type names reads in time linear in their number, as the
// same elements sharing one prefix do; and what is kept is as written.
TEST(References, TypePrefixesReadInLinearTime)
{
    const std::string xsi = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    const auto element = [](int i, bool distinct) {
        const std::string p = distinct ? "t" + std::to_string(i) : "t";
        return "<ov:E xmlns:" + p + "=\"urn:t" + std::to_string(i) + "\" xsi:type=\"" + p + ":T\"/>\n";
    };
    const auto document = [&](bool distinct) {
        return [&, distinct](int count) {
            std::string text = Table(kSql, kDay, xsi);
            std::string open;
            for (int i = 0; i < count; ++i)
                open += element(i, distinct);
            text.insert(text.find("</ov:Orvex>"), open);
            return text;
        };
    };
    const Formatted read = CodeTable()(document(true)(3));
    ASSERT_TRUE(read.ok) << read.text;
    EXPECT_NE(std::string::npos, read.text.find("<ov:E xmlns:t2=\"urn:t2\" xsi:type=\"t2:T\"/>")) << read.text;
    EXPECT_EQ(Outcome(read), Outcome(CodeTable()(read.text)));
    for (const bool distinct : {true, false}) {
        SCOPED_TRACE(distinct ? "a prefix each" : "one prefix");
        const auto make = document(distinct);
        EXPECT_TRUE(GrowsLinearly(1250, [&](int n) { return [text = make(n)] { CodeTable()(text); }; }));
    }
}

// Open content before the element it names, holding markup whose text has
// '>' and '<' (an instruction, a comment): the id is still written back on
// the element named, and what is written reads back the same.
TEST(References, IdsNamedAfterInstructionsAreKept)
{
    const std::string filter = "<ov:FilterSql id=\"sql\" NeedParse=\"false\">paid = 1</ov:FilterSql>";
    for (const std::string markup : {"<?keep a > b <c?>", "<!-- a > b <c -->", "<?keep <d/> ?>"}) {
        SCOPED_TRACE(markup);
        std::string text = Table(filter, kDay);
        text.insert(text.find("<ov:KnVolumeDataXmlCodeTable"),
                    "<n:Audit xmlns:n=\"urn:n\">" + markup + "<ov:Other href=\"#sql\"/></n:Audit>\n");
        const Formatted read = CodeTable()(text);
        ASSERT_TRUE(read.ok) << read.text;
        EXPECT_NE(std::string::npos, read.text.find(markup)) << read.text;
        EXPECT_NE(std::string::npos, read.text.find("<ov:FilterSql id=\"sql\" NeedParse=\"false\"")) << read.text;
        EXPECT_EQ(Outcome(read), Outcome(CodeTable()(read.text)));
    }
}

// The edits of a list of items the tests below make, on a list that holds
// them through pointers or by value.
enum class ListEdit { None, DeleteFirst, Reverse, AddFirst, DeleteSecond };

probe::ov__ProbeItem* Added(struct soap* s, probe::ov__ProbeItem*)
{
    probe::ov__ProbeItem* added = probe::soap_new_ov__ProbeItem(s);
    added->Name = added->Caption = L"新";
    return added;
}

probe::ov__ProbeItem Added(struct soap*, probe::ov__ProbeItem)
{
    probe::ov__ProbeItem added;
    added.Name = added.Caption = L"新";
    return added;
}

template <class T> void Apply(ListEdit edit, struct soap* s, std::vector<T>& list)
{
    switch (edit) {
    case ListEdit::None:
        break;
    case ListEdit::DeleteFirst:
        list.erase(list.begin());
        break;
    case ListEdit::Reverse:
        std::reverse(list.begin(), list.end());
        break;
    case ListEdit::AddFirst:
        list.insert(list.begin(), Added(s, T()));
        break;
    case ListEdit::DeleteSecond:
        list.erase(list.begin() + 1);
        break;
    }
}

// The id an element was read with goes with the object read from it, and
// the id of an element of simple content inside it with that object: items
// deleted, added or moved before it, in a list that holds them through
// pointers or by value, or a context of its own writing, leave it on the
// same item; where the item itself is gone, the open content that named it
// holds it as it read. What is written reads back.
TEST(References, IdsGoWithTheirObjects)
{
    using Root = probe::_ov__ProbeRoot;
    const struct {
        const char* name;
        bool byValue; // the items held by value (ov:Entry) or through pointers (ov:Item)
    } lists[] = {{"through pointers", false}, {"by value", true}};
    const struct {
        const char* name;
        const char* onItem;    // the id on the item's start tag
        const char* onCaption; // on its caption's
        const char* onTag;     // on its second tag's
        std::string kept;      // in what is written (ELEMENT for the item's name)
        std::string asRead;    // in what is written when the item is deleted
    } targets[] = {
        {"the item", " id=\"op2\"", "", "", "<ELEMENT id=\"op2\" Name=\"审核\"",
         "<n:Note xmlns:n=\"urn:n\"><ov:Other Name=\"审核\"><ov:Caption>审核</ov:Caption>"},
        {"its caption", "", " id=\"op2\"", "", "<ov:Caption id=\"op2\">审核</ov:Caption>",
         "<n:Note xmlns:n=\"urn:n\"><ov:Other>审核</ov:Other></n:Note>"},
        {"its second tag", "", "", " id=\"op2\"", "<ov:Tag id=\"op2\">审核乙</ov:Tag>",
         "<n:Note xmlns:n=\"urn:n\"><ov:Other>审核乙</ov:Other></n:Note>"},
    };
    const struct {
        const char* name;
        ListEdit edit;
    } edits[] = {
        {"nothing changed", ListEdit::None},
        {"the item before deleted", ListEdit::DeleteFirst},
        {"the items moved around it", ListEdit::Reverse},
        {"an item added before it", ListEdit::AddFirst},
        {"the item itself deleted", ListEdit::DeleteSecond},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        const std::string element = list.byValue ? "ov:Entry" : "ov:Item";
        for (const auto& target : targets) {
            SCOPED_TRACE(target.name);
            const auto item = [&](const char* name, bool named) {
                return "<" + element + (named ? target.onItem : "") + " Name=\"" + name + "\"><ov:Caption" +
                       (named ? target.onCaption : "") + ">" + name + "</ov:Caption><ov:Tag>" + name +
                       "甲</ov:Tag><ov:Tag" + (named ? target.onTag : "") + ">" + name +
                       "乙</ov:Tag><ov:Number>1</ov:Number></" + element + ">";
            };
            const std::string items = item("导出", false) + item("审核", true) + item("归档", false);
            const std::string text =
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<ov:ProbeRoot xmlns:ov=\"urn:loomerlib:documents\" version=\"1\">" +
                (list.byValue
                     ? "<ov:Item Name=\"x\"><ov:Caption>x</ov:Caption><ov:Number>1</ov:Number></ov:Item>" + items
                     : items) +
                "<n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#op2\"/></n:Note></ov:ProbeRoot>";
            std::string kept = target.kept;
            if (kept.rfind("<ELEMENT", 0) == 0)
                kept.replace(1, 7, element);
            for (const auto& e : edits) {
                SCOPED_TRACE(e.name);
                for (const bool ownWriter : {false, true}) {
                    SCOPED_TRACE(ownWriter ? "written through a context of its own" : "written by the reader");
                    using namespace loomer::schema;
                    SoapContext reader;
                    SoapContext writer;
                    Root root;
                    ASSERT_EQ(SOAP_OK,
                              ReadFromString(reader, text,
                                             [&](struct soap* s) { return probe::soap_read__ov__ProbeRoot(s, &root); }))
                        << ErrorText(reader);
                    if (list.byValue)
                        Apply(e.edit, reader, root.Entry);
                    else
                        Apply(e.edit, reader, root.Item);
                    if (ownWriter)
                        KeepIdsReadBy(writer, reader);
                    std::string out;
                    ASSERT_EQ(SOAP_OK, WriteToString(ownWriter ? writer : reader, out, [&](struct soap* s) {
                                  return probe::soap_write__ov__ProbeRoot(s, &root);
                              }));
                    const bool gone = e.edit == ListEdit::DeleteSecond;
                    EXPECT_NE(std::string::npos, out.find(gone ? target.asRead : kept)) << out;
                    EXPECT_EQ(out.find("id=\"op2\""), out.rfind("id=\"op2\"")) << out;
                    SoapContext again;
                    Root reread;
                    EXPECT_EQ(SOAP_OK, ReadFromString(
                                           again, out,
                                           [&](struct soap* s) { return probe::soap_read__ov__ProbeRoot(s, &reread); }))
                        << ErrorText(again) << "\n"
                        << out;
                }
            }
        }
    }
}

// An element of simple content in a list of texts (the tags of an item)
// keeps its id while as many are written as were read, its text edited or
// not; where some were added or deleted, it goes with its text, and where
// that is gone, the open content holds it as it read.
TEST(References, IdsOfTextsInAListGoWithTheirText)
{
    using Root = probe::_ov__ProbeRoot;
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ov:ProbeRoot xmlns:ov=\"urn:loomerlib:documents\" version=\"1\">"
        "<ov:Item Name=\"a\"><ov:Caption>a</ov:Caption><ov:Tag>甲</ov:Tag><ov:Tag id=\"t\">乙</ov:Tag>"
        "<ov:Tag>丙</ov:Tag><ov:Number>1</ov:Number></ov:Item>"
        "<n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#t\"/></n:Note></ov:ProbeRoot>";
    const struct {
        const char* name;
        std::vector<std::wstring> tags; // as the user left them
        std::string kept;               // in what is written
    } cases[] = {
        {"nothing changed", {L"甲", L"乙", L"丙"}, "<ov:Tag id=\"t\">乙</ov:Tag>"},
        {"its text edited", {L"甲", L"乙二", L"丙"}, "<ov:Tag id=\"t\">乙二</ov:Tag>"},
        {"the tag before deleted", {L"乙", L"丙"}, "<ov:Tag id=\"t\">乙</ov:Tag>"},
        {"a tag added before", {L"新", L"甲", L"乙", L"丙"}, "<ov:Tag id=\"t\">乙</ov:Tag>"},
        {"the tag itself deleted", {L"甲", L"丙"}, "<n:Note xmlns:n=\"urn:n\"><ov:Other>乙</ov:Other></n:Note>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        using namespace loomer::schema;
        SoapContext ctx;
        Root root;
        ASSERT_EQ(SOAP_OK,
                  ReadFromString(ctx, text, [&](struct soap* s) { return probe::soap_read__ov__ProbeRoot(s, &root); }))
            << ErrorText(ctx);
        root.Item[0]->Tag = c.tags;
        std::string out;
        ASSERT_EQ(SOAP_OK,
                  WriteToString(ctx, out, [&](struct soap* s) { return probe::soap_write__ov__ProbeRoot(s, &root); }));
        EXPECT_NE(std::string::npos, out.find(c.kept)) << out;
        EXPECT_EQ(out.find("id=\"t\""), out.rfind("id=\"t\"")) << out;
        SoapContext again;
        Root reread;
        EXPECT_EQ(SOAP_OK, ReadFromString(again, out,
                                          [&](struct soap* s) { return probe::soap_read__ov__ProbeRoot(s, &reread); }))
            << ErrorText(again) << "\n"
            << out;
    }
}

// A code table replaced by a new object of its kind that carries its
// members over (as a change of kind does): the open content that named the
// table holds it as it read, and the filter it carried keeps its id where it
// is written, once in the document, so that what is written reads back.
TEST(References, AnIdStillWrittenIsNotCopiedIntoWhatOpenContentHoldsAsRead)
{
    const std::string text = Table("<ov:FilterSql id=\"paid\" NeedParse=\"false\">paid = 1</ov:FilterSql>", kDay);
    std::string named = text;
    named.replace(named.find("<ov:KnVolumeDataXmlCodeTable ") + 29, 0, "id=\"ct\" ");
    named.insert(named.find("</ov:Orvex>"), "<ov:AuditNote href=\"#ct\"/><ov:AuditNote href=\"#paid\"/>");
    using namespace loomer::schema;
    SoapContext ctx;
    OVCodeTable::_ov__Orvex root;
    ASSERT_EQ(SOAP_OK,
              ReadFromString(ctx, named, [&](struct soap* s) { return OVCodeTable::soap_read__ov__Orvex(s, &root); }))
        << ErrorText(ctx);
    for (int i = 0; i < root.__size_Orvex; ++i) {
        auto& child = root.__union_Orvex[i];
        if (child.__union_Orvex != SOAP_UNION_OVCodeTable__ov__union_Orvex_KnVolumeDataXmlCodeTable)
            continue;
        auto* replaced = OVCodeTable::soap_new_ov__KnVolumeDataXmlCodeTableType(ctx);
        const auto* read = child.union_Orvex.KnVolumeDataXmlCodeTable;
        replaced->KnVolumeName = read->KnVolumeName;
        replaced->FileName = read->FileName;
        replaced->RegName = read->RegName;
        replaced->FilterSql = read->FilterSql;
        replaced->CacheDependency = read->CacheDependency;
        child.union_Orvex.KnVolumeDataXmlCodeTable = replaced;
    }
    std::string out;
    ASSERT_EQ(SOAP_OK,
              WriteToString(ctx, out, [&](struct soap* s) { return OVCodeTable::soap_write__ov__Orvex(s, &root); }));
    EXPECT_NE(std::string::npos, out.find("<ov:FilterSql id=\"paid\" NeedParse=\"false\"")) << out;
    EXPECT_EQ(out.find("id=\"paid\""), out.rfind("id=\"paid\"")) << out;
    EXPECT_NE(std::string::npos, out.find("<ov:AuditNote KnVolumeName=\"k\"")) << out;
    EXPECT_EQ(Outcome(CodeTable()(out)).substr(0, 3), "ok\n") << out;
}

// An id is the attribute's value as read, unescaped once, and is written
// escaped once, at every depth and whatever namespace the element of open
// content that names it is in: the text written holds it once, the element
// that names it as written, and is a fixed point of `format`.
TEST(References, IdsOfEverySpellingAndDepthAreWrittenAsRead)
{
    const struct {
        const char* spelling; // as the document writes it
        const char* written;  // as the writer writes it
    } spellings[] = {
        {"paid&amp;open", "paid&amp;open"},
        {"a&lt;b", "a&lt;b"},
        {"a&gt;b", "a>b"},
        {"a&quot;b", "a&quot;b"},
        {"a&#x9;b", "a&#x9;b"},
        {"a&#9;b", "a&#x9;b"},
        {"a&#xA;b", "a&#xA;b"},
        {"a&apos;b", "a'b"},
        {"付款 甲", "付款 甲"},
        {"&amp;amp;", "&amp;amp;"},
    };
    const struct {
        const char* name;
        const char* element; // the start tag the id goes on (the first of it in the table)
    } depths[] = {
        {"the code table", "<ov:KnVolumeDataXmlCodeTable"},
        {"its filter", "<ov:FilterSql"},
        {"a day change in its cache dependency", "<ov:DayChange"},
    };
    const struct {
        const char* name;
        const char* before; // the element that names, up to its reference's value
        const char* after;
    } namings[] = {
        {"an element of the document namespace", "<ov:AuditNote href=\"#", "\"/>"},
        {"an element of another namespace", "<n:Audit xmlns:n=\"urn:n\"><n:Checked href=\"#", "\"/></n:Audit>"},
    };
    for (const auto& s : spellings)
        for (const auto& d : depths)
            for (const auto& n : namings) {
                SCOPED_TRACE(std::string(s.spelling) + ", on " + d.name + ", named from " + n.name);
                std::string text = Table(kSql, kDay);
                text.insert(text.find(d.element) + std::strlen(d.element), std::string(" id=\"") + s.spelling + "\"");
                text.insert(text.find("</ov:Orvex>"), std::string(n.before) + s.spelling + n.after);
                const Formatted read = CodeTable()(text);
                ASSERT_TRUE(read.ok) << read.text;
                const std::string id = std::string(" id=\"") + s.written + "\"";
                EXPECT_NE(std::string::npos, read.text.find(std::string(d.element) + id)) << read.text;
                EXPECT_EQ(read.text.find(id), read.text.rfind(id)) << read.text;
                EXPECT_EQ(Outcome(read), Outcome(CodeTable()(read.text)));
            }
    // An empty reference names no id the writer could give back: refused,
    // with the attribute named.
    std::string empty = Table(kSql, kDay);
    empty.insert(empty.find("<ov:FilterSql") + 13, " id=\"\"");
    empty.insert(empty.find("</ov:Orvex>"), "<ov:AuditNote href=\"#\"/>");
    const Formatted refused = CodeTable()(empty);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(std::string::npos, refused.text.find("href=\"#\"")) << refused.text;
    EXPECT_EQ(8, refused.line);
}

// Elements named from open content inside an element that is no longer
// written: the open content holds each as it read, and each id once, an
// element inside another one held there referred to where it is held.
TEST(References, GoneElementsNamedInsideEachOtherAreHeldOnce)
{
    using Root = probe::_ov__ProbeRoot;
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<ov:ProbeRoot xmlns:ov=\"urn:loomerlib:documents\" version=\"1\">"
                             "<ov:Item Name=\"x\"><ov:Caption>x</ov:Caption><ov:Number>1</ov:Number></ov:Item>"
                             "<ov:Item id=\"i&amp;1\" Name=\"a\"><ov:Caption id=\"c&lt;1\">a</ov:Caption>"
                             "<ov:Tag id=\"t&#xA;1\">甲</ov:Tag><ov:Number>1</ov:Number></ov:Item>"
                             "<n:Note xmlns:n=\"urn:n\">NAMINGS</n:Note></ov:ProbeRoot>";
    const std::string item = "<ov:Other href=\"#i&amp;1\"/>";
    const std::string caption = "<ov:Other href=\"#c&lt;1\"/>";
    const std::string tag = "<ov:Other href=\"#t&#xA;1\"/>";
    const struct {
        const char* name;
        std::string namings;
    } cases[] = {
        {"the item, then its caption", item + caption},
        {"the caption, then its item", caption + item},
        {"the item, its caption and its tag", item + caption + tag},
        {"the item twice and its tag", item + tag + item},
        {"the caption and the tag", caption + tag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string document = text;
        document.replace(document.find("NAMINGS"), 7, c.namings);
        using namespace loomer::schema;
        SoapContext ctx;
        Root root;
        ASSERT_EQ(SOAP_OK, ReadFromString(ctx, document,
                                          [&](struct soap* s) { return probe::soap_read__ov__ProbeRoot(s, &root); }))
            << ErrorText(ctx);
        root.Item.erase(root.Item.begin() + 1);
        std::string out;
        ASSERT_EQ(SOAP_OK,
                  WriteToString(ctx, out, [&](struct soap* s) { return probe::soap_write__ov__ProbeRoot(s, &root); }));
        for (const std::string id : {"i&amp;1", "c&lt;1", "t&#xA;1"})
            EXPECT_EQ(out.find(" id=\"" + id + "\""), out.rfind(" id=\"" + id + "\"")) << out;
        SoapContext again;
        Root reread;
        EXPECT_EQ(SOAP_OK, ReadFromString(again, out,
                                          [&](struct soap* s) { return probe::soap_read__ov__ProbeRoot(s, &reread); }))
            << ErrorText(again) << "\n"
            << out;
        EXPECT_EQ(1u, reread.Item.size()) << out;
    }
}
