#pragma once
// What the operations page and its button and row-rights dialogs decide,
// apart from their windows: the id of a new custom operator, the operation
// ids a row right names, which operations keep a page usable, and what
// removing an operator does to the rights that name it.

#include <functional>
#include <vector>

#include "model/DevicesForm.h"
#include "platform/core/Clock.h"

// Operation ids of the standard operators in a right's operator list.
constexpr const wchar_t* kUpdateOperation = L"Update";
constexpr const wchar_t* kDeleteOperation = L"Delete";

// "user_operator_YYYY_MM_DDhhmmssmmm" from the time given, or from the
// platform clock.
CString CustomOperatorId(const SYSTEMTIME& time);
CString NewCustomOperatorId();

// The ids of a comma list, in order, empty pieces skipped.
std::vector<CString> OperationIds(const CString& list);
// The list without every piece equal to `id` (the others keep their order).
CString WithoutOperation(const CString& list, const CString& id);
// The page's fixed operator ids (blank separated) without `id`; left as
// they are where `id` is not among them.
void RemoveFromFixedOperators(DevicesForm::CPageList& page, const CString& id);

// The list page whose rights the operators of a page are checked against:
// the main table's desktop list page (detail index -1) or that of the
// detail table at the index (none when it is out of range).
DevicesForm::CPageList* RightsPageOf(DevicesForm::CDevicesForm& form, int detailIndex);

// Whether the page's row rights hold: rights by field value on a list that
// offers operations. A list keeps the rights of another kind (all rights,
// no operations) without them holding.
bool RowRightsInEffect(const DevicesForm::CPageList& page);
// True when some row right in effect on the page names `id` in its
// operator list.
bool RowRightsName(const DevicesForm::CPageList& page, const CString& id);
// Takes `id` out of the operator list of every row right of the page.
void RemoveFromRowRights(DevicesForm::CPageList& page, const CString& id);

// The list and detail operation kinds of workflow mode are both set.
bool IsWorkflowMode(const DevicesForm::CTable& table);

// The list panel's rule "some operation remains": one of the standard
// boxes is ticked, or (outside workflow mode) the page has a custom
// operator.
bool SomeListOperationRemains(const DevicesForm::CTable& table, bool insert, bool update, bool del);

// The list panel's rule "referenced by row rights": a right in effect on
// the main table's list page names the operation (in workflow mode too, as
// the rights hold again when it goes off).
bool ListOperationUsedByRights(const DevicesForm::CTable& table, const CString& id);

// Forbidding the update or delete page takes its operator from the main
// table's list, which a row right naming it then no longer has: empty when
// the pages the user newly forbids may go, else the message that refuses it,
// the one the list panel refuses clearing the operator with.
struct ForbiddenPages;
CString CheckForbiddenOperations(const DevicesForm::CTable& table, const ForbiddenPages& pages);

// The multi-delete flag of the list page that the form kind uses: the
// statistics list's for a single-table form, the plain list's otherwise.
bool& MultiDeleteFlag(DevicesForm::CDevicesForm& form);
bool MultiDeleteFlag(const DevicesForm::CDevicesForm& form);

// What the list panel's boxes write into the main table, with what follows
// from them: the operation kind, the three operators' enabled flags, the
// multi-delete flag of the form's kind, the plain list's operation column,
// the mobile list's delete button and the row rights. The panel keeps them
// as they were before its first change, so that it writes the difference
// between its boxes and what they showed then: a box changed and set back
// leaves all of them as they were.
struct ListOperationValues {
    int formKind = DevicesForm::FormSingleTable;
    int kind = DevicesForm::ListRegularOperations;
    bool insert = true;
    bool update = true;
    bool del = true;
    bool multiDelete = false;
    int position = 0;
    bool mobileDelete = true;
    std::vector<DevicesForm::RowOperationRight> rights;
    // Whether the page operations showed on ("启用页面操作功能").
    bool enabled = true;
};
ListOperationValues ListOperationValuesOf(const DevicesForm::CDevicesForm& form);
bool operator==(const ListOperationValues& a, const ListOperationValues& b);
inline bool operator!=(const ListOperationValues& a, const ListOperationValues& b)
{
    return !(a == b);
}
// The values as they were before the panel's changes, after something else
// (another page or dialog) changed some of them since the panel last wrote
// them (`left`): those are taken as they are `now`, the others stay. A
// change of the form's kind takes them all.
void RebaseListOperationValues(ListOperationValues& before, const ListOperationValues& left,
                               const ListOperationValues& now);

// The boxes of the list panel as they show now.
struct ListOperationBoxes {
    bool enable = true;
    bool insert = true;
    bool update = true;
    bool del = true;
    bool multiDelete = false;
};

// Writes the boxes into the main table against `before`. The box of a
// forbidden page shows off and cannot be changed: its operator (and, for
// delete, the multi-delete flag) stays as the form holds it, as forbidding
// the page left it. An operator switched on or
// off makes the kind the regular one (outside workflow mode), an operator
// switched off drops out of every row right (outside workflow mode), a
// delete switched off takes the mobile list's delete button with it, and the
// page operations switched off give no operation kind and no operation
// column; whatever the boxes no longer change is as it was before.
void SaveListOperations(DevicesForm::CDevicesForm& form, const ListOperationValues& before,
                        const ListOperationBoxes& boxes);

