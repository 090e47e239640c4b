#pragma once
// Wide text with the operations and semantics of the MFC string the
// designers are written against. Storage is std::wstring (UTF-32 on Linux),
// so a CString and a binding's std::wstring convert at no cost.

#include <algorithm>
#include <cstdarg>
#include <string>
#include <vector>

#include "platform/core/ResourceIds.h"

class CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(const wchar_t* text, int length) : m_text(text ? std::wstring(text, std::max(length, 0)) : std::wstring())
    {
    }
    CString(const std::wstring& text) : m_text(text) {}
    CString(std::wstring&& text) : m_text(std::move(text)) {}
    CString(wchar_t ch, int repeat = 1) : m_text(repeat > 0 ? repeat : 0, ch) {}
    // Narrow text is taken as UTF-8 (the designers' "ANSI" conversions).
    CString(const char* utf8);
    CString(const std::string& utf8);

    // Access
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    wchar_t operator[](int index) const { return GetAt(index); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    operator const wchar_t*() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }

    // Writable buffer of at least minLength characters; ReleaseBuffer ends
    // the text at the first NUL (or at newLength when given).
    wchar_t* GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);

    // Assignment and concatenation
    CString& operator=(const wchar_t* text);
    CString& operator=(const std::wstring& text);
    CString& operator=(wchar_t ch);
    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t ch);
    void Append(const wchar_t* text) { *this += text; }
    void AppendChar(wchar_t ch) { *this += ch; }

    // Comparison: Compare is ordinal; CompareNoCase ignores case.
    int Compare(const wchar_t* text) const;
    int CompareNoCase(const wchar_t* text) const;

    // Extraction (indexes and counts are clamped as MFC clamps them)
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const wchar_t* chars) const;
    CString SpanExcluding(const wchar_t* chars) const;

    // Searching: -1 when not found
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int FindOneOf(const wchar_t* chars) const;
    int ReverseFind(wchar_t ch) const;

    // Modification; Replace and Remove return how many they changed,
    // Insert and Delete the new length.
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Trimming: without an argument, white space
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* chars);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* chars);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* chars);

    // The next token after `start` delimited by any of `delimiters`; leading
    // delimiters are skipped. At the end, returns an empty text and sets
    // start to -1.
    CString Tokenize(const wchar_t* delimiters, int& start) const;

    // printf-style formatting with MFC's wide conventions: %s and %c take
    // wide text, %S and %C narrow (UTF-8). CString and std::wstring
    // arguments may be passed as they are.
    template <class... Args> void Format(const wchar_t* format, const Args&... args)
    {
        m_text = FormatText(format, PassArg(args)...);
    }
    template <class... Args> void Format(StringId format, const Args&... args)
    {
        CString pattern;
        pattern.LoadString(format);
        m_text = FormatText(pattern.GetString(), PassArg(args)...);
    }
    template <class... Args> void AppendFormat(const wchar_t* format, const Args&... args)
    {
        m_text += FormatText(format, PassArg(args)...);
    }
    void FormatV(const wchar_t* format, va_list args);

    // The text of a string-table entry; false (and empty) when there is none.
    bool LoadString(StringId id);

    // The text as UTF-8.
    std::string ToUtf8() const;

private:
    static std::wstring FormatText(const wchar_t* format, ...);
    template <class T> static const T& PassArg(const T& value) { return value; }
    static const wchar_t* PassArg(const CString& value) { return value.GetString(); }
    static const wchar_t* PassArg(const std::wstring& value) { return value.c_str(); }
    static const char* PassArg(const std::string& value) { return value.c_str(); }

    std::wstring m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const wchar_t* b);
CString operator+(const wchar_t* a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const wchar_t* b);
bool operator==(const wchar_t* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const wchar_t* b);
bool operator!=(const wchar_t* a, const CString& b);
bool operator<(const CString& a, const CString& b);

// A growable array of texts.
class CStringArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    void SetSize(int size) { m_items.resize(size > 0 ? size : 0); }
    int Add(const CString& text);
    void Append(const CStringArray& other);
    void Copy(const CStringArray& other) { m_items = other.m_items; }
    const CString& GetAt(int index) const;
    CString& ElementAt(int index);
    void SetAt(int index, const CString& text) { ElementAt(index) = text; }
    void SetAtGrow(int index, const CString& text);
    void InsertAt(int index, const CString& text, int count = 1);
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { m_items.clear(); }
    const CString& operator[](int index) const { return GetAt(index); }
    CString& operator[](int index) { return ElementAt(index); }

    std::vector<CString>::const_iterator begin() const { return m_items.begin(); }
    std::vector<CString>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<CString> m_items;
};

// The zero-based piece `index` of `full` between separators; empty pieces
// count. False when there are fewer pieces.
bool AfxExtractSubString(CString& piece, const wchar_t* full, int index, wchar_t separator = L'\n');

typedef const wchar_t* LPCTSTR;
typedef wchar_t* LPTSTR;
typedef wchar_t TCHAR;
#ifndef _T
#define _T(x) L##x
#endif
