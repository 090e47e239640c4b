/*
 * Opens dialogs in test mode and maps what a person could do in them. Controls are gathered from
 * the widget tree, kept if their script name leads back to them, and read into plain records; from
 * a record come script lines that change the control and lines that set it back. The walk plays
 * such lines in the live dialog, records each new place as lines that reach it again, then presses
 * the buttons there. A press can open another dialog, which is walked inside the press, before the
 * line that opened it returns. Two readings of a dialog can also be compared by control name.
 */
#include "platform/testing/Explorer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "platform/controls/GridWidget.h"
#include "platform/controls/NavigationStrip.h"
#include "platform/controls/TabStripWidget.h"
#include "platform/core/Utf.h"
#include "platform/testing/BrowserHook.h"
#include "platform/testing/ControlReading.h"
#include "platform/testing/FileDialogHook.h"
#include "platform/testing/MenuHook.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/ui/ColorButton.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

namespace {

std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

std::string Utf8(const std::wstring& text)
{
    return WideToUtf8Text(text);
}

// A colour as a script writes it: red, green and blue in hexadecimal.
std::wstring ColourName(COLORREF colour)
{
    // Each part is padded to two lower-case digits, so the name has six digits even for dark
    // colours: red 255, green 128, blue 0 gives "ff8000".
    return Wide(QStringLiteral("%1%2%3")
                    .arg(GetRValue(colour), 2, 16, QLatin1Char('0'))
                    .arg(GetGValue(colour), 2, 16, QLatin1Char('0'))
                    .arg(GetBValue(colour), 2, 16, QLatin1Char('0')));
}

// Gives an empty text for a widget that has no CWnd.
std::wstring WindowText(const QWidget* widget)
{
    CWnd* wnd = CWnd::FromWidget(widget);
    return wnd ? std::wstring(wnd->GetWindowText().GetString()) : std::wstring();
}

// The walk compares control names with the literal "IDOK" and "IDCANCEL", so these two ids must
// keep their words; other ids are written in decimal.
std::string IdName(int id)
{
    if (id == IDOK)
        return "IDOK";
    if (id == IDCANCEL)
        return "IDCANCEL";
    return std::to_string(id);
}

// The first match wins, so the order is part of the result: a special kind must be asked before
// the general one it also is. A radio button or check box is a QAbstractButton too, and would be
// read as a plain button if that test came first.
ControlKind KindOf(QWidget* widget, CWnd* wnd)
{
    if (dynamic_cast<CNavigationStrip*>(wnd))
        return ControlKind::Navigation;
    if (dynamic_cast<CSpinButtonCtrl*>(wnd))
        return ControlKind::Spin;
    if (dynamic_cast<CMFCColorButton*>(wnd))
        return ControlKind::ColorButton;
    if (dynamic_cast<controls::TabStripWidget*>(widget))
        return ControlKind::TabStrip;
    // Asked before the table view, so that a grid which is a QTableView as well is still read cell
    // by cell.
    if (dynamic_cast<controls::GridWidget*>(widget))
        return ControlKind::Grid;
    if (qobject_cast<QTableView*>(widget))
        return ControlKind::ListView;
    if (qobject_cast<QTreeWidget*>(widget))
        return ControlKind::Tree;
    if (auto* list = dynamic_cast<ui::ListBoxWidget*>(widget))
        return list->checkList ? ControlKind::CheckListBox : ControlKind::ListBox;
    if (qobject_cast<QComboBox*>(widget))
        return ControlKind::ComboBox;
    if (qobject_cast<QTextEdit*>(widget))
        return ControlKind::RichEdit;
    if (qobject_cast<QPlainTextEdit*>(widget))
        return ControlKind::MultiLineEdit;
    if (qobject_cast<QLineEdit*>(widget))
        return ControlKind::Edit;
    if (qobject_cast<QDateTimeEdit*>(widget))
        return ControlKind::Date;
    if (qobject_cast<QRadioButton*>(widget))
        return ControlKind::Radio;
    if (qobject_cast<QCheckBox*>(widget))
        return ControlKind::CheckBox;
    if (qobject_cast<QAbstractButton*>(widget))
        return ControlKind::Button;
    if (qobject_cast<QGroupBox*>(widget))
        return ControlKind::Group;
    // A tab control counts as one only when its bar can be found, because its entries are read
    // from that bar; without one it falls through to the tests below.
    if (dynamic_cast<CTabCtrl*>(wnd) && detail::TabBarOf(widget))
        return ControlKind::Tab;
    // Must stay near the end: text edits, tables, trees and list widgets derive from QFrame in Qt,
    // and would all pass for statics here.
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QFrame*>(widget))
        return ControlKind::Static;
    return ControlKind::Other;
}

// A control found in a dialog: its widget and the embedded pages it lies
// on, outermost first.
struct FoundControl {
    QWidget* widget = nullptr;
    // Not null in the entries FindControls makes: a widget without a CWnd is not recorded.
    CWnd* wnd = nullptr;
    // Template ids of the pages, which NameOf turns into the prefix of the control's name.
    std::vector<int> pages;
    int id = 0;
};

// Goes depth first in child order. `pages` serves as a stack of the pages entered so far: each
// entry is copied with it as it stands, and each push has its pop, so the caller gets it back as
// it was.
void FindControls(QWidget* parent, std::vector<int>& pages, std::vector<FoundControl>& found)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A child that is a window of its own, such as a popup or another dialog, does not belong
        // to this dialog's surface, so it is skipped with all that lies in it.
        if (!widget || widget->isWindow())
            continue;
        CWnd* wnd = CWnd::FromWidget(widget);
        // An embedded page is not listed as a control itself: it only adds its template id to the
        // path of what lies on it.
        if (auto* page = dynamic_cast<CDialog*>(wnd)) {
            pages.push_back(static_cast<int>(page->GetTemplateId().value));
            FindControls(widget, pages, found);
            pages.pop_back();
            continue;
        }
        const int id = ui::ControlId(widget);
        // Without an id of its own a control cannot be named in a script. What it contains is
        // still searched below, since a plain frame may hold controls that can be named.
        if (wnd && id != 0 && id != IDC_STATIC)
            found.push_back({widget, wnd, pages, id});
        FindControls(widget, pages, found);
    }
}

// The control a script line names so, as the script runner finds it: the
// page's own control of that id (GetDlgItem would make a control kept for
// later, which the walk must not), the first in the page's order. For the
// controls of a dialog that does not change meanwhile: each page is found
// once and its controls gathered in one sweep, not one sweep per control.
class Resolver {
public:
    explicit Resolver(CDialog& dialog) : m_dialog(dialog) {}

    // Goes down the page ids from the dialog and then looks up the control on the last page. Gives
    // null when a page or the id is not found, so the caller's comparison with the widget fails
    // and the control is left out.
    QWidget* operator()(const std::vector<int>& pages, int id)
    {
        CDialog* page = &m_dialog;
        for (int each : pages) {
            const auto known = m_pages.find({page, each});
            // The result is stored even when it is null, so a page that is not there is also
            // looked for just once.
            page = known != m_pages.end() ? known->second : m_pages[{page, each}] = FindEmbeddedPage(*page, each);
            if (!page)
                return nullptr;
        }
        const auto known = m_controls.find(page);
        // Both cases yield a reference into m_controls, so no map is copied. A std::map keeps its
        // elements in place when others are added, so the reference stays valid.
        const std::map<int, QWidget*>& controls = known != m_controls.end() ? known->second : ControlsOf(*page);
        const auto control = controls.find(id);
        return control != controls.end() ? control->second : nullptr;
    }

private:
    const std::map<int, QWidget*>& ControlsOf(CDialog& page)
    {
        // Creates the page's entry before anything is searched: a page without a widget is
        // remembered as having no controls.
        std::map<int, QWidget*>& controls = m_controls[&page];
        if (QWidget* top = page.GetWidget()) {
            for (QWidget* widget : top->findChildren<QWidget*>()) {
                // The search runs through all levels below the page, so what lies on a nested page
                // turns up too. The test on the parent keeps it out, as it has to be named by that
                // nested page.
                if (!widget->isWindow() && ui::NearestWnd(widget->parentWidget()) == &page)
                    controls.emplace(ui::ControlId(widget), widget); // the first of an id stays
            }
        }
        return controls;
    }

