// The tree view over a QTreeWidget; a handle is the item's pointer.

#include "platform/ui/TreeCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <utility>

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/ImageSupport.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::NotifyParent;
using platform::ui::ToQString;

// Runs a native-style tree control on top of a Qt tree widget, so that callers work with handles
// and notification codes while Qt keeps the items. CTreeCtrl methods find the widget through
// Tree(), turn a handle back into an item pointer and change or read it there. Input takes the
// other way: TreeViewWidget catches mouse, key and paint events and sends them to the owner
// through NotifyParent. The two sides share the widget's programmatic flag, which Quiet holds true
// while code changes the tree, so that the Qt signals caused by it are not reported as a person's
// doing. The four constants are markers and not items, so a handle must be tested for them before
// it is dereferenced.
const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));
const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD));

namespace {

// Roles under which each item carries its own values next to the text and icon that Qt manages.
// They start above Qt::UserRole to stay clear of the roles Qt uses itself.
constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;
constexpr int kDropRole = Qt::UserRole + 4;

// A handle is the item's address and nothing more, so it stays usable only while the item lives. A
// null item gives a null handle, which callers rely on to say "no such item".
HTREEITEM Handle(QTreeWidgetItem* item)
{
    return reinterpret_cast<HTREEITEM>(item);
}
QTreeWidgetItem* ItemOf(HTREEITEM handle)
{
    return reinterpret_cast<QTreeWidgetItem*>(handle);
}

// Fills the record that goes into notifications and into GetItem. A null item, such as the old
// selection when there was none, gives a null hItem and zeros for the item's values. The state
// field stays 0 here; GetItem fills it in afterwards.
TVITEM Describe(QTreeWidgetItem* item)
{
    TVITEM info;
    info.mask = TVIF_PARAM | TVIF_STATE;
    info.hItem = Handle(item);
    if (item) {
        info.lParam = static_cast<LPARAM>(item->data(0, kDataRole).toLongLong());
        info.iImage = item->data(0, kImageRole).toInt();
        info.iSelectedImage = item->data(0, kSelectedImageRole).toInt();
        // A yes-or-no flag, not a number: an item with five children still gives 1.
        info.cChildren = item->childCount() > 0 ? 1 : 0;
    }
    return info;
}

class TreeViewWidget : public QTreeWidget {
public:
    explicit TreeViewWidget(QWidget* parent) : QTreeWidget(parent)
    {
        setHeaderHidden(true);
        // The owner hears every move over the tree, with a button down or not.
        viewport()->setMouseTracking(true);
        setColumnCount(1);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setDragEnabled(false);
        setUniformRowHeights(true);
        setIconSize(QSize(16, 16));
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        header()->setStretchLastSection(true);
        // The delegate calls back into AskColors for the colours of an item, which is how the drop
        // highlight and the owner's colours reach the painting.
        setItemDelegate(new platform::ui::CustomDrawDelegate(
            this,
            [this](const QModelIndex& index, const QStyleOptionViewItem& option) { return AskColors(index, option); }));
        connect(this, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) { OnCurrentChanged(current, previous); });
        connect(this, &QTreeWidget::itemExpanded, this,
                [this](QTreeWidgetItem* item) { NotifyExpanded(item, TVE_EXPAND); });
        connect(this, &QTreeWidget::itemCollapsed, this,
                [this](QTreeWidgetItem* item) { NotifyExpanded(item, TVE_COLLAPSE); });
    }

    // Image lists are held by plain pointer and are not deleted by the widget, so a list has to
    // outlive its use here.
    CImageList* images = nullptr;
    CImageList* stateImages = nullptr;
    // Null or an item still in the tree. DeleteItem and DeleteAllItems reset it before the item
    // goes, since AskColors compares against it and GetDropHilightItem hands it out.
    QTreeWidgetItem* dropTarget = nullptr;
    // True while code, not a person, changes the tree; OnCurrentChanged and NotifyExpanded then
    // stay silent. Set it through Quiet so that it is put back on every way out.
    bool programmatic = false;
    // The cause reported with a selection change that Qt starts. It is TVC_BYKEYBOARD only while
    // keyPressEvent runs the view's own handling.
    UINT action = TVC_UNKNOWN;
    bool customDrawItems = false;

