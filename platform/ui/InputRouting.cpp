// Where key and mouse input meets the windows: PreTranslateMessage, the
// dialog keys (Enter, Escape) and the controls' own input handlers; and the
// application object that carries them.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/InstanceLink.h"
#include "platform/ui/WndInternal.h"

namespace {

CDialog* DialogOf(QWidget* window)
{
    return dynamic_cast<CDialog*>(CWnd::FromWidget(window));
}

bool IsPushButton(QWidget* widget)
{
    auto* button = qobject_cast<QPushButton*>(widget);
    return button && !button->isCheckable();
}

// The keys a cell editor takes itself: Escape takes back the cell being
// typed, Enter and Tab confirm it, the arrows move in it or, past its ends,
// to the next cell.
bool IsCellEditorKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// Whether the widget is, or is inside, a cell editor that is open.
bool InCellEditor(const QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->property(platform::ui::kCellEditor).toBool())
            return true;
    }
    return false;
}

// Enter and Escape as a dialog takes them: true when consumed.
bool HandleDialogKey(QWidget* target, QKeyEvent* key)
{
    bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    bool escape = key->key() == Qt::Key_Escape;
    if (!enter && !escape)
        return false;
    CDialog* dialog = DialogOf(target->window());
    if (!dialog)
        return false;
    if (escape) {
        platform::ui::RunGuarded(dialog, [&] { dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
        return true;
    }
    // A stand-in for an outside control that takes every key (the report
    // designer's text) takes Return as a line break.
    if (target->property(platform::ui::kTakesReturn).toBool())
        return false;
    CWnd* control = platform::ui::NearestWnd(target);
    QWidget* controlWidget = control ? control->GetWidget() : nullptr;
    if (controlWidget && (platform::ui::ControlStyle(controlWidget) & ES_WANTRETURN) &&
        qobject_cast<QPlainTextEdit*>(controlWidget))
        return false;
    if (controlWidget && IsPushButton(controlWidget) && controlWidget->window() == target->window()) {
        static_cast<QPushButton*>(controlWidget)->click();
        return true;
    }
    int id = static_cast<int>(LOWORD(dialog->GetDefID()));
    if (id == 0)
        id = IDOK;
    CWnd* button = dialog->GetDlgItem(id);
    if (button && !button->IsWindowEnabled())
        return true;
    platform::ui::RunGuarded(dialog, [&] {
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                            reinterpret_cast<LPARAM>(button));
    });
    return true;
}

// The message loop's keys: the control helpers' table, plus every function
// key and the modifiers, which PreTranslateMessage sees too.
UINT VirtualKey(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Alt:
        return VK_MENU;
    default:
        return platform::ui::VirtualKeyOf(key);
    }
}

UINT MouseMessage(const QMouseEvent* mouse)
{
    if (mouse->type() == QEvent::NonClientAreaMouseButtonPress) {
        if (mouse->button() == Qt::RightButton)
            return WM_NCRBUTTONDOWN;
        return mouse->button() == Qt::LeftButton ? UINT(WM_NCLBUTTONDOWN) : 0u;
    }
    if (mouse->type() == QEvent::MouseMove)
        return WM_MOUSEMOVE;
    bool right = mouse->button() == Qt::RightButton;
    bool left = mouse->button() == Qt::LeftButton;
    if (!right && !left)
        return 0;
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
        return right ? UINT(WM_RBUTTONDOWN) : UINT(WM_LBUTTONDOWN);
    case QEvent::MouseButtonRelease:
        return right ? UINT(WM_RBUTTONUP) : UINT(WM_LBUTTONUP);
    case QEvent::MouseButtonDblClick:
        return right ? UINT(WM_RBUTTONDBLCLK) : UINT(WM_LBUTTONDBLCLK);
    default:
        return 0;
    }
}

// Key and mouse input on its way to a control passes PreTranslateMessage of
// the control and each window above it, then the dialog's own keys.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
            type != QEvent::NonClientAreaMouseButtonPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || AlreadySeen(event))
            return false;
        CWnd* target = platform::ui::NearestWnd(widget);
        if (!target)
            return false;
        bool keyEvent = type == QEvent::KeyPress;
        // A key that ends or moves a cell editor goes to the editor first;
        // what the editor and its control leave travels up to the dialog's
        // window as any key a control does not take.
        if (keyEvent && IsCellEditorKey(static_cast<QKeyEvent*>(event)->key()) && InCellEditor(widget))
            return false;
        MSG msg = Translate(event, target, widget);
        if (msg.message == 0)
            return false;
        if (keyEvent)
            platform::ui::SetInputModifiers(static_cast<QKeyEvent*>(event)->modifiers(), true);
        QPointer<QWidget> targetWidget = target->GetWidget();
        bool consumed = PreTranslate(target, msg);
        if (!consumed && keyEvent)
            consumed = HandleDialogKey(widget, static_cast<QKeyEvent*>(event));
        // The control's own handler (ON_WM_LBUTTONDOWN ...) sees the input
        // before the widget does its usual with it.
        if (!consumed && targetWidget && CWnd::FromWidget(targetWidget) == target &&
            platform::ui::HasHandler(target, msg.message))
            platform::ui::RunGuarded(target, [&] { target->WindowProc(msg.message, msg.wParam, msg.lParam); });
        if (keyEvent)
            platform::ui::SetInputModifiers(Qt::NoModifier, false);
        return consumed;
    }