// What the detail panel's boxes write into the main table's detail page:
// its operation kind and whether its update operator is on, kept by the
// panel as they were before its first change (as for the list panel).
struct DetailOperationValues {
    int kind = DevicesForm::DetailRegularOperations;
    bool update = true;
};
DetailOperationValues DetailOperationValuesOf(const DevicesForm::CDevicesForm& form);
bool operator==(const DetailOperationValues& a, const DetailOperationValues& b);
void RebaseDetailOperationValues(DetailOperationValues& before, const DetailOperationValues& left,
                                 const DetailOperationValues& now);
// Writes the boxes against `before` (nothing in workflow mode): the update
// box of a forbidden update page is not written, the operator stays as the
// form holds it; the page operations
// switched off give no operation kind, and the regular kind comes with a
// change of the update operator or with the operations switched on.
void SaveDetailOperations(DevicesForm::CDevicesForm& form, const DetailOperationValues& before, bool enable,
                          bool update);

// Whether a page's operator settings are those it was read with: the
// operation kind, the open mode, the standard and custom operators, and
// (for a list) its row rights and linked form. A save keeps the operator set
// read while they are.
bool SameListOperators(const DevicesForm::CPageList& held, const DevicesForm::CPageList& now);
bool SameDetailOperators(const DevicesForm::CPageDetail& held, const DevicesForm::CPageDetail& now);
// Whether a list's row rights (their kind, field and rights) are those read.
bool SameRowRights(const DevicesForm::CPageList& held, const DevicesForm::CPageList& now);
// As SameListOperators, except for the open mode, which is no operator.
bool SameListOperatorsInAnyOpenMode(const DevicesForm::CPageList& held, const DevicesForm::CPageList& now);
// As SameListOperators, except for which standard operators are enabled and
// the open mode: what a simple operator set says of a list.
bool SameBeyondSimpleSet(const DevicesForm::CPageList& held, const DevicesForm::CPageList& now);

// Takes the row rights and the rights field of `edited` (a dialog's copy of
// the page) into `page`; false, and nothing changed, when they are the
// page's already (the dialog was confirmed without a change).
bool AdoptRowRights(DevicesForm::CPageList& page, const DevicesForm::CPageList& edited);

// The custom-button list's "-" over the operators at `rows` (0-based, in
// the working list): empty when they may go, else the text of the message
// that refuses it: 2216 when the page would be left without any operation
// (no standard operation offered and every operator selected), 2217 when a
// row right of `rightsPage` names one of them.
CString CheckOperatorRemoval(const DevicesForm::CustomUrlSettingList& operators, const std::vector<int>& rows,
                             bool standardOffered, const DevicesForm::CPageList* rightsPage);
// Removes the operators at `rows` from the list and their ids from every
// row right of `rightsPage` (when given) and from the operators its mixed
// row style shows in the row.
void RemoveOperators(DevicesForm::CustomUrlSettingList& operators, std::vector<int> rows,
                     DevicesForm::CPageList* rightsPage);

// The row-rights dialog's check of one right (numbered from 1) against the
// operators of its page: empty when it holds, else the message.
CString CheckRowRight(const DevicesForm::CPageList& page, const DevicesForm::RowOperationRight& right, int number);
// The rights without the operations `page` no longer offers in its rows
// (an operator deleted, a standard one switched off); a right left with
// none goes.
std::vector<DevicesForm::RowOperationRight> RightsStillOffered(const DevicesForm::CPageList& page,
                                                               std::vector<DevicesForm::RowOperationRight> rights);

// The operations the picker offers for a page: the standard update and
// delete (main table only, while enabled), then the custom operators (the
// main table's only when placed in the row).
struct OfferedOperation {
    CString caption;
    CString id;
};
std::vector<OfferedOperation> OfferedOperations(const DevicesForm::CPageList& page, bool master);

// The window-size checks of the button dialogs, in order: width empty,
// width above 2000, height empty, height above 2000. Empty when both hold.
// A size left as the dialog showed it is not held to the 2000 limit: a
// document written elsewhere may keep a larger one, and the dialog takes
// back what it opened with.
CString CheckDialogSize(const CString& width, const CString& height, bool widthChanged = true,
                        bool heightChanged = true);

// How a list's operation column shows the operations of a row: as tiles, in
// a drop-down menu, or mixed (the fixed ones as tiles, the rest in the menu).
enum RowOperatorStyle : int { StyleTile = 0, StyleMenu = 1, StyleMixed = 2 };

// What a change of a list's operation-column style takes with it: the menu
// caption and the fixed operations, as the list held them.
struct RowStyleValues {
    CString menuCaption;
    CString fixedIds;
    // The ids of the operations the list offered then: a fixed id among
    // them whose operation is gone is not given back.
    CString offeredIds;
};

// The fixed ids a list's operation column takes at OK in the mixed style:
// `chosen`, what the user's ticks write; but the ids as read, also those no
// operation the list offers stands for, when `ticked` are the ticks the ids
// the list was read with (`read`, in any style) give (`ticksOf`: the ticks
// the dialog shows for a text of ids), so that the style chosen back in a
// later opening or a new run gives back what it held.
CString MixedStyleIds(const CString& chosen, const std::vector<bool>& ticked, const DevicesForm::CPageList* read,
                      const std::function<std::vector<bool>(const CString&)>& ticksOf);
