#pragma once
// The task edit-content document object: the workflow-process document's
// fill mode, business tables (each with its resolver, metadata reference,
// excluded fields and default values), added-info tables with their
// association values, and workflow variables, in the form model and back.
// The tables' fields are fetched from the host on every load.

#include <map>
#include <optional>
#include <string>

#include "model/TableMeta.h"
#include "model/XsdObject.h"
#include "schema/SoapContext.h"

namespace WfProcess {
class _ov__Orvex;
class ov__MetaOverrideType;
class _ov__Except;
class _ov__SingleSchemaMetaData;
class ov__MultiLanguageType;
class _ov__Add;
class _ov__Override;
} // namespace WfProcess

namespace DevicesForm {
class CDevicesForm;
class CTable;
class CTableContent;
class CTableProcess;
} // namespace DevicesForm

// What a loaded business table's metadata element and resolver hold that
// the designer does not edit; written back by Save. An absent attribute
// stays absent.
struct WfProcessTableExtras {
    std::wstring TableName; // empty: absent
    std::wstring SearchCtrlMethod;
    int JsonDataType = -1; // 0 Array, 1 Object, -1 absent
    // The title as read, in whichever form (the reading context keeps it).
    const WfProcess::ov__MultiLanguageType* TableDesc = nullptr;
    // Fields added and settings given anew: the designer edits neither.
    const WfProcess::_ov__Add* Add = nullptr;
    const WfProcess::_ov__Override* Override = nullptr;
    std::optional<unsigned> ColumnCount;
    std::optional<bool> DisableAutoDetailLink;
    // The document the metadata element names when it is not the one the
    // resolver names (whose fields the designer shows); empty when the same.
    std::wstring MetadataFileName;
    std::wstring SchemeTableName;   // TableName of the scheme's file reference
    std::wstring ResolverTableName; // TableName of the resolver
};

// What a loaded added-info table's resolver holds besides its document.
struct WfProcessResolverExtras {
    std::wstring TableName; // empty: absent
    bool AutoUpdateKey = false;
    bool AutoTrackField = false;
};

class CWfProcessObject : public DevicesForm::CXsdObject {
public:
    CWfProcessObject();
    ~CWfProcessObject() override;
    CWfProcessObject(const CWfProcessObject&) = delete;
    CWfProcessObject& operator=(const CWfProcessObject&) = delete;

    // The process-wide form as document text; empty when writing failed.
    std::string Save() override;
    // The document text into the process-wide form, which is reset in
    // place. A text the reader refuses is reported and fails, and the form
    // is left as it was.
    bool Load() override;
    // Not offered by this document kind.
    bool Validate(CString& message) override;

    // The display name of a metadata document, through the host.
    CString GetTableCaption(const CString& name);
    // The fields of metadata `name` into the table, through the host; false
    // when the host or the text failed.
    bool FetchTableFields(const CString& name, DevicesForm::CTable& table);

    CString m_strKnVolumeName; // owner prefix of registration names

private:
    bool Read();
    void BusinessTablesToDocument(const DevicesForm::CDevicesForm& form);
    void AddedInfoToDocument(const DevicesForm::CDevicesForm& form);
    void VariablesToDocument(const DevicesForm::CDevicesForm& form);
    void BusinessTablesFromDocument(DevicesForm::CDevicesForm& form);
    void AddedInfoFromDocument(DevicesForm::CDevicesForm& form);
    void VariablesFromDocument(DevicesForm::CDevicesForm& form);
    void TakeMetadata(const CString& name, DevicesForm::CTable& table);
    WfProcess::_ov__SingleSchemaMetaData* NewMetadata(const DevicesForm::CTableProcess& table,
                                                      const WfProcessTableExtras* extras);
    void KeepExtras(const std::wstring& name, WfProcessTableExtras extras);

    loomer::schema::SoapContext m_soap;
    WfProcess::_ov__Orvex* m_pRoot = nullptr;
    std::map<std::wstring, WfProcessTableExtras> m_extras;
    std::map<std::wstring, WfProcessResolverExtras> m_addedInfoResolvers;
};
