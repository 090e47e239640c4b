/*
 * Shows a link address with its two option flags and writes user changes straight into the value
 * behind m_pValue. The owner must keep that value alive while the page is in use, and must set it
 * and the visibility of the expression controls before LoadSettings. The address can change by
 * typing or through the expression editor; m_bLoading keeps the page's own writes to the box apart
 * from typing.
 */
#include "designers/metadata/DlgCustomUrlCustom.h"

#include "designers/metadata/CustomUrlEdits.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_SQL_INJECT = 2010, IDC_ADDRESS = 2228, IDC_FORMULA = 4008, IDC_NEED_PARSE = 5073 };

const DialogTemplate kTemplate{
    DialogId(CDlgCustomUrlCustom::IDD),
    L"",
    330,
    170,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"链接地址：", {8, 6, 60, 8}},
        {ControlClass::Edit,
         IDC_ADDRESS,
         L"",
         {8, 18, 314, 110},
         WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_FORMULA, L"公式...", {272, 134, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_NEED_PARSE, L"表达式解析", {8, 136, 70, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_SQL_INJECT, L"防止SQL注入", {84, 136, 70, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgCustomUrlCustom, CDataCacheDialog)
ON_EN_CHANGE(IDC_ADDRESS, &CDlgCustomUrlCustom::OnAddressChanged)
ON_BN_CLICKED(IDC_NEED_PARSE, &CDlgCustomUrlCustom::OnNeedParseClicked)
ON_BN_CLICKED(IDC_SQL_INJECT, &CDlgCustomUrlCustom::OnSqlInjectClicked)
ON_BN_CLICKED(IDC_FORMULA, &CDlgCustomUrlCustom::OnFormula)
END_MESSAGE_MAP()

CDlgCustomUrlCustom::CDlgCustomUrlCustom() : CDataCacheDialog(IDD, nullptr) {}

CDlgCustomUrlCustom::~CDlgCustomUrlCustom() = default;

BOOL CDlgCustomUrlCustom::OnInitDialog()
{
    // No values are filled in here, so the owner may create the page first and call SetValue
    // later.
    CDataCacheDialog::OnInitDialog();
    return TRUE;
}

void CDlgCustomUrlCustom::LoadSettings()
{
    if (!m_pValue || !GetSafeHwnd())
        return;
    // While this is set, OnAddressChanged ignores the box, so text put there by the page is not
    // read back as an edit.
    m_bLoading = true;
    SetDlgItemText(IDC_ADDRESS, m_pValue->Text);
    m_bLoading = false;
    CheckDlgButton(IDC_NEED_PARSE, m_pValue->NeedParse ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SQL_INJECT, m_pValue->SQLInject ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_pValue->NeedParse);
    // Hiding leaves the flags in the value as they are; visibility and the enabled state of the
    // formula button are independent.
    for (int id : {IDC_FORMULA, IDC_NEED_PARSE, IDC_SQL_INJECT})
        GetDlgItem(id)->ShowWindow(m_bShowExpressionControls ? SW_SHOW : SW_HIDE);
}

void CDlgCustomUrlCustom::OnAddressChanged()
{
    if (m_pValue && !m_bLoading)
        GetDlgItemText(IDC_ADDRESS, m_pValue->Text);
}

void CDlgCustomUrlCustom::OnNeedParseClicked()
{
    if (!m_pValue)
        return;
    m_pValue->NeedParse = IsDlgButtonChecked(IDC_NEED_PARSE) == BST_CHECKED;
    // The editor can be opened only while the address is to be parsed. Clearing the box keeps the
    // address text.
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_pValue->NeedParse);
}

void CDlgCustomUrlCustom::OnSqlInjectClicked()
{
    if (m_pValue)
        m_pValue->SQLInject = IsDlgButtonChecked(IDC_SQL_INJECT) == BST_CHECKED;
}

void CDlgCustomUrlCustom::OnFormula()
{
    if (!m_pValue)
        return;
    // The editor works on a copy, so cancelling it leaves the stored address unchanged.
    CString expression = m_pValue->Text;
    if (!RunExpressionEditor(m_pForm, this, m_nFieldTreeMode, m_nTableIndex, expression))
        return;
    // Stored directly, because OnAddressChanged is held off during the following write to the box.
    m_pValue->Text = expression;
    m_bLoading = true;
    SetDlgItemText(IDC_ADDRESS, expression);
    m_bLoading = false;
}