    // Shows the selected image for the current item and the normal one for others, so it has to be
    // called after the current item has changed, for the old item as well as the new one. Without
    // an image list the icon is left as it is.
    void RefreshIcon(QTreeWidgetItem* item)
    {
        if (!item || !images)
            return;
        int index = item->data(0, item == currentItem() ? kSelectedImageRole : kImageRole).toInt();
        // Setting an icon counts as an item change; blocking the widget's signals keeps it from
        // being announced. The model's signals are separate, so the view still repaints.
        QSignalBlocker quiet(this);
        item->setIcon(0, QIcon(platform::ui::ImageAt(images, index)));
    }

    void RefreshAllIcons()
    {
        for (QTreeWidgetItemIterator it(this); *it; ++it)
            RefreshIcon(*it);
    }

    // Selects `item` as the owner sees it: asks first, then reports.
    bool Select(QTreeWidgetItem* item, UINT how)
    {
        QTreeWidgetItem* previous = currentItem();
        if (item == previous)
            return true;
        if (Notify(TVN_SELCHANGING, how, previous, item) != 0)
            return false;
        {
            // Without this, the change would also arrive at OnCurrentChanged and the owner would
            // be asked and told a second time. The scope ends before TVN_SELCHANGED, so what the
            // owner does in response is not silenced by it.
            Quiet quiet(this);
            SetCurrent(item);
        }
        RefreshIcon(previous);
        RefreshIcon(item);
        Notify(TVN_SELCHANGED, how, previous, item);
        return true;
    }

    void SetCurrent(QTreeWidgetItem* item)
    {
        if (item) {
            setCurrentItem(item);
        } else {
            // Qt keeps the selection and the current item as two separate things. Both are
            // cleared, as GetSelectedItem and RefreshIcon look at the current item while the
            // highlight follows the selection.
            clearSelection();
            setCurrentItem(nullptr);
        }
    }

    // Sends one selection notification and returns the owner's answer. The header is the first
    // member of the structure, so the receiver can cast it back to NMTREEVIEW and read both items.
    LRESULT Notify(UINT code, UINT how, QTreeWidgetItem* before, QTreeWidgetItem* after)
    {
        NMTREEVIEW info;
        info.action = how;
        info.itemOld = Describe(before);
        info.itemNew = Describe(after);
        return NotifyParent(this, code, info.hdr);
    }

    // Remembers the former value instead of simply writing false at the end, so scopes can nest:
    // an inner one restores true and only the outermost one restores false.
    struct Quiet {
        explicit Quiet(TreeViewWidget* tree) : m_tree(tree), m_was(tree->programmatic) { tree->programmatic = true; }
        ~Quiet() { m_tree->programmatic = m_was; }
        TreeViewWidget* m_tree;
        bool m_was;
    };

protected:
    void paintEvent(QPaintEvent* event) override
    {
        NMTVCUSTOMDRAW draw;
        draw.nmcd.dwDrawStage = CDDS_PREPAINT;
        // The owner is asked once per paint whether it wants to colour single items. This must
        // come before the base class paints, because AskColors reads the flag for each item drawn
        // during that call.
        customDrawItems = (NotifyParent(this, NM_CUSTOMDRAW, draw.nmcd.hdr) & CDRF_NOTIFYITEMDRAW) != 0;
        QTreeWidget::paintEvent(event);
    }

