/*
 * Edits the workflow switch, the master-only switch and the pages and operations a form forbids.
 * OnInitDialog copies the form's state into the members behind the check boxes, the click handlers
 * keep dependent boxes in step, and OnOK checks and stores the forbidden pages. The workflow and
 * master-only choices are not written to the form here; they stay in m_bStartWorkflow and
 * m_bMasterOnly. m_nDetailChosen keeps the user's own tick for the detail page while the workflow
 * holds that box clear.
 */
#include "designers/module/DlgModuleOther.h"

#include "designers/module/DataSourceEdits.h"
#include "designers/module/OperatorRules.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_WORKFLOW = 2009,
    IDC_MASTER_ONLY = 2010,
    IDC_FORBID_LIST = 2037,
    IDC_FORBID_INSERT = 2206,
    IDC_FORBID_UPDATE = 2013,
    IDC_FORBID_DETAIL = 2014,
    IDC_FORBID_DELETE = 2015,
};

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// The choice a detail page chosen under a workflow is kept from.
const CString kWorkflowShown = L"workflow";

const DialogTemplate kTemplate{
    DialogId(CDlgModuleOther::IDD),
    L"其他设置",
    309,
    176,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_WORKFLOW, L"启动工作流", {14, 12, 120, 10}, kCheck},
        {ControlClass::Button, IDC_MASTER_ONLY, L"新建、修改页面只允许编辑主表", {14, 30, 200, 10}, kCheck},
        {ControlClass::Static, IDC_STATIC, L"禁止访问页面或操作：", {14, 52, 120, 8}},
        {ControlClass::Button, IDC_FORBID_LIST, L"列表页面", {24, 68, 60, 10}, kCheck},
        {ControlClass::Button, IDC_FORBID_INSERT, L"新增页面", {90, 68, 60, 10}, kCheck},
        {ControlClass::Button, IDC_FORBID_UPDATE, L"修改页面", {156, 68, 60, 10}, kCheck},
        {ControlClass::Button, IDC_FORBID_DETAIL, L"详情页面", {222, 68, 60, 10}, kCheck},
        {ControlClass::Button, IDC_FORBID_DELETE, L"删除", {24, 86, 60, 10}, kCheck},
        {ControlClass::Button, IDOK, L"确定", {195, 155, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {249, 155, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleOther, CDataCacheDialog)
ON_BN_CLICKED(IDC_WORKFLOW, &CDlgModuleOther::OnWorkflowClicked)
ON_BN_CLICKED(IDC_MASTER_ONLY, &CDlgModuleOther::OnMasterOnlyClicked)
ON_BN_CLICKED(IDC_FORBID_LIST, &CDlgModuleOther::OnPageClicked)
ON_BN_CLICKED(IDC_FORBID_INSERT, &CDlgModuleOther::OnPageClicked)
ON_BN_CLICKED(IDC_FORBID_UPDATE, &CDlgModuleOther::OnPageClicked)
ON_BN_CLICKED(IDC_FORBID_DETAIL, &CDlgModuleOther::OnPageClicked)
ON_BN_CLICKED(IDC_FORBID_DELETE, &CDlgModuleOther::OnPageClicked)
END_MESSAGE_MAP()

CDlgModuleOther::CDlgModuleOther(CWnd* parent, DevicesForm::CDevicesForm* form, ResetRecords* records)
    : CDataCacheDialog(IDD, parent, form), m_pRecords(records)
{
}

CDlgModuleOther::~CDlgModuleOther() = default;

void CDlgModuleOther::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_WORKFLOW, m_nWorkflow);
    DDX_Check(dx, IDC_MASTER_ONLY, m_nMasterOnly);
    DDX_Check(dx, IDC_FORBID_LIST, m_nList);
    DDX_Check(dx, IDC_FORBID_INSERT, m_nInsert);
    DDX_Check(dx, IDC_FORBID_UPDATE, m_nUpdate);
    DDX_Check(dx, IDC_FORBID_DETAIL, m_nDetail);
    DDX_Check(dx, IDC_FORBID_DELETE, m_nDelete);
}

