#pragma once
// The entry points that run a designer, the code view or a dialog-less
// creator. Each runs modally to completion and returns 1 when the user
// confirmed (a document was saved), else 0.
//
// - name: the document's display name, used in the window title;
// - text: the document's XML (UTF-8), empty for a new document;
// - volume name: the host's owner prefix of the document.

#include <string>

#include "frame/Exports.h"
#include "frame/HostCallbacks.h"

LOOMER_EXPORT int ShowDesignDataDlg(const CString& name, const CString& connectionName, const std::string& text,
                                    HostContext context, HostValue value, SaveNamedDocumentProc save,
                                    ListDataConnectionsProc listConnections, ListTablesAndViewsProc listTablesAndViews,
                                    GetTableFieldsProc getTableFields, PickObjectProc pickObject,
                                    GetObjectNameProc getObjectName, GetReportParametersProc getReportParameters,
                                    const CString& volumeName);

// The seventh callback is stored and never called.
LOOMER_EXPORT int ShowDesignCodeTableDlg(const CString& name, const std::string& text, HostContext context,
                                         HostValue value, SaveNamedDocumentProc save,
                                         ListDataConnectionsProc listConnections,
                                         ListTablesAndViewsProc unusedListTablesAndViews, PickObjectProc pickObject,
                                         GetObjectNameProc getObjectName, GetDataViewColumnsProc getDataViewColumns,
                                         FetchMetadataXmlProc fetchMetadata, const CString& volumeName,
                                         const CString& codeTableName, bool alwaysSendId);

// The seventh and tenth callbacks are stored and never called.
LOOMER_EXPORT int ShowDesignEasySearchDlg(
    const CString& name, const std::string& text, HostContext context, HostValue value, SaveNamedDocumentProc save,
    ListDataConnectionsProc listConnections, ListTablesAndViewsProc unusedListTablesAndViews, PickObjectProc pickObject,
    GetObjectNameProc getObjectName, GetDataViewColumnsProc unusedGetDataViewColumns,
    FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& easySearchName, bool alwaysSendId);

LOOMER_EXPORT int ShowModuleDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                                SaveDocumentProc save, ListDataConnectionsProc listConnections,
                                ListTablesAndViewsProc listTablesAndViews, GetTableViewFieldsProc getTableFields,
                                PickObjectProc pickObject, GetObjectNameProc getObjectName,
                                FetchMetadataXmlProc fetchMetadata, GetReportParametersProc getReportParameters,
                                const CString& volumeName);

LOOMER_EXPORT int ShowWfCreatorDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                                   SaveWorkflowDocumentProc save, ListDataConnectionsProc listConnections,
                                   ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                                   PickObjectProc pickObject, GetObjectNameProc getObjectName,
                                   FetchMetadataXmlProc fetchMetadata, const CString& volumeName,
                                   const CString& registrationName);

// Always returns 1.
LOOMER_EXPORT int ShowWfContentDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                                   SaveWorkflowDocumentProc save, ListDataConnectionsProc listConnections,
                                   ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                                   PickObjectProc pickObject, GetObjectNameProc getObjectName,
                                   FetchMetadataXmlProc fetchMetadata, const CString& volumeName);

LOOMER_EXPORT int ShowWfProcessDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                                   SaveWorkflowDocumentProc save, ListDataConnectionsProc listConnections,
                                   ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                                   PickObjectProc pickObject, GetObjectNameProc getObjectName,
                                   FetchMetadataXmlProc fetchMetadata, const CString& volumeName);

// Shows a document's XML text for editing. Kinds: 0 module, 1 workflow
// creator, 2 task read-only content, 3 task edit content, 4 table metadata,
// 5 code table, 6 easy search. The save callback has the form the kind
// calls for (plain for 0, workflow for 1 to 3, named otherwise), cast to the
// plain type by the host. Any other kind is refused with 0: no save target
// would ever take the text.
LOOMER_EXPORT int ShowCodeEditDlg(const CString& name, const std::string& text, int kind, HostContext context,
                                  HostValue value, SaveDocumentProc save);

// Builds a code table without a window; 1 and the text in `out` on success,
// else 0 and `out` untouched.
LOOMER_EXPORT int AutoCreateCodeTable(const CString& objectId, const CString& volumeName, const CString& codeTableName,
                                      std::string& out);
// Builds an easy search without a window; 1 and the text in `out` on
// success, else 0 and `out` untouched.
LOOMER_EXPORT int AutoCreateEasySearch(const CString& contextName, const CString& metadataId, HostContext context,
                                       FetchMetadataXmlProc fetchMetadata, const CString& volumeName,
                                       const CString& easySearchName, std::string& out);
