// loomer-host: the reference host. Lists the documents of a repository
// folder, checks and formats documents through their bindings, and runs the
// library's designers on them (host/Commands.h).

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/Commands.h"
#include "host/CreateCommands.h"
#include "host/DocumentCheck.h"
#include "host/HostCallbacks.h"
#include "host/Repository.h"

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: loomer-host list REPOSITORY\n"
                 "       loomer-host check FILE\n"
                 "       loomer-host format FILE\n"
                 "%s"
                 "%s"
                 "  list   the documents of a repository folder\n"
                 "  check  read a document with its binding: \"ok\" or the first error and its line\n"
                 "  format read a document and write it back through its binding to standard output\n",
                 host::DesignerCommandsUsage(), host::CreateCommandsUsage());
    return 2;
}

int ListRepository(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        std::fprintf(stderr, "loomer-host: cannot open repository folder %s: %s\n", folder.c_str(),
                     std::strerror(errno));
        return 1;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0)
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        std::printf("%s\n", name.c_str());
    return 0;
}

int RunCommand(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    if (command == "list" && argc == 3)
        return ListRepository(argv[2]);
    if (command == "check" && argc == 3)
        return host::RunCheck(argv[2]);
    if (command == "format" && argc == 3)
        return host::RunFormat(argv[2]);
    if (host::IsCreateCommand(command))
        return host::RunCreateCommand(command, argc - 2, argv + 2);
    if (host::IsDesignerCommand(command))
        return host::RunDesignerCommand(command, argc - 2, argv + 2);
    return Usage();
}

// A command whose output could not be written (a full disk, a closed pipe)
// did not do what it was asked: it says so and fails, whatever it printed.
int CheckOutputWritten(int result)
{
    // A write that failed earlier left its reason in errno, as the flush
    // does when it fails.
    const int earlier = errno;
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int code = flushed ? earlier : errno;
    if (flushed && !std::ferror(stdout))
        return result;
    std::fprintf(stderr, "loomer-host: cannot write the output%s%s\n", code ? ": " : "",
                 code ? std::strerror(code) : "");
    // What the command wrote before stays written: the user is told, since
    // the output that would have said so is lost.
    for (const std::string& path : host::DocumentsWritten())
        std::fprintf(stderr, "loomer-host: %s was written all the same\n", path.c_str());
    return result == 0 ? 1 : result;
}

} // namespace

int main(int argc, char** argv)
{
    // A write beyond the file-size limit fails (EFBIG) instead of ending
    // the host half-way: what it was writing is then removed and reported.
    std::signal(SIGXFSZ, SIG_IGN);
    const int result = RunCommand(argc, argv);
    // What a save could not keep of a file it replaced, and what a failed
    // write could not remove again, is said whatever else the command said.
    for (const std::string& note : host::FilesWhoseOwnerChanged())
        std::fprintf(stderr, "loomer-host: the owner changed: %s\n", note.c_str());
    for (const std::string& left : host::FilesLeftBehind())
        std::fprintf(stderr, "loomer-host: left behind: %s\n", left.c_str());
    return CheckOutputWritten(result);
}
