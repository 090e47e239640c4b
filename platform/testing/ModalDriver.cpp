/*
 * Runs test scripts against modal dialogs and gives them a driver that acts through Qt events. A
 * ModalDriver queues scripts in the state g_scripts points to; when a modal dialog starts,
 * OnModalStarted finds the matching script and RunScript calls it with a DialogDriver, then makes
 * sure the dialog ends. The driver's methods look a control up with Item, most input methods check
 * that it can be used, and input is sent synchronously. Failures go to a replaceable reporter,
 * which the other test hooks use too. Drivers nest and must end in reverse order of creation.
 */
#include "platform/testing/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <cstdio>
#include <deque>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

namespace {

// A function-local static is created on first use, so the reporter can be set or called even while
// other globals are still being initialised.
std::function<void(const std::string&)>& Reporter()
{
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

bool g_testEnvironment = false;

// `matches` decides which dialog the script belongs to; `name` serves only the failure message.
struct PendingScript {
    std::string name;
    std::function<bool(CDialog&)> matches;
    ModalDriver::Script script;
};

struct Scripts {
    std::deque<PendingScript> pending;
    ModalDriver::Script every; // empty: a dialog without a script fails
};

// The scripts of the newest living ModalDriver, null when there is none.
Scripts* g_scripts = nullptr;

// Synthetic input needs distinct timestamps: the platform's input filter
// tells a new event from one travelling up to the parents by them.
quint64 NextTimestamp()
{
    // Counts up and is shared by keys and mouse, so two synthetic events never carry the same
    // stamp.
    static quint64 stamp = 1000;
    return ++stamp;
}

std::string DialogName(const CDialog& dialog)
{
    return std::to_string(dialog.GetTemplateId().value);
}

// An editable combo box takes its typing in an inner line edit, so focus and keys must go there;
// other widgets take them directly.
QWidget* FocusTarget(QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        return combo->lineEdit();
    return widget;
}

// Sends a press and a release straight to the target. sendEvent returns after the handlers have
// run, so a script sees the effect of a key at once.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    press.setTimestamp(NextTimestamp());
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    release.setTimestamp(NextTimestamp());
    QApplication::sendEvent(target, &release);
}

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button)
{
    // Clicks land in the middle of the target, whatever is drawn there.
    QPointF local(target->width() / 2.0, target->height() / 2.0);
    QPointF global = target->mapToGlobal(local.toPoint());
    // Qt's button state describes the moment after the event, so a release carries no pressed
    // button while a press or double click does.
    Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    event.setTimestamp(NextTimestamp());
    QApplication::sendEvent(target, &event);
}

// Where a person's mouse meets the control: the viewport of a scrolled view.
QWidget* MouseTarget(CWnd* item)
{
    QWidget* target = item->GetWidget();
    if (auto* view = qobject_cast<QAbstractScrollArea*>(target))
        return view->viewport();
    return target;
}

// Translates a Windows virtual key to Qt's code. Letters, digits and F1 to F12 are consecutive in
// both sets, so an offset is enough: VK_F1 + 4 becomes Qt::Key_F5. Keys not listed become
// Key_unknown without a failure.
int KeyOf(UINT virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return Qt::Key_A + static_cast<int>(virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9')
        return Qt::Key_0 + static_cast<int>(virtualKey - '0');
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 12)
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    switch (virtualKey) {
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    default:
        return Qt::Key_unknown;
    }
}

void RunScript(CDialog& dialog, ModalDriver::Script script)
{
    // Becomes null when the script destroys the widget. The dialog object may then be gone as
    // well, so it is not touched after that.
    QPointer<QWidget> widget = dialog.GetWidget();
    DialogDriver driver(dialog);
    // An exception is turned into a test failure here and does not travel on into the code that
    // opened the dialog.
    try {
        script(driver);
    } catch (const std::exception& error) {
        ReportFailure("Script of dialog " + DialogName(dialog) + " threw: " + error.what());
    } catch (...) {
        ReportFailure("Script of dialog " + DialogName(dialog) + " threw.");
    }
    if (!widget)
        return;
    // A close that the script has only queued gets its chance before the dialog is judged to be
    // left open. The widget is tested again because these events may destroy it.
    platform::ui::ProcessPendingEvents();
    if (widget && dialog.IsModal() && !dialog.HasEnded()) {
        ReportFailure("Modal dialog " + DialogName(dialog) + " was left open by its script.");
        // Without this the modal loop would go on waiting for input that no one gives, and the
        // test would hang.
        dialog.EndDialog(IDCANCEL);
    }
}

} // namespace

