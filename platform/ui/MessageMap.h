/*
 * Builds static tables that lead from a message number, code and id to a typed member call.
 * DECLARE_MESSAGE_MAP, BEGIN_MESSAGE_MAP and END_MESSAGE_MAP give a class its table and a link to
 * its base's, so a search can start at the window's own class through the virtual GetMessageMap
 * and go on upwards. The entry macros add lambdas that cast the CWnd to the class, unpack wParam
 * and lParam, and call the handler. Sender and entry must agree on that packing, since the
 * compiler cannot check it.
 */
#pragma once
// Message maps: a per-class table from a message (or a control's
// notification, or a command) to a member handler. A class declares its map
// with DECLARE_MESSAGE_MAP() in its body and defines it at the top of its
// .cpp:
//
//   BEGIN_MESSAGE_MAP(CDlgExample, CDialogEx)
//       ON_BN_CLICKED(IDC_APPLY, &CDlgExample::OnApply)
//       ON_EN_CHANGE(IDC_NAME, &CDlgExample::OnNameChanged)
//       ON_NOTIFY(NM_DBLCLK, IDC_LIST, &CDlgExample::OnListDblClk)
//       ON_MESSAGE(WM_SWITCHPAGE, &CDlgExample::OnSwitchPage)
//       ON_WM_TIMER()
//       ON_WM_CLOSE()
//   END_MESSAGE_MAP()
//
// Handlers are named as `&Class::Member`. A message that no entry of the
// class or its bases takes goes to the window's default processing
// (CWnd::DefWindowProc): for a dialog, the close box then acts as Cancel.
//
// Signatures: command and control notifications `void ()`, ranges
// `void (UINT id)`, ON_NOTIFY `void (NMHDR*, LRESULT*)`, ON_MESSAGE
// `LRESULT (WPARAM, LPARAM)`, ON_WM_TIMER `void OnTimer(UINT_PTR)`,
// ON_WM_SIZE `void OnSize(UINT, int, int)`, ON_WM_CTLCOLOR
// `HBRUSH OnCtlColor(CDC*, CWnd*, UINT)`, the others `void ()`.

#include "platform/ui/WinTypes.h"

class CWnd;
class CDC;

// One row of a map. The entry macros fill it by position, so the order of these fields is part of
// their contract: a field moved, or added before invoke, breaks those initialisers.
struct MessageMapEntry {
    UINT message = 0; // WM_COMMAND, WM_NOTIFY, WM_TIMER, ... or a private number
    UINT code = 0;    // notification code, for WM_COMMAND and WM_NOTIFY
    // Both ends belong to the range: a macro for one id writes it in both fields, as 1001 to 1001.
    int firstId = 0;  // control or command ids, for WM_COMMAND and WM_NOTIFY
    int lastId = 0;
    // A plain function pointer, which a lambda without captures converts to. That keeps the table
    // free of per-window data, the window coming in as self. It is null in the entry that ends a
    // table.
    LRESULT (*invoke)(CWnd* self, WPARAM wParam, LPARAM lParam) = nullptr;
};

// One class's table and the way to the next one up. entries carries no length, so a reader must
// stop at the empty entry that END_MESSAGE_MAP adds.
struct MessageMap {
    // A function and not a map pointer, so that the base's map is built when first asked for and
    // no order of static construction matters.
    const MessageMap* (*base)() = nullptr;
    const MessageMapEntry* entries = nullptr;
};

// What WM_CTLCOLOR carries in its lParam.
struct CtlColorArgs {
    CDC* dc;
    CWnd* control;
    UINT kind;
};

// WM_COMMAND's wParam: the id in the low word, the code in the high word.
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high)
{
    // Each half is cut to 16 bits, so a larger id loses its top bits: 0x10005 arrives as 5. Id
    // 0x03E9 with code 0x0300 gives 0x030003E9.
    return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}
// The same packing for lParam. A negative coordinate survives as its low 16 bits: x = -5 and y =
// 10 give 0x000AFFFB.
constexpr LPARAM MAKELPARAM(unsigned low, unsigned high)
{
    return static_cast<LPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}
