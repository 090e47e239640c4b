#pragma once
// The code-table and easy-search designers and creators as the entry points
// reach them. Defined beside the designers (designers/picklists), as the
// table-metadata designer's run is.

#include <string>

#include "frame/HostCallbacks.h"

// The code-table designer on `text` (empty for a new document); a document
// it cannot show opens in the code view. 1 when the host saved the
// document.
int RunCodeTableDesigner(const CString& name, const std::string& text, HostContext context, HostValue value,
                         SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                         ListTablesAndViewsProc unusedListTablesAndViews, PickObjectProc pickObject,
                         GetObjectNameProc getObjectName, GetDataViewColumnsProc getDataViewColumns,
                         FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& codeTableName,
                         bool alwaysSendId);

// The easy-search designer on `text` (empty for a new document); a document
// it cannot show opens in the code view. 1 when the host saved the
// document.
int RunEasySearchDesigner(const CString& name, const std::string& text, HostContext context, HostValue value,
                          SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                          PickObjectProc pickObject, GetObjectNameProc getObjectName,
                          FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& easySearchName,
                          bool alwaysSendId);

// A code-table document for the source object `objectId`: 1 with the text
// in `out`, else 0 with `out` untouched.
int CreateCodeTableText(const CString& objectId, const CString& volumeName, const CString& codeTableName,
                        std::string& out);

// An easy-search document over the table metadata `metadataId`: 1 with the
// text in `out`, else 0 with `out` untouched. A host without the fetch
// callback gets a list, as for a failed fetch.
int CreateEasySearchText(const CString& contextName, const CString& metadataId, HostContext context,
                         FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& name,
                         std::string& out);
