/*
 * Keeps one table marked as current in a designer's table list and runs the small dialogs around
 * it. List notifications come in as raw headers and are reduced to a row number or -1, and the
 * caller's current row changes only when that number is a real row. Reselecting a row from code
 * raises a further selection notification, which the comparison with the current row absorbs. The
 * fill-mode functions pass the code through the combo's remembered values as decimal text.
 */
#include "designers/workflow/WfTaskShared.h"

#include <cwchar>

#include "frame/DlgViewCodeMode.h"
#include "frame/SystemMessage.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageBox.h"

namespace {
constexpr COLORREF kSelectedText = RGB(255, 255, 255);
constexpr COLORREF kSelectedBack = RGB(51, 153, 255);

// LVN_ITEMCHANGED of a list: the row that became selected; -1 for any other
// change.
int NewlySelectedTableListRow(const CListCtrl& list, const NMHDR* header)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // Only the step from unselected to selected counts, so the notification for the row losing its
    // mark and a pure focus change both give -1.
    const bool selected = (change->uChanged & LVIF_STATE) != 0 && (change->uNewState & LVIS_SELECTED) != 0 &&
                          (change->uOldState & LVIS_SELECTED) == 0;
    return selected && change->iItem >= 0 && change->iItem < list.GetItemCount() ? change->iItem : -1;
}
} // namespace

void DrawTableListRow(CListCtrl& list, NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    const DWORD stage = draw->nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    // The mask test also lets the subitem stage through, because that stage contains the item
    // prepaint bits; the colours are therefore set again for each cell.
    if ((stage & CDDS_ITEMPREPAINT) != CDDS_ITEMPREPAINT) {
        *result = CDRF_DODEFAULT;
        return;
    }
    // The first selected row is looked up instead of trusting the item state; with nothing
    // selected this is -1, which matches no row.
    const bool selected = static_cast<int>(draw->nmcd.dwItemSpec) == list.GetNextItem(-1, LVNI_SELECTED);
    draw->clrText = selected ? kSelectedText : RGB(0, 0, 0);
    draw->clrTextBk = selected ? kSelectedBack : RGB(255, 255, 255);
    *result = CDRF_NOTIFYSUBITEMDRAW | CDRF_NEWFONT;
}

void SelectTableListRow(CListCtrl& list, int row)
{
    if (row < 0 || row >= list.GetItemCount())
        return;
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetSelectionMark(row);
    list.EnsureVisible(row, FALSE);
}

int ClickedTableListRow(const CListCtrl& list, const NMHDR* header)
{
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
    return row >= 0 && row < list.GetItemCount() ? row : -1;
}

bool TakeTableListSelection(const CListCtrl& list, const NMHDR* header, bool filling, int& current)
{
    const int row = NewlySelectedTableListRow(list, header);
    // Selecting the current row again is refused too, so the caller does not reload a table it
    // already shows.
    if (filling || row < 0 || row == current)
        return false;
    current = row;
    return true;
}

bool TakeTableListClick(CListCtrl& list, const NMHDR* header, int& current)
{
    const int row = ClickedTableListRow(list, header);
    if (row < 0) {
        // The list drops its selection on a click in empty space, so the mark is put back; a
        // current row of -1 leaves the list unmarked.
        SelectTableListRow(list, current);
        return false;
    }
    current = row;
    return true;
}

bool ConfirmTableRemoval(CWnd* owner, unsigned icon)
{
    return SystemMessageBox(owner, L"删除时将连同该对象的相关设置一并删除，确定要删除该对象吗？", MB_YESNO | icon) ==
           IDYES;
}

void ShowAddTableRefusal(CWnd* owner, const CString& error)
{
    if (!error.IsEmpty())
        SystemMessageBox(owner, error, MB_ICONINFORMATION);
}

void RememberFillMode(ComboReadValues& read, int comboId, int mode, int shownItem)
{
    CString text;
    text.Format(L"%d", mode);
    read.Remember(comboId, text, shownItem);
}

int PickedFillMode(const ComboReadValues& read, int comboId, int item, int entryMode)
{
    CString own;
    own.Format(L"%d", entryMode);
    // A text without a leading number would come out as 0, since wcstol reports no error here.
    return static_cast<int>(std::wcstol(read.Picked(comboId, item, own).GetString(), nullptr, 10));
}

int RunTaskCodeView(int mode, const CString& title, const std::string& text, const ReadBackCheck& readsBack)
{
    CDlgViewCodeMode view;
    view.SetMode(mode);
    view.CheckReadsBack(readsBack);
    view.SetTitle(title);
    view.ShowXml(text);
    return view.DoModal() == IDOK ? 1 : 0;
}
