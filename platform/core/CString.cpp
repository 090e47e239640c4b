/*
 * Implements a string class with the MFC interface over a std::wstring, a string array and a
 * function that picks one field of a separated text. Positions and counts out of range are mostly
 * clamped or answered with an empty result, and null text mostly counts as empty. Narrow text is
 * taken and given as UTF-8. Formatting does not hand the whole pattern to the C library: FormatV
 * walks it, ParseConversion reads each conversion, and AppendConversion fetches the argument and
 * prints it alone through swprintf. The argument list is shared by these steps, so each must take
 * exactly what the pattern calls for.
 */
#include "platform/core/CString.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "platform/core/Exceptions.h"
#include "platform/core/StringTable.h"
#include "platform/core/Utf.h"

namespace {

// wcschr also finds the terminator of `chars`, so without the last test a zero character inside
// the text would count as a member.
bool IsOneOf(wchar_t ch, const wchar_t* chars)
{
    return chars && std::wcschr(chars, ch) != nullptr && ch != L'\0';
}

// One conversion of a pattern: "%-8.3ls" ends up as flags "-", width 8,
// precision 3, size "l", conversion 's'.
struct Conversion {
    std::wstring flags;
    // -1 means that the pattern gave none. For the precision this differs from 0, which "%.f" asks
    // for.
    int width = -1;
    int precision = -1;
    std::wstring size;
    wchar_t type = 0;
};

// Reads the conversion after a '%'; `p` then points at its last character.
// '*' widths and precisions are taken from the arguments.
bool ParseConversion(const wchar_t*& p, va_list& args, Conversion& c)
{
    while (*p && std::wcschr(L"-+ #0", *p))
        c.flags += *p++;
    if (*p == L'*') {
        c.width = va_arg(args, int);
        // A negative '*' width means left-justified, as in C: -8 becomes the flag "-" and width 8.
        if (c.width < 0) {
            c.flags += L'-';
            c.width = -c.width;
        }
        ++p;
    } else {
        // Starts at 0 only when a digit follows, so a missing width stays -1. "12" runs 0, 1, 12.
        // A leading zero never gets here, since it was taken as a flag above.
        for (c.width = *p >= L'0' && *p <= L'9' ? 0 : -1; *p >= L'0' && *p <= L'9'; ++p)
            c.width = c.width * 10 + (*p - L'0');
    }
    if (*p == L'.') {
        ++p;
        c.precision = 0;
        if (*p == L'*') {
            // A negative value is left as it is: Spec then writes no precision, which is what C
            // asks for.
            c.precision = va_arg(args, int);
            ++p;
        }
        for (; *p >= L'0' && *p <= L'9'; ++p)
            c.precision = c.precision * 10 + (*p - L'0');
    }
    // MFC's I64 prefix is the C library's ll.
    if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
        c.size = L"ll";
        p += 3;
    }
    while (*p && std::wcschr(L"hlLqjzt", *p))
        c.size += *p++;
    c.type = *p;
    // False when the pattern ends inside the conversion. `p` is then at the terminator and the
    // caller must not step past it.
    return *p != L'\0';
}

// The conversion rebuilt for the C library's wide printf, with `type` and
// `size` in place of the pattern's own.
std::wstring Spec(const Conversion& c, const wchar_t* size, wchar_t type)
{
    // Flags "-", width 8 and precision 3 with size "l" and type 's' give "%-8.3ls". A '*' was
    // already replaced by its number, so the result needs just one argument.
    std::wstring spec = L"%" + c.flags;
    if (c.width >= 0)
        spec += std::to_wstring(c.width);
    if (c.precision >= 0)
        spec += L"." + std::to_wstring(c.precision);
    return spec + size + type;
}

