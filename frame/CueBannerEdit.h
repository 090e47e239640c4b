#pragma once
// An edit box that shows a grey hint while it is empty, not focused and
// not read-only; Ctrl+A selects its whole text.

#include "platform/ui/DC.h"
#include "platform/ui/Edit.h"

class CCueBannerEdit : public CEdit {
public:
    CCueBannerEdit();
    ~CCueBannerEdit() override = default;

    void SetCueText(const CString& text);
    const CString& GetCueText() const { return m_strCueText; }
    COLORREF GetCueColor() const { return m_crCueColor; }
    const CFont& GetCueFont() const { return m_cueFont; }

    // Whether the hint is drawn now.
    bool ShowsCue() const;

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnDrawOverlay(CDC* dc, const CRect& client) override;

private:
    bool m_bFirstPaint = true;
    CString m_strCueText;
    COLORREF m_crCueColor = RGB(113, 113, 113);
    CFont m_cueFont;
};
