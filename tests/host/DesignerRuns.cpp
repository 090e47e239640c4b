/*
 * Supplies the documents that designer tests play and runs a designer dialog on them inside the
 * test process. Documents come from the example repository, from the fixtures, from edited copies
 * of the examples, or from a generator whose results are kept on disk under a stamp. A run starts
 * with a session made from the document's references and the host settings; the designer's entry
 * point is then called with that session as its context, while a driver, a script or an explorer
 * works the dialog. Saves are held in the session, and the two functions that return an outcome
 * read them there once the dialog has closed.
 */
#include "tests/host/DesignerRuns.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "frame/DlgViewCodeMode.h"
#include "frame/EntryPoints.h"
#include "host/DocumentCheck.h"
#include "host/HostCallbacks.h"
#include "platform/core/Utf.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/ScriptParser.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/ui/Dialog.h"
#include "savediff/DocumentReferences.h"

namespace fs = std::filesystem;

namespace designer_runs {

// Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Document> Examples()
{
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(LOOMER_SOURCE_TREE) / "examples/repo")) {
        if (entry.path().extension() == ".xml")
            paths.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the first example the same in each run, which
    // matters to tests that take only the front one.
    std::sort(paths.begin(), paths.end());
    std::vector<Document> examples;
    for (const fs::path& path : paths)
        examples.push_back({path.filename().string(), path.stem().string(), ReadAll(path.string()), {}, {}});
    return examples;
}

std::vector<Document> Fixtures()
{
    const fs::path source(LOOMER_SOURCE_TREE);
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source / "tests")) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<Document> fixtures;
    for (const fs::path& path : paths) {
        // The search covers all of tests, but names are relative to tests/designers: a file in its
        // module folder is "module/form-single.xml", while one outside it gets a name starting
        // with "../".
        fixtures.push_back({fs::relative(path, source / "tests/designers").string(),
                            path.stem().string(),
                            ReadAll(path.string()),
                            {},
                            {}});
    }
    return fixtures;
}

// Tells whether anything was replaced, so callers can notice a text that lacks what they meant to
// change. `from` must not be empty, since an empty string is found at every position and the loop
// would not end.
bool ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    bool any = false;
    // The search resumes after the inserted text, so `to` may contain `from`, as when a comment is
    // put before an element and the element is repeated.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        any = true;
    }
    return any;
}

std::vector<Document> ForeignOwnerExamples()
{
    std::vector<Document> foreign;
    // Taken by value, because the copy is edited in place.
    for (Document example : Examples()) {
        bool refers = ReplaceAll(example.text, " KnVolumeName=\"loomer\"", " KnVolumeName=\"shared\"");
        // The call stands left of ||: with `refers` first, a replacement already made would
        // short-circuit this one and leave its references unchanged. The leading space in each
        // pattern keeps it from matching the tail of a longer attribute name.
        refers = ReplaceAll(example.text, " RegName=\"loomer___", " RegName=\"other___") || refers;
        refers = ReplaceAll(example.text, " Context=\"loomer___demo\"", " Context=\"other___demo\"") || refers;
        refers = ReplaceAll(example.text, " Context=\"demo\"", " Context=\"other___demo\"") || refers;
        if (!refers)
            continue;
        example.name = example.id + "_foreign.xml";
        // Named here because the edited text may now refer to another volume, and StartRun takes
        // the volume from the text when the host names none. The id stays that of the example;
        // only the name gets the suffix.
        example.volume = "loomer";
        foreign.push_back(std::move(example));
    }
    return foreign;
}

