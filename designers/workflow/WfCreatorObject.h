#pragma once
// The workflow-creator document object: between the form model and the
// workflow-creator document for one designer run. Load reads the document
// into a fresh process-wide form model; Save writes a new "ov:Creator" from
// the model. Besides the model it keeps what the model has no place for
// (description, author, creation date, the empty-macro texts and the
// database table names of the business tables), so that a loaded document
// keeps them when it is saved again.

#include <map>
#include <string>

#include "model/XsdObject.h"

struct soap;

namespace WfCreator {
class _ov__Orvex;
}
namespace DevicesForm {
class CDevicesForm;
class CTable;
} // namespace DevicesForm

class CWfCreatorObject : public DevicesForm::CXsdObject {
public:
    CWfCreatorObject();
    ~CWfCreatorObject() override;
    CWfCreatorObject(const CWfCreatorObject&) = delete;
    CWfCreatorObject& operator=(const CWfCreatorObject&) = delete;

    // The process-wide form model as the document; empty when writing failed.
    std::string Save() override;
    // True for an empty text (nothing changes) or a document that read
    // completely; else the unreadable-document message and false, the model
    // untouched.
    bool Load() override;
    // False with a message when a business table has no key field: its
    // "ov:Record" would be written without "ov:Key", which no reader takes.
    bool Validate(CString& message) override;

    // The host's display name of a document (empty when it has none).
    CString GetObjectCaption(const CString& id) const;

    CString m_strKnVolumeName; // owner prefix: KnVolumeName and the connection key's prefix
    CString m_strRegName;      // the registration name given by the host

    // Kept from the loaded document, written back unchanged.
    CString m_strDescription;
    CString m_strAuthor;
    CString m_strCreateDate;
    CString m_strWorkflowNameMacro; // EmptyMarco of ov:WorkflowName
    // False for a creator read without a connection: it is written without
    // one again until one is picked.
    bool m_bContextStated = true;
    // Metadata file name to database table name (TableName of a loaded
    // resolver); variable name to the EmptyMarco of its value.
    std::map<std::wstring, std::wstring> m_tableNames;
    std::map<std::wstring, std::wstring> m_variableMacros;

private:
    void ReadCreator(DevicesForm::CDevicesForm& form);
    void ReadMetadata(DevicesForm::CTable& table, const CString& id);

    struct soap* m_soap;
    WfCreator::_ov__Orvex* m_pRoot;
};

// The data-connection key a creator stores in its Context: the owner
// prefix, "___" and the connection's name.
CString ConnectionContext(const CString& ownerPrefix, const CString& connectionName);
// Whether a stored Context names the connection: a Context from "___bdc"
// on names the connection after the "___"; one made as ConnectionContext
// makes it names that connection; and a Context may be the whole name.
bool ContextNamesConnection(const CString& context, const CString& ownerPrefix, const CString& connectionName);
