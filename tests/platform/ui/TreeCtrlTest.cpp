// The tree view driven as a person would: what its owner hears; images,
// hit test, visible walk, scrolling and dragging.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/Snapshot.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TreeCtrl.h"
#include "tests/platform/TestData.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// Runs a tree control inside a modal dialog with scripted input, then checks what its owner is
// told, what the control reports and what it paints. CDlgTree fills the tree in OnInitDialog and
// turns selection, click and drag notifications into lines of a log, which the tests compare. The
// item handles stay null until the dialog is up, so scripts must read them while it is open. The
// later half swaps in CDragTree through the virtual Tree(); it carries a drag from press to
// release and reports the drop to its parent, CDlgDragTree, by message.
enum : int { IDC_TREE = 101 };
const DialogId kTreeDialog(9202);
const BitmapId kTreeImages(9202);
const CursorId kDragCursor(9202);

// TVS_SHOWSELALWAYS keeps the selection visible while another control has focus, the state the
// colour test puts the tree in. The Cancel button is what ends the modal loop, and it also serves
// as the place to move the focus to.
const DialogTemplate kTreeTemplate{kTreeDialog,
                                   L"树",
                                   200,
                                   120,
                                   DialogKind::Popup,
                                   {
                                       {ControlClass::TreeView,
                                        IDC_TREE,
                                        L"",
                                        {7, 7, 186, 70},
                                        TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
                                       {ControlClass::Button, IDCANCEL, L"取消", {143, 99, 50, 14}},
                                   }};
// A namespace-scope object, so the template is registered before the tests run. It must stay below
// kTreeTemplate: objects in one file are initialised in the order they are defined.
const DialogTemplateRegistration kTreeRegistration(kTreeTemplate);

// Stored as item data on one item. The tree hands item data back as lParam in its notifications,
// which is how OnSelChanging recognises that item without comparing handles.
constexpr DWORD_PTR kLocked = 99;
constexpr COLORREF kTreeSelection = RGB(10, 36, 106);

class CDlgTree : public CDialogEx {
public:
    CDlgTree() : CDialogEx(kTreeDialog) {}

    CTreeCtrl m_tree;
    CImageList m_images;
    HTREEITEM m_root = nullptr;
    HTREEITEM m_tables = nullptr;
    HTREEITEM m_orders = nullptr;
    HTREEITEM m_locked = nullptr;
    HTREEITEM m_views = nullptr;
    // Tests compare this whole list, so an unexpected notification fails them just as a missing
    // one does.
    std::vector<std::string> log;

protected:
    // The object that wraps the tree control.
    virtual CTreeCtrl& Tree() { return m_tree; }
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TREE, m_tree); }

    BOOL OnInitDialog() override
    {
        // Must come first: the base call runs the data exchange that attaches the tree object to
        // its window, and the calls below need that window.
        CDialogEx::OnInitDialog();
        m_images.Create(kTreeImages, 16, 0, RGB(255, 0, 255));
        // The tree is given a pointer to the list, so the list is a dialog member and not a local
        // of this method.
        Tree().SetImageList(&m_images, TVSIL_NORMAL);
        m_root = Tree().InsertItem(L"连接", 0, 0);
        // Image 1 is shown normally and image 2 while the item is selected; the image test reads
        // both numbers back.
        m_tables = Tree().InsertItem(L"表", 1, 2, m_root);
        m_views = Tree().InsertItem(L"视图", 1, 2, m_root);
        m_orders = Tree().InsertItem(L"orders", 3, 3, m_tables);
        m_locked = Tree().InsertItem(L"locked", 3, 3, m_tables);
        // TVI_FIRST puts this item ahead of the two inserted before it, giving customers, orders,
        // locked. The arrow key steps depend on that order: down from orders meets locked, up
        // meets customers.
        Tree().InsertItem(L"customers", 3, 3, m_tables, TVI_FIRST);
        Tree().SetItemData(m_orders, 7);
        Tree().SetItemData(m_locked, kLocked);
        // Opens the root alone. The tables folder stays closed, which the visible walk counts on.
        Tree().Expand(m_root, TVE_EXPAND);
        return TRUE;
    }

    // A null item becomes "-". The first selection therefore logs "changing ->orders": a dash for
    // no old item, then the separator, then the new one.
    std::string Text(HTREEITEM item) { return item ? m_tree.GetItemText(item).ToUtf8() : "-"; }

    afx_msg void OnSelChanging(NMHDR* header, LRESULT* result)
    {
        auto* info = reinterpret_cast<NMTREEVIEW*>(header);
        // Logged before the verdict, so a refused change still leaves its "changing" line but no
        // "changed" line after it. A nonzero result is what refuses the change.
        log.push_back("changing " + Text(info->itemOld.hItem) + ">" + Text(info->itemNew.hItem));
        // Items holding the lock cannot be chosen.
        *result = info->itemNew.lParam == static_cast<LPARAM>(kLocked) ? 1 : 0;
    }
    afx_msg void OnSelChanged(NMHDR* header, LRESULT*)
    {
        auto* info = reinterpret_cast<NMTREEVIEW*>(header);
        // Any action other than mouse or keyboard counts as the program, as when SelectItem is
        // called.
        const char* how = info->action == TVC_BYMOUSE ? "mouse" : info->action == TVC_BYKEYBOARD ? "key" : "program";
        log.push_back("changed " + Text(info->itemNew.hItem) + " by " + how);
    }
    afx_msg void OnBeginDrag(NMHDR* header, LRESULT*)
    {
        auto* info = reinterpret_cast<NMTREEVIEW*>(header);
        log.push_back("drag " + Text(info->itemNew.hItem) + " data " + std::to_string(info->itemNew.lParam));
    }
    afx_msg void OnRClick(NMHDR*, LRESULT*)
    {
        // The notification header holds no position, so the item is found from the cursor: screen
        // coordinates are turned into the tree's client coordinates, then hit tested.
        CPoint at;
        GetCursorPos(&at);
        m_tree.ScreenToClient(&at);
        UINT flags = 0;
        log.push_back("rclick " + Text(m_tree.HitTest(at, &flags)));
    }
    // No step expects this line, so clicks wrongly paired into a double click would break the
    // exact comparison of the log.
    afx_msg void OnDblClk(NMHDR*, LRESULT*) { log.push_back("dblclk"); }
    // The selected item in the designers' colours, with or without focus.
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result)
    {
        // Custom draw comes in stages. The answer to CDDS_PREPAINT asks for a call per item;
        // without it the item stage below would not arrive. In that stage the colours are changed
        // in the structure and the control then paints the item itself.
        auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
        *result = draw->nmcd.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
            reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec) == Tree().GetSelectedItem()) {
            draw->clrText = RGB(255, 255, 255);
            draw->clrTextBk = kTreeSelection;
        }
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgTree, CDialogEx)
ON_NOTIFY(TVN_SELCHANGING, IDC_TREE, &CDlgTree::OnSelChanging)
ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, &CDlgTree::OnSelChanged)
ON_NOTIFY(TVN_BEGINDRAG, IDC_TREE, &CDlgTree::OnBeginDrag)
ON_NOTIFY(NM_RCLICK, IDC_TREE, &CDlgTree::OnRClick)
ON_NOTIFY(NM_DBLCLK, IDC_TREE, &CDlgTree::OnDblClk)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_TREE, &CDlgTree::OnCustomDraw)
END_MESSAGE_MAP()

