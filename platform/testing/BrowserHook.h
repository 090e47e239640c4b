#pragma once
// Under test, no browser starts: the addresses are recorded, and the hook
// says whether opening succeeds (to test the failure message). Without a
// hook, opening under test fails the test.

#include <memory>
#include <vector>

#include "platform/core/CString.h"

namespace platform::testing {

class BrowserHook {
public:
    explicit BrowserHook(bool succeeds = true);
    ~BrowserHook();
    BrowserHook(const BrowserHook&) = delete;
    BrowserHook& operator=(const BrowserHook&) = delete;

    void SetSucceeds(bool succeeds);
    const std::vector<CString>& Opened() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

namespace detail {
bool AnswerBrowser(const CString& address, bool& opened);
} // namespace detail

} // namespace platform::testing
