#pragma once
// Menus: menu resources are tables registered by id (as dialog templates
// are); a context menu is a popup of a loaded menu, shown at the cursor by
// TrackPopupMenu, which returns the chosen command (TPM_RETURNCMD) or sends
// it to the owner window as WM_COMMAND. Under test, MenuHook chooses.
//
//   const MenuTemplate kMenu{MenuId(3001), {
//       {L"", {{L"新增", ID_ADD}, {}, {L"删除", ID_DELETE}}},
//   }};
//   const MenuTemplateRegistration kMenuRegistration(kMenu);

#include <memory>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/ResourceIds.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinTypes.h"

class CWnd;

// One entry: a command (id and text), a popup (entries), or a separator
// (neither text nor id).
struct MenuItemTemplate {
    MenuItemTemplate() = default;
    MenuItemTemplate(const wchar_t* itemText, UINT itemId) : text(itemText), id(itemId) {}
    MenuItemTemplate(const wchar_t* itemText, std::vector<MenuItemTemplate> items)
        : text(itemText), popup(std::move(items))
    {
    }

    const wchar_t* text = L"";
    UINT id = 0;
    std::vector<MenuItemTemplate> popup;
};

struct MenuTemplate {
    MenuId id;
    std::vector<MenuItemTemplate> items;
};

void RegisterMenuTemplate(const MenuTemplate& menu);
const MenuTemplate* FindMenuTemplate(MenuId id);

struct MenuTemplateRegistration {
    explicit MenuTemplateRegistration(const MenuTemplate& menu) { RegisterMenuTemplate(menu); }
};

// Menu flags
enum : UINT {
    MF_BYCOMMAND = 0x0000,
    MF_ENABLED = 0x0000,
    MF_STRING = 0x0000,
    MF_UNCHECKED = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_SEPARATOR = 0x0800,
    MF_BYPOSITION = 0x0400,
};

// TrackPopupMenu flags
enum : UINT {
    TPM_LEFTALIGN = 0x0000,
    TPM_LEFTBUTTON = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
    TPM_NONOTIFY = 0x0080,
    TPM_RETURNCMD = 0x0100,
};

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // False when no menu is registered under the id.
    BOOL LoadMenu(MenuId id);
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    bool IsLoaded() const;

    // The popup at a position (owned by this menu), or null.
    CMenu* GetSubMenu(int position) const;
    int GetMenuItemCount() const;
    // The command id at a position; 0 for a separator, -1 for a popup.
    UINT GetMenuItemID(int position) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr);
    BOOL DeleteMenu(UINT item, UINT flags);
    // The previous state, or -1 when there is no such item.
    UINT EnableMenuItem(UINT item, UINT flags);
    UINT CheckMenuItem(UINT item, UINT flags);
    UINT GetMenuState(UINT item, UINT flags) const;

    // Shows the menu at (x, y) in screen coordinates. With TPM_RETURNCMD,
    // the chosen command (0 for none); otherwise the command goes to
    // `owner` as WM_COMMAND and the result is non-zero when one was chosen.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT unused = nullptr);

    // What a menu shows, for the menu hook.
    struct Entry {
        CString text;
        UINT id = 0;
        bool separator = false;
        bool enabled = true;
        bool checked = false;
        CMenu* popup = nullptr;
    };
    const std::vector<Entry>& Entries() const;

private:
    Entry* FindItem(UINT item, UINT flags);
    const Entry* FindItem(UINT item, UINT flags) const;
    void Fill(const std::vector<MenuItemTemplate>& items);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
