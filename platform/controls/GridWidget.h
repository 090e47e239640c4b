#pragma once
// The widget behind the grid (platform code only). Table row r holds grid
// row r + 1; grid row 0 is the table's horizontal header. The person's
// actions (the test driver uses them too) are the User* members.

#include <QStyledItemDelegate>
#include <QTableWidget>
#include <map>

namespace platform::controls {

enum CellRole {
    KindRole = Qt::UserRole + 10, // CellKind
    FlagsRole,
    ChoicesRole,
    CheckEnabledRole,
    CaptionRole,
    ButtonWidthRole,
    ButtonStyleRole,
    PressedRole,
};

enum CellKind { TextCell = 0, ListCell = 1, CheckCell = 2, ButtonCell = 3 };

class GridWidget : public QTableWidget {
public:
    explicit GridWidget(QWidget* parent);

    // Sends a grid event to the owner.
    void Raise(long kind, long row, long column);

    QTableWidgetItem* Cell(long row, long column);
    const QTableWidgetItem* FindCell(long row, long column) const;
    // The button's rectangle in a cell, in viewport coordinates.
    QRect ButtonRect(long row, long column) const;

    // A person's actions, by grid row and column; `add` holds Control (the
    // cell joins the selection as a range of its own).
    bool UserClick(long row, long column, bool add = false);
    bool UserPressButton(long row, long column);
    bool UserToggleCheck(long row, long column);
    // Types into a text cell or picks a list cell's choice, then leaves it.
    bool UserEdit(long row, long column, const QString& text);

    // Applies display property 3 to 18 (GridControl.h) after it was stored.
    void ApplyDisplayProperty(int property);
    // Whether a person may type into the cell: its flags, the grid's
    // editable property and the fixed columns.
    bool CellEditable(long row, long column) const;
    long DisplayProperty(int property, long otherwise) const;

    std::map<long, long> headerFlags;
    std::map<int, long> displayProperties;
    bool programmatic = false;

    using QTableWidget::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void OnItemChanged(QTableWidgetItem* item);
};

} // namespace platform::controls
