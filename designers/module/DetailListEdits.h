#pragma once
// What the detail-table list dialogs do to the list page of a detail table,
// apart from their windows: the operation kinds, the checks before OK, what
// each kind clears, and the operations shown directly in the operation
// column.

#include <vector>

#include "designers/module/ResetRecords.h"
#include "platform/core/CString.h"

namespace DevicesForm {
class CDevicesForm;
class CPageList;
class CTableDetail;
} // namespace DevicesForm

// The list page of the form's current detail table as the run's document
// read it; null for a table added in the run, or without a document.
const DevicesForm::CPageList* CurrentDetailListAsRead(DevicesForm::CDevicesForm& form);

// Operation kinds of a detail table's list (CPageList::m_nOperatorsKind),
// the selectors of the operator configuration written for the table.
enum DetailListKind : int {
    DetailListCustom = 1,    // "自定义操作": custom buttons (standard operators)
    DetailListNone = 4,      // "无任何操作": no operations (empty operators)
    DetailListWorkflow = 7,  // the workflow set: writes the three operations as ticked
    DetailListTemplate = 10, // the older template set, which the regular operations replace
    DetailListRegular = 11,  // "常规操作": new, edit and delete through one template form
};

// Positions of the operation column (CPageList::m_nDetailOperatorPosition).
enum DetailOperatorPosition : int { OperatorLeft = 0, OperatorRight = 1, OperatorNone = 2 };

// Row rights of a list (CPageList::m_nRowRightKind).
enum DetailRowRights : int { RowRightsAll = 2, RowRightsByRow = 3 };

// The message that refuses the list page's operations as they stand; empty
// when they pass. Custom operations opened as such (`openedKind`) count
// the standard operators read with them as buttons: they stay on OK.
CString CheckDetailListOperations(const DevicesForm::CPageList& list, int openedKind);

// The operations a list page of custom operations offers, as its button
// list shows them: the standard operators it enables (while its kind is
// custom operations), then the custom buttons, their captions joined by ",".
CString OfferedOperationCaptions(const DevicesForm::CPageList& list);

// After OK: clears what the list page's kind does not use. Custom
// operations drop the template form and switch the three standard
// operators off (reset first); regular operations drop the custom buttons
// and the row rights; no operations keep everything.
// Nothing is cleared while the kind is the one the dialog opened with
// (`openedKind`): confirming the dialog without a change changes nothing.
void ClearUnusedDetailOperations(DevicesForm::CTableDetail& table, int openedKind);
// The members the page of the operation kind `kind` edits, taken from
// `from`: for custom operations the custom buttons, their rights and the
// row title; for regular operations the three standard operators (their
// window sizes too) and the template form.
void TakeDetailOperations(DevicesForm::CPageList& list, const DevicesForm::CPageList& from, int kind);
// The list's kind, left by a reset of the run (its record holds the list as
// the opening that left the kind found it, and as leaving left it), chosen
// back in a later opening that found the list of another kind (`opened`):
// each member the pages of both kinds edit that still holds what leaving
// set it to comes back as it was then, the row-rights field only where the
// table holds it now (rights given back test the first field else), and
// after no operations the operation column where it stood. False when the
// run never left the kind.
bool GiveBackDetailOperations(DevicesForm::CTableDetail& table, DevicesForm::CPageList& list, int opened,
                              const ResetRecords& records);
// At OK: the list's kind against the list as the dialog opened it
// (`opened`). Another kind is a reset: `records` (when given) keep the list
// as opened, and what the new kind does not use is cleared
// (ClearUnusedDetailOperations). A kind a reset of the run left, chosen
// back, had what that reset took given back: its record goes and nothing is
// cleared.
void SettleDetailOperationKind(DevicesForm::CTableDetail& table, const DevicesForm::CPageList& opened,
                               ResetRecords* records);

// A list page of a kind the dialog does not offer shows as regular
// operations. A workflow set and the older template set write the three
// operations and the template as shown; any other set is kept as read, so
// the list page becomes regular operations while the user has changed them
// (the three operations, their window size, the template) from `opened`,
// and keeps its kind while they are as read.
void SettleShownRegularOperations(DevicesForm::CPageList& list, const DevicesForm::CPageList& opened);

// "重置默认": no operations, nothing configured for any kind. The
// operation column's position stays.
void ResetDetailListOperations(DevicesForm::CTableDetail& table);

// The integer a text starts with (after blanks, with a sign); 0 when it
// starts with none.
int LeadingNumber(const CString& text);

// One entry of the operation column's "显示操作" list.
struct FixedOperation {
    CString caption; // shown in the list
    CString id;      // written into the fixed ids
    bool fixed = false;
};

// The entries the list page offers, by its kind: each custom operator (by
// its id) for custom operations; "修改" ("Update ") and "删除" ("Delete")
// for regular operations, each only while its operator is enabled; none
// otherwise. An entry is ticked when the list page's fixed ids hold its id.
std::vector<FixedOperation> FixedOperationsOf(const DevicesForm::CPageList& list);

// The fixed ids of the ticked entries, in order, separated by a blank.
CString FixedOperationIds(const std::vector<FixedOperation>& operations);

// The message that refuses the operation column's caption and width text;
// empty when they pass. Only a value the user changed is checked: one shown
// as stored and left alone passes, whatever it is.
CString CheckOperationColumn(const CString& caption, const CString& width, bool captionChanged = true,
                             bool widthChanged = true);
