// The standard control messages that SendMessage carries out.

#include <QAbstractButton>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WndInternal.h"

namespace platform::ui {

// The object of class T that wraps the control: the one addressed, or the
// one receiving the control's messages.
template <class T> T* As(CWnd* wnd)
{
    // The addressed object may be a plain CWnd around, say, an edit widget; the object registered
    // for that widget is then tried, and null means that neither is a T.
    if (auto* typed = dynamic_cast<T*>(wnd))
        return typed;
    return dynamic_cast<T*>(CWnd::FromWidget(wnd->GetWidget()));
}

// The kind of control is settled first and the message second. The first matching class gives the
// answer, so a message meant for another kind, or one not listed, returns 0 and goes no further.
LRESULT ControlMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!wnd->GetWidget())
        return 0;
    if (auto* edit = As<CEdit>(wnd)) {
        switch (message) {
        case EM_SETSEL:
            // The start travels in wParam and the end in lParam; the casts to int keep a -1 passed
            // in either.
            edit->SetSel(static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        case EM_GETSEL:
            return static_cast<LRESULT>(edit->GetSel());
        case EM_SCROLLCARET:
            edit->ScrollCaret();
            return TRUE;
        case EM_REPLACESEL:
            edit->ReplaceSel(reinterpret_cast<const wchar_t*>(lParam));
            return 0;
        case EM_LIMITTEXT:
            edit->SetLimitText(static_cast<UINT>(wParam));
            return 0;
        case EM_SETREADONLY:
            return edit->SetReadOnly(wParam != 0);
        default:
            return 0;
        }
    }
    if (auto* button = As<CButton>(wnd)) {
        switch (message) {
        case BM_GETCHECK:
            return button->GetCheck();
        case BM_SETCHECK:
            button->SetCheck(static_cast<int>(wParam));
            return 0;
        case BM_CLICK:
            // Qt's click acts like a person's: it toggles a checkable button and emits its
            // signals, and it does nothing on a disabled one. A button control whose widget is not
            // a QAbstractButton ignores the message.
            if (auto* widget = qobject_cast<QAbstractButton*>(button->GetWidget()))
                widget->click();
            return 0;
        default:
            return 0;
        }
    }
    if (auto* combo = As<CComboBox>(wnd)) {
        switch (message) {
        case CB_GETCOUNT:
            return combo->GetCount();
        case CB_GETCURSEL:
            return combo->GetCurSel();
        case CB_SETCURSEL:
            // A wParam of -1 survives the cast, so it clears the selection and returns CB_ERR.
            return combo->SetCurSel(static_cast<int>(wParam));
        case CB_SHOWDROPDOWN:
            combo->ShowDropDown(wParam != 0);
            return TRUE;
        default:
            return 0;
        }
    }
    if (auto* list = As<CListBox>(wnd)) {
        switch (message) {
        case LB_GETCOUNT:
            return list->GetCount();
        case LB_GETCURSEL:
            return list->GetCurSel();
        case LB_SETCURSEL:
            return list->SetCurSel(static_cast<int>(wParam));
        default:
            return 0;
        }
    }
    // Controls of any other kind end here with 0.
    return 0;
}

} // namespace platform::ui