// Rewrites a data right from an element of its own name into the general element with an xsi:type,
// so that its kind has to be read from the attribute. Examples without that exact start tag are
// left out.
std::vector<Document> DerivedKindExamples()
{
    std::vector<Document> derived;
    for (Document example : Examples()) {
        const bool holds = ReplaceAll(example.text, "<ov:OrvexManagerDataRight IsDirect=\"false\" ",
                                      "<ov:OwnerDataRight xsi:type=\"ov:OrvexManagerDataRight\" IsDirect=\"true\" ");
        if (!holds)
            continue;
        // The xsi prefix needs a declaration in scope, or the new attribute would not be
        // namespace-valid. The space after "<ov:Orvex" keeps the longer OrvexManagerDataRight from
        // matching.
        ReplaceAll(example.text, "<ov:Orvex ", "<ov:Orvex xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" ");
        // End tags have to follow the renamed start tags, or the text is no longer well-formed.
        ReplaceAll(example.text, "</ov:OrvexManagerDataRight>", "</ov:OwnerDataRight>");
        example.name = example.id + "_derived.xml";
        derived.push_back(std::move(example));
    }
    return derived;
}

namespace {

// A generation is grown once for a build and kept beside the tests'
// repositories: the parts and shards of the tests that play rich documents
// run as programs of their own, and growing the module's documents took most
// of each one's processor time. The stamp names everything a generation
// depends on: the examples and the binding's schema by their texts, the
// test program and the libraries beside it (the generator, and the reader
// that checks every document grown) by their times.
std::string GenerationStamp(const rich_documents::Kind& kind)
{
    std::string texts;
    for (const fs::path& folder :
         {fs::path(LOOMER_SOURCE_TREE) / "examples/repo", fs::path(LOOMER_DOCUMENT_SCHEMAS) / kind.binding}) {
        std::vector<fs::path> paths;
        std::error_code error;
        // With an error code, a folder that cannot be opened yields no entries instead of an
        // exception, and so adds nothing to the stamp.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".xml" || extension == ".xsd" || extension == ".h")
                paths.push_back(entry.path());
        }
        // The hash depends on order, so unsorted entries could change the stamp although no file
        // changed. File names are hashed along with the texts, so a rename changes it too.
        std::sort(paths.begin(), paths.end());
        for (const fs::path& path : paths)
            texts += path.filename().string() + "\n" + ReadAll(path.string()) + "\n";
    }
    std::string times;
    // A link to the running program; last_write_time follows it and gives the time of the program
    // file itself.
    std::vector<fs::path> programs{"/proc/self/exe"};
    std::error_code error;
    const fs::path build = fs::path(LOOMER_EXAMPLE_REPO).parent_path().parent_path();
    for (const fs::directory_entry& entry : fs::directory_iterator(build, error)) {
        if (entry.path().extension() == ".so")
            programs.push_back(entry.path());
    }
    // Sorts only the libraries and leaves the program first.
    std::sort(programs.begin() + 1, programs.end());
    for (const fs::path& program : programs) {
        std::error_code timeError;
        const auto written = fs::last_write_time(program, timeError);
        // A time that cannot be read counts as 0, so the stamp can still be formed.
        times += program.filename().string() + " " +
                 std::to_string(timeError ? 0 : written.time_since_epoch().count()) + "\n";
    }
    return std::string(kind.label) + " " + std::to_string(std::hash<std::string>{}(texts)) + " " +
           std::to_string(std::hash<std::string>{}(times));
}

// Writes the length, a line break, then the raw bytes: "abc" becomes "3", a line break and "abc".
// Document texts hold line breaks of their own, so no separator could mark where a field ends.
void WriteField(std::ostream& out, const std::string& field)
{
    out << field.size() << "\n" << field;
}

bool ReadField(std::istream& in, std::string& field)
{
    size_t size = 0;
    // The byte after the number must be the line break. It is consumed here, so the field starts
    // exactly at the next byte, even if that is white space.
    if (!(in >> size) || in.get() != '\n')
        return false;
    field.assign(size, '\0');
    // False when fewer bytes are left than the length promised, which is how a cut-off file is
    // noticed. An empty field reads no bytes and succeeds.
    return static_cast<bool>(in.read(field.data(), static_cast<std::streamsize>(size)));
}

fs::path GenerationFile(const rich_documents::Kind& kind)
{
    // A folder beside the untouched repository, not inside it, so the kept files survive when
    // HostRepository empties that one.
    return fs::path(std::string(LOOMER_UNTOUCHED_REPO) + "-rich") / (std::string(kind.label) + ".txt");
}

// Reads the fields in the order KeepGeneration writes them: stamp, error, document count, three
// fields for each document, dropped count, dropped entries. A change to one function needs the
// same change in the other. A missing file, another stamp or a short read gives nullopt, never a
// partly filled generation.
std::optional<rich_documents::Generation> KeptGeneration(const rich_documents::Kind& kind, const std::string& stamp)
{
    std::ifstream in(GenerationFile(kind), std::ios::binary);
    std::string kept;
    std::string count;
    rich_documents::Generation generation;
    if (!ReadField(in, kept) || kept != stamp || !ReadField(in, generation.error) || !ReadField(in, count))
        return std::nullopt;
    for (size_t i = std::stoul(count); i > 0; --i) {
        rich_documents::RichDocument document;
        if (!ReadField(in, document.name) || !ReadField(in, document.what) || !ReadField(in, document.text))
            return std::nullopt;
        generation.documents.push_back(std::move(document));
    }
    if (!ReadField(in, count))
        return std::nullopt;
    for (size_t i = std::stoul(count); i > 0; --i) {
        std::string dropped;
        if (!ReadField(in, dropped))
            return std::nullopt;
        generation.dropped.push_back(std::move(dropped));
    }
    return generation;
}

// Written whole under a name of its own, then renamed, so that a test
// reading it meanwhile never reads half of it.
void KeepGeneration(const rich_documents::Kind& kind, const std::string& stamp,
                    const rich_documents::Generation& generation)
{
    const fs::path file = GenerationFile(kind);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The process id keeps two tests that grow the same kind at once from writing into one file.
    const fs::path written = file.string() + "." + std::to_string(getpid());
    {
        // The stream lives in a block of its own so that it is flushed and closed before the
        // rename.
        std::ofstream out(written, std::ios::binary);
        WriteField(out, stamp);
        WriteField(out, generation.error);
        WriteField(out, std::to_string(generation.documents.size()));
        for (const rich_documents::RichDocument& document : generation.documents) {
            WriteField(out, document.name);
            WriteField(out, document.what);
            WriteField(out, document.text);
        }
        WriteField(out, std::to_string(generation.dropped.size()));
        for (const std::string& dropped : generation.dropped)
            WriteField(out, dropped);
        if (!out)
            return;
    }
    // The new name is in the same folder, so the rename stays within one file system and replaces
    // an older generation in one step. If it fails, the file is removed and a later test has to
    // grow the documents again.
    fs::rename(written, file, error);
    if (error)
        fs::remove(written, error);
}

} // namespace

