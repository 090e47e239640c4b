#include "platform/core/CString.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "platform/core/Exceptions.h"
#include "platform/core/StringTable.h"
#include "platform/core/Utf.h"

namespace {

bool IsOneOf(wchar_t ch, const wchar_t* chars)
{
    return chars && std::wcschr(chars, ch) != nullptr && ch != L'\0';
}

// MFC's wide Format takes %s and %c as wide and %S and %C as narrow; the C
// library's wide printf takes %s as narrow. Rewrite the conversions so that
// vswprintf reads the arguments the way the caller passed them.
std::wstring ToCLibraryFormat(const wchar_t* format)
{
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%')
            continue;
        ++p;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        // flags, width, precision
        while (*p && std::wcschr(L"-+ #0123456789.*", *p))
            out += *p++;
        // Explicit size prefixes are kept as they are.
        bool sized = false;
        while (*p && std::wcschr(L"hlLqjzt", *p)) {
            out += *p++;
            sized = true;
        }
        // MFC's I64 prefix
        if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
            out += L"ll";
            p += 3;
            sized = true;
        }
        if (!*p)
            break;
        if (!sized && (*p == L's' || *p == L'c')) {
            out += L'l';
            out += *p;
        } else if (!sized && (*p == L'S' || *p == L'C')) {
            out += static_cast<wchar_t>(std::towlower(*p));
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

CString::CString(const char* utf8) : m_text(utf8 ? Utf8ToWideText(utf8) : std::wstring()) {}

CString::CString(const std::string& utf8) : m_text(Utf8ToWideText(utf8)) {}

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

wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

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

int CString::Compare(const wchar_t* text) const
{
    const int c = std::wcscmp(m_text.c_str(), text ? text : L"");
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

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

CString CString::Mid(int first, int count) const
{
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= GetLength())
        return CString();
    count = std::min(count, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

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

int CString::Insert(int index, wchar_t ch)
{
    const wchar_t text[2] = {ch, L'\0'};
    return Insert(index, text);
}

int CString::Insert(int index, const wchar_t* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text)
        m_text.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = std::max(index, 0);
    if (count > 0 && index < GetLength())
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(std::min(count, GetLength() - index)));
    return GetLength();
}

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

CString CString::Tokenize(const wchar_t* delimiters, int& start) const
{
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    if (!delimiters || !*delimiters) {
        const int from = start;
        start = GetLength();
        return Mid(from);
    }
    const wchar_t* place = m_text.c_str() + start;
    const size_t skip = std::wcsspn(place, delimiters);
    if (static_cast<size_t>(start) + skip >= m_text.size()) {
        start = -1;
        return CString();
    }
    const int from = start + static_cast<int>(skip);
    const int length = static_cast<int>(std::wcscspn(m_text.c_str() + from, delimiters));
    start = from + length + 1;
    return Mid(from, length);
}

void CString::FormatV(const wchar_t* format, va_list args)
{
    const std::wstring fmt = ToCLibraryFormat(format ? format : L"");
    std::vector<wchar_t> buf(256);
    for (;;) {
        va_list copy;
        va_copy(copy, args);
        const int n = std::vswprintf(buf.data(), buf.size(), fmt.c_str(), copy);
        va_end(copy);
        if (n >= 0 && static_cast<size_t>(n) < buf.size()) {
            m_text.assign(buf.data(), static_cast<size_t>(n));
            return;
        }
        // vswprintf reports neither the needed size nor the reason for a
        // failure; give up on a bad pattern once the buffer is absurdly big.
        if (buf.size() > (1u << 20)) {
            m_text.clear();
            return;
        }
        buf.resize(buf.size() * 4);
    }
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

bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }

int CStringArray::Add(const CString& text)
{
    m_items.push_back(text);
    return GetSize() - 1;
}

void CStringArray::Append(const CStringArray& other)
{
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
}

const CString& CStringArray::GetAt(int index) const
{
    return CheckedAt(m_items, static_cast<size_t>(index));
}

CString& CStringArray::ElementAt(int index)
{
    return CheckedAt(m_items, static_cast<size_t>(index));
}

void CStringArray::SetAtGrow(int index, const CString& text)
{
    if (index < 0)
        return;
    if (index >= GetSize())
        SetSize(index + 1);
    m_items[static_cast<size_t>(index)] = text;
}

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
