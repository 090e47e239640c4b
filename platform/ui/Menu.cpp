/*
 * Builds menus as lists of entries and hands them to Qt while they are on screen. Templates sit in
 * one table shared by the program; LoadMenu turns the one asked for into entries, nesting a menu
 * for each popup. Lookups by id or position, and the state calls built on them, work on those
 * entries, so a change shows the next time TrackPopupMenu makes its QMenu. Entry pointers hold
 * until the list changes or the menu is destroyed.
 */
#include "platform/ui/Menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <map>

#include "platform/testing/MenuHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

// The table is made on the first call, so registrations that run while globals are being
// constructed find it ready whatever their order.
std::map<unsigned, MenuTemplate>& MenuTemplates()
{
    static std::map<unsigned, MenuTemplate> menus;
    return menus;
}

void FillQMenu(QMenu* target, const std::vector<CMenu::Entry>& entries)
{
    for (const CMenu::Entry& entry : entries) {
        if (entry.separator) {
            target->addSeparator();
            continue;
        }
        QString text = platform::ui::ToQString(entry.text);
        if (entry.popup) {
            FillQMenu(target->addMenu(text), entry.popup->Entries());
            continue;
        }
        QAction* action = target->addAction(text);
        // The id travels with the action, which is how TrackPopupMenu gets the command back from
        // the QAction chosen.
        action->setData(entry.id);
        action->setEnabled(entry.enabled);
        // Qt ignores setChecked on an action that is not checkable, so this call must come first.
        // An entry without a check stays a plain command.
        action->setCheckable(entry.checked);
        action->setChecked(entry.checked);
    }
}

} // namespace

void RegisterMenuTemplate(const MenuTemplate& menu)
{
    MenuTemplates()[menu.id.value] = menu;
}

const MenuTemplate* FindMenuTemplate(MenuId id)
{
    auto found = MenuTemplates().find(id.value);
    return found == MenuTemplates().end() ? nullptr : &found->second;
}

struct CMenu::Impl {
    bool loaded = false;
    std::vector<Entry> entries;
    std::vector<std::unique_ptr<CMenu>> popups;
};

CMenu::CMenu() : m_impl(std::make_unique<Impl>()) {}
CMenu::~CMenu() = default;

void CMenu::Fill(const std::vector<MenuItemTemplate>& items)
{
    for (const MenuItemTemplate& item : items) {
        Entry entry;
        entry.text = item.text ? item.text : L"";
        entry.id = item.id;
        if (!item.popup.empty()) {
            auto popup = std::make_unique<CMenu>();
            popup->m_impl->loaded = true;
            popup->Fill(item.popup);
            // The raw pointer stays good when the unique_ptr moves into popups, since the CMenu
            // itself does not move; popups owns it until DestroyMenu.
            entry.popup = popup.get();
            m_impl->popups.push_back(std::move(popup));
        } else {
            entry.separator = entry.text.IsEmpty() && entry.id == 0;
        }
        m_impl->entries.push_back(entry);
    }
}

BOOL CMenu::LoadMenu(MenuId id)
{
    const MenuTemplate* menu = FindMenuTemplate(id);
    if (!menu)
        return FALSE;
    // Clearing comes after the lookup, so an unknown id leaves the present contents as they were.
    DestroyMenu();
    m_impl->loaded = true;
    Fill(menu->items);
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    DestroyMenu();
    m_impl->loaded = true;
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    bool had = m_impl->loaded;
    // A fresh Impl drops the entries and the owned popups together, so pointers got earlier from
    // GetSubMenu or Entries must not be used afterwards.
    m_impl = std::make_unique<Impl>();
    return had;
}

bool CMenu::IsLoaded() const
{
    return m_impl->loaded;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    return m_impl->entries[static_cast<size_t>(position)].popup;
}

