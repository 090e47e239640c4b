/*
 * Lets the user change the caption and window size of the update operator on the main table's
 * desktop detail page. OnInitDialog fills the boxes from the dialog's own form model, m_pForm, and
 * remembers the caption as shown. OnOK checks the size, writes the boxes back into that model and
 * then copies the whole model into m_pSource, so a refused size leaves both models as they were.
 * If the caller gives no form, the one from GetDevicesForm is the source.
 */
#include "designers/module/DlgModuleSourceUpdateButton.h"

#include "designers/module/OperatorRules.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "model/PageList.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_CAPTION = 2219,
    IDC_ICON_CLASS = 2220,
    IDC_WIDTH_LABEL = 2223,
    IDC_HEIGHT_LABEL = 2224,
    IDC_WIDTH = 2225,
    IDC_HEIGHT = 2226,
    IDC_WIDTH_HINT = 2274,
    IDC_HEIGHT_HINT = 2275,
};

const DialogTemplate kTemplate{
    DialogId(CDlgModuleSourceUpdateButton::IDD),
    L"修改按钮配置",
    220,
    96,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"名称:", {10, 12, 40, 8}},
        {ControlClass::Edit, IDC_CAPTION, L"", {54, 10, 156, 12}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Edit, IDC_ICON_CLASS, L"", {54, 10, 156, 12}, WS_HIDDEN},
        {ControlClass::Static, IDC_WIDTH_LABEL, L"窗口宽度:", {10, 32, 40, 8}},
        {ControlClass::Edit, IDC_WIDTH, L"", {54, 30, 60, 12}, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_WIDTH_HINT, L"0代表宽度最大化", {120, 32, 90, 8}},
        {ControlClass::Static, IDC_HEIGHT_LABEL, L"窗口高度:", {10, 52, 40, 8}},
        {ControlClass::Edit, IDC_HEIGHT, L"", {54, 50, 60, 12}, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_HEIGHT_HINT, L"0代表高度最大化", {120, 52, 90, 8}},
        {ControlClass::Button, IDOK, L"确定", {106, 76, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {160, 76, 50, 14}, WS_TABSTOP},
    }};
// Takes kTemplate as its argument, and objects of one source file are constructed in the order of
// their definitions, so this must stay below the template.
const DialogTemplateRegistration kRegistration(kTemplate);

// Shown or hidden as one group by OnInitDialog; another control for the window size belongs in
// this list too.
const int kSizeControls[] = {IDC_WIDTH_LABEL, IDC_WIDTH, IDC_WIDTH_HINT, IDC_HEIGHT_LABEL, IDC_HEIGHT, IDC_HEIGHT_HINT};

} // namespace

CDlgModuleSourceUpdateButton::CDlgModuleSourceUpdateButton(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form ? form : GetDevicesForm(), true), m_pSource(form ? form : GetDevicesForm())
{
}

CDlgModuleSourceUpdateButton::~CDlgModuleSourceUpdateButton() = default;

BOOL CDlgModuleSourceUpdateButton::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    const DevicesForm::CustomUrlSetting& item = m_pForm->m_MainTable.m_PcDetail->m_EditOperator;
    m_strShownCaption = DevicesForm::ShownOperatorCaption(item, DevicesForm::kEditOperatorCaption);
    SetDlgItemText(IDC_CAPTION, m_strShownCaption);
    SetDlgItemText(IDC_ICON_CLASS, item.m_strIconClass);
    SetDlgItemText(IDC_WIDTH, item.m_strDialogWidth);
    SetDlgItemText(IDC_HEIGHT, item.m_strDialogHeight);
    for (const int id : kSizeControls)
        GetDlgItem(id)->ShowWindow(item.m_bIsDialog ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CDlgModuleSourceUpdateButton::OnOK()
{
    DevicesForm::CustomUrlSetting& item = m_pForm->m_MainTable.m_PcDetail->m_EditOperator;
    CString width;
    CString height;
    GetDlgItemText(IDC_WIDTH, width);
    GetDlgItemText(IDC_HEIGHT, height);
    // For an operator that opens no dialog window the size boxes are hidden, so their text is
    // neither checked here nor stored below. The two flags tell the check which values the user
    // changed.
    if (item.m_bIsDialog) {
        const CString problem =
            CheckDialogSize(width, height, width != item.m_strDialogWidth, height != item.m_strDialogHeight);
        if (!problem.IsEmpty()) {
            SystemMessageBox(this, problem, MB_YESNO | MB_ICONINFORMATION);
            return;
        }
    }
    CString caption;
    GetDlgItemText(IDC_CAPTION, caption);
    // Compared with the text shown at opening, not with the stored caption: for an operator stored
    // without one the two differ, and the standard text would be saved as its own.
    if (caption != m_strShownCaption)
        item.m_strCaption = caption;
    GetDlgItemText(IDC_ICON_CLASS, item.m_strIconClass);
    if (item.m_bIsDialog) {
        item.m_strDialogWidth = width;
        item.m_strDialogHeight = height;
    }
    m_pSource->Copy(*m_pForm);
    EndDialog(IDOK);
}