    // The selection follows a left click on an item once the button is
    // released without a drag; a right click selects nothing (the owner
    // hit-tests). Presses on the expand buttons are the view's own.
    void mousePressEvent(QMouseEvent* event) override
    {
        QPoint at = event->position().toPoint();
        QTreeWidgetItem* item = itemAt(at);
        m_pressItem = nullptr;
        m_dragStarted = false;
        // Left of the item's rectangle lie the indent and the expand button. The view handles such
        // a press, and m_pressItem stays null, so the release does not call Select and no drag can
        // begin from here.
        if (item && at.x() < visualItemRect(item).left()) {
            QTreeWidget::mousePressEvent(event);
            return;
        }
        setFocus(Qt::MouseFocusReason);
        if (event->button() == Qt::LeftButton) {
            // Remembered for the two possible outcomes: mouseMoveEvent may turn the press into a
            // drag, or mouseReleaseEvent may turn it into a selection. It is null when the press
            // hit empty space.
            m_pressItem = item;
            m_pressPoint = at;
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // A drag begins once the pointer is 4 pixels away, counting horizontal and vertical
        // distance together: 2 right and 2 down starts it, 3 right alone does not. m_dragStarted
        // limits this to one TVN_BEGINDRAG for a press.
        if ((event->buttons() & Qt::LeftButton) && m_pressItem && !m_dragStarted &&
            (event->position().toPoint() - m_pressPoint).manhattanLength() >= 4) {
            m_dragStarted = true;
            NMTREEVIEW info;
            info.action = 0;
            info.itemNew = Describe(m_pressItem);
            // Mouse positions arrive relative to the viewport, while the owner works in
            // coordinates of the whole control. The point sent is where the button went down, not
            // where the pointer is now.
            QPoint client = mapFromGlobal(viewport()->mapToGlobal(m_pressPoint));
            info.ptDrag = CPoint(client.x(), client.y());
            NotifyParent(this, TVN_BEGINDRAG, info.hdr);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Cleared first, so that none of the early returns below leaves an old press behind.
        QTreeWidgetItem* pressed = std::exchange(m_pressItem, nullptr);
        // A double click reaches the widget as press, release, double click, release. The first
        // release sends NM_CLICK; this drops the last one, so NM_DBLCLK is not followed by another
        // click.
        if (std::exchange(m_doubleClicked, false))
            return;
        // The end of a drag is the owner's (it holds the capture): no click.
        if (std::exchange(m_dragStarted, false))
            return;
        // The button must come up over the item it went down on. The selection is settled before
        // NM_CLICK is sent, so a click handler that asks for the selected item gets the new one
        // unless the owner refused it.
        if (pressed && event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) == pressed)
            Select(pressed, TVC_BYMOUSE);
        NMHDR header;
        NotifyParent(this, event->button() == Qt::RightButton ? UINT(NM_RCLICK) : UINT(NM_CLICK), header);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        // The view would make its first item current; a tree gaining the
        // focus selects nothing.
        bool hadCurrent = currentItem() != nullptr;
        {
            // Covers both the view's own choice of a first item and its removal, so the owner
            // hears of neither. An item that was current before the focus came is kept.
            Quiet quiet(this);
            QTreeWidget::focusInEvent(event);
            if (!hadCurrent && currentItem())
                SetCurrent(nullptr);
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseDoubleClickEvent(event);
        // Tells the next mouseReleaseEvent that its release belongs to this double click.
        m_doubleClicked = true;
        NMHDR header;
        NotifyParent(this, NM_DBLCLK, header);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        NMTVKEYDOWN info;
        info.wVKey = static_cast<unsigned short>(platform::ui::VirtualKeyOf(event->key()));
        // The owner hears of the key before the view acts on it, so the selection it sees is still
        // the one from before an arrow key. Its answer is not used: the view gets the key in
        // either case.
        NotifyParent(this, TVN_KEYDOWN, info.hdr);
        // Qt reports a changed current item from inside the call below, so the cause has to be set
        // around it and reset straight after.
        action = TVC_BYKEYBOARD;
        QTreeWidget::keyPressEvent(event);
        action = TVC_UNKNOWN;
    }

private:
    // Handles selection changes that Qt itself makes, such as those by arrow keys. Unlike in
    // Select, the current item has already moved when the owner is asked, so a refusal has to move
    // it back.
    void OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
    {
        if (programmatic)
            return;
        // A person moved the selection: ask, and put it back when refused.
        if (Notify(TVN_SELCHANGING, action, previous, current) != 0) {
            // Moving back changes the current item again. Without the flag the owner would be
            // asked about the return as well.
            Quiet quiet(this);
            SetCurrent(previous);
            return;
        }
        RefreshIcon(previous);
        RefreshIcon(current);
        Notify(TVN_SELCHANGED, action, previous, current);
    }

    // Sends TVN_ITEMEXPANDED with the direction in action and the item in itemNew. Expand,
    // EnsureVisible and SetItemState run under Quiet, so their changes do not get this far.
    void NotifyExpanded(QTreeWidgetItem* item, UINT how)
    {
        if (programmatic)
            return;
        NMTREEVIEW info;
        info.action = how;
        info.itemNew = Describe(item);
        NotifyParent(this, TVN_ITEMEXPANDED, info.hdr);
    }

    // Gives the text and background colours for one item while it is painted. The drop target
    // comes first and takes the palette's highlight colours without asking the owner; with no
    // item-level drawing requested, the result is an empty Colors.
    platform::ui::CustomDrawDelegate::Colors AskColors(const QModelIndex& index, const QStyleOptionViewItem& option)
    {
        QTreeWidgetItem* item = itemFromIndex(index);
        if (item && item == dropTarget)
            return {platform::ui::FromQColor(palette().color(QPalette::HighlightedText)),
                    platform::ui::FromQColor(palette().color(QPalette::Highlight))};
        if (!customDrawItems || !item)
            return {};
        NMTVCUSTOMDRAW draw;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(Handle(item));
        draw.nmcd.uItemState = (option.state & QStyle::State_Selected) ? static_cast<UINT>(CDIS_SELECTED) : 0u;
        draw.nmcd.lItemlParam = static_cast<LPARAM>(item->data(0, kDataRole).toLongLong());
        // Depth is the number of parents: 0 for a top-level item, 2 for a grandchild of one.
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            ++draw.iLevel;
        // The owner writes its colours into this same structure, so they are read only after the
        // call. Fields it leaves alone keep CLR_DEFAULT.
        NotifyParent(this, NM_CUSTOMDRAW, draw.nmcd.hdr);
        return {draw.clrText, draw.clrTextBk};
    }

    QTreeWidgetItem* m_pressItem = nullptr;
    QPoint m_pressPoint;
    bool m_dragStarted = false;
    bool m_doubleClicked = false;
};

// Gives null when the window has no widget yet or one of another kind. That is why the methods
// below test the result before doing anything else.
TreeViewWidget* Tree(const CWnd* wnd)
{
    return dynamic_cast<TreeViewWidget*>(wnd->GetWidget());
}

QWidget* CreateTreeView(const ControlTemplate& control, QWidget* parent)
{
    auto* tree = new TreeViewWidget(parent);
    // Qt has a single switch for the expand controls of top-level items, so either of the two
    // styles turns it on.
    tree->setRootIsDecorated((control.style & TVS_LINESATROOT) != 0 || (control.style & TVS_HASBUTTONS) != 0);
    return tree;
}

// Being a namespace-scope object, it is set up without any explicit call and hands over two
// factories for this control class: one for the Qt widget and one for the CTreeCtrl object.
const ControlClassRegistration kTreeView(ControlClass::TreeView,
                                         {CreateTreeView, [] { return std::make_unique<CTreeCtrl>(); }});

// Null is not special, so callers that need a real item test for it separately. SelectItem and
// SelectDropTarget let null through on purpose, where it means "none".
bool IsSpecial(HTREEITEM handle)
{
    return handle == TVI_ROOT || handle == TVI_FIRST || handle == TVI_LAST || handle == TVI_SORT;
}

} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(L"SysTreeView32", L"", style, rect, parent, id);
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int kind)
{
    auto* tree = Tree(this);
    if (!tree)
        return nullptr;
    // A reference to the chosen slot, so reading the old list and storing the new one work on the
    // same field. Any kind other than TVSIL_STATE means the normal list.
    CImageList*& slot = kind == TVSIL_STATE ? tree->stateImages : tree->images;
    CImageList* previous = slot;
    slot = images;
    tree->RefreshAllIcons();
    // The replaced list is returned and not deleted; what becomes of it is up to the caller.
    return previous;
}

