#pragma once
// The entries of a combo box (platform code only): one compact record per
// entry instead of an item object with a list of role values. Texts stay
// as the designers hand them over and become Qt text only when something
// shows or asks for them, so a list of thousands fills in one cheap step.

#include <QAbstractListModel>
#include <vector>

#include "platform/core/CString.h"

namespace platform::ui {

class ComboItemModel : public QAbstractListModel {
public:
    struct Entry {
        CString text;
        // The item text (kItemTextRole) and item data (kItemDataRole).
        CString dataText;
        qulonglong data = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Places the entries at `row` (clamped to the end) with one insertion.
    void Insert(int row, std::vector<Entry> entries);
    // The entry at a valid row.
    const Entry& At(int row) const { return m_entries[static_cast<size_t>(row)]; }

private:
    std::vector<Entry> m_entries;
};

} // namespace platform::ui
