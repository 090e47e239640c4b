/*
 * Fills four drop-down lists with the fields of the current table and turns the picked entries
 * back into nick names. Index 0 to 3 ties together a control id, a combo box, its shown text, its
 * nick name and its preset. OnInitDialog records the presets and the opening entries before
 * TakeChoices runs, because Changed compares against them. Later selection changes, and OK, run
 * UpdateData first and TakeChoices after it.
 */
#include "designers/metadata/DlgCtrDBConfig.h"

#include <vector>

#include "OVDataXmlH.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/FieldControlEdits.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

const int kComboIds[CDlgCtrDBConfig::kFieldCount] = {2112, 2001, 2002, 2003};
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(CDlgCtrDBConfig::IDD),
    L"数据库设置",
    220,
    104,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"上传路径字段：", {10, 12, 60, 8}},
        {ControlClass::ComboBox, kComboIds[0], L"", {72, 10, 138, 120}, kCombo},
        {ControlClass::Static, IDC_STATIC, L"文件类型字段：", {10, 30, 60, 8}},
        {ControlClass::ComboBox, kComboIds[1], L"", {72, 28, 138, 120}, kCombo},
        {ControlClass::Static, IDC_STATIC, L"文件大小字段：", {10, 48, 60, 8}},
        {ControlClass::ComboBox, kComboIds[2], L"", {72, 46, 138, 120}, kCombo},
        {ControlClass::Static, IDC_STATIC, L"保存字段：", {10, 66, 60, 8}},
        {ControlClass::ComboBox, kComboIds[3], L"", {72, 64, 138, 120}, kCombo},
        {ControlClass::Button, IDOK, L"确定", {106, 84, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {160, 84, 50, 14}, WS_TABSTOP},
    }};
// Runs during static initialization and must stay below kTemplate, since objects in one source
// file are built in the order of their definitions.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgCtrDBConfig, CDialogEx)
ON_CBN_SELCHANGE(2112, &CDlgCtrDBConfig::OnFieldChanged)
ON_CBN_SELCHANGE(2001, &CDlgCtrDBConfig::OnFieldChanged)
ON_CBN_SELCHANGE(2002, &CDlgCtrDBConfig::OnFieldChanged)
ON_CBN_SELCHANGE(2003, &CDlgCtrDBConfig::OnFieldChanged)
END_MESSAGE_MAP()

CDlgCtrDBConfig::CDlgCtrDBConfig(CWnd* parent) : CDialogEx(IDD, parent) {}

CDlgCtrDBConfig::~CDlgCtrDBConfig() = default;

void CDlgCtrDBConfig::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    // DDX_Control ties m_combos[i] to its window on the first pass, so the combos can be used only
    // after the base OnInitDialog.
    for (int i = 0; i < kFieldCount; ++i) {
        DDX_Control(dx, kComboIds[i], m_combos[i]);
        DDX_CBString(dx, kComboIds[i], m_strTexts[i]);
    }
}

BOOL CDlgCtrDBConfig::OnInitDialog()
{
    const CString stored[kFieldCount] = {m_strNickNames[0], m_strNickNames[1], m_strNickNames[2], m_strNickNames[3]};
    CDialogEx::OnInitDialog();
    const OVDataXml::_ov__Table* table = GetDataXmlContext()->GetTable();
    if (!table)
        return TRUE;
    for (int i = 0; i < kFieldCount; ++i) {
        CComboBox& combo = m_combos[i];
        for (const OVDataXml::_ov__Field* field : table->Field) {
            if (!field)
                continue;
            // The nick name is attached to the entry itself: null fields are skipped, so an
            // entry's position can differ from the field's position in table->Field.
            const int item = combo.AddString(UploadFieldCaption(*field));
            combo.SetItemDataText(item, CString(NamingNickName(*field)));
        }
        SelectStored(combo, stored[i]);
        m_strPresets[i] = stored[i];
        m_nOpenedOn[i] = combo.GetCurSel();
    }
    // Selecting an entry by code raises no selection-change message, so the nick names and texts
    // are brought up to date here.
    TakeChoices();
    UpdateData(TRUE);
    return TRUE;
}

// Found by its nick name, never by a caption another field's may begin with.
void CDlgCtrDBConfig::SelectStored(CComboBox& combo, const CString& nickName)
{
    // No field named is a stored value the list does not offer either: an
    // entry of its own shows none, and stands for it until another is
    // picked.
    if (nickName.IsEmpty()) {
        const int item = combo.AddString(L"");
        combo.SetItemDataText(item, CString());
        combo.SetCurSel(item);
        return;
    }
    for (int i = 0; i < combo.GetCount(); ++i) {
        if (combo.GetItemDataText(i) == nickName) {
            combo.SetCurSel(i);
            return;
        }
    }
    // A field the table no longer has stays named until the user picks one.
    const int item = combo.AddString(nickName);
    // The name is both caption and attached text, so it reads back the same if the user picks
    // another entry and then returns.
    combo.SetItemDataText(item, nickName);
    combo.SetCurSel(item);
}

void CDlgCtrDBConfig::TakeChoices()
{
    // A list opened on entry 2 and left on entry 5 gives the text attached to entry 5. One moved
    // to 5 and back to 2 counts as unchanged and gives its preset. No selection, index -1, gives
    // an empty name if the list opened on an entry.
    for (int i = 0; i < kFieldCount; ++i) {
        const int index = m_combos[i].GetCurSel();
        if (!Changed(i))
            m_strNickNames[i] = m_strPresets[i];
        else
            m_strNickNames[i] = index >= 0 ? m_combos[i].GetItemDataText(index) : CString();
    }
}

bool CDlgCtrDBConfig::Changed(int combo) const
{
    return m_combos[combo].GetCurSel() != m_nOpenedOn[combo];
}

void CDlgCtrDBConfig::OnFieldChanged()
{
    UpdateData(TRUE);
    TakeChoices();
}

void CDlgCtrDBConfig::OnOK()
{
    UpdateData(TRUE);
    // The comparison is between the captions just fetched by UpdateData, not the nick names. On a
    // repeat the dialog stays open for another choice.
    if (HasRepeatedText(std::vector<CString>(std::begin(m_strTexts), std::end(m_strTexts)))) {
        SystemMessageBox(this, L"数据库设置字段不能相同。", MB_ICONERROR);
        return;
    }
    TakeChoices();
    EndDialog(IDOK);
}
