// The binding pipeline on a test-only document: contexts, strict reading,
// indented writing, the prolog every written document starts with, the
// namespaces its root declares and the text of its numbers.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "probeH.h"
#include "schema/SoapContext.h"

using loomer::schema::ReadFromString;
using loomer::schema::SoapContext;
using loomer::schema::WriteToString;

namespace {

const char* const kProlog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string Document(const std::string& items, const std::string& extra = "")
{
    return std::string(kProlog) + "<ov:ProbeRoot xmlns:ov=\"urn:loomerlib:documents\" version=\"1\">" + items + extra +
           "</ov:ProbeRoot>";
}

int Read(SoapContext& ctx, const std::string& text, probe::_ov__ProbeRoot& root)
{
    return ReadFromString(ctx, text, [&](soap* s) { return probe::soap_read__ov__ProbeRoot(s, &root); });
}

std::string Write(SoapContext& ctx, const probe::_ov__ProbeRoot& root)
{
    std::string out;
    const int rc = WriteToString(ctx, out, [&](soap* s) { return probe::soap_write__ov__ProbeRoot(s, &root); });
    EXPECT_EQ(SOAP_OK, rc) << loomer::schema::ErrorText(ctx);
    return out;
}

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
    const probe::ov__ProbeItem& item = *root.Item[0];
    EXPECT_EQ(L"名称", item.Name);
    ASSERT_NE(nullptr, item.Note);
    EXPECT_EQ(L"备注", *item.Note);
    EXPECT_EQ(probe::Fancy, item.Kind);
    EXPECT_EQ(L"标题", item.Caption);
    ASSERT_NE(nullptr, item.Description);
    EXPECT_EQ((std::vector<std::wstring>{L"甲", L"乙"}), item.Tag);
    EXPECT_EQ(SOAP_UNION_probe__ov__union_ProbeValue_Text, item.__union_Value);
    EXPECT_EQ(L"文本", *item.union_Value.Text);
    ASSERT_EQ(1u, root.__any.size());

    const std::string written = Write(ctx, root);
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
    for (const auto& [value, text] : cases)
        EXPECT_EQ(text, loomer::schema::DoubleText(value));

    // Every double reads back from its text, which has no more significant
    // digits than the fewest that do.
    const auto significant = [](std::string text) {
        text = text.substr(0, text.find('E'));
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return !std::isdigit(c); }), text.end());
        const size_t first = text.find_first_not_of('0');
        return first == std::string::npos ? size_t{1} : text.find_last_not_of('0') + 1 - first;
    };
    std::mt19937_64 bits(95);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t word = bits();
        double value = 0;
        std::memcpy(&value, &word, sizeof value);
        if (!std::isfinite(value))
            continue;
        const std::string text = loomer::schema::DoubleText(value);
        EXPECT_EQ(value, std::strtod(text.c_str(), nullptr)) << text;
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

// The root of a written document declares the documents' namespace, and
// that of xsi only where an element or attribute is named under it: an
// xsi:type or xsi:nil of open content, not the same letters in a text, a
// value or a comment.
TEST(Pipeline, DeclaresTheNamespacesTheTextUses)
{
    const std::string item = "<ov:Item Name=\"xsi:nil\"><ov:Caption>a xsi:nil=\"true\" b</ov:Caption>"
                             "<ov:Number>1</ov:Number></ov:Item>";
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    const std::string root = "<ov:ProbeRoot xmlns:ov=\"urn:loomerlib:documents\" version=\"1\">";
    const auto format = [&](const std::string& extra) {
        SoapContext ctx;
        probe::_ov__ProbeRoot read;
        const std::string text = std::string(kProlog) + "<ov:ProbeRoot xmlns:ov=\"urn:loomerlib:documents\" " + xsi +
                                 " version=\"1\">" + item + extra + "</ov:ProbeRoot>";
        EXPECT_EQ(SOAP_OK, Read(ctx, text, read)) << loomer::schema::ErrorText(ctx) << "\n" << text;
        return Write(ctx, read);
    };
    const std::vector<std::string> without = {
        "",
        "<ov:Extra><!-- <ov:x xsi:nil=\"true\"/> --></ov:Extra>",
        "<ov:Extra a=\"&lt;b xsi:nil='1'/>\"><?pi <c xsi:type=\"d\"/>?>xsi:type</ov:Extra>",
    };
    for (const std::string& extra : without) {
        const std::string written = format(extra);
        EXPECT_EQ(std::string(kProlog) + root, written.substr(0, written.find('>', std::strlen(kProlog)) + 1))
            << written;
    }
    const std::vector<std::string> with = {
        "<ov:Extra xsi:nil=\"false\">x</ov:Extra>",
        "<f:Extra xmlns:f=\"urn:f\"><f:y a=\"1\" xsi:type=\"f:t\"/></f:Extra>",
        "<xsi:Extra/>",
    };
    for (const std::string& extra : with) {
        const std::string written = format(extra);
        EXPECT_EQ(std::string(kProlog) + "<ov:ProbeRoot " + xsi +
                      " xmlns:ov=\"urn:loomerlib:documents\" version=\"1\">",
                  written.substr(0, written.find('>', std::strlen(kProlog)) + 1))
            << written;
        SoapContext again;
        probe::_ov__ProbeRoot reread;
        EXPECT_EQ(SOAP_OK, Read(again, written, reread)) << loomer::schema::ErrorText(again) << "\n" << written;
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
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    SoapContext ctx;
    probe::_ov__ProbeRoot root;
    const double before = heapInUse();
    ASSERT_NE(SOAP_OK, Read(ctx, text, root));
    EXPECT_LT((heapInUse() - before) / static_cast<double>(text.size()), 0.25);
    EXPECT_EQ(3, loomer::schema::LastReadLine(ctx));
}

} // namespace
