#pragma once
// What the table-metadata designer checks before it saves, and when the user
// leaves a field: plain functions over the document's table and the form
// model's fields. Each check returns its first finding (the message, how it
// is shown, and which field and entry to point at); the main dialog shows it
// and points at the field.

#include <functional>
#include <string>

#include "model/FieldItem.h"
#include "platform/core/CString.h"

struct soap;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

// The entry of the general tab a finding points at.
enum class FieldEntry { None, FieldName, NickName, DisplayName, DataType };

struct FieldCheckResult {
    bool passed = true;
    CString message;
    // The box's caption; empty for the system title.
    CString caption;
    unsigned icon = 0;
    // The field to point at: its position, or else its name; neither when
    // nothing is pointed at.
    int row = -1;
    CString fieldName;
    // The tab shown when pointing (0 general, 1 display and layout).
    int tab = 0;
    FieldEntry entry = FieldEntry::None;
    // The table name edit takes the focus instead of a field.
    bool focusTableName = false;
    // A duplicate found while the user moves to another field: the message
    // warns and the move goes ahead.
    bool warnOnly = false;

    bool PointsAtField() const { return row >= 0 || !fieldName.IsEmpty(); }
};

// The field's display text: the text of its caption when the caption is one
// plain text (an empty text counts), or its text in the designer's language
// when it is held per language; false when it has none.
bool GetFieldDisplayText(const OVDataXml::_ov__Field& field, std::wstring& text);
// The same text where the field holds it, null when it has none.
const wchar_t* FieldDisplayTextOf(const OVDataXml::_ov__Field& field);
// Stores the typed caption: a caption held per language takes it as its
// text in the designer's language (the other languages stay); any other
// becomes one plain text. `stored` is the field as the document stored it
// (null when not known): the caption it showed, typed back, is stored as it
// was.
void SetFieldDisplayText(struct soap* ctx, OVDataXml::_ov__Field& field, const CString& text,
                         const OVDataXml::_ov__Field* stored = nullptr);
// The display text, or the field name when there is none or it is empty:
// what messages call the field.
std::wstring FieldCallName(const OVDataXml::_ov__Field& field);

// True when exactly one field of the table has the value (exact
// comparison); the field under test holds it itself, so false means another
// field shares it. False without a table or fields. Fields without display
// text take no part in the display-text count.
bool HasOneFieldNamed(const OVDataXml::_ov__Table* table, const std::wstring& name);
bool HasOneFieldWithNickName(const OVDataXml::_ov__Table* table, const std::wstring& nickName);
bool HasOneFieldWithDisplayText(const OVDataXml::_ov__Table* table, const std::wstring& text);

// Every data type but binary, xml, blob and Geography (codes past the
// known ones count as allowed).
bool IsFieldDataTypeAllowed(const OVDataXml::_ov__Field& field);

// The table and its fields, before saving. Removes "IsEmpty" from every key
// field it reaches, also when a later field fails. Warning icon, system
// title.
// A field that shares its identifier with another is named where one of
// them holds an identifier the user was refused (`holdsRefused`): that is
// the one to correct.
FieldCheckResult CheckTableFields(const CString& tableName, OVDataXml::_ov__Table* table,
                                  const std::function<bool(const OVDataXml::_ov__Field&)>& holdsRefused = {});
// The field at `row` when the user leaves it: choosing another field in the
// list (`choosingAnother`) or leaving the general tab. Duplicates only warn
// while choosing another field. Warning icon; duplicate identifiers and
// display names captioned "唯一性检查".
FieldCheckResult CheckFieldAt(const OVDataXml::_ov__Table* table, int row, bool choosingAnother);
// The control data of the form's fields, in order. Error icon.
FieldCheckResult CheckFieldControlData(const DevicesForm::FieldList& fields);
// The list-page display settings of the form's fields. Error icon; points
// at the display and layout tab.
FieldCheckResult CheckFieldDisplaySettings(const DevicesForm::FieldList& fields);

// Before saving: every constraint marker present with a value is written as
// the empty element it stands for.
void NormalizeConstraintMarkers(OVDataXml::_ov__Table* table);

// The name a new field gets: `base` and the smallest number from 1 that no
// field of the table holds exactly ("field1" for an empty table).
std::wstring NextFreeFieldName(const OVDataXml::_ov__Table* table, const std::wstring& base);
std::wstring NextFreeNickName(const OVDataXml::_ov__Table* table, const std::wstring& base);
std::wstring NextFreeDisplayText(const OVDataXml::_ov__Table* table, const std::wstring& base);
