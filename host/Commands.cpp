/*
 * Turns the words after `design`, `new` or `code` into one designer session and reports its
 * outcome on stdout and as an exit status. RunDesignerCommand parses the options and passes them
 * to DesignFile or NewDocument, which fill a Run (what to show) and a HostSession (where saves
 * go). Both hand over to RunWithOptions, which settles the display, loads the library and goes
 * through CallLibrary to the entry point for the document's kind. The session travels along as the
 * callback context, and its save counters are read after that call returns.
 */
#include "host/Commands.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "host/DesignerKind.h"
#include "host/HostCallbacks.h"
#include "host/LibraryLoader.h"
#include "host/Repository.h"
#include "host/Script.h"
#include "platform/core/Utf.h"
#include "platform/testing/Screenshot.h"

namespace host {

namespace {

// The parsed command line, with defaults for what was not given. repo, name and replace are read
// by NewDocument alone; DesignFile takes its repository from the document's own path.
struct Options {
    std::string script;
    std::string screenshot;
    std::string connection;
    std::string volume = "loomer";
    std::string repo = ".";
    std::string name;
    bool replace = false;
    // --refuse-saves TEXT: every save callback fails with TEXT.
    bool refuseSaves = false;
    // Kept apart from refuseSaves because TEXT may be an empty string, which still asks for
    // refusal.
    std::string refusal;
    std::vector<std::string> arguments;
};

CString Wide(const std::string& text)
{
    return CString(Utf8ToWideText(text));
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    // Options that take one value, each mapped to the member that receives it: a new one needs a
    // field and a row here. --refuse-saves is handled separately because it also sets a flag.
    const std::map<std::string, std::string Options::*> valued = {
        {"--script", &Options::script},
        {"--screenshot", &Options::screenshot},
        {"--connection", &Options::connection},
        {"--volume", &Options::volume},
        {"--repo", &Options::repo},
        {"--name", &Options::name},
    };
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--replace") {
            options.replace = true;
            continue;
        }
        if (word == "--refuse-saves") {
            if (i + 1 == argc) {
                std::fprintf(stderr, "loomer-host: %s needs a value\n", word.c_str());
                return false;
            }
            options.refuseSaves = true;
            options.refusal = argv[++i];
            continue;
        }
        const auto option = valued.find(word);
        if (option == valued.end()) {
            // Only a leading double dash marks an option: `-x` is kept as a plain argument, while
            // an unknown `--x` is refused.
            if (word.rfind("--", 0) == 0) {
                std::fprintf(stderr, "loomer-host: unknown option %s\n", word.c_str());
                return false;
            }
            options.arguments.push_back(word);
            continue;
        }
        if (i + 1 == argc) {
            std::fprintf(stderr, "loomer-host: %s needs a value\n", word.c_str());
            return false;
        }
        // The next word is taken as it is, even one that starts with dashes: `--name --replace`
        // sets the name to `--replace` and leaves replace false. An option given twice keeps its
        // last value.
        options.*(option->second) = argv[++i];
    }
    return true;
}