// The type of `value` must be the one `spec` names, as swprintf cannot check it. The buffer grows
// from 64 to 256 to 1024 and so on, so a result of 300 characters fits at the third try. On giving
// up, nothing is appended.
template <class T> void AppendPrinted(std::wstring& out, const std::wstring& spec, T value)
{
    std::vector<wchar_t> buf(64);
    for (;;) {
        const int n = std::swprintf(buf.data(), buf.size(), spec.c_str(), value);
        if (n >= 0 && static_cast<size_t>(n) < buf.size()) {
            out.append(buf.data(), static_cast<size_t>(n));
            return;
        }
        // swprintf reports neither the needed size nor the reason for a
        // failure; give up once the buffer is absurdly big.
        if (buf.size() > (1u << 24))
            return;
        buf.resize(buf.size() * 4);
    }
}

// Text arguments go through the C library as wide text only: its narrow
// conversions would follow the process locale (under the C locale a single
// non-ASCII byte empties the whole result). MFC's wide Format takes %s and
// %c as wide, %S and %C (and %hs, %hc) as narrow; narrow text is UTF-8.
void AppendConversion(std::wstring& out, const Conversion& c, va_list& args)
{
    const bool sizedWide = c.size == L"l" || c.size == L"w";
    // So "%s", "%ls" and "%lS" read wide text, while "%S" and "%hs" read narrow text.
    const bool narrowText = c.size == L"h" || c.size == L"hh" || ((c.type == L'S' || c.type == L'C') && !sizedWide);
    switch (c.type) {
    case L's':
    case L'S': {
        if (narrowText) {
            const char* text = va_arg(args, const char*);
            // Converted before printing, so a width or precision counts wide characters and cannot
            // cut a UTF-8 sequence in half.
            const std::wstring wide = Utf8ToWideText(text ? text : "(null)");
            AppendPrinted(out, Spec(c, L"l", L's'), wide.c_str());
        } else {
            const wchar_t* text = va_arg(args, const wchar_t*);
            AppendPrinted(out, Spec(c, L"l", L's'), text ? text : L"(null)");
        }
        return;
    }
    case L'c':
    case L'C': {
        // Characters are promoted to int when passed through "...", so int is the type to fetch.
        const int value = va_arg(args, int);
        // A narrow character is a byte: ASCII, or Latin-1 as the byte's value.
        const wint_t ch =
            narrowText ? static_cast<wint_t>(static_cast<unsigned char>(value)) : static_cast<wint_t>(value);
        AppendPrinted(out, Spec(c, L"l", L'c'), ch);
        return;
    }
    case L'd':
    case L'i':
        // The size decides which type is fetched, and it must be the one the caller passed; a
        // wrong width would also misplace the arguments that follow. An "h" argument arrives as
        // int, and the size stays in the spec so that swprintf narrows it.
        if (c.size == L"ll" || c.size == L"L" || c.size == L"q" || c.size == L"j")
            AppendPrinted(out, Spec(c, L"ll", c.type), static_cast<long long>(va_arg(args, long long)));
        else if (c.size == L"l" || c.size == L"z" || c.size == L"t")
            AppendPrinted(out, Spec(c, L"l", c.type), va_arg(args, long));
        else
            AppendPrinted(out, Spec(c, c.size.c_str(), c.type), va_arg(args, int));
        return;
    case L'o':
    case L'u':
    case L'x':
    case L'X':
        if (c.size == L"ll" || c.size == L"L" || c.size == L"q" || c.size == L"j")
            AppendPrinted(out, Spec(c, L"ll", c.type), va_arg(args, unsigned long long));
        else if (c.size == L"l" || c.size == L"z" || c.size == L"t")
            AppendPrinted(out, Spec(c, L"l", c.type), va_arg(args, unsigned long));
        else
            AppendPrinted(out, Spec(c, c.size.c_str(), c.type), va_arg(args, unsigned int));
        return;
    case L'e':
    case L'E':
    case L'f':
    case L'F':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
        // A float is promoted to double when passed, so only "L" fetches another type, and any
        // other size is dropped.
        if (c.size == L"L")
            AppendPrinted(out, Spec(c, L"L", c.type), va_arg(args, long double));
        else
            AppendPrinted(out, Spec(c, L"", c.type), va_arg(args, double));
        return;
    case L'p':
        AppendPrinted(out, Spec(c, L"", L'p'), va_arg(args, void*));
        return;
    // The argument is still fetched, so that the conversions after it read their own.
    case L'n':
        // Writing through an argument is never wanted from a pattern.
        va_arg(args, void*);
        return;
    default:
        // Not a conversion: kept as written.
        out += L'%';
        out += c.flags;
        out += c.type;
        return;
    }
}

} // namespace

