/*
 * Restores, copies and compares single members of a field's display and hint records according to
 * the control that owns them. Tables pair each member with its owner and with functions to copy
 * and compare it, and the functions below loop over those tables. The type and kind controls keep
 * two snapshots per opening: the record before their first change, and the record as their last
 * change left it. A member that no longer equals the second snapshot counts as edited by another
 * control and is left alone when the control is set back. Each change must therefore refresh that
 * snapshot as its last step.
 */
#include "designers/metadata/FieldMemberOwners.h"

#include <vector>

using DevicesForm::CDispay;
using DevicesForm::CFieldItem;

namespace {

// One row of the ownership table. A member of the display record without a row is neither copied
// nor compared by owner, so a new member needs one.
struct DisplayMember {
    DisplayControl owner;
    // A type change on the list page gives it its default (CDispay::Reset)
    // although another control owns it.
    bool resetByType;
    void (*copy)(CDispay& to, const CDispay& from);
    bool (*same)(const CDispay& a, const CDispay& b);
};

// The member pointer is a template argument, so the lambdas capture nothing and convert to plain
// function pointers. That lets members of different types share one table.
template <auto Member> constexpr DisplayMember Owned(DisplayControl owner, bool resetByType = false)
{
    return {owner, resetByType, [](CDispay& to, const CDispay& from) { to.*Member = from.*Member; },
            [](const CDispay& a, const CDispay& b) { return a.*Member == b.*Member; }};
}

// Every member of the display record, with the control that owns it.
const DisplayMember kDisplayMembers[] = {
    Owned<&CDispay::DisplayType>(DisplayControl::Type),
    Owned<&CDispay::EscapeString>(DisplayControl::Type),
    Owned<&CDispay::IntegerFormat>(DisplayControl::Type),
    Owned<&CDispay::DecimalFormat>(DisplayControl::Type),
    Owned<&CDispay::DateFormat>(DisplayControl::Type),
    Owned<&CDispay::DateTimeFormat>(DisplayControl::Type),
    Owned<&CDispay::TimeFormat>(DisplayControl::Type),
    Owned<&CDispay::AbbrMode>(DisplayControl::Type),
    Owned<&CDispay::AbbrMaxLength>(DisplayControl::Type),
    Owned<&CDispay::AbbrEndLength>(DisplayControl::Type),
    Owned<&CDispay::AbbrString>(DisplayControl::Type),
    Owned<&CDispay::CheckValue>(DisplayControl::Type),
    Owned<&CDispay::UncheckValue>(DisplayControl::Type),
    Owned<&CDispay::MaskMode>(DisplayControl::Type),
    Owned<&CDispay::MaskFixLength>(DisplayControl::Type),
    Owned<&CDispay::MaskHeadLength>(DisplayControl::Type),
    Owned<&CDispay::MaskEndLength>(DisplayControl::Type),
    Owned<&CDispay::MaskChar>(DisplayControl::Type),
    Owned<&CDispay::HttpTarget>(DisplayControl::Type),
    Owned<&CDispay::ImageStyle>(DisplayControl::Type),
    Owned<&CDispay::ImageClass>(DisplayControl::Type),
    Owned<&CDispay::LinkKind>(DisplayControl::Link),
    Owned<&CDispay::LinkSetting>(DisplayControl::Link),
    Owned<&CDispay::OpenMode>(DisplayControl::Link, true),
    Owned<&CDispay::DialogWidth>(DisplayControl::Link, true),
    Owned<&CDispay::DialogHeight>(DisplayControl::Link, true),
    Owned<&CDispay::HrefBase>(DisplayControl::Link),
    Owned<&CDispay::HrefTarget>(DisplayControl::Link, true),
    Owned<&CDispay::LinkText>(DisplayControl::Link, true),
    Owned<&CDispay::Color>(DisplayControl::Font),
    Owned<&CDispay::Bold>(DisplayControl::Font),
    Owned<&CDispay::Italic>(DisplayControl::Font),
    Owned<&CDispay::StrikeOut>(DisplayControl::Font),
    Owned<&CDispay::Underline>(DisplayControl::Font),
    Owned<&CDispay::HintPosition>(DisplayControl::AppendedHint, true),
    Owned<&CDispay::Seperator>(DisplayControl::AppendedHint),
    Owned<&CDispay::ElementType>(DisplayControl::Advanced, true),
    Owned<&CDispay::CssClass>(DisplayControl::Advanced),
    Owned<&CDispay::CssStyle>(DisplayControl::Advanced),
    Owned<&CDispay::FormatExpression>(DisplayControl::Advanced),
};

} // namespace

DetourTable<CDispay> DisplayDetourMembers()
{
    // Built on the first call and kept for the rest of the run. The owner and the reset flag are
    // dropped, since this table covers the members of all controls alike.
    static const std::vector<DetourMember<CDispay>> members = [] {
        std::vector<DetourMember<CDispay>> all;
        for (const DisplayMember& member : kDisplayMembers)
            all.push_back({member.copy, member.same});
        return all;
    }();
    return members;
}

void CopyDisplayMembers(DisplayControl owner, CDispay& to, const CDispay& from)
{
    for (const DisplayMember& member : kDisplayMembers) {
        if (member.owner == owner)
            member.copy(to, from);
    }
}

bool SameDisplayMembers(DisplayControl owner, const CDispay& a, const CDispay& b)
{
    for (const DisplayMember& member : kDisplayMembers) {
        if (member.owner == owner && !member.same(a, b))
            return false;
    }
    return true;
}

