#pragma once
// The task read-only content document object: the workflow-content
// document's business tables (each naming a table-metadata document) in the
// form model's content-table list, and back. A table's fields are not
// stored in the document; they are fetched from the host on every load.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/TableMeta.h"
#include "model/XsdObject.h"
#include "schema/SoapContext.h"

namespace WfContent {
class _ov__Orvex;
class ov__MetaOverrideType;
class ov__MultiLanguageType;
class _ov__Add;
class _ov__Override;
} // namespace WfContent

namespace DevicesForm {
class CDevicesForm;
class CTable;
class CTableContent;
} // namespace DevicesForm

// Attributes of a loaded table's metadata element that the form model has
// no place for; written back by Save. An absent attribute stays absent.
struct WfContentTableExtras {
    std::wstring TableName; // empty: absent
    std::wstring SearchCtrlMethod;
    int JsonDataType = -1; // 0 Array, 1 Object, -1 absent
    std::optional<bool> CommitDetail;
    std::wstring SchemeTableName; // TableName of the scheme's file reference
    // The title as read, in whichever form (the reading context keeps it):
    // written back while the title shown from it is not changed.
    const WfContent::ov__MultiLanguageType* TableDesc = nullptr;
    // Fields added and settings given anew: the designer edits neither,
    // so they go back as read.
    const WfContent::_ov__Add* Add = nullptr;
    const WfContent::_ov__Override* Override = nullptr;
};

class CWfContentObject : public DevicesForm::CXsdObject {
public:
    CWfContentObject();
    ~CWfContentObject() override;
    CWfContentObject(const CWfContentObject&) = delete;
    CWfContentObject& operator=(const CWfContentObject&) = delete;

    // The content tables of the process-wide form as document text; empty
    // when writing failed.
    std::string Save() override;
    // The document text into the process-wide form. A text the reader
    // refuses is reported and fails, and the form is left as it was.
    bool Load() override;
    // Not offered by this document kind.
    bool Validate(CString& message) override;

    // The display name of a metadata document, through the host.
    CString GetTableCaption(const CString& name);
    // The fields of a metadata document into the table, through the host;
    // false when the host or the text failed.
    bool FetchTableFields(const CString& name, DevicesForm::CTable& table);

    CString m_strKnVolumeName; // owner prefix of registration names

private:
    bool Read();
    void ModelToDocument(const DevicesForm::CDevicesForm& form);
    void DocumentToModel(DevicesForm::CDevicesForm& form);
    void KeepExtras(const std::wstring& name, const WfContent::ov__MetaOverrideType& element, const bool* commitDetail,
                    const std::wstring& schemeTableName);

    loomer::schema::SoapContext m_soap;
    WfContent::_ov__Orvex* m_pRoot = nullptr;
    std::map<std::wstring, WfContentTableExtras> m_extras;
};
