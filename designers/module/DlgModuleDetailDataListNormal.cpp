/*
 * Edits the custom operations of a detail table's list: the buttons offered, and whether rights
 * apply to all rows alike or row by row. The radio buttons write the rights kind into the owner's
 * form at once, while buttons and row rights are edited in dialogs of their own and taken over
 * after their OK. UpdateControls fills the page from the list without changing it, and the owner
 * calls it again after each change of kind or reset.
 */
#include "designers/module/DlgModuleDetailDataListNormal.h"

#include "designers/module/DetailListEdits.h"
#include "designers/module/DlgModuleSourceListRight.h"
#include "designers/module/DlgModuleSourceUserButtons.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_RIGHT_FIELD_LIST = 2000,
    IDC_OPERATORS = 2004,
    IDC_ROW_RIGHTS_TEXT = 2005,
    IDC_EDIT_BUTTONS = 2007,
    IDC_ROW_RIGHTS = 2008,
    IDC_ALL_RIGHTS = 2018,
    IDC_ROW_LEVEL_RIGHTS = 2019,
    IDC_RIGHT_FIELD_LABEL = 2311,
    IDC_ROW_RIGHTS_LABEL = 2318,
};

// The values are positions within the radio group, as DDX_Radio counts them from IDC_ALL_RIGHTS.
// The two radio buttons must stay adjacent and in this order in the template; WS_GROUP on the
// first and on the group box after them marks where the group starts and ends.
enum RightKindIndex : int { IndexAllRights = 0, IndexRowLevelRights = 1 };