void ChangeDisplayType(CDispay& display, int type, bool reset, DisplayTypeChanges& changes)
{
    // A second type change in the same opening must not overwrite the snapshot, or the values lost
    // to the first reset could not come back.
    if (!changes.changed) {
        changes.before = display;
        changes.changed = true;
    }
    // The reset comes before the type is set, because it would otherwise undo the choice.
    if (reset)
        display.Reset();
    display.DisplayType = type;
    changes.left = display;
}

void SetDisplayTypeBack(CDispay& display, const CDispay& target, bool targetIsRead, bool showsOthers,
                        DisplayTypeChanges& changes)
{
    // Here edits of the other controls are overwritten as well. The snapshot follows, so that the
    // next comparison starts from the restored record.
    if (!showsOthers) {
        display = target;
        if (changes.changed)
            changes.left = display;
        return;
    }
    const CDispay defaults;
    for (const DisplayMember& member : kDisplayMembers) {
        if (member.owner == DisplayControl::Type) {
            member.copy(display, target);
            continue;
        }
        // Members a type change never resets, such as the font styles, need no restoring and keep
        // their current value.
        if (!member.resetByType)
            continue;
        // Another control's member: the type control gives back only what
        // it took itself, and only while no other control changed it since.
        if (changes.changed && !member.same(display, changes.left))
            continue;
        // Without a type change in this opening the current record stands in for the snapshot, so
        // the copy in the else branch leaves the member as it is.
        const CDispay& before = changes.changed ? changes.before : display;
        // A default found before this opening may stem from a type change in an earlier one, so
        // the value read replaces it. If OpenMode had instead been set to something other than its
        // default, that value is kept.
        if (targetIsRead && member.same(before, defaults))
            member.copy(display, target);
        else
            member.copy(display, before);
    }
    if (changes.changed)
        changes.left = display;
}

namespace {

// The kind itself has no row in the hint table, as both callers set it directly after the members
// are taken.
struct HintMember {
    HintControl owner;
    void (*copy)(HintSetting& to, const HintSetting& from);
    bool (*same)(const HintSetting& a, const HintSetting& b);
};

template <auto Member> constexpr HintMember OwnedHint(HintControl owner)
{
    return {owner, [](HintSetting& to, const HintSetting& from) { to.*Member = from.*Member; },
            [](const HintSetting& a, const HintSetting& b) { return a.*Member == b.*Member; }};
}

// The members a kind change takes although other controls own them.
const HintMember kHintMembersTakenByKind[] = {
    OwnedHint<&HintSetting::hint>(HintControl::Text),
    OwnedHint<&HintSetting::position>(HintControl::Position),
    OwnedHint<&HintSetting::placeHolder>(HintControl::PlaceHolder),
};

// Each member the kind takes from `from`, unless another control changed
// it since the kind control's last change.
void TakeHintMembers(HintSetting& hint, const HintSetting& from, const HintKindChanges& changes)
{
    for (const HintMember& member : kHintMembersTakenByKind) {
        // Before the first kind change there is no snapshot to compare with, so all the listed
        // members are taken.
        if (changes.changed && !member.same(hint, changes.left))
            continue;
        member.copy(hint, from);
    }
}

} // namespace

void ChangeHintKind(CFieldItem& field, int kind, HintKindChanges& changes)
{
    HintSetting hint = HintOf(field);
    if (!changes.changed)
        changes.before = hint;
    // On the first change this copies the hint onto itself. On a later one it brings back what an
    // earlier kind cleared: text "abc" emptied by choosing none returns when the custom kind is
    // chosen, unless a new text was typed meanwhile.
    TakeHintMembers(hint, changes.before, changes);
    hint.kind = kind;
    // These values override whatever was just taken, including edits of other controls. The place
    // holder is true for the display name and false for the other kinds that get here.
    if (kind != kHintCustom) {
        hint.placeHolder = kind == kHintDisplayName;
        hint.hint.Empty();
        hint.position = -1;
    }
    SetHint(field, hint);
    // Set only after the members are taken, because the flag makes that step compare with a
    // snapshot the first change has not filled yet.
    changes.changed = true;
    changes.left = hint;
}

void SetHintKindBack(CFieldItem& field, const HintSetting& target, bool targetIsRead, HintKindChanges& changes)
{
    HintSetting hint = HintOf(field);
    // With no kind change in this opening and a target that is not the hint read, just the kind is
    // written below.
    if (changes.changed || targetIsRead)
        TakeHintMembers(hint, targetIsRead ? target : changes.before, changes);
    // The kind read, chosen first in this opening, is a change of what the
    // opening showed: the kind shown chosen again gives that back.
    if (!changes.changed && targetIsRead) {
        // The field is read again because the local copy already holds the restored members, while
        // the field still has the hint as the opening showed it.
        changes.before = HintOf(field);
        changes.changed = true;
    }
    hint.kind = target.kind;
    SetHint(field, hint);
    if (changes.changed)
        changes.left = hint;
}

// To be called after the dialog has adjusted the hint for the new kind. Otherwise a position it
// placed would differ from the snapshot and pass for another control's edit, which a later set
// back would keep. Before any kind change it does nothing.
void KeepHintKindChange(const CFieldItem& field, HintKindChanges& changes)
{
    if (changes.changed)
        changes.left = HintOf(field);
}
