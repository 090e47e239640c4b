#pragma once
// Screen resolution for pages laid out at 96 pixels per inch, and the folder
// of a module.

#include "platform/core/CString.h"

// Horizontal and vertical logical pixels per inch; 0 until a main dialog
// records them when it starts.
inline int ScreenDpiX = 0;
inline int ScreenDpiY = 0;

// A rectangle laid out at 96 pixels per inch, scaled to the recorded
// resolution and shifted by (resolution - 96) / 2, truncating. Before a
// resolution is recorded (either value 0 or less) the rectangle is left as it
// is, so an early call never collapses a window to nothing.
void ScaleRectForDpi(int& left, int& top, int& right, int& bottom);

// The folder of the module that holds `address` (the running program for
// null), with a trailing "/"; empty when its path cannot be read. Paths of any
// length are handled.
CString GetModuleDirectory(const void* address);
// The folder part of a file path, up to and including its last "/"; empty
// when the path holds none.
CString DirectoryOfPath(const CString& path);
