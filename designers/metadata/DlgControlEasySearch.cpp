/*
 * Runs the settings dialog of the form's current field: read-only, the hint's kind and text, and
 * two read-only summaries of field pairs that a second dialog edits. Changes go into the field of
 * m_pForm as soon as a control reports them; OK adds only the detour record of the hint kind to
 * the document. OnInitDialog fills the controls from the field, and each handler looks the current
 * field up again. While code writes to the controls, m_bUpdating keeps OnHintChanged from taking
 * that for typing.
 */
#include "designers/metadata/DlgControlEasySearch.h"

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DlgDecoderGL.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/WindowFunctions.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int {
    IDC_READ_ONLY = 2069,
    IDC_RELATED_FIELDS = 2197,
    IDC_SET_RELATED = 3199,
    IDC_CASCADE_FIELDS = 2198,
    IDC_SET_CASCADE = 3200,
    IDC_HINT_GROUP = 2136,
    IDC_HINT_KIND = 2070,
    IDC_HINT_LABEL = 2134,
    IDC_HINT = 2072,
    IDC_HELP_TOPIC = 5004,
};
// The values are at once the positions in the combo box and the numbers stored in the field's
// HintKind, so the strings added in OnInitDialog must keep this order.
enum HintKindIndex { HintNone = 0, HintDisplayName = 1, HintCustom = 2 };
constexpr DWORD kSummary = WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL;

const DialogTemplate kTemplate{
    DialogId(CDlgControlEasySearch::IDD),
    L"控件高级设置",
    250,
    170,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_READ_ONLY, L"只读", {10, 8, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"关联字段:", {10, 26, 40, 8}},
        {ControlClass::Edit, IDC_RELATED_FIELDS, L"", {54, 24, 142, 28}, kSummary},
        {ControlClass::Button, IDC_SET_RELATED, L"设置...", {200, 24, 40, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"级联字段:", {10, 60, 40, 8}},
        {ControlClass::Edit, IDC_CASCADE_FIELDS, L"", {54, 58, 142, 28}, kSummary},
        {ControlClass::Button, IDC_SET_CASCADE, L"设置...", {200, 58, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HINT_GROUP, L"提示信息", {7, 92, 236, 52}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"类型:", {14, 108, 36, 8}},
        {ControlClass::ComboBox, IDC_HINT_KIND, L"", {52, 106, 150, 80}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"", {206, 105, 16, 16}},
        {ControlClass::Static, IDC_HINT_LABEL, L"内容:", {14, 126, 36, 8}},
        {ControlClass::Edit, IDC_HINT, L"", {52, 124, 184, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Button, IDOK, L"确定", {139, 150, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {193, 150, 50, 14}, WS_TABSTOP},
    }};
// Stands after kTemplate because objects of one source file are constructed in the order they are
// defined, and this one is given the template.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgControlEasySearch, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_HINT_KIND, &CDlgControlEasySearch::OnHintKindChanged)
ON_EN_CHANGE(IDC_HINT, &CDlgControlEasySearch::OnHintChanged)
ON_BN_CLICKED(IDC_READ_ONLY, &CDlgControlEasySearch::OnReadOnlyClicked)
ON_BN_CLICKED(IDC_SET_RELATED, &CDlgControlEasySearch::OnRelatedFields)
ON_BN_CLICKED(IDC_SET_CASCADE, &CDlgControlEasySearch::OnCascadeFields)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgControlEasySearch::OnHelp)
END_MESSAGE_MAP()

CDlgControlEasySearch::CDlgControlEasySearch(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, form != nullptr)
{
}

CDlgControlEasySearch::~CDlgControlEasySearch() = default;

// The combo box is only attached here; its selection is not exchanged, so OnHintKindChanged asks
// for it with GetCurSel.
void CDlgControlEasySearch::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_HINT_KIND, m_comboKind);
    DDX_Control(dx, IDC_HELP_TOPIC, m_btnHelp);
    DDX_Check(dx, IDC_READ_ONLY, m_bReadOnly);
    DDX_Text(dx, IDC_HINT, m_strHint);
    DDX_Text(dx, IDC_RELATED_FIELDS, m_strRelatedFields);
    DDX_Text(dx, IDC_CASCADE_FIELDS, m_strCascadeFields);
}

void CDlgControlEasySearch::OnOK()
{
    // The dialog works on m_detours and hands it back only here, so Cancel leaves the document's
    // record as it was.
    if (const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField())
        GetDataXml()->DetoursOf(*element).searchHintKind = m_detours;
    CDataCacheDialog::OnOK();
}

