/*
 * Adapts window-style list box calls to a Qt list widget that List looks up anew on every call, so
 * CListBox itself holds no rows or selection. Texts live in the widget's items, and the caller's
 * value for a row sits in the same item under kItemDataRole. Methods that add or remove rows or
 * move the selection hold a ProgrammaticChange guard on the widget until they return. AddString
 * ends in InsertString, and SelectString chains FindString to SetCurSel, so the rules of those
 * methods carry over.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {
// Null when there is no widget or it is of another type, which is why callers test the result
// before using it.
platform::ui::ListBoxWidget* List(const CWnd* wnd)
{
    return qobject_cast<platform::ui::ListBoxWidget*>(wnd->GetWidget());
}

} // namespace

int CListBox::GetCount() const
{
    auto* list = List(this);
    return list ? list->count() : 0;
}

int CListBox::AddString(const wchar_t* text)
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    int index = list->count();
    // A sorted list picks the row from the texts already present; otherwise the count stays as the
    // index and the text goes last.
    if (list->sorted)
        index = platform::ui::SortedPosition(index, ToQString(text), [&](int i) { return list->item(i)->text(); });
    return InsertString(index, text);
}

// Puts the text exactly where asked, even in a sorted list. A negative index appends, an index
// equal to the count does too, and a larger one is refused: with 3 rows, 3 is accepted and 4 gives
// LB_ERR.
int CListBox::InsertString(int index, const wchar_t* text)
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    if (index < 0)
        index = list->count();
    if (index > list->count())
        return LB_ERR;
    // Taken before the insertion so that signals Qt raises while the row goes in fall within the
    // guard's lifetime.
    platform::ui::ProgrammaticChange guard(list);
    auto* item = new QListWidgetItem(ToQString(text));
    item->setData(platform::ui::kItemDataRole, QVariant::fromValue<qulonglong>(0));
    list->MakeCheckable(item);
    list->insertItem(index, item);
    return index;
}

int CListBox::DeleteString(UINT index)
{
    auto* list = List(this);
    if (!list || static_cast<int>(index) >= list->count())
        return LB_ERR;
    platform::ui::ProgrammaticChange guard(list);
    // takeItem hands ownership back to the caller, so the item has to be deleted here. The result
    // is the number of rows left.
    delete list->takeItem(static_cast<int>(index));
    return list->count();
}

void CListBox::ResetContent()
{
    auto* list = List(this);
    if (!list)
        return;
    platform::ui::ProgrammaticChange guard(list);
    list->clear();
}

int CListBox::GetCurSel() const
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    // In single selection the answer comes from what is selected, because Qt can have a current
    // row with nothing selected. In the other modes it is the current row, selected or not.
    QList<QListWidgetItem*> selected = list->selectedItems();
    if (list->selectionMode() == QAbstractItemView::SingleSelection)
        return selected.isEmpty() ? LB_ERR : list->row(selected.first());
    return list->currentRow();
}

int CListBox::SetCurSel(int index)
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    platform::ui::ProgrammaticChange guard(list);
    // Any index out of range clears the selection. In a list of 5 rows, -1 clears and returns 0,
    // while 7 clears and returns LB_ERR.
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
        return index == -1 ? 0 : LB_ERR;
    }
    list->setCurrentRow(index);
    list->scrollToItem(list->item(index));
    return index;
}

int CListBox::GetText(int index, CString& text) const
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count()) {
        // The caller's string is emptied on failure, so no earlier text is left in it.
        text.Empty();
        return LB_ERR;
    }
    text = FromQString(list->item(index)->text());
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const
{
    CString text;
    return GetText(index, text);
}

int CListBox::FindString(int startAfter, const wchar_t* text) const
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    // Converted once, outside the lambda, since the comparison runs for row after row. A row
    // matches when its text begins with the prefix, in either case.
    QString prefix = ToQString(text);
    return platform::ui::FindFrom(list->count(), startAfter,
                                  [&](int i) { return platform::ui::StartsWithNoCase(list->item(i)->text(), prefix); });
}

int CListBox::FindStringExact(int startAfter, const wchar_t* text) const
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    QString value = ToQString(text);
    return platform::ui::FindFrom(list->count(), startAfter, [&](int i) {
        // The whole text has to match here, again ignoring case: "Ab" finds "AB" but not "Abc".
        return QString::compare(list->item(i)->text(), value, Qt::CaseInsensitive) == 0;
    });
}

int CListBox::SelectString(int startAfter, const wchar_t* text)
{
    int index = FindString(startAfter, text);
    return index == LB_ERR ? LB_ERR : SetCurSel(index);
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setData(platform::ui::kItemDataRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return static_cast<DWORD_PTR>(LB_ERR);
    // The value comes back from the 64-bit form SetItemData and InsertString store. A failure
    // above is LB_ERR widened to DWORD_PTR, not 0.
    return static_cast<DWORD_PTR>(list->item(index)->data(platform::ui::kItemDataRole).toULongLong());
}

int CListBox::GetSel(int index) const
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return list->item(index)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select)
{
    auto* list = List(this);
    if (!list)
        return LB_ERR;
    platform::ui::ProgrammaticChange guard(list);
    // Index -1 addresses all rows at once, and is handled before the range check that would refuse
    // it.
    if (index == -1) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(select != FALSE);
        return 0;
    }
    if (index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setSelected(select != FALSE);
    return 0;
}

int CListBox::GetSelCount() const
{
    auto* list = List(this);
    return list ? static_cast<int>(list->selectedItems().size()) : LB_ERR;
}

int CListBox::GetTopIndex() const
{
    auto* list = List(this);
    if (!list || list->count() == 0)
        return 0;
    // Looks for the item two pixels inside the viewport's corner; when no item lies there, the
    // answer falls back to row 0.
    QListWidgetItem* top = list->itemAt(2, 2);
    return top ? list->row(top) : 0;
}

int CListBox::SetTopIndex(int index)
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    return 0;
}
