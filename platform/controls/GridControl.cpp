// The grid over a QTableWidget (see GridWidget.h for the row mapping).

#include "platform/controls/GridControl.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/controls/GridWidget.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace platform::controls {

namespace {

// Lists open a combo box; buttons draw themselves; text cells edit as usual.
class GridDelegate : public QStyledItemDelegate {
public:
    // The grid is both the Qt parent, which deletes the delegate with it, and the source of the
    // display properties read at each painting.
    explicit GridDelegate(GridWidget* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // The keys that end or move a cell being edited are the editor's: Return
    // confirms the cell (the delegate commits and closes the editor) and goes
    // no further, so that the dialog's default button does not see it;
    // Escape takes the cell back and leaves the dialog open.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = nullptr;
        if (index.data(KindRole).toInt() != ListCell) {
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        } else {
            auto* combo = new QComboBox(parent);
            combo->addItems(index.data(ChoicesRole).toStringList());
            editor = combo;
        }
        // The base delegate may return no editor, and null is passed on as it is. Both the text
        // editor and the combo box carry the two marks.
        if (editor) {
            editor->setProperty(platform::ui::kTakesReturn, true);
            editor->setProperty(platform::ui::kCellEditor, true);
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // findText gives -1 for a text that is not among the choices, and the combo box then
            // opens with none chosen.
            combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // The chosen text is stored, not its position, because setEditorData finds the choice
            // again by the cell's text.
            model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    // The grid's display properties: text colour, font, alignment, wrapping
    // and the fixed columns' colour; a cell's own colours come first.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // -1 stands for a property never set and keeps the alignment the base worked out.
        // Otherwise 1 centres, 2 aligns right, and 0 or a larger number aligns left.
        const long alignment = m_grid->DisplayProperty(GRID_PROP_ALIGNMENT, -1);
        if (alignment >= 0) {
            const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignHCenter
                                             : alignment == 2 ? Qt::AlignRight
                                                              : Qt::AlignLeft;
            option->displayAlignment = horizontal | Qt::AlignVCenter;
        }
        // The fallback is -1 and not 0 because 0 is a real colour, black. A foreground set with
        // SetCellColors is found in the cell's data and wins.
        const long textColor = m_grid->DisplayProperty(GRID_PROP_TEXT_COLOR, -1);
        if (textColor >= 0 && !index.data(Qt::ForegroundRole).isValid())
            option->palette.setColor(QPalette::Text, platform::ui::ToQColor(static_cast<COLORREF>(textColor)));
        const long points = m_grid->DisplayProperty(GRID_PROP_FONT_SIZE, 0);
        if (points > 0)
            option->font.setPointSize(static_cast<int>(points));
        if (m_grid->DisplayProperty(GRID_PROP_BOLD, 0))
            option->font.setBold(true);
        // The flag is cleared as well as set, because a Qt table view wraps words by default and
        // the base has already copied that into the option.
        if (m_grid->DisplayProperty(GRID_PROP_WORD_WRAP, 0))
            option->features |= QStyleOptionViewItem::WrapText;
        else
            option->features &= ~QStyleOptionViewItem::WrapText;
        // Fixed columns are counted from the left: with a value of 2, columns 0 and 1 get the
        // header colour, and column 2 keeps its normal background.
        if (index.column() < m_grid->DisplayProperty(GRID_PROP_FIXED_COLUMNS, 0) &&
            !index.data(Qt::BackgroundRole).isValid())
            option->backgroundBrush = platform::ui::ToQColor(
                static_cast<COLORREF>(m_grid->DisplayProperty(GRID_PROP_HEADER_COLOR, RGB(240, 240, 240))));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.data(KindRole).toInt() != ButtonCell) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem text(option);
        bool textShown = index.data(ButtonStyleRole).toInt() == 2;
        if (!textShown)
            text.text.clear();
        QStyledItemDelegate::paint(painter, text, index);
        QStyleOptionButton button;
        // The rectangle comes from ButtonRect, which mousePressEvent tests as well, so the button
        // is drawn exactly where it can be pressed. The model counts rows from 0 and the grid from
        // 1, hence the added 1.
        button.rect = m_grid->ButtonRect(index.row() + 1, index.column());
        button.text = index.data(CaptionRole).toString();
        button.state =
            QStyle::State_Enabled | (index.data(PressedRole).toBool() ? QStyle::State_Sunken : QStyle::State_Raised);
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
    }

private:
    GridWidget* m_grid;
};

} // namespace