// Returns the kept generation if its stamp still matches, else grows one and keeps it. The caller
// has to look at the error field, as a failed generation is returned like any other.
rich_documents::Generation RichDocumentsOf(const rich_documents::Kind& kind)
{
    const std::string stamp = GenerationStamp(kind);
    if (std::optional<rich_documents::Generation> kept = KeptGeneration(kind, stamp))
        return std::move(*kept);
    // Dereferenced unchecked: each kind's prefix must be enough for KindOfDocument to know the
    // kind from the file name alone, with empty text.
    const host::DocumentKind documentKind = *host::KindOfDocument(kind.prefix + std::string("rich.xml"), "");
    const auto check = [&](const std::string& text) {
        const host::ReformatResult result = host::Reformat(documentKind, text);
        return rich_documents::CheckResult{result.ok, result.line, result.error};
    };
    rich_documents::Generation generation = rich_documents::GenerateKind(
        kind, (fs::path(LOOMER_SOURCE_TREE) / "examples/repo").string(), LOOMER_DOCUMENT_SCHEMAS, check);
    // A generation with an error is not kept, so the next run tries again instead of reading the
    // failure back.
    if (generation.error.empty())
        KeepGeneration(kind, stamp, generation);
    return generation;
}

std::vector<Document> RichDocuments(const rich_documents::Kind& kind, const rich_documents::Generation& generation)
{
    std::vector<Document> documents;
    for (const rich_documents::RichDocument& document : generation.documents) {
        // Cuts at the last "_rich": "order_rich2.xml" gives "order". A name without it would be
        // kept whole, extension included.
        const std::string id = document.name.substr(0, document.name.rfind("_rich"));
        documents.push_back({document.name, id, document.text, kind.label, {}});
    }
    return documents;
}

// An unknown label gives an empty list without a failure, so callers should check that they got
// documents. A generator error fails the running test but still returns what was grown.
std::vector<Document> RichDocumentsLabelled(const std::string& label)
{
    const rich_documents::Kind* kind = KindLabelled(label);
    if (!kind)
        return {};
    const rich_documents::Generation generation = RichDocumentsOf(*kind);
    EXPECT_EQ(generation.error, "") << label;
    return RichDocuments(*kind, generation);
}

