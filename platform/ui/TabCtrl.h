#pragma once
// The tab control: a row of tabs over a framed display area where the owner
// places its pages (AdjustRect). Tabs are inserted and deleted at run time.
//
// Notifications to the owner (WM_NOTIFY): TCN_SELCHANGING before a
// person's choice takes effect (a non-zero answer keeps the current tab),
// TCN_SELCHANGE after it, NM_CLICK on every click on the tabs. SetCurSel
// sends nothing.

#include "platform/ui/Wnd.h"

enum : UINT { TCIF_TEXT = 0x0001, TCIF_IMAGE = 0x0002, TCIF_PARAM = 0x0008 };

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    wchar_t* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetItemCount() const;
    // The index of the new tab, or -1.
    int InsertItem(int item, const wchar_t* text);
    int InsertItem(int item, TCITEM* info);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    BOOL GetItem(int item, TCITEM* info) const;
    BOOL SetItem(int item, TCITEM* info);
    CString GetItemText(int item) const;

    int GetCurSel() const;
    // The previous selection, or -1.
    int SetCurSel(int item);

    // The tabs' rectangle, in client coordinates.
    BOOL GetItemRect(int item, LPRECT rect) const;
    // The height of the row of tabs.
    int GetHeaderHeight() const;
    // larger = FALSE: the display area inside a window rectangle; TRUE: the
    // window rectangle around a display area (both in the same coordinates).
    void AdjustRect(BOOL larger, LPRECT rect) const;
};