const DialogTemplate kTemplate{
    DialogId(CDlgModuleDetailDataListNormal::IDD),
    L"",
    289,
    143,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"操作权限：", {10, 8, 44, 8}},
        {ControlClass::Button,
         IDC_ALL_RIGHTS,
         L"所有权限",
         {56, 7, 50, 10},
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {ControlClass::Button, IDC_ROW_LEVEL_RIGHTS, L"行级权限", {110, 7, 50, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::Button, IDC_STATIC, L"操作设置", {7, 24, 275, 90}, BS_GROUPBOX | WS_GROUP},
        {ControlClass::Static, IDC_STATIC, L"自定义按钮：", {14, 40, 50, 8}},
        {ControlClass::Edit, IDC_OPERATORS, L"", {66, 38, 150, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_EDIT_BUTTONS, L"设置...", {222, 38, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_RIGHT_FIELD_LABEL, L"权限字段：", {14, 60, 50, 8}, WS_HIDDEN},
        {ControlClass::ComboBox,
         IDC_RIGHT_FIELD_LIST,
         L"",
         {66, 58, 150, 60},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_HIDDEN},
        {ControlClass::Static, IDC_ROW_RIGHTS_LABEL, L"行操作权限：", {14, 80, 50, 8}, WS_HIDDEN},
        {ControlClass::Edit, IDC_ROW_RIGHTS_TEXT, L"", {66, 78, 150, 14}, WS_BORDER | ES_READONLY | WS_HIDDEN},
        {ControlClass::Button, IDC_ROW_RIGHTS, L"行操作权限设置...", {66, 120, 80, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDetailDataListNormal, CDataCacheDialog)
ON_BN_CLICKED(IDC_ALL_RIGHTS, &CDlgModuleDetailDataListNormal::OnAllRights)
ON_BN_CLICKED(IDC_ROW_LEVEL_RIGHTS, &CDlgModuleDetailDataListNormal::OnRowLevelRights)
ON_BN_CLICKED(IDC_EDIT_BUTTONS, &CDlgModuleDetailDataListNormal::OnEditButtons)
ON_BN_CLICKED(IDC_ROW_RIGHTS, &CDlgModuleDetailDataListNormal::OnRowRights)
END_MESSAGE_MAP()

CDlgModuleDetailDataListNormal::CDlgModuleDetailDataListNormal() : CDataCacheDialog(IDD, nullptr) {}

CDlgModuleDetailDataListNormal::~CDlgModuleDetailDataListNormal() = default;

// Resolved at each use, since the dialogs opened from this page can change the form underneath.
DevicesForm::CPageList& CDlgModuleDetailDataListNormal::ListPage()
{
    return *m_pForm->GetCurrentDetailTable().m_PcList;
}

void CDlgModuleDetailDataListNormal::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_ALL_RIGHTS, m_nRightKindIndex);
    DDX_Text(dx, IDC_OPERATORS, m_strOperators);
}

BOOL CDlgModuleDetailDataListNormal::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CDlgModuleDetailDataListNormal::UpdateControls()
{
    // A rights kind other than by row shows as all rights; it stays as read
    // until the user picks one.
    const DevicesForm::CPageList& list = ListPage();
    const bool byRow = list.m_nRowRightKind == RowRightsByRow;
    m_nRightKindIndex = byRow ? IndexRowLevelRights : IndexAllRights;
    ShowRowRightsButton(byRow);
    m_strOperators = OfferedOperationCaptions(list);
    // Moves the members to the controls only; the list itself is not written, which is what lets
    // an unfamiliar rights kind survive being shown.
    UpdateData(FALSE);
}

// Needs the page's window to exist. Hiding the button is what keeps the row rights out of reach
// while all rights are chosen.
void CDlgModuleDetailDataListNormal::ShowRowRightsButton(bool show)
{
    GetDlgItem(IDC_ROW_RIGHTS)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Changes only the rights kind. Row rights already in the list are not cleared here, so switching
// back to row level finds them as this handler left them.
void CDlgModuleDetailDataListNormal::OnAllRights()
{
    UpdateData(TRUE);
    ShowRowRightsButton(false);
    ListPage().m_nRowRightKind = RowRightsAll;
}

// Makes the row rights button available at once, before any row rights have been set up.
void CDlgModuleDetailDataListNormal::OnRowLevelRights()
{
    UpdateData(TRUE);
    ShowRowRightsButton(true);
    ListPage().m_nRowRightKind = RowRightsByRow;
}

void CDlgModuleDetailDataListNormal::OnEditButtons()
{
    // The buttons dialog works on its own copy and writes it into this
    // page's form on OK (an operator removed there also leaves the rights).
    CDlgModuleSourceUserButtons dialog(this, m_pForm);
    // The dialog starts from a copy of the buttons and is told which detail table they belong to;
    // both must be set before DoModal.
    dialog.m_vecOperators = ListPage().m_vecCustomOperators;
    dialog.m_nDetailIndex = m_pForm->m_nCurrentIndex;
    if (dialog.DoModal() != IDOK)
        return;
    // Fetched only after the dialog has run, because its OK writes into this form and a reference
    // taken earlier might no longer fit.
    DevicesForm::CPageList& list = ListPage();
    list.m_vecCustomOperators = dialog.m_vecOperators;
    list.SetOperatorList(CString());
    // The captions are built from the list, so this has to follow the storing of the new buttons.
    m_strOperators = OfferedOperationCaptions(list);
    UpdateData(FALSE);
}

void CDlgModuleDetailDataListNormal::OnRowRights()
{
    const DevicesForm::CPageList& list = ListPage();
    // Refused only when both are empty. With no buttons left but two row rights still stored, the
    // dialog opens, so those rights remain reachable.
    if (list.m_vecCustomOperators.empty() && list.m_vecRowRights.empty()) {
        SystemMessageBox(this, L"你目前未配置任何行操作，不能进行行操作权限配置。", MB_ICONWARNING);
        return;
    }
    CDlgModuleSourceListRight dialog(this, m_pForm);
    dialog.SetMasterTable(false);
    if (dialog.DoModal() != IDOK)
        return;
    // Takes over the whole edited form, which can change anything the page shows, hence the full
    // refresh afterwards. The list reference from above is not used past this point.
    m_pForm->Copy(*dialog.GetEditedForm());
    UpdateControls();
}
