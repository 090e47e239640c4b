#pragma once
// Pictures of windows, for hosts and tests that run without a display: a
// window rendered offscreen into a PNG file.

#include <functional>

#include "platform/core/CString.h"

class CWnd;

namespace platform::testing {

// Renders the window as it is drawn now into a PNG file; false when the
// file could not be written.
bool SaveWindowImage(CWnd& window, const CString& path);

// The first modal dialog shown from now on is rendered into `path` once it
// is laid out, then ended with IDCANCEL. `done` then receives whether the
// picture was written. Later dialogs are left alone.
void CaptureFirstDialog(const CString& path, std::function<void(bool written)> done = {});

}  // namespace platform::testing
