#include "host/Repository.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/core/SystemErrorText.h"

namespace host {

namespace {

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::string> FilesEndingWith(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > suffix.size() && EndsWith(name, suffix) && name[0] != '.')
            names.push_back(name.substr(0, name.size() - suffix.size()));
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// `pattern` with its "%s" replaced by `path`.
std::string WithPath(const std::string& pattern, const std::string& path)
{
    std::string text = pattern;
    const size_t at = text.find("%s");
    return at == std::string::npos ? text : text.replace(at, 2, path);
}

void Fail(FileError& error, const std::string& english, const std::string& chinese)
{
    error.english = english;
    error.chinese = chinese;
}

// A system call on `path` failed with `code` (an errno value): what was
// being done, in English ("cannot read") and in Chinese ("无法读取 %s"),
// with the reason.
void FailWithError(FileError& error, int code, const std::string& english, const std::string& chinese,
                   const std::string& path)
{
    Fail(error, english + " " + path + ": " + std::strerror(code),
         WithPath(chinese, path) + "：" + SystemErrorText(code).ToUtf8());
}

// The same for the call that just failed (errno says why).
void FailWithErrno(FileError& error, const std::string& english, const std::string& chinese, const std::string& path)
{
    const int code = errno;
    FailWithError(error, code, english, chinese, path);
    errno = code;
}

std::vector<std::string>& LeftFiles()
{
    static std::vector<std::string> left;
    return left;
}

std::vector<std::string>& OwnershipNotes()
{
    static std::vector<std::string> notes;
    return notes;
}

// Removes a temporary file this run made. One that cannot be removed (a
// folder where nothing may be deleted, `chattr +a`) is named: in `error`
// when given, and among what the run left (FilesLeftBehind).
void RemoveTemporary(const std::string& temporary, FileError* error)
{
    if (unlink(temporary.c_str()) == 0 || errno == ENOENT)
        return;
    const int code = errno;
    LeftFiles().push_back(temporary + " (cannot remove it: " + std::strerror(code) + ")");
    if (error) {
        error->english += "; " + temporary + " was left behind (cannot remove it: " + std::strerror(code) + ")";
        error->chinese += "；留下了 " + temporary + "（无法删除：" + SystemErrorText(code).ToUtf8() + "）";
    }
}

std::string OwnerName(uid_t uid)
{
    const passwd* entry = getpwuid(uid);
    return entry ? entry->pw_name : std::to_string(uid);
}

std::string GroupName(gid_t gid)
{
    const group* entry = getgrgid(gid);
    return entry ? entry->gr_name : std::to_string(gid);
}

// Gives the temporary file that replaces `path` the owner and group of the
// file it replaces, where the writer may set them (root may; a member of
// the file's group may keep the group). What it may not is said: the file
// then belongs to whoever wrote it (FilesWhoseOwnerChanged).
void KeepOwnership(int fd, const std::string& path, const struct stat& existing)
{
    struct stat written {};
    if (fstat(fd, &written) != 0 || (written.st_uid == existing.st_uid && written.st_gid == existing.st_gid))
        return;
    if (fchown(fd, existing.st_uid, existing.st_gid) == 0)
        return;
    if (written.st_gid != existing.st_gid && fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0)
        written.st_gid = existing.st_gid;
    OwnershipNotes().push_back(path + " belonged to " + OwnerName(existing.st_uid) + ":" + GroupName(existing.st_gid) +
                               "; it now belongs to " + OwnerName(written.st_uid) + ":" + GroupName(written.st_gid) +
                               ": the user who saved it may not give it back");
}

// An object id names a file of the repository folder and nothing else.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

Repository::Repository(std::string folder) : m_folder(std::move(folder))
{
    if (m_folder.empty())
        m_folder = ".";
}

Repository Repository::OfDocument(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return Repository(slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash));
}

std::string Repository::IdOfDocument(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (EndsWith(name, ".xml"))
        name.resize(name.size() - 4);
    return name;
}

std::string Repository::DocumentPath(const std::string& id) const
{
    if (!IsPlainName(id))
        return std::string();
    return m_folder + "/" + id + ".xml";
}

std::vector<std::string> Repository::DocumentIds() const
{
    return FilesEndingWith(m_folder, ".xml");
}

bool Repository::ReadIndex(std::map<std::string, std::string>& names, std::vector<std::string>* lines,
                           FileError& error) const
{
    // Read as a document is: an index that is no regular file (a FIFO
    // would wait for a writer) is refused without being opened for long.
    // No index at all holds no names.
    const std::string path = m_folder + "/index.txt";
    std::string text;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 && errno == ENOENT)
        return true;
    if (!ReadTextFile(path, text, error))
        return false;
    // As a Windows editor writes it: a UTF-8 mark before the first id, and
    // CR LF line ends; the lines are kept with their ends, to be written
    // back as they were.
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    const size_t marked = text.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0 ? kUtf8Mark.size() : 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        if (lines)
            lines->push_back(text.substr(start, end - start));
        std::string line = text.substr(start == 0 ? marked : start, end - (start == 0 ? marked : start));
        start = end;
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        names[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return true;
}

std::string Repository::DisplayName(const std::string& id) const
{
    // An index that cannot be read names nothing: the object id stands in.
    std::map<std::string, std::string> names;
    FileError error;
    ReadIndex(names, nullptr, error);
    const auto found = names.find(id);
    return found == names.end() ? std::string() : found->second;
}

bool Repository::CanHoldName(const std::string& id, const std::string& name, std::string& error)
{
    if (!IsPlainName(id) || id.find_first_of("\t\r\n") != std::string::npos) {
        error = "\"" + id + "\" is not a valid object id";
        return false;
    }
    // One line of the index per object: its name holds no line break, and a
    // carriage return at its end would be read as the end of the line.
    if (name.find_first_of("\r\n") != std::string::npos || name.find('\0') != std::string::npos) {
        error = "the display name cannot hold a line break";
        return false;
    }
    return true;
}

bool Repository::CheckNameCanBeSet(const std::string& id, const std::string& name, std::string& error) const
{
    if (!CanHoldName(id, name, error))
        return false;
    std::map<std::string, std::string> names;
    FileError failure;
    if (!CheckWritable(m_folder + "/index.txt", failure)) {
        error = "the index cannot be updated: " + failure.english;
        return false;
    }
    if (!ReadIndex(names, nullptr, failure)) {
        error = "the index cannot be updated: " + failure.english;
        return false;
    }
    return true;
}

FolderLock::FolderLock(const std::string& folder) : m_folder(folder)
{
    m_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    while (flock(m_fd, LOCK_EX) != 0) {
        if (errno == EINTR)
            continue;
        m_error = errno;
        close(m_fd);
        m_fd = -1;
        return;
    }
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        close(m_fd); // drops the lock
}

bool FolderLock::Held(FileError& error) const
{
    if (m_fd >= 0)
        return true;
    FailWithError(error, m_error, "cannot lock the folder", "无法锁定文件夹 %s", m_folder);
    return false;
}

bool Repository::SetDisplayName(const std::string& id, const std::string& name, std::string& error) const
{
    if (!CanHoldName(id, name, error))
        return false;
    // The index is read, changed and renamed into place by one run at a
    // time, so that runs at the same moment do not drop each other's names.
    const FolderLock lock(m_folder);
    FileError failure;
    if (!lock.Held(failure)) {
        error = "the index cannot be updated: " + failure.english;
        return false;
    }
    PendingFile index;
    if (!PrepareDisplayName(id, name, index, failure) || !index.Replace(failure)) {
        error = failure.english;
        return false;
    }
    return true;
}

namespace {

// The length of the line end `line` ends with: CR LF, LF, or none.
size_t LineEndLength(const std::string& line)
{
    if (line.empty() || line.back() != '\n')
        return 0;
    return line.size() >= 2 && line[line.size() - 2] == '\r' ? 2 : 1;
}

} // namespace

bool Repository::PrepareDisplayName(const std::string& id, const std::string& name, PendingFile& index,
                                    FileError& error) const
{
    std::string refusal;
    if (!CanHoldName(id, name, refusal)) {
        Fail(error, refusal, "索引不能记下这个名称：" + refusal);
        return false;
    }
    // The other names are written back as read: an index that cannot be
    // read is not replaced by one holding only this name.
    std::map<std::string, std::string> names;
    std::vector<std::string> lines;
    if (!ReadIndex(names, &lines, error)) {
        Fail(error, "the index cannot be updated: " + error.english, "无法更新索引：" + error.chinese);
        return false;
    }
    // Every other line as read, its end included; a line written ends as
    // the line before it does (as the index's first line, for the first).
    std::string text;
    bool replaced = false;
    std::string lineEnd = "\n";
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t own = i == 0 && line.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        const size_t ends = line.size() - LineEndLength(line);
        if (ends < line.size())
            lineEnd = line.substr(ends);
        if (line.compare(own, id.size() + 1, id + "\t") == 0) {
            text += line.substr(0, own) + id + "\t" + name + lineEnd;
            replaced = true;
            continue;
        }
        text += line;
        if (ends == line.size() && !line.empty())
            text += lineEnd; // the last line, which had no end
    }
    if (!replaced)
        text += id + "\t" + name + lineEnd;
    if (!index.Write(m_folder + "/index.txt", text, error)) {
        Fail(error, "the index cannot be updated: " + error.english, "无法更新索引：" + error.chinese);
        return false;
    }
    return true;
}

