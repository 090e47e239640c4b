/*
 * Wraps Qt widgets in CWnd objects that speak in window messages. Attach enters an object in a
 * table keyed by widget address, and FromWidget reads that table to turn a widget or handle back
 * into the object that receives messages. Sent, posted and timer messages meet in WindowProc,
 * which searches the object's message map from the derived class to its bases and falls back to
 * DefWindowProc. Several objects may wrap one widget, the last attached receiving first, and when
 * the widget goes each of them is made to forget it. With no widget attached, most operations do
 * nothing and return a null, zero or FALSE result.
 */
#include "platform/ui/Wnd.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cwchar>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageSupport.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WndInternal.h"

namespace {

// A private message queued for a widget; delivered to whichever object
// wraps the widget when it arrives.
class PostedMessageEvent : public QEvent {
public:
    // Registered once on first use, so the number the constructor stamps on an event is the same
    // one the filter compares against.
    static QEvent::Type EventType()
    {
        static const int type = QEvent::registerEventType();
        return static_cast<QEvent::Type>(type);
    }
    PostedMessageEvent(UINT m, WPARAM w, LPARAM l) : QEvent(EventType()), message(m), wParam(w), lParam(l) {}
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Delivers posted messages to the widget's current object.
class PostedMessageFilter : public QObject {
public:
    // Resolves the target at delivery, not at posting: if another object was attached in between,
    // that one gets the message. Other event types pass through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != PostedMessageEvent::EventType())
            return false;
        auto* posted = static_cast<PostedMessageEvent*>(event);
        CWnd* target = CWnd::FromWidget(static_cast<QWidget*>(watched));
        if (target)
            platform::ui::RunGuarded(target,
                                     [&] { target->WindowProc(posted->message, posted->wParam, posted->lParam); });
        // Consumed even when no object wraps the widget any more, so the private event doesn't
        // travel on to Qt's own handling.
        return true;
    }
};

// Which objects wrap which widget, the last attached first to receive.
std::unordered_map<const QWidget*, std::vector<CWnd*>>& Wrappers()
{
    static std::unordered_map<const QWidget*, std::vector<CWnd*>> wrappers;
    return wrappers;
}

// Keeps names given to SetProp apart from the widget's real properties: a prop called "text" is
// stored as "loomer.prop.text" and leaves the caption alone.
const char* const kPropertyPrefix = "loomer.prop.";

// Finds the first entry that takes the message, or null. Maps are walked from the most derived
// class to its bases, so a derived entry hides a base entry for the same message. Each entry array
// must end with an entry whose invoke is null, as that is what stops the inner loop.
const MessageMapEntry* FindEntry(const MessageMap* map, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (; map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* e = map->entries; e && e->invoke; ++e) {
            if (e->message != message)
                continue;
            if (message == WM_COMMAND) {
                // The id arrives in the low word and the notification code in the high word. Ids
                // are compared as 16 bits, so an entry for IDC_STATIC (-1) is masked to 0xFFFF and
                // matches an id sent as 0xFFFF.
                int id = static_cast<int>(LOWORD(wParam));
                if (e->code == HIWORD(wParam) && id >= (e->firstId & 0xFFFF) && id <= (e->lastId & 0xFFFF))
                    return e;
                continue;
            }
            // Reflected notifications are matched by code alone: the control is hearing about
            // itself, so its id says nothing new. WM_NOTIFY (0x004E) reflected is 0xBC4E, and
            // WM_COMMAND (0x0111) is 0xBD11.
            if (message == WM_REFLECT_BASE + WM_NOTIFY || message == WM_REFLECT_BASE + WM_COMMAND) {
                UINT code = message == WM_REFLECT_BASE + WM_COMMAND ? HIWORD(wParam)
                                                                    : reinterpret_cast<const NMHDR*>(lParam)->code;
                if (e->code == code)
                    return e;
                continue;
            }
            if (message == WM_NOTIFY) {
                // lParam must point to a valid NMHDR here. Unlike the command case, the id is
                // compared in full, without masking to 16 bits.
                const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
                int id = static_cast<int>(header->idFrom);
                if (e->code == header->code && id >= e->firstId && id <= e->lastId)
                    return e;
                continue;
            }
            // The remaining messages match on their number alone.
            return e;
        }
    }
    return nullptr;
}

} // namespace

