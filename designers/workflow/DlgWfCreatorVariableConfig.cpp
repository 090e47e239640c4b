/*
 * Edits one variable of the form's list in a modal dialog. Opening copies its name, value and
 * flags into the members, which data exchange carries to the controls; after that each change
 * notification reads the controls back and writes the variable at once, so OnOK has only the empty
 * texts to refuse. m_bReady is false while code fills the controls and keeps that filling from
 * being stored as an edit. m_nIndex has to be set before the dialog is shown, since it selects the
 * variable to load and to write.
 */
#include "designers/workflow/DlgWfCreatorVariableConfig.h"

#include "designers/workflow/DlgWfCreatorVariable.h"
#include "designers/workflow/WfCreatorObject.h"
#include "frame/DlgDataControlJUEL.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "model/DevicesForm.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using Dlg = CDlgWfCreatorVariableConfig;

namespace {

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"变量设置",
    260,
    150,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"名称：", {7, 9, 30, 8}},
        {ControlClass::Edit, Dlg::IDC_NAME, L"", {40, 7, 213, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"值：", {7, 28, 30, 8}},
        {ControlClass::Edit,
         Dlg::IDC_VALUE,
         L"",
         {40, 26, 213, 60},
         WS_BORDER | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_NEED_PARSE, L"表达式解析", {40, 92, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SQL_INJECT, L"防止SQL注入", {105, 92, 70, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_FORMULA, L"公式...", {203, 90, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {148, 129, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {203, 129, 50, 14}, WS_TABSTOP},
    }};
// Defined after kTemplate because objects of one source file are constructed in order of
// definition, and this one takes the finished template.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgWfCreatorVariableConfig, CDataCacheDialog)
ON_EN_CHANGE(CDlgWfCreatorVariableConfig::IDC_NAME, &CDlgWfCreatorVariableConfig::OnNameChanged)
ON_EN_CHANGE(CDlgWfCreatorVariableConfig::IDC_VALUE, &CDlgWfCreatorVariableConfig::OnValueChanged)
ON_BN_CLICKED(CDlgWfCreatorVariableConfig::IDC_NEED_PARSE, &CDlgWfCreatorVariableConfig::OnNeedParse)
ON_BN_CLICKED(CDlgWfCreatorVariableConfig::IDC_SQL_INJECT, &CDlgWfCreatorVariableConfig::OnSQLInject)
ON_BN_CLICKED(CDlgWfCreatorVariableConfig::IDC_FORMULA, &CDlgWfCreatorVariableConfig::OnFormula)
END_MESSAGE_MAP()

CDlgWfCreatorVariableConfig::CDlgWfCreatorVariableConfig(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgWfCreatorVariableConfig::~CDlgWfCreatorVariableConfig() = default;

// Null for an index outside the list, the default -1 included. The pointer goes into the vector
// and would dangle once the list grows, so callers look it up for each use.
DevicesForm::NamedValue* CDlgWfCreatorVariableConfig::Variable()
{
    auto& variables = m_pForm->m_vecVariables;
    if (m_nIndex < 0 || m_nIndex >= static_cast<int>(variables.size()))
        return nullptr;
    return &variables[static_cast<size_t>(m_nIndex)];
}

void CDlgWfCreatorVariableConfig::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_NAME, m_strName);
    DDX_Text(dx, IDC_VALUE, m_strValue);
    DDX_Check(dx, IDC_NEED_PARSE, m_bNeedParse);
    DDX_Check(dx, IDC_SQL_INJECT, m_bSQLInject);
}

BOOL CDlgWfCreatorVariableConfig::OnInitDialog()
{
    // The members are filled before the base call, because MFC's OnInitDialog runs the exchange
    // that shows them. With no variable the defaults appear: parsing off, SQL protection on.
    if (const DevicesForm::NamedValue* variable = Variable()) {
        m_strName = variable->Name;
        m_strValue = variable->Value;
        m_bNeedParse = variable->NeedParse;
        m_bSQLInject = variable->SQLInject;
    }
    CDataCacheDialog::OnInitDialog();
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_bNeedParse);
    m_bReady = true;
    return TRUE;
}

void CDlgWfCreatorVariableConfig::StoreControls()
{
    // Filling the controls raises their change notifications too.
    if (!m_bReady)
        return;
    // Reads all four controls, whichever one changed, so every handler can share this method.
    UpdateData(TRUE);
    DevicesForm::NamedValue* variable = Variable();
    if (!variable)
        return;
    variable->Name = m_strName;
    variable->Value = m_strValue;
    variable->NeedParse = m_bNeedParse != FALSE;
    variable->SQLInject = m_bSQLInject != FALSE;
}

void CDlgWfCreatorVariableConfig::OnNameChanged()
{
    StoreControls();
}

void CDlgWfCreatorVariableConfig::OnValueChanged()
{
    StoreControls();
}

void CDlgWfCreatorVariableConfig::OnNeedParse()
{
    StoreControls();
    // Has to follow StoreControls, which brings m_bNeedParse up to date with the check box; before
    // it the button would follow the previous state.
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_bNeedParse);
}

void CDlgWfCreatorVariableConfig::OnSQLInject()
{
    StoreControls();
}

void CDlgWfCreatorVariableConfig::OnFormula()
{
    CDlgDataControlJUEL editor(m_pForm, nullptr, nullptr);
    editor.m_nDocumentKind = m_nDocumentKind;
    editor.SetDocumentKind(m_nDocumentKind);
    editor.m_nTableIndex = -2;
    // The editor offers every detail table's fields: a creator's detail
    // tables read from the document get theirs when first shown.
    if (m_nDocumentKind == CDlgWfCreatorVariable::KindWfCreator) {
        for (DevicesForm::CTableDetail& detail : m_pForm->m_vecDetailTables)
            GetWfCreatorObject()->FillReadMetadata(detail);
    }
    if (m_nDocumentKind == 5)
        editor.m_nExcludeMode = 2;
    // Every edit has been stored by now, so m_strValue is the text on screen. Cancelling the
    // editor leaves both it and the variable alone.
    editor.m_strExpression = m_strValue;
    if (editor.DoModal() != IDOK)
        return;
    m_strValue = editor.m_strExpression;
    // Written directly, because the refill below runs with m_bReady false and StoreControls would
    // return without storing.
    if (DevicesForm::NamedValue* variable = Variable())
        variable->Value = m_strValue;
    m_bReady = false;
    UpdateData(FALSE);
    m_bReady = true;
}

void CDlgWfCreatorVariableConfig::OnOK()
{
    // Tests the texts as they stand in the controls. Nothing is copied to the variable here, as
    // the change handlers did that already; a refused OK keeps the dialog open while the variable
    // holds the empty text until it is filled in.
    UpdateData(TRUE);
    if (m_strName.IsEmpty()) {
        SystemMessageBox(this, L"名称不能为空！", MB_OK | MB_ICONWARNING);
        return;
    }
    if (m_strValue.IsEmpty()) {
        SystemMessageBox(this, L"值不能为空！", MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}
