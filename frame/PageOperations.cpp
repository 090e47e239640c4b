/*
 * Finds page-operation keywords by plain substring search and turns them into five 0 or 1 flags,
 * with the two "All" forms taking precedence over the single keywords.
 */
#include "frame/PageOperations.h"

namespace {

bool Contains(const std::wstring& text, const wchar_t* keyword)
{
    return text.find(keyword) != std::wstring::npos;
}

} // namespace

bool HasPageOperation(const std::wstring& text, int operation)
{
    if (text.empty())
        return false;
    switch (operation) {
    case PageOperationAll:
        // "AllNoList" contains "All", so a text holding both counts as "AllNoList" only.
        return Contains(text, L"All") && !Contains(text, L"AllNoList");
    case PageOperationAllNoList:
        return Contains(text, L"AllNoList");
    case PageOperationDelete:
        return Contains(text, L"Delete");
    case PageOperationDetail:
        return Contains(text, L"Detail");
    case PageOperationInsert:
        return Contains(text, L"Insert");
    case PageOperationList:
        return Contains(text, L"List");
    case PageOperationNone:
        return Contains(text, L"None");
    case PageOperationUpdate:
        return Contains(text, L"Update");
    default:
        return false;
    }
}

void ParsePageOperations(const std::wstring& text, int& list, int& insert, int& update, int& detail, int& del)
{
    // Clearing first means an empty text, or "None" alone, leaves all five flags at 0.
    list = insert = update = detail = del = 0;
    if (text.empty())
        return;
    if (HasPageOperation(text, PageOperationAll)) {
        list = insert = update = detail = del = 1;
        return;
    }
    // Returning here keeps `list` at 0; the single search below would find "List" inside
    // "AllNoList" and set it.
    if (HasPageOperation(text, PageOperationAllNoList)) {
        insert = update = detail = del = 1;
        return;
    }
    insert = HasPageOperation(text, PageOperationInsert) ? 1 : 0;
    update = HasPageOperation(text, PageOperationUpdate) ? 1 : 0;
    detail = HasPageOperation(text, PageOperationDetail) ? 1 : 0;
    list = HasPageOperation(text, PageOperationList) ? 1 : 0;
    del = HasPageOperation(text, PageOperationDelete) ? 1 : 0;
}
