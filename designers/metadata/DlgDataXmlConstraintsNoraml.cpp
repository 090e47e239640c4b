/*
 * Runs the general rule page of texts, where a combo box switches between one fixed length and a
 * range with a trim option. SelectLengthKind is the centre: the first set-up, LoadFromField and
 * the user's choice in the combo box all go through it to show the right controls and start that
 * kind empty. After that the change handlers copy each box into its member, and HoldsValues
 * answers from the members alone. Code that fills the boxes raises m_bLoading, which makes the
 * handlers ignore the notices it causes.
 */
#include "designers/metadata/DlgDataXmlConstraintsNoraml.h"

#include <vector>

#include "OVDataXmlH.h"
#include "designers/metadata/ConstraintRules.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int {
    IDC_LENGTH_KIND = 2083,
    IDC_LENGTH_GROUP = 2093,
    IDC_FIXED_LABEL = 2091,
    IDC_FIXED = 2082,
    IDC_MIN_LABEL = 2092,
    IDC_MIN = 2084,
    IDC_MAX_LABEL = 2094,
    IDC_MAX = 2085,
    IDC_TRIM = 2086,
    IDC_OTHER_GROUP = 5020,
    IDC_OTHER_TEXT = 5021,
    IDC_OTHER_CHECKS = 5022,
};
constexpr DWORD kNumber = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER;

