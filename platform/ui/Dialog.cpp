#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <map>

#include "platform/testing/ModalDriver.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WndInternal.h"

namespace {

std::map<unsigned, DialogTemplate>& Templates()
{
    static std::map<unsigned, DialogTemplate> templates;
    return templates;
}

// The window of a dialog: routes the close box, size and paint to the
// dialog's message map.
class DialogWidget : public QDialog {
public:
    explicit DialogWidget(QWidget* parent) : QDialog(parent) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The dialog decides (OnClose); the window stays until it ends.
        event->ignore();
        if (CWnd* wnd = CWnd::FromWidget(this))
            platform::ui::RunGuarded(wnd, [&] { wnd->WindowProc(WM_CLOSE, 0, 0); });
    }
    void reject() override
    {
        if (CWnd* wnd = CWnd::FromWidget(this))
            platform::ui::RunGuarded(wnd,
                                     [&] { wnd->WindowProc(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        CWnd* wnd = CWnd::FromWidget(this);
        if (!platform::ui::HasHandler(wnd, WM_SIZE))
            return;
        LPARAM size = MAKELPARAM(static_cast<unsigned>(width()), static_cast<unsigned>(height()));
        platform::ui::RunGuarded(wnd, [&] { wnd->WindowProc(WM_SIZE, SIZE_RESTORED, size); });
    }
    void paintEvent(QPaintEvent* event) override
    {
        QDialog::paintEvent(event);
        CWnd* wnd = CWnd::FromWidget(this);
        if (!platform::ui::HasHandler(wnd, WM_PAINT))
            return;
        QPainter painter(this);
        platform::ui::SetCurrentPainter(this, &painter);
        platform::ui::RunGuarded(wnd, [&] { wnd->WindowProc(WM_PAINT, 0, 0); });
        platform::ui::SetCurrentPainter(this, nullptr);
    }
};

CDialog* DialogOf(QWidget* window) { return dynamic_cast<CDialog*>(CWnd::FromWidget(window)); }

bool IsPushButton(QWidget* widget)
{
    auto* button = qobject_cast<QPushButton*>(widget);
    return button && !button->isCheckable();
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

UINT VirtualKey(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Alt:
        return VK_MENU;
    default:
        return 0;
    }
}

UINT MouseMessage(const QMouseEvent* mouse)
{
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
            type != QEvent::MouseButtonDblClick)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || AlreadySeen(event))
            return false;
        CWnd* target = platform::ui::NearestWnd(widget);
        if (!target)
            return false;
        MSG msg = Translate(event, target, widget);
        if (msg.message == 0)
            return false;
        bool keyEvent = type == QEvent::KeyPress;
        if (keyEvent)
            platform::ui::SetInputModifiers(static_cast<QKeyEvent*>(event)->modifiers(), true);
        bool consumed = PreTranslate(target, msg);
        if (!consumed && keyEvent)
            consumed = HandleDialogKey(widget, static_cast<QKeyEvent*>(event));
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
            if (msg.wParam == 0)
                msg.message = 0;
            return msg;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        msg.message = MouseMessage(mouse);
        QPoint local = widget->mapTo(target->GetWidget()->window(), mouse->position().toPoint());
        local = target->GetWidget()->mapFrom(target->GetWidget()->window(), local);
        msg.lParam = MAKELPARAM(static_cast<unsigned>(local.x()), static_cast<unsigned>(local.y()));
        QPoint global = mouse->globalPosition().toPoint();
        msg.pt = CPoint(global.x(), global.y());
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

QWidget* FirstFocusable(QWidget* dialog)
{
    for (QObject* child : dialog->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisible() || !widget->isEnabled())
            continue;
        if (platform::ui::ControlStyle(widget) & WS_TABSTOP || widget->focusPolicy() & Qt::TabFocus)
            return widget;
    }
    return nullptr;
}

void Activate(QWidget* window)
{
    if (!window)
        return;
    window->activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Without a window manager, activation must be set for focus to move.
    QApplication::setActiveWindow(window);
#endif
}

}  // namespace

