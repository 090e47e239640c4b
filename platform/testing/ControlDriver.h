#pragma once
// What a dialog script does with the list, tree, tab, spin, date, rich-edit
// and colour controls and with the stand-ins, by control id, through the
// same paths as a person's mouse and keys. Acting on a control that is
// missing, hidden or disabled, or on an item it does not have, fails the
// test (as DialogDriver does).
//
//   driver.Expect(DialogId(2081), [](DialogDriver& d) {
//       ClickListItem(d, IDC_LIST, 2);
//       PressGridButton(d, 9179, 1, 2);
//       d.Click(IDOK);
//   });

#include "platform/core/Clock.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/TreeCtrl.h"

namespace platform::testing {

// List view: a row (and column) with the left mouse button, a double click,
// a right click (the context menu's owner sees NM_RCLICK), the check box.
void ClickListItem(DialogDriver& d, int id, int row, int column = 0);
void DoubleClickListItem(DialogDriver& d, int id, int row, int column = 0);
void RightClickListItem(DialogDriver& d, int id, int row, int column = 0);
void ToggleListCheck(DialogDriver& d, int id, int row);

// Tree view: a click on an item's label (expanding its parents first, as a
// person would open them), a right click, a double click, and the start of
// a drag from an item (the tick count moves on by 200 ms between the press
// and the move, as with a person's hand).
void ClickTreeItem(DialogDriver& d, int id, HTREEITEM item);
void RightClickTreeItem(DialogDriver& d, int id, HTREEITEM item);
void DoubleClickTreeItem(DialogDriver& d, int id, HTREEITEM item);
void StartTreeDrag(DialogDriver& d, int id, HTREEITEM item);
// While a drag goes on: the pointer over an item, and the button released
// there.
void MoveTreeDrag(DialogDriver& d, int id, HTREEITEM item);
void DropTreeDrag(DialogDriver& d, int id, HTREEITEM item);
// The item with this text path ("root/child"), or null (no failure).
HTREEITEM FindTreeItem(DialogDriver& d, int id, const wchar_t* path);

// Tab control: a click on a tab.
void ClickTab(DialogDriver& d, int id, int tab);

// Spin button: a click on its up or down arrow.
void ClickSpin(DialogDriver& d, int id, bool up);

// Date-time picker: types a date, or clears it (a blank-able picker).
void SetDate(DialogDriver& d, int id, const SYSTEMTIME& date);
void ClearDate(DialogDriver& d, int id);

// Rich-edit box: types a text over the whole content.
void TypeRichText(DialogDriver& d, int id, const wchar_t* text);

// Colour button: a swatch of the palette, or the "other colours" entry
// (the colour dialog then opens; answer it with ColorDialogHook).
void PickColor(DialogDriver& d, int id, COLORREF color);
void PickOtherColor(DialogDriver& d, int id);
// The automatic entry (the designers' "no colour").
void PickAutomaticColor(DialogDriver& d, int id);

// Grid: a cell, a typed value or list choice, a check cell, a cell button.
void ClickGridCell(DialogDriver& d, int id, long row, long column, bool holdControl = false);
void EditGridCell(DialogDriver& d, int id, long row, long column, const wchar_t* text);
void ToggleGridCheck(DialogDriver& d, int id, long row, long column);
void PressGridButton(DialogDriver& d, int id, long row, long column);

// Tab strip: a tab, the close button, the add button, a scroll button, a
// drag of one tab onto another's place (cancelled with Escape when asked),
// and the tooltip shown over a button.
void ClickStripTab(DialogDriver& d, int id, int tab);
void ClickStripClose(DialogDriver& d, int id);
void ClickStripAdd(DialogDriver& d, int id);
void ClickStripScroll(DialogDriver& d, int id, bool right);
void DragStripTab(DialogDriver& d, int id, int from, int to, bool cancel = false);
enum class StripButton { Close, Add, ScrollLeft, ScrollRight };
CString StripTooltip(DialogDriver& d, int id, StripButton button);

// Navigation strip: a click on a named item.
void ClickNavigationItem(DialogDriver& d, int id, const wchar_t* name);

// A press of the left or right button on a window's frame or caption at a
// screen point, as the window system reports one; true when the window
// swallowed it (PreTranslateMessage).
bool PressNonClientArea(CWnd& window, CPoint screenPoint, bool right);

} // namespace platform::testing
