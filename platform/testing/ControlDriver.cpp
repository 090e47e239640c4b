/*
 * Turns script steps on a dialog's controls into synthetic Qt events or direct calls on the
 * widget, and reports a failure when a step cannot be done. A step resolves its control id through
 * Reach, which checks kind and state and gives focus; the list, tree and grid helpers then check
 * the item and return null on failure, so the caller just stops. Synthetic events share one rising
 * timestamp. A tree drag spans several calls: StartTreeDrag leaves the button down, MoveTreeDrag
 * may follow, and DropTreeDrag releases it.
 */
#include "platform/testing/ControlDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>

#include "platform/controls/GridWidget.h"
#include "platform/controls/TabStripWidget.h"
#include "platform/core/TickCount.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

namespace {

std::string Name(int id)
{
    return "Control " + std::to_string(id);
}

// The control's widget when a person could reach it; else a failure.
template <class Widget> Widget* Reach(DialogDriver& d, int id)
{
    CWnd* item = d.Item(id);
    if (!item || !item->GetWidget())
        return nullptr;
    auto* widget = dynamic_cast<Widget*>(item->GetWidget());
    if (!widget) {
        ReportFailure(Name(id) + " is not of the kind the script expects.");
        return nullptr;
    }
    if (!widget->isEnabled() || !widget->isVisible()) {
        ReportFailure(Name(id) + " is disabled or hidden.");
        return nullptr;
    }
    // Focus moves only once the checks above have passed, as a click by hand would move it.
    d.Focus(id);
    return widget;
}

// Gives each synthetic event a later time than the one before, starting at 500001. The counter is
// shared, so presses, moves and releases stay in order across calls.
quint64 Stamp()
{
    static quint64 stamp = 500000;
    return ++stamp;
}

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Qt's buttons state describes the moment after the event, so a release no longer contains the
    // button that caused it.
    Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    event.setTimestamp(Stamp());
    QApplication::sendEvent(target, &event);
}

// Notes whether the press arrived and returns false, so that the press still goes on to the
// window.
class NonClientPressWatch : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen = seen || event->type() == QEvent::NonClientAreaMouseButtonPress;
        return false;
    }
};

} // namespace

bool PressNonClientArea(CWnd& window, CPoint screenPoint, bool right)
{
    QWidget* target = window.GetWidget();
    if (!target)
        return false;
    const QPoint global(screenPoint.x, screenPoint.y);
    const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
    // The local position may be negative, since a frame or caption lies outside the widget's own
    // area.
    QMouseEvent event(QEvent::NonClientAreaMouseButtonPress, target->mapFromGlobal(global), global, button, button,
                      Qt::NoModifier);
    event.setTimestamp(Stamp());
    // The window's own filters see the press only when the application's
    // input filter, which runs first, let it pass.
    NonClientPressWatch watch;
    // Qt runs the filter installed last first, so the watch comes before the target's other
    // filters and none of those can hide the press from it.
    target->installEventFilter(&watch);
    QApplication::sendEvent(target, &event);
    target->removeEventFilter(&watch);
    return !watch.seen;
}

namespace {

// A move with the left button held, as a drag makes it.
void DragMove(QWidget* target, QPoint at)
{
    // A move has no button as its cause; the held one appears only in the buttons state, where
    // drag code looks for it.
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    move.setTimestamp(Stamp());
    QApplication::sendEvent(target, &move);
}

// The pointer over `at`, for code that asks where it is.
void PointAt(QWidget* target, QPoint at)
{
    QCursor::setPos(target->mapToGlobal(at));
}

void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    Mouse(target, QEvent::MouseButtonPress, at, button);
    Mouse(target, QEvent::MouseButtonRelease, at, button);
}

