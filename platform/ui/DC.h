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

// Font weights and the character sets, precisions and pitches CreateFont
// takes (only the face, height, weight and styles change what is drawn).
inline constexpr int FW_THIN = 100;
inline constexpr int FW_EXTRALIGHT = 200;
inline constexpr int FW_LIGHT = 300;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr unsigned char DEFAULT_CHARSET = 1;
inline constexpr unsigned char GB2312_CHARSET = 134;
inline constexpr unsigned char OUT_TT_ONLY_PRECIS = 7;
inline constexpr unsigned char CLIP_STROKE_PRECIS = 2;
inline constexpr unsigned char DRAFT_QUALITY = 1;
inline constexpr unsigned char VARIABLE_PITCH = 2;

// A font to draw text with: SelectObject puts it into a surface.
class CFont {
public:
    CFont() = default;

    // The height is the character cell's in pixels (a negative one the
    // character's); a width of 0 keeps the face's proportions. Fails on an
    // empty face.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, unsigned char italic,
                    unsigned char underline, unsigned char strikeOut, unsigned char charSet, unsigned char outPrecision,
                    unsigned char clipPrecision, unsigned char quality, unsigned char pitchAndFamily,
                    const wchar_t* faceName);
    BOOL DeleteObject();
    bool IsCreated() const { return m_created; }

    int GetHeight() const { return m_height; }
    int GetWeight() const { return m_weight; }
    bool IsItalic() const { return m_italic; }
    bool IsUnderline() const { return m_underline; }
    bool IsStrikeOut() const { return m_strikeOut; }
    const CString& GetFaceName() const { return m_face; }

private:
    bool m_created = false;
    int m_height = 0;
    int m_weight = FW_NORMAL;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeOut = false;
    CString m_face;
};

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
    // Draws an icon (AfxLoadIcon) with its top-left corner at (x, y).
    BOOL DrawIcon(int x, int y, HICON icon);
    void DrawRectangleOutline(const CRect& rect, COLORREF color);
    void SetItalic(bool italic);
    // Text drawn from now on uses the font (none: the window's own); returns
    // the font selected before.
    CFont* SelectObject(CFont* font);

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
