/*
 * Answers colour dialogs from a queue: Choose and Cancel append answers, and AnswerColorDialog
 * takes one while handing over the colour the dialog started with. The script is installed for the
 * life of the hook object.
 */
#include "platform/testing/ColorDialogHook.h"

#include "platform/testing/ScriptedDialog.h"

namespace platform::testing {

struct ColorDialogHook::Impl : detail::ScriptedDialog<COLORREF, COLORREF> {};

ColorDialogHook::ColorDialogHook() : m_impl(std::make_unique<Impl>())
{
    m_impl->Install();
}

ColorDialogHook::~ColorDialogHook()
{
    m_impl->Remove("A colour dialog was expected but never opened.");
}

void ColorDialogHook::Choose(COLORREF color)
{
    m_impl->answers.push_back({true, color});
}

void ColorDialogHook::Cancel()
{
    // The false marks a cancel; the 0 only fills the colour's place.
    m_impl->answers.push_back({false, 0});
}

const std::vector<COLORREF>& ColorDialogHook::Initial() const
{
    return m_impl->records;
}

namespace detail {

bool AnswerColorDialog(COLORREF initial, bool& chosen, COLORREF& color)
{
    return ColorDialogHook::Impl::Take(initial, "Unexpected colour dialog.", chosen, color);
}

} // namespace detail
} // namespace platform::testing
