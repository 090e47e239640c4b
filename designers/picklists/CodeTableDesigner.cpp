// The code-table designer's run, behind its entry point.

#include "designers/picklists/DlgCodeTable.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/PickListDesigners.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"

int RunCodeTableDesigner(const CString& name, const std::string& text, HostContext context, HostValue value,
                         SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                         ListTablesAndViewsProc unusedListTablesAndViews, PickObjectProc pickObject,
                         GetObjectNameProc getObjectName, GetDataViewColumnsProc getDataViewColumns,
                         FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& codeTableName,
                         bool alwaysSendId)
{
    CDlgCodeTable dialog;
    if (!text.empty()) {
        dialog.SetEditing(1);
        dialog.LoadXml(text);
        dialog.SetDocumentName(name);
        if (!dialog.CanShowDocument()) {
            // Shown as it is rather than replaced by an empty form that the
            // next save would write over it.
            CString title;
            title.Format(LoadResString(IDS_TITLE_EDIT), name.GetString());
            CDlgViewCodeMode view;
            view.SetSaveTarget(context, save, value, CString());
            view.SetMode(CodeViewCodeTable);
            view.SetTitle(title);
            view.SetXml(text);
            return view.DoModal() == IDOK ? 1 : 0;
        }
    }
    dialog.SetVolumeName(volumeName);
    dialog.SetCodeTableName(codeTableName);
    dialog.SetHost(CDlgCodeTable::Host{context, value, save, listConnections, unusedListTablesAndViews, pickObject,
                                       getObjectName, getDataViewColumns, fetchMetadata});
    dialog.SetAlwaysSendId(alwaysSendId);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