// Sets the look and the editing triggers, then turns two Qt signals into grid events. The vertical
// header is hidden but still decides the row heights, which is why its section size is set. Both
// connections respect the programmatic flag, so changes made through CGridControl's setters are
// not reported as the user's.
GridWidget::GridWidget(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(0);
    setRowCount(0);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new GridDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { OnItemChanged(item); });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        // Qt reports row -1 when the current cell is taken away; that is no choice of a cell and
        // raises nothing.
        if (!programmatic && row >= 0)
            Raise(GRID_EVENT_SELECT, row + 1, column);
    });
}

// The caller names the value for a property that was never set, so unset can be told from 0:
// CellEditable treats an unset editable property as 1, while the delegate treats an unset font
// size as 0 and keeps the font.
long GridWidget::DisplayProperty(int property, long otherwise) const
{
    const auto found = displayProperties.find(property);
    return found == displayProperties.end() ? otherwise : found->second;
}

// A cell can be edited when the cell, the whole grid and the column all allow it. Items are made
// on demand, so a position without one counts as an ordinary text cell. With two fixed columns,
// columns 0 and 1 refuse and column 2 accepts.
bool GridWidget::CellEditable(long row, long column) const
{
    const QTableWidgetItem* cell = FindCell(row, column);
    const bool cellTakesText = !cell || (cell->flags() & Qt::ItemIsEditable);
    return cellTakesText && DisplayProperty(GRID_PROP_EDITABLE, 1) != 0 &&
           column >= DisplayProperty(GRID_PROP_FIXED_COLUMNS, 0);
}

// Qt's one-argument edit, which UserEdit calls, also ends in this override. The test is needed
// here because the item flags know nothing of the grid-wide editable property or the fixed
// columns.
bool GridWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (index.isValid() && !CellEditable(index.row() + 1, index.column()))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

// Carries one stored property over to the Qt view. Properties that the delegate or CellEditable
// reads when needed have no case and need only the repaint at the end.
void GridWidget::ApplyDisplayProperty(int property)
{
    const long value = DisplayProperty(property, 0);
    switch (property) {
    case GRID_PROP_HEADER_ROWS:
        horizontalHeader()->setVisible(value >= 1);
        break;
    case GRID_PROP_SELECTION:
        // 0 selects nothing, 2 one whole row at a time, 3 any set of cells, 4 one connected block;
        // other values select a single cell. Only 2 changes the behaviour to rows, and the other
        // values set it back to cells.
        setSelectionBehavior(value == 2 ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        setSelectionMode(value == 0   ? QAbstractItemView::NoSelection
                         : value == 3 ? QAbstractItemView::ExtendedSelection
                         : value == 4 ? QAbstractItemView::ContiguousSelection
                                      : QAbstractItemView::SingleSelection);
        break;
    case GRID_PROP_RESIZE_COLUMNS:
        horizontalHeader()->setSectionResizeMode(value ? QHeaderView::Interactive : QHeaderView::Fixed);
        break;
    case GRID_PROP_GRID_LINES:
        setShowGrid(value != 0);
        break;
    case GRID_PROP_ROW_HEIGHT:
        if (value > 0) {
            // The minimum is only ever lowered, so that it does not stand in the way of a small
            // height: with a minimum of 24, a height of 18 brings it to 18 and a height of 30
            // leaves it. The default size then serves rows added later, and the loop the rows
            // already there.
            verticalHeader()->setMinimumSectionSize(std::min(verticalHeader()->minimumSectionSize(), int(value)));
            verticalHeader()->setDefaultSectionSize(static_cast<int>(value));
            for (int row = 0; row < rowCount(); ++row)
                setRowHeight(row, static_cast<int>(value));
        }
        break;
    case GRID_PROP_HEADER_COLOR:
        horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; }")
                                              .arg(platform::ui::ToQColor(static_cast<COLORREF>(value)).name()));
        break;
    case GRID_PROP_SELECTION_COLOR: {
        QPalette colours = palette();
        colours.setColor(QPalette::Highlight, platform::ui::ToQColor(static_cast<COLORREF>(value)));
        setPalette(colours);
        break;
    }
    case GRID_PROP_RESIZE_ROWS:
        verticalHeader()->setSectionResizeMode(value ? QHeaderView::Interactive : QHeaderView::Fixed);
        break;
    case GRID_PROP_REDRAW:
        // While updates are off, the repaint asked for below does nothing; turning them on again
        // makes Qt repaint the widget.
        setUpdatesEnabled(value != 0);
        break;
    default:
        break;
    }
    viewport()->update();
}

void GridWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The cell is noted before the base closes the editor, because a hint such as "edit the next
    // item" moves the current cell, and the event must name the cell that was edited.
    QModelIndex index = currentIndex();
    QTableWidget::closeEditor(editor, hint);
    if (index.isValid())
        Raise(GRID_EVENT_EDIT_ENDED, index.row() + 1, index.column());
}

void GridWidget::focusInEvent(QFocusEvent* event)
{
    // The view would make its first cell current; the grid gaining the
    // focus chooses no cell.
    bool hadCurrent = currentIndex().isValid();
    // The flag keeps the base's choice of a first cell from going out as a select event. Its old
    // value is put back, not false, because the focus may arrive while a setter already holds the
    // flag.
    bool was = programmatic;
    programmatic = true;
    QTableWidget::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
    }
    programmatic = was;
}

// Row and column are in grid numbering, so callers have already added 1 to a view row. The event
// lives on the stack and is gone when the call returns.
void GridWidget::Raise(long kind, long row, long column)
{
    NMGRIDEVENT event;
    event.kind = kind;
    event.row = row;
    event.column = column;
    platform::ui::NotifyParent(this, GRIDN_EVENT, event.hdr);
}

// Returns the item of a grid position and makes it when there is none yet. The header row 0 and
// positions outside the grid give null, which the setters pass on as failure.
QTableWidgetItem* GridWidget::Cell(long row, long column)
{
    if (row < 1 || row > rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    QTableWidgetItem* cell = item(static_cast<int>(row - 1), static_cast<int>(column));
    if (!cell) {
        // Putting in an item emits itemChanged, and some callers come here without the
        // programmatic flag; unblocked, an empty new item would be reported as a changed value.
        QSignalBlocker quiet(this);
        cell = new QTableWidgetItem();
        setItem(static_cast<int>(row - 1), static_cast<int>(column), cell);
    }
    return cell;
}

// The reading counterpart of Cell: it makes nothing, so null can mean a position outside the grid
// or a cell nobody has written to.
const QTableWidgetItem* GridWidget::FindCell(long row, long column) const
{
    if (row < 1 || row > rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return item(static_cast<int>(row - 1), static_cast<int>(column));
}

// The button's place in viewport coordinates, or an empty rectangle for a cell without one, which
// contains no point and so doubles as the test for a button.
QRect GridWidget::ButtonRect(long row, long column) const
{
    const QTableWidgetItem* cell = FindCell(row, column);
    if (!cell || cell->data(KindRole).toInt() != ButtonCell)
        return QRect();
    QRect area = visualRect(model()->index(static_cast<int>(row - 1), static_cast<int>(column))).adjusted(1, 1, -1, -1);
    // The stored width is raised to 12 and then cut to the cell. In a cell covering x 0 to 99 the
    // inner area is 1 to 98; a style 2 button of width 20 covers 79 to 98, one of another style 1
    // to 20.
    int width = std::min(area.width(), std::max(12, cell->data(ButtonWidthRole).toInt()));
    if (cell->data(ButtonStyleRole).toInt() == 2)
        return QRect(area.right() - width + 1, area.top(), width, area.height());
    return QRect(area.left(), area.top(), width, area.height());
}

void GridWidget::mousePressEvent(QMouseEvent* event)
{
    // The cell is looked up before the base handles the press, since the base may change the
    // current cell and so raise the select event, whose handler can scroll or alter the grid.
    QModelIndex index = indexAt(event->position().toPoint());
    QTableWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !index.isValid())
        return;
    long row = index.row() + 1;
    long column = index.column();
    if (ButtonRect(row, column).contains(event->position().toPoint())) {
        QTableWidgetItem* cell = Cell(row, column);
        {
            // Setting the mark emits itemChanged, which OnItemChanged would report as a value
            // typed by the user. The mark stays set until ReleaseCellButton, PrepareButtonCell or
            // SetCellButton writes it again.
            QSignalBlocker quiet(this);
            cell->setData(PressedRole, true);
        }
        viewport()->update();
        // Raised last, after the mark is set, so the handler finds the button pressed. The handler
        // may also remove the row, so the item is not touched afterwards.
        Raise(GRID_EVENT_BUTTON_PRESSED, row, column);
    }
}

void GridWidget::keyPressEvent(QKeyEvent* event)
{
    // The Return an editor passed on after confirming its cell stops here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() == QAbstractItemView::EditingState) {
        // Accepting the event stops Qt from offering it to the parent widgets.
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Qt emits itemChanged for a change of any role, not only of the text. The setters hold the
// programmatic flag while they write, so what passes here is an edit or a check change from the
// user or from one of the User methods.
void GridWidget::OnItemChanged(QTableWidgetItem* item)
{
    if (programmatic)
        return;
    long row = item->row() + 1;
    long column = item->column();
    if (item->data(KindRole).toInt() == CheckCell) {
        Raise(GRID_EVENT_CHECK_CHANGED, row, column);
        return;
    }
    Raise(GRID_EVENT_VALUE_CHANGED, row, column);
}

// Clicks a cell by sending mouse events to the viewport, so the selection, the current cell and
// the events come about as with a real mouse. It fails only for a position outside the rows and
// columns; the header row is outside.
bool GridWidget::UserClick(long row, long column, bool add)
{
    if (row < 1 || row > rowCount() || column < 0 || column >= columnCount())
        return false;
    QModelIndex index = model()->index(static_cast<int>(row - 1), static_cast<int>(column));
    // Scrolling comes first because visualRect gives viewport coordinates, which move with it.
    scrollTo(index);
    QRect cell = visualRect(index);
    QPoint at = cell.center();
    // Away from the cell's button, as a person choosing the cell would.
    QRect button = ButtonRect(row, column);
    // In a cell from x 0 to 99 the centre is 49. A button on the right from 39 to 98 moves the
    // click to 3, and one on the left from 1 to 60 moves it to 96.
    if (button.contains(at))
        at.setX(button.left() > cell.left() + 4 ? cell.left() + 3 : cell.right() - 3);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // At a release Qt's list of held buttons no longer has the released one, so only the press
        // names the left button there.
        Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                          add ? Qt::ControlModifier : Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    return true;
}

bool GridWidget::UserPressButton(long row, long column)
{
    QRect button = ButtonRect(row, column);
    if (button.isEmpty())
        return false;
    scrollTo(model()->index(static_cast<int>(row - 1), static_cast<int>(column)));
    // The rectangle is worked out again because the scrolling may have moved the cell. The first
    // one only told whether the cell has a button.
    button = ButtonRect(row, column);
    QPoint at = button.center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    return true;
}

bool GridWidget::UserToggleCheck(long row, long column)
{
    QTableWidgetItem* cell = Cell(row, column);
    if (!cell || cell->data(KindRole).toInt() != CheckCell || !cell->data(CheckEnabledRole).toBool())
        return false;
    UserClick(row, column);
    // The click only goes to the cell; the state is turned here, so the result does not depend on
    // where the style draws the box. The programmatic flag is not raised, and the change goes out
    // as a check event.
    cell->setCheckState(cell->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return true;
}

bool GridWidget::UserEdit(long row, long column, const QString& text)
{
    // Cell makes a missing item, so a cell nobody has written to can be typed into as well.
    QTableWidgetItem* cell = Cell(row, column);
    if (!cell || !CellEditable(row, column))
        return false;
    // The editor opens right below; a click on a cell already selected must
    // not also start the view's delayed editing, which would refuse that
    // editor (the same cell typed into twice in a row).
    const EditTriggers triggers = editTriggers();
    setEditTriggers(triggers & ~QAbstractItemView::SelectedClicked);
    UserClick(row, column);
    setEditTriggers(triggers);
    QModelIndex index = model()->index(static_cast<int>(row - 1), static_cast<int>(column));
    QTableWidget::edit(index);
    // indexWidget returns the editor that edit has just opened; null means that none was opened.
    QWidget* editor = indexWidget(index);
    if (!editor)
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        int choice = combo->findText(text);
        if (choice < 0) {
            // The editor is closed without a commit and the cell keeps its text, but closeEditor
            // still raises the edit-ended event.
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            return false;
        }
        combo->setCurrentIndex(choice);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // Inserting over a full selection replaces the old text as typing would, and passes
        // through the line edit's own validation.
        line->selectAll();
        line->insert(text);
    }
    // The commit must come before the close, which would drop the typed text. A changed value is
    // therefore reported before the end of the edit.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

} // namespace platform::controls

using platform::controls::GridWidget;
namespace pc = platform::controls;

namespace {

// Null when the window has no widget or one of another type, so the methods below test the result
// before using it.
GridWidget* Grid(const CWnd* wnd)
{
    return dynamic_cast<GridWidget*>(wnd->GetWidget());
}

// Marks changes as the program's own for the length of a scope. Unlike a QSignalBlocker it lets
// Qt's signals through and only silences the grid events. It restores the earlier value, so scopes
// can be nested; the grid must not be null.
struct Quiet {
    explicit Quiet(GridWidget* grid) : m_grid(grid), m_was(grid->programmatic) { grid->programmatic = true; }
    ~Quiet() { m_grid->programmatic = m_was; }
    GridWidget* m_grid;
    bool m_was;
};

QTableWidgetItem* HeaderItem(GridWidget* grid, long column)
{
    QTableWidgetItem* header = grid->horizontalHeaderItem(static_cast<int>(column));
    // A header item exists only once something asks for it, and the grid owns it from then on.
    // Reading the text of a header never set gives an empty string.
    if (!header) {
        header = new QTableWidgetItem();
        grid->setHorizontalHeaderItem(static_cast<int>(column), header);
    }
    return header;
}

// Works out the Qt item flags afresh from the cell's roles, so it has to follow every change of
// the flags, the kind, the button style or the enabled check. The read-only flag stops text
// editing, but whether a box can be checked depends on CheckEnabledRole alone.
void ApplyFlags(QTableWidgetItem* cell)
{
    long flags = cell->data(pc::FlagsRole).toLongLong();
    int kind = cell->data(pc::KindRole).toInt();
    Qt::ItemFlags itemFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A button cell takes text only in style 2, where the button leaves room beside it; check
    // cells never do.
    bool editable = !(flags & GRID_CELL_READONLY) && kind != pc::CheckCell &&
                    !(kind == pc::ButtonCell && cell->data(pc::ButtonStyleRole).toInt() != 2);
    if (editable)
        itemFlags |= Qt::ItemIsEditable;
    if (kind == pc::CheckCell && cell->data(pc::CheckEnabledRole).toBool())
        itemFlags |= Qt::ItemIsUserCheckable;
    cell->setFlags(itemFlags);
}

QWidget* CreateGrid(const ControlTemplate&, QWidget* parent)
{
    auto* grid = new GridWidget(parent);
    grid->setColumnCount(1);
    return grid;
}

// A static object, so the class name is registered during program start-up, with one function
// making the widget and one making the wrapper.
const ControlClassRegistration kGrid("LoomerGrid", {CreateGrid, [] { return std::make_unique<CGridControl>(); }});

} // namespace

BOOL CGridControl::Create(const wchar_t* name, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The visible style is added whatever style the caller passes.
    return CreateControl(ClassName, name, style | WS_VISIBLE, rect, parent, id);
}

void CGridControl::Initialize(long) {}
void CGridControl::BeginSetup() {}
void CGridControl::EndSetup() {}
void CGridControl::ResetLayout() {}

void CGridControl::SetDisplayProperty(int property, long value)
{
    auto* grid = Grid(this);
    if (!grid)
        return;
    // Stored first, because ApplyDisplayProperty reads the value back from the map.
    grid->displayProperties[property] = value;
    grid->ApplyDisplayProperty(property);
}

long CGridControl::GetDisplayProperty(int property) const
{
    auto* grid = Grid(this);
    if (!grid)
        return 0;
    auto found = grid->displayProperties.find(property);
    return found == grid->displayProperties.end() ? 0 : found->second;
}

// The header counts as row 0: a view of five rows gives 6 and an empty one 1, while 0 means there
// is no widget.
long CGridControl::GetRowCount() const
{
    auto* grid = Grid(this);
    return grid ? grid->rowCount() + 1 : 0;
}

void CGridControl::SetRowCount(long rows)
{
    auto* grid = Grid(this);
    if (!grid)
        return;
    // Dropping rows can change the current cell, which would otherwise go out as a choice by the
    // user.
    Quiet quiet(grid);
    // The header is taken off the count: 6 gives five view rows, and both 1 and 0 give none.
    grid->setRowCount(static_cast<int>(std::max(0L, rows - 1)));
}

long CGridControl::GetColumnCount() const
{
    auto* grid = Grid(this);
    return grid ? grid->columnCount() : 0;
}

void CGridControl::SetColumnCount(long columns)
{
    auto* grid = Grid(this);
    if (!grid)
        return;
    Quiet quiet(grid);
    grid->setColumnCount(static_cast<int>(std::max(0L, columns)));
}

void CGridControl::SetColumnWidth(long column, long width)
{
    auto* grid = Grid(this);
    if (grid && column >= 0 && column < grid->columnCount())
        grid->setColumnWidth(static_cast<int>(column), static_cast<int>(width));
}

long CGridControl::GetColumnWidth(long column) const
{
    auto* grid = Grid(this);
    return (grid && column >= 0 && column < grid->columnCount()) ? grid->columnWidth(static_cast<int>(column)) : 0;
}

BOOL CGridControl::ClearRows()
{
    auto* grid = Grid(this);
    if (!grid)
        return FALSE;
    Quiet quiet(grid);
    // The columns and their headers stay, so GetRowCount returns 1 afterwards.
    grid->setRowCount(0);
    return TRUE;
}

BOOL CGridControl::RemoveRow(long row)
{
    auto* grid = Grid(this);
    if (!grid || row < 1 || row > grid->rowCount())
        return FALSE;
    Quiet quiet(grid);
    // The rows below move up by one: after row 2 is removed, the old row 3 is row 2. A caller
    // removing several rows has to go from the bottom up.
    grid->removeRow(static_cast<int>(row - 1));
    return TRUE;
}

BOOL CGridControl::SetCellText(long row, long column, const wchar_t* text)
{
    auto* grid = Grid(this);
    if (!grid)
        return FALSE;
    Quiet quiet(grid);
    // Row 0 is the column header, which Qt keeps apart from the cells. For other rows only the
    // text changes, and the cell keeps its kind, flags and choices.
    if (row == 0 && column >= 0 && column < grid->columnCount()) {
        HeaderItem(grid, column)->setText(ToQString(text));
        return TRUE;
    }
    QTableWidgetItem* cell = grid->Cell(row, column);
    if (!cell)
        return FALSE;
    cell->setText(ToQString(text));
    return TRUE;
}

CString CGridControl::GetCellText(long row, long column) const
{
    auto* grid = Grid(this);
    if (!grid)
        return CString();
    if (row == 0 && column >= 0 && column < grid->columnCount())
        return FromQString(HeaderItem(grid, column)->text());
    const QTableWidgetItem* cell = grid->FindCell(row, column);
    return cell ? FromQString(cell->text()) : CString();
}

BOOL CGridControl::ReadCellText(long row, long column, BOOL, CString& text) const
{
    auto* grid = Grid(this);
    // The result tells an empty cell from a position outside the grid, for which GetCellText also
    // gives an empty text. With five view rows, rows 0 to 5 exist, so the upper bound is
    // inclusive.
    bool exists = grid && row >= 0 && row <= grid->rowCount() && column >= 0 && column < grid->columnCount();
    text = exists ? GetCellText(row, column) : CString();
    return exists;
}

BOOL CGridControl::SetCellFlags(long row, long column, long flags)
{
    auto* grid = Grid(this);
    if (!grid)
        return FALSE;
    if (row == 0) {
        // Header flags are only remembered for GetCellFlags, without a check of the column, and
        // change nothing in the view.
        grid->headerFlags[column] = flags;
        return TRUE;
    }
    QTableWidgetItem* cell = grid->Cell(row, column);
    if (!cell)
        return FALSE;
    Quiet quiet(grid);
    // The whole value is stored, so GetCellFlags also returns bits that ApplyFlags does not use.
    cell->setData(pc::FlagsRole, QVariant::fromValue<qlonglong>(flags));
    ApplyFlags(cell);
    return TRUE;
}

long CGridControl::GetCellFlags(long row, long column) const
{
    auto* grid = Grid(this);
    if (!grid)
        return 0;
    if (row == 0) {
        auto found = grid->headerFlags.find(column);
        return found == grid->headerFlags.end() ? 0 : found->second;
    }
    const QTableWidgetItem* cell = grid->FindCell(row, column);
    return cell ? static_cast<long>(cell->data(pc::FlagsRole).toLongLong()) : 0;
}

BOOL CGridControl::SetCellList(long row, long column, const CStringArray& choices)
{
    auto* grid = Grid(this);
    QTableWidgetItem* cell = grid ? grid->Cell(row, column) : nullptr;
    if (!cell)
        return FALSE;
    QStringList list;
    for (int i = 0; i < choices.GetSize(); ++i)
        list << ToQString(choices.GetAt(i));
    Quiet quiet(grid);
    // The kind makes the delegate open a combo box, filled from the choices at each edit. The text
    // already in the cell stays, even when it is not among them.
    cell->setData(pc::KindRole, pc::ListCell);
    cell->setData(pc::ChoicesRole, list);
    ApplyFlags(cell);
    return TRUE;
}

BOOL CGridControl::SetCellCheck(long row, long column, BOOL checked, BOOL enabled)
{
    auto* grid = Grid(this);
    QTableWidgetItem* cell = grid ? grid->Cell(row, column) : nullptr;
    if (!cell)
        return FALSE;
    Quiet quiet(grid);
    cell->setData(pc::KindRole, pc::CheckCell);
    // The kind and the enabled mark are written before ApplyFlags, which reads both. A disabled
    // box still takes the state given here; only the user is kept from changing it.
    cell->setData(pc::CheckEnabledRole, enabled != FALSE);
    cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    ApplyFlags(cell);
    return TRUE;
}

BOOL CGridControl::GetCellCheck(long row, long column, long* checked) const
{
    auto* grid = Grid(this);
    const QTableWidgetItem* cell = grid ? grid->FindCell(row, column) : nullptr;
    // FALSE means there is no check box here, and the output is then left as it was; a box that is
    // merely unchecked returns TRUE and 0.
    if (!cell || cell->data(pc::KindRole).toInt() != pc::CheckCell)
        return FALSE;
    if (checked)
        *checked = cell->checkState() == Qt::Checked ? 1 : 0;
    return TRUE;
}

void CGridControl::SetCellCheckEnabled(long row, long column, BOOL enabled)
{
    auto* grid = Grid(this);
    QTableWidgetItem* cell = grid ? grid->Cell(row, column) : nullptr;
    if (!cell)
        return;
    Quiet quiet(grid);
    // On a cell of another kind the mark is stored without effect, and a later SetCellCheck
    // overwrites it.
    cell->setData(pc::CheckEnabledRole, enabled != FALSE);
    ApplyFlags(cell);
}

BOOL CGridControl::PrepareButtonCell(long row, long column)
{
    auto* grid = Grid(this);
    QTableWidgetItem* cell = grid ? grid->Cell(row, column) : nullptr;
    if (!cell)
        return FALSE;
    Quiet quiet(grid);
    // Only the pressed mark is cleared; the kind, caption and style are set by SetCellButton.
    cell->setData(pc::PressedRole, false);
    return TRUE;
}

void CGridControl::SetCellButton(long row, long column, const wchar_t* caption, long width, long style)
{
    auto* grid = Grid(this);
    QTableWidgetItem* cell = grid ? grid->Cell(row, column) : nullptr;
    if (!cell)
        return;
    Quiet quiet(grid);
    cell->setData(pc::KindRole, pc::ButtonCell);
    cell->setData(pc::CaptionRole, ToQString(caption));
    // The width is stored as given and fitted to the cell in ButtonRect, so it adapts when the
    // column is resized.
    cell->setData(pc::ButtonWidthRole, static_cast<int>(width));
    cell->setData(pc::ButtonStyleRole, static_cast<int>(style));
    cell->setData(pc::PressedRole, false);
    ApplyFlags(cell);
}

BOOL CGridControl::GetCellButtonState(long row, long column) const
{
    auto* grid = Grid(this);
    const QTableWidgetItem* cell = grid ? grid->FindCell(row, column) : nullptr;
    // A cell that never had a button holds no pressed mark, and an empty QVariant reads as false.
    return cell && cell->data(pc::PressedRole).toBool();
}

void CGridControl::ReleaseCellButton(long row, long column, BOOL pressed)
{
    auto* grid = Grid(this);
    QTableWidgetItem* cell = grid ? grid->Cell(row, column) : nullptr;
    if (!cell)
        return;
    Quiet quiet(grid);
    // A non-zero argument draws the button sunken again, but raises no button event, unlike a real
    // press.
    cell->setData(pc::PressedRole, pressed != FALSE);
    grid->viewport()->update();
}

namespace {

// The selected ranges, top to bottom, then left to right.
QList<QTableWidgetSelectionRange> SortedRanges(const GridWidget* grid)
{
    QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    // The sort makes index 0 the topmost range whatever order the user selected in: ranges
    // starting at (3,0), (1,2) and (1,0) come out as (1,0), (1,2), (3,0).
    std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) {
        return a.topRow() != b.topRow() ? a.topRow() < b.topRow() : a.leftColumn() < b.leftColumn();
    });
    return ranges;
}

} // namespace