// Stops every timer; each goes later, as its own handler may be running.
static void StopTimers(std::map<UINT_PTR, std::unique_ptr<QTimer>>& timers)
{
    for (auto& [id, timer] : timers) {
        // Stopped before its deletion is queued, so it can't fire again while it waits for the
        // event loop to delete it.
        timer->stop();
        timer.release()->deleteLater();
    }
    timers.clear();
}

struct CWnd::Impl {
    // Turns null by itself when Qt deletes the widget, for instance along with its parent, so
    // methods test it on entry instead of trusting an earlier check.
    QPointer<QWidget> widget;
    // True when the destructor must delete the widget: CreateControl sets it, SubclassDlgItem
    // doesn't.
    bool owns = false;
    std::map<UINT_PTR, std::unique_ptr<QTimer>> timers;
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    // Messages being dispatched, innermost last. Handlers can send further messages, so this is a
    // stack; Default reads its top.
    std::vector<Message> current;
};

// Helpers that need the private part.
struct WndAccess {
    // Cuts an object loose from a widget that is gone or going. Clearing owns matters: the
    // object's destructor must not delete a widget that Qt is already deleting. The caller removes
    // the table entry itself.
    static void Forget(CWnd* wnd)
    {
        wnd->m_impl->widget = nullptr;
        wnd->m_hWnd = nullptr;
        wnd->m_impl->owns = false;
        StopTimers(wnd->m_impl->timers);
    }
    // Delivers WM_TIMER at once for each active timer, whatever time it has left; the timers go on
    // running.
    static void FireTimers(CWnd* wnd)
    {
        // The ids are copied first because a handler may call SetTimer or KillTimer and change the
        // map during the loop.
        std::vector<UINT_PTR> ids;
        for (const auto& [id, timer] : wnd->m_impl->timers) {
            if (timer && timer->isActive())
                ids.push_back(id);
        }
        for (UINT_PTR id : ids) {
            auto found = wnd->m_impl->timers.find(id);
            // An earlier handler in this round may have killed or stopped this one.
            if (found == wnd->m_impl->timers.end() || !found->second->isActive())
                continue;
            platform::ui::RunGuarded(wnd, [&] { wnd->WindowProc(WM_TIMER, id, 0); });
        }
    }
};

namespace platform::ui {
void FirePendingTimers(CWnd* wnd)
{
    // Watches the widget across the calls, since a timer handler may destroy the window; the
    // children are then left alone.
    QPointer<QWidget> widget = wnd->GetWidget();
    if (!widget)
        return;
    WndAccess::FireTimers(wnd);
    if (!widget)
        return;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        // The lookup compares addresses and doesn't read the child, so a child whose entry an
        // earlier handler removed is simply not found.
        if (CWnd* childWnd = CWnd::FromWidget(child))
            WndAccess::FireTimers(childWnd);
    }
}
} // namespace platform::ui

CWnd::CWnd() : m_impl(std::make_unique<Impl>()) {}

CWnd::~CWnd()
{
    // The timeout handlers capture this object, so they must be silenced before it goes.
    StopTimers(m_impl->timers);
    // Both values are read before Detach, which clears them. Detaching before the delete also
    // takes this object out of the table, so the widget's destroyed signal doesn't reach an object
    // that is half destroyed. If Qt has already deleted the widget, the pointer is null and
    // nothing is deleted twice.
    QWidget* widget = m_impl->widget;
    bool owns = m_impl->owns;
    Detach();
    if (widget && owns)
        delete widget;
}

