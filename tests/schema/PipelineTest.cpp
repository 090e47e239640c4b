// The binding pipeline on a test-only document: contexts, strict reading,
// indented writing, the prolog every written document starts with, the
// namespaces its root declares and the text of its numbers.

#include <expat.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <random>

#include "probeH.h"
#include "schema/SoapContext.h"

using loomer::schema::ReadFromString;
using loomer::schema::SoapContext;
using loomer::schema::WriteToString;

namespace {

// Reads and writes one small probe document through a SoapContext and checks both the object and
// the text. Document wraps item fragments in a prolog and a root, Read fills a root object and
// hands back the gSOAP code, and Write turns the object into text again. The tests that check a
// round trip feed the written text to a second context, so nothing kept by the first can hide a
// loss. ScopeAt looks at the written text with expat, apart from the gSOAP binding under test. An
// object that was read is used while its context is alive, because gSOAP allocates what it reads
// there.
const char* const kProlog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string Document(const std::string& items, const std::string& extra = "")
{
    return std::string(kProlog) + "<ov:ProbeRoot xmlns:ov=\"urn:loomerlib:documents\" version=\"1\">" + items + extra +
           "</ov:ProbeRoot>";
}

// Hands the code back without checking it, because some tests need the read to fail.
int Read(SoapContext& ctx, const std::string& text, probe::_ov__ProbeRoot& root)
{
    return ReadFromString(ctx, text, [&](soap* s) { return probe::soap_read__ov__ProbeRoot(s, &root); });
}

// Uses EXPECT, as gtest's ASSERT macros cannot be used in a function that returns a value. After a
// failed write the caller goes on with whatever text there is.
std::string Write(SoapContext& ctx, const probe::_ov__ProbeRoot& root)
{
    std::string out;
    const int rc = WriteToString(ctx, out, [&](soap* s) { return probe::soap_write__ov__ProbeRoot(s, &root); });
    EXPECT_EQ(SOAP_OK, rc) << loomer::schema::ErrorText(ctx);
    return out;
}

// Fills both optional parts, Note and Description, repeats Tag to make a list, and takes Text as
// the one choice child. Number must stay out: Text and Number are alternatives, and an item with
// both is refused.
const std::string kFullItem = "<ov:Item Name=\"名称\" Note=\"备注\" Kind=\"Fancy\">"
                              "<ov:Caption>标题</ov:Caption>"
                              "<ov:Description>说明</ov:Description>"
                              "<ov:Tag>甲</ov:Tag><ov:Tag>乙</ov:Tag>"
                              "<ov:Text>文本</ov:Text>"
                              "</ov:Item>";

TEST(Pipeline, ReadsWritesAndRereadsEveryForm)
{
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    ASSERT_EQ(SOAP_OK, Read(ctx, Document(kFullItem, "<ov:Extra a=\"1\">开放</ov:Extra>"), root))
        << loomer::schema::ErrorText(ctx);

    ASSERT_EQ(1u, root.Item.size());
    // The list holds pointers to items that gSOAP allocated in ctx, so this reference is good only
    // as long as ctx lives.
    const probe::ov__ProbeItem& item = *root.Item[0];
    EXPECT_EQ(L"名称", item.Name);
    ASSERT_NE(nullptr, item.Note);
    EXPECT_EQ(L"备注", *item.Note);
    EXPECT_EQ(probe::Fancy, item.Kind);
    EXPECT_EQ(L"标题", item.Caption);
    ASSERT_NE(nullptr, item.Description);
    EXPECT_EQ((std::vector<std::wstring>{L"甲", L"乙"}), item.Tag);
    // The tag says which union member was filled. Reading a member the tag does not name would
    // interpret the wrong bytes.
    EXPECT_EQ(SOAP_UNION_probe__ov__union_ProbeValue_Text, item.__union_Value);
    EXPECT_EQ(L"文本", *item.union_Value.Text);
    ASSERT_EQ(1u, root.__any.size());

    const std::string written = Write(ctx, root);
    // Position 0, not merely found: nothing may come before the prolog.
    EXPECT_EQ(0u, written.find(kProlog)) << written;
    EXPECT_NE(std::string::npos, written.find("\n\t<ov:Item")) << "children are indented: " << written;
    EXPECT_NE(std::string::npos, written.find("<ov:Extra a=\"1\">开放</ov:Extra>")) << written;
    EXPECT_EQ(std::string::npos, written.find("xsi:type")) << written;

    SoapContext again;
    probe::_ov__ProbeRoot reread;
    ASSERT_EQ(SOAP_OK, Read(again, written, reread)) << loomer::schema::ErrorText(again);
    ASSERT_EQ(1u, reread.Item.size());
    EXPECT_EQ(L"文本", *reread.Item[0]->union_Value.Text);
    ASSERT_FALSE(reread.__any.empty());
    EXPECT_NE(std::string::npos, std::string(reread.__any[0]).find("开放"));
}

TEST(Pipeline, LeavesOutAbsentOptionalItems)
{
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    ASSERT_EQ(
        SOAP_OK,
        Read(ctx, Document("<ov:Item Name=\"n\"><ov:Caption>c</ov:Caption><ov:Number>7</ov:Number></ov:Item>"), root))
        << loomer::schema::ErrorText(ctx);
    const probe::ov__ProbeItem& item = *root.Item[0];
    EXPECT_EQ(nullptr, item.Note);
    EXPECT_EQ(nullptr, item.Description);
    EXPECT_EQ(SOAP_UNION_probe__ov__union_ProbeValue_Number, item.__union_Value);
    // Number sits in the union by value, whereas Text is a pointer there, so only Text is
    // dereferenced.
    EXPECT_EQ(7, item.union_Value.Number);

    const std::string written = Write(ctx, root);
    EXPECT_EQ(std::string::npos, written.find("Note=")) << written;
    EXPECT_EQ(std::string::npos, written.find("Description")) << written;
}

// A double is written as the fewest digits that read back as the same
// value: what a person wrote stays as written. Plain decimals from 0.000001
// to below 1E+21, an exponent outside them.
TEST(Pipeline, WritesADoubleAsTheFewestDigitsThatReadBack)
{
    // Pins both switches of notation: 0.000001 stays plain while 1e-7 becomes 1E-07, and
    // 123456789012345680000 stays plain while 1e21 becomes 1E+21. That long value shows zeros used
    // as padding after its 17 significant digits.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.1, "0.1"},
        {99.9, "99.9"},
        {-0.3, "-0.3"},
        {0.000001, "0.000001"},
        {0.0000012, "0.0000012"},
        {1e-7, "1E-07"},
        {100, "100"},
        {1000000, "1000000"},
        {123456789012345678e3, "123456789012345680000"},
        {1e21, "1E+21"},
        {1.5e300, "1.5E+300"},
        {0, "0"},
        {-0.0, "-0"},
        {1.0 / 3, "0.3333333333333333"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    // Compares texts rather than values, since -0.0 equals 0 and NaN does not equal itself.
    for (const auto& [value, text] : cases)
        EXPECT_EQ(text, loomer::schema::DoubleText(value));

    // Every double reads back from its text, which has no more significant
    // digits than the fewest that do.
    const auto significant = [](std::string text) {
        // Drops the exponent, then sign and point, then outer zeros. "1.5E+300" leaves "15" and
        // counts 2; "0.000001" leaves "0000001", whose first and last nonzero digit are both at
        // index 6, and counts 1. A zero has no such digit and counts 1.
        text = text.substr(0, text.find('E'));
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return !std::isdigit(c); }), text.end());
        const size_t first = text.find_first_not_of('0');
        return first == std::string::npos ? size_t{1} : text.find_last_not_of('0') + 1 - first;
    };
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 bits(95);
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random numbers, so that exponents of all sizes, both signs and
        // subnormal values can turn up.
        const uint64_t word = bits();
        double value = 0;
        std::memcpy(&value, &word, sizeof value);
        if (!std::isfinite(value))
            continue;
        const std::string text = loomer::schema::DoubleText(value);
        EXPECT_EQ(value, std::strtod(text.c_str(), nullptr)) << text;
        // Tries 1 to 16 digits and stops at the first that reads back. If none does, the loop ends
        // with 17, which is enough for any IEEE double. For 0.1 one digit already suffices.
        size_t fewest = 1;
        for (char digits[40]; fewest < 17; ++fewest) {
            std::snprintf(digits, sizeof digits, "%.*g", static_cast<int>(fewest), value);
            if (std::strtod(digits, nullptr) == value)
                break;
        }
        EXPECT_EQ(fewest, significant(text)) << text;
    }

    // The binding writes an element's double so, and reads it back.
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    ASSERT_EQ(SOAP_OK, Read(ctx,
                            Document("<ov:Item Name=\"n\"><ov:Caption>c</ov:Caption><ov:Weight>0.000001</ov:Weight>"
                                     "<ov:Number>1</ov:Number></ov:Item>"),
                            root))
        << loomer::schema::ErrorText(ctx);
    ASSERT_NE(nullptr, root.Item[0]->Weight);
    *root.Item[0]->Weight += 0.1;
    const std::string written = Write(ctx, root);
    EXPECT_NE(std::string::npos, written.find("<ov:Weight>0.100001</ov:Weight>")) << written;
}