BOOL CGridControl::GetSelectedRange(long* firstRow, long* firstColumn, long* lastRow, long* lastColumn) const
{
    return GetSelectedRange(0, firstRow, firstColumn, lastRow, lastColumn);
}

long CGridControl::GetSelectedRangeCount() const
{
    auto* grid = Grid(this);
    return grid ? static_cast<long>(grid->selectedRanges().size()) : 0;
}

BOOL CGridControl::GetSelectedRange(long index, long* firstRow, long* firstColumn, long* lastRow,
                                    long* lastColumn) const
{
    auto* grid = Grid(this);
    if (!grid)
        return FALSE;
    const QList<QTableWidgetSelectionRange> ranges = SortedRanges(grid);
    // The outputs are written only past this test, so a failed call leaves them as they were. Each
    // of them may be null.
    if (index < 0 || index >= ranges.size())
        return FALSE;
    const QTableWidgetSelectionRange& range = ranges.at(static_cast<int>(index));
    if (firstRow)
        *firstRow = range.topRow() + 1;
    if (firstColumn)
        *firstColumn = range.leftColumn();
    if (lastRow)
        *lastRow = range.bottomRow() + 1;
    if (lastColumn)
        *lastColumn = range.rightColumn();
    return TRUE;
}

void CGridControl::SetSelectedRange(long firstRow, long firstColumn, long lastRow, long lastColumn, BOOL add)
{
    auto* grid = Grid(this);
    if (!grid)
        return;
    Quiet quiet(grid);
    // The old selection goes even when the new range turns out to lie outside the grid.
    if (!add)
        grid->clearSelection();
    // The corners may come in any order and are cut to the grid. With ten rows and three columns,
    // corners (5,3) and (2,0) give view rows 1 to 4 and columns 0 to 2.
    const int top = static_cast<int>(std::max(1L, std::min(firstRow, lastRow)) - 1);
    const int bottom = static_cast<int>(std::min<long>(grid->rowCount(), std::max(firstRow, lastRow)) - 1);
    const int left = static_cast<int>(std::max(0L, std::min(firstColumn, lastColumn)));
    const int right = static_cast<int>(std::min<long>(grid->columnCount() - 1, std::max(firstColumn, lastColumn)));
    // Holds when nothing of the range is left, as in a grid without rows, where bottom is -1.
    if (top > bottom || left > right)
        return;
    grid->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
}

