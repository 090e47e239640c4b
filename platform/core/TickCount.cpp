#include "platform/core/TickCount.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace {

const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();
std::atomic<std::uint64_t> g_advanced{0};
// While frozen, the real milliseconds stop at this value.
std::atomic<std::int64_t> g_frozenAt{-1};

std::uint64_t RealMilliseconds()
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_start).count());
}

} // namespace

unsigned long GetTickCount()
{
    const std::int64_t frozen = g_frozenAt.load();
    const std::uint64_t real = frozen >= 0 ? static_cast<std::uint64_t>(frozen) : RealMilliseconds();
    const std::uint64_t total = real + g_advanced.load();
    return static_cast<unsigned long>(total & 0xFFFFFFFFu);
}

namespace platform::testing {

void AdvanceTickCount(unsigned long milliseconds)
{
    g_advanced += milliseconds;
}

FrozenTickCount::FrozenTickCount()
{
    g_frozenAt = static_cast<std::int64_t>(RealMilliseconds());
}

FrozenTickCount::~FrozenTickCount()
{
    // The clock moves on by the real time that passed meanwhile: it never
    // goes back.
    g_frozenAt = -1;
}

} // namespace platform::testing
