/*
 * Asks for the type and path of one script file and hands them over through two public members.
 * OnInitDialog shows the members, and OnOK checks the path and writes both back, so they must be
 * set before the dialog runs and read after it returns IDOK. A cancelled dialog leaves them as the
 * caller set them.
 */
#include "designers/module/DlgModuleUserScript.h"

#include "designers/module/UserScriptEdits.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_TYPE = 2193, IDC_PATH = 2259 };

const DialogTemplate kTemplate{
    DialogId(CDlgModuleUserScript::IDD),
    L"自定义脚本设置",
    305,
    148,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"类型:", {12, 14, 30, 8}},
        {ControlClass::ComboBox, IDC_TYPE, L"", {46, 12, 100, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"路径:", {12, 36, 30, 8}},
        {ControlClass::Edit,
         IDC_PATH,
         L"",
         {46, 34, 247, 82},
         WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL},
        {ControlClass::Button, IDOK, L"确定", {189, 126, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {243, 126, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModuleUserScript::CDlgModuleUserScript(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, false)
{
}

CDlgModuleUserScript::~CDlgModuleUserScript() = default;

void CDlgModuleUserScript::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TYPE, m_comboType);
}

BOOL CDlgModuleUserScript::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // The type travels as item data, so it need not equal the position in the list, where CSS is
    // item 0 and JS item 1. A type other than ScriptJavascriptFile is preselected as CSS.
    m_comboType.SetItemData(m_comboType.AddString(L"CSS"), ScriptCssFile);
    m_comboType.SetItemData(m_comboType.AddString(L"JS"), ScriptJavascriptFile);
    m_comboType.SetCurSel(m_nType == ScriptJavascriptFile ? 1 : 0);
    SetDlgItemText(IDC_PATH, m_strPath);
    return TRUE;
}

void CDlgModuleUserScript::OnOK()
{
    // The path box has no data binding, so its text is read by hand. Returning early on an empty
    // one keeps the dialog open and both members unchanged.
    const CString path = GetDlgItem(IDC_PATH)->GetWindowText();
    if (path.IsEmpty()) {
        SystemMessageBox(this, L"文件路径不能为空！", MB_ICONINFORMATION);
        return;
    }
    m_strPath = path;
    const int selected = m_comboType.GetCurSel();
    m_nType = selected < 0 ? ScriptCssFile : static_cast<int>(m_comboType.GetItemData(selected));
    EndDialog(IDOK);
}