class TreeCtrlTest : public ::testing::Test {
protected:
    // The images have to be registered before DoModal, because OnInitDialog loads them.
    void SetUp() override
    {
        RegisterBitmapFile(kTreeImages, PlatformTestFile(L"tree-images.png"));
        RegisterCursorFile(kDragCursor, PlatformTestFile(L"drag-cursor.png"), CPoint(0, 0));
    }

    // The script is queued first, since DoModal does not return until the dialog closes. A failed
    // ASSERT inside a script returns from the script alone, so the Cancel click still follows and
    // the dialog does not stay open.
    void Run(const std::function<void(DialogDriver&)>& script)
    {
        ModalDriver driver;
        driver.Expect(kTreeDialog, [&](DialogDriver& d) {
            script(d);
            d.Click(IDCANCEL);
        });
        dialog.DoModal();
    }

    // The framework builds a new fixture for each test, so a test starts with an empty log and
    // null handles.
    CDlgTree dialog;
};

using Lines = std::vector<std::string>;

TEST_F(TreeCtrlTest, OwnerHearsWhatAPersonDoes)
{
    struct Step {
        const char* what;
        std::function<void(DialogDriver&)> act;
        Lines heard;
    };
    // The steps share one dialog and build on each other: the locked item is refused, so the next
    // two steps still start from orders. The lambdas look handles up when they run; copying a
    // handle here would store null, as the dialog is not open yet.
    const std::vector<Step> steps = {
        {"click an item inside a closed folder",
         [&](DialogDriver& d) { platform::testing::ClickTreeItem(d, IDC_TREE, dialog.m_orders); },
         {"changing ->orders", "changed orders by mouse"}},
        {"click the locked item: refused",
         [&](DialogDriver& d) { platform::testing::ClickTreeItem(d, IDC_TREE, dialog.m_locked); },
         {"changing orders>locked"}},
        {"arrow down from orders", [&](DialogDriver& d) { d.PressKey(VK_DOWN); }, {"changing orders>locked"}},
        {"arrow up",
         [&](DialogDriver& d) { d.PressKey(VK_UP); },
         {"changing orders>customers", "changed customers by key"}},
        {"the program selects",
         [&](DialogDriver&) { dialog.m_tree.SelectItem(dialog.m_views); },
         {"changing customers>视图", "changed 视图 by program"}},
        {"the program selects quietly",
         [&](DialogDriver&) { dialog.m_tree.SetItemState(dialog.m_root, TVIS_SELECTED, TVIS_SELECTED); },
         {}},
        {"right click an item",
         [&](DialogDriver& d) { platform::testing::RightClickTreeItem(d, IDC_TREE, dialog.m_tables); },
         {"rclick 表"}},
        {"start dragging an item",
         [&](DialogDriver& d) { platform::testing::StartTreeDrag(d, IDC_TREE, dialog.m_orders); },
         {"drag orders data 7"}},
    };
    Run([&](DialogDriver& d) {
        for (const Step& step : steps) {
            dialog.log.clear();
            step.act(d);
            // Lets queued events arrive before the comparison, so that they count for this step
            // and not the next.
            d.ProcessEvents();
            EXPECT_EQ(dialog.log, step.heard) << step.what;
        }
        // The quiet selection logged nothing, so this is the proof that it took effect. It also
        // shows that the right click and the drag left the selection alone.
        EXPECT_EQ(dialog.m_tree.GetSelectedItem(), dialog.m_root);
    });
}