// The fixed and the minimum length have their labels at the same place (12, 42) and their boxes at
// the same place (58, 40). They would cover each other if both were visible, so SelectLengthKind
// has to hide one kind whenever it shows the other.
const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlConstraintsNoraml::IDD),
    L"",
    290,
    120,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"类型:", {10, 10, 30, 8}},
        {ControlClass::ComboBox, IDC_LENGTH_KIND, L"", {56, 8, 100, 80}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_LENGTH_GROUP, L"长度设置", {4, 26, 282, 44}, BS_GROUPBOX},
        {ControlClass::Static, IDC_FIXED_LABEL, L"指定长度:", {12, 42, 44, 8}},
        {ControlClass::Edit, IDC_FIXED, L"", {58, 40, 60, 14}, kNumber},
        {ControlClass::Static, IDC_MIN_LABEL, L"最小长度:", {12, 42, 44, 8}},
        {ControlClass::Edit, IDC_MIN, L"", {58, 40, 60, 14}, kNumber},
        {ControlClass::Static, IDC_MAX_LABEL, L"最大长度:", {126, 42, 44, 8}},
        {ControlClass::Edit, IDC_MAX, L"", {172, 40, 60, 14}, kNumber},
        {ControlClass::Button, IDC_TRIM, L"前后空格不算在内", {58, 57, 100, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_OTHER_GROUP, L"其他", {4, 76, 282, 34}, BS_GROUPBOX},
        {ControlClass::Static, IDC_OTHER_TEXT, L"值不允许重复、不能同时为空等", {12, 92, 200, 8}},
        {ControlClass::Button, IDC_OTHER_CHECKS, L"设置...", {230, 89, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlConstraintsNoraml, CConstraintsPage)
ON_CBN_SELCHANGE(IDC_LENGTH_KIND, &CDlgDataXmlConstraintsNoraml::OnLengthKindChanged)
ON_EN_CHANGE(IDC_FIXED, &CDlgDataXmlConstraintsNoraml::OnFixedLengthChanged)
ON_EN_CHANGE(IDC_MIN, &CDlgDataXmlConstraintsNoraml::OnMinLengthChanged)
ON_EN_CHANGE(IDC_MAX, &CDlgDataXmlConstraintsNoraml::OnMaxLengthChanged)
ON_BN_CLICKED(IDC_TRIM, &CDlgDataXmlConstraintsNoraml::OnTrimClicked)
ON_BN_CLICKED(IDC_OTHER_CHECKS, &CDlgDataXmlConstraintsNoraml::OnOtherChecks)
END_MESSAGE_MAP()

CDlgDataXmlConstraintsNoraml::CDlgDataXmlConstraintsNoraml() : CConstraintsPage(IDD, {IDC_FIXED, IDC_MIN, IDC_MAX}) {}

CDlgDataXmlConstraintsNoraml::~CDlgDataXmlConstraintsNoraml() = default;

void CDlgDataXmlConstraintsNoraml::DoDataExchange(CDataExchange* dx)
{
    CConstraintsPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_LENGTH_KIND, m_comboKind);
}

BOOL CDlgDataXmlConstraintsNoraml::OnInitDialog()
{
    m_bLoading = true;
    CConstraintsPage::OnInitDialog();
    // The combo box is attached by DDX_Control, so entries can be added only after the base class
    // has set the dialog up. The list is unsorted, so each entry's index equals its item data;
    // SelectLengthKind relies on this when it passes the kind to SetCurSel.
    m_comboKind.SetItemData(m_comboKind.AddString(LoadResString(IDS_LENGTH_FIXED)), 0);
    m_comboKind.SetItemData(m_comboKind.AddString(LoadResString(IDS_LENGTH_RANGE)), 1);
    SelectLengthKind(0);
    m_bLoading = false;
    return TRUE;
}

bool CDlgDataXmlConstraintsNoraml::HoldsValues() const
{
    // The chosen kind is not looked at: a number left in either kind's members counts. A range
    // text counts only when LeadingDecimal finds a number above 0 in it, so an empty box or "0" is
    // no value.
    return m_nFixedLength != 0 || LeadingDecimal(m_strMaxLength) > 0 || LeadingDecimal(m_strMinLength) > 0 ||
           CConstraintsPage::HoldsValues();
}

void CDlgDataXmlConstraintsNoraml::ClearValues()
{
    CConstraintsPage::ClearValues();
    m_nFixedLength = 0;
    m_strMinLength.Empty();
    m_strMaxLength.Empty();
    // The earlier state is put back at the end instead of false, so a call made during a load does
    // not end that load's protection. The chosen kind and the trim option are left alone.
    const bool loading = m_bLoading;
    m_bLoading = true;
    for (int id : {IDC_FIXED, IDC_MIN, IDC_MAX})
        SetDlgItemText(id, L"");
    m_bLoading = loading;
}

// Shows one kind, 1 for the range and any other number for the fixed length, and empties the boxes
// and members of the kind it shows. Choosing the range also turns trimming on again. Since it
// wipes values, a caller that has stored ones to show must call it first and fill afterwards. It
// restores m_bLoading to what it was, because LoadFromField calls it halfway through its own
// filling.
void CDlgDataXmlConstraintsNoraml::SelectLengthKind(int kind)
{
    const bool loading = m_bLoading;
    m_bLoading = true;
    m_nLengthKind = kind;
    m_comboKind.SetCurSel(kind);
    const bool range = kind == 1;
    for (int id : {IDC_FIXED_LABEL, IDC_FIXED})
        GetDlgItem(id)->ShowWindow(range ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_MIN_LABEL, IDC_MIN, IDC_MAX_LABEL, IDC_MAX, IDC_TRIM})
        GetDlgItem(id)->ShowWindow(range ? SW_SHOW : SW_HIDE);
    // The range's lowest control is its check box, under the two boxes.
    FitGroups(IDC_LENGTH_KIND, IDC_LENGTH_GROUP,
              range ? std::vector<int>{IDC_MIN, IDC_MAX, IDC_TRIM} : std::vector<int>{IDC_FIXED},
              {IDC_OTHER_GROUP, IDC_OTHER_TEXT, IDC_OTHER_CHECKS});
    if (range) {
        SetDlgItemText(IDC_MIN, L"");
        SetDlgItemText(IDC_MAX, L"");
        m_strMinLength.Empty();
        m_strMaxLength.Empty();
        CheckDlgButton(IDC_TRIM, BST_CHECKED);
        m_bTrim = true;
    } else {
        SetDlgItemText(IDC_FIXED, L"");
        m_nFixedLength = 0;
    }
    m_bLoading = loading;
}

void CDlgDataXmlConstraintsNoraml::LoadFromField()
{
    m_bLoading = true;
    const OVDataXml::ov__ConstraintsType* rules = Rules();
    if (!rules) {
        m_bLoading = false;
        return;
    }
    // SelectLengthKind empties only the kind it shows, so all three boxes are cleared here to
    // leave no old text in the hidden ones.
    for (int id : {IDC_FIXED, IDC_MIN, IDC_MAX})
        SetDlgItemText(id, L"");
    CheckDlgButton(IDC_TRIM, BST_CHECKED);
    // A fixed length wins over a range when both are stored. A rule with FixLength 11 shows the
    // fixed kind with 11; one with only StringLength 50 shows the range with 50 as maximum and an
    // empty minimum. With none of the three stored, the page falls back to an empty fixed length.
    if (rules->FixLength) {
        SelectLengthKind(0);
        if (rules->FixLength->Length != 0) {
            m_nFixedLength = rules->FixLength->Length;
            SetDlgItemInt(IDC_FIXED, rules->FixLength->Length, FALSE);
        }
    } else if (!rules->StringLength && !rules->StringMinLength) {
        SelectLengthKind(0);
    } else {
        SelectLengthKind(1);
        if (rules->StringLength && rules->StringLength->Length != 0) {
            m_strMaxLength.Format(L"%u", rules->StringLength->Length);
            SetDlgItemText(IDC_MAX, m_strMaxLength);
        }
        const OVDataXml::_ov__StringMinLength* minimum = rules->StringMinLength;
        // The minimum is stored as text. The box shows just the number read from it, while
        // m_strMinLength keeps the whole text; OnMinLengthChanged would replace that text with the
        // box's content if m_bLoading were not set.
        if (minimum && !minimum->MinLength.empty() && LeadingDecimal(CString(minimum->MinLength)) > 0) {
            m_strMinLength = CString(minimum->MinLength);
            SetDlgItemInt(IDC_MIN, static_cast<UINT>(LeadingDecimal(m_strMinLength)), FALSE);
        }
        // TrimValue is optional, and a rule without it counts as trimmed. That matches the check
        // mark SelectLengthKind has just set.
        if (minimum && minimum->TrimValue) {
            CheckDlgButton(IDC_TRIM, *minimum->TrimValue ? BST_CHECKED : BST_UNCHECKED);
            m_bTrim = *minimum->TrimValue;
        } else {
            m_bTrim = true;
        }
    }
    LoadCommonValues();
    m_bLoading = false;
}

void CDlgDataXmlConstraintsNoraml::OnLengthKindChanged()
{
    // GetCurSel gives -1 when nothing is selected, and there is no item data to read then.
    const int index = m_comboKind.GetCurSel();
    if (m_bLoading || index < 0)
        return;
    SelectLengthKind(static_cast<int>(m_comboKind.GetItemData(index)));
}

void CDlgDataXmlConstraintsNoraml::OnFixedLengthChanged()
{
    if (m_bLoading)
        return;
    m_nFixedLength = LengthNumber(LengthBoxText(IDC_FIXED));
}

void CDlgDataXmlConstraintsNoraml::OnMinLengthChanged()
{
    if (!m_bLoading)
        GetDlgItemText(IDC_MIN, m_strMinLength);
}

void CDlgDataXmlConstraintsNoraml::OnMaxLengthChanged()
{
    if (!m_bLoading)
        m_strMaxLength = LengthBoxText(IDC_MAX);
}

void CDlgDataXmlConstraintsNoraml::OnTrimClicked()
{
    if (!m_bLoading)
        m_bTrim = IsDlgButtonChecked(IDC_TRIM) == BST_CHECKED;
}

void CDlgDataXmlConstraintsNoraml::OnOtherChecks()
{
    EditOtherChecks();
}
