/*
 * Carries out a parsed dialog script while the program runs and keeps the first point where the
 * two part ways. Run installs hooks for message boxes, modal dialogs and menus, then calls the
 * body; the dialogs and boxes it opens come back through OnDialog and OnBox. OnDialog takes the
 * action lines one by one, and Perform passes each through ExecuteOnPage to Execute and the helper
 * for its verb. An action that opens a box or another dialog can re-enter these methods before it
 * returns, so they share one cursor, and script lines must stand in the order in which the events
 * happen. PerformScriptLine sends a single line down the same path on a dialog that is already
 * open.
 */
#include "platform/testing/ScriptRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <optional>

#include "platform/controls/GridWidget.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/TabStripWidget.h"
#include "platform/core/Utf.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/ControlReading.h"
#include "platform/testing/MenuHook.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/Snapshot.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

using detail::ListCellText;
using detail::ListRowWithText;
using detail::NthTreeItem;
using detail::ShownColumn;
using detail::TabBarOf;

namespace {

std::string Utf8(const std::wstring& text)
{
    return WideToUtf8Text(text);
}

// Quotes or line breaks inside the text are put in as they are, not escaped, so the result is
// meant for messages and is not always a string that a script could hold.
std::string Quoted(const QString& text)
{
    return "\"" + text.toStdString() + "\"";
}

std::string Quoted(const std::wstring& text)
{
    return "\"" + Utf8(text) + "\"";
}

std::string ControlName(const ScriptAction& action)
{
    return "control " + ScriptControlName(action);
}

// Lines compare without regard to how their ends are written.
QString Lines(QString text)
{
    // Works on its own copy of the text. Only the pair is replaced: "a\r\nb" becomes "a\nb", while
    // a lone "\r" stays and still counts as a difference.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

const char* AnswerName(int answer)
{
    switch (answer) {
    case IDOK:
        return "ok";
    case IDCANCEL:
        return "cancel";
    case IDYES:
        return "yes";
    case IDNO:
        return "no";
    default:
        return "?";
    }
}

// Whether a box with these buttons offers the answer.
bool Offers(unsigned buttons, int answer)
{
    // Compares the whole value, so it must hold the button bits alone, without icon flags. With
    // MB_YESNO, IDYES passes and IDOK does not, even though IDOK is a valid answer elsewhere.
    switch (buttons) {
    case MB_OK:
        return answer == IDOK;
    case MB_OKCANCEL:
        return answer == IDOK || answer == IDCANCEL;
    case MB_YESNO:
        return answer == IDYES || answer == IDNO;
    case MB_YESNOCANCEL:
        return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    // For other button sets the script's answer is passed on without a check.
    default:
        return true;
    }
}

} // namespace

// How often pending events run before an awaited box, dialog or menu counts
// as missing: a check that posts its box takes a round or two.
constexpr int kSettleRounds = 3;

// The state of one run, shared by the hook callbacks and the action methods. The callbacks hold a
// reference to it, so it has to outlive the hooks that Run creates.
struct ScriptRunner::Impl {
    // Must not grow or shrink during a run: running, the awaited action and Perform's menu lines
    // are plain pointers into this vector.
    std::vector<ScriptAction> actions;
    // Moves forward only. Dialog and box lines are taken when the event arrives, menu lines when
    // the action before them starts, and the others just before they are carried out.
    size_t cursor = 0;                     // the next action awaited
    // Null between actions. Nested dialogs make actions nest too, so Perform saves the outer value
    // and puts it back.
    const ScriptAction* running = nullptr; // the action being carried out
    // Belongs to Run or PerformScriptLine, where it is a local; it must be set before Perform is
    // called.
    MenuHook* menus = nullptr;

    std::function<void(const ScriptAction&, DialogDriver&)> observer;
    // Set only for a box that no line announced or whose text differs. A wrong caption, icon or
    // answer is a failure without a stopping box.
    std::optional<MessageBoxRecord> stoppingBox;
    int stoppingBoxAfter = 0;

    void Stop(const MessageBoxRecord& box, size_t taken)
    {
        if (failed)
            return;
        stoppingBox = box;
        stoppingBoxAfter = taken > 0 ? actions[taken - 1].line : 0;
    }

    // Besides marking a failure, this silences later ones: Run sets it at its end with no message.
    // Whether the script really failed is therefore read from failureMessage.
    bool failed = false;
    int failureLine = 0;
    std::string failureSource;
    std::string failureMessage;

