#pragma once
// A picture of the first dialog a command shows, for hosts that run
// without a display (the picture itself is SaveSnapshot's, Snapshot.h).

#include <functional>

#include "platform/core/CString.h"

namespace platform::testing {

// The first modal dialog shown from now on is rendered into `path` once it
// is laid out, then ended with IDCANCEL. `done` then receives whether the
// picture was written. Later dialogs are left alone.
void CaptureFirstDialog(const CString& path, std::function<void(bool written)> done = {});

} // namespace platform::testing