long CGridControl::GetSelectedCellCount() const
{
    auto* grid = Grid(this);
    return grid ? static_cast<long>(grid->selectionModel()->selectedIndexes().size()) : 0;
}

void CGridControl::GetCurrentCell(long* row, long* column) const
{
    auto* grid = Grid(this);
    QModelIndex current = grid ? grid->currentIndex() : QModelIndex();
    // -1 for both means no current cell. The header is never current, so a row of 0 is not
    // returned.
    if (row)
        *row = current.isValid() ? current.row() + 1 : -1;
    if (column)
        *column = current.isValid() ? current.column() : -1;
}

void CGridControl::SetCurrentCell(long row, long column)
{
    auto* grid = Grid(this);
    if (!grid)
        return;
    Quiet quiet(grid);
    // A position outside the grid, the header row among them, is the way to have no current cell;
    // the selection is cleared with it.
    if (row < 1 || row > grid->rowCount() || column < 0 || column >= grid->columnCount()) {
        grid->clearSelection();
        grid->setCurrentIndex(QModelIndex());
        return;
    }
    grid->setCurrentCell(static_cast<int>(row - 1), static_cast<int>(column));
}

void CGridControl::SetBackColor(COLORREF color)
{
    auto* grid = Grid(this);
    if (!grid)
        return;
    QPalette palette = grid->palette();
    // The base colour fills cells that have no background of their own; SetCellColors and the
    // fixed columns' colour paint over it.
    palette.setColor(QPalette::Base, platform::ui::ToQColor(color));
    grid->setPalette(palette);
}

void CGridControl::SetCellColors(long row, long column, COLORREF text, COLORREF back)
{
    auto* grid = Grid(this);
    QTableWidgetItem* cell = grid ? grid->Cell(row, column) : nullptr;
    if (!cell)
        return;
    Quiet quiet(grid);
    // Both colours become the cell's own data, and the delegate then leaves the grid-wide text
    // colour and the fixed columns' colour aside for this cell.
    cell->setForeground(platform::ui::ToQColor(text));
    cell->setBackground(platform::ui::ToQColor(back));
}
