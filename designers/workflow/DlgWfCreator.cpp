/*
 * Runs the modal designer window for a workflow-creator document and, on request, a code view
 * after it. RunWfCreatorDesigner opens the dialog; a timer then loads the document into the
 * process-wide form model, and only after that are the two tab pages created and bound to that
 * model. The pages and the connection combo write their values straight into the model, so a save
 * checks the model, has the document object turn it into text and passes that text on. Viewing the
 * source closes the dialog as cancelled and leaves the text in a member for the entry point to
 * show.
 */
#include "designers/workflow/DlgWfCreator.h"

#include "designers/common/OwnerReferences.h"
#include "designers/common/SavedTextReads.h"
#include "designers/workflow/WfCreatorChecks.h"
#include "designers/workflow/WfCreatorObject.h"
#include "designers/workflow/WorkflowSave.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/HostCallbacks.h"
#include "frame/HostRecord.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WfCreatorDesigner.h"
#include "frame/res/Resource.h"
#include "platform/controls/Waiting.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using Dlg = CDlgWfCreator;

namespace {

constexpr UINT_PTR kLoadTimer = 1;

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"创建工作流",
    420,
    300,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"数据连接:", {7, 9, 40, 8}},
        {ControlClass::ComboBox,
         Dlg::IDC_CONNECTIONS,
         L"",
         {50, 7, 150, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Tab, Dlg::IDC_TABS, L"", {7, 26, 406, 250}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_VIEW_SOURCE, L"查看源码", {7, 281, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {253, 281, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {308, 281, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_APPLY_CHANGES, L"应用", {363, 281, 50, 14}, WS_DISABLED | WS_TABSTOP},
    }};
// Static objects of one file are constructed in the order they are defined, so the template above
// is complete when it is registered here.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgWfCreator, CDataCacheDialog)
ON_WM_TIMER()
ON_BN_CLICKED(IDC_APPLY_CHANGES, &CDlgWfCreator::OnApply)
ON_BN_CLICKED(CDlgWfCreator::IDC_VIEW_SOURCE, &CDlgWfCreator::OnViewSource)
ON_NOTIFY(TCN_SELCHANGE, CDlgWfCreator::IDC_TABS, &CDlgWfCreator::OnTabChanged)
ON_CBN_SELCHANGE(CDlgWfCreator::IDC_CONNECTIONS, &CDlgWfCreator::OnConnectionChanged)
END_MESSAGE_MAP()

CDlgWfCreator::CDlgWfCreator() : CDataCacheDialog(IDD, nullptr) {}

CDlgWfCreator::~CDlgWfCreator() = default;

void CDlgWfCreator::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TABS, m_tab);
    DDX_Control(dx, IDC_CONNECTIONS, m_comboConnections);
}

BOOL CDlgWfCreator::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    // The document loads once the window is up, under the busy indicator.
    SetTimer(kLoadTimer, 0);
    return TRUE;
}

void CDlgWfCreator::OnTimer(UINT_PTR id)
{
    // Timers other than the load timer belong to the base class.
    if (id != kLoadTimer) {
        CDataCacheDialog::OnTimer(id);
        return;
    }
    // A window timer repeats until it is killed. It is stopped before loading, because the message
    // boxes and the modal code view in LoadDocument process messages and a further tick could
    // start a second load.
    KillTimer(kLoadTimer);
    LoadDocument();
}

void CDlgWfCreator::LoadDocument()
{
    CWaiting waiting(this, 1, true);
    waiting.SetLabelCaption(L"正在执行数据初始化...");
    CWfCreatorObject& object = *GetWfCreatorObject();
    const bool loaded = object.Load();
    if (!loaded || object.m_bUnsupportedNodes) {
        // The text goes to the code view, where the user may mend and save
        // it: an unreadable one (Load said so), or one whose main table the
        // designer cannot show.
        if (loaded)
            SystemMessageBox(this, L"表单内有设计器未实现节点。", MB_ICONINFORMATION);
        CDlgViewCodeMode view;
        view.SetMode(CodeViewWfCreator);
        view.SetTitle(m_strTitle);
        view.ShowXml(object.m_strXml);
        // The dialog itself ends as cancelled below, so an OK in the code view is remembered here;
        // RunWfCreatorDesigner counts it as a save.
        m_bSavedInCodeView = view.DoModal() == IDOK;
        waiting.Close();
        EndDialog(IDCANCEL);
        return;
    }
    // Loading replaced the process-wide model.
    SetEditedForm(GetDevicesForm());
    waiting.SetLabelCaption(L"正在执行窗体初始化...");
    // Must follow SetEditedForm: CreatePages hands m_pForm to both pages, and they would otherwise
    // edit a model that loading has replaced.
    CreatePages();
    waiting.SetLabelCaption(L"正在执行应用数据操作...");
    UpdateControls();
    waiting.Close();
    // A model that asks to be saved starts out as changed, though the user has edited nothing yet.
    MarkModified(TRUE, m_pForm->m_bNeedsSave);
}

