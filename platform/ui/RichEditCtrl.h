#pragma once
// The rich-edit box: multi-line text with a selection. With SetEventMask
// the owner asks for EN_CHANGE (WM_COMMAND) when a person edits the text,
// EN_MSGFILTER (WM_NOTIFY, MSGFILTER) for key and mouse input before the
// box acts on it (a non-zero answer swallows it), and EN_SELCHANGE
// (SELCHANGE) when the selection moves.
//
// SetFormattedText shows a formatted document read-only: RTF is shown as
// its plain text (the box shows no RTF formatting), HTML formatted, any
// other text as it is.

#include "platform/ui/Wnd.h"

enum : DWORD {
    ENM_NONE = 0x00000000,
    ENM_CHANGE = 0x00000001,
    ENM_KEYEVENTS = 0x00010000,
    ENM_MOUSEEVENTS = 0x00020000,
    ENM_SELCHANGE = 0x00080000,
};
enum : UINT { EN_MSGFILTER = 0x0700, EN_SELCHANGE = 0x0702 };

struct CHARRANGE {
    long cpMin = 0;
    long cpMax = 0;
};

struct MSGFILTER {
    NMHDR nmhdr;
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct SELCHANGE {
    NMHDR nmhdr;
    CHARRANGE chrg;
    unsigned short seltyp = 0;
};

class CRichEditCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    DWORD SetEventMask(DWORD mask);
    DWORD GetEventMask() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void LimitText(long limit = 0);

    // The text comes back as it was set, changed only where the user typed
    // (line breaks as they were, a typed one as the text's own; a no-break
    // space stays one). Positions count the characters of that text, a
    // line break as long as it is there.
    void SetSel(long start, long end);
    void SetSel(CHARRANGE& range) { SetSel(range.cpMin, range.cpMax); }
    void GetSel(long& start, long& end) const;
    void GetSel(CHARRANGE& range) const { GetSel(range.cpMin, range.cpMax); }
    CString GetSelText() const;
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE);
    long GetTextLength() const;
    int GetLineCount() const;
    void SetBackgroundColor(BOOL useSystem, COLORREF color);

    void SetFormattedText(const CString& document);
};

// The plain text of an RTF document (paragraphs as "\r\n").
CString RtfToPlainText(const CString& rtf);
