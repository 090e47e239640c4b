#include "frame/DevicesFormControl.h"

#include "designers/common/TableMetadataParse.h"
#include "frame/DocumentObjects.h"
#include "frame/HostCallbacks.h"
#include "model/XsdObject.h"

using namespace DevicesForm;

namespace {

constexpr const wchar_t* kMetadataPickRejected = L"主表选择元数据不能与从表相同，请重新选择。";

CXsdObject& Host()
{
    return *GetModuleDocument();
}

// The pickers take the document's table name and its fields with their
// three names only; a field without a display text is listed by its nick
// name, so that the list stays aligned with the fields. A text that cannot
// be read leaves the table as it was.
MetadataParseOptions PickerOptions()
{
    MetadataParseOptions options;
    options.listFallbackDisplayNames = true;
    options.sourceKind = false;
    return options;
}

} // namespace

bool CDevicesFormControl::SelectMetaData(CWnd* owner, CString& id, CString& name, CString& error)
{
    CXsdObject& host = Host();
    auto pick = HostProcAs<PickObjectProc>(host.m_pfnPickObject);
    CString hostError;
    if (!pick || !pick(owner, host.m_pHostContext, PickTableMetadata, m_pForm->m_MainTable.m_Meta.m_strName, id, name,
                       hostError))
        return false;
    if (m_pForm->m_nFormKind != FormMasterDetail && m_pForm->m_nFormKind != FormMasterOnly)
        return true;
    for (const CTableDetail& detail : m_pForm->m_vecDetailTables) {
        if (detail.m_Meta.m_strName.Compare(id) == 0) {
            error = kMetadataPickRejected;
            return false;
        }
    }
    return true;
}

bool CDevicesFormControl::FetchMetaData(const CString& id, CString& error)
{
    std::string text;
    if (!FetchTableMetadata(Host(), id, text, error)) {
        error = kFetchMetadataFailedText;
        return false;
    }
    return ParseMetaData(text, error);
}

bool CDevicesFormControl::ParseMetaData(const std::string& text, CString& error)
{
    if (text.empty())
        return false;
    const MetadataParseResult result = ParseTableMetadata(text, m_pForm->m_MainTable, PickerOptions());
    if (!result.read) {
        error = kParseMetadataFailedText;
        return false;
    }
    return result.complete;
}

void CDevicesFormControl::SelectDetailListForm(CWnd* owner)
{
    if (m_pForm->m_nCurrentIndex < 0 ||
        static_cast<size_t>(m_pForm->m_nCurrentIndex) >= m_pForm->m_vecDetailTables.size())
        return;
    CPageList& list = *m_pForm->GetCurrentDetailTable().m_PcList;
    CXsdObject& host = Host();
    auto pick = HostProcAs<PickObjectProc>(host.m_pfnPickObject);
    CString id;
    CString name;
    CString hostError;
    if (!pick || !pick(owner, host.m_pHostContext, PickForm, list.GetFormFile(), id, name, hostError))
        return;
    list.m_strFormFile = id;
    list.m_strFormTitle = name;
}
