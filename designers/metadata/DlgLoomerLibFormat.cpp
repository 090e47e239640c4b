/*
 * Runs a dialog in which a child page edits the format text while the dialog shows a sample of it.
 * Opening sets the radios, or hides them for a date kind, places the controls by mode, creates the
 * pages and gives each its starting text. From then on the pages report edits by message, and
 * UpdateSample both refreshes the sample and stores the text that GetFormat returns. The radios
 * swap the number and percent pages; the list switches a date page between predefined and custom
 * formats. OK checks the decimal places of a number or percentage before it ends the dialog.
 */
#include "designers/metadata/DlgLoomerLibFormat.h"

#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_CATEGORY_LABEL = 2297,
    // The two radio ids must stay consecutive: InitKindRadios hands them to CheckRadioButton as a
    // range.
    IDC_NUMBER = 2018,
    IDC_PERCENT = 2019,
    IDC_DATE_CATEGORY = 2005,
    IDC_SAMPLE_GROUP = 2298,
    IDC_SAMPLE = 3141,
};

// The sample values of the number and percent formats.
const wchar_t* const kNumberSample = L"39455";
const wchar_t* const kPercentSample = L"0.5";

// WS_GROUP on the first radio starts the radio group and WS_GROUP on the list box ends it, so a
// click on one automatic radio clears just the other.
const DialogTemplate kTemplate{
    DialogId(CDlgLoomerLibFormat::IDD),
    L"格式设置",
    309,
    244,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_CATEGORY_LABEL, L"分类:", {7, 7, 30, 8}},
        {ControlClass::Button, IDC_NUMBER, L"数值", {40, 6, 40, 10}, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {ControlClass::Button, IDC_PERCENT, L"百分比", {85, 6, 50, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::ListBox,
         IDC_DATE_CATEGORY,
         L"",
         {7, 22, 60, 178},
         WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP},
        {ControlClass::Button, IDC_SAMPLE_GROUP, L"示例:", {75, 20, 227, 28}, BS_GROUPBOX},
        {ControlClass::Static, IDC_SAMPLE, L"123456789", {85, 32, 210, 8}},
        {ControlClass::Button, IDOK, L"确定", {198, 223, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {252, 223, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// A control's rectangle in the dialog's client pixels, which is what MoveWindow expects for a
// child window; GetWindowRect alone gives screen coordinates.
CRect ItemRect(const CWnd& dialog, int id)
{
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

void Hide(const CWnd& dialog, std::initializer_list<int> ids)
{
    for (int id : ids)
        dialog.GetDlgItem(id)->ShowWindow(SW_HIDE);
}

} // namespace

// The two WM_FORMAT messages come from the pages. Both radios share one handler, which asks the
// buttons which of them is checked.
BEGIN_MESSAGE_MAP(CDlgLoomerLibFormat, CDialogEx)
ON_MESSAGE(WM_FORMAT_PAGE_CHANGED, &CDlgLoomerLibFormat::OnPageFormatChanged)
ON_MESSAGE(WM_FORMAT_DECIMALS_BOUNDED, &CDlgLoomerLibFormat::OnDecimalsBounded)
ON_BN_CLICKED(IDC_NUMBER, &CDlgLoomerLibFormat::OnCategoryRadio)
ON_BN_CLICKED(IDC_PERCENT, &CDlgLoomerLibFormat::OnCategoryRadio)
ON_LBN_SELCHANGE(IDC_DATE_CATEGORY, &CDlgLoomerLibFormat::OnCategoryList)
END_MESSAGE_MAP()

CDlgLoomerLibFormat::CDlgLoomerLibFormat(CWnd* parent, int kind, const CString& format, int mode)
    : CDialogEx(DialogId(IDD), parent), m_nKind(kind), m_nChosenKind(kind), m_strFormat(format), m_nMode(mode)
{
}

// The held text is read once, when the pages are created. Other kinds are ignored, and a text held
// for the dialog's own kind goes unused, because that page starts from m_strFormat.
void CDlgLoomerLibFormat::HoldFormat(int kind, const CString& format)
{
    if (kind == FORMAT_NUMBER)
        m_strHeldNumber = format;
    else if (kind == FORMAT_PERCENT)
        m_strHeldPercent = format;
}

CDlgLoomerLibFormat::~CDlgLoomerLibFormat() = default;

BOOL CDlgLoomerLibFormat::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // A date page loads the caller's text as it is (a text that is none of
    // its formats shows as a custom one) and reports it once it has loaded:
    // the report comes after the normalisation below and gives the dialog
    // the loaded text back, so a format confirmed without a change returns
    // as it came.
    InitKindRadios();
    // The layout comes after the radios because it measures controls that InitKindRadios may have
    // moved, and before LockDecimals because that needs the number page's window.
    LayoutAndCreatePages();
    if (m_nMode == FORMAT_MODE_INTEGER && m_pageNumber.GetSafeHwnd())
        m_pageNumber.LockDecimals();
    return TRUE;
}

void CDlgLoomerLibFormat::InitKindRadios()
{
    if (m_nKind == FORMAT_NUMBER)
        CheckRadioButton(IDC_NUMBER, IDC_PERCENT, IDC_NUMBER);
    else if (m_nKind == FORMAT_PERCENT)
        CheckRadioButton(IDC_NUMBER, IDC_PERCENT, IDC_PERCENT);
    // No radio is checked here for a date, so UpdateSample and OnOK test IsDateKind before they
    // ask NumberChecked.
    if (!IsDateKind())
        return;

    Hide(*this, {IDC_CATEGORY_LABEL, IDC_NUMBER, IDC_PERCENT});
    CRect group = ItemRect(*this, IDC_SAMPLE_GROUP);
    CRect sample = ItemRect(*this, IDC_SAMPLE);
    // The sample box takes the place of the hidden row. In template units the label is at 7 and
    // the box at 20, so up is 13: the box lands at 7 and the sample text goes from 32 to 19,
    // keeping its place inside the box.
    const int up = group.top - ItemRect(*this, IDC_CATEGORY_LABEL).top;
    GetDlgItem(IDC_SAMPLE_GROUP)->MoveWindow(group.left, group.top - up, group.Width(), group.Height());
    GetDlgItem(IDC_SAMPLE)->MoveWindow(sample.left, sample.top - up, sample.Width(), sample.Height());
}

void CDlgLoomerLibFormat::LayoutAndCreatePages()
{
    // Measured anew, since InitKindRadios may just have moved both controls for a date.
    CRect group = ItemRect(*this, IDC_SAMPLE_GROUP);
    CRect sample = ItemRect(*this, IDC_SAMPLE);
    if (m_nMode == FORMAT_MODE_INTEGER) {
        Hide(*this, {IDC_CATEGORY_LABEL, IDC_NUMBER, IDC_PERCENT});
        // The box moves into the row of the hidden radios: in template units 20 - 6 gives 14, so
        // its top goes from 20 to 6. The right edge stays while the left goes to pixel 20, which
        // widens the box over the column of the date list.
        const int up = group.top - ItemRect(*this, IDC_NUMBER).top;
        group = CRect(20, group.top - up, group.right, group.bottom - up);
        sample = CRect(CPoint(30, sample.top - up), sample.Size());
    } else if (m_nMode == FORMAT_MODE_DECIMAL) {
        // Decimal mode keeps the radios in view, so the box widens to the left without moving up.
        group.left = 20;
        sample = CRect(CPoint(30, sample.top), sample.Size());
    }
    GetDlgItem(IDC_SAMPLE_GROUP)->MoveWindow(&group);
    GetDlgItem(IDC_SAMPLE)->MoveWindow(&sample);

    CRect client;
    GetClientRect(&client);
    // The page area keeps 10 pixels to the date list, the sample box, the client's right edge and
    // the OK button. It must be computed after the box has its final place.
    CRect area(ItemRect(*this, IDC_DATE_CATEGORY).right + 10, group.bottom + 10, client.right - 10,
               ItemRect(*this, IDOK).top - 10);
    if (m_nKind == FORMAT_NUMBER || m_nKind == FORMAT_PERCENT) {
        area.left = 17;
        // Integer mode gets no percent page, which is why OnCategoryRadio and OnOK ask GetSafeHwnd
        // whether that page exists.
        if (m_nMode != FORMAT_MODE_INTEGER)
            CreatePercentPage(area);
        GetDlgItem(IDC_DATE_CATEGORY)->ShowWindow(SW_HIDE);
        CreateNumberPage(area);
    } else if (m_nKind == FORMAT_DATE) {
        CreateDatePage(m_pageDate, CDlgFormatDateChild::LIST_DATES, area);
    } else if (m_nKind == FORMAT_DATETIME) {
        CreateDatePage(m_pageDateTime, CDlgFormatDateChild::LIST_DATES_WITH_TIME, area);
    }
    // Runs after the pages took the caller's text, so they start from it as it came, while the
    // dialog's own copy and the first sample use the normalised one.
    m_strFormat = NormaliseFormat(m_nKind, m_nMode, m_strFormat);
    UpdateSample(m_strFormat);
}

void CDlgLoomerLibFormat::PlacePage(CFormatPage& page, const CRect& area, bool show)
{
    page.MoveWindow(&area);
    page.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Also runs when the dialog opened as a percentage; the page then waits hidden until its radio is
// clicked. For example, with kind percent and a held number format of 0.000 it starts from 0.000,
// and with nothing held from 0.00.
void CDlgLoomerLibFormat::CreateNumberPage(const CRect& area)
{
    m_pageNumber.Create(DialogId(CDlgFormatNumChild::IDD), this);
    m_pageNumber.SetParentDialog(this);
    const bool ours = m_nKind == FORMAT_NUMBER;
    const CString start = ours ? m_strFormat : m_strHeldNumber;
    m_pageNumber.SetFormatText(!start.IsEmpty() ? start : CString(L"0.00"));
    PlacePage(m_pageNumber, area, ours);
}

// The counterpart of CreateNumberPage: it takes the held percent format when the dialog opened as
// a number, and 0.00% when its starting text is empty.
void CDlgLoomerLibFormat::CreatePercentPage(const CRect& area)
{
    m_pagePercent.Create(DialogId(CDlgFormatPercentChild::IDD), this);
    m_pagePercent.SetParentDialog(this);
    const bool ours = m_nKind == FORMAT_PERCENT;
    const CString start = ours ? m_strFormat : m_strHeldPercent;
    m_pagePercent.SetFormatText(!start.IsEmpty() ? start : CString(L"0.00%"));
    PlacePage(m_pagePercent, area, ours);
}

void CDlgLoomerLibFormat::CreateDatePage(CDlgFormatDateChild& page, int listMode, const CRect& area)
{
    const bool withTime = listMode == CDlgFormatDateChild::LIST_DATES_WITH_TIME;
    page.Create(this, listMode);
    page.SetParentDialog(this);
    const CString text = !m_strFormat.IsEmpty() ? m_strFormat : DefaultFormat(m_nKind, m_nMode);

    auto* categories = static_cast<CListBox*>(GetDlgItem(IDC_DATE_CATEGORY));
    categories->ResetContent();
    // The order of the two entries matters: OnCategoryList takes index 1 as the custom one.
    categories->AddString(withTime ? L"日期时间" : L"日期");
    categories->AddString(L"自定义");
    categories->SetCurSel(0);
    // SetCurSel sends no LBN_SELCHANGE, so the page's custom mode has to be set here and not by
    // OnCategoryList.
    if (!IsPredefinedDateFormat(text, withTime)) {
        categories->SetCurSel(1);
        page.SetCustomMode(true);
    }
    page.SetFormatText(text);
    PlacePage(page, area, true);
}

bool CDlgLoomerLibFormat::NumberChecked() const
{
    return IsDlgButtonChecked(IDC_NUMBER) == BST_CHECKED;
}

// Makes the text the dialog's current format as well as showing it. An empty text is ignored, so
// the last format and its sample stay.
void CDlgLoomerLibFormat::UpdateSample(const CString& text)
{
    if (text.IsEmpty())
        return;
    CString sample;
    if (IsDateKind())
        sample = DateSample(text, m_nKind == FORMAT_DATETIME);
    else
        sample = FormatSample(NumberChecked() ? kNumberSample : kPercentSample, text);
    SetDlgItemText(IDC_SAMPLE, sample);
    m_strFormat = text;
}

// wParam points to the page's string, so that string must live until the handler returns;
// UpdateSample keeps the text in m_strFormat.
LRESULT CDlgLoomerLibFormat::OnPageFormatChanged(WPARAM wParam, LPARAM)
{
    // The format is the checked kind's page's. The number or percent page
    // the other radio hides keeps its own: its decimals, bounded as the
    // focus left them for that radio, report only after the radio took it.
    const auto* text = reinterpret_cast<const CString*>(wParam);
    if ((m_pageNumber.Reported(text) && IsDlgButtonChecked(IDC_PERCENT) == BST_CHECKED) ||
        (m_pagePercent.Reported(text) && NumberChecked()))
        return 0;
    UpdateSample(*text);
    return 0;
}

void CDlgLoomerLibFormat::OnCategoryRadio()
{
    const bool hasNumber = m_pageNumber.GetSafeHwnd() != nullptr;
    const bool hasPercent = m_pagePercent.GetSafeHwnd() != nullptr;
    // The visibility test lets a click on the radio already chosen pass without a swap. On a real
    // swap the newly shown page's own format becomes the current one, so edits made on either page
    // survive while it is hidden.
    if (NumberChecked() && hasNumber && !m_pageNumber.IsWindowVisible()) {
        if (hasPercent)
            m_pagePercent.ShowWindow(SW_HIDE);
        m_pageNumber.ShowWindow(SW_SHOW);
        m_strFormat = m_pageNumber.GetFormat();
    } else if (IsDlgButtonChecked(IDC_PERCENT) == BST_CHECKED && hasPercent && !m_pagePercent.IsWindowVisible()) {
        if (hasNumber)
            m_pageNumber.ShowWindow(SW_HIDE);
        m_pagePercent.ShowWindow(SW_SHOW);
        m_strFormat = m_pagePercent.GetFormat();
    }
    UpdateSample(m_strFormat);
}

void CDlgLoomerLibFormat::OnCategoryList()
{
    const bool custom = static_cast<CListBox*>(GetDlgItem(IDC_DATE_CATEGORY))->GetCurSel() == 1;
    // For a date kind just one of the two pages was created, and the window test skips the other.
    for (CDlgFormatDateChild* page : {&m_pageDate, &m_pageDateTime}) {
        if (page->GetSafeHwnd())
            page->SetCustomMode(custom);
    }
}

// An empty decimals field is refused only if the page exists. The places are counted in
// m_strFormat, the text the caller would receive, not in the field.
bool CDlgLoomerLibFormat::CheckDecimals(const CString& decimalsText, bool pageExists, int trailing)
{
    if (pageExists && decimalsText.IsEmpty()) {
        SystemMessageBox(this, LoadResString(IDS_DECIMALS_REQUIRED), MB_ICONERROR);
        return false;
    }
    if (PlacesAfterPoint(m_strFormat, trailing) > kMaxFormatDecimals) {
        SystemMessageBox(this, kMaxDecimalsMessage, MB_ICONWARNING);
        return false;
    }
    return true;
}

LRESULT CDlgLoomerLibFormat::OnDecimalsBounded(WPARAM wParam, LPARAM)
{
    m_bDecimalsBounded = wParam != 0;
    return 0;
}

void CDlgLoomerLibFormat::OnOK()
{
    // The warning took this click: the corrected value is shown first.
    if (m_bDecimalsBounded)
        return;
    // A date format has no decimal places to bound.
    if (IsDateKind()) {
        EndDialog(IDOK);
        return;
    }
    // Only the page of the checked radio is examined, as the hidden page's format is not returned.
    const bool keep = NumberChecked()
                          ? CheckDecimals(m_pageNumber.GetDecimalsText(), m_pageNumber.GetSafeHwnd() != nullptr, 1)
                          : CheckDecimals(m_pagePercent.GetDecimalsText(), m_pagePercent.GetSafeHwnd() != nullptr, 2);
    if (!keep)
        return;
    // Set once the checks have passed; a date keeps the kind the constructor stored.
    m_nChosenKind = NumberChecked() ? FORMAT_NUMBER : FORMAT_PERCENT;
    EndDialog(IDOK);
}