    CDialog& m_dialog;
    // Keyed by the outer page and the template id, since the same template may be embedded in
    // different pages.
    std::map<std::pair<CDialog*, int>, CDialog*> m_pages;
    std::map<CDialog*, std::map<int, QWidget*>> m_controls;
};

// Outer pages come first, with a colon after each: pages 200 and 300 with control 1001 give
// "200:300:1001". A name without a colon is therefore a control of the dialog itself, and the
// number of colons is the page depth; the walk relies on both.
std::string NameOf(const FoundControl& control)
{
    std::string name;
    for (int page : control.pages)
        name += std::to_string(page) + ":";
    return name + IdName(control.id);
}

// Fills the entries, ticks and current entry from the first kind that matches. `out.kind` must
// already be set, as several branches ask it. For a control without entries nothing is changed.
void ReadEntries(ExploredControl& out, QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            out.entries.push_back(Wide(combo->itemText(i)));
        // Qt gives -1 when no entry is chosen, which EntryChanges takes as nothing to set back to.
        out.current = combo->currentIndex();
        out.editable = combo->isEditable();
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i) {
            out.entries.push_back(Wide(list->item(i)->text()));
            // Kept in step with the entries: checks[i] is the tick of entries[i]. For a plain list
            // box it stays empty, which means no ticks at all.
            if (out.kind == ControlKind::CheckListBox)
                out.checks.push_back(list->item(i)->checkState() == Qt::Checked ? 1 : 0);
            // The entry chosen is the one selected: the current entry of a
            // list nothing was chosen in is only where the keys would start.
            if (out.current < 0 && list->item(i)->isSelected())
                out.current = i;
        }
        return;
    }
    // The kind is asked as well, because TabBarOf finds a bar in any widget that has one as a
    // direct child.
    if (auto* tabs = detail::TabBarOf(widget); tabs && out.kind == ControlKind::Tab) {
        for (int i = 0; i < tabs->count(); ++i)
            out.entries.push_back(Wide(tabs->tabText(i)));
        out.current = tabs->currentIndex();
        return;
    }
    if (auto* strip = dynamic_cast<controls::TabStripWidget*>(widget)) {
        for (const controls::TabStripWidget::Tab& tab : strip->tabs)
            out.entries.push_back(Wide(tab.text));
        out.current = strip->selected;
        return;
    }
    if (auto* list = qobject_cast<QTableView*>(widget); list && out.kind == ControlKind::ListView) {
        const int column = detail::ShownColumn(list);
        // The first row decides for the whole list. An empty list counts as having no ticks.
        const bool checkable =
            list->model()->rowCount() > 0 && list->model()->index(0, 0).data(Qt::CheckStateRole).isValid();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            out.entries.push_back(Wide(detail::ListCellText(list, row, column)));
            // The tick is read from column 0 even when the text comes from another column, as a
            // key column of width 0 may come first.
            if (checkable)
                out.checks.push_back(list->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        }
        out.current = detail::SelectedRow(list);
        return;
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        int index = 0;
        // Counts items in the same order as NthTreeItem, including those under collapsed parents,
        // so an index read here finds the same item there.
        for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index) {
            out.entries.push_back(Wide((*it)->text(0)));
            if (*it == tree->currentItem())
                out.current = index;
        }
        return;
    }
    // The CWnd is looked up only for a navigation strip; for other kinds the cast gets null and
    // the branch is passed over.
    if (auto* nav =
            dynamic_cast<CNavigationStrip*>(out.kind == ControlKind::Navigation ? CWnd::FromWidget(widget) : nullptr)) {
        const CString selected = nav->GetSelectedItem();
        for (int i = 0; i < nav->GetControlCount(); ++i) {
            const CString name = nav->GetControlName(i);
            // Hidden items take no index. With items A, B hidden and C selected, the entries are A
            // and C and the current entry is 1, not 2.
            if (!nav->IsControlVisible(name))
                continue;
            if (name == selected)
                out.current = static_cast<int>(out.entries.size());
            out.entries.push_back(std::wstring(name.GetString()));
        }
    }
}

// Reads the row count and those cells of the first rows that a person could act on; the other
// cells are left out of the record.
void ReadGrid(ExploredControl& out, controls::GridWidget* grid)
{
    // The header is no row of the widget: the grid's own count has it.
    out.rows = grid->rowCount() + 1;
    constexpr long kRows = 3;
    // Rows count from 1 here, as row 0 is the header. A grid with two rows is read for rows 1 and
    // 2, an empty one not at all.
    for (long row = 1; row <= std::min<long>(kRows, grid->rowCount()); ++row) {
        for (long column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->FindCell(row, column);
            if (!item)
                continue;
            GridCell cell;
            cell.row = row;
            cell.column = column;
            cell.kind = static_cast<GridCell::Kind>(item->data(controls::KindRole).toInt());
            // A button cell keeps its caption under a role of its own, not in the item's text.
            cell.text =
                Wide(cell.kind == GridCell::Button ? item->data(controls::CaptionRole).toString() : item->text());
            if (cell.kind == GridCell::List) {
                for (const QString& choice : item->data(controls::ChoicesRole).toStringList())
                    cell.choices.push_back(Wide(choice));
            }
            cell.checked = item->checkState() == Qt::Checked;
            // Buttons and tick cells are worked by a click, so the item's enabled flag decides;
            // cells that are typed or chosen from a list go by what the grid lets be edited.
            const bool usable = cell.kind == GridCell::Button || cell.kind == GridCell::Check
                                    ? (item->flags() & Qt::ItemIsEnabled)
                                    : grid->CellEditable(row, column);
            if (usable)
                out.cells.push_back(std::move(cell));
        }
    }
}

// Takes one reading of a control into a plain record. The kind is set before ReadEntries, which
// depends on it. Radio groups and spin buddies are not filled here, as they need the other
// controls' records too.
ExploredControl Explore(const FoundControl& found)
{
    QWidget* widget = found.widget;
    ExploredControl out;
    out.name = NameOf(found);
    out.kind = KindOf(widget, found.wnd);
    out.enabled = widget->isEnabled();
    out.visible = widget->isVisible();
    // `text` is the window text, which typing is set back to; `value` is what the control shows,
    // such as "1" for a ticked box.
    out.text = WindowText(widget);
    out.value = Wide(detail::ShownText(widget));
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        out.readOnly = line->isReadOnly();
        out.digitsOnly = (ui::ControlStyle(widget) & ES_NUMBER) != 0;
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        out.readOnly = text->isReadOnly();
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        out.readOnly = rich->isReadOnly();
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(widget)) {
        out.readOnly = date->isReadOnly();
        auto* picker = dynamic_cast<CDateTimeCtrl*>(found.wnd);
        // Replaces what ShownText gave. A picker left blank still holds some date inside, so it is
        // read as an empty value and not as that date.
        out.value = picker && picker->IsBlank() ? std::wstring() : Wide(date->text());
    }
    ReadEntries(out, widget);
    if (auto* grid = dynamic_cast<controls::GridWidget*>(widget))
        ReadGrid(out, grid);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(found.wnd)) {
        spin->GetRange(out.lower, out.upper);
        out.position = spin->GetPos();
    }
    if (auto* colour = dynamic_cast<ui::ColorButtonWidget*>(widget)) {
        // The automatic entry stands for no colour, whatever value stands
        // for it.
        const bool automatic = colour->hasAutomatic && colour->color == colour->automaticColor;
        out.value = automatic ? L"automatic" : ColourName(colour->color);
        int count = 0;
        const COLORREF* palette = CMFCColorButton::StandardColors(&count);
        // The palette is written by the same function as the value, so that ChangesOf can tell by
        // comparing texts whether the present colour is in it.
        for (int i = 0; i < count; ++i)
            out.entries.push_back(ColourName(palette[i]));
        // Added as an entry like the colours, so that a button showing "automatic" finds its value
        // in the list and can be set back.
        if (colour->hasAutomatic)
            out.entries.push_back(L"automatic");
    }
    return out;
}

