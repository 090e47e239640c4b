#pragma once
// The grid of editable rows that the designers' tables sit on: row 0 is
// the header, data rows follow. Cells hold text and can be made read-only
// (flag 8), drop-down lists, check boxes or buttons. Every person's action
// on the grid reaches the owner as one grid event (kind, row, column):
//
//   BEGIN_MESSAGE_MAP(CDlgExample, CDialogEx)
//       ON_GRID_EVENT(9179, &CDlgExample::OnGridEvent)   // void (long kind, long row, long column)
//   END_MESSAGE_MAP()
//
// The older code that drove the grid by automation dispatch numbers maps
// onto these operations as follows:
//
// | dispatch | operation                       | dispatch | operation                     |
// |----------|---------------------------------|----------|-------------------------------|
// | prop 1   | Get/SetRowCount                 | 116      | GetCellCheck                  |
// | prop 2   | Get/SetColumnCount              | 117      | SetCellCheckEnabled           |
// | prop 3-18| Get/SetDisplayProperty (below)  | 118      | RemoveRow                     |
// | 100      | SetBackColor                    | 128      | PrepareButtonCell             |
// | 101      | ResetLayout                     | 129      | GetCellButtonState            |
// | 103      | SetColumnWidth                  | 130      | ReleaseCellButton             |
// | 104      | SetCurrentCell (-1, -1 clears)  | 136      | GetSelectedCellCount          |
// | 105      | SetCellText                     | 138      | ClearRows                     |
// | 108, 140 | BeginSetup, EndSetup            | 144      | GetSelectedRange              |
// | 109      | SetCellFlags                    | 145      | GetCurrentCell                |
// | 110      | GetCellFlags                    | 147      | Initialize                    |
// | 111      | GetCellText                     | 151      | ReadCellText                  |
// | 113      | SetCellCheck                    | 154      | SetCellButton                 |
// | 115      | SetCellList                     | event 1  | GRIDN_EVENT (kind, row, col)  |

#include "platform/core/CString.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Wnd.h"

// Cell flags
enum : long { GRID_CELL_READONLY = 8 };

// Display properties (SetDisplayProperty); each takes effect when set. An
// unset property keeps the grid's own look (in brackets).
enum : int {
    GRID_PROP_HEADER_ROWS = 3,      // 0 hides the header row, 1 shows it [1]
    GRID_PROP_FIXED_COLUMNS = 4,    // leading columns in the header colour, not typed into [0]
    GRID_PROP_SELECTION = 5,        // 0 none, 1 one cell, 2 one row, 3 cells and ranges (Control adds
                                    // a range), 4 one range [4]
    GRID_PROP_RESIZE_COLUMNS = 6,   // a person may resize columns [1]
    GRID_PROP_GRID_LINES = 7,       // lines between cells [1]
    GRID_PROP_TEXT_COLOR = 8,       // COLORREF of cell text [system]
    GRID_PROP_ROW_HEIGHT = 9,       // pixels [22]
    GRID_PROP_HEADER_COLOR = 10,    // COLORREF of the header and fixed columns [system]
    GRID_PROP_EDITABLE = 11,        // 0: no cell takes typing (lists, checks and buttons still act) [1]
    GRID_PROP_SELECTION_COLOR = 12, // COLORREF of selected cells [system]
    GRID_PROP_FONT_SIZE = 13,       // cell text size in points, 0 the dialog's [0]
    GRID_PROP_BOLD = 14,            // bold cell text [0]
    GRID_PROP_ALIGNMENT = 15,       // 0 left, 1 centre, 2 right [left]
    GRID_PROP_WORD_WRAP = 16,       // cell text wraps instead of ending in "..." [0]
    GRID_PROP_RESIZE_ROWS = 17,     // a person may resize rows [1]
    GRID_PROP_REDRAW = 18,          // 0 stops painting until set again [1]
};

// Event kinds
enum : long {
    GRID_EVENT_SELECT = 3,          // a person chose a cell (the current cell moved)
    GRID_EVENT_EDIT_ENDED = 5,      // editing of a cell ended
    GRID_EVENT_VALUE_CHANGED = 7,   // a cell's value was changed by a person (typing or list choice)
    GRID_EVENT_CHECK_CHANGED = 9,   // a check cell was ticked or cleared
    GRID_EVENT_BUTTON_PRESSED = 12, // a cell's button was pressed
};

