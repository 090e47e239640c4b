/*
 * Changes the state of the top-level window that holds a given CWnd, which may itself be a child:
 * TopWidget climbs to it first. Without a widget the calls do nothing and IsMinimized answers
 * false. Minimized and maximized are separate bits, so each call alters its own and keeps the
 * rest.
 */
#include "platform/ui/TopWindow.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "platform/ui/Wnd.h"

namespace platform::ui {

namespace {
QWidget* TopWidget(const CWnd& window)
{
    QWidget* widget = window.GetWidget();
    return widget ? widget->window() : nullptr;
}
} // namespace

CRect GetWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return CRect();
    const QRect area = screen->availableGeometry();
    // Width and height are added because QRect's right() and bottom() fall one short of a CRect's
    // edges.
    return CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

void RemoveCaption(CWnd& window)
{
    // Qt hides a visible window when its flags change, so it must be shown again afterwards.
    if (QWidget* widget = TopWidget(window))
        widget->setWindowFlag(Qt::FramelessWindowHint, true);
}

void MaximizeWindow(CWnd& window)
{
    if (QWidget* widget = TopWidget(window))
        widget->setWindowState((widget->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void MinimizeWindow(CWnd& window)
{
    // The maximized bit stays, so BringToFront returns such a window maximized; RestoreWindow
    // clears both.
    if (QWidget* widget = TopWidget(window))
        widget->setWindowState(widget->windowState() | Qt::WindowMinimized);
}

void RestoreWindow(CWnd& window)
{
    if (QWidget* widget = TopWidget(window))
        widget->setWindowState(widget->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

bool IsMinimized(const CWnd& window)
{
    const QWidget* widget = TopWidget(window);
    return widget && widget->isMinimized();
}

void BringToFront(CWnd& window)
{
    QWidget* widget = TopWidget(window);
    if (!widget)
        return;
    if (widget->isMinimized())
        widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    // Without a window system (offscreen) there is no stacking to change.
    const bool stacks = QGuiApplication::platformName() != QLatin1String("offscreen");
    auto bringUp = [stacks](QWidget* target) {
        if (stacks)
            target->raise();
        target->activateWindow();
    };
    bringUp(widget);
    // The modal window comes last, or the window just raised could cover the one that takes the
    // input.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != widget)
        bringUp(modal);
}

} // namespace platform::ui
