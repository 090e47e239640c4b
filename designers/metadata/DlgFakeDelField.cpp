/*
 * Lets the user pick one listed field, or the empty entry, together with a delete value and a null
 * flag. OnInitDialog builds the list and selects the held field, OnFieldChanged keeps the boxes in
 * step with the chosen entry, and OnOK writes the result into m_setting. The table, the held
 * setting and the setting as read must be handed in before the dialog opens.
 */
#include "designers/metadata/DlgFakeDelField.h"

#include "frame/Help.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_FIELD = 2003, IDC_VALUE = 2051, IDC_ALLOW_NULL = 2052, IDC_HELP_TOPIC = 5004 };

const DialogTemplate kTemplate{
    DialogId(CDlgFakeDelField::IDD),
    L"假删除字段设置",
    240,
    110,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"假删除字段：", {10, 12, 50, 8}},
        {ControlClass::ComboBox, IDC_FIELD, L"", {62, 10, 168, 120}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"删除值:", {10, 32, 50, 8}},
        {ControlClass::Edit, IDC_VALUE, L"", {62, 30, 168, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_STATIC, L"数据删除之后回写到数据库的值", {62, 47, 168, 8}},
        {ControlClass::Button, IDC_ALLOW_NULL, L"显示null值", {62, 60, 80, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {72, 89, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {126, 89, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"帮助", {180, 89, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgFakeDelField, CDialogEx)
ON_CBN_SELCHANGE(IDC_FIELD, &CDlgFakeDelField::OnFieldChanged)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgFakeDelField::OnHelp)
END_MESSAGE_MAP()

CDlgFakeDelField::CDlgFakeDelField(CWnd* parent) : CDialogEx(DialogId(IDD), parent) {}

CDlgFakeDelField::~CDlgFakeDelField() = default;

void CDlgFakeDelField::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_FIELD, m_comboField);
    DDX_Control(dx, IDC_VALUE, m_editValue);
    DDX_Control(dx, IDC_ALLOW_NULL, m_checkAllowNull);
}

BOOL CDlgFakeDelField::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_offered = FieldsWithPlainCaption(m_pTable);
    // With no field to offer the list has no selection, so OnOK sees -1, finds m_openedIndex at 0
    // and leaves the setting as it was.
    if (m_offered.empty())
        return TRUE;

    m_comboField.ResetContent();
    m_comboField.AddString(L"");
    for (const OfferedField& field : m_offered)
        m_comboField.AddString(field.displayName);
    m_comboField.SetCurSel(0);
    m_editValue.SetWindowText(L"");
    m_checkAllowNull.SetCheck(BST_CHECKED);
    EnableValue(false);

    for (size_t i = 0; i < m_offered.size(); ++i) {
        const CString& nickName = m_offered[i].nickName;
        if (!nickName.IsEmpty() && nickName == m_setting.field) {
            // A field at m_offered[2] sits in row 3, as the empty entry takes row 0; OnOK takes
            // the 1 off again.
            m_openedIndex = static_cast<int>(i) + 1;
            m_shownIndex = m_openedIndex;
            m_comboField.SetCurSel(m_openedIndex);
            EnableValue(true);
            break;
        }
    }
    // Runs for a held field without a match too: its value and flag then show in disabled boxes
    // beside the empty entry.
    ShowHeld();
    return TRUE;
}

void CDlgFakeDelField::ShowHeld()
{
    m_editValue.SetWindowText(m_setting.value);
    m_checkAllowNull.SetCheck(m_setting.allowNull ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgFakeDelField::EnableValue(bool enable)
{
    m_editValue.EnableWindow(enable);
    m_checkAllowNull.EnableWindow(enable);
}

void CDlgFakeDelField::OnFieldChanged()
{
    const int index = m_comboField.GetCurSel();
    // The row being left must be read before m_shownIndex is overwritten; the steps below compare
    // both rows.
    const int left = m_shownIndex;
    m_shownIndex = index;
    // The delete value and flag belong to whichever field is chosen: only
    // the empty entry clears them, and a field chosen after it gives back
    // what they held when a field was left for it.
    static const CString kFieldChosen(L"field");
    // Records the boxes before the code below overwrites them. All fields share one key, so "1"
    // typed for row 2 comes back for row 3 when the empty entry was chosen in between; going
    // straight from 2 to 3 leaves the boxes alone.
    if (left > 0 && index <= 0)
        m_valueDetours->Take(kFieldChosen, {m_editValue.GetWindowText(), m_checkAllowNull.GetCheck() == BST_CHECKED});
    EnableValue(index > 0);
    if (index > 0 && left <= 0) {
        if (const std::pair<CString, bool>* taken = m_valueDetours->TakenFrom(kFieldChosen)) {
            m_editValue.SetWindowText(taken->first);
            m_checkAllowNull.SetCheck(taken->second ? BST_CHECKED : BST_UNCHECKED);
            return;
        }
    }
    // The entry the dialog opened on, chosen again, shows what it showed.
    if (index == m_openedIndex && (index <= 0 || left <= 0)) {
        ShowHeld();
        return;
    }
    if (index <= 0) {
        const bool asRead = ReadShowsAsEmptyEntry();
        m_editValue.SetWindowText(asRead ? m_read.value : CString());
        // The || binds before the ?:, so the box ends up unchecked in one case: the setting as
        // read is shown and its flag is off.
        m_checkAllowNull.SetCheck(!asRead || m_read.allowNull ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CDlgFakeDelField::OnOK()
{
    const int index = m_comboField.GetCurSel();
    if (index > 0) {
        const CString value = m_editValue.GetWindowText();
        if (value.IsEmpty()) {
            SystemMessageBox(this, LoadResString(IDS_DELETE_VALUE_REQUIRED), MB_ICONERROR);
            return;
        }
        m_setting.value = value;
        m_setting.allowNull = m_checkAllowNull.GetCheck() == BST_CHECKED;
        m_setting.field = m_offered[static_cast<size_t>(index) - 1].nickName;
        EndDialog(IDOK);
        return;
    }
    // A held field that is not offered (its caption is held per language,
    // say) stays as it is: the empty entry is the one the dialog opened on.
    // Chosen again after an earlier OK of the run changed the field, it is
    // the setting as read when that is what it showed.
    if (m_openedIndex > 0) {
        // The setting as read brings its own value and flag back; in the other case the field
        // alone is emptied, and value and flag stay in m_setting.
        if (ReadShowsAsEmptyEntry())
            m_setting = m_read;
        else
            m_setting.field.Empty();
    }
    EndDialog(IDOK);
}

// OnFieldChanged and OnOK both ask this, so that after a change of field the empty entry stores
// the setting whose value it showed.
bool CDlgFakeDelField::ReadShowsAsEmptyEntry() const
{
    if (m_read.field.IsEmpty())
        return false;
    for (const OfferedField& field : m_offered) {
        if (field.nickName == m_read.field)
            return false;
    }
    return true;
}

void CDlgFakeDelField::OnHelp()
{
    OpenHelpTopic(L"qvd_FakeDeleteInfo");
}
