// Page value types: display styles, output kinds, page styles and their
// list, the width default, the column count and the page string types.

#include <gtest/gtest.h>

#include "PageValuesH.h"
#include "tests/schema/RoundTrip.h"

using loomer::testing::BadCase;
using loomer::testing::ExpectReadFails;
using loomer::testing::ExpectWrites;
using loomer::testing::WriteCase;

namespace {

// Checks how a document of page values is read and written back, through one binding that pairs
// the generated reader and writer of the root element. Two case tables drive the parameterised
// suites: one pairs an input with the text expected in the output, the other pairs an input with
// the soap error code that must end the read. The plain tests at the end build a root in memory
// instead, since a value the reader refuses can reach the writer only that way. What they hang on
// the root is allocated from the test's own soap context.
const loomer::testing::Binding<PageValues::_ov__Orvex> kPage{PageValues::soap_read__ov__Orvex,
                                                             PageValues::soap_write__ov__Orvex};

// Cases hold just the children of the root, so each input has to pass through here before it is a
// document that kPage can read.
std::string Orvex(const std::string& body)
{
    return loomer::testing::Document("ov:Orvex", body);
}

class PageValuesWrite : public ::testing::TestWithParam<WriteCase> {};

// The input is wrapped in the root but the expected text is not, so a case states a piece of the
// output. Where it spans two siblings it must include the newline and tab the writer puts between
// them.
TEST_P(PageValuesWrite, WritesBackWhatItRead)
{
    ExpectWrites(kPage, Orvex(GetParam().in), GetParam().out);
}

// Enumerations may come in by number but go out by name, so 3 becomes Hover. The width default is
// the exception and stays -1 or 0. A page-style list loses its input order and its repeats: "List
// Insert" is written as "Insert List", and a doubled Insert appears once. PageStyle is a plain
// string and keeps "Detail Insert" as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageValuesWrite,
    ::testing::Values(
        WriteCase{"table display by number", "<ov:TableDisplay>3</ov:TableDisplay>",
                  "<ov:TableDisplay>Hover</ov:TableDisplay>"},
        WriteCase{"table display by name", "<ov:TableDisplay>Condensed</ov:TableDisplay>",
                  "<ov:TableDisplay>Condensed</ov:TableDisplay>"},
        WriteCase{"tab display", "<ov:TabDisplay>PillJustified</ov:TabDisplay>",
                  "<ov:TabDisplay>PillJustified</ov:TabDisplay>"},
        WriteCase{"output kind", "<ov:Output>5</ov:Output><ov:OutputData>Json</ov:OutputData>",
                  "<ov:Output>Object</ov:Output>\n\t<ov:OutputData>Json</ov:OutputData>"},
        WriteCase{"default show keyword", "<ov:DefaultShowAll>AllNoList</ov:DefaultShowAll>",
                  "<ov:DefaultShowAll>AllNoList</ov:DefaultShowAll>"},
        WriteCase{"normal style", "<ov:NormalStyle>4</ov:NormalStyle>", "<ov:NormalStyle>List</ov:NormalStyle>"},
        WriteCase{"custom style", "<ov:CustomStyle>0</ov:CustomStyle>", "<ov:CustomStyle>Custom</ov:CustomStyle>"},
        WriteCase{"width default", "<ov:WidthDefault>-1</ov:WidthDefault>", "<ov:WidthDefault>-1</ov:WidthDefault>"},
        WriteCase{"width default zero stays a number", "<ov:WidthDefault>0</ov:WidthDefault>",
                  "<ov:WidthDefault>0</ov:WidthDefault>"},
        WriteCase{"page-style list in table order", "<ov:PageStyles>List Insert</ov:PageStyles>",
                  "<ov:PageStyles>Insert List</ov:PageStyles>"},
        WriteCase{"page-style list with every style",
                  "<ov:PageStyles> Delete\tList Detail Update Insert Insert </ov:PageStyles>",
                  "<ov:PageStyles>Insert Update Detail Delete List</ov:PageStyles>"},
        WriteCase{"empty page-style list", "<ov:PageStyles></ov:PageStyles>", "<ov:PageStyles></ov:PageStyles>"},
        WriteCase{"column count four", "<ov:ColumnCount>4</ov:ColumnCount>", "<ov:ColumnCount>4</ov:ColumnCount>"},
        WriteCase{"column count one", "<ov:ColumnCount>1</ov:ColumnCount>", "<ov:ColumnCount>1</ov:ColumnCount>"},
        WriteCase{"string types", "<ov:PageStyle>Detail Insert</ov:PageStyle><ov:DialogWidth>800px</ov:DialogWidth>",
                  "<ov:PageStyle>Detail Insert</ov:PageStyle>\n\t<ov:DialogWidth>800px</ov:DialogWidth>"},
        WriteCase{"one character", "<ov:Character>字</ov:Character>", "<ov:Character>字</ov:Character>"},
        WriteCase{"empty character in the empty form", "<ov:Character/>", "<ov:Character/>"},
        // XML does not tell an empty element from a start and end tag with
        // nothing between them: both read alike.
        WriteCase{"empty character between the tags", "<ov:Character></ov:Character>", "<ov:Character/>"}));

