#include "frame/EntryPoints.h"

#include <cstdio>
#include <exception>
#include <functional>

#include "frame/DlgViewCodeMode.h"
#include "frame/DocumentObjects.h"
#include "frame/MetadataDesigner.h"
#include "frame/PickListDesigners.h"
#include "frame/SingleInstances.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "model/XsdObject.h"
#include "platform/core/Sync.h"

using DevicesForm::CXsdObject;
using DevicesForm::ToHostProc;

namespace {

// Nothing raised inside a run reaches the host: it is reported on the
// standard error stream and the run counts as not confirmed.
template <class Run> int Guarded(const char* entryPoint, Run run, int failed = 0)
{
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", entryPoint, error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unexpected failure\n", entryPoint);
    }
    return failed;
}

// "修改 name" for an existing document, "新建 caption" for a new one.
CString DesignerTitle(const CString& name, const std::string& text, StringId kindCaption)
{
    CString title;
    if (text.empty())
        title.Format(LoadResString(IDS_TITLE_NEW), LoadResString(kindCaption));
    else
        title.Format(LoadResString(IDS_TITLE_EDIT), name);
    return title;
}

CString EditTitle(const CString& name)
{
    CString title;
    title.Format(LoadResString(IDS_TITLE_EDIT), name);
    return title;
}

// The code view over `text`; 1 when it ended with a save.
int RunCodeView(CDlgViewCodeMode& view, int mode, const CString& title, const std::string& text)
{
    view.SetMode(mode);
    view.SetTitle(title);
    view.SetXml(text);
    return view.DoModal() == IDOK ? 1 : 0;
}

int RunCodeView(int mode, const CString& title, const std::string& text)
{
    CDlgViewCodeMode view;
    return RunCodeView(view, mode, title, text);
}

int RunNamedCodeView(int mode, const CString& title, const std::string& text, HostContext context,
                     SaveNamedDocumentProc save, HostValue value, const CString& saveName = CString())
{
    CDlgViewCodeMode view;
    view.SetSaveTarget(context, save, value, saveName);
    return RunCodeView(view, mode, title, text);
}

struct DocumentCallbacks {
    HostContext context = nullptr;
    HostValue value = nullptr;
    DevicesForm::HostProc save = nullptr;
    ListDataConnectionsProc listConnections = nullptr;
    ListTablesAndViewsProc listTablesAndViews = nullptr;
    GetTableFieldsByTableProc getTableFields = nullptr;
    PickObjectProc pickObject = nullptr;
    GetObjectNameProc getObjectName = nullptr;
    FetchMetadataXmlProc fetchMetadata = nullptr;
    GetReportParametersProc getReportParameters = nullptr;
};

void FillDocument(CXsdObject* document, const DocumentCallbacks& callbacks, const std::string& text)
{
    document->m_pHostContext = callbacks.context;
    document->m_pHostValue = callbacks.value;
    document->m_pfnSave = callbacks.save;
    document->m_pfnListDataConnections = ToHostProc(callbacks.listConnections);
    document->m_pfnListTablesAndViews = ToHostProc(callbacks.listTablesAndViews);
    document->m_pfnGetTableFields = ToHostProc(callbacks.getTableFields);
    document->m_pfnPickObject = ToHostProc(callbacks.pickObject);
    document->m_pfnGetObjectName = ToHostProc(callbacks.getObjectName);
    document->m_pfnFetchMetadata = ToHostProc(callbacks.fetchMetadata);
    document->m_pfnGetReportParameters = ToHostProc(callbacks.getReportParameters);
    document->m_strXml = text;
}

void SetFormVolumeName(const CString& volumeName)
{
    GetDevicesForm()->m_strKnVolumeName = volumeName;
}

// The designers behind the workflow entry points, each with the reset of
// its own document object.
struct WorkflowRun {
    const char* entryPoint;
    void (*reset)();
    CXsdObject* (*document)();
    StringId kindCaption;
    int codeViewMode;
};

int RunWorkflow(const WorkflowRun& run, const CString& name, const std::string& text, const DocumentCallbacks& callbacks,
                const std::function<void()>& storeNames)
{
    run.reset();
    ResetDevicesForm();
    FillDocument(run.document(), callbacks, text);
    storeNames();
    const CString title = DesignerTitle(name, text, run.kindCaption);
    // The designer arrives later; until then the document shows in the
    // code view, as a document the designer cannot show does.
    return RunCodeView(run.codeViewMode, title, text);
}