// The signed coordinates of a mouse message's lParam.
constexpr int GET_X_LPARAM(std::intptr_t v)
{
    // The cast to short brings the sign back: 0xFFFB becomes -5. Without it a point left of the
    // client area would read as 65531.
    return static_cast<short>(v & 0xFFFF);
}
constexpr int GET_Y_LPARAM(std::intptr_t v)
{
    return static_cast<short>((v >> 16) & 0xFFFF);
}
// Unsigned, unlike GET_X_LPARAM: 0xFFFB stays 65531. That suits ids and sizes; positions that can
// be negative need the signed pair.
constexpr unsigned LOWORD(std::uintptr_t v)
{
    return static_cast<unsigned>(v & 0xFFFF);
}
constexpr unsigned HIWORD(std::uintptr_t v)
{
    return static_cast<unsigned>((v >> 16) & 0xFFFF);
}

// The static function is public so that a derived class's map can take its address as the base
// link. The macro ends in a protected label, so members declared after it are protected until
// another label. The override requires a base with a virtual GetMessageMap.
#define DECLARE_MESSAGE_MAP()                                                                                          \
public:                                                                                                                \
    static const MessageMap* GetThisMessageMap();                                                                      \
    const MessageMap* GetMessageMap() const override;                                                                  \
                                                                                                                       \
protected:

// GetMessageMap is virtual and gives the map of the window's own class; GetThisMessageMap is tied
// to theClass, which the chain to the bases needs. ThisClass serves the entries' casts, and is
// maybe_unused because a map may have no entries. The entries stand inside a member function, so
// their lambdas can reach private handlers. They follow one another without separators, as the
// entry macros end in their own comma.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const MessageMap* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const MessageMap* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const MessageMapEntry entries[] = {

// The empty entry ends the table and also keeps a map without entries from being an array of no
// elements. The base is linked by address without a call, so baseClass must have or inherit
// GetThisMessageMap. This relies on names that BEGIN_MESSAGE_MAP sets up, so the two must be used
// as a pair.
#define END_MESSAGE_MAP()                                                                                              \
    MessageMapEntry {}                                                                                                 \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const MessageMap map{&TheBaseClass::GetThisMessageMap, entries};                                            \
    return &map;                                                                                                       \
    }

// Commands (menu items, and buttons clicked: BN_CLICKED is code 0)
#define ON_COMMAND(id, memberFxn)                                                                                      \
    MessageMapEntry{WM_COMMAND, 0, static_cast<int>(id), static_cast<int>(id),                                         \
                    [](CWnd* w, WPARAM, LPARAM) -> LRESULT {                                                           \
                        (static_cast<ThisClass*>(w)->*(memberFxn))();                                                  \
                        return 0;                                                                                      \
                    }},

// The handler gets the id because one function serves the whole range: with 100 to 109, command
// 105 has 105 in the low word and calls the handler with 105. Ids must fit in 16 bits, as the low
// word carries no more.
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn)                                                                   \
    MessageMapEntry{WM_COMMAND, 0, static_cast<int>(firstId), static_cast<int>(lastId),                                \
                    [](CWnd* w, WPARAM wp, LPARAM) -> LRESULT {                                                        \
                        (static_cast<ThisClass*>(w)->*(memberFxn))(LOWORD(wp));                                        \
                        return 0;                                                                                      \
                    }},

// Control notifications sent as WM_COMMAND
#define ON_CONTROL(code, id, memberFxn)                                                                                \
    MessageMapEntry{WM_COMMAND, static_cast<UINT>(code), static_cast<int>(id), static_cast<int>(id),                   \
                    [](CWnd* w, WPARAM, LPARAM) -> LRESULT {                                                           \
                        (static_cast<ThisClass*>(w)->*(memberFxn))();                                                  \
                        return 0;                                                                                      \
                    }},

// Like ON_COMMAND_RANGE but for a given code. The handler learns the id and not the code, so two
// codes mapped to one handler look alike to it.
#define ON_CONTROL_RANGE(code, firstId, lastId, memberFxn)                                                             \
    MessageMapEntry{WM_COMMAND, static_cast<UINT>(code), static_cast<int>(firstId), static_cast<int>(lastId),          \
                    [](CWnd* w, WPARAM wp, LPARAM) -> LRESULT {                                                        \
                        (static_cast<ThisClass*>(w)->*(memberFxn))(LOWORD(wp));                                        \
                        return 0;                                                                                      \
                    }},

