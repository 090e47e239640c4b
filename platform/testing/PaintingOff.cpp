#include "platform/testing/PaintingOff.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "platform/ui/WndInternal.h"

namespace platform::testing {

namespace {

// Drops the events that lead to painting. A widget's window asks to be
// repainted with an update request (posted by update(), sent by repaint());
// the repaint manager then sends each widget its paint event. Dropping the
// request spares the backing store's work as well as the widgets' drawing;
// dropping the paint event catches what is painted by other ways (an
// expose, a render).
class DropPainting : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::Paint:
            return true;
        default:
            return false;
        }
    }
};

int g_alive = 0;
DropPainting* g_filter = nullptr;

} // namespace

PaintingOff::PaintingOff()
{
    if (g_alive++ == 0) {
        platform::ui::EnsureApplication();
        g_filter = new DropPainting;
        QCoreApplication::instance()->installEventFilter(g_filter);
    }
}

PaintingOff::~PaintingOff()
{
    if (--g_alive == 0) {
        delete g_filter; // an object's destruction removes it from the filters
        g_filter = nullptr;
    }
}

bool PaintingOff::Active()
{
    return g_alive > 0;
}

} // namespace platform::testing
