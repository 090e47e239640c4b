/*
 * Edits one named value of the form's current table: OnInitDialog fills the field combo and the
 * other controls, and OnOK checks them and writes the value to m_pForm. TargetTable and
 * TargetValues choose between the process table's default values and the added-info table's
 * association values, so the rest works on either list. m_nEditIndex has to be set before the
 * dialog runs; an index outside the list makes OnOK append instead of replace. Nothing is written
 * before both checks in OnOK have passed.
 */
#include "designers/workflow/DlgWKFProcAdvDef.h"

#include "frame/DlgDataControlJUEL.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using DevicesForm::NamedValue;

namespace {

using Dlg = CDlgWKFProcAdvDef;

constexpr int kDefaultValueKind = 5;
constexpr int kAssociationKind = 7;
constexpr int kHideWorkflowFunctions = 3;

// ES_WANTRETURN lets Enter start a new line in the value box instead of pressing the default OK
// button. The formula button starts disabled and follows the parse check box from then on.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"变量设置",
    260,
    150,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"字段名称:", {10, 12, 40, 8}},
        {ControlClass::ComboBox, Dlg::IDC_FIELD, L"", {54, 10, 196, 100}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, Dlg::IDC_VALUE_LABEL, L"默认值:", {10, 32, 40, 8}},
        {ControlClass::Edit,
         Dlg::IDC_VALUE,
         L"",
         {54, 30, 196, 60},
         WS_BORDER | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_FORMULA, L"公式...", {54, 96, 50, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_NEED_PARSE, L"表达式解析", {112, 98, 64, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SQL_INJECT, L"防止SQL注入", {180, 98, 70, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {146, 128, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {200, 128, 50, 14}, WS_TABSTOP},
    }};
// Defined after kTemplate because objects of one source file are initialized in the order of their
// definitions.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgWKFProcAdvDef, CDataCacheDialog)
ON_BN_CLICKED(IDC_NEED_PARSE, &CDlgWKFProcAdvDef::OnNeedParseClicked)
ON_BN_CLICKED(IDC_FORMULA, &CDlgWKFProcAdvDef::OnFormula)
END_MESSAGE_MAP()

CDlgWKFProcAdvDef::CDlgWKFProcAdvDef(CWnd* parent, DevicesForm::CDevicesForm* form, bool defaultValues)
    : CDataCacheDialog(IDD, parent, form, true), m_bDefaultValues(defaultValues)
{
}

void CDlgWKFProcAdvDef::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FIELD, m_comboField);
}

DevicesForm::CTable& CDlgWKFProcAdvDef::TargetTable()
{
    if (m_bDefaultValues)
        return m_pForm->GetCurrentProcessTable();
    return m_pForm->GetCurrentAddedInfoTable();
}

// Must pick by the same flag as TargetTable, so that the offered fields and the edited values
// belong to the same table. The result is a reference into m_pForm, so a change to it is a change
// to the form.
DevicesForm::NamedValueList& CDlgWKFProcAdvDef::TargetValues()
{
    if (m_bDefaultValues)
        return m_pForm->GetCurrentProcessTable().m_vecDefaultValues;
    return m_pForm->GetCurrentAddedInfoTable().m_vecAssociationValues;
}

// Keeps a field from being given two values: with values for A and B and entry 0 under edit, A and
// an unused C are available and B is not.
bool CDlgWKFProcAdvDef::IsFieldAvailable(const CString& nick)
{
    if (nick.IsEmpty())
        return false;
    const DevicesForm::NamedValueList& values = TargetValues();
    const bool editing = m_nEditIndex >= 0 && m_nEditIndex < static_cast<int>(values.size());
    const CString edited = editing ? values[static_cast<size_t>(m_nEditIndex)].Name : CString();
    for (const NamedValue& value : values) {
        // Skipping by name, not by index, leaves the edited field available even when a second
        // entry has the same name.
        if (value.Name.IsEmpty() || (editing && value.Name == edited))
            continue;
        if (value.Name == nick)
            return false;
    }
    return true;
}

