#pragma once
// One running instance of a program per user, and the way a second start
// reaches the first one's window.
//
// In place of a named semaphore: a lock file in the user's runtime folder,
// held (flock) while the first instance runs; the system drops it when the
// process ends, however it ends. In place of a property that marks the
// window and of window messages between processes: a local socket named
// after the instance in the same folder, served by the window that
// publishes itself there. Over it a second start activates that window,
// sets its text and sends it a message, each carried out and answered
// before the next is sent.

#include <memory>
#include <string>

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CWnd;

namespace platform::ui {

// The user's runtime folder, where the instance lock and socket live:
// $XDG_RUNTIME_DIR, else PrivateRuntimeFolder(), which the application
// names in XDG_RUNTIME_DIR when it starts in a session that names none; so
// a start finds the same folder before its application exists as after.
// Only when that folder cannot be made, the one the toolkit falls back to.
CString RuntimeFolder();

// The private folder made for the user when the session names no runtime
// folder: /tmp/runtime-UID, owned by the user and closed to others (made
// so when missing); empty when it cannot be made or is not so.
std::string PrivateRuntimeFolder();

class CInstanceLock {
public:
    // Tries to take the lock named `name`.
    explicit CInstanceLock(const CString& name);
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // False when another instance holds the lock. When the lock file
    // cannot be made at all, the instance counts as the first.
    bool IsFirst() const { return m_first; }

private:
    int m_fd = -1;
    bool m_first = true;
};

// While a window handles a message sent with SendMessageWithText: that
// text exactly as sent (the window's own text holds only what a caption
// can, so a file name that is not UTF-8 would not survive it); empty
// otherwise.
CString MessageText();

// Serves `window` under `name` to other instances until WithdrawWindow (or
// the window's end). False when the socket cannot be made.
bool PublishWindow(CWnd& window, const CString& name);
void WithdrawWindow(const CString& name);

// The window another instance published, as a second start sees it. Works
// without an event loop, on any thread.
class CRemoteWindow {
public:
    CRemoteWindow();
    ~CRemoteWindow();
    CRemoteWindow(const CRemoteWindow&) = delete;
    CRemoteWindow& operator=(const CRemoteWindow&) = delete;

    // Connects to the window published under `name`; while none is
    // published, tries again for up to `patienceMs` milliseconds.
    bool Connect(const CString& name, int patienceMs);
    // Restores it when minimised and brings it, then the modal window open
    // over it, to the front.
    bool Activate();
    bool SetWindowText(const CString& text);
    // The message is handled by the window before this returns.
    bool SendMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr);
    // Sets the window's text and sends the message in one request, so that
    // the handler finds this text as the window's, whatever other starts
    // send at the same time. Handled before this returns.
    bool SendMessageWithText(UINT message, WPARAM wParam, LPARAM lParam, const CString& text,
                             LRESULT* result = nullptr);

private:
    bool Ask(const std::string& request, std::string& reply);

    int m_fd = -1;
};

} // namespace platform::ui