CImageList* CTreeCtrl::GetImageList(int kind) const
{
    auto* tree = Tree(this);
    if (!tree)
        return nullptr;
    return kind == TVSIL_STATE ? tree->stateImages : tree->images;
}

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(text, 0, 0, parent, after);
}

// The parent must be TVI_ROOT, null or a living item. The tree takes ownership of the new item,
// whose data starts at 0 until SetItemData is called.
HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    auto* tree = Tree(this);
    if (!tree)
        return nullptr;
    TreeViewWidget::Quiet quiet(tree);
    auto* item = new QTreeWidgetItem(QStringList(ToQString(text)));
    item->setData(0, kDataRole, QVariant::fromValue<qlonglong>(0));
    item->setData(0, kImageRole, image);
    item->setData(0, kSelectedImageRole, selectedImage);
    // Qt keeps top-level items under an invisible root item, which lets the code below treat them
    // like the children of any other item.
    QTreeWidgetItem* owner = (parent == TVI_ROOT || parent == nullptr) ? tree->invisibleRootItem() : ItemOf(parent);
    // The end of the list is the default. It serves TVI_LAST and null, and also an "after" item
    // that is not a child of this parent.
    int position = owner->childCount();
    if (after == TVI_FIRST) {
        position = 0;
    } else if (after == TVI_SORT) {
        position = platform::ui::SortedPosition(owner->childCount(), item->text(0),
                                                [&](int i) { return owner->child(i)->text(0); });
    } else if (!IsSpecial(after) && after) {
        // With "after" at index 2 the new item goes to 3. For an item under another parent the
        // index is -1 and the new one is appended.
        int index = owner->indexOfChild(ItemOf(after));
        if (index >= 0)
            position = index + 1;
    }
    owner->insertChild(position, item);
    tree->RefreshIcon(item);
    return Handle(item);
}

