#pragma once
// Sets the clock (GetLocalTime) for the life of the hook.

#include "platform/core/Clock.h"

namespace platform::testing {

class ClockHook {
public:
    explicit ClockHook(const SYSTEMTIME& now) : m_now(now)
    {
        SetClock([this] { return m_now; });
    }
    ~ClockHook() { ResetClock(); }
    ClockHook(const ClockHook&) = delete;
    ClockHook& operator=(const ClockHook&) = delete;

    void Set(const SYSTEMTIME& now) { m_now = now; }

private:
    SYSTEMTIME m_now;
};

} // namespace platform::testing
