/*
 * Builds a dialog's window and controls from its registered template and runs it, either modally
 * in a nested event loop or as a modeless window. Build makes the Qt window, then the controls in
 * template order, leaving out those that wait until MakeItemAskedFor is called for their id. Qt's
 * close, Escape, size and paint events are turned into window messages and go through WindowProc,
 * so the dialog's message map decides what they do. OnOK and OnCancel lead to EndDialog, which
 * stores the result and quits the loop; DoModal then tears the window down and returns that
 * result.
 */
#include "platform/ui/Dialog.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

#include "platform/testing/ModalDriver.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WndInternal.h"

namespace {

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
    // QDialog calls this for Escape and would hide the window itself; sending IDCANCEL instead
    // lets OnCancel decide.
    void reject() override
    {
        if (CWnd* wnd = CWnd::FromWidget(this))
            platform::ui::RunGuarded(wnd, [&] { wnd->WindowProc(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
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
        // Cleared while `painter` still exists, so that no later drawing finds a pointer to a dead
        // painter.
        platform::ui::SetCurrentPainter(this, nullptr);
    }
};

// Goes through the direct children in their stacking order, not along the tab chain. isVisible is
// false while the dialog itself is hidden, so this finds nothing before show().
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

// The wrapper of one template control, made in `dialog` with its id, style,
// place and state; null when its class makes no widget.
std::unique_ptr<CWnd> MakeControl(const ControlClassInfo& info, const ControlTemplate& control, QWidget* dialog)
{
    QWidget* widget = info.createWidget(control, dialog);
    if (!widget)
        return nullptr;
    platform::ui::SetControlId(widget, control.id);
    platform::ui::SetControlStyle(widget, control.style);
    // The corners are converted, not the width and height, so that controls sharing an edge in
    // units share it in pixels. With 6-pixel base units, x 1 and width 1 give left 2 and right 3,
    // one pixel wide, where the width converted alone would give 2.
    CRect rect = CDialog::DialogUnitsToPixels(
        CRect(control.rect.x, control.rect.y, control.rect.x + control.rect.cx, control.rect.y + control.rect.cy));
    widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    widget->setEnabled(!(control.style & WS_DISABLED));
    widget->setVisible(!(control.style & WS_HIDDEN));
    std::unique_ptr<CWnd> item = info.createWrapper ? info.createWrapper() : std::make_unique<CWnd>();
    item->Attach(widget, false);
    return item;
}

bool MadeWithDialog(const ControlTemplate& control)
{
    return control.making == ControlMaking::WithDialog || !(control.style & WS_HIDDEN);
}

} // namespace

struct CDialog::State {
    // The template's controls in its order, each with its wrapper once made
    // (none yet for one waiting to be asked for).
    struct Control {
        ControlTemplate control;
        // Kept so that a waiting control can be made long after Build without another lookup.
        const ControlClassInfo* info = nullptr;
        std::unique_ptr<CWnd> item;

        // Makes the control in `dialog`; its widget, null when none is made.
        QWidget* Make(QWidget* dialog)
        {
            item = MakeControl(*info, control, dialog);
            return Widget();
        }
        // Null while it waits and once it is destroyed.
        QWidget* Widget() const { return item ? item->GetWidget() : nullptr; }
    };
    std::vector<Control> controls;
    // Points to a local of DoModal and is set only while that runs its loop; null for a modeless
    // dialog.
    QEventLoop* loop = nullptr;
};

// The entries name virtual members, so a class that overrides OnOK or OnCancel needs no entry of
// its own.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() : m_state(std::make_unique<State>()) {}

CDialog::CDialog(DialogId id, CWnd* parent) : m_templateId(id), m_parent(parent), m_state(std::make_unique<State>()) {}

CDialog::~CDialog()
{
    // The window goes first, while the controls' objects still exist.
    if (QWidget* widget = GetWidget()) {
        Detach();
        delete widget;
    }
    m_state->controls.clear();
}

CRect CDialog::DialogUnitsToPixels(const CRect& units)
{
    CSize base = GetDialogBaseUnits();
    // Adding half the divisor rounds to the nearest pixel for values from 0 up. With base units of
    // 6 by 13, x 7 gives 44 / 4 = 11 and y 7 gives 95 / 8 = 11.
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
    // A dialog object can be built again. The old window and wrappers go first, so pointers to the
    // earlier controls must not be kept across builds. A missing template returns before this and
    // leaves an existing window alone.
    if (GetWidget())
        DestroyWindow();
    m_state->controls.clear();
    QWidget* parentWidget = parent ? parent->GetWidget() : nullptr;
    // A Child template run modally, or without a parent window, becomes a window of its own.
    bool child = !modal && dialog->kind == DialogKind::Child && parentWidget;
    auto* widget = new DialogWidget(child ? parentWidget : (parentWidget ? parentWidget->window() : nullptr));
    if (child) {
        // QDialog makes itself a top-level window even with a parent; plain widget flags put the
        // page inside its parent.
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
    m_state->controls.reserve(dialog->controls.size());
    for (const ControlTemplate& control : dialog->controls) {
        const ControlClassInfo* info = FindControlClass(control.className);
        if (!info) {
            std::fprintf(stderr, "Dialog %u: no control class \"%s\".\n", m_templateId.value, control.className);
            // Only this control is left out: the rest of the dialog is still built and Build
            // succeeds.
            continue;
        }
        // Comes before the control is made, so a waiting control with WS_GROUP also ends the
        // group.
        if (control.style & WS_GROUP)
            radioGroup = nullptr;
        // Entered even when it is not made now, so that MakeItemAskedFor can find its neighbours
        // in template order.
        m_state->controls.push_back({control, info, nullptr});
        QWidget* controlWidget = MadeWithDialog(control) ? m_state->controls.back().Make(widget) : nullptr;
        if (!controlWidget)
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(controlWidget)) {
            // Without a button group, Qt would treat all radio buttons of one parent as a single
            // exclusive set.
            if (!radioGroup)
                radioGroup = new QButtonGroup(widget);
            radioGroup->addButton(radio);
        }
        // Links each focusable control to the last one before it: for an edit, a label and a
        // button, the button follows the edit.
        if (previous && controlWidget->focusPolicy() != Qt::NoFocus)
            QWidget::setTabOrder(previous, controlWidget);
        if (controlWidget->focusPolicy() != Qt::NoFocus)
            previous = controlWidget;
    }
    return true;
}

// Makes the first template control with this id that has no wrapper yet. One whose widget was
// destroyed keeps its wrapper and is not made again; one that failed to be made is tried again at
// the next request.
CWnd* CDialog::MakeItemAskedFor(int id) const
{
    QWidget* dialog = GetWidget();
    std::vector<State::Control>& controls = m_state->controls;
    const auto waiting = std::find_if(controls.begin(), controls.end(),
                                      [&](const State::Control& c) { return !c.item && c.control.id == id; });
    if (!dialog || waiting == controls.end())
        return nullptr;
    QWidget* made = waiting->Make(dialog);
    if (!made)
        return nullptr;
    // In its place among the others: after the focusable control before it
    // in the tab order, under the control after it.
    for (auto before = std::make_reverse_iterator(waiting); before != controls.rend(); ++before) {
        QWidget* widget = before->Widget();
        if (widget && widget->focusPolicy() != Qt::NoFocus) {
            QWidget::setTabOrder(widget, made);
            break;
        }
    }
    // A new widget lies on top of its siblings, so it is moved only when a later control already
    // exists.
    for (auto after = std::next(waiting); after != controls.end(); ++after) {
        if (QWidget* widget = after->Widget()) {
            made->stackUnder(widget);
            break;
        }
    }
    return waiting->item.get();
}

intptr_t CDialog::DoModal()
{
    if (!Build(m_parent, true))
        return -1;
    QPointer<QWidget> previousActive = QApplication::activeWindow();
    // Reset before OnInitDialog, which may already call EndDialog; the window is then never shown
    // and its result is returned.
    m_modal = true;
    m_ended = false;
    m_result = IDCANCEL;
    BOOL focusDefault = TRUE;
    platform::ui::RunGuarded(this, [&] { focusDefault = OnInitDialog(); });
    // Read again after OnInitDialog, which may have destroyed the window.
    QPointer<QWidget> widget = GetWidget();
    if (!m_ended && widget) {
        platform::ui::RefreshControlColors(this);
        // Set before show(), since Qt does not apply a change of modality to a visible window.
        widget->setWindowModality(Qt::ApplicationModal);
        CenterWindow();
        widget->show();
        Activate(widget);
        // OnInitDialog returns FALSE when it has placed the focus itself.
        if (focusDefault) {
            if (QWidget* first = FirstFocusable(widget))
                first->setFocus(Qt::TabFocusReason);
        }
        QEventLoop loop;
        m_state->loop = &loop;
        if (platform::testing::IsTestEnvironment())
            QTimer::singleShot(0, widget, [this] { platform::testing::detail::OnModalStarted(*this); });
        // A handler run by show() or by the focus change may have ended the dialog already.
        // Quitting a loop that has not started does nothing, so exec() would then wait for an end
        // that has passed.
        if (!m_ended)
            loop.exec();
        m_state->loop = nullptr;
    }
    m_modal = false;
    DestroyWindow();
    // No handler of this window is running any more: it can go now.
    delete widget.data();
    // The wrappers die here, so a control pointer obtained during the run is invalid once DoModal
    // returns.
    m_state->controls.clear();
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
    // The return value is not used: a modeless dialog gets no first focus here.
    platform::ui::RunGuarded(this, [&] { OnInitDialog(); });
    platform::ui::RefreshControlColors(this);
    QWidget* widget = GetWidget();
    if (widget && widget->isWindow())
        widget->show();
    return TRUE;
}

// Hides the window but destroys nothing, so the handler that calls it can go on using the
// controls. When it is called more than once, the last result counts.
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
    // Sets every direct push button, so the earlier default is cleared; an id no button has clears
    // them all.
    for (QPushButton* button : widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setDefault(platform::ui::ControlId(button) == static_cast<int>(id));
}

DWORD CDialog::GetDefID() const
{
    QWidget* widget = GetWidget();
    if (!widget)
        return 0;
    for (QPushButton* button : widget->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The low word holds the id; a return of 0 means no default button.
        if (button->isDefault())
            return MAKEWPARAM(static_cast<unsigned>(platform::ui::ControlId(button)), 0x534B);
    }
    return 0;
}

BOOL CDialog::OnInitDialog()
{
    // Fills the controls from the members. An override that does not call this one has to do so
    // itself.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed check leaves the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The close box of a dialog acts as its Cancel button.
    if (message == WM_CLOSE) {
        // Sent through WindowProc, not straight to OnCancel, so that a class mapping IDCANCEL
        // itself gets the close box too.
        WindowProc(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    if (message == WM_DESTROY)
        return 0;
    return CWnd::DefWindowProc(message, wParam, lParam);
}
