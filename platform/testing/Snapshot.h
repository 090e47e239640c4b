#pragma once
// Pictures of windows for tests: the colour drawn at a point, and a PNG of
// a window (the gallery of controls is checked by eye from one).

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CWnd;

namespace platform::testing {
// The colour at a point of the window's client area as it paints now.
COLORREF PixelAt(CWnd& window, CPoint point);
// How many pixels of the area (client coordinates) are drawn dark (text,
// lines) as the window paints now.
int InkIn(CWnd& window, const CRect& area);
// Writes the window as it paints now; creates the folder. False on failure.
bool SaveSnapshot(CWnd& window, const CString& path);
} // namespace platform::testing