void DoubleClick(QWidget* target, QPoint at)
{
    // Qt replaces the second press of a double click with the double-click event, so the sequence
    // is press, release, double click, release.
    Click(target, at);
    Mouse(target, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void Key(QWidget* target, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    press.setTimestamp(Stamp());
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    release.setTimestamp(Stamp());
    QApplication::sendEvent(target, &release);
}

QTableView* ListAt(DialogDriver& d, int id, int row, int column)
{
    auto* list = Reach<QTableView>(d, id);
    if (!list)
        return nullptr;
    // Rows and columns both count from 0 here, unlike the rows of the grid.
    if (row < 0 || row >= list->model()->rowCount() || column < 0 || column >= list->model()->columnCount()) {
        ReportFailure(Name(id) + " has no row " + std::to_string(row) + ", column " + std::to_string(column) + ".");
        return nullptr;
    }
    // A row scrolled out of view has its rectangle outside the viewport, and a click at its centre
    // would miss; scrolling comes before any caller asks for the point.
    list->scrollTo(list->model()->index(row, column));
    return list;
}

QPoint CellCenter(QTableView* list, int row, int column)
{
    // The rectangle is in viewport coordinates, so the event must be sent to list->viewport() and
    // not to the list itself.
    return list->visualRect(list->model()->index(row, column)).center();
}

QTreeWidgetItem* TreeItemAt(DialogDriver& d, int id, HTREEITEM handle, QTreeWidget** tree)
{
    *tree = Reach<QTreeWidget>(d, id);
    if (!*tree)
        return nullptr;
    // The handle is the item's address, so it must belong to an item that still exists. The check
    // turns away null and an item of another tree.
    auto* item = reinterpret_cast<QTreeWidgetItem*>(handle);
    if (!item || item->treeWidget() != *tree) {
        ReportFailure(Name(id) + " has no such tree item.");
        return nullptr;
    }
    // An item under a collapsed parent has no visible rectangle, so its ancestors are opened
    // before scrolling and before LabelPoint is used. The item itself is left as it was.
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        up->setExpanded(true);
    (*tree)->scrollToItem(item);
    return item;
}

QPoint LabelPoint(QTreeWidget* tree, QTreeWidgetItem* item)
{
    QRect row = tree->visualItemRect(item);
    // Steps over the icon and its gap to land on the text. With the row starting at 20 and an icon
    // size of 16, the point is at 20 + 20 + 6 = 46; without an icon it is at 26.
    int icon = item->icon(0).isNull() ? 0 : tree->iconSize().width() + 4;
    return QPoint(row.left() + icon + 6, row.center().y());
}

controls::GridWidget* GridAt(DialogDriver& d, int id, long row, long column)
{
    auto* grid = Reach<controls::GridWidget>(d, id);
    if (!grid)
        return nullptr;
    // Grid data rows count from 1 and columns from 0. With a row count of 3, rows 1 to 3 are
    // accepted and row 0 is refused.
    if (row < 1 || row > grid->rowCount() || column < 0 || column >= grid->columnCount()) {
        ReportFailure(Name(id) + " has no data cell " + std::to_string(row) + ", " + std::to_string(column) + ".");
        return nullptr;
    }
    return grid;
}

controls::TabStripWidget* Strip(DialogDriver& d, int id)
{
    return Reach<controls::TabStripWidget>(d, id);
}

} // namespace

void ClickListItem(DialogDriver& d, int id, int row, int column)
{
    if (auto* list = ListAt(d, id, row, column))
        Click(list->viewport(), CellCenter(list, row, column));
}

void DoubleClickListItem(DialogDriver& d, int id, int row, int column)
{
    if (auto* list = ListAt(d, id, row, column))
        DoubleClick(list->viewport(), CellCenter(list, row, column));
}

void RightClickListItem(DialogDriver& d, int id, int row, int column)
{
    if (auto* list = ListAt(d, id, row, column))
        Click(list->viewport(), CellCenter(list, row, column), Qt::RightButton);
}

void ToggleListCheck(DialogDriver& d, int id, int row)
{
    auto* list = ListAt(d, id, row, 0);
    if (!list)
        return;
    const QModelIndex first = list->model()->index(row, 0);
    if (!(first.flags() & Qt::ItemIsUserCheckable)) {
        ReportFailure(Name(id) + " has no check box in row " + std::to_string(row) + ".");
        return;
    }
    // The click selects the row; where the first column is narrow it lands
    // on the check box and ticks it itself, and the tick is not given twice.
    const QVariant before = first.data(Qt::CheckStateRole);
    // The model index is fetched again after the click, because handlers may have changed the
    // model and an old index must not be relied on.
    Click(list->viewport(), CellCenter(list, row, 0));
    const QModelIndex after = list->model()->index(row, 0);
    // An unchanged state means the click missed the box, so the tick is set through the model. If
    // the click already turned unchecked into checked, nothing more is done; a second change would
    // undo it.
    if (after.isValid() && after.data(Qt::CheckStateRole) == before)
        list->model()->setData(after, before.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void ClickTreeItem(DialogDriver& d, int id, HTREEITEM handle)
{
    QTreeWidget* tree = nullptr;
    if (QTreeWidgetItem* item = TreeItemAt(d, id, handle, &tree))
        Click(tree->viewport(), LabelPoint(tree, item));
}

void RightClickTreeItem(DialogDriver& d, int id, HTREEITEM handle)
{
    QTreeWidget* tree = nullptr;
    if (QTreeWidgetItem* item = TreeItemAt(d, id, handle, &tree)) {
        QPoint at = LabelPoint(tree, item);
        // The cursor is placed before the click, so a handler that asks for the pointer position,
        // for instance to place a context menu, finds it over the item.
        PointAt(tree->viewport(), at);
        Click(tree->viewport(), at, Qt::RightButton);
    }
}

void DoubleClickTreeItem(DialogDriver& d, int id, HTREEITEM handle)
{
    QTreeWidget* tree = nullptr;
    if (QTreeWidgetItem* item = TreeItemAt(d, id, handle, &tree))
        DoubleClick(tree->viewport(), LabelPoint(tree, item));
}

void StartTreeDrag(DialogDriver& d, int id, HTREEITEM handle)
{
    QTreeWidget* tree = nullptr;
    QTreeWidgetItem* item = TreeItemAt(d, id, handle, &tree);
    if (!item)
        return;
    QPoint at = LabelPoint(tree, item);
    // No release follows here. The button counts as held until DropTreeDrag sends the release.
    Mouse(tree->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    // A person's drag starts a good while after the press.
    AdvanceTickCount(200);
    // The 12 pixels sideways exceed Qt's default start distance of 10, so the move counts as a
    // drag and not as a shaky click.
    DragMove(tree->viewport(), at + QPoint(12, 0));
}

void MoveTreeDrag(DialogDriver& d, int id, HTREEITEM handle)
{
    QTreeWidget* tree = nullptr;
    QTreeWidgetItem* item = TreeItemAt(d, id, handle, &tree);
    if (!item)
        return;
    // Looking up the item may have expanded parents and scrolled the tree in the middle of the
    // drag, so the point is computed only afterwards.
    QPoint at = LabelPoint(tree, item);
    PointAt(tree->viewport(), at);
    DragMove(tree->viewport(), at);
}

void DropTreeDrag(DialogDriver& d, int id, HTREEITEM handle)
{
    QTreeWidget* tree = nullptr;
    QTreeWidgetItem* item = TreeItemAt(d, id, handle, &tree);
    if (!item)
        return;
    QPoint at = LabelPoint(tree, item);
    PointAt(tree->viewport(), at);
    // Only the release is sent. Code that follows its drop target through mouse moves needs a
    // MoveTreeDrag to the same item first.
    Mouse(tree->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

HTREEITEM FindTreeItem(DialogDriver& d, int id, const wchar_t* path)
{
    // The widget is fetched without Reach, so a hidden or disabled tree can be searched too and
    // the focus stays where it is.
    CWnd* wnd = d.Item(id);
    auto* tree = wnd ? dynamic_cast<QTreeWidget*>(wnd->GetWidget()) : nullptr;
    if (!tree)
        return nullptr;
    // Each part of the path is matched against the children of the level reached so far:
    // "root/child" looks for "root" at the top, then "child" below it. The match is exact, and an
    // item whose text contains a slash cannot be named.
    QTreeWidgetItem* level = tree->invisibleRootItem();
    for (const QString& part : ui::ToQString(path).split(QChar('/'))) {
        QTreeWidgetItem* found = nullptr;
        // The loop ends at the first match, so among siblings with equal text the upper one wins.
        for (int i = 0; i < level->childCount() && !found; ++i)
            found = level->child(i)->text(0) == part ? level->child(i) : nullptr;
        if (!found)
            return nullptr;
        level = found;
    }
    return reinterpret_cast<HTREEITEM>(level);
}

void ClickTab(DialogDriver& d, int id, int tab)
{
    auto* control = Reach<QWidget>(d, id);
    auto* bar = control ? control->findChild<QTabBar*>() : nullptr;
    if (!bar || tab < 0 || tab >= bar->count()) {
        ReportFailure(Name(id) + " has no tab " + std::to_string(tab) + ".");
        return;
    }
    // tabRect is in the bar's coordinates, so the bar gets the click and not the control around
    // it.
    Click(bar, bar->tabRect(tab).center());
}

void ClickSpin(DialogDriver& d, int id, bool up)
{
    auto* spin = Reach<QWidget>(d, id);
    QList<QToolButton*> arrows = spin ? spin->findChildren<QToolButton*>() : QList<QToolButton*>();
    // The arrows are told apart by their order among the children, up first and down second, so
    // exactly two tool buttons must be present.
    if (arrows.size() != 2) {
        ReportFailure(Name(id) + " is not a spin button.");
        return;
    }
    QToolButton* arrow = arrows[up ? 0 : 1];
    arrow->click();
}

void SetDate(DialogDriver& d, int id, const SYSTEMTIME& date)
{
    auto* picker = Reach<QDateTimeEdit>(d, id);
    if (!picker)
        return;
    QLineEdit* line = picker->findChild<QLineEdit*>();
    // The text is built in the picker's own display format so that it can be parsed back. A date
    // that does not exist, such as 30 February, yields an empty text and ends in the failure
    // below.
    QString text = QDateTime(QDate(date.wYear, date.wMonth, date.wDay), QTime(date.wHour, date.wMinute, date.wSecond))
                       .toString(picker->displayFormat());
    // The whole field typed over and confirmed, as a person would.
    if (!line) {
        ReportFailure(Name(id) + " has no text field.");
        return;
    }
    line->setText(text);
    picker->interpretText();
    // Compared as text, so parts the format leaves out, such as seconds, do not count. A date the
    // picker refused or moved into its range shows up as a difference.
    if (picker->dateTime().toString(picker->displayFormat()) != text)
        ReportFailure(Name(id) + " did not take the date " + text.toStdString() + ".");
}

void ClearDate(DialogDriver& d, int id)
{
    auto* picker = Reach<QDateTimeEdit>(d, id);
    if (!picker)
        return;
    // Qt shows the special text in place of the date when the value is the minimum, so setting the
    // minimum is what blanks the field. Without such a text the minimum would appear as a real
    // date.
    if (picker->specialValueText().isEmpty()) {
        ReportFailure(Name(id) + " cannot be left blank.");
        return;
    }
    picker->setDateTime(picker->minimumDateTime());
}

void TypeRichText(DialogDriver& d, int id, const wchar_t* text)
{
    auto* edit = Reach<QTextEdit>(d, id);
    if (!edit)
        return;
    // With everything selected, the first character typed replaces the old content instead of
    // adding to it.
    edit->selectAll();
    d.TypeText(id, text);
}

void PickColor(DialogDriver& d, int id, COLORREF color)
{
    auto* button = Reach<ui::ColorButtonWidget>(d, id);
    if (!button)
        return;
    button->click();
    // Read after the click, since the click is what opens the palette.
    QMenu* palette = button->palette;
    if (!palette) {
        ReportFailure(Name(id) + " opened no palette.");
        return;
    }
    // The name is lower-case hex such as #ff8000 and contains() is case-sensitive, so a swatch is
    // found only if its style sheet spells the colour that way.
    QString name = ui::ToQColor(color).name();
    for (QToolButton* swatch : palette->findChildren<QToolButton*>()) {
        if (swatch->styleSheet().contains(name)) {
            swatch->click();
            return;
        }
    }
    // An open popup would stay in the way of the script's next steps.
    palette->close();
    ReportFailure(Name(id) + " offers no swatch " + name.toStdString() + ".");
}

namespace {

// Opens the palette and clicks its entry `label` (one the button offers
// when `offered`), as a person would; `what` names the entry in a failure.
void PickPaletteEntry(DialogDriver& d, int id, const QString& (*label)(const ui::ColorButtonWidget&),
                      bool (*offered)(const ui::ColorButtonWidget&), const char* what)
{
    auto* button = Reach<ui::ColorButtonWidget>(d, id);
    if (!button)
        return;
    button->click();
    QMenu* palette = button->palette;
    for (QAction* action : palette ? palette->actions() : QList<QAction*>()) {
        // Actions that merely host a widget are passed over. The entry must carry the button's
        // current label and also be offered, so a matching text alone is not enough.
        if (!qobject_cast<QWidgetAction*>(action) && action->text() == label(*button) && offered(*button)) {
            action->trigger();
            return;
        }
    }
    if (palette)
        palette->close();
    ReportFailure(Name(id) + " offers no " + what + " entry.");
}

} // namespace

void PickOtherColor(DialogDriver& d, int id)
{
    PickPaletteEntry(
        d, id, [](const ui::ColorButtonWidget& button) -> const QString& { return button.otherLabel; },
        [](const ui::ColorButtonWidget& button) { return button.hasOther; }, "other-colours");
}

void PickAutomaticColor(DialogDriver& d, int id)
{
    PickPaletteEntry(
        d, id, [](const ui::ColorButtonWidget& button) -> const QString& { return button.automaticLabel; },
        [](const ui::ColorButtonWidget& button) { return button.hasAutomatic; }, "automatic");
}

void ClickGridCell(DialogDriver& d, int id, long row, long column, bool holdControl)
{
    if (auto* grid = GridAt(d, id, row, column))
        grid->UserClick(row, column, holdControl);
}

void EditGridCell(DialogDriver& d, int id, long row, long column, const wchar_t* text)
{
    auto* grid = GridAt(d, id, row, column);
    // UserEdit returns false when the cell refuses the value, and that refusal becomes the test
    // failure.
    if (grid && !grid->UserEdit(row, column, ui::ToQString(text)))
        ReportFailure(Name(id) + " cell " + std::to_string(row) + ", " + std::to_string(column) + " does not take \"" +
                      CString(text).ToUtf8() + "\".");
}

void ToggleGridCheck(DialogDriver& d, int id, long row, long column)
{
    auto* grid = GridAt(d, id, row, column);
    if (grid && !grid->UserToggleCheck(row, column))
        ReportFailure(Name(id) + " cell " + std::to_string(row) + ", " + std::to_string(column) +
                      " is not a check cell a person can change.");
}

void PressGridButton(DialogDriver& d, int id, long row, long column)
{
    auto* grid = GridAt(d, id, row, column);
    if (grid && !grid->UserPressButton(row, column))
        ReportFailure(Name(id) + " cell " + std::to_string(row) + ", " + std::to_string(column) + " has no button.");
}

void ClickStripTab(DialogDriver& d, int id, int tab)
{
    auto* strip = Strip(d, id);
    if (!strip)
        return;
    QRect rect = strip->TabRect(tab);
    // The right end, three button widths and 4 pixels, is kept for the buttons. If kButton were 16
    // in a strip 200 wide, a tab starting at 148 or beyond would count as not shown.
    if (rect.isEmpty() || rect.left() >= strip->width() - 3 * controls::TabStripWidget::kButton - 4) {
        ReportFailure(Name(id) + " shows no tab " + std::to_string(tab) + ".");
        return;
    }
    // Clicks near the left edge, because the right part of the last shown tab may lie under the
    // buttons.
    strip->UserClick(QPoint(rect.left() + 6, rect.center().y()));
}

void ClickStripClose(DialogDriver& d, int id)
{
    auto* strip = Strip(d, id);
    if (!strip)
        return;
    if (strip->CloseRect().isEmpty()) {
        ReportFailure(Name(id) + " shows no close button.");
        return;
    }
    strip->UserClick(strip->CloseRect().center());
}

void ClickStripAdd(DialogDriver& d, int id)
{
    if (auto* strip = Strip(d, id))
        strip->UserClick(strip->ButtonRect(controls::TabStripWidget::Hit::Add).center());
}

void ClickStripScroll(DialogDriver& d, int id, bool right)
{
    using Hit = controls::TabStripWidget::Hit;
    if (auto* strip = Strip(d, id))
        strip->UserClick(strip->ButtonRect(right ? Hit::ScrollRight : Hit::ScrollLeft).center());
}

void DragStripTab(DialogDriver& d, int id, int from, int to, bool cancel)
{
    auto* strip = Strip(d, id);
    if (!strip)
        return;
    int count = static_cast<int>(strip->tabs.size());
    // Both positions count from 0 and must name existing tabs; from and to may be equal.
    if (from < 0 || from >= count || to < 0 || to >= count) {
        ReportFailure(Name(id) + " cannot drag tab " + std::to_string(from) + " to " + std::to_string(to) + ".");
        return;
    }
    strip->UserDrag(from, to, cancel);
}

CString StripTooltip(DialogDriver& d, int id, StripButton button)
{
    using Hit = controls::TabStripWidget::Hit;
    auto* strip = Strip(d, id);
    if (!strip)
        return CString();
    QRect area;
    switch (button) {
    case StripButton::Close:
        area = strip->CloseRect();
        break;
    case StripButton::Add:
        area = strip->ButtonRect(Hit::Add);
        break;
    case StripButton::ScrollLeft:
        area = strip->ButtonRect(Hit::ScrollLeft);
        break;
    case StripButton::ScrollRight:
        area = strip->ButtonRect(Hit::ScrollRight);
        break;
    }
    // The tooltip is asked for at the button's centre, as if the pointer rested there.
    return ui::FromQString(strip->TooltipAt(area.center()));
}

void ClickNavigationItem(DialogDriver& d, int id, const wchar_t* name)
{
    auto* strip = Reach<QWidget>(d, id);
    if (!strip)
        return;
    // The search goes by Qt object name, not by the text on the button. isHidden suffices because
    // Reach has already found the strip itself visible.
    auto* item = strip->findChild<QPushButton*>(ui::ToQString(name));
    if (!item || item->isHidden()) {
        ReportFailure(Name(id) + " shows no item \"" + CString(name).ToUtf8() + "\".");
        return;
    }
    Click(item, item->rect().center());
}

} // namespace platform::testing
