#pragma once
// Which members of a field's records each control of the field editors
// owns. A control set back to the value it showed at opening, or to the
// value read, gives back the members it owns and nothing more: the members
// other controls own keep the run's edits. Every "back to as shown" and
// "back to as read" of the field editors restores by these lists.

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