std::string HostRepository(const std::string& folder)
{
    const fs::path repo(folder);
    // Whatever the folder held is deleted first, so tests that may run at the same time need
    // folders of their own.
    fs::remove_all(repo);
    fs::create_directories(repo);
    fs::copy(LOOMER_EXAMPLE_REPO, repo, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* id : {"qvd_lines0", "qvd_lines1"})
        fs::copy_file(repo / "qvd_order_lines.xml", repo / (std::string(id) + ".xml"));
    for (const char* connection : {"conn", "main"})
        fs::copy_file(repo / "connections/demo.db", repo / "connections" / (std::string(connection) + ".db"));
    return repo.string();
}

std::optional<host::DesignerKind> DesignerOf(host::DocumentKind kind)
{
    switch (kind) {
    case host::DocumentKind::TableMetadata:
        return host::DesignerKind::TableMetadata;
    case host::DocumentKind::CodeTable:
        return host::DesignerKind::CodeTable;
    case host::DocumentKind::EasySearch:
        return host::DesignerKind::EasySearch;
    case host::DocumentKind::Module:
        return host::DesignerKind::Module;
    case host::DocumentKind::WfCreator:
        return host::DesignerKind::WfCreator;
    case host::DocumentKind::WfContent:
        return host::DesignerKind::WfContent;
    case host::DocumentKind::WfProcess:
        return host::DesignerKind::WfProcess;
    }
    return std::nullopt;
}

// The pointer leads into kKinds, so the caller does not own it; null means that no kind has the
// label.
const rich_documents::Kind* KindLabelled(const std::string& label)
{
    for (const rich_documents::Kind& each : rich_documents::kKinds) {
        if (label == each.label)
            return &each;
    }
    return nullptr;
}

std::vector<Document> ExamplesOf(const rich_documents::Kind& kind)
{
    std::vector<Document> documents;
    for (Document& example : Examples()) {
        // rfind from position 0 can match only at the start, which makes this a prefix test.
        if (example.id.rfind(kind.prefix, 0) == 0)
            documents.push_back(std::move(example));
    }
    return documents;
}

// Works backwards, asking KindOfDocument what a file name with each prefix would be. A prefix it
// does not know gives an empty optional, which equals no kind and is passed over.
const char* KindLabel(host::DocumentKind kind)
{
    for (const rich_documents::Kind& each : rich_documents::kKinds) {
        if (host::KindOfDocument(each.prefix + std::string("x.xml"), "") == kind)
            return each.label;
    }
    return "";
}

// The dialog's id, then the id of the button that confirms it. The first four designers have a
// button id of their own, so pressing IDOK would not reach it; the workflow designers use IDOK.
std::pair<int, int> DesignerDialog(host::DesignerKind kind)
{
    switch (kind) {
    case host::DesignerKind::TableMetadata:
        return {2000, 2120};
    case host::DesignerKind::CodeTable:
        return {2036, 2156};
    case host::DesignerKind::EasySearch:
        return {2034, 2188};
    case host::DesignerKind::Module:
        return {2044, 2195};
    case host::DesignerKind::WfCreator:
        return {2128, IDOK};
    case host::DesignerKind::WfContent:
        return {2144, IDOK};
    case host::DesignerKind::WfProcess:
        return {2142, IDOK};
    }
    return {0, 0};
}

