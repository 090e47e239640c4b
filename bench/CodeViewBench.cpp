// The code view opened on generated documents of 1 MB and 8 MB, of short
// lines, of ordinary ones and written on one line, beside pugixml reading
// the same text (a peer that touches every byte once and keeps a node a
// line). What a byte costs must not grow with the text: the ratios at the
// end compare the 8 MB document against the 1 MB one per byte, and the view
// against pugixml's read of the same 8 MB. Times are CPU-time minima over
// the repetitions, from the call of the entry point until it returns, the
// view shown and cancelled; "heap/byte" is what the heap holds beyond the
// text while the view is shown, per byte of the text.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>

#include "frame/DlgViewCodeMode.h"
#include "frame/EntryPoints.h"
#include "frame/res/Resource.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/TestEnvironment.h"

namespace {

constexpr size_t kMegabyte = 1 << 20;

enum Lines { kOrdinaryLines = 0, kShortLines = 1, kOneLine = 2 };
const char* const kLinesNames[] = {"ordinary lines", "short lines", "one line"};

// A readable document of about `bytes` bytes: `<a/>` lines, or fields of
// some sixty bytes with Chinese text, on lines of their own or all on one.
std::string Document(size_t bytes, Lines lines)
{
    const char* const lineBreak = lines == kOneLine ? "" : "\n";
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\">";
    for (int i = 0; text.size() < bytes; ++i)
        text += lines == kShortLines
                    ? std::string("<a/>\n")
                    : "\t<ov:Field Name=\"f" + std::to_string(i) + "\">销售订单</ov:Field>" + lineBreak;
    return text + "</ov:Orvex>\n";
}

const std::string& Text(int megabytes, int lines)
{
    static std::map<std::pair<int, int>, std::string> texts;
    std::string& text = texts[{megabytes, lines}];
    if (text.empty())
        text = Document(static_cast<size_t>(megabytes) * kMegabyte, static_cast<Lines>(lines));
    return text;
}

double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void CodeView(benchmark::State& state)
{
    const std::string& text = Text(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double held = 0;
    for (auto _ : state) {
        platform::testing::ModalDriver driver;
        const double before = HeapInUse();
        driver.Expect(IDD_VIEW_CODE_MODE, [&](platform::testing::DialogDriver& d) {
            held = HeapInUse() - before;
            d.Click(IDCANCEL);
        });
        benchmark::DoNotOptimize(ShowCodeEditDlg(L"bench", text, CodeViewCodeTable, nullptr, nullptr, nullptr));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["heap/byte"] = held / static_cast<double>(text.size());
}

void PugixmlRead(benchmark::State& state)
{
    const std::string& text = Text(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(CodeView)->ArgsProduct({{1, 8}, {1, 0, 2}})->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(PugixmlRead)->ArgsProduct({{8}, {1, 0, 2}})->Unit(benchmark::kMillisecond)->Repetitions(3);

// Keeps the least CPU time of each benchmark over its repetitions.
class MinimumReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double ms = run.GetAdjustedCPUTime();
            auto [at, added] = minima.emplace(run.run_name.str(), ms);
            if (!added && ms < at->second)
                at->second = ms;
        }
    }
    double Min(const std::string& name) const
    {
        auto at = minima.find(name);
        return at == minima.end() ? 0.0 : at->second;
    }

private:
    std::map<std::string, double> minima;
};

} // namespace

int main(int argc, char** argv)
{
    platform::testing::InitTestEnvironment(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MinimumReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool complete = true;
    for (const char* lines : {"1", "0", "2"}) {
        const std::string kind = kLinesNames[std::stoi(lines)];
        const double small = reporter.Min(std::string("CodeView/1/") + lines);
        const double large = reporter.Min(std::string("CodeView/8/") + lines);
        const double peer = reporter.Min(std::string("PugixmlRead/8/") + lines);
        complete = complete && small > 0 && large > 0 && peer > 0;
        if (small > 0 && large > 0)
            std::printf("%s: a byte of 8 MB against a byte of 1 MB %.2f\n", kind.c_str(), large / (8 * small));
        if (large > 0 && peer > 0)
            std::printf("%s: code view against pugixml read, 8 MB %.2f\n", kind.c_str(), large / peer);
    }
    benchmark::Shutdown();
    return complete ? 0 : 1;
}
