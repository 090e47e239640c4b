/*
 * Turns a value into digits with a point position, and a format into sections and tokens, then
 * merges the two. RenderNumberFormat parses the value first and picks a section by sign and zero.
 * ParseSection breaks that section into tokens and counts, and RenderSection writes the tokens out
 * using the digit strings that SplitRounded has rounded. The two sides meet in the number of
 * decimals: the fraction has one digit for each FractionDigit token, and the rendering indexes it
 * on that basis.
 */
#include "designers/metadata/NumberFormatEngine.h"

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

namespace {

// A decimal number as digits and the position of the point within them
// (it may lie before the first or past the last digit).
struct Decimal {
    bool negative = false;
    std::wstring digits;
    // "12.5" is held as digits "125" with point 2, "0.05" as "005" with point 1, and "5e-3" as "5"
    // with point -2.
    int point = 0;
};

// Exponents beyond this are refused, so a value like "1e999999999" cannot
// make a huge text.
constexpr int kMaxExponent = 400;

bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// Adds to `out` while reading, so it needs a fresh Decimal, and what `out` holds after a false
// return is not a usable number.
bool ParseDecimal(std::wstring text, Decimal& out)
{
    size_t first = 0;
    while (first < text.size() && std::iswspace(text[first]))
        ++first;
    size_t last = text.size();
    while (last > first && std::iswspace(text[last - 1]))
        --last;
    text = text.substr(first, last - first);

    size_t i = 0;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        out.negative = text[i++] == L'-';
    bool seenPoint = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (IsDigit(ch)) {
            out.digits += ch;
            anyDigit = true;
            if (!seenPoint)
                ++out.point;
            continue;
        }
        if (ch == L'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        break;
    }
    // A sign or a point alone is no number, while ".5" and "5." both pass.
    if (!anyDigit)
        return false;
    if (i == text.size())
        return true;
    // Whatever stopped the digit loop must be an exponent mark, so "1.2.3" and "12kg" are refused.
    if (text[i] != L'e' && text[i] != L'E')
        return false;
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        negativeExponent = text[i++] == L'-';
    if (i == text.size())
        return false;
    int exponent = 0;
    for (; i < text.size(); ++i) {
        // Checking before the multiplication keeps the int from overflowing: the exponent is at
        // most 400 here, so the next value is at most 4009. The test after the loop catches an
        // excess brought by the last digit.
        if (!IsDigit(text[i]) || exponent > kMaxExponent)
            return false;
        exponent = exponent * 10 + (text[i] - L'0');
    }
    if (exponent > kMaxExponent)
        return false;
    // An exponent only moves the point: "12.5e-3" keeps the digits "125" while the point goes from
    // 2 to -1, which stands for 0.0125.
    out.point += negativeExponent ? -exponent : exponent;
    return true;
}

bool IsZero(const Decimal& value)
{
    return value.digits.find_first_not_of(L'0') == std::wstring::npos;
}

// The integer digits (no leading zeros, empty for zero) and exactly
// `decimals` fraction digits, rounded half away from zero.
void SplitRounded(const Decimal& value, int decimals, std::wstring& integer, std::wstring& fraction)
{
    const int length = static_cast<int>(value.digits.size());
    // The point may lie outside the digits, and zeros then fill the gap: "5" with point -2 gives
    // the fraction "005", and with point 3 the integer "500".
    if (value.point <= 0) {
        integer.clear();
        fraction = std::wstring(static_cast<size_t>(-value.point), L'0') + value.digits;
    } else if (value.point >= length) {
        integer = value.digits + std::wstring(static_cast<size_t>(value.point - length), L'0');
        fraction.clear();
    } else {
        integer = value.digits.substr(0, static_cast<size_t>(value.point));
        fraction = value.digits.substr(static_cast<size_t>(value.point));
    }
    bool roundUp = false;
    if (static_cast<int>(fraction.size()) > decimals) {
        // The first dropped digit alone decides: 2.345 to two places sees the 5 and becomes 2.35.
        // The sign plays no part, which is what makes halves go away from zero.
        roundUp = fraction[static_cast<size_t>(decimals)] >= L'5';
        fraction.resize(static_cast<size_t>(decimals));
    }
    fraction.resize(static_cast<size_t>(decimals), L'0');
    if (roundUp) {
        // The carry runs through integer and fraction as one string. For 9.99 to one place, "99"
        // turns into "00", gains a leading 1 and is split again into "10" and "0". For ".6" to no
        // places the string is empty, and the inserted 1 is the whole result.
        std::wstring all = integer + fraction;
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0 && all[static_cast<size_t>(i)] == L'9'; --i)
            all[static_cast<size_t>(i)] = L'0';
        if (i >= 0)
            ++all[static_cast<size_t>(i)];
        else
            all.insert(all.begin(), L'1');
        integer = all.substr(0, all.size() - fraction.size());
        fraction = all.substr(all.size() - fraction.size());
    }
    const size_t significant = integer.find_first_not_of(L'0');
    integer = significant == std::wstring::npos ? std::wstring() : integer.substr(significant);
}

