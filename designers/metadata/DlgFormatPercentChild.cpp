/*
 * Edits a percent format through one number, its count of decimal places. SetFormatText and
 * OnDecimalsChanged both use BuildFormat, which makes the whole text anew from that count; the
 * latter also reports it as a user change. The window must exist before SetFormatText fills the
 * box.
 */
#include "designers/metadata/DlgFormatPercentChild.h"

#include "designers/metadata/FormatCodes.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_DECIMALS = 3137, IDC_DECIMALS_SPIN = 3138, IDC_FORMAT_TEXT = 3135 };

// The spin must directly follow the decimals box, since UDS_AUTOBUDDY pairs it with the control
// before it.
const DialogTemplate kTemplate{
    DialogId(CDlgFormatPercentChild::IDD),
    L"",
    164,
    79,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"小数位数:", {0, 4, 40, 8}},
        {ControlClass::Edit, IDC_DECIMALS, L"", {44, 2, 40, 14}, ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {ControlClass::UpDown,
         IDC_DECIMALS_SPIN,
         L"",
         {84, 2, 10, 14},
         UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
        {ControlClass::Static, IDC_FORMAT_TEXT, L"格式(&$):", {0, 40, 164, 8}},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgFormatPercentChild, CFormatPage)
ON_EN_CHANGE(IDC_DECIMALS, &CDlgFormatPercentChild::OnDecimalsChanged)
ON_EN_KILLFOCUS(IDC_DECIMALS, &CDlgFormatPercentChild::OnDecimalsKillFocus)
END_MESSAGE_MAP()

CDlgFormatPercentChild::CDlgFormatPercentChild() : CFormatPage(DialogId(IDD))
{
    m_strFormat = L"0.00%";
}

CDlgFormatPercentChild::~CDlgFormatPercentChild() = default;

void CDlgFormatPercentChild::DoDataExchange(CDataExchange* dx)
{
    CFormatPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_DECIMALS, m_editDecimals);
    DDX_Control(dx, IDC_DECIMALS_SPIN, m_spinDecimals);
}

BOOL CDlgFormatPercentChild::OnInitDialog()
{
    CFormatPage::OnInitDialog();
    m_spinDecimals.SetRange32(0, kMaxFormatDecimals);
    // Puts 0 in the box. OnDecimalsChanged ignores that while m_bStarting is set, so m_strFormat
    // keeps the constructor's text until SetFormatText is called.
    m_spinDecimals.SetPos(0);
    m_bStarting = false;
    return TRUE;
}

void CDlgFormatPercentChild::SetFormatText(const CString& text)
{
    m_bSetting = true;
    m_strFormat = text.IsEmpty() ? CString(L"0.00%") : text;
    // The count is all that is kept of the given text: "0.00%" gives 2, the box shows 2, and
    // BuildFormat replaces the text with PercentFormat(2).
    const int decimals = ZerosAfterPoint(m_strFormat);
    SetDlgItemInt(IDC_DECIMALS, static_cast<UINT>(decimals));
    BuildFormat(decimals);
    m_bSetting = false;
}

CString CDlgFormatPercentChild::GetDecimalsText() const
{
    return DecimalsText(IDC_DECIMALS);
}

void CDlgFormatPercentChild::BuildFormat(int decimals)
{
    m_strFormat = PercentFormat(decimals);
    ShowFormat();
}

void CDlgFormatPercentChild::OnDecimalsChanged()
{
    // The box was written by SetFormatText, which builds the format itself right after.
    if (m_bSetting) {
        ShowFormat();
        return;
    }
    if (m_bStarting)
        return;
    BuildFormat(DecimalsFromText(m_editDecimals.GetWindowText()));
    ReportFormat();
}

void CDlgFormatPercentChild::OnDecimalsKillFocus()
{
    BoundDecimals(IDC_DECIMALS);
}
