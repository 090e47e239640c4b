#include "frame/DevicesFormControl.h"

#include "frame/DocumentObjects.h"
#include "frame/HostCallbacks.h"
#include "model/XsdObject.h"
#include "schema/SoapContext.h"

#include "OVDataXmlH.h"

using namespace DevicesForm;

namespace {

constexpr const wchar_t* kMetadataPickRejected = L"主表选择元数据不能与从表相同，请重新选择。";
constexpr const wchar_t* kMetadataFetchFailed = L"获取元数据失败,请检查元数据是否存在。";
constexpr const wchar_t* kMetadataParseFailed = L"解析元数据失败，请检查元数据是否正常。";

// The display text of a field: its plain-text display name; empty for none
// or for one given per language.
CString DisplayText(const OVDataXml::_ov__Field& field)
{
    const OVDataXml::ov__MultiLanguageType* name = field.DisplayName;
    if (!name || name->__union_MultiLanguageType != SOAP_UNION_OVDataXml__ov__union_MultiLanguageType_Content ||
        !name->union_MultiLanguageType.Content)
        return CString();
    return CString(name->union_MultiLanguageType.Content);
}

CXsdObject* Host()
{
    return GetModuleDocument();
}

} // namespace

bool ReadMetadataFields(const std::string& text, FieldList& fields, CStringArray& displayNames)
{
    if (text.empty())
        return false;
    loomer::schema::SoapContext ctx;
    OVDataXml::_ov__Orvex* root = OVDataXml::soap_new__ov__Orvex(ctx);
    if (!root)
        return false;
    root->version = L"1.0";
    const int rc = loomer::schema::ReadFromString(
        ctx, text, [root](struct soap* s) { return OVDataXml::soap_read__ov__Orvex(s, root); });
    if (rc != SOAP_OK || !root->Table)
        return false;
    FieldList read;
    CStringArray names;
    for (const OVDataXml::_ov__Field* field : root->Table->Field) {
        if (!field)
            continue;
        const CString nickName(field->NickName);
        CString display = DisplayText(*field);
        // A field without a display text shows its nick name, in the field
        // and in the list, so that the list stays aligned with the fields.
        if (display.IsEmpty())
            display = nickName;
        read.emplace_back(CString(field->FieldName), nickName, display);
        names.Add(display);
    }
    if (read.empty())
        return false;
    fields = std::move(read);
    displayNames.RemoveAll();
    displayNames.Append(names);
    return true;
}

bool CDevicesFormControl::SelectMetaData(CWnd* owner, CString& id, CString& name, CString& error)
{
    CXsdObject* host = Host();
    auto pick = HostProcAs<PickObjectProc>(host->m_pfnPickObject);
    CString hostError;
    if (!pick || !pick(owner, host->m_pHostContext, PickTableMetadata, m_pForm->m_MainTable.m_Meta.m_strName, id, name,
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
    CXsdObject* host = Host();
    auto fetch = HostProcAs<FetchMetadataXmlProc>(host->m_pfnFetchMetadata);
    std::string text;
    if (!fetch || !fetch(host->m_pHostContext, id, text, error)) {
        error = kMetadataFetchFailed;
        return false;
    }
    return ParseMetaData(text, error);
}

bool CDevicesFormControl::ParseMetaData(const std::string& text, CString& error)
{
    if (text.empty())
        return false;
    CTableMeta& meta = m_pForm->m_MainTable.m_Meta;
    if (!ReadMetadataFields(text, meta.m_vecFields, meta.m_DisplayNames)) {
        error = kMetadataParseFailed;
        return false;
    }
    return true;
}

void CDevicesFormControl::SelectDetailListForm(CWnd* owner)
{
    if (m_pForm->m_nCurrentIndex < 0 ||
        static_cast<size_t>(m_pForm->m_nCurrentIndex) >= m_pForm->m_vecDetailTables.size())
        return;
    CPageList& list = m_pForm->GetCurrentDetailTable().m_PcList;
    CXsdObject* host = Host();
    auto pick = HostProcAs<PickObjectProc>(host->m_pfnPickObject);
    CString id;
    CString name;
    CString hostError;
    if (!pick || !pick(owner, host->m_pHostContext, PickForm, list.GetFormFile(), id, name, hostError))
        return;
    list.m_strFormFile = id;
    list.m_strFormTitle = name;
}
