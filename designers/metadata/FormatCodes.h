#pragma once
// The format codes of the format dialog, without a window: the number
// format record the number page edits, the predefined date formats and
// their samples, the sample of a number or percent format, and the rules
// the dialog applies to a format text.

#include <vector>

#include "platform/core/CString.h"

// What the format dialog formats.
enum FormatKind : int { FORMAT_NUMBER = 0, FORMAT_PERCENT = 1, FORMAT_DATE = 2, FORMAT_DATETIME = 3 };
// The number a number format is for: an integer field (its decimals cannot
// be set), another number, or neither said.
enum FormatMode : int { FORMAT_MODE_ANY = 0, FORMAT_MODE_INTEGER = 1, FORMAT_MODE_DECIMAL = 2 };

// The most decimal places a number or percent format takes.
constexpr int kMaxFormatDecimals = 20;

// A number format as the number page shows it: "[Blue]"¥"#,##0.00"元"".
class CNumberFormat {
public:
    CString m_strPrefix;
    CString m_strSuffix;
    bool m_bThousands = false;
    int m_nDecimals = 0;
    CString m_strColour;

    // Reads the first section of `text`; false (and nothing changed) for an
    // empty text. Parts the text does not give keep their values.
    bool Parse(const CString& text);
    // The code of the record: colour, quoted prefix, body, quoted suffix.
    // The decimals are bounded by kMaxFormatDecimals.
    void Build(CString& text) const;
};

// The number of "0" directly after the first "." of `text`.
int ZerosAfterPoint(const CString& text);
// "0", "." and `decimals` zeros (bounded by kMaxFormatDecimals), "%".
CString PercentFormat(int decimals);
// A decimals box's text as a number: its leading digits, saturating
// instead of overflowing; 0 without digits.
int DecimalsFromText(const CString& text);
// The places after the first "." of a number format (`trailing` 1) or a
// percent format (`trailing` 2, the "%" after the digits); a text without
// "." counts from before its start.
int PlacesAfterPoint(const CString& format, int trailing);

// The format the dialog starts from for a kind when the caller gives none.
CString DefaultFormat(int kind, int mode);
// `text` when it fits the kind, else the kind's default.
CString NormaliseFormat(int kind, int mode, const CString& text);

struct DateFormatEntry {
    const wchar_t* sample;
    const wchar_t* format;
};
// The predefined formats of the date page, in list order.
const std::vector<DateFormatEntry>& PredefinedDateFormats(bool withTime);
bool IsPredefinedDateFormat(const CString& format, bool withTime);
// The sample of a date format: the predefined sample, or the format with
// its fields replaced by those of 8 January 2008, 01:01:01.
CString DateSample(const CString& format, bool withTime);

// The sample of a number or percent format for a value ("39455", "0.5").
CString FormatSample(CString value, CString format);
