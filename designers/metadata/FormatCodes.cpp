/*
 * Translates between format texts and the values a format dialog shows, and picks defaults and
 * samples for them. Parsing splits a number format into colour, prefix, body and suffix, and
 * building joins those parts again in the same order. Date formats are looked up in two fixed
 * lists first, and only a format outside them has its sample composed by replacing its fields.
 * Number samples are handed to the rendering engine once the input is trimmed. Apart from the
 * constant lists, nothing is kept between calls.
 */
#include "designers/metadata/FormatCodes.h"

#include <algorithm>
#include <climits>

#include "designers/metadata/NumberFormatEngine.h"

namespace {

CString Unquoted(CString text)
{
    text.Remove(L'"');
    return text;
}

// The clamp makes a negative count give an empty text and 25 give 20 zeros, so callers can pass
// unchecked numbers.
CString Zeros(int count)
{
    return CString(L'0', std::clamp(count, 0, kMaxFormatDecimals));
}

bool Holds(const CString& text, const wchar_t* part)
{
    return text.Find(part) >= 0;
}

} // namespace

// For "[Blue]"¥"#,##0.00"元"" this gives thousands on, 2 decimals, colour Blue, prefix ¥ and suffix
// 元. The colour has to be cut off before the body is searched, or it would end up in the prefix.
bool CNumberFormat::Parse(const CString& text)
{
    if (text.IsEmpty())
        return false;
    m_bThousands = Holds(text, L"#,##");
    m_nDecimals = ZerosAfterPoint(text);

    // Only the first (positive) section is shown on the page.
    CString section = text;
    const int semicolon = section.Find(L';');
    if (semicolon >= 0)
        section = section.Left(semicolon);

    const int open = section.Find(L'[');
    // An opening bracket without a closing one leaves this at -1, so the test below fails and the
    // bracket stays in the section.
    const int close = open >= 0 ? section.Find(L']', open + 1) : -1;
    if (close > open && open >= 0) {
        m_strColour = section.Mid(open + 1, close - open - 1);
        section = section.Mid(close + 1);
    }

    // With thousands the body starts at its first "#", otherwise at its first "0". At index 0
    // there is nothing before it, and the prefix is left untouched.
    const int body = section.Find(m_bThousands ? L'#' : L'0');
    if (body > 0)
        m_strPrefix = Unquoted(section.Left(body));
    const int lastZero = section.ReverseFind(L'0');
    if (lastZero >= 0)
        m_strSuffix = Unquoted(section.Mid(lastZero + 1));
    return true;
}

// Writes a single section, whatever number of sections was parsed. Thousands with 2 decimals and
// no other parts give "#,##0.00"; zero or negative decimals give no point at all.
void CNumberFormat::Build(CString& text) const
{
    CString body = m_bThousands ? L"#,##0" : L"0";
    if (m_nDecimals > 0)
        body += CString(L".") + Zeros(m_nDecimals);

    text.Empty();
    if (!m_strColour.IsEmpty())
        text += CString(L"[") + m_strColour + L"]";
    if (!m_strPrefix.IsEmpty())
        text += CString(L"\"") + m_strPrefix + L"\"";
    text += body;
    if (!m_strSuffix.IsEmpty())
        text += CString(L"\"") + m_strSuffix + L"\"";
}

int ZerosAfterPoint(const CString& text)
{
    const int point = text.Find(L'.');
    if (point < 0)
        return 0;
    int count = 0;
    while (point + 1 + count < text.GetLength() && text[point + 1 + count] == L'0')
        ++count;
    return count;
}

CString PercentFormat(int decimals)
{
    CString format = L"0";
    if (decimals > 0)
        format += CString(L".") + Zeros(decimals);
    return format + L"%";
}

// Reading stops at the first character that is not a digit, so "12a" gives 12, and "-3" or a
// leading blank gives 0. The cap applies at every digit, which keeps the next multiplication by
// ten within 64 bits.
int DecimalsFromText(const CString& text)
{
    long long value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - L'0'), INT_MAX);
    return static_cast<int>(value);
}

// "0.00" with trailing 1 is 4 - 1 - 1 = 2, and "0.00%" with trailing 2 is 5 - 1 - 2 = 2. Without a
// point Find returns -1, so "0" with trailing 1 gives 1 and not 0.
int PlacesAfterPoint(const CString& format, int trailing)
{
    return format.GetLength() - format.Find(L'.') - trailing;
}

