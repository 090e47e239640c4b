#include "host/CreateCommands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "host/DocumentCheck.h"
#include "host/DocumentKind.h"
#include "host/HostCallbacks.h"
#include "host/LibraryLoader.h"
#include "host/Repository.h"
#include "host/SqliteCatalogue.h"
#include "platform/core/TextDecoding.h"
#include "platform/core/Utf.h"

namespace host {

namespace {

struct CreateOptions {
    std::string repo = ".";
    std::string prefix = "loomer";
    std::string connection;
    std::string name;
    std::vector<std::string> arguments;
};

bool ParseCreateOptions(int argc, char** argv, CreateOptions& options)
{
    const std::map<std::string, std::string CreateOptions::*> valued = {
        {"--repo", &CreateOptions::repo},
        {"--prefix", &CreateOptions::prefix},
        {"--connection", &CreateOptions::connection},
        {"--name", &CreateOptions::name},
    };
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i];
        const auto option = valued.find(word);
        if (option == valued.end()) {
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
        options.*(option->second) = argv[++i];
    }
    return true;
}

CString Wide(const std::string& text)
{
    return CString(Utf8ToWideText(text));
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Whether the source a code table is built over is there, as an easy
// search's metadata must be: table metadata the repository holds and that
// reads as table metadata, or a view of the connection (the repository's
// first unless one is named). Empty when it is; else why not. A source of
// another kind is left to the library, which says what it builds over.
std::string MissingCodeTableSource(HostSession& session, const std::string& source)
{
    if (source.rfind("qvd_", 0) == 0) {
        std::string xml;
        CString error;
        if (!FetchMetadataXml(&session, Wide(source), xml, error))
            return "no table metadata " + source + " can be read in " + session.repository.Folder() + " (" +
                   WideToUtf8Text(error.GetString()) + ")";
        // Told by what it holds, not by its name.
        const std::optional<DocumentKind> kind = KindOfDocument(std::string(), xml);
        if (kind && *kind != DocumentKind::TableMetadata)
            return source + " is not table metadata";
        return std::string();
    }
    if (source.rfind("bdv_", 0) == 0) {
        std::string connection = session.connection;
        if (connection.empty()) {
            const std::vector<std::string> connections = session.repository.Connections();
            connection = connections.empty() ? std::string() : connections.front();
        }
        const std::string database = session.repository.ConnectionPath(connection);
        if (database.empty())
            return "no data connection to find the view " + source.substr(4) + " in";
        std::vector<CatalogueTable> tables;
        std::string reason;
        if (!ListTablesAndViews(database, tables, reason))
            return "the data connection " + connection + " cannot be read (" + reason + ")";
        for (const CatalogueTable& table : tables) {
            if (table.view && table.name == source.substr(4))
                return std::string();
        }
        return "the data connection " + connection + " has no view " + source.substr(4);
    }
    return std::string();
}

// What in `value` (a name from the command line, which the document will
// hold) no XML document can hold: a byte that is not UTF-8, or a control
// character other than tab and line ends; empty when nothing.
std::string UnfitForXml(const std::string& value)
{
    if (!IsWellFormedUtf8(value))
        return "a byte that is not UTF-8";
    for (const unsigned char c : value) {
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", c);
            return std::string("the control character ") + code;
        }
    }
    // U+FFFE and U+FFFF (EF BF BE, EF BF BF) are no characters either.
    if (value.find("\xEF\xBF\xBE") != std::string::npos || value.find("\xEF\xBF\xBF") != std::string::npos)
        return "a code point that is no character (U+FFFE or U+FFFF)";
    return std::string();
}

} // namespace

bool IsCreateCommand(const std::string& command)
{
    return command == "create-codetable" || command == "create-easysearch";
}

