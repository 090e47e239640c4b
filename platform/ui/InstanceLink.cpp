/*
 * Keeps one instance of a program per name and lets a later start drive the first one's window. A
 * lock file decides who is first. The first instance then publishes its window, which puts a
 * listening socket beside the lock file and an InstanceServer in a table keyed by name. A
 * CRemoteWindow connects to that socket, writes one request line and waits for one reply line. The
 * server gathers bytes per client, cuts them into lines and runs each on the window from Qt socket
 * notifiers, so requests are served only while an event loop runs.
 */
#include "platform/ui/InstanceLink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include "platform/core/FileNames.h"
#include "platform/ui/TopWindow.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

// The conversation over the socket, one line each way per request:
//   "activate"                       -> "ok 0"
//   "text PERCENT-ENCODED-UTF8"      -> "ok 0"
//   "message MSG WPARAM LPARAM"      -> "ok RESULT"
//   "textmessage MSG WPARAM LPARAM PERCENT-ENCODED-UTF8"
//                                    -> "ok RESULT" (the text, then the
//                                       message, with nothing between)
// and "error" when the window is gone or the request is not understood.
// Texts travel as file names do (FileNameToText), so that a path that is
// not valid UTF-8 arrives as it left.

namespace platform::ui {

namespace {

// Limit for each single poll, not for a whole exchange. Ask returns false when a handler takes
// longer than this to answer, although the window may still finish the request.
constexpr int kReplyTimeoutMs = 10000;

// The lock and the socket differ only in the extension: the name "app" gives app.lock and
// app.socket in the runtime folder.
std::string PathOf(const CString& name, const char* extension)
{
    return (RuntimeFolder() + L"/" + name).ToUtf8() + extension;
}

// False when the path does not fit in sun_path, which is a small fixed array; a cut path would
// name another socket.
bool SocketAddress(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, which leaves room for the terminating zero. The copy below
    // writes none and relies on the array having been cleared above.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    path.copy(address.sun_path, path.size());
    return true;
}

// Sends the whole text, however many pieces the socket takes it in; false once the peer is gone or
// no room appears in time. Works for the server's non-blocking sockets and the blocking one of
// CRemoteWindow.
bool SendAll(int fd, const std::string& text)
{
    size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an EPIPE error; without it SIGPIPE would by
        // default end the process.
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EINTR))
            continue;
        // A non-blocking socket with a full buffer is no failure: wait until it can take more,
        // then go on from the same offset.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wait{fd, POLLOUT, 0};
            if (::poll(&wait, 1, kReplyTimeoutMs) > 0)
                continue;
        }
        return false;
    }
    return true;
}

// The text MessageText() hands out. Carry sets it around one SendMessage call and puts the former
// value back.
CString& CurrentMessageText()
{
    static CString text;
    return text;
}

// The window's side: accepts second starts and carries out their requests
// on the window, in the user-interface thread.
class InstanceServer : public QObject {
public:
    InstanceServer(int fd, std::string path, QWidget* widget) : m_fd(fd), m_path(std::move(path)), m_widget(widget)
    {
        m_accept = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_accept, &QSocketNotifier::activated, this, [this] { Accept(); });
    }

    ~InstanceServer() override { Close(); }

    // Stops serving at once: the socket goes, and second starts waiting
    // for an answer get none. Safe while a request is being carried out.
    void Close()
    {
        // Runs at withdrawal and again from the destructor; the second call must not close
        // descriptor numbers that may by then belong to something else.
        if (m_closed)
            return;
        m_closed = true;
        m_accept->setEnabled(false);
        // The notifiers are only switched off here. They are children of this object and are
        // deleted with it, so clearing the map loses none of them.
        for (auto& [fd, client] : m_clients) {
            client.notifier->setEnabled(false);
            ::close(fd);
        }
        m_clients.clear();
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }

private:
    struct Client {
        QSocketNotifier* notifier = nullptr;
        std::string buffer;
    };

    void Accept()
    {
        // Takes one connection per signal; others still waiting raise the notifier again. The
        // client socket is non-blocking, so that a read with nothing to fetch cannot hold up the
        // user interface.
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        Client& client = m_clients[fd];
        client.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(client.notifier, &QSocketNotifier::activated, this, [this, fd] { Read(fd); });
    }

    void Drop(int fd)
    {
        auto found = m_clients.find(fd);
        if (found == m_clients.end())
            return;
        // The notifier is silenced before the descriptor is closed, since the system may give the
        // same number to the next connection.
        found->second.notifier->setEnabled(false);
        // Read calls this from within the notifier's own signal, so the notifier must outlive the
        // call.
        found->second.notifier->deleteLater();
        ::close(fd);
        m_clients.erase(found);
    }

    // Takes in up to 4096 bytes, then answers each complete line in the order received. An end of
    // stream or a real error drops the client; a read that merely found nothing waits for the next
    // signal.
    void Read(int fd)
    {
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR && errno != EWOULDBLOCK)) {
            Drop(fd);
            return;
        }
        if (n < 0)
            return;
        m_clients[fd].buffer.append(chunk, static_cast<size_t>(n));
        // A request may run a nested event loop: nothing more is read from
        // this client until it is answered.
        m_clients[fd].notifier->setEnabled(false);
        // An unfinished line stays in the buffer for the next read: after "activate\ntext a" the
        // first request is carried out and "text a" waits for its newline.
        for (;;) {
            auto found = m_clients.find(fd);
            if (found == m_clients.end())
                return;
            const size_t end = found->second.buffer.find('\n');
            if (end == std::string::npos)
                break;
            const std::string line = found->second.buffer.substr(0, end);
            // The line leaves the buffer before it is carried out, so it cannot be run twice.
            found->second.buffer.erase(0, end + 1);
            const std::string reply = Carry(line) + "\n";
            // The request itself may have led to Close, for instance by closing the window. The
            // descriptor is closed and the map empty then, so neither may be touched.
            if (m_closed)
                return;
            if (!SendAll(fd, reply)) {
                Drop(fd);
                return;
            }
        }
        if (!m_closed)
            m_clients[fd].notifier->setEnabled(true);
    }

    static CString DecodedText(const std::string& encoded)
    {
        // Percent decoding gives back raw bytes first, and FileNameToText turns those into text;
        // it mirrors EncodedText.
        return FileNameToText(QByteArray::fromPercentEncoding(QByteArray::fromStdString(encoded)).toStdString());
    }

    // Runs one request line on the window and returns the reply without its newline. Unknown words
    // and malformed numbers give "error"; "activate" and "text" leave the result at 0.
    std::string Carry(const std::string& line)
    {
        // The QPointer becomes null when the widget is destroyed, so a server that outlives its
        // window answers "error".
        CWnd* window = m_widget ? CWnd::FromWidget(m_widget) : nullptr;
        if (!window)
            return "error";
        LRESULT result = 0;
        bool understood = true;
        RunGuarded(window, [&] {
            if (line == "activate") {
                BringToFront(*window);
            } else if (line.rfind("text ", 0) == 0) {
                window->SetWindowText(DecodedText(line.substr(5)));
            } else if (line.rfind("message ", 0) == 0 || line.rfind("textmessage ", 0) == 0) {
                const bool withText = line[0] == 't';
                unsigned long long message = 0;
                unsigned long long wParam = 0;
                long long lParam = 0;
                int consumed = 0;
                // 12 and 8 are the lengths of "textmessage " and "message ". The %n conversion is
                // not counted in the return value, so three numbers read means success; it stores
                // how many characters they took.
                if (std::sscanf(line.c_str() + (withText ? 12 : 8), "%llu %llu %lld%n", &message, &wParam, &lParam,
                                &consumed) != 3) {
                    understood = false;
                    return;
                }
                // The text and its message are one request: no other
                // start's text can come between them.
                CString text;
                if (withText) {
                    // The added 1 steps over the space before the text. In "textmessage 5 0 0
                    // a%20b" the numbers take 5 characters, so the text starts at 12 + 5 + 1 = 18.
                    // With an empty text the line ends right there and the text is empty.
                    const size_t at = 12 + static_cast<size_t>(consumed) + 1;
                    text = DecodedText(at < line.size() ? line.substr(at) : std::string());
                    window->SetWindowText(text);
                }
                // The handler may run a nested event loop in which another client's message
                // arrives. Saving the outer text lets the interrupted handler still find its own
                // afterwards. A plain "message" sets an empty text for its duration.
                const CString outer = CurrentMessageText();
                CurrentMessageText() = text;
                result = window->SendMessage(static_cast<UINT>(message), static_cast<WPARAM>(wParam),
                                             static_cast<LPARAM>(lParam));
                CurrentMessageText() = outer;
            } else {
                understood = false;
            }
        });
        return understood ? "ok " + std::to_string(static_cast<long long>(result)) : "error";
    }

    int m_fd;
    bool m_closed = false;
    std::string m_path;
    QPointer<QWidget> m_widget;
    QSocketNotifier* m_accept;
    std::map<int, Client> m_clients;
};

// Published servers by name. The pointers own their servers, which have no QObject parent;
// WithdrawWindow takes an entry out and schedules its deletion.
std::map<std::wstring, InstanceServer*>& Servers()
{
    static std::map<std::wstring, InstanceServer*> servers;
    return servers;
}

} // namespace

CString MessageText()
{
    return CurrentMessageText();
}