// The end of every map chain: no base, and a single entry whose null invoke stops the search at
// once.
const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {MessageMapEntry{}};
    static const MessageMap map{nullptr, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

QWidget* CWnd::GetWidget() const
{
    return m_impl->widget;
}

// A handle is the widget's address, as Attach stores it. It is only looked up, never read through.
CWnd* CWnd::FromHandle(HWND handle)
{
    return FromWidget(reinterpret_cast<QWidget*>(handle));
}

// Binds this object to a widget, leaving its former one first. A null widget just detaches. With
// owns set, the destructor deletes the widget. The object goes to the end of the list and so
// becomes the one that receives messages.
void CWnd::Attach(QWidget* widget, bool owns)
{
    Detach();
    if (!widget)
        return;
    m_impl->widget = widget;
    m_hWnd = reinterpret_cast<HWND>(widget);
    m_impl->owns = owns;
    auto& list = Wrappers()[widget];
    // The destroyed hook and the posted-message filter serve the widget as a whole, so objects
    // attached while another is still listed don't add them again.
    if (list.empty()) {
        QObject::connect(widget, &QObject::destroyed, [widget] {
            auto found = Wrappers().find(widget);
            if (found == Wrappers().end())
                return;
            // Copied because erasing the entry destroys the list it holds.
            std::vector<CWnd*> wrappers = found->second;
            Wrappers().erase(found);
            for (CWnd* wnd : wrappers)
                WndAccess::Forget(wnd);
        });
        static PostedMessageFilter postedFilter;
        widget->installEventFilter(&postedFilter);
    }
    list.push_back(this);
}

// Leaves the widget alive even when this object owned it; a caller that wants it deleted must note
// pointer and ownership beforehand, as the destructor does. Other objects wrapping the widget stay
// attached, and the one before this in the list receives again.
void CWnd::Detach()
{
    QWidget* widget = m_impl->widget;
    m_impl->widget = nullptr;
    m_hWnd = nullptr;
    m_impl->owns = false;
    if (!widget)
        return;
    auto found = Wrappers().find(widget);
    if (found == Wrappers().end())
        return;
    auto& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

CWnd* CWnd::FromWidget(const QWidget* widget)
{
    auto found = Wrappers().find(widget);
    if (found == Wrappers().end() || found->second.empty())
        return nullptr;
    // With a dialog item's first object A and a subclassing object B attached after it, the list
    // is A, B and B is returned; once B detaches, A is returned again.
    return found->second.back();
}

// Sends WM_DESTROY while the widget is still attached, so the handler can still reach the window
// and its controls, then hides the widget and unbinds it and its children at once. The object
// itself lives on and can be attached again.
BOOL CWnd::DestroyWindow()
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return FALSE;
    platform::ui::RunGuarded(this, [&] { WindowProc(WM_DESTROY, 0, 0); });
    StopTimers(m_impl->timers);
    // Read again because the WM_DESTROY handler may itself have got rid of the widget.
    widget = m_impl->widget;
    // Deleted from the event loop and not here, as this call may come from within one of the
    // widget's own event handlers.
    if (widget)
        widget->deleteLater();
    if (widget) {
        widget->hide();
        // Every object wrapping it forgets it now, as the window is gone.
        auto found = Wrappers().find(widget);
        if (found != Wrappers().end()) {
            std::vector<CWnd*> wrappers = found->second;
            Wrappers().erase(found);
            for (CWnd* wnd : wrappers)
                WndAccess::Forget(wnd);
        }
        // The children die only when the deferred deletion runs, but their objects let go now, so
        // that IsWindow is already false for their handles when this returns.
        for (QWidget* child : widget->findChildren<QWidget*>()) {
            auto childFound = Wrappers().find(child);
            if (childFound == Wrappers().end())
                continue;
            std::vector<CWnd*> wrappers = childFound->second;
            Wrappers().erase(childFound);
            for (CWnd* wnd : wrappers)
                WndAccess::Forget(wnd);
        }
    }
    return TRUE;
}

void CWnd::SetWindowText(const wchar_t* text)
{
    SetWindowText(CString(text));
}

// Picks the first text property the widget has. GetWindowText tries them in the same order, and
// the two must stay in step or a text that was set wouldn't be read back.
void CWnd::SetWindowText(const CString& text)
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return;
    QString value = QString::fromWCharArray(text.GetString(), text.GetLength());
    // Windows show it as caption; controls take it through their own text
    // property (our widgets name theirs "loomerText").
    const QMetaObject* meta = widget->metaObject();
    if (widget->isWindow())
        widget->setWindowTitle(value);
    else if (meta->indexOfProperty("loomerText") >= 0)
        widget->setProperty("loomerText", value);
    else if (meta->indexOfProperty("text") >= 0)
        widget->setProperty("text", value);
    else if (meta->indexOfProperty("title") >= 0)
        widget->setProperty("title", value);
    else
        widget->setWindowTitle(value);
    platform::ui::RefreshControlColor(this);
}

void CWnd::GetWindowText(CString& text) const
{
    text = GetWindowText();
}

// Stores the handle as a property under its size and returns the one it replaces. The window icon
// is then rebuilt from both sizes, so setting the small icon keeps the big one.
HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return nullptr;
    const char* property = bigIcon ? "loomer.bigIcon" : "loomer.smallIcon";
    HICON previous = GetIcon(bigIcon);
    widget->setProperty(property, QVariant::fromValue(reinterpret_cast<quintptr>(icon)));
    // Qt keeps one icon of several sizes per window.
    QIcon both;
    for (HICON each : {GetIcon(TRUE), GetIcon(FALSE)}) {
        if (each)
            both.addPixmap(platform::ui::IconPixmap(each));
    }
    widget->setWindowIcon(both);
    return previous;
}

