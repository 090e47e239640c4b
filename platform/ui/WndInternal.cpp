/*
 * Routes control events from Qt widgets to the CWnd objects attached to them, and keeps small
 * per-widget records in maps keyed by widget pointer. A notification goes to the control's own
 * object when its class maps the reflected message, otherwise to the nearest ancestor that has an
 * object. Colours work the other way round: the parent's WM_CTLCOLOR handler fills a CDC and
 * returns a brush, and both are turned into the control's palette. Handlers on these paths run
 * inside RunGuarded, which reports an exception instead of letting it unwind into Qt.
 */
#include "platform/ui/WndInternal.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <cstdio>
#include <exception>
#include <unordered_map>

#include "platform/core/Utf.h"
#include "platform/ui/DC.h"
#include "platform/ui/MessageBox.h"

namespace platform::ui {

bool BrushColor(HBRUSH brush, COLORREF& color);

QString ToQString(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

CString FromQString(const QString& text)
{
    return CString(text.toStdWString());
}

namespace {

// A control's id and styles, held beside its widget for as long as it lives:
// a dialog looks its controls up by id all the time, and a look-up here costs
// far less than reading a property of the widget by its name.
struct ControlTag {
    int id = 0;
    DWORD style = 0;
};

// Never destroyed: widgets that outlive the program's statics still leave.
std::unordered_map<const QWidget*, ControlTag>& ControlTags()
{
    static auto* tags = new std::unordered_map<const QWidget*, ControlTag>();
    return *tags;
}

ControlTag& TagOf(QWidget* widget)
{
    auto [tag, added] = ControlTags().try_emplace(widget);
    // Connected only when the entry is new, so a widget gets one clean-up however often it is
    // tagged. Without the erase, a later widget allocated at the same address would inherit the
    // old id and style. The captured pointer serves only as a key.
    if (added)
        QObject::connect(widget, &QObject::destroyed, [widget] { ControlTags().erase(widget); });
    return tag->second;
}

// Unlike TagOf, adds no entry, so asking about an untagged widget leaves the map as it was.
const ControlTag* FindTag(const QWidget* widget)
{
    auto tag = ControlTags().find(widget);
    return tag == ControlTags().end() ? nullptr : &tag->second;
}

} // namespace

int ControlId(const QWidget* widget)
{
    const ControlTag* tag = FindTag(widget);
    return tag ? tag->id : 0;
}

void SetControlId(QWidget* widget, int id)
{
    TagOf(widget).id = id;
}

DWORD ControlStyle(const QWidget* widget)
{
    const ControlTag* tag = FindTag(widget);
    return tag ? tag->style : 0;
}

void SetControlStyle(QWidget* widget, DWORD style)
{
    TagOf(widget).style = style;
}

CWnd* NearestWnd(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (CWnd* wnd = CWnd::FromWidget(widget))
            return wnd;
        // Tested after the look-up, so a top window can still be the answer, but the search never
        // passes from a dialog to the window that owns it.
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

void NotifyParent(QWidget* control, UINT code)
{
    CWnd* self = CWnd::FromWidget(control);
    // The id goes in the low word and the code in the high word: id 1001 (0x3E9) with code 3 gives
    // 0x000303E9.
    WPARAM wParam = MAKEWPARAM(static_cast<unsigned>(ControlId(control)), code);
    // A reflected notification ends here; the parent does not see it.
    if (HandlesReflected(self, WM_COMMAND, wParam, 0)) {
        RunGuarded(self, [&] { self->WindowProc(WM_REFLECT_BASE + WM_COMMAND, wParam, 0); });
        return;
    }
    CWnd* parent = NearestWnd(control->parentWidget());
    if (!parent)
        return;
    // lParam carries the CWnd pointer, null when the control has no object, and not a window
    // handle.
    RunGuarded(parent, [&] { parent->WindowProc(WM_COMMAND, wParam, reinterpret_cast<LPARAM>(self)); });
}

LRESULT NotifyParent(QWidget* control, UINT code, NMHDR& header)
{
    header.hwndFrom = reinterpret_cast<HWND>(control);
    header.idFrom = static_cast<UINT_PTR>(ControlId(control));
    header.code = code;
    // Stays 0 when there is no receiver or the handler throws before returning.
    LRESULT result = 0;
    CWnd* self = CWnd::FromWidget(control);
    if (HandlesReflected(self, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header))) {
        RunGuarded(self, [&] {
            result = self->WindowProc(WM_REFLECT_BASE + WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
        });
        return result;
    }
    CWnd* parent = NearestWnd(control->parentWidget());
    if (!parent)
        return 0;
    RunGuarded(parent,
               [&] { result = parent->WindowProc(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)); });
    return result;
}

bool RunGuarded(CWnd* owner, const std::function<void()>& handler)
{
    // Filled in the catch blocks but shown after them, so the exception is already finished with
    // when the message box runs.
    CString text;
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        text = Utf8ToWideText(error.what());
    } catch (...) {
        text = L"未知错误。";
    }
    std::fprintf(stderr, "Unhandled error in an event handler: %s\n", text.ToUtf8().c_str());
    // The box itself may fail (a test hook reports it); nothing may escape.
    try {
        ::MessageBox(owner && owner->GetSafeHwnd() ? owner : nullptr, text, nullptr, MB_OK | MB_ICONERROR);
    } catch (...) {
        std::fprintf(stderr, "The error message could not be shown.\n");
    }
    return false;
}

namespace {

UINT CtlColorKind(QWidget* widget)
{
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
        return CTLCOLOR_EDIT;
    if (qobject_cast<QListWidget*>(widget))
        return CTLCOLOR_LISTBOX;
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget))
        return CTLCOLOR_STATIC;
    if (qobject_cast<QAbstractButton*>(widget))
        return CTLCOLOR_STATIC;
    return 0;
}

