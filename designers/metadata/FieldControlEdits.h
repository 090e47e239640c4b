#pragma once
// What the field control page and the control settings dialogs decide,
// without their windows: the control kinds a data type offers, which kinds
// take a code table or a search picker, the query mode that follows a kind
// change, the summaries of related fields, the check-box values, the upload
// paths and which settings dialog a kind opens.

#include <vector>

#include "designers/common/DetourRecords.h"
#include "model/FieldItem.h"
#include "platform/core/CString.h"

class CDataXmlContext;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

// Control kinds the field editors treat apart (ov:ControlType codes).
enum FieldControlKind {
    KindText = 0,
    KindLabel = 1,
    KindDate = 2,
    KindDateTime = 3,
    KindTime = 4,
    KindCombo = 5,
    KindListBox = 6,
    KindCheckBox = 7,
    KindPassword = 8,
    KindEasySearch = 9,
    KindMultipleEasySearch = 10,
    KindCheckBoxList = 11,
    KindRichText = 12,
    KindRadioGroup = 13,
    KindHidden = 14,
    KindTextArea = 15,
    KindUpload = 16,
    KindCustom = 17,
};

// Where a field's list values come from (CFieldItem::SourceKind).
enum FieldSourceKind { SourceNone = 0, SourceCodeTable = 1, SourceEasySearch = 2 };

// The kinds the control page offers for a data type, in list order; the
// kind list never holds 17 (custom).
std::vector<int> ControlKindsForDataType(int dataType);
// Drop-down, check-box list and radio group take a code table.
bool TakesCodeTable(int kind);
// The two search boxes take a search picker.
bool TakesEasySearch(int kind);

// The query mode after the user chose `kind` for a field that had
// `previousKind`: a queried field leaving the hidden kind is queried and
// listed again; one becoming hidden is queried without being listed. A field
// that is not queried stays so.
void ApplyControlKindChoice(DevicesForm::CFieldItem& field, int previousKind, int kind);
// The query mode a field read with `readKind` and `readMode` has once the
// user holds `kind`: the mode read while the kind is the one read, else what
// that one choice makes of it.
int QueryModeFromRead(int readMode, int readKind, int kind);

// The kinds of hint (CFieldItem::HintKind), in the order the dialogs list
// them.
enum HintKind { kHintNone = 0, kHintDisplayName = 1, kHintCustom = 2 };

// A field's hint as a settings dialog shows it: its kind, text, position
// and place holder.
struct HintSetting {
    int kind = 1;
    CString hint;
    int position = -1;
    bool placeHolder = true;
};
HintSetting HintOf(const DevicesForm::CFieldItem& field);
void SetHint(DevicesForm::CFieldItem& field, const HintSetting& hint);
struct HintKindChanges;
// The hint after the user chose `kind` in a dialog that showed `shown`;
// `changes` holds what the kind control did in this opening. The kind
// shown, and the kind the document stored (`read`, the field as read; null
// for a field the user added) chosen again after an earlier opening
// changed it, set the kind back (true): the members the kind took come
// back, as shown or as read, while what other controls changed since (a
// text typed, a position or place holder chosen) stays. No hint and the
// display name leave neither text nor position, the display name being the
// place holder; a text of its own keeps the text and position it had
// before the kind changed, for the caller to place. With the run's records
// of the kind (`detours`), the kind left keeps the hint it held and what
// leaving set it to, and a kind the run left gives back, before the kind
// shown or read, each member (text, position, place holder) that still holds
// what leaving it set: a member another control or dialog changed since
// keeps its present value.
bool ApplyHintKindChoice(DevicesForm::CFieldItem& field, const HintSetting& shown, int kind,
                         const DevicesForm::CFieldItem* read, HintKindChanges& changes,
                         DetourRecords<HintSetting>* detours = nullptr);
// What the dialog made of the kind just chosen (a position placed, a place
// holder that follows it) is part of what leaving `leftKind` set.
void KeepHintKindLeft(DetourRecords<HintSetting>* detours, int leftKind, const DevicesForm::CFieldItem& field);
// The members a hint kind's record gives back.
DetourTable<HintSetting> HintKindDetourMembers();

// The settings dialog the advanced tab opens for a control kind.
enum class ControlSettingsDialog { None, Hint, Label, Combo, CheckBox, EasySearch, ReadOnly, Upload };
ControlSettingsDialog ControlSettingsDialogFor(int kind);

// Related fields of a code table as the drop-down dialog shows them: passive
// field, "-", active field; the pairs joined by ",".
CString CodeTablePairsText(const DevicesForm::TextPairList& pairs);
// Related or cascade fields of a search picker as the search-box dialog shows
// them: active field, "-", the caption of the table field whose nick name is
// the passive one (nothing when none has it); the pairs joined by ",".
CString EasySearchPairsText(const DevicesForm::TextPairList& pairs, const CDataXmlContext& context);

// The message a pair of check-box values is refused with; empty when they
// are accepted.
CString CheckValuesProblem(const CString& checked, const CString& unchecked);

// The virtual path of an upload folder: "`/" and the path; empty for none.
CString UploadVirtualPath(const CString& path);
// The leading decimal digits of a text as a number; 0 when there are none.
// A larger number gives `largest`.
unsigned long long LeadingDigits(const CString& text, unsigned long long largest);
// As LeadingDigits, at most the largest int.
int LeadingDecimal(const CString& text);

// The caption a combo of the database field dialog shows for a field: its
// plain caption, else its nick name.
CString UploadFieldCaption(const OVDataXml::_ov__Field& field);
// True when two of the texts are equal.
bool HasRepeatedText(const std::vector<CString>& texts);

class CWnd;

// The host's display name of a code table or search picker; empty for an
// empty id, without the callback, or when the host has no answer.
CString HostObjectName(const CString& id);
// The host's object picker over the kinds of `kindMask`; true when the user
// chose one (its id, name and extra text are then set).
bool PickHostObject(CWnd* owner, int kindMask, const CString& currentId, CString& id, CString& name, CString& extra);

namespace DevicesForm {
class CDevicesForm;
}
// The current field of a form's main table; null when none is current.
DevicesForm::CFieldItem* CurrentFieldOf(DevicesForm::CDevicesForm* form);
// The element of the table that is `field` of `form` (the document's form
// or a copy of it), whatever either is named now; null when none is.
const OVDataXml::_ov__Field* ElementOfField(const DevicesForm::CDevicesForm* form,
                                            const DevicesForm::CFieldItem* field);
// A field of a form as the document stored it, found by the field's element
// however the field is named now; null for a field the user added, for a
// form that is not the document's, or when nothing was read.
const DevicesForm::CFieldItem* FieldAsReadOf(const DevicesForm::CDevicesForm* form,
                                             const DevicesForm::CFieldItem* field);
// The current field as the document stored it; null for a field the user
// added, when none is current or nothing was read.
const DevicesForm::CFieldItem* CurrentFieldAsRead(DevicesForm::CDevicesForm* form);