void SetFailureReporter(std::function<void(const std::string&)> reporter)
{
    Reporter() = std::move(reporter);
}

std::function<void(const std::string&)> GetFailureReporter()
{
    return Reporter();
}

void ReportFailure(const std::string& message)
{
    // Without a reporter the message goes to stderr, so it is seen but fails nothing by itself.
    if (Reporter()) {
        Reporter()(message);
        return;
    }
    std::fprintf(stderr, "Test hook failure: %s\n", message.c_str());
}

bool IsTestEnvironment()
{
    return g_testEnvironment;
}
void SetTestEnvironment(bool on)
{
    g_testEnvironment = on;
}

struct ModalDriver::Impl {
    Scripts scripts;
    Scripts* previous = nullptr;
};

ModalDriver::ModalDriver() : m_impl(std::make_unique<Impl>())
{
    m_impl->previous = g_scripts;
    g_scripts = &m_impl->scripts;
}

ModalDriver::~ModalDriver()
{
    // The previous driver is back in place before the leftovers are reported, so a reporter
    // already sees the outer state.
    g_scripts = m_impl->previous;
    for (const PendingScript& pending : m_impl->scripts.pending)
        ReportFailure("Dialog " + pending.name + " was expected but never opened.");
}

void ModalDriver::Expect(DialogId id, Script script)
{
    // The id is captured by value, as the match runs later, when a dialog opens. Its number also
    // serves as the name in failure messages.
    auto matches = [id](CDialog& dialog) { return dialog.GetTemplateId() == id; };
    m_impl->scripts.pending.push_back({std::to_string(id.value), matches, std::move(script)});
}

void ModalDriver::Expect(const std::string& name, std::function<bool(CDialog&)> matches, Script script)
{
    m_impl->scripts.pending.push_back({name, std::move(matches), std::move(script)});
}

// Sets the fallback for dialogs that no queued script matches. It is not used up, and setting
// another replaces it.
void ModalDriver::ExpectEvery(Script script)
{
    m_impl->scripts.every = std::move(script);
}

int ModalDriver::Pending() const
{
    return static_cast<int>(m_impl->scripts.pending.size());
}

namespace detail {

void OnModalStarted(CDialog& dialog)
{
    if (!dialog.IsModal() || dialog.HasEnded() || !dialog.GetWidget())
        return;
    // The timers a dialog starts itself with run first; a dialog that ends
    // in them (one that closes itself over a document it cannot show)
    // needs no script.
    QPointer<QWidget> widget = dialog.GetWidget();
    platform::ui::FirePendingTimers(&dialog);
    // A timer may have closed or destroyed the dialog. The widget is tested first, since the
    // dialog must not be asked anything once it is gone.
    if (!widget || dialog.HasEnded())
        return;
    if (g_scripts) {
        std::deque<PendingScript>& pending = g_scripts->pending;
        // The first script that matches is used, not just the front one, so dialogs may open in
        // another order than they were expected. Among scripts for the same template the oldest
        // runs first.
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (!it->matches(dialog))
                continue;
            ModalDriver::Script script = std::move(it->script);
            // Removed before it runs: the script may open another dialog, which searches this same
            // queue, and must not find the script again or upset the iterator.
            pending.erase(it);
            RunScript(dialog, std::move(script));
            return;
        }
        if (g_scripts->every) {
            // A copy: the script may open dialogs that run it again.
            RunScript(dialog, ModalDriver::Script(g_scripts->every));
            return;
        }
    }
    ReportFailure("Unexpected modal dialog " + DialogName(dialog) + ".");
    // Cancelling lets the caller of the modal dialog return, so the test goes on after the
    // failure.
    dialog.EndDialog(IDCANCEL);
}

} // namespace detail

// ---- DialogDriver

namespace {

// A control of a child page that is shown inside the dialog (a page of a
// designer, as the person sees it on the dialog); the dialog's own controls
// come first.
CWnd* ShownPageControl(CDialog& dialog, int id)
{
    QWidget* top = dialog.GetWidget();
    if (!top)
        return nullptr;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        // Direct children of the dialog are skipped, as Item has already looked there. Visibility
        // is asked of the parent and not of the control, so a hidden control on a shown page is
        // still found and can be reported as hidden.
        if (!widget->isWindow() && widget->parentWidget() != top && platform::ui::ControlId(widget) == id &&
            widget->parentWidget()->isVisibleTo(top))
            return CWnd::FromWidget(widget);
    }
    return nullptr;
}