// The WM_NOTIFY code of grid events, and what they carry.
constexpr UINT GRIDN_EVENT = static_cast<UINT>(-3001);
struct NMGRIDEVENT {
    NMHDR hdr;
    long kind = 0;
    long row = 0;
    long column = 0;
};

#define ON_GRID_EVENT(id, memberFxn)                                                                                   \
    MessageMapEntry{WM_NOTIFY, GRIDN_EVENT, static_cast<int>(id), static_cast<int>(id),                                \
                    [](CWnd* w, WPARAM, LPARAM lp) -> LRESULT {                                                        \
                        auto* event = reinterpret_cast<NMGRIDEVENT*>(lp);                                              \
                        (static_cast<ThisClass*>(w)->*(memberFxn))(event->kind, event->row, event->column);            \
                        return 0;                                                                                      \
                    }},

class CGridControl : public CWnd {
public:
    static constexpr const wchar_t* ClassName = L"LoomerGrid";

    // A visible child of `parent` at `rect` (pixels) with one header row.
    BOOL Create(const wchar_t* name, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Set-up calls of the older code; they change nothing here.
    void Initialize(long mode);
    void BeginSetup();
    void EndSetup();
    void ResetLayout();
    // The display properties above; unknown numbers are kept and read back.
    void SetDisplayProperty(int property, long value);
    long GetDisplayProperty(int property) const;

    // Rows (the header row counts) and columns
    long GetRowCount() const;
    void SetRowCount(long rows);
    long GetColumnCount() const;
    void SetColumnCount(long columns);
    void SetColumnWidth(long column, long width);
    long GetColumnWidth(long column) const;
    // Removes every data row; the header stays.
    BOOL ClearRows();
    // Removes one data row; the rows below move up.
    BOOL RemoveRow(long row);

    // Cells
    BOOL SetCellText(long row, long column, const wchar_t* text);
    CString GetCellText(long row, long column) const;
    BOOL ReadCellText(long row, long column, BOOL unused, CString& text) const;
    BOOL SetCellFlags(long row, long column, long flags);
    long GetCellFlags(long row, long column) const;
    // A drop-down list cell offering `choices` in order.
    BOOL SetCellList(long row, long column, const CStringArray& choices);
    // A check cell: its state and whether a person may change it.
    BOOL SetCellCheck(long row, long column, BOOL checked, BOOL enabled);
    BOOL GetCellCheck(long row, long column, long* checked) const;
    void SetCellCheckEnabled(long row, long column, BOOL enabled);
    // A button cell: style 1 a button of `width` pixels filling the cell
    // from the left, style 2 the cell's text with a button at its right
    // edge. A press marks the button pressed until ReleaseCellButton.
    BOOL PrepareButtonCell(long row, long column);
    void SetCellButton(long row, long column, const wchar_t* caption, long width, long style);
    BOOL GetCellButtonState(long row, long column) const;
    void ReleaseCellButton(long row, long column, BOOL pressed);

    // Selection and the current cell (rows and columns from 0; the current
    // row is -1 when there is none)
    // The selection is one or more ranges, counted top to bottom;
    // GetSelectedRange without an index reads the first.
    BOOL GetSelectedRange(long* firstRow, long* firstColumn, long* lastRow, long* lastColumn) const;
    long GetSelectedRangeCount() const;
    BOOL GetSelectedRange(long index, long* firstRow, long* firstColumn, long* lastRow, long* lastColumn) const;
    // Selects a range of data cells; `add` keeps the ranges already selected.
    void SetSelectedRange(long firstRow, long firstColumn, long lastRow, long lastColumn, BOOL add = FALSE);
    long GetSelectedCellCount() const;
    void GetCurrentCell(long* row, long* column) const;
    void SetCurrentCell(long row, long column);
    void ClearCurrentCell() { SetCurrentCell(-1, -1); }

    // Colours
    void SetBackColor(COLORREF color);
    void SetCellColors(long row, long column, COLORREF text, COLORREF back);
};
