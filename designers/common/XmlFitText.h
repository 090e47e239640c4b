#pragma once
// What a host delivers (a column's name or comment, a table's or view's
// name) enters a document only as XML 1.0 can hold it: a character it
// cannot hold (a control character such as U+0001 or a manual line break,
// U+000B) is dropped where the text enters, and the designer says so, since
// a document holding one would never read again.

#include "platform/core/CString.h"

#include <string>

// Whether XML 1.0 holds the character.
inline bool XmlHolds(wchar_t c)
{
    const auto u = static_cast<unsigned long>(c);
    return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD) ||
           (u >= 0x10000 && u <= 0x10FFFF);
}

// `text` without the characters XML cannot hold; true when it held some.
inline bool FitForXml(CString& text)
{
    std::wstring fit;
    fit.reserve(static_cast<size_t>(text.GetLength()));
    for (const wchar_t c : text.str())
        if (XmlHolds(c))
            fit += c;
    if (fit.size() == text.str().size())
        return false;
    text = CString(std::move(fit));
    return true;
}