BOOL CDlgControlEasySearch::OnInitDialog()
{
    // Set before the base call, whose data exchange writes the hint box and so raises its change
    // notification; unguarded, OnHintChanged could store the still unfilled text in the field.
    m_bUpdating = true;
    CDataCacheDialog::OnInitDialog();
    if (const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField())
        m_detours = GetDataXml()->DetoursOf(*element).searchHintKind;
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    // Without a picker there are no pairs to set, so both buttons stay disabled; the same holds
    // when there is no current field.
    const bool hasPicker = field && !field->EasySearch.IsEmpty();
    GetDlgItem(IDC_SET_RELATED)->EnableWindow(hasPicker);
    GetDlgItem(IDC_SET_CASCADE)->EnableWindow(hasPicker);
    // Has to follow the base call, which attaches m_comboKind to its window.
    for (const wchar_t* kind : {L"不需要提示信息", L"显示名称作为提示信息", L"自定义提示信息"})
        m_comboKind.AddString(kind);
    ApplyButtonIcon(m_btnHelp);
    m_btnHelp.SetFlatStyle();
    if (field) {
        m_bReadOnly = field->ReadOnly ? 1 : 0;
        m_strHint = field->Hint;
        const CDataXmlContext& context = *GetDataXmlContext();
        m_strRelatedFields = EasySearchPairsText(field->AdditionInfo, context);
        m_strCascadeFields = EasySearchPairsText(field->RefValue, context);
        // Selecting from code sends no selection-change message, so OnHintKindChanged does not run
        // and the field stays untouched.
        m_comboKind.SetCurSel(field->HintKind);
    }
    UpdateData(FALSE);
    ShowHintText(field && field->HintKind == HintCustom);
    // Keeps the hint as it was on opening; OnHintKindChanged passes it on so that a kind set back
    // can recover it.
    if (field)
        m_shownHint = HintOf(*field);
    m_bUpdating = false;
    return TRUE;
}

void CDlgControlEasySearch::ShowHintText(bool show)
{
    GetDlgItem(IDC_HINT_LABEL)->ShowWindow(show ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_HINT)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDlgControlEasySearch::OnHintKindChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    const int kind = m_comboKind.GetCurSel();
    if (!field || kind < 0)
        return;
    // Hidden first for every choice; only the custom kind gets past the return below and shows the
    // text again.
    ShowHintText(false);
    // A kind chosen and set back gives back what the kind took, as shown
    // (or as read); a text typed since stays.
    const int leftKind = field->HintKind;
    const bool asShown =
        ApplyHintKindChoice(*field, m_shownHint, kind, CurrentFieldAsRead(m_pForm), m_kindChanges, &m_detours);
    if (kind != HintCustom)
        return;
    ShowHintText(true);
    GetDlgItem(IDC_HINT_GROUP)->Invalidate();
    // A custom hint that was not restored starts at position 0, while a restored one keeps the
    // position it came back with. This is settled before the field goes to the two Keep calls.
    if (!asShown)
        field->HintPosition = 0;
    KeepHintKindChange(*field, m_kindChanges);
    KeepHintKindLeft(&m_detours, leftKind, *field);
    // Setting the text raises the change notification, which must not count as typing. m_strHint
    // is set along with the box because a later UpdateData(FALSE) in EditPairs writes the member
    // back to it.
    m_bUpdating = true;
    m_strHint = field->Hint;
    SetDlgItemText(IDC_HINT, m_strHint);
    m_bUpdating = false;
}

void CDlgControlEasySearch::OnHintChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    // The flag is tested before UpdateData(TRUE), which would otherwise overwrite the members with
    // control contents while they are being filled.
    if (m_bUpdating || !field)
        return;
    UpdateData(TRUE);
    field->Hint = m_strHint;
}

void CDlgControlEasySearch::OnReadOnlyClicked()
{
    UpdateData(TRUE);
    if (DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm))
        field->ReadOnly = m_bReadOnly != 0;
}

// Edits one of the two pair lists and refreshes its summary. `summary` refers to a member of this
// dialog that DoDataExchange binds to a box, so assigning it and calling UpdateData(FALSE) shows
// it. Returns false, with form and summary unchanged, unless the second dialog ends with OK.
bool CDlgControlEasySearch::EditPairs(int mode, CString& summary)
{
    // Brings the members up to date first, since the UpdateData(FALSE) at the end writes all of
    // them back and would undo newer input.
    UpdateData(TRUE);
    CDlgDecoderGL dialog(this, m_pForm);
    dialog.m_nMode = mode;
    if (DoModalInRun(dialog) != IDOK)
        return false;
    m_pForm->Copy(*dialog.GetEditedForm());
    // The pairs read the same after an edit as after reopening.
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    // Cascade pairs live in RefValue and related pairs in AdditionInfo, the same split as in
    // OnInitDialog.
    summary =
        field ? EasySearchPairsText(mode == CDlgDecoderGL::EasySearchCascade ? field->RefValue : field->AdditionInfo,
                                    *GetDataXmlContext())
              : CString();
    m_bUpdating = true;
    UpdateData(FALSE);
    m_bUpdating = false;
    return true;
}

void CDlgControlEasySearch::OnRelatedFields()
{
    EditPairs(CDlgDecoderGL::EasySearchRelated, m_strRelatedFields);
}

void CDlgControlEasySearch::OnCascadeFields()
{
    EditPairs(CDlgDecoderGL::EasySearchCascade, m_strCascadeFields);
}

void CDlgControlEasySearch::OnHelp()
{
    OpenHelpTopic(L"qvd_Hint");
}
