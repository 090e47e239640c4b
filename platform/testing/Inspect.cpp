/*
 * Reads facts about a drawn window by going through CWnd::GetWidget to the Qt widget beneath it. A
 * window without a widget gives zero, false or an empty rectangle, not a failure. FontDrawnWith
 * needs no window: it selects the font into a device context over a small scratch image and reads
 * back the painter's font.
 */
#include "platform/testing/Inspect.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QWidget>

#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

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

int ControlCount(const CWnd& window)
{
    QWidget* widget = window.GetWidget();
    if (!widget)
        return 0;
    int count = 0;
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Pages are CDialogs and are left out, as are children that are windows of their own.
        // Hidden controls still count.
        if (!child->isWindow() && !dynamic_cast<CDialog*>(CWnd::FromWidget(child)))
            ++count;
    }
    return count;
}

void PaintNow(CWnd& window)
{
    // Rendering paints even where no window system exposes the window.
    if (QWidget* widget = window.GetWidget())
        widget->grab();
}

int TextBlockCount(const CWnd& edit)
{
    auto* text = qobject_cast<QPlainTextEdit*>(edit.GetWidget());
    return text ? text->document()->blockCount() : 0;
}

int LongestTextBlock(const CWnd& edit)
{
    auto* text = qobject_cast<QPlainTextEdit*>(edit.GetWidget());
    int longest = 0;
    // Without a text edit the loop starts at an invalid block and the result stays 0.
    // QTextBlock::length includes the block separator, so "abc" has length 4 and counts as 3.
    for (QTextBlock block = text ? text->document()->begin() : QTextBlock(); block.isValid(); block = block.next())
        longest = std::max(longest, block.length() - 1);
    return longest;
}

DrawnFont FontDrawnWith(const CFont* font)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    QPainter painter(&image);
    CDC dc(&painter);
    dc.SelectObject(const_cast<CFont*>(font));
    const QFont& face = painter.font();
    DrawnFont drawn;
    drawn.family = ui::FromQString(face.family());
    drawn.pixelSize = face.pixelSize();
    drawn.weight = face.weight();
    drawn.italic = face.italic();
    return drawn;
}

CRect DragImageRect(CWnd& window)
{
    QWidget* widget = window.GetWidget();
    if (!widget)
        return CRect();
    for (QWidget* image : widget->window()->findChildren<QWidget*>(QStringLiteral("loomerDragImage"))) {
        if (!image->isVisible())
            continue;
        const QPoint at = image->mapTo(widget->window(), QPoint(0, 0));
        // The image is sought in the whole top-level window and need not lie under this widget, so
        // its corner goes to window coordinates first and then into the widget's own.
        const QPoint client = widget->mapFrom(widget->window(), at);
        return CRect(client.x(), client.y(), client.x() + image->width(), client.y() + image->height());
    }
    return CRect();
}

} // namespace platform::testing
