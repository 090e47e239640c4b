#pragma once
// The host's side of every library callback, over a repository folder and
// its SQLite connections. The host context handed to the library is a
// HostSession.

#include <string>
#include <vector>

#include "frame/HostCallbacks.h"
#include "host/Repository.h"

namespace host {

struct HostSession {
    explicit HostSession(Repository repo) : repository(std::move(repo)) {}

    Repository repository;
    std::string documentPath; // where a save writes
    std::string connection;   // the connection of table-form field lists
    int saves = 0;            // saves that reached the file
    // --refuse-saves: every save fails with this text, the file untouched.
    bool refuseSaves = false;
    std::string refusal;
    int refused = 0; // saves refused, by --refuse-saves or by the checks below
    // The document as this run found it (Remember): a save is refused when
    // the file changed since, so that a run never undoes what another run
    // saved in the meantime.
    bool remembered = false;
    bool existed = false;
    std::string asFound;
    // While a script runs, a save is held here and written once the script
    // has passed, so that a failed script saves nothing.
    bool holdSaves = false;
    bool held = false;
    std::string heldText;
    // `new`: the display name the index takes for the document. The first
    // save that reaches the file writes it with the document, so that the
    // save leaves both or neither; it is empty from then on (and for every
    // other command).
    std::string nameToIndex;
};

// Remembers the document at the session's path as it is now (its bytes, or
// that there is none), or as the run read it (`text`).
void RememberDocument(HostSession& session);
void RememberDocument(HostSession& session, const std::string& text);
// What a save of the session's document would refuse now: a file that
// changed since it was remembered, a file or folder that cannot be written.
// False with a plain sentence in `reason`.
bool CheckSave(const HostSession& session, FileError& reason);
// Writes the session's document: a file the run found is replaced, a new
// one is created only where nothing is yet (a file someone else created
// meanwhile stays and the write fails).
bool WriteDocument(const HostSession& session, const std::string& text, FileError& error);

// What the index would refuse for the save that names the document
// (nameToIndex): its new text is written beside it and removed again.
// True when there is no name to write.
bool CheckIndex(const HostSession& session, FileError& reason);
// Checks (as CheckSave) and writes (as WriteDocument) the session's
// document as one step, under the lock of the folder it is written in, so
// that no other run saves it between the two. With a name to index, the
// index's new text is written first and put in place after the document:
// a save that fails leaves the folder as it was.
bool SaveDocument(const HostSession& session, const std::string& text, FileError& reason);

// The documents this run of the host wrote, each once: a command whose own
// output then cannot be written says that they were written all the same.
void NoteDocumentWritten(const std::string& path);
const std::vector<std::string>& DocumentsWritten();

// The document kinds a repository object id names, as pick-object mask bits.
int KindMaskOfId(const std::string& id);

// The kind text the picker hands back with a chosen object: the kind marker
// its id begins with ("qvct" for a code table, "qves" for a search picker,
// "qvd" for table metadata, ...); empty for an id of no known kind. The
// designers tell a code table from a search picker by it.
CString PickKindText(const CString& id);

// The picker's three outputs for the chosen object: its id, its display
// name and its kind text. Test hosts answer through this too, so that they
// answer as this host does.
void AnswerPick(const CString& id, const CString& displayName, CString& outId, CString& outName, CString& outExtra);

int SavePlain(CWnd* dialog, HostContext context, HostValue value, const std::string& xml, CString& error);
int SaveNamed(CWnd* dialog, HostContext context, HostValue value, const CString& name, std::string& xml,
              CString& error);
int SaveWorkflow(CWnd* dialog, HostContext context, HostValue value, const std::string& xml, CString& error, int* kind);
bool PickObject(CWnd* dialog, HostContext context, int kindMask, const CString& currentId, CString& outId,
                CString& outName, CString& outExtra);
bool GetObjectName(HostContext context, const CString& id, CString& name);
bool ListDataConnections(HostContext context, COVArrayT& connections, CString& error, bool* refresh);
bool ListTablesAndViews(HostContext context, const CString& connection, COVArrayT& tables, CString& error,
                        bool* refresh);
bool GetTableFields(HostContext context, const CString& connection, const CString& table, COVArrayT& fields,
                    CString& error);
bool GetTableFieldsByTable(HostContext context, const CString& table, COVArrayT& fields, CString& error);
bool GetTableViewFields(HostContext context, const CString& connection, CTableViewInfo& table, CString& error);
bool FetchMetadataXml(HostContext context, const CString& id, std::string& xml, CString& error);
bool GetDataViewColumns(HostContext context, const CString& id, CStringArray& columns);
bool GetReportParameters(HostContext context, const CString& reportId, CStringArray& names, int& reportFlag,
                         int& reportKind, CString& error);

} // namespace host