// Each spin button's box, by name, and what it shows: a box a person types
// into whose number the spin steps from (UDS_SETBUDDYINT). A spin whose
// owner keeps the number elsewhere steps as its owner says.
void ReadSpinBuddies(const std::vector<FoundControl>& found, std::vector<ExploredControl>& controls)
{
    // Both lists must have the same order and length: controls[i] is the record read from
    // found[i].
    for (size_t i = 0; i < found.size(); ++i) {
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(found[i].wnd);
        // Stays null for a control that is no spin button and for a spin without the style, and
        // the inner loop then does not run.
        CWnd* buddy = spin && (ui::ControlStyle(found[i].widget) & UDS_SETBUDDYINT) ? spin->GetBuddy() : nullptr;
        for (size_t j = 0; buddy && j < found.size(); ++j) {
            // A read-only box cannot be typed into, so the spin is left without a buddy and
            // ChangesOf sets it back by a click the other way.
            if (found[j].widget == buddy->GetWidget() && !controls[j].readOnly) {
                controls[i].buddy = controls[j].name;
                controls[i].buddyText = controls[j].text;
            }
        }
    }
}

// The radio buttons of each group, by name.
void ReadRadioGroups(const std::vector<FoundControl>& found, std::vector<ExploredControl>& controls)
{
    // Leads from a widget back to its record, as the group knows its members only as Qt buttons.
    std::map<const QWidget*, size_t> indexOf;
    for (size_t i = 0; i < found.size(); ++i)
        indexOf[found[i].widget] = i;
    for (size_t i = 0; i < found.size(); ++i) {
        auto* radio = qobject_cast<QRadioButton*>(found[i].widget);
        if (!radio)
            continue;
        QList<QAbstractButton*> members;
        // A radio button without a group is treated as a group of one.
        if (radio->group())
            members = radio->group()->buttons();
        else
            members.push_back(radio);
        for (QAbstractButton* member : members) {
            const auto at = indexOf.find(member);
            // A member that no script can name has no record and is left out of the group.
            if (at == indexOf.end())
                continue;
            controls[i].group.push_back(controls[at->second].name);
            // Stays empty when no named member is checked; choosing a button of that group then
            // has no line to set it back.
            if (member->isChecked())
                controls[i].groupChecked = controls[at->second].name;
        }
    }
}

// A text that differs from `text` as little as a person's typing would.
std::wstring ChangedText(const ExploredControl& control)
{
    // An empty text or "0" becomes "1", and any other gets a 1 at its end: "12" gives "121" and
    // "ab" gives "ab1". The result differs from the old text, and a number stays a number.
    if (control.text.empty() || control.text == L"0")
        return L"1";
    return control.text + L"1";
}

// Takes and gives year-month-day: "2024-02-28" gives "2024-02-29". A text that is no date in that
// form, a blank one included, gives 2024-01-31.
std::string DayAfter(const std::wstring& date)
{
    const QDate day = QDate::fromString(QString::fromStdWString(date), QStringLiteral("yyyy-MM-dd"));
    return (day.isValid() ? day.addDays(1) : QDate(2024, 1, 31)).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

// Makes a change for each entry but the current one, such as "select 1001 2" with "select 1001 0"
// to set it back when entry 0 is current. Where nothing is current, `setBack` stays empty except
// for the combo box below.
void EntryChanges(const ExploredControl& control, const char* verb, bool navigation, std::vector<ControlChange>& out)
{
    for (int entry = 0; entry < static_cast<int>(control.entries.size()); ++entry) {
        if (entry == control.current)
            continue;
        ControlChange change;
        // Navigations reads the number back out of this text, after the six characters of "entry
        // ", so the wording must not change without it.
        change.what = "entry " + std::to_string(entry) + " " + ScriptValue(control.entries[static_cast<size_t>(entry)]);
        change.change = std::string(verb) + " " + control.name + " " + std::to_string(entry);
        if (control.current >= 0)
            change.setBack = std::string(verb) + " " + control.name + " " + std::to_string(control.current);
        else if (control.kind == ControlKind::ComboBox && !control.editable)
            // A combo box that shows no entry holds a value none of its
            // entries offers, or none: what a person sets it back to is the
            // entry that shows the same, an empty one. A combo box without
            // one cannot take it, which the run reports.
            change.setBack = std::string(verb) + " " + control.name + " \"\"";
        change.navigation = navigation;
        out.push_back(std::move(change));
    }
}

// Items of a navigation strip are chosen by their name in quotes and not by number. The braces
// fill the change in the order what, change, setBack, navigation.
void NavigationChanges(const ExploredControl& control, std::vector<ControlChange>& out)
{
    for (int entry = 0; entry < static_cast<int>(control.entries.size()); ++entry) {
        if (entry == control.current)
            continue;
        const std::string item = ScriptValue(control.entries[static_cast<size_t>(entry)]);
        ControlChange change{"item " + item,
                             "row " + control.name + " \"" + Utf8(control.entries[static_cast<size_t>(entry)]) + "\"",
                             {},
                             true};
        // With no item selected there is no name to go back to, and `setBack` stays empty.
        if (control.current >= 0)
            change.setBack =
                "row " + control.name + " \"" + Utf8(control.entries[static_cast<size_t>(control.current)]) + "\"";
        out.push_back(std::move(change));
    }
}

void CheckChanges(const ExploredControl& control, std::vector<ControlChange>& out)
{
    // Runs over the ticks and not the entries, so a list without ticks gives no changes. A ticked
    // row 2 of control 1001 gives "check 1001 2 0" and "check 1001 2 1" to set it back.
    for (size_t row = 0; row < control.checks.size(); ++row) {
        const int now = control.checks[row];
        const std::string prefix = "check " + control.name + " " + std::to_string(row) + " ";
        out.push_back({std::string(now ? "entry cleared " : "entry ticked ") + std::to_string(row),
                       prefix + (now ? "0" : "1"), prefix + (now ? "1" : "0"), false});
    }
}

// Makes the lines for the cells ReadGrid kept, addressed by row and column after the control's
// name: "cell 1001 2 0 51" types into row 2, column 0, which showed "5".
void GridChanges(const ExploredControl& control, std::vector<ControlChange>& out)
{
    for (const GridCell& cell : control.cells) {
        const std::string place = control.name + " " + std::to_string(cell.row) + " " + std::to_string(cell.column);
        const std::string where = "cell " + std::to_string(cell.row) + " " + std::to_string(cell.column);
        switch (cell.kind) {
        case GridCell::Text:
            out.push_back({where + " typed",
                           "cell " + place + " " + ScriptValue(cell.text.empty() ? L"1" : cell.text + L"1"),
                           "cell " + place + " " + ScriptValue(cell.text), false});
            break;
        case GridCell::List:
            // One change for each choice the cell does not show now; all of them are set back to
            // the text it shows.
            for (const std::wstring& choice : cell.choices) {
                if (choice == cell.text)
                    continue;
                out.push_back({where + " " + ScriptValue(choice), "cell " + place + " " + ScriptValue(choice),
                               "cell " + place + " " + ScriptValue(cell.text), false});
            }
            break;
        case GridCell::Check:
            out.push_back({where + (cell.checked ? " cleared" : " ticked"),
                           "check " + place + (cell.checked ? " 0" : " 1"),
                           "check " + place + (cell.checked ? " 1" : " 0"), false});
            break;
        // A button in a cell holds no value to change; the walk presses it instead.
        case GridCell::Button:
            break;
        }
    }
}

} // namespace

