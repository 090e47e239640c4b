/*
 * Maps resource ids to images and hands out cursor and icon handles made from them. Registration
 * fills tables of file paths and of PNG bytes; ResourceImage looks an id up in the bytes first and
 * then in the files, and bitmaps, cursors and icons are all loaded through it. Cursors and icons
 * are then cached by id, and a handle is the address of the cached object, so loading an id again
 * gives the same handle. SetCursor keeps the current handle and mirrors it in Qt's override
 * cursor.
 */
#include "platform/ui/Resources.h"

#include <QApplication>
#include <QBitmap>
#include <map>

#include "platform/core/FileNames.h"
#include "platform/core/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageSupport.h"
#include "platform/ui/WndInternal.h"

using platform::ui::ToQString;

namespace {

// The map is a function-local static, made on first use, so a registration that runs while another
// source file's statics are being initialised finds it ready. The other tables here work the same
// way.
std::map<unsigned, CString>& BitmapFiles()
{
    static std::map<unsigned, CString> files;
    return files;
}

// An entry may hold a hot spot without a path: SetCursorHotSpot makes one for a compiled-in
// cursor.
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
    // A std::map keeps its elements in place when others are added, so handles given out stay
    // valid as more cursors load.
    static std::map<unsigned, QCursor> cursors;
    return cursors;
}

// Icons likewise.
std::map<unsigned, QPixmap>& LoadedIcons()
{
    static std::map<unsigned, QPixmap> icons;
    return icons;
}

// The handle last passed to SetCursor; while it is set, one override cursor of ours may lie on
// Qt's stack.
HCURSOR g_current = nullptr;

// Keyed by kind and id together, so an icon and a bitmap may share a number.
std::map<std::pair<int, unsigned>, QByteArray>& ImageData()
{
    static std::map<std::pair<int, unsigned>, QByteArray> data;
    return data;
}

// Images read from files, by path.
std::map<std::wstring, QPixmap>& FileImages()
{
    static std::map<std::wstring, QPixmap> images;
    return images;
}

// Kinds other than these three have no files, and an empty path means none is registered.
CString ImageFile(ResourceKind kind, unsigned id)
{
    switch (kind) {
    case ResourceKind::Icon:
        return FindIconFile(IconId(id));
    case ResourceKind::Bitmap:
        return FindBitmapFile(BitmapId(id));
    case ResourceKind::Cursor:
        return FindCursorFile(CursorId(id));
    default:
        return CString();
    }
}

} // namespace

void RegisterImageResources(const ImageResourceEntry* entries, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const ImageResourceEntry& entry = entries[i];
        ImageData()[{static_cast<int>(entry.kind), entry.id}] =
            QByteArray(reinterpret_cast<const char*>(entry.png), static_cast<qsizetype>(entry.size));
        // The cached object was made from the earlier image; without it the next load builds one
        // from the new bytes.
        if (entry.kind == ResourceKind::Cursor)
            LoadedCursors().erase(entry.id);
        if (entry.kind == ResourceKind::Icon)
            LoadedIcons().erase(entry.id);
    }
}

// Works before or after the image is registered, but a later RegisterCursorFile for the same id
// overwrites the hot spot along with the path.
void SetCursorHotSpot(CursorId cursor, CPoint hotSpot)
{
    CursorFiles()[cursor.value].hotSpot = hotSpot;
    LoadedCursors().erase(cursor.value);
}

// Checks registration only and decodes nothing, so a registered image may still fail to load.
bool HasImageResource(ResourceKind kind, unsigned id)
{
    return ImageData().count({static_cast<int>(kind), id}) > 0 || !ImageFile(kind, id).IsEmpty();
}

namespace platform::ui {

QPixmap ResourceImage(ResourceKind kind, unsigned id)
{
    QPixmap image;
    auto data = ImageData().find({static_cast<int>(kind), id});
    // Bytes that do not decode as PNG are passed over, and the file registered under the id is
    // tried instead.
    if (data != ImageData().end() && image.loadFromData(data->second, "PNG"))
        return image;
    CString path = ImageFile(kind, id);
    if (path.IsEmpty())
        return QPixmap();
    // A file is read once: the images are the program's own and do not
    // change while it runs, and dialogs load the same few again and again.
    auto read = FileImages().find(path.str());
    if (read != FileImages().end())
        return read->second;
    // Read through the file name's bytes, so that a folder whose name is not
    // UTF-8 is found.
    std::string bytes;
    if (ReadFileBytes(path, bytes))
        image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    // Only a successful read is kept, so a file that was missing or unreadable is tried again at
    // the next request.
    if (!image.isNull())
        FileImages().emplace(path.str(), image);
    return image;
}

} // namespace platform::ui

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

// A failed load also clears the bitmap held before, since the null result is assigned as well.
BOOL CBitmap::LoadBitmap(BitmapId bitmap)
{
    m_impl->pixmap = platform::ui::ResourceImage(ResourceKind::Bitmap, bitmap.value);
    return !m_impl->pixmap.isNull();
}

// True only when there was an image to drop, so a second call in a row gives false.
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
    QPixmap image = platform::ui::ResourceImage(ResourceKind::Cursor, cursor.value);
    if (image.isNull())
        return nullptr;
    // The hot spot is read once, when the cursor is made; that is why changing it must drop the
    // cached cursor.
    auto file = CursorFiles().find(cursor.value);
    CPoint hotSpot = file == CursorFiles().end() ? CPoint() : file->second.hotSpot;
    auto made = LoadedCursors().emplace(cursor.value, QCursor(image, hotSpot.x, hotSpot.y));
    return &made.first->second;
}

HICON AfxLoadIcon(IconId icon)
{
    auto loaded = LoadedIcons().find(icon.value);
    if (loaded != LoadedIcons().end())
        return &loaded->second;
    // Programs load their icon before their first window, as the
    // application object may not exist yet.
    platform::ui::EnsureApplication();
    QPixmap image = platform::ui::ResourceImage(ResourceKind::Icon, icon.value);
    if (image.isNull())
        return nullptr;
    return &LoadedIcons().emplace(icon.value, image).first->second;
}

CSize GetIconSize(HICON icon)
{
    const QPixmap image = platform::ui::IconPixmap(icon);
    return CSize(image.width(), image.height());
}

HCURSOR AfxLoadArrowCursor()
{
    static QCursor arrow(Qt::ArrowCursor);
    return &arrow;
}

// Qt stacks override cursors, so the one set earlier is popped before the new one is pushed.
// Setting A, then B, then null leaves the stack at one, one and zero entries, and the last call
// returns B.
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

// The handle is cast back unchecked, so it must be null or come from one of the cursor loaders
// above. IconPixmap has the same rule for icons.
QCursor CursorOf(HCURSOR cursor)
{
    return cursor ? *static_cast<QCursor*>(cursor) : QCursor();
}

QPixmap IconPixmap(HICON icon)
{
    return icon ? *static_cast<const QPixmap*>(icon) : QPixmap();
}

} // namespace platform::ui