// Control `id` of a shown child page made from template `page`.
CWnd* ControlOfPage(CDialog& dialog, int page, int id)
{
    QWidget* top = dialog.GetWidget();
    if (!top)
        return nullptr;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        auto* child = dynamic_cast<CDialog*>(CWnd::FromWidget(widget));
        // The first shown copy of the page decides: if it lacks the control, the result is null
        // and no other copy is searched.
        if (child && child != &dialog && !widget->isWindow() && widget->isVisibleTo(top) &&
            static_cast<int>(child->GetTemplateId().value) == page)
            return child->GetDlgItem(id);
    }
    return nullptr;
}

} // namespace

CDialog* FindEmbeddedPage(CDialog& dialog, int templateId)
{
    QWidget* top = dialog.GetWidget();
    if (!top)
        return nullptr;
    // A dialog may hold several copies of one page (one per tab, say): the
    // shown copy is the one a person acts on; a hidden one only when no copy
    // is shown.
    CDialog* hidden = nullptr;
    for (QWidget* child : top->findChildren<QWidget*>()) {
        auto* page = dynamic_cast<CDialog*>(CWnd::FromWidget(child));
        if (!page || page == &dialog || page->GetTemplateId().value != static_cast<unsigned>(templateId))
            continue;
        if (child->isVisibleTo(top))
            return page;
        // Keeps the first hidden copy and goes on searching, as a shown one may still follow.
        if (!hidden)
            hidden = page;
    }
    return hidden;
}

DialogDriver DialogDriver::Page(int templateId)
{
    if (CDialog* page = FindEmbeddedPage(m_dialog, templateId))
        return DialogDriver(*page);
    ReportFailure("Dialog " + DialogName(m_dialog) + " has no embedded page " + std::to_string(templateId) + ".");
    // A driver has to be returned in any case, so after the failure the script continues on the
    // outer dialog.
    return DialogDriver(m_dialog);
}

CWnd* DialogDriver::Item(int id)
{
    // A larger id packs a page's template id above the low 16 bits, for controls whose ids repeat
    // from page to page. (130 << 16) | 1001 means control 1001 on page 130.
    if (id > 0xFFFF) {
        CWnd* item = ControlOfPage(m_dialog, id >> 16, id & 0xFFFF);
        if (!item)
            ReportFailure("Dialog " + DialogName(m_dialog) + " shows no page " + std::to_string(id >> 16) +
                          " with control " + std::to_string(id & 0xFFFF) + ".");
        return item;
    }
    // The dialog's own controls win over those of its pages when both use the same id.
    CWnd* item = m_dialog.GetDlgItem(id);
    if (!item)
        item = ShownPageControl(m_dialog, id);
    if (!item)
        ReportFailure("Dialog " + DialogName(m_dialog) + " has no control " + std::to_string(id) + ".");
    return item;
}

bool DialogDriver::Usable(int id, CWnd* item)
{
    // Silent for a null item, because Item has already reported it.
    if (!item || !item->GetWidget())
        return false;
    if (item->GetWidget()->isEnabled() && item->GetWidget()->isVisible())
        return true;
    ReportFailure("Control " + std::to_string(id) + " of dialog " + DialogName(m_dialog) + " is disabled or hidden.");
    return false;
}

void DialogDriver::Focus(int id)
{
    CWnd* item = Item(id);
    if (!Usable(id, item))
        return;
    QWidget* window = item->GetWidget()->window();
    // Keyboard focus takes effect in the active window. activateWindow only asks the window system
    // for that, so with Qt before 6.5 the window is also set active directly.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        QApplication::setActiveWindow(window);
#endif
    }
    // With the tab reason a QLineEdit that gains the focus selects its text, as when a person tabs
    // into it.
    FocusTarget(item->GetWidget())->setFocus(Qt::TabFocusReason);
}

void DialogDriver::SetText(int id, const wchar_t* text)
{
    CWnd* item = Item(id);
    if (!Usable(id, item))
        return;
    // Focus comes before the selection, since gaining it may change what is selected. The selected
    // old text is then replaced by the first character typed.
    Focus(id);
    QWidget* target = FocusTarget(item->GetWidget());
    if (auto* line = qobject_cast<QLineEdit*>(target))
        line->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
        edit->selectAll();
    TypeText(id, text);
}

