#pragma once
// Brings table-metadata documents into a workflow-creator model: picks a
// document for a new detail table, fetches a document's text through the
// host, reads it into a table's fields, and empties the detail tables'
// parameter names when the main metadata changes. It reaches the host
// through the callbacks the workflow-creator object keeps. The business-table
// page and the detail-tables dialog each hold one, bound to their model.

#include <string>
#include <utility>
#include <vector>

#include "model/Table.h"
#include "model/TableMeta.h"
#include "platform/core/CString.h"

class CWnd;
namespace DevicesForm {
class CDevicesForm;
}

class CWfCreatorControl {
public:
    void Bind(DevicesForm::CDevicesForm* form) { m_pForm = form; }

    // Lets the host pick a metadata document and appends a detail table for
    // it with its fields. False with an error text when the pick is refused
    // or the document cannot be read (nothing is added then); false with the
    // text untouched when nothing was picked.
    bool SelectDetailMetaData(CWnd* parent, CString& id, CString& name, CString& error);
    // Fetches the document and reads it into the last detail table.
    bool FetchMetaData(const CString& id, CString& error);
    // Reads `text` into the last detail table (or the main table). True when
    // every field got a display name.
    bool ParseMetaData(bool detail, CString& error, const std::string& text);
    // The parameter name of every key pair of every detail table becomes
    // empty; the key fields stay.
    void ClearDetailParamNames();

    // What choosing other main metadata replaces or clears: the main table's
    // metadata, database table and keys, and the detail keys' parameter
    // names (per detail table, by its metadata document).
    struct MainMetadataValues {
        DevicesForm::CTableMeta meta;
        CString dbTableName;
        DevicesForm::KeyFieldList keys;
        std::vector<std::pair<CString, std::vector<CString>>> detailParamNames;
    };
    MainMetadataValues TakeMainMetadata() const;
    // Gives back what the main metadata chosen back held when it was left:
    // the detail keys' parameter names name its fields, whatever they were
    // given at the metadata on the way (those are that metadata's record);
    // a detail table added since, or whose keys changed in number, keeps
    // its own.
    void GiveBackMainMetadata(const MainMetadataValues& taken);

private:
    DevicesForm::CDevicesForm* m_pForm = nullptr;
};
