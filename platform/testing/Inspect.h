#pragma once
// What a test may read of a window that the designers' interface does not
// show: the colours it is drawn in.

#include "platform/ui/WinTypes.h"

class CWnd;

namespace platform::testing {
// The colour of a control's text as drawn now.
COLORREF TextColorOf(const CWnd& control);
// Whether the control has the keyboard focus.
bool HasFocus(const CWnd& control);
// Repaints a window now (its paint handlers and hooks run).
void PaintNow(CWnd& window);
} // namespace platform::testing
