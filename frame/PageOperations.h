#pragma once
// Page-operation keywords. A page-operation text is a free list of keywords,
// each found by a case-sensitive substring search.

#include <string>

enum PageOperation {
    PageOperationAll = 0, // "All", but not "AllNoList"
    PageOperationAllNoList = 1,
    PageOperationDelete = 2,
    PageOperationDetail = 3,
    PageOperationInsert = 4,
    PageOperationList = 5, // also found inside "AllNoList"
    PageOperationNone = 6,
    PageOperationUpdate = 7,
};

// Whether the text holds the keyword of `operation`; false for an empty text
// or an unknown code.
bool HasPageOperation(const std::wstring& text, int operation);

// Sets each flag to 1 when its page is named: "All" names all five,
// "AllNoList" all but the list.
void ParsePageOperations(const std::wstring& text, int& list, int& insert, int& update, int& detail, int& del);
