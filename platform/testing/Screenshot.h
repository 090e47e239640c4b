#pragma once
// A picture of what a command shows first, for hosts that run without a
// display (the picture itself is SaveSnapshot's, Snapshot.h). Nothing in
// such a run waits for a person.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/CString.h"

class QObject;

namespace platform::testing {

// While it lives, the first window the program shows, message box or modal
// dialog, is rendered into `path`. A message box is answered with its
// cancelling answer (Cancel, else No, else its only button); when a modal
// dialog follows, the dialog is pictured instead (into the same path) and
// ended with IDCANCEL. Every later box and dialog is answered or cancelled
// the same way without a picture.
class ScreenshotRun {
public:
    explicit ScreenshotRun(const CString& path);
    ~ScreenshotRun();
    ScreenshotRun(const ScreenshotRun&) = delete;
    ScreenshotRun& operator=(const ScreenshotRun&) = delete;

    // Whether a picture was written.
    bool Written() const;
    // What the picture shows: "dialog 2000" or "message box \"TEXT\"".
    std::wstring Pictured() const;
    // Every message box answered, as "\"TEXT\" answered BUTTON", in order.
    std::vector<std::wstring> AnsweredBoxes() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
    QObject* m_capture = nullptr;
};

} // namespace platform::testing
