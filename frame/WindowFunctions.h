#pragma once
// Screen resolution for pages laid out at 96 pixels per inch, and the folder
// of a module.

#include "platform/core/CString.h"

class CButton;
class CWnd;

// Horizontal and vertical logical pixels per inch; 0 until a main dialog
// records them when it starts.
inline int ScreenDpiX = 0;
inline int ScreenDpiY = 0;

// A rectangle laid out at 96 pixels per inch, scaled to the recorded
// resolution and shifted by (resolution - 96) / 2, truncating. Before a
// resolution is recorded (either value 0 or less) the rectangle is left as it
// is, so an early call never collapses a window to nothing.
void ScaleRectForDpi(int& left, int& top, int& right, int& bottom);

// Moves a child window laid out at 96 pixels per inch to its place at the
// recorded resolution, in its parent's client coordinates, and repaints it.
// Does nothing before the resolution is recorded or without a window.
void ScaleWindowForDpi(CWnd* window);

// Gives a flat icon button the library's help icon, also while the pointer is
// over it; nothing when the button has no window yet.
void ApplyButtonIcon(CButton& button);

// Gives a tab page the themed tab background. The platform's pages already
// draw the tab strip's background, so there is nothing to add.
void EnableTabTexture(CWnd* window);

// The folder of the module that holds `address` (the running program for
// null), with a trailing "/"; empty when its path cannot be read. Paths of any
// length are handled.
CString GetModuleDirectory(const void* address);
// The folder part of a file path, up to and including its last "/"; empty
// when the path holds none.
CString DirectoryOfPath(const CString& path);
