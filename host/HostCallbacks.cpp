/*
 * Answers the designer library's callbacks from a repository folder and its SQLite connections. A
 * save goes from Save to SaveDocument, which locks the folder, compares the file with what
 * RememberDocument noted, and writes it, together with its index entry while nameToIndex is set.
 * With holdSaves the same checks run at once, but the text only waits in the session. The picking
 * and listing callbacks read the repository or a connection's database and hand back wide strings,
 * while ids, paths and SQL names stay UTF-8 inside. Checks and writes depend on the session state
 * noted beforehand, so a document must be remembered before its first save for changes by others
 * to be noticed.
 */
#include "host/HostCallbacks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "frame/HostFieldInfo.h"
#include "frame/OVArrayT.h"
#include "frame/TableViewInfo.h"
#include "host/PickObjectDialog.h"
#include "host/SqliteCatalogue.h"
#include "platform/core/Utf.h"

namespace host {

namespace {

// The cast is unchecked, so the context must be a HostSession or null. Null passes through, and
// the callbacks test for it before they use the session.
HostSession* Session(HostContext context)
{
    return static_cast<HostSession*>(context);
}

std::string Utf8(const CString& text)
{
    return WideToUtf8Text(std::wstring(text.GetString()));
}

CString Wide(const std::string& text)
{
    return CString(Utf8ToWideText(text));
}

// rfind with position 0 can match only at the very start, so a long text is not searched to its
// end for the prefix.
bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The one path behind the three save callbacks: 1 when the text was accepted, -1 with a message in
// `error` otherwise. A session without a document path fails first and is not counted in
// `refused`; the later failures are.
int Save(HostContext context, const std::string& xml, CString& error)
{
    HostSession* session = Session(context);
    if (!session || session->documentPath.empty()) {
        error = L"没有保存文档的位置。";
        return -1;
    }
    // Comes before the checks and the write, so that a run told to refuse touches neither the
    // document nor the index.
    if (session->refuseSaves) {
        error = Wide(session->refusal);
        ++session->refused;
        return -1;
    }
    // A held save is checked here, as the write will be, so that the
    // designer learns of the refusal while the user's edits are still open;
    // any other is checked as it is written.
    FileError reason;
    // Both arms leave their explanation in `reason`. The held arm stops at CheckSave when that
    // fails, so the index is only tried for a document that could be written.
    const bool accepted = session->holdSaves ? CheckSave(*session, reason) && CheckIndex(*session, reason)
                                             : SaveDocument(*session, xml, reason);
    if (!accepted) {
        error = Wide("保存失败：" + reason.chinese);
        ++session->refused;
        return -1;
    }
    if (session->holdSaves) {
        // A later held save replaces the earlier text: after two saves only the second is in
        // heldText, though `saves` has gone up by two.
        session->heldText = xml;
        session->held = true;
    } else {
        // What this run saved is what the next save of it expects to find,
        // and the index names it now.
        RememberDocument(*session, xml);
        // With the name cleared, the next save takes the plain WriteDocument path and leaves the
        // index alone.
        session->nameToIndex.clear();
    }
    ++session->saves;
    return 1;
}

// The database file of a connection that may be opened; else empty, with
// why not in the host's words: no such connection, or a file that is no
// database file (a FIFO would hold the designer for good).
std::string OpenableConnection(HostSession* session, const std::string& connection, CString& error)
{
    // An empty return always comes with `error` filled, so callers can test the result for
    // emptiness and pass the message on as it is.
    const std::string database = session->repository.ConnectionPath(connection);
    if (database.empty()) {
        error = Wide("没有数据连接“" + connection + "”。");
        return database;
    }
    std::string english;
    std::string chinese;
    if (!IsConnectionFile(database, english, chinese)) {
        error = Wide("无法打开数据连接“" + connection + "”：" + chinese + "。");
        return std::string();
    }
    return database;
}

// A connection that could not be read, said in the host's words; SQLite's
// own text follows as the detail.
CString ConnectionError(const std::string& what, const std::string& detail)
{
    return Wide("无法读取" + what + "。\n（SQLite：" + detail + "）");
}

// Shared by the three field callbacks, which differ in where the connection and the target array
// come from. New records are appended to what `fields` already holds.
bool FillColumns(HostSession* session, const std::string& connection, const CString& table, COVArrayT& fields,
                 CString& error)
{
    const std::string database = OpenableConnection(session, connection, error);
    if (database.empty())
        return false;
    std::vector<CatalogueColumn> columns;
    std::string reason;
    // The catalogue is read in full before the first record is made, so a failed read adds nothing
    // to `fields`.
    if (!ListColumns(database, Utf8(table), columns, reason)) {
        error = ConnectionError("数据连接“" + connection + "”中“" + Utf8(table) + "”的字段", reason);
        return false;
    }
    for (const CatalogueColumn& column : columns) {
        // Each record is allocated here and handed over by pointer; this code does not delete it
        // afterwards.
        auto* record = new CHostFieldInfo(Wide(column.name), Wide(column.caption), column.hostType);
        record->m_bPrimaryKey = column.primaryKey;
        record->m_bAutoIncrement = column.autoIncrement;
        record->m_bNullable = column.nullable;
        record->m_nLength = column.length;
        fields.Add(record);
    }
    return true;
}

// A document names another by its object id, qualified with an owner
// prefix ("demo___qvd_orders") where the designers write one; the
// repository keeps one owner's documents, by object id.
std::string ObjectIdOf(const CString& id)
{
    const std::string text = Utf8(id);
    // The first "___" counts. In "demo___qvd_orders" it is found at 4, and the text from 4 + 3 = 7
    // on is "qvd_orders". An id without an owner comes back unchanged.
    const size_t separator = text.find("___");
    return separator == std::string::npos ? text : text.substr(separator + 3);
}

// The data views of the session's connection: its SQLite views, by name.
const std::string kDataViewPrefix = "bdv_";

// A missing connection or a failed read gives an empty list and no message, so the picker can
// still offer the repository's documents.
std::vector<std::string> DataViewsOf(HostSession* session)
{
    std::vector<std::string> views;
    const std::string database = session->repository.ConnectionPath(session->connection);
    std::vector<CatalogueTable> found;
    std::string reason;
    if (database.empty() || !host::ListTablesAndViews(database, found, reason))
        return views;
    for (const CatalogueTable& table : found) {
        if (table.view)
            views.push_back(table.name);
    }
    return views;
}

} // namespace

void RememberDocument(HostSession& session)
{
    std::string text;
    FileError error;
    session.remembered = true;
    // `existed` means that the file could be read: one that is there but unreadable counts as not
    // existing, and WriteDocument will then try to create it and not replace it.
    session.existed = ReadTextFile(session.documentPath, text, error);
    session.asFound = session.existed ? text : std::string();
}

// For text the run has already read. Reading the file again here could take in a change made in
// between, and the next save would then overwrite it unnoticed.
void RememberDocument(HostSession& session, const std::string& text)
{
    session.remembered = true;
    session.existed = true;
    session.asFound = text;
}

bool CheckSave(const HostSession& session, FileError& reason)
{
    if (!CheckWritable(session.documentPath, reason))
        return false;
    // Without a remembered state there is nothing to compare with, so being writable is enough.
    if (!session.remembered)
        return true;
    std::string now;
    FileError error;
    const bool exists = ReadTextFile(session.documentPath, now, error);
    // Contents are compared, not time stamps: a file rewritten with the same bytes does not block
    // the save, while one changed byte does.
    if (exists == session.existed && now == session.asFound)
        return true;
    const std::string& path = session.documentPath;
    // What was found at first picks the message: absent then and present now is a file someone
    // created; present then and unreadable now is a lost one; readable both times leaves a changed
    // text.
    if (!session.existed) {
        reason.english = path + " was created by someone else while this designer was open; saving would "
                                "replace it. Nothing was saved: open that document to edit it.";
        reason.chinese = "设计器打开期间，别人创建了 " + path + "，保存会替换它。没有保存：请打开那个文档再编辑。";
    } else if (!exists) {
        reason.english = "the document can no longer be read (" + error.english + "). Nothing was saved.";
        reason.chinese = "文档已无法读取（" + error.chinese + "）。没有保存。";
    } else {
        reason.english = path + " was changed by someone else since it was read; saving would undo those "
                                "changes. Nothing was saved: open the document again to edit it.";
        reason.chinese = path + " 在读取之后被别人修改了，保存会撤销那些修改。没有保存：请重新打开文档再编辑。";
    }
    return false;
}

bool WriteDocument(const HostSession& session, const std::string& text, FileError& error)
{
    // A file that appears after CheckSave looked must not be replaced, so a document that was
    // absent goes through the creating call. A session that remembered nothing takes the replacing
    // one.
    if (session.remembered && !session.existed)
        return CreateFileAtomically(session.documentPath, text, error);
    return WriteFileAtomically(session.documentPath, text, error);
}

bool CheckIndex(const HostSession& session, FileError& reason)
{
    if (session.nameToIndex.empty())
        return true;
    // Goes out of scope without Replace, so the index itself keeps its old text; only the outcome
    // of the preparation is of interest.
    PendingFile index;
    return session.repository.PrepareDisplayName(Repository::IdOfDocument(session.documentPath), session.nameToIndex,
                                                 index, reason);
}

namespace {

// Device and inode together identify a folder, so two spellings of a path, or a path through a
// link, count as the same one. Where either stat fails the answer is false.
bool SameFolder(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The document written and put back as the run found it: removed where
// there was none. False where that failed too.
bool UndoWrite(const HostSession& session)
{
    FileError error;
    // Relies on the remembered state: asFound is what the file held before the write, as CheckSave
    // confirmed under the same lock.
    if (session.existed)
        return WriteFileAtomically(session.documentPath, session.asFound, error);
    // unlink on a symbolic link would remove the link and leave the written file behind, so the
    // link is followed first.
    const std::string written = ResolveLinks(session.documentPath, error);
    return !written.empty() && unlink(written.c_str()) == 0;
}

// WriteDocument with the index's entry for it, under the lock of the
// document's folder (`folder`).
bool WriteNamedDocument(const HostSession& session, const std::string& folder, const std::string& text,
                        FileError& reason)
{
    // The index is in the repository's folder, which a document written
    // through a link may not be in: that folder is locked as well.
    std::optional<FolderLock> indexLock;
    // Only a different folder is locked a second time, since the caller already holds the lock on
    // `folder`. The optional keeps this lock until the function returns, past the index
    // replacement and a possible undo.
    if (!SameFolder(folder, session.repository.Folder())) {
        indexLock.emplace(session.repository.Folder());
        if (!indexLock->Held(reason))
            return false;
    }
    PendingFile index;
    // The index text is prepared before the document is touched: a failure there leaves the
    // document as it was, and a failed document write leaves the index not yet replaced.
    if (!session.repository.PrepareDisplayName(Repository::IdOfDocument(session.documentPath), session.nameToIndex,
                                               index, reason) ||
        !WriteDocument(session, text, reason))
        return false;
    // From here the document is on disk, so a failing Replace has to be answered by undoing that
    // write.
    if (index.Replace(reason))
        return true;
    // The ending is appended to the reason Replace gave, so the message tells both why the index
    // failed and what became of the document.
    if (UndoWrite(session)) {
        reason.english += "; the document was not saved";
        reason.chinese += "；文档没有保存";
    } else {
        reason.english += "; the document was saved, but the index does not name it";
        reason.chinese += "；文档已保存，但索引中没有它的名称";
    }
    return false;
}

} // namespace

bool SaveDocument(const HostSession& session, const std::string& text, FileError& reason)
{
    // Compared and written as one step: of runs saving one document at the
    // same moment, each compares with what the one before it left, so that
    // of runs that read the same bytes one saves and the others are refused.
    const std::string folder = FolderWritten(session.documentPath, reason);
    if (folder.empty())
        return false;
    // Must be held before CheckSave and until the write is done; the object lives to the end of
    // the function, so the return releases it.
    const FolderLock lock(folder);
    if (!lock.Held(reason) || !CheckSave(session, reason))
        return false;
    const bool written = session.nameToIndex.empty() ? WriteDocument(session, text, reason)
                                                     : WriteNamedDocument(session, folder, text, reason);
    // Only a write that succeeded as a whole is noted; a document put back by UndoWrite is not
    // listed.
    if (written)
        NoteDocumentWritten(session.documentPath);
    return written;
}

namespace {

std::vector<std::string>& Written()
{
    // Made on first use and shared by the whole process, so the list covers the documents of
    // several sessions.
    static std::vector<std::string> written;
    return written;
}

} // namespace

void NoteDocumentWritten(const std::string& path)
{
    std::vector<std::string>& written = Written();
    // Paths are compared as text and kept in the order of their first write; two spellings of one
    // file would be two entries.
    if (std::find(written.begin(), written.end(), path) == written.end())
        written.push_back(path);
}

const std::vector<std::string>& DocumentsWritten()
{
    return Written();
}

int KindMaskOfId(const std::string& id)
{
    // The three workflow prefixes share one bit. The underscore belongs to each prefix, so none is
    // the beginning of another and the order of the rows does not matter.
    static const std::pair<const char*, int> kMasks[] = {
        {"qvd_", PickTableMetadata}, {"qvct_", PickCodeTable}, {"qves_", PickEasySearch},
        {"bdv_", PickDataView},      {"qvm_", PickForm},       {"qvwc_", PickWorkflow},
        {"qvwr_", PickWorkflow},     {"qvwe_", PickWorkflow},  {"qvr_", PickReport},
    };
    for (const auto& [prefix, mask] : kMasks) {
        if (StartsWith(id, prefix))
            return mask;
    }
    // Zero shares no bit with a mask, so PickObject leaves out documents with an unknown prefix.
    return 0;
}

CString PickKindText(const CString& id)
{
    const std::string text = Utf8(id);
    const size_t marker = text.find('_');
    // "qvct_status" has its first underscore at 4 and gives "qvct". Unlike the mask, this text
    // keeps the workflow kinds apart: "qvwc", "qvwr" and "qvwe".
    if (KindMaskOfId(text) == 0 || marker == std::string::npos)
        return CString();
    return Wide(text.substr(0, marker));
}

void AnswerPick(const CString& id, const CString& displayName, CString& outId, CString& outName, CString& outExtra)
{
    outId = id;
    outName = displayName;
    outExtra = PickKindText(id);
}

int SavePlain(CWnd*, HostContext context, HostValue, const std::string& xml, CString& error)
{
    return Save(context, xml, error);
}

// The given name is not used and `xml` is handed on unchanged: the document goes to the session's
// path.
int SaveNamed(CWnd*, HostContext context, HostValue, const CString&, std::string& xml, CString& error)
{
    return Save(context, xml, error);
}

// The last argument is left as the caller set it.
int SaveWorkflow(CWnd*, HostContext context, HostValue, const std::string& xml, CString& error, int*)
{
    return Save(context, xml, error);
}

bool PickObject(CWnd* dialog, HostContext context, int kindMask, const CString& currentId, CString& outId,
                CString& outName, CString& outExtra)
{
    HostSession* session = Session(context);
    if (!session)
        return false;
    std::vector<PickChoice> choices;
    for (const std::string& id : session->repository.DocumentIds()) {
        // kindMask may combine several kinds; a document is offered when its own bit is among
        // them.
        if (KindMaskOfId(id) & kindMask)
            choices.push_back({Wide(id), Wide(session->repository.DisplayName(id))});
    }
    // Data views are not taken from the repository's documents but from the connection. The prefix
    // turns a view "sales" into the id "bdv_sales", which GetObjectName and GetDataViewColumns can
    // take apart again.
    if (kindMask & PickDataView) {
        for (const std::string& view : DataViewsOf(session))
            choices.push_back({Wide(kDataViewPrefix + view), Wide(view)});
    }
    PickChoice chosen;
    // When the dialog gives no choice, the three outputs stay as the caller passed them.
    if (!RunPickObjectDialog(dialog, choices, currentId, chosen))
        return false;
    AnswerPick(chosen.id, chosen.name, outId, outName, outExtra);
    return true;
}

bool GetObjectName(HostContext context, const CString& id, CString& name)
{
    HostSession* session = Session(context);
    if (!session)
        return false;
    const std::string objectId = ObjectIdOf(id);
    std::string found = session->repository.DisplayName(objectId);
    // A data view without an index entry goes by its view's name.
    if (found.empty() && StartsWith(objectId, kDataViewPrefix.c_str()))
        found = objectId.substr(kDataViewPrefix.size());
    // Set even when nothing was found, so on false `name` is empty and does not keep an earlier
    // value.
    name = Wide(found);
    return !found.empty();
}

bool ListDataConnections(HostContext context, COVArrayT& connections, CString& error, bool*)
{
    HostSession* session = Session(context);
    if (!session) {
        error = L"没有资源库。";
        return false;
    }
    // Only names are listed, and no database is opened. A connection whose file cannot be used is
    // still offered; OpenableConnection reports it when its tables or fields are asked for.
    for (const std::string& name : session->repository.Connections())
        connections.Add(new CDataConnectionInfo(Wide(name), Wide(name)));
    return true;
}

bool ListTablesAndViews(HostContext context, const CString& connection, COVArrayT& tables, CString& error, bool*)
{
    HostSession* session = Session(context);
    if (!session) {
        error = L"没有资源库。";
        return false;
    }
    const std::string database = OpenableConnection(session, Utf8(connection), error);
    if (database.empty())
        return false;
    std::vector<CatalogueTable> found;
    std::string reason;
    if (!host::ListTablesAndViews(database, found, reason)) {
        error = ConnectionError("数据连接“" + Utf8(connection) + "”的表和视图", reason);
        return false;
    }
    // The second argument is 1 for a view and 0 for a table.
    for (const CatalogueTable& table : found)
        tables.Add(new CTableViewInfo(Wide(table.name), table.view ? 1 : 0));
    return true;
}

bool GetTableFields(HostContext context, const CString& connection, const CString& table, COVArrayT& fields,
                    CString& error)
{
    HostSession* session = Session(context);
    if (!session) {
        error = L"没有资源库。";
        return false;
    }
    return FillColumns(session, Utf8(connection), table, fields, error);
}

bool GetTableFieldsByTable(HostContext context, const CString& table, COVArrayT& fields, CString& error)
{
    HostSession* session = Session(context);
    if (!session) {
        error = L"没有资源库。";
        return false;
    }
    // The caller names no connection here, so the session's own one is used.
    return FillColumns(session, session->connection, table, fields, error);
}

bool GetTableViewFields(HostContext context, const CString& connection, CTableViewInfo& table, CString& error)
{
    HostSession* session = Session(context);
    if (!session) {
        error = L"没有资源库。";
        return false;
    }
    // The fields go into the table object's own array, beside the name they were looked up by.
    return FillColumns(session, Utf8(connection), table.m_strName, table.m_Fields, error);
}

bool FetchMetadataXml(HostContext context, const CString& id, std::string& xml, CString& error)
{
    HostSession* session = Session(context);
    // Taken before the check because the refusal message names the id.
    const std::string objectId = ObjectIdOf(id);
    if (!session || !StartsWith(objectId, "qvd_")) {
        error = Wide("“" + objectId + "”不是元数据。");
        return false;
    }
    const std::string path = session->repository.DocumentPath(objectId);
    FileError reason;
    // An id without a path skips the read and leaves `reason` empty; the message then falls back
    // to the object id.
    if (path.empty() || !ReadTextFile(path, xml, reason)) {
        error = Wide("读取元数据失败：" + (reason.chinese.empty() ? objectId : reason.chinese));
        return false;
    }
    return true;
}

bool GetDataViewColumns(HostContext context, const CString& id, CStringArray& columns)
{
    // A data view "bdv_NAME" is the view NAME of the session's connection.
    HostSession* session = Session(context);
    const std::string objectId = Utf8(id);
    if (!session || !StartsWith(objectId, kDataViewPrefix.c_str()))
        return false;
    const std::string database = session->repository.ConnectionPath(session->connection);
    std::vector<CatalogueColumn> found;
    std::string reason;
    // The prefix is cut off to get the view's name: "bdv_sales" asks for the columns of "sales".
    // There is no error output, so a failure shows only as false, with `columns` untouched.
    if (database.empty() || !ListColumns(database, objectId.substr(kDataViewPrefix.size()), found, reason))
        return false;
    for (const CatalogueColumn& column : found)
        columns.Add(Wide(column.name));
    return true;
}

bool GetReportParameters(HostContext, const CString& reportId, CStringArray&, int&, int&, CString& error)
{
    // The example repository holds no reports.
    error = Wide("没有报表“" + Utf8(reportId) + "”。");
    return false;
}

} // namespace host