HICON CWnd::GetIcon(BOOL bigIcon) const
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return nullptr;
    return reinterpret_cast<HICON>(widget->property(bigIcon ? "loomer.bigIcon" : "loomer.smallIcon").value<quintptr>());
}

CString CWnd::GetWindowText() const
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return CString();
    const QMetaObject* meta = widget->metaObject();
    if (widget->isWindow())
        return platform::ui::FromQString(widget->windowTitle());
    if (meta->indexOfProperty("loomerText") >= 0)
        return platform::ui::FromQString(widget->property("loomerText").toString());
    if (meta->indexOfProperty("text") >= 0)
        return platform::ui::FromQString(widget->property("text").toString());
    if (meta->indexOfProperty("title") >= 0)
        return platform::ui::FromQString(widget->property("title").toString());
    return platform::ui::FromQString(widget->windowTitle());
}

int CWnd::GetWindowTextLength() const
{
    return GetWindowText().GetLength();
}

// Returns whether the window was visible before, not whether the call worked. Commands without a
// case of their own, such as SW_SHOWNA, show the window plainly.
BOOL CWnd::ShowWindow(int command)
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return FALSE;
    BOOL wasVisible = widget->isVisible();
    switch (command) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_MINIMIZE:
        widget->showMinimized();
        break;
    case SW_RESTORE:
        widget->showNormal();
        break;
    default:
        widget->show();
        break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    QWidget* widget = m_impl->widget;
    return widget && widget->isVisible();
}

// Returns TRUE if the window was disabled before the call, so a caller can restore the former
// state.
BOOL CWnd::EnableWindow(BOOL enable)
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return FALSE;
    BOOL wasDisabled = !widget->isEnabled();
    widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    QWidget* widget = m_impl->widget;
    return widget && widget->isEnabled();
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return;
    widget->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
    if (repaint)
        widget->update();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->Width(), rect->Height(), repaint);
}

// Gives screen coordinates. A top-level window is measured with its frame and caption; a child has
// its origin mapped to the screen and keeps its own size.
void CWnd::GetWindowRect(LPRECT rect) const
{
    QWidget* widget = m_impl->widget;
    if (!widget) {
        *rect = CRect();
        return;
    }
    QRect frame = widget->isWindow() ? widget->frameGeometry() : widget->geometry();
    QPoint topLeft = widget->isWindow() ? frame.topLeft() : widget->mapToGlobal(QPoint(0, 0));
    *rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + frame.width(), topLeft.y() + frame.height());
}

void CWnd::GetClientRect(LPRECT rect) const
{
    QWidget* widget = m_impl->widget;
    if (!widget) {
        *rect = CRect();
        return;
    }
    // A list, tree or edit box draws its frame and its scroll bars outside
    // the area it shows its contents in, as a window's border and scroll
    // bars lie outside its client area; a column sized to the client width
    // then fits without a scroll bar of its own. The header stays inside,
    // as a list view's header is a child of its client area.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    if (!area) {
        *rect = CRect(0, 0, widget->width(), widget->height());
        return;
    }
    const QRect inside = area->contentsRect();
    int width = inside.width();
    int height = inside.height();
    // Asks whether the bar would show if the area did, so the result also holds before the dialog
    // is visible. A contents area of 300 by 200 whose vertical bar wants 16 gives 284 by 200.
    if (area->verticalScrollBar()->isVisibleTo(area))
        width -= area->verticalScrollBar()->sizeHint().width();
    if (area->horizontalScrollBar()->isVisibleTo(area))
        height -= area->horizontalScrollBar()->sizeHint().height();
    *rect = CRect(0, 0, std::max(width, 0), std::max(height, 0));
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return;
    QPoint p = widget->mapFromGlobal(QPoint(point->x, point->y));
    *point = CPoint(p.x(), p.y());
}