const char* ControlKindName(ControlKind kind)
{
    // Has no default case, so that a compiler can warn when a new kind is missing here. Such a
    // kind would be called "other".
    switch (kind) {
    case ControlKind::Static:
        return "static";
    case ControlKind::Group:
        return "group box";
    case ControlKind::Button:
        return "button";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::Radio:
        return "radio button";
    case ControlKind::ComboBox:
        return "combo box";
    case ControlKind::ListBox:
        return "list box";
    case ControlKind::CheckListBox:
        return "check-list box";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::MultiLineEdit:
        return "multi-line edit";
    case ControlKind::RichEdit:
        return "rich edit";
    case ControlKind::ListView:
        return "list view";
    case ControlKind::Tree:
        return "tree";
    case ControlKind::Tab:
        return "tab";
    case ControlKind::TabStrip:
        return "tab strip";
    case ControlKind::Navigation:
        return "navigation strip";
    case ControlKind::Spin:
        return "spin";
    case ControlKind::Date:
        return "date";
    case ControlKind::Grid:
        return "grid";
    case ControlKind::ColorButton:
        return "colour button";
    case ControlKind::Other:
        break;
    }
    return "other";
}

// Lists the controls of an open dialog that a script can name, visible or not, with their present
// state. A dialog without a widget gives an empty list.
std::vector<ExploredControl> ExploreControls(CDialog& dialog)
{
    std::vector<ExploredControl> controls;
    QWidget* top = dialog.GetWidget();
    if (!top)
        return controls;
    std::vector<int> pages;
    std::vector<FoundControl> found;
    FindControls(top, pages, found);
    // A control a script cannot name (another with its name comes first)
    // is left out: no script could act on it.
    std::vector<FoundControl> named;
    // All names are resolved before the first control is read, as the resolver keeps what it found
    // and expects the dialog not to change meanwhile.
    Resolver resolve(dialog);
    for (const FoundControl& each : found) {
        if (resolve(each.pages, each.id) == each.widget)
            named.push_back(each);
    }
    for (const FoundControl& each : named)
        controls.push_back(Explore(each));
    // These two join records by index and copy names from one to another, so they have to wait
    // until all records are there.
    ReadRadioGroups(named, controls);
    ReadSpinBuddies(named, controls);
    return controls;
}

// Writes a text as one word of a script line. A plain word stays bare; one with blanks, quotes,
// backslashes, line breaks or a number sign is quoted, and so is an empty text, which would
// otherwise vanish from the line.
std::string ScriptValue(const std::wstring& text)
{
    const bool word = !text.empty() && std::none_of(text.begin(), text.end(), [](wchar_t ch) {
        return ch == L' ' || ch == L'\t' || ch == L'"' || ch == L'\\' || ch == L'\n' || ch == L'\r' || ch == L'#';
    });
    if (word)
        return Utf8(text);
    std::string out = "\"";
    // Going byte by byte is enough: in UTF-8 the bytes of a character beyond ASCII are all 128 or
    // more, so none of them can be taken for a quote or a backslash.
    for (const char ch : Utf8(text)) {
        switch (ch) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += ch;
        }
    }
    return out + "\"";
}

// Gives the script lines a person's next action on this control could amount to, each with the
// line that undoes it, worked out from the record alone without touching the dialog. An empty
// `setBack` means no line is known that undoes the change.
std::vector<ControlChange> ChangesOf(const ExploredControl& control)
{
    std::vector<ControlChange> out;
    // What is greyed, hidden or read-only takes no input from a person, so it offers no change.
    if (!control.enabled || !control.visible || control.readOnly)
        return out;
    const std::string& name = control.name;
    switch (control.kind) {
    case ControlKind::CheckBox: {
        // Any value but "1" counts as not ticked.
        const bool ticked = control.value == L"1";
        out.push_back({ticked ? "cleared" : "ticked", "check " + name + (ticked ? " 0" : " 1"),
                       "check " + name + (ticked ? " 1" : " 0"), false});
        break;
    }
    case ControlKind::Radio:
        // A radio button cannot be cleared by clicking it, so a chosen one offers no change, and
        // another is undone by choosing the one that was checked before.
        if (control.value != L"1")
            out.push_back({"chosen", "check " + name + " 1",
                           control.groupChecked.empty() ? std::string() : "check " + control.groupChecked + " 1",
                           false});
        break;
    case ControlKind::ComboBox:
        EntryChanges(control, "select", false, out);
        if (control.editable)
            out.push_back({"typed", "text " + name + " " + ScriptValue(ChangedText(control)),
                           "text " + name + " " + ScriptValue(control.text), false});
        break;
    case ControlKind::ListBox:
        EntryChanges(control, "row", false, out);
        break;
    case ControlKind::CheckListBox:
        // Only the ticks are values here; the row selected in such a list is not offered as a
        // change.
        CheckChanges(control, out);
        break;
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
    case ControlKind::RichEdit:
        out.push_back({"typed", "text " + name + " " + ScriptValue(ChangedText(control)),
                       "text " + name + " " + ScriptValue(control.text), false});
        break;
    case ControlKind::ListView:
        // Marked as navigation: choosing a row changes what the person looks at, and the ticks
        // below are the values.
        EntryChanges(control, "row", true, out);
        CheckChanges(control, out);
        break;
    case ControlKind::Tree:
        EntryChanges(control, "row", true, out);
        break;
    case ControlKind::Tab:
    case ControlKind::TabStrip:
        EntryChanges(control, "tab", true, out);
        break;
    case ControlKind::Navigation:
        NavigationChanges(control, out);
        break;
    case ControlKind::Spin: {
        // A click steps from the number the box shows; a number outside the
        // range (or none) is what no click gives back: it is typed again.
        const bool up = control.position != std::max(control.lower, control.upper);
        std::string setBack = "spin " + name + (up ? " down" : " up");
        bool shown = false;
        // A box that is empty or holds no whole number leaves `shown` false.
        const int number = QString::fromStdWString(control.buddyText).trimmed().toInt(&shown);
        // If the box shows 50 while the spin stands at 10, clicking up and then down would not
        // bring back the 50, so the old text is typed.
        if (!control.buddy.empty() && (!shown || number != control.position))
            setBack = "text " + control.buddy + " " + ScriptValue(control.buddyText);
        out.push_back(
            {std::string(up ? "up" : "down") + (control.buddy.empty() ? "" : " from " + ScriptValue(control.buddyText)),
             "spin " + name + (up ? " up" : " down"), setBack, false});
        break;
    }
    case ControlKind::ColorButton: {
        // Another colour of the palette; set back by the palette when the
        // colour shown is one of it (else only by the colour dialog).
        const auto other = std::find_if(control.entries.begin(), control.entries.end(),
                                        [&](const std::wstring& entry) { return entry != control.value; });
        const bool inPalette =
            std::find(control.entries.begin(), control.entries.end(), control.value) != control.entries.end();
        if (other != control.entries.end())
            out.push_back({"colour " + Utf8(*other), "colour " + name + " " + Utf8(*other),
                           inPalette ? "colour " + name + " " + Utf8(control.value) : std::string(), false});
        break;
    }
    case ControlKind::Date:
        // The old text is quoted where needed, so a blank date is set back by typing an empty
        // text.
        out.push_back({"the day after", "text " + name + " " + DayAfter(control.value),
                       "text " + name + " " + ScriptValue(control.value), false});
        break;
    case ControlKind::Grid:
        GridChanges(control, out);
        break;
    case ControlKind::Static:
    case ControlKind::Group:
    case ControlKind::Button:
    case ControlKind::Other:
        break;
    }
    return out;
}

