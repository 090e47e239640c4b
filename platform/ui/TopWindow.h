#pragma once
// What a program's main window does with itself on the desktop: no caption
// of its own, the work area of the screen, minimised, maximised and normal
// states, and being brought to the front with whatever modal window it has
// open.

#include "platform/ui/WinTypes.h"

class CWnd;

namespace platform::ui {

// The screen's area without panels and task bars, in screen coordinates.
CRect GetWorkArea();
// A window without caption and border (before it is first shown).
void RemoveCaption(CWnd& window);
void MaximizeWindow(CWnd& window);
void MinimizeWindow(CWnd& window);
void RestoreWindow(CWnd& window);
bool IsMinimized(const CWnd& window);
// Restores the window when minimised, brings it to the front and makes it
// active, then does the same with the modal window open over it, if any.
void BringToFront(CWnd& window);

} // namespace platform::ui
