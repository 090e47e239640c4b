/*
 * Checks the wide string class: formatting, searching, trimming, cutting, splitting, comparing and
 * conversion from and to UTF-8, followed by the string table and the exceptions thrown for bad
 * indexes. The tests build their own strings and do not depend on each other's order. Two of them
 * touch state of the whole process: one changes the C locale and puts it back, the other registers
 * a string table entry.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "platform/core/CString.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringTable.h"
#include "platform/core/Utf.h"

namespace {

TEST(CString, FormatFollowsTheWideConventions)
{
    struct Case {
        CString actual;
        const wchar_t* expected;
    };
    const CString name = L"字段1";
    // Passes its arguments on as they are, so CString and std::wstring objects themselves reach
    // Format, not only pointers to characters.
    auto fmt = [](auto... args) {
        CString s;
        s.Format(args...);
        return s;
    };
    // The Microsoft meanings apply: in a wide format %s takes wide text and %S narrow text, and
    // %I64d takes a 64-bit integer.
    const Case cases[] = {
        {fmt(L"【%s】的字段名称【%s】已存在", name, L"field1"), L"【字段1】的字段名称【field1】已存在"},
        {fmt(L"%d|%02d|%04d-%02d-%02d", -5, 7, 2026, 1, 9), L"-5|07|2026-01-09"},
        {fmt(L"%02X%02X", 255, 10), L"FF0A"},
        {fmt(L"100%%"), L"100%"},
        {fmt(L"%c%s", L'表', std::wstring(L"单")), L"表单"},
        {fmt(L"%S", std::string("utf8")), L"utf8"},
        {fmt(L"%5s|%-3s|", L"ab", L"c"), L"   ab|c  |"},
        {fmt(L"%u %ld %I64d", 4000000000u, 1L, 12345678901LL), L"4000000000 1 12345678901"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.expected), c.actual);

    CString s = L"前";
    s.AppendFormat(L"%s%d", L"后", 1);
    EXPECT_EQ(CString(L"前后1"), s);
}

TEST(CString, FormatTakesNarrowTextAsUtf8WhateverTheLocale)
{
    // Under LANG=C the C library would read narrow text as ASCII.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    CString s;
    // Widths count characters, not bytes: é takes two bytes in UTF-8 but is still padded with five
    // spaces to reach 6.
    s.Format(L"%S：%s，%-6hs|%C%c%3S", "订单号", L"宽", "é", 'A', L'表', "ab");
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(CString(L"订单号：宽，é     |A表 ab"), s);

    s.Format(L"%s %S %lS %.2f %5.1e %p %x %lld %%", L"中", std::string("文"), L"宽", 3.14159, 12345.0,
             static_cast<void*>(nullptr), 255u, -9000000000LL);
    EXPECT_EQ(CString(L"中 文 宽 3.14 1.2e+04 (nil) ff -9000000000 %"), s);
}

TEST(CString, FormatHandlesLongTexts)
{
    // 5000 characters plus the two brackets give 5002, so long results must not be cut off.
    const CString chunk(L'汉', 5000);
    CString s;
    s.Format(L"<%s>", chunk);
    EXPECT_EQ(5002, s.GetLength());
}

TEST(CString, TrimFindMidReplace)
{
    CString t = L" \t 元数据 \r\n";
    EXPECT_EQ(CString(L"元数据"), t.Trim());
    EXPECT_EQ(CString(L"元数据**"), CString(L"**元数据**").TrimLeft(L'*'));
    EXPECT_EQ(CString(L"ab"), CString(L"ab.,;").TrimRight(L".,;"));
    EXPECT_EQ(CString(), CString(L"   ").Trim());

    // Positions count characters: 元数据 stands at 3 and 7, the spaces at 2 and 6, and the length is
    // 10. A search from 4 therefore skips the first match.
    const CString s = L"新建 元数据 元数据";
    EXPECT_EQ(3, s.Find(L"元数据"));
    EXPECT_EQ(7, s.Find(L"元数据", 4));
    EXPECT_EQ(-1, s.Find(L"表单"));
    EXPECT_EQ(-1, s.Find(L"元", 100));
    EXPECT_EQ(2, s.Find(L' '));
    EXPECT_EQ(6, s.ReverseFind(L' '));
    EXPECT_EQ(0, s.Find(L""));

    EXPECT_EQ(CString(L"元数据"), s.Mid(3, 3));
    EXPECT_EQ(CString(L"元数据 元数据"), s.Mid(3));
    // Counts past the end are cut to what is there, a start past the end gives an empty string,
    // and a negative start counts as 0.
    EXPECT_EQ(CString(L"据"), s.Mid(9, 100));
    EXPECT_EQ(CString(), s.Mid(20, 2));
    EXPECT_EQ(CString(L"新建"), s.Mid(-3, 2));
    EXPECT_EQ(CString(L"新建"), s.Left(2));
    EXPECT_EQ(CString(L"数据"), s.Right(2));
    EXPECT_EQ(s, s.Left(99));
    EXPECT_EQ(CString(), s.Right(-1));

    CString r = L"a\nb\nc";
    // The new text contains the searched one, so replaced parts must not be searched again.
    EXPECT_EQ(2, r.Replace(L"\n", L"\r\n"));
    EXPECT_EQ(CString(L"a\r\nb\r\nc"), r);
    EXPECT_EQ(0, r.Replace(L"", L"x"));
    CString z = L"表单表单";
    EXPECT_EQ(2, z.Replace(L"表单", L"单"));
    EXPECT_EQ(CString(L"单单"), z);
    EXPECT_EQ(2, z.Remove(L'单'));
    EXPECT_TRUE(z.IsEmpty());

    CString e = L"ac";
    e.Insert(1, L"表");
    // A position past the end appends, giving a表cd; deleting two characters from 1 then leaves ad.
    e.Insert(99, L'd');
    EXPECT_EQ(CString(L"a表cd"), e);
    e.Delete(1, 2);
    EXPECT_EQ(CString(L"ad"), e);
}

TEST(CString, TokenizeSkipsEmptyPieces)
{
    const CString s = L"1-2--三-";
    std::vector<CString> pieces;
    int pos = 0;
    // The loop ends on pos, not on an empty piece: 三 is returned with pos still valid, and only
    // the next call finds nothing and sets -1.
    for (CString t = s.Tokenize(L"-", pos); pos != -1; t = s.Tokenize(L"-", pos))
        pieces.push_back(t);
    EXPECT_EQ((std::vector<CString>{L"1", L"2", L"三"}), pieces);

    int none = 0;
    EXPECT_EQ(CString(), CString().Tokenize(L",", none));
    EXPECT_EQ(-1, none);
}

TEST(CString, ExtractSubStringKeepsEmptyPieces)
{
    CString piece;
    // Pieces are counted from 0, so index 1 is the empty text between the commas and succeeds,
    // while index 3 does not exist.
    EXPECT_TRUE(AfxExtractSubString(piece, L"甲,,丙", 1, L','));
    EXPECT_EQ(CString(), piece);
    EXPECT_TRUE(AfxExtractSubString(piece, L"甲,,丙", 2, L','));
    EXPECT_EQ(CString(L"丙"), piece);
    EXPECT_FALSE(AfxExtractSubString(piece, L"甲,,丙", 3, L','));
}

TEST(CString, CompareNoCase)
{
    EXPECT_EQ(0, CString(L"Insert 列表").CompareNoCase(L"iNSERT 列表"));
    EXPECT_LT(CString(L"abc").CompareNoCase(L"ABD"), 0);
    EXPECT_GT(CString(L"列表b").CompareNoCase(L"列表A"), 0);
    EXPECT_NE(0, CString(L"列表").Compare(L"列"));
    EXPECT_EQ(CString(L"ABC表"), CString(L"abc表").MakeUpper());
}

TEST(CString, Utf8RoundTripAndBadBytes)
{
    const std::string utf8 = "元数据 ok 𠀋";
    EXPECT_EQ(utf8, CString(utf8).ToUtf8());
    // The literal is split because b is a hex digit and would otherwise become part of the \xFF
    // escape.
    EXPECT_EQ(std::wstring(L"a\uFFFDb"), Utf8ToWideText(std::string("a\xFF"
                                                                    "b")));
    // The two bytes begin a three-byte character that never ends, and each becomes its own
    // replacement character.
    EXPECT_EQ(std::wstring(L"a\uFFFD\uFFFD"), Utf8ToWideText(std::string("a\xE5\x85")));
}

TEST(StringTable, LoadsRegisteredTexts)
{
    static const StringTableEntry entries[] = {{990001, L"测试文本 %s"}};
    RegisterStringTable(entries);
    EXPECT_EQ(CString(L"测试文本 %s"), LoadString(StringId(990001)));
    CString s;
    s.Format(StringId(990001), L"一");
    EXPECT_EQ(CString(L"测试文本 一"), s);
    // The string held text before, so a failed load must also clear it.
    EXPECT_FALSE(s.LoadString(StringId(990002)));
    EXPECT_TRUE(s.IsEmpty());
}

TEST(Exceptions, CarryTheSystemTexts)
{
    std::vector<int> v(2);
    try {
        // Index 2 is one past the end of two elements. FAIL catches the case where nothing is
        // thrown.
        CheckedAt(v, 2);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ("invalid vector<T> subscript", e.what());
    }
    EXPECT_THROW(ThrowNotImplemented(), CNotImplementedException);
    CStringArray a;
    EXPECT_THROW(a.GetAt(0), std::out_of_range);
}

} // namespace
