#pragma once
// Milliseconds since the process started, as the designers' timing checks
// read them (a drag that begins too soon after the button press is
// ignored). Tests move the count forward instead of waiting.

// The milliseconds elapsed (wraps after 49.7 days, as callers expect).
unsigned long GetTickCount();

namespace platform::testing {
// Adds to every later GetTickCount, as if that much time had passed.
void AdvanceTickCount(unsigned long milliseconds);
} // namespace platform::testing
