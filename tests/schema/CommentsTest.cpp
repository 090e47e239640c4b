// Comments and processing instructions in typed content, and before and
// after the root, are written back where they stood: each goes with the
// element it precedes (or whose content it ends), and goes when that element
// is no longer written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probeH.h"
#include "schema/SoapContext.h"
#include "tests/schema/RoundTrip.h"

namespace {

using loomer::schema::ReadFromString;
using loomer::schema::SoapContext;
using loomer::schema::WriteToString;

// Builds small documents as text, reads them into the probe types, writes them back and searches
// the output for comments and processing instructions. Item and Probe assemble the XML, with
// `inside` landing between the caption and the number; Read and Written each handle one direction,
// and Format chains them. Tests that edit the tree call Read and Written themselves and pass the
// same context to both. Expected pieces include line breaks and tabs, so indentation is checked
// along with position.
std::string Item(const std::string& name, const std::string& inside = "")
{
    return "<ov:Item Name=\"" + name + "\"><ov:Caption>" + name + "</ov:Caption>" + inside +
           "<ov:Number>1</ov:Number></ov:Item>";
}

// `before` and `after` stand outside the root element, `before` following the prolog; `body`
// becomes the root's content.
std::string Probe(const std::string& body, const std::string& before = "", const std::string& after = "")
{
    return std::string(loomer::testing::kProlog) + before +
           "<ov:ProbeRoot xmlns:ov=\"urn:loomerlib:documents\" version=\"1\">" + body + "</ov:ProbeRoot>" + after;
}

// On failure the reason stays in the context, where ErrorText can fetch it.
bool Read(struct soap* ctx, const std::string& text, probe::_ov__ProbeRoot& root)
{
    return ReadFromString(ctx, text, [&](struct soap* s) { return probe::soap_read__ov__ProbeRoot(s, &root); }) ==
           SOAP_OK;
}

std::string Written(struct soap* ctx, const probe::_ov__ProbeRoot& root)
{
    std::string out;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // After a failed write the caller gets whatever text was produced.
    EXPECT_EQ(SOAP_OK,
              WriteToString(ctx, out, [&](struct soap* s) { return probe::soap_write__ov__ProbeRoot(s, &root); }))
        << loomer::schema::ErrorText(ctx);
    return out;
}

// Read and written back, with nothing changed in between.
std::string Format(const std::string& text)
{
    // The context is declared before the root, so it is destroyed after it and outlives the
    // objects it allocated for the tree. If reading fails, the returned text holds the error,
    // which then shows up in the failing comparison.
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    if (!Read(ctx, text, root))
        return "refused: " + loomer::schema::ErrorText(ctx);
    return Written(ctx, root);
}

} // namespace