TEST_F(TreeCtrlTest, WalksImagesHitTestAndScrolls)
{
    Run([&](DialogDriver& d) {
        CTreeCtrl& tree = dialog.m_tree;
        EXPECT_EQ(dialog.m_images.GetImageCount(), 4);
        int image = -1;
        int selected = -1;
        tree.GetItemImage(dialog.m_tables, image, selected);
        EXPECT_EQ(image, 1);
        EXPECT_EQ(selected, 2);

        // Family and visible walk: the tables folder is closed.
        EXPECT_EQ(tree.GetChildItem(dialog.m_tables),
                  platform::testing::FindTreeItem(d, IDC_TREE, L"连接/表/customers"));
        EXPECT_EQ(tree.GetNextSiblingItem(dialog.m_tables), dialog.m_views);
        EXPECT_EQ(tree.GetParentItem(dialog.m_orders), dialog.m_tables);
        std::vector<std::string> visible;
        // The walk goes down the rows in display order and ends on null. Children of a closed
        // folder are passed over, so six items give three lines.
        for (HTREEITEM item = tree.GetFirstVisibleItem(); item; item = tree.GetNextVisibleItem(item))
            visible.push_back(tree.GetItemText(item).ToUtf8());
        EXPECT_EQ(visible, (Lines{"连接", "表", "视图"}));
        EXPECT_EQ(tree.GetPrevVisibleItem(dialog.m_views), dialog.m_tables);
        tree.Expand(dialog.m_tables, TVE_EXPAND);
        EXPECT_EQ(tree.GetNextVisibleItem(dialog.m_tables),
                  platform::testing::FindTreeItem(d, IDC_TREE, L"连接/表/customers"));
        EXPECT_EQ(tree.GetItemState(dialog.m_tables, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));

        // Hit test: icon, label, right of the label, nowhere.
        CRect label;
        // TRUE asks for the rectangle of the text alone. The item has a rectangle because its
        // folder was expanded above, and the probes are measured from it, hence the ASSERT.
        ASSERT_TRUE(tree.GetItemRect(dialog.m_orders, &label, TRUE));
        struct Probe {
            CPoint at;
            HTREEITEM item;
            UINT flags;
        } probes[] = {
            {CPoint(label.left + 3, label.CenterPoint().y), dialog.m_orders, TVHT_ONITEMLABEL},
            {CPoint(label.left - 8, label.CenterPoint().y), dialog.m_orders, TVHT_ONITEMICON},
            {CPoint(label.right + 20, label.CenterPoint().y), dialog.m_orders, TVHT_ONITEMRIGHT},
        };
        for (const Probe& probe : probes) {
            UINT flags = 0;
            EXPECT_EQ(tree.HitTest(probe.at, &flags), probe.item);
            EXPECT_EQ(flags, probe.flags) << probe.at.x;
        }
        CRect client;
        tree.GetClientRect(&client);
        UINT flags = 0;
        // Six rows are open at this point, which leaves empty space near the bottom edge. This
        // check has to stay ahead of the insertions below, which would fill that space.
        EXPECT_EQ(tree.HitTest(CPoint(5, client.bottom - 2), &flags), nullptr);
        EXPECT_EQ(flags, static_cast<UINT>(TVHT_NOWHERE));

        // One line down moves the first visible item by one.
        for (int i = 0; i < 20; ++i)
            tree.InsertItem(L"more", 3, 3, dialog.m_views);
        // With twenty more children open there are 26 rows, more than the tree can show, so there
        // is something to scroll.
        tree.Expand(dialog.m_views, TVE_EXPAND);
        HTREEITEM top = tree.GetFirstVisibleItem();
        tree.SendMessage(WM_VSCROLL, SB_LINEDOWN);
        EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetNextVisibleItem(top));
        tree.SendMessage(WM_VSCROLL, SB_LINEUP);
        EXPECT_EQ(tree.GetFirstVisibleItem(), top);
    });
}

