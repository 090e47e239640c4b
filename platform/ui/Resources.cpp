#include "platform/ui/Resources.h"

#include <QApplication>
#include <QBitmap>
#include <map>

#include "platform/core/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageSupport.h"
#include "platform/ui/WndInternal.h"

using platform::ui::ToQString;

namespace {

std::map<unsigned, CString>& BitmapFiles()
{
    static std::map<unsigned, CString> files;
    return files;
}

struct CursorFile {
    CString path;
    CPoint hotSpot;
};

std::map<unsigned, CursorFile>& CursorFiles()
{
    static std::map<unsigned, CursorFile> files;
    return files;
}

// Cursors live as long as the process: handles are pointers into this map.
std::map<unsigned, QCursor>& LoadedCursors()
{
    static std::map<unsigned, QCursor> cursors;
    return cursors;
}

HCURSOR g_current = nullptr;

} // namespace

void RegisterBitmapFile(BitmapId bitmap, const wchar_t* path)
{
    BitmapFiles()[bitmap.value] = path;
}

CString FindBitmapFile(BitmapId bitmap)
{
    auto found = BitmapFiles().find(bitmap.value);
    return found == BitmapFiles().end() ? CString() : found->second;
}

void RegisterCursorFile(CursorId cursor, const wchar_t* path, CPoint hotSpot)
{
    CursorFiles()[cursor.value] = {path, hotSpot};
    LoadedCursors().erase(cursor.value);
}

CString FindCursorFile(CursorId cursor)
{
    auto found = CursorFiles().find(cursor.value);
    return found == CursorFiles().end() ? CString() : found->second.path;
}

void RegisterIconFiles(const wchar_t* folder, const ImageFileEntry* entries, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        RegisterIconFile(IconId(entries[i].id), JoinPath(folder, entries[i].fileName));
}

void RegisterBitmapFiles(const wchar_t* folder, const ImageFileEntry* entries, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        RegisterBitmapFile(BitmapId(entries[i].id), JoinPath(folder, entries[i].fileName));
}

// ---- CBitmap

CBitmap::CBitmap() : m_impl(std::make_unique<Impl>()) {}
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(BitmapId bitmap)
{
    CString path = FindBitmapFile(bitmap);
    if (path.IsEmpty())
        return FALSE;
    m_impl->pixmap = QPixmap(ToQString(path));
    return !m_impl->pixmap.isNull();
}

BOOL CBitmap::DeleteObject()
{
    bool had = !m_impl->pixmap.isNull();
    m_impl->pixmap = QPixmap();
    return had;
}

bool CBitmap::IsLoaded() const
{
    return !m_impl->pixmap.isNull();
}

CSize CBitmap::GetSize() const
{
    return CSize(m_impl->pixmap.width(), m_impl->pixmap.height());
}

// ---- Cursors

HCURSOR AfxLoadCursor(CursorId cursor)
{
    auto loaded = LoadedCursors().find(cursor.value);
    if (loaded != LoadedCursors().end())
        return &loaded->second;
    auto file = CursorFiles().find(cursor.value);
    if (file == CursorFiles().end())
        return nullptr;
    QPixmap image(ToQString(file->second.path));
    if (image.isNull())
        return nullptr;
    auto made = LoadedCursors().emplace(cursor.value, QCursor(image, file->second.hotSpot.x, file->second.hotSpot.y));
    return &made.first->second;
}

HCURSOR AfxLoadArrowCursor()
{
    static QCursor arrow(Qt::ArrowCursor);
    return &arrow;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = g_current;
    if (g_current && qApp)
        QApplication::restoreOverrideCursor();
    g_current = cursor;
    if (cursor && qApp)
        QApplication::setOverrideCursor(*static_cast<QCursor*>(cursor));
    return previous;
}

HCURSOR GetCursor()
{
    return g_current;
}

namespace platform::ui {

QCursor CursorOf(HCURSOR cursor)
{
    return cursor ? *static_cast<QCursor*>(cursor) : QCursor();
}

} // namespace platform::ui