    const ScriptAction* Awaited() const { return cursor < actions.size() ? &actions[cursor] : nullptr; }

    // The line a failure belongs to: the action being carried out, else the
    // one awaited, else the last.
    const ScriptAction* Current() const
    {
        if (running)
            return running;
        if (const ScriptAction* awaited = Awaited())
            return awaited;
        return actions.empty() ? nullptr : &actions.back();
    }

    // The first failure wins, as later ones are often only its consequences. With no action to
    // blame, which happens for an empty script, the line is 0 and the source is empty.
    void Fail(const ScriptAction* at, const std::string& message)
    {
        if (failed)
            return;
        failed = true;
        failureLine = at ? at->line : 0;
        failureSource = at ? at->source : std::string();
        failureMessage = message;
    }

    // Target of the failure reporter while a script runs. The hooks and drivers know nothing of
    // script lines, so the line is worked out here from the state at that moment.
    void OnHookFailure(const std::string& message) { Fail(Current(), message); }

    void OnDialog(DialogDriver& d);
    int OnBox(const MessageBoxRecord& box);
    void Perform(DialogDriver& d, const ScriptAction& action);
    void ExecuteOnPage(DialogDriver& d, const ScriptAction& action);
    void Execute(DialogDriver& d, const ScriptAction& action);
    void TypeText(DialogDriver& d, const ScriptAction& action);
    void TypeDate(DialogDriver& d, const ScriptAction& action);
    void SetCheck(DialogDriver& d, const ScriptAction& action);
    void SetItemCheck(DialogDriver& d, const ScriptAction& action);
    void ChooseRow(DialogDriver& d, const ScriptAction& action);
    void ChooseTab(DialogDriver& d, const ScriptAction& action);
    void ChooseStripTab(DialogDriver& d, const ScriptAction& action, controls::TabStripWidget& strip);
    void Expect(DialogDriver& d, const ScriptAction& action);
    QWidget* Widget(DialogDriver& d, int id);
    static bool HoldsFocus(QWidget* widget);
    QString Shown(QWidget* widget, const ScriptAction& action);
    void Finish();
};

// Gives null when the dialog has no such control or the control has no widget. Most callers then
// return without a message of their own, so that a failure reported during the lookup stands
// alone.
QWidget* ScriptRunner::Impl::Widget(DialogDriver& d, int id)
{
    CWnd* item = d.Item(id);
    return item ? item->GetWidget() : nullptr;
}

// Whether the focus is on the widget or inside it (an editable combo's
// edit, a grid's cell editor).
bool ScriptRunner::Impl::HoldsFocus(QWidget* widget)
{
    QWidget* focus = QApplication::focusWidget();
    return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}

// Runs for as long as the dialog is being scripted: it takes the "dialog" line, then loops over
// the lines that follow until the dialog ends, its widget goes or the script fails. A second
// dialog opened by one of those lines runs its own loop inside this one, and when it returns this
// loop goes on from wherever the cursor then stands.
void ScriptRunner::Impl::OnDialog(DialogDriver& d)
{
    if (failed)
        return;
    const std::string id = std::to_string(d.Dialog().GetTemplateId().value);
    const ScriptAction* awaited = Awaited();
    // The hook lets every dialog through, so whether a dialog is expected at all, and whether it
    // is the right one, is decided here.
    if (!awaited || awaited->verb != ScriptVerb::Dialog) {
        Fail(Current(), "dialog " + id + " opened unexpectedly");
        return;
    }
    if (d.Dialog().GetTemplateId().value != static_cast<unsigned>(awaited->id)) {
        Fail(awaited, "dialog " + id + " opened instead");
        return;
    }
    ++cursor;
    // The pointer turns null by itself if an action destroys the window, which lets the loop test
    // it without touching a deleted widget.
    QPointer<QWidget> widget = d.Dialog().GetWidget();
    // The window activations still on their way (this dialog's and its
    // owner's) set the focus as they arrive. They arrive before the script
    // acts, as before a person's first keystroke: arriving later, one would
    // take the focus from an edit just typed into and run that edit's check
    // under some later line.
    d.ProcessEvents();
    // Counts the event rounds spent waiting on an event line. With a limit of 3, rounds 0, 1 and 2
    // process events and look again; the fourth pass reports the event as missing. If the event
    // arrives meanwhile, its callback moves the cursor and the next pass sees another line.
    int settled = 0;
    while (!failed && widget && !d.Dialog().HasEnded()) {
        const ScriptAction* next = Awaited();
        if (!next) {
            Fail(&actions.back(), "the script ends while dialog " + id + " is still open");
            return;
        }
        // A box, dialog or menu may still be on its way: a focus change
        // that the offscreen window carries out when it is activated makes
        // an edit's check run only then. Pending events run first.
        if (next->verb != ScriptVerb::Dialog && next->verb != ScriptVerb::Box && next->verb != ScriptVerb::Menu)
            settled = 0;
        else if (settled < kSettleRounds) {
            ++settled;
            d.ProcessEvents();
            continue;
        }
        if (next->verb == ScriptVerb::Dialog) {
            Fail(next, "no such dialog opened; dialog " + id + " is still open");
            return;
        }
        if (next->verb == ScriptVerb::Box) {
            Fail(next, "no message box was shown; dialog " + id + " is still open");
            return;
        }
        if (next->verb == ScriptVerb::Menu) {
            Fail(next, "no context menu was shown");
            return;
        }
        // The cursor moves on before the action runs, because the action may open a box or dialog
        // that has to meet the next line. For "dialog 2081", "click 1", "box ...", the click
        // leaves the cursor at 2, so a box shown by it is checked against actions[2].
        ++cursor;
        if (observer)
            observer(*next, d);
        // Tested again because the observer is given the driver and may have ended the dialog or
        // caused a failure.
        if (!failed && widget && !d.Dialog().HasEnded())
            Perform(d, *next);
    }
}

// Checks a box against the awaited line in the order text, caption, icon, answer, and reports the
// first mismatch. Each failing path still returns an answer, so the code that showed the box can
// go on.
int ScriptRunner::Impl::OnBox(const MessageBoxRecord& box)
{
    const unsigned buttons = box.Buttons();
    if (failed)
        return box.CautiousAnswer();
    const ScriptAction* awaited = Awaited();
    const std::string text = Quoted(std::wstring(box.text.GetString()));
    if (!awaited || awaited->verb != ScriptVerb::Box) {
        Stop(box, cursor);
        Fail(Current(), "unexpected message box " + text);
        return box.CautiousAnswer();
    }
    // The line counts as used even when the checks below fail, which is why Stop gets cursor - 1:
    // the actions taken before this box line.
    ++cursor;
    // The text has to match in full. Line ends count here, unlike in Expect, so "\r\n" and "\n"
    // are different texts.
    if (box.text != CString(awaited->text.c_str())) {
        Stop(box, cursor - 1);
        Fail(awaited, "the message box shows " + text);
        return box.CautiousAnswer();
    }
    // Caption and icon are compared only if the script line gives them; a line with text and
    // answer alone accepts whatever they are.
    if (awaited->hasCaption && box.caption != CString(awaited->caption.c_str())) {
        Fail(awaited, "the message box has the caption " + Quoted(std::wstring(box.caption.GetString())));
        return box.CautiousAnswer();
    }
    if (awaited->hasIcon && box.Icon() != awaited->icon) {
        Fail(awaited, "the message box shows another icon (" + std::to_string(box.Icon()) + ")");
        return box.CautiousAnswer();
    }
    if (!Offers(buttons, awaited->answer)) {
        Fail(awaited, std::string("the message box has no ") + AnswerName(awaited->answer) + " button");
        return box.CautiousAnswer();
    }
    return awaited->answer;
}

// Carries out one action with the menu lines that follow it. Those lines are handed to the menu
// hook first, since a context menu appears while the action is still running and needs its choice
// ready by then.
void ScriptRunner::Impl::Perform(DialogDriver& d, const ScriptAction& action)
{
    // The context menus this action shows are chosen by the lines after it.
    std::vector<const ScriptAction*> menuLines;
    while (const ScriptAction* next = Awaited()) {
        if (next->verb != ScriptVerb::Menu)
            break;
        // A menu line picks by entry text, by command number, or, with an id of 0, closes the menu
        // without a choice.
        if (next->byText)
            menus->Choose(next->text.c_str());
        else if (next->id > 0)
            menus->ChooseCommand(static_cast<UINT>(next->id));
        else
            menus->Dismiss();
        menuLines.push_back(next);
        ++cursor;
    }
    // The hook's record covers the whole run, so only the growth from here on belongs to this
    // action.
    const size_t menusBefore = menus->Menus().size();
    const ScriptAction* outer = running;
    running = &action;
    ExecuteOnPage(d, action);
    // Done while running is still set, so that a failure from work the action posted is put down
    // to this line and not to the next.
    d.ProcessEvents();
    running = outer;
    const size_t shown = menus->Menus().size() - menusBefore;
    // The first menu line left over is blamed: with two menu lines and one menu shown, shown is 1
    // and menuLines[1] gets the failure.
    if (shown < menuLines.size())
        Fail(menuLines[shown], "no context menu was shown");
}

// A control of an embedded page is acted on through a driver of the page.
void ScriptRunner::Impl::ExecuteOnPage(DialogDriver& d, const ScriptAction& action)
{
    // Walks inward from the dialog, one page id at a time. For 2001:2004 the pages list holds 2001
    // and the control id is 2004; an empty list leaves page at the dialog itself, and the caller's
    // driver is used.
    CDialog* page = &d.Dialog();
    for (int id : action.pages) {
        page = FindEmbeddedPage(*page, id);
        if (!page) {
            Fail(&action, "the dialog has no embedded page " + std::to_string(id));
            return;
        }
    }
    if (page == &d.Dialog()) {
        Execute(d, action);
        return;
    }
    DialogDriver onPage(*page);
    Execute(onPage, action);
}

void ScriptRunner::Impl::Execute(DialogDriver& d, const ScriptAction& action)
{
    // Sends the action to the helper for its verb. The row field changes its meaning with the
    // verb: a row, an index, a wanted check state, a spin direction or a colour.
    switch (action.verb) {
    case ScriptVerb::Text:
        TypeText(d, action);
        return;
    case ScriptVerb::Check:
        SetCheck(d, action);
        return;
    case ScriptVerb::Select:
        if (action.byText)
            d.SelectText(action.id, action.text.c_str());
        else
            d.Select(action.id, action.row);
        return;
    case ScriptVerb::Click:
        if (action.row < 0) {
            d.Click(action.id);
        } else if (dynamic_cast<controls::GridWidget*>(Widget(d, action.id))) {
            PressGridButton(d, action.id, action.row, action.column);
        } else if (!failed) {
            Fail(&action, ControlName(action) + " is not a grid: only a grid's cell button is clicked by row");
        }
        return;
    case ScriptVerb::DoubleClick:
    case ScriptVerb::RightClick:
    case ScriptVerb::Row:
        ChooseRow(d, action);
        return;
    case ScriptVerb::Key:
        // A control that holds the focus already (a grid whose cell editor
        // is open included) keeps it where it is: focusing it again would
        // select an edit's text or close the cell's editor.
        if (!HoldsFocus(Widget(d, action.id)))
            d.Focus(action.id);
        // Moving the focus can run another edit's check and so fail the script; the key is then
        // not sent.
        if (!failed)
            d.PressKey(action.key, action.control);
        return;
    case ScriptVerb::Focus:
        d.Focus(action.id);
        return;
    case ScriptVerb::Tab:
        ChooseTab(d, action);
        return;
    case ScriptVerb::Cell: {
        QWidget* widget = Widget(d, action.id);
        if (widget && !dynamic_cast<controls::GridWidget*>(widget)) {
            Fail(&action, ControlName(action) + " is not a grid");
            return;
        }
        if (widget)
            EditGridCell(d, action.id, action.row, action.column, action.text.c_str());
        return;
    }
    case ScriptVerb::Close:
        d.Close();
        return;
    case ScriptVerb::Expect:
        Expect(d, action);
        return;
    case ScriptVerb::Spin:
        if (Widget(d, action.id))
            ClickSpin(d, action.id, action.row == 1);
        return;
    case ScriptVerb::Colour:
        if (Widget(d, action.id) && action.byText)
            PickAutomaticColor(d, action.id);
        else if (Widget(d, action.id))
            PickColor(d, action.id, static_cast<COLORREF>(action.row));
        return;
    case ScriptVerb::Screenshot:
        // Lets pending repaints and layout happen first, so that the picture shows the result of
        // the lines before it.
        d.ProcessEvents();
        if (!SaveSnapshot(d.Dialog(), CString(action.text.c_str())))
            Fail(&action, "the picture could not be written to " + Quoted(action.text));
        return;
    case ScriptVerb::Dialog:
    case ScriptVerb::Box:
    case ScriptVerb::Menu:
        return; // events, answered where they happen
    }
}

// Picks the way of typing by widget class. Rich text and dates have their own helpers and are
// tested first; what remains must be a line edit, a plain text edit or an editable combo box. A
// combo box with a fixed list is refused and needs "select".
void ScriptRunner::Impl::TypeText(DialogDriver& d, const ScriptAction& action)
{
    QWidget* widget = Widget(d, action.id);
    if (!widget)
        return;
    if (qobject_cast<QTextEdit*>(widget)) {
        TypeRichText(d, action.id, action.text.c_str());
        return;
    }
    if (qobject_cast<QDateTimeEdit*>(widget)) {
        TypeDate(d, action);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(widget);
    const bool editable =
        qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) || (combo && combo->isEditable());
    if (!editable) {
        Fail(&action, ControlName(action) + " takes no typed text");
        return;
    }
    d.SetText(action.id, action.text.c_str());
}

// A date picker takes "yyyy-MM-dd", or "" to leave it blank.
void ScriptRunner::Impl::TypeDate(DialogDriver& d, const ScriptAction& action)
{
    if (action.text.empty()) {
        ClearDate(d, action.id);
        return;
    }
    // The whole text must fit the pattern, so a one-digit month or day, or a day that the month
    // does not have, gives an invalid date and a failure.
    const QDate date = QDate::fromString(ui::ToQString(action.text.c_str()), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        Fail(&action, ControlName(action) + " is a date: type it as yyyy-MM-dd");
        return;
    }
    // Only the date is filled in; the time of day and the weekday stay zero.
    SYSTEMTIME time{};
    time.wYear = static_cast<unsigned short>(date.year());
    time.wMonth = static_cast<unsigned short>(date.month());
    time.wDay = static_cast<unsigned short>(date.day());
    SetDate(d, action.id, time);
}

void ScriptRunner::Impl::SetCheck(DialogDriver& d, const ScriptAction& action)
{
    // A row number means a check box inside a list or grid: item 3 with row 1 asks for entry 3 to
    // be checked. Here row is the wanted state, not a position.
    if (action.item >= 0) {
        SetItemCheck(d, action);
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(Widget(d, action.id));
    if (failed)
        return;
    if (!button || !button->isCheckable()) {
        Fail(&action, ControlName(action) + " is not a check box or radio button");
        return;
    }
    // A click toggles, so it is sent only if the state differs; "check" on a box that is already
    // right does nothing and raises no click.
    if (button->isChecked() != (action.row == 1))
        d.Click(action.id);
}

// "check" on a list view row or a grid check cell.
void ScriptRunner::Impl::SetItemCheck(DialogDriver& d, const ScriptAction& action)
{
    QWidget* widget = Widget(d, action.id);
    if (!widget)
        return;
    const bool wanted = action.row == 1;
    if (auto* grid = dynamic_cast<controls::GridWidget*>(widget)) {
        const QTableWidgetItem* cell = grid->FindCell(action.item, action.itemColumn);
        if (!cell) {
            Fail(&action, ControlName(action) + " has no cell " + std::to_string(action.item) + " " +
                              std::to_string(action.itemColumn));
            return;
        }
        // A partly checked cell counts as not checked, because only Qt::Checked is compared.
        if ((cell->checkState() == Qt::Checked) != wanted)
            ToggleGridCheck(d, action.id, action.item, action.itemColumn);
        return;
    }
    // A check-list box: its entries count from 0, as a list view's rows.
    if (auto* entries = qobject_cast<QListWidget*>(widget); entries && action.itemColumn < 0) {
        const QListWidgetItem* entry = entries->item(action.item);
        if (!entry || !(entry->flags() & Qt::ItemIsUserCheckable)) {
            Fail(&action, ControlName(action) + " has no check box at entry " + std::to_string(action.item));
            return;
        }
        // Comes before the test for a disabled entry: a disabled entry that already has the wanted
        // state is accepted, and only a needed change fails.
        if ((entry->checkState() == Qt::Checked) == wanted)
            return;
        if (!(entry->flags() & Qt::ItemIsEnabled)) {
            Fail(&action, ControlName(action) + " entry " + std::to_string(action.item) + " is disabled");
            return;
        }
        d.ToggleItemCheck(action.id, action.item);
        return;
    }
    auto* list = qobject_cast<QTableView*>(widget);
    if (!list || action.itemColumn >= 0) {
        Fail(&action, ControlName(action) + " has no check boxes by row (not a list view, check-list box or grid)");
        return;
    }
    // The check box of a list view row sits in column 0. A row outside the list gives an invalid
    // index, which is how it is noticed.
    const QModelIndex item = list->model()->index(action.item, 0);
    if (!item.isValid()) {
        Fail(&action, ControlName(action) + " has no row " + std::to_string(action.item));
        return;
    }
    if ((item.data(Qt::CheckStateRole).toInt() == Qt::Checked) != wanted)
        ToggleListCheck(d, action.id, action.item);
}

// "row", and a double or right click on a row: lists, trees and grids.
void ScriptRunner::Impl::ChooseRow(DialogDriver& d, const ScriptAction& action)
{
    const bool hasRow = action.row >= 0 || action.byText;
    if (action.verb != ScriptVerb::Row && !hasRow) {
        if (action.verb == ScriptVerb::DoubleClick)
            d.DoubleClick(action.id);
        else
            d.RightClick(action.id);
        return;
    }
    QWidget* widget = Widget(d, action.id);
    if (!widget)
        return;
    const QString text = ui::ToQString(action.text.c_str());
    if (auto* grid = dynamic_cast<controls::GridWidget*>(widget)) {
        // A grid takes only "row" with a number, which becomes a click on column 0 of that row.
        if (action.verb != ScriptVerb::Row || action.byText) {
            Fail(&action, ControlName(action) + " is a grid: choose a row by its number with \"row\"");
            return;
        }
        ClickGridCell(d, action.id, action.row, 0);
        (void)grid;
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (action.verb == ScriptVerb::Row) {
            if (action.byText)
                d.SelectText(action.id, action.text.c_str());
            else
                d.Select(action.id, action.row);
            return;
        }
        Fail(&action, ControlName(action) + " is a list box: use \"row\" or \"select\"");
        (void)list;
        return;
    }
    if (auto* list = qobject_cast<QTableView*>(widget)) {
        // A text that no row has comes back as a negative row and fails just below.
        const int row = action.byText ? ListRowWithText(list, text) : action.row;
        if (row < 0) {
            Fail(&action, ControlName(action) + " has no row " + Quoted(text));
            return;
        }
        // On the column a person sees, not one of width 0.
        const int column = ShownColumn(list);
        if (action.verb == ScriptVerb::Row)
            ClickListItem(d, action.id, row, column);
        else if (action.verb == ScriptVerb::DoubleClick)
            DoubleClickListItem(d, action.id, row, column);
        else
            RightClickListItem(d, action.id, row, column);
        return;
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        // A tree handle is the item's own pointer, so both ways of finding it, by path or by
        // number, end in one type and are cast back for the click helpers.
        QTreeWidgetItem* item =
            action.byText ? reinterpret_cast<QTreeWidgetItem*>(FindTreeItem(d, action.id, action.text.c_str()))
                          : NthTreeItem(tree, action.row);
        if (!item) {
            Fail(&action,
                 ControlName(action) + " has no item " + (action.byText ? Quoted(text) : std::to_string(action.row)));
            return;
        }
        const HTREEITEM handle = reinterpret_cast<HTREEITEM>(item);
        if (action.verb == ScriptVerb::Row)
            ClickTreeItem(d, action.id, handle);
        else if (action.verb == ScriptVerb::DoubleClick)
            DoubleClickTreeItem(d, action.id, handle);
        else
            RightClickTreeItem(d, action.id, handle);
        return;
    }
    // The navigation strip: its items by name.
    if (action.verb == ScriptVerb::Row && action.byText && widget->findChild<QAbstractButton*>(text)) {
        ClickNavigationItem(d, action.id, action.text.c_str());
        return;
    }
    Fail(&action, ControlName(action) + " has no rows (not a list, tree or grid)");
}

void ScriptRunner::Impl::ChooseTab(DialogDriver& d, const ScriptAction& action)
{
    QWidget* widget = Widget(d, action.id);
    if (!widget)
        return;
    if (auto* strip = dynamic_cast<controls::TabStripWidget*>(widget)) {
        ChooseStripTab(d, action, *strip);
        return;
    }
    QTabBar* bar = TabBarOf(widget);
    if (!bar) {
        Fail(&action, ControlName(action) + " is not a tab control");
        return;
    }
    int index = action.row;
    if (action.byText) {
        index = -1;
        // Stops at the first match, so for the tabs "A", "B", "B" the text "B" gives index 1. A
        // later tab of the same text can be reached by number only.
        for (int tab = 0; tab < bar->count() && index < 0; ++tab)
            index = bar->tabText(tab) == ui::ToQString(action.text.c_str()) ? tab : -1;
        if (index < 0) {
            Fail(&action, ControlName(action) + " has no tab " + Quoted(action.text));
            return;
        }
    }
    ClickTab(d, action.id, index);
}

// A tab of a tab strip by index or text; a text that names no tab but a
// button's tooltip ("添加", "删除") clicks that button.
void ScriptRunner::Impl::ChooseStripTab(DialogDriver& d, const ScriptAction& action, controls::TabStripWidget& strip)
{
    int index = action.row;
    if (action.byText) {
        const QString text = ui::ToQString(action.text.c_str());
        index = -1;
        for (int tab = 0; tab < static_cast<int>(strip.tabs.size()) && index < 0; ++tab)
            index = strip.tabs[static_cast<size_t>(tab)].text == text ? tab : -1;
        // The tooltips are tried only after the tabs, so a tab whose text equals a button's
        // tooltip is chosen and the button is not clicked.
        if (index < 0 && text == strip.tips[CTabStrip::AddButton]) {
            ClickStripAdd(d, action.id);
            return;
        }
        if (index < 0 && text == strip.tips[CTabStrip::CloseButton]) {
            ClickStripClose(d, action.id);
            return;
        }
        if (index < 0) {
            Fail(&action, ControlName(action) + " has no tab " + Quoted(action.text));
            return;
        }
    }
    ClickStripTab(d, action.id, index);
}

// What a control shows, as "expect" compares it.
QString ScriptRunner::Impl::Shown(QWidget* widget, const ScriptAction& action)
{
    if (action.row < 0)
        return detail::ShownText(widget);
    if (auto* grid = dynamic_cast<controls::GridWidget*>(widget)) {
        const QTableWidgetItem* item = grid->FindCell(action.row, action.column);
        return item ? item->text() : QString();
    }
    if (auto* list = qobject_cast<QTableView*>(widget))
        return ListCellText(list, action.row, action.column);
    Fail(&action, ControlName(action) + " has no cells (not a list view or grid)");
    return QString();
}

void ScriptRunner::Impl::Expect(DialogDriver& d, const ScriptAction& action)
{
    QWidget* widget = Widget(d, action.id);
    if (!widget)
        return;
    const QString shown = Lines(Shown(widget, action));
    if (failed)
        return;
    // Both sides have their line ends evened out, so a script's "\n" matches an edit that holds
    // "\r\n".
    if (shown != Lines(ui::ToQString(action.text.c_str())))
        Fail(&action, ControlName(action) + " shows " + Quoted(shown));
}

// Called once the body is over, when no more events can come. A line still awaited is a failure,
// worded by what it was waiting for.
void ScriptRunner::Impl::Finish()
{
    const ScriptAction* awaited = Awaited();
    if (failed || !awaited)
        return;
    switch (awaited->verb) {
    case ScriptVerb::Dialog:
        Fail(awaited, "the dialog never opened");
        return;
    case ScriptVerb::Box:
        Fail(awaited, "no message box was shown");
        return;
    case ScriptVerb::Menu:
        Fail(awaited, "no context menu was shown");
        return;
    default:
        Fail(awaited, "no dialog is open to act on");
        return;
    }
}

ScriptRunner::ScriptRunner(std::vector<ScriptAction> actions) : m_impl(std::make_unique<Impl>())
{
    m_impl->actions = std::move(actions);
}

ScriptRunner::~ScriptRunner() = default;

namespace {
void ExpectDialog(ModalDriver& driver, ScriptRunner::Impl& impl)
{
    // Accepts any dialog, so that a wrong one reaches OnDialog and is reported with its script
    // line.
    driver.Expect(
        "script", [](CDialog&) { return true; }, [&impl](DialogDriver& d) { impl.OnDialog(d); });
}
} // namespace

// Returns true if the whole script was carried out. A runner serves for one run: the cursor is not
// set back and failed stays set, so another run needs a new ScriptRunner.
bool ScriptRunner::Run(const std::function<void()>& body)
{
    Impl& impl = *m_impl;
    const bool wasTestEnvironment = IsTestEnvironment();
    auto previousReporter = GetFailureReporter();
    SetTestEnvironment(true);
    // Set before the hooks are made and put back after they are gone, so that what they report in
    // between, their endings included, comes here.
    SetFailureReporter([&impl](const std::string& message) { impl.OnHookFailure(message); });
    {
        MessageBoxHook boxes;
        ModalDriver driver;
        MenuHook menus;
        impl.menus = &menus;
        // One answer for each dialog and box line, and one more, so that
        // the first one the script did not announce reaches it too.
        for (const ScriptAction& action : impl.actions) {
            if (action.verb == ScriptVerb::Dialog)
                ExpectDialog(driver, impl);
            if (action.verb == ScriptVerb::Box)
                boxes.Answer([&impl](const MessageBoxRecord& box) { return impl.OnBox(box); });
        }
        ExpectDialog(driver, impl);
        boxes.Answer([&impl](const MessageBoxRecord& box) { return impl.OnBox(box); });
        try {
            body();
        } catch (const std::exception& error) {
            // An exception leaves Perform before it restores running, so Current still names the
            // action during which the program stopped.
            impl.Fail(impl.Current(), std::string("the program stopped: ") + error.what());
        }
        impl.Finish();
        // What never came is said already; the hooks' own complaints about
        // it, as they end, are not kept.
        impl.failed = true;
        // The hook is a local of this block and is about to go; the pointer must not outlast it.
        impl.menus = nullptr;
    }
    SetFailureReporter(previousReporter);
    SetTestEnvironment(wasTestEnvironment);
    return impl.failureMessage.empty();
}

bool ScriptRunner::Failed() const
{
    return !m_impl->failureMessage.empty();
}

std::string ScriptRunner::Failure() const
{
    if (m_impl->failureMessage.empty())
        return std::string();
    if (m_impl->failureLine == 0)
        return m_impl->failureMessage;
    return "line " + std::to_string(m_impl->failureLine) + ": " + m_impl->failureSource + ": " + m_impl->failureMessage;
}

int ScriptRunner::FailureLine() const
{
    return m_impl->failureLine;
}

// Points into the runner, so it is valid only as long as the runner is. Null if no box stopped the
// script.
const MessageBoxRecord* ScriptRunner::StoppingBox() const
{
    return m_impl->stoppingBox ? &*m_impl->stoppingBox : nullptr;
}

int ScriptRunner::StoppingBoxAfter() const
{
    return m_impl->stoppingBoxAfter;
}

// The observer is called before each action on a dialog, but not for dialog, box or menu lines.
// Set it before Run; an empty function turns it off.
void ScriptRunner::Observe(std::function<void(const ScriptAction& next, DialogDriver& dialog)> observer)
{
    m_impl->observer = std::move(observer);
}

// Carries out one line on an open dialog and returns the error, or an empty string if it worked.
// Only menus are hooked here: a box or dialog that the action opens is not matched against the
// script.
std::string PerformScriptLine(CDialog& dialog, const std::string& line)
{
    const ScriptParse parse = ParseScript(line);
    if (!parse.error.empty())
        return parse.error;
    if (parse.actions.size() != 1 || parse.actions.front().verb == ScriptVerb::Dialog ||
        parse.actions.front().verb == ScriptVerb::Box || parse.actions.front().verb == ScriptVerb::Menu)
        return "not one action on a dialog: " + line;
    ScriptRunner::Impl impl;
    impl.actions = parse.actions;
    // Nothing is awaited after the one action, so Perform finds no menu lines to take. The action
    // is passed to it directly instead.
    impl.cursor = impl.actions.size();
    MenuHook menus;
    impl.menus = &menus;
    const auto previousReporter = GetFailureReporter();
    SetFailureReporter([&impl](const std::string& message) { impl.OnHookFailure(message); });
    DialogDriver d(dialog);
    impl.Perform(d, impl.actions.front());
    SetFailureReporter(previousReporter);
    return impl.failureMessage;
}

} // namespace platform::testing
