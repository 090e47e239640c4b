#pragma once
// A dialog that holds one grid in the place of a hidden static, as the
// designers lay out theirs: what the grid, script and explorer tests open.
// Each test gives it an id and the size of its own.

#include "platform/Afx.h"
#include "platform/controls/GridControl.h"

namespace loomer::testing {

// The dialog's template: the hidden place of the grid (in dialog units),
// then OK (when `ok`) and Cancel below it at the right.
inline DialogTemplate GridDialogTemplate(DialogId id, const wchar_t* caption, int placeId, DialogUnitRect place,
                                         bool ok = true)
{
    const int right = place.x + place.cx;
    const int top = place.y + place.cy + 12;
    DialogTemplate dialog{id,       caption,           right + 7,
                          top + 21, DialogKind::Popup, {{ControlClass::Static, placeId, L"", place, WS_HIDDEN}}};
    if (ok)
        dialog.controls.push_back({ControlClass::Button, IDOK, L"确定", {right - 103, top, 50, 14}, BS_DEFPUSHBUTTON});
    dialog.controls.push_back({ControlClass::Button, IDCANCEL, L"取消", {right - 50, top, 50, 14}});
    return dialog;
}

// Creates the grid where the hidden place is, with no rows or columns yet.
inline void CreateGridOverPlace(CDialog& dialog, CGridControl& grid, int placeId, int gridId)
{
    CRect place;
    dialog.GetDlgItem(placeId)->GetWindowRect(&place);
    dialog.ScreenToClient(&place);
    grid.Create(L"", WS_CHILD | WS_VISIBLE, place, &dialog, gridId);
    grid.Initialize(0);
}

} // namespace loomer::testing