CString RuntimeFolder()
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    // A variable that is set but empty counts as not set.
    if (folder && *folder)
        return CString(folder);
    const std::string own = PrivateRuntimeFolder();
    if (!own.empty())
        return CString(own.c_str());
    return FromQString(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

std::string PrivateRuntimeFolder()
{
    const std::string folder = "/tmp/runtime-" + std::to_string(getuid());
    // A folder that already exists is accepted here and must pass the checks below, just as a new
    // one does.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    struct stat info {};
    // The mask 077 covers all rights of group and others: mode 0755 leaves 055 and is refused,
    // 0700 leaves 0 and passes.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 077) != 0)
        return std::string();
    return folder;
}

CInstanceLock::CInstanceLock(const CString& name)
{
    const std::string path = PathOf(name, ".lock");
    // An flock belongs to the open file, not to the process. Without O_CLOEXEC a program started
    // from here would inherit the descriptor and keep the lock after this process ended.
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return;
    // Only EWOULDBLOCK means that somebody else holds the lock. Any other failure, such as a file
    // system without locks, leaves this instance as the first.
    m_first = errno != EWOULDBLOCK;
    ::close(m_fd);
    m_fd = -1;
}

CInstanceLock::~CInstanceLock()
{
    // Closing the descriptor gives up the lock. The file itself stays, since only the lock on it
    // counts.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool PublishWindow(CWnd& window, const CString& name)
{
    QWidget* widget = window.GetWidget();
    sockaddr_un address;
    const std::string path = PathOf(name, ".socket");
    // Checked before the withdrawal below, so that a window without a widget or a path that is too
    // long leaves an earlier publication in place.
    if (!widget || !SocketAddress(path, address))
        return false;
    WithdrawWindow(name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // A socket file left by an instance that ended without withdrawing;
    // whoever publishes holds the instance lock.
    ::unlink(path.c_str());
    // bind refuses a path that exists, hence the unlink before it. Up to the listen call a
    // connecting start is refused, which Connect answers by trying again.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    // From here on the server owns the descriptor and the socket file, and Close releases both.
    Servers()[name.str()] = new InstanceServer(fd, path, widget);
    return true;
}

void WithdrawWindow(const CString& name)
{
    auto found = Servers().find(name.str());
    if (found == Servers().end())
        return;
    // Withdrawing may happen while the server carries out a request.
    found->second->Close();
    found->second->deleteLater();
    Servers().erase(found);
}

CRemoteWindow::CRemoteWindow() = default;

CRemoteWindow::~CRemoteWindow()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Blocks the calling thread while it retries. The first attempt is made even with no patience at
// all, because the deadline is looked at only after a failure. With 120 ms and quick refusals,
// attempts fall at about 0, 50, 100 and 150 ms.
bool CRemoteWindow::Connect(const CString& name, int patienceMs)
{
    sockaddr_un address;
    if (!SocketAddress(PathOf(name, ".socket"), address))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    for (;;) {
        // Each attempt takes a fresh socket, since the state of one whose connect failed is not
        // specified.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            m_fd = fd;
            return true;
        }
        ::close(fd);
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Sends one request line and collects the reply up to its newline, which is left out. True only
// for a reply starting with "ok "; callers then find the number from index 3 on.
bool CRemoteWindow::Ask(const std::string& request, std::string& reply)
{
    reply.clear();
    if (m_fd < 0 || !SendAll(m_fd, request + "\n"))
        return false;
    for (;;) {
        pollfd wait{m_fd, POLLIN, 0};
        if (::poll(&wait, 1, kReplyTimeoutMs) <= 0)
            return false;
        char ch = 0;
        // Reading a single byte at a time never takes anything past the newline, so no buffer has
        // to be kept between calls.
        const ssize_t n = ::recv(m_fd, &ch, 1, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (ch == '\n')
            return reply.rfind("ok ", 0) == 0;
        reply += ch;
    }
}

bool CRemoteWindow::Activate()
{
    std::string reply;
    return Ask("activate", reply);
}

namespace {
// Percent encoding turns a newline into %0A and a space into %20, so a text can neither end the
// request line early nor upset its fields.
std::string EncodedText(const CString& text)
{
    return QByteArray::fromStdString(TextToFileName(text)).toPercentEncoding().toStdString();
}
} // namespace

bool CRemoteWindow::SetWindowText(const CString& text)
{
    std::string reply;
    return Ask("text " + EncodedText(text), reply);
}

bool CRemoteWindow::SendMessageWithText(UINT message, WPARAM wParam, LPARAM lParam, const CString& text,
                                        LRESULT* result)
{
    std::string reply;
    // wParam travels unsigned and lParam signed, matching the formats Carry reads, so an lParam of
    // -1 arrives as -1.
    if (!Ask("textmessage " + std::to_string(message) + " " + std::to_string(static_cast<unsigned long long>(wParam)) +
                 " " + std::to_string(static_cast<long long>(lParam)) + " " + EncodedText(text),
             reply))
        return false;
    // Skips "ok ": the reply "ok 42" gives 42. On failure the caller's result is left untouched.
    if (result)
        *result = static_cast<LRESULT>(std::strtoll(reply.c_str() + 3, nullptr, 10));
    return true;
}

bool CRemoteWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    std::string reply;
    if (!Ask("message " + std::to_string(message) + " " + std::to_string(static_cast<unsigned long long>(wParam)) +
                 " " + std::to_string(static_cast<long long>(lParam)),
             reply))
        return false;
    if (result)
        *result = static_cast<LRESULT>(std::strtoll(reply.c_str() + 3, nullptr, 10));
    return true;
}

} // namespace platform::ui
