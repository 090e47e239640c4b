/*
 * Keeps the check and enabled state of list entries in the Qt items themselves, not in the
 * CCheckListBox. Attaching to a list marks it as a check list and makes the entries it already has
 * checkable. Changes from code are made under a ProgrammaticChange guard, and an index out of
 * range is turned away before an item is touched.
 */
#include "platform/ui/CheckListBox.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace {
platform::ui::ListBoxWidget* List(const CWnd* wnd)
{
    return qobject_cast<platform::ui::ListBoxWidget*>(wnd->GetWidget());
}
} // namespace

void CCheckListBox::PreSubclassWindow()
{
    auto* list = List(this);
    if (!list)
        return;
    list->checkList = true;
    platform::ui::ProgrammaticChange guard(list);
    for (int i = 0; i < list->count(); ++i)
        list->MakeCheckable(list->item(i));
}

int CCheckListBox::GetCheck(int index) const
{
    auto* list = List(this);
    // LB_ERR is -1, not a check state, so callers must compare with BST_CHECKED instead of testing
    // for non-zero.
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return list->item(index)->checkState() == Qt::Checked ? BST_CHECKED : BST_UNCHECKED;
}

void CCheckListBox::SetCheck(int index, int check)
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return;
    platform::ui::ProgrammaticChange guard(list);
    list->checkList = true;
    list->MakeCheckable(list->item(index));
    // Two states only: BST_INDETERMINATE ends up unchecked.
    list->item(index)->setCheckState(check == BST_CHECKED ? Qt::Checked : Qt::Unchecked);
}

void CCheckListBox::Enable(int index, BOOL enabled)
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return;
    platform::ui::ProgrammaticChange guard(list);
    QListWidgetItem* item = list->item(index);
    // Only the enabled bit changes; the check mark and the other flags stay.
    item->setFlags(enabled ? (item->flags() | Qt::ItemIsEnabled) : (item->flags() & ~Qt::ItemIsEnabled));
}

BOOL CCheckListBox::IsEnabled(int index) const
{
    auto* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return FALSE;
    return (list->item(index)->flags() & Qt::ItemIsEnabled) != 0;
}