std::vector<std::string> Repository::Connections() const
{
    return FilesEndingWith(m_folder + "/connections", ".db");
}

std::string Repository::ConnectionPath(const std::string& name) const
{
    const std::vector<std::string> connections = Connections();
    if (std::find(connections.begin(), connections.end(), name) == connections.end())
        return std::string();
    return m_folder + "/connections/" + name + ".db";
}

namespace {

// Why a path is no document: in English and in Chinese.
void FailNotADocument(FileError& error, const std::string& path, mode_t mode)
{
    if (S_ISDIR(mode))
        Fail(error, path + " is a folder, not a document", path + " 是文件夹，不是文档");
    else if (S_ISFIFO(mode))
        Fail(error, path + " is a FIFO, not a document", path + " 是命名管道，不是文档");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        Fail(error, path + " is a device, not a document", path + " 是设备，不是文档");
    else if (S_ISSOCK(mode))
        Fail(error, path + " is a socket, not a document", path + " 是套接字，不是文档");
    else
        Fail(error, path + " is not a regular file, not a document", path + " 不是普通文件，不是文档");
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// The mkstemp pattern of a temporary file beside `path`: the file's name
// and six places to fill, cut (at the start of a character) where it would
// not fit in the folder's limit on names.
std::string TemporaryPattern(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const std::string before = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string suffix = ".XXXXXX";
    long limit = pathconf(FolderOf(path).c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    const size_t room = static_cast<size_t>(limit) > suffix.size() ? static_cast<size_t>(limit) - suffix.size() : 0;
    if (name.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return before + name + suffix;
}

// Writes `text` to a new temporary file beside `path`, on disk before it
// returns, with the permissions the file has (a new one those of a
// document, not mkstemp's private ones); its name, or empty with the
// reason and nothing left behind.
std::string WriteTemporary(const std::string& path, const std::string& text, FileError& error)
{
    std::string temporary = TemporaryPattern(path);
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        FailWithErrno(error, "cannot create a temporary file for", "无法为 %s 创建临时文件", path);
        return std::string();
    }
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            FailWithErrno(error, "cannot write", "无法写入 %s", temporary);
            close(fd);
            RemoveTemporary(temporary, &error);
            return std::string();
        }
        written += static_cast<size_t>(n);
    }
    struct stat existing {};
    const bool replaces = stat(path.c_str(), &existing) == 0;
    fchmod(fd, replaces ? existing.st_mode & 07777 : 0644);
    if (replaces)
        KeepOwnership(fd, path, existing);
    if (fsync(fd) != 0 || close(fd) != 0) {
        FailWithErrno(error, "cannot write", "无法写入 %s", temporary);
        RemoveTemporary(temporary, &error);
        return std::string();
    }
    return temporary;
}

void FailExists(FileError& error, const std::string& path)
{
    Fail(error, path + " exists already", path + " 已经存在");
}

// Puts the temporary file in place where nothing is at `path` yet, and
// never over something: a rename that refuses to replace, else (a file
// system without one) a hard link, which fails as well where a file is.
bool PlaceWithoutReplacing(const std::string& temporary, const std::string& path, FileError& error)
{
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        if (link(temporary.c_str(), path.c_str()) == 0) {
            RemoveTemporary(temporary, nullptr);
            return true;
        }
    }
    if (errno == EEXIST)
        FailExists(error, path);
    else
        FailWithErrno(error, "cannot create", "无法创建 %s", path);
    RemoveTemporary(temporary, &error);
    return false;
}

} // namespace