// Converts the two corners separately, so the size is kept; without a widget the rectangle comes
// back unchanged.
void CWnd::ScreenToClient(LPRECT rect) const
{
    CPoint topLeft = rect->TopLeft();
    CPoint bottomRight = rect->BottomRight();
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    *rect = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return;
    QPoint p = widget->mapToGlobal(QPoint(point->x, point->y));
    *point = CPoint(p.x(), p.y());
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    CPoint topLeft = rect->TopLeft();
    CPoint bottomRight = rect->BottomRight();
    ClientToScreen(&topLeft);
    ClientToScreen(&bottomRight);
    *rect = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// Centres over the top-level window of the given owner or, without one, of the parent; with
// neither, a 1024 by 768 area at the origin is used. Over a window at (100, 100) sized 800 by 600,
// a 400 by 300 frame goes to (300, 250).
void CWnd::CenterWindow(CWnd* alternateOwner)
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return;
    QWidget* over = alternateOwner ? alternateOwner->GetWidget() : widget->parentWidget();
    QRect area = over ? over->window()->geometry() : QRect(0, 0, 1024, 768);
    QRect frame = widget->frameGeometry();
    frame.moveCenter(area.center());
    widget->move(frame.topLeft());
}

// Each SWP_NO flag switches one step off. Without SWP_NOZORDER the window is raised to the top, as
// the window argument is not used. Hiding comes last, so it wins if both show and hide are asked
// for.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags)
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return FALSE;
    if (!(flags & SWP_NOMOVE))
        widget->move(x, y);
    if (!(flags & SWP_NOSIZE))
        widget->resize(std::max(cx, 0), std::max(cy, 0));
    if (!(flags & SWP_NOZORDER))
        widget->raise();
    if (flags & SWP_SHOWWINDOW)
        widget->show();
    if (flags & SWP_HIDEWINDOW)
        widget->hide();
    return TRUE;
}

void CWnd::BringWindowToTop()
{
    if (QWidget* widget = m_impl->widget)
        widget->raise();
}

DWORD CWnd::GetStyle() const
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return 0;
    DWORD style = platform::ui::ControlStyle(widget);
    // The recorded style dates from creation; visibility and the disabled state are taken from the
    // widget as it is now.
    style = widget->isVisible() ? (style | WS_VISIBLE) : (style & ~WS_VISIBLE);
    style = widget->isEnabled() ? (style & ~WS_DISABLED) : (style | WS_DISABLED);
    return style;
}

void CWnd::MapDialogRect(LPRECT rect) const
{
    *rect = CDialog::DialogUnitsToPixels(*rect);
}

CWnd* CWnd::GetParent() const
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return nullptr;
    return platform::ui::NearestWnd(widget->parentWidget());
}

CWnd* CWnd::GetTopLevelParent() const
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return nullptr;
    return FromWidget(widget->window());
}

// Searches direct children only and takes the first with the id. Child widgets that are windows of
// their own, such as an owned dialog, are passed over. A match ends the search even if no object
// wraps it, giving null; MakeItemAskedFor is tried only when no child has the id.
CWnd* CWnd::GetDlgItem(int id) const
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return nullptr;
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget && !childWidget->isWindow() && platform::ui::ControlId(childWidget) == id)
            return FromWidget(childWidget);
    }
    return MakeItemAskedFor(id);
}

CWnd* CWnd::MakeItemAskedFor(int) const
{
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    QWidget* widget = m_impl->widget;
    return widget ? platform::ui::ControlId(widget) : 0;
}

void CWnd::SetDlgCtrlID(int id)
{
    if (QWidget* widget = m_impl->widget)
        platform::ui::SetControlId(widget, id);
}

void CWnd::SetDlgItemText(int id, const wchar_t* text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

// A missing item empties the text and returns 0, the same as an item without text.
int CWnd::GetDlgItemText(int id, CString& text) const
{
    CWnd* item = GetDlgItem(id);
    text = item ? item->GetWindowText() : CString();
    return text.GetLength();
}

// Reads a whole decimal number or fails with 0; only translated tells a failure from a real 0.
// Unsigned, "4294967295" is accepted and "-1" is not; signed, "2147483648" is too large. A signed
// "-5" returns 4294967291, which the caller casts back to int.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    if (translated)
        *translated = FALSE;
    CString text;
    GetDlgItemText(id, text);
    text.Trim();
    if (text.IsEmpty())
        return 0;
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    // wcstoll reports overflow through errno and doesn't clear it on success, so an old error
    // would otherwise spoil a good number.
    errno = 0;
    long long value = std::wcstoll(begin, &end, 10);
    // The end test refuses trailing characters: "12a" stops at the a and fails.
    bool valid =
        errno == 0 && end && *end == L'\0' &&
        (isSigned ? value >= INT_MIN && value <= INT_MAX : value >= 0 && value <= static_cast<long long>(UINT_MAX));
    if (!valid)
        return 0;
    if (translated)
        *translated = TRUE;
    return static_cast<UINT>(value);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    CString text;
    // The flag decides how the same bits are written: 4294967291 appears as "-5" when signed.
    if (isSigned)
        text.Format(L"%d", static_cast<int>(value));
    else
        text.Format(L"%u", value);
    SetDlgItemText(id, text);
}

