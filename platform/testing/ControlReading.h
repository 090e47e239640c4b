#pragma once
// How the test hooks read the list, tree and tab controls as a person sees
// them (platform code only: it includes Qt).

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace platform::testing::detail {

// The tree's item at this place in display order over the whole tree, or
// null.
inline QTreeWidgetItem* NthTreeItem(QTreeWidget* tree, int index)
{
    int seen = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (seen++ == index)
            return *it;
    }
    return nullptr;
}

// The column a person reads a list view's rows by: the first one shown
// (lists often keep a key in a column of width 0).
inline int ShownColumn(const QTableView* list)
{
    for (int column = 0; column < list->model()->columnCount(); ++column) {
        if (!list->isColumnHidden(column) && list->columnWidth(column) > 0)
            return column;
    }
    return 0;
}

// The selected row (the first of several), or -1.
inline int SelectedRow(const QTableView* list)
{
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->selectionModel()->isRowSelected(row, QModelIndex()))
            return row;
    }
    return -1;
}

// The text of a list view's cell, empty outside the list.
inline QString ListCellText(const QTableView* list, int row, int column)
{
    return list->model()->index(row, column).data().toString();
}

inline int ListRowWithText(const QTableView* list, const QString& text)
{
    const int column = ShownColumn(list);
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (ListCellText(list, row, column) == text)
            return row;
    }
    return -1;
}

// The bar of a tab control (a tab bar over a frame).
inline QTabBar* TabBarOf(QWidget* widget)
{
    if (auto* bar = qobject_cast<QTabBar*>(widget))
        return bar;
    return widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// What a control shows as "expect" compares it: an edit or static its text,
// a check box or radio button 0 or 1, a combo box its text, a list box,
// list view or tree its selected entry, a tab control its current tab, a
// grid its current cell.
QString ShownText(QWidget* widget);

} // namespace platform::testing::detail