// The sections of a format code, split at ";" outside quotes, escapes and
// brackets.
std::vector<std::wstring> SplitSections(const std::wstring& format)
{
    // One section exists from the start, so sections[0] can be read even when the format has no
    // ";".
    std::vector<std::wstring> sections(1);
    for (size_t i = 0; i < format.size(); ++i) {
        const wchar_t ch = format[i];
        size_t end = i;
        if (ch == L'"')
            end = format.find(L'"', i + 1);
        else if (ch == L'[')
            end = format.find(L']', i + 1);
        else if (ch == L'\\')
            end = i + 1;
        else if (ch == L';') {
            sections.emplace_back();
            continue;
        }
        // An unclosed quote or bracket leaves `end` at npos, and a final "\" puts it one past the
        // text; both are cut back to the last character. The piece is copied with its marks,
        // because ParseSection interprets them again.
        end = std::min(end, format.size() - 1);
        sections.back() += format.substr(i, end - i + 1);
        i = end;
    }
    return sections;
}

// One section taken apart: literal pieces and digit placeholders in order.
struct Token {
    enum Kind { Literal, Integer, Point, FractionDigit } kind;
    std::wstring text;          // Literal
    wchar_t placeholder = L'0'; // FractionDigit: '0' or '#'
};

// What RenderSection needs besides the tokens: integerZeros is the least number of integer digits,
// and decimals equals the number of FractionDigit tokens.
struct Section {
    std::vector<Token> tokens;
    int integerZeros = 0;
    int decimals = 0;
    int percents = 0;
    bool thousands = false;
};

bool IsPlaceholder(wchar_t ch)
{
    return ch == L'0' || ch == L'#';
}

// For "#,##0.0#" the result is an Integer token, a Point and two FractionDigit tokens, with
// integerZeros 1, decimals 2 and thousands set.
Section ParseSection(const std::wstring& text)
{
    Section section;
    bool afterPoint = false;
    bool integerSeen = false;
    auto literal = [&section](const std::wstring& piece) {
        if (!section.tokens.empty() && section.tokens.back().kind == Token::Literal)
            section.tokens.back().text += piece;
        else
            section.tokens.push_back({Token::Literal, piece});
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'[') {
            // A colour or condition: nothing to show in text.
            const size_t end = text.find(L']', i + 1);
            i = end == std::wstring::npos ? text.size() : end;
        } else if (ch == L'"') {
            const size_t end = text.find(L'"', i + 1);
            literal(text.substr(i + 1, (end == std::wstring::npos ? text.size() : end) - i - 1));
            i = end == std::wstring::npos ? text.size() : end;
        } else if (ch == L'\\') {
            if (i + 1 < text.size())
                literal(std::wstring(1, text[++i]));
        } else if (IsPlaceholder(ch) && !afterPoint) {
            // The integer placeholders share one token at the place of the first, since the
            // integer is written whole however many digits it has.
            if (!integerSeen)
                section.tokens.push_back({Token::Integer, {}});
            integerSeen = true;
            if (ch == L'0')
                ++section.integerZeros;
        } else if (IsPlaceholder(ch)) {
            section.tokens.push_back({Token::FractionDigit, {}, ch});
            ++section.decimals;
        } else if (ch == L'.' && !afterPoint) {
            afterPoint = true;
            section.tokens.push_back({Token::Point, {}});
        } else if (ch == L',') {
            // Only a separator between digit placeholders groups thousands.
            if (integerSeen && !afterPoint && i + 1 < text.size() && IsPlaceholder(text[i + 1]))
                section.thousands = true;
        } else {
            // Each bare "%" is both counted for scaling and shown; a quoted or escaped one is
            // taken by an earlier branch and only shown.
            if (ch == L'%')
                ++section.percents;
            literal(std::wstring(1, ch));
        }
    }
    return section;
}

