#include "designers/metadata/DlgDataXmlTreeSet.h"

#include "designers/common/NetChange.h"
#include "frame/Help.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

// The five field lists, in the order of TreeSetting::fields.
const int kListIds[kTreeFieldCount] = {2000, 2001, 2002, 2003, 2004};
const wchar_t* const kTreeRootKey = L"root";
enum : int { IDC_SEARCH_TYPE = 2005, IDC_ROOT_ID = 2006, IDC_RESET = 2007, IDC_HELP_TOPIC = 5004 };

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlTreeSet::IDD),
    L"树设置",
    250,
    190,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"编码字段:", {10, 12, 62, 8}},
        {ControlClass::ComboBox, 2000, L"", {76, 10, 164, 120}, kList},
        {ControlClass::Static, IDC_STATIC, L"父编码字段:", {10, 32, 62, 8}},
        {ControlClass::ComboBox, 2001, L"", {76, 30, 164, 120}, kList},
        {ControlClass::Static, IDC_STATIC, L"显示字段:", {10, 52, 62, 8}},
        {ControlClass::ComboBox, 2002, L"", {76, 50, 164, 120}, kList},
        {ControlClass::Static, IDC_STATIC, L"叶节点字段:", {10, 72, 62, 8}},
        {ControlClass::ComboBox, 2003, L"", {76, 70, 164, 120}, kList},
        {ControlClass::Static, IDC_STATIC, L"层码字段:", {10, 92, 62, 8}},
        {ControlClass::ComboBox, 2004, L"", {76, 90, 164, 120}, kList},
        {ControlClass::Static, IDC_STATIC, L"根节点父编码值:", {10, 112, 62, 8}},
        {ControlClass::Edit, IDC_ROOT_ID, L"", {76, 110, 164, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_STATIC, L"说明:为空时自动赋值为-1", {76, 127, 164, 8}},
        {ControlClass::Static, IDC_STATIC, L"根节点搜索方式:", {10, 142, 62, 8}, WS_HIDDEN},
        {ControlClass::ComboBox, IDC_SEARCH_TYPE, L"", {76, 140, 164, 60}, kList | WS_HIDDEN},
        {ControlClass::Button, IDC_RESET, L"重置默认值", {10, 169, 56, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {82, 169, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {136, 169, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"帮助", {190, 169, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlTreeSet, CDialogEx)
ON_BN_CLICKED(IDC_RESET, &CDlgDataXmlTreeSet::OnReset)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgDataXmlTreeSet::OnHelp)
ON_CONTROL_RANGE(CBN_SELCHANGE, 2000, 2004, &CDlgDataXmlTreeSet::OnFieldChanged)
END_MESSAGE_MAP()

CDlgDataXmlTreeSet::CDlgDataXmlTreeSet(CWnd* parent) : CDialogEx(DialogId(IDD), parent) {}

CDlgDataXmlTreeSet::~CDlgDataXmlTreeSet() = default;

void CDlgDataXmlTreeSet::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    for (int i = 0; i < kTreeFieldCount; ++i)
        DDX_Control(dx, kListIds[i], m_lists[i]);
    DDX_Control(dx, IDC_SEARCH_TYPE, m_comboSearchType);
    DDX_Control(dx, IDC_ROOT_ID, m_editRootId);
}

BOOL CDlgDataXmlTreeSet::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    for (int list = 0; list < kTreeFieldCount; ++list) {
        CComboBox& combo = m_lists[list];
        combo.ResetContent();
        combo.AddString(L"");
        int selected = 0;
        int read = 0;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            combo.AddString(m_fields[i].displayName);
            if (m_fields[i].nickName == m_setting.fields[list])
                selected = static_cast<int>(i) + 1;
            if (m_fields[i].nickName == m_read.fields[list])
                read = static_cast<int>(i) + 1;
        }
        combo.SetCurSel(selected);
        m_shownIndex[list] = selected;
        m_readIndex[list] = read;
    }
    m_editRootId.SetWindowText(m_setting.rootId);
    m_heldRootId = m_setting.rootId;
    ApplyRootState();
    m_shownRootId = m_editRootId.GetWindowText();
    // A tree the run left without a field (saved, so read back without its
    // root code) gives back the code it held once a field is chosen again.
    if (m_rootDetours && !m_editRootId.IsWindowEnabled() && m_heldRootId.IsEmpty()) {
        if (const CString* taken = m_rootDetours->TakenFrom(kTreeRootKey))
            m_heldRootId = *taken;
    }
    return TRUE;
}

// The field of a list at OK: a held field the list cannot show stays as
// held until the user picks an entry, and the entry the setting as read
// shows gives back the field as read (an earlier OK or save of the run
// changed the held one).
CString CDlgDataXmlTreeSet::NetField(int list) const
{
    const int index = m_lists[list].GetCurSel();
    if (index == m_shownIndex[list])
        return m_setting.fields[list];
    if (index == m_readIndex[list])
        return m_read.fields[list];
    return SelectedNickName(list);
}

// The root parent code is written only with a tree, which needs a field:
// without one the box is greyed and empty, and what was typed there comes
// back when a field is chosen again.
void CDlgDataXmlTreeSet::ApplyRootState()
{
    bool anyField = false;
    for (int list = 0; list < kTreeFieldCount; ++list)
        anyField = anyField || !NetField(list).IsEmpty();
    const bool enabled = m_editRootId.IsWindowEnabled() != FALSE;
    if (anyField && !enabled) {
        m_editRootId.EnableWindow(TRUE);
        m_editRootId.SetWindowText(m_heldRootId);
    } else if (!anyField && enabled) {
        m_heldRootId = m_editRootId.GetWindowText();
        m_editRootId.SetWindowText(L"");
        m_editRootId.EnableWindow(FALSE);
    }
}

void CDlgDataXmlTreeSet::OnFieldChanged(UINT /*id*/)
{
    ApplyRootState();
}

BOOL CDlgDataXmlTreeSet::PreTranslateMessage(MSG* msg)
{
    // The root code edit offers no context menu.
    if (msg->message == WM_RBUTTONDOWN && m_editRootId.GetSafeHwnd() && msg->hwnd == m_editRootId.GetSafeHwnd())
        return TRUE;
    return CDialogEx::PreTranslateMessage(msg);
}

void CDlgDataXmlTreeSet::OnReset()
{
    m_setting = TreeSetting();
    for (CComboBox& combo : m_lists)
        combo.SetCurSel(0);
    for (int& read : m_readIndex)
        read = -1;
    m_comboSearchType.SetCurSel(0);
    m_editRootId.SetWindowText(L"");
    m_heldRootId.Empty();
    ApplyRootState();
}

CString CDlgDataXmlTreeSet::SelectedNickName(int list) const
{
    const int index = m_lists[list].GetCurSel();
    if (index <= 0 || index > static_cast<int>(m_fields.size()))
        return CString();
    return m_fields[static_cast<size_t>(index) - 1].nickName;
}

void CDlgDataXmlTreeSet::OnOK()
{
    CString chosen[kTreeFieldCount];
    for (int i = 0; i < kTreeFieldCount; ++i)
        chosen[i] = SelectedNickName(i);
    if (HasRepeatedTreeField(chosen)) {
        SystemMessageBox(this, LoadResString(IDS_TREE_FIELDS_MUST_DIFFER), MB_ICONERROR);
        return;
    }
    for (int i = 0; i < kTreeFieldCount; ++i)
        m_setting.fields[i] = NetField(i);
    m_setting.rootId = NetValue(m_setting.rootId, m_shownRootId, m_editRootId.GetWindowText());
    if (m_rootDetours && !m_editRootId.IsWindowEnabled())
        m_rootDetours->Take(kTreeRootKey, m_heldRootId);
    EndDialog(IDOK);
}

void CDlgDataXmlTreeSet::OnHelp()
{
    OpenHelpTopic(L"qvd_Tree");
}