CString DefaultFormat(int kind, int mode)
{
    switch (kind) {
    case FORMAT_PERCENT:
        return L"0.00%";
    case FORMAT_DATE:
        return L"yyyy-MM-dd";
    case FORMAT_DATETIME:
        return L"yyyy-MM-dd HH:mm";
    default:
        // Only an integer field starts without decimals; a mode that says neither gets two places
        // like a decimal number.
        return mode == FORMAT_MODE_INTEGER ? L"0" : L"0.00";
    }
}

// A rough test by telltale characters, not a syntax check. "yyyy-MM-dd HH:mm" offered as a plain
// date holds an H and becomes "yyyy-MM-dd", while a date with time is refused without one. The
// mode matters only when the default is used.
CString NormaliseFormat(int kind, int mode, const CString& text)
{
    bool fits = !text.IsEmpty();
    switch (kind) {
    case FORMAT_NUMBER:
        fits = fits && !Holds(text, L"%") && !Holds(text, L"yyyy");
        break;
    case FORMAT_PERCENT:
        fits = fits && Holds(text, L"%");
        break;
    case FORMAT_DATE:
        fits = fits && !Holds(text, L"0.") && !Holds(text, L"%") && !Holds(text, L"H");
        break;
    case FORMAT_DATETIME:
        fits = fits && !Holds(text, L"0.") && !Holds(text, L"%") && Holds(text, L"H");
        break;
    default:
        break;
    }
    return fits ? text : DefaultFormat(kind, mode);
}

const std::vector<DateFormatEntry>& PredefinedDateFormats(bool withTime)
{
    // Both lists are created on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const std::vector<DateFormatEntry> dates = {
        {L"200801", L"yyyyMM"},
        {L"2008 01", L"yyyy MM"},
        {L"2008.01", L"yyyy.MM"},
        {L"2008-01", L"yyyy-MM"},
        {L"2008-1", L"yyyy-M"},
        {L"2008年1月", L"yyyy年M月"},
        {L"20080108", L"yyyyMMdd"},
        {L"2008 01 08", L"yyyy MM dd"},
        {L"2008.01.08", L"yyyy.MM.dd"},
        {L"2008-01-08", L"yyyy-MM-dd"},
        {L"2008-1-8", L"yyyy-M-d"},
        {L"2008年1月8日", L"yyyy年M月d日"},
        {L"2008年01月08日", L"yyyy年MM月dd日"},
    };
    static const std::vector<DateFormatEntry> datesWithTime = {
        {L"2008-1-8 1:1:1", L"yyyy-M-d H:m:s"},
        {L"2008-01-08 01:01:01", L"yyyy-MM-dd HH:mm:ss"},
        {L"2008年1月8日 1:1:1", L"yyyy年M月d日 H:m:s"},
        {L"2008年01月08日 01:01:01", L"yyyy年MM月dd日 HH:mm:ss"},
        {L"2008-1-8 1:1", L"yyyy-M-d H:m"},
        {L"2008-01-08 01:01", L"yyyy-MM-dd HH:mm"},
        {L"2008年1月8日 1:1", L"yyyy年M月d日 H:m"},
        {L"2008年01月08日 01:01", L"yyyy年MM月dd日 HH:mm"},
    };
    return withTime ? datesWithTime : dates;
}

bool IsPredefinedDateFormat(const CString& format, bool withTime)
{
    for (const DateFormatEntry& entry : PredefinedDateFormats(withTime)) {
        if (format == entry.format)
            return true;
    }
    return false;
}

CString DateSample(const CString& format, bool withTime)
{
    for (const DateFormatEntry& entry : PredefinedDateFormats(withTime)) {
        if (format == entry.format)
            return entry.sample;
    }
    // The order matters: each two-letter field is replaced before its one-letter form, or "MM"
    // would turn into "11" instead of "01". The inserted digits hold no field letters, so later
    // replacements leave them alone. "yyyy/MM/d" becomes "2008/01/8".
    static const wchar_t* const kFields[][2] = {
        {L"yyyy", L"2008"}, {L"MM", L"01"}, {L"dd", L"08"}, {L"M", L"1"},   {L"d", L"8"}, {L"HH", L"01"},
        {L"mm", L"01"},     {L"H", L"1"},   {L"m", L"1"},   {L"ss", L"01"}, {L"s", L"1"},
    };
    CString sample = format;
    for (const auto& field : kFields)
        sample.Replace(field[0], field[1]);
    return sample;
}

// Both texts come by value, so trimming does not touch the caller's. An empty value has no sample,
// and without a format the trimmed value is shown as it is.
CString FormatSample(CString value, CString format)
{
    value.Trim();
    format.Trim();
    if (value.IsEmpty())
        return CString();
    if (format.IsEmpty())
        return value;
    return RenderNumberFormat(value, format);
}
