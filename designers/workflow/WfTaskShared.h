#pragma once
// What the task content and task edit-content designers do alike: hand the
// document to the host, keep the current table of a list visible, and
// clear the modified mark after a save.

#include <string>

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

namespace DevicesForm {
class CXsdObject;
}
class CListCtrl;
class CWnd;

// Hands `text` to the document object's workflow save callback with the
// document kind (a WorkflowSaveKind). Above 0: saved; 0: not saved; below
// 0: refused, with `error` to show. A missing callback refuses.
int SaveTaskDocument(CWnd* dialog, DevicesForm::CXsdObject& document, const std::string& text, int kind,
                     CString& error);

// NM_CUSTOMDRAW of a table list: the selected row in white on blue, the
// others in black on white, so the current table stays marked without focus.
void DrawTableListRow(CListCtrl& list, NMHDR* header, LRESULT* result);

// Selects and focuses the row and makes it the selection mark.
void SelectTableListRow(CListCtrl& list, int row);

// The row a list click hit; -1 beside the rows.
int ClickedTableListRow(const CListCtrl& list, const NMHDR* header);

// After a save: one trailing "*" leaves the caption and Apply is disabled.
void ClearModifiedMark(CWnd& dialog);

// The code view (a CodeViewMode) on `text` under `title`; 1 when it ended
// with OK.
int RunTaskCodeView(int mode, const CString& title, const std::string& text);
