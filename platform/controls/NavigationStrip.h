#pragma once
// The navigation strip: a vertical menu of named items under named
// headers, built from the skin file "menu.xml" (in the folder "skin" beside
// the library) when it exists, else from the built-in layout of eight items
// under two headers. A person's click on an item selects it and sends
// WM_SWITCHPAGE (2024) with the item's page number to the owner, at once
// (SendMessage); selecting by program sends nothing.
//
// Skin file:
//   <Menu>
//     <Header name="menuHead1" text="主表"/>
//     <Item name="btnSource" text="数据源" page="1"/>
//     ...
//   </Menu>
// A file that cannot be read leaves the strip empty. Operations on a name
// the strip does not have do nothing.

#include "platform/core/CString.h"
#include "platform/ui/Wnd.h"

constexpr UINT WM_SWITCHPAGE = 2024;

class CNavigationStrip : public CWnd {
public:
    static constexpr const wchar_t* ClassName = L"LoomerNavigationStrip";

    // A visible child of `parent`; reads `skinFile` (the built-in layout
    // when it does not exist).
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, const CString& skinFile);
    // "menu.xml" in the folder "skin" beside the library holding `address`.
    static CString DefaultSkinFile(const void* address);

    bool HasControl(const wchar_t* name) const;
    void ShowControl(const wchar_t* name, bool show);
    bool IsControlVisible(const wchar_t* name) const;
    // Selects an item (only one is selected at a time).
    void SelectItem(const wchar_t* name);
    bool IsItemSelected(const wchar_t* name) const;
    CString GetSelectedItem() const;
    CString GetItemText(const wchar_t* name) const;
    int GetItemPage(const wchar_t* name) const;
    // The names in display order.
    int GetControlCount() const;
    CString GetControlName(int index) const;
};
