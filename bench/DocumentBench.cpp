// The table-metadata binding against two peers on one generated document of
// 2,000 fields: pugixml (a non-validating DOM, the memory-bound limit) and
// libxml2 (a conforming DOM parser and writer). Every side does the same work
// on the same text: read it to a tree, write the tree to a string whose buffer
// is kept from one iteration to the next. Times are CPU times; each benchmark
// warms up and repeats in a fresh process of its own with the same allocator
// settings, the sides taking turns over three rounds, and the ratios at the
// end compare the least minima. Then comes opening the
// designer on the document, against the binding read alone, and the parts of
// the read and of the round trip apart (the first pass, gSOAP's parse, the
// readers' own checks, the write). Last, code tables whose open content is a
// chain of 10,000 references (each element refers to the next) and 25,000
// elements each under a prefix of its own, each read beside the same text
// without them (the elements written out, one prefix): what references and
// prefixes cost must not grow with their number.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>
#include <malloc.h>
#include <pugixml.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "OVCodeTableH.h"
#include "OVDataXmlH.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DlgDataXml.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/TestEnvironment.h"
#include "schema/SoapContext.h"
#include "schema/XmlConformance.h"

namespace {

constexpr int kFields = 2000;

const char* const kDataTypes[] = {"string", "int", "Decimal", "DateTime", "bit", "text"};
const char* const kControls[] = {"Text", "Text", "Text", "DateTime", "CheckBox", "TextArea"};

std::string GeneratedDocument(int fields)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                       "\t<ov:Table TableName=\"wide_table\" NameField=\"f0\">\n"
                       "\t\t<ov:TableDesc>\n\t\t\t<ov:Content>宽表</ov:Content>\n\t\t</ov:TableDesc>\n";
    for (int i = 0; i < fields; ++i) {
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
    static const std::string text = GeneratedDocument(kFields);
    return text;
}

// The same document with its first field only: opening the designer on it
// costs what the dialog and the first field's pages cost, without the list.
const std::string& OneFieldText()
{
    static const std::string text = GeneratedDocument(1);
    return text;
}

// A code table with `content` beside it, as open content of the root.
std::string CodeTableWith(const std::string& content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
           "\t<ov:KnVolumeDataXmlCodeTable KnVolumeName=\"k\" FileName=\"f\" RegName=\"r\">\n"
           "\t\t<ov:FilterSql NeedParse=\"false\">paid = 1</ov:FilterSql>\n"
           "\t\t<ov:CacheDependency>\n\t\t\t<ov:DayChange Days=\"1\"/>\n\t\t</ov:CacheDependency>\n"
           "\t</ov:KnVolumeDataXmlCodeTable>\n" +
           content + "</ov:Orvex>";
}

constexpr int kReferences = 10000;
constexpr int kPrefixes = 25000;

// Each element refers to the next; the last holds the text they all read as.
const std::string& ReferenceChainText()
{
    static const std::string text = [] {
        std::string content;
        for (int i = 0; i < kReferences; ++i)
            content += "\t<ov:Other id=\"e" + std::to_string(i) + "\" href=\"#e" + std::to_string(i + 1) + "\"/>\n";
        return CodeTableWith(content + "\t<ov:Other id=\"e" + std::to_string(kReferences) + "\">paid = 1</ov:Other>\n");
    }();
    return text;
}

// The same elements with that text written in each.
const std::string& WrittenOutText()
{
    static const std::string text = [] {
        std::string content;
        for (int i = 0; i <= kReferences; ++i)
            content += "\t<ov:Other id=\"e" + std::to_string(i) + "\">paid = 1</ov:Other>\n";
        return CodeTableWith(content);
    }();
    return text;
}

// Elements each under a prefix of its own, and the same under one prefix.
std::string PrefixedText(bool distinct)
{
    std::string content;
    for (int i = 0; i < kPrefixes; ++i) {
        const std::string prefix = distinct ? "p" + std::to_string(i) : "p";
        content += "\t<" + prefix + ":Note xmlns:" + prefix + "=\"urn:n" + std::to_string(i) + "\"/>\n";
    }
    return CodeTableWith(content);
}

const std::string& ManyPrefixesText()
{
    static const std::string text = PrefixedText(true);
    return text;
}

const std::string& OnePrefixText()
{
    static const std::string text = PrefixedText(false);
    return text;
}

// Elements of the document namespace, each naming by xsi:type a type under
// a prefix of its own, and the same under one prefix.
std::string TypePrefixedText(bool distinct)
{
    std::string content;
    for (int i = 0; i < kPrefixes; ++i) {
        const std::string prefix = distinct ? "t" + std::to_string(i) : "t";
        content += "\t<ov:E xmlns:" + prefix + "=\"urn:t" + std::to_string(i) + "\" xsi:type=\"" + prefix + ":T\"/>\n";
    }
    std::string text = CodeTableWith(content);
    // On the root element: the text's first " version=" is the XML
    // declaration's.
    text.insert(text.find(" version=", text.find("<ov:Orvex")),
                " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    return text;
}

const std::string& ManyTypePrefixesText()
{
    static const std::string text = TypePrefixedText(true);
    return text;
}

const std::string& OneTypePrefixText()
{
    static const std::string text = TypePrefixedText(false);
    return text;
}

template <const std::string& (*Document)()> void CodeTableRead(benchmark::State& state)
{
    for (auto _ : state) {
        loomer::schema::SoapContext ctx;
        OVCodeTable::_ov__Orvex root;
        if (loomer::schema::ReadFromString(ctx, Document(), [&](struct soap* s) {
                return OVCodeTable::soap_read__ov__Orvex(s, &root);
            }) != SOAP_OK) {
            state.SkipWithError(loomer::schema::ErrorText(ctx).c_str());
            break;
        }
        benchmark::DoNotOptimize(&root);
    }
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

// The parts of the round trip, to see where a bound lies: the conforming
// first pass alone, gSOAP's parse of text already in plain form (the read
// without the first pass), the binding's write alone, and libxml2's parse
// and save apart.

void ConformanceOnly(benchmark::State& state)
{
    for (auto _ : state) {
        loomer::schema::ConformedText conformed;
        if (!loomer::schema::ConformDocument(Text(), conformed)) {
            state.SkipWithError(conformed.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(conformed.text.data());
    }
}

// gSOAP reads from this text through a receive callback of the bench's own,
// the same copying as the context's; no first pass runs.
struct PlainInput {
    const std::string* text = nullptr;
    size_t at = 0;
} g_plainInput;

size_t ReceivePlain(struct soap*, char* buf, size_t len)
{
    const std::string& text = *g_plainInput.text;
    const size_t n = std::min(len, text.size() - g_plainInput.at);
    std::memcpy(buf, text.data() + g_plainInput.at, n);
    g_plainInput.at += n;
    return n;
}

void GsoapParseOnly(benchmark::State& state)
{
    loomer::schema::ConformedText conformed;
    if (!loomer::schema::ConformDocument(Text(), conformed)) {
        state.SkipWithError(conformed.error.c_str());
        return;
    }
    g_plainInput.text = &conformed.text;
    for (auto _ : state) {
        loomer::schema::SoapContext ctx;
        ctx.get()->frecv = ReceivePlain;
        g_plainInput.at = 0;
        OVDataXml::_ov__Orvex root;
        if (OVDataXml::soap_read__ov__Orvex(ctx, &root) != SOAP_OK || !root.Table ||
            root.Table->Field.size() != kFields) {
            state.SkipWithError("gSOAP does not read the plain text");
            break;
        }
        benchmark::DoNotOptimize(root.Table);
    }
}

void BindingWriteOnly(benchmark::State& state)
{
    loomer::schema::SoapContext ctx;
    OVDataXml::_ov__Orvex root;
    std::string out;
    if (loomer::schema::ReadFromString(
            ctx, Text(), [&](struct soap* s) { return OVDataXml::soap_read__ov__Orvex(s, &root); }) != SOAP_OK) {
        state.SkipWithError(loomer::schema::ErrorText(ctx).c_str());
        return;
    }
    const auto write = [&](struct soap* s) { return OVDataXml::soap_write__ov__Orvex(s, &root); };
    loomer::schema::WriteToString(ctx, out, write); // the buffer reaches its size before timing starts
    for (auto _ : state) {
        loomer::schema::WriteToString(ctx, out, write);
        benchmark::DoNotOptimize(out.data());
    }
}

void Libxml2ParseOnly(benchmark::State& state)
{
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(Text().data(), static_cast<int>(Text().size()), nullptr, nullptr, XML_PARSE_NONET);
        if (!doc) {
            state.SkipWithError("libxml2 does not parse the document");
            break;
        }
        xmlFreeDoc(doc);
    }
}

void Libxml2SaveOnly(benchmark::State& state)
{
    xmlDocPtr doc = xmlReadMemory(Text().data(), static_cast<int>(Text().size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc) {
        state.SkipWithError("libxml2 does not parse the document");
        return;
    }
    std::string out;
    const auto save = [&] {
        out.clear();
        xmlSaveCtxtPtr ctxt = xmlSaveToIO(AppendToString, nullptr, &out, "UTF-8", XML_SAVE_FORMAT);
        xmlSaveDoc(ctxt, doc);
        xmlSaveClose(ctxt);
    };
    save();
    for (auto _ : state) {
        save();
        benchmark::DoNotOptimize(out.data());
    }
    xmlFreeDoc(doc);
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

// Opening the designer as the entry point does, up to a stage: the working
// context reads the text and builds its settings records; the document object
// fills the form model; the main dialog is made and shown until its first
// paint, then closed unsaved. That is what a user waits for: the dialog with
// the first field's visible page filled, and the texts of the rows the field
// list shows (the list and the name-field list take a row's texts when they
// first show it; the offscreen platform paints the dialog but not its
// children, so the bench reads those rows as a paint would). Each stage's
// figure less the one before is what that stage costs.
enum class OpenStage { Context, Model, Designer };

template <OpenStage stage, const std::string& (*Document)()> void OpenUpTo(benchmark::State& state)
{
    std::string failure;
    platform::testing::SetFailureReporter([&](const std::string& message) { failure = message; });
    platform::testing::ModalDriver driver;
    const std::string& text = Document();
    for (auto _ : state) {
        ResetDevicesForm();
        CDataXmlContext& context = *GetDataXmlContext();
        context.FreeDocuments();
        if (!context.LoadXml(text)) {
            state.SkipWithError("the working context does not read the document");
            break;
        }
        if (stage == OpenStage::Context)
            continue;
        CDataXml& document = *GetDataXml();
        document.SetForm(nullptr);
        document.m_strXml = text;
        document.LoadRead();
        if (stage == OpenStage::Model)
            continue;
        CDlgDataXml designer;
        designer.SetTitle(L"修改 宽表");
        designer.SetXml(text);
        designer.SetExistingDocument(1, context.GetSoap(), context.GetRoot());
        driver.Expect(IDD_DATA_XML, [&](platform::testing::DialogDriver& d) {
            d.Dialog().RedrawWindow();
            const CListCtrl& list = designer.GetFieldList();
            const int top = list.GetTopIndex();
            const int end = std::min(list.GetItemCount(), top + list.GetCountPerPage() + 1);
            for (int row = top; row < end; ++row)
                benchmark::DoNotOptimize(list.GetItemText(row, 1));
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

// Repetitions per process, and rounds of processes.
constexpr int kRepetitions = 5;
constexpr int kRounds = 3;
constexpr const char* kSideOption = "--side=";
constexpr double kWarmUpSeconds = 0.2;

double Minimum(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

struct Side {
    const char* name;
    void (*run)(benchmark::State&);
};

// In the order they run.
const Side kSides[] = {
    {"BindingRoundTrip", RoundTrip<BindingRoundTrip>},
    {"Libxml2RoundTrip", RoundTrip<Libxml2RoundTrip>},
    {"PugixmlRoundTrip", RoundTrip<PugixmlRoundTrip>},
    {"BindingRead", BindingRead},
    {"OpenDesigner", OpenUpTo<OpenStage::Designer, Text>},
    {"OpenContext", OpenUpTo<OpenStage::Context, Text>},
    {"OpenModel", OpenUpTo<OpenStage::Model, Text>},
    {"OpenDesignerOneField", OpenUpTo<OpenStage::Designer, OneFieldText>},
    {"ConformanceOnly", ConformanceOnly},
    {"GsoapParseOnly", GsoapParseOnly},
    {"BindingWriteOnly", BindingWriteOnly},
    {"Libxml2ParseOnly", Libxml2ParseOnly},
    {"Libxml2SaveOnly", Libxml2SaveOnly},
    {"ReadReferenceChain", CodeTableRead<ReferenceChainText>},
    {"ReadWrittenOut", CodeTableRead<WrittenOutText>},
    {"ReadManyPrefixes", CodeTableRead<ManyPrefixesText>},
    {"ReadOnePrefix", CodeTableRead<OnePrefixText>},
    {"ReadManyTypePrefixes", CodeTableRead<ManyTypePrefixesText>},
    {"ReadOneTypePrefix", CodeTableRead<OneTypePrefixText>},
};

void Register(const std::string& only)
{
    for (const Side& side : kSides) {
        if (side.name != only)
            continue;
        benchmark::RegisterBenchmark(side.name, side.run)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(kWarmUpSeconds)
            ->Repetitions(kRepetitions)
            ->ComputeStatistics("min", Minimum)
            ->DisplayAggregatesOnly(true);
    }
}

// Keeps the minimum and median CPU time of every benchmark besides printing
// them.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                m_failed = true;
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

    // The minimum of a benchmark, 0 when it was not measured.
    double Min(const std::string& name) const
    {
        const auto found = m_min.find(name);
        return found == m_min.end() ? 0 : found->second;
    }

    // One line per benchmark measured, for the process that runs the sides.
    void PrintFigures() const
    {
        for (const auto& [name, min] : m_min)
            std::printf("%s%s %.6f %.6f\n", kFiguresMark, name.c_str(), min,
                        m_median.count(name) ? m_median.at(name) : 0.0);
    }

    // Takes such a line in; false for any other.
    bool TakeFigures(const std::string& line)
    {
        // The console's colour codes may come first.
        const size_t at = line.find(kFiguresMark);
        if (at == std::string::npos)
            return false;
        char name[128] = {};
        double min = 0;
        double median = 0;
        if (std::sscanf(line.c_str() + at + std::strlen(kFiguresMark), "%127s %lf %lf", name, &min, &median) == 3) {
            // Over the rounds: the least minimum, the median of the medians.
            std::vector<double>& medians = m_roundMedians[name];
            medians.push_back(median);
            std::sort(medians.begin(), medians.end());
            m_min[name] = m_min.count(name) ? std::min(m_min[name], min) : min;
            m_median[name] = medians[medians.size() / 2];
        }
        return true;
    }

    static constexpr const char* kFiguresMark = "=figures ";

    // Whether a benchmark run here stopped with an error.
    bool Failed() const { return m_failed; }

private:
    bool m_failed = false;
    std::map<std::string, double> m_min;
    std::map<std::string, double> m_median;
    std::map<std::string, std::vector<double>> m_roundMedians;
};

// Runs one side in this process and prints its figures for the parent.
int RunSide(const std::string& name, int argc, char** argv)
{
    xmlInitParser();
    platform::testing::InitTestEnvironment(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Register(name);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    reporter.PrintFigures();
    benchmark::Shutdown();
    xmlCleanupParser();
    // A case that could not do its work measured nothing.
    return reporter.Failed() ? 1 : 0;
}

// Runs this program again for one side, with the same arguments, and takes
// its figures in; everything else it prints is passed on.
bool RunSideProcess(const std::string& name, const std::vector<std::string>& arguments, RatioReporter& reporter)
{
    std::vector<std::string> args = arguments;
    args.push_back(std::string(kSideOption) + name);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return false;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(out[1]);
    FILE* from = fdopen(out[0], "r");
    char buffer[4096];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, from)) {
        line += buffer;
        if (line.empty() || line.back() != '\n')
            continue;
        if (!reporter.TakeFigures(line))
            std::fputs(line.c_str(), stdout);
        line.clear();
    }
    std::fclose(from);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    // One allocation regime for every side: large blocks stay in the heap
    // rather than being mapped and returned to the system each iteration.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kSideOption, std::strlen(kSideOption)) == 0) {
            const std::string name = argv[i] + std::strlen(kSideOption);
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            return RunSide(name, argc - 1, argv);
        }
    }

    // Every side runs in a fresh process of its own: what one side leaves in
    // the heap (its free lists, their order) otherwise changes what the next
    // one's allocations cost, by as much as a factor of two.
    const std::vector<std::string> arguments(argv, argv + argc);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("document: %d fields, %zu bytes\n", kFields, Text().size());
    const std::regex filter(benchmark::GetBenchmarkFilter() == "all" ? "." : benchmark::GetBenchmarkFilter());
    // The sides take turns, round after round, so that a change of the
    // machine's load meets every side alike rather than the one running then.
    RatioReporter reporter;
    for (int round = 1; round <= kRounds; ++round) {
        std::printf("round %d of %d\n", round, kRounds);
        for (const Side& side : kSides) {
            if (std::regex_search(side.name, filter) && !RunSideProcess(side.name, arguments, reporter)) {
                // A ratio without one of its sides would mean nothing: the
                // benchmark stops here.
                std::printf("%s: the case failed (see above); the benchmark stops\n", side.name);
                benchmark::Shutdown();
                return 1;
            }
        }
    }
    const double libxml2 = reporter.PrintRatio("round trip", "BindingRoundTrip", "Libxml2RoundTrip");
    const double pugixml = reporter.PrintRatio("round trip", "BindingRoundTrip", "PugixmlRoundTrip");
    const double open = reporter.PrintRatio("open", "OpenDesigner", "BindingRead");
    // Where the open's time goes: each stage less the one before it; the
    // dialog with one field is what the dialog and the first field's pages
    // cost, the rest of the dialog's figure is the list of every field.
    const double read = reporter.Min("BindingRead");
    const double context = reporter.Min("OpenContext");
    const double model = reporter.Min("OpenModel");
    const double designer = reporter.Min("OpenDesigner");
    const double oneField = reporter.Min("OpenDesignerOneField");
    if (read > 0 && context > 0 && model > 0 && designer > 0 && oneField > 0)
        std::printf("open parts (minima, ms): read %.3f, settings records %.3f, build model %.3f, fill list %.3f, "
                    "dialog and first field's pages %.3f\n",
                    read, context - read, model - context, designer - model - oneField, oneField);
    // Where the read's time goes: the first pass, gSOAP's own parse of the
    // plain text it makes, and the rest, which is what the readers check and
    // note through the read's channel beside gSOAP's parse (and the channel's
    // setting up and letting go).
    const double firstPass = reporter.Min("ConformanceOnly");
    const double gsoapParse = reporter.Min("GsoapParseOnly");
    if (read > 0 && firstPass > 0 && gsoapParse > 0)
        std::printf("read parts (minima, ms): read %.3f, first pass %.3f, gSOAP parse of plain text %.3f, "
                    "the readers' own checks and the rest %.3f\n",
                    read, firstPass, gsoapParse, read - firstPass - gsoapParse);
    // What bounds the round trip: gSOAP's parse of plain text and the write
    // are the least the binding can cost with gSOAP's runtime, whatever the
    // first pass costs.
    const double parse = reporter.Min("GsoapParseOnly");
    const double write = reporter.Min("BindingWriteOnly");
    const double peer = reporter.Min("Libxml2RoundTrip");
    std::printf("parts (minima, ms): first pass %.3f, gSOAP parse of plain text %.3f, binding write %.3f; "
                "libxml2 parse %.3f, save %.3f\n",
                reporter.Min("ConformanceOnly"), parse, write, reporter.Min("Libxml2ParseOnly"),
                reporter.Min("Libxml2SaveOnly"));
    const double peerParts = reporter.Min("Libxml2ParseOnly") + reporter.Min("Libxml2SaveOnly");
    if (parse > 0 && write > 0 && peer > 0)
        std::printf("gSOAP parse + write vs libxml2 round trip %.2f, vs libxml2 parse + save %.2f\n",
                    (parse + write) / peer, peerParts > 0 ? (parse + write) / peerParts : 0.0);
    const double chain = reporter.PrintRatio("references", "ReadReferenceChain", "ReadWrittenOut");
    const double prefixes = reporter.PrintRatio("prefixes", "ReadManyPrefixes", "ReadOnePrefix");
    std::printf("reference chain ratio %.2f\n", chain);
    std::printf("many prefixes ratio %.2f\n", prefixes);
    const double typePrefixes = reporter.PrintRatio("type prefixes", "ReadManyTypePrefixes", "ReadOneTypePrefix");
    std::printf("many type prefixes ratio %.2f\n", typePrefixes);
    // The round trip against libxml2's is tracked toward 0.75, and with it
    // the share of the first pass, which reads the whole text before gSOAP
    // reads it again.
    const double roundTrip = reporter.Min("BindingRoundTrip");
    std::printf("ratio vs libxml2 %.2f (goal 0.75)\n", libxml2);
    if (firstPass > 0 && read > 0 && roundTrip > 0)
        std::printf("first pass share: %.0f %% of the read, %.0f %% of the round trip (%.0f MB/s)\n",
                    100 * firstPass / read, 100 * firstPass / roundTrip, Text().size() / (firstPass * 1e3));
    std::printf("ratio vs pugixml %.2f\n", pugixml);
    std::printf("open ratio %.2f\n", open);
    benchmark::Shutdown();
    // Every ratio whose two sides ran is printed; one that is not measured
    // is a failure.
    const auto ran = [&](const char* ours, const char* peer) {
        return std::regex_search(ours, filter) && std::regex_search(peer, filter);
    };
    const std::pair<double, bool> ratios[] = {
        {libxml2, ran("BindingRoundTrip", "Libxml2RoundTrip")},
        {pugixml, ran("BindingRoundTrip", "PugixmlRoundTrip")},
        {open, ran("OpenDesigner", "BindingRead")},
        {chain, ran("ReadReferenceChain", "ReadWrittenOut")},
        {prefixes, ran("ReadManyPrefixes", "ReadOnePrefix")},
        {typePrefixes, ran("ReadManyTypePrefixes", "ReadOneTypePrefix")},
    };
    for (const auto& [ratio, measured] : ratios)
        if (measured && ratio <= 0)
            return 1;
    return 0;
}