void DialogDriver::TypeText(int id, const wchar_t* text)
{
    CWnd* item = Item(id);
    if (!Usable(id, item))
        return;
    Focus(id);
    QWidget* target = FocusTarget(item->GetWidget());
    QString value = platform::ui::ToQString(text);
    // Makes a Windows line end a single character, so that it is typed as one Return and not two
    // keys.
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Nothing to type becomes one Delete key. After SetText has selected everything, this empties
    // the control.
    if (value.isEmpty()) {
        SendKey(target, Qt::Key_Delete, Qt::NoModifier, QString());
        return;
    }
    // One key a character: a character outside the basic plane is one
    // keystroke of two UTF-16 units (an edit drops a lone half of a pair).
    for (int at = 0; at < value.size();) {
        // For the letter a, a surrogate pair and the letter b, the value has 4 units, taken as 1,
        // 2 and 1: three keystrokes. A lone surrogate goes out as one unit.
        const int units =
            value.at(at).isHighSurrogate() && at + 1 < value.size() && value.at(at + 1).isLowSurrogate() ? 2 : 1;
        const QString typed = value.mid(at, units);
        at += units;
        if (typed == QStringLiteral("\n"))
            SendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else
            SendKey(target, Qt::Key_unknown, Qt::NoModifier, typed);
    }
}

void DialogDriver::Click(int id)
{
    CWnd* item = Item(id);
    auto* button = item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
    if (!button) {
        ReportFailure("Control " + std::to_string(id) + " of dialog " + DialogName(m_dialog) + " is not a button.");
        return;
    }
    if (!button->isEnabled() || !button->isVisible()) {
        ReportFailure("Button " + std::to_string(id) + " of dialog " + DialogName(m_dialog) +
                      " cannot be clicked (disabled or hidden).");
        return;
    }
    // A button that takes no focus leaves it where it was, so handlers that run when a field loses
    // focus are not triggered.
    if (button->focusPolicy() != Qt::NoFocus)
        Focus(id);
    // Stays last: the click runs its handlers at once, and they may end the dialog and destroy the
    // button.
    button->click();
}

void DialogDriver::SetCheck(int id, bool checked)
{
    CWnd* item = Item(id);
    auto* button = item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
    // Goes through a real click, so the dialog's handlers run, but only on a change. A box already
    // in the wanted state gets no click and no failure, even when disabled.
    if (button && button->isChecked() != checked)
        Click(id);
}

void DialogDriver::Select(int id, int index)
{
    CWnd* item = Item(id);
    if (!Usable(id, item))
        return;
    if (auto* combo = qobject_cast<QComboBox*>(item->GetWidget())) {
        if (index < 0 || index >= combo->count()) {
            ReportFailure("Combo box " + std::to_string(id) + " has no entry " + std::to_string(index) + ".");
            return;
        }
        Focus(id);
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which stands for a choice made by the user, so
        // it is emitted here for handlers that wait for it. It is sent even if the entry was
        // already current.
        emit combo->activated(index);
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(item->GetWidget())) {
        if (index < 0 || index >= list->count()) {
            ReportFailure("List box " + std::to_string(id) + " has no entry " + std::to_string(index) + ".");
            return;
        }
        Focus(id);
        // ClearAndSelect leaves this row as the only selected one, also in a list that allows
        // several.
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        return;
    }
    ReportFailure("Control " + std::to_string(id) + " is neither a combo box nor a list box.");
}

void DialogDriver::SelectText(int id, const wchar_t* text)
{
    CWnd* item = Item(id);
    if (!item)
        return;
    QString value = platform::ui::ToQString(text);
    // Stays -1 when no entry matches or the control is of another type; both end in the same
    // failure. With duplicate texts in a list box, the first is taken.
    int index = -1;
    if (auto* combo = qobject_cast<QComboBox*>(item->GetWidget()))
        index = combo->findText(value, Qt::MatchExactly);
    else if (auto* list = qobject_cast<QListWidget*>(item->GetWidget())) {
        for (int i = 0; i < list->count() && index < 0; ++i)
            index = list->item(i)->text() == value ? i : -1;
    }
    if (index < 0) {
        ReportFailure("Control " + std::to_string(id) + " has no entry \"" + value.toStdString() + "\".");
        return;
    }
    // Select repeats the lookup and adds the check that the control is enabled and visible.
    Select(id, index);
}