void RegisterDialogTemplate(const DialogTemplate& dialog)
{
    Templates()[dialog.id.value] = dialog;
}

const DialogTemplate* FindDialogTemplate(DialogId id)
{
    auto found = Templates().find(id.value);
    return found == Templates().end() ? nullptr : &found->second;
}

CSize GetDialogBaseUnits()
{
    // "MS Shell Dlg" 8 at 96 dots per inch.
    return CSize(6, 13);
}

namespace platform::ui {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "loomer";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
    static bool filtered = false;
    if (filtered)
        return;
    filtered = true;
    static InputFilter filter;
    QApplication::instance()->installEventFilter(&filter);
}

void SetInputModifiers(Qt::KeyboardModifiers modifiers, bool active)
{
    g_inputModifiers = modifiers;
    g_inputModifiersActive = active;
}

}  // namespace platform::ui

short GetKeyState(int virtualKey)
{
    Qt::KeyboardModifiers modifiers =
        g_inputModifiersActive ? g_inputModifiers : QApplication::keyboardModifiers();
    bool down = false;
    if (virtualKey == VK_CONTROL)
        down = modifiers & Qt::ControlModifier;
    else if (virtualKey == VK_SHIFT)
        down = modifiers & Qt::ShiftModifier;
    else if (virtualKey == VK_MENU)
        down = modifiers & Qt::AltModifier;
    return down ? static_cast<short>(0x8000) : 0;
}

struct CDialog::State {
    std::vector<std::unique_ptr<CWnd>> items;
    QEventLoop* loop = nullptr;
};

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() : m_state(std::make_unique<State>()) {}

CDialog::CDialog(DialogId id, CWnd* parent) : m_templateId(id), m_parent(parent), m_state(std::make_unique<State>())
{
}

CDialog::~CDialog()
{
    // The window goes first, while the controls' objects still exist.
    if (QWidget* widget = GetWidget()) {
        Detach();
        delete widget;
    }
    m_state->items.clear();
}

CRect CDialog::DialogUnitsToPixels(const CRect& units)
{
    CSize base = GetDialogBaseUnits();
    auto x = [&](int v) { return (v * base.cx + 2) / 4; };
    auto y = [&](int v) { return (v * base.cy + 4) / 8; };
    return CRect(x(units.left), y(units.top), x(units.right), y(units.bottom));
}

bool CDialog::Build(CWnd* parent, bool modal)
{
    platform::ui::EnsureApplication();
    const DialogTemplate* dialog = FindDialogTemplate(m_templateId);
    if (!dialog) {
        std::fprintf(stderr, "No dialog template %u.\n", m_templateId.value);
        return false;
    }
    if (GetWidget())
        DestroyWindow();
    m_state->items.clear();
    QWidget* parentWidget = parent ? parent->GetWidget() : nullptr;
    bool child = !modal && dialog->kind == DialogKind::Child && parentWidget;
    auto* widget = new DialogWidget(child ? parentWidget : (parentWidget ? parentWidget->window() : nullptr));
    if (child) {
        widget->setWindowFlags(Qt::Widget);
        // A page shows when its owner says so.
        widget->setVisible(false);
    }
    QFont font = widget->font();
    font.setPixelSize(11);
    widget->setFont(font);
    widget->setWindowTitle(platform::ui::ToQString(dialog->caption));
    CRect size = DialogUnitsToPixels(CRect(0, 0, dialog->cx, dialog->cy));
    widget->resize(size.Width(), size.Height());
    Attach(widget, true);

    QButtonGroup* radioGroup = nullptr;
    QWidget* previous = nullptr;
    for (const ControlTemplate& control : dialog->controls) {
        const ControlClassInfo* info = FindControlClass(control.className);
        if (!info) {
            std::fprintf(stderr, "Dialog %u: no control class \"%s\".\n", m_templateId.value, control.className);
            continue;
        }
        if (control.style & WS_GROUP)
            radioGroup = nullptr;
        QWidget* controlWidget = info->createWidget(control, widget);
        if (!controlWidget)
            continue;
        platform::ui::SetControlId(controlWidget, control.id);
        platform::ui::SetControlStyle(controlWidget, control.style);
        CRect rect = DialogUnitsToPixels(
            CRect(control.rect.x, control.rect.y, control.rect.x + control.rect.cx, control.rect.y + control.rect.cy));
        controlWidget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
        controlWidget->setEnabled(!(control.style & WS_DISABLED));
        controlWidget->setVisible(!(control.style & WS_HIDDEN));
        if (auto* radio = qobject_cast<QRadioButton*>(controlWidget)) {
            if (!radioGroup)
                radioGroup = new QButtonGroup(widget);
            radioGroup->addButton(radio);
        }
        if (previous && controlWidget->focusPolicy() != Qt::NoFocus)
            QWidget::setTabOrder(previous, controlWidget);
        if (controlWidget->focusPolicy() != Qt::NoFocus)
            previous = controlWidget;
        std::unique_ptr<CWnd> item = info->createWrapper ? info->createWrapper() : std::make_unique<CWnd>();
        item->Attach(controlWidget, false);
        m_state->items.push_back(std::move(item));
    }
    return true;
}

