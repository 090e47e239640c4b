#pragma once
// The date-time picker: a date (or time) shown in a format such as
// "yyyy-MM-dd"; with DTS_SHOWNONE it may hold no value (blank), which
// GetTime reports as GDT_NONE.
//
// Notification to the owner (WM_NOTIFY): DTN_DATETIMECHANGE
// (NMDATETIMECHANGE) when a person changes the value; SetTime sends
// nothing.

#include "platform/core/Clock.h"
#include "platform/ui/Wnd.h"

enum : DWORD {
    DTS_SHORTDATEFORMAT = 0x0000,
    DTS_UPDOWN = 0x0001,
    DTS_SHOWNONE = 0x0002,
    DTS_LONGDATEFORMAT = 0x0004,
    DTS_TIMEFORMAT = 0x0009,
};
enum : DWORD { GDT_ERROR = static_cast<DWORD>(-1), GDT_VALID = 0, GDT_NONE = 1 };

struct NMDATETIMECHANGE {
    NMHDR hdr;
    DWORD dwFlags = GDT_VALID;
    SYSTEMTIME st;
};
typedef NMDATETIMECHANGE* LPNMDATETIMECHANGE;

class CDateTimeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Letters as the picker's formats: yyyy, MM, dd, HH, mm, ss.
    BOOL SetFormat(const wchar_t* format);
    // GDT_VALID with the value, or GDT_NONE when blank.
    DWORD GetTime(SYSTEMTIME* time) const;
    // A null time makes the picker blank (when it may be).
    BOOL SetTime(const SYSTEMTIME* time);
    bool IsBlank() const;
};