bool ReadTextFile(const std::string& path, std::string& text, FileError& error)
{
    // Only a regular file is read: a folder would pass for an empty
    // document, a FIFO would wait for a writer and a device may never end.
    // Opening does not wait (a FIFO without a writer would), and the kind
    // is taken from what was opened, not from the name.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        struct stat info {};
        if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            FailNotADocument(error, path, info.st_mode);
        else
            FailWithErrno(error, "cannot open", "无法打开 %s", path);
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        FailNotADocument(error, path, info.st_mode);
        close(fd);
        return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Straight into the text: a document of many megabytes is not held
    // twice more on its way in.
    text.clear();
    text.reserve(static_cast<size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            FailWithErrno(error, "cannot read", "无法读取 %s", path);
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        text.append(chunk, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}

std::string DocumentKindError(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return std::string();
    FileError error;
    FailNotADocument(error, path, info.st_mode);
    return error.english;
}

bool CheckWritable(const std::string& linkOrPath, FileError& error)
{
    const std::string path = ResolveLinks(linkOrPath, error);
    if (path.empty())
        return false;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            FailNotADocument(error, linkOrPath, info.st_mode);
            return false;
        }
        // A file nobody may write stays, whoever runs the host: the write
        // would replace it through its folder.
        if ((info.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0) {
            Fail(error, "cannot write " + linkOrPath + ": the file is read-only",
                 "无法写入 " + linkOrPath + "：文件是只读的");
            return false;
        }
    } else if (errno != ENOENT) {
        FailWithErrno(error, "cannot write", "无法写入 %s", linkOrPath);
        return false;
    }
    const std::string folder = FolderOf(path);
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        FailWithErrno(error, "cannot write in the folder", "无法在文件夹 %s 中写入", folder);
        return false;
    }
    return true;
}

