#pragma once
// A drawing surface: the paint of a window (CPaintDC in OnPaint and in a
// control's paint hook) or the colours a parent chooses for a control
// (OnCtlColor). Only the operations the designers use.

#include <memory>

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CWnd;
class QPainter;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
// DrawText formats
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;

class CDC {
public:
    // A surface that only records colours (OnCtlColor).
    CDC();
    // A surface over a painter (the platform makes these).
    explicit CDC(QPainter* painter);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    bool HasTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    bool HasBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;

    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
    {
        FillSolidRect(CRect(x, y, x + cx, y + cy), color);
    }
    // Draws text in the current text colour; an italic face when asked.
    int DrawText(const CString& text, const CRect& rect, UINT format);
    BOOL TextOut(int x, int y, const CString& text);
    void DrawRectangleOutline(const CRect& rect, COLORREF color);
    void SetItalic(bool italic);

    QPainter* GetPainter() const;

protected:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The surface of the window being painted now (inside OnPaint or a paint
// hook); draws nothing outside them.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
};

// A solid brush for OnCtlColor results.
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH GetSysColorBrush(int index);
