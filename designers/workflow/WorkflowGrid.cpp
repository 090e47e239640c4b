/*
 * Builds a grid in the place of a dialog control and keeps its first column numbered from 1 below
 * a header row. Row counts include that header, so the data rows run from 1 to the count less one.
 * Deleting asks the user first and then renumbers; dropping the current cell afterwards is a
 * separate call left to the caller.
 */
#include "designers/workflow/WorkflowGrid.h"

#include "frame/SystemMessage.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

namespace {

CString Number(long row)
{
    CString text;
    text.Format(L"%d", static_cast<int>(row));
    return text;
}

} // namespace

void CreateGridOverPlaceholder(CDialog& dialog, COVGridCtrl& grid, int placeId, int gridId,
                               std::initializer_list<GridColumnSpec> columns)
{
    // The placeholder must exist in the dialog, since the pointer is used at once.
    CWnd* place = dialog.GetDlgItem(placeId);
    CRect rect;
    place->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, while a child window is placed in its parent's
    // client coordinates.
    dialog.ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    grid.Create(L"", WS_CHILD | WS_VISIBLE, rect, &dialog, static_cast<UINT>(gridId));
    grid.Initialize(0);
    grid.SetRowCount(1);
    grid.SetColumnCount(static_cast<long>(columns.size()));
    grid.SetDisplayProperty(GRID_PROP_REDRAW, 1);
    grid.SetDisplayProperty(GRID_PROP_HEADER_ROWS, 1);
    grid.SetDisplayProperty(GRID_PROP_FIXED_COLUMNS, 0);
    grid.SetDisplayProperty(GRID_PROP_SELECTION, 3);
    grid.SetDisplayProperty(GRID_PROP_RESIZE_COLUMNS, 0);
    grid.SetDisplayProperty(GRID_PROP_GRID_LINES, 1);
    grid.SetDisplayProperty(GRID_PROP_EDITABLE, 1);
    grid.SetDisplayProperty(GRID_PROP_RESIZE_ROWS, 0);
    grid.SetDisplayProperty(GRID_PROP_WORD_WRAP, 0);
    grid.BeginSetup();
    long column = 0;
    for (const GridColumnSpec& spec : columns) {
        grid.SetCellText(0, column, spec.header);
        grid.SetColumnWidth(column, spec.width);
        ++column;
    }
    grid.SetDisplayProperty(GRID_PROP_ROW_HEIGHT, 20);
    grid.EndSetup();
}

long AppendNumberedRow(COVGridCtrl& grid)
{
    // Taken before the row is added, the count is the new row's index and also its number.
    const long row = grid.GetRowCount();
    grid.SetRowCount(row + 1);
    grid.SetCellText(row, 0, Number(row));
    // The number follows the row's place and is no value of the document:
    // it takes no typing.
    grid.SetCellFlags(row, 0, grid.GetCellFlags(row, 0) | GRID_CELL_READONLY);
    return row;
}

void RenumberRows(COVGridCtrl& grid)
{
    for (long row = 1; row < grid.GetRowCount(); ++row)
        grid.SetCellText(row, 0, Number(row));
}

bool ConfirmGridRowDelete(CWnd* owner, COVGridCtrl& grid, long selectedRow)
{
    if (grid.GetRowCount() <= 1)
        return false;
    // With three data rows the count is 4, so 1 to 3 are accepted; 0 is the header.
    if (selectedRow <= 0 || selectedRow >= grid.GetRowCount()) {
        SystemMessageBox(owner, L"请选择要删除的行！", MB_OK);
        return false;
    }
    if (SystemMessageBox(owner, L"确定要执行删除操作吗？", MB_YESNO | MB_ICONINFORMATION) == IDNO)
        return false;
    grid.RemoveRow(selectedRow);
    // After row 2 of three is removed, the old row 3 stands at 2 but still reads "3" until this
    // runs.
    RenumberRows(grid);
    grid.Invalidate();
    return true;
}

void ForgetCurrentRow(COVGridCtrl& grid)
{
    grid.ClearCurrentCell();
}