CString::CString(const char* utf8) : m_text(utf8 ? Utf8ToWideText(utf8) : std::wstring()) {}

CString::CString(const std::string& utf8) : m_text(Utf8ToWideText(utf8)) {}

// A position outside the text gives the zero character instead of failing, so loops may look one
// past the end.
wchar_t CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return L'\0';
    return m_text[static_cast<size_t>(index)];
}

void CString::SetAt(int index, wchar_t ch)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<size_t>(index)] = ch;
}

// Grows the text with zero characters and never shrinks it, so until ReleaseBuffer the length is
// that of the buffer, not of what was written. The pointer holds only until the next change that
// reallocates the text.
wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

// A negative length means up to the first zero character: after GetBuffer(260) and writing "abc",
// it cuts the text to 3. A length above the current one is lowered, so this never extends the
// text.
void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(std::wcslen(m_text.c_str()));
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

CString& CString::operator=(const wchar_t* text)
{
    m_text = text ? text : L"";
    return *this;
}

CString& CString::operator=(const std::wstring& text)
{
    m_text = text;
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    if (text)
        m_text += text;
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    m_text += ch;
    return *this;
}

// Brings the result down to -1, 0 or 1, since wcscmp promises only the sign. Null compares as
// empty text, and the comparison ends at the first zero character.
int CString::Compare(const wchar_t* text) const
{
    const int c = std::wcscmp(m_text.c_str(), text ? text : L"");
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Lowers one character at a time by the rules of the C locale in force. The terminator takes part
// as 0, so a text that is the beginning of another sorts before it.
int CString::CompareNoCase(const wchar_t* text) const
{
    const wchar_t* a = m_text.c_str();
    const wchar_t* b = text ? text : L"";
    for (;; ++a, ++b) {
        const wint_t ca = std::towlower(static_cast<wint_t>(*a));
        const wint_t cb = std::towlower(static_cast<wint_t>(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

// A negative `first` becomes 0 without shortening `count`, so Mid(-2, 3) gives the first three
// characters.
CString CString::Mid(int first, int count) const
{
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= GetLength())
        return CString();
    // Compares with what is left rather than adding first and count, which could overflow for a
    // huge count.
    count = std::min(count, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

// The run at the start only: "12ab3" with the digits gives "12". A null set gives an empty text
// here, and the whole text up to a zero character in SpanExcluding.
CString CString::SpanIncluding(const wchar_t* chars) const
{
    return Left(static_cast<int>(std::wcsspn(m_text.c_str(), chars ? chars : L"")));
}

CString CString::SpanExcluding(const wchar_t* chars) const
{
    return Left(static_cast<int>(std::wcscspn(m_text.c_str(), chars ? chars : L"")));
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const size_t pos = m_text.find(ch, static_cast<size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* sub, int start) const
{
    // `start` may equal the length, unlike in the search for a character, because an empty `sub`
    // is found there.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const size_t pos = m_text.find(sub, static_cast<size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* chars) const
{
    if (!chars)
        return -1;
    const size_t pos = m_text.find_first_of(chars);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const
{
    const size_t pos = m_text.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int count = 0;
    // Nothing would change, but the caller still gets the number of matches.
    if (oldCh == newCh)
        return static_cast<int>(std::count(m_text.begin(), m_text.end(), oldCh));
    for (wchar_t& c : m_text) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

// Goes on after each match and never looks into the inserted text, so replacing "aa" by "a" in
// "aaa" gives "aa" and returns 1. An empty `oldText` is refused because the search would not move
// forward. A null `newText` deletes the matches.
int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::wstring from(oldText);
    const std::wstring to(newText ? newText : L"");
    int count = 0;
    std::wstring out;
    size_t pos = 0;
    for (;;) {
        const size_t hit = m_text.find(from, pos);
        if (hit == std::wstring::npos)
            break;
        out.append(m_text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
        ++count;
    }
    // Without a match the text is left alone and the copy is dropped.
    if (count) {
        out.append(m_text, pos, std::wstring::npos);
        m_text = std::move(out);
    }
    return count;
}

int CString::Remove(wchar_t ch)
{
    const size_t before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

// A zero character makes an empty text here, so nothing is inserted.
int CString::Insert(int index, wchar_t ch)
{
    const wchar_t text[2] = {ch, L'\0'};
    return Insert(index, text);
}

// Returns the new length, not the position. An index out of range goes to the nearer end.
int CString::Insert(int index, const wchar_t* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text)
        m_text.insert(static_cast<size_t>(index), text);
    return GetLength();
}

// Returns the length that is left. A count past the end removes the rest, and the subtraction
// avoids an overflow of index + count.
int CString::Delete(int index, int count)
{
    index = std::max(index, 0);
    if (count > 0 && index < GetLength())
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(std::min(count, GetLength() - index)));
    return GetLength();
}

// Maps one character to one character, so the length never changes, even where a language would
// write two capitals for one letter.
CString& CString::MakeUpper()
{
    for (wchar_t& c : m_text)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (wchar_t& c : m_text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::Trim()
{
    // The right side goes first, so fewer characters have to move when the left side is erased.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(wchar_t ch)
{
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::Trim(const wchar_t* chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_text.size() && std::iswspace(static_cast<wint_t>(m_text[i])))
        ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch)
{
    size_t i = 0;
    while (i < m_text.size() && m_text[i] == ch)
        ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(const wchar_t* chars)
{
    size_t i = 0;
    while (i < m_text.size() && IsOneOf(m_text[i], chars))
        ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_text.size();
    while (n > 0 && std::iswspace(static_cast<wint_t>(m_text[n - 1])))
        --n;
    m_text.resize(n);
    return *this;
}

CString& CString::TrimRight(wchar_t ch)
{
    size_t n = m_text.size();
    while (n > 0 && m_text[n - 1] == ch)
        --n;
    m_text.resize(n);
    return *this;
}

CString& CString::TrimRight(const wchar_t* chars)
{
    size_t n = m_text.size();
    while (n > 0 && IsOneOf(m_text[n - 1], chars))
        --n;
    m_text.resize(n);
    return *this;
}

// Call it with `start` at 0 and repeat until `start` is -1. Runs of delimiters count as one, so no
// empty pieces come out. On ",a,,b" the first call returns "a" and sets 3, the second returns "b"
// and sets 6, and the third sets -1.
CString CString::Tokenize(const wchar_t* delimiters, int& start) const
{
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    // Without delimiters the rest is one piece; the next call then ends the loop.
    if (!delimiters || !*delimiters) {
        const int from = start;
        start = GetLength();
        return Mid(from);
    }
    const wchar_t* place = m_text.c_str() + start;
    const size_t skip = std::wcsspn(place, delimiters);
    // Only delimiters are left, so this is the end and not an empty piece.
    if (static_cast<size_t>(start) + skip >= m_text.size()) {
        start = -1;
        return CString();
    }
    const int from = start + static_cast<int>(skip);
    const int length = static_cast<int>(std::wcscspn(m_text.c_str() + from, delimiters));
    // Steps over the delimiter that ended the piece. After the last piece this is one past the
    // length, which the test at the top accepts as the end.
    start = from + length + 1;
    return Mid(from, length);
}

// Works on a copy of the list, so the caller's own is not advanced. The result is built apart and
// moved in last, so an argument may point into this string's own text, as when a string is
// formatted into itself.
void CString::FormatV(const wchar_t* format, va_list args)
{
    std::wstring out;
    va_list rest;
    va_copy(rest, args);
    for (const wchar_t* p = format ? format : L""; *p; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        ++p;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        Conversion conversion;
        // The pattern ended inside a conversion: the unfinished part is dropped and what was built
        // so far is kept. Going on would step past the terminator.
        if (!ParseConversion(p, rest, conversion))
            break;
        AppendConversion(out, conversion, rest);
    }
    va_end(rest);
    m_text = std::move(out);
}

std::wstring CString::FormatText(const wchar_t* format, ...)
{
    CString out;
    va_list args;
    va_start(args, format);
    out.FormatV(format, args);
    va_end(args);
    return out.m_text;
}

bool CString::LoadString(StringId id)
{
    return FindString(id, *this);
}

std::string CString::ToUtf8() const
{
    return WideToUtf8Text(m_text);
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, const wchar_t* b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const wchar_t* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, wchar_t b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(wchar_t a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

// Compares the whole text, including zero characters inside it. The overloads with a plain pointer
// go through Compare, which stops at the first one and takes null as empty.
bool operator==(const CString& a, const CString& b)
{
    return a.str() == b.str();
}
bool operator==(const CString& a, const wchar_t* b)
{
    return a.Compare(b) == 0;
}
bool operator==(const wchar_t* a, const CString& b)
{
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
bool operator!=(const CString& a, const wchar_t* b)
{
    return !(a == b);
}
bool operator!=(const wchar_t* a, const CString& b)
{
    return !(a == b);
}
bool operator<(const CString& a, const CString& b)
{
    return a.str() < b.str();
}

int CStringArray::Add(const CString& text)
{
    m_items.push_back(text);
    return GetSize() - 1;
}

void CStringArray::Append(const CStringArray& other)
{
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
}

// A negative index turns into a huge unsigned one, above any valid position.
const CString& CStringArray::GetAt(int index) const
{
    return CheckedAt(m_items, static_cast<size_t>(index));
}

CString& CStringArray::ElementAt(int index)
{
    return CheckedAt(m_items, static_cast<size_t>(index));
}

// Setting index 5 in an array of 2 grows it to 6 first. A negative index is ignored.
void CStringArray::SetAtGrow(int index, const CString& text)
{
    if (index < 0)
        return;
    if (index >= GetSize())
        SetSize(index + 1);
    m_items[static_cast<size_t>(index)] = text;
}

// An index past the end appends and leaves no gap, unlike SetAtGrow. A count of zero or less
// inserts nothing.
void CStringArray::InsertAt(int index, const CString& text, int count)
{
    index = std::clamp(index, 0, GetSize());
    if (count > 0)
        m_items.insert(m_items.begin() + index, static_cast<size_t>(count), text);
}

void CStringArray::RemoveAt(int index, int count)
{
    if (index < 0 || count <= 0 || index >= GetSize())
        return;
    count = std::min(count, GetSize() - index);
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
}

// Picks a field counted from 0 and, unlike Tokenize, keeps empty ones: in "a,,c" index 1 gives
// true with an empty piece, and index 3 gives false. `piece` is emptied first, so it is empty
// after a failure, and `full` must not point into it.
bool AfxExtractSubString(CString& piece, const wchar_t* full, int index, wchar_t separator)
{
    piece.Empty();
    if (!full || index < 0)
        return false;
    const wchar_t* p = full;
    for (int i = 0; i < index; ++i) {
        p = std::wcschr(p, separator);
        if (!p)
            return false;
        ++p;
    }
    const wchar_t* end = std::wcschr(p, separator);
    piece = end ? CString(p, static_cast<int>(end - p)) : CString(p);
    return true;
}
