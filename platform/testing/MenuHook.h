#pragma once
// Test hook for context menus: every menu shown by TrackPopupMenu is
// recorded and answered from a script of choices (by text or command id;
// "none" dismisses the menu). A menu shown with no choice left fails the
// test and is dismissed; a choice naming an entry that is missing or
// greyed fails the test as well, as a person could not pick it.

#include <memory>
#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CMenu;

namespace platform::testing {

class MenuHook {
public:
    struct Shown {
        std::vector<CString> texts; // the entries' texts, separators as ""
        UINT chosen = 0;
    };

    MenuHook();
    // Choices left unused fail the test.
    ~MenuHook();
    MenuHook(const MenuHook&) = delete;
    MenuHook& operator=(const MenuHook&) = delete;

    void Choose(const wchar_t* text);
    void ChooseCommand(UINT id);
    void Dismiss();

    const std::vector<Shown>& Menus() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

namespace detail {
// Answers a menu under test: the command chosen, 0 for none.
UINT ChooseFromMenu(const CMenu& menu);
} // namespace detail

} // namespace platform::testing
