#include "tabulon/LedgerlyDlg.h"

#include "platform/testing/Snapshot.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/InstanceLink.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TopWindow.h"
#include "tabulon/LedgerlyApp.h"
#include "tabulon/ReportText.h"

namespace {

enum : UINT_PTR { TIMER_LOAD_REPORT = 10, TIMER_SCREENSHOT = 11 };
constexpr UINT kLoadDelayMs = 100;
// Long enough for the report loaded at 100 ms to be drawn.
constexpr UINT kScreenshotDelayMs = 300;

const DialogTemplate kTemplate{DialogId(CLedgerlyDlg::IDD),
                               L"",
                               534,
                               341,
                               DialogKind::Popup,
                               {
                                   {ControlClass::Static,
                                    CLedgerlyDlg::IDC_LOAD_FAILED,
                                    L"加载ledgerly.ocx失败！",
                                    {175, 103, 180, 13},
                                    WS_HIDDEN},
                               }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The options the designer is started with: option number and value, in
// the order they are set (one option of the second group is set twice).
struct Option {
    int number;
    bool on;
};
const Option kFirstGroup[] = {{10, true}, {17, true}, {15, false}, {19, true}};
const Option kSecondGroup[] = {{67, true},  {8, true},  {16, true}, {18, true}, {20, true}, {22, true}, {28, true},
                               {32, true},  {34, true}, {48, true}, {50, true}, {69, true}, {67, true}, {52, true},
                               {54, false}, {65, true}, {44, true}, {46, true}, {71, true}};

} // namespace

BEGIN_MESSAGE_MAP(CLedgerlyDlg, CDialog)
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_TIMER()
ON_WM_SIZE()
ON_MESSAGE(WM_TABULON_HAND_OVER, &CLedgerlyDlg::OnHandOver)
ON_NOTIFY(RDN_EXIT_REQUEST, CLedgerlyDlg::IDC_DESIGNER, &CLedgerlyDlg::OnExitRequest)
ON_NOTIFY(RDN_MODIFIED_CHANGED, CLedgerlyDlg::IDC_DESIGNER, &CLedgerlyDlg::RefreshCaptionFlag)
ON_NOTIFY(RDN_DOCUMENT_CHANGED, CLedgerlyDlg::IDC_DESIGNER, &CLedgerlyDlg::RefreshCaptionFlag)
ON_NOTIFY(RDN_CAPTION_CHANGED, CLedgerlyDlg::IDC_DESIGNER, &CLedgerlyDlg::RefreshCaption)
ON_NOTIFY(RDN_TITLE_CHANGED, CLedgerlyDlg::IDC_DESIGNER, &CLedgerlyDlg::OnTitleChanged)
ON_NOTIFY(RDN_APP_TITLE_CHANGED, CLedgerlyDlg::IDC_DESIGNER, &CLedgerlyDlg::OnAppTitleChanged)
ON_NOTIFY(RDN_MAXIMIZE_REQUEST, CLedgerlyDlg::IDC_DESIGNER, &CLedgerlyDlg::OnMaximizeRequest)
ON_NOTIFY(RDN_MINIMIZE_REQUEST, CLedgerlyDlg::IDC_DESIGNER, &CLedgerlyDlg::OnMinimizeRequest)
ON_NOTIFY(RDN_RESTORE_REQUEST, CLedgerlyDlg::IDC_DESIGNER, &CLedgerlyDlg::OnRestoreRequest)
END_MESSAGE_MAP()

CLedgerlyDlg::CLedgerlyDlg(CLedgerlyApp& app) : CDialog(DialogId(IDD)), m_app(app), m_hIcon(AfxLoadIcon(IDR_MAINFRAME))
{
}

CLedgerlyDlg::~CLedgerlyDlg()
{
    platform::ui::WithdrawWindow(m_app.GetInstanceName());
}

BOOL CLedgerlyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    ConfigureSettings();

    m_designer.Create(L"", WS_CHILD | WS_VISIBLE, CRect(), this, IDC_DESIGNER);
    if (!HasDesigner()) {
        GetDlgItem(IDC_LOAD_FAILED)->ShowWindow(SW_SHOW);
    } else {
        m_designer.SetSettings(m_settings.get());
        m_designer.SetDesignMode(true);
        m_designer.SetTitleBarVisible(true);
        m_designer.SetWindowButtonsVisible(true);
        m_designer.Start();
        SetWindowText(m_designer.GetTitle());
        if (!m_app.GetReportPath().IsEmpty())
            SetTimer(TIMER_LOAD_REPORT, kLoadDelayMs);
    }

