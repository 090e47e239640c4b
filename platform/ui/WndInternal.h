#pragma once
// The platform's own plumbing between Qt widgets and CWnd objects. Included
// only by platform code (it includes Qt).

#include <QEventLoop>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/core/CString.h"
#include "platform/ui/Wnd.h"

namespace platform::ui {

QString ToQString(const wchar_t* text);
CString FromQString(const QString& text);

// Creates the application object when the host has not made one.
void EnsureApplication();

// Delivers the events waiting now (as QCoreApplication::processEvents) from
// inside a handler. A modal loop that a handler ended meanwhile still stops:
// the events delivered here may include the wake-up that asked it to.
void ProcessPendingEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// The control id kept on a widget (0 when it has none).
int ControlId(const QWidget* widget);
void SetControlId(QWidget* widget, int id);
// The style bits a template gave a control.
DWORD ControlStyle(const QWidget* widget);
void SetControlStyle(QWidget* widget, DWORD style);

// The property that marks a widget inside a stand-in control as taking
// Return itself, as an outside control that wants every key does, where a
// dialog would take it for its default button.
inline constexpr const char* kTakesReturn = "loomer.takesReturn";
// The property that marks a cell editor a stand-in control opened over one
// of its cells (a grid's): the keys that end or move it (Escape, Enter, Tab,
// the arrows) are the editor's before the dialog's.
inline constexpr const char* kCellEditor = "loomer.cellEditor";

// The object that receives messages for the widget or its nearest ancestor
// that has one.
CWnd* NearestWnd(const QWidget* widget);

// Sends a control's command notification (WM_COMMAND) to its parent.
void NotifyParent(QWidget* control, UINT code);
// Sends a control's WM_NOTIFY notification to its parent; fills in the
// header's sender, id and code. The handler's result.
LRESULT NotifyParent(QWidget* control, UINT code, NMHDR& header);

// Runs a handler at an event boundary: an exception that escapes it is
// written to standard error and shown in a message box owned by `owner`;
// false then.
bool RunGuarded(CWnd* owner, const std::function<void()>& handler);

// Re-applies the parent's OnCtlColor to a control (after its text or state
// changed).
void RefreshControlColor(CWnd* control);
void RefreshControlColors(CWnd* dialog);

// Whether the object's message map (or a base's) has an entry for a
// message other than WM_COMMAND and WM_NOTIFY.
bool HasHandler(const CWnd* wnd, UINT message);

// Whether the control's own class maps the reflection of a notification
// (WM_COMMAND or WM_NOTIFY with these parameters).
bool HandlesReflected(const CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);

// The standard control messages (EM_*, BM_*, CB_*, LB_*) on the control's
// widget; 0 for any other message.
LRESULT ControlMessage(CWnd* control, UINT message, WPARAM wParam, LPARAM lParam);

// Fires each timer of the window and of its child windows once (the test
// driver does this before a script runs).
void FirePendingTimers(CWnd* wnd);

// The modifier keys of the input event being translated (GetKeyState).
void SetInputModifiers(Qt::KeyboardModifiers modifiers, bool active);

// The painter of the paint event being handled for a widget (CPaintDC).
class QPainter* CurrentPainter(const QWidget* widget);
void SetCurrentPainter(const QWidget* widget, QPainter* painter);

} // namespace platform::ui
