#pragma once
// Tabulon's application object: one instance per user at a time, the
// report file of the command line, and the application name that captions
// Tabulon's message boxes.
//
// A second start finds the running instance's window, brings it to the
// front and, when it was given a file, hands the file's path over as the
// window text with message WM_TABULON_HAND_OVER (0, 1), both in one
// request; then it ends. The running instance opens the handed-over file.
//
// Report paths are file names as the system gives them (FileNameToText):
// a name that is not valid UTF-8 still names its file.

#include <memory>

#include "platform/core/CString.h"
#include "platform/core/ResourceIds.h"

namespace platform::ui {
class CInstanceLock;
}

constexpr unsigned WM_TABULON_HAND_OVER = 1912;
// The program icon: res/tabulon.png beside the program.
constexpr IconId IDR_MAINFRAME(128);
// How long a second start waits for the first instance's window to appear.
constexpr int kHandOverPatienceMs = 3000;

class CLedgerlyApp {
public:
    // `program` is the program's path (its file name without extension is
    // the first application name); `instanceName` names the lock and the
    // socket that make the single instance.
    CLedgerlyApp(const CString& program, const CString& instanceName);
    ~CLedgerlyApp();

    // Runs the program with the report file `reportPath` (empty for none):
    // as the first instance, the main dialog until it closes; as a second,
    // the hand-over. Returns the program's exit code.
    int InitInstance(const CString& reportPath);
    // The picture to take of the main dialog once the report is loaded
    // (the dialog then ends); the single-instance rule does not apply.
    void SetScreenshot(const CString& path) { m_screenshot = path; }
    bool ScreenshotWritten() const { return m_screenshotWritten; }

    CString GetAppName() const { return m_appName; }
    void SetAppName(const CString& name);
    const CString& GetReportPath() const { return m_reportPath; }
    const CString& GetInstanceName() const { return m_instanceName; }
    void SetScreenshotWritten(bool written) { m_screenshotWritten = written; }
    const CString& GetScreenshot() const { return m_screenshot; }

private:
    int RunMainDialog();

    CString m_instanceName;
    CString m_appName;
    CString m_initialName;
    CString m_reportPath;
    CString m_screenshot;
    bool m_screenshotWritten = false;
    std::unique_ptr<platform::ui::CInstanceLock> m_lock;
};

// The second start's part: brings the window published under
// `instanceName` to the front and hands `reportPath` (when not empty) over.
// A window that is not there yet (the first instance still starting) is
// waited for up to `patienceMs`. False when none appeared in time.
bool HandOverToRunningInstance(const CString& instanceName, const CString& reportPath,
                               int patienceMs = kHandOverPatienceMs);
// The path as the running instance must see it: absolute.
CString AbsoluteReportPath(const CString& path);