// Removes the item with everything below it, so the handles of its descendants become invalid too.
// TVI_ROOT empties the whole tree.
BOOL CTreeCtrl::DeleteItem(HTREEITEM handle)
{
    auto* tree = Tree(this);
    if (!tree || !handle)
        return FALSE;
    if (handle == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* item = ItemOf(handle);
    // Walks up from the current item to see whether it is the deleted item or lies below it. With
    // A over B over C and C current, deleting A is found on the third step.
    bool selectedInside = false;
    for (QTreeWidgetItem* walk = tree->currentItem(); walk; walk = walk->parent())
        selectedInside = selectedInside || walk == item;
    // The same walk for the drop target, which would otherwise point at freed memory after the
    // delete.
    for (QTreeWidgetItem* walk = tree->dropTarget; walk; walk = walk->parent()) {
        if (walk == item)
            tree->dropTarget = nullptr;
    }
    {
        TreeViewWidget::Quiet quiet(tree);
        // Clearing the selection before the delete means the current item is not one that is being
        // destroyed. It happens silently: no TVN_SELCHANGED is sent.
        if (selectedInside)
            tree->SetCurrent(nullptr);
        // The item's destructor takes it out of the tree and deletes its children.
        delete item;
    }
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    auto* tree = Tree(this);
    if (!tree)
        return FALSE;
    TreeViewWidget::Quiet quiet(tree);
    tree->dropTarget = nullptr;
    tree->clear();
    return TRUE;
}

// Counts items at all depths, collapsed branches included, by walking the whole tree, so the cost
// grows with its size.
UINT CTreeCtrl::GetCount() const
{
    auto* tree = Tree(this);
    UINT count = 0;
    if (tree) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ++count;
    }
    return count;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return (Tree(this) && item && !IsSpecial(item)) ? FromQString(ItemOf(item)->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const wchar_t* text)
{
    if (!Tree(this) || !item || IsSpecial(item))
        return FALSE;
    ItemOf(item)->setText(0, ToQString(text));
    return TRUE;
}

// Returns 0 for an unusable handle, which cannot be told apart from a stored 0.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    if (!Tree(this) || !item || IsSpecial(item))
        return 0;
    return static_cast<DWORD_PTR>(ItemOf(item)->data(0, kDataRole).toLongLong());
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    if (!Tree(this) || !item || IsSpecial(item))
        return FALSE;
    // Stored as a signed 64-bit number and cast back on reading. A 64-bit value with all bits set
    // is kept as -1 and comes back unchanged, so pointers survive the trip.
    ItemOf(item)->setData(0, kDataRole, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(data)));
    return TRUE;
}

// On failure the two output values are left untouched.
BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    if (!Tree(this) || !item || IsSpecial(item))
        return FALSE;
    image = ItemOf(item)->data(0, kImageRole).toInt();
    selectedImage = ItemOf(item)->data(0, kSelectedImageRole).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    auto* tree = Tree(this);
    if (!tree || !item || IsSpecial(item))
        return FALSE;
    ItemOf(item)->setData(0, kImageRole, image);
    ItemOf(item)->setData(0, kSelectedImageRole, selectedImage);
    tree->RefreshIcon(ItemOf(item));
    return TRUE;
}

// Builds the state from what the widget shows now; no state word is stored. An expanded bold item
// has 0x20 and 0x10, together 0x30, and a mask of TVIS_BOLD reduces that to 0x10.
UINT CTreeCtrl::GetItemState(HTREEITEM handle, UINT mask) const
{
    auto* tree = Tree(this);
    if (!tree || !handle || IsSpecial(handle))
        return 0;
    QTreeWidgetItem* item = ItemOf(handle);
    UINT state = 0;
    if (item == tree->currentItem() && item->isSelected())
        state |= TVIS_SELECTED;
    if (item == tree->dropTarget)
        state |= TVIS_DROPHILITED;
    if (item->isExpanded())
        state |= TVIS_EXPANDED;
    if (item->font(0).bold())
        state |= TVIS_BOLD;
    return state & mask;
}

