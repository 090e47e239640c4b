#pragma once
// A list of equally sized images (16 x 16 in the designers), filled from
// bitmap strips with a mask colour or from icons; trees draw their items'
// images from one. Also the drag image a tree makes for a dragged item.

#include <memory>

#include "platform/core/ResourceIds.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinTypes.h"

class CWnd;

enum : UINT { ILC_MASK = 0x0001, ILC_COLOR = 0x0000, ILC_COLOR24 = 0x0018, ILC_COLOR32 = 0x0020 };

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // A list cut from a bitmap strip of images `cx` wide; pixels of `mask`
    // are transparent.
    BOOL Create(BitmapId bitmap, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();
    bool IsCreated() const;

    // Adds the images of a bitmap strip; the index of the first, or -1.
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(BitmapId bitmap, COLORREF mask);
    int Add(IconId icon);
    int GetImageCount() const;
    CSize GetImageSize() const;

    // Dragging: one image list drags at a time. BeginDrag takes the image
    // and its hot spot, DragEnter draws it over a window (above its
    // controls, until the window goes away) at a point in the window's
    // client coordinates, DragMove follows the pointer, DragShowNolock hides
    // and shows it, DragLeave and EndDrag take it away.
    BOOL BeginDrag(int image, CPoint hotSpot);
    static BOOL DragEnter(CWnd* lockWindow, CPoint point);
    static BOOL DragMove(CPoint point);
    static BOOL DragShowNolock(BOOL show);
    static BOOL DragLeave(CWnd* lockWindow);
    static void EndDrag();
    // Whether a drag image is being shown, and where (client coordinates of
    // the window given to DragEnter).
    static bool IsDragging();
    static CPoint DragPosition();

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

private:
    std::unique_ptr<Impl> m_impl;
};