private:
    // An event that travels up to the parents passes the filter again.
    bool AlreadySeen(QEvent* event)
    {
        auto* input = static_cast<QInputEvent*>(event);
        bool seen = event == m_last && input->timestamp() == m_lastTimestamp && event->type() == m_lastType;
        m_last = event;
        m_lastTimestamp = input->timestamp();
        m_lastType = event->type();
        return seen;
    }

    static MSG Translate(QEvent* event, CWnd* target, QWidget* widget)
    {
        MSG msg;
        msg.hwnd = target->GetSafeHwnd();
        if (event->type() == QEvent::KeyPress) {
            msg.message = WM_KEYDOWN;
            msg.wParam = VirtualKey(static_cast<QKeyEvent*>(event)->key());
            msg.lParam = 1;
            if (msg.wParam == 0)
                msg.message = 0;
            return msg;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        msg.message = MouseMessage(mouse);
        Qt::MouseButtons buttons = mouse->buttons();
        Qt::KeyboardModifiers modifiers = mouse->modifiers();
        UINT flags = 0;
        flags |= (buttons & Qt::LeftButton) ? UINT(MK_LBUTTON) : 0u;
        flags |= (buttons & Qt::RightButton) ? UINT(MK_RBUTTON) : 0u;
        flags |= (modifiers & Qt::ShiftModifier) ? UINT(MK_SHIFT) : 0u;
        flags |= (modifiers & Qt::ControlModifier) ? UINT(MK_CONTROL) : 0u;
        msg.wParam = flags;
        QPoint global = mouse->globalPosition().toPoint();
        msg.pt = CPoint(global.x(), global.y());
        if (event->type() == QEvent::NonClientAreaMouseButtonPress) {
            // A press on the frame carries its screen point.
            msg.wParam = 0;
            msg.lParam = MAKELPARAM(static_cast<unsigned>(global.x()), static_cast<unsigned>(global.y()));
            return msg;
        }
        QPoint local = widget->mapTo(target->GetWidget()->window(), mouse->position().toPoint());
        local = target->GetWidget()->mapFrom(target->GetWidget()->window(), local);
        msg.lParam = MAKELPARAM(static_cast<unsigned>(local.x()), static_cast<unsigned>(local.y()));
        return msg;
    }

    static bool PreTranslate(CWnd* target, MSG& msg)
    {
        QPointer<QWidget> top = target->GetWidget()->window();
        for (QPointer<QWidget> widget = target->GetWidget(); widget; widget = widget->parentWidget()) {
            CWnd* wnd = CWnd::FromWidget(widget);
            bool consumed = false;
            if (wnd)
                platform::ui::RunGuarded(wnd, [&] { consumed = wnd->PreTranslateMessage(&msg) != FALSE; });
            if (consumed)
                return true;
            if (!widget || widget == top)
                break;
        }
        return false;
    }

    const QEvent* m_last = nullptr;
    quint64 m_lastTimestamp = 0;
    QEvent::Type m_lastType = QEvent::None;
};

Qt::KeyboardModifiers g_inputModifiers;
bool g_inputModifiersActive = false;

} // namespace

namespace platform::ui {

// Qt wants a private runtime folder and complains on every start when the
// session names none (a console login, CI). Give it the one it would fall
// back to anyway, quietly: the folder the instance lock took before the
// application existed, so that the window is published beside that lock.
static void EnsureRuntimeFolder()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const std::string folder = PrivateRuntimeFolder();
    if (!folder.empty())
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
}

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "loomer";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        EnsureRuntimeFolder();
        // Qt's own event loop rather than GLib's: a designer posts hundreds
        // of events while it builds its windows, and GLib's loop takes a
        // system call to wake up for each. Nothing here lives in a GLib
        // loop. A host that sets the variable itself keeps its choice; the
        // programs a host starts do not inherit ours.
        const bool hostChose = qEnvironmentVariableIsSet("QT_NO_GLIB");
        if (!hostChose)
            qputenv("QT_NO_GLIB", "1");
        new QApplication(argc, argv);
        if (!hostChose)
            qunsetenv("QT_NO_GLIB");
    }
    static bool filtered = false;
    if (filtered)
        return;
    filtered = true;
    static InputFilter filter;
    QApplication::instance()->installEventFilter(&filter);
}

void ProcessPendingEvents(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(flags);
    // Qt's own loop forgets a stop asked before these events were delivered
    // once they are: let the loop around this handler look at its flag again.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->interrupt();
}

void SetInputModifiers(Qt::KeyboardModifiers modifiers, bool active)
{
    g_inputModifiers = modifiers;
    g_inputModifiersActive = active;
}

} // namespace platform::ui

short GetKeyState(int virtualKey)
{
    Qt::KeyboardModifiers modifiers = g_inputModifiersActive ? g_inputModifiers : QApplication::keyboardModifiers();
    bool down = false;
    if (virtualKey == VK_CONTROL)
        down = modifiers & Qt::ControlModifier;
    else if (virtualKey == VK_SHIFT)
        down = modifiers & Qt::ShiftModifier;
    else if (virtualKey == VK_MENU)
        down = modifiers & Qt::AltModifier;
    return down ? static_cast<short>(0x8000) : 0;
}