void CDlgWfCreator::CreatePages()
{
    // The combo is filled first, because UpdateControls later looks for the document's connection
    // among its entries.
    ListConnections();
    m_tab.InsertItem(TabBusinessTables, L"业务表设置");
    m_tab.InsertItem(TabVariables, L"变量设置");
    // Set before Create, since the page's OnInitDialog binds its control object to m_pForm while
    // the window is being created.
    m_pageContent.SetEditedForm(m_pForm);
    m_pageContent.Create(DialogId(CDlgWfCreatorContent::IDD), &m_tab);
    m_pageContent.ShowWindow(SW_SHOW);
    m_pageVariable.SetEditedForm(m_pForm);
    m_pageVariable.Create(DialogId(CDlgWfCreatorVariable::IDD), &m_tab);
    m_pageVariable.SetDocumentKind(CDlgWfCreatorVariable::KindWfCreator);
    m_pageVariable.ShowWindow(SW_HIDE);

    CRect client;
    m_tab.GetClientRect(&client);
    // Leaves room for the tab header and the border. With a 600 by 400 client area and a header of
    // 20, the variable page gets (2, 24, 596, 398), and the content page, trimmed further below,
    // (2, 24, 592, 396).
    CRect area(client.left + 2, client.top + m_tab.GetHeaderHeight() + 4, client.right - 4, client.bottom - 2);
    m_pageVariable.MoveWindow(&area);
    area.right -= 4;
    area.bottom -= 2;
    m_pageContent.MoveWindow(&area);
    GetDlgItem(IDC_APPLY_CHANGES)->EnableWindow(FALSE);
}

void CDlgWfCreator::ListConnections()
{
    const CWfCreatorObject& object = *GetWfCreatorObject();
    const auto list = DevicesForm::HostProcAs<ListDataConnectionsProc>(object.m_pfnListDataConnections);
    // Without a host context or a listing callback the combo is left empty and no message is
    // shown.
    if (!object.m_pHostContext || !list)
        return;
    CString error;
    bool refresh = false;
    m_connections.RemoveAll();
    if (!list(object.m_pHostContext, m_connections, error, &refresh)) {
        SystemMessageBox(this, LoadResString(IDS_LIST_CONNECTIONS_FAILED) + L"\n" + error, MB_OK | MB_ICONERROR);
        return;
    }
    // Reached only after a successful listing; a failed one returns above with the combo
    // untouched.
    m_comboConnections.ResetContent();
    for (int index = 0; index < m_connections.GetCount(); ++index) {
        const CHostRecord* record = m_connections.GetAt(index);
        const int item = m_comboConnections.AddString(GetRecordCaption(record));
        // The entry shows the caption but carries the record's name, which is what
        // SelectConnection and OnConnectionChanged work with.
        m_comboConnections.SetItemDataText(item, GetRecordName(record));
    }
}

void CDlgWfCreator::UpdateControls()
{
    // The variable page is left out, as ShowTab refreshes it when its tab is chosen.
    m_pageContent.UpdateControls();
    SelectConnection();
}

void CDlgWfCreator::SelectConnection()
{
    const CString prefix = GetWfCreatorObject()->m_strKnVolumeName;
    m_connectionRead.ShowStored(
        m_comboConnections, IDC_CONNECTIONS, m_pForm->m_MainTable.m_strContext,
        [this, &prefix](const CString& context) {
            // Stays -1 when no listed connection fits the stored key.
            int chosen = -1;
            for (int item = 0; item < m_comboConnections.GetCount(); ++item) {
                if (ContextNamesConnection(context, prefix, m_comboConnections.GetItemDataText(item)))
                    chosen = item; // the last that matches
            }
            return chosen;
        });
}

void CDlgWfCreator::OnConnectionChanged()
{
    // With no entry selected this is negative, and the stored key is left alone.
    const int item = m_comboConnections.GetCurSel();
    if (item < 0)
        return;
    // Written without marking the document modified. A connection chosen
    // back is written with the key as read, whatever its owner.
    const CString* read = m_connectionRead.ReadValue(IDC_CONNECTIONS);
    const CString name = m_comboConnections.GetItemDataText(item);
    // Without a value as read, ReferenceKey starts from an empty text. The key built here is only
    // passed to Picked along with the entry; what Picked returns is what the model stores.
    m_pForm->m_MainTable.m_strContext =
        m_connectionRead.Picked(IDC_CONNECTIONS, item,
                                CString(ReferenceKey(read ? read->str() : std::wstring(), name.str(),
                                                     GetWfCreatorObject()->m_strKnVolumeName)));
}

void CDlgWfCreator::ShowTab(int tab)
{
    // Selecting a tab from code sends no TCN_SELCHANGE, so CheckData relies on this method to
    // switch the pages as well. Coming from OnTabChanged it merely selects the current tab again.
    m_tab.SetCurSel(tab);
    if (tab == TabBusinessTables) {
        m_pageContent.ShowWindow(SW_SHOW);
        m_pageVariable.ShowWindow(SW_HIDE);
        // The page shown reads the model again, so it also picks up what was changed elsewhere
        // since it was last visible.
        m_pageContent.UpdateControls();
    } else {
        m_pageContent.ShowWindow(SW_HIDE);
        m_pageVariable.ShowWindow(SW_SHOW);
        m_pageVariable.UpdateControls();
    }
}

void CDlgWfCreator::OnTabChanged(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    ShowTab(m_tab.GetCurSel());
}

bool CDlgWfCreator::CheckData()
{
    CreatorCheckFailure failure;
    if (CheckCreatorModel(*m_pForm, failure))
        return true;
    SystemMessageBox(this, failure.message, MB_OK | MB_ICONWARNING);
    // Brings the user to the place of the problem: the connection list drops down, or the tab in
    // question comes to the front.
    switch (failure.place) {
    case CreatorCheckPlace::Connection:
        m_comboConnections.ShowDropDown(TRUE);
        break;
    case CreatorCheckPlace::BusinessTables:
        ShowTab(TabBusinessTables);
        break;
    case CreatorCheckPlace::Variables:
        ShowTab(TabVariables);
        break;
    // Detail tables are edited in a dialog opened from the business-table page, so the message has
    // to do alone.
    case CreatorCheckPlace::DetailTables:
        break;
    }
    return false;
}

int CDlgWfCreator::SaveDocument()
{
    // A failed check gives 0, which OnOK and OnApply both take as not saved.
    if (!CheckData())
        return 0;
    CWfCreatorObject& object = *GetWfCreatorObject();
    return SaveWorkflowText(this, object, object.Save(), WorkflowSaveCreator);
}

void CDlgWfCreator::OnOK()
{
    // Zero or a negative result keeps the window open with the edits still in the model.
    if (SaveDocument() <= 0)
        return;
    // Runs after the text has been handed over, so it has no influence on what was saved.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDlgWfCreator::OnApply()
{
    if (SaveDocument() >= 1)
        ClearModifiedMark(this);
}

void CDlgWfCreator::OnViewSource()
{
    if (!CheckData())
        return;
    // The text is written while the model is known to pass the checks, and kept because the code
    // view opens only after this window has closed.
    m_strViewXml = GetWfCreatorObject()->Save();
    m_bViewSource = true;
    // Nothing was handed to the host, hence the cancel result; m_bViewSource tells this case from
    // a plain cancel.
    EndDialog(IDCANCEL);
}

void CDlgWfCreator::OnCancel()
{
    // Closes without asking, also with unsaved changes.
    EndDialog(IDCANCEL);
}

// Gives 1 after an OK in the designer or in either code view, and 0 when the last window is left
// any other way.
int RunWfCreatorDesigner(const CString& title)
{
    CDlgWfCreator dialog;
    dialog.SetTitle(title);
    if (dialog.DoModal() == IDOK || dialog.WasSavedInCodeView())
        return 1;
    if (!dialog.IsViewSource())
        return 0;
    CDlgViewCodeMode view;
    view.SetMode(CodeViewWfCreator);
    view.SetTitle(title);
    view.SetXml(dialog.GetXmlText());
    // Only this view is given the read-back check; the one LoadDocument opens for a document the
    // designer cannot show gets none.
    view.CheckReadsBack(ReadsBackAs(SavedKind::WfCreator));
    return view.DoModal() == IDOK ? 1 : 0;
}
