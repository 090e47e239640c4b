#pragma once
// What a test may read of a window that the designers' interface does not
// show: the colours it is drawn in.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CFont;
class CWnd;

namespace platform::testing {
// The colour of a control's text as drawn now.
COLORREF TextColorOf(const CWnd& control);
// Whether the control has the keyboard focus.
bool HasFocus(const CWnd& control);
// How many controls the window holds now: its own, not its pages' (nor
// the pages themselves).
int ControlCount(const CWnd& window);
// Repaints a window now (its paint handlers and hooks run).
void PaintNow(CWnd& window);

// The face that text is drawn in once a surface selected `font` (none: the
// surface's own), as the drawing layer sees it.
struct DrawnFont {
    CString family;
    int pixelSize = 0;
    int weight = 0;
    bool italic = false;
};
DrawnFont FontDrawnWith(const CFont* font);

// How many blocks the layout of a multi-line edit's text holds now (0 for
// any other window): what showing the text costs grows with it.
int TextBlockCount(const CWnd& edit);
// How many characters the longest of those blocks holds: the box lays out
// a block whole whenever it shows any of it.
int LongestTextBlock(const CWnd& edit);

// Where a drag image is drawn over the window now, in its client
// coordinates; empty when none is.
CRect DragImageRect(CWnd& window);
} // namespace platform::testing
