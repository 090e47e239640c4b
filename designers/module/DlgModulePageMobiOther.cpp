/*
 * Edits the mobile list's no-data caption and its scripts in a modal dialog. Typing goes straight
 * into the form this dialog holds, and the list page copies that form over its own only after OK,
 * then reloads its controls from it.
 */
#include "designers/module/DlgModulePageMobiOther.h"

#include "designers/module/DlgModuleUserScripts.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

BEGIN_MESSAGE_MAP(CDlgModulePageMobiOther, CDataCacheDialog)
ON_EN_CHANGE(IDC_MOBILE_OTHER_NO_DATA, &CDlgModulePageMobiOther::OnNoDataChanged)
ON_BN_CLICKED(IDC_MOBILE_OTHER_SCRIPTS, &CDlgModulePageMobiOther::OnScripts)
END_MESSAGE_MAP()

namespace {

const DialogTemplate kTemplate{
    IDD_MODULE_PAGE_MOBILE_OTHER,
    L"其他设置",
    240,
    90,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"无数据提示:", {10, 14, 50, 8}},
        {ControlClass::Edit, IDC_MOBILE_OTHER_NO_DATA, L"", {62, 12, 168, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_MOBILE_OTHER_SCRIPTS, L"自定义脚本设置...", {10, 36, 80, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {126, 68, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {180, 68, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModulePageMobiOther::CDlgModulePageMobiOther(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_PAGE_MOBILE_OTHER.value, parent, form, true)
{
}

void CDlgModulePageMobiOther::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_MOBILE_OTHER_NO_DATA, m_strNoData);
}

BOOL CDlgModulePageMobiOther::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_strNoData = m_pForm->m_MainTable.m_MobileList->GetNoDataCaption();
    UpdateData(FALSE);
    // Raised only after the fill: a change notice from it would otherwise store the caption just
    // shown as if it had been typed.
    m_bReady = true;
    return TRUE;
}

void CDlgModulePageMobiOther::OnNoDataChanged()
{
    if (!m_bReady)
        return;
    // The document is not marked here: the list page does that after OK, so a caption typed and
    // then cancelled leaves no mark.
    UpdateData(TRUE);
    m_pForm->m_MainTable.m_MobileList->SetNoDataCaption(m_strNoData);
}

void CDlgModulePageMobiOther::OnScripts()
{
    // Marked before the script editor opens, without waiting for this dialog's OK.
    MarkModified(TRUE, TRUE);
    CDlgModuleUserScripts::Edit(this, m_pForm, m_pForm->m_MainTable.m_MobileList->m_vecScripts);
}
