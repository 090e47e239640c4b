/*
 * Keeps one decoded QImage behind the private Impl and paints parts of it with the surface's
 * QPainter; a failed Load leaves that image null, and from this null state IsLoaded gives false,
 * the sizes are 0 and Render draws nothing.
 */
#include "platform/ui/Picture.h"

#include <QImage>
#include <QPainter>

#include "platform/ui/DC.h"

struct CPicture::Impl {
    QImage image;
};

CPicture::CPicture() : m_impl(std::make_unique<Impl>()) {}

CPicture::~CPicture() = default;

bool CPicture::Load(const std::string& bytes)
{
    // Decoding goes into a local image first; when it fails, as it does for empty bytes, the
    // picture held before is dropped too.
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) {
        Release();
        return false;
    }
    m_impl->image = std::move(image);
    return true;
}

void CPicture::Release()
{
    m_impl->image = QImage();
}

bool CPicture::IsLoaded() const
{
    return !m_impl->image.isNull();
}

int CPicture::GetWidth() const
{
    return m_impl->image.width();
}

int CPicture::GetHeight() const
{
    return m_impl->image.height();
}

void CPicture::Render(CDC& dc, const CRect& target, const CRect& source) const
{
    QPainter* painter = dc.GetPainter();
    if (!painter || m_impl->image.isNull())
        return;
    painter->drawImage(QRect(target.left, target.top, target.Width(), target.Height()), m_impl->image,
                       QRect(source.left, source.top, source.Width(), source.Height()));
}
