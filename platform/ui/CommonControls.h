#pragma once
// What the list, tree, tab, spin and date controls share: the notification
// records their owners receive, custom-draw stages and the item states.

#include "platform/ui/WinTypes.h"

// Custom draw (NM_CUSTOMDRAW): the owner is asked before the control paints
// and, when it answers CDRF_NOTIFYITEMDRAW, before each item; it may set the
// item's text and background colours.
enum : DWORD {
    CDDS_PREPAINT = 0x00000001,
    CDDS_POSTPAINT = 0x00000002,
    CDDS_ITEM = 0x00010000,
    CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT,
    CDDS_SUBITEM = 0x00020000,
};
enum : LRESULT {
    CDRF_DODEFAULT = 0x00,
    CDRF_NEWFONT = 0x02,
    CDRF_SKIPDEFAULT = 0x04,
    CDRF_NOTIFYPOSTPAINT = 0x10,
    CDRF_NOTIFYITEMDRAW = 0x20,
    CDRF_NOTIFYSUBITEMDRAW = 0x20,
};
enum : UINT { CDIS_SELECTED = 0x0001, CDIS_FOCUS = 0x0010 };

class CDC;
struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    CDC* hdc = nullptr;
    CRect rc;
    DWORD_PTR dwItemSpec = 0; // list row, or tree item handle
    UINT uItemState = 0;
    LPARAM lItemlParam = 0;
};
typedef NMCUSTOMDRAW* LPNMCUSTOMDRAW;

// Colours the owner may set per item; CLR_DEFAULT keeps the control's own.
constexpr COLORREF CLR_DEFAULT = 0xFF000000;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
