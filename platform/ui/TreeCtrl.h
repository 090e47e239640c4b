#pragma once
// The tree view: items with a text, an image (normal and selected) from an
// image list, and item data; expand, select, hit test, visible-item walk,
// one-line scroll, drag image and drop-target highlight.
//
// Notifications to the owner (WM_NOTIFY): TVN_SELCHANGING (a non-zero
// answer keeps the old selection) and TVN_SELCHANGED (NMTREEVIEW, with
// TVC_BYMOUSE, TVC_BYKEYBOARD or TVC_UNKNOWN) for a person's choice and for
// SelectItem; TVN_ITEMEXPANDED; TVN_BEGINDRAG when a person starts to drag
// an item; NM_CLICK, NM_DBLCLK, NM_RCLICK (the item under the pointer:
// GetCursorPos and HitTest); TVN_KEYDOWN; NM_CUSTOMDRAW (NMTVCUSTOMDRAW,
// the owner may colour each item). SetItemState with TVIS_SELECTED selects
// without any notification.

#include "platform/ui/CommonControls.h"
#include "platform/ui/Wnd.h"

class CImageList;

struct TREEITEM__;
typedef TREEITEM__* HTREEITEM;

// Special places for InsertItem
extern const HTREEITEM TVI_ROOT;
extern const HTREEITEM TVI_FIRST;
extern const HTREEITEM TVI_LAST;
extern const HTREEITEM TVI_SORT;

enum : DWORD {
    TVS_HASBUTTONS = 0x0001,
    TVS_HASLINES = 0x0002,
    TVS_LINESATROOT = 0x0004,
    TVS_EDITLABELS = 0x0008,
    TVS_DISABLEDRAGDROP = 0x0010,
    TVS_SHOWSELALWAYS = 0x0020,
    TVS_FULLROWSELECT = 0x1000,
};
enum : UINT {
    TVIS_SELECTED = 0x0002,
    TVIS_DROPHILITED = 0x0008,
    TVIS_BOLD = 0x0010,
    TVIS_EXPANDED = 0x0020,
};
enum : UINT { TVE_COLLAPSE = 0x0001, TVE_EXPAND = 0x0002, TVE_TOGGLE = 0x0003 };
enum : UINT { TVC_UNKNOWN = 0x0000, TVC_BYMOUSE = 0x0001, TVC_BYKEYBOARD = 0x0002 };
enum : int { TVSIL_NORMAL = 0, TVSIL_STATE = 2 };
enum : UINT {
    TVHT_NOWHERE = 0x0001,
    TVHT_ONITEMICON = 0x0002,
    TVHT_ONITEMLABEL = 0x0004,
    TVHT_ONITEMINDENT = 0x0008,
    TVHT_ONITEMBUTTON = 0x0010,
    TVHT_ONITEMRIGHT = 0x0020,
    TVHT_ONITEMSTATEICON = 0x0040,
    TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON,
};
enum : UINT {
    TVIF_TEXT = 0x0001,
    TVIF_IMAGE = 0x0002,
    TVIF_PARAM = 0x0004,
    TVIF_STATE = 0x0008,
    TVIF_SELECTEDIMAGE = 0x0020
};
// GetNextItem
enum : UINT {
    TVGN_ROOT = 0x0000,
    TVGN_NEXT = 0x0001,
    TVGN_PREVIOUS = 0x0002,
    TVGN_PARENT = 0x0003,
    TVGN_CHILD = 0x0004,
    TVGN_FIRSTVISIBLE = 0x0005,
    TVGN_NEXTVISIBLE = 0x0006,
    TVGN_PREVIOUSVISIBLE = 0x0007,
    TVGN_DROPHILITE = 0x0008,
    TVGN_CARET = 0x0009,
};

// Scrolling by message (SendMessage(WM_VSCROLL, SB_LINEDOWN))
enum : UINT { WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115 };
enum : UINT { SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_TOP = 6, SB_BOTTOM = 7 };

struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    wchar_t* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    TVITEM itemOld;
    TVITEM itemNew;
    CPoint ptDrag;
};
typedef NMTREEVIEW* LPNMTREEVIEW;

struct NMTVKEYDOWN {
    NMHDR hdr;
    unsigned short wVKey = 0;
    UINT flags = 0;
};
typedef NMTVKEYDOWN* LPNMTVKEYDOWN;

struct NMTVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = CLR_DEFAULT;
    COLORREF clrTextBk = CLR_DEFAULT;
    int iLevel = 0;
};
typedef NMTVCUSTOMDRAW* LPNMTVCUSTOMDRAW;

class CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    CImageList* SetImageList(CImageList* images, int kind);
    CImageList* GetImageList(int kind) const;

    HTREEITEM InsertItem(const wchar_t* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const wchar_t* text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    BOOL GetItem(TVITEM* item) const;

    // Family
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;

    BOOL Expand(HTREEITEM item, UINT code);
    // Selects with TVN_SELCHANGING/TVN_SELCHANGED (action TVC_UNKNOWN); a
    // null item clears the selection.
    BOOL SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const;
    BOOL EnsureVisible(HTREEITEM item);

    // Visible items: those whose parents are all expanded, in display order
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const;
    UINT GetVisibleCount() const;

    // A point in client coordinates
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;

    // Drag and drop
    CImageList* CreateDragImage(HTREEITEM item);
    BOOL SelectDropTarget(HTREEITEM item);
    HTREEITEM GetDropHilightItem() const;

    BOOL SetBkColor(COLORREF color);
    BOOL SetTextColor(COLORREF color);

protected:
    // WM_VSCROLL scrolls by lines or pages.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