// Serves both as the expected declarations and as one of the inputs. The order is part of the
// check, since the root line is compared as a whole.
const char* const kTableNamespaces = "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                     "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                                     "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                     "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                     "xmlns:ov=\"urn:loomerlib:documents\"";

// The root of a written document declares every namespace of the one table,
// in table order, before its own attributes, whatever the document read
// declared, and the text ends with the root's end tag on a line of its own,
// without a line break after it: a document stored so is written back with
// its first, second and last lines as they were.
TEST(Pipeline, WritesTheRootWithEveryNamespaceOfTheTableAndEndsWithItsEndTag)
{
    const std::string item = "<ov:Item Name=\"n\"><ov:Caption>c</ov:Caption><ov:Number>1</ov:Number></ov:Item>";
    const std::string root = std::string("<ov:ProbeRoot ") + kTableNamespaces + " version=\"1\">";
    // The inputs declare less than the table, declare something the table lacks (the default
    // namespace and q), or declare exactly the table. All must give the same root line.
    const std::string declared[] = {
        "xmlns:ov=\"urn:loomerlib:documents\"",
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:ov=\"urn:loomerlib:documents\"",
        "xmlns=\"urn:loomerlib:documents\" xmlns:ov=\"urn:loomerlib:documents\" xmlns:q=\"urn:q\"",
        kTableNamespaces,
    };
    for (const std::string& declarations : declared) {
        SCOPED_TRACE(declarations);
        SoapContext ctx;
        probe::_ov__ProbeRoot read;
        const std::string text =
            std::string(kProlog) + "<ov:ProbeRoot " + declarations + " version=\"1\">" + item + "</ov:ProbeRoot>\n";
        ASSERT_EQ(SOAP_OK, Read(ctx, text, read)) << loomer::schema::ErrorText(ctx) << "\n" << text;
        const std::string written = Write(ctx, read);
        // The search starts past the prolog's own line break, so it finds the end of the root's
        // line and the piece holds two lines. If there is no such break, npos + 1 wraps to 0 and
        // the empty piece fails the comparison.
        EXPECT_EQ(std::string(kProlog) + root + "\n", written.substr(0, written.find('\n', std::strlen(kProlog)) + 1));
        const std::string end = "\n</ov:ProbeRoot>";
        // The min keeps the start from going below zero when the text is shorter than the expected
        // end.
        EXPECT_EQ(end, written.substr(written.size() - std::min(written.size(), end.size()))) << written;

        // Stored so, it is written again byte for byte.
        SoapContext again;
        probe::_ov__ProbeRoot reread;
        ASSERT_EQ(SOAP_OK, Read(again, written, reread)) << loomer::schema::ErrorText(again);
        EXPECT_EQ(written, Write(again, reread));
    }
}