BOOL CDlgModuleOther::OnInitDialog()
{
    m_bReady = false;
    // The base call already shows the members once, before they are filled below. The
    // UpdateData(FALSE) near the end brings the real values to the boxes.
    CDataCacheDialog::OnInitDialog();
    const int kind = m_pForm->m_nFormKind;
    GetDlgItem(IDC_MASTER_ONLY)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_WORKFLOW)->ShowWindow(kind == DevicesForm::FormTree ? SW_HIDE : SW_SHOW);
    const DevicesForm::CTable& table = m_pForm->m_MainTable;
    // The workflow counts as started only when the list and the detail page both use workflow
    // operations; one of them alone leaves the box clear.
    m_bStartWorkflow = table.m_PcList->m_nOperatorsKind == DevicesForm::ListWorkflowOperations &&
                       table.m_PcDetail->m_nOperatorsKind == DevicesForm::DetailWorkflowOperations;
    m_nWorkflow = m_bStartWorkflow;
    if (kind == DevicesForm::FormMasterDetail || kind == DevicesForm::FormMasterOnly)
        GetDlgItem(IDC_MASTER_ONLY)->ShowWindow(SW_SHOW);
    // A master-only form forces the flag on. For other kinds m_bMasterOnly keeps the value it had
    // before the dialog opened.
    if (kind == DevicesForm::FormMasterOnly)
        m_bMasterOnly = true;
    m_nMasterOnly = m_bMasterOnly;
    // A stored "Detail" is shown even while the workflow is on.
    const ForbiddenPages pages = ForbiddenPagesFromText(table.GetDisablePage());
    m_nList = pages.list;
    m_nInsert = pages.insert;
    m_nUpdate = pages.update;
    m_nDetail = pages.detail;
    m_nDelete = pages.del;
    m_pRecords = m_pRecords ? RunResetRecords() : nullptr; // this dialog's opening: the run's only at OK
    // With the workflow on, the stored pages need not show the user's own choice for the detail
    // page, so a remembered one takes precedence. Example: Detail is ticked, then the workflow,
    // then OK; OnOK records 1. If the workflow is on at the next opening, that 1 is found here,
    // and unticking the workflow ticks Detail again.
    const int* remembered =
        m_bStartWorkflow && m_pRecords
            ? m_pRecords->TakenFrom<int>(ResetKind::DetailChosen, m_pForm->m_MainTable, kWorkflowShown)
            : nullptr;
    m_nDetailChosen = remembered ? *remembered : m_nDetail;
    // Only the enabling is adjusted here. FollowWorkflow would also clear m_nDetail and so hide a
    // stored tick.
    EnableDetail();
    if (!PagesEditable()) {
        for (const int box :
             {IDC_FORBID_LIST, IDC_FORBID_INSERT, IDC_FORBID_UPDATE, IDC_FORBID_DETAIL, IDC_FORBID_DELETE})
            GetDlgItem(box)->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
    m_bReady = true;
    return TRUE;
}

bool CDlgModuleOther::PagesEditable() const
{
    return m_pForm->m_nFormKind != DevicesForm::FormTree;
}

void CDlgModuleOther::EnableDetail()
{
    GetDlgItem(IDC_FORBID_DETAIL)->EnableWindow(m_nWorkflow == 0 && PagesEditable());
}

void CDlgModuleOther::FollowWorkflow()
{
    EnableDetail();
    // With m_nDetailChosen 1, ticking the workflow shows 0 and unticking it shows 1 again.
    m_nDetail = m_nWorkflow != 0 ? 0 : m_nDetailChosen;
}

void CDlgModuleOther::OnWorkflowClicked()
{
    if (!m_bReady)
        return;
    // m_nWorkflow still holds the state before the click, and FollowWorkflow decides by it, so the
    // boxes are read first.
    UpdateData(TRUE);
    m_bStartWorkflow = m_nWorkflow != 0;
    FollowWorkflow();
    UpdateData(FALSE);
}

void CDlgModuleOther::OnMasterOnlyClicked()
{
    if (!m_bReady)
        return;
    UpdateData(TRUE);
    m_bMasterOnly = m_nMasterOnly != 0;
}

void CDlgModuleOther::OnPageClicked()
{
    UpdateData(TRUE);
    // While the workflow is on, m_nDetail may be the cleared value of FollowWorkflow. A click on
    // another page must not overwrite the remembered choice with it.
    if (m_nWorkflow == 0)
        m_nDetailChosen = m_nDetail;
}

void CDlgModuleOther::OnOK()
{
    UpdateData(TRUE);
    // A tree form closes with IDOK without touching its forbidden pages or the remembered choice.
    if (!PagesEditable()) {
        EndDialog(IDOK);
        return;
    }
    // Delete does not count here: all four pages together are refused, while three of them plus
    // Delete pass on to the next check.
    if (m_nList && m_nInsert && m_nUpdate && m_nDetail) {
        SystemMessageBox(this, L"列表页面、新增页面、修改页面和详情页面不允许同时勾选。", MB_ICONINFORMATION);
        return;
    }
    // The values go by position, so they must follow the member order of ForbiddenPages, which
    // differs from the order of the boxes on screen.
    const ForbiddenPages pages{m_nInsert != 0, m_nUpdate != 0, m_nDetail != 0, m_nList != 0, m_nDelete != 0};
    const CString refused = CheckForbiddenOperations(m_pForm->m_MainTable, pages);
    // Both refusals return before anything is stored, so the form is unchanged and the dialog
    // stays open for a correction.
    if (!refused.IsEmpty()) {
        SystemMessageBox(this, refused, MB_OK | MB_ICONWARNING);
        return;
    }
    m_bPagesChanged = SetForbiddenPages(m_pForm->m_MainTable, pages, false);
    // The old record is dropped with the workflow off as well, so that an outdated choice cannot
    // return at a later opening. Without records nothing is remembered.
    if (m_pRecords) {
        // While the workflow shows the detail page allowed, the run keeps
        // what the user chose for it.
        m_pRecords->Forget(ResetKind::DetailChosen, m_pForm->m_MainTable);
        if (m_nWorkflow != 0)
            m_pRecords->Take(ResetKind::DetailChosen, m_pForm->m_MainTable, kWorkflowShown, m_nDetailChosen);
    }
    EndDialog(IDOK);
}