// With a code of 0 this makes the same entry as ON_COMMAND: a menu command with the same id, sent
// by TrackPopupMenu with a high word of 0, matches it too.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
// The edit macros fix the code, so a box needs one entry for each event watched. The handler gets
// no arguments and must read the text from the control.
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
// Nothing in the entry names the kind of control: code and id decide. The id must therefore be
// that of a combo box, or another control's code of equal value could match.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
// Tells that a check mark changed but not which one, since the handler takes no arguments.
#define ON_CLBN_CHKCHANGE(id, memberFxn) ON_CONTROL(CLBN_CHKCHANGE, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// Control notifications sent as WM_NOTIFY
#define ON_NOTIFY(code, id, memberFxn)                                                                                 \
    MessageMapEntry{WM_NOTIFY, static_cast<UINT>(code), static_cast<int>(id), static_cast<int>(id),                    \
                    [](CWnd* w, WPARAM, LPARAM lp) -> LRESULT {                                                        \
                        LRESULT result = 0;                                                                            \
                        (static_cast<ThisClass*>(w)->*(memberFxn))(reinterpret_cast<NMHDR*>(lp), &result);             \
                        return result;                                                                                 \
                    }},

// The id is the whole wParam here, not its low word, because WM_NOTIFY keeps the code in NMHDR.
// Unlike the other range handlers, this one takes the NMHDR pointer and the result after the id. A
// result it leaves alone is returned as 0. Structs such as NMLISTVIEW begin with their NMHDR, so
// the handler may cast to the one its code implies.
#define ON_NOTIFY_RANGE(code, firstId, lastId, memberFxn)                                                              \
    MessageMapEntry{WM_NOTIFY, static_cast<UINT>(code), static_cast<int>(firstId), static_cast<int>(lastId),           \
                    [](CWnd* w, WPARAM wp, LPARAM lp) -> LRESULT {                                                     \
                        LRESULT result = 0;                                                                            \
                        (static_cast<ThisClass*>(w)->*(memberFxn))(static_cast<UINT>(wp),                              \
                                                                   reinterpret_cast<NMHDR*>(lp), &result);             \
                        return result;                                                                                 \
                    }},

// A control's own notifications, offered to the control before its parent;
// when the control's class maps one, the parent does not see it.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                             \
    MessageMapEntry{WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0,                                        \
                    [](CWnd* w, WPARAM, LPARAM lp) -> LRESULT {                                                        \
                        LRESULT result = 0;                                                                            \
                        (static_cast<ThisClass*>(w)->*(memberFxn))(reinterpret_cast<NMHDR*>(lp), &result);             \
                        return result;                                                                                 \
                    }},

// Adding WM_REFLECT_BASE keeps the control's own notifications apart from those its child windows
// send it as plain WM_COMMAND. The ids are 0, since the control is itself the sender.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                            \
    MessageMapEntry{WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0,                                       \
                    [](CWnd* w, WPARAM, LPARAM) -> LRESULT {                                                           \
                        (static_cast<ThisClass*>(w)->*(memberFxn))();                                                  \
                        return 0;                                                                                      \
                    }},

// Private messages
#define ON_MESSAGE(message, memberFxn)                                                                                 \
    MessageMapEntry{static_cast<UINT>(message), 0, 0, 0, [](CWnd* w, WPARAM wp, LPARAM lp) -> LRESULT {                \
                        return (static_cast<ThisClass*>(w)->*(memberFxn))(wp, lp);                                     \
                    }},

// Window messages handled by the class's member of the fixed name
#define ON_WM_TIMER()                                                                                                  \
    MessageMapEntry{WM_TIMER, 0, 0, 0, [](CWnd* w, WPARAM wp, LPARAM) -> LRESULT {                                     \
                        static_cast<ThisClass*>(w)->OnTimer(static_cast<UINT_PTR>(wp));                                \
                        return 0;                                                                                      \
                    }},

// The handler is found by its fixed name, so a class without OnClose fails to compile. Once this
// entry takes the message the default closing does not run, and OnClose must close the window
// itself if it is to go.
#define ON_WM_CLOSE()                                                                                                  \
    MessageMapEntry{WM_CLOSE, 0, 0, 0, [](CWnd* w, WPARAM, LPARAM) -> LRESULT {                                        \
                        static_cast<ThisClass*>(w)->OnClose();                                                         \
                        return 0;                                                                                      \
                    }},

// Where a base class has its own OnDestroy work, the handler must call it, since the derived
// class's entry is met first.
#define ON_WM_DESTROY()                                                                                                \
    MessageMapEntry{WM_DESTROY, 0, 0, 0, [](CWnd* w, WPARAM, LPARAM) -> LRESULT {                                      \
                        static_cast<ThisClass*>(w)->OnDestroy();                                                       \
                        return 0;                                                                                      \
                    }},

