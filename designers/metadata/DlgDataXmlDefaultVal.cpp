/*
 * Edits the text of the current field's default value and its two flags, storing each change in
 * that field as it happens. UpdateControls carries the value from the field to the members and on
 * to the controls; the click and change handlers go the other way through UpdateData(TRUE).
 * m_bUpdating marks the times when the code itself fills the text box, so that OnTextChanged does
 * not take that for typing. Without a current field the handlers store nothing.
 */
#include "designers/metadata/DlgDataXmlDefaultVal.h"

#include "designers/metadata/FieldControlEdits.h"
#include "frame/DlgDataControlJUEL.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_TEXT = 2040, IDC_NEED_PARSE = 2016, IDC_SQL_INJECT = 2017, IDC_FORMULA = 4008 };
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlDefaultVal::IDD),
    L"默认值设置",
    260,
    120,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"内容:", {10, 10, 30, 8}},
        {ControlClass::Edit,
         IDC_TEXT,
         L"",
         {42, 8, 208, 60},
         WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL},
        {ControlClass::Button, IDC_NEED_PARSE, L"表达式解析", {42, 74, 60, 10}, kCheck},
        {ControlClass::Button, IDC_SQL_INJECT, L"防止SQL注入", {108, 74, 64, 10}, kCheck},
        {ControlClass::Button, IDC_FORMULA, L"公式...", {200, 72, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {146, 98, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {200, 98, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlDefaultVal, CDataCacheDialog)
ON_BN_CLICKED(IDC_NEED_PARSE, &CDlgDataXmlDefaultVal::OnNeedParseClicked)
ON_BN_CLICKED(IDC_SQL_INJECT, &CDlgDataXmlDefaultVal::OnSqlInjectClicked)
ON_EN_CHANGE(IDC_TEXT, &CDlgDataXmlDefaultVal::OnTextChanged)
ON_BN_CLICKED(IDC_FORMULA, &CDlgDataXmlDefaultVal::OnFormula)
END_MESSAGE_MAP()

CDlgDataXmlDefaultVal::CDlgDataXmlDefaultVal(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgDataXmlDefaultVal::~CDlgDataXmlDefaultVal() = default;

void CDlgDataXmlDefaultVal::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_TEXT, m_strText);
    DDX_Check(dx, IDC_NEED_PARSE, m_bNeedParse);
    DDX_Check(dx, IDC_SQL_INJECT, m_bSqlInject);
}

// Points into the form itself, so a write through it is the edit. Null means there is no current
// field, which each caller tests.
DevicesForm::JuelValue* CDlgDataXmlDefaultVal::DefaultValue() const
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    return field ? &field->DefaultValue : nullptr;
}

BOOL CDlgDataXmlDefaultVal::OnInitDialog()
{
    // The controls are filled from the field below, not from the empty
    // members.
    m_bUpdating = true;
    CDataCacheDialog::OnInitDialog();
    // This also clears m_bUpdating, so from here on typing reaches the field.
    UpdateControls();
    return TRUE;
}

void CDlgDataXmlDefaultVal::UpdateControls()
{
    if (const DevicesForm::JuelValue* value = DefaultValue()) {
        m_strText = value->Text;
        m_bSqlInject = value->SQLInject ? 1 : 0;
        m_bNeedParse = value->NeedParse ? 1 : 0;
    }
    // The expression editor is offered only for a text that is parsed, so the button follows the
    // flag here and again in OnNeedParseClicked.
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_bNeedParse);
    m_bUpdating = true;
    UpdateData(FALSE);
    m_bUpdating = false;
}

void CDlgDataXmlDefaultVal::OnNeedParseClicked()
{
    UpdateData(TRUE);
    if (DevicesForm::JuelValue* value = DefaultValue())
        value->NeedParse = m_bNeedParse != 0;
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_bNeedParse);
}

void CDlgDataXmlDefaultVal::OnSqlInjectClicked()
{
    UpdateData(TRUE);
    if (DevicesForm::JuelValue* value = DefaultValue())
        value->SQLInject = m_bSqlInject != 0;
}

void CDlgDataXmlDefaultVal::OnTextChanged()
{
    if (m_bUpdating)
        return;
    UpdateData(TRUE);
    if (DevicesForm::JuelValue* value = DefaultValue())
        value->Text = m_strText;
}

void CDlgDataXmlDefaultVal::OnFormula()
{
    CDlgDataControlJUEL editor(m_pForm, nullptr, nullptr);
    editor.m_nDocumentKind = 0;
    editor.SetDocumentKind(0);
    // m_strText already matches the box, as OnTextChanged reads it on each change by the user.
    editor.m_strExpression = m_strText;
    if (editor.DoModal() != IDOK)
        return;
    // Brings the members up to date with the controls before the new text goes in. After the
    // assignment it would put the old text of the box back into m_strText.
    UpdateData(TRUE);
    m_strText = editor.m_strExpression;
    if (DevicesForm::JuelValue* value = DefaultValue())
        value->Text = m_strText;
    m_bUpdating = true;
    UpdateData(FALSE);
    m_bUpdating = false;
}
