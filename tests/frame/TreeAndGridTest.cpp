// The drag tree and the grid wrapper, driven as a person drives them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/OVGridCtrl.h"
#include "frame/XTreeCtrl.h"
#include "frame/res/Resource.h"
#include "platform/core/TickCount.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/Explorer.h"
#include "platform/testing/Inspect.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

enum : int { IDC_TREE = 101, IDC_GRID = 102 };
const DialogId kTreeGridDialog(9121);

// The grid is named by its window class as a string, while the other two controls use built-in
// classes. The cancel button gives the scripts a way to end the modal loop.
const DialogTemplate kTemplate{
    kTreeGridDialog,
    L"树和表格",
    300,
    200,
    DialogKind::Popup,
    {
        {ControlClass::TreeView, IDC_TREE, L"", {7, 7, 140, 160}, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT},
        {"LoomerGrid", IDC_GRID, L"", {153, 7, 140, 160}},
        {ControlClass::Button, IDCANCEL, L"取消", {243, 179, 50, 14}},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// Hosts both controls and records what the tree reports to its parent. The members are public so
// that the scripts can reach the nodes and the records.
class CDlgTreeGrid : public CDialog {
public:
    CDlgTreeGrid() : CDialog(kTreeGridDialog) {}

    CXTreeCtrl m_tree;
    COVGridCtrlImpl m_grid;
    HTREEITEM m_tables = nullptr;
    HTREEITEM m_orders = nullptr;
    HTREEITEM m_views = nullptr;
    HTREEITEM m_totals = nullptr;
    int m_moves = 0;
    // Holds the control id sent with each drag end, so comparing it with a single IDC_TREE checks
    // both the sender and that exactly one message came.
    std::vector<WPARAM> m_dragEnds;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        // Ties the member to the window the template created. Until this has run, the tree and
        // grid members have no window to work on.
        DDX_Control(dx, IDC_TREE, m_tree);
        DDX_Control(dx, IDC_GRID, m_grid);
    }
    BOOL OnInitDialog() override
    {
        // Has to come first: the base class runs the data exchange that attaches the tree, and the
        // insertions below need its window.
        CDialog::OnInitDialog();
        m_tables = m_tree.InsertItem(L"表");
        m_orders = m_tree.InsertItem(L"orders", m_tables);
        m_views = m_tree.InsertItem(L"视图");
        m_totals = m_tree.InsertItem(L"order_totals", m_views);
        // Only the first branch is opened. That makes orders visible for a drag to start on, while
        // the views node stays collapsed with a child inside, ready for the hover test.
        m_tree.Expand(m_tables, TVE_EXPAND);
        return TRUE;
    }
    LRESULT OnTreeMouseMove(WPARAM, LPARAM)
    {
        ++m_moves;
        return 0;
    }
    LRESULT OnTreeDragEnd(WPARAM id, LPARAM)
    {
        m_dragEnds.push_back(id);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgTreeGrid, CDialog)
ON_MESSAGE(WM_XTREE_MOUSEMOVE, &CDlgTreeGrid::OnTreeMouseMove)
ON_MESSAGE(WM_XTREE_DRAGEND, &CDlgTreeGrid::OnTreeDragEnd)
END_MESSAGE_MAP()

CDlgTreeGrid& Dialog(DialogDriver& d)
{
    // The cast holds because the scripts in this file that use it are queued for kTreeGridDialog,
    // and only CDlgTreeGrid is built from that id here.
    return static_cast<CDlgTreeGrid&>(d.Dialog());
}

TEST(XTreeCtrl, ADragTellsTheParentAndEndsOnRelease)
{
    CDlgTreeGrid dialog;
    ModalDriver driver;
    // The script runs inside DoModal, which does not return until the dialog ends, so it is queued
    // first.
    driver.Expect(kTreeGridDialog, [](DialogDriver& d) {
        using namespace platform::testing;
        CDlgTreeGrid& dlg = Dialog(d);
        StartTreeDrag(d, IDC_TREE, dlg.m_orders);
        ASSERT_TRUE(dlg.m_tree.IsDragging());
        EXPECT_EQ(dlg.m_orders, dlg.m_tree.GetDragItem());
        MoveTreeDrag(d, IDC_TREE, dlg.m_views);
        // The tree's own drop item and the highlighted node must agree, since the highlight shows
        // the user where a release would land.
        EXPECT_EQ(dlg.m_views, dlg.m_tree.GetDropItem());
        EXPECT_EQ(dlg.m_views, dlg.m_tree.GetDropHilightItem());
        EXPECT_GT(dlg.m_moves, 0);
        // While dragging: the drag cursor, and the node's image under it.
        EXPECT_EQ(AfxLoadCursor(IDC_DRAG_CURSOR), GetCursor());
        EXPECT_FALSE(DragImageRect(dlg.m_tree).IsRectEmpty());
        DropTreeDrag(d, IDC_TREE, dlg.m_views);
        EXPECT_FALSE(dlg.m_tree.IsDragging());
        EXPECT_EQ(std::vector<WPARAM>{IDC_TREE}, dlg.m_dragEnds);
        // From here on, each visible trace of the drag must be gone: highlight, drag image and
        // cursor.
        EXPECT_EQ(nullptr, dlg.m_tree.GetDropHilightItem());
        EXPECT_FALSE(CImageList::IsDragging());
        EXPECT_EQ(nullptr, GetCursor());
        EXPECT_TRUE(DragImageRect(dlg.m_tree).IsRectEmpty());
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(XTreeCtrl, ADialogClosedDuringADragTakesTheDragCursorWithIt)
{
    ModalDriver driver;
    driver.Expect(kTreeGridDialog, [](DialogDriver& d) {
        using namespace platform::testing;
        StartTreeDrag(d, IDC_TREE, Dialog(d).m_orders);
        MoveTreeDrag(d, IDC_TREE, Dialog(d).m_views);
        ASSERT_EQ(AfxLoadCursor(IDC_DRAG_CURSOR), GetCursor());
        // Ends the dialog in the middle of the drag. No button release reaches the tree, so the
        // clean-up cannot depend on a drop.
        d.Dialog().EndDialog(IDCANCEL);
    });
    {
        // The scope destroys the dialog and its tree before the next dialog opens.
        CDlgTreeGrid dialog;
        dialog.DoModal();
    }
    driver.Expect(kTreeGridDialog, [](DialogDriver& d) {
        // The cursor and the drag state do not belong to one dialog, so leftovers from the first
        // would show up in this second one.
        EXPECT_EQ(nullptr, GetCursor());
        EXPECT_FALSE(CImageList::IsDragging());
        d.Click(IDCANCEL);
    });
    CDlgTreeGrid next;
    next.DoModal();
}

TEST(XTreeCtrl, EscapeCancelsADragWithoutADropAndTakesItsCursorAndImage)
{
    CDlgTreeGrid dialog;
    ModalDriver driver;
    driver.Expect(kTreeGridDialog, [](DialogDriver& d) {
        using namespace platform::testing;
        CDlgTreeGrid& dlg = Dialog(d);
        StartTreeDrag(d, IDC_TREE, dlg.m_orders);
        MoveTreeDrag(d, IDC_TREE, dlg.m_views);
        ASSERT_EQ(AfxLoadCursor(IDC_DRAG_CURSOR), GetCursor());
        // The key goes to the focused control, and it is the tree that has to handle Escape.
        d.Focus(IDC_TREE);
        d.PressKey(VK_ESCAPE);
        EXPECT_FALSE(dlg.m_tree.IsDragging());
        // A cancelled drag sends no drag end, so the parent cannot mistake it for a drop.
        EXPECT_TRUE(dlg.m_dragEnds.empty());
        EXPECT_EQ(nullptr, dlg.m_tree.GetDropHilightItem());
        EXPECT_EQ(nullptr, GetCursor());
        EXPECT_TRUE(DragImageRect(dlg.m_tree).IsRectEmpty());
        // If the tree kept the capture, it would go on receiving the mouse input meant for other
        // windows.
        EXPECT_EQ(nullptr, CWnd::GetCapture());
        // The dialog took no Escape of its own.
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

// A press, then the tree's begin-drag notification `delay` ms later.
void PressThenBeginDrag(CDlgTreeGrid& dlg, HTREEITEM item, unsigned long delay)
{
    dlg.m_tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // Moves the test clock forward without waiting, so the gap between press and drag is exact.
    platform::testing::AdvanceTickCount(delay);
    NMTREEVIEW info;
    info.hdr.hwndFrom = dlg.m_tree.GetSafeHwnd();
    info.hdr.idFrom = IDC_TREE;
    info.hdr.code = TVN_BEGINDRAG;
    info.itemNew.hItem = item;
    // A tree normally notifies its parent, which reflects the message back to the control. Sending
    // the reflected form directly reaches the tree's handler without the parent taking part.
    dlg.m_tree.SendMessage(WM_REFLECT_BASE + WM_NOTIFY, IDC_TREE, reinterpret_cast<LPARAM>(&info));
}

TEST(XTreeCtrl, ADragStartingWithin60msOfThePressDoesNotStart)
{
    // Only the test's own milliseconds pass between press and drag.
    platform::testing::FrozenTickCount frozen;
    CDlgTreeGrid dialog;
    ModalDriver driver;
    driver.Expect(kTreeGridDialog, [](DialogDriver& d) {
        CDlgTreeGrid& dlg = Dialog(d);
        // 59 ms is the longest gap that is still refused, and 60 ms below is the first that starts
        // a drag.
        PressThenBeginDrag(dlg, dlg.m_orders, 59);
        EXPECT_FALSE(dlg.m_tree.IsDragging());
        EXPECT_FALSE(CImageList::IsDragging());
        // Releasing after a refused drag must not report a drag end, because none began.
        dlg.m_tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_TRUE(dlg.m_dragEnds.empty());

        // The helper presses again, so the time is measured from this press and does not add up
        // with the 59 ms before.
        PressThenBeginDrag(dlg, dlg.m_orders, 60);
        EXPECT_TRUE(dlg.m_tree.IsDragging());
        dlg.m_tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_FALSE(dlg.m_tree.IsDragging());
        EXPECT_EQ(std::vector<WPARAM>{IDC_TREE}, dlg.m_dragEnds);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(XTreeCtrl, RestingOverACollapsedNodeExpandsItOnlyDuringADrag)
{
    CDlgTreeGrid dialog;
    ModalDriver driver;
    driver.Expect(kTreeGridDialog, [](DialogDriver& d) {
        using namespace platform::testing;
        CDlgTreeGrid& dlg = Dialog(d);
        // The same move without a drag comes first, to show that resting the pointer alone opens
        // nothing.
        MoveTreeDrag(d, IDC_TREE, dlg.m_views);
        d.ProcessEvents(); // the hover timer fires
        // The mask drops any other state bits the call may return.
        EXPECT_FALSE(dlg.m_tree.GetItemState(dlg.m_views, TVIS_EXPANDED) & TVIS_EXPANDED);

        StartTreeDrag(d, IDC_TREE, dlg.m_orders);
        ASSERT_TRUE(dlg.m_tree.IsDragging());
        MoveTreeDrag(d, IDC_TREE, dlg.m_views);
        d.ProcessEvents();
        EXPECT_TRUE(dlg.m_tree.GetItemState(dlg.m_views, TVIS_EXPANDED) & TVIS_EXPANDED);
        // Ends the drag before the dialog closes, so that no drag state is carried into the next
        // test.
        DropTreeDrag(d, IDC_TREE, dlg.m_views);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(XTreeCtrl, ScrollsFasterTheFartherThePointerIsBeyondTheEdge)
{
    struct Case {
        int distance;
        int every; // scrolls on every n-th tick
    };
    // The cases fit 6 minus distance / 20 in whole numbers, but never less than 1. For 45 that is
    // 6 - 2 = 4, so every fourth tick scrolls; for 99 it is 6 - 4 = 2; for 400 the lower limit of
    // 1 applies and each tick scrolls.
    const Case cases[] = {{0, 6}, {19, 6}, {20, 5}, {45, 4}, {60, 3}, {99, 2}, {100, 1}, {400, 1}};
    for (const Case& c : cases) {
        // Twelve ticks cover two full rounds of the slowest rate, one scroll in six.
        for (int tick = 1; tick <= 12; ++tick)
            EXPECT_EQ(tick % c.every == 0, CXTreeCtrl::ScrollsOnTick(tick, c.distance))
                << "distance " << c.distance << " tick " << tick;
    }
}

TEST(OVGridCtrl, CellsListsChecksAndButtonsThroughTheWrapper)
{
    CDlgTreeGrid dialog;
    ModalDriver driver;
    driver.Expect(kTreeGridDialog, [](DialogDriver& d) {
        using namespace platform::testing;
        // Bound to COVGridCtrl, so the calls below use the wrapper's interface and not the
        // implementing class.
        COVGridCtrl& grid = Dialog(d).m_grid;
        grid.SetColumnCount(3);
        grid.SetRowCount(3);
        // Row 0 is the header and is counted, so three rows mean a header and two rows of data.
        EXPECT_EQ(3, grid.GetRowCount());
        grid.SetCellText(0, 0, L"字段");
        grid.SetCellText(1, 0, L"order_no");
        EXPECT_EQ(CString(L"order_no"), grid.GetCellText(1, 0));

        CStringArray kinds;
        kinds.Add(L"文本");
        kinds.Add(L"日期");
        EXPECT_TRUE(grid.SetCellList(1, 1, kinds));
        // Picks an entry of the list set just above, as a user would from the cell's drop-down.
        EditGridCell(d, IDC_GRID, 1, 1, L"日期");
        EXPECT_EQ(CString(L"日期"), grid.GetCellText(1, 1));

        grid.SetCellCheck(2, 2, TRUE, TRUE);
        // Starts at 0, so a nonzero value can only have come from the call.
        long checked = 0;
        grid.GetCellCheck(2, 2, &checked);
        EXPECT_NE(0, checked);

        // Adds the flag to those already set. Passing the flag alone would drop the others.
        grid.SetCellFlags(1, 0, grid.GetCellFlags(1, 0) | GRID_CELL_READONLY);
        EXPECT_TRUE(grid.GetCellFlags(1, 0) & GRID_CELL_READONLY);

        grid.PrepareButtonCell(1, 2);
        grid.SetCellButton(1, 2, L"设置...", 50, 1);
        PressGridButton(d, IDC_GRID, 1, 2);
        // The button stays pressed after the click until ReleaseCellButton is called, so whoever
        // handles a press also has to release it.
        EXPECT_TRUE(grid.GetCellButtonState(1, 2));
        grid.ReleaseCellButton(1, 2, FALSE);
        EXPECT_FALSE(grid.GetCellButtonState(1, 2));
        grid.ClearCurrentCell();

        // Clearing removes the data rows but keeps the header with its text, so the count falls
        // from 3 to 1 and not to 0.
        EXPECT_TRUE(grid.ClearRows());
        EXPECT_EQ(1, grid.GetRowCount());
        EXPECT_EQ(CString(L"字段"), grid.GetCellText(0, 0));
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

// The explorer counts a grid's rows as the grid does, its header with them,
// so that "row GRID N" names the last row and N + 1 the one "+" adds.
TEST(OVGridCtrl, TheExplorerCountsItsRowsWithTheHeader)
{
    CDlgTreeGrid dialog;
    ModalDriver driver;
    driver.Expect(kTreeGridDialog, [](DialogDriver& d) {
        COVGridCtrl& grid = Dialog(d).m_grid;
        grid.SetColumnCount(2);
        grid.SetRowCount(3);
        grid.SetCellText(0, 0, L"字段");
        grid.SetCellText(1, 0, L"order_no");
        grid.SetCellText(2, 0, L"amount");
        // The result is a snapshot, so it is taken after the rows have been filled.
        const std::vector<platform::testing::ExploredControl> controls = platform::testing::ExploreControls(d.Dialog());
        // The control is looked up by its id written in decimal, here "102".
        const auto found = std::find_if(controls.begin(), controls.end(),
                                        [](const auto& control) { return control.name == std::to_string(IDC_GRID); });
        // Stops the script before an iterator at the end would be dereferenced.
        ASSERT_NE(found, controls.end());
        EXPECT_EQ(grid.GetRowCount(), found->rows);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace
