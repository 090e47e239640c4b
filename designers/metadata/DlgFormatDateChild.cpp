/*
 * Offers date formats by sample in a list and passes the chosen or typed format text on through
 * ReportFormat. SetFormatText, a choice in the list and typing in the box each set m_strFormat,
 * the shared state, and then show it. SetFormatText and SetCustomMode work on the controls, so the
 * window must exist first.
 */
#include "designers/metadata/DlgFormatDateChild.h"

#include "designers/metadata/FormatCodes.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_FORMATS = 3136, IDC_CUSTOM = 2058 };

// The custom box lies over the top of the list; custom mode pushes the list
// down below it.
const DialogTemplate kTemplate{
    DialogId(CDlgFormatDateChild::IDD),
    L"",
    206,
    181,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"类型:", {0, 0, 40, 8}},
        {ControlClass::Edit, IDC_CUSTOM, L"", {0, 10, 206, 14}, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_HIDDEN},
        {ControlClass::ListBox, IDC_FORMATS, L"", {0, 10, 206, 150}, WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, 3135, L"格式(&$):", {0, 166, 206, 8}},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgFormatDateChild, CFormatPage)
ON_LBN_SELCHANGE(IDC_FORMATS, &CDlgFormatDateChild::OnListSelChange)
ON_EN_CHANGE(IDC_CUSTOM, &CDlgFormatDateChild::OnCustomTextChanged)
END_MESSAGE_MAP()

CDlgFormatDateChild::CDlgFormatDateChild() : CFormatPage(DialogId(IDD)) {}

CDlgFormatDateChild::~CDlgFormatDateChild() = default;

BOOL CDlgFormatDateChild::Create(CWnd* parent, int listMode)
{
    // Must be stored before the window is made, since OnInitDialog fills the list according to it.
    m_nListMode = listMode;
    return CFormatPage::Create(DialogId(IDD), parent);
}

void CDlgFormatDateChild::DoDataExchange(CDataExchange* dx)
{
    CFormatPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_FORMATS, m_listFormats);
    DDX_Control(dx, IDC_CUSTOM, m_editCustom);
}

BOOL CDlgFormatDateChild::OnInitDialog()
{
    CFormatPage::OnInitDialog();
    m_editCustom.ShowWindow(SW_HIDE);
    FillFormats();
    // Cleared after the list is filled, because OnListSelChange ignores changes while it is set.
    m_bStarting = false;
    return TRUE;
}

void CDlgFormatDateChild::FillFormats()
{
    m_listFormats.ResetContent();
    const std::vector<DateFormatEntry>& formats = PredefinedDateFormats(WithTime());
    for (size_t i = 0; i < formats.size(); ++i) {
        const int index = m_listFormats.AddString(formats[i].sample);
        // The item data holds the index into the predefined formats. SelectFormat and
        // OnListSelChange look the format up through it, so they must ask for the same WithTime()
        // table.
        m_listFormats.SetItemData(index, i);
    }
}

void CDlgFormatDateChild::SetFormatText(const CString& text)
{
    m_bSetting = true;
    m_strFormat = text.IsEmpty() ? DefaultFormat(WithTime() ? FORMAT_DATETIME : FORMAT_DATE, FORMAT_MODE_ANY) : text;
    SelectFormat();
    ShowFormat();
    m_editCustom.SetWindowText(m_strFormat);
    m_bSetting = false;
}

void CDlgFormatDateChild::SelectFormat()
{
    const std::vector<DateFormatEntry>& formats = PredefinedDateFormats(WithTime());
    // Clears the selection first, so that a text equal to no predefined format leaves no row
    // selected.
    m_listFormats.SetCurSel(-1);
    for (int i = 0; i < m_listFormats.GetCount(); ++i) {
        if (m_strFormat == formats[m_listFormats.GetItemData(i)].format) {
            m_listFormats.SetCurSel(i);
            return;
        }
    }
}

void CDlgFormatDateChild::OnListSelChange()
{
    if (m_bSetting || m_bStarting)
        return;
    const int index = m_listFormats.GetCurSel();
    if (index < 0)
        return;
    m_strFormat = PredefinedDateFormats(WithTime())[m_listFormats.GetItemData(index)].format;
    ShowFormat();
    m_editCustom.SetWindowText(m_strFormat);
    if (!m_strFormat.IsEmpty())
        ReportFormat();
}

void CDlgFormatDateChild::OnCustomTextChanged()
{
    m_strFormat = m_editCustom.GetWindowText();
    ShowFormat();
    ReportFormat();
}

void CDlgFormatDateChild::SetCustomMode(bool on)
{
    m_bCustomMode = on;
    CRect edit;
    CRect list;
    m_editCustom.GetWindowRect(&edit);
    m_listFormats.GetWindowRect(&list);
    // GetWindowRect gives screen coordinates, while MoveWindow on a child wants those of its
    // parent.
    ScreenToClient(&edit);
    ScreenToClient(&list);
    m_editCustom.ShowWindow(on ? SW_SHOW : SW_HIDE);
    // Moves the top edge alone. In template units the box spans 10 to 24 and the list 10 to 160,
    // so custom mode gives the list 24 to 160 and leaving it restores 10; the box stays put, so
    // repeated calls do not drift.
    list.top = on ? edit.bottom : edit.top;
    m_listFormats.MoveWindow(&list);
}
