#pragma once
// The table-level settings that the other-settings dialog and its soft-delete
// and tree dialogs edit: read from the document's table when the dialog
// opens, held while it runs, and written back on its OK.

#include <vector>

#include "platform/core/CString.h"

struct soap;

namespace OVDataXml {
class _ov__Table;
}

struct SoftDeleteSetting {
    CString field; // nick name of the field; empty: no soft delete
    CString value; // written into the field when a record is deleted
    bool allowNull = true;
};

// The five tree fields in list order: code, parent code, display, leaf, layer.
constexpr int kTreeFieldCount = 5;

struct TreeSetting {
    CString fields[kTreeFieldCount]; // nick names, empty when not set
    CString rootId;
    int searchType = 0; // 0 "ParentId", 1 "Id"
};

struct OtherTableSettings {
    CString description;
    SoftDeleteSetting softDelete;
    TreeSetting tree;
};

OtherTableSettings ReadOtherTableSettings(const OVDataXml::_ov__Table& table);
// Writes what the user changed from the settings as read (`read`): the
// description, the soft-delete setting (removed when it names no field) and
// the tree setting (removed when it names no field), each updated in place.
// Settings left as read change nothing; a description typed back to what
// the `stored` table (as the document held it, when known) showed is as
// stored.
void WriteOtherTableSettings(struct soap* ctx, OVDataXml::_ov__Table& table, const OtherTableSettings& read,
                             const OtherTableSettings& settings, const OVDataXml::_ov__Table* stored = nullptr);

// A field offered by its caption: fields whose caption is one plain text,
// in document order.
struct OfferedField {
    CString displayName;
    CString nickName;
};
std::vector<OfferedField> FieldsWithPlainCaption(const OVDataXml::_ov__Table* table);

// True when two of the non-empty tree fields name the same field.
bool HasRepeatedTreeField(const CString (&fields)[kTreeFieldCount]);
