/*
 * Serves a combo box's entries to Qt from one vector, turning them into Qt values by role on
 * request. Reads and edits pass through At, which fetches a pending entry's texts from the source
 * once and then treats them as stored. Insertions and removals are wrapped in Qt's begin and end
 * calls, so that the view and the combo's selection keep in step with the rows.
 */
#include "platform/ui/ComboItemModel.h"

#include <algorithm>
#include <iterator>

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/WndInternal.h"

namespace platform::ui {

int ComboItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant ComboItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // At runs before the role is looked at, so even a request for a role not served here, such as
    // an icon, fetches a pending entry's texts.
    const Entry& entry = At(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return ToQString(entry.text);
    case kItemDataRole:
        return QVariant::fromValue<qulonglong>(entry.data);
    case kItemTextRole:
        return ToQString(entry.dataText);
    default:
        return QVariant();
    }
}

bool ComboItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    At(index.row()); // a pending entry's other texts stay those it shows
    Entry& entry = m_entries[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        entry.text = FromQString(value.toString());
        break;
    case kItemDataRole:
        entry.data = value.toULongLong();
        break;
    case kItemTextRole:
        entry.dataText = FromQString(value.toString());
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags ComboItemModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool ComboItemModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    Insert(row, std::vector<Entry>(static_cast<size_t>(count)));
    return true;
}

bool ComboItemModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    // Qt counts the last row in: removing 2 rows from row 3 announces 3 to 4.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_entries.erase(m_entries.begin() + row, m_entries.begin() + row + count);
    endRemoveRows();
    return true;
}

void ComboItemModel::Insert(int row, std::vector<Entry> entries)
{
    if (entries.empty())
        return;
    row = std::clamp(row, 0, rowCount());
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(entries.size()) - 1);
    // An empty list takes over the whole vector; otherwise the new entries are moved in rather
    // than copied.
    if (m_entries.empty())
        m_entries = std::move(entries);
    else
        m_entries.insert(m_entries.begin() + row, std::make_move_iterator(entries.begin()),
                         std::make_move_iterator(entries.end()));
    endInsertRows();
}

const ComboItemModel::Entry& ComboItemModel::At(int row) const
{
    Entry& entry = m_entries[static_cast<size_t>(row)];
    if (!entry.pending)
        return entry;
    // Cleared before the call, so that a source reading the same entry back does not recurse.
    // Without a source the entry counts as read and keeps the texts it has. The source must not
    // add or remove entries, since `entry` refers into the vector.
    entry.pending = false;
    if (source)
        source(row, entry.text, entry.dataText);
    return entry;
}

} // namespace platform::ui