// wParam is the kind of sizing, lParam the client size: 640 by 480 comes as 0x01E00280. The
// unsigned LOWORD and HIWORD matter here, as a width of 40000 would turn into -25536 through
// GET_X_LPARAM.
#define ON_WM_SIZE()                                                                                                   \
    MessageMapEntry{WM_SIZE, 0, 0, 0, [](CWnd* w, WPARAM wp, LPARAM lp) -> LRESULT {                                   \
                        static_cast<ThisClass*>(w)->OnSize(static_cast<UINT>(wp), static_cast<int>(LOWORD(lp)),        \
                                                           static_cast<int>(HIWORD(lp)));                              \
                        return 0;                                                                                      \
                    }},

#define ON_WM_PAINT()                                                                                                  \
    MessageMapEntry{WM_PAINT, 0, 0, 0, [](CWnd* w, WPARAM, LPARAM) -> LRESULT {                                        \
                        static_cast<ThisClass*>(w)->OnPaint();                                                         \
                        return 0;                                                                                      \
                    }},

// `HCURSOR OnQueryDragIcon()`: the image shown while a minimised window
// is dragged.
#define ON_WM_QUERYDRAGICON()                                                                                          \
    MessageMapEntry{WM_QUERYDRAGICON, 0, 0, 0, [](CWnd* w, WPARAM, LPARAM) -> LRESULT {                                \
                        return reinterpret_cast<LRESULT>(static_cast<ThisClass*>(w)->OnQueryDragIcon());               \
                    }},

// wParam says whether the window is being shown (non-zero) or hidden, lParam why; both reach the
// handler with just a change of type.
#define ON_WM_SHOWWINDOW()                                                                                             \
    MessageMapEntry{WM_SHOWWINDOW, 0, 0, 0, [](CWnd* w, WPARAM wp, LPARAM lp) -> LRESULT {                             \
                        static_cast<ThisClass*>(w)->OnShowWindow(static_cast<BOOL>(wp), static_cast<UINT>(lp));        \
                        return 0;                                                                                      \
                    }},

// Mouse and key input on a window, after PreTranslateMessage let it pass
// and before the control's usual handling of it:
// `void OnLButtonDown(UINT flags, CPoint point)` (MK_* flags, client
// coordinates) and `void OnKeyDown(UINT key, UINT repeat, UINT flags)`.
#define ON_MOUSE_MESSAGE(message, handler)                                                                             \
    MessageMapEntry{message, 0, 0, 0, [](CWnd* w, WPARAM wp, LPARAM lp) -> LRESULT {                                   \
                        static_cast<ThisClass*>(w)->handler(static_cast<UINT>(wp),                                     \
                                                            CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp)));               \
                        return 0;                                                                                      \
                    }},
// The button and move macros name the member themselves, so the class must have it under exactly
// that name, taking a UINT and a CPoint.
#define ON_WM_LBUTTONDOWN() ON_MOUSE_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() ON_MOUSE_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() ON_MOUSE_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() ON_MOUSE_MESSAGE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() ON_MOUSE_MESSAGE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() ON_MOUSE_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
// The whole lParam is passed as the repeat count and flags is fixed at 0, so a handler must not
// look for key details in flags.
#define ON_WM_KEYDOWN()                                                                                                \
    MessageMapEntry{WM_KEYDOWN, 0, 0, 0, [](CWnd* w, WPARAM wp, LPARAM lp) -> LRESULT {                                \
                        static_cast<ThisClass*>(w)->OnKeyDown(static_cast<UINT>(wp), static_cast<UINT>(lp), 0);        \
                        return 0;                                                                                      \
                    }},

// lParam must point to a CtlColorArgs that stays alive until the handler returns. The brush from
// OnCtlColor goes back as the result, so it must outlive the call: a brush local to the handler
// would be gone before the sender could paint with it.
#define ON_WM_CTLCOLOR()                                                                                               \
    MessageMapEntry{WM_CTLCOLOR, 0, 0, 0, [](CWnd* w, WPARAM, LPARAM lp) -> LRESULT {                                  \
                        auto* args = reinterpret_cast<CtlColorArgs*>(lp);                                              \
                        return reinterpret_cast<LRESULT>(                                                              \
                            static_cast<ThisClass*>(w)->OnCtlColor(args->dc, args->control, args->kind));              \
                    }},
