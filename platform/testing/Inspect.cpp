#include "platform/testing/Inspect.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/Wnd.h"

namespace platform::testing {

COLORREF TextColorOf(const CWnd& control)
{
    QWidget* widget = control.GetWidget();
    if (!widget)
        return 0;
    QColor color = widget->palette().color(QPalette::WindowText);
    return RGB(color.red(), color.green(), color.blue());
}

bool HasFocus(const CWnd& control)
{
    QWidget* widget = control.GetWidget();
    return widget && QApplication::focusWidget() &&
           (QApplication::focusWidget() == widget || widget->isAncestorOf(QApplication::focusWidget()));
}

void PaintNow(CWnd& window)
{
    // Rendering paints even where no window system exposes the window.
    if (QWidget* widget = window.GetWidget())
        widget->grab();
}

} // namespace platform::testing
