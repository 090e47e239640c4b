#pragma once
// What the module designer's main dialog decides, apart from its controls:
// which model item stands for which form kind, the operator kinds a save
// writes, what a change of the forbidden pages or of the workflow switch
// does to the operators, and the document name in the dialog's caption.

#include "designers/module/ResetRecords.h"
#include "model/DevicesForm.h"

// The model combo's items ("单表模型", "主从模型", "树模型", "视图模型") and
// the form kinds: kind 2 (master-detail maintaining only the main table)
// shows as "主从模型".
int ModelIndexOfFormKind(int formKind);
int FormKindOfModelIndex(int index);
// The navigation strip's menu kind of a form kind (ModuleMenuKind).
unsigned MenuKindOfFormKind(int formKind);

// The operator kind of a page without operators.
constexpr int kNoOperators = 4;

// Before a save: a desktop list page of the standard kind with none of its
// three operators enabled and no custom operators, and a detail page of the
// standard kind whose edit operator is off and that has no custom
// operators, get the kind without operators. Nothing changes while the
// workflow kinds are set (list 7, detail 8). A page whose operators are as
// `held` (the form as read) holds them stays as read: a set read without an
// operation the designer knows is written back as it was.
void NormalizeOperatorKinds(DevicesForm::CDevicesForm& form, const DevicesForm::CDevicesForm* held = nullptr);

// The forbidden pages of the main table as flags (1 forbidden).
struct PageOperationFlags {
    int list = 0;
    int insert = 0;
    int update = 0;
    int detail = 0;
    int del = 0;
};
PageOperationFlags ForbiddenPagesOf(const DevicesForm::CTable& table);

// What switching the workflow operators on takes: the list and detail
// operation kinds, the detail page's edit operator and the forbidden pages
// at that moment (while the workflow is on, forbidding a page leaves the
// kinds as they are).
struct WorkflowKinds {
    int listKind = 0;
    int detailKind = 0;
    bool detailEdit = true;
    PageOperationFlags pages;
    // Set when a page changed while the workflow was on turned the detail
    // page's edit operator on for the workflow's sake.
    bool detailEditForced = false;
    // The list's insert and update operators then.
    bool listNew = true;
    bool listEdit = true;
};

// Workflow operators on: the list and detail kinds become the workflow
// kinds, and `records` keep what they were, with `pages` (the forbidden
// pages before the change that switches it on; by default as the table
// holds them). Off: the kinds switching on took in the run come back, and
// the pages forbidden or allowed meanwhile have on the operators what they
// have without the workflow; without a record (a form read with the
// workflow on) the kinds are the standard ones.
void SwitchWorkflowOperators(DevicesForm::CDevicesForm& form, bool on, ResetRecords& records,
                             const PageOperationFlags* pages = nullptr);

// The operator values forbidding a page changes: the standard operators'
// enabled flags, both multi-delete flags, the mobile list's delete button
// and the list and detail operation kinds.
struct ForbiddenPageValues {
    bool listNew = true;
    bool listEdit = true;
    bool listDelete = true;
    bool detailEdit = true;
    bool multiDelete = true;
    bool singleDelete = true;
    bool mobileDelete = true;
    int listKind = 0;
    int detailKind = 0;
};

// After the other settings changed the forbidden pages from `before` to
// `after`: the operators of the pages follow (a page that may no longer be
// opened loses its operator; the mobile list's delete button stays as it
// is), and, unless the workflow kinds are set, the list and detail
// kinds with them. Nothing changes while the pages stay as they were. With
// the run's records, a page set back to what it was before its change in
// the run gets back each of its own operators that change changed and
// nothing changed since (a page allowed that was forbidden as read gets its
// operators on), and the kinds are what the pages now forbidden give from
// where the kinds stood before the first of those changes.
void ApplyForbiddenPageChanges(DevicesForm::CDevicesForm& form, const PageOperationFlags& before,
                               const PageOperationFlags& after, ResetRecords* records = nullptr);

// The document's name in a caption "修改 NAME" or "新建 NAME", with or
// without the trailing "*".
CString DocumentNameOfCaption(const CString& caption);