int RunCreateCommand(const std::string& command, int argc, char** argv)
{
    CreateOptions options;
    if (!ParseCreateOptions(argc, argv, options))
        return 2;
    if (options.arguments.size() != 2) {
        std::fprintf(stderr, "%s", CreateCommandsUsage());
        return 2;
    }
    const bool codeTable = command == "create-codetable";
    const std::string& source = options.arguments[0];
    const std::string& id = options.arguments[1];
    // What the document will hold is refused where no document can hold it,
    // before anything is written.
    const std::pair<const char*, const std::string*> held[] = {{"the source", &source},
                                                               {"the id", &id},
                                                               {"the prefix", &options.prefix},
                                                               {"the connection", &options.connection}};
    for (const auto& [what, value] : held) {
        const std::string unfit = UnfitForXml(*value);
        if (!unfit.empty()) {
            std::fprintf(stderr, "loomer-host: nothing created: %s holds %s, which no document can hold\n", what,
                         unfit.c_str());
            return 2;
        }
    }
    const char* prefix = codeTable ? "qvct_" : "qves_";
    if (id.rfind(prefix, 0) != 0) {
        std::fprintf(stderr, "loomer-host: the id of the new document starts with %s\n", prefix);
        return 2;
    }
    HostSession session{Repository(options.repo)};
    session.documentPath = session.repository.DocumentPath(id);
    if (session.documentPath.empty()) {
        std::fprintf(stderr, "loomer-host: %s is not an object id\n", id.c_str());
        return 2;
    }
    if (Exists(session.documentPath)) {
        std::fprintf(stderr, "loomer-host: %s exists already\n", session.documentPath.c_str());
        return 1;
    }
    session.connection = options.connection;
    // Whatever the index would refuse is refused before the document is
    // written, so that no document is left without its name.
    const std::string name = options.name.empty() ? id : options.name;
    std::string refusal;
    if (!session.repository.CheckNameCanBeSet(id, name, refusal)) {
        std::fprintf(stderr, "loomer-host: %s\n", refusal.c_str());
        return 1;
    }
    FileError unwritable;
    if (!CheckWritable(session.documentPath, unwritable)) {
        std::fprintf(stderr, "loomer-host: %s\n", unwritable.english.c_str());
        return 1;
    }

    if (codeTable) {
        const std::string missing = MissingCodeTableSource(session, source);
        if (!missing.empty()) {
            std::fprintf(stderr, "loomer-host: nothing created: %s\n", missing.c_str());
            return 1;
        }
    }

    LoomerLibrary lib;
    std::string error;
    if (!LoadLoomerLibrary(lib, error)) {
        std::fprintf(stderr, "loomer-host: %s\n", error.c_str());
        return 4;
    }
    std::string text;
    const int created = codeTable ? lib.autoCreateCodeTable(Wide(source), Wide(options.prefix), Wide(id), text)
                                  : lib.autoCreateEasySearch(Wide(options.connection), Wide(source), &session,
                                                             FetchMetadataXml, Wide(options.prefix), Wide(id), text);
    if (created != 1) {
        std::fprintf(stderr, "loomer-host: nothing created: the library built no document for %s%s\n", source.c_str(),
                     codeTable ? " (a code table is built over table metadata, qvd_..., or a data view, bdv_...)"
                               : " (an easy search is built over table metadata, qvd_..., that can be read)");
        return 1;
    }
    // Said "created" only over a document that reads back.
    const ReformatResult readBack = Reformat(codeTable ? DocumentKind::CodeTable : DocumentKind::EasySearch, text);
    if (!readBack.ok) {
        std::fprintf(stderr,
                     "loomer-host: nothing created: the document built for %s does not read back (line %d: %s)\n",
                     source.c_str(), readBack.line, readBack.error.c_str());
        return 1;
    }
    // The index's new text is written in full first, the document next,
    // and the index is put in its place last: a write that fails (a full
    // disk, a file-size limit) leaves the folder as it was, and once the
    // document is there only a rename is left to do. The folder stays
    // locked throughout, so that no other run's name is lost meanwhile.
    const FolderLock lock(session.repository.Folder());
    FileError failure;
    if (!lock.Held(failure)) {
        std::fprintf(stderr, "loomer-host: the index cannot be updated: %s; nothing was created\n",
                     failure.english.c_str());
        return 1;
    }
    PendingFile index;
    if (!session.repository.PrepareDisplayName(id, name, index, failure)) {
        std::fprintf(stderr, "loomer-host: %s; nothing was created\n", failure.english.c_str());
        return 1;
    }
    // Another run may have created the document since it was looked for
    // above: the creation fails then, and that run's document stays.
    if (!CreateFileAtomically(session.documentPath, text, failure)) {
        std::fprintf(stderr, "loomer-host: %s\n", failure.english.c_str());
        return 1;
    }
    if (!index.Replace(failure)) {
        const std::string created = ResolveLinks(session.documentPath, unwritable);
        if (!created.empty() && unlink(created.c_str()) == 0)
            std::fprintf(stderr, "loomer-host: %s; %s was removed again, nothing was created\n",
                         failure.english.c_str(), session.documentPath.c_str());
        else
            std::fprintf(stderr, "loomer-host: %s; %s was created, but the index does not name it\n",
                         failure.english.c_str(), session.documentPath.c_str());
        return 1;
    }
    NoteDocumentWritten(session.documentPath);
    std::printf("created %s\n", session.documentPath.c_str());
    return 0;
}

const char* CreateCommandsUsage()
{
    return "       loomer-host create-codetable SOURCE ID [--prefix P] [--repo FOLDER] [--name NAME]\n"
           "       loomer-host create-easysearch METADATA ID [--prefix P] [--connection NAME] [--repo FOLDER]\n"
           "                                   [--name NAME]\n"
           "  create-codetable  build the code table ID.xml over the table metadata or data view SOURCE\n"
           "  create-easysearch build the easy search ID.xml over the table metadata METADATA\n";
}

} // namespace host