std::string ResolveLinks(const std::string& path, FileError& error)
{
    std::string resolved = path;
    // A loop of links ends where the system's own limit would.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return resolved;
        std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = readlink(resolved.c_str(), target.data(), target.size());
        if (length < 0) {
            FailWithErrno(error, "cannot read the link", "无法读取符号链接 %s", resolved);
            return std::string();
        }
        target.resize(static_cast<size_t>(length));
        // A relative target is relative to the link's own folder.
        const size_t slash = resolved.find_last_of('/');
        resolved = target[0] == '/' || slash == std::string::npos ? target : resolved.substr(0, slash + 1) + target;
    }
    errno = ELOOP;
    FailWithErrno(error, "cannot follow the links of", "无法找到 %s 的符号链接所指的文件", path);
    return std::string();
}

std::string FolderWritten(const std::string& path, FileError& error)
{
    const std::string target = ResolveLinks(path, error);
    return target.empty() ? target : FolderOf(target);
}

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool WriteFileAtomically(const std::string& linkOrPath, const std::string& text, FileError& error)
{
    // Through a symbolic link the link's target is written, beside itself,
    // and the link stays.
    PendingFile file;
    return file.Write(linkOrPath, text, error) && file.Replace(error);
}

bool CreateFileAtomically(const std::string& linkOrPath, const std::string& text, FileError& error)
{
    if (!CheckWritable(linkOrPath, error))
        return false;
    const std::string path = ResolveLinks(linkOrPath, error);
    if (path.empty())
        return false;
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0) {
        FailExists(error, linkOrPath);
        return false;
    }
    PendingFile file;
    return file.Write(linkOrPath, text, error) && file.Create(error);
}

bool PendingFile::Write(const std::string& linkOrPath, const std::string& text, FileError& error)
{
    Discard();
    if (!CheckWritable(linkOrPath, error))
        return false;
    m_path = ResolveLinks(linkOrPath, error);
    if (m_path.empty())
        return false;
    m_temporary = WriteTemporary(m_path, text, error);
    return !m_temporary.empty();
}

bool PendingFile::Replace(FileError& error)
{
    if (m_temporary.empty())
        return true;
    if (rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        FailWithErrno(error, "cannot replace", "无法替换 %s", m_path);
        Discard(&error);
        return false;
    }
    m_temporary.clear();
    return true;
}

bool PendingFile::Create(FileError& error)
{
    if (m_temporary.empty())
        return true;
    // PlaceWithoutReplacing removes the file written where it fails.
    const std::string temporary = m_temporary;
    m_temporary.clear();
    return PlaceWithoutReplacing(temporary, m_path, error);
}

void PendingFile::Discard(FileError* error)
{
    if (!m_temporary.empty())
        RemoveTemporary(m_temporary, error);
    m_temporary.clear();
}

std::vector<std::string> FilesLeftBehind()
{
    return LeftFiles();
}

std::vector<std::string> FilesWhoseOwnerChanged()
{
    return OwnershipNotes();
}

} // namespace host
