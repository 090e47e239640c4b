/*
 * Edits the connection, filter, sort and two switches of a metadata code table in a modal dialog.
 * The caller sets the host callback, the settings and the field lists before DoModal, since
 * OnInitDialog fills the connection list and shows the values from them. The control handlers
 * write into m_settings as the user works, so OK has nothing to collect, and cancelling works
 * because the caller then does not fetch the settings. m_bLoading keeps text that the dialog
 * itself puts into the edits from being written back.
 */
#include "designers/picklists/DlgCodeTableKNDXAdv.h"

#include "designers/picklists/PickListShared.h"
#include "frame/HostRecord.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

using Dlg = CDlgCodeTableKNDXAdv;

// ES_WANTRETURN makes Enter start a new line in these edits; without it, Enter would press the
// default button and close the dialog.
constexpr DWORD kMultiLine = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"高级设置",
    309,
    176,
    DialogKind::Popup,
    {
        {ControlClass::Static, 2158, L"数据连接:", {10, 12, 50, 8}},
        {ControlClass::ComboBox,
         Dlg::IDC_CONNECTION,
         L"",
         {62, 10, 237, 120},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"过滤条件:", {10, 32, 50, 8}},
        {ControlClass::Edit, Dlg::IDC_FILTER, L"", {62, 30, 237, 50}, kMultiLine},
        {ControlClass::Button, Dlg::IDC_FORMULA, L"公式...", {62, 84, 50, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_NEED_PARSE, L"表达式解析", {120, 86, 70, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SQL_INJECT, L"防止SQL注入", {196, 86, 80, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"排序:", {10, 106, 50, 8}},
        {ControlClass::Edit, Dlg::IDC_SORT, L"", {62, 104, 237, 44}, kMultiLine},
        {ControlClass::Button, IDOK, L"确定", {195, 155, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {249, 155, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgCodeTableKNDXAdv, CDialogEx)
ON_CBN_SELCHANGE(IDC_CONNECTION, &CDlgCodeTableKNDXAdv::OnConnectionChanged)
ON_EN_CHANGE(IDC_FILTER, &CDlgCodeTableKNDXAdv::OnFilterChanged)
ON_EN_CHANGE(IDC_SORT, &CDlgCodeTableKNDXAdv::OnSortChanged)
ON_BN_CLICKED(IDC_NEED_PARSE, &CDlgCodeTableKNDXAdv::OnNeedParseClicked)
ON_BN_CLICKED(IDC_SQL_INJECT, &CDlgCodeTableKNDXAdv::OnSqlInjectClicked)
ON_BN_CLICKED(IDC_FORMULA, &CDlgCodeTableKNDXAdv::OnFormula)
END_MESSAGE_MAP()

CDlgCodeTableKNDXAdv::CDlgCodeTableKNDXAdv(CWnd* parent) : CDialogEx(DialogId(IDD), parent) {}

CDlgCodeTableKNDXAdv::~CDlgCodeTableKNDXAdv()
{
    m_connections.RemoveAll();
}

void CDlgCodeTableKNDXAdv::SetFieldLists(const CStringArray& displayNames, const CStringArray& nickNames)
{
    CopyFieldLists(displayNames, nickNames, m_displayNames, m_nickNames);
}

void CDlgCodeTableKNDXAdv::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_CONNECTION, m_comboConnection);
    DDX_Control(dx, IDC_FILTER, m_editFilter);
    DDX_Control(dx, IDC_SORT, m_editSort);
    DDX_Control(dx, IDC_NEED_PARSE, m_checkNeedParse);
    DDX_Control(dx, IDC_SQL_INJECT, m_checkSqlInject);
}

BOOL CDlgCodeTableKNDXAdv::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // InitControls goes first because it sets starting states for the check boxes that ShowValues
    // then replaces with the real settings. It also shows the connection, which ShowValues leaves
    // out.
    InitControls();
    ShowValues();
    return TRUE;
}

BOOL CDlgCodeTableKNDXAdv::PreTranslateMessage(MSG* msg)
{
    // The two edits offer no context menu.
    if (msg->message == WM_RBUTTONDOWN &&
        (msg->hwnd == m_editFilter.GetSafeHwnd() || msg->hwnd == m_editSort.GetSafeHwnd()))
        return TRUE;
    return CDialogEx::PreTranslateMessage(msg);
}

void CDlgCodeTableKNDXAdv::InitControls()
{
    m_bLoading = true;
    m_editFilter.SetCueText(LoadResString(IDS_FILTER_CUE));
    m_editSort.SetCueText(LoadResString(IDS_ORDER_BY_CUE));
    m_checkNeedParse.SetCheck(BST_UNCHECKED);
    m_checkSqlInject.SetCheck(BST_CHECKED);
    GetDlgItem(IDC_FORMULA)->EnableWindow(FALSE);
    // Without the callback, or when it fails, the list is not filled. m_settings.connection is not
    // touched then, so confirming the dialog hands it back unchanged.
    if (m_pfnListDataConnections) {
        CString error;
        bool refresh = false;
        if (m_pfnListDataConnections(m_pHostContext, m_connections, error, &refresh)) {
            FillConnections();
        } else {
            SystemMessageBox(this, LoadResString(IDS_LIST_CONNECTIONS_FAILED) + L"\n" + error, MB_ICONERROR);
        }
    }
    m_bLoading = false;
}

void CDlgCodeTableKNDXAdv::FillConnections()
{
    m_comboConnection.ResetContent();
    // The blank entry with empty item data lets the user choose no connection. With C1 and C2 from
    // the host, the entries are 0 blank, 1 C1 and 2 C2; with no records, no blank entry is added.
    if (m_connections.GetCount() > 0)
        m_comboConnection.SetItemDataText(m_comboConnection.AddString(L""), L"");
    for (int i = 0; i < m_connections.GetCount(); ++i) {
        // The list shows the caption, while the item data carries the name. The name is what gets
        // stored and compared, so the two may differ.
        const CHostRecord* record = m_connections.GetAt(i);
        m_comboConnection.SetItemDataText(m_comboConnection.AddString(GetRecordCaption(record)), GetRecordName(record));
    }
    // A connection the host does not list is kept, and shown as it is
    // stored, so that confirming the dialog does not drop it; so is the one
    // the run read, so that it can be chosen back.
    if (!m_strReadConnection.IsEmpty())
        m_connectionRead.Remember(IDC_CONNECTION, m_strReadConnection, -1);
    const int shown = m_connectionRead.ShowStored(m_comboConnection, IDC_CONNECTION, m_settings.connection,
                                                  [this](const CString& name) {
                                                      // Starts at 1 to pass over the blank entry, so an
                                                      // empty stored name finds no match here. With C1 and
                                                      // C2 listed, C2 gives 2 and an unlisted C3 gives -1.
                                                      for (int i = 1; i < m_comboConnection.GetCount(); ++i) {
                                                          if (m_comboConnection.GetItemDataText(i).Compare(name) == 0)
                                                              return i;
                                                      }
                                                      return -1;
                                                  });
    // Falls back to the first entry for display only: selecting from code sends no selection
    // change, so the setting stays as it is.
    if (shown < 0 && m_comboConnection.GetCount() > 0)
        m_comboConnection.SetCurSel(0);
}

void CDlgCodeTableKNDXAdv::ShowValues()
{
    m_bLoading = true;
    m_editFilter.SetWindowText(m_settings.filter);
    m_checkNeedParse.SetCheck(m_settings.needParse ? BST_CHECKED : BST_UNCHECKED);
    // Set here as well as in the click handler, because checking a box from code does not raise a
    // click.
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_settings.needParse);
    m_checkSqlInject.SetCheck(m_settings.sqlInject ? BST_CHECKED : BST_UNCHECKED);
    m_editSort.SetWindowText(m_settings.sort);
    m_bLoading = false;
}

void CDlgCodeTableKNDXAdv::OnConnectionChanged()
{
    const int item = m_comboConnection.GetCurSel();
    // Takes the name from the item data and not the caption shown. Picked can answer with the
    // connection as read when the entry stands for that one.
    if (item >= 0)
        m_settings.connection = m_connectionRead.Picked(IDC_CONNECTION, item, m_comboConnection.GetItemDataText(item));
}

void CDlgCodeTableKNDXAdv::OnFilterChanged()
{
    // Text set while the dialog fills itself comes from m_settings already and must not be taken
    // for typing.
    if (!m_bLoading)
        m_settings.filter = m_editFilter.GetWindowText();
}

void CDlgCodeTableKNDXAdv::OnSortChanged()
{
    if (!m_bLoading)
        m_settings.sort = m_editSort.GetWindowText();
}

void CDlgCodeTableKNDXAdv::OnNeedParseClicked()
{
    m_settings.needParse = m_checkNeedParse.GetCheck() == BST_CHECKED;
    // The formula button is usable only while the filter is to be parsed as an expression.
    // Clearing the box keeps the filter text.
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_settings.needParse);
}

void CDlgCodeTableKNDXAdv::OnSqlInjectClicked()
{
    m_settings.sqlInject = m_checkSqlInject.GetCheck() == BST_CHECKED;
}

void CDlgCodeTableKNDXAdv::OnFormula()
{
    if (!EditFilterExpression(this, m_displayNames, m_nickNames, 2, m_settings.filter))
        return;
    // The new expression is already in m_settings.filter, and this brings the edit into line with
    // it. Without it the next keystroke would make OnFilterChanged store the old text from the
    // edit over the expression.
    m_editFilter.SetWindowText(m_settings.filter);
}
