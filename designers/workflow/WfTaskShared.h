#pragma once
// What the workflow designers' table lists do alike (keep the current table
// marked and visible), and the task designers' code view.

#include <string>

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CListCtrl;
class CWnd;

// NM_CUSTOMDRAW of a table list: the selected row in white on blue, the
// others in black on white, so the current table stays marked without focus.
void DrawTableListRow(CListCtrl& list, NMHDR* header, LRESULT* result);

// Selects and focuses the row and makes it the selection mark.
void SelectTableListRow(CListCtrl& list, int row);

// The row a list click hit; -1 beside the rows.
int ClickedTableListRow(const CListCtrl& list, const NMHDR* header);

// The code view (a CodeViewMode) on `text` under `title`; 1 when it ended
// with OK.
int RunTaskCodeView(int mode, const CString& title, const std::string& text);
