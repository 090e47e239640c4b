#pragma once
// A tree view from which a node can be dragged onto another window of the
// dialog: the tree scrolls while the pointer is near its top or bottom
// edge and expands a node the pointer rests on. It tells its parent about
// every mouse move (WM_XTREE_MOUSEMOVE) and the end of a drag
// (WM_XTREE_DRAGEND), with its control id as first parameter; the parent
// decides what a drop means and asks the tree for the dragged node. However
// a drag ends (a drop, Escape, the window going away) its cursor and image
// go with it.

#include "platform/ui/ImageList.h"
#include "platform/ui/TreeCtrl.h"

enum : UINT {
    WM_XTREE_MOUSEMOVE = 5127,
    WM_XTREE_DRAGEND = 5128,
};

class CXTreeCtrl : public CTreeCtrl {
public:
    CXTreeCtrl();
    ~CXTreeCtrl() override;

    bool IsDragging() const { return m_bDragging; }
    HTREEITEM GetDragItem() const { return m_hItemDragS; }
    HTREEITEM GetDropItem() const { return m_hItemDragD; }

    // The hover and scroll timers, and how long a press must precede a drag.
    static constexpr UINT_PTR kHoverTimer = 1;
    static constexpr UINT kHoverDelay = 800;
    static constexpr UINT_PTR kScrollTimer = 2;
    static constexpr UINT kScrollInterval = 40;
    static constexpr unsigned kMinimumPressToDrag = 60;

    // Whether a drag scrolls on this tick of the scroll timer, with the
    // pointer `distance` pixels beyond the line 10 pixels inside an edge:
    // every sixth tick close to the line, every tick from 100 pixels on.
    static bool ScrollsOnTick(int tick, int distance);

    // Escape during a drag cancels it: no drop, no WM_XTREE_DRAGEND.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void OnTimer(UINT_PTR id);
    void OnBeginDrag(NMHDR* header, LRESULT* result);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void OnScrollTick();
    // Ends a drag, a drop (the parent is told) or a cancel.
    void EndDragging(bool dropped = true);

    UINT_PTR m_nScrollTimerID = 0;
    CPoint m_HoverPoint;
    UINT_PTR m_nHoverTimerID = 0;
    unsigned long m_dwDragStart = 0;
    bool m_bDragging = false;
    CImageList* m_pDragImage = nullptr;
    HTREEITEM m_hItemDragS = nullptr;
    HTREEITEM m_hItemDragD = nullptr;
    int m_nScrollTicks = 0;
};
