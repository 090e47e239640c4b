#pragma once
// An edit box: single line (ES_AUTOHSCROLL, ES_PASSWORD, ES_NUMBER for
// digits only) or multi-line (ES_MULTILINE; ES_WANTRETURN takes Enter
// instead of the default button; without ES_AUTOHSCROLL lines wrap at
// words), ES_READONLY. A box hands its text back as it was set, changed
// only where the user typed: each line break as it was (CR LF, LF or CR), a
// break the user types as the text's own (CR LF where it has none).
// Selections count the characters of that text, a line break as long as it
// is there.
//
// Paint hook: a subclass overrides OnDrawOverlay to draw over the box after
// its own painting (a cue text, for example).

#include "platform/ui/Wnd.h"

class CDC;

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CreateControl(L"Edit", L"", style, rect, parent, id);
    }

    void SetLimitText(UINT maxChars);
    void LimitText(int maxChars = 0) { SetLimitText(static_cast<UINT>(maxChars)); }
    UINT GetLimitText() const;
    // Selects from `start` up to `end`; (0, -1) selects all, (-1, ...) none.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE);
    void Clear();
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL IsReadOnly() const;
    int GetLineCount() const;
    // A multi-line box's tab stops, every `cxEachStop` dialog units (four
    // to an average character: 16 puts them four characters apart).
    BOOL SetTabStops(int cxEachStop);
    void LineScroll(int lines, int chars = 0);
    // Keeps the caret in view.
    void ScrollCaret();
    BOOL HasFocus() const;

    // Called after the box painted itself, with its client rectangle.
    virtual void OnDrawOverlay(CDC* dc, const CRect& client);
};
