/*
 * Turns a number format into a count of decimals and a thousands flag, and back. SetFormatText
 * parses the text into m_format and fills the controls; a user change goes through
 * OnValuesChanged, which reads both controls, has Rebuild make the new text and then reports it.
 * m_bStarting and m_bSetting mark changes made by code. The window must exist before SetFormatText
 * or LockDecimals is called.
 */
#include "designers/metadata/DlgFormatNumChild.h"

#include <algorithm>

#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int {
    IDC_DECIMALS = 3129,
    IDC_DECIMALS_SPIN = 3130,
    IDC_THOUSANDS = 3131,
    IDC_PREFIX = 3132,
    IDC_SUFFIX = 3133,
    IDC_NEGATIVE = 3134,
    IDC_FORMAT_TEXT = 3135,
};

// The negative-number list and the prefix and suffix boxes are part of the
// page's layout but never shown.
const DialogTemplate kTemplate{
    DialogId(CDlgFormatNumChild::IDD),
    L"",
    194,
    56,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"小数位数(&D):", {0, 4, 52, 8}},
        {ControlClass::Edit, IDC_DECIMALS, L"", {56, 2, 40, 14}, ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {ControlClass::UpDown,
         IDC_DECIMALS_SPIN,
         L"",
         {96, 2, 10, 14},
         UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
        {ControlClass::Button,
         IDC_THOUSANDS,
         L"使用千分位分隔符(,)(&U)",
         {0, 22, 150, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_FORMAT_TEXT, L"格式(&$):", {0, 40, 194, 8}},
        {ControlClass::Static, IDC_STATIC, L"负数:", {120, 4, 30, 8}, WS_HIDDEN},
        {ControlClass::ListBox, IDC_NEGATIVE, L"", {120, 14, 70, 20}, WS_HIDDEN | WS_BORDER},
        {ControlClass::Static, IDC_STATIC, L"前缀:", {0, 58, 30, 8}, WS_HIDDEN},
        {ControlClass::ComboBox, IDC_PREFIX, L"", {32, 56, 60, 60}, CBS_DROPDOWN | WS_HIDDEN},
        {ControlClass::Static, IDC_STATIC, L"后缀:", {100, 58, 30, 8}, WS_HIDDEN},
        {ControlClass::ComboBox, IDC_SUFFIX, L"", {132, 56, 60, 60}, CBS_DROPDOWN | WS_HIDDEN},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgFormatNumChild, CFormatPage)
ON_EN_CHANGE(IDC_DECIMALS, &CDlgFormatNumChild::OnValuesChanged)
ON_BN_CLICKED(IDC_THOUSANDS, &CDlgFormatNumChild::OnValuesChanged)
ON_EN_KILLFOCUS(IDC_DECIMALS, &CDlgFormatNumChild::OnDecimalsKillFocus)
END_MESSAGE_MAP()

CDlgFormatNumChild::CDlgFormatNumChild() : CFormatPage(DialogId(IDD)) {}

CDlgFormatNumChild::~CDlgFormatNumChild() = default;

void CDlgFormatNumChild::DoDataExchange(CDataExchange* dx)
{
    CFormatPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_DECIMALS, m_editDecimals);
    DDX_Control(dx, IDC_DECIMALS_SPIN, m_spinDecimals);
    DDX_Control(dx, IDC_THOUSANDS, m_checkThousands);
}

BOOL CDlgFormatNumChild::OnInitDialog()
{
    CFormatPage::OnInitDialog();
    m_spinDecimals.SetRange32(0, kMaxFormatDecimals);
    // UDS_SETBUDDYINT makes the spin write 2 into the decimals box, which raises a change;
    // m_bStarting is cleared after it, as OnValuesChanged ignores changes until then.
    // UDS_AUTOBUDDY pairs the spin with the control just before it in the template, so the two
    // must stay next to each other.
    m_spinDecimals.SetPos(2);
    m_bStarting = false;
    return TRUE;
}

void CDlgFormatNumChild::SetFormatText(const CString& text)
{
    m_bSetting = true;
    m_strFormat = text.IsEmpty() ? CString(L"0.00") : text;
    m_format.Parse(m_strFormat);
    if (m_format.m_bThousands)
        m_checkThousands.SetCheck(BST_CHECKED);
    // A parsed count below 0 shows as 0 in the box, while Rebuild still gets the count as parsed.
    // Writing the box raises OnValuesChanged, which under m_bSetting shows the format instead of
    // rebuilding and reporting it.
    SetDlgItemInt(IDC_DECIMALS, static_cast<UINT>(std::max(m_format.m_nDecimals, 0)));
    Rebuild(m_format.m_nDecimals, m_format.m_bThousands);
    m_bSetting = false;
}

CString CDlgFormatNumChild::GetDecimalsText() const
{
    return DecimalsText(IDC_DECIMALS);
}

void CDlgFormatNumChild::LockDecimals()
{
    // A read-only box still takes text from its spin, so the spin is disabled as well.
    m_editDecimals.SetReadOnly(TRUE);
    m_spinDecimals.EnableWindow(FALSE);
}

void CDlgFormatNumChild::Rebuild(int decimals, bool thousands)
{
    m_format.m_nDecimals = decimals;
    m_format.m_bThousands = thousands;
    m_format.Build(m_strFormat);
    ShowFormat();
}

void CDlgFormatNumChild::OnValuesChanged()
{
    if (m_bSetting) {
        ShowFormat();
        return;
    }
    if (m_bStarting)
        return;
    Rebuild(DecimalsFromText(m_editDecimals.GetWindowText()), m_checkThousands.GetCheck() == BST_CHECKED);
    ReportFormat();
}

void CDlgFormatNumChild::OnDecimalsKillFocus()
{
    // The spin range limits its arrows, not typed digits, so a typed count goes to BoundDecimals
    // when the box loses focus.
    BoundDecimals(IDC_DECIMALS);
}