// Puts this object in front of the one already wrapping the item, without taking ownership of the
// widget. Calling it again for the same item succeeds without repeating the setup.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!item)
        return FALSE;
    if (item == this)
        return TRUE;
    Attach(item->GetWidget(), false);
    // Called after Attach, so the hook can already use the widget.
    PreSubclassWindow();
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = GetFocus();
    if (QWidget* widget = m_impl->widget)
        widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? platform::ui::NearestWnd(focus) : nullptr;
}

namespace {

// A cursor set while a window holds the mouse belongs to that capture: when
// the capture ends, by ReleaseCapture or by the window going away while it
// holds the mouse, the cursor shown before the capture comes back.
class CaptureCursor : public QObject {
public:
    // Starts watching the widget that takes the mouse. Repeating it for the same widget changes
    // nothing.
    static void Begin(QWidget* widget)
    {
        CaptureCursor& self = Instance();
        if (self.m_watched == widget)
            return;
        // When the capture passes straight from one window to another, the cursor saved at the
        // first one is kept; saving again would record the cursor set during the capture.
        if (self.m_watched)
            self.Forget();
        else
            self.m_before = GetCursor();
        self.m_watched = widget;
        widget->installEventFilter(&self);
        // The comparison ignores a widget that is no longer the watched one. The filter is held as
        // a plain QObject, which is what remains of the widget by the time destroyed is emitted.
        self.m_destroyed = QObject::connect(widget, &QObject::destroyed, &self, [](QObject* gone) {
            if (gone == Instance().m_watched)
                Instance().Lost();
        });
    }

    // Puts the saved cursor back, once. With no capture watched or lost it does nothing, so the
    // call queued by Lost is harmless if ReleaseCapture got there first.
    static void End()
    {
        CaptureCursor& self = Instance();
        if (!self.m_watched && !self.m_lost)
            return;
        self.Forget();
        self.m_lost = false;
        if (GetCursor() != self.m_before)
            SetCursor(self.m_before);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched == m_watched)
            Lost();
        // Only observes: the widget still handles its own hide event.
        return false;
    }

private:
    // The window system ends the grab of a window that goes away.
    void Lost()
    {
        Forget();
        m_lost = true;
        // The cursor is restored from the event loop, after the hide or destruction in progress
        // has finished; m_lost tells End that there is still something to restore.
        QTimer::singleShot(0, [] { End(); });
    }

    void Forget()
    {
        if (!m_watched)
            return;
        QObject::disconnect(m_destroyed);
        m_watched->removeEventFilter(this);
        m_watched = nullptr;
    }

    static CaptureCursor& Instance()
    {
        // Never deleted, so it is still there for widgets destroyed late in the program's exit.
        static CaptureCursor* instance = new CaptureCursor;
        return *instance;
    }

    QObject* m_watched = nullptr;
    QMetaObject::Connection m_destroyed;
    // The cursor shown before the capture began; it has meaning only while a widget is watched or
    // m_lost is set.
    HCURSOR m_before = nullptr;
    bool m_lost = false;
};

} // namespace

CWnd* CWnd::SetCapture()
{
    CWnd* previous = GetCapture();
    // The grab comes first, then the cursor is saved, so a cursor the handler sets after this call
    // is the one that gets undone.
    if (QWidget* widget = m_impl->widget) {
        widget->grabMouse();
        CaptureCursor::Begin(widget);
    }
    return previous;
}

CWnd* CWnd::GetCapture()
{
    QWidget* grabber = QWidget::mouseGrabber();
    return grabber ? platform::ui::NearestWnd(grabber) : nullptr;
}

// True only while some object wraps the window. The handle is looked up and not read, so one left
// over from a destroyed window can be passed.
BOOL IsWindow(HWND handle)
{
    return handle && CWnd::FromHandle(handle) != nullptr;
}

