#pragma once
// Local date and time with milliseconds, behind one function that tests can
// set.

#include <functional>

struct SYSTEMTIME {
    unsigned short wYear = 0;
    unsigned short wMonth = 0;
    unsigned short wDayOfWeek = 0;
    unsigned short wDay = 0;
    unsigned short wHour = 0;
    unsigned short wMinute = 0;
    unsigned short wSecond = 0;
    unsigned short wMilliseconds = 0;
};

// The current local time (or the test clock's, when one is set).
void GetLocalTime(SYSTEMTIME* time);

namespace platform::testing {
// Replaces the clock until ResetClock; nullptr restores the real one.
void SetClock(std::function<SYSTEMTIME()> clock);
void ResetClock();
} // namespace platform::testing