    platform::ui::MaximizeWindow(*this);
    platform::ui::RemoveCaption(*this);
    FitToWorkArea();

    if (!m_app.GetScreenshot().IsEmpty())
        SetTimer(TIMER_SCREENSHOT, kScreenshotDelayMs);
    else
        platform::ui::PublishWindow(*this, m_app.GetInstanceName());
    return TRUE;
}

void CLedgerlyDlg::ConfigureSettings()
{
    m_settings = std::make_unique<CReportDesignerSettings>();
    // Its status says nothing the program acts on.
    m_settings->Prepare();
    for (const Option& option : kFirstGroup)
        m_settings->OptionGroup(1).Set(option.number, option.on);
    for (const Option& option : kSecondGroup)
        m_settings->OptionGroup(2).Set(option.number, option.on);
}

BOOL CLedgerlyDlg::DestroyWindow()
{
    platform::ui::WithdrawWindow(m_app.GetInstanceName());
    return CDialog::DestroyWindow();
}

void CLedgerlyDlg::FitToWorkArea()
{
    if (!GetSafeHwnd())
        return;
    const CRect area = platform::ui::GetWorkArea();
    MoveWindow(&area);
    // The designer fills the client area.
    if (HasDesigner())
        m_designer.MoveWindow(0, 0, area.Width(), area.Height());
}

void CLedgerlyDlg::OnSize(UINT, int, int)
{
    Default();
    if (!platform::ui::IsMinimized(*this))
        FitToWorkArea();
}