std::wstring Grouped(const std::wstring& digits)
{
    std::wstring out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += L',';
        out += digits[i];
    }
    return out;
}

std::wstring RenderSection(const Section& section, Decimal value, bool withSign)
{
    // Each percent moves the point two places before rounding, so 0.125 is rounded as 12.5.
    value.point += 2 * section.percents;
    std::wstring integer;
    std::wstring fraction;
    SplitRounded(value, section.decimals, integer, fraction);
    // Padding comes before grouping so that the added zeros are grouped too: 12 under "0,000"
    // gives "0,012".
    if (static_cast<int>(integer.size()) < section.integerZeros)
        integer.insert(0, static_cast<size_t>(section.integerZeros) - integer.size(), L'0');
    if (section.thousands)
        integer = Grouped(integer);

    // Trailing "#" places show no zero.
    int shown = section.decimals;
    int place = section.decimals;
    // Walks back from the last place and stops at a "0" placeholder or a digit other than zero.
    // For 1.5 under "0.0##" the fraction is "500", and shown drops from 3 to 1, giving "1.5".
    for (auto it = section.tokens.rbegin(); it != section.tokens.rend(); ++it) {
        if (it->kind != Token::FractionDigit)
            continue;
        --place;
        if (it->placeholder == L'0' || fraction[static_cast<size_t>(place)] != L'0')
            break;
        shown = place;
    }

    bool hasInteger = false;
    for (const Token& token : section.tokens)
        hasInteger = hasInteger || token.kind == Token::Integer;

    std::wstring out;
    place = 0;
    for (const Token& token : section.tokens) {
        switch (token.kind) {
        case Token::Literal:
            out += token.text;
            break;
        case Token::Integer:
            out += integer;
            break;
        case Token::Point:
            // A section such as ".00" has no Integer token, so the integer digits are written
            // before the point: 12.5 gives "12.50" and not ".50".
            if (!hasInteger)
                out += integer;
            out += L'.';
            break;
        case Token::FractionDigit:
            if (place < shown)
                out += fraction[static_cast<size_t>(place)];
            // Advances for hidden places too, so that the index stays in step with the tokens.
            ++place;
            break;
        }
    }
    // The comma is in the set because the integer may already be grouped. A negative value that
    // rounds to nothing loses its minus: -0.004 under "0.00" gives "0.00".
    const bool roundsToZero = integer.find_first_not_of(L"0,") == std::wstring::npos &&
                              fraction.find_first_not_of(L'0') == std::wstring::npos;
    if (withSign && !roundsToZero)
        out.insert(0, 1, L'-');
    return out;
}

} // namespace

CString RenderNumberFormat(const CString& value, const CString& format)
{
    Decimal number;
    if (format.IsEmpty() || !ParseDecimal(value.str(), number))
        return value;
    const std::vector<std::wstring> sections = SplitSections(format.str());
    // Worked out before the sign is cleared; "-0" counts as zero, so it can reach the third
    // section.
    const bool negative = number.negative && !IsZero(number);
    number.negative = false;
    // A negative section gets no automatic minus, since its own literals express the sign: -5
    // under "0;(0)" gives "(5)".
    if (negative && sections.size() >= 2)
        return CString(RenderSection(ParseSection(sections[1]), number, false));
    // The choice rests on the value before rounding, so 0.001 takes the first section even if it
    // will show as zero there.
    if (IsZero(number) && sections.size() >= 3)
        return CString(RenderSection(ParseSection(sections[2]), number, false));
    return CString(RenderSection(ParseSection(sections[0]), number, negative));
}
