/*
 * Answers requests to open a browser from the innermost live hook, which records the address and
 * supplies the result. Hooks form a stack through g_hook and previous, so they must be destroyed
 * in reverse order of creation.
 */
#include "platform/testing/BrowserHook.h"

#include "platform/testing/ModalDriver.h"

namespace platform::testing {

struct BrowserHook::Impl {
    bool succeeds = true;
    std::vector<CString> opened;
    Impl* previous = nullptr;
};

namespace {
BrowserHook::Impl* g_hook = nullptr;
}

BrowserHook::BrowserHook(bool succeeds) : m_impl(std::make_unique<Impl>())
{
    m_impl->succeeds = succeeds;
    m_impl->previous = g_hook;
    g_hook = m_impl.get();
}

BrowserHook::~BrowserHook()
{
    g_hook = m_impl->previous;
}

void BrowserHook::SetSucceeds(bool succeeds)
{
    m_impl->succeeds = succeeds;
}

const std::vector<CString>& BrowserHook::Opened() const
{
    return m_impl->opened;
}

namespace detail {

bool AnswerBrowser(const CString& address, bool& opened)
{
    // False means that nobody answered; when the result is true, `opened` tells whether the
    // browser counts as started.
    if (!g_hook && !IsTestEnvironment())
        return false;
    if (!g_hook) {
        ReportFailure("Unexpected browser start: " + address.ToUtf8());
        opened = false;
        return true;
    }
    g_hook->opened.push_back(address);
    opened = g_hook->succeeds;
    return true;
}

} // namespace detail
} // namespace platform::testing
