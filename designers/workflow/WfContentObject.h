#pragma once
// The task read-only content document object: the workflow-content
// document's business tables (each naming a table-metadata document) in the
// form model's content-table list, and back. A table's fields are not
// stored in the document; they are fetched from the host on every load.

#include <string>
#include <vector>

#include "model/TableMeta.h"
#include "model/XsdObject.h"

namespace WfContent {
class _ov__Orvex;
class _ov__Orvex_Table;
} // namespace WfContent

namespace DevicesForm {
class CDevicesForm;
class CTable;
class CTableContent;
} // namespace DevicesForm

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

    // Whether a save writes the table's metadata element (its title, column
    // count, detail link and excluded fields): false for a table read with
    // one of a kind kept as read.
    bool WritesMetadata(const DevicesForm::CTableContent& table) const;

    // The list-style code the table was read with; -1 for a table the user
    // added.
    int ReadListStyle(const DevicesForm::CTableContent& table) const;

    CString m_strKnVolumeName; // owner prefix of registration names

private:
    void ModelToDocument(const DevicesForm::CDevicesForm& form);
    void DocumentToModel(const WfContent::_ov__Orvex& root, DevicesForm::CDevicesForm& form);
    void SaveTableMetadata(WfContent::_ov__Orvex_Table& element, const DevicesForm::CTableContent& table, bool added);

    // The context and tree of the save under way (of its save reading).
    struct soap* m_soap = nullptr;
    WfContent::_ov__Orvex* m_pRoot = nullptr;
    // The tables as read, in the reading as read, which no save writes
    // into: every table of the form finds its own by the place it was read
    // from (m_nRead), and a save updates the element at that place of its
    // own reading.
    std::vector<WfContent::_ov__Orvex_Table> m_readTables;
    // The metadata document each table read is on (empty where a table
    // added again may not take its element).
    std::vector<CString> m_readNames;
};
