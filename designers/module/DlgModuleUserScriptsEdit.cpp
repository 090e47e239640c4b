/*
 * Edits one inline text of a page, a style sheet or a script depending on m_nMode, which the user
 * types or imports from a file. m_strText is the buffer exchanged with the edit box, while
 * m_Entry.m_strPath holds the result and is brought up to date on each change notification and
 * after an import. Mode and entry must be set before the dialog runs, because OnInitDialog reads
 * both. Cancel does not restore the entry, so its content counts only after OK.
 */
#include "designers/module/DlgModuleUserScriptsEdit.h"

#include "designers/module/UserScriptEdits.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_TEXT = 2004, IDC_IMPORT = 5004, IDC_LABEL = 2278, IDC_CONFIRM = 5093 };

constexpr int kTextLimit = 999999;

const DialogTemplate kTemplate{DialogId(CDlgModuleUserScriptsEdit::IDD),
                               L"",
                               359,
                               256,
                               DialogKind::Popup,
                               {
                                   {ControlClass::Static, IDC_LABEL, L"脚本内容：", {7, 10, 120, 8}},
                                   {ControlClass::Button, IDC_IMPORT, L"导入...", {302, 6, 50, 14}, WS_TABSTOP},
                                   {ControlClass::Edit,
                                    IDC_TEXT,
                                    L"",
                                    {7, 24, 345, 204},
                                    WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                                        ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL},
                                   {ControlClass::Button, IDC_CONFIRM, L"确定", {248, 235, 50, 14}, WS_TABSTOP},
                                   {ControlClass::Button, IDCANCEL, L"取消", {302, 235, 50, 14}, WS_TABSTOP},
                               }};
// Must stay below kTemplate: static objects of one source file are constructed in the order they
// are defined, and this one uses the template.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleUserScriptsEdit, CDialogEx)
ON_EN_CHANGE(IDC_TEXT, &CDlgModuleUserScriptsEdit::OnTextChanged)
ON_BN_CLICKED(IDC_IMPORT, &CDlgModuleUserScriptsEdit::OnImport)
ON_BN_CLICKED(IDC_CONFIRM, &CDlgModuleUserScriptsEdit::OnConfirm)
END_MESSAGE_MAP()

CDlgModuleUserScriptsEdit::CDlgModuleUserScriptsEdit(CWnd* parent) : CDialogEx(IDD, parent) {}

CDlgModuleUserScriptsEdit::~CDlgModuleUserScriptsEdit() = default;

void CDlgModuleUserScriptsEdit::DoDataExchange(CDataExchange* dx)
{
    // UpdateData picks the direction: TRUE reads the box into m_strText, FALSE writes m_strText
    // into the box.
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEXT, m_editText);
    DDX_Text(dx, IDC_TEXT, m_strText);
}

BOOL CDlgModuleUserScriptsEdit::OnInitDialog()
{
    // Before the base's data exchange: the change notification of the edit
    // copies whatever it shows into the entry.
    m_strText = m_Entry.m_strPath;
    CDialogEx::OnInitDialog();
    // Has to follow the base call, whose data exchange binds m_editText to the control.
    m_editText.SetLimitText(kTextLimit);
    const bool css = m_nMode == ModeCss;
    SetWindowText(css ? L"CSS样式定义" : L"JS脚本定义");
    SetDlgItemText(IDC_LABEL, css ? L"CSS样式内容：" : L"JS脚本内容：");
    return TRUE;
}

BOOL CDlgModuleUserScriptsEdit::PreTranslateMessage(MSG* msg)
{
    // GetKeyState is negative while the key is held down. The window check limits the shortcut to
    // the text box, and returning TRUE keeps the keystroke from being dispatched any further.
    if (msg->message == WM_KEYDOWN && (msg->wParam == 'A' || msg->wParam == 'a') && GetKeyState(VK_CONTROL) < 0 &&
        msg->hwnd == m_editText.GetSafeHwnd()) {
        m_editText.SetSel(0, -1);
        m_editText.ScrollCaret();
        return TRUE;
    }
    return CDialogEx::PreTranslateMessage(msg);
}

void CDlgModuleUserScriptsEdit::OnTextChanged()
{
    UpdateData(TRUE);
    m_Entry.m_strPath = m_strText;
}

void CDlgModuleUserScriptsEdit::OnImport()
{
    // The merge and the emptiness test below work on m_strText, so it must match the box first.
    UpdateData(TRUE);
    const bool css = m_nMode == ModeCss;
    CFileDialog dialog(
        TRUE, css ? L"css" : L"js", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        css ? L"CSS文件 (*.css)|*.css|所有文件 (*.*)|*.*||" : L"JavaScrip文件 (*.js)|*.js|所有文件 (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    CString imported;
    if (!ReadScriptFile(dialog.GetPathName(), imported)) {
        // An unreadable file leaves the text as it is, whatever the answer
        // to the overwrite question would have been.
        CString text;
        text.Format(L"无法读取文件“%s”。", dialog.GetPathName().GetString());
        SystemMessageBox(this, text, MB_ICONWARNING);
        return;
    }
    // An empty box has nothing to lose, so the import replaces it without asking.
    ImportAnswer answer = ImportAnswer::Replace;
    if (!m_strText.IsEmpty()) {
        const wchar_t* question = css ? L"是否要覆盖已经存在的CSS样式内容?\r\n是：覆盖。\r\n否：追加。"
                                      : L"是否要覆盖已经存在的JS脚本内容?\r\n是：覆盖。\r\n否：追加。";
        const int result = SystemMessageBox(this, question, MB_YESNOCANCEL | MB_ICONINFORMATION);
        // Any result other than yes or no, such as cancel, becomes Keep.
        answer = result == IDYES ? ImportAnswer::Replace : result == IDNO ? ImportAnswer::Append : ImportAnswer::Keep;
    }
    m_strText = MergeImportedScript(m_strText, imported, answer);
    // Stored directly, so the entry does not depend on the box sending a change notification for
    // text the program sets.
    m_Entry.m_strPath = m_strText;
    UpdateData(FALSE);
}

void CDlgModuleUserScriptsEdit::OnConfirm()
{
    // Nothing is collected here because the entry already follows the box.
    EndDialog(IDOK);
}