// The namespaces in scope, by prefix ("" for the default one), at the first
// element named `uri` + ' ' + `local` of a text, as a parser of its own
// (expat) sees them; empty when no such element is found.
std::map<std::string, std::string> ScopeAt(const std::string& text, const std::string& name)
{
    // The expat handlers are plain function pointers and cannot capture, so what they share
    // travels through the user data pointer.
    struct State {
        std::string name;
        std::vector<std::pair<std::string, std::string>> bindings; // declared, innermost last
        std::map<std::string, std::string> found;
        bool seen = false;
    } state{name, {}, {}, false};
    // With a namespace-aware parser and a space as separator, expat reports names as "urn:f Rule",
    // the form that `name` has to take.
    XML_Parser parser = XML_ParserCreateNS(nullptr, ' ');
    XML_SetUserData(parser, &state);
    XML_SetNamespaceDeclHandler(
        parser,
        [](void* data, const XML_Char* prefix, const XML_Char* uri) {
            // Expat passes a null prefix for the default namespace and a null uri where a default
            // is undone; both become empty strings.
            static_cast<State*>(data)->bindings.emplace_back(prefix ? prefix : "", uri ? uri : "");
        },
        [](void* data, const XML_Char* prefix) {
            auto& bindings = static_cast<State*>(data)->bindings;
            const std::string p = prefix ? prefix : "";
            // Searches from the back so that the innermost declaration of a prefix goes and an
            // outer one of the same prefix comes back into force.
            for (size_t i = bindings.size(); i-- > 0;) {
                if (bindings[i].first == p) {
                    bindings.erase(bindings.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        });
    // Expat reports an element's namespace declarations before its start, so those on the element
    // itself are already in `bindings` here.
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* element, const XML_Char**) {
        auto* s = static_cast<State*>(data);
        if (s->seen || s->name != element)
            return;
        s->seen = true;
        // Runs from outermost to innermost, so an inner declaration overwrites an outer one of the
        // same prefix.
        for (const auto& [prefix, uri] : s->bindings)
            s->found[prefix] = uri;
    });
    const bool parsed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) != XML_STATUS_ERROR;
    XML_ParserFree(parser);
    EXPECT_TRUE(parsed) << text;
    return state.found;
}

