#include "platform/testing/Screenshot.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "platform/testing/Snapshot.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

namespace {

// Waits for the first dialog window to be shown, then pictures and ends it.
class FirstDialogCapture : public QObject {
public:
    FirstDialogCapture(const CString& path, std::function<void(bool)> done) : m_path(path), m_done(std::move(done)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_seen || event->type() != QEvent::Show)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow())
            return false;
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWidget(widget));
        if (!dialog || !dialog->IsModal())
            return false;
        m_seen = true;
        QPointer<QWidget> target = widget;
        // Once the dialog's own start-up (focus, one-shot timers) has run.
        QTimer::singleShot(0, widget, [this, target, dialog] {
            bool written = false;
            if (target) {
                QApplication::processEvents();
                written = SaveSnapshot(*dialog, m_path);
                dialog->EndDialog(IDCANCEL);
            }
            if (m_done)
                m_done(written);
            deleteLater();
        });
        return false;
    }

private:
    CString m_path;
    std::function<void(bool)> m_done;
    bool m_seen = false;
};

} // namespace

void CaptureFirstDialog(const CString& path, std::function<void(bool written)> done)
{
    platform::ui::EnsureApplication();
    qApp->installEventFilter(new FirstDialogCapture(path, std::move(done)));
}

} // namespace platform::testing
