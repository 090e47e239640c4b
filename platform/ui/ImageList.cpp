/*
 * Keeps lists of pixmaps, cut from strips with a mask colour or taken from icons, and shows one of
 * them as a drag image over a window. Each list owns its images through Impl, which exists from
 * Create until DeleteImageList. The drag belongs to no list: BeginDrag copies the picture into one
 * static DragState, the calls after it change that state, and UpdateView brings the label in line
 * with it. BeginDrag has to come first, since DragEnter, DragMove and DragShowNolock return FALSE
 * without it.
 */
#include "platform/ui/ImageList.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>

#include "platform/ui/Button.h"
#include "platform/ui/ImageSupport.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

struct DragState {
    bool begun = false;
    bool shown = false;
    CPoint position;
    CPoint hotSpot;
    QPixmap image;
    // The window the image is drawn over (DragEnter's), and the picture
    // itself: a child of that window's top window, above its controls and
    // transparent to the mouse, so it goes away with the window.
    QPointer<QWidget> lock;
    QPointer<QLabel> view;
};

DragState& Drag()
{
    static DragState state;
    return state;
}

// The QPointer turns null when the label is deleted, here or by Qt along with its parent window,
// so a second call does nothing.
void RemoveView()
{
    if (Drag().view)
        delete Drag().view.data();
}

// Draws the image at the drag position, its hot spot under the pointer.
void UpdateView()
{
    DragState& drag = Drag();
    QWidget* lock = drag.lock;
    // The lock reads null once its widget is destroyed or when DragEnter got no window; the drag
    // stays begun but has no label.
    if (!drag.begun || !lock) {
        RemoveView();
        return;
    }
    QWidget* top = lock->window();
    // A label is reused only within the same top window, because its position is relative to that
    // parent.
    if (!drag.view || drag.view->parentWidget() != top) {
        RemoveView();
        auto* view = new QLabel(top);
        view->setObjectName(QStringLiteral("loomerDragImage"));
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        view->setAttribute(Qt::WA_TranslucentBackground);
        view->setPixmap(drag.image);
        view->resize(drag.image.size());
        drag.view = view;
    }
    // With the lock at (100, 20) in its top window, position (50, 40) maps to (150, 60); a hot
    // spot of (8, 8) puts the label at (142, 52).
    const QPoint at =
        lock->mapTo(top, QPoint(drag.position.x, drag.position.y)) - QPoint(drag.hotSpot.x, drag.hotSpot.y);
    drag.view->move(at);
    drag.view->raise();
    drag.view->setVisible(drag.shown);
}

} // namespace

namespace platform::ui {

QPixmap ImageAt(const CImageList* list, int index)
{
    if (!list || !list->GetImpl() || index < 0 || index >= static_cast<int>(list->GetImpl()->images.size()))
        return QPixmap();
    return list->GetImpl()->images[static_cast<size_t>(index)];
}

std::vector<QPixmap> CutStrip(const QPixmap& strip, int width, COLORREF mask)
{
    std::vector<QPixmap> images;
    if (strip.isNull() || width <= 0)
        return images;
    QImage source = strip.toImage().convertToFormat(QImage::Format_ARGB32);
    QRgb transparent = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // Alpha is left out of the comparison, and a match is written as 0, which is fully
            // transparent.
            if ((source.pixel(x, y) & 0xFFFFFF) == (transparent & 0xFFFFFF))
                source.setPixel(x, y, 0);
        }
    }
    // Only whole images are cut: a strip 40 wide with width 16 gives those at 0 and 16, and the
    // last 8 columns are dropped.
    for (int x = 0; x + width <= source.width(); x += width)
        images.push_back(QPixmap::fromImage(source.copy(x, 0, width, source.height())));
    return images;
}

} // namespace platform::ui

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    // A new Impl replaces the old one, so images added earlier are gone.
    m_impl = std::make_unique<Impl>();
    m_impl->size = QSize(cx, cy);
    return TRUE;
}

BOOL CImageList::Create(BitmapId bitmap, int cx, int, COLORREF mask)
{
    CBitmap strip;
    if (!strip.LoadBitmap(bitmap))
        return FALSE;
    Create(cx, strip.GetSize().cy, ILC_MASK, 0, 0);
    return Add(&strip, mask) >= 0;
}

BOOL CImageList::DeleteImageList()
{
    bool had = m_impl != nullptr;
    m_impl.reset();
    return had;
}

bool CImageList::IsCreated() const
{
    return m_impl != nullptr;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    if (!m_impl || !bitmap || !bitmap->IsLoaded())
        return -1;
    int first = static_cast<int>(m_impl->images.size());
    for (QPixmap& image : platform::ui::CutStrip(bitmap->GetImpl()->pixmap, m_impl->size.width(), mask))
        m_impl->images.push_back(image);
    return first;
}

int CImageList::Add(BitmapId bitmap, COLORREF mask)
{
    CBitmap strip;
    return strip.LoadBitmap(bitmap) ? Add(&strip, mask) : -1;
}

int CImageList::Add(IconId icon)
{
    if (!m_impl)
        return -1;
    QPixmap image = platform::ui::ResourceImage(ResourceKind::Icon, icon.value);
    // The aspect ratio is kept, so a 32 x 16 icon in a 16 x 16 list is stored as 16 x 8.
    if (!image.isNull() && image.size() != m_impl->size)
        image = image.scaled(m_impl->size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return -1;
    m_impl->images.push_back(image);
    return static_cast<int>(m_impl->images.size()) - 1;
}

int CImageList::GetImageCount() const
{
    return m_impl ? static_cast<int>(m_impl->images.size()) : 0;
}

CSize CImageList::GetImageSize() const
{
    return m_impl ? CSize(m_impl->size.width(), m_impl->size.height()) : CSize();
}

BOOL CImageList::BeginDrag(int image, CPoint hotSpot)
{
    QPixmap picture = platform::ui::ImageAt(this, image);
    if (picture.isNull())
        return FALSE;
    // UpdateView sets the pixmap only on a new label, so one left from an earlier drag must go
    // first.
    RemoveView();
    Drag() = DragState{true, false, CPoint(), hotSpot, picture, nullptr, nullptr};
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* lockWindow, CPoint point)
{
    if (!Drag().begun)
        return FALSE;
    Drag().shown = true;
    Drag().position = point;
    Drag().lock = lockWindow ? lockWindow->GetWidget() : nullptr;
    UpdateView();
    return TRUE;
}

BOOL CImageList::DragMove(CPoint point)
{
    if (!Drag().begun)
        return FALSE;
    Drag().position = point;
    UpdateView();
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show)
{
    if (!Drag().begun)
        return FALSE;
    Drag().shown = show != FALSE;
    UpdateView();
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*)
{
    // The drag stays begun, so DragEnter or DragShowNolock can show the image again until EndDrag.
    Drag().shown = false;
    UpdateView();
    return TRUE;
}

void CImageList::EndDrag()
{
    RemoveView();
    Drag() = DragState{};
}

bool CImageList::IsDragging()
{
    return Drag().begun && Drag().shown;
}

CPoint CImageList::DragPosition()
{
    return Drag().position;
}