BOOL CLedgerlyDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_NCRBUTTONDOWN)
        return TRUE;
    if (msg->message == WM_NCLBUTTONDOWN) {
        CRect window;
        CRect client;
        GetWindowRect(&window);
        GetClientRect(&client);
        const CRect corner(window.left, window.top, window.left + 30, window.top + window.Height() - client.Height());
        if (corner.PtInRect(msg->pt))
            return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CLedgerlyDlg::OnPaint()
{
    if (!platform::ui::IsMinimized(*this)) {
        CDialog::OnPaint();
        return;
    }
    // Minimised, the window shows the program icon in the middle of its
    // background (painted already).
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CSize icon = GetIconSize(m_hIcon);
    dc.DrawIcon((client.Width() - icon.cx + 1) / 2, (client.Height() - icon.cy + 1) / 2, m_hIcon);
}

HCURSOR CLedgerlyDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CLedgerlyDlg::ApplyCaptionRule()
{
    if (!HasDesigner())
        return;
    CString caption = m_designer.GetTitle();
    if (m_designer.GetModified())
        caption += L" *";
    SetWindowText(caption);
}

void CLedgerlyDlg::RefreshCaptionFlag(NMHDR*, LRESULT*)
{
    ApplyCaptionRule();
}

void CLedgerlyDlg::RefreshCaption(NMHDR*, LRESULT*)
{
    ApplyCaptionRule();
}

void CLedgerlyDlg::OnTitleChanged(NMHDR*, LRESULT*)
{
    if (HasDesigner())
        SetWindowText(m_designer.GetTitle());
    ApplyAppTitle();
}

void CLedgerlyDlg::OnAppTitleChanged(NMHDR*, LRESULT*)
{
    ApplyAppTitle();
}

void CLedgerlyDlg::ApplyAppTitle()
{
    if (m_settings)
        m_app.SetAppName(m_settings->GetApplicationName());
    ApplyCaptionRule();
}

bool CLedgerlyDlg::QuerySaveAll()
{
    if (!HasDesigner())
        return true;
    while (m_designer.GetModified()) {
        ShowAModifiedReport();
        CString question;
        question.Format(L"是否保存对【%s】的更改？", m_designer.GetDocumentName().GetString());
        const int answer =
            MessageBox(question, m_app.GetAppName(), MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
        if (answer == IDCANCEL)
            return false;
        if (answer == IDYES && !m_designer.SaveCurrent())
            return false;
        if (!m_designer.CloseCurrent())
            return false;
    }
    return true;
}

void CLedgerlyDlg::ShowAModifiedReport()
{
    // The designer says whether any report is modified but names only the
    // current one: the prompt must speak of a modified report, so the first
    // one is brought forward unless the current one is modified itself.
    if (m_designer.IsDocumentModified(m_designer.GetCurrentDocument()))
        return;
    for (int index = 0; index < m_designer.GetDocumentCount(); ++index) {
        if (m_designer.IsDocumentModified(index)) {
            m_designer.SelectDocument(index);
            return;
        }
    }
}

bool CLedgerlyDlg::MayClose()
{
    m_bQuerying = true;
    const bool mayClose = QuerySaveAll();
    m_bQuerying = false;
    std::vector<CString> handedOver;
    handedOver.swap(m_handedOver);
    // Files handed over while the prompt was open are opened now, whatever
    // the answers were: a report someone asked for is never dropped, and
    // closing stops once one was opened, so that the user meets it.
    bool opened = false;
    for (const CString& path : handedOver)
        opened = LoadReport(path) || opened;
    return mayClose && !opened;
}

void CLedgerlyDlg::OnCancel()
{
    if (!MayClose())
        return;
    if (HasDesigner())
        m_designer.DestroyWindow();
    EndDialog(IDCANCEL);
}

void CLedgerlyDlg::OnExitRequest(NMHDR*, LRESULT*)
{
    if (!MayClose())
        return;
    if (HasDesigner()) {
        m_designer.Exit();
        m_designer.DestroyWindow();
    }
    EndDialog(IDOK);
}

void CLedgerlyDlg::OnMaximizeRequest(NMHDR*, LRESULT*)
{
    if (!GetSafeHwnd())
        return;
    platform::ui::MaximizeWindow(*this);
    FitToWorkArea();
}

void CLedgerlyDlg::OnMinimizeRequest(NMHDR*, LRESULT*)
{
    if (GetSafeHwnd())
        platform::ui::MinimizeWindow(*this);
}

void CLedgerlyDlg::OnRestoreRequest(NMHDR*, LRESULT*)
{
    if (!GetSafeHwnd())
        return;
    platform::ui::RestoreWindow(*this);
    FitToWorkArea();
}

void CLedgerlyDlg::OnTimer(UINT_PTR id)
{
    if (id == TIMER_LOAD_REPORT) {
        KillTimer(TIMER_LOAD_REPORT);
        if (HasDesigner() && !m_app.GetReportPath().IsEmpty())
            LoadReport(m_app.GetReportPath());
        return;
    }
    if (id == TIMER_SCREENSHOT) {
        KillTimer(TIMER_SCREENSHOT);
        TakeScreenshot();
        return;
    }
    CDialog::OnTimer(id);
}

LRESULT CLedgerlyDlg::OnHandOver(WPARAM, LPARAM)
{
    // The second start sent the path with the message, and put it into the
    // window text too; the message's own copy is the file name as it was.
    CString path = platform::ui::MessageText();
    if (path.IsEmpty())
        path = GetWindowText();
    ApplyCaptionRule();
    if (!HasDesigner() || path.IsEmpty())
        return 0;
    if (m_bQuerying)
        m_handedOver.push_back(path);
    else
        LoadReport(path);
    return 0;
}

bool CLedgerlyDlg::LoadReport(const CString& path)
{
    ReportAsRead read;
    // A file that cannot be read is skipped without a message.
    if (!ReadReportFile(path, read))
        return false;
    // Named after its file, in the close question and as the save dialog's
    // proposal (a report loaded without a name would be "报表N"); still a
    // new report, saved through the save dialog, which starts at the file.
    m_designer.LoadFromText(read.text, ReportFileName(path), true);
    // Bytes that did not decode are written back as read wherever the user
    // did not type.
    if (!read.bytes.empty())
        m_designer.SetCurrentWriter([read](const CString& text) { return ReportBytesToWrite(read, text); });
    m_designer.ProposeSavePath(path);
    return true;
}

void CLedgerlyDlg::TakeScreenshot()
{
    m_app.SetScreenshotWritten(platform::testing::SaveSnapshot(*this, m_app.GetScreenshot()));
    EndDialog(IDCANCEL);
}
