#include "platform/controls/Waiting.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

// Counts its paints, so that a test can see a label drawn without the
// event loop.
class WaitingBox : public QWidget {
public:
    explicit WaitingBox(QWidget* parent)
        : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), label(new QLabel(this)), bar(new QProgressBar(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 12, 16, 12);
        label->setAlignment(Qt::AlignCenter);
        label->setText(QStringLiteral("请稍候..."));
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(10);
        layout->addWidget(label);
        layout->addWidget(bar);
        setFixedSize(280, 72);
        setAutoFillBackground(true);
    }

    QLabel* label;
    QProgressBar* bar;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Paints the box now. A window the system has not exposed yet cannot
// paint: window-system events are let in first, though neither input nor
// timers (the caller's work must not run inside its own step).
void PaintNow(WaitingBox* box)
{
    QWindow* window = box->windowHandle();
    if (window && !window->isExposed()) {
        platform::ui::ProcessPendingEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                           QEventLoop::X11ExcludeTimers);
    }
    box->repaint();
}

} // namespace

struct CWaiting::Impl {
    QPointer<WaitingBox> box;
};

CWaiting::CWaiting(CWnd* parent, int, bool) : m_impl(std::make_unique<Impl>())
{
    platform::ui::EnsureApplication();
    QWidget* owner = parent ? parent->GetWidget() : nullptr;
    m_impl->box = new WaitingBox(owner ? owner->window() : nullptr);
    if (owner) {
        QRect area = owner->window()->frameGeometry();
        m_impl->box->move(area.center() - QPoint(m_impl->box->width() / 2, m_impl->box->height() / 2));
    }
    m_impl->box->show();
    PaintNow(m_impl->box);
}

CWaiting::~CWaiting()
{
    Close();
}

void CWaiting::SetLabelCaption(const wchar_t* text)
{
    if (!m_impl->box)
        return;
    m_impl->box->label->setText(platform::ui::ToQString(text));
    // Paint now: the caller keeps the event loop busy.
    PaintNow(m_impl->box);
}

void CWaiting::Close()
{
    if (m_impl->box) {
        m_impl->box->hide();
        delete m_impl->box;
    }
}

bool CWaiting::IsShown() const
{
    return m_impl->box && m_impl->box->isVisible();
}

CString CWaiting::GetLabelCaption() const
{
    return m_impl->box ? platform::ui::FromQString(m_impl->box->label->text()) : CString();
}

int CWaiting::GetPaintCount() const
{
    return m_impl->box ? m_impl->box->paints : 0;
}
