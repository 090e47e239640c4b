/*
 * Installs an application-wide event filter that watches for top-level windows being shown and
 * lets each show event continue. The work on a window is queued until its start-up is over; then a
 * message box is answered, or a modal dialog is pictured and ended. Results go into one State,
 * shared by the run, its filter and the queued callbacks, so a callback never writes to a freed
 * State.
 */
#include "platform/testing/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "platform/testing/Snapshot.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

struct ScreenshotRun::State {
    CString path;
    bool written = false;
    // Separate from `pictured`, because a dialog still replaces the picture of an earlier message
    // box, while a second dialog replaces nothing.
    bool dialogPictured = false;
    // Also marks that the picture has been taken: once it is not empty, no message box is
    // pictured, even if saving the first one failed.
    std::wstring pictured;
    std::vector<std::wstring> answered;
};

namespace {

bool SaveWidget(QWidget* widget, const CString& path)
{
    const QString file = ui::ToQString(path);
    // Saving does not create folders, so a missing one is made first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return widget->grab().save(file, "PNG");
}

// The answer that gives up: Cancel, else No, else the only button.
QAbstractButton* CancellingButton(QMessageBox* box)
{
    const QList<QAbstractButton*> buttons = box->buttons();
    // The roles form the outer loop, so with Yes, No and Cancel the Cancel button wins wherever it
    // stands in the list.
    for (QMessageBox::ButtonRole role : {QMessageBox::RejectRole, QMessageBox::NoRole}) {
        for (QAbstractButton* button : buttons) {
            if (box->buttonRole(button) == role)
                return button;
        }
    }
    // Can be null when there are several buttons and no escape button; AnswerBox then rejects the
    // box itself.
    return buttons.size() == 1 ? buttons.front() : box->escapeButton();
}

class Capture : public QObject {
public:
    explicit Capture(std::shared_ptr<ScreenshotRun::State> state) : m_state(std::move(state)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Child controls get show events too; only top-level windows count.
        if (!widget || !widget->isWindow())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            Later(box, [state = m_state, box] { AnswerBox(*state, box); });
            return false;
        }
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWidget(widget));
        if (dialog && dialog->IsModal())
            Later(widget, [state = m_state, dialog] { PictureAndCancel(*state, *dialog); });
        return false;
    }

private:
    // Once the window's own start-up (layout, focus, one-shot timers) has run.
    static void Later(QWidget* window, std::function<void()> act)
    {
        // The window is the timer's context, so destroying it cancels the call. It is checked
        // again after the pending events, since handling those may destroy it.
        QPointer<QWidget> target = window;
        QTimer::singleShot(0, window, [target, act = std::move(act)] {
            if (!target)
                return;
            platform::ui::ProcessPendingEvents();
            if (target)
                act();
        });
    }

    static void AnswerBox(ScreenshotRun::State& state, QMessageBox* box)
    {
        const std::wstring text = ui::FromQString(box->text()).GetString();
        if (state.pictured.empty()) {
            state.written = SaveWidget(box, state.path);
            state.pictured = L"message box \"" + text + L"\"";
        }
        QAbstractButton* answer = CancellingButton(box);
        state.answered.push_back(L"\"" + text + L"\" answered " +
                                 (answer ? ui::FromQString(answer->text()).GetString() : L"by closing"));
        if (answer)
            answer->click();
        else
            box->reject();
    }

    static void PictureAndCancel(ScreenshotRun::State& state, CDialog& dialog)
    {
        // The timers a dialog starts itself with (a designer loads its
        // document in one) run first, as for a script: the picture shows
        // the dialog filled, and one that ended in them (over a document it
        // cannot show) is not pictured, what it showed instead is.
        QPointer<QWidget> widget = dialog.GetWidget();
        platform::ui::FirePendingTimers(&dialog);
        // The widget is tested first, so that a dialog whose window has gone is not asked
        // anything.
        if (!widget || dialog.HasEnded())
            return;
        if (!state.dialogPictured) {
            state.dialogPictured = true;
            state.written = SaveSnapshot(dialog, state.path);
            state.pictured = L"dialog " + std::to_wstring(dialog.GetTemplateId().value);
        }
        dialog.EndDialog(IDCANCEL);
    }

    std::shared_ptr<ScreenshotRun::State> m_state;
};

} // namespace

ScreenshotRun::ScreenshotRun(const CString& path) : m_state(std::make_shared<State>())
{
    m_state->path = path;
    // The application object must exist before a filter can be installed on it.
    platform::ui::EnsureApplication();
    m_capture = new Capture(m_state);
    qApp->installEventFilter(m_capture);
}

ScreenshotRun::~ScreenshotRun()
{
    // The application may already have been destroyed when the run ends.
    if (qApp)
        qApp->removeEventFilter(m_capture);
    delete m_capture;
}

bool ScreenshotRun::Written() const
{
    return m_state->written;
}

std::wstring ScreenshotRun::Pictured() const
{
    return m_state->pictured;
}

std::vector<std::wstring> ScreenshotRun::AnsweredBoxes() const
{
    return m_state->answered;
}

} // namespace platform::testing