// ---- What a dialog shows

namespace {

// Whether the entry chosen in the control is a value rather than where
// the person looks (the row of a list view or tree, the item of a check
// list whose ticks are its values).
bool Chosen(ControlKind kind)
{
    return kind == ControlKind::ListBox || kind == ControlKind::Tab || kind == ControlKind::TabStrip ||
           kind == ControlKind::Navigation;
}

// Writes what a control shows as one text, a line for each row or entry, so that two readings can
// be compared as strings. The widget is needed for lists and grids, whose record holds only part
// of their cells.
std::wstring ShownValue(const ExploredControl& control, QWidget* widget)
{
    std::wstring value;
    switch (control.kind) {
    case ControlKind::ListView: {
        auto* list = qobject_cast<QTableView*>(widget);
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (row < static_cast<int>(control.checks.size()))
                value += control.checks[static_cast<size_t>(row)] ? L"[x] " : L"[ ] ";
            for (int column = 0; column < list->model()->columnCount(); ++column) {
                // Only hidden columns are left out. A column of width 0 is written, unlike in
                // ShownColumn, so a changed key there counts as a difference.
                if (list->isColumnHidden(column))
                    continue;
                value += (column ? L"\t" : L"") + Wide(detail::ListCellText(list, row, column));
            }
            value += L"\n";
        }
        break;
    }
    case ControlKind::Grid: {
        auto* grid = dynamic_cast<controls::GridWidget*>(widget);
        // Goes through all rows, while the record holds cells of the first three at most.
        for (long row = 1; row <= grid->rowCount(); ++row) {
            for (long column = 0; column < grid->columnCount(); ++column) {
                const QTableWidgetItem* item = grid->FindCell(row, column);
                if (!item)
                    continue;
                const int kind = item->data(controls::KindRole).toInt();
                // The tab is written before the kind is asked, so a button cell adds a separator
                // but no text and the columns after it keep their place.
                value += column ? L"\t" : L"";
                if (kind == controls::CheckCell)
                    value += item->checkState() == Qt::Checked ? L"[x]" : L"[ ]";
                else if (kind != controls::ButtonCell)
                    value += Wide(item->text());
            }
            value += L"\n";
        }
        break;
    }
    case ControlKind::ListBox:
    case ControlKind::CheckListBox:
    case ControlKind::Tree:
    case ControlKind::Tab:
    case ControlKind::TabStrip:
    case ControlKind::Navigation:
        for (size_t entry = 0; entry < control.entries.size(); ++entry) {
            // For a tree or a check list the current entry gets no mark, so moving to another row
            // there does not count as a difference.
            value += static_cast<int>(entry) == control.current && Chosen(control.kind) ? L"> " : L"  ";
            if (entry < control.checks.size())
                value += control.checks[entry] ? L"[x] " : L"[ ] ";
            value += control.entries[entry] + L"\n";
        }
        break;
    case ControlKind::Spin:
        value = std::to_wstring(control.position);
        break;
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
    case ControlKind::RichEdit:
    case ControlKind::Date:
    case ControlKind::CheckBox:
    case ControlKind::Radio:
    case ControlKind::ComboBox:
    case ControlKind::Static:
    case ControlKind::Group:
    case ControlKind::ColorButton:
    case ControlKind::Button:
    case ControlKind::Other:
        value = control.value;
        break;
    }
    // Part of the value, so that a control that becomes greyed or usable shows up as a difference
    // even if its content stays the same.
    if (!control.enabled)
        value += L" (greyed)";
    return value;
}

} // namespace

// Reads the visible controls a script can name, with their values as text. Taken before and after
// an action, two such lists go to ShownDifferences.
std::vector<ShownControl> WhatTheDialogShows(CDialog& dialog)
{
    std::vector<ShownControl> shown;
    QWidget* top = dialog.GetWidget();
    if (!top)
        return shown;
    std::vector<int> pages;
    std::vector<FoundControl> found;
    FindControls(top, pages, found);
    // Reading a control changes nothing a name depends on: the names are
    // resolved in one sweep first.
    Resolver resolve(dialog);
    // Points into `found`, which must not grow from here on.
    std::vector<const FoundControl*> named;
    for (const FoundControl& each : found) {
        if (each.widget->isVisible() && resolve(each.pages, each.id) == each.widget)
            named.push_back(&each);
    }
    for (const FoundControl* shownControl : named) {
        const FoundControl& each = *shownControl;
        const ExploredControl control = Explore(each);
        // A spin button shows no number: its buddy edit does.
        if (control.kind == ControlKind::Button || control.kind == ControlKind::Spin)
            continue;
        shown.push_back({control.name, ShownValue(control, each.widget)});
    }
    return shown;
}

// Compares two readings by control name and writes a line such as "1001: 0 -> 1" for each
// difference. The lines come in the order of the names as text, not as on the screen: first what
// changed or went away, then what is new.
std::vector<std::string> ShownDifferences(const std::vector<ShownControl>& before,
                                          const std::vector<ShownControl>& after)
{
    std::map<std::string, std::wstring> then;
    for (const ShownControl& each : before)
        then[each.name] = each.value;
    std::map<std::string, std::wstring> now;
    for (const ShownControl& each : after)
        now[each.name] = each.value;
    std::vector<std::string> differences;
    for (const auto& [name, value] : then) {
        const auto found = now.find(name);
        if (found == now.end())
            differences.push_back(name + ": shown -> not shown");
        else if (found->second != value)
            differences.push_back(name + ": " + ScriptValue(value) + " -> " + ScriptValue(found->second));
    }
    for (const auto& [name, value] : now) {
        if (!then.count(name))
            differences.push_back(name + ": not shown -> shown");
    }
    return differences;
}

// ---- The walk

namespace {

// The line that accepts the dialog: a visible IDOK whether greyed or not, else the first visible
// button with the caption for OK, else closing the window.
std::string ConfirmLine(CDialog& dialog, const std::vector<ExploredControl>& controls)
{
    for (const ExploredControl& control : controls) {
        if (control.name == "IDOK" && control.visible)
            return "click IDOK";
    }
    for (const ExploredControl& control : controls) {
        if (control.kind == ControlKind::Button && control.visible && control.text == L"确定")
            return "click " + control.name;
    }
    (void)dialog;
    return "close";
}

std::string LeaveLine(const std::vector<ExploredControl>& controls)
{
    // Here the button must take input as well, as a greyed one could not end the dialog; the
    // window is closed instead.
    for (const ExploredControl& control : controls) {
        if (control.name == "IDCANCEL" && control.visible && control.enabled)
            return "click IDCANCEL";
    }
    return "close";
}

// What tells two places apart: the controls shown and whether they take
// input.
std::string Signature(const std::vector<ExploredControl>& controls)
{
    // A shown control 1001 that takes input and a greyed 1002 give "1001+ 1002- ". Values are left
    // out, so a text typed or a row chosen does not by itself make another place.
    std::string signature;
    for (const ExploredControl& control : controls) {
        if (control.visible)
            signature += control.name + (control.enabled ? "+" : "-") + " ";
    }
    return signature;
}

// How the walk came to a dialog: its key, the script lines played so far and the dialogs passed.
// `dialogs` and `openers` run from the outermost inwards, `confirm` and `leave` from the innermost
// outwards, as the inner dialog has to end first. PressButtons fills it by position, so the order
// of the fields matters.
struct Frame {
    std::string key;
    std::wstring openedBy;
    std::vector<std::wstring> openers;
    // Set once a line on the way has chosen a value, which WalkedKey needs.
    bool chosen = false;
    std::vector<std::string> lines;
    std::vector<int> dialogs;
    std::vector<std::string> confirm;
    std::vector<std::string> leave;
};

// A place within one dialog: the lines that lead there from the dialog as it opened, and a key
// made from the tabs and items shown. The key is empty until StateOf has read the place.
struct Navigation {
    std::vector<std::string> lines;
    std::string key;
};

// Walks the dialogs by being called again for each one that opens. Press and Start put the line
// they are about to play into `m_opening`; OnDialog takes it out for the dialog that appears,
// walks that dialog and ends it, and only then does the played line return. An `m_opening` that is
// still set afterwards therefore means that no dialog came.
class Walker {
public:
    explicit Walker(const ExploreOptions& options) : m_options(options) {}

    Exploration result;

    // Called for each dialog that opens during the walk, the first, one opened by a press, or one
    // that came unasked. Each path leaves the dialog ended, since the code that opened it waits
    // for that.
    void OnDialog(DialogDriver& d)
    {
        CDialog& dialog = d.Dialog();
        const std::string id = std::to_string(dialog.GetTemplateId().value);
        // Lets what the dialog has posted to itself run before it is read. That may already end
        // it, hence the check after.
        d.ProcessEvents();
        if (dialog.HasEnded())
            return;
        const std::vector<ExploredControl> controls = ExploreControls(dialog);
        Frame frame;
        if (!m_started) {
            m_started = true;
            frame.key = id;
            frame.dialogs.push_back(static_cast<int>(dialog.GetTemplateId().value));
            // With start lines the first dialog is only the way to the one to walk: the lines are
            // played, the walk happens inside the last of them, and this dialog is then cancelled
            // without being walked itself.
            if (!m_options.start.empty()) {
                Start(dialog, frame);
                if (!dialog.HasEnded())
                    dialog.EndDialog(IDCANCEL);
                return;
            }
        } else if (m_opening) {
            frame = m_opening->from;
            // Dialog 200 opened by button 1005 of dialog 100 gets the key "100 > click 1005 >
            // 200", so the same dialog reached another way has another key.
            frame.key += " > " + m_opening->line + " > " + id;
            frame.openedBy = m_opening->caption;
            frame.openers.push_back(m_opening->caption);
            frame.lines.push_back(m_opening->line);
            frame.lines.push_back("dialog " + id);
            frame.dialogs.push_back(static_cast<int>(dialog.GetTemplateId().value));
            // Put in front of the outer dialogs' lines, so that playing the list from its start
            // ends the innermost dialog first.
            frame.confirm.insert(frame.confirm.begin(), ConfirmLine(dialog, controls));
            frame.leave.insert(frame.leave.begin(), LeaveLine(controls));
            // Cleared before the walk below, which sets it for its own presses, and as the sign to
            // the line still running that its dialog came.
            m_opening.reset();
        } else {
            // A dialog nobody pressed for has no place in the keys, so it is noted and cancelled.
            result.notes.push_back("dialog " + id + " opened where no button was pressed");
            dialog.EndDialog(IDCANCEL);
            return;
        }
        // The depth counts the dialogs being walked around this one: the first has 0, so a limit
        // of 1 walks it and those opened from it. A dialog beyond the limit is not entered in
        // `m_walked`, as the insertion is then not reached.
        if (m_depth <= m_options.depth && m_walked.insert(WalkedKey(frame)).second) {
            ++m_depth;
            WalkDialog(dialog, frame);
            --m_depth;
        }
        if (!dialog.HasEnded())
            dialog.EndDialog(IDCANCEL);
    }

private:
    // What names a dialog walked once: its key, and with
    // `walkUnderEachChoice` the values chosen on the way to it too.
    std::string WalkedKey(const Frame& frame) const
    {
        // Adds the lines that chose a value, as in "100 > click 1005 > 200 | select 1001 2", so
        // the same dialog is walked again under another choice.
        std::string key = frame.key;
        if (!m_options.walkUnderEachChoice || !frame.chosen)
            return key;
        for (const std::string& line : frame.lines) {
            if (Chooses(line))
                key += " | " + line;
        }
        return key;
    }

    // Plays the start lines; the last one opens the dialog to walk.
    void Start(CDialog& dialog, Frame frame)
    {
        // Must not be empty, as the last line is taken without a check; OnDialog asks that first.
        const std::vector<std::string>& start = m_options.start;
        for (size_t i = 0; i + 1 < start.size(); ++i) {
            // An empty answer means the line was carried out, anything else says why it was not. A
            // start that fails is noted and nothing is walked.
            const std::string failure = PerformScriptLine(dialog, start[i]);
            if (!failure.empty()) {
                result.notes.push_back(frame.key + " > " + start[i] + ": " + failure);
                return;
            }
            frame.key += " > " + start[i];
            frame.lines.push_back(start[i]);
            frame.chosen = frame.chosen || Chooses(start[i]);
        }
        // The caption is empty, as no button's text is known for a start line.
        m_opening = Opening{frame, start.back(), L""};
        const std::string failure = PerformScriptLine(dialog, start.back());
        // Still set means that no dialog took it, whether the line failed or simply opened
        // nothing.
        if (m_opening)
            result.notes.push_back(frame.key + " > " + start.back() + ": " + (failure.empty() ? "no dialog" : failure));
        m_opening.reset();
    }

    // The line being played that should open a dialog, with the way to the dialog it is played in.
    // It is a copy, as OnDialog extends it for the new dialog.
    struct Opening {
        Frame from;
        std::string line;
        std::wstring caption;
    };

    // Carries out navigation lines; false when one could not be. Every entry
    // to choose is first chosen as it was when the dialog opened, as the
    // lines played afresh would find it: one the lines name too, so that
    // choosing it is a change that refills what it decides, as it is
    // afresh. Twice, since an entry chosen back may refill another one
    // restored before it.
    bool Apply(CDialog& dialog, const std::vector<std::string>& lines)
    {
        // An entry whose control shows only on a page the lines turn to is
        // chosen again once they have, unless the lines choose it.
        std::vector<std::string> hidden;
        for (int pass = 0; pass < 2; ++pass) {
            // Emptied in each pass, so that only what still failed in the second one is tried
            // again after the lines.
            hidden.clear();
            for (const auto& restore : m_restore.back()) {
                const auto& control = restore.first;
                const std::string& line = restore.second;
                // If the lines choose an entry of this control themselves, repeating the old
                // choice after them would undo theirs.
                const bool named = std::any_of(lines.begin(), lines.end(),
                                               [&](const std::string& each) { return ControlOfLine(each) == control; });
                if (!PerformScriptLine(dialog, line).empty() && !named)
                    hidden.push_back(line);
            }
        }
        for (const std::string& line : lines) {
            // Stops at the first line that fails. The dialog may then stand halfway, which does no
            // harm to the next call, as it starts by restoring the choices.
            if (dialog.HasEnded() || !PerformScriptLine(dialog, line).empty())
                return false;
        }
        for (const std::string& line : hidden) {
            if (!dialog.HasEnded())
                PerformScriptLine(dialog, line);
        }
        return !dialog.HasEnded();
    }

