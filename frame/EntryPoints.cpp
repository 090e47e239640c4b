#include "frame/EntryPoints.h"

#include <cstdio>
#include <exception>

#include "frame/DlgViewCodeMode.h"
#include "frame/DocumentObjects.h"
#include "frame/MetadataDesigner.h"
#include "frame/ModuleDesigner.h"
#include "frame/PickListDesigners.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WfCreatorDesigner.h"
#include "frame/WfTaskDesigners.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "model/XsdObject.h"
#include "platform/core/Sync.h"

using DevicesForm::CXsdObject;
using DevicesForm::HostProc;
using DevicesForm::HostProcAs;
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
    view.ShowXml(text);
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

// What the host handed one entry point: the document, its names and its
// callbacks, each stored as the document objects store them.
struct DesignerCall {
    DesignerCall(const CString& name, const std::string& text, const CString& volumeName = CString(),
                 const CString& objectName = CString())
        : name(name), text(text), volumeName(volumeName), objectName(objectName)
    {
    }

    CString name; // the display name, for the title
    // The host's own text, which outlives the call: a document of many
    // megabytes is not copied on its way to the designer.
    const std::string& text;
    CString volumeName;
    // The connection name (table metadata), registration name (workflow
    // creator), or code-table or easy-search name.
    CString objectName;
    bool alwaysSendId = false;
    HostContext context = nullptr;
    HostValue value = nullptr;
    HostProc save = nullptr;
    HostProc listConnections = nullptr;
    HostProc listTablesAndViews = nullptr;
    HostProc getTableFields = nullptr;
    HostProc pickObject = nullptr;
    HostProc getObjectName = nullptr;
    HostProc getDataViewColumns = nullptr;
    HostProc fetchMetadata = nullptr;
    HostProc getReportParameters = nullptr;
};

struct DesignerRun;
using RunProc = int (*)(const DesignerRun& run, const DesignerCall& call);

// One row per designer: the entry point that runs it, the document kind (the
// code view's mode), and how a run goes.
struct DesignerRun {
    int kind;
    const char* entryPoint;
    StringId kindCaption;
    // The document object the code view of the kind saves through; null
    // for the kinds whose view saves through the host's named callback.
    CXsdObject* (*document)();
    // Resets the document object, before a run and, with resetAfter, after.
    void (*reset)();
    // Stores the names the designer keeps beside its document.
    void (*storeNames)(const DesignerCall& call);
    // The designer on a call, and the code view alone (ShowCodeEditDlg).
    RunProc design;
    RunProc codeView;
    // The document object and the form model are dropped after the run.
    bool resetAfter;
    // The entry point returns 1 whatever the user did.
    bool alwaysConfirmed;
};

void FillDocument(CXsdObject* document, const DesignerCall& call)
{
    document->m_pHostContext = call.context;
    document->m_pHostValue = call.value;
    document->m_pfnSave = call.save;
    document->m_pfnListDataConnections = call.listConnections;
    document->m_pfnListTablesAndViews = call.listTablesAndViews;
    document->m_pfnGetTableFields = call.getTableFields;
    document->m_pfnPickObject = call.pickObject;
    document->m_pfnGetObjectName = call.getObjectName;
    document->m_pfnFetchMetadata = call.fetchMetadata;
    document->m_pfnGetReportParameters = call.getReportParameters;
    document->m_strXml = call.text;
}

// A run on a fresh document object and form model: the object takes the
// call and the names the designer keeps.
void StartDocumentRun(const DesignerRun& run, const DesignerCall& call)
{
    run.reset();
    ResetDevicesForm();
    FillDocument(run.document(), call);
    run.storeNames(call);
}

// The designers whose document object takes the call and whose dialog
// loads it: the module and the three workflow designers.
int DesignOnDocument(const DesignerRun& run, const DesignerCall& call, int (*designer)(const CString& title))
{
    StartDocumentRun(run, call);
    return designer(DesignerTitle(call.name, call.text, run.kindCaption));
}

