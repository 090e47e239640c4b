#pragma once
// What the workflow designers' table lists do alike (keep the current table
// marked and visible), and the task designers' code view.

#include <string>

#include "designers/common/ComboReadValues.h"
#include "designers/common/SavedTextReads.h"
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

// LVN_ITEMCHANGED of a table list, unless the list is being filled: true
// with `current` set to the row that became selected, when that is another,
// whatever moved the selection (a click, the arrow keys): the current table
// follows the mark.
bool TakeTableListSelection(const CListCtrl& list, const NMHDR* header, bool filling, int& current);

// A click on a table list: true with `current` set to the row hit; a click
// beside the rows keeps row `current` marked and gives false.
bool TakeTableListClick(CListCtrl& list, const NMHDR* header, int& current);

// Asks whether to remove the current table with its settings (Yes/No with
// `icon`); true for Yes.
bool ConfirmTableRemoval(CWnd* owner, unsigned icon);

// After an adder refused a table: shows its text, when it gave one.
void ShowAddTableRefusal(CWnd* owner, const CString& error);

// Adds a table through the host's picker with `control`'s AddTable; a
// refusal shows its text. True when a table was added.
template <class Control, class... Flags> bool AddTableThrough(CWnd* owner, Control& control, Flags... flags)
{
    CString id;
    CString name;
    CString error;
    if (control.AddTable(owner, id, name, error, flags...))
        return true;
    ShowAddTableRefusal(owner, error);
    return false;
}

// A fill-mode combo (its entries stand for the codes 2 and 1) shows the
// stored fill mode: remembers the mode as first read with the entry that
// showed it, which for a mode it does not offer ("None") is the entry left
// as it was.
void RememberFillMode(ComboReadValues& read, int comboId, int mode, int shownItem);
// The fill mode the combo's entry `item` (standing for `entryMode`) stands
// for: the mode as read while it is the entry that showed it, else its own.
int PickedFillMode(const ComboReadValues& read, int comboId, int item, int entryMode);

// The code view (a CodeViewMode) on `text` under `title`; 1 when it ended
// with OK. A text the designer wrote ("查看源码") is checked as its save is:
// OK saves it only when `readsBack` reads it (none for a stored text the
// designer could not read, which the user mends there).
int RunTaskCodeView(int mode, const CString& title, const std::string& text, const ReadBackCheck& readsBack);
