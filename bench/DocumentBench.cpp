// The table-metadata binding against two peers on one generated document of
// 2,000 fields: pugixml (a non-validating DOM, the memory-bound limit) and
// libxml2 (a conforming DOM parser and writer). Every side does the same work
// on the same text: read it to a tree, write the tree to a string whose buffer
// is kept from one iteration to the next. Times are CPU times; each benchmark
// warms up and repeats, and the ratios at the end compare minima. Last comes
// opening the designer on the document, against the binding read alone.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>
#include <malloc.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "OVDataXmlH.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DlgDataXml.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/TestEnvironment.h"
#include "schema/SoapContext.h"

namespace {

constexpr int kFields = 2000;

const char* const kDataTypes[] = {"string", "int", "Decimal", "DateTime", "bit", "text"};
const char* const kControls[] = {"Text", "Text", "Text", "DateTime", "CheckBox", "TextArea"};

std::string GeneratedDocument()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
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

// Read to a tree, write it out; the output buffer is the caller's and keeps
// its capacity.

void BindingRoundTrip(std::string& out)
{
    loomer::schema::SoapContext ctx;
    OVDataXml::_ov__Orvex root;
    if (loomer::schema::ReadFromString(
            ctx, Text(), [&](struct soap* s) { return OVDataXml::soap_read__ov__Orvex(s, &root); }) != SOAP_OK)
        throw std::runtime_error(loomer::schema::ErrorText(ctx));
    loomer::schema::WriteToString(ctx, out, [&](struct soap* s) { return OVDataXml::soap_write__ov__Orvex(s, &root); });
}

struct StringWriter : pugi::xml_writer {
    std::string* out = nullptr;
    void write(const void* data, size_t size) override { out->append(static_cast<const char*>(data), size); }
};

void PugixmlRoundTrip(std::string& out)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(Text().data(), Text().size()))
        throw std::runtime_error("pugixml does not parse the document");
    out.clear();
    StringWriter writer;
    writer.out = &out;
    doc.save(writer, "\t");
}

int AppendToString(void* context, const char* data, int size)
{
    static_cast<std::string*>(context)->append(data, static_cast<size_t>(size));
    return size;
}