BOOL ReleaseCapture()
{
    // Comes before the grabber test so that the cursor is also restored when the window system has
    // already ended the grab; the result is then FALSE.
    CaptureCursor::End();
    QWidget* grabber = QWidget::mouseGrabber();
    if (!grabber)
        return FALSE;
    grabber->releaseMouse();
    return TRUE;
}

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    QPoint position = QCursor::pos();
    *point = CPoint(position.x(), position.y());
    return TRUE;
}

void CWnd::Invalidate(BOOL)
{
    if (QWidget* widget = m_impl->widget)
        widget->update();
    platform::ui::RefreshControlColor(this);
}

// Paints before returning, whereas Invalidate only schedules a paint for the event loop.
void CWnd::UpdateWindow()
{
    if (QWidget* widget = m_impl->widget)
        widget->repaint();
}

BOOL CWnd::RedrawWindow()
{
    Invalidate();
    UpdateWindow();
    return IsWindow();
}

void CWnd::SetRedraw(BOOL redraw)
{
    if (QWidget* widget = m_impl->widget)
        widget->setUpdatesEnabled(redraw != FALSE);
}

// Keeps the bare pointer on the widget, so objects wrapping the same widget share it. The data
// stays the caller's: nothing here frees it, even when the widget goes.
BOOL CWnd::SetProp(const wchar_t* name, void* data)
{
    QWidget* widget = m_impl->widget;
    if (!widget || !name)
        return FALSE;
    QByteArray key = QByteArray(kPropertyPrefix) + platform::ui::ToQString(name).toUtf8();
    widget->setProperty(key.constData(), QVariant::fromValue(reinterpret_cast<quintptr>(data)));
    return TRUE;
}

void* CWnd::GetProp(const wchar_t* name) const
{
    QWidget* widget = m_impl->widget;
    if (!widget || !name)
        return nullptr;
    QByteArray key = QByteArray(kPropertyPrefix) + platform::ui::ToQString(name).toUtf8();
    return reinterpret_cast<void*>(widget->property(key.constData()).value<quintptr>());
}

void* CWnd::RemoveProp(const wchar_t* name)
{
    void* data = GetProp(name);
    if (QWidget* widget = m_impl->widget) {
        QByteArray key = QByteArray(kPropertyPrefix) + platform::ui::ToQString(name).toUtf8();
        // Setting an invalid QVariant is how Qt removes a dynamic property. The pointer goes back
        // to the caller, who may now free what it points to.
        widget->setProperty(key.constData(), QVariant());
    }
    return data;
}

// Runs the handler before returning, and without the RunGuarded wrapper that posted and timer
// messages get, so an exception passes to the sender.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return FALSE;
    // Qt's queue takes ownership of the event. Only the numbers are copied: whatever a pointer in
    // lParam refers to must still exist at delivery. TRUE means queued, not handled, and Qt drops
    // the event if the widget is destroyed first.
    QCoreApplication::postEvent(widget, new PostedMessageEvent(message, wParam, lParam));
    return TRUE;
}

// Setting an id that already runs restarts it with the new interval; the QTimer and its handler
// are reused, so WM_TIMER isn't sent twice. The timer repeats until killed.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*)
{
    QWidget* widget = m_impl->widget;
    if (!widget)
        return 0;
    auto& timer = m_impl->timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] {
            // Detach leaves timers running, so one may fire after the widget is gone; it then
            // removes itself instead of sending a message.
            if (!m_impl->widget) {
                KillTimer(id);
                return;
            }
            platform::ui::RunGuarded(this, [&] { WindowProc(WM_TIMER, id, 0); });
        });
    }
    timer->start(static_cast<int>(elapse));
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    auto found = m_impl->timers.find(id);
    if (found == m_impl->timers.end())
        return FALSE;
    found->second->stop();
    // The timer may be the one whose handler is running: delete it later.
    found->second.release()->deleteLater();
    m_impl->timers.erase(found);
    return TRUE;
}

int CWnd::MessageBox(const wchar_t* text, const wchar_t* caption, UINT type)
{
    return ::MessageBox(this, text, caption, type);
}

