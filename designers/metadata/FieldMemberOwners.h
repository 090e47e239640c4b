#pragma once
// Which members of a field's records each control of the field editors
// owns. A control set back to the value it showed at opening, or to the
// value read, gives back the members it owns and nothing more: the members
// other controls own keep the run's edits. Every "back to as shown" and
// "back to as read" of the field editors restores by these lists.

#include "designers/common/DetourRecords.h"
#include "designers/metadata/FieldControlEdits.h"
#include "model/Dispay.h"

// The controls that edit a field's display record on one page.
enum class DisplayControl {
    // The display-type combo with the type's panel: the type and the
    // settings of each type (escaping, formats, abbreviation, check values,
    // mask, web target, picture class and style).
    Type,
    // The link kind, how a detail link opens, its window size, the custom
    // link and its target (其他).
    Link,
    // The font styles and the colour (其他).
    Font,
    // Where the hint is appended, and its separator (其他).
    AppendedHint,
    // The element, its CSS class and style, the format expression (高级设置).
    Advanced,
};

// Every member of the display record, for a choice's memory: on the list
// page a type change resets them all.
DetourTable<DevicesForm::CDispay> DisplayDetourMembers();

// Copies the members `owner` owns from `from` into `to`.
void CopyDisplayMembers(DisplayControl owner, DevicesForm::CDispay& to, const DevicesForm::CDispay& from);
// True when `a` and `b` hold the same members of `owner`.
bool SameDisplayMembers(DisplayControl owner, const DevicesForm::CDispay& a, const DevicesForm::CDispay& b);

// What the type control did in one opening of a display dialog: the record
// just before it first changed the type, and as its last change left it.
struct DisplayTypeChanges {
    bool changed = false;
    DevicesForm::CDispay before;
    DevicesForm::CDispay left;
};

// The type control chose another type on a page whose type change starts
// from the default settings (`reset`) or keeps them.
void ChangeDisplayType(DevicesForm::CDispay& display, int type, bool reset, DisplayTypeChanges& changes);

// The type control set back to the type `target` holds: the record as the
// opening showed it (`targetIsRead` false) or as the run read it. The type's
// own members come from `target`. A member of another control that a type
// change resets comes back as it was before this opening's first type
// change, unless another control changed it since; set back to the record
// read, a member a type change of an earlier opening left at its default
// comes back as read. A type whose page shows none of the other controls
// (自动, without the "其他" strip: `showsOthers` false) gives the record back
// whole: what was set under another type cannot be seen there.
void SetDisplayTypeBack(DevicesForm::CDispay& display, const DevicesForm::CDispay& target, bool targetIsRead,
                        bool showsOthers, DisplayTypeChanges& changes);

// The controls that edit a field's hint in the control settings dialogs.
enum class HintControl {
    // The hint kind (none, the display name, a text of its own). Choosing
    // none or the display name takes the text and the position, and gives
    // the place holder the kind's value.
    Kind,
    // The hint's text in the designer language; the other languages stay
    // in the element as read.
    Text,
    // Where the hint is shown.
    Position,
    // Whether the display name is the place holder.
    PlaceHolder,
};

// What the kind control did in one opening of a hint dialog: the hint just
// before it first changed the kind, and as its last change (with what the
// dialog made of it) left it.
struct HintKindChanges {
    bool changed = false;
    HintSetting before;
    HintSetting left;
};

// The kind control chose a kind other than the one it sets back to. The
// members the kind takes start from what they were before this opening's
// first kind change, unless another control changed them since.
void ChangeHintKind(DevicesForm::CFieldItem& field, int kind, HintKindChanges& changes);
// The kind control set back to the kind of `target`: the hint as the
// opening showed it (`targetIsRead` false) or as the run read it. The kind
// comes from `target`; a member the kind takes comes back as it was before
// this opening's first kind change (as read, set back to the hint read),
// unless another control changed it since.
void SetHintKindBack(DevicesForm::CFieldItem& field, const HintSetting& target, bool targetIsRead,
                     HintKindChanges& changes);
// What the dialog made of the kind just chosen (a position placed, a place
// holder that follows it) belongs to the kind's change.
void KeepHintKindChange(const DevicesForm::CFieldItem& field, HintKindChanges& changes);
