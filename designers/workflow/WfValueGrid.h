#pragma once
// The value grid of the task edit-content designer: one row per default
// or association value (row number, field display name, value, a
// "设置..." button), under a header row.

#include "frame/OVGridCtrl.h"
#include "model/NamedValue.h"
#include "model/TableMeta.h"

// Creates the grid as a visible child at `rect` (client pixels) with the
// four header texts and the widths W/`parts`×`shares` of the grid width W.
void CreateValueGrid(COVGridCtrl& grid, CWnd* parent, UINT id, const CRect& rect, const CString (&headers)[4],
                     const int (&shares)[4], int parts);

// Appends one read-only row; its last cell is the "设置..." button.
void AppendValueRow(COVGridCtrl& grid, const CString& displayName, const CString& value);

// Clears the data rows and adds one per value, fields shown by display name.
void RefillValueGrid(COVGridCtrl& grid, const DevicesForm::CTableMeta& meta, const DevicesForm::NamedValueList& values);

// The entry whose "设置..." button a grid event reports pressed, with the
// button released; -1 for any other event.
int PressedValueEntry(COVGridCtrl& grid, long kind, long row, long column);

// Removes the values of the selected data rows (bottom row up) after the
// question "确定要删除选择的行吗？"; true when something was removed. The
// grid is refilled then.
bool RemoveSelectedValues(CWnd* owner, COVGridCtrl& grid, const DevicesForm::CTableMeta& meta,
                          DevicesForm::NamedValueList& values);
