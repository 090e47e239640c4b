#pragma once
// The spin button (up-down control): two arrows that step a position in a
// range and, with UDS_SETBUDDYINT, show it in the buddy edit. With
// UDS_ARROWKEYS the Up and Down keys in the buddy step too.
//
// Notification to the owner (WM_NOTIFY): UDN_DELTAPOS (NMUPDOWN: the
// position before and the step) before the position changes; a non-zero
// answer refuses the step. Steps stop at the ends of the range.

#include "platform/ui/Wnd.h"

enum : DWORD {
    UDS_WRAP = 0x0001,
    UDS_SETBUDDYINT = 0x0002,
    UDS_ALIGNRIGHT = 0x0004,
    UDS_ALIGNLEFT = 0x0008,
    UDS_AUTOBUDDY = 0x0010,
    UDS_ARROWKEYS = 0x0020,
    UDS_NOTHOUSANDS = 0x0080,
};

struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};
typedef NMUPDOWN* LPNMUPDOWN;

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const { GetRange(lower, upper); }
    // The previous position.
    int SetPos(int position);
    int SetPos32(int position) { return SetPos(position); }
    int GetPos() const;
    int GetPos32() const { return GetPos(); }
};
