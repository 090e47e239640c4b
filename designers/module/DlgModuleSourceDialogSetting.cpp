/*
 * Lets the user edit the title, width and height held in m_setting, which the caller fills before
 * DoModal and reads after IDOK. Opening copies the setting into three edit boxes; OK checks their
 * text and only then writes it back. A cancelled or refused entry therefore leaves m_setting as
 * the caller gave it.
 */
#include "designers/module/DlgModuleSourceDialogSetting.h"

#include "designers/module/DesktopPageRules.h"
#include "designers/module/OperatorRules.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_TITLE = 2249, IDC_WIDTH = 2250, IDC_HEIGHT = 2251 };

const DialogTemplate kTemplate{
    DialogId(CDlgModuleSourceDialogSetting::IDD),
    L"窗口设置",
    220,
    96,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"窗口标题:", {10, 12, 40, 8}},
        {ControlClass::Edit, IDC_TITLE, L"", {54, 10, 156, 12}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"窗口宽度:", {10, 32, 40, 8}},
        {ControlClass::Edit, IDC_WIDTH, L"", {54, 30, 60, 12}, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"0代表宽度最大化", {120, 32, 90, 8}},
        {ControlClass::Static, IDC_STATIC, L"窗口高度:", {10, 52, 40, 8}},
        {ControlClass::Edit, IDC_HEIGHT, L"", {54, 50, 60, 12}, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"0代表高度最大化", {120, 52, 90, 8}},
        {ControlClass::Button, IDOK, L"确定", {106, 76, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {160, 76, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// A size never set shows empty: the number the document holds for it is
// no size a user would type.
CString ShownSize(const CString& size)
{
    return size == kNoDialogSize ? CString() : size;
}

} // namespace

// A null form falls back to the one GetDevicesForm() returns.
CDlgModuleSourceDialogSetting::CDlgModuleSourceDialogSetting(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form ? form : GetDevicesForm(), true)
{
}

CDlgModuleSourceDialogSetting::~CDlgModuleSourceDialogSetting() = default;

BOOL CDlgModuleSourceDialogSetting::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    SetDlgItemText(IDC_TITLE, m_setting.m_DialogTitle.Text);
    SetDlgItemText(IDC_WIDTH, ShownSize(m_setting.m_strDialogWidth));
    SetDlgItemText(IDC_HEIGHT, ShownSize(m_setting.m_strDialogHeight));
    return TRUE;
}

void CDlgModuleSourceDialogSetting::OnOK()
{
    CString title;
    CString width;
    CString height;
    GetDlgItemText(IDC_TITLE, title);
    GetDlgItemText(IDC_WIDTH, width);
    GetDlgItemText(IDC_HEIGHT, height);
    CString trimmed = title;
    trimmed.Trim();
    // The title is judged without its outer spaces but stored as typed. Each flag tells
    // CheckDialogSize whether that size differs from what the box showed on opening, so the stored
    // value must pass through ShownSize here too: an untouched box for kNoDialogSize is empty on
    // both sides and counts as unchanged.
    const CString problem = trimmed.IsEmpty()
                                ? CString(L"窗口标题不能为空！")
                                : CheckDialogSize(width, height, width != ShownSize(m_setting.m_strDialogWidth),
                                                  height != ShownSize(m_setting.m_strDialogHeight));
    // Returning without EndDialog keeps the dialog open with the user's text still in the boxes,
    // and nothing has been written to m_setting yet.
    if (!problem.IsEmpty()) {
        SystemMessageBox(this, problem, MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_setting.m_DialogTitle.Text = title;
    m_setting.m_strDialogWidth = width;
    m_setting.m_strDialogHeight = height;
    EndDialog(IDOK);
}
