#pragma once
// What only the host can do reaches the library as plain function pointers,
// handed in by the entry points and called by the designers.
//
// - The host context and the host value are opaque and handed back unchanged.
//   The save and pick-object callbacks receive the calling dialog window first
//   and the host context second; every other callback receives the host
//   context first. Only the save callback receives the host value (third).
// - Output texts are created empty by the library and filled by the host.
// - Document texts are standard byte strings holding UTF-8 XML.
// - A callback the host left null counts as a failed call wherever it is
//   called: callers test the pointer and go on as after a false result (or a
//   negative one for the save callback).

#include <string>

#include "platform/core/CString.h"

class CWnd;
class COVArrayT;
class CTableViewInfo;

typedef void* HostContext;
typedef void* HostValue;

// Kind-mask bits of PickObjectProc.
enum PickObjectKind {
    PickTableMetadata = 1,
    PickCodeTable = 2,
    PickEasySearch = 4,
    PickDataView = 8,
    PickForm = 16,
    PickWorkflow = 32,
    PickReport = 64,
};

// Document kinds of the workflow save form (passed by address).
enum WorkflowSaveKind {
    WorkflowSaveCreator = 1,
    WorkflowSaveContent = 2,
    WorkflowSaveProcess = 4,
};

// Stores a document. Above 0: saved. 0: not saved, no message. Below 0:
// failed; the library shows the error text the host filled.
//
// Plain form (module designer, code view in mode 0).
typedef int (*SaveDocumentProc)(CWnd* dialog, HostContext context, HostValue value, const std::string& xml,
                                CString& error);
// Named form (table-metadata, code-table and easy-search designers and the
// code view of those kinds). The host may change the text it is handed.
typedef int (*SaveNamedDocumentProc)(CWnd* dialog, HostContext context, HostValue value, const CString& name,
                                     std::string& xml, CString& error);
// Workflow form (the three workflow designers, code view in modes 1 to 3);
// `kind` points to a WorkflowSaveKind.
typedef int (*SaveWorkflowDocumentProc)(CWnd* dialog, HostContext context, HostValue value, const std::string& xml,
                                        CString& error, int* kind);

// Lets the user pick a repository object of the kinds in `kindMask`; true when
// one was chosen. `outId` is its id, `outName` its display name, `outExtra` its
// kind text ("qvct" for a code table).
typedef bool (*PickObjectProc)(CWnd* dialog, HostContext context, int kindMask, const CString& currentId,
                               CString& outId, CString& outName, CString& outExtra);

// The display name of an object; true when it was found.
typedef bool (*GetObjectNameProc)(HostContext context, const CString& id, CString& name);

// Fills `connections` with CDataConnectionInfo records. `refresh` is true only
// when the user asked for the list again.
typedef bool (*ListDataConnectionsProc)(HostContext context, COVArrayT& connections, CString& error, bool* refresh);

// Fills `tables` with CTableViewInfo records of one connection.
typedef bool (*ListTablesAndViewsProc)(HostContext context, const CString& connection, COVArrayT& tables,
                                       CString& error, bool* refresh);

// Fills `fields` with CHostFieldInfo records of one table or view.
// Connection form (table-metadata designer).
typedef bool (*GetTableFieldsProc)(HostContext context, const CString& connection, const CString& table,
                                   COVArrayT& fields, CString& error);
// Table form (workflow designers): the host resolves the connection itself.
typedef bool (*GetTableFieldsByTableProc)(HostContext context, const CString& table, COVArrayT& fields, CString& error);
// Record form (module designer): fills the record's own field list
// (CTableViewInfo::m_Fields) with the columns of the table or view it names.
typedef bool (*GetTableViewFieldsProc)(HostContext context, const CString& connection, CTableViewInfo& table,
                                       CString& error);

// The UTF-8 text of a table-metadata document; true when it was found.
typedef bool (*FetchMetadataXmlProc)(HostContext context, const CString& id, std::string& xml, CString& error);

// The column names of a data view. There is no error text.
typedef bool (*GetDataViewColumnsProc)(HostContext context, const CString& id, CStringArray& columns);

// The parameter names of a report, its report flag (kept in the link setting)
// and its report kind (which submit methods it offers).
typedef bool (*GetReportParametersProc)(HostContext context, const CString& reportId, CStringArray& names,
                                        int& reportFlag, int& reportKind, CString& error);