namespace {

CString Wide(const std::string& text)
{
    return CString(Utf8ToWideText(text));
}

// Returns only when the designer has closed, so whatever is to work the dialog must be set up
// before the call. The designers take different save callbacks and field lists, so the argument
// lists are not interchangeable.
int CallDesigner(host::DesignerKind kind, const std::string& text, host::HostSession& session, const std::string& id,
                 const std::string& volumeName)
{
    using namespace host;
    const CString name = Wide(id);
    const CString volume = Wide(volumeName);
    // The callbacks reach the session through this pointer, so the session has to outlive the
    // call.
    HostContext context = &session;
    switch (kind) {
    case DesignerKind::TableMetadata:
        return ShowDesignDataDlg(name, Wide(session.connection), text, context, nullptr, SaveNamed, ListDataConnections,
                                 host::ListTablesAndViews, GetTableFields, PickObject, GetObjectName,
                                 GetReportParameters, volume);
    case DesignerKind::CodeTable:
        return ShowDesignCodeTableDlg(name, text, context, nullptr, SaveNamed, ListDataConnections,
                                      host::ListTablesAndViews, PickObject, GetObjectName, GetDataViewColumns,
                                      FetchMetadataXml, volume, name, false);
    case DesignerKind::EasySearch:
        return ShowDesignEasySearchDlg(name, text, context, nullptr, SaveNamed, ListDataConnections,
                                       host::ListTablesAndViews, PickObject, GetObjectName, GetDataViewColumns,
                                       FetchMetadataXml, volume, name, false);
    case DesignerKind::Module:
        return ShowModuleDlg(name, text, context, nullptr, SavePlain, ListDataConnections, host::ListTablesAndViews,
                             GetTableViewFields, PickObject, GetObjectName, FetchMetadataXml, GetReportParameters,
                             volume);
    case DesignerKind::WfCreator:
        return ShowWfCreatorDlg(name, text, context, nullptr, SaveWorkflow, ListDataConnections,
                                host::ListTablesAndViews, GetTableFieldsByTable, PickObject, GetObjectName,
                                FetchMetadataXml, volume, volume + L"___" + name);
    case DesignerKind::WfContent:
        return ShowWfContentDlg(name, text, context, nullptr, SaveWorkflow, ListDataConnections,
                                host::ListTablesAndViews, GetTableFieldsByTable, PickObject, GetObjectName,
                                FetchMetadataXml, volume);
    case DesignerKind::WfProcess:
        return ShowWfProcessDlg(name, text, context, nullptr, SaveWorkflow, ListDataConnections,
                                host::ListTablesAndViews, GetTableFieldsByTable, PickObject, GetObjectName,
                                FetchMetadataXml, volume);
    }
    return 0;
}

struct Run {
    host::HostSession session;
    std::string volume;
};

// The session of a run: the host's repository, the document's connection,
// the save held.
Run StartRun(const std::string& text, const HostRun& host)
{
    const saved_differences::DocumentReferences references = saved_differences::ReferencesOf(text);
    Run run{host::HostSession{host::Repository(host.repository)},
            host.volume.empty() ? references.volume : host.volume};
    run.session.documentPath = host.repository + "/untouched-save.xml";
    run.session.connection = references.connection;
    // Must be set before the designer opens, since the outcomes are read from the held save.
    run.session.holdSaves = true;
    return run;
}

} // namespace

// Opens the designer, presses its confirming button at once and returns what was saved, which
// boxes appeared and whether the code view opened instead. No box fails the test here, so callers
// have to look at the outcome.
Outcome OpenAndPressOk(host::DesignerKind kind, const std::string& text, const HostRun& host, const std::string& id)
{
    Run run = StartRun(text, host);
    Outcome outcome;
    // The hooks report each box and each dialog but the designer's as
    // unexpected: those reports are the run's outcome here, not failures.
    const auto reporter = platform::testing::GetFailureReporter();
    platform::testing::SetFailureReporter([&](const std::string& message) {
        const std::string box = "Unexpected message box: \"";
        // Keeps only the text between the quotes: a report ending in "Saved" and its closing quote
        // gives Saved. Other reports are kept whole.
        if (message.rfind(box, 0) == 0)
            outcome.boxes.push_back(message.substr(box.size(), message.size() - box.size() - 1));
        else
            outcome.boxes.push_back(message);
    });
    {
        platform::testing::ModalDriver driver;
        platform::testing::MessageBoxHook boxes;
        const auto [dialogId, okId] = DesignerDialog(kind);
        // The button id is captured by an initializer because a lambda cannot capture a structured
        // binding directly in C++17.
        driver.Expect(DialogId(dialogId), [okId = okId](platform::testing::DialogDriver& d) {
            d.Click(okId);
            d.ProcessEvents();
            // A designer that refuses to save stays open after the click; without this the modal
            // call would not return.
            if (!d.Dialog().HasEnded())
                d.Dialog().EndDialog(IDCANCEL);
        });
        driver.ExpectClass<CDlgViewCodeMode>([&outcome](platform::testing::DialogDriver& d) {
            outcome.codeView = true;
            d.Dialog().EndDialog(IDCANCEL);
        });
        CallDesigner(kind, text, run.session, id, run.volume);
    }
    // The reporter is shared by the whole process, so later tests would lose their failures
    // without this.
    platform::testing::SetFailureReporter(reporter);
    // Only one of the two dialogs opens.
    outcome.boxes.erase(std::remove_if(outcome.boxes.begin(), outcome.boxes.end(),
                                       [](const std::string& box) {
                                           // Drops the report about whichever of the two did not
                                           // open, which is expected in each run.
                                           return box.rfind("Dialog ", 0) == 0 &&
                                                  box.find(" was expected but never opened.") != std::string::npos;
                                       }),
                        outcome.boxes.end());
    outcome.saved = run.session.held;
    outcome.text = run.session.heldText;
    return outcome;
}

