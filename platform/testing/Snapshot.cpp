/*
 * Has Qt paint the window's widget afresh into an image on each call, then reads one pixel, counts
 * dark pixels or writes a PNG; a window without a widget gives 0 or false.
 */
#include "platform/testing/Snapshot.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

COLORREF PixelAt(CWnd& window, CPoint point)
{
    QWidget* widget = window.GetWidget();
    if (!widget)
        return 0;
    QImage image = widget->grab().toImage();
    QColor color = image.pixelColor(point.x, point.y);
    return RGB(color.red(), color.green(), color.blue());
}

int InkIn(CWnd& window, const CRect& area)
{
    QWidget* widget = window.GetWidget();
    if (!widget)
        return 0;
    QImage image = widget->grab().toImage();
    int ink = 0;
    for (int y = std::max(0, static_cast<int>(area.top)); y < std::min(image.height(), static_cast<int>(area.bottom));
         ++y) {
        for (int x = std::max(0, static_cast<int>(area.left));
             x < std::min(image.width(), static_cast<int>(area.right)); ++x) {
            // Weighted grey, so colours count too: pure red is 255 * 11 / 32 = 87 and counts as
            // ink, yellow is 215 and does not.
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
        }
    }
    return ink;
}

bool SaveSnapshot(CWnd& window, const CString& path)
{
    QWidget* widget = window.GetWidget();
    if (!widget)
        return false;
    QString file = ui::ToQString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    return widget->grab().save(file, "PNG");
}

} // namespace platform::testing
