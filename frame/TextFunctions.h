#pragma once
// Text helpers shared by the designers: conversions, splitting, the rule for
// field identifiers, wildcards and document kinds by id prefix.

#include <string>

#include "platform/core/CString.h"

// UTF-8 -> wide; ill-formed bytes become U+FFFD.
std::wstring Utf8ToWide(const std::string& utf8);
// Wide text up to its terminating zero -> UTF-8; empty for null.
std::string WideToUtf8(const wchar_t* wide);

// An automation string (may be null) into `out`; `out` is emptied first.
void BstrToCString(const wchar_t* bstr, CString& out);

// Whether `text` holds `part`, both taken in lower case (the table filters).
bool ContainsIgnoringCase(CString text, CString part);

// Splits `text` at each `delimiter` and appends the non-empty pieces to
// `pieces`. A "-" delimiter followed by a digit is no split point ("1-2--3"
// gives "1-2" and "-3"). Returns 0 for an empty delimiter, 1 when the
// delimiter does not occur (appending the text unless it is empty), else the
// element count of `pieces`.
int SplitString(const CString& text, const CString& delimiter, CStringArray& pieces);
// The same, but empty pieces are appended too.
int SplitStringKeepEmpty(const CString& text, const CString& delimiter, CStringArray& pieces);

// A field identifier, white space around it ignored: not empty, only ASCII
// letters, digits and "_", not digits alone, and beginning with a letter.
bool IsValidFieldId(const CString& id);

// Appends "*" unless the text is empty or already ends with one.
void AppendWildcard(CString& text);

enum DocumentKind {
    DocumentKindUnknown = 0,
    DocumentKindTableMetadata = 1, // "qvd_"
    DocumentKindDataView = 2,      // "bdv_"
    DocumentKindCodeTable = 3,     // "qvct_"
    DocumentKindEasySearch = 4,    // "qves_"
    DocumentKindForm = 5,          // "qvm_"
};

// The kind of a repository object by the prefix of its id (case-sensitive).
int DocumentKindFromId(const CString& id);