TEST(Comments, StayWhereTheyStoodThroughReadAndWrite)
{
    const struct {
        const char* name;
        std::string text;
        std::string written; // a part of what is written
    } cases[] = {
        {"before the root", Probe(Item("a"), "<!-- p -->\n<?app x?>\n"), "?>\n<!-- p -->\n<?app x?>\n<ov:ProbeRoot "},
        {"after the root", Probe(Item("a"), "", "\n<!-- e --><?app y?>\n"), "</ov:ProbeRoot>\n<!-- e -->\n<?app y?>"},
        {"before an object", Probe(Item("a") + "<!-- b -->" + Item("b")),
         "</ov:Item>\n\t<!-- b -->\n\t<ov:Item Name=\"b\""},
        {"at the end of an object",
         Probe("<ov:Item Name=\"a\"><ov:Caption>a</ov:Caption><ov:Number>1</ov:Number>"
               "<?pi x?></ov:Item>"),
         "<ov:Number>1</ov:Number>\n\t\t<?pi x?>\n\t</ov:Item>"},
        {"before an element of text", Probe(Item("a", "<!-- w --><ov:Weight>2</ov:Weight>")),
         "</ov:Caption>\n\t\t<!-- w -->\n\t\t<ov:Weight>2</ov:Weight>"},
        {"inside the text of an element", Probe(Item("a", "<ov:Weight>2<!-- t --></ov:Weight>")),
         "<ov:Weight>2<!-- t --></ov:Weight>"},
        {"before a repeated element of text", Probe(Item("a", "<ov:Tag>x</ov:Tag><!-- y --><ov:Tag>y</ov:Tag>")),
         "<ov:Tag>x</ov:Tag>\n\t\t<!-- y -->\n\t\t<ov:Tag>y</ov:Tag>"},
        {"before an object held by value",
         Probe(Item("a") + "<!-- e --><ov:Entry Name=\"e\"><ov:Caption>e</ov:Caption>"
                           "<ov:Text>t</ov:Text></ov:Entry>"),
         "</ov:Item>\n\t<!-- e -->\n\t<ov:Entry Name=\"e\""},
        {"before open content", Probe(Item("a") + "<!-- o --><x:Extra xmlns:x=\"urn:x\"/>"),
         "</ov:Item>\n\t<!-- o -->\n\t<x:Extra xmlns:x=\"urn:x\"/>"},
        {"at the end of the root", Probe(Item("a") + "<!-- r -->"), "</ov:Item>\n\t<!-- r -->\n</ov:ProbeRoot>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = Format(c.text);
        EXPECT_NE(std::string::npos, written.find(c.written)) << written;
        // Compares the writer's text with itself and not with the input, because the writer may
        // lay things out anew: "<!-- e --><?app y?>" comes in on one line and goes out on two.
        EXPECT_EQ(written, Format(written)) << "what is written is written again as it is";
    }
}

TEST(Comments, GoWithTheElementTheyPrecede)
{
    const std::string text = Probe("<!-- a -->" + Item("a") + "<!-- b -->" + Item("b") + "<!-- c -->" +
                                   Item("c", "<ov:Tag>x</ov:Tag><!-- y --><ov:Tag>y</ov:Tag>"));
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    ASSERT_TRUE(Read(ctx, text, root)) << loomer::schema::ErrorText(ctx);
    // Guards the indexing below.
    ASSERT_EQ(3u, root.Item.size());
    // The user deletes b and the first tag of c, and adds an item first.
    root.Item.erase(root.Item.begin() + 1);
    // With b gone the list is a, c, so index 1 is now c. Its tag x goes, while y keeps the comment
    // in front of it.
    root.Item[1]->Tag.erase(root.Item[1]->Tag.begin());
    // Allocated in the context that read the tree, which also frees it.
    probe::ov__ProbeItem* added = probe::soap_new_ov__ProbeItem(ctx);
    added->Name = L"n";
    added->Caption = L"n";
    // Picks the branch of the choice that the writer emits.
    added->__union_Value = SOAP_UNION_probe__ov__union_ProbeValue_Number;
    // The order is now n, a, c. The comment of a must follow the end of n, which shows that it is
    // tied to the element and not to the first position.
    root.Item.insert(root.Item.begin(), added);
    const std::string written = Written(ctx, root);
    EXPECT_NE(std::string::npos, written.find("<ov:ProbeRoot ")) << written;
    EXPECT_NE(std::string::npos, written.find("</ov:Item>\n\t<!-- a -->\n\t<ov:Item Name=\"a\"")) << written;
    EXPECT_NE(std::string::npos, written.find("</ov:Item>\n\t<!-- c -->\n\t<ov:Item Name=\"c\"")) << written;
    EXPECT_NE(std::string::npos, written.find("</ov:Caption>\n\t\t<!-- y -->\n\t\t<ov:Tag>y</ov:Tag>")) << written;
    EXPECT_EQ(std::string::npos, written.find("<!-- b -->")) << written;
}

TEST(Comments, AnObjectWrittenTwiceWritesThemOnce)
{
    const std::string text = Probe("<!-- a -->" + Item("a"));
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    ASSERT_TRUE(Read(ctx, text, root)) << loomer::schema::ErrorText(ctx);
    // The list holds pointers, so both entries are the same object, and a comment tied to that
    // object could come out twice.
    root.Item.push_back(root.Item.front());
    const std::string written = Written(ctx, root);
    const size_t first = written.find("<!-- a -->");
    ASSERT_NE(std::string::npos, first) << written;
    // Searches from just past the first hit, so a second copy anywhere later fails the test.
    EXPECT_EQ(std::string::npos, written.find("<!-- a -->", first + 1)) << written;
}