TEST_F(TreeCtrlTest, SelectedItemDrawnInOwnersColoursWithoutFocus)
{
    Run([&](DialogDriver& d) {
        platform::testing::ClickTreeItem(d, IDC_TREE, dialog.m_views);
        // Moves the focus off the tree so that the row is painted in its unfocused state.
        d.Focus(IDCANCEL);
        CRect selected;
        CRect other;
        // FALSE gives the whole row instead of the text. The sampled point lies near the row's
        // right end, away from the short label, so it shows background colour.
        dialog.m_tree.GetItemRect(dialog.m_views, &selected, FALSE);
        dialog.m_tree.GetItemRect(dialog.m_tables, &other, FALSE);
        EXPECT_EQ(platform::testing::PixelAt(dialog.m_tree, CPoint(selected.right - 6, selected.top + 2)),
                  kTreeSelection);
        EXPECT_NE(platform::testing::PixelAt(dialog.m_tree, CPoint(other.right - 6, other.top + 2)), kTreeSelection);
    });
}

TEST_F(TreeCtrlTest, DragImageDropHighlightAndCursor)
{
    Run([&](DialogDriver&) {
        CTreeCtrl& tree = dialog.m_tree;
        // The caller owns the list that CreateDragImage returns.
        std::unique_ptr<CImageList> drag(tree.CreateDragImage(dialog.m_orders));
        ASSERT_TRUE(drag);
        EXPECT_EQ(drag->GetImageCount(), 1);
        // The drag calls below are static and share one drag state for the whole program, so the
        // test must end the drag before it finishes.
        EXPECT_TRUE(drag->BeginDrag(0, CPoint(0, 0)));
        EXPECT_TRUE(CImageList::DragEnter(&dialog, CPoint(10, 10)));
        CImageList::DragMove(CPoint(30, 40));
        EXPECT_TRUE(CImageList::IsDragging());
        EXPECT_EQ(CImageList::DragPosition(), CPoint(30, 40));

        tree.SelectDropTarget(dialog.m_views);
        EXPECT_EQ(tree.GetDropHilightItem(), dialog.m_views);
        EXPECT_EQ(tree.GetItemState(dialog.m_views, TVIS_DROPHILITED), static_cast<UINT>(TVIS_DROPHILITED));
        HCURSOR cursor = AfxLoadCursor(kDragCursor);
        ASSERT_NE(cursor, nullptr);
        SetCursor(cursor);
        EXPECT_EQ(GetCursor(), cursor);

        CImageList::DragLeave(&dialog);
        CImageList::EndDrag();
        // The highlight belongs to the tree and not to the drag image, so ending the drag does not
        // clear it.
        tree.SelectDropTarget(nullptr);
        SetCursor(nullptr);
        EXPECT_FALSE(CImageList::IsDragging());
        EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
        // Deleting the drop target clears it as well.
        tree.SelectDropTarget(dialog.m_orders);
        // Deletes the parent of the highlighted item: orders goes along with its folder, and the
        // highlight must not keep a handle to it.
        tree.DeleteItem(dialog.m_tables);
        EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
        EXPECT_EQ(AfxLoadCursor(CursorId(1)), nullptr);
    });
}

} // namespace