    // Queues the places one step away from this one: each other tab or item, and each other entry
    // of the controls the options name as choices.
    void Navigations(const Frame& frame, const std::vector<ExploredControl>& controls, const Navigation& from,
                     std::deque<Navigation>& queue)
    {
        for (const ExploredControl& control : controls) {
            if (!control.visible || !control.enabled)
                continue;
            // A control that is no choice is followed only if it turns pages; lists and trees not
            // named in the options are left alone.
            const bool choice = IsChoice(frame, control.name);
            const bool navigation = control.kind == ControlKind::Tab || control.kind == ControlKind::TabStrip ||
                                    control.kind == ControlKind::Navigation;
            if (!navigation && !choice)
                continue;
            for (const ControlChange& change : ChangesOf(control)) {
                // A box ticked or cleared is a choice too: it may show or
                // enable what is greyed.
                const bool entry = change.change.rfind("row ", 0) == 0 || change.change.rfind("select ", 0) == 0 ||
                                   change.change.rfind("tab ", 0) == 0 ||
                                   (control.kind == ControlKind::CheckBox && change.change.rfind("check ", 0) == 0);
                // Drops changes that type a text, and for a control that is no choice those not
                // marked as navigation.
                if (!entry || (!choice && !change.navigation))
                    continue;
                // Limits how many entries of a choice are tried: with a limit of 3, entries 0 to
                // 2. The conversion stops at the blank after the number, so the entry's text does
                // not disturb it.
                if (choice && change.what.rfind("entry ", 0) == 0 &&
                    std::stoi(change.what.substr(6)) >= m_options.entries)
                    continue;
                queue.push_back(Replaced(from, control.name, change.change));
            }
        }
    }

    // The navigation with `line` in place of the line on the same control,
    // or after the others.
    Navigation Replaced(const Navigation& from, const std::string& control, const std::string& line) const
    {
        // A line on the same control is replaced where it stands, so the lines before it still
        // turn to the page it needs: "tab 10 1" becomes "tab 10 2" and the others stay. The key is
        // left empty for StateOf to fill.
        Navigation next;
        bool replaced = false;
        for (const std::string& each : from.lines) {
            const bool same = ControlOfLine(each) == control;
            next.lines.push_back(same ? line : each);
            replaced = replaced || same;
        }
        if (!replaced)
            next.lines.push_back(line);
        return next;
    }

    bool IsChoice(const Frame& frame, const std::string& name) const
    {
        return std::any_of(m_options.choices.begin(), m_options.choices.end(), [&](const ExploreOptions::Choice& c) {
            // Compared with the innermost dialog, the last in the list, as the same control id may
            // mean something else in another dialog.
            return c.dialog == frame.dialogs.back() && c.control == name;
        });
    }

    // The place a navigation reached, as lines that reach it again from the
    // dialog as it opened: the rows chosen, then the item or tab shown now
    // of each navigation control, outer pages before inner ones. The walk
    // goes from place to place, so what a navigation did not touch may not
    // be as it was when the dialog opened.
    Navigation StateOf(const Frame& frame, const Navigation& navigation,
                       const std::vector<ExploredControl>& controls) const
    {
        // Rows differ from document to document: the entries chosen do not
        // name the place.
        Navigation state;
        // Choices are taken from the lines that were played, tabs and items from what the dialog
        // shows now.
        std::vector<std::string> chosen;
        for (const std::string& line : navigation.lines) {
            if (IsChoice(frame, ControlOfLine(line)))
                chosen.push_back(line);
        }
        std::vector<const ExploredControl*> shown;
        for (const ExploredControl& control : controls) {
            const bool navigates = control.kind == ControlKind::Tab || control.kind == ControlKind::TabStrip ||
                                   control.kind == ControlKind::Navigation;
            // Without a current entry there is no line that would bring the control back to this
            // state.
            if (navigates && control.visible && control.enabled && control.current >= 0)
                shown.push_back(&control);
        }
        // The number of colons is the page depth. The sort is stable, so controls of the same
        // depth stay in the order in which they were found.
        std::stable_sort(shown.begin(), shown.end(), [](const ExploredControl* a, const ExploredControl* b) {
            return std::count(a->name.begin(), a->name.end(), ':') < std::count(b->name.begin(), b->name.end(), ':');
        });
        for (const ExploredControl* control : shown) {
            const std::string line = control->kind == ControlKind::Navigation
                                         ? "row " + control->name + " " +
                                               ScriptValue(control->entries[static_cast<size_t>(control->current)])
                                         : "tab " + control->name + " " + std::to_string(control->current);
            state.lines.push_back(line);
            state.key += " > " + line;
        }
        // An entry is chosen once the pages that show its control are
        // turned to: outer controls first, an entry before a page of the
        // same depth.
        const auto depth = [](const std::string& line) {
            const std::string control = ControlOfLine(line);
            return std::count(control.begin(), control.end(), ':');
        };
        // Each choice goes before the first line that is as deep as itself or deeper: "row 200:12
        // 3" comes after "tab 10 1" but before "tab 200:11 0". Going backwards keeps choices of
        // the same depth in the order they were played, since each is put before the one inserted
        // last.
        for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
            const auto at = std::find_if(state.lines.begin(), state.lines.end(),
                                         [&](const std::string& line) { return depth(line) >= depth(*it); });
            state.lines.insert(at, *it);
        }
        return state;
    }

    // Whether a line chooses a value the document holds (a kind, a box
    // ticked), not only a row to look at or a page.
    static bool Chooses(const std::string& line)
    {
        return line.rfind("select ", 0) == 0 || line.rfind("check ", 0) == 0;
    }

    // Gives the second word: "select 200:1001 3" gives "200:1001". In a line of two words no
    // second blank is found, and the length is then so large that substr takes all up to the end.
    static std::string ControlOfLine(const std::string& line)
    {
        const size_t start = line.find(' ') + 1;
        return line.substr(start, line.find(' ', start) - start);
    }

    void WalkDialog(CDialog& dialog, const Frame& frame)
    {
        // How each entry to choose was chosen as the dialog opened.
        m_restore.emplace_back();
        for (const ExploredControl& control : ExploreControls(dialog)) {
            if (!IsChoice(frame, control.name))
                continue;
            if (control.kind == ControlKind::CheckBox) {
                m_restore.back().emplace_back(control.name,
                                              "check " + control.name + (control.value == L"1" ? " 1" : " 0"));
                continue;
            }
            // Where nothing was chosen there is no line that chooses it again, so the control is
            // not restored.
            if (control.current < 0)
                continue;
            const char* verb = control.kind == ControlKind::ComboBox ? "select " : "row ";
            m_restore.back().emplace_back(control.name, verb + control.name + " " + std::to_string(control.current));
        }
        WalkPlaces(dialog, frame);
        m_restore.pop_back();
    }

