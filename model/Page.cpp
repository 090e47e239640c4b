/*
 * Maps page-kind codes to names and back, and keeps the settings that the page classes share. User
 * scripts pass through GetItems and SetItems, which convert between full records and plain type
 * and path pairs. Derived pages call Reset and IsBaseDefault from their own Reset and IsDefault.
 */
#include "model/Page.h"

namespace DevicesForm {

CString PageKindName(int kind)
{
    switch (kind) {
    case PageList:
        return L"List";
    case PageInsert:
        return L"Insert";
    case PageUpdate:
        return L"Update";
    case PageDetail:
        return L"Detail";
    case PageCustom:
        return L"Custom";
    default:
        return CString();
    }
}

int PageKindFromName(const CString& text)
{
    // The first hit wins: a text holding both "Update" and "List" gives PageUpdate.
    if (text.Find(L"Update") >= 0)
        return PageUpdate;
    if (text.Find(L"Detail") >= 0)
        return PageDetail;
    if (text.Find(L"Custom") >= 0)
        return PageCustom;
    if (text.Find(L"List") >= 0)
        return PageList;
    return PageNone;
}

CPage::CPage()
{
    Reset();
}

void CPage::Reset()
{
    m_bIsDialog = false;
    m_bShowTitle = true;
    m_nDataType = -1;
    m_vecScripts.clear();
    m_bCollapseLast = false;
    m_nCollapsePosition = -1;
}

void CPage::GetItems(ScriptEntries& entries) const
{
    if (m_vecScripts.empty())
        return;
    entries.clear();
    for (const PageItem& item : m_vecScripts) {
        if (!item.m_strPath.IsEmpty())
            entries.emplace_back(item.m_nType, item.m_strPath);
    }
}

void CPage::SetItems(const ScriptEntries& entries)
{
    // An entry the user left as it was keeps what the document said of it.
    std::vector<PageItem> scripts;
    // Entries match by index, type and path together; a changed or added one gets a new record
    // with m_bRead false.
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (i < m_vecScripts.size() && m_vecScripts[i].m_nType == entry.first &&
            m_vecScripts[i].m_strPath == entry.second)
            scripts.push_back(m_vecScripts[i]);
        else
            scripts.push_back(PageItem{entry.first, entry.second, 1});
    }
    // Replaced only now, because the loop still reads the old records.
    m_vecScripts = std::move(scripts);
}

bool CPage::IsBaseDefault() const
{
    // The data type, collapse settings, template and caption slots do not count.
    static const CPage fresh;
    return m_bIsDialog == fresh.m_bIsDialog && m_bShowTitle == fresh.m_bShowTitle && m_vecScripts.empty();
}

} // namespace DevicesForm
