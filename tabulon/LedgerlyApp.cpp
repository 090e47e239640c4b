/*
 * Decides whether a start of the program runs the main dialog or passes its report path to an
 * instance already running. InitInstance makes the path absolute, then takes the instance lock;
 * the holder runs the dialog, and a later start goes through HandOverToRunningInstance. A
 * screenshot run skips the lock and goes straight to the dialog.
 */
#include "tabulon/LedgerlyApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/FileNames.h"
#include "platform/core/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/InstanceLink.h"
#include "platform/ui/MessageBox.h"
#include "tabulon/LedgerlyDlg.h"

namespace {
CString ProgramTitle(const CString& program)
{
    // Only the last extension goes: "/opt/a.b.bin" gives "a.b".
    std::filesystem::path path(program.ToUtf8());
    return CString(path.stem().string());
}
} // namespace

CLedgerlyApp::CLedgerlyApp(const CString& program, const CString& instanceName)
    : m_instanceName(instanceName), m_appName(ProgramTitle(program))
{
    RegisterIconFile(IDR_MAINFRAME, JoinPath(GetProgramFolder(), L"res/tabulon.png"));
}

CLedgerlyApp::~CLedgerlyApp()
{
    if (!m_initialName.IsEmpty())
        m_appName = m_initialName;
}

void CLedgerlyApp::SetAppName(const CString& name)
{
    // Only the first rename stores the old name, so later renames keep the starting one.
    if (m_initialName.IsEmpty())
        m_initialName = m_appName;
    m_appName = name;
    SetDefaultMessageBoxCaption(m_appName);
}

int CLedgerlyApp::InitInstance(const CString& reportPath)
{
    // The running instance may have another working directory, so a relative path is resolved
    // here, in the start that received it.
    const CString path = reportPath.IsEmpty() ? CString() : AbsoluteReportPath(reportPath);
    if (!m_screenshot.IsEmpty()) {
        m_reportPath = path;
        return RunMainDialog();
    }
    m_lock = std::make_unique<platform::ui::CInstanceLock>(m_instanceName);
    if (!m_lock->IsFirst()) {
        m_lock.reset();
        // A second start says nothing: it hands over or ends quietly.
        HandOverToRunningInstance(m_instanceName, path);
        return 0;
    }
    // Set before the dialog runs, because its OnInitDialog reads the path to decide whether to
    // start the load timer.
    m_reportPath = path;
    const int code = RunMainDialog();
    m_lock.reset();
    return code;
}

int CLedgerlyApp::RunMainDialog()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // A non-empty QT_QPA_PLATFORM also counts, so "offscreen" passes without a display server.
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || (platform && *platform);
    if (!display) {
        std::fprintf(stderr, "tabulon: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "use --screenshot OUT.png to render the window offscreen\n");
        return 1;
    }
    SetDefaultMessageBoxCaption(m_appName);
    CLedgerlyDlg dialog(*this);
    dialog.DoModal();
    // Exit code 1 here means a screenshot was requested but not written.
    return m_screenshot.IsEmpty() || m_screenshotWritten ? 0 : 1;
}

bool HandOverToRunningInstance(const CString& instanceName, const CString& reportPath, int patienceMs)
{
    platform::ui::CRemoteWindow window;
    if (!window.Connect(instanceName, patienceMs))
        return false;
    // Comes before the empty-path check, so a start without a file still raises the window.
    window.Activate();
    if (reportPath.IsEmpty())
        return true;
    // The path and its message travel as one: a start handing over at the
    // same moment cannot put its path between them.
    return window.SendMessageWithText(WM_TABULON_HAND_OVER, 0, 1, reportPath);
}

CString AbsoluteReportPath(const CString& path)
{
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(std::filesystem::path(TextToFileName(path)), error);
    // Normalising is purely textual: "/a/x/../r" becomes "/a/r" without consulting the disk.
    return error ? path : FileNameToText(absolute.lexically_normal().string());
}
