/*
 * Appends a table for the picked document to the chosen list of the form, then fetches the
 * document's text and parses it into that entry, taking the entry out again when either step
 * fails. Fetching and parsing find the table only as the last of its list, so nothing else may be
 * appended in between. The form pointer must be set before any call.
 */
#include "designers/workflow/WfProcessControl.h"

#include "designers/workflow/WfProcessObject.h"
#include "designers/workflow/WfTaskTables.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

using DevicesForm::HostProcAs;

namespace {

template <class Tables> bool HasMetadata(const Tables& tables, const CString& id)
{
    for (const auto& table : tables) {
        if (table.m_Meta.m_strName == id)
            return true;
    }
    return false;
}

template <class Table, class Tables> void AppendTable(Tables& tables, const CString& id, const CString& name)
{
    Table table;
    table.m_Meta.m_strName = id;
    table.m_Meta.m_strCaption = name;
    tables.push_back(table);
}

} // namespace

bool CWfProcessControl::AddTable(CWnd* parent, CString& id, CString& name, CString& error, bool business)
{
    CWfProcessObject* document = GetWfProcessObject();
    auto pick = HostProcAs<PickObjectProc>(document->m_pfnPickObject);
    CString extra;
    // A host without the callback ends like a cancelled choice: false, with the error text
    // untouched.
    if (!pick || !pick(parent, document->m_pHostContext, PickTableMetadata, CString(), id, name, extra))
        return false;
    // Only the chosen list is searched, so one document may stand in both the business and the
    // added-info list.
    const bool used =
        business ? HasMetadata(m_pForm->m_vecProcessTables, id) : HasMetadata(m_pForm->m_vecAddedInfoTables, id);
    if (used) {
        error = L"元数据已经存在，请重新选择。";
        return false;
    }
    if (business)
        AppendTable<DevicesForm::CTableProcess>(m_pForm->m_vecProcessTables, id, name);
    else
        AppendTable<DevicesForm::CTableProcAddedInfo>(m_pForm->m_vecAddedInfoTables, id, name);
    if (!FetchTableFields(id, error, business)) {
        // The entry was appended before its fields were known; without this a table lacking them
        // would stay in the form.
        RemoveLastTable(business);
        return false;
    }
    return true;
}

bool CWfProcessControl::FetchTableFields(const CString& id, CString& error, bool business)
{
    std::string text;
    if (!FetchTableMetadata(*GetWfProcessObject(), id, text, error)) {
        // The fixed text replaces whatever the fetch put into the error.
        error = kFetchMetadataFailedText;
        return false;
    }
    return ParseTableFields(text, error, business);
}

bool CWfProcessControl::ParseTableFields(const std::string& text, CString& error, bool business)
{
    if (text.empty())
        return false;
    const MetadataParseResult result = ParseTableMetadata(text, LastTable(business), TaskTableParseOptions(true));
    if (!result.read) {
        error = kParseMetadataFailedText;
        return false;
    }
    return result.complete;
}

// The list must not be empty, and the reference holds only until the list next grows or loses this
// entry.
DevicesForm::CTable& CWfProcessControl::LastTable(bool business)
{
    if (business)
        return m_pForm->m_vecProcessTables.back();
    return m_pForm->m_vecAddedInfoTables.back();
}

void CWfProcessControl::RemoveLastTable(bool business)
{
    if (business)
        m_pForm->m_vecProcessTables.pop_back();
    else
        m_pForm->m_vecAddedInfoTables.pop_back();
}
