#pragma once
// The host's repository: a folder of documents, one file per object id
// ("qvd_orders.xml"), display names in index.txt ("object id<TAB>name"
// lines) and data connections as SQLite databases in connections/NAME.db.

#include <map>
#include <string>
#include <vector>

namespace host {

// Why a file could not be read or written, in each of the host's
// languages: English for the command line, Chinese for the designers, which
// show a callback's reason in their own interface.
struct FileError {
    std::string english;
    std::string chinese;
};

class PendingFile;

class Repository {
public:
    explicit Repository(std::string folder);

    // The repository that holds a document file: the file's folder.
    static Repository OfDocument(const std::string& path);
    // The object id of a document file: its name without ".xml".
    static std::string IdOfDocument(const std::string& path);

    const std::string& Folder() const { return m_folder; }
    std::string DocumentPath(const std::string& id) const;
    std::vector<std::string> DocumentIds() const;

    // The display name of an object, or empty when the index has none.
    std::string DisplayName(const std::string& id) const;
    // False, with the reason, for an id or display name the index cannot
    // hold (a line break in the name).
    static bool CanHoldName(const std::string& id, const std::string& name, std::string& error);
    // What SetDisplayName would refuse, asked before anything is written:
    // the id and name, and an index that cannot be written.
    bool CheckNameCanBeSet(const std::string& id, const std::string& name, std::string& error) const;
    // Adds or replaces an entry of the index (written atomically).
    bool SetDisplayName(const std::string& id, const std::string& name, std::string& error) const;
    // The index with the entry of `id` added or replaced, written in full
    // beside the index but not yet in its place (`index.Replace` puts it
    // there): what keeps the index from being written (a full disk, a
    // file-size limit, a read-only index) fails here, before anything the
    // repository holds changed. The caller holds the folder's lock
    // (FolderLock) until the index is in place, so that no other run's
    // name is lost in between.
    bool PrepareDisplayName(const std::string& id, const std::string& name, PendingFile& index, FileError& error) const;

    // The names of the data connections (connections/*.db), sorted.
    std::vector<std::string> Connections() const;
    // The database file of a connection; empty for a name that is not one
    // of the repository's connections.
    std::string ConnectionPath(const std::string& name) const;

private:
    // The names of the index and, when asked, its lines; false with the
    // reason for an index that exists and cannot be read (no index holds
    // no names).
    bool ReadIndex(std::map<std::string, std::string>& names, std::vector<std::string>* lines, FileError& error) const;

    std::string m_folder;
};

// Holds a folder's lock while it lives, so that runs that read, compare
// and replace a file in it take turns: the folder itself is locked, since
// a rename replaces the file. One run never takes it twice: a second
// lock of the same folder waits for the first to go.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False, with the reason, when the lock could not be taken.
    bool Held(FileError& error) const;

private:
    int m_fd = -1;
    // The errno of the call that failed to take the lock.
    int m_error = 0;
    std::string m_folder;
};

// A file written in full beside the one it is to become, not yet in its
// place: nothing at the path changes until Replace or Create puts it
// there, and the file written goes with this object if neither did.
class PendingFile {
public:
    PendingFile() = default;
    ~PendingFile() { Discard(); }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Writes `text` for `path` (a symbolic link: for its final target), on
    // disk before it returns; false with the reason, and nothing left
    // behind, where CheckWritable refuses or the write fails.
    bool Write(const std::string& path, const std::string& text, FileError& error);
    // Puts the file written in place over whatever is at the path; true
    // with nothing done when nothing was written. False with the reason,
    // the file written gone.
    bool Replace(FileError& error);
    // Puts the file written in place only where nothing is yet
    // (CreateFileAtomically).
    bool Create(FileError& error);
    // Removes the file written, if any; one that cannot be removed is named
    // in `error` when given, and among FilesLeftBehind.
    void Discard(FileError* error = nullptr);

private:
    std::string m_path; // the final target
    std::string m_temporary;
};

// Reads a whole regular file; false with the reason in `error` (a folder,
// FIFO or device is refused without being read).
bool ReadTextFile(const std::string& path, std::string& text, FileError& error);
// Writes a file through a temporary file beside it and a rename, so that a
// failed write never leaves a half-written file; false with the reason,
// and nothing written, where CheckWritable refuses. A
// path that is a symbolic link writes the link's final target (the
// temporary file beside that target) and keeps the link. The temporary
// file's name fits in a folder whatever the length of the file's own.
bool WriteFileAtomically(const std::string& path, const std::string& text, FileError& error);
// As WriteFileAtomically, for a file that must not exist yet: it is put in
// place only where nothing is, so that of two runs creating one file at
// the same moment one fails and says so (a file that appeared after any
// check made before is not replaced).
bool CreateFileAtomically(const std::string& path, const std::string& text, FileError& error);
// What a write of `path` would refuse, asked before it: a path that is no
// regular file, a read-only file (one nobody may write, also for a user
// who could), a folder that cannot be written. False with the reason.
bool CheckWritable(const std::string& path, FileError& error);
// The reason a path cannot be a document (a folder, FIFO, device or
// socket); empty for a regular file or nothing at all.
std::string DocumentKindError(const std::string& path);
// The file a path finally names after following its symbolic links (the
// path itself when it is none); empty with the reason on failure.
std::string ResolveLinks(const std::string& path, FileError& error);
// The folder a write of `path` puts the file in: that of its final target
// (links followed). Empty with the reason on failure.
std::string FolderWritten(const std::string& path, FileError& error);
// True when the path names a folder (following links).
bool IsFolder(const std::string& path);
// The temporary files this run made and could not remove again (a folder
// where nothing may be deleted), each with the reason: a failed write names
// what it left.
std::vector<std::string> FilesLeftBehind();
// The files a save replaced whose owner and group it could not keep (the
// writer may not give a file away), each saying whose they were and are.
std::vector<std::string> FilesWhoseOwnerChanged();

} // namespace host
