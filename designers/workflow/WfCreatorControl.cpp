#include "designers/workflow/WfCreatorControl.h"

#include <algorithm>
#include <map>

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
    return {main.m_Meta, main.m_strDbTableName, main.m_vecKeyFields};
}

void CWfCreatorControl::GiveBackMainMetadata(const MainMetadataValues& taken)
{
    DevicesForm::CTable& main = m_pForm->m_MainTable;
    main.m_Meta = taken.meta;
    main.m_strDbTableName = taken.dbTableName;
    main.m_vecKeyFields = taken.keys;
}

CWfCreatorControl::DetailParams CWfCreatorControl::DetailParamsOf() const
{
    DetailParams params;
    for (CTableDetail& detail : m_pForm->m_vecDetailTables) {
        for (DevicesForm::KeyField& key : detail.m_vecKeyFields)
            params.push_back({key.Identity(), key.ParamName});
    }
    return params;
}

void CWfCreatorControl::TakeDetailParams(ParamRecords& records, const CString& left, const DetailParams& before) const
{
    // A creator may hold many thousand keys: each is found by its identity.
    const std::map<std::shared_ptr<const int>, CString> held(before.begin(), before.end());
    for (CTableDetail& detail : m_pForm->m_vecDetailTables) {
        for (DevicesForm::KeyField& key : detail.m_vecKeyFields) {
            const auto found = held.find(key.Identity());
            if (found != held.end())
                records.Take({left, found->first}, found->second, key.ParamName);
        }
    }
}

void CWfCreatorControl::GiveBackDetailParams(const ParamRecords& records, const CString& chosen)
{
    const DevicesForm::CTableMeta& meta = m_pForm->m_MainTable.m_Meta;
    const auto holds = [&meta](const CString& nick) {
        return std::any_of(meta.m_vecFields.begin(), meta.m_vecFields.end(),
                           [&nick](const DevicesForm::CFieldItem& field) { return field.NickName == nick; });
    };
    static const DetourMember<CString> param = DetourWholeName();
    const CWfCreatorObject& object = *GetWfCreatorObject();
    for (CTableDetail& detail : m_pForm->m_vecDetailTables) {
        for (DevicesForm::KeyField& key : detail.m_vecKeyFields) {
            // The parameter the document stored with the key is offered as
            // it was read, whether or not the main table has that field: a
            // stored value keeps its entry for the whole run.
            const CString stored = object.KeyAsRead(detail, key).ParamName;
            const auto offered = [&](const CString& nick) {
                return (!stored.IsEmpty() && nick == stored) || holds(nick);
            };
            // A parameter still as leaving `chosen` set it gets back what
            // it held.
            const CString now = key.ParamName;
            records.GiveBack({chosen, key.Identity()}, key.ParamName, param, offered);
            if (key.ParamName != now || now.IsEmpty() || holds(now))
                continue;
            // The settings on the metadata left went with it: a parameter
            // naming a field the main table lacks is cleared, and the key
            // then holds what leaving `chosen` set it to where that was none.
            key.ParamName.Empty();
            records.GiveBack({chosen, key.Identity()}, key.ParamName, param, offered);
        }
    }
}
