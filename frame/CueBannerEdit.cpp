#include "frame/CueBannerEdit.h"

#include "platform/ui/DC.h"

namespace {

// Pixels between the box's border and the cue, as between the border and
// typed text.
constexpr int kCueMargin = 4;

bool IsCtrlA(const MSG* msg)
{
    return msg->message == WM_KEYDOWN && msg->wParam == 'A' && GetKeyState(VK_CONTROL) < 0;
}

} // namespace

CCueBannerEdit::CCueBannerEdit()
{
    // A light 12-pixel Song face, as the hint has always been drawn.
    m_cueFont.CreateFont(12, 0, 0, 0, FW_EXTRALIGHT, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_TT_ONLY_PRECIS,
                         CLIP_STROKE_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH, L"宋体");
}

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
    CFont* previous = dc->SelectObject(&m_cueFont);
    const bool multiLine = (GetStyle() & ES_MULTILINE) != 0;
    // The cue starts where typed text would, inside the box's border.
    CRect area = client;
    area.left += kCueMargin;
    dc->DrawText(m_strCueText, area, multiLine ? DT_LEFT : DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    dc->SelectObject(previous);
}