int CMenu::GetMenuItemCount() const
{
    return m_impl->loaded ? static_cast<int>(m_impl->entries.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return static_cast<UINT>(-1);
    const Entry& entry = m_impl->entries[static_cast<size_t>(position)];
    return entry.popup ? static_cast<UINT>(-1) : entry.id;
}

// By position, the index counts this level alone, separators and popups included. By command, the
// search goes into each popup as it is met and gives the first match, so with a repeated id the
// earlier entry wins.
const CMenu::Entry* CMenu::FindItem(UINT item, UINT flags) const
{
    if (flags & MF_BYPOSITION) {
        if (item >= m_impl->entries.size())
            return nullptr;
        return &m_impl->entries[item];
    }
    for (const Entry& entry : m_impl->entries) {
        if (!entry.separator && !entry.popup && entry.id == item)
            return &entry;
        if (entry.popup) {
            if (const Entry* inner = entry.popup->FindItem(item, flags))
                return inner;
        }
    }
    return nullptr;
}

CMenu::Entry* CMenu::FindItem(UINT item, UINT flags)
{
    return const_cast<Entry*>(static_cast<const CMenu*>(this)->FindItem(item, flags));
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const Entry* entry = FindItem(item, flags);
    text = entry ? entry->text : CString();
    return text.GetLength();
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const wchar_t* text)
{
    m_impl->loaded = true;
    Entry entry;
    entry.separator = (flags & MF_SEPARATOR) != 0;
    entry.enabled = !(flags & (MF_GRAYED | MF_DISABLED));
    entry.checked = (flags & MF_CHECKED) != 0;
    entry.text = text ? text : L"";
    // For a popup, id carries a CMenu pointer. It is not added to popups, so the caller keeps
    // ownership and must keep that menu alive while this one refers to it.
    if (flags & MF_POPUP)
        entry.popup = reinterpret_cast<CMenu*>(id);
    else
        entry.id = static_cast<UINT>(id);
    m_impl->entries.push_back(entry);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags)
{
    const Entry* entry = FindItem(item, flags);
    for (auto it = m_impl->entries.begin(); it != m_impl->entries.end(); ++it) {
        if (&*it == entry) {
            m_impl->entries.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const Entry* entry = FindItem(item, flags);
    if (!entry)
        return static_cast<UINT>(-1);
    UINT state = 0;
    // Grayed and disabled share one flag in the entry, so a disabled item reads back as grayed:
    // disabled and checked gives 0x0001 | 0x0008 = 0x0009.
    state |= entry->enabled ? 0u : static_cast<UINT>(MF_GRAYED);
    state |= entry->checked ? static_cast<UINT>(MF_CHECKED) : 0u;
    state |= entry->separator ? static_cast<UINT>(MF_SEPARATOR) : 0u;
    state |= entry->popup ? static_cast<UINT>(MF_POPUP) : 0u;
    return state;
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags)
{
    Entry* entry = FindItem(item, flags);
    if (!entry)
        return static_cast<UINT>(-1);
    UINT previous = entry->enabled ? MF_ENABLED : MF_GRAYED;
    entry->enabled = !(flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT flags)
{
    Entry* entry = FindItem(item, flags);
    if (!entry)
        return static_cast<UINT>(-1);
    UINT previous = entry->checked ? MF_CHECKED : MF_UNCHECKED;
    entry->checked = (flags & MF_CHECKED) != 0;
    return previous;
}

const std::vector<CMenu::Entry>& CMenu::Entries() const
{
    return m_impl->entries;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT)
{
    UINT command = 0;
    if (platform::testing::IsTestEnvironment()) {
        command = platform::testing::detail::ChooseFromMenu(*this);
    } else {
        platform::ui::EnsureApplication();
        QMenu menu(owner ? owner->GetWidget() : nullptr);
        FillQMenu(&menu, Entries());
        QAction* chosen = menu.exec(QPoint(x, y));
        // Dismissing the menu gives a null action and so command 0, the value for no choice; a
        // command must therefore have a non-zero id.
        command = chosen ? chosen->data().toUInt() : 0;
    }
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(command);
    // The high word of 0 makes this match ON_COMMAND entries, whose code is 0.
    if (command != 0 && owner && !(flags & TPM_NONOTIFY))
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return command != 0;
}
