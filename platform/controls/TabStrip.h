#pragma once
// The tab strip: owner-drawn tabs that keep their own widths, a close
// button on the selected tab, an add button and left/right scroll buttons
// (each with a tooltip), tabs that a person drags to a new place (Escape
// during the drag puts them back), and one window per tab, shown in the
// area below the tabs while its tab is selected.
//
// The owner hears of a person's actions through TabCtrlNotify. When a
// tab is removed, the following tab (or the preceding one, for the last)
// becomes selected.

#include "platform/core/CString.h"
#include "platform/ui/Wnd.h"

class CTabStrip;

class TabCtrlNotify {
public:
    virtual ~TabCtrlNotify() = default;
    // The close button (it acts on the selected tab).
    virtual void OnTabStripClose(CTabStrip*) {}
    // The add button.
    virtual void OnTabStripAdd(CTabStrip*) {}
    // A person selected a tab.
    virtual void OnTabStripSelected(CTabStrip*, int /*tab*/) {}
    virtual void OnTabStripDragStart(CTabStrip*, int /*tab*/) {}
    // A drag ended; `tab` is where the dragged tab is now (back in its
    // place when the drag was cancelled).
    virtual void OnTabStripDragEnd(CTabStrip*, int /*tab*/, bool /*cancelled*/) {}
};

class CTabStrip : public CWnd {
public:
    static constexpr const wchar_t* ClassName = L"LoomerTabStrip";
    enum Button { CloseButton, AddButton, ScrollLeftButton, ScrollRightButton };

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetNotify(TabCtrlNotify* notify);
    void SetButtonTooltip(Button button, const wchar_t* text);
    CString GetButtonTooltip(Button button) const;
    void EnableDrag(BOOL enable);
    void SetBorder(BOOL border);

    // A new tab at the end; the first tab becomes selected. Its index.
    int AddTab(const wchar_t* text, CWnd* window);
    BOOL RemoveTab(int tab);
    int GetTabCount() const;
    BOOL SelectTab(int tab);
    int GetSelectedTab() const;
    BOOL SetTabText(int tab, const wchar_t* text);
    CString GetTabText(int tab) const;
    CWnd* GetTabWindow(int tab) const;
    // The index of the tab bound to a window, the first one; -1 for none.
    int FindTab(CWnd* window) const;
    // Lays out the tabs and the selected tab's window again.
    void RecalcLayout();
    // The first tab shown (after scrolling).
    int GetFirstVisibleTab() const;
};
