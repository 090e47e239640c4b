/*
 * Edits the query settings of one field: which field it is, whether the list leaves it out,
 * whether it takes a range, and its default values. Data exchange ties the members to the
 * controls, so a handler pulls with UpdateData(TRUE) before it reads members and pushes with
 * UpdateData(FALSE) after it sets them. A caller fills in the members to edit a queried field, or
 * leaves m_strFieldName empty to add one, and FillFields then picks the first field on offer. The
 * snapshots m_given and m_shown let OnOK tell the user's changes from the dialog's own
 * adjustments. After OK the caller reads the result from the members.
 */
#include "designers/metadata/DlgDataXmlSearchConfig.h"

#include "designers/common/NetChange.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/FieldControlEdits.h"
#include "designers/metadata/QuerySettingsEdits.h"
#include "frame/DlgDataControlJUEL.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_FIELD = 2000,
    IDC_NOT_IN_LIST = 2009,
    IDC_RANGE = 2010,
    IDC_DEFAULT = 2004,
    IDC_DEFAULT_LABEL = 2187,
    IDC_DEFAULT_PARSE = 2011,
    IDC_DEFAULT_SQL = 2012,
    IDC_DEFAULT_FORMULA = 4008,
    IDC_END = 2005,
    IDC_END_LABEL = 2299,
    IDC_END_PARSE = 2013,
    IDC_END_SQL = 2014,
    IDC_END_FORMULA = 4009,
};

// ES_WANTRETURN makes Enter start a new line in the box; without it Enter would press the default
// button and close the dialog.
constexpr DWORD kMultiLine = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlSearchConfig::IDD),
    L"设置",
    280,
    200,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"字段名称：", {10, 12, 50, 8}},
        {ControlClass::ComboBox, IDC_FIELD, L"", {64, 10, 206, 120}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_NOT_IN_LIST, L"不在列表中显示", {64, 28, 80, 10}, kCheck},
        {ControlClass::Button, IDC_RANGE, L"允许区间查询", {150, 28, 80, 10}, kCheck},
        {ControlClass::Static, IDC_DEFAULT_LABEL, L"默认值：", {10, 46, 52, 8}},
        {ControlClass::Edit, IDC_DEFAULT, L"", {64, 44, 206, 40}, kMultiLine},
        {ControlClass::Button, IDC_DEFAULT_PARSE, L"表达式解析", {64, 88, 60, 10}, kCheck},
        {ControlClass::Button, IDC_DEFAULT_SQL, L"防止SQL注入", {130, 88, 64, 10}, kCheck},
        {ControlClass::Button, IDC_DEFAULT_FORMULA, L"公式...", {220, 86, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_END_LABEL, L"结束默认值：", {10, 108, 52, 8}},
        {ControlClass::Edit, IDC_END, L"", {64, 106, 206, 40}, kMultiLine},
        {ControlClass::Button, IDC_END_PARSE, L"表达式解析", {64, 150, 60, 10}, kCheck},
        {ControlClass::Button, IDC_END_SQL, L"防止SQL注入", {130, 150, 64, 10}, kCheck},
        {ControlClass::Button, IDC_END_FORMULA, L"公式...", {220, 148, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {166, 178, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {220, 178, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlSearchConfig, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_FIELD, &CDlgDataXmlSearchConfig::OnFieldChanged)
ON_BN_CLICKED(IDC_RANGE, &CDlgDataXmlSearchConfig::OnRangeClicked)
ON_BN_CLICKED(IDC_DEFAULT_PARSE, &CDlgDataXmlSearchConfig::OnDefaultParseClicked)
ON_BN_CLICKED(IDC_END_PARSE, &CDlgDataXmlSearchConfig::OnEndParseClicked)
ON_BN_CLICKED(IDC_DEFAULT_FORMULA, &CDlgDataXmlSearchConfig::OnDefaultFormula)
ON_BN_CLICKED(IDC_END_FORMULA, &CDlgDataXmlSearchConfig::OnEndFormula)
END_MESSAGE_MAP()

CDlgDataXmlSearchConfig::CDlgDataXmlSearchConfig(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgDataXmlSearchConfig::~CDlgDataXmlSearchConfig() = default;

void CDlgDataXmlSearchConfig::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FIELD, m_comboField);
    // The combo box is exchanged by its text. Which field is meant comes from the pointer in the
    // item data, which OnFieldChanged turns into m_strFieldName.
    DDX_CBString(dx, IDC_FIELD, m_strDisplayName);
    DDX_Check(dx, IDC_NOT_IN_LIST, m_bNotInList);
    DDX_Check(dx, IDC_RANGE, m_bRange);
    DDX_Text(dx, IDC_DEFAULT, m_strDefault);
    DDX_Check(dx, IDC_DEFAULT_PARSE, m_bDefaultParse);
    DDX_Check(dx, IDC_DEFAULT_SQL, m_bDefaultSqlGuard);
    DDX_Text(dx, IDC_END, m_strEndDefault);
    DDX_Check(dx, IDC_END_PARSE, m_bEndParse);
    DDX_Check(dx, IDC_END_SQL, m_bEndSqlGuard);
}

// The fields that can be queried and are not yet, and the field being
// edited; false when there is none.
bool CDlgDataXmlSearchConfig::FillFields()
{
    m_comboField.ResetContent();
    for (DevicesForm::CFieldItem& field : m_pForm->m_MainTable.m_Meta.m_vecFields) {
        // A field already queried is left out unless it is the one being edited. With A queried
        // and B and C eligible but not queried, adding offers B and C and starts on B, while
        // editing A offers all three.
        const bool offered = IsEligibleForQuery(field) && field.QueryMode == QueryNone;
        if (!offered && field.Name != m_strFieldName)
            continue;
        if (m_strFieldName.IsEmpty())
            m_strFieldName = field.Name;
        const int index = m_comboField.AddString(field.DisplayName);
        // The item data points into the form's own field vector, so the loop has to run by
        // reference and the vector must not be resized while the dialog is open.
        m_comboField.SetItemDataPtr(index, &field);
    }
    return m_comboField.GetCount() > 0;
}

CDlgDataXmlSearchConfig::Values CDlgDataXmlSearchConfig::CurrentValues() const
{
    // Reads the members, not the controls, so the snapshot is only as fresh as the last
    // UpdateData(TRUE).
    Values values;
    values.fieldName = m_strFieldName;
    values.notInList = m_bNotInList;
    values.range = m_bRange;
    values.defaultValue = m_strDefault;
    values.defaultParse = m_bDefaultParse;
    values.defaultSqlGuard = m_bDefaultSqlGuard;
    values.endDefault = m_strEndDefault;
    values.endParse = m_bEndParse;
    values.endSqlGuard = m_bEndSqlGuard;
    return values;
}

BOOL CDlgDataXmlSearchConfig::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // Must come before FillFields, which fills in an empty field name, and before the adjustments
    // below. An empty name in m_given is how OnOK knows that the caller handed in no field.
    m_given = CurrentValues();
    if (!FillFields()) {
        SystemMessageBox(this, L"目前没有可设置查询条件的字段，请先更新字段类型或控件类型。", MB_ICONERROR);
        // The dialog ends before it is used, and the caller sees an ordinary cancel.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Only a first choice: when the caller gave a display name, the UpdateData(FALSE) below
    // selects by that text.
    m_comboField.SetCurSel(0);
    GetDlgItem(IDC_DEFAULT_FORMULA)->EnableWindow(m_bDefaultParse);
    GetDlgItem(IDC_END_FORMULA)->EnableWindow(m_bEndParse);
    // Sets only the member, so it has to run before UpdateData(FALSE) carries it to the check box.
    // ApplyRangeCapability sets member and control both and can follow the push.
    ApplyHiddenField(true);
    UpdateData(FALSE);
    ApplyRangeCapability();
    ApplyRangeLayout();
    // Taken last, after ApplyRangeLayout has read the controls back, so it holds the forced check
    // boxes and the texts just as the controls return them.
    m_shown = CurrentValues();
    return TRUE;
}

DevicesForm::CFieldItem* CDlgDataXmlSearchConfig::ChosenField() const
{
    return m_pForm->m_MainTable.m_Meta.FindField(m_strFieldName);
}

// A hidden field can only be queried without being shown in the list.
void CDlgDataXmlSearchConfig::ApplyHiddenField(bool loading)
{
    const DevicesForm::CFieldItem* field = ChosenField();
    const bool hidden = field && field->ControlType == DevicesForm::ControlHidden;
    // A hidden field gets 1 and a locked box in both cases. For another field the value depends on
    // the moment: while loading, the caller's value stays; after a change of field it starts at 0.
    GetDlgItem(IDC_NOT_IN_LIST)->EnableWindow(!hidden);
    if (hidden || !loading)
        m_bNotInList = hidden ? 1 : 0;
}

// A field the run read as queried and the model holds unqueried now (its
// query moved to another field or was removed): chosen again, it shows the
// two check boxes as read.
std::optional<CDlgDataXmlSearchConfig::Left> CDlgDataXmlSearchConfig::QueriedAsRead() const
{
    const DevicesForm::CFieldItem* field = ChosenField();
    if (!field || field->QueryMode != QueryNone)
        return std::nullopt;
    const DevicesForm::CFieldItem* read = FieldAsReadOf(m_pForm, field);
    // A field with no state as read, or one that was not queried then, has nothing to bring back.
    if (!read || read->QueryMode == QueryNone)
        return std::nullopt;
    return Left{read->QueryMode == QueryOnly ? 1 : 0, read->Span ? 1 : 0};
}

void CDlgDataXmlSearchConfig::ApplyRangeCapability()
{
    // The answer comes from the document's table, not from the form model that the rest of the
    // dialog works on.
    const bool capable = IsRangeCapableInDocument(GetDataXmlContext()->GetTable(), m_strFieldName);
    GetDlgItem(IDC_RANGE)->EnableWindow(capable);
    if (!capable) {
        // Member and check box are both cleared, because ApplyRangeLayout reads the controls back
        // afterwards and would otherwise bring the tick back.
        m_bRange = 0;
        CheckDlgButton(IDC_RANGE, BST_UNCHECKED);
    }
}

void CDlgDataXmlSearchConfig::ApplyRangeLayout()
{
    // This pulls every control into its member, so a caller that has changed members must push
    // them first or lose the changes.
    UpdateData(TRUE);
    // The end controls are only hidden and keep their contents: clearing and setting the range box
    // again shows the same end default, and the end members are still filled on OK.
    const int command = m_bRange ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_END, IDC_END_PARSE, IDC_END_SQL, IDC_END_LABEL, IDC_END_FORMULA})
        GetDlgItem(id)->ShowWindow(command);
    SetDlgItemText(IDC_DEFAULT_LABEL, m_bRange ? L"开始默认值：" : L"默认值：");
}

void CDlgDataXmlSearchConfig::OnFieldChanged()
{
    // The combo box already shows the new choice, but m_strFieldName still names the field being
    // left. ChosenField therefore gives the old field until the name is replaced below, and its
    // check boxes must be recorded before that.
    UpdateData(TRUE);
    // What the field being left shows is what it shows again when the user
    // comes back to it in the run, in this opening or a later one.
    // The records are the field's, whatever it is named now: a field that
    // took a name another field had starts as a plain run.
    auto& detours = GetDataXml()->QueryFieldDetours();
    if (const OVDataXml::_ov__Field* left = ElementOfField(m_pForm, ChosenField()))
        detours.Take(left, {m_bNotInList, m_bRange});
    const int index = m_comboField.GetCurSel();
    // With no selection the index is negative, and the dialog stays on the field it had.
    if (index >= 0) {
        if (auto* field = static_cast<DevicesForm::CFieldItem*>(m_comboField.GetItemDataPtr(index)))
            m_strFieldName = field->Name;
    }
    // Both calls must run after the name has changed and before the restore, which uses the
    // enabled state they set to see which boxes may be altered.
    ApplyRangeCapability();
    ApplyHiddenField(false);
    std::optional<Left> back;
    const OVDataXml::_ov__Field* chosen = ElementOfField(m_pForm, ChosenField());
    // What the user left on the field in this run wins over the state it was read with; the latter
    // is used only when there is no such record.
    if (const Left* left = chosen ? detours.TakenFrom(chosen) : nullptr)
        back = *left;
    else
        back = QueriedAsRead();
    if (back) {
        // A locked box keeps its forced value: a hidden field stays out of the list, and a field
        // that takes no range stays without one, whatever was recorded. Only the two check boxes
        // follow the field; the default texts stay as typed.
        if (GetDlgItem(IDC_NOT_IN_LIST)->IsWindowEnabled())
            m_bNotInList = back->notInList;
        if (GetDlgItem(IDC_RANGE)->IsWindowEnabled())
            m_bRange = back->range;
    }
    UpdateData(FALSE);
    ApplyRangeLayout();
}

void CDlgDataXmlSearchConfig::OnRangeClicked()
{
    ApplyRangeLayout();
}

void CDlgDataXmlSearchConfig::OnDefaultParseClicked()
{
    UpdateData(TRUE);
    GetDlgItem(IDC_DEFAULT_FORMULA)->EnableWindow(m_bDefaultParse);
}

void CDlgDataXmlSearchConfig::OnEndParseClicked()
{
    UpdateData(TRUE);
    GetDlgItem(IDC_END_FORMULA)->EnableWindow(m_bEndParse);
}

bool CDlgDataXmlSearchConfig::EditExpression(CString& value)
{
    // The parameter refers to one of this dialog's own members, so the pull also refreshes it and
    // the editor starts from the text on screen. It also keeps the push at the end from
    // overwriting other unsaved entries with old values.
    UpdateData(TRUE);
    CDlgDataControlJUEL editor(m_pForm, nullptr, nullptr);
    editor.m_nDocumentKind = 0;
    editor.SetDocumentKind(0);
    editor.m_strExpression = value;
    // On cancel the member keeps the text as typed, and the controls are left alone.
    if (editor.DoModal() != IDOK)
        return false;
    value = editor.m_strExpression;
    UpdateData(FALSE);
    return true;
}

void CDlgDataXmlSearchConfig::OnDefaultFormula()
{
    EditExpression(m_strDefault);
}

void CDlgDataXmlSearchConfig::OnEndFormula()
{
    EditExpression(m_strEndDefault);
}

void CDlgDataXmlSearchConfig::OnOK()
{
    UpdateData(TRUE);
    // The field the dialog opened on: each value the user left as shown is
    // the one handed in (a range the field's type cannot take, a default as
    // stored). Another field takes what the dialog shows.
    if (!m_given.fieldName.IsEmpty() && m_strFieldName == m_given.fieldName) {
        m_bNotInList = NetValue(m_given.notInList, m_shown.notInList, m_bNotInList);
        // Take a range handed in as 1 for a field whose type cannot take one: the box was shown as
        // 0 and is still 0, so the given 1 goes back unchanged. Without this, opening the dialog
        // and pressing OK would alter the field.
        m_bRange = NetValue(m_given.range, m_shown.range, m_bRange);
        m_strDefault = NetValue(m_given.defaultValue, m_shown.defaultValue, m_strDefault);
        m_bDefaultParse = NetValue(m_given.defaultParse, m_shown.defaultParse, m_bDefaultParse);
        m_bDefaultSqlGuard = NetValue(m_given.defaultSqlGuard, m_shown.defaultSqlGuard, m_bDefaultSqlGuard);
        m_strEndDefault = NetValue(m_given.endDefault, m_shown.endDefault, m_strEndDefault);
        m_bEndParse = NetValue(m_given.endParse, m_shown.endParse, m_bEndParse);
        m_bEndSqlGuard = NetValue(m_given.endSqlGuard, m_shown.endSqlGuard, m_bEndSqlGuard);
    }
    EndDialog(IDOK);
}
