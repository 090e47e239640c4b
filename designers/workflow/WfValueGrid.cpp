/*
 * Shows a list of named values in a grid whose row 0 is the header, so data row r stands for list
 * entry r - 1. CreateValueGrid has to run first, because the other functions count on that header
 * row. The list is the master copy: a removal changes the list and then rebuilds the rows from it,
 * while a button press is only translated into a list index for the caller.
 */
#include "designers/workflow/WfValueGrid.h"

#include "designers/common/RowField.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/MessageBox.h"

namespace {
// Shared by the code that places the button and the code that recognises its press, so the two
// cannot drift apart.
constexpr int kButtonColumn = 3;
} // namespace

void CreateValueGrid(COVGridCtrl& grid, CWnd* parent, UINT id, const CRect& rect, const CString (&headers)[4],
                     const int (&shares)[4], int parts)
{
    grid.Create(L"", WS_CHILD | WS_VISIBLE, rect, parent, id);
    grid.Initialize(0);
    grid.SetRowCount(1);
    grid.SetColumnCount(4);
    grid.SetDisplayProperty(GRID_PROP_REDRAW, TRUE);
    grid.SetDisplayProperty(GRID_PROP_HEADER_ROWS, 1);
    grid.SetDisplayProperty(GRID_PROP_FIXED_COLUMNS, 0);
    grid.SetDisplayProperty(GRID_PROP_SELECTION, 3);
    grid.SetDisplayProperty(GRID_PROP_RESIZE_COLUMNS, FALSE);
    grid.SetDisplayProperty(GRID_PROP_GRID_LINES, TRUE);
    grid.SetDisplayProperty(GRID_PROP_EDITABLE, TRUE);
    grid.SetDisplayProperty(GRID_PROP_RESIZE_ROWS, FALSE);
    // The columns share what lies inside the grid's frame (a pixel each
    // side), so that together they fit without a scroll bar.
    const int width = rect.Width() - 2;
    for (int column = 0; column < 4; ++column) {
        grid.SetCellText(0, column, headers[column]);
        // Multiplying before dividing keeps the precision: a 402 pixel rect leaves 400, and a
        // share of 3 in 16 parts gives 75, where 400 / 16 * 3 happens to agree but 402 / 16 * 3
        // would not.
        grid.SetColumnWidth(column, width * shares[column] / parts);
    }
    grid.SetDisplayProperty(GRID_PROP_ROW_HEIGHT, 20);
    grid.EndSetup();
}

void AppendValueRow(COVGridCtrl& grid, const CString& displayName, const CString& value)
{
    // The count includes the header, so it is both the index of the new row and its number: with
    // only the header present, the count 1 makes row 1, numbered "1".
    const long row = grid.GetRowCount();
    grid.SetRowCount(row + 1);
    CString number;
    number.Format(L"%d", static_cast<int>(row));
    grid.SetCellText(row, 0, number);
    grid.SetCellText(row, 1, displayName);
    grid.SetCellText(row, 2, value);
    grid.PrepareButtonCell(row, kButtonColumn);
    grid.SetCellButton(row, kButtonColumn, LoadResString(IDS_BUTTON_SETTINGS), 50, 1);
    // The grid as a whole is editable, so each cell is locked singly. The flag is OR-ed in to keep
    // the flags the cell already has.
    for (long column = 0; column < 4; ++column)
        grid.SetCellFlags(row, column, grid.GetCellFlags(row, column) | GRID_CELL_READONLY);
}

void RefillValueGrid(COVGridCtrl& grid, const DevicesForm::CTableMeta& meta, const DevicesForm::NamedValueList& values)
{
    grid.ClearRows();
    grid.RedrawWindow();
    for (const DevicesForm::NamedValue& value : values)
        AppendValueRow(grid, RowFieldText(meta, value.Name), value.Value);
}

int PressedValueEntry(COVGridCtrl& grid, long kind, long row, long column)
{
    // The header row is ruled out, and the button state is asked for only when the event is a
    // press in the button column.
    if (kind != GRID_EVENT_BUTTON_PRESSED || row < 1 || column != kButtonColumn ||
        !grid.GetCellButtonState(row, column))
        return -1;
    grid.ReleaseCellButton(row, column, FALSE);
    // Row 1 is entry 0. The index is not compared with any list here.
    return static_cast<int>(row - 1);
}

bool RemoveSelectedValues(CWnd* owner, COVGridCtrl& grid, const DevicesForm::CTableMeta& meta,
                          DevicesForm::NamedValueList& values)
{
    if (grid.GetRowCount() <= 1)
        return false;
    long top = 0;
    long left = 0;
    long bottom = 0;
    long right = 0;
    // A selection that reaches into the header is refused whole: rows 0 to 2 delete nothing.
    if (!grid.GetSelectedRange(&top, &left, &bottom, &right) || top < 1 || bottom < top)
        return false;
    if (SystemMessageBox(owner, LoadResString(IDS_CONFIRM_DELETE_ROWS), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Going upwards keeps the remaining indexes valid: for rows 2 to 3 of four values, index 2
    // goes first, then index 1, leaving the first and fourth. Rows beyond the end of the list are
    // skipped.
    for (long row = bottom; row >= top; --row) {
        if (row - 1 < static_cast<long>(values.size()))
            values.erase(values.begin() + (row - 1));
    }
    RefillValueGrid(grid, meta, values);
    return true;
}
