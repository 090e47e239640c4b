#pragma once
// A window: a dialog, a page or a control. A CWnd object wraps one on-screen
// widget; several objects may wrap the same widget (the one a dialog makes
// for GetDlgItem, and a member attached by DDX_Control), and the one
// attached last receives its messages. The widget itself is hidden behind
// the platform: designer code sees only this interface.

#include <memory>

#include "platform/core/CString.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WinTypes.h"

class QWidget;
class CDataExchange;
class CDC;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    // The window's handle: null until the window is created and after it is
    // destroyed. m_hWnd holds the same value.
    HWND GetSafeHwnd() const { return m_hWnd; }
    BOOL IsWindow() const { return m_hWnd != nullptr; }
    // The object that receives the window's messages; null for none.
    static CWnd* FromHandle(HWND handle);
    HWND m_hWnd = nullptr;

    virtual BOOL DestroyWindow();

    // Caption or text
    void SetWindowText(const wchar_t* text);
    // The whole text, NUL characters included.
    void SetWindowText(const CString& text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;

    // The window's icons (AfxLoadIcon): the big one for the task switcher,
    // the small one for the title bar. Each returns the icon set before.
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

    // Visibility and state
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;

    // Geometry, in pixels. Window rectangles are in screen coordinates,
    // client rectangles start at (0, 0); children move in their parent's
    // client coordinates.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // Moves and sizes (unless SWP_NOMOVE, SWP_NOSIZE), raises to the top
    // of its siblings (unless SWP_NOZORDER; `insertAfter` is not used),
    // shows or hides.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void BringWindowToTop();
    // The style bits the window was made with.
    DWORD GetStyle() const;
    // Dialog units to pixels, by the dialog font's base units.
    void MapDialogRect(LPRECT rect) const;

    // Family
    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int id);
    void SetDlgItemText(int id, const wchar_t* text);
    int GetDlgItemText(int id, CString& text) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // An edit's text as a number: `translated` (when given) says whether it
    // was one.
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    // Attaches this object to the parent's child `id`: from now on this
    // object receives its messages (DDX_Control does this).
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    // Focus
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // Mouse capture: all mouse input goes to this window until released.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Painting
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow();
    void SetRedraw(BOOL redraw = TRUE);

    // Named properties kept on the window (shared by every object that wraps
    // it).
    BOOL SetProp(const wchar_t* name, void* data);
    void* GetProp(const wchar_t* name) const;
    void* RemoveProp(const wchar_t* name);

    // Messages: SendMessage runs the handler now and returns its result;
    // PostMessage queues the message, which is handled after the current
    // handler returns (also while a message box or nested dialog runs).
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Timers: every `elapse` ms until KillTimer, as WM_TIMER (OnTimer). A
    // second SetTimer with the same id restarts it. 0 when there is no
    // window.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // A message box owned by this window.
    int MessageBox(const wchar_t* text, const wchar_t* caption = nullptr, UINT type = 0);

    // Data exchange between the controls and the members (DoDataExchange).
    // Reading (save) stops at the first failed check, which has already
    // shown its message and put the focus on its control; then false.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Key and mouse input reaches the dialog before the control: the
    // target control, then each parent up to the top window, may consume
    // it by returning true.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // Runs a message through the message map, then the default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The widget behind the window, for the platform's own code.
    QWidget* GetWidget() const;
    // Wraps an existing widget; `owns` deletes it with this object.
    void Attach(QWidget* widget, bool owns);
    void Detach();
    // The object that receives the widget's messages.
    static CWnd* FromWidget(const QWidget* widget);

    // Creates a control of a registered class (see ControlRegistry.h) as a
    // child of `parent`, at `rect` in pixels.
    BOOL CreateControl(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id);

protected:
    // Handlers for ON_WM_* entries; each default does the default
    // processing.
    void OnTimer(UINT_PTR id);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    void OnShowWindow(BOOL show, UINT status);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);

    virtual void DoDataExchange(CDataExchange* dx);
    // A command or notification on its way to the message map; true when
    // something handled it. Overrides see them before the map and call the
    // base to keep it.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The default processing of a message no map entry took.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled now.
    LRESULT Default();
    // Called when this object is attached to a widget that already exists.
    virtual void PreSubclassWindow();
    // Makes the control `id` that this window's template keeps to be made
    // when first asked for (DialogTemplate.h); null when it has none such.
    virtual CWnd* MakeItemAskedFor(int id) const;

    friend class CDataExchange;
    friend struct WndAccess;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The active top window (the dialog running now), or null.
CWnd* AfxGetMainWnd();

// Whether a handle names a window that exists now.
BOOL IsWindow(HWND handle);

// Ends the mouse capture of SetCapture.
BOOL ReleaseCapture();
// The pointer's position on the screen.
BOOL GetCursorPos(LPPOINT point);