// Only states named in the mask are touched. The whole method runs under Quiet, so neither
// selecting nor expanding in this way notifies the owner.
BOOL CTreeCtrl::SetItemState(HTREEITEM handle, UINT state, UINT mask)
{
    auto* tree = Tree(this);
    if (!tree || !handle || IsSpecial(handle))
        return FALSE;
    QTreeWidgetItem* item = ItemOf(handle);
    TreeViewWidget::Quiet quiet(tree);
    if (mask & TVIS_SELECTED) {
        QTreeWidgetItem* previous = tree->currentItem();
        // Taking the selected state from an item clears the selection only if that item is the
        // current one. If another item is current, it stays so.
        tree->SetCurrent((state & TVIS_SELECTED) ? item : (previous == item ? nullptr : previous));
        tree->RefreshIcon(previous);
        tree->RefreshIcon(item);
    }
    if (mask & TVIS_DROPHILITED)
        SelectDropTarget((state & TVIS_DROPHILITED) ? handle : nullptr);
    if (mask & TVIS_EXPANDED)
        item->setExpanded((state & TVIS_EXPANDED) != 0);
    if (mask & TVIS_BOLD) {
        QFont font = item->font(0);
        font.setBold((state & TVIS_BOLD) != 0);
        item->setFont(0, font);
    }
    return TRUE;
}

BOOL CTreeCtrl::GetItem(TVITEM* info) const
{
    if (!Tree(this) || !info || !info->hItem || IsSpecial(info->hItem))
        return FALSE;
    // The whole structure is overwritten below, so the caller's mask and handle are saved first.
    // The mask does not limit what is filled in; it is only handed back as it came.
    UINT mask = info->mask;
    HTREEITEM handle = info->hItem;
    *info = Describe(ItemOf(handle));
    info->mask = mask;
    info->state = GetItemState(handle, 0xFFFF);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    auto* tree = Tree(this);
    return tree && tree->topLevelItemCount() > 0 ? Handle(tree->topLevelItem(0)) : nullptr;
}

// Null and TVI_ROOT both stand for the invisible root, so the first child is then the first
// top-level item.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    auto* tree = Tree(this);
    if (!tree)
        return nullptr;
    if (!item || item == TVI_ROOT)
        return GetRootItem();
    return ItemOf(item)->childCount() > 0 ? Handle(ItemOf(item)->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    auto* tree = Tree(this);
    if (!tree || !item || IsSpecial(item))
        return nullptr;
    // A top-level item has no parent in Qt, so the invisible root item supplies its siblings.
    QTreeWidgetItem* owner = ItemOf(item)->parent() ? ItemOf(item)->parent() : tree->invisibleRootItem();
    int index = owner->indexOfChild(ItemOf(item));
    return index + 1 < owner->childCount() ? Handle(owner->child(index + 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    auto* tree = Tree(this);
    if (!tree || !item || IsSpecial(item))
        return nullptr;
    QTreeWidgetItem* owner = ItemOf(item)->parent() ? ItemOf(item)->parent() : tree->invisibleRootItem();
    int index = owner->indexOfChild(ItemOf(item));
    return index > 0 ? Handle(owner->child(index - 1)) : nullptr;
}

// A top-level item gives null and not TVI_ROOT, so a loop going upwards can simply end on null.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    if (!Tree(this) || !item || IsSpecial(item))
        return nullptr;
    return Handle(ItemOf(item)->parent());
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    if (!Tree(this) || !item)
        return FALSE;
    if (item == TVI_ROOT)
        return GetRootItem() != nullptr;
    return ItemOf(item)->childCount() > 0;
}

// One entry point for the walking methods. The item is ignored for the root, first visible, drop
// highlight and caret codes, which concern the tree as a whole.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code) {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(item);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(item);
    case TVGN_PARENT:
        return GetParentItem(item);
    case TVGN_CHILD:
        return GetChildItem(item);
    case TVGN_FIRSTVISIBLE:
        return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE:
        return GetNextVisibleItem(item);
    case TVGN_PREVIOUSVISIBLE:
        return GetPrevVisibleItem(item);
    case TVGN_DROPHILITE:
        return GetDropHilightItem();
    case TVGN_CARET:
        return GetSelectedItem();
    default:
        return nullptr;
    }
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    auto* tree = Tree(this);
    if (!tree || !item || IsSpecial(item))
        return FALSE;
    TreeViewWidget::Quiet quiet(tree);
    QTreeWidgetItem* target = ItemOf(item);
    // Toggling expands a collapsed item and collapses an expanded one. Any code other than
    // TVE_EXPAND and TVE_TOGGLE collapses.
    bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !target->isExpanded());
    target->setExpanded(expand);
    return TRUE;
}

