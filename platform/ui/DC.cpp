/*
 * Implements a GDI-like drawing surface on top of a QPainter. Each surface keeps its colours,
 * background mode and selected font in its own state. The drawing calls read that state and put it
 * into the painter, saving and restoring the pen around text and outlines, while a selected font
 * stays in the painter between calls. Without a painter the surface still records colours and the
 * font pointer, but drawing calls do nothing and those with a result return zero or FALSE.
 */
#include "platform/ui/DC.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "platform/ui/ImageSupport.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {
QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// What an HBRUSH from this code points to; BrushColor casts the handle back to it without a check.
struct Brush {
    COLORREF color;
};
} // namespace

struct CDC::Impl {
    QPainter* painter = nullptr;
    COLORREF textColor = 0;
    // Tells a colour set explicitly from the default, since black set on purpose is also 0.
    bool hasTextColor = false;
    COLORREF bkColor = RGB(255, 255, 255);
    bool hasBkColor = false;
    int bkMode = OPAQUE;
    // Not owned; it is kept only to be returned by the next SelectObject.
    CFont* font = nullptr;
    // The painter's font before the first SelectObject.
    std::optional<QFont> ownFont;
};

CDC::CDC() : m_impl(std::make_unique<Impl>()) {}

CDC::CDC(QPainter* painter) : m_impl(std::make_unique<Impl>())
{
    m_impl->painter = painter;
}

CDC::~CDC() = default;

COLORREF CDC::SetTextColor(COLORREF color)
{
    COLORREF old = m_impl->textColor;
    m_impl->textColor = color;
    m_impl->hasTextColor = true;
    return old;
}

COLORREF CDC::GetTextColor() const
{
    return m_impl->textColor;
}
bool CDC::HasTextColor() const
{
    return m_impl->hasTextColor;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    COLORREF old = m_impl->bkColor;
    m_impl->bkColor = color;
    m_impl->hasBkColor = true;
    return old;
}

COLORREF CDC::GetBkColor() const
{
    return m_impl->bkColor;
}
bool CDC::HasBkColor() const
{
    return m_impl->hasBkColor;
}

int CDC::SetBkMode(int mode)
{
    int old = m_impl->bkMode;
    m_impl->bkMode = mode;
    return old;
}

int CDC::GetBkMode() const
{
    return m_impl->bkMode;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    const QPixmap image = platform::ui::IconPixmap(icon);
    if (!m_impl->painter || image.isNull())
        return FALSE;
    m_impl->painter->drawPixmap(x, y, image);
    return TRUE;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    if (m_impl->painter)
        m_impl->painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(color));
}

int CDC::DrawText(const CString& text, const CRect& rect, UINT format)
{
    QPainter* painter = m_impl->painter;
    if (!painter)
        return 0;
    int flags = 0;
    // Centre wins when both DT_CENTER and DT_RIGHT are given; DT_LEFT is 0, so left is simply the
    // fallback.
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    if (!(format & DT_SINGLELINE))
        flags |= Qt::TextWordWrap;
    QRect box(rect.left, rect.top, rect.Width(), rect.Height());
    painter->save();
    painter->setPen(ToQColor(m_impl->textColor));
    // The default mode is already OPAQUE, so the box is filled only once SetBkColor has been
    // called. Otherwise text would paint white over whatever lies beneath it.
    if (m_impl->bkMode == OPAQUE && m_impl->hasBkColor)
        painter->fillRect(box, ToQColor(m_impl->bkColor));
    QString value = platform::ui::ToQString(text);
    // The text is shortened before drawing, measured with the painter's current font, so the font
    // must be selected first.
    if (format & DT_END_ELLIPSIS)
        value = painter->fontMetrics().elidedText(value, Qt::ElideRight, box.width());
    QRect used;
    painter->drawText(box, flags, value, &used);
    painter->restore();
    return used.height();
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    QPainter* painter = m_impl->painter;
    if (!painter)
        return FALSE;
    painter->save();
    painter->setPen(ToQColor(m_impl->textColor));
    // Qt places text by its baseline while y is the top of the text, so the font's ascent is
    // added: y = 10 with an ascent of 12 draws at 22.
    painter->drawText(QPoint(x, y + painter->fontMetrics().ascent()), platform::ui::ToQString(text));
    painter->restore();
    return TRUE;
}

