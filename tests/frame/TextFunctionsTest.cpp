/*
 * Checks the library's text helpers: splitting, field ids, document kinds by prefix, the trailing
 * wildcard, UTF-8 conversion and page operation keywords. Most tests run a table of cases through
 * one function and put the input in the failure message, so a new rule usually means a new row.
 * The functions share no state here, and the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/PageOperations.h"
#include "frame/TextFunctions.h"

namespace {

// Copies the pieces into standard strings, so that whole lists compare with one == and order and
// count are checked together.
std::vector<std::wstring> Pieces(const CStringArray& array)
{
    std::vector<std::wstring> pieces;
    for (const CString& piece : array)
        pieces.push_back(piece.str());
    return pieces;
}

TEST(SplitString, SplitsAsTheDesignersExpect)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* delimiter;
        bool keepEmpty;
        // Kept apart from the pieces because the two can differ: empty text split without keeping
        // empties returns 1 but adds nothing.
        int result;
        std::vector<std::wstring> pieces;
    };
    // A "-" directly before a digit does not split. In "1-2--3" the first stays because 2 follows,
    // the second splits because another "-" follows, and the third stays because 3 follows, giving
    // "1-2" and "-3". An empty delimiter returns 0 and adds nothing, whatever the text.
    const Case cases[] = {
        {L"1-2--3", L"-", false, 2, {L"1-2", L"-3"}},
        {L"1-2--3", L"-", true, 2, {L"1-2", L"-3"}},
        {L"a,,b", L",", false, 2, {L"a", L"b"}},
        {L"a,,b", L",", true, 3, {L"a", L"", L"b"}},
        {L",a,", L",", false, 1, {L"a"}},
        {L",a,", L",", true, 3, {L"", L"a", L""}},
        {L"", L",", false, 1, {}},
        {L"", L",", true, 1, {L""}},
        {L"abc", L",", false, 1, {L"abc"}},
        {L"abc", L"", false, 0, {}},
        {L"abc", L"", true, 0, {}},
        {L"a||b||c", L"||", false, 3, {L"a", L"b", L"c"}},
        {L"-5", L"-", false, 1, {L"-5"}},
        {L"x-y", L"-", false, 2, {L"x", L"y"}},
        {L"1,2", L",", false, 2, {L"1", L"2"}}, // only "-" keeps a digit after it
        {L"列表,新增", L",", false, 2, {L"列表", L"新增"}},
    };
    for (const Case& c : cases) {
        CStringArray array;
        const int result =
            c.keepEmpty ? SplitStringKeepEmpty(c.text, c.delimiter, array) : SplitString(c.text, c.delimiter, array);
        EXPECT_EQ(c.result, result) << c.text << " at " << c.delimiter << " keep " << c.keepEmpty;
        EXPECT_EQ(c.pieces, Pieces(array)) << c.text << " at " << c.delimiter << " keep " << c.keepEmpty;
    }
}

TEST(SplitString, AppendsToWhatTheArrayHolds)
{
    CStringArray array;
    array.Add(L"first");
    // The result is 3, the size of the array after the call, and not the 2 pieces this call added.
    EXPECT_EQ(3, SplitString(L"a,b", L",", array));
    EXPECT_EQ((std::vector<std::wstring>{L"first", L"a", L"b"}), Pieces(array));
}

TEST(IsValidFieldId, AcceptsOnlyIdentifiersBeginningWithALetter)
{
    struct Case {
        const wchar_t* id;
        bool valid;
    };
    // White space around the id is ignored, tabs and line ends included, but a space inside is
    // refused. Letters are the ASCII ones: the full-width ａ and Chinese characters do not pass.
    const Case cases[] = {
        {L" ab_1 ", true}, {L"a", true},    {L"Field_Name9", true}, {L"a_", true},    {L"1a", false},
        {L"_a", false},    {L"123", false}, {L"a-b", false},        {L"字段", false}, {L"a字段", false},
        {L"", false},      {L"   ", false}, {L"a b", false},        {L"ａ", false},   {L"\tx\n", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, IsValidFieldId(c.id)) << "[" << c.id << "]";
}

TEST(IsValidFieldId, LeavesTheCallersTextAlone)
{
    const CString id = L" ab ";
    EXPECT_TRUE(IsValidFieldId(id));
    // The outer spaces are ignored for the check only, so the trimming must not reach the caller's
    // string.
    EXPECT_EQ(CString(L" ab "), id);
}

TEST(DocumentKindFromId, ReadsThePrefix)
{
    struct Case {
        const wchar_t* id;
        int kind;
    };
    // The prefix counts only at the very start, in lower case and with its underscore. Nothing has
    // to follow it, so "qvd_" alone already has a kind.
    const Case cases[] = {
        {L"qvd_orders", DocumentKindTableMetadata},
        {L"bdv_sales", DocumentKindDataView},
        {L"qvct_status", DocumentKindCodeTable},
        {L"qves_customer", DocumentKindEasySearch},
        {L"qvm_order_form", DocumentKindForm},
        {L"qvd_", DocumentKindTableMetadata},
        {L"", DocumentKindUnknown},
        {L"x_qvd_orders", DocumentKindUnknown},
        {L"QVD_orders", DocumentKindUnknown},
        {L"qvdorders", DocumentKindUnknown},
        {L"rpt_sales", DocumentKindUnknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kind, DocumentKindFromId(c.id)) << c.id;
}

TEST(AppendWildcard, AddsOneStarToNonEmptyText)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // Only the last character decides: "a*b" still gets a star, while "qvd*" and "*" stay as they
    // are. Calling the function twice therefore adds no second star.
    const Case cases[] = {{L"", L""}, {L"qvd", L"qvd*"}, {L"qvd*", L"qvd*"}, {L"*", L"*"}, {L"a*b", L"a*b*"}};
    for (const Case& c : cases) {
        CString text = c.text;
        AppendWildcard(text);
        EXPECT_EQ(CString(c.expected), text) << c.text;
    }
}

TEST(TextConversion, RoundTripsAndReplacesBadBytes)
{
    const std::string utf8 = "<ov:Table 名称=\"订单\"/>";
    EXPECT_EQ(std::wstring(L"<ov:Table 名称=\"订单\"/>"), Utf8ToWide(utf8));
    EXPECT_EQ(utf8, WideToUtf8(Utf8ToWide(utf8).c_str()));
    // The literal is split because a hex escape takes all the hex digits that follow it, and b is
    // one. The single bad byte becomes one U+FFFD and the text around it survives.
    EXPECT_EQ(std::wstring(L"a\uFFFDb"), Utf8ToWide("a\xFF"
                                                    "b"));
    EXPECT_EQ(std::wstring(), Utf8ToWide(""));
    EXPECT_EQ(std::string(), WideToUtf8(nullptr));

    // The old content shows that a null source clears the target and does not leave it untouched.
    CString out = L"old";
    BstrToCString(nullptr, out);
    EXPECT_TRUE(out.IsEmpty());
    BstrToCString(L"报表", out);
    EXPECT_EQ(CString(L"报表"), out);
}

TEST(PageOperations, FindsKeywordsBySubstring)
{
    struct Case {
        const wchar_t* text;
        int operation;
        bool found;
    };
    // A keyword counts wherever it appears in the text, with matching case. "AllNoList" is the
    // exception for All, although it contains that word, yet it still answers yes for List.
    // Numbers outside the known operations, here 8 and -1, are never found.
    const Case cases[] = {
        {L"All", PageOperationAll, true},
        {L"AllNoList", PageOperationAll, false},
        {L"AllNoList", PageOperationAllNoList, true},
        {L"AllNoList", PageOperationList, true},
        {L"Insert,Update", PageOperationInsert, true},
        {L"Insert,Update", PageOperationUpdate, true},
        {L"Insert,Update", PageOperationDelete, false},
        {L"DetailDelete", PageOperationDetail, true},
        {L"DetailDelete", PageOperationDelete, true},
        {L"None", PageOperationNone, true},
        {L"insert", PageOperationInsert, false},
        {L"", PageOperationAll, false},
        {L"", PageOperationNone, false},
        {L"All", 8, false},
        {L"All", -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, HasPageOperation(c.text, c.operation)) << c.text << " " << c.operation;
}

TEST(PageOperations, ParseSetsTheFlagsOfNamedPages)
{
    struct Case {
        const wchar_t* text;
        int list, insert, update, detail, del;
    };
    // AllNoList overrides All when both are present, so "All AllNoList" leaves the list page off.
    // It also clears the list flag here, although the substring lookup above finds List in it.
    const Case cases[] = {
        {L"", 0, 0, 0, 0, 0},
        {L"All", 1, 1, 1, 1, 1},
        {L"AllNoList", 0, 1, 1, 1, 1},
        {L"All AllNoList", 0, 1, 1, 1, 1},
        {L"List|Delete", 1, 0, 0, 0, 1},
        {L"Insert;Update;Detail", 0, 1, 1, 1, 0},
        {L"None", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from 9 shows that all five flags are written, including the zeros for pages
        // that are not named.
        int list = 9, insert = 9, update = 9, detail = 9, del = 9;
        ParsePageOperations(c.text, list, insert, update, detail, del);
        EXPECT_EQ(c.list, list) << c.text;
        EXPECT_EQ(c.insert, insert) << c.text;
        EXPECT_EQ(c.update, update) << c.text;
        EXPECT_EQ(c.detail, detail) << c.text;
        EXPECT_EQ(c.del, del) << c.text;
    }
}

} // namespace