// Open content is written back with every namespace it uses in scope: in
// the names of its elements and attributes and in the qualified names of
// its values (a type, an array's item type), whatever the root of the
// written document declares.
TEST(Pipeline, KeptForeignContentKeepsInScopeEveryNamespaceItUses)
{
    const std::string schema1999 = "http://www.w3.org/1999/XMLSchema";
    const std::string schema2001 = "http://www.w3.org/2001/XMLSchema";
    // `inScope` is checked at the element called `user`, which defaults to the outer f:Rule; cases
    // whose prefixes are used deeper name the inner element.
    const struct {
        const char* what;
        std::string rootDeclarations;
        std::string content;
        std::vector<std::pair<std::string, std::string>> inScope; // where they are used
        std::string user = "urn:f Rule";
    } cases[] = {
        {"a type named under another prefix of the schema namespace",
         " xmlns:s=\"" + schema2001 + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
         "<f:Rule xmlns:f=\"urn:f\" xsi:type=\"s:string\">a</f:Rule>",
         {{"s", schema2001}}},
        {"a type named under xsd bound to another schema namespace",
         " xmlns:xsd=\"" + schema1999 + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
         "<f:Rule xmlns:f=\"urn:f\" xsi:type=\"xsd:string\">a</f:Rule>",
         {{"xsd", schema1999}}},
        {"an array's item type",
         " xmlns:enc=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:s=\"" + schema2001 + "\"",
         "<f:Rule xmlns:f=\"urn:f\" enc:arrayType=\"s:string[2]\"><f:i>a</f:i><f:i>b</f:i></f:Rule>",
         {{"s", schema2001}}},
        {"a type of a nested element",
         " xmlns:t=\"urn:t\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"",
         "<f:Rule xmlns:f=\"urn:f\"><f:In i:type=\"t:Kind\"/></f:Rule>",
         {{"t", "urn:t"}},
         "urn:f In"},
        {"names of nested elements and attributes declared on the root",
         " xmlns:g=\"urn:g\" xmlns:h=\"urn:h\"",
         "<f:Rule xmlns:f=\"urn:f\"><g:In h:a=\"1\"/></f:Rule>",
         {{"g", "urn:g"}, {"h", "urn:h"}},
         "urn:g In"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoapContext ctx;
        probe::_ov__ProbeRoot read;
        const std::string text = std::string(kProlog) + "<ov:ProbeRoot xmlns:ov=\"urn:loomerlib:documents\"" +
                                 c.rootDeclarations +
                                 " version=\"1\"><ov:Item Name=\"n\"><ov:Caption>c</ov:Caption>"
                                 "<ov:Number>1</ov:Number></ov:Item>" +
                                 c.content + "</ov:ProbeRoot>";
        ASSERT_EQ(SOAP_OK, Read(ctx, text, read)) << loomer::schema::ErrorText(ctx) << "\n" << text;
        const std::string written = Write(ctx, read);
        const std::map<std::string, std::string> scope = ScopeAt(written, c.user);
        // Stops here if the element that uses the prefixes was not found, since each lookup below
        // would then fail for the wrong reason.
        ASSERT_FALSE(scope.empty()) << written;
        for (const auto& [prefix, uri] : c.inScope) {
            const auto bound = scope.find(prefix);
            EXPECT_TRUE(bound != scope.end() && bound->second == uri)
                << prefix << " is not bound to " << uri << " in scope of the kept content:\n"
                << written;
        }
        SoapContext again;
        probe::_ov__ProbeRoot reread;
        ASSERT_EQ(SOAP_OK, Read(again, written, reread)) << loomer::schema::ErrorText(again) << "\n" << written;
        EXPECT_EQ(written, Write(again, reread));
    }
}

struct BadDocument {
    const char* what;
    std::string text;
};

class PipelineRejects : public ::testing::TestWithParam<BadDocument> {};

TEST_P(PipelineRejects, FailsTheRead)
{
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    EXPECT_NE(SOAP_OK, Read(ctx, GetParam().text, root)) << GetParam().what;
    EXPECT_FALSE(loomer::schema::ErrorText(ctx).empty());
}

// Apart from the malformed one, each row breaks one rule of an item that would otherwise read. The
// last two put a complete item first, so the fault is met only after the list has begun.
INSTANTIATE_TEST_SUITE_P(
    Strict, PipelineRejects,
    ::testing::Values(
        BadDocument{"second child of a choice",
                    Document("<ov:Item Name=\"n\"><ov:Caption>c</ov:Caption><ov:Number>1</ov:Number>"
                             "<ov:Text>t</ov:Text></ov:Item>")},
        BadDocument{"missing required attribute",
                    Document("<ov:Item><ov:Caption>c</ov:Caption><ov:Number>1</ov:Number></ov:Item>")},
        BadDocument{"unknown child",
                    Document("<ov:Item Name=\"n\"><ov:Caption>c</ov:Caption><ov:Bogus/><ov:Number>1</ov:Number>"
                             "</ov:Item>")},
        BadDocument{"value that does not convert",
                    Document("<ov:Item Name=\"n\"><ov:Caption>c</ov:Caption><ov:Number>x</ov:Number></ov:Item>")},
        BadDocument{"unknown enumeration name",
                    Document("<ov:Item Name=\"n\" Kind=\"Odd\"><ov:Caption>c</ov:Caption><ov:Number>1</ov:Number>"
                             "</ov:Item>")},
        BadDocument{"malformed text", Document("<ov:Item Name=\"n\"><ov:Caption>c</ov:Item>")},
        // The bad child sits in a later list entry whose parent takes open
        // content: gSOAP would end the list there and hand the rest of the
        // entry to the parent.
        BadDocument{"unknown child in a later list entry",
                    Document(kFullItem + "<ov:Item Name=\"n\"><ov:Caption>c</ov:Caption><ov:Number>1</ov:Number>"
                                         "<ov:Bogus/></ov:Item>")},
        BadDocument{"second choice child in a later list entry",
                    Document(kFullItem + "<ov:Item Name=\"n\"><ov:Caption>c</ov:Caption><ov:Number>1</ov:Number>"
                                         "<ov:Number>2</ov:Number></ov:Item>")}));

TEST(Pipeline, ReportsTheLineWhereTheReadStopped)
{
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    const std::string text = Document("\n<ov:Item Name=\"n\">\n<ov:Caption>c</ov:Caption>\n<ov:Bogus/>\n</ov:Item>");
    ASSERT_NE(SOAP_OK, Read(ctx, text, root));
    EXPECT_EQ(5, loomer::schema::LastReadLine(ctx));
}

// Once a read ends, the context holds nothing of the text read: a large
// document that failed to read is shown in a code view beside the caller's
// own copy only. The read still says where it stopped.
TEST(Pipeline, HoldsNoCopyOfTheTextOnceTheReadEnds)
{
    std::string items = "\n<ov:Item Name=\"n\"><ov:Bogus/></ov:Item>";
    while (items.size() < 4000000)
        items += "\n<ov:Item Name=\"名称\"><ov:Caption>标题</ov:Caption></ov:Item>";
    const std::string text = Document(items);
    // Counts both ordinary heap blocks and those the allocator maps separately, where large
    // strings usually go. The result is a double so that a shrinking heap gives a negative
    // difference, not a huge unsigned one.
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    // Taken after the text and the context exist, so the caller's copy is not counted.
    const double before = heapInUse();
    ASSERT_NE(SOAP_OK, Read(ctx, text, root));
    // A kept copy would make the ratio at least 1; a quarter leaves room for small leftovers such
    // as buffers.
    EXPECT_LT((heapInUse() - before) / static_cast<double>(text.size()), 0.25);
    EXPECT_EQ(3, loomer::schema::LastReadLine(ctx));
}

} // namespace
