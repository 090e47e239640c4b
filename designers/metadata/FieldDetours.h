#pragma once
// What each choice of the field editors that resets other settings held at
// each value it left, kept per field for the whole run: a choice coming back
// to a value gives back what it held then, across openings of the field's
// dialogs and 应用s (designers/common/DetourRecords.h). A record holds the
// members the choice's control owns; the dialog gives back only those.

#include <map>
#include <optional>
#include <utility>

#include "designers/common/DetourRecords.h"
#include "designers/metadata/ConstraintRules.h"
#include "designers/metadata/FieldControlEdits.h"
#include "model/Dispay.h"

// The two check boxes of a query field: whether it is left out of the
// list and whether it is queried by a range.
struct QueryFieldChecks {
    int notInList = 0;
    int range = 0;
};

struct FieldDetours {
    // The data type: the input length a text type held and the control
    // kind the field had under the type.
    struct DataTypeHeld {
        std::optional<unsigned> length;
        std::optional<int> kind;
    };
    DetourRecords<DataTypeHeld> dataType;
    // The validation kind: the values of the kind's page.
    DetourRecords<ConstraintValues> validation;
    // The display type of the list page and of the detail page: the type's
    // own settings (DisplayControl::Type).
    DetourRecords<DevicesForm::CDispay> display[2];
    // The kind of a number format (number or percent) on each page: the
    // format text the kind held.
    DetourRecords<CString> formatKind[2];
    // The place of the hint appended to a display on each page: the
    // separator the place held.
    DetourRecords<CString> appendHint[2];
    // The hint kind of the hint dialog: the text, position and place holder
    // the kind takes.
    DetourRecords<HintSetting> hintKind;
    // The hint kind of the search box's dialog, its own: the box offers no
    // position, and a hint the other dialog left is not the box's.
    DetourRecords<HintSetting> searchHintKind;
    // The place holder a custom hint held before its position moved inside
    // the control, while it stands inside: leaving the inside in a later
    // opening gives it back.
    std::optional<bool> placeHolderBeforeInside;
    // The control kind: the query mode the kind sets.
    DetourRecords<int> controlKind;
};

// The members a data type's record gives back three-way: the control kind
// (the length the type held is given back whole: a save drops it with
// another type).
DetourTable<FieldDetours::DataTypeHeld> DataTypeDetourMembers();

// The members of a validation kind's page, the fields they name included.
DetourTable<ConstraintValues> ConstraintDetourMembers();

// Everything the metadata designer's choices remember in a run, with the
// working copies of the dialogs open (DetourMemory).
struct MetadataDetours {
    // By the field's element, whatever it is named now.
    std::map<const OVDataXml::_ov__Field*, FieldDetours> fields;
    // The root parent code the table's tree held when the run left it
    // without a field.
    DetourRecords<CString> treeRoot;
    // The delete value and flag the soft-delete setting showed when the run
    // left a field for the empty entry.
    DetourRecords<std::pair<CString, bool>> softDelete;
    // The check boxes each field showed when a query row's field choice
    // left it, by the field's element.
    DetourRecords<QueryFieldChecks, const OVDataXml::_ov__Field*> queryFields;

    // A field identifier renamed: what the records name follows.
    void NoteRename(const CString& from, const CString& to)
    {
        for (auto& entry : fields)
            entry.second.validation.NoteRename(ConstraintDetourMembers(), from, to);
    }
};