int DesignModule(const DesignerRun& run, const DesignerCall& call)
{
    return DesignOnDocument(run, call, RunModuleDesigner);
}

int DesignWfCreator(const DesignerRun& run, const DesignerCall& call)
{
    return DesignOnDocument(run, call, RunWfCreatorDesigner);
}

int DesignWfContent(const DesignerRun& run, const DesignerCall& call)
{
    return DesignOnDocument(run, call, RunWfContentDesigner);
}

int DesignWfProcess(const DesignerRun& run, const DesignerCall& call)
{
    return DesignOnDocument(run, call, RunWfProcessDesigner);
}

// The code view on the document object's save callback.
int DocumentCodeView(const DesignerRun& run, const DesignerCall& call)
{
    CXsdObject* document = run.document();
    document->m_pfnSave = call.save;
    document->m_pHostContext = call.context;
    document->m_pHostValue = call.value;
    return RunCodeView(run.kind, EditTitle(call.name), call.text);
}

// The code view on the host's named save callback, with an empty name.
int NamedCodeView(const DesignerRun& run, const DesignerCall& call)
{
    return RunNamedCodeView(run.kind, EditTitle(call.name), call.text, call.context,
                            HostProcAs<SaveNamedDocumentProc>(call.save), call.value);
}

int DesignCodeTable(const DesignerRun& /*run*/, const DesignerCall& call)
{
    return RunCodeTableDesigner(
        call.name, call.text, call.context, call.value, HostProcAs<SaveNamedDocumentProc>(call.save),
        HostProcAs<ListDataConnectionsProc>(call.listConnections),
        HostProcAs<ListTablesAndViewsProc>(call.listTablesAndViews), HostProcAs<PickObjectProc>(call.pickObject),
        HostProcAs<GetObjectNameProc>(call.getObjectName), HostProcAs<GetDataViewColumnsProc>(call.getDataViewColumns),
        HostProcAs<FetchMetadataXmlProc>(call.fetchMetadata), call.volumeName, call.objectName, call.alwaysSendId);
}

int DesignEasySearch(const DesignerRun& /*run*/, const DesignerCall& call)
{
    return RunEasySearchDesigner(
        call.name, call.text, call.context, call.value, HostProcAs<SaveNamedDocumentProc>(call.save),
        HostProcAs<ListDataConnectionsProc>(call.listConnections), HostProcAs<PickObjectProc>(call.pickObject),
        HostProcAs<GetObjectNameProc>(call.getObjectName), HostProcAs<FetchMetadataXmlProc>(call.fetchMetadata),
        call.volumeName, call.objectName, call.alwaysSendId);
}

int DesignTableMetadata(const DesignerRun& /*run*/, const DesignerCall& call)
{
    return RunDataXmlDesigner(
        call.name, call.objectName, call.text, call.context, call.value, HostProcAs<SaveNamedDocumentProc>(call.save),
        HostProcAs<ListDataConnectionsProc>(call.listConnections),
        HostProcAs<ListTablesAndViewsProc>(call.listTablesAndViews),
        HostProcAs<GetTableFieldsProc>(call.getTableFields), HostProcAs<PickObjectProc>(call.pickObject),
        HostProcAs<GetObjectNameProc>(call.getObjectName),
        HostProcAs<GetReportParametersProc>(call.getReportParameters), call.volumeName);
}

int TableMetadataSourceView(const DesignerRun& /*run*/, const DesignerCall& call)
{
    return RunDataXmlSourceView(EditTitle(call.name), call.text, call.context,
                                HostProcAs<SaveNamedDocumentProc>(call.save), call.value);
}

// The pick-list designers title a new document themselves.
constexpr StringId kOwnCaption{0};

void NoNames(const DesignerCall& /*call*/) {}
void NoReset() {}

