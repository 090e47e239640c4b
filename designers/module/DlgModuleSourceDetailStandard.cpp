#include "designers/module/DlgModuleSourceDetailStandard.h"

#include "designers/module/DlgModuleSourceUpdateButton.h"
#include "designers/module/DlgModuleSourceUserButtons.h"
#include "designers/module/ModuleDialogRules.h"
#include "designers/module/OperatorRules.h"
#include "frame/PageOperations.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

using Dlg = CDlgModuleSourceDetailStandard;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"",
    360,
    200,
    DialogKind::Child,
    {
        {ControlClass::Button, Dlg::IDC_ENABLE, L"启用页面操作功能", {10, 8, 120, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_UPDATE, L"修改操作", {24, 30, 80, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_UPDATE_SETTINGS, L"修改个性化设置...", {120, 28, 90, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_CUSTOM_BUTTONS, L"自定义操作设置...", {24, 50, 90, 14}, WS_TABSTOP},
        {ControlClass::Static, Dlg::IDC_NOTICE, L"", {10, 30, 340, 24}},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

const int kOperationControls[] = {Dlg::IDC_UPDATE, Dlg::IDC_UPDATE_SETTINGS, Dlg::IDC_CUSTOM_BUTTONS};

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleSourceDetailStandard, CDataCacheDialog)
ON_BN_CLICKED(CDlgModuleSourceDetailStandard::IDC_ENABLE, &CDlgModuleSourceDetailStandard::OnEnableClicked)
ON_BN_CLICKED(CDlgModuleSourceDetailStandard::IDC_UPDATE, &CDlgModuleSourceDetailStandard::OnUpdateClicked)
ON_BN_CLICKED(CDlgModuleSourceDetailStandard::IDC_UPDATE_SETTINGS, &CDlgModuleSourceDetailStandard::OnUpdateSettings)
ON_BN_CLICKED(CDlgModuleSourceDetailStandard::IDC_CUSTOM_BUTTONS, &CDlgModuleSourceDetailStandard::OnCustomButtons)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgModuleSourceDetailStandard::CDlgModuleSourceDetailStandard(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, nullptr, form)
{
}

CDlgModuleSourceDetailStandard::~CDlgModuleSourceDetailStandard() = default;

BOOL CDlgModuleSourceDetailStandard::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    Check(IDC_ENABLE, true);
    Check(IDC_UPDATE, true);
    Show(IDC_NOTICE, false);
    SetDlgItemText(IDC_NOTICE, LoadResString(IDS_PAGE_FORBIDDEN));
    return TRUE;
}

HBRUSH CDlgModuleSourceDetailStandard::OnCtlColor(CDC* dc, CWnd* control, UINT /*kind*/)
{
    if (control && control->GetDlgCtrlID() == IDC_NOTICE)
        dc->SetTextColor(RGB(255, 0, 0));
    return nullptr;
}

void CDlgModuleSourceDetailStandard::Show(int id, bool on)
{
    GetDlgItem(id)->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

void CDlgModuleSourceDetailStandard::Enable(int id, bool on)
{
    GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
}

void CDlgModuleSourceDetailStandard::RefreshPanel()
{
    if (!m_pForm || !GetSafeHwnd())
        return;
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    DevicesForm::CPageDetail& detail = *table.m_PcDetail;
    ParsePageOperations(table.GetDisablePage().str(), m_nListForbidden, m_nInsertForbidden, m_nUpdateForbidden,
                        m_nDetailForbidden, m_nDeleteForbidden);
    FollowOtherChanges();
    const bool allowed = m_nDetailForbidden == 0;
    Show(IDC_ENABLE, allowed);
    Check(IDC_ENABLE, detail.m_nOperatorsKind != kNoOperators);
    for (const int id : kOperationControls)
        Show(id, allowed && Checked(IDC_ENABLE));
    Show(IDC_NOTICE, !allowed);
    if (!allowed)
        return;

    Enable(IDC_UPDATE, true);
    if (m_nUpdateForbidden) {
        Check(IDC_UPDATE, false);
        Enable(IDC_UPDATE, false);
        Enable(IDC_UPDATE_SETTINGS, false);
    }
    const bool workflow = IsWorkflowMode(table);
    const int kind = m_pForm->m_nFormKind;
    // Records that open in a pop-up window leave the detail page nothing to
    // operate on.
    EnableWindow(workflow || (kind != DevicesForm::FormSingleTable && kind != DevicesForm::FormMasterOnly) ||
                         !table.m_PcList->m_bIsDialog
                     ? TRUE
                     : FALSE);
    // A forbidden update page shows its operator off; the model lost it
    // when the page was forbidden, so that looking changes nothing. The box
    // shows the operator also while the operations are off, so that
    // switching them on shows, and keeps, what the page has. Its settings
    // are those of an operator the page has: none while the box is clear.
    const bool update = detail.m_EditOperator.m_bEnabled && !m_nUpdateForbidden;
    Check(IDC_UPDATE, update);
    Enable(IDC_UPDATE_SETTINGS, update);
    if (detail.m_nOperatorsKind == kNoOperators) {
        Check(IDC_ENABLE, false);
        for (const int id : kOperationControls)
            Show(id, false);
        return;
    }
    Enable(IDC_ENABLE, true);
    if (workflow) {
        for (const int id : {IDC_ENABLE, IDC_UPDATE, IDC_UPDATE_SETTINGS, IDC_CUSTOM_BUTTONS}) {
            Show(id, true);
            Enable(id, false);
        }
        Check(IDC_ENABLE, true);
        Check(IDC_UPDATE, true);
    }
}

void CDlgModuleSourceDetailStandard::FollowOtherChanges()
{
    const DetailOperationValues now = DetailOperationValuesOf(*m_pForm);
    if (m_bTracking)
        RebaseDetailOperationValues(m_before, m_left, now);
    else
        m_before = now;
    m_left = now;
    m_bTracking = true;
}

void CDlgModuleSourceDetailStandard::SaveToModel()
{
    if (!m_pForm)
        return;
    FollowOtherChanges();
    SaveDetailOperations(*m_pForm, m_before, Checked(IDC_ENABLE), Checked(IDC_UPDATE));
    m_left = DetailOperationValuesOf(*m_pForm);
}

void CDlgModuleSourceDetailStandard::Changed()
{
    SaveToModel();
    MarkModified(TRUE, TRUE);
}

void CDlgModuleSourceDetailStandard::OnEnableClicked()
{
    if (!m_pForm)
        return;
    const bool on = Checked(IDC_ENABLE);
    // Operations switched on for a page that had none come with its update
    // operation, as a new page has it: a page shown with operations has one.
    // Switched off again, the page is as it was.
    FollowOtherChanges();
    const DevicesForm::CPageDetail& detail = *m_pForm->m_MainTable.m_PcDetail;
    if (m_before.kind == kNoOperators) {
        bool update = Checked(IDC_UPDATE);
        if (!on)
            update = m_before.update && !m_nUpdateForbidden;
        else if (!m_nUpdateForbidden && detail.m_vecCustomOperators.empty() && detail.m_nOtherOperators == 0)
            update = true;
        Check(IDC_UPDATE, update);
        Enable(IDC_UPDATE_SETTINGS, update);
    }
    for (const int id : kOperationControls)
        Show(id, on);
    Changed();
}

void CDlgModuleSourceDetailStandard::OnUpdateClicked()
{
    if (!m_pForm)
        return;
    // Clearing a box ticked since the detail set was stored without update
    // returns to that set: no change to refuse. (Operations switched on
    // since the page was stored without any keep an operation.)
    const bool asOpened = m_bTracking && !m_before.update && (m_before.kind != kNoOperators) == Checked(IDC_ENABLE);
    if (!Checked(IDC_UPDATE) && !asOpened && m_pForm->m_MainTable.m_PcDetail->m_vecCustomOperators.empty()) {
        Check(IDC_UPDATE, true);
        SystemMessageBox(this, LoadResString(IDS_ONE_OPERATION_REQUIRED), MB_OK | MB_ICONWARNING);
        return;
    }
    Enable(IDC_ENABLE, true);
    Enable(IDC_UPDATE_SETTINGS, Checked(IDC_UPDATE));
    Changed();
}

void CDlgModuleSourceDetailStandard::OnUpdateSettings()
{
    if (!m_pForm)
        return;
    // The dialog edits the update operator only (and writes it into the
    // form itself): only a change of it counts.
    const DevicesForm::CustomUrlSetting before = m_pForm->m_MainTable.m_PcDetail->m_EditOperator;
    CDlgModuleSourceUpdateButton dialog(this, m_pForm);
    if (dialog.DoModal() != IDOK)
        return;
    DevicesForm::CustomUrlSetting& update = m_pForm->m_MainTable.m_PcDetail->m_EditOperator;
    update = dialog.GetEditedForm()->m_MainTable.m_PcDetail->m_EditOperator;
    if (update != before)
        MarkModified(TRUE, TRUE);
}

void CDlgModuleSourceDetailStandard::OnCustomButtons()
{
    if (!m_pForm)
        return;
    DevicesForm::CPageDetail& detail = *m_pForm->m_MainTable.m_PcDetail;
    CDlgModuleSourceUserButtons dialog(this, m_pForm);
    dialog.m_vecOperators = detail.m_vecCustomOperators;
    dialog.m_strPage = L"Detail";
    dialog.m_bStandardOffered = Checked(IDC_UPDATE);
    if (dialog.DoModal() != IDOK)
        return;
    // The buttons are all the dialog edits: the page's operation kind stays.
    DevicesForm::CustomUrlSettingList& operators = m_pForm->m_MainTable.m_PcDetail->m_vecCustomOperators;
    if (operators == dialog.m_vecOperators)
        return;
    operators = dialog.m_vecOperators;
    MarkModified(TRUE, TRUE);
}