DocumentCallbacks WorkflowCallbacks(HostContext context, HostValue value, SaveWorkflowDocumentProc save,
                                    ListDataConnectionsProc listConnections, ListTablesAndViewsProc listTablesAndViews,
                                    GetTableFieldsByTableProc getTableFields, PickObjectProc pickObject,
                                    GetObjectNameProc getObjectName, FetchMetadataXmlProc fetchMetadata)
{
    DocumentCallbacks callbacks;
    callbacks.context = context;
    callbacks.value = value;
    callbacks.save = ToHostProc(save);
    callbacks.listConnections = listConnections;
    callbacks.listTablesAndViews = listTablesAndViews;
    callbacks.getTableFields = getTableFields;
    callbacks.pickObject = pickObject;
    callbacks.getObjectName = getObjectName;
    callbacks.fetchMetadata = fetchMetadata;
    return callbacks;
}

} // namespace

int ShowDesignDataDlg(const CString& name, const CString& connectionName, const std::string& text,
                      HostContext context, HostValue value, SaveNamedDocumentProc save,
                      ListDataConnectionsProc listConnections, ListTablesAndViewsProc listTablesAndViews,
                      GetTableFieldsProc getTableFields, PickObjectProc pickObject, GetObjectNameProc getObjectName,
                      GetReportParametersProc getReportParameters, const CString& volumeName)
{
    AFX_MANAGE_STATE_GUARD();
    return Guarded("ShowDesignDataDlg", [&] {
        return RunDataXmlDesigner(name, connectionName, text, context, value, save, listConnections,
                                  listTablesAndViews, getTableFields, pickObject, getObjectName, getReportParameters,
                                  volumeName);
    });
}

namespace {

int RunPickListDesigner(const char* entryPoint, int mode, const wchar_t* newCaption, const CString& name,
                        const std::string& text, HostContext context, HostValue value, SaveNamedDocumentProc save)
{
    return Guarded(entryPoint, [&] {
        // The designer keeps its own caption for a new document.
        const CString title = text.empty() ? CString(newCaption) : EditTitle(name);
        return RunNamedCodeView(mode, title, text, context, save, value);
    });
}

} // namespace

int ShowDesignCodeTableDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                           SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                           ListTablesAndViewsProc unusedListTablesAndViews, PickObjectProc pickObject,
                           GetObjectNameProc getObjectName, GetDataViewColumnsProc getDataViewColumns,
                           FetchMetadataXmlProc fetchMetadata, const CString& volumeName,
                           const CString& codeTableName, bool alwaysSendId)
{
    AFX_MANAGE_STATE_GUARD();
    return Guarded("ShowDesignCodeTableDlg", [&] {
        return RunCodeTableDesigner(name, text, context, value, save, listConnections, unusedListTablesAndViews,
                                    pickObject, getObjectName, getDataViewColumns, fetchMetadata, volumeName,
                                    codeTableName, alwaysSendId);
    });
}

int ShowDesignEasySearchDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                            SaveNamedDocumentProc save, ListDataConnectionsProc /*listConnections*/,
                            ListTablesAndViewsProc /*unusedListTablesAndViews*/, PickObjectProc /*pickObject*/,
                            GetObjectNameProc /*getObjectName*/, GetDataViewColumnsProc /*unusedGetDataViewColumns*/,
                            FetchMetadataXmlProc /*fetchMetadata*/, const CString& /*volumeName*/,
                            const CString& /*easySearchName*/, bool /*alwaysSendId*/)
{
    AFX_MANAGE_STATE_GUARD();
    return RunPickListDesigner("ShowDesignEasySearchDlg", CodeViewEasySearch, L"新建 EasySearch", name, text,
                               context, value, save);
}

int ShowModuleDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                  SaveDocumentProc save, ListDataConnectionsProc listConnections,
                  ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                  PickObjectProc pickObject, GetObjectNameProc getObjectName, FetchMetadataXmlProc fetchMetadata,
                  GetReportParametersProc getReportParameters, const CString& volumeName)
{
    AFX_MANAGE_STATE_GUARD();
    const int result = Guarded("ShowModuleDlg", [&] {
        ResetModuleObject();
        ResetDevicesForm();
        DocumentCallbacks callbacks;
        callbacks.context = context;
        callbacks.value = value;
        callbacks.save = ToHostProc(save);
        callbacks.listConnections = listConnections;
        callbacks.listTablesAndViews = listTablesAndViews;
        callbacks.getTableFields = getTableFields;
        callbacks.pickObject = pickObject;
        callbacks.getObjectName = getObjectName;
        callbacks.fetchMetadata = fetchMetadata;
        callbacks.getReportParameters = getReportParameters;
        FillDocument(GetModuleDocument(), callbacks, text);
        SetFormVolumeName(volumeName);
        const CString title = DesignerTitle(name, text, IDS_KIND_MODULE);
        return RunCodeView(CodeViewModule, title, text);
    });
    ResetModuleObject();
    ResetDevicesForm();
    return result;
}

int ShowWfCreatorDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                     SaveWorkflowDocumentProc save, ListDataConnectionsProc listConnections,
                     ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                     PickObjectProc pickObject, GetObjectNameProc getObjectName, FetchMetadataXmlProc fetchMetadata,
                     const CString& volumeName, const CString& registrationName)
{
    AFX_MANAGE_STATE_GUARD();
    const WorkflowRun run{"ShowWfCreatorDlg", ResetWfCreatorObject, GetWfCreatorDocument, IDS_KIND_WF_CREATOR,
                          CodeViewWfCreator};
    const DocumentCallbacks callbacks = WorkflowCallbacks(context, value, save, listConnections, listTablesAndViews,
                                                          getTableFields, pickObject, getObjectName, fetchMetadata);
    const int result = Guarded(run.entryPoint, [&] {
        return RunWorkflow(run, name, text, callbacks, [&] { SetWfCreatorNames(volumeName, registrationName); });
    });
    ResetWfCreatorObject();
    ResetDevicesForm();
    return result;
}

int ShowWfContentDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                     SaveWorkflowDocumentProc save, ListDataConnectionsProc listConnections,
                     ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                     PickObjectProc pickObject, GetObjectNameProc getObjectName, FetchMetadataXmlProc fetchMetadata,
                     const CString& volumeName)
{
    AFX_MANAGE_STATE_GUARD();
    const WorkflowRun run{"ShowWfContentDlg", ResetWfContentObject, GetWfContentDocument, IDS_KIND_WF_CONTENT,
                          CodeViewWfContent};
    const DocumentCallbacks callbacks = WorkflowCallbacks(context, value, save, listConnections, listTablesAndViews,
                                                          getTableFields, pickObject, getObjectName, fetchMetadata);
    Guarded(run.entryPoint, [&] {
        return RunWorkflow(run, name, text, callbacks, [&] { SetWfContentVolumeName(volumeName); });
    });
    ResetWfContentObject();
    ResetDevicesForm();
    return 1;
}

int ShowWfProcessDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                     SaveWorkflowDocumentProc save, ListDataConnectionsProc listConnections,
                     ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                     PickObjectProc pickObject, GetObjectNameProc getObjectName, FetchMetadataXmlProc fetchMetadata,
                     const CString& volumeName)
{
    AFX_MANAGE_STATE_GUARD();
    const WorkflowRun run{"ShowWfProcessDlg", ResetWfProcessObject, GetWfProcessDocument, IDS_KIND_WF_PROCESS,
                          CodeViewWfProcess};
    const DocumentCallbacks callbacks = WorkflowCallbacks(context, value, save, listConnections, listTablesAndViews,
                                                          getTableFields, pickObject, getObjectName, fetchMetadata);
    // The process object and the form model stay until the next run.
    return Guarded(run.entryPoint, [&] {
        return RunWorkflow(run, name, text, callbacks, [&] { SetWfProcessVolumeName(volumeName); });
    });
}

int ShowCodeEditDlg(const CString& name, const std::string& text, int kind, HostContext context, HostValue value,
                    SaveDocumentProc save)
{
    AFX_MANAGE_STATE_GUARD();
    // A kind outside the table would open a view that can never save.
    if (!CDlgViewCodeMode::IsKnownMode(kind))
        return 0;
    return Guarded("ShowCodeEditDlg", [&] {
        const CString title = EditTitle(name);
        CXsdObject* document = nullptr;
        switch (kind) {
        case CodeViewModule:
            document = GetModuleDocument();
            break;
        case CodeViewWfCreator:
            document = GetWfCreatorDocument();
            break;
        case CodeViewWfContent:
            document = GetWfContentDocument();
            break;
        case CodeViewWfProcess:
            document = GetWfProcessDocument();
            break;
        default:
            break;
        }
        if (document) {
            document->m_pfnSave = ToHostProc(save);
            document->m_pHostContext = context;
            document->m_pHostValue = value;
            return RunCodeView(kind, title, text);
        }
        auto named = DevicesForm::HostProcAs<SaveNamedDocumentProc>(ToHostProc(save));
        if (kind == CodeViewTableMetadata)
            return RunDataXmlSourceView(title, text, context, named, value);
        return RunNamedCodeView(kind, title, text, context, named, value);
    });
}

int AutoCreateCodeTable(const CString& objectId, const CString& volumeName, const CString& codeTableName,
                        std::string& out)
{
    return Guarded("AutoCreateCodeTable", [&] { return CreateCodeTableText(objectId, volumeName, codeTableName, out); });
}

int AutoCreateEasySearch(const CString& /*contextName*/, const CString& /*metadataId*/, HostContext /*context*/,
                         FetchMetadataXmlProc /*fetchMetadata*/, const CString& /*volumeName*/,
                         const CString& /*easySearchName*/, std::string& /*out*/)
{
    // The creator arrives with the easy-search binding.
    return 0;
}
