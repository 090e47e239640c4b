/*
 * Edits the workflow settings in the form's main table: the definition, the caption of the start
 * button and a prefix. Refresh copies the table into the boxes, and the change handlers write each
 * user edit straight back and mark the form modified. m_bLoading separates the two directions: it
 * is set while the program fills the boxes, and the handlers then return at once. The definition
 * is chosen and named through callbacks of the host, held by the module object. m_pForm must be
 * set before Refresh, CheckData or a handler past its loading check runs.
 */
#include "designers/module/DlgModuleWKF.h"

#include "designers/module/ModuleObject.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_DEFINITION = 2004, IDC_CAPTION = 2005, IDC_PREFIX = 2006, IDC_PICK = 2007 };

// The definition box is read-only because it shows a display name while the table keeps an id; the
// pick button is the way to change it.
const DialogTemplate kTemplate{
    DialogId(CDlgModuleWKF::IDD),
    L"",
    271,
    94,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"流程定义名称:", {7, 12, 60, 8}},
        {ControlClass::Edit, IDC_DEFINITION, L"", {70, 10, 140, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_PICK, L"选择...", {214, 10, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"流程按钮名称:", {7, 34, 60, 8}},
        {ControlClass::Edit, IDC_CAPTION, L"", {70, 32, 140, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_STATIC, L"前缀:", {7, 56, 60, 8}},
        {ControlClass::Edit, IDC_PREFIX, L"", {70, 54, 140, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleWKF, CDataCacheDialog)
ON_BN_CLICKED(IDC_PICK, &CDlgModuleWKF::OnPick)
ON_EN_CHANGE(IDC_CAPTION, &CDlgModuleWKF::OnCaptionChanged)
ON_EN_CHANGE(IDC_PREFIX, &CDlgModuleWKF::OnPrefixChanged)
END_MESSAGE_MAP()

CDlgModuleWKF::CDlgModuleWKF(DevicesForm::CDevicesForm* form) : CDataCacheDialog(IDD, nullptr, form) {}

CDlgModuleWKF::~CDlgModuleWKF() = default;

BOOL CDlgModuleWKF::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // Without the flag, the default caption set here could reach OnCaptionChanged, which would
    // store it in the table and mark the form modified. It is only displayed until Refresh puts
    // the table's caption in its place.
    m_bLoading = true;
    SetDlgItemText(IDC_CAPTION, LoadResString(IDS_WORKFLOW_START));
    m_bLoading = false;
    return TRUE;
}

BOOL CDlgModuleWKF::PreTranslateMessage(MSG* msg)
{
    // The three edits offer no context menu.
    if (msg->message == WM_RBUTTONDOWN) {
        for (int id : {IDC_DEFINITION, IDC_CAPTION, IDC_PREFIX}) {
            // Returning TRUE swallows the right button press before the edit receives it.
            if (msg->hwnd == GetDlgItem(id)->GetSafeHwnd())
                return TRUE;
        }
    }
    return CDataCacheDialog::PreTranslateMessage(msg);
}

// Returns false when the host offers no name lookup or does not know the id. The box then keeps
// its text, and the caller decides what to show instead.
bool CDlgModuleWKF::ShowDefinitionName(const CString& id)
{
    const CModuleObject* module = GetModuleObject();
    auto name = DevicesForm::HostProcAs<GetObjectNameProc>(module->m_pfnGetObjectName);
    CString text;
    if (!name || !name(module->m_pHostContext, id, text))
        return false;
    SetDlgItemText(IDC_DEFINITION, text);
    return true;
}

void CDlgModuleWKF::Refresh()
{
    // The flag spans all the box updates, so loading the table neither writes back to it nor marks
    // the form modified.
    m_bLoading = true;
    const DevicesForm::CTable& table = m_pForm->m_MainTable;
    ShowDefinitionName(table.m_strFilePropertyName);
    SetDlgItemText(IDC_CAPTION, table.m_strWorkflowCaption);
    SetDlgItemText(IDC_PREFIX, table.m_strWfPrefix);
    m_bLoading = false;
}

void CDlgModuleWKF::OnPick()
{
    const CModuleObject* module = GetModuleObject();
    auto pick = DevicesForm::HostProcAs<PickObjectProc>(module->m_pfnPickObject);
    if (m_bLoading || !pick)
        return;
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    CString id;
    CString name;
    CString extra;
    // The results go into locals, so a pick that returns false leaves the table and the box as
    // they were.
    if (!pick(this, module->m_pHostContext, PickWorkflow, table.m_strFilePropertyName, id, name, extra))
        return;
    // The definition is kept by its id, which the host's name lookup takes
    // when the page shows it again; the picker's display name is shown when
    // the lookup has none.
    table.m_strFilePropertyName = id;
    if (!ShowDefinitionName(id))
        SetDlgItemText(IDC_DEFINITION, name);
    // The table receives the same id twice, as a plain string above and as the text of a JuelValue
    // here; a change to one has to keep the other in step.
    DevicesForm::JuelValue definition;
    definition.Text = id;
    table.SetWorkflowDefinition(definition);
    MarkModified(TRUE, TRUE);
}

void CDlgModuleWKF::OnCaptionChanged()
{
    if (m_bLoading)
        return;
    m_pForm->m_MainTable.m_strWorkflowCaption = GetDlgItem(IDC_CAPTION)->GetWindowText();
    MarkModified(TRUE, TRUE);
}

void CDlgModuleWKF::OnPrefixChanged()
{
    if (m_bLoading)
        return;
    m_pForm->m_MainTable.m_strWfPrefix = GetDlgItem(IDC_PREFIX)->GetWindowText();
    MarkModified(TRUE, TRUE);
}

// Checks the table, not the boxes, and the order matters. With both definition and caption empty,
// only the warning appears and the result is true, as the caption is not looked at. With a
// definition set and the caption empty, the error appears and the result is false.
bool CDlgModuleWKF::CheckData()
{
    const DevicesForm::CTable& table = m_pForm->m_MainTable;
    if (table.m_WorkflowName.Text.IsEmpty()) {
        SystemMessageBox(this, LoadResString(IDS_WORKFLOW_NAME_NOT_SET), MB_ICONWARNING);
        return true;
    }
    if (table.m_strWorkflowCaption.IsEmpty()) {
        SystemMessageBox(this, LoadResString(IDS_WORKFLOW_BUTTON_REQUIRED), MB_ICONERROR);
        return false;
    }
    return true;
}

void CDlgModuleWKF::FocusCaption()
{
    auto* caption = static_cast<CEdit*>(GetDlgItem(IDC_CAPTION));
    if (!caption)
        return;
    // Selects the whole caption, so that typing replaces it.
    caption->SetSel(0, -1);
    caption->SetFocus();
}
