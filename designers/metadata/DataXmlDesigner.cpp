// The table-metadata designer's runs, behind the entry points.

#include "designers/common/SavedTextReads.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DlgDataViewCode.h"
#include "designers/metadata/DlgDataXml.h"
#include "frame/MetadataDesigner.h"
#include "frame/SingleInstances.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"

namespace {

int RunSourceView(const CString& title, const std::string& text, bool fromDesigner = false)
{
    CDlgDataViewCode view;
    view.SetTitle(title);
    view.SetXml(text);
    if (fromDesigner)
        view.CheckReadsBack(ReadsBackAs(SavedKind::TableMetadata));
    return view.DoModal() == IDOK ? 1 : 0;
}

CString Title(StringId format, const CString& argument)
{
    CString title;
    title.Format(LoadResString(format), argument);
    return title;
}

} // namespace

int RunDataXmlDesigner(const CString& name, const CString& connectionName, const std::string& text, HostContext context,
                       HostValue value, SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                       ListTablesAndViewsProc listTablesAndViews, GetTableFieldsProc getTableFields,
                       PickObjectProc pickObject, GetObjectNameProc getObjectName,
                       GetReportParametersProc getReportParameters, const CString& volumeName)
{
    ResetModuleObject();
    ResetDevicesForm();
    CDataXmlContext* working = GetDataXmlContext();
    // The trees of earlier runs would otherwise stay until the process ends,
    // a whole document per opening.
    working->FreeDocuments();
    working->m_strConnectionName = connectionName;
    working->m_pHostContext = context;
    working->m_pHostValue = value;
    working->m_pfnPickObject = pickObject;
    working->m_pfnGetObjectName = getObjectName;
    working->m_pfnSave = save;
    working->m_pfnListDataConnections = listConnections;
    working->m_pfnListTablesAndViews = listTablesAndViews;
    working->m_pfnGetTableFields = getTableFields;
    working->m_pfnGetReportParameters = getReportParameters;
    GetDevicesForm()->m_strKnVolumeName = volumeName;
    CDataXml* document = GetDataXml();
    document->m_strXml = text;

    CString title;
    if (text.empty()) {
        title = Title(IDS_TITLE_NEW, LoadResString(IDS_KIND_METADATA));
        working->NewDocument();
        document->ForgetRead();
    } else {
        title = Title(IDS_TITLE_EDIT, name);
        const bool read = working->LoadXml(text);
        // The context read the text into the root the document object
        // shares: the document converts that tree. A text the context could
        // not read, the document object reads itself to report it.
        if (!read) {
            document->Load();
            return RunSourceView(title, text);
        }
        document->LoadRead();
    }

    CDlgDataXml dialog;
    dialog.SetTitle(title);
    dialog.SetXml(text);
    dialog.SetExistingDocument(text.empty() ? 0 : 1, working->GetSoap(), working->GetRoot());
    dialog.SetHostCallbacks(listConnections, listTablesAndViews, getTableFields);
    if (dialog.DoModal() == IDOK)
        return 1;
    if (dialog.WantsSourceView() && RunSourceView(dialog.GetTitle(), dialog.GetXml(), true))
        return 1;
    // Saved by Apply or by Yes to the close question: the host's copy
    // changed, and it is told so.
    return dialog.WasSaved() ? 1 : 0;
}

int RunDataXmlSourceView(const CString& title, const std::string& text, HostContext context, SaveNamedDocumentProc save,
                         HostValue value)
{
    CDataXmlContext* working = GetDataXmlContext();
    working->m_pfnSave = save;
    working->m_pHostContext = context;
    working->m_pHostValue = value;
    // A connection name left from another document's run would go to the
    // host with this one.
    working->m_strConnectionName.Empty();
    return RunSourceView(title, text);
}