void ApplyColors(QWidget* widget, const CDC& dc, HBRUSH brush)
{
    // Starting from the parent's palette, not the widget's own, drops colours set by an earlier
    // call: a label once turned red reverts when the handler stops setting a colour.
    QPalette palette = widget->parentWidget() ? widget->parentWidget()->palette() : widget->palette();
    // Edits and lists start from the default palette instead, so a coloured dialog does not tint
    // their fields.
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QListWidget*>(widget))
        palette = QPalette();
    if (dc.HasTextColor()) {
        COLORREF c = dc.GetTextColor();
        QColor color(GetRValue(c), GetGValue(c), GetBValue(c));
        // Widget classes draw their text with different palette roles, so all three are set.
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::ButtonText, color);
    }
    COLORREF background = 0;
    if (BrushColor(brush, background)) {
        QColor color(GetRValue(background), GetGValue(background), GetBValue(background));
        palette.setColor(QPalette::Base, color);
        palette.setColor(QPalette::Window, color);
    }
    widget->setPalette(palette);
}

} // namespace

void RefreshControlColor(CWnd* control)
{
    QWidget* widget = control ? control->GetWidget() : nullptr;
    if (!widget || widget->isWindow())
        return;
    CWnd* parent = NearestWnd(widget->parentWidget());
    if (!HasHandler(parent, WM_CTLCOLOR))
        return;
    UINT kind = CtlColorKind(widget);
    if (kind == 0)
        return;
    CDC dc;
    // The object now receiving the widget's messages may differ from the one passed in; the
    // handler is given the receiver.
    CWnd* target = CWnd::FromWidget(widget);
    // Points at locals, so the handler must not keep these pointers after it returns.
    CtlColorArgs args{&dc, target ? target : control, kind};
    LRESULT brush = 0;
    RunGuarded(parent, [&] { brush = parent->WindowProc(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args)); });
    ApplyColors(widget, dc, reinterpret_cast<HBRUSH>(brush));
}

void RefreshControlColors(CWnd* dialog)
{
    QWidget* widget = dialog ? dialog->GetWidget() : nullptr;
    if (!widget || !HasHandler(dialog, WM_CTLCOLOR))
        return;
    // Visits direct children only; widgets nested deeper are not refreshed here.
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (CWnd* control = childWidget ? CWnd::FromWidget(childWidget) : nullptr)
            RefreshControlColor(control);
    }
}

namespace {
// Holds borrowed painters: whoever registers one must clear it with null before the painter is
// destroyed.
std::unordered_map<const QWidget*, QPainter*>& Painters()
{
    static std::unordered_map<const QWidget*, QPainter*> painters;
    return painters;
}
} // namespace

QPainter* CurrentPainter(const QWidget* widget)
{
    auto found = Painters().find(widget);
    return found == Painters().end() ? nullptr : found->second;
}

// One painter is kept per widget: a second call replaces the first, and null removes the entry
// rather than restoring an earlier one.
void SetCurrentPainter(const QWidget* widget, QPainter* painter)
{
    if (painter)
        Painters()[widget] = painter;
    else
        Painters().erase(widget);
}

} // namespace platform::ui
