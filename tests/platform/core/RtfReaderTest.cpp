#include <gtest/gtest.h>

#include "platform/core/RtfReader.h"

namespace {

// A run written as text plus its format: "B" bold, "I" italic, then the size.
std::wstring Describe(const RtfDocument& document)
{
    std::wstring out;
    for (const RtfParagraph& paragraph : document.paragraphs) {
        out += L"|";
        for (const RtfRun& run : paragraph.runs) {
            out += L"<";
            if (run.bold)
                out += L"B";
            if (run.italic)
                out += L"I";
            out += std::to_wstring(run.halfPoints) + L">" + run.text;
        }
    }
    return out;
}

TEST(RtfReader, RecognisesRtfByItsHeader)
{
    EXPECT_TRUE(IsRtfText("{\\rtf1\\ansi hello}"));
    EXPECT_TRUE(IsRtfText("\xEF\xBB\xBF  \r\n{\\rtf1}"));
    EXPECT_FALSE(IsRtfText("plain text"));
    EXPECT_FALSE(IsRtfText("{\\rt"));
    EXPECT_FALSE(IsRtfText(""));
}

TEST(RtfReader, ReadsParagraphsAndCharacterFormats)
{
    struct Case {
        const char* rtf;
        const wchar_t* described;
    };
    const Case cases[] = {
        {"{\\rtf1 Hello\\par World\\par}", L"|<24>Hello|<24>World"},
        {"{\\rtf1 a\\par\\par b}", L"|<24>a||<24>b"},
        {"{\\rtf1 \\b bold\\b0  plain \\i it\\i0}", L"|<B24>bold<24> plain <I24>it"},
        {"{\\rtf1 {\\b scoped} after}", L"|<B24>scoped<24> after"},
        {"{\\rtf1 \\fs32 big {\\fs18 small} big}", L"|<32>big <18>small<32> big"},
        {"{\\rtf1 \\b\\i\\fs28 x\\plain y}", L"|<BI28>x<24>y"},
        {"{\\rtf1 \\b1 on\\b0 off}", L"|<B24>on<24>off"},
        // Tables of fonts and colours and unknown optional destinations show nothing.
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil SimSun;}}{\\colortbl ;\\red255\\green0\\blue0;}"
         "{\\*\\generator Writer;}\\f0 text}",
         L"|<24>text"},
        // Escaped braces and backslashes, tabs, and line breaks in the source.
        {"{\\rtf1 a\\{b\\}c\\\\d\\tab e\r\nf}", L"|<24>a{b}c\\d\te"
                                                L"f"},
        // Unknown control words are passed over.
        {"{\\rtf1 \\widowctrl\\lang2052 word}", L"|<24>word"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(ReadRtf(c.rtf)), c.described) << c.rtf;
}

TEST(RtfReader, ReadsChineseFromUnicodeEscapes)
{
    // "今天" with "?" fallbacks, and one with \uc0 and none.
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1 \\u20170?\\u22825?}")), L"今天");
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1\\uc2 \\u20170\\'bd\\'f1\\u22825??x}")), L"今天x");
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1\\uc0 \\u20170\\u22825 x}")), L"今天x");
    // A negative value is the 16-bit unit read as signed.
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1 \\u-28378?}")), std::wstring(1, wchar_t(65536 - 28378)));
    // A surrogate pair joins into one character.
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1 \\u55357?\\u56832?}")), std::wstring(1, wchar_t(0x1F600)));
    // Escaped bytes in the document's code page, also across a line break.
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1\\ansi\\ansicpg936 \\'bd\\'f1\r\n\\'cc\\'ec}")), L"今天");
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1\\ansi caf\\'e9 \\'80}")), L"café €");
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1\\ansicpg936 \\'bd}")), L"\u00BD"); // a cut character
    // Text written directly as UTF-8.
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1 \xE4\xBB\x8A x}")), L"今 x");
}

TEST(RtfReader, DamagedInputStillGivesItsText)
{
    const char* const damaged[] = {
        "{\\rtf1 open {\\b never closed",
        "{\\rtf1 closed}}} twice",
        "{\\rtf1 cut \\",
        "{\\rtf1 cut \\'4",
        "{\\rtf1 cut \\u",
        "{\\rtf1 \\u99999999999999999999 big}",
        "{\\rtf1 \\fs99999999 huge}",
        "{\\rtf1 \\uc99999 x\\u20170 y}",
    };
    for (const char* rtf : damaged) {
        const std::wstring text = RtfPlainText(ReadRtf(rtf));
        EXPECT_FALSE(text.empty()) << rtf;
    }
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1 open {\\b never closed")), L"open never closed");
    EXPECT_EQ(RtfPlainText(ReadRtf("{\\rtf1 \\fs99999999 huge}")), L"huge");
}

TEST(RtfReader, PlainTextJoinsParagraphs)
{
    const RtfDocument document = ReadRtf("{\\rtf1 one\\par two\\line three\\par}");
    EXPECT_EQ(RtfPlainText(document), L"one\r\ntwo\nthree");
    EXPECT_EQ(RtfPlainText(document, L"\n"), L"one\ntwo\nthree");
}

} // namespace

namespace {

TEST(RtfReader, HtmlCarriesFormatsAndEscapesText)
{
    const std::wstring html = RtfToHtml(ReadRtf("{\\rtf1 \\b\\fs28 a<b>&c\\b0\\fs21\\i  d\\par\\par e}"));
    EXPECT_NE(html.find(L"<span style=\"font-size:14pt;font-weight:bold;font-style:normal;\">a&lt;b&gt;&amp;c</span>"),
              std::wstring::npos)
        << html;
    EXPECT_NE(html.find(L"<span style=\"font-size:10.5pt;font-weight:normal;font-style:italic;\"> d</span>"),
              std::wstring::npos)
        << html;
    EXPECT_NE(html.find(L"<p style=\"margin:0\"><br/></p>"), std::wstring::npos) << html; // the empty paragraph
    EXPECT_EQ(html.rfind(L"<html>", 0), 0u);
}

} // namespace
