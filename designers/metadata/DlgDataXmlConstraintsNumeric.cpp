/*
 * Runs the rule page of numbers, holding the lower and upper bound as text from the stored rule to
 * the boxes and back. LoadFromField needs m_nNumericKind set beforehand, as it decides which
 * stored range is read. It also keeps a second copy of the bounds, against which BoundsChanged
 * compares what the user has typed since.
 */
#include "designers/metadata/DlgDataXmlConstraintsNumeric.h"

#include "OVDataXmlH.h"
#include "designers/metadata/ConstraintRules.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_LOW = 2095, IDC_HIGH = 2096, IDC_OTHER_GROUP = 5023, IDC_OTHER_TEXT = 5024, IDC_OTHER_CHECKS = 5004 };
// Unlike the length boxes of the other pages, a bound has no ES_NUMBER, which would refuse the
// sign and the point in a value such as -0.5.
constexpr DWORD kBound = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlConstraintsNumeric::IDD),
    L"",
    290,
    120,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"取值范围:", {10, 10, 44, 8}},
        {ControlClass::Edit, IDC_LOW, L"", {56, 8, 80, 14}, kBound},
        {ControlClass::Static, IDC_STATIC, L"一", {140, 10, 10, 8}},
        {ControlClass::Edit, IDC_HIGH, L"", {152, 8, 80, 14}, kBound},
        {ControlClass::Button, IDC_OTHER_GROUP, L"其他", {4, 32, 282, 34}, BS_GROUPBOX},
        {ControlClass::Static, IDC_OTHER_TEXT, L"值不允许重复、不能同时为空等", {12, 48, 200, 8}},
        {ControlClass::Button, IDC_OTHER_CHECKS, L"设置...", {230, 45, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// A template, so that the floating and the whole range share one reader. Either end may be
// missing: a range with only LowValue fills low and leaves high as the caller passed it.
template <class Range> void ReadRange(const Range* range, CString& low, CString& high)
{
    if (!range)
        return;
    if (range->LowValue)
        low = BoundText(*range->LowValue);
    if (range->HighValue)
        high = BoundText(*range->HighValue);
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlConstraintsNumeric, CConstraintsPage)
ON_EN_CHANGE(IDC_LOW, &CDlgDataXmlConstraintsNumeric::OnLowChanged)
ON_EN_CHANGE(IDC_HIGH, &CDlgDataXmlConstraintsNumeric::OnHighChanged)
ON_BN_CLICKED(IDC_OTHER_CHECKS, &CDlgDataXmlConstraintsNumeric::OnOtherChecks)
END_MESSAGE_MAP()

CDlgDataXmlConstraintsNumeric::CDlgDataXmlConstraintsNumeric() : CConstraintsPage(IDD, {IDC_LOW, IDC_HIGH}) {}

CDlgDataXmlConstraintsNumeric::~CDlgDataXmlConstraintsNumeric() = default;

void CDlgDataXmlConstraintsNumeric::ShowBounds()
{
    m_bLoading = true;
    SetDlgItemText(IDC_LOW, m_strLow);
    SetDlgItemText(IDC_HIGH, m_strHigh);
    m_bLoading = false;
}

void CDlgDataXmlConstraintsNumeric::LoadFromField()
{
    m_bLoading = true;
    // Until the user types, the bounds are the ones the page was loaded with.
    m_strLoadedLow = m_strLow;
    m_strLoadedHigh = m_strHigh;
    const OVDataXml::ov__ConstraintsType* rules = Rules();
    if (!rules) {
        m_bLoading = false;
        return;
    }
    m_strLow.Empty();
    m_strHigh.Empty();
    // With any other kind, such as the initial -1, no range is read and both bounds stay empty.
    if (m_nNumericKind == CheckDouble)
        ReadRange(rules->DoubleRange, m_strLow, m_strHigh);
    else if (m_nNumericKind == CheckInt)
        ReadRange(rules->IntRange, m_strLow, m_strHigh);
    // The comparison is by text. After loading 1 and 100, typing 200 as the upper bound counts as
    // a change, typing 100 again does not, and 100.0 does.
    m_strLoadedLow = m_strLow;
    m_strLoadedHigh = m_strHigh;
    ShowBounds();
    LoadCommonValues();
}

void CDlgDataXmlConstraintsNumeric::ClearValues()
{
    CConstraintsPage::ClearValues();
    // The loaded copies stay, so clearing a page that was loaded with bounds counts as a change.
    m_strLow.Empty();
    m_strHigh.Empty();
    ShowBounds();
}

void CDlgDataXmlConstraintsNumeric::OnLowChanged()
{
    if (!m_bLoading)
        GetDlgItemText(IDC_LOW, m_strLow);
}

void CDlgDataXmlConstraintsNumeric::OnHighChanged()
{
    if (!m_bLoading)
        GetDlgItemText(IDC_HIGH, m_strHigh);
}

void CDlgDataXmlConstraintsNumeric::OnOtherChecks()
{
    EditOtherChecks();
}
