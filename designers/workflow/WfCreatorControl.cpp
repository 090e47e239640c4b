#include "designers/workflow/WfCreatorControl.h"

#include "designers/common/TableMetadataParse.h"
#include "designers/workflow/WfCreatorObject.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

using DevicesForm::CTableDetail;

namespace {
const wchar_t* const kSameAsMain = L"从表选择元数据不能与主表相同，请重新选择。";
const wchar_t* const kAlreadyDetail = L"您添加的元数据已经存在，请重新选择。";
} // namespace

bool CWfCreatorControl::SelectDetailMetaData(CWnd* parent, CString& id, CString& name, CString& error)
{
    const CWfCreatorObject& object = *GetWfCreatorObject();
    const auto pick = DevicesForm::HostProcAs<PickObjectProc>(object.m_pfnPickObject);
    CString extra;
    if (!pick || !pick(parent, object.m_pHostContext, 1, CString(), id, name, extra))
        return false;
    if (id == m_pForm->m_MainTable.m_Meta.m_strName) {
        error = kSameAsMain;
        return false;
    }
    for (const CTableDetail& detail : m_pForm->m_vecDetailTables) {
        if (detail.m_Meta.m_strName == id) {
            error = kAlreadyDetail;
            return false;
        }
    }
    CTableDetail detail;
    detail.m_Meta.m_strName = id;
    detail.m_Meta.m_strCaption = name;
    m_pForm->m_vecDetailTables.push_back(std::move(detail));
    if (!FetchMetaData(id, error)) {
        m_pForm->m_vecDetailTables.pop_back();
        return false;
    }
    return true;
}

bool CWfCreatorControl::FetchMetaData(const CString& id, CString& error)
{
    std::string text;
    if (!FetchTableMetadata(*GetWfCreatorObject(), id, text, error)) {
        error = kFetchMetadataFailedText;
        return false;
    }
    return ParseMetaData(true, error, text);
}

bool CWfCreatorControl::ParseMetaData(bool detail, CString& error, const std::string& text)
{
    if (text.empty() || (detail && m_pForm->m_vecDetailTables.empty()))
        return false;
    DevicesForm::CTable& target = detail ? m_pForm->m_vecDetailTables.back() : m_pForm->m_MainTable;
    MetadataParseOptions options;
    options.clearBeforeRead = true;
    // A table based on another document has that one's table name, or none.
    options.clearTableNameBeforeRead = true;
    options.keyFlag = true;
    options.listFallbackDisplayNames = true;
    const MetadataParseResult result = ParseTableMetadata(text, target, options);
    if (!result.read)
        error = kParseMetadataFailedText;
    return result.complete;
}

void CWfCreatorControl::ClearDetailParamNames()
{
    for (CTableDetail& detail : m_pForm->m_vecDetailTables) {
        for (DevicesForm::KeyField& key : detail.m_vecKeyFields)
            key.ParamName.Empty();
    }
}

CWfCreatorControl::MainMetadataValues CWfCreatorControl::TakeMainMetadata() const
{
    const DevicesForm::CTable& main = m_pForm->m_MainTable;
    MainMetadataValues taken{main.m_Meta, main.m_strDbTableName, main.m_vecKeyFields, {}};
    for (const CTableDetail& detail : m_pForm->m_vecDetailTables) {
        std::vector<CString> names;
        for (const DevicesForm::KeyField& key : detail.m_vecKeyFields)
            names.push_back(key.ParamName);
        taken.detailParamNames.emplace_back(detail.m_Meta.m_strName, std::move(names));
    }
    return taken;
}

void CWfCreatorControl::GiveBackMainMetadata(const MainMetadataValues& taken)
{
    DevicesForm::CTable& main = m_pForm->m_MainTable;
    main.m_Meta = taken.meta;
    main.m_strDbTableName = taken.dbTableName;
    main.m_vecKeyFields = taken.keys;
    for (CTableDetail& detail : m_pForm->m_vecDetailTables) {
        for (const auto& [metadata, names] : taken.detailParamNames) {
            if (metadata != detail.m_Meta.m_strName || names.size() != detail.m_vecKeyFields.size())
                continue;
            for (size_t key = 0; key < names.size(); ++key)
                detail.m_vecKeyFields[key].ParamName = names[key];
        }
    }
}
