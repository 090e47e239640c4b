#include "frame/CueBannerEdit.h"

#include "platform/ui/DC.h"

namespace {

bool IsCtrlA(const MSG* msg)
{
    return msg->message == WM_KEYDOWN && msg->wParam == 'A' && GetKeyState(VK_CONTROL) < 0;
}

} // namespace

void CCueBannerEdit::SetCueText(const CString& text)
{
    m_strCueText = text;
    if (IsWindow())
        Invalidate();
}

bool CCueBannerEdit::ShowsCue() const
{
    // Focus is read when painting: a focus change repaints the box.
    return IsWindowVisible() && !HasFocus() && !IsReadOnly() && !m_strCueText.IsEmpty() && GetWindowTextLength() == 0;
}

BOOL CCueBannerEdit::PreTranslateMessage(MSG* msg)
{
    if (msg->hwnd == GetSafeHwnd() && IsCtrlA(msg)) {
        SetSel(0, -1);
        ScrollCaret();
        return TRUE;
    }
    return CEdit::PreTranslateMessage(msg);
}

void CCueBannerEdit::OnDrawOverlay(CDC* dc, const CRect& client)
{
    if (m_bFirstPaint) {
        // The first paint comes before the box knows its final state.
        m_bFirstPaint = false;
        Invalidate();
        return;
    }
    if (!ShowsCue())
        return;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_crCueColor);
    const bool multiLine = (GetStyle() & ES_MULTILINE) != 0;
    dc->DrawText(m_strCueText, client, multiLine ? DT_LEFT : DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}
