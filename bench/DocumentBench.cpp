// The table-metadata binding against pugixml on one generated document of
// 2,000 fields: reading (binding tree vs. DOM) and writing (binding writer
// vs. DOM printer), measured in the same run. Prints the ratios at the end.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <string>

#include "OVDataXmlH.h"
#include "schema/SoapContext.h"

namespace {

constexpr int kFields = 2000;

const char* const kDataTypes[] = {"string", "int", "Decimal", "DateTime", "bit", "text"};
const char* const kControls[] = {"Text", "Text", "Text", "DateTime", "CheckBox", "TextArea"};

std::string GeneratedDocument()
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
        "\t<ov:Table TableName=\"wide_table\" NameField=\"f0\">\n"
        "\t\t<ov:TableDesc>\n\t\t\t<ov:Content>宽表</ov:Content>\n\t\t</ov:TableDesc>\n";
    for (int i = 0; i < kFields; ++i) {
        const std::string n = std::to_string(i);
        const int kind = i % 6;
        text += "\t\t<ov:Field DataType=\"" + std::string(kDataTypes[kind]) + "\" IsKey=\"" +
                (i == 0 ? "true" : "false") + "\" IsEmpty=\"true\">\n";
        text += "\t\t\t<ov:FieldName>f" + n + "</ov:FieldName>\n";
        text += "\t\t\t<ov:NickName>f" + n + "</ov:NickName>\n";
        text += "\t\t\t<ov:DisplayName>\n\t\t\t\t<ov:Content>字段" + n + "</ov:Content>\n\t\t\t</ov:DisplayName>\n";
        text += "\t\t\t<ov:Length>" + std::to_string(10 + i % 90) + "</ov:Length>\n";
        if (i % 10 == 1)
            text += "\t\t\t<ov:EasySearch RegName=\"demo___qves_s" + n +
                    "\">\n\t\t\t\t<ov:AdditionInfo DataNickName=\"f" + n +
                    "\" DecoderNickName=\"id\"></ov:AdditionInfo>\n\t\t\t</ov:EasySearch>\n";
        text += "\t\t\t<ov:Control Control=\"" + std::string(kControls[kind]) + "\" Order=\"" +
                std::to_string(10 * (i + 1)) + "\" DefaultShow=\"All\"></ov:Control>\n";
        text += "\t\t\t<ov:ListDetail ListWidth=\"100\" Search=\"true\"></ov:ListDetail>\n";
        text += "\t\t</ov:Field>\n";
    }
    text += "\t</ov:Table>\n</ov:Orvex>";
    return text;
}

const std::string& Text()
{
    static const std::string text = GeneratedDocument();
    return text;
}

void BindingRead(benchmark::State& state)
{
    for (auto _ : state) {
        loomer::schema::SoapContext ctx;
        OVDataXml::_ov__Orvex root;
        const int rc = loomer::schema::ReadFromString(
            ctx, Text(), [&](struct soap* s) { return OVDataXml::soap_read__ov__Orvex(s, &root); });
        if (rc != SOAP_OK) {
            state.SkipWithError(loomer::schema::ErrorText(ctx).c_str());
            return;
        }
        benchmark::DoNotOptimize(root.Table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void PugixmlParse(benchmark::State& state)
{
    for (auto _ : state) {
        pugi::xml_document doc;
        const pugi::xml_parse_result result = doc.load_buffer(Text().data(), Text().size());
        if (!result) {
            state.SkipWithError(result.description());
            return;
        }
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void BindingWrite(benchmark::State& state)
{
    loomer::schema::SoapContext ctx;
    OVDataXml::_ov__Orvex root;
    if (loomer::schema::ReadFromString(ctx, Text(), [&](struct soap* s) {
            return OVDataXml::soap_read__ov__Orvex(s, &root);
        }) != SOAP_OK) {
        state.SkipWithError(loomer::schema::ErrorText(ctx).c_str());
        return;
    }
    std::string out;
    for (auto _ : state) {
        loomer::schema::WriteToString(ctx, out,
                                      [&](struct soap* s) { return OVDataXml::soap_write__ov__Orvex(s, &root); });
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void PugixmlPrint(benchmark::State& state)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(Text().data(), Text().size())) {
        state.SkipWithError("pugixml does not parse the document");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        StringWriter writer;
        doc.save(writer, "\t");
        bytes = writer.out.size();
        benchmark::DoNotOptimize(writer.out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

BENCHMARK(BindingRead)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BindingWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlPrint)->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of every run besides printing it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatio(const char* what, const std::string& ours, const std::string& peer) const
    {
        const auto a = m_seconds.find(ours);
        const auto b = m_seconds.find(peer);
        if (a == m_seconds.end() || b == m_seconds.end() || b->second <= 0) {
            std::printf("%s: not measured\n", what);
            return;
        }
        std::printf("%s: binding %.2f ms, pugixml %.2f ms, ratio %.2f\n", what, a->second, b->second,
                    a->second / b->second);
    }

private:
    std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("document: %d fields, %zu bytes\n", kFields, Text().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("read (binding / pugixml)", "BindingRead", "PugixmlParse");
    reporter.PrintRatio("write (binding / pugixml)", "BindingWrite", "PugixmlPrint");
    benchmark::Shutdown();
    return 0;
}
