#include "platform/testing/Snapshot.h"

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
