// The format codes of the format dialog without a window: the number-format
// renderer, the number format record and the date samples.

#include <gtest/gtest.h>

#include <climits>

#include "designers/metadata/FormatCodes.h"
#include "designers/metadata/NumberFormatEngine.h"

namespace {

// One row of the renderer's table. The value is text and not a number, so that a row can hold
// blanks, an exponent or something that is no number at all; expected is the whole rendered text,
// with its literals and sign.
struct RenderCase {
    const wchar_t* format;
    const wchar_t* value;
    const wchar_t* expected;
};

TEST(NumberFormatEngine, RendersTheCodesTheDialogWrites)
{
    // Two rows traced: "#,##0" rounds 1234567.5 to 1234568 before grouping it as 1,234,568, and
    // "0.0%" turns 0.12345 into 12.345 and then rounds that to 12.3%. A value that rounds to zero,
    // as -0.001 does at two places, loses its sign. A negative value that has a section of its own
    // takes the signs written there, so -5 becomes (5.00) without a minus.
    const RenderCase cases[] = {
        {L"#,##0.00", L"39455", L"39,455.00"},
        {L"0.00%", L"0.5", L"50.00%"},
        {L"0", L"39455", L"39455"},
        {L"0.000", L"39455", L"39455.000"},
        {L"#,##0", L"1234567.5", L"1,234,568"},
        {L"#,##0", L"999", L"999"},
        {L"0%", L"0.5", L"50%"},
        {L"0.0%", L"0.12345", L"12.3%"},
        {L"#,##0.0%", L"123.4", L"12,340.0%"},
        {L"[Blue]\"¥\"#,##0.00\"元\"", L"39455", L"¥39,455.00元"},
        {L"\"a;b\"0", L"7", L"a;b7"},
        {L"\\$0.0", L"2", L"$2.0"},
        // Rounding is decimal, halves away from zero.
        {L"0.00", L"2.675", L"2.68"},
        {L"0", L"0.5", L"1"},
        {L"0", L"-0.5", L"-1"},
        {L"0.00", L"9.999", L"10.00"},
        // Signs and sections.
        {L"0.00", L"-5", L"-5.00"},
        {L"0.00", L"-0.001", L"0.00"},
        {L"\"¥\"0", L"-5", L"-¥5"},
        {L"0.00;[Red](0.00)", L"-5", L"(5.00)"},
        {L"0.00;[Red](0.00)", L"5", L"5.00"},
        {L"0;-0;\"零\"", L"0", L"零"},
        // Optional places and an empty integer part.
        {L"#.##", L"0.5", L".5"},
        {L"0.0#", L"1.5", L"1.5"},
        {L"0.0#", L"1.25", L"1.25"},
        {L".00", L"39455", L"39455.00"},
        // Values: exponents, white space, text that is no number.
        {L"0.00", L"1e3", L"1000.00"},
        {L"0.00", L" 12 ", L"12.00"},
        {L"0.00", L"abc", L"abc"},
        {L"0.00", L"1e999999", L"1e999999"},
        {L"", L"39455", L"39455"},
    };
    // All rows share this one check, so the failure message has to carry the format to tell which
    // row broke.
    for (const RenderCase& c : cases)
        EXPECT_EQ(CString(c.expected), RenderNumberFormat(c.value, c.format)) << CString(c.format).ToUtf8();
}

TEST(NumberFormatEngine, SampleTrimsAndKeepsEmptyParts)
{
    // Value and format are both trimmed before rendering. An empty value stays empty instead of
    // showing as zero, and a format of blanks alone counts as none, which gives the value back as
    // it is.
    EXPECT_EQ(L"39,455.00", FormatSample(L" 39455 ", L" #,##0.00 "));
    EXPECT_EQ(L"", FormatSample(L"", L"0.00"));
    EXPECT_EQ(L"0.5", FormatSample(L"0.5", L"  "));
}

// Sets the members directly and checks nothing, so a test can hand Build a number of places far
// out of range.
CNumberFormat Record(const wchar_t* colour, const wchar_t* prefix, const wchar_t* suffix, bool thousands, int decimals)
{
    CNumberFormat record;
    record.m_strColour = colour;
    record.m_strPrefix = prefix;
    record.m_strSuffix = suffix;
    record.m_bThousands = thousands;
    record.m_nDecimals = decimals;
    return record;
}

TEST(NumberFormat, ParseOfBuildGivesTheSameCode)
{
    // These are 3 x 3 x 3 x 2 x 5 = 270 combinations. Two of the literals have a blank at their
    // inner edge, which shows up any trimming of quoted text.
    for (const wchar_t* colour : {L"", L"Blue", L"Red"})
        for (const wchar_t* prefix : {L"", L"¥", L"共 "})
            for (const wchar_t* suffix : {L"", L"元", L" 件"})
                for (bool thousands : {false, true})
                    for (int decimals : {0, 1, 2, 3, 20}) {
                        CString code;
                        Record(colour, prefix, suffix, thousands, decimals).Build(code);
                        CNumberFormat read;
                        ASSERT_TRUE(read.Parse(code));
                        CString again;
                        read.Build(again);
                        // Equal codes alone would not show a part that was read into the wrong
                        // member but written back in the same place, so the members are compared
                        // as well.
                        EXPECT_EQ(code, again);
                        EXPECT_EQ(read.m_strColour, colour);
                        EXPECT_EQ(read.m_strPrefix, prefix);
                        EXPECT_EQ(read.m_strSuffix, suffix);
                        EXPECT_EQ(read.m_bThousands, thousands);
                        EXPECT_EQ(read.m_nDecimals, decimals) << code.ToUtf8();
                    }
}

TEST(NumberFormat, ParseReadsTheFirstSectionOnly)
{
    CNumberFormat record;
    EXPECT_FALSE(record.Parse(L""));
    // Reading stops at the semicolon: neither the red nor the prefix of the negative section may
    // reach the record. A code built from the record therefore loses the later sections, and
    // whoever needs them must keep the original text.
    ASSERT_TRUE(record.Parse(L"#,##0.000;[Red]\"负\"#,##0.000\"!\""));
    CString code;
    record.Build(code);
    EXPECT_EQ(L"#,##0.000", code);

    CNumberFormat colour;
    ASSERT_TRUE(colour.Parse(L"[Blue]0.0"));
    EXPECT_EQ(L"Blue", colour.m_strColour);
    EXPECT_EQ(1, colour.m_nDecimals);
    EXPECT_FALSE(colour.m_bThousands);
}

TEST(NumberFormat, DecimalsAreBoundedWhateverIsTyped)
{
    CString code;
    // The record holds the number as given, so the bound has to be applied by Build, before it
    // writes one zero for each place.
    Record(L"", L"", L"", true, 2000000000).Build(code);
    EXPECT_EQ(L"#,##0." + std::wstring(kMaxFormatDecimals, L'0'), code.str());
    EXPECT_EQ(L"0." + std::wstring(kMaxFormatDecimals, L'0') + L"%", PercentFormat(INT_MAX).str());
    // With no places the point goes too.
    EXPECT_EQ(L"0%", PercentFormat(0));
    // A number too long for an int stops at INT_MAX instead of wrapping round. Empty text reads as
    // 0, so a caller that must refuse an empty box has to look at the text itself, and 21 comes
    // back unbounded, so the caller can still see that it is too many.
    EXPECT_EQ(INT_MAX, DecimalsFromText(L"99999999999999999999"));
    EXPECT_EQ(0, DecimalsFromText(L""));
    EXPECT_EQ(21, DecimalsFromText(L"21"));
}

TEST(FormatCodes, PlacesAfterThePoint)
{
    // The results agree with the length, less the position of the point, less the second argument:
    // "0.00%" gives 5 - 1 - 2 = 2. Without a point the position counts as -1, so "0" gives 1 + 1 -
    // 1 = 1.
    EXPECT_EQ(2, PlacesAfterPoint(L"0.00", 1));
    EXPECT_EQ(2, PlacesAfterPoint(L"0.00%", 2));
    EXPECT_EQ(1, PlacesAfterPoint(L"0", 1));
    // Only zeros count here, so a quoted suffix needs no allowance.
    EXPECT_EQ(3, ZerosAfterPoint(L"#,##0.000\"元\""));
    EXPECT_EQ(0, ZerosAfterPoint(L"0."));
}

TEST(FormatCodes, NormalisingGivesTheKindsDefaultToAFormatThatDoesNotFit)
{
    struct Case {
        int kind;
        int mode;
        const wchar_t* text;
        const wchar_t* expected;
    };
    // A format of another kind is replaced and not converted: "0.0" taken as a percent gives
    // "0.00%", not "0.0%". For numbers the mode picks the default, "0" for integers and "0.00"
    // otherwise.
    const Case cases[] = {
        {FORMAT_NUMBER, FORMAT_MODE_DECIMAL, L"#,##0.00", L"#,##0.00"},
        {FORMAT_NUMBER, FORMAT_MODE_DECIMAL, L"0.00%", L"0.00"},
        {FORMAT_NUMBER, FORMAT_MODE_INTEGER, L"0.00%", L"0"},
        {FORMAT_NUMBER, FORMAT_MODE_ANY, L"yyyy-MM-dd", L"0.00"},
        {FORMAT_NUMBER, FORMAT_MODE_INTEGER, L"", L"0"},
        {FORMAT_PERCENT, FORMAT_MODE_DECIMAL, L"0.0%", L"0.0%"},
        {FORMAT_PERCENT, FORMAT_MODE_DECIMAL, L"0.0", L"0.00%"},
        {FORMAT_DATE, FORMAT_MODE_ANY, L"yyyy/MM/dd", L"yyyy/MM/dd"},
        {FORMAT_DATE, FORMAT_MODE_ANY, L"yyyy-MM-dd HH:mm", L"yyyy-MM-dd"},
        {FORMAT_DATE, FORMAT_MODE_ANY, L"0.00", L"yyyy-MM-dd"},
        {FORMAT_DATETIME, FORMAT_MODE_ANY, L"yyyy-MM-dd", L"yyyy-MM-dd HH:mm"},
        {FORMAT_DATETIME, FORMAT_MODE_ANY, L"HH:mm", L"HH:mm"},
        {FORMAT_DATETIME, FORMAT_MODE_ANY, L"", L"yyyy-MM-dd HH:mm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.expected), NormaliseFormat(c.kind, c.mode, c.text)) << CString(c.text).ToUtf8();
}

TEST(FormatCodes, DateSamples)
{
    // The flag picks the list with times. Each list is separate, so "yyyyMM" is known to the first
    // and unknown to the second.
    EXPECT_EQ(13u, PredefinedDateFormats(false).size());
    EXPECT_EQ(8u, PredefinedDateFormats(true).size());
    // The samples show one fixed moment, 8 January 2008 at 01:01:01, which keeps the expected
    // texts independent of the clock. A single letter drops the leading zero, so "H:mm:s" gives
    // 1:01:1.
    EXPECT_EQ(L"2008年1月8日", DateSample(L"yyyy年M月d日", false));
    EXPECT_EQ(L"2008-01-08 01:01", DateSample(L"yyyy-MM-dd HH:mm", true));
    EXPECT_EQ(L"2008/01/08", DateSample(L"yyyy/MM/dd", false));
    EXPECT_EQ(L"08.01.2008 1:01:1", DateSample(L"dd.MM.yyyy H:mm:s", true));
    EXPECT_TRUE(IsPredefinedDateFormat(L"yyyyMM", false));
    // Case matters: MM is the month and mm the minutes.
    EXPECT_FALSE(IsPredefinedDateFormat(L"yyyymm", false));
    EXPECT_FALSE(IsPredefinedDateFormat(L"yyyyMM", true));
}

} // namespace
