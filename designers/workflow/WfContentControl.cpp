/*
 * Appends a table to the form's content list and fills it from a metadata document picked through
 * the host. AddTable picks, refuses a duplicate and appends; FetchMetaData gets the text, and
 * ParseMetaData reads it into the last table, which is why the append comes before the fetch.
 */
#include "designers/workflow/WfContentControl.h"

#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfTaskTables.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

using DevicesForm::CTableContent;
using DevicesForm::HostProcAs;

namespace {
constexpr int kListStyleNone = 2;
constexpr int kActionDetail = 0;
} // namespace

bool CWfContentControl::AddTable(CWnd* dialog, CString& id, CString& name, CString& error)
{
    CWfContentObject* document = GetWfContentObject();
    auto pick = HostProcAs<PickObjectProc>(document->m_pfnPickObject);
    CString extra;
    // A missing callback ends like a cancelled choice: false, with the error text untouched.
    if (!pick || !pick(dialog, document->m_pHostContext, PickTableMetadata, CString(), id, name, extra))
        return false;
    for (const CTableContent& table : m_pForm->m_vecContentTables) {
        if (table.m_Meta.m_strName == id) {
            error = L"元数据已经存在，请重新选择。";
            return false;
        }
    }
    CTableContent table;
    table.m_nLayout = kListStyleNone;
    table.m_nFieldSource = kActionDetail;
    table.m_Meta.m_strName = id;
    table.m_Meta.m_strCaption = name;
    table.m_strTitle = name;
    m_pForm->m_vecContentTables.push_back(table);
    if (!FetchMetaData(id, error)) {
        // Takes the half-made table off again, so a failed fetch or parse leaves the list as it
        // was.
        m_pForm->m_vecContentTables.pop_back();
        return false;
    }
    return true;
}

bool CWfContentControl::FetchMetaData(const CString& id, CString& error)
{
    std::string text;
    if (!FetchTableMetadata(*GetWfContentObject(), id, text, error)) {
        // Replaces whatever text the helper reported with the fixed one.
        error = kFetchMetadataFailedText;
        return false;
    }
    return ParseMetaData(text, error);
}

bool CWfContentControl::ParseMetaData(const std::string& text, CString& error)
{
    if (text.empty())
        return false;
    const MetadataParseResult result =
        ParseTableMetadata(text, m_pForm->m_vecContentTables.back(), TaskTableParseOptions(true));
    if (!result.read) {
        error = kParseMetadataFailedText;
        return false;
    }
    // Metadata that was read but is not complete fails too, and AddTable then drops the table.
    return result.complete;
}
