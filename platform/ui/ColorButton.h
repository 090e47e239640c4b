#pragma once
// The colour button: shows its colour; a click opens a palette of standard
// colours and, when enabled, an "other colours" entry (the designers name
// it "更多颜色") that opens the colour dialog. Choosing a colour sends
// BN_CLICKED to the owner.

#include "platform/ui/Wnd.h"

class CMFCColorButton : public CWnd {
public:
    BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    COLORREF GetColor() const;
    void SetColor(COLORREF color);
    void EnableOtherButton(const wchar_t* label, BOOL altColorDialog = TRUE, BOOL enable = TRUE);
    // The automatic entry: GetColor returns `color` after it was chosen, and
    // the button then shows an empty swatch.
    void EnableAutomaticButton(const wchar_t* label, COLORREF color, BOOL enable = TRUE);
    void SetColumnsNumber(int columns);

    // The colours the palette offers, in order.
    static const COLORREF* StandardColors(int* count);
};