void Libxml2RoundTrip(std::string& out)
{
    xmlDocPtr doc = xmlReadMemory(Text().data(), static_cast<int>(Text().size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc)
        throw std::runtime_error("libxml2 does not parse the document");
    out.clear();
    xmlSaveCtxtPtr save = xmlSaveToIO(AppendToString, nullptr, &out, "UTF-8", XML_SAVE_FORMAT);
    xmlSaveDoc(save, doc);
    xmlSaveClose(save);
    xmlFreeDoc(doc);
}

// The read alone, for the open ratio's denominator.
void BindingReadOnly()
{
    loomer::schema::SoapContext ctx;
    OVDataXml::_ov__Orvex root;
    if (loomer::schema::ReadFromString(
            ctx, Text(), [&](struct soap* s) { return OVDataXml::soap_read__ov__Orvex(s, &root); }) != SOAP_OK)
        throw std::runtime_error(loomer::schema::ErrorText(ctx));
    benchmark::DoNotOptimize(root.Table);
}

template <void (*Work)(std::string&)> void RoundTrip(benchmark::State& state)
{
    std::string out;
    try {
        Work(out); // the buffer reaches its size before timing starts
        for (auto _ : state) {
            Work(out);
            benchmark::DoNotOptimize(out.data());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (Text().size() + out.size())));
}

void BindingRead(benchmark::State& state)
{
    try {
        for (auto _ : state)
            BindingReadOnly();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// Opening the designer as the entry point does: the working context reads the
// text, the document object fills the form model, and the main dialog is made
// and shown until its first paint; then it is closed unsaved.
void OpenDesigner(benchmark::State& state)
{
    std::string failure;
    platform::testing::SetFailureReporter([&](const std::string& message) { failure = message; });
    platform::testing::ModalDriver driver;
    for (auto _ : state) {
        ResetDevicesForm();
        CDataXmlContext& context = *GetDataXmlContext();
        if (!context.LoadXml(Text())) {
            state.SkipWithError("the working context does not read the document");
            break;
        }
        CDataXml& document = *GetDataXml();
        document.SetForm(nullptr);
        document.m_strXml = Text();
        document.LoadRead();
        CDlgDataXml designer;
        designer.SetTitle(L"修改 宽表");
        designer.SetXml(Text());
        designer.SetExistingDocument(1, context.GetSoap(), context.GetRoot());
        driver.Expect(IDD_DATA_XML, [](platform::testing::DialogDriver& d) {
            d.Dialog().RedrawWindow();
            d.Dialog().EndDialog(IDCANCEL);
        });
        designer.DoModal();
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    platform::testing::SetFailureReporter(nullptr);
}

constexpr int kRepetitions = 10;
constexpr double kWarmUpSeconds = 0.2;

double Minimum(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

void Register()
{
    auto common = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(kWarmUpSeconds)
            ->Repetitions(kRepetitions)
            ->ComputeStatistics("min", Minimum)
            ->ReportAggregatesOnly(true);
    };
    common(benchmark::RegisterBenchmark("BindingRoundTrip", RoundTrip<BindingRoundTrip>));
    common(benchmark::RegisterBenchmark("Libxml2RoundTrip", RoundTrip<Libxml2RoundTrip>));
    common(benchmark::RegisterBenchmark("PugixmlRoundTrip", RoundTrip<PugixmlRoundTrip>));
    common(benchmark::RegisterBenchmark("BindingRead", BindingRead));
    common(benchmark::RegisterBenchmark("OpenDesigner", OpenDesigner));
}

// Keeps the minimum and median CPU time of every benchmark besides printing
// them.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.error_occurred)
                continue;
            if (run.aggregate_name == "min")
                m_min[run.run_name.function_name] = run.GetAdjustedCPUTime();
            else if (run.aggregate_name == "median")
                m_median[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    // Prints the figures and returns the ratio of the minima (0 when either
    // side was not measured).
    double PrintRatio(const char* what, const std::string& ours, const std::string& peer) const
    {
        const auto a = m_min.find(ours);
        const auto b = m_min.find(peer);
        if (a == m_min.end() || b == m_min.end() || b->second <= 0) {
            std::printf("%s: not measured\n", what);
            return 0;
        }
        const double ma = m_median.count(ours) ? m_median.at(ours) : 0;
        const double mb = m_median.count(peer) ? m_median.at(peer) : 0;
        std::printf("%s: %s min %.3f ms median %.3f ms, %s min %.3f ms median %.3f ms, median ratio %.2f\n", what,
                    ours.c_str(), a->second, ma, peer.c_str(), b->second, mb, mb > 0 ? ma / mb : 0.0);
        return a->second / b->second;
    }

private:
    std::map<std::string, double> m_min;
    std::map<std::string, double> m_median;
};

} // namespace

int main(int argc, char** argv)
{
    // One allocation regime for every side: large blocks stay in the heap
    // rather than being mapped and returned to the system each iteration.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    xmlInitParser();
    platform::testing::InitTestEnvironment(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("document: %d fields, %zu bytes\n", kFields, Text().size());
    Register();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double libxml2 = reporter.PrintRatio("round trip", "BindingRoundTrip", "Libxml2RoundTrip");
    const double pugixml = reporter.PrintRatio("round trip", "BindingRoundTrip", "PugixmlRoundTrip");
    const double open = reporter.PrintRatio("open", "OpenDesigner", "BindingRead");
    std::printf("ratio vs libxml2 %.2f\n", libxml2);
    std::printf("ratio vs pugixml %.2f\n", pugixml);
    std::printf("open ratio %.2f\n", open);
    benchmark::Shutdown();
    xmlCleanupParser();
    return libxml2 > 0 && pugixml > 0 && open > 0 ? 0 : 1;
}