void StoreModuleNames(const DesignerCall& call)
{
    GetDevicesForm()->m_strKnVolumeName = call.volumeName;
}

void StoreWfCreatorNames(const DesignerCall& call)
{
    SetWfCreatorNames(call.volumeName, call.objectName);
}

void StoreWfContentNames(const DesignerCall& call)
{
    SetWfContentVolumeName(call.volumeName);
}

void StoreWfProcessNames(const DesignerCall& call)
{
    SetWfProcessVolumeName(call.volumeName);
}

// The designers, one row each: kind, entry point, kind caption, document
// object, reset, names, designer, code view, reset after, always confirmed.
// The table-metadata designer resets the module object and the form itself;
// the process object and the form stay until the next run.
const DesignerRun kDesignerRuns[] = {
    {CodeViewModule, "ShowModuleDlg", IDS_KIND_MODULE, GetModuleDocument, ResetModuleObject, StoreModuleNames,
     DesignModule, DocumentCodeView, true, false},
    {CodeViewWfCreator, "ShowWfCreatorDlg", IDS_KIND_WF_CREATOR, GetWfCreatorDocument, ResetWfCreatorObject,
     StoreWfCreatorNames, DesignWfCreator, DocumentCodeView, true, false},
    {CodeViewWfContent, "ShowWfContentDlg", IDS_KIND_WF_CONTENT, GetWfContentDocument, ResetWfContentObject,
     StoreWfContentNames, DesignWfContent, DocumentCodeView, true, true},
    {CodeViewWfProcess, "ShowWfProcessDlg", IDS_KIND_WF_PROCESS, GetWfProcessDocument, ResetWfProcessObject,
     StoreWfProcessNames, DesignWfProcess, DocumentCodeView, false, false},
    {CodeViewTableMetadata, "ShowDesignDataDlg", IDS_KIND_METADATA, nullptr, NoReset, NoNames, DesignTableMetadata,
     TableMetadataSourceView, false, false},
    {CodeViewCodeTable, "ShowDesignCodeTableDlg", kOwnCaption, nullptr, NoReset, NoNames, DesignCodeTable,
     NamedCodeView, false, false},
    {CodeViewEasySearch, "ShowDesignEasySearchDlg", kOwnCaption, nullptr, NoReset, NoNames, DesignEasySearch,
     NamedCodeView, false, false},
};

const DesignerRun* FindRun(int kind)
{
    for (const DesignerRun& run : kDesignerRuns) {
        if (run.kind == kind)
            return &run;
    }
    return nullptr;
}

// Runs the designer of `kind` on a call: nothing raised reaches the host,
// and the row says what is dropped after. The host is told 1 when the
// document was saved during the run, by any button, question or view, and
// 0 otherwise: a run that saved with "应用" and then ended with "取消" has
// changed the host's copy all the same.
int RunDesigner(int kind, const DesignerCall& call)
{
    const DesignerRun& run = *FindRun(kind);
    const unsigned savesBefore = HostSavesConfirmed();
    Guarded(run.entryPoint, [&] { return run.design(run, call); });
    if (run.resetAfter) {
        run.reset();
        ResetDevicesForm();
    }
    if (run.alwaysConfirmed)
        return 1;
    return HostSavesConfirmed() != savesBefore ? 1 : 0;
}

} // namespace

CXsdObject* DocumentOfKind(int kind)
{
    const DesignerRun* run = FindRun(kind);
    return run && run->document ? run->document() : nullptr;
}

