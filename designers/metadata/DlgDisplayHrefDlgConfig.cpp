/*
 * Asks for a width and a height as text and closes with OK once CheckWindowSize has no objection.
 * The two string members carry the data both ways: DoDataExchange fills the boxes from them and
 * reads the boxes back into them.
 */
#include "designers/metadata/DlgDisplayHrefDlgConfig.h"

#include "designers/metadata/DisplayEdits.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_WIDTH = 2008, IDC_HEIGHT = 2009 };

const DialogTemplate kTemplate{
    DialogId(CDlgDisplayHrefDlgConfig::IDD),
    L"窗口设置",
    200,
    80,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"窗口宽度：", {10, 12, 44, 8}},
        {ControlClass::Edit, IDC_WIDTH, L"", {56, 10, 50, 14}, WS_BORDER | ES_NUMBER | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"0代表宽度最大化", {112, 12, 80, 8}},
        {ControlClass::Static, IDC_STATIC, L"窗口高度：", {10, 32, 44, 8}},
        {ControlClass::Edit, IDC_HEIGHT, L"", {56, 30, 50, 14}, WS_BORDER | ES_NUMBER | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"0代表高度最大化", {112, 32, 80, 8}},
        {ControlClass::Button, IDOK, L"确定", {86, 58, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {140, 58, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgDisplayHrefDlgConfig::CDlgDisplayHrefDlgConfig(CWnd* parent) : CDialogEx(DialogId(IDD), parent) {}

CDlgDisplayHrefDlgConfig::~CDlgDisplayHrefDlgConfig() = default;

void CDlgDisplayHrefDlgConfig::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Text(dx, IDC_WIDTH, m_strWidth);
    DDX_Text(dx, IDC_HEIGHT, m_strHeight);
}

void CDlgDisplayHrefDlgConfig::OnOK()
{
    // Reads the boxes before the check, so after a refused OK the members already hold the refused
    // texts; they count once the dialog has ended with IDOK.
    UpdateData(TRUE);
    // An empty answer means both texts pass; otherwise the answer is the message to show and the
    // dialog stays open for a correction.
    const CString problem = CheckWindowSize(m_strWidth, m_strHeight);
    if (!problem.IsEmpty()) {
        SystemMessageBox(this, problem, MB_ICONWARNING | MB_OK);
        return;
    }
    EndDialog(IDOK);
}