namespace {

// wParam carries the dragged item and lParam the item under the pointer at release.
constexpr UINT WM_TREE_DROPPED = 5128;

// A tree that lets a person drag an item onto another, as the designers'
// drag trees do: the drag image follows the pointer, the item under it is
// highlighted, and the drop is reported to the owner.
class CDragTree : public CTreeCtrl {
public:
    std::unique_ptr<CImageList> dragImage;
    // Doubles as the drag flag: null means no drag is running, and the move and release handlers
    // return early on it.
    HTREEITEM dragged = nullptr;
    std::vector<std::string> log;
    int moves = 0;
    unsigned long pressedAt = 0;

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point)
    {
        // Stamped before Default(), because the control's own handling of the press can lead to
        // OnBeginDrag, which reads this time. For a begin 40 ms after the press, OnBeginDrag
        // returns with dragged still null, and the moves and the release that follow are ignored.
        pressedAt = GetTickCount();
        Default();
        (void)flags;
        (void)point;
    }
    afx_msg void OnBeginDrag(NMHDR* header, LRESULT*)
    {
        // A drag that follows the press too soon is a slip of the hand.
        if (GetTickCount() - pressedAt < 60)
            return;
        dragged = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
        dragImage.reset(CreateDragImage(dragged));
        dragImage->BeginDrag(0, CPoint(0, 0));
        CImageList::DragEnter(this, reinterpret_cast<NMTREEVIEW*>(header)->ptDrag);
        // With the capture held, moves and the release still reach this tree when the pointer
        // leaves its window.
        SetCapture();
        SetCursor(AfxLoadCursor(kDragCursor));
        log.push_back("begin " + GetItemText(dragged).ToUtf8());
    }
    afx_msg void OnMouseMove(UINT, CPoint point)
    {
        // Counted before the early return, so moves outside a drag are included.
        ++moves;
        if (!dragged)
            return;
        CImageList::DragMove(point);
        HTREEITEM target = HitTest(point);
        // Over empty space the target is null, which removes the highlight, and the log shows "-".
        SelectDropTarget(target);
        log.push_back("over " + (target ? GetItemText(target).ToUtf8() : std::string("-")));
    }
    afx_msg void OnLButtonUp(UINT, CPoint point)
    {
        if (!dragged)
            return;
        // The drag image, capture, cursor and highlight are all undone before the owner hears of
        // the drop, so its handler runs with the drag visuals gone.
        CImageList::DragLeave(this);
        CImageList::EndDrag();
        ReleaseCapture();
        SetCursor(nullptr);
        HTREEITEM target = HitTest(point);
        SelectDropTarget(nullptr);
        // SendMessage returns after the owner has handled the drop, so dragged is still set during
        // the call and is cleared afterwards.
        GetParent()->SendMessage(WM_TREE_DROPPED, reinterpret_cast<WPARAM>(dragged), reinterpret_cast<LPARAM>(target));
        dragged = nullptr;
    }