BOOL CDlgWKFProcAdvDef::OnInitDialog()
{
    // Comes first: the combo has to be attached through DoDataExchange before items are added
    // below.
    CDataCacheDialog::OnInitDialog();
    CheckDlgButton(IDC_NEED_PARSE, BST_UNCHECKED);
    CheckDlgButton(IDC_SQL_INJECT, BST_CHECKED);
    GetDlgItem(IDC_FORMULA)->EnableWindow(FALSE);
    if (!m_bDefaultValues) {
        SetWindowText(L"关联信息设置");
        GetDlgItem(IDC_VALUE_LABEL)->SetWindowText(L"字段值:");
    }
    const DevicesForm::CTableMeta& meta = TargetTable().m_Meta;
    const int count = meta.m_DisplayNames.GetSize();
    const DevicesForm::NamedValueList& values = TargetValues();
    const bool editing = m_nEditIndex >= 0 && m_nEditIndex < static_cast<int>(values.size());
    // The field the value was read naming keeps its entry for the whole
    // run, also where another value names it too (the document stores both):
    // it can be chosen back after another was confirmed.
    const CString readName = editing ? values[static_cast<size_t>(m_nEditIndex)].ReadName : CString();
    // An item holds its field by its place in the lists: two fields may
    // share a display name.
    if (count > 0 && count == meta.m_NickNames.GetSize()) {
        // With fields F1, F2, F3 and F2 already used, the items are F1 with data 0 and F3 with
        // data 2, so the item index alone does not lead back to the field.
        for (int i = 0; i < count; ++i) {
            const CString& nick = meta.m_NickNames[i];
            if (IsFieldAvailable(nick) || (!readName.IsEmpty() && nick == readName))
                m_comboField.SetItemData(m_comboField.AddString(meta.m_DisplayNames[i]), static_cast<DWORD_PTR>(i));
        }
    }
    if (editing) {
        const NamedValue& value = values[static_cast<size_t>(m_nEditIndex)];
        bool readIsField = false;
        for (int i = 0; i < count && i < meta.m_NickNames.GetSize(); ++i)
            readIsField = readIsField || meta.m_NickNames[i] == value.ReadName;
        // A read name missing from the metadata got no item in the loop above, so m_fieldRead has
        // to know it before ShowStored runs.
        if (!readIsField && !value.ReadName.IsEmpty())
            m_fieldRead.Remember(IDC_FIELD, value.ReadName, -1);
        m_fieldRead.ShowStored(m_comboField, IDC_FIELD, value.Name, [this, &meta](const CString& name) {
            return EntryAtValuePlace(m_comboField, meta.m_NickNames, name);
        });
        SetDlgItemText(IDC_VALUE, value.Value);
        CheckDlgButton(IDC_NEED_PARSE, value.NeedParse ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_SQL_INJECT, value.SQLInject ? BST_CHECKED : BST_UNCHECKED);
        // Setting a check box from code sends no click, so OnNeedParseClicked does not run and the
        // button has to be set here.
        GetDlgItem(IDC_FORMULA)->EnableWindow(value.NeedParse);
    } else if (m_comboField.GetCount() > 0) {
        m_comboField.SetCurSel(0);
    }
    return TRUE;
}

void CDlgWKFProcAdvDef::OnNeedParseClicked()
{
    GetDlgItem(IDC_FORMULA)->EnableWindow(IsDlgButtonChecked(IDC_NEED_PARSE) == BST_CHECKED);
}

void CDlgWKFProcAdvDef::OnFormula()
{
    CDlgDataControlJUEL editor(m_pForm, nullptr, nullptr, this);
    editor.m_bShowContext = false;
    editor.m_nExcludeMode = kHideWorkflowFunctions;
    editor.SetDocumentKind(m_bDefaultValues ? kDefaultValueKind : kAssociationKind);
    // The editor starts from the text now in the box, not from the stored value, and its result
    // goes back to the box only; the form changes in OnOK.
    editor.m_strExpression = GetDlgItem(IDC_VALUE)->GetWindowText();
    if (editor.DoModal() == IDOK)
        SetDlgItemText(IDC_VALUE, editor.m_strExpression);
}

void CDlgWKFProcAdvDef::OnOK()
{
    const int selected = m_comboField.GetCurSel();
    DevicesForm::NamedValueList& values = TargetValues();
    const bool editing = m_nEditIndex >= 0 && m_nEditIndex < static_cast<int>(values.size());
    if (selected < 0) {
        SystemMessageBox(this, LoadResString(IDS_FIELD_NAME_REQUIRED_SELECT), MB_ICONERROR);
        m_comboField.ShowDropDown(TRUE);
        return;
    }
    // A stored field the table does not have keeps its own entry.
    const CString* listed = ValueAtEntryPlace(m_comboField, selected, TargetTable().m_Meta.m_NickNames);
    // Evaluated left to right: listed is dereferenced only when it is not null, since the second
    // test sends a null to Picked.
    const CString name = m_fieldRead.StandsForStored(IDC_FIELD, selected) || !listed
                             ? m_fieldRead.Picked(IDC_FIELD, selected, CString())
                             : *listed;
    const CString text = GetDlgItem(IDC_VALUE)->GetWindowText();
    if (text.IsEmpty()) {
        SystemMessageBox(this, LoadResString(m_bDefaultValues ? IDS_DEFAULT_VALUE_REQUIRED : IDS_FIELD_VALUE_REQUIRED),
                         MB_ICONERROR);
        GetDlgItem(IDC_VALUE)->SetFocus();
        return;
    }
    NamedValue value(name, IsDlgButtonChecked(IDC_NEED_PARSE) == BST_CHECKED,
                     IsDlgButtonChecked(IDC_SQL_INJECT) == BST_CHECKED, text);
    if (editing) {
        // The value edited stays the one read: it keeps its place in the
        // document.
        NamedValue& edited = values[static_cast<size_t>(m_nEditIndex)];
        // The assignment below replaces the whole entry, so what was read has to be copied into
        // the new value first.
        value.Read = edited.Read;
        value.ReadName = edited.ReadName;
        edited = value;
    } else
        values.push_back(value);
    EndDialog(IDOK);
}
