// Conventions every binding shares: open content kept verbatim and in place,
// and the wide texts that bindings hold as context-allocated blocks.

#include <gtest/gtest.h>

#include <climits>
#include <cwchar>

#include "probeH.h"
#include "tests/schema/RoundTrip.h"

namespace {

const loomer::testing::Binding<probe::_ov__ProbeRoot> kProbe{probe::soap_read__ov__ProbeRoot,
                                                             probe::soap_write__ov__ProbeRoot};

const std::string kItem = "<ov:Item Name=\"n\"><ov:Caption>c</ov:Caption><ov:Number>1</ov:Number></ov:Item>";

TEST(Conventions, OpenContentFollowedByBlanksIsStableAcrossRoundTrips)
{
    // The blanks before and after x:Extra differ from the binding's own indentation on purpose: if
    // they were kept as content, each round trip could add to them.
    const std::string xml = loomer::testing::Document(
        "ov:ProbeRoot", kItem + "\n  <x:Extra xmlns:x=\"urn:other\" a=\"1\">开放<x:In/></x:Extra>\n  \n",
        "version=\"1\"");
    // The two spaces before x:Extra come back as one tab, and the "\n  \n" after it shrinks to the
    // single line break before the closing tag.
    loomer::testing::ExpectWrites(
        kProbe, xml, "</ov:Item>\n\t<x:Extra xmlns:x=\"urn:other\" a=\"1\">开放<x:In/></x:Extra>\n</ov:ProbeRoot>");

    // A direct read shows what the struct holds, which the written text alone cannot tell.
    loomer::schema::SoapContext ctx;
    probe::_ov__ProbeRoot root;
    ASSERT_EQ(SOAP_OK, loomer::schema::ReadFromString(
                           ctx, xml, [&](soap* s) { return probe::soap_read__ov__ProbeRoot(s, &root); }));
    // One entry means that the blanks around the element did not become entries of their own.
    ASSERT_EQ(1u, root.__any.size());
    EXPECT_STREQ("<x:Extra xmlns:x=\"urn:other\" a=\"1\">开放<x:In/></x:Extra>", root.__any[0]);
}

TEST(Conventions, OpenContentKeepsItsOrderAndItsInsideVerbatim)
{
    // The inner line breaks and the spaces around b must survive byte for byte, since the search
    // below is for this exact string.
    const std::string inner = "<x:A xmlns:x=\"urn:other\">\n    <x:B>  b  </x:B>\n  </x:A>";
    const std::string xml =
        loomer::testing::Document("ov:ProbeRoot", kItem + inner + "\n<x:C xmlns:x=\"urn:other\"/>", "version=\"1\"");
    const loomer::testing::RoundTripResult r = loomer::testing::RoundTrip(kProbe, xml);
    ASSERT_TRUE(r.rereadOk) << r.readError << r.rereadError;
    const size_t a = r.written.find(inner);
    const size_t c = r.written.find("<x:C xmlns:x=\"urn:other\"/>");
    ASSERT_NE(std::string::npos, a) << r.written;
    // Without this check a lost x:C would go unnoticed by the order test: npos is the largest
    // size_t, so a < c would still hold.
    ASSERT_NE(std::string::npos, c) << r.written;
    EXPECT_LT(a, c);
    EXPECT_EQ(r.written, r.rewritten);
}

TEST(Conventions, DecimalTextHoldsEveryInt)
{
    loomer::schema::SoapContext ctx;
    // INT_MIN is the edge case, as its magnitude does not fit in an int.
    for (const long long value : {0LL, 7LL, -1LL, static_cast<long long>(INT_MAX), static_cast<long long>(INT_MIN)}) {
        const wchar_t* text = loomer::schema::NewDecimalText(ctx, value);
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(std::to_wstring(value), std::wstring(text));
    }
    EXPECT_STREQ(L"-2147483648", loomer::schema::NewDecimalText(ctx, INT_MIN));
}

TEST(Conventions, WideTextIsACopyInTheContext)
{
    loomer::schema::SoapContext ctx;
    std::wstring source = L"根节点";
    const wchar_t* copy = loomer::schema::NewWideText(ctx, source);
    // Had the call returned a pointer into source, the text would now start with x.
    source[0] = L'x';
    EXPECT_STREQ(L"根节点", copy);
    // EXPECT_STREQ tells null from empty, so empty input must yield a real, empty string.
    EXPECT_STREQ(L"", loomer::schema::NewWideText(ctx, L""));
}

} // namespace
