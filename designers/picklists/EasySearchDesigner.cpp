// The easy-search designer's run, behind its entry point.

#include "designers/picklists/DlgEasySearch.h"
#include "designers/picklists/PickListCodeView.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/PickListDesigners.h"
#include "model/XsdObject.h"

// An empty text starts a new document; any other is loaded first. Returns 1 when the dialog closes
// with OK and 0 otherwise, unless the code view takes over and its own result is returned.
int RunEasySearchDesigner(const CString& name, const std::string& text, HostContext context, HostValue value,
                          SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                          PickObjectProc pickObject, GetObjectNameProc getObjectName,
                          FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& easySearchName,
                          bool alwaysSendId)
{
    CDlgEasySearch dialog;
    if (!text.empty()) {
        dialog.SetEditing(true);
        dialog.SetDocumentName(name);
        dialog.LoadXml(text);
        if (!dialog.CanShowDocument()) {
            // Reading is never silent: a text that did not read is said so
            // before it is shown.
            if (!dialog.IsReadable())
                DevicesForm::ReportUnreadableDocument();
            // The code view gets the text as it came in, not one written back by the dialog, so a
            // document the designer cannot show arrives there unaltered.
            return RunPickListCodeView(CodeViewEasySearch, name, text, context, save, value);
        }
    }
    dialog.SetVolumeName(volumeName);
    dialog.SetEasySearchName(easySearchName);
    // The braces fill Host by position, so this order must follow its declaration.
    dialog.SetHost(
        CDlgEasySearch::Host{context, value, save, listConnections, pickObject, getObjectName, fetchMetadata});
    dialog.SetAlwaysSendId(alwaysSendId);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
