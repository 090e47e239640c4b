/*
 * Answers context menus from a queue of scripted choices and records what each menu held. A
 * MenuHook puts its state into the global g_hook and restores the previous one when it ends, so
 * hooks nest and must end in reverse order of creation. ChooseFromMenu flattens the menu, takes
 * the front choice and returns the matching command id. Whatever goes wrong is passed to
 * ReportFailure and answered as a dismissed menu.
 */
#include "platform/testing/MenuHook.h"

#include <deque>

#include "platform/testing/ModalDriver.h"
#include "platform/ui/Menu.h"

namespace platform::testing {

namespace {

struct Choice {
    CString text;
    UINT id = 0;
    bool dismiss = false;
};

struct HookState {
    std::deque<Choice> choices;
    std::vector<MenuHook::Shown> shown;
};

HookState* g_hook = nullptr;

// Goes depth first. `texts` gets every entry, popup titles and separators included; `commands`
// gets just those that can be picked. Its pointers lead into the menu, which must stay unchanged
// while they are used.
void Collect(const CMenu& menu, std::vector<const CMenu::Entry*>& commands, std::vector<CString>& texts)
{
    for (const CMenu::Entry& entry : menu.Entries()) {
        texts.push_back(entry.text);
        if (entry.popup)
            Collect(*entry.popup, commands, texts);
        else if (!entry.separator)
            commands.push_back(&entry);
    }
}

} // namespace

struct MenuHook::Impl {
    HookState state;
    HookState* previous = nullptr;
};

MenuHook::MenuHook() : m_impl(std::make_unique<Impl>())
{
    m_impl->previous = g_hook;
    g_hook = &m_impl->state;
}

MenuHook::~MenuHook()
{
    g_hook = m_impl->previous;
    for (const Choice& choice : m_impl->state.choices)
        ReportFailure("Menu choice \"" + choice.text.ToUtf8() + "\" was never used.");
}

void MenuHook::Choose(const wchar_t* text)
{
    m_impl->state.choices.push_back({text, 0, false});
}
void MenuHook::ChooseCommand(UINT id)
{
    m_impl->state.choices.push_back({CString(), id, false});
}
void MenuHook::Dismiss()
{
    m_impl->state.choices.push_back({CString(), 0, true});
}

const std::vector<MenuHook::Shown>& MenuHook::Menus() const
{
    return m_impl->state.shown;
}

namespace detail {

UINT ChooseFromMenu(const CMenu& menu)
{
    std::vector<const CMenu::Entry*> commands;
    MenuHook::Shown shown;
    Collect(menu, commands, shown.texts);
    if (!g_hook || g_hook->choices.empty()) {
        ReportFailure("Unexpected context menu.");
        if (g_hook)
            g_hook->shown.push_back(shown);
        return 0;
    }
    Choice choice = g_hook->choices.front();
    g_hook->choices.pop_front();
    const CMenu::Entry* picked = nullptr;
    for (const CMenu::Entry* entry : commands) {
        // An id of 0 means the choice goes by text. The search runs to the end, so among
        // duplicates the last one is picked.
        if (!choice.dismiss &&
            ((choice.id != 0 && entry->id == choice.id) || (choice.id == 0 && entry->text == choice.text)))
            picked = entry;
    }
    // The choice has already been taken off the queue, so a failed pick does not shift the answers
    // meant for later menus.
    if (!choice.dismiss && (!picked || !picked->enabled)) {
        ReportFailure("Menu has no usable entry \"" + (choice.id ? std::to_string(choice.id) : choice.text.ToUtf8()) +
                      "\".");
        picked = nullptr;
    }
    shown.chosen = picked ? picked->id : 0;
    g_hook->shown.push_back(shown);
    return shown.chosen;
}

} // namespace detail

} // namespace platform::testing