int ShowDesignDataDlg(const CString& name, const CString& connectionName, const std::string& text, HostContext context,
                      HostValue value, SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                      ListTablesAndViewsProc listTablesAndViews, GetTableFieldsProc getTableFields,
                      PickObjectProc pickObject, GetObjectNameProc getObjectName,
                      GetReportParametersProc getReportParameters, const CString& volumeName)
{
    AFX_MANAGE_STATE_GUARD();
    DesignerCall call{name, text, volumeName, connectionName};
    call.context = context;
    call.value = value;
    call.save = ToHostProc(save);
    call.listConnections = ToHostProc(listConnections);
    call.listTablesAndViews = ToHostProc(listTablesAndViews);
    call.getTableFields = ToHostProc(getTableFields);
    call.pickObject = ToHostProc(pickObject);
    call.getObjectName = ToHostProc(getObjectName);
    call.getReportParameters = ToHostProc(getReportParameters);
    return RunDesigner(CodeViewTableMetadata, call);
}

namespace {

// The part of a call the pick-list entry points share.
DesignerCall PickListCall(const CString& name, const std::string& text, HostContext context, HostValue value,
                          SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                          PickObjectProc pickObject, GetObjectNameProc getObjectName,
                          GetDataViewColumnsProc getDataViewColumns, FetchMetadataXmlProc fetchMetadata,
                          const CString& volumeName, const CString& objectName, bool alwaysSendId)
{
    DesignerCall call{name, text, volumeName, objectName};
    call.alwaysSendId = alwaysSendId;
    call.context = context;
    call.value = value;
    call.save = ToHostProc(save);
    call.listConnections = ToHostProc(listConnections);
    call.pickObject = ToHostProc(pickObject);
    call.getObjectName = ToHostProc(getObjectName);
    call.getDataViewColumns = ToHostProc(getDataViewColumns);
    call.fetchMetadata = ToHostProc(fetchMetadata);
    return call;
}

// The part of a call the module and workflow entry points share.
DesignerCall DocumentCall(const CString& name, const std::string& text, HostContext context, HostValue value,
                          HostProc save, ListDataConnectionsProc listConnections,
                          ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                          PickObjectProc pickObject, GetObjectNameProc getObjectName,
                          FetchMetadataXmlProc fetchMetadata, const CString& volumeName,
                          const CString& objectName = CString())
{
    DesignerCall call{name, text, volumeName, objectName};
    call.context = context;
    call.value = value;
    call.save = save;
    call.listConnections = ToHostProc(listConnections);
    call.listTablesAndViews = ToHostProc(listTablesAndViews);
    call.getTableFields = ToHostProc(getTableFields);
    call.pickObject = ToHostProc(pickObject);
    call.getObjectName = ToHostProc(getObjectName);
    call.fetchMetadata = ToHostProc(fetchMetadata);
    return call;
}

} // namespace

int ShowDesignCodeTableDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                           SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                           ListTablesAndViewsProc /*unusedListTablesAndViews*/, PickObjectProc pickObject,
                           GetObjectNameProc getObjectName, GetDataViewColumnsProc getDataViewColumns,
                           FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& codeTableName,
                           bool alwaysSendId)
{
    AFX_MANAGE_STATE_GUARD();
    return RunDesigner(CodeViewCodeTable,
                       PickListCall(name, text, context, value, save, listConnections, pickObject, getObjectName,
                                    getDataViewColumns, fetchMetadata, volumeName, codeTableName, alwaysSendId));
}

int ShowDesignEasySearchDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                            SaveNamedDocumentProc save, ListDataConnectionsProc listConnections,
                            ListTablesAndViewsProc /*unusedListTablesAndViews*/, PickObjectProc pickObject,
                            GetObjectNameProc getObjectName, GetDataViewColumnsProc /*unusedGetDataViewColumns*/,
                            FetchMetadataXmlProc fetchMetadata, const CString& volumeName,
                            const CString& easySearchName, bool alwaysSendId)
{
    AFX_MANAGE_STATE_GUARD();
    return RunDesigner(CodeViewEasySearch,
                       PickListCall(name, text, context, value, save, listConnections, pickObject, getObjectName,
                                    nullptr, fetchMetadata, volumeName, easySearchName, alwaysSendId));
}

int ShowModuleDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                  SaveDocumentProc save, ListDataConnectionsProc listConnections,
                  ListTablesAndViewsProc listTablesAndViews, GetTableViewFieldsProc getTableFields,
                  PickObjectProc pickObject, GetObjectNameProc getObjectName, FetchMetadataXmlProc fetchMetadata,
                  GetReportParametersProc getReportParameters, const CString& volumeName)
{
    AFX_MANAGE_STATE_GUARD();
    DesignerCall call = DocumentCall(name, text, context, value, ToHostProc(save), listConnections, listTablesAndViews,
                                     nullptr, pickObject, getObjectName, fetchMetadata, volumeName);
    call.getTableFields = ToHostProc(getTableFields); // the record form
    call.getReportParameters = ToHostProc(getReportParameters);
    return RunDesigner(CodeViewModule, call);
}

int ShowWfCreatorDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                     SaveWorkflowDocumentProc save, ListDataConnectionsProc listConnections,
                     ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                     PickObjectProc pickObject, GetObjectNameProc getObjectName, FetchMetadataXmlProc fetchMetadata,
                     const CString& volumeName, const CString& registrationName)
{
    AFX_MANAGE_STATE_GUARD();
    return RunDesigner(CodeViewWfCreator, DocumentCall(name, text, context, value, ToHostProc(save), listConnections,
                                                       listTablesAndViews, getTableFields, pickObject, getObjectName,
                                                       fetchMetadata, volumeName, registrationName));
}

int ShowWfContentDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                     SaveWorkflowDocumentProc save, ListDataConnectionsProc listConnections,
                     ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                     PickObjectProc pickObject, GetObjectNameProc getObjectName, FetchMetadataXmlProc fetchMetadata,
                     const CString& volumeName)
{
    AFX_MANAGE_STATE_GUARD();
    return RunDesigner(CodeViewWfContent,
                       DocumentCall(name, text, context, value, ToHostProc(save), listConnections, listTablesAndViews,
                                    getTableFields, pickObject, getObjectName, fetchMetadata, volumeName));
}

int ShowWfProcessDlg(const CString& name, const std::string& text, HostContext context, HostValue value,
                     SaveWorkflowDocumentProc save, ListDataConnectionsProc listConnections,
                     ListTablesAndViewsProc listTablesAndViews, GetTableFieldsByTableProc getTableFields,
                     PickObjectProc pickObject, GetObjectNameProc getObjectName, FetchMetadataXmlProc fetchMetadata,
                     const CString& volumeName)
{
    AFX_MANAGE_STATE_GUARD();
    return RunDesigner(CodeViewWfProcess,
                       DocumentCall(name, text, context, value, ToHostProc(save), listConnections, listTablesAndViews,
                                    getTableFields, pickObject, getObjectName, fetchMetadata, volumeName));
}

int ShowCodeEditDlg(const CString& name, const std::string& text, int kind, HostContext context, HostValue value,
                    SaveDocumentProc save)
{
    AFX_MANAGE_STATE_GUARD();
    // A kind outside the table would open a view that can never save.
    const DesignerRun* run = FindRun(kind);
    if (!run)
        return 0;
    DesignerCall call{name, text};
    call.context = context;
    call.value = value;
    call.save = ToHostProc(save);
    return Guarded("ShowCodeEditDlg", [&] { return run->codeView(*run, call); });
}

int AutoCreateCodeTable(const CString& objectId, const CString& volumeName, const CString& codeTableName,
                        std::string& out)
{
    return Guarded("AutoCreateCodeTable",
                   [&] { return CreateCodeTableText(objectId, volumeName, codeTableName, out); });
}

int AutoCreateEasySearch(const CString& contextName, const CString& metadataId, HostContext context,
                         FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& easySearchName,
                         std::string& out)
{
    return Guarded("AutoCreateEasySearch", [&] {
        return CreateEasySearchText(contextName, metadataId, context, fetchMetadata, volumeName, easySearchName, out);
    });
}
