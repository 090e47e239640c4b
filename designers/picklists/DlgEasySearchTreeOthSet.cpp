#include "designers/picklists/DlgEasySearchTreeOthSet.h"

#include "designers/picklists/PickListShared.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

using Dlg = CDlgEasySearchTreeOthSet;

// The leaf value a chosen leaf field brings when none is set.
const wchar_t* const kFilledLeafValue = L"1";

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"其他设置",
    230,
    100,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"叶节点字段:", {10, 12, 62, 8}},
        {ControlClass::ComboBox,
         Dlg::IDC_LEAF_FIELD,
         L"",
         {76, 10, 144, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"叶节点值:", {10, 32, 62, 8}},
        {ControlClass::Edit, Dlg::IDC_LEAF_VALUE, L"", {76, 30, 144, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_STATIC, L"根节点父编码值:", {10, 52, 62, 8}},
        {ControlClass::Edit, Dlg::IDC_ROOT_ID, L"", {76, 50, 144, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_STATIC, L"说明：为空时自动赋值为-1", {76, 67, 144, 8}},
        {ControlClass::Button, IDOK, L"确定", {116, 80, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {170, 80, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgEasySearchTreeOthSet, CDialogEx)
ON_CBN_SELCHANGE(IDC_LEAF_FIELD, &CDlgEasySearchTreeOthSet::OnLeafFieldChanged)
ON_EN_CHANGE(IDC_LEAF_VALUE, &CDlgEasySearchTreeOthSet::OnLeafValueChanged)
ON_EN_CHANGE(IDC_ROOT_ID, &CDlgEasySearchTreeOthSet::OnRootIdChanged)
END_MESSAGE_MAP()

CDlgEasySearchTreeOthSet::CDlgEasySearchTreeOthSet(CWnd* parent) : CDialogEx(DialogId(IDD), parent) {}

CDlgEasySearchTreeOthSet::~CDlgEasySearchTreeOthSet() = default;

void CDlgEasySearchTreeOthSet::SetFieldLists(const CStringArray& displayNames, const CStringArray& nickNames)
{
    CopyFieldLists(displayNames, nickNames, m_displayNames, m_nickNames);
}

void CDlgEasySearchTreeOthSet::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_LEAF_FIELD, m_comboLeafField);
    DDX_Control(dx, IDC_LEAF_VALUE, m_editLeafValue);
    DDX_Control(dx, IDC_ROOT_ID, m_editRootId);
}

BOOL CDlgEasySearchTreeOthSet::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_bLoading = true;
    FillFieldChoice(m_comboLeafField, m_displayNames, m_nickNames, m_strLeafField);
    // A leaf field the list does not offer (given, or read earlier in the
    // run) has an entry standing for it, which shows the stored name.
    if (m_readLeafField)
        m_leafFieldRead.Remember(IDC_LEAF_FIELD, *m_readLeafField, -1);
    m_leafFieldRead.ShowStored(m_comboLeafField, IDC_LEAF_FIELD, m_strLeafField, [this](const CString& field) {
        const int item = FieldChoiceItem(m_comboLeafField, field);
        return item > 0 || field.IsEmpty() ? item : -1;
    });
    m_editLeafValue.SetWindowText(m_strLeafValue);
    m_editRootId.SetWindowText(m_strRootId);
    m_givenLeafField = m_strLeafField;
    m_givenLeafValue = m_strLeafValue;
    m_nShownLeafField = m_comboLeafField.GetCurSel();
    if (m_readLeafField)
        m_nReadLeafField = FieldChoiceItem(m_comboLeafField, *m_readLeafField);
    m_bLoading = false;
    return TRUE;
}

void CDlgEasySearchTreeOthSet::SetRead(const CString& leafField, const CString& leafValue)
{
    m_readLeafField = leafField;
    m_readLeafValue = leafValue;
}

void CDlgEasySearchTreeOthSet::SetLeafValueRecords(DetourRecords<CString>* records)
{
    m_runLeafValues = records;
    if (records)
        m_leafValues = *records;
}

void CDlgEasySearchTreeOthSet::OnLeafFieldChanged()
{
    const int item = m_comboLeafField.GetCurSel();
    if (item < 0)
        return;
    if (m_runLeafValues) {
        const CString left = m_strLeafField;
        const CString held = m_strLeafValue;
        if (item == m_nShownLeafField)
            m_strLeafField = m_givenLeafField;
        else if (item == m_nReadLeafField)
            m_strLeafField = *m_readLeafField;
        else
            m_strLeafField = m_comboLeafField.GetItemDataText(item);
        // A leaf field with no value gets one filled in; the empty entry
        // leaves the value as it is.
        if (!m_strLeafField.IsEmpty() && m_strLeafValue.IsEmpty())
            m_strLeafValue = kFilledLeafValue;
        m_leafValues.Take(left, held, m_strLeafValue);
        // A leaf field left earlier in the run brings back the value it held
        // then, while the value is still what leaving it made of it.
        m_leafValues.GiveBack(m_strLeafField, m_strLeafValue, DetourWhole<CString>());
        SetLeafValueText(m_strLeafValue);
        return;
    }
    // The entry shown on opening stands for the leaf field given, also one
    // the list cannot show; the leaf value filled in for another entry goes
    // with it.
    if (item == m_nShownLeafField) {
        m_strLeafField = m_givenLeafField;
        if (m_leafValueBeforeFilled && m_strLeafValue == kFilledLeafValue) {
            m_strLeafValue = *m_leafValueBeforeFilled;
            SetLeafValueText(m_strLeafValue);
        }
        m_leafValueBeforeFilled.reset();
        return;
    }
    // The entry that shows the leaf field as read gives it back, and with it
    // an empty leaf value as read where the value shown is the one filled in
    // (in this opening or an earlier one), not one the user typed.
    if (item == m_nReadLeafField) {
        m_strLeafField = *m_readLeafField;
        const bool filled = m_leafValueBeforeFilled || m_givenLeafValue == kFilledLeafValue;
        if (m_readLeafValue.IsEmpty() && m_strLeafValue == kFilledLeafValue && filled) {
            m_strLeafValue = m_readLeafValue;
            SetLeafValueText(m_strLeafValue);
        }
        m_leafValueBeforeFilled.reset();
        return;
    }
    m_strLeafField = m_comboLeafField.GetItemDataText(item);
    // Only a leaf field or value the user changed is judged.
    const bool changed = m_strLeafField != m_givenLeafField || m_strLeafValue != m_givenLeafValue;
    if (changed && !m_strLeafField.IsEmpty() && m_strLeafValue.IsEmpty()) {
        m_leafValueBeforeFilled = m_strLeafValue;
        m_strLeafValue = kFilledLeafValue;
        SetLeafValueText(m_strLeafValue);
    }
}

void CDlgEasySearchTreeOthSet::SetLeafValueText(const CString& text)
{
    m_bLoading = true;
    m_editLeafValue.SetWindowText(text);
    m_bLoading = false;
}

void CDlgEasySearchTreeOthSet::OnLeafValueChanged()
{
    if (!m_bLoading)
        m_strLeafValue = m_editLeafValue.GetWindowText();
}

void CDlgEasySearchTreeOthSet::OnRootIdChanged()
{
    if (!m_bLoading)
        m_strRootId = m_editRootId.GetWindowText();
}

void CDlgEasySearchTreeOthSet::OnOK()
{
    // Only a leaf field or value the user changed is judged; one set back to
    // what the document held is not.
    const bool changed = m_strLeafField != m_givenLeafField || m_strLeafValue != m_givenLeafValue;
    const bool asRead = m_readLeafField && m_strLeafField == *m_readLeafField && m_strLeafValue == m_readLeafValue;
    if (changed && !asRead && !m_strLeafField.IsEmpty() && m_strLeafValue.IsEmpty()) {
        SystemMessageBox(this, L"配置了叶节点字段，叶节点值默认为1，不能为空!", MB_OK | MB_ICONERROR);
        return;
    }
    if (m_runLeafValues)
        *m_runLeafValues = m_leafValues;
    EndDialog(IDOK);
}
