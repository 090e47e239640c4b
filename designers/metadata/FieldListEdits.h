#pragma once
// The edits of the table-metadata designer's field list as plain functions
// over the working document's table and the form model's fields, which are
// kept in step: field i of the one is field i of the other. The stored order
// numbers stay as read until a removal or a move renumbers the fields: each
// field's Order is then its position times the order step. The designer's
// handlers call them and then refresh the list and the name-field combo.

#include <string>
#include <vector>

#include "model/FieldItem.h"
#include "platform/core/CString.h"

struct soap;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

// Field i is ordered (i + 1) times the step: 10, 20, 30...
constexpr unsigned kFieldOrderStep = 10;
unsigned FieldOrderAt(size_t position);

// Gives every field of the table and of the model the order of its
// position.
void RenumberFieldOrders(struct soap* ctx, OVDataXml::_ov__Table* table, DevicesForm::FieldList& fields);

// Appends a new text field, "field1" (or the next free number) named and
// identified, captioned `captionBase` and the next free number, ordered
// after every field; returns its position.
int AddField(struct soap* ctx, OVDataXml::_ov__Table& table, DevicesForm::FieldList& fields,
             const std::wstring& captionBase);
// Removes the field at `position` from both and renumbers the rest; false
// when there is no such field. The name field follows its field: when the
// field removed was the only one with that identifier, none is chosen.
bool RemoveField(struct soap* ctx, OVDataXml::_ov__Table& table, DevicesForm::FieldList& fields, size_t position);
// After a field identified `nickName` left the table: the name field that
// named it names none, unless another field has that identifier.
void ForgetNameFieldOfRemoved(OVDataXml::_ov__Table& table, const std::wstring& nickName);
// Moves the field at `position` one place up (step -1) or down (step 1) in
// both and renumbers them; the new position, or -1 when it cannot move.
int MoveField(struct soap* ctx, OVDataXml::_ov__Table& table, DevicesForm::FieldList& fields, int position, int step);

// What the field list and the name-field combo show for a field: its
// display text, else its field name.
CString FieldListText(const OVDataXml::_ov__Field& field);

// The name-field combo shows an empty entry, then one per field (its
// FieldListText) carrying the field's identifier. A stored name field that
// names no field gets an entry of its own after the fields, showing the
// identifier as stored, so that it is written back as read until the user
// picks another.
struct NameFieldEntry {
    CString text;
    CString nickName;
};
// The entry of one field (an empty one for a missing element).
NameFieldEntry NameFieldEntryOf(const OVDataXml::_ov__Field* field);
// The entry of the table's name field (the last field with its
// identifier), the entry past the fields when the stored name field names
// none, or -1 when the table has none.
int NameFieldSelection(const OVDataXml::_ov__Table& table);
// Makes the field with this identifier the name field (empty: none).
void ChooseNameField(struct soap* ctx, OVDataXml::_ov__Table& table, const CString& nickName);