void DialogDriver::ToggleItemCheck(int id, int index)
{
    CWnd* item = Item(id);
    auto* list = item ? qobject_cast<QListWidget*>(item->GetWidget()) : nullptr;
    if (!list || index < 0 || index >= list->count() || !(list->item(index)->flags() & Qt::ItemIsUserCheckable)) {
        ReportFailure("Control " + std::to_string(id) + " has no check box at entry " + std::to_string(index) + ".");
        return;
    }
    // A greyed entry is left unchanged without a failure, just as a person's click would have no
    // effect.
    if (!(list->item(index)->flags() & Qt::ItemIsEnabled))
        return;
    Focus(id);
    QListWidgetItem* entry = list->item(index);
    // A partly checked entry becomes checked.
    entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void DialogDriver::PressKey(UINT virtualKey, bool control)
{
    QWidget* target = QApplication::focusWidget();
    // Keys go where the focus is only if that lies in this dialog's top-level window; otherwise
    // the dialog gets them. A driver for an embedded page therefore accepts focus anywhere in the
    // outer dialog.
    if (!target || target->window() != m_dialog.GetWidget()->window())
        target = m_dialog.GetWidget();
    Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
    QString text;
    // Edits insert an event's text, not its key code, so the text must be given. Without Shift a
    // letter is lower case: 'A' is 65, and 65 - 65 + 97 gives "a". With Control, letters, digits
    // and space carry no text and act as shortcuts.
    if (!control && virtualKey >= 'A' && virtualKey <= 'Z')
        text = QChar(static_cast<char16_t>(virtualKey - 'A' + 'a'));
    if (!control && ((virtualKey >= '0' && virtualKey <= '9') || virtualKey == VK_SPACE))
        text = QChar(static_cast<char16_t>(virtualKey));
    if (virtualKey == VK_RETURN)
        text = QStringLiteral("\r");
    SendKey(target, KeyOf(virtualKey), modifiers, text);
}

void DialogDriver::PressShiftedKey(UINT virtualKey)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != m_dialog.GetWidget()->window())
        target = m_dialog.GetWidget();
    QString text;
    // Virtual key codes of letters equal their capitals, so no conversion is needed. A shifted
    // digit is sent without text.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        text = QChar(static_cast<char16_t>(virtualKey));
    if (virtualKey == VK_RETURN)
        text = QStringLiteral("\r");
    SendKey(target, KeyOf(virtualKey), Qt::ShiftModifier, text);
}

void DialogDriver::RightClick(int id)
{
    CWnd* item = Item(id);
    if (!item)
        return;
    QWidget* target = MouseTarget(item);
    SendMouse(target, QEvent::MouseButtonPress, Qt::RightButton);
    SendMouse(target, QEvent::MouseButtonRelease, Qt::RightButton);
}

void DialogDriver::DoubleClick(int id)
{
    CWnd* item = Item(id);
    if (!item)
        return;
    QWidget* target = MouseTarget(item);
    // Follows Qt's order for a real double click, in which the double-click event takes the place
    // of the second press. Handlers for a single click therefore run as well.
    SendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonDblClick, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton);
}

void DialogDriver::Close()
{
    // Sends the widget a close event, so the dialog's own handling runs and may refuse.
    if (QWidget* widget = m_dialog.GetWidget())
        widget->close();
}

void DialogDriver::ProcessEvents()
{
    // Queued events go first, then this dialog's pending timers are fired without waiting for
    // their time.
    platform::ui::ProcessPendingEvents();
    platform::ui::FirePendingTimers(&m_dialog);
}

CString DialogDriver::Text(int id)
{
    CWnd* item = Item(id);
    // Reading text needs no usable control, so disabled and hidden ones can be read. A missing one
    // is reported by Item and gives an empty string.
    return item ? item->GetWindowText() : CString();
}

bool DialogDriver::IsChecked(int id)
{
    CWnd* item = Item(id);
    auto* button = item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
    // A control that is no button reads as unchecked, with no failure reported.
    return button && button->isChecked();
}

bool DialogDriver::IsEnabled(int id)
{
    CWnd* item = Item(id);
    return item && item->IsWindowEnabled();
}

bool DialogDriver::IsVisible(int id)
{
    CWnd* item = Item(id);
    return item && item->IsWindowVisible();
}

CString DialogDriver::Caption()
{
    return m_dialog.GetWindowText();
}

} // namespace platform::testing
