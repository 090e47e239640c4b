// The code-table designer's run, behind its entry point.

#include "designers/picklists/DlgCodeTable.h"
#include "designers/picklists/PickListCodeView.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/PickListDesigners.h"
#include "model/XsdObject.h"

int RunCodeTableDesigner(const CString& name, const std::string& text, HostContext context, HostValue value,
                         SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                         ListTablesAndViewsProc unusedListTablesAndViews, PickObjectProc pickObject,
                         GetObjectNameProc getObjectName, GetDataViewColumnsProc getDataViewColumns,
                         FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& codeTableName,
                         bool alwaysSendId)
{
    CDlgCodeTable dialog;
    // An empty text means a new document: edit mode stays off and the dialog keeps the empty root
    // it was constructed with.
    if (!text.empty()) {
        dialog.SetEditing(1);
        dialog.LoadXml(text);
        dialog.SetDocumentName(name);
        // Two cases end in the code view: a text that did not read, and one that read but holds a
        // kind the designer cannot edit. Only the first is reported.
        if (!dialog.CanShowDocument()) {
            // Reading is never silent: a text that did not read is said so
            // before it is shown.
            if (!dialog.IsReadable())
                DevicesForm::ReportUnreadableDocument();
            return RunPickListCodeView(CodeViewCodeTable, name, text, context, save, value);
        }
    }
    // Names and host must be set before DoModal, because the dialog's initialisation already
    // strips the volume name from the stored connection and passes the host's callbacks to the
    // pages.
    dialog.SetVolumeName(volumeName);
    dialog.SetCodeTableName(codeTableName);
    dialog.SetHost(CDlgCodeTable::Host{context, value, save, listConnections, unusedListTablesAndViews, pickObject,
                                       getObjectName, getDataViewColumns, fetchMetadata});
    dialog.SetAlwaysSendId(alwaysSendId);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