class PageValuesReject : public ::testing::TestWithParam<BadCase> {};

TEST_P(PageValuesReject, FailsTheRead)
{
    ExpectReadFails(kPage, Orvex(GetParam().in), GetParam().code);
}

// The code tells the kind of failure. A column count of 0 or 5 is a number outside 1 to 4 and
// gives SOAP_LENGTH, while -1 or "four" is no value of the type at all and gives SOAP_TYPE. Names
// match by exact case, so "hover" fails although "Hover" is read.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageValuesReject,
    ::testing::Values(
        BadCase{"column count zero", "<ov:ColumnCount>0</ov:ColumnCount>", SOAP_LENGTH},
        BadCase{"column count five", "<ov:ColumnCount>5</ov:ColumnCount>", SOAP_LENGTH},
        BadCase{"negative column count", "<ov:ColumnCount>-1</ov:ColumnCount>", SOAP_TYPE},
        BadCase{"column count as a word", "<ov:ColumnCount>four</ov:ColumnCount>", SOAP_TYPE},
        BadCase{"output kind six", "<ov:Output>6</ov:Output>", SOAP_TYPE},
        BadCase{"name in another case", "<ov:TableDisplay>hover</ov:TableDisplay>", SOAP_TYPE},
        BadCase{"custom style one", "<ov:CustomStyle>1</ov:CustomStyle>", SOAP_TYPE},
        BadCase{"width default minus two", "<ov:WidthDefault>-2</ov:WidthDefault>", SOAP_TYPE},
        BadCase{"width default one", "<ov:WidthDefault>1</ov:WidthDefault>", SOAP_TYPE},
        BadCase{"page-style list with an unknown word", "<ov:PageStyles>Insert Bogus</ov:PageStyles>", SOAP_TYPE},
        BadCase{"page-style list with a default-show keyword", "<ov:PageStyles>All</ov:PageStyles>", SOAP_TYPE},
        BadCase{"two characters", "<ov:Character>ab</ov:Character>", SOAP_LENGTH}));

// Copies a value into memory owned by the soap context, for the optional fields that are pointers;
// callers must not delete it. No constructor runs on that memory, so T has to be a plain type such
// as an enum or an integer. T is deduced from the argument and must match the field, hence the
// casts and the 4u at the calls.
template <class T> T* NewValue(soap* ctx, T value)
{
    T* p = static_cast<T*>(soap_malloc(ctx, sizeof(T)));
    *p = value;
    return p;
}

TEST(PageValues, StyleCodeOutsideItsTableFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    PageValues::_ov__Orvex root;
    // Code 4 is written as List; 5 has no name to write, so the writer must report an error.
    root.NormalStyle = NewValue(ctx.get(), static_cast<PageValues::ov__ov_USCOREov_USCORENormal_USCOREStyle>(5));
    loomer::testing::ExpectWriteFails(kPage, ctx, root, SOAP_TYPE);
}

TEST(PageValues, WidthDefaultOtherThanMinusOneOrZeroFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    PageValues::_ov__Orvex root;
    root.WidthDefault = NewValue(ctx.get(), static_cast<PageValues::ov__ov_USCOREov_USCOREWidthDefaultValue>(0));
    // Writing the valid 0 first shows that the root itself is fine, so the failure below can come
    // only from the -2 put in its place.
    loomer::testing::ExpectWritesBack(kPage, ctx, root);
    *root.WidthDefault = static_cast<PageValues::ov__ov_USCOREov_USCOREWidthDefaultValue>(-2);
    loomer::testing::ExpectWriteFails(kPage, ctx, root, SOAP_TYPE);
}

TEST(PageValues, ColumnCountOutsideItsBoundsFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    PageValues::_ov__Orvex root;
    root.ColumnCount = NewValue(ctx.get(), 4u);
    loomer::testing::ExpectWritesBack(kPage, ctx, root);
    // These are the nearest values on either side of the allowed 1 to 4, and the write gives the
    // same code as the read does for them.
    for (const unsigned int count : {0u, 5u}) {
        *root.ColumnCount = count;
        loomer::testing::ExpectWriteFails(kPage, ctx, root, SOAP_LENGTH);
    }
}

TEST(PageValues, CharacterOfAnotherLengthFailsTheWrite)
{
    loomer::schema::SoapContext ctx;
    PageValues::_ov__Orvex root;
    // A wide string needs its constructor run, so it comes from the generated soap_new function
    // and not from NewValue, which hands out raw memory.
    root.Character = PageValues::soap_new_std__wstring(ctx);
    *root.Character = L"字";
    // This one character takes three bytes in UTF-8, so the write passes only if the length is
    // counted in characters.
    loomer::testing::ExpectWritesBack(kPage, ctx, root);
    *root.Character = L"ab";
    loomer::testing::ExpectWriteFails(kPage, ctx, root, SOAP_LENGTH);
}

} // namespace