    DECLARE_MESSAGE_MAP()
};

// The tree notifies its parent when a drag begins; the reflect entry brings that notification back
// to the tree's own handler.
BEGIN_MESSAGE_MAP(CDragTree, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, &CDragTree::OnBeginDrag)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class CDlgDragTree : public CDlgTree {
public:
    CDragTree m_dragTree;
    std::string dropped;

protected:
    // The base OnInitDialog fills the tree through this override, so the same items and images end
    // up in m_dragTree.
    CTreeCtrl& Tree() override { return m_dragTree; }
    // Does not call the base version, which would bind m_tree to the same control.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TREE, m_dragTree); }
    BOOL OnInitDialog() override
    {
        CDlgTree::OnInitDialog();
        // Opens the folder so that orders has a row to be dragged from.
        m_dragTree.Expand(m_tables, TVE_EXPAND);
        return TRUE;
    }
    afx_msg LRESULT OnDropped(WPARAM item, LPARAM target)
    {
        dropped = m_dragTree.GetItemText(reinterpret_cast<HTREEITEM>(item)).ToUtf8() + " onto " +
                  m_dragTree.GetItemText(reinterpret_cast<HTREEITEM>(target)).ToUtf8();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgDragTree, CDlgTree)
ON_MESSAGE(WM_TREE_DROPPED, &CDlgDragTree::OnDropped)
END_MESSAGE_MAP()

TEST(TreeDragTest, PersonDragsAnItemOntoAnother)
{
    // This test does not use the TreeCtrlTest fixture, so it registers the images itself.
    RegisterBitmapFile(kTreeImages, PlatformTestFile(L"tree-images.png"));
    RegisterCursorFile(kDragCursor, PlatformTestFile(L"drag-cursor.png"), CPoint(0, 0));
    CDlgDragTree dialog;
    ModalDriver driver;
    driver.Expect(kTreeDialog, [&](DialogDriver& d) {
        using namespace platform::testing;
        CDragTree& tree = dialog.m_dragTree;
        StartTreeDrag(d, IDC_TREE, dialog.m_orders);
        EXPECT_GT(tree.pressedAt, 0u); // the press reached the tree's own handler
        EXPECT_TRUE(CImageList::IsDragging());
        EXPECT_EQ(GetCursor(), AfxLoadCursor(kDragCursor));
        MoveTreeDrag(d, IDC_TREE, dialog.m_views);
        EXPECT_EQ(tree.GetDropHilightItem(), dialog.m_views);
        DropTreeDrag(d, IDC_TREE, dialog.m_views);
        // Two moves give a single "over" line: the first one set off the drag and came while
        // dragged was still null.
        EXPECT_EQ(tree.log, (std::vector<std::string>{"begin orders", "over 视图"}));
        EXPECT_EQ(dialog.dropped, "orders onto 视图");
        EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
        EXPECT_FALSE(CImageList::IsDragging());
        EXPECT_EQ(GetCursor(), nullptr);
        // No selection came with the drag.
        EXPECT_EQ(tree.GetSelectedItem(), nullptr);
        // Every move reached the tree's own handler, the one that began the
        // drag included.
        EXPECT_EQ(tree.moves, 2);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace
