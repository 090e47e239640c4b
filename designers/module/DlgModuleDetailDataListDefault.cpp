/*
 * Shows and edits the regular operations of the current detail table's list: three check boxes,
 * the title of the template form, and a way to its window size. Each click is written to the list
 * in the owner's form immediately, so the page has no saving step of its own. The owner must set
 * the form and the form control before creating the page, and calls UpdateControls whenever it
 * changes the list itself.
 */
#include "designers/module/DlgModuleDetailDataListDefault.h"

#include "designers/module/DlgModuleDetailDataListDefaultDialog.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int {
    IDC_TEMPLATE = 2004,
    IDC_DIALOG_SETTINGS = 2007,
    IDC_NEW = 2009,
    IDC_EDIT = 2010,
    IDC_DELETE = 2011,
    IDC_SELECT_TEMPLATE = 2212,
};

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(CDlgModuleDetailDataListDefault::IDD),
    L"",
    291,
    90,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"功能按钮：", {10, 8, 44, 8}},
        {ControlClass::Button, IDC_NEW, L"新增", {56, 7, 40, 10}, kCheck},
        {ControlClass::Button, IDC_EDIT, L"修改", {100, 7, 40, 10}, kCheck},
        {ControlClass::Button, IDC_DELETE, L"删除", {144, 7, 40, 10}, kCheck},
        {ControlClass::Static, IDC_STATIC, L"操作模板：", {10, 28, 44, 8}},
        {ControlClass::Edit, IDC_TEMPLATE, L"", {56, 26, 170, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_SELECT_TEMPLATE, L"选择...", {230, 26, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DIALOG_SETTINGS, L"对话框设置", {56, 46, 60, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"说明：新增、修改对应的操作模板打开方式必须是弹出窗口", {10, 70, 270, 8}},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDetailDataListDefault, CDataCacheDialog)
ON_BN_CLICKED(IDC_NEW, &CDlgModuleDetailDataListDefault::OnOperationChecked)
ON_BN_CLICKED(IDC_EDIT, &CDlgModuleDetailDataListDefault::OnOperationChecked)
ON_BN_CLICKED(IDC_DELETE, &CDlgModuleDetailDataListDefault::OnOperationChecked)
ON_BN_CLICKED(IDC_SELECT_TEMPLATE, &CDlgModuleDetailDataListDefault::OnSelectTemplate)
ON_BN_CLICKED(IDC_DIALOG_SETTINGS, &CDlgModuleDetailDataListDefault::OnDialogSettings)
END_MESSAGE_MAP()

CDlgModuleDetailDataListDefault::CDlgModuleDetailDataListDefault() : CDataCacheDialog(IDD, nullptr) {}

CDlgModuleDetailDataListDefault::~CDlgModuleDetailDataListDefault() = default;

// Resolved at each use, because OnDialogSettings replaces the contents of the whole form.
DevicesForm::CPageList& CDlgModuleDetailDataListDefault::ListPage()
{
    return *m_pForm->GetCurrentDetailTable().m_PcList;
}

void CDlgModuleDetailDataListDefault::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_NEW, m_nNew);
    DDX_Check(dx, IDC_EDIT, m_nEdit);
    DDX_Check(dx, IDC_DELETE, m_nDelete);
    DDX_Text(dx, IDC_TEMPLATE, m_strTemplate);
}

BOOL CDlgModuleDetailDataListDefault::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    UpdateControls();
    return TRUE;
}

// Only reads the list. The bools become 0 or 1 because DDX_Check exchanges integers, and the
// button state is derived from those members, so they must be set before EnableDialogSettings.
void CDlgModuleDetailDataListDefault::UpdateControls()
{
    const DevicesForm::CPageList& list = ListPage();
    m_nNew = list.m_NewOperator.m_bEnabled ? 1 : 0;
    m_nEdit = list.m_EditOperator.m_bEnabled ? 1 : 0;
    m_nDelete = list.m_DeleteOperator.m_bEnabled ? 1 : 0;
    m_strTemplate = list.GetFormTitle();
    EnableDialogSettings();
    UpdateData(FALSE);
}

// Works from the members, not the check boxes, so callers bring the members up to date first. With
// only delete checked the button is disabled; with edit alone checked it is enabled.
void CDlgModuleDetailDataListDefault::EnableDialogSettings()
{
    // Only new and edit open the template form in a window.
    GetDlgItem(IDC_DIALOG_SETTINGS)->EnableWindow(m_nNew != 0 || m_nEdit != 0);
}

// Serves all three check boxes: it reads every box and stores all three flags, so it need not know
// which one was clicked.
void CDlgModuleDetailDataListDefault::OnOperationChecked()
{
    UpdateData(TRUE);
    EnableDialogSettings();
    DevicesForm::CPageList& list = ListPage();
    list.m_NewOperator.m_bEnabled = m_nNew != 0;
    list.m_EditOperator.m_bEnabled = m_nEdit != 0;
    list.m_DeleteOperator.m_bEnabled = m_nDelete != 0;
}

// The selection works on the form given to the form control, which the owner makes the same as
// m_pForm. The title is then read again from the list, whatever the user did in the selection.
void CDlgModuleDetailDataListDefault::OnSelectTemplate()
{
    GetFormControl().SelectDetailListForm(this);
    m_strTemplate = ListPage().GetFormTitle();
    UpdateData(FALSE);
}

void CDlgModuleDetailDataListDefault::OnDialogSettings()
{
    CDlgModuleDetailDataListDefaultDialog dialog(this, m_pForm);
    if (dialog.DoModal() != IDOK)
        return;
    // The size dialog edits its own copy, so cancelling leaves this form untouched. The copy back
    // covers the whole form, not just the size; the page needs no refresh, as it shows nothing of
    // the window size.
    m_pForm->Copy(*dialog.GetEditedForm());
}