Outcome OpenAndRunScript(host::DesignerKind kind, const std::string& text, const HostRun& host, const std::string& id,
                         const std::string& script, const ScriptObserver& observer, bool pressOk)
{
    const auto [dialogId, okId] = DesignerDialog(kind);
    // For a code table with the script "X", this gives the lines "dialog 2036", "X" and "click
    // 2156". An empty script adds no blank line.
    const std::string whole = "dialog " + std::to_string(dialogId) + "\n" + script + (script.empty() ? "" : "\n") +
                              (pressOk ? "click " + std::to_string(okId) + "\n" : std::string());
    Outcome outcome;
    const platform::testing::ScriptParse parse = platform::testing::ParseScript(whole);
    // A script that does not parse is reported without opening a designer, so no save is looked
    // for.
    if (!parse.error.empty()) {
        outcome.failure = "the script does not read: " + parse.error;
        return outcome;
    }
    Run run = StartRun(text, host);
    platform::testing::ScriptRunner runner(parse.actions);
    if (observer)
        runner.Observe(observer);
    runner.Run([&] { outcome.returned = CallDesigner(kind, text, run.session, id, run.volume); });
    outcome.failure = runner.Failure();
    if (const platform::testing::MessageBoxRecord* box = runner.StoppingBox()) {
        // Unlike OpenAndPressOk, which collects each box, this records just the one the script
        // stopped at, with its buttons and the runner's account of where that was.
        outcome.stoppingBox = box->text.ToUtf8();
        outcome.stoppingBoxButtons = box->Buttons();
        outcome.stoppingBoxAfter = runner.StoppingBoxAfter();
    }
    // Filled in even when the script failed, so a save made before the failure is still seen.
    outcome.saved = run.session.held;
    outcome.text = run.session.heldText;
    return outcome;
}

platform::testing::Exploration ExploreDesigner(host::DesignerKind kind, const std::string& text, const HostRun& host,
                                               const std::string& id, const platform::testing::ExploreOptions& options)
{
    Run run = StartRun(text, host);
    // However often the explorer calls this, each call gets the same session, so what one opening
    // leaves there is still present at the next.
    return platform::testing::ExploreDialogs([&] { CallDesigner(kind, text, run.session, id, run.volume); }, options);
}

std::string Joined(const std::vector<std::string>& lines, const char* separator)
{
    std::string text;
    // The separator depends on the text so far, not on the position: "a" and "b" are separated,
    // but empty lines at the start leave no separator behind.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : separator) + line;
    return text;
}

// The 32-bit FNV-1a hash, which, unlike std::hash, gives the same value with each standard
// library. The unsigned product wraps by design, and the cast keeps bytes above 127 from being
// sign-extended before the xor.
uint32_t Hash(const std::string& text)
{
    uint32_t hash = 2166136261U;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return hash;
}

// Turns words into a name that googletest accepts, with letters and digits only: "row-operator
// style" gives "RowOperatorStyle". Different words can meet in one name, as "a b" and "A-B" both
// give "AB", so callers need words that stay distinct.
std::string TestNameOf(const char* words)
{
    std::string name;
    bool upper = true;
    for (const char* at = words; *at; ++at) {
        if (std::isalnum(static_cast<unsigned char>(*at))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*at))) : *at;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

} // namespace designer_runs
