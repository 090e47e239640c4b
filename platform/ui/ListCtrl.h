#pragma once
// The list view in report view: columns of texts, one row per item, with
// item data, selection and focus states, check boxes and grid lines.
//
// Notifications to the owner (WM_NOTIFY): NM_CLICK, NM_DBLCLK and NM_RCLICK
// (NMITEMACTIVATE, the row and column under the pointer, -1 for none),
// LVN_ITEMCHANGED (NMLISTVIEW, old and new state; for a person's and the
// program's changes of selection, focus and check), LVN_KEYDOWN
// (NMLVKEYDOWN) and NM_CUSTOMDRAW (NMLVCUSTOMDRAW: the owner may give each
// row its colours; the selected row is otherwise drawn in the system's
// colours, also without focus when LVS_SHOWSELALWAYS).

#include "platform/ui/CommonControls.h"
#include "platform/ui/Wnd.h"

#include <functional>
#include <vector>

// Styles
enum : DWORD {
    LVS_ICON = 0x0000,
    LVS_REPORT = 0x0001,
    LVS_SINGLESEL = 0x0004,
    LVS_SHOWSELALWAYS = 0x0008,
    LVS_OWNERDRAWFIXED = 0x0400,
    LVS_NOSORTHEADER = 0x8000,
    LVS_NOHEADER = 0x4000,
    LVS_NOCOLUMNHEADER = LVS_NOHEADER,
};
// Extended styles
enum : DWORD {
    LVS_EX_GRIDLINES = 0x00000001,
    LVS_EX_CHECKBOXES = 0x00000004,
    LVS_EX_FULLROWSELECT = 0x00000020,
    LVS_EX_DOUBLEBUFFER = 0x00010000,
};
// Item states
enum : UINT {
    LVIS_FOCUSED = 0x0001,
    LVIS_SELECTED = 0x0002,
    LVIS_STATEIMAGEMASK = 0xF000,
};
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i)
{
    return i << 12;
}
// Item fields
enum : UINT { LVIF_TEXT = 0x0001, LVIF_IMAGE = 0x0002, LVIF_PARAM = 0x0004, LVIF_STATE = 0x0008 };
// Column formats
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
// GetNextItem
enum : UINT { LVNI_ALL = 0x0000, LVNI_FOCUSED = 0x0001, LVNI_SELECTED = 0x0002 };
// HitTest
enum : UINT {
    LVHT_NOWHERE = 0x0001,
    LVHT_ONITEMICON = 0x0002,
    LVHT_ONITEMLABEL = 0x0004,
    LVHT_ONITEMSTATEICON = 0x0008
};
constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
// GetItemRect
enum : UINT { LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2 };
// SetColumnWidth
enum : int { LVSCW_AUTOSIZE = -1, LVSCW_AUTOSIZE_USEHEADER = -2 };

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    CPoint ptAction;
    LPARAM lParam = 0;
};
typedef NMLISTVIEW* LPNMLISTVIEW;

struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = -1;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    CPoint ptAction;
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;

struct NMLVKEYDOWN {
    NMHDR hdr;
    unsigned short wVKey = 0;
    UINT flags = 0;
};
typedef NMLVKEYDOWN* LPNMLVKEYDOWN;

struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = CLR_DEFAULT;
    COLORREF clrTextBk = CLR_DEFAULT;
    int iSubItem = 0;
};
typedef NMLVCUSTOMDRAW* LPNMLVCUSTOMDRAW;

struct LVHITTESTINFO {
    CPoint pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = -1;
};

typedef struct POSITION__* POSITION;

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD style);
    BOOL SetBkColor(COLORREF color);
    BOOL SetTextColor(COLORREF color);
    BOOL SetTextBkColor(COLORREF color);

    // Columns (a width of 0 hides a column)
    int InsertColumn(int column, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    int GetColumnCount() const;
    BOOL SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;

    // Items
    int GetItemCount() const;
    int InsertItem(int item, const wchar_t* text);
    int InsertItem(UINT mask, int item, const wchar_t* text, UINT state, UINT stateMask, int image, LPARAM lParam);
    // Inserts `count` items whose texts the source gives the first time the
    // list shows or reads them (GetItemText), for the item at that index
    // then; after that they are held as if set. A long
    // list of texts the owner holds anyway fills at once, and a text never
    // shown is never copied. An item set before it was read keeps the other
    // columns' texts from the source.
    int InsertItems(int item, int count);
    void SetItemTextSource(std::function<std::vector<CString>(int item)> source);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    BOOL SetItemText(int item, int subItem, const wchar_t* text);
    CString GetItemText(int item, int subItem) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;

    // States: LVIS_SELECTED, LVIS_FOCUSED and the check state image
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    BOOL GetCheck(int item) const;
    BOOL SetCheck(int item, BOOL check = TRUE);
    int GetNextItem(int start, UINT flags) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int item);

    // Places, in client coordinates
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    BOOL GetSubItemRect(int item, int subItem, int code, CRect& rect) const;
    BOOL EnsureVisible(int item, BOOL partialOk);
    int GetTopIndex() const;
    int GetCountPerPage() const;
};
