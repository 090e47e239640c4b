#include "platform/core/TickCount.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace {

const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();
std::atomic<std::uint64_t> g_advanced{0};

} // namespace

unsigned long GetTickCount()
{
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_start);
    std::uint64_t total = static_cast<std::uint64_t>(elapsed.count()) + g_advanced.load();
    return static_cast<unsigned long>(total & 0xFFFFFFFFu);
}

namespace platform::testing {

void AdvanceTickCount(unsigned long milliseconds)
{
    g_advanced += milliseconds;
}

} // namespace platform::testing
