/*
 * Runs the three tab pages over one form and moves the document between the text, the form and the
 * host. OnInitDialog builds the pages empty and starts a timer; LoadDocument then reads the text
 * and fills the visible page, and ShowPage refills a page each time it is shown. OK, Apply and the
 * source view pass CheckData before Save makes the text. The caller learns the outcome from the
 * dialog result together with m_bViewSource, m_bWroteText and m_bSaved.
 */
#include "designers/workflow/DlgWKFProcess.h"

#include "designers/workflow/WfProcessObject.h"
#include "designers/workflow/WfTaskShared.h"
#include "designers/workflow/WorkflowSave.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/controls/Waiting.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

using Dlg = CDlgWKFProcess;

constexpr UINT_PTR kLoadTimer = 0;

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"新建任务编辑内容配置",
    414,
    286,
    DialogKind::Popup,
    {
        {ControlClass::Tab, Dlg::IDC_TABS, L"", {7, 7, 400, 252}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_VIEW_SOURCE, L"查看源码", {7, 265, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {249, 265, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {303, 265, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_APPLY_CHANGES, L"应用", {357, 265, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CString CheckWorkflowVariables(const DevicesForm::NamedValueList& variables)
{
    // Entries are tested in order and each name only against later ones. With a=1, a=2 and a third
    // without a name, the duplicate is reported at entry 0 before the missing name is reached.
    for (size_t i = 0; i < variables.size(); ++i) {
        if (variables[i].Name.IsEmpty())
            return L"名称不能为空！";
        if (variables[i].Value.IsEmpty())
            return L"值不能为空！";
        for (size_t j = i + 1; j < variables.size(); ++j) {
            if (variables[j].Name == variables[i].Name)
                return L"变量名称不能相同！";
        }
    }
    return CString();
}

BEGIN_MESSAGE_MAP(CDlgWKFProcess, CDataCacheDialog)
ON_WM_TIMER()
ON_NOTIFY(TCN_SELCHANGE, IDC_TABS, &CDlgWKFProcess::OnTabChanged)
ON_BN_CLICKED(IDC_APPLY_CHANGES, &CDlgWKFProcess::OnApply)
ON_BN_CLICKED(IDC_VIEW_SOURCE, &CDlgWKFProcess::OnViewSource)
END_MESSAGE_MAP()

CDlgWKFProcess::CDlgWKFProcess() : CDataCacheDialog(IDD, nullptr) {}

// Defined here, where CWaiting is complete: the header only declares the class, and unique_ptr
// needs the full type to delete it.
CDlgWKFProcess::~CDlgWKFProcess() = default;

void CDlgWKFProcess::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TABS, m_tab);
}

BOOL CDlgWKFProcess::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    // The insert positions have to match the Page values, because the tab index is used as a page
    // number.
    m_tab.InsertItem(PageBusinessTables, LoadResString(IDS_TAB_BUSINESS_TABLES));
    m_tab.InsertItem(PageAddedInfo, LoadResString(IDS_TAB_ADDED_INFO));
    m_tab.InsertItem(PageVariables, LoadResString(IDS_TAB_VARIABLES));
    m_tab.SetCurSel(PageBusinessTables);
    CRect page;
    m_tab.GetClientRect(&page);
    CRect item;
    // Needs a tab to measure, so it follows the inserts. A tab 20 high moves the page top down by
    // 24; the coordinates are the tab control's own, as the pages are its children.
    m_tab.GetItemRect(0, &item);
    page.left += 2;
    page.top += item.Height() + 4;
    page.right -= 4;
    page.bottom -= 2;
    m_pageTables.Create(DialogId(CDlgWKFProcBusinessTable::IDD), &m_tab);
    m_pageTables.MoveWindow(&page);
    m_pageTables.ShowWindow(SW_SHOW);
    m_pageAddedInfo.Create(DialogId(CDlgWKFProcAddInfo::IDD), &m_tab);
    m_pageAddedInfo.MoveWindow(&page);
    m_pageAddedInfo.ShowWindow(SW_HIDE);
    m_pageVariables.Create(DialogId(CDlgWfCreatorVariable::IDD), &m_tab);
    m_pageVariables.MoveWindow(&page);
    m_pageVariables.ShowWindow(SW_HIDE);
    m_pageVariables.SetDocumentKind(CDlgWfCreatorVariable::KindWfProcess);
    GetDlgItem(IDC_APPLY_CHANGES)->EnableWindow(FALSE);
    SetTimer(kLoadTimer, 10);
    EnableTabTexture(this);
    return TRUE;
}

void CDlgWKFProcess::OnTimer(UINT_PTR id)
{
    if (id == kLoadTimer)
        LoadDocument();
    CDataCacheDialog::OnTimer(id);
}

void CDlgWKFProcess::LoadDocument()
{
    // A timer repeats until it is killed; stopping it first keeps a slow load from being started a
    // second time.
    KillTimer(kLoadTimer);
    CWfProcessObject* document = GetWfProcessObject();
    m_pWaiting = std::make_unique<CWaiting>(this);
    m_pWaiting->SetLabelCaption(L"正在加载数据...");
    if (!document->Load()) {
        // The reader refused the text (and said so): the code view shows it
        // instead of a part of it that the next save would keep.
        m_pWaiting.reset();
        // m_bWroteText stays false here, which tells this text apart from one made by
        // OnViewSource.
        m_strXml = document->m_strXml;
        m_bViewSource = true;
        EndDialog(IDCANCEL);
        return;
    }
    m_pWaiting->SetLabelCaption(L"正在解析并应用数据...");
    RefreshPage(m_tab.GetCurSel());
    m_pWaiting->Close();
    m_pWaiting.reset();
    MarkModified(TRUE, m_pForm->m_bNeedsSave);
}

void CDlgWKFProcess::RefreshPage(int page)
{
    switch (page) {
    case PageBusinessTables:
        m_pageTables.Refresh();
        break;
    case PageAddedInfo:
        m_pageAddedInfo.Refresh();
        break;
    case PageVariables:
        m_pageVariables.UpdateControls();
        break;
    default:
        break;
    }
}

void CDlgWKFProcess::ShowPage(int page)
{
    // Same order as the Page values, since page indexes this array and has to lie in 0 to 2.
    CWnd* pages[] = {&m_pageTables, &m_pageAddedInfo, &m_pageVariables};
    for (CWnd* window : pages) {
        if (window && window->GetSafeHwnd())
            window->ShowWindow(SW_HIDE);
    }
    // Does not send TCN_SELCHANGE, so a call from OnTabChanged does not come back here.
    m_tab.SetCurSel(page);
    if (CWnd* shown = pages[page]; shown && shown->GetSafeHwnd())
        shown->ShowWindow(SW_SHOW);
    RefreshPage(page);
}

void CDlgWKFProcess::OnTabChanged(NMHDR* /*header*/, LRESULT* result)
{
    ShowPage(m_tab.GetCurSel());
    *result = 0;
}

bool CDlgWKFProcess::CheckData()
{
    // Every added-info table is checked, shown or not: one without values
    // would be written as an empty record that no reader takes back.
    if (!CheckAddedInfoValues(this, *m_pForm)) {
        ShowPage(PageAddedInfo);
        return false;
    }
    const CString problem = CheckWorkflowVariables(m_pForm->m_vecVariables);
    if (!problem.IsEmpty()) {
        ShowPage(PageVariables);
        SystemMessageBox(this, problem, MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void CDlgWKFProcess::OnOK()
{
    if (!CheckData())
        return;
    const std::string text = GetWfProcessObject()->Save();
    // A refused save keeps the edits: closing now would drop what the host
    // did not keep.
    const int result = SaveWorkflowText(this, *GetWfProcessObject(), text, WorkflowSaveProcess);
    // Below 0 the dialog stays open; 0 closes it with m_bSaved false, and above 0 with m_bSaved
    // true.
    if (result < 0)
        return;
    m_strXml = text;
    m_bSaved = result > 0;
    EndDialog(IDOK);
}

void CDlgWKFProcess::OnApply()
{
    if (!CheckData())
        return;
    // A result of 0 leaves the modified mark standing, since only 1 or more means the host kept
    // the document.
    if (SaveWorkflowText(this, *GetWfProcessObject(), GetWfProcessObject()->Save(), WorkflowSaveProcess) >= 1)
        ClearModifiedMark(this);
}

void CDlgWKFProcess::OnViewSource()
{
    if (!CheckData())
        return;
    // Ends with IDCANCEL although a text is delivered: nothing goes to the host here, and the two
    // flags tell the caller to take m_strXml.
    m_strXml = GetWfProcessObject()->Save();
    m_bViewSource = true;
    m_bWroteText = true;
    EndDialog(IDCANCEL);
}
