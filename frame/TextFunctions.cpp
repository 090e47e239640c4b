/*
 * Converts between UTF-8 and wide text, splits strings, checks identifiers and tells a document's
 * kind from its id. Both public splitters run through Split and differ only in whether empty
 * pieces are kept. Nothing is remembered between calls; results go back by value or into the
 * caller's object.
 */
#include "frame/TextFunctions.h"

#include <cwchar>

#include "platform/core/Utf.h"

std::wstring Utf8ToWide(const std::string& utf8)
{
    return Utf8ToWideText(utf8);
}

std::string WideToUtf8(const wchar_t* wide)
{
    if (!wide)
        return std::string();
    return WideToUtf8Text(wide, std::wcslen(wide));
}

void BstrToCString(const wchar_t* bstr, CString& out)
{
    out.Empty();
    if (bstr && *bstr)
        out = bstr;
}

namespace {

// Only the ASCII range counts, so full-width and other Unicode digits are refused in identifiers
// and do not protect a dash in Split.
bool IsAsciiDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

bool IsAsciiLetter(wchar_t ch)
{
    return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z');
}

int Split(const CString& text, const CString& delimiter, CStringArray& pieces, bool keepEmpty)
{
    if (delimiter.IsEmpty())
        return 0;
    // The result is 1 even when an empty text adds no piece, so it is no count of what was
    // appended.
    if (text.Find(delimiter) < 0) {
        if (keepEmpty || !text.IsEmpty())
            pieces.Add(text);
        return 1;
    }
    // A negative number after a "-" delimiter stays one piece.
    const bool dashBeforeDigitIsKept = delimiter == L"-";
    const int length = text.GetLength();
    int pieceStart = 0;
    int searchFrom = 0;
    for (;;) {
        const int at = text.Find(delimiter, searchFrom);
        if (at < 0)
            break;
        // Only the search moves on; pieceStart stays, so the dash remains inside the piece. In
        // "1-2--3" the dash at 1 is passed over, the one at 3 splits off "1-2", and the one at 4
        // stays in "-3".
        if (dashBeforeDigitIsKept && at + 1 < length && IsAsciiDigit(text.GetAt(at + 1))) {
            searchFrom = at + 2;
            continue;
        }
        const CString piece = text.Mid(pieceStart, at - pieceStart);
        if (keepEmpty || !piece.IsEmpty())
            pieces.Add(piece);
        pieceStart = at + delimiter.GetLength();
        searchFrom = pieceStart;
    }
    const CString rest = text.Mid(pieceStart);
    if (keepEmpty || !rest.IsEmpty())
        pieces.Add(rest);
    // Elements the caller already had in the array are counted too.
    return pieces.GetSize();
}

} // namespace

int SplitString(const CString& text, const CString& delimiter, CStringArray& pieces)
{
    return Split(text, delimiter, pieces, false);
}

int SplitStringKeepEmpty(const CString& text, const CString& delimiter, CStringArray& pieces)
{
    return Split(text, delimiter, pieces, true);
}

bool IsValidFieldId(const CString& id)
{
    CString trimmed = id;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    for (int i = 0; i < trimmed.GetLength(); ++i) {
        const wchar_t ch = trimmed.GetAt(i);
        if (!IsAsciiLetter(ch) && !IsAsciiDigit(ch) && ch != L'_')
            return false;
    }
    // Beginning with a letter also rules out an identifier of digits alone.
    return IsAsciiLetter(trimmed.GetAt(0));
}

void AppendWildcard(CString& text)
{
    if (text.IsEmpty() || text.Right(1) == L"*")
        return;
    text += L'*';
}

int DocumentKindFromId(const CString& id)
{
    struct Prefix {
        const wchar_t* text;
        int kind;
    };
    static const Prefix kPrefixes[] = {
        {L"qvd_", DocumentKindTableMetadata}, {L"bdv_", DocumentKindDataView}, {L"qvct_", DocumentKindCodeTable},
        {L"qves_", DocumentKindEasySearch},   {L"qvm_", DocumentKindForm},
    };
    for (const Prefix& prefix : kPrefixes) {
        // A prefix further inside does not count: "my_qvd_1" finds it at 3 and goes on.
        if (id.Find(prefix.text) == 0)
            return prefix.kind;
    }
    return DocumentKindUnknown;
}

bool ContainsIgnoringCase(CString text, CString part)
{
    // Both parameters are copies, so the caller's texts keep their case.
    text.MakeLower();
    part.MakeLower();
    return text.Find(part) >= 0;
}
