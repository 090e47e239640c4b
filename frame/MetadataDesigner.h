#pragma once
// The table-metadata designer as the entry points reach it: one run of the
// designer on a document, and its source view on a text. Defined beside the
// designer (designers/metadata), as the single-instance accessors are.

#include <string>

#include "frame/HostCallbacks.h"

// Resets the module object and the form model, stores the host's part in the
// working context, reads the document and runs the designer (or, for a text
// it cannot read, the source view). 1 when the document was saved.
int RunDataXmlDesigner(const CString& name, const CString& connectionName, const std::string& text, HostContext context,
                       HostValue value, SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                       ListTablesAndViewsProc listTablesAndViews, GetTableFieldsProc getTableFields,
                       PickObjectProc pickObject, GetObjectNameProc getObjectName,
                       GetReportParametersProc getReportParameters, const CString& volumeName);

// The source view on `text`, saving through `save` with no connection name;
// 1 when the host saved the text.
int RunDataXmlSourceView(const CString& title, const std::string& text, HostContext context, SaveNamedDocumentProc save,
                         HostValue value);