intptr_t CDialog::DoModal()
{
    if (!Build(m_parent, true))
        return -1;
    QPointer<QWidget> previousActive = QApplication::activeWindow();
    m_modal = true;
    m_ended = false;
    m_result = IDCANCEL;
    BOOL focusDefault = TRUE;
    platform::ui::RunGuarded(this, [&] { focusDefault = OnInitDialog(); });
    QPointer<QWidget> widget = GetWidget();
    if (!m_ended && widget) {
        platform::ui::RefreshControlColors(this);
        widget->setWindowModality(Qt::ApplicationModal);
        CenterWindow();
        widget->show();
        Activate(widget);
        if (focusDefault) {
            if (QWidget* first = FirstFocusable(widget))
                first->setFocus(Qt::TabFocusReason);
        }
        QEventLoop loop;
        m_state->loop = &loop;
        if (platform::testing::IsTestEnvironment())
            QTimer::singleShot(0, widget, [this] { platform::testing::detail::OnModalStarted(*this); });
        if (!m_ended)
            loop.exec();
        m_state->loop = nullptr;
    }
    m_modal = false;
    DestroyWindow();
    // No handler of this window is running any more: it can go now.
    delete widget.data();
    m_state->items.clear();
    Activate(previousActive);
    return m_result;
}

BOOL CDialog::Create(DialogId id, CWnd* parent)
{
    m_templateId = id;
    m_parent = parent;
    if (!Build(parent, false))
        return FALSE;
    m_ended = false;
    platform::ui::RunGuarded(this, [&] { OnInitDialog(); });
    platform::ui::RefreshControlColors(this);
    QWidget* widget = GetWidget();
    if (widget && widget->isWindow())
        widget->show();
    return TRUE;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    ShowWindow(SW_HIDE);
    if (m_state->loop)
        m_state->loop->quit();
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (!control || !control->GetWidget())
        return;
    control->SetFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control->GetWidget()))
        edit->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(control->GetWidget()))
        text->selectAll();
}

void CDialog::NextDlgCtrl()
{
    if (QWidget* focus = QApplication::focusWidget())
        focus->nextInFocusChain()->setFocus(Qt::TabFocusReason);
}

void CDialog::SetDefID(UINT id)
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    for (QPushButton* button : widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setDefault(platform::ui::ControlId(button) == static_cast<int>(id));
}

DWORD CDialog::GetDefID() const
{
    QWidget* widget = GetWidget();
    if (!widget)
        return 0;
    for (QPushButton* button : widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->isDefault())
            return MAKEWPARAM(static_cast<unsigned>(platform::ui::ControlId(button)), 0x534B);
    }
    return 0;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The close box of a dialog acts as its Cancel button.
    if (message == WM_CLOSE) {
        WindowProc(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    if (message == WM_DESTROY)
        return 0;
    return CWnd::DefWindowProc(message, wParam, lParam);
}