// Anything at the path, a dangling link included.
bool Exists(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

bool HasDisplay()
{
    // An empty QT_QPA_PLATFORM counts as unset, and the display variables decide.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true; // the user chose where windows go
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// What one designer run needs: the document, where it saves and its kind.
// `name` is the display name shown to the user (window titles, questions);
// `id` the object id, the document's own name in the names the designers
// build (a code table's or easy search's name, registration names).
struct Run {
    const DesignerKindInfo* kind = nullptr;
    CString name;
    CString id;
    // The file's whole content, or empty for a new document.
    std::string text;
    bool codeView = false;
};

// Picks the entry point and the callbacks for run.kind, which must not be null, and returns the
// library's own result, printed later as `result N`.
int CallLibrary(const LoomerLibrary& lib, const Run& run, HostSession& session, const Options& options)
{
    const CString volume = Wide(options.volume);
    const CString connection = Wide(session.connection);
    // The callbacks reach the session through this pointer, so it has to outlive the library call;
    // it lives in the frame of DesignFile or NewDocument.
    HostContext context = &session;
    // One entry point shows the XML of every kind, so codeViewKind tells it which one it has, and
    // the save callback must fit that kind: SaveWorkflow for the three workflow kinds, SavePlain
    // for modules, SaveNamed for the rest. The designers below are paired the same way.
    if (run.codeView) {
        SaveDocumentProc save = SavePlain;
        if (run.kind->kind == DesignerKind::WfCreator || run.kind->kind == DesignerKind::WfContent ||
            run.kind->kind == DesignerKind::WfProcess)
            save = reinterpret_cast<SaveDocumentProc>(reinterpret_cast<void (*)()>(SaveWorkflow));
        else if (run.kind->kind != DesignerKind::Module)
            save = reinterpret_cast<SaveDocumentProc>(reinterpret_cast<void (*)()>(SaveNamed));
        return lib.showCodeEdit(run.name, run.text, run.kind->codeViewKind, context, nullptr, save);
    }
    // The designers differ in what they are handed: only the metadata designer takes the
    // connection as an argument, and the callback that supplies fields or columns changes with the
    // kind. A new DesignerKind needs a case here, or the function returns 0 with no window opened.
    switch (run.kind->kind) {
    case DesignerKind::TableMetadata:
        return lib.showDesignData(run.name, connection, run.text, context, nullptr, SaveNamed, ListDataConnections,
                                  ListTablesAndViews, GetTableFields, PickObject, GetObjectName, GetReportParameters,
                                  volume);
    case DesignerKind::CodeTable:
        return lib.showDesignCodeTable(run.name, run.text, context, nullptr, SaveNamed, ListDataConnections,
                                       ListTablesAndViews, PickObject, GetObjectName, GetDataViewColumns,
                                       FetchMetadataXml, volume, run.id, false);
    case DesignerKind::EasySearch:
        return lib.showDesignEasySearch(run.name, run.text, context, nullptr, SaveNamed, ListDataConnections,
                                        ListTablesAndViews, PickObject, GetObjectName, GetDataViewColumns,
                                        FetchMetadataXml, volume, run.id, false);
    case DesignerKind::Module:
        return lib.showModule(run.name, run.text, context, nullptr, SavePlain, ListDataConnections, ListTablesAndViews,
                              GetTableViewFields, PickObject, GetObjectName, FetchMetadataXml, GetReportParameters,
                              volume);
    case DesignerKind::WfCreator:
        // The last argument joins volume and id: `loomer` and `qvwc_order` give
        // `loomer___qvwc_order`.
        return lib.showWfCreator(run.name, run.text, context, nullptr, SaveWorkflow, ListDataConnections,
                                 ListTablesAndViews, GetTableFieldsByTable, PickObject, GetObjectName, FetchMetadataXml,
                                 volume, volume + L"___" + run.id);
    case DesignerKind::WfContent:
        return lib.showWfContent(run.name, run.text, context, nullptr, SaveWorkflow, ListDataConnections,
                                 ListTablesAndViews, GetTableFieldsByTable, PickObject, GetObjectName, FetchMetadataXml,
                                 volume);
    case DesignerKind::WfProcess:
        return lib.showWfProcess(run.name, run.text, context, nullptr, SaveWorkflow, ListDataConnections,
                                 ListTablesAndViews, GetTableFieldsByTable, PickObject, GetObjectName, FetchMetadataXml,
                                 volume);
    }
    return 0;
}

// Returns the exit status: 1 without a display or without the requested picture, 4 when the
// library cannot be loaded, a script's own status when that is not 0, and otherwise 0, whether or
// not anything was saved.
int RunWithOptions(const Run& run, HostSession& session, const Options& options)
{
    // Done before the library is loaded, because Qt chooses its platform when the application
    // object is created. The setting overrides a QT_QPA_PLATFORM of the user's.
    if (!options.screenshot.empty() || !options.script.empty()) {
        // Both run offscreen, whatever display there is.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else if (!HasDisplay()) {
        std::fprintf(stderr, "loomer-host: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "use --screenshot FILE.png to render the dialog offscreen\n");
        return 1;
    }
    LoomerLibrary lib;
    std::string error;
    if (!LoadLoomerLibrary(lib, error)) {
        std::fprintf(stderr, "loomer-host: %s\n", error.c_str());
        return 4;
    }
    // The callbacks are given the session and not the Options, so the refusal has to be copied
    // over before the designer is called.
    session.refuseSaves = options.refuseSaves;
    session.refusal = options.refusal;
    // Made before the designer is called and kept until the function ends, because what it
    // recorded is asked for after the call. It stays empty when no picture was requested.
    std::optional<platform::testing::ScreenshotRun> screenshot;
    if (!options.screenshot.empty())
        screenshot.emplace(Wide(options.screenshot));
    int confirmed = 0;
    bool called = false;
    auto call = [&] {
        confirmed = CallLibrary(lib, run, session, options);
        called = true;
        return 0;
    };
    // Without a script the lambda runs directly and gives 0, so only a script can make `scripted`
    // nonzero. If RunScripted returns without invoking the lambda, `called` stays false and no
    // result line is printed.
    const int scripted = options.script.empty() ? call() : RunScripted(options.script, session, call);
    if (called)
        std::printf("result %d\n", confirmed);
    // A failed script ends the run with its own status, ahead of the lines about refused and
    // completed saves.
    if (scripted != 0) {
        std::printf("not saved\n");
        return scripted;
    }
    if (screenshot) {
        for (const std::wstring& box : screenshot->AnsweredBoxes())
            std::printf("message box %s\n", WideToUtf8Text(box).c_str());
        if (!screenshot->Written()) {
            std::fprintf(stderr, "loomer-host: no picture written to %s\n", options.screenshot.c_str());
            return 1;
        }
        std::printf("picture of the %s: %s\n", WideToUtf8Text(screenshot->Pictured()).c_str(),
                    options.screenshot.c_str());
    }
    // Refused and completed saves are counted apart: two refused saves and no completed one print
    // `refused 2 saves` and then `closed without saving`. A screenshot run leaves out that last
    // line.
    if (session.refused > 0)
        std::printf("refused %d save%s\n", session.refused, session.refused == 1 ? "" : "s");
    if (session.saves > 0)
        std::printf("saved %s\n", session.documentPath.c_str());
    else if (options.screenshot.empty())
        std::printf("closed without saving\n");
    return 0;
}

// A chosen name is returned without looking it up, so an unknown one is not noticed here.
// Otherwise the repository's first connection is used, or an empty string when it has none.
std::string DefaultConnection(const Repository& repository, const std::string& chosen)
{
    if (!chosen.empty())
        return chosen;
    const std::vector<std::string> connections = repository.Connections();
    return connections.empty() ? std::string() : connections.front();
}

int DesignFile(const std::string& file, const Options& options, bool codeView)
{
    Run run;
    // The kind comes from the file name alone, not from the content: `forms/qvm_menu.xml` is
    // opened as a module whatever XML it holds.
    run.kind = DesignerKindOfId(file);
    if (!run.kind) {
        std::fprintf(stderr, "loomer-host: %s: the file name does not start with the prefix of a document kind\n",
                     file.c_str());
        return 1;
    }
    FileError error;
    if (!ReadTextFile(file, run.text, error)) {
        std::fprintf(stderr, "loomer-host: %s\n", error.english.c_str());
        return 1;
    }
    HostSession session(Repository::OfDocument(file));
    session.documentPath = file;
    RememberDocument(session, run.text);
    session.connection = DefaultConnection(session.repository, options.connection);
    const std::string id = Repository::IdOfDocument(file);
    const std::string name = session.repository.DisplayName(id);
    // An empty display name means the id stands in, so the window still has something to show.
    run.name = Wide(name.empty() ? id : name);
    run.id = Wide(id);
    run.codeView = codeView;
    return RunWithOptions(run, session, options);
}

int NewDocument(const std::string& kindName, const std::string& id, const Options& options)
{
    Run run;
    run.kind = DesignerKindNamed(kindName);
    if (!run.kind) {
        std::fprintf(stderr, "loomer-host: unknown kind %s (%s)\n", kindName.c_str(), DesignerKindNames().c_str());
        return 2;
    }
    // Tests the start of the id only: for `metadata`, `qvd_orders` passes and `my_qvd_orders` does
    // not. The prefix matters later too, since `design` and `code` find the kind by it.
    if (id.rfind(run.kind->prefix, 0) != 0) {
        std::fprintf(stderr, "loomer-host: the id of a %s document starts with %s\n", run.kind->name, run.kind->prefix);
        return 2;
    }
    HostSession session{Repository(options.repo)};
    // An empty path is the repository's answer to an id it does not accept, so it is tested before
    // the checks below use the path.
    session.documentPath = session.repository.DocumentPath(id);
    if (session.documentPath.empty()) {
        std::fprintf(stderr, "loomer-host: %s is not an object id\n", id.c_str());
        return 2;
    }
    if (!options.replace && Exists(session.documentPath)) {
        std::fprintf(stderr,
                     "loomer-host: %s already exists in %s; pass --replace to design a new document in its place\n",
                     id.c_str(), session.repository.Folder().c_str());
        return 1;
    }
    if (const std::string notADocument = DocumentKindError(session.documentPath); !notADocument.empty()) {
        std::fprintf(stderr, "loomer-host: %s\n", notADocument.c_str());
        return 1;
    }
    session.connection = DefaultConnection(session.repository, options.connection);
    // The display name: the one given, else the one the index holds for the
    // id (a replaced document keeps its name), else the id.
    std::string name = options.name;
    if (name.empty())
        name = session.repository.DisplayName(id);
    if (name.empty())
        name = id;
    // Whatever the index would refuse is refused before the designer opens,
    // so that no document is written without its name.
    std::string refusal;
    if (!session.repository.CheckNameCanBeSet(id, name, refusal)) {
        std::fprintf(stderr, "loomer-host: %s\n", refusal.c_str());
        return 1;
    }
    RememberDocument(session);
    // The first save writes the name with the document: a save that cannot
    // write the index fails, and the designer says so, with nothing written.
    session.nameToIndex = name;
    run.name = Wide(name);
    run.id = Wide(id);
    return RunWithOptions(run, session, options);
}

} // namespace

// Must list the words that RunDesignerCommand tells apart: one accepted here but not handled there
// would run as `design`.
bool IsDesignerCommand(const std::string& command)
{
    return command == "design" || command == "new" || command == "code";
}

int RunDesignerCommand(const std::string& command, int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
        return 2;
    if (!options.script.empty() && !options.screenshot.empty()) {
        // Both would act on the first dialog.
        std::fprintf(stderr, "loomer-host: use either --script or --screenshot\n");
        return 2;
    }
    // `new` takes KIND and ID, the others one FILE. The indexing of arguments further down relies
    // on this count.
    const size_t expected = command == "new" ? 2 : 1;
    if (options.arguments.size() != expected) {
        std::fprintf(stderr, "%s", DesignerCommandsUsage());
        return 2;
    }
    if (command == "new")
        return NewDocument(options.arguments[0], options.arguments[1], options);
    return DesignFile(options.arguments[0], options, command == "code");
}

const char* DesignerCommandsUsage()
{
    // Adjacent literals form one static string, so the caller has nothing to free. The KIND list
    // is written by hand and has to follow kKinds, unlike DesignerKindNames, which is built from
    // that table.
    return "       loomer-host design FILE [OPTIONS]\n"
           "       loomer-host new KIND ID [--repo FOLDER] [--name NAME] [--replace] [OPTIONS]\n"
           "       loomer-host code FILE [OPTIONS]\n"
           "  design open the designer of the document's kind; a save writes the file\n"
           "  new    design a new document ID.xml (KIND: metadata, codetable, easysearch, module,\n"
           "         wfcreator, wfcontent, wfprocess)\n"
           "  code   open the document's XML in the code view; a save writes the file\n"
           "  OPTIONS: --script FILE       drive the dialogs offscreen from a script\n"
           "           --screenshot FILE.png  render the first window (box or dialog) offscreen to a picture;\n"
           "                               boxes get their cancelling answer, dialogs are cancelled\n"
           "           --connection NAME   the data connection (the repository's first by default)\n"
           "           --volume NAME       the owner prefix of registration names\n"
           "           --refuse-saves TEXT every save fails with TEXT (the file stays as it was)\n"
           "           --replace           new: design a new document in place of an existing one\n";
}

} // namespace host
