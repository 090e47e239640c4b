#pragma once
// Milliseconds since the process started, as the designers' timing checks
// read them (a drag that begins too soon after the button press is
// ignored). Tests move the count forward instead of waiting.

// The milliseconds elapsed (wraps after 49.7 days, as callers expect).
unsigned long GetTickCount();

namespace platform::testing {
// Adds to every later GetTickCount, as if that much time had passed.
void AdvanceTickCount(unsigned long milliseconds);

// Stops the clock for its lifetime: GetTickCount moves only by
// AdvanceTickCount, so a check of a few milliseconds holds on a busy machine.
class FrozenTickCount {
public:
    FrozenTickCount();
    ~FrozenTickCount();
    FrozenTickCount(const FrozenTickCount&) = delete;
    FrozenTickCount& operator=(const FrozenTickCount&) = delete;
};
} // namespace platform::testing