// Runs DoDataExchange in the direction given. A CUserException thrown there ends the exchange,
// puts the focus on the failed control and gives FALSE; values exchanged before it are not rolled
// back. Other exceptions pass on to the caller.
BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        dx.FocusFailedControl();
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// The entry point for messages. Commands and notifications go through OnCommand and OnNotify
// first, the rest straight to the message map; what nobody takes ends in DefWindowProc.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_impl->current.push_back({message, wParam, lParam});
    // Pops the record on each way out, exceptions included. The object must outlive the call,
    // since the stack belongs to it.
    struct Pop {
        std::vector<Impl::Message>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{m_impl->current};
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam))
            return 0;
        return DefWindowProc(message, wParam, lParam);
    }
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        return DefWindowProc(message, wParam, lParam);
    }
    const MessageMapEntry* entry = FindEntry(GetMessageMap(), message, wParam, lParam);
    if (entry)
        return entry->invoke(this, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const MessageMapEntry* entry = FindEntry(GetMessageMap(), WM_COMMAND, wParam, lParam);
    if (!entry)
        return FALSE;
    // The handler's result is dropped; having found an entry is what counts as handled.
    entry->invoke(this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const MessageMapEntry* entry = FindEntry(GetMessageMap(), WM_NOTIFY, wParam, lParam);
    if (!entry)
        return FALSE;
    *result = entry->invoke(this, wParam, lParam);
    return TRUE;
}

// Carries out the messages that map to the window's own operations and leaves the rest to the
// control. An unhandled WM_CLOSE destroys the window, so a handler that wants to keep it open must
// not pass the message on.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SETREDRAW:
        SetRedraw(wParam != 0);
        return 0;
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<const wchar_t*>(lParam));
        return TRUE;
    case WM_GETTEXTLENGTH:
        return GetWindowTextLength();
    default:
        return platform::ui::ControlMessage(this, message, wParam, lParam);
    }
}

namespace platform::ui {
// Asks without calling the handler. wParam and lParam are 0, so it suits messages matched by
// number alone; WM_NOTIFY would need a header to read.
bool HasHandler(const CWnd* wnd, UINT message)
{
    return wnd && FindEntry(wnd->GetMessageMap(), message, 0, 0) != nullptr;
}

// Takes the plain message number and adds the reflection base itself: WM_COMMAND is looked up as
// 0xBD11.
bool HandlesReflected(const CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return wnd && FindEntry(wnd->GetMessageMap(), WM_REFLECT_BASE + message, wParam, lParam) != nullptr;
}
} // namespace platform::ui

// Lets a handler pass on the message it is serving with its original parameters. Called outside a
// dispatch it does nothing and returns 0.
LRESULT CWnd::Default()
{
    if (m_impl->current.empty())
        return 0;
    // A copy, because the default action may dispatch again: WM_CLOSE leads to DestroyWindow,
    // which pushes WM_DESTROY and may move the vector's storage.
    Impl::Message m = m_impl->current.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

// This and the handlers below ignore their arguments: Default takes the values from the message
// stack, so a derived handler that calls its base with changed arguments still gets the original
// message.
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return nullptr;
}

// The widget's own handling of input follows the handler, so the default
// here has nothing left to do.
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnRButtonDown(UINT, CPoint) {}
void CWnd::OnRButtonUp(UINT, CPoint) {}
void CWnd::OnMouseMove(UINT, CPoint) {}
void CWnd::OnKeyDown(UINT, UINT, UINT) {}

// Builds a child control by class name and owns it. Fails with FALSE if the class is unknown or
// the parent has no widget. The control starts hidden unless WS_VISIBLE is given.
BOOL CWnd::CreateControl(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent,
                         UINT id)
{
    platform::ui::EnsureApplication();
    std::string name = CString(className).ToUtf8();
    const ControlClassInfo* info = FindControlClass(name.c_str());
    if (!info || !parent || !parent->GetWidget())
        return FALSE;
    ControlTemplate control;
    // Points into name, which therefore has to stay alive until createWidget returns.
    control.className = name.c_str();
    control.id = static_cast<int>(id);
    control.text = text ? text : L"";
    control.style = style;
    QWidget* widget = info->createWidget(control, parent->GetWidget());
    if (!widget)
        return FALSE;
    platform::ui::SetControlId(widget, static_cast<int>(id));
    platform::ui::SetControlStyle(widget, style);
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    widget->setEnabled(!(style & WS_DISABLED));
    widget->setVisible((style & WS_VISIBLE) != 0);
    // Done last, when id, style and position are set. If the parent is destroyed first, Qt deletes
    // the widget with it and the object forgets it, so the destructor has nothing left to delete.
    Attach(widget, true);
    return TRUE;
}

// Gives the window that is active at the moment, so the answer changes as the user switches
// windows, and is null while the application has no active window or no object wraps it.
CWnd* AfxGetMainWnd()
{
    QWidget* active = QApplication::activeWindow();
    return active ? CWnd::FromWidget(active) : nullptr;
}
