/*
 * Runs a node drag from press to drop. The press time lets OnBeginDrag turn down hasty drags; an
 * accepted one captures the mouse and starts the scroll timer. Mouse moves then follow the target
 * and restart the hover timer, while the timers expand nodes and scroll. Button release and Escape
 * both finish in EndDragging, which leaves the dragged and target nodes readable for the parent.
 */
#include "frame/XTreeCtrl.h"

#include "frame/res/Resource.h"
#include "platform/core/TickCount.h"
#include "platform/ui/Resources.h"

namespace {

// How close to an edge the pointer must come before the tree scrolls.
constexpr int kScrollMargin = 10;

} // namespace

BEGIN_MESSAGE_MAP(CXTreeCtrl, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, &CXTreeCtrl::OnBeginDrag)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
END_MESSAGE_MAP()

bool CXTreeCtrl::ScrollsOnTick(int tick, int distance)
{
    // At a distance of 45 the speed is 2, so every fourth tick scrolls. Testing for 6 first keeps
    // the divisor from reaching zero at 120.
    const int speed = distance / 20;
    return speed >= 6 || tick % (6 - speed) == 0;
}

CXTreeCtrl::CXTreeCtrl() = default;

CXTreeCtrl::~CXTreeCtrl()
{
    // A tree that goes away during a drag takes its drag image with it.
    if (m_bDragging)
        CImageList::EndDrag();
    delete m_pDragImage;
}

void CXTreeCtrl::OnLButtonDown(UINT /*flags*/, CPoint /*point*/)
{
    m_dwDragStart = GetTickCount();
}

void CXTreeCtrl::OnBeginDrag(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // A press that turns into a drag at once is a slip of the hand.
    if (GetTickCount() - m_dwDragStart < kMinimumPressToDrag)
        return;
    auto* tree = reinterpret_cast<NMTREEVIEW*>(header);
    m_hItemDragS = tree->itemNew.hItem;
    // Forgets the target of the previous drag, which would otherwise be reported if this one never
    // meets a node.
    m_hItemDragD = nullptr;
    delete m_pDragImage;
    m_pDragImage = CreateDragImage(m_hItemDragS);
    if (!m_pDragImage)
        return;
    m_bDragging = true;
    m_nScrollTicks = 0;
    m_pDragImage->BeginDrag(0, CPoint(8, 8));
    CImageList::DragEnter(this, tree->ptDrag);
    // With the capture, moves and the release still arrive here when the pointer is over another
    // window.
    SetCapture();
    m_nScrollTimerID = SetTimer(kScrollTimer, kScrollInterval);
}

void CXTreeCtrl::OnMouseMove(UINT /*flags*/, CPoint point)
{
    // Each move starts the delay afresh, so the hover timer fires only once the pointer has
    // rested.
    if (m_nHoverTimerID)
        KillTimer(m_nHoverTimerID);
    m_nHoverTimerID = SetTimer(kHoverTimer, kHoverDelay);
    m_HoverPoint = point;
    if (m_bDragging) {
        SetCursor(AfxLoadCursor(IDC_DRAG_CURSOR));
        CImageList::DragMove(point);
        UINT flags = 0;
        if (HTREEITEM item = HitTest(point, &flags)) {
            // The image is hidden while the highlight repaints, or it would leave traces on the
            // tree. Over no node the last target stays.
            CImageList::DragShowNolock(FALSE);
            SelectDropTarget(item);
            m_hItemDragD = item;
            CImageList::DragShowNolock(TRUE);
        }
    }
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_XTREE_MOUSEMOVE, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}

void CXTreeCtrl::OnLButtonUp(UINT /*flags*/, CPoint /*point*/)
{
    if (m_bDragging)
        EndDragging();
    Invalidate();
    UpdateWindow();
}

BOOL CXTreeCtrl::PreTranslateMessage(MSG* msg)
{
    if (m_bDragging && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        EndDragging(false);
        Invalidate();
        return TRUE;
    }
    return CTreeCtrl::PreTranslateMessage(msg);
}

void CXTreeCtrl::EndDragging(bool dropped)
{
    // Cleared before the parent is told, so its handler already finds IsDragging false.
    m_bDragging = false;
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    ReleaseCapture();
    delete m_pDragImage;
    m_pDragImage = nullptr;
    SelectDropTarget(nullptr);
    if (m_nScrollTimerID) {
        KillTimer(m_nScrollTimerID);
        m_nScrollTimerID = 0;
    }
    if (!dropped)
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_XTREE_DRAGEND, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}

void CXTreeCtrl::OnTimer(UINT_PTR id)
{
    if (id == kHoverTimer) {
        // Timers repeat until killed; one rest of the pointer should act once.
        KillTimer(kHoverTimer);
        m_nHoverTimerID = 0;
        UINT flags = 0;
        HTREEITEM item = HitTest(m_HoverPoint, &flags);
        if (item && m_bDragging) {
            SelectItem(item);
            Expand(item, TVE_EXPAND);
        }
        return;
    }
    if (id == kScrollTimer && m_bDragging) {
        OnScrollTick();
        return;
    }
    CTreeCtrl::OnTimer(id);
}

void CXTreeCtrl::OnScrollTick()
{
    ++m_nScrollTicks;
    CPoint cursor;
    // A resting pointer sends no moves, so its position is asked for here, in screen coordinates
    // like the converted client rectangle.
    GetCursorPos(&cursor);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    HTREEITEM firstVisible = GetFirstVisibleItem();
    const int topLine = client.top + kScrollMargin;
    const int bottomLine = client.bottom - kScrollMargin;
    HTREEITEM target = nullptr;
    if (cursor.y < topLine) {
        if (!ScrollsOnTick(m_nScrollTicks, topLine - cursor.y))
            return;
        CImageList::DragShowNolock(FALSE);
        SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        target = firstVisible;
    } else if (cursor.y > bottomLine) {
        if (!ScrollsOnTick(m_nScrollTicks, cursor.y - bottomLine))
            return;
        CImageList::DragShowNolock(FALSE);
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        // The node that was last visible before this scroll.
        target = firstVisible;
        const UINT visible = GetVisibleCount();
        // With 10 visible rows, nine steps lead from the first to the tenth. If the nodes run out,
        // the target is null and the earlier one is kept.
        for (UINT i = 1; target && i < visible; ++i)
            target = GetNextVisibleItem(target);
    } else {
        return;
    }
    if (target) {
        SelectDropTarget(target);
        m_hItemDragD = target;
    }
    CImageList::DragShowNolock(TRUE);
}
