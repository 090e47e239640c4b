/*
 * Hands out local time from one shared, replaceable source: an installed function supplies the
 * whole value, and with none set the system clock is read and split into fields.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace {

std::function<SYSTEMTIME()>& TestClock()
{
    // Built on first use, so it exists even when another file's static initialiser sets it.
    static std::function<SYSTEMTIME()> clock;
    return clock;
}

SYSTEMTIME RealLocalTime()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    SYSTEMTIME t;
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    t.wYear = static_cast<unsigned short>(local.tm_year + 1900);
    t.wMonth = static_cast<unsigned short>(local.tm_mon + 1);
    t.wDayOfWeek = static_cast<unsigned short>(local.tm_wday);
    t.wDay = static_cast<unsigned short>(local.tm_mday);
    t.wHour = static_cast<unsigned short>(local.tm_hour);
    t.wMinute = static_cast<unsigned short>(local.tm_min);
    t.wSecond = static_cast<unsigned short>(local.tm_sec);
    // Taken from the same reading as the seconds, so the two belong together: 1700000000123 ms
    // leaves 123.
    t.wMilliseconds = static_cast<unsigned short>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return t;
}

} // namespace

void GetLocalTime(SYSTEMTIME* time)
{
    if (!time)
        return;
    *time = TestClock() ? TestClock()() : RealLocalTime();
}

namespace platform::testing {

void SetClock(std::function<SYSTEMTIME()> clock)
{
    TestClock() = std::move(clock);
}

void ResetClock()
{
    TestClock() = nullptr;
}

} // namespace platform::testing
