#pragma once
// Images behind bitmaps, image lists and cursors (platform code only).

#include <QCursor>
#include <QPixmap>
#include <vector>

#include "platform/ui/ImageList.h"
#include "platform/ui/Resources.h"

struct CBitmap::Impl {
    QPixmap pixmap;
};

struct CImageList::Impl {
    QSize size{16, 16};
    std::vector<QPixmap> images;
};

namespace platform::ui {

// The image at an index of a list; a null pixmap when there is none.
QPixmap ImageAt(const CImageList* list, int index);
// Cuts a strip into images `width` wide; `mask` pixels become transparent.
std::vector<QPixmap> CutStrip(const QPixmap& strip, int width, COLORREF mask);
QCursor CursorOf(HCURSOR cursor);
// The image of an icon handle (AfxLoadIcon); null for none.
QPixmap IconPixmap(HICON icon);
// The image registered under an id: compiled-in bytes first, then the
// registered file; null when there is none.
QPixmap ResourceImage(ResourceKind kind, unsigned id);

} // namespace platform::ui
