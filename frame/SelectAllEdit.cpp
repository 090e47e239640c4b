#include "frame/SelectAllEdit.h"

BOOL CSelectAllEdit::PreTranslateMessage(MSG* msg)
{
    if (msg->hwnd != GetSafeHwnd())
        return CEdit::PreTranslateMessage(msg);
    if (msg->message == WM_KEYDOWN && msg->wParam == 'A' && GetKeyState(VK_CONTROL) < 0) {
        SetSel(0, -1);
        ScrollCaret();
        return TRUE;
    }
    // Taken here, before the box would select the word under the pointer.
    if (msg->message == WM_LBUTTONDBLCLK) {
        OnLButtonDblClk(static_cast<UINT>(msg->wParam), msg->pt);
        return TRUE;
    }
    return CEdit::PreTranslateMessage(msg);
}

void CSelectAllEdit::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/)
{
    SetSel(0, -1);
    ScrollCaret();
}
