#pragma once
// The grid of editable rows that many designer dialogs show (field lists,
// link parameters, decoder values, row rights, workflow variables). Row 0
// is the header; the designers keep their data from row 1. The dialogs
// attach it to their grid control ("LoomerGrid" in a template) by data
// exchange and receive its events through ON_GRID_EVENT.
//
// The designers call it by these names: SetCellText, GetCellText,
// SetCellList (a drop-down cell offering the caller's strings in order),
// GetCellCheck, GetCellButtonState, ReleaseCellButton, ClearRows,
// ClearCurrentCell, SetCellButton, GetCellFlags/SetCellFlags (bit 8 read
// only), and GetRowCount/SetRowCount for the row count.

#include "platform/controls/GridControl.h"

class COVGridCtrl : public CGridControl {
public:
    COVGridCtrl() = default;
    ~COVGridCtrl() override = default;

    // Creates the grid inside a dialog: name, style, rectangle, parent and
    // id pass through.
    BOOL Create(const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CGridControl::Create(windowName, style, rect, parent, id);
    }
};

// The member type the dialogs embed.
class COVGridCtrlImpl : public COVGridCtrl {
public:
    ~COVGridCtrlImpl() override = default;
};
