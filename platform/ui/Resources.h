#pragma once
// Images by resource id: bitmaps and cursors are small PNG files that the
// library registers when it loads (icons: RegisterIconFile in Button.h), as
// it registers its string table. A bitmap object and a cursor handle are
// made from them on demand.

#include <memory>

#include "platform/core/CString.h"
#include "platform/core/ResourceIds.h"
#include "platform/ui/WinTypes.h"

typedef void* HCURSOR;

// Where the image file of a bitmap or cursor is; later registrations
// replace earlier ones.
void RegisterBitmapFile(BitmapId bitmap, const wchar_t* path);
CString FindBitmapFile(BitmapId bitmap);
void RegisterCursorFile(CursorId cursor, const wchar_t* path, CPoint hotSpot = CPoint());
CString FindCursorFile(CursorId cursor);

// Registers a table of files that lie in one folder.
struct ImageFileEntry {
    unsigned id;
    const wchar_t* fileName;
};
void RegisterIconFiles(const wchar_t* folder, const ImageFileEntry* entries, size_t count);
void RegisterBitmapFiles(const wchar_t* folder, const ImageFileEntry* entries, size_t count);

// Images compiled into the library, registered by id at load as the string
// table is: the PNG bytes of an icon, bitmap or cursor. They take
// precedence over files registered under the same id.
struct ImageResourceEntry {
    ResourceKind kind;
    unsigned id;
    const unsigned char* png;
    size_t size;
};
void RegisterImageResources(const ImageResourceEntry* entries, size_t count);
template <size_t N> void RegisterImageResources(const ImageResourceEntry (&entries)[N])
{
    RegisterImageResources(entries, N);
}
// The hot spot of a compiled-in cursor (files give theirs when registered).
void SetCursorHotSpot(CursorId cursor, CPoint hotSpot);
// Whether an image is registered under the id, compiled in or as a file.
bool HasImageResource(ResourceKind kind, unsigned id);

// A bitmap loaded from its resource id.
class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // False when no file is registered under the id or it cannot be read.
    BOOL LoadBitmap(BitmapId bitmap);
    BOOL DeleteObject();
    bool IsLoaded() const;
    CSize GetSize() const;

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

private:
    std::unique_ptr<Impl> m_impl;
};

// A cursor by resource id (null when none is registered); the handle lives
// as long as the process.
HCURSOR AfxLoadCursor(CursorId cursor);
// The standard arrow.
HCURSOR AfxLoadArrowCursor();
// An icon by resource id (null when none is registered); the handle lives
// as long as the process.
HICON AfxLoadIcon(IconId icon);
// An icon's size in pixels; empty for none.
CSize GetIconSize(HICON icon);
// Shows a cursor over the application until the next call; null returns to
// each window's own cursor. The previous cursor.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
