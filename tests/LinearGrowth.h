#pragma once
// The checks of the suites that a time decides, made so that a machine busy
// with other programs does not decide them.
//
// A test never bounds a duration: on a busy machine every run stretches, and
// not alike (another program on the same core slows a run that misses the
// cache more than one that does not). It compares the same work at two
// sizes instead (GrowsLinearly): linear work takes about 16 times as long on
// 16 times the input, quadratic work 256 times. Where the work is not linear
// of itself (libxml2 checks each attribute of an element against those
// before it), what a fault would multiply is compared with the same work
// without it, with a margin that only such a fault exceeds
// (AtMostTimesAsLong). A small constant factor (what a prefix costs beside a
// plain name, say) is measured by the benchmarks (bench/), not tested.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <malloc.h>
#include <utility>

// The processor time this thread spends in `run`: what other programs take
// in the meantime is not counted.
inline double ThreadSeconds(const std::function<void()>& run)
{
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    const double start = now();
    run();
    return now() - start;
}

// Keeps the memory a work frees for the next run of it. By default glibc
// hands a large block back to the system when it is freed (and a block it
// mapped of its own), so every run of a large input pays again for the
// pages it touches (a third of its time here) while a small input reuses
// pages kept from its first run: that, not the work, made linear work look
// 40 to 70 times as long on 16 times the input. (The benchmarks keep their
// memory the same way.)
inline void KeepFreedMemory()
{
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
        return true;
    }();
    (void)kept;
}

// The shortest processor time of each of two works, run once to warm up,
// then taking turns five times, so that a change of the machine's load
// meets both alike.
inline std::pair<double, double> ShortestTimesOf(const std::function<void()>& first,
                                                 const std::function<void()>& second)
{
    KeepFreedMemory();
    first();
    second();
    double firstTime = std::numeric_limits<double>::infinity();
    double secondTime = firstTime;
    for (int round = 0; round < 5; ++round) {
        firstTime = std::min(firstTime, ThreadSeconds(first));
        secondTime = std::min(secondTime, ThreadSeconds(second));
    }
    return {firstTime, std::max(secondTime, 1e-9)};
}

// How many times the larger input holds the smaller, and the most the
// processor time may grow between them. Linear work takes 16 times as long
// on a quiet machine and up to about three times that on one busy with
// other programs (the whole suite at once, say), whose work leaves less of
// the processor's cache to a large input than to a small one; quadratic
// work takes 256 times as long. Sizes four times apart left too narrow a
// margin: a busy machine stretched linear work to 13 against quadratic 16.
constexpr int kGrowthFactor = 16;
constexpr double kMostLinearGrowth = 64;

// Succeeds when the work `at(n)` returns, run on this thread, takes at most
// kMostLinearGrowth times as long when made by `at(kGrowthFactor * n)`. `at` prepares the
// input of a size (outside the time taken) and returns the work to time.
// The shortest of several runs of each counts (ShortestTimesOf). Choose n
// so that the work at n takes some milliseconds.
//
//   EXPECT_TRUE(GrowsLinearly(5000, [](int n) {
//       const std::string text = Document(n);
//       return [text] { Read(text); };
//   }));
inline ::testing::AssertionResult GrowsLinearly(int n, const std::function<std::function<void()>(int)>& at)
{
    const auto [largeTime, smallTime] = ShortestTimesOf(at(kGrowthFactor * n), at(n));
    const double growth = largeTime / smallTime;
    ::testing::AssertionResult result =
        growth <= kMostLinearGrowth ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
    return result << kGrowthFactor << " times the input took " << growth << " times the processor time (" << smallTime
                  << " s at " << n << ", " << largeTime << " s at " << kGrowthFactor * n
                  << "): linear work takes about " << kGrowthFactor << ", quadratic " << kGrowthFactor * kGrowthFactor
                  << ", at most " << kMostLinearGrowth << " passes";
}

// Succeeds when `work` takes at most `most` times the processor time of
// `baseline` (the shortest of several runs each, ShortestTimesOf). For a
// fault that multiplies the cost many times over, with `most` many times
// what the work takes now: a busy machine stretches the two differently,
// but never by as much.
inline ::testing::AssertionResult AtMostTimesAsLong(double most, const std::function<void()>& work,
                                                    const std::function<void()>& baseline)
{
    const auto [workTime, baselineTime] = ShortestTimesOf(work, baseline);
    const double times = workTime / baselineTime;
    ::testing::AssertionResult result = times <= most ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
    return result << "took " << times << " times the processor time of the baseline (" << workTime << " s against "
                  << baselineTime << " s), at most " << most << " passes";
}
