#pragma once
// The common colour dialog. Under test, ColorDialogHook answers instead.

#include "platform/ui/WinTypes.h"

class CWnd;

inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;
inline constexpr DWORD CC_ANYCOLOR = 0x00000100;

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    virtual ~CColorDialog() = default;

    // IDOK with a chosen colour, IDCANCEL otherwise.
    virtual intptr_t DoModal();
    COLORREF GetColor() const { return m_color; }
    void SetCurrentColor(COLORREF color) { m_color = color; }

private:
    COLORREF m_color;
    DWORD m_flags;
    CWnd* m_parent;
};
