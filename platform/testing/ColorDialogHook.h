#pragma once
// Under test, colour dialogs are answered from a script: a colour (IDOK)
// or Cancel. A dialog with no answer left fails the test and is cancelled.

#include <memory>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace platform::testing {

class ColorDialogHook {
public:
    ColorDialogHook();
    ~ColorDialogHook();
    ColorDialogHook(const ColorDialogHook&) = delete;
    ColorDialogHook& operator=(const ColorDialogHook&) = delete;

    void Choose(COLORREF color);
    void Cancel();
    // The colour each dialog opened with.
    const std::vector<COLORREF>& Initial() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

namespace detail {
bool AnswerColorDialog(COLORREF initial, bool& chosen, COLORREF& color);
} // namespace detail

} // namespace platform::testing