    // First finds the places of the dialog breadth first, then presses the buttons from each of
    // them. Both steps go on in the same live dialog, so a place is reached again by Apply and not
    // by opening the dialog afresh.
    void WalkPlaces(CDialog& dialog, const Frame& frame)
    {
        // Keeps the index of each place in the result and no pointer, as dialogs walked meanwhile
        // add places to the same list and may move it.
        std::vector<std::pair<Navigation, size_t>> places;
        std::set<std::string> signatures;
        // Begins with one navigation without lines, the dialog as it opened.
        std::deque<Navigation> queue{Navigation{}};
        // Limits the navigations tried in one dialog, including those that fail or lead to a place
        // already known.
        constexpr int kSteps = 80;
        for (int step = 0; step < kSteps && !queue.empty(); ++step) {
            Navigation navigation = std::move(queue.front());
            queue.pop_front();
            if (!Apply(dialog, navigation.lines))
                continue;
            std::vector<ExploredControl> controls = ExploreControls(dialog);
            // From here on the lines describe where the dialog really stands, which may be more
            // than the queued lines said.
            navigation = StateOf(frame, navigation, controls);
            // A place is new when its tabs and items or the set of controls shown or greyed are.
            // Choosing another entry that changes none of these is dropped here, which keeps the
            // walk from running through each row of a list.
            if (!signatures.insert(frame.key + navigation.key + "|" + Signature(controls)).second)
                continue;
            Navigations(frame, controls, navigation, queue);
            ExploredPlace place;
            place.key = frame.key + navigation.key;
            place.dialogKey = frame.key;
            place.openedBy = frame.openedBy;
            place.openers = frame.openers;
            place.chosen = frame.chosen || std::any_of(navigation.lines.begin(), navigation.lines.end(), Chooses);
            place.lines = frame.lines;
            // The lines to the dialog, then those within it: together they lead to the place from
            // the start.
            place.lines.insert(place.lines.end(), navigation.lines.begin(), navigation.lines.end());
            place.dialogs = frame.dialogs;
            place.confirm = frame.confirm;
            place.leave = frame.leave;
            for (ExploredControl& control : controls) {
                // The records are moved out, so signature and navigations had to be made from them
                // before this.
                if (control.visible)
                    place.controls.push_back(std::move(control));
            }
            // The index is taken before the place is added, so it is the one the place gets in the
            // next statement.
            places.emplace_back(std::move(navigation), result.places.size());
            result.places.push_back(std::move(place));
        }
        // A button of the dialog's own (not of a page) does the same from
        // every place: it is pressed at the first place it can be, under
        // the dialog's own name. A button that opened no dialog acted on
        // the dialog (added, moved, deleted): it is pressed once. Buttons
        // whose caption ends in "..." open a dialog by custom; the others
        // may act, so they come after every place had its "..." pressed,
        // lest rows move under the places still to walk.
        std::set<std::string> pressed;
        for (const bool opening : {true, false}) {
            for (const auto& [navigation, index] : places) {
                // Pressing a button may have ended the dialog, and the places left can then no
                // longer be reached.
                if (dialog.HasEnded())
                    return;
                // A copy: the walk below adds places.
                const ExploredPlace place = result.places[index];
                PressButtons(dialog, frame, navigation, place, opening, pressed);
            }
        }
    }

    static bool OpensByCustom(const std::wstring& caption)
    {
        // The dots must be the very end: in "Edit..." they start at 4, and 4 + 3 is the length 7.
        const size_t dots = caption.rfind(L"...");
        return dots != std::wstring::npos && dots + 3 == caption.size();
    }

    void PressButtons(CDialog& dialog, const Frame& frame, const Navigation& navigation, const ExploredPlace& place,
                      bool opening, std::set<std::string>& pressed)
    {
        for (const ExploredControl& control : place.controls) {
            if (!control.enabled)
                continue;
            // A name without a colon has no page in front, so the button belongs to the dialog
            // itself.
            const bool own = control.name.find(':') == std::string::npos;
            // For the dialog's own button the key leaves out the place, so the dialog it opens has
            // the same key from wherever it is pressed. A page's button carries the key of its
            // place. The caption is left empty here, as OnDialog fills it in.
            const Frame from{own ? frame.key : place.key,
                             {},
                             frame.openers,
                             place.chosen,
                             place.lines,
                             frame.dialogs,
                             frame.confirm,
                             frame.leave};
            // IDOK and IDCANCEL are not pressed, as they are meant to end the dialog under walk;
            // the confirm and leave lines stand for them.
            if (control.kind == ControlKind::Button && control.name != "IDOK" && control.name != "IDCANCEL" &&
                OpensByCustom(control.text) == opening &&
                std::find(m_options.skipCaptions.begin(), m_options.skipCaptions.end(), control.text) ==
                    m_options.skipCaptions.end())
                Press(dialog, navigation, from, "click " + control.name, control.text, own, pressed);
            // A grid's cell buttons edit their row.
            for (const GridCell& cell : control.cells) {
                // Cell buttons are pressed in the first round only, whatever their caption. A row
                // limit above 3 adds nothing, as ReadGrid records no cells beyond row 3.
                if (opening && cell.kind == GridCell::Button && cell.row <= m_options.gridRows)
                    Press(dialog, navigation, from,
                          "click " + control.name + " " + std::to_string(cell.row) + " " + std::to_string(cell.column),
                          cell.text, own, pressed);
            }
        }
    }

    void Press(CDialog& dialog, const Navigation& navigation, const Frame& from, const std::string& line,
               const std::wstring& caption, bool own, std::set<std::string>& pressed)
    {
        // The place is restored while `m_opening` is still empty: a dialog that comes up during
        // this is noted and cancelled, and not taken for the one the button opens.
        if (pressed.count(line) || !Apply(dialog, navigation.lines))
            return;
        m_opening = Opening{from, line, caption};
        const std::string failure = PerformScriptLine(dialog, line);
        // Has to be read before the reset below, which would make each press look like one that
        // opened a dialog.
        const bool opened = !m_opening;
        m_opening.reset();
        if (opened) {
            // A page's button that opened a dialog is not marked, so it is pressed again from
            // other places, where its key is another one.
            if (own)
                pressed.insert(line);
            return;
        }
        // A button greyed here may not be at another place.
        if (failure.find("cannot be clicked") == std::string::npos)
            pressed.insert(line);
        result.notes.push_back(from.key + " > " + line + ": " + (failure.empty() ? "no dialog" : failure));
    }

    // Only a reference: the options have to outlive the walker.
    const ExploreOptions& m_options;
    // Tells the first dialog, which nobody pressed for, from those that open unasked later.
    bool m_started = false;
    int m_depth = 0;
    std::optional<Opening> m_opening;
    // Keys from WalkedKey of the dialogs walked so far, over the whole walk and not per dialog.
    std::set<std::string> m_walked;
    // For each dialog being walked, outermost first: its choice controls
    // and the lines that choose their entries as the dialog opened.
    std::vector<std::vector<std::pair<std::string, std::string>>> m_restore;
};

} // namespace

// Runs `open` with the walker attached to the dialogs it brings up and returns the places and
// notes gathered. The walk takes place inside that call, so `open` must not return before its
// dialogs have ended. Test mode and failure reporter are put back afterwards.
Exploration ExploreDialogs(const std::function<void()>& open, const ExploreOptions& options)
{
    Walker walker(options);
    const bool wasTestEnvironment = IsTestEnvironment();
    SetTestEnvironment(true);
    const auto previousReporter = GetFailureReporter();
    std::vector<std::string> failures;
    // The reporter writes into a local list, so it must be replaced before this function returns.
    SetFailureReporter([&failures](const std::string& message) { failures.push_back(message); });
    {
        // The inner block takes the driver and the hooks down before reporter and test mode are
        // put back, so they work under the test settings for as long as they exist.
        ModalDriver driver;
        MessageBoxHook boxes;
        BrowserHook browser;
        FileDialogHook files;
        MenuHook menus;
        driver.ExpectEvery([&walker](DialogDriver& d) { walker.OnDialog(d); });
        open();
    }
    SetFailureReporter(previousReporter);
    SetTestEnvironment(wasTestEnvironment);
    // The move is written out because a member of a local object is not moved by itself on return;
    // without it all places would be copied.
    return std::move(walker.result);
}

} // namespace platform::testing
