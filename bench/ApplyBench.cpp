// What 应用 costs in time and memory as a run goes on: a run holds the
// reading as read and what its last save needs, whatever the number of
// saves. Two documents: the table-metadata document of 2,000 fields (ten
// and twenty saves beside one) and a workflow creator of 5,000 detail
// tables (twenty saves beside one). Each count runs in a fresh process of its own, which
// reports its time per save and its peak resident memory; the goal is the
// peak after the many saves within 1.2 times the peak after one.

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/workflow/WfCreatorObject.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "platform/testing/TestEnvironment.h"

namespace {

constexpr double kGoal = 1.2;

std::string MetadataDocument(int fields)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                       "\t<ov:Table TableName=\"wide_table\" NameField=\"f0\">\n"
                       "\t\t<ov:TableDesc>\n\t\t\t<ov:Content>宽表</ov:Content>\n\t\t</ov:TableDesc>\n";
    for (int i = 0; i < fields; ++i) {
        const std::string n = std::to_string(i);
        text += "\t\t<ov:Field DataType=\"string\" IsKey=\"" + std::string(i == 0 ? "true" : "false") +
                "\" IsEmpty=\"true\">\n\t\t\t<ov:FieldName>f" + n + "</ov:FieldName>\n\t\t\t<ov:NickName>f" + n +
                "</ov:NickName>\n\t\t\t<ov:DisplayName>\n\t\t\t\t<ov:Content>字段" + n +
                "</ov:Content>\n\t\t\t</ov:DisplayName>\n\t\t\t<ov:Length>" + std::to_string(10 + i % 90) +
                "</ov:Length>\n\t\t\t<ov:Control Control=\"Text\" Order=\"" + std::to_string(10 * (i + 1)) +
                "\" DefaultShow=\"All\"></ov:Control>\n\t\t\t<ov:ListDetail ListWidth=\"100\" Search=\"true\">"
                "</ov:ListDetail>\n\t\t\t<ov:Edit ReadOnly=\"false\"><ov:DefaultValue EmptyMarco=\"D\">${user}"
                "</ov:DefaultValue></ov:Edit>\n\t\t</ov:Field>\n";
    }
    text += "\t</ov:Table>\n</ov:Orvex>";
    return text;
}

std::string CreatorDocument(int details)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                       "\t<ov:Creator FillMode=\"All\" Context=\"loomer___demo\" RegName=\"loomer___qvwc_big\">\n"
                       "\t\t<ov:WorkflowName NeedParse=\"true\" SQLInject=\"true\">审批</ov:WorkflowName>\n"
                       "\t\t<ov:Content IsMain=\"true\"><ov:Resolver><ov:KnVolumeDataXmlResolver "
                       "KnVolumeName=\"loomer\" FileName=\"qvd_main\"/></ov:Resolver><ov:Record><ov:Key "
                       "NickName=\"id\" ParamName=\"id\"/></ov:Record></ov:Content>\n";
    for (int i = 0; i < details; ++i) {
        const std::string n = std::to_string(i);
        text += "\t\t<ov:Content IsMain=\"false\"><ov:Resolver><ov:KnVolumeDataXmlResolver TableName=\"t" + n +
                "\" KnVolumeName=\"loomer\" FileName=\"qvd_d" + std::to_string(i % 50) +
                "\"/></ov:Resolver><ov:Record><ov:Key NickName=\"id\" ParamName=\"p" + n +
                "\"/></ov:Record></ov:Content>\n";
    }
    text += "\t\t<ov:ActivitiVariable Name=\"approver\"><ov:Value EmptyMarco=\"M\">manager</ov:Value>"
            "</ov:ActivitiVariable>\n\t</ov:Creator>\n</ov:Orvex>";
    return text;
}

// The peak resident memory of this process, in kB (VmHWM).
long PeakKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

struct Figures {
    double msPerSave = 0;
    long peakKb = 0;
};

using Clock = std::chrono::steady_clock;

// Opens the document, then saves `saves` times, a value changed and set
// back by turns before each; the peak is taken after the last save.
Figures MetadataApplies(int saves)
{
    const std::string text = MetadataDocument(2000);
    CDataXmlContext& context = *GetDataXmlContext();
    context.FreeDocuments();
    if (!context.LoadXml(text))
        std::exit(2);
    CDataXml& document = *GetDataXml();
    document.SetForm(nullptr);
    document.m_strXml = text;
    if (!document.LoadRead())
        std::exit(2);
    auto& fields = GetDevicesForm()->m_MainTable.m_Meta.m_vecFields;
    const auto start = Clock::now();
    for (int i = 0; i < saves; ++i) {
        fields.at(1).ListWidth = i % 2 ? 100 : 120;
        if (document.Save().empty())
            std::exit(3);
    }
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    return {spent.count() / saves, PeakKb()};
}

Figures CreatorApplies(int saves)
{
    CWfCreatorObject& object = *GetWfCreatorObject();
    object.m_strXml = CreatorDocument(5000);
    object.m_strKnVolumeName = L"loomer";
    object.m_strRegName = L"loomer___qvwc_big";
    if (!object.Load())
        std::exit(2);
    auto& variables = GetDevicesForm()->m_vecVariables;
    const auto start = Clock::now();
    for (int i = 0; i < saves; ++i) {
        variables.at(0).Value = i % 2 ? L"manager" : L"director";
        if (object.Save().empty())
            std::exit(3);
    }
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    return {spent.count() / saves, PeakKb()};
}

// Runs `kind` with `saves` in a child process; its figures through a pipe.
bool Measure(const char* kind, int saves, Figures& figures, int argc, char** argv)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        close(out[0]);
        platform::testing::InitTestEnvironment(argc, argv);
        const Figures measured = std::strcmp(kind, "metadata") == 0 ? MetadataApplies(saves) : CreatorApplies(saves);
        if (write(out[1], &measured, sizeof measured) != static_cast<ssize_t>(sizeof measured))
            _exit(4);
        _exit(0);
    }
    close(out[1]);
    const bool read = ::read(out[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The allocation regime of the document benchmark: freed blocks stay in
    // the heap, so the peak says what a run holds at once.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    struct Scenario {
        const char* kind;
        const char* what;
        int many;
    };
    const Scenario scenarios[] = {{"metadata", "table metadata, 2,000 fields", 10},
                                  {"metadata", "table metadata, 2,000 fields", 20},
                                  {"creator", "workflow creator, 5,000 detail tables", 20}};
    bool withinGoal = true;
    for (const Scenario& scenario : scenarios) {
        Figures one;
        Figures many;
        if (!Measure(scenario.kind, 1, one, argc, argv) || !Measure(scenario.kind, scenario.many, many, argc, argv)) {
            std::printf("%s: its process failed\n", scenario.what);
            withinGoal = false;
            continue;
        }
        const double ratio = one.peakKb > 0 ? static_cast<double>(many.peakKb) / one.peakKb : 0;
        std::printf("%s: 1 save %.1f ms, peak %.1f MB; %d saves %.1f ms each, peak %.1f MB; peak ratio %.2f "
                    "(goal %.1f)\n",
                    scenario.what, one.msPerSave, one.peakKb / 1024.0, scenario.many, many.msPerSave,
                    many.peakKb / 1024.0, ratio, kGoal);
        withinGoal = withinGoal && ratio > 0 && ratio <= kGoal;
    }
    return withinGoal ? 0 : 1;
}
