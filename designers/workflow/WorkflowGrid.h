#pragma once
// What the grids of the workflow designers share: the grid made over a
// hidden placeholder with the common set-up, numbered rows, and the "-"
// flow that deletes the selected row after asking.

#include <initializer_list>

#include "frame/OVGridCtrl.h"

class CDialog;

struct GridColumnSpec {
    const wchar_t* header;
    long width;
};

// Creates `grid` with id `gridId` in the rectangle of the placeholder
// control `placeId` (hidden), with a header row and one column per spec.
void CreateGridOverPlaceholder(CDialog& dialog, COVGridCtrl& grid, int placeId, int gridId,
                               std::initializer_list<GridColumnSpec> columns);

// Appends a row whose first cell holds its number, read-only; returns the
// row.
long AppendNumberedRow(COVGridCtrl& grid);

// Numbers the data rows 1, 2, … again in the first column.
void RenumberRows(COVGridCtrl& grid);

// The "-" of a grid: nothing without data rows; "请选择要删除的行！" when
// `selectedRow` names no data row; else asks "确定要执行删除操作吗？" and,
// unless the answer is No, removes the row, renumbers and redraws. True
// when the row was removed.
bool ConfirmGridRowDelete(CWnd* owner, COVGridCtrl& grid, long selectedRow);

// After a row was removed no row is chosen, so that "-" waits for the next
// click, which chooses one (the row that took the removed one's place
// included).
void ForgetCurrentRow(COVGridCtrl& grid);
