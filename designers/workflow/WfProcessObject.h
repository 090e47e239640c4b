#pragma once
// The task edit-content document object: the workflow-process document's
// fill mode, business tables (each with its resolver, metadata reference,
// excluded fields and default values), added-info tables with their
// association values, and workflow variables, in the form model and back.
// The tables' fields are fetched from the host on every load.

#include <string>
#include <vector>

#include "model/NamedValue.h"
#include "model/TableMeta.h"
#include "model/XsdObject.h"

namespace WfProcess {
class _ov__Orvex;
class _ov__Orvex_Table;
class _ov__Orvex_Content;
class _ov__Orvex_Content_Record;
class _ov__ActivitiVariable;
} // namespace WfProcess

namespace DevicesForm {
class CDevicesForm;
class CTable;
class CTableContent;
class CTableProcess;
} // namespace DevicesForm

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

    // Whether a save writes the business table's AutoUpdateKey and
    // AutoTrackField: false for a table read with a resolver of a kind
    // without them.
    bool HoldsResolverFlags(const DevicesForm::CTableProcess& table) const;
    // Whether a save writes the business table's metadata element (its
    // CommitDetail and excluded fields): false for a table read with one of
    // a kind kept as read.
    bool WritesMetadata(const DevicesForm::CTableProcess& table) const;

    CString m_strKnVolumeName; // owner prefix of registration names

private:
    void BusinessTablesToDocument(const DevicesForm::CDevicesForm& form);
    void AddedInfoToDocument(const DevicesForm::CDevicesForm& form);
    void VariablesToDocument(const DevicesForm::CDevicesForm& form);
    void BusinessTablesFromDocument(DevicesForm::CDevicesForm& form);
    void AddedInfoFromDocument(DevicesForm::CDevicesForm& form);
    void VariablesFromDocument(DevicesForm::CDevicesForm& form);
    void TakeMetadata(const CString& name, DevicesForm::CTable& table);
    void SaveTableMetadata(WfProcess::_ov__Orvex_Table& element, const DevicesForm::CTableProcess& table, bool added);
    std::vector<WfProcess::_ov__Orvex_Content_Record> SaveRecords(const WfProcess::_ov__Orvex_Content* read,
                                                                  const DevicesForm::NamedValueList& values);

    // The context and tree of the save under way (of its save reading).
    struct soap* m_soap = nullptr;
    WfProcess::_ov__Orvex* m_pRoot = nullptr;
    // What the document held as read, in the reading as read, which no save
    // writes into: each table, value and variable of the form finds its own
    // by the place it was read from (m_nRead, Read) or by its name, and a
    // save updates the element at that place of its own reading.
    bool m_bFillModeStated = true;
    std::vector<WfProcess::_ov__Orvex_Table> m_readTables;
    // The metadata document each business table read is on (empty where a
    // table added again may not take its element).
    std::vector<CString> m_readTableNames;
    std::vector<WfProcess::_ov__Orvex_Content> m_readContents;
    std::vector<WfProcess::_ov__ActivitiVariable*> m_readVariables;
};
