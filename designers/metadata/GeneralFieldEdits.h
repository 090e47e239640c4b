#pragma once
// What the general field tab decides, without its window: the data types it
// offers, the input length limit, the uniqueness of names within the table
// and the renaming of a field identifier wherever the table refers to it.

#include <string>

#include "platform/core/CString.h"
#include "platform/core/ResourceIds.h"

struct soap;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
class ov__ConstraintsType;
} // namespace OVDataXml

namespace DevicesForm {
class CTableMeta;
}

// One entry of the data-type list: its caption and the data type code.
struct DataTypeChoice {
    StringId text;
    int code;
};

// The ten data types offered, in list order.
constexpr int kDataTypeChoiceCount = 10;
const DataTypeChoice& DataTypeChoiceAt(int index);
// The list position of a data type code; -1 for a type the list does not
// offer (binary, Guid, bit, xml, blob, byte, Geography).
int FindDataTypeChoice(int code);
// The name a data type has in the document ("binary", "Guid", ...); shown for
// a type the list does not offer, so that it is kept until the user picks
// another.
CString DataTypeValueName(int code);

// The largest input length a field may have.
constexpr unsigned kMaxInputLength = 2147483647u;
// The length stored for the text of the length edit: an empty text gives 0,
// a value above the limit gives the limit and sets `clamped`.
unsigned InputLengthFromText(const CString& text, bool& clamped);

// The field's caption as the general tab shows it: its one plain text, or
// its text in the designer's language; empty otherwise.
CString PlainDisplayName(const OVDataXml::_ov__Field& field);
// True when the caption has a text to show (an empty one counts).
bool HasPlainDisplayName(const OVDataXml::_ov__Field& field);

// Whether `text` may become the field name (identifier) of `current`: no other
// field of the table has it (exact comparison). False without a table or
// without fields.
bool IsFieldNameUnique(const OVDataXml::_ov__Table* table, const OVDataXml::_ov__Field* current,
                       const std::wstring& text);
bool IsNickNameUnique(const OVDataXml::_ov__Table* table, const OVDataXml::_ov__Field* current,
                      const std::wstring& text);
// True when another field than `current` has `text` as its plain caption.
bool IsDisplayNameTaken(const OVDataXml::_ov__Table* table, const OVDataXml::_ov__Field* current,
                        const std::wstring& text);

// Replaces every reference to the identifier `from` by `to`: the table's name
// field, soft-delete field and tree fields, the fields' lookup pairs and
// every validation rule that names a field (the date and number
// comparisons, the not-all-empty list) in the document, and the lookup
// pairs and upload fields of the form's fields. Nothing happens unless both are
// non-empty and differ.
void RenameNickNameReferences(struct soap* ctx, OVDataXml::_ov__Table* table, DevicesForm::CTableMeta* meta,
                              const std::wstring& from, const std::wstring& to);

// The identifier every other member and dialog names the field by: while
// the general tab holds a refused identifier in the field, the one last
// accepted; else the field's own.
std::wstring NamingNickName(const OVDataXml::_ov__Field& field);
// Accepts the refused identifiers the table's fields hold, now that the
// checks pass them: every reference follows each field from the identifier
// last accepted to the one it holds, as a rename on the general tab does,
// and the model's field takes it.
void AcceptHeldNickNames(struct soap* ctx, OVDataXml::_ov__Table* table, DevicesForm::CTableMeta* meta);

// The same replacement in one validation rule: the compared field of the
// date and number comparisons and the entries of the not-all-empty list.
void RenameInConstraints(OVDataXml::ov__ConstraintsType& rules, const std::wstring& from, const std::wstring& to);