// Goes through Select, so the owner can refuse, and FALSE then means the old selection stands. Use
// SetItemState to select without asking.
BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    auto* tree = Tree(this);
    if (!tree || IsSpecial(item))
        return FALSE;
    return tree->Select(ItemOf(item), TVC_UNKNOWN);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    auto* tree = Tree(this);
    // In Qt an item can be current without being selected, for instance after its selection was
    // cleared alone. Such an item does not count here.
    if (!tree || !tree->currentItem() || !tree->currentItem()->isSelected())
        return nullptr;
    return Handle(tree->currentItem());
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    auto* tree = Tree(this);
    if (!tree || !item || IsSpecial(item))
        return FALSE;
    // Parents opened on the way to the item are not reported with TVN_ITEMEXPANDED.
    TreeViewWidget::Quiet quiet(tree);
    for (QTreeWidgetItem* up = ItemOf(item)->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree->scrollToItem(ItemOf(item));
    return TRUE;
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const
{
    auto* tree = Tree(this);
    if (!tree)
        return nullptr;
    // Looks just inside the top left corner for the topmost row on screen. If nothing is there,
    // the first top-level item serves, and an empty tree gives null.
    QTreeWidgetItem* top = tree->itemAt(QPoint(2, 2));
    return Handle(top ? top : (tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr));
}

// Follows display order and skips the children of collapsed items, but is not bound to the part on
// screen: the item found may be scrolled out of view. After the last one comes null.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const
{
    auto* tree = Tree(this);
    if (!tree || !item || IsSpecial(item))
        return nullptr;
    return Handle(tree->itemBelow(ItemOf(item)));
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const
{
    auto* tree = Tree(this);
    if (!tree || !item || IsSpecial(item))
        return nullptr;
    return Handle(tree->itemAbove(ItemOf(item)));
}

UINT CTreeCtrl::GetVisibleCount() const
{
    auto* tree = Tree(this);
    if (!tree)
        return 0;
    int row = tree->fontMetrics().height() + 2;
    // The real row height replaces the guess from the font once there is an item to measure; rows
    // are uniform, so one is enough. The minimum of 1 prevents a division by zero when the
    // rectangle is empty. A viewport of 200 with rows of 18 gives 11, as a part row does not
    // count.
    if (tree->topLevelItemCount() > 0)
        row = std::max(1, tree->visualItemRect(tree->topLevelItem(0)).height());
    return static_cast<UINT>(tree->viewport()->height() / row);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    auto* tree = Tree(this);
    // Set before any return, so the caller has a defined answer also when nothing is hit.
    if (flags)
        *flags = TVHT_NOWHERE;
    if (!tree)
        return nullptr;
    // The caller's point is relative to the whole control, while Qt looks items up relative to the
    // viewport.
    QPoint at = tree->viewport()->mapFrom(tree, QPoint(point.x, point.y));
    QTreeWidgetItem* item = tree->viewport()->rect().contains(at) ? tree->itemAt(at) : nullptr;
    if (!item)
        return nullptr;
    if (flags) {
        QRect row = tree->visualItemRect(item);
        // With a row starting at 20, icons of 16 and a text 50 wide, the icon part ends at 40 and
        // the label at 98: x of 10 is indent, 30 icon, 60 label and 120 right of the item. Without
        // an image list the icon part has no width. The expand button counts as indent.
        // GetItemRect uses the same 4 and 8 pixels, so change them together.
        int iconRight = row.left() + (tree->images ? tree->iconSize().width() + 4 : 0);
        int labelRight = iconRight + tree->fontMetrics().horizontalAdvance(item->text(0)) + 8;
        if (at.x() < row.left())
            *flags = TVHT_ONITEMINDENT;
        else if (at.x() < iconRight)
            *flags = TVHT_ONITEMICON;
        else if (at.x() < labelRight)
            *flags = TVHT_ONITEMLABEL;
        else
            *flags = TVHT_ONITEMRIGHT;
    }
    return Handle(item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const
{
    auto* tree = Tree(this);
    if (!tree || !item || IsSpecial(item) || !rect)
        return FALSE;
    QRect row = tree->visualItemRect(ItemOf(item));
    // An item under a collapsed parent has no place on display and gives an empty rectangle, hence
    // FALSE. One that is merely scrolled away still has a rectangle, outside the viewport.
    if (!row.isValid())
        return FALSE;
    if (textOnly) {
        int left = row.left() + (tree->images ? tree->iconSize().width() + 4 : 0);
        row = QRect(left, row.top(), tree->fontMetrics().horizontalAdvance(ItemOf(item)->text(0)) + 8, row.height());
    }
    // Back from viewport to control coordinates, the reverse of HitTest. Right and bottom are
    // built from width and height because they lie one past the last pixel, whereas QRect's own
    // right() and bottom() name the last pixel.
    QPoint topLeft = tree->viewport()->mapTo(tree, row.topLeft());
    *rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + row.width(), topLeft.y() + row.height());
    return TRUE;
}

// Draws icon and text on a transparent picture and returns it in a new list, which the caller has
// to delete.
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item)
{
    auto* tree = Tree(this);
    if (!tree || !item || IsSpecial(item))
        return nullptr;
    QTreeWidgetItem* source = ItemOf(item);
    QFontMetrics metrics = tree->fontMetrics();
    // 20 pixels hold the 16-pixel icon and a gap, and 4 follow the text. A text 60 wide in a font
    // 15 high gives 84 by 18, since 18 is the least height.
    QSize size(20 + metrics.horizontalAdvance(source->text(0)) + 4, std::max(18, metrics.height() + 2));
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(0, (size.height() - 16) / 2, source->icon(0).pixmap(16, 16));
    painter.setPen(tree->palette().color(QPalette::Text));
    painter.drawText(QRect(20, 0, size.width() - 20, size.height()), Qt::AlignVCenter, source->text(0));
    // Painting has to be finished before the picture is copied into the list.
    painter.end();
    auto* list = new CImageList();
    list->Create(size.width(), size.height(), ILC_MASK, 1, 0);
    list->GetImpl()->images.push_back(picture);
    return list;
}

// Only stores the item and repaints; AskColors then draws the highlight. The selection stays as it
// is, nothing is sent to the owner, and null removes the highlight.
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item)
{
    auto* tree = Tree(this);
    if (!tree || IsSpecial(item))
        return FALSE;
    tree->dropTarget = ItemOf(item);
    tree->viewport()->update();
    return TRUE;
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const
{
    auto* tree = Tree(this);
    return tree ? Handle(tree->dropTarget) : nullptr;
}

BOOL CTreeCtrl::SetBkColor(COLORREF color)
{
    auto* tree = Tree(this);
    if (!tree)
        return FALSE;
    // The palette is changed as a copy and set again, so the other colours, such as one from
    // SetTextColor, are kept.
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Base, platform::ui::ToQColor(color));
    tree->setPalette(palette);
    return TRUE;
}

BOOL CTreeCtrl::SetTextColor(COLORREF color)
{
    auto* tree = Tree(this);
    if (!tree)
        return FALSE;
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Text, platform::ui::ToQColor(color));
    tree->setPalette(palette);
    return TRUE;
}

// Turns scroll messages into scroll bar steps; other messages go to the base class. The vertical
// bar scrolls per item, so a line step moves by one row. The codes for up and down serve as left
// and right on the horizontal bar.
LRESULT CTreeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* tree = Tree(this);
    if (!tree || (message != WM_VSCROLL && message != WM_HSCROLL))
        return CWnd::DefWindowProc(message, wParam, lParam);
    QScrollBar* bar = message == WM_VSCROLL ? tree->verticalScrollBar() : tree->horizontalScrollBar();
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case SB_LINEDOWN:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case SB_PAGEUP:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case SB_PAGEDOWN:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case SB_TOP:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case SB_BOTTOM:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    // Other scroll codes move nothing, yet the message still counts as handled and returns 0.
    default:
        break;
    }
    return 0;
}
