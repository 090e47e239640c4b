#pragma once
// Brings table-metadata documents into a workflow-creator model: picks a
// document for a new detail table, fetches a document's text through the
// host, reads it into a table's fields, and empties the detail tables'
// parameter names when the main metadata changes. It reaches the host
// through the callbacks the workflow-creator object keeps. The business-table
// page and the detail-tables dialog each hold one, bound to their model.

#include <memory>
#include <utility>
#include <vector>

#include "designers/common/DetourRecords.h"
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

    // What choosing other main metadata replaces: the main table's metadata,
    // database table and keys.
    struct MainMetadataValues {
        DevicesForm::CTableMeta meta;
        CString dbTableName;
        DevicesForm::KeyFieldList keys;
    };
    MainMetadataValues TakeMainMetadata() const;
    // Gives back what the main metadata chosen back held when it was left.
    void GiveBackMainMetadata(const MainMetadataValues& taken);

    // What choosing other main metadata clears besides: the parameter of
    // each detail key, recorded per key (by the key's identity, whatever it
    // names or wherever it stands now, a key read or one the user added)
    // and per main metadata left.
    using ParamRecordKey = std::pair<CString, std::shared_ptr<const int>>;
    using ParamRecords = DetourRecords<CString, ParamRecordKey>;
    using DetailParams = std::vector<std::pair<std::shared_ptr<const int>, CString>>;
    DetailParams DetailParamsOf() const;
    // Records, for the main metadata `left`, what each detail key's
    // parameter held (`before`) and what leaving set it to (its parameter
    // now).
    void TakeDetailParams(ParamRecords& records, const CString& left, const DetailParams& before) const;
    // The main metadata chosen back: each key whose parameter still holds
    // what leaving that metadata set it to gets back what it held, where it
    // names a field of the main table. A parameter that names a field the
    // main table lacks is cleared, and counts as the one leaving set where
    // leaving cleared it.
    void GiveBackDetailParams(const ParamRecords& records, const CString& chosen);

private:
    DevicesForm::CDevicesForm* m_pForm = nullptr;
};
