#pragma once
// The entries of a combo box (platform code only): one compact record per
// entry instead of an item object with a list of role values. Texts stay
// as the designers hand them over and become Qt text only when something
// shows or asks for them, so a list of thousands fills in one cheap step.
// Entries inserted pending ask the owner's source for their texts the first
// time they are shown or read.

#include <QAbstractListModel>
#include <functional>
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
        // Its texts are still to be asked from the source.
        bool pending = false;
    };
    // Gives the texts of a pending entry, by its index when it is asked.
    std::function<void(int row, CString& text, CString& dataText)> source;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Places the entries at `row` (clamped to the end) with one insertion.
    void Insert(int row, std::vector<Entry> entries);
    // The entry at a valid row, with its texts (a pending one asks the
    // source now).
    const Entry& At(int row) const;

private:
    // Pending entries take their texts in when read.
    mutable std::vector<Entry> m_entries;
};

} // namespace platform::ui
