#include "platform/testing/ColorDialogHook.h"

#include <deque>

#include "platform/testing/ModalDriver.h"

namespace platform::testing {

namespace {
struct ColorAnswer {
    bool chosen;
    COLORREF color;
};
} // namespace

struct ColorDialogHook::Impl {
    std::deque<ColorAnswer> answers;
    std::vector<COLORREF> initial;
    Impl* previous = nullptr;
};

namespace {
ColorDialogHook::Impl* g_hook = nullptr;
}

ColorDialogHook::ColorDialogHook() : m_impl(std::make_unique<Impl>())
{
    m_impl->previous = g_hook;
    g_hook = m_impl.get();
}

ColorDialogHook::~ColorDialogHook()
{
    g_hook = m_impl->previous;
    if (!m_impl->answers.empty())
        ReportFailure("A colour dialog was expected but never opened.");
}

void ColorDialogHook::Choose(COLORREF color)
{
    m_impl->answers.push_back({true, color});
}

void ColorDialogHook::Cancel()
{
    m_impl->answers.push_back({false, 0});
}

const std::vector<COLORREF>& ColorDialogHook::Initial() const
{
    return m_impl->initial;
}

namespace detail {

bool AnswerColorDialog(COLORREF initial, bool& chosen, COLORREF& color)
{
    if (!g_hook && !IsTestEnvironment())
        return false;
    chosen = false;
    if (!g_hook || g_hook->answers.empty()) {
        ReportFailure("Unexpected colour dialog.");
        return true;
    }
    g_hook->initial.push_back(initial);
    ColorAnswer answer = g_hook->answers.front();
    g_hook->answers.pop_front();
    chosen = answer.chosen;
    if (chosen)
        color = answer.color;
    return true;
}

} // namespace detail
} // namespace platform::testing
