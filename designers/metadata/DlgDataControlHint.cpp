#include "designers/metadata/DlgDataControlHint.h"

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/WindowFunctions.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int {
    IDC_READ_ONLY = 2069,
    IDC_HINT_GROUP = 2136,
    IDC_HINT_KIND = 2070,
    IDC_HINT_LABEL = 2134,
    IDC_HINT = 2072,
    IDC_POSITION_LABEL = 2135,
    IDC_POSITION = 2071,
    IDC_PLACE_HOLDER = 2100,
    IDC_HELP_TOPIC = 5004,
};
enum HintKindIndex { HintNone = 0, HintDisplayName = 1, HintCustom = 2 };
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(CDlgDataControlHint::IDD),
    L"控件高级设置",
    250,
    150,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_READ_ONLY, L"只读", {10, 8, 60, 10}, kCheck},
        {ControlClass::Button, IDC_HINT_GROUP, L"提示信息", {7, 24, 236, 100}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"类型:", {14, 40, 36, 8}},
        {ControlClass::ComboBox, IDC_HINT_KIND, L"", {52, 38, 150, 80}, kCombo},
        {ControlClass::Button, IDC_HELP_TOPIC, L"", {206, 37, 16, 16}},
        {ControlClass::Static, IDC_HINT_LABEL, L"内容:", {14, 60, 36, 8}},
        {ControlClass::Edit, IDC_HINT, L"", {52, 58, 184, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_POSITION_LABEL, L"显示位置:", {14, 80, 36, 8}},
        {ControlClass::ComboBox, IDC_POSITION, L"", {52, 78, 100, 80}, kCombo},
        {ControlClass::Button, IDC_PLACE_HOLDER, L"显示名称作为控件内的提示信息", {52, 100, 170, 10}, kCheck},
        {ControlClass::Button, IDOK, L"确定", {139, 130, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {193, 130, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataControlHint, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_HINT_KIND, &CDlgDataControlHint::OnHintKindChanged)
ON_CBN_SELCHANGE(IDC_POSITION, &CDlgDataControlHint::OnPositionChanged)
ON_EN_CHANGE(IDC_HINT, &CDlgDataControlHint::OnHintChanged)
ON_BN_CLICKED(IDC_PLACE_HOLDER, &CDlgDataControlHint::OnPlaceHolderClicked)
ON_BN_CLICKED(IDC_READ_ONLY, &CDlgDataControlHint::OnReadOnlyClicked)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgDataControlHint::OnHelp)
END_MESSAGE_MAP()

CDlgDataControlHint::CDlgDataControlHint(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, form != nullptr)
{
}

CDlgDataControlHint::~CDlgDataControlHint() = default;

void CDlgDataControlHint::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_HINT_KIND, m_comboKind);
    DDX_Control(dx, IDC_POSITION, m_comboPosition);
    DDX_Control(dx, IDC_HELP_TOPIC, m_btnHelp);
    DDX_Check(dx, IDC_READ_ONLY, m_bReadOnly);
    DDX_Text(dx, IDC_HINT, m_strHint);
}

BOOL CDlgDataControlHint::OnInitDialog()
{
    m_bUpdating = true;
    CDataCacheDialog::OnInitDialog();
    ApplyButtonIcon(m_btnHelp);
    m_btnHelp.SetFlatStyle();
    for (const wchar_t* position : {L"控件内", L"前面", L"后面"})
        m_comboPosition.AddString(position);
    for (const wchar_t* kind : {L"不需要提示信息", L"显示名称作为提示信息", L"自定义提示信息"})
        m_comboKind.AddString(kind);
    m_comboKind.SetCurSel(HintDisplayName);
    HideHintControls();
    UpdateControls();
    // What the opening showed stays the reference of every later choice.
    if (const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm))
        m_shown = HintOf(*field);
    if (const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField()) {
        m_detours = GetDataXml()->DetoursOf(*element).hintKind;
        m_placeHolderBeforeInside = GetDataXml()->DetoursOf(*element).placeHolderBeforeInside;
    }
    return TRUE;
}

void CDlgDataControlHint::OnOK()
{
    if (const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField()) {
        GetDataXml()->DetoursOf(*element).hintKind = m_detours;
        // What the inside overrode stays the run's while the hint stands
        // inside, for a later opening that moves it out.
        const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
        const bool inside = field && field->HintKind == HintCustom && field->HintPosition == 0;
        GetDataXml()->DetoursOf(*element).placeHolderBeforeInside = inside ? m_placeHolderBeforeInside : std::nullopt;
    }
    CDataCacheDialog::OnOK();
}

void CDlgDataControlHint::HideHintControls()
{
    for (int id : {IDC_POSITION_LABEL, IDC_HINT_LABEL, IDC_POSITION, IDC_HINT, IDC_PLACE_HOLDER})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
}

// The custom hint of a single-line text: content, position and place holder.
// A shown hint always has a position: a field without one (its hint was
// just chosen) starts inside the control. Chosen by the user, the position
// is applied; shown, the field stays as it is.
void CDlgDataControlHint::ShowPositionControls(bool chosen)
{
    for (int id : {IDC_POSITION_LABEL, IDC_HINT_LABEL, IDC_POSITION, IDC_HINT, IDC_PLACE_HOLDER})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    if (field->HintPosition < 0 || field->HintPosition >= m_comboPosition.GetCount())
        field->HintPosition = 0;
    m_comboPosition.SetCurSel(field->HintPosition);
    if (chosen) {
        ApplyPosition();
        return;
    }
    GetDlgItem(IDC_PLACE_HOLDER)->EnableWindow(field->HintPosition != 0);
}

void CDlgDataControlHint::UpdateControls()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    m_bUpdating = true;
    m_comboKind.SetCurSel(field->HintKind);
    HideHintControls();
    if (field->HintKind == HintCustom) {
        if (field->ControlType == KindText) {
            ShowPositionControls(false);
        } else {
            GetDlgItem(IDC_HINT_LABEL)->ShowWindow(SW_SHOW);
            GetDlgItem(IDC_HINT)->ShowWindow(SW_SHOW);
        }
    }
    CheckDlgButton(IDC_PLACE_HOLDER, field->PlaceHolder ? BST_CHECKED : BST_UNCHECKED);
    m_bReadOnly = field->ReadOnly ? 1 : 0;
    m_strHint = field->Hint;
    UpdateData(FALSE);
    m_placeHolderBeforeInside.reset();
    m_bPlaceHolderChosen = false;
    m_bUpdating = false;
}

void CDlgDataControlHint::ApplyPosition()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    CWnd* placeHolder = GetDlgItem(IDC_PLACE_HOLDER);
    placeHolder->EnableWindow(TRUE);
    const int position = m_comboPosition.GetCurSel();
    if (!field || position < 0)
        return;
    field->HintPosition = position;
    // Inside the control the display name is the place holder; in front of
    // it or after it the place holder stays the user's own choice, and the
    // box shows what the field holds. Back where the hint was shown, the
    // place holder is as it was shown, and leaving the inside gives back
    // the choice the inside overrode.
    const bool asShown = field->HintKind == m_shown.kind && position == m_shown.position && !m_bPlaceHolderChosen;
    if (asShown) {
        field->PlaceHolder = m_shown.placeHolder;
        m_placeHolderBeforeInside.reset();
    } else if (position == 0) {
        if (!m_placeHolderBeforeInside)
            m_placeHolderBeforeInside = field->PlaceHolder;
        field->PlaceHolder = true;
    } else if (m_placeHolderBeforeInside) {
        field->PlaceHolder = *m_placeHolderBeforeInside;
        m_placeHolderBeforeInside.reset();
    }
    placeHolder->EnableWindow(position != 0);
    CheckDlgButton(IDC_PLACE_HOLDER, field->PlaceHolder ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgDataControlHint::OnHintKindChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    const int kind = m_comboKind.GetCurSel();
    if (!field || kind < 0)
        return;
    HideHintControls();
    m_placeHolderBeforeInside.reset();
    m_bPlaceHolderChosen = false;
    const int leftKind = field->HintKind;
    // A kind chosen and set back gives back what the kind took, as shown;
    // the kind the document stored, chosen again in a later opening, gives
    // it back as read. What other controls changed since stays.
    if (ApplyHintKindChoice(*field, m_shown, kind, CurrentFieldAsRead(m_pForm), m_kindChanges, &m_detours)) {
        UpdateControls();
        KeepHintKindLeft(&m_detours, leftKind, *field);
        return;
    }
    if (kind != HintCustom)
        return;
    if (field->ControlType == KindText) {
        ShowPositionControls(true);
    } else {
        GetDlgItem(IDC_HINT_LABEL)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_HINT)->ShowWindow(SW_SHOW);
        field->HintPosition = 0;
    }
    // The text the kind had before it changed is the text shown.
    m_bUpdating = true;
    m_strHint = field->Hint;
    SetDlgItemText(IDC_HINT, m_strHint);
    m_bUpdating = false;
    KeepHintKindChange(*field, m_kindChanges);
    KeepHintKindLeft(&m_detours, leftKind, *field);
}

void CDlgDataControlHint::OnPositionChanged()
{
    ApplyPosition();
}

void CDlgDataControlHint::OnHintChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (m_bUpdating || !field)
        return;
    UpdateData(TRUE);
    field->Hint = m_strHint;
}

void CDlgDataControlHint::OnPlaceHolderClicked()
{
    UpdateData(TRUE);
    if (DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm)) {
        field->PlaceHolder = IsDlgButtonChecked(IDC_PLACE_HOLDER) == BST_CHECKED;
        m_bPlaceHolderChosen = true;
        m_placeHolderBeforeInside.reset();
    }
}

void CDlgDataControlHint::OnReadOnlyClicked()
{
    UpdateData(TRUE);
    if (DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm))
        field->ReadOnly = m_bReadOnly != 0;
}

void CDlgDataControlHint::OnHelp()
{
    OpenHelpTopic(L"qvd_Hint");
}
