/*
 * Finds the folder of the running program or of the loaded module that holds an address, and joins
 * folder and relative names. The module lookup falls back to the program's folder when the loader
 * gives no path with a slash in it.
 */
#include "platform/core/Paths.h"

#include "platform/core/FileNames.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

CString FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return CString(".");
    if (slash == 0)
        return CString("/");
    // A folder's name is bytes: one that is not UTF-8 names it still.
    return FileNameToText(path.substr(0, slash));
}

} // namespace

CString GetProgramFolder()
{
    // readlink has no size query: grow the buffer until the path fits.
    std::vector<char> buf(256);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0)
            return CString(".");
        // readlink cuts a long path without an error and adds no NUL, so a full buffer may hold a
        // partial path: 256 of 256 bytes retries with 512.
        if (static_cast<size_t>(n) < buf.size())
            return FolderOf(std::string(buf.data(), static_cast<size_t>(n)));
        buf.resize(buf.size() * 2);
    }
}

CString GetModuleFolder(const void* address)
{
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname || !*info.dli_fname)
        return GetProgramFolder();
    std::string path = info.dli_fname;
    if (path.find('/') == std::string::npos)
        return GetProgramFolder();
    // A relative module path is resolved against the working directory at the time of this call.
    if (path[0] != '/') {
        std::vector<char> cwd(4096);
        if (getcwd(cwd.data(), cwd.size()))
            path = std::string(cwd.data()) + "/" + path;
    }
    return FolderOf(path);
}

CString JoinPath(const CString& folder, const CString& relative)
{
    CString rel = relative;
    rel.Replace(L'\\', L'/');
    rel.TrimLeft(L'/');
    CString base = folder;
    base.TrimRight(L'/');
    // Both "" and "/" trim to nothing, so the untrimmed folder decides: joined with "a" they give
    // "a" and "/a".
    if (base.IsEmpty())
        return folder.Left(1) == L"/" ? L"/" + rel : rel;
    return base + L"/" + rel;
}
