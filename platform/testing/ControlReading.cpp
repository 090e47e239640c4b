/*
 * Reads what a widget currently shows as one string, for whichever kind of control it is. The
 * kinds are tried in turn and the first match decides, so the order of the tests matters; a widget
 * of no listed kind gives its window text.
 */
#include "platform/testing/ControlReading.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QTextEdit>

#include "platform/controls/GridWidget.h"
#include "platform/controls/TabStripWidget.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing::detail {

QString ShownText(QWidget* widget)
{
    if (auto* grid = dynamic_cast<controls::GridWidget*>(widget)) {
        // currentRow counts from 0 while FindCell takes rows from 1, so the first data row is
        // asked for as 1.
        const QTableWidgetItem* item = grid->FindCell(grid->currentRow() + 1, grid->currentColumn());
        return item ? item->text() : QString();
    }
    if (auto* list = qobject_cast<QTableView*>(widget))
        return ListCellText(list, SelectedRow(list), ShownColumn(list));
    // Only checkable buttons read as 1 or 0; a plain push button falls through to its caption.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    if (auto* list = qobject_cast<QListWidget*>(widget))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (auto* tree = qobject_cast<QTreeWidget*>(widget))
        return tree->currentItem() ? tree->currentItem()->text(0) : QString();
    // A negative selection means no tab is selected and must not be used as an index.
    if (auto* strip = dynamic_cast<controls::TabStripWidget*>(widget))
        return strip->selected >= 0 ? strip->tabs[static_cast<size_t>(strip->selected)].text : QString();
    if (auto* bar = TabBarOf(widget))
        return bar->tabText(bar->currentIndex());
    CWnd* wnd = CWnd::FromWidget(widget);
    return wnd ? ui::ToQString(wnd->GetWindowText().GetString()) : QString();
}

} // namespace platform::testing::detail