void CDC::DrawRectangleOutline(const CRect& rect, COLORREF color)
{
    if (!m_impl->painter)
        return;
    m_impl->painter->save();
    m_impl->painter->setPen(ToQColor(color));
    // A one-pixel pen makes drawRect cover one pixel more than the given size, so 1 is taken off:
    // a rectangle from 0 to 10 paints columns 0 to 9 and stays inside its bounds.
    m_impl->painter->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    m_impl->painter->restore();
}

void CDC::SetItalic(bool italic)
{
    if (!m_impl->painter)
        return;
    // Changes a copy of the painter's present font, so the slant lasts until SelectObject replaces
    // the whole font.
    QFont font = m_impl->painter->font();
    font.setItalic(italic);
    m_impl->painter->setFont(font);
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* previous = m_impl->font;
    m_impl->font = font;
    QPainter* painter = m_impl->painter;
    if (!painter)
        return previous;
    // Captured once, before any selected font reaches the painter; a later capture would save a
    // selected font as the one to go back to.
    if (!m_impl->ownFont)
        m_impl->ownFont = painter->font();
    if (!font || !font->IsCreated()) {
        painter->setFont(*m_impl->ownFont);
        return previous;
    }
    // The settings are copied into a QFont here, so later changes to the CFont show only after it
    // is selected again.
    QFont face(platform::ui::ToQString(font->GetFaceName()));
    if (font->GetHeight() != 0)
        face.setPixelSize(std::abs(font->GetHeight()));
    // A weight of 0 or less becomes 400, and the rest is held to the 1 to 1000 range QFont
    // accepts: 700 stays 700, 1200 becomes 1000.
    face.setWeight(static_cast<QFont::Weight>(std::clamp(font->GetWeight() > 0 ? font->GetWeight() : 400, 1, 1000)));
    face.setItalic(font->IsItalic());
    face.setUnderline(font->IsUnderline());
    face.setStrikeOut(font->IsStrikeOut());
    painter->setFont(face);
    return previous;
}

BOOL CFont::CreateFont(int height, int, int, int, int weight, unsigned char italic, unsigned char underline,
                       unsigned char strikeOut, unsigned char, unsigned char, unsigned char, unsigned char,
                       unsigned char, const wchar_t* faceName)
{
    // Refused before any field is touched, so a failed call leaves an earlier font as it was.
    if (!faceName || !*faceName)
        return FALSE;
    m_created = true;
    m_height = height;
    m_weight = weight;
    m_italic = italic != 0;
    m_underline = underline != 0;
    m_strikeOut = strikeOut != 0;
    m_face = faceName;
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    // Read before the reset below, which clears the flag.
    const bool had = m_created;
    *this = CFont();
    return had;
}

QPainter* CDC::GetPainter() const
{
    return m_impl->painter;
}

CPaintDC::CPaintDC(CWnd* wnd) : CDC(wnd ? platform::ui::CurrentPainter(wnd->GetWidget()) : nullptr) {}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return new Brush{color};
}

HBRUSH GetSysColorBrush(int)
{
    // One shared static brush whatever the index, so callers must not delete it.
    static Brush window{RGB(240, 240, 240)};
    return &window;
}

namespace platform::ui {
bool BrushColor(HBRUSH brush, COLORREF& color)
{
    // A null brush leaves the caller's colour unchanged.
    if (!brush)
        return false;
    color = static_cast<Brush*>(brush)->color;
    return true;
}
} // namespace platform::ui
