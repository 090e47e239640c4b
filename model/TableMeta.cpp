/*
 * Answers questions about a table's metadata by walking the field list from the front, so on
 * duplicate names the first field wins. The current field is taken by index and, when the index is
 * out of range, by name. Reset empties the lists but keeps the current-field name, which finds a
 * field again once the list is refilled.
 */
#include "model/TableMeta.h"

#include <algorithm>

namespace DevicesForm {

CTableMeta::CTableMeta()
{
    Reset();
}

void CTableMeta::Reset()
{
    m_strName.Empty();
    m_strCaption.Empty();
    m_nKind = 4;
    m_vecFields.clear();
    m_nCurrentField = -1;
    m_DisplayNames.RemoveAll();
    m_NickNames.RemoveAll();
}

const CFieldItem* CTableMeta::FindField(const CString& name) const
{
    auto found = std::find_if(m_vecFields.begin(), m_vecFields.end(),
                              [&name](const CFieldItem& field) { return field.Name == name; });
    return found == m_vecFields.end() ? nullptr : &*found;
}

CFieldItem* CTableMeta::FindField(const CString& name)
{
    return const_cast<CFieldItem*>(static_cast<const CTableMeta*>(this)->FindField(name));
}

const CFieldItem* CTableMeta::GetCurrentField() const
{
    // With three fields, index 2 gives the last one; -1 or 3 falls through to the search by name.
    if (m_nCurrentField >= 0 && static_cast<size_t>(m_nCurrentField) < m_vecFields.size())
        return &m_vecFields[static_cast<size_t>(m_nCurrentField)];
    return FindField(m_strCurrentFieldName);
}

CFieldItem* CTableMeta::GetCurrentField()
{
    return const_cast<CFieldItem*>(static_cast<const CTableMeta*>(this)->GetCurrentField());
}

CString CTableMeta::DisplayToLabel(const CString& text) const
{
    for (const CFieldItem& field : m_vecFields) {
        if (field.DisplayName == text)
            return field.NickName;
    }
    return CString();
}

CString CTableMeta::LabelToDisplay(const CString& text) const
{
    for (const CFieldItem& field : m_vecFields) {
        if (field.NickName == text)
            return field.DisplayName;
    }
    return CString();
}

bool CTableMeta::IsEmpty()
{
    static const CTableMeta fresh;
    // The kind is compared with a fresh object's, so a changed default needs no change here.
    m_bEmpty = m_strName.IsEmpty() && m_strCaption.IsEmpty() && m_nKind == fresh.m_nKind && m_vecFields.empty() &&
               m_DisplayNames.IsEmpty() && m_NickNames.IsEmpty();
    return m_bEmpty;
}

} // namespace DevicesForm
