/*
 * Edits one link setting through three child pages stacked in the same area, of which the one for
 * the chosen link kind is visible. The pages get pointers to m_setting or its m_Content, so there
 * is nothing to collect from them at OK. The setting, the address-only mode and the host callbacks
 * have to be in place before the dialog opens, because OnInitDialog reads them once. OnOK checks
 * the edited setting and then reduces it to the net change.
 */
#include "designers/metadata/DlgCustomUrl.h"

#include "designers/metadata/CustomUrlEdits.h"
#include "designers/metadata/DataXmlContext.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_KIND_FORM = 2018, IDC_KIND_REPORT = 2019, IDC_KIND_CUSTOM = 2020 };

// Where the pages go: below the kind buttons, above OK and Cancel (pixels).
constexpr int kPagesTop = 35;
constexpr int kPagesBottomMargin = 50;

// WS_GROUP on the first radio button and again on OK closes the group around the three kinds, so
// checking one clears just the other two.
const DialogTemplate kTemplate{
    DialogId(CDlgCustomUrl::IDD),
    L"自定义链接",
    380,
    220,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"链接类型：", {8, 8, 44, 8}},
        {ControlClass::Button,
         IDC_KIND_FORM,
         L"跨设备表单",
         {56, 7, 60, 10},
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {ControlClass::Button, IDC_KIND_REPORT, L"报表", {120, 7, 40, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::Button, IDC_KIND_CUSTOM, L"自定义", {164, 7, 50, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::Button, IDOK, L"确定", {268, 200, 50, 14}, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {322, 200, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// Indexed by link kind: OnInitDialog goes from kind to button with it, OnKindClicked from button
// to kind.
const int kKindButtons[] = {IDC_KIND_FORM, IDC_KIND_REPORT, IDC_KIND_CUSTOM};

} // namespace

BEGIN_MESSAGE_MAP(CDlgCustomUrl, CDataCacheDialog)
ON_BN_CLICKED(IDC_KIND_FORM, &CDlgCustomUrl::OnKindClicked)
ON_BN_CLICKED(IDC_KIND_REPORT, &CDlgCustomUrl::OnKindClicked)
ON_BN_CLICKED(IDC_KIND_CUSTOM, &CDlgCustomUrl::OnKindClicked)
END_MESSAGE_MAP()

CDlgCustomUrl::CDlgCustomUrl(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form ? form : GetDevicesForm(), true)
{
}

CDlgCustomUrl::~CDlgCustomUrl() = default;

void CDlgCustomUrl::SetCustomOnly()
{
    m_bCustomOnly = true;
    m_setting.m_nLinkKind = DevicesForm::LinkToCustomUrl;
}

void CDlgCustomUrl::SetHostCallbacks(PickObjectProc pick, HostContext context, GetReportParametersProc reportParameters)
{
    // The flag, not a null test on the pointers, decides whose callbacks count: once this is
    // called, OnInitDialog no longer takes those of the metadata context.
    m_bCallerCallbacks = true;
    m_pfnPick = pick;
    m_pHostContext = context;
    m_pfnReportParameters = reportParameters;
}

BOOL CDlgCustomUrl::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // The pages need their windows before LoadSettings, which does nothing on a page without one.
    m_pageForm.Create(CDlgCustomUrlModule::IDD, this);
    m_pageReport.Create(CDlgCustomUrlReport::IDD, this);
    m_pageCustom.SetForm(m_pForm);
    m_pageCustom.Create(CDlgCustomUrlCustom::IDD, this);
    CRect client;
    GetClientRect(&client);
    // A client area 400 pixels high gives pages of 400 - 35 - 50 = 315 pixels.
    for (CWnd* page :
         {static_cast<CWnd*>(&m_pageForm), static_cast<CWnd*>(&m_pageReport), static_cast<CWnd*>(&m_pageCustom)})
        page->MoveWindow(0, kPagesTop, client.Width(), client.Height() - kPagesTop - kPagesBottomMargin);

    // Repeated from SetCustomOnly, so the mode holds even if the caller assigned m_setting after
    // that call. Coming before the copy into m_given, the forced kind counts as given and survives
    // the net change at OK.
    if (m_bCustomOnly)
        m_setting.m_nLinkKind = DevicesForm::LinkToCustomUrl;
    m_given = m_setting;
    if (m_bCustomOnly) {
        GetDlgItem(IDC_KIND_FORM)->EnableWindow(FALSE);
        GetDlgItem(IDC_KIND_REPORT)->EnableWindow(FALSE);
    } else {
        if (!m_bCallerCallbacks) {
            const CDataXmlContext* context = GetDataXmlContext();
            m_pfnPick = context->m_pfnPickObject;
            m_pHostContext = context->m_pHostContext;
            m_pfnReportParameters = context->m_pfnGetReportParameters;
        }
        m_pageForm.SetHostCallbacks(m_pfnPick, m_pHostContext);
        m_pageReport.SetHostCallbacks(m_pfnPick, m_pHostContext, m_pfnReportParameters);
        m_pageForm.SetSetting(&m_setting);
        m_pageForm.LoadSettings();
        m_pageReport.SetSetting(&m_setting);
        m_pageReport.LoadSettings();
    }
    m_pageCustom.SetValue(&m_setting.m_Content);
    m_pageCustom.SetShowExpressionControls(m_bCustomOnly);
    m_pageCustom.LoadSettings();
    // Keeps the index into kKindButtons within 0 to 2. A given kind of 7 shows as the form kind,
    // but m_given still holds 7, so OK hands back 7 unless the user picks another kind.
    if (m_setting.m_nLinkKind < 0 || m_setting.m_nLinkKind > 2)
        m_setting.m_nLinkKind = DevicesForm::LinkToForm;
    CheckRadioButton(IDC_KIND_FORM, IDC_KIND_CUSTOM, kKindButtons[m_setting.m_nLinkKind]);
    ShowKindPage();
    // Taken last, so the corrected kind belongs to what was shown and does not pass for a change
    // by the user.
    m_shown = m_setting;
    return TRUE;
}

void CDlgCustomUrl::ShowKindPage()
{
    m_pageForm.ShowWindow(m_setting.m_nLinkKind == DevicesForm::LinkToForm ? SW_SHOW : SW_HIDE);
    m_pageReport.ShowWindow(m_setting.m_nLinkKind == DevicesForm::LinkToReport ? SW_SHOW : SW_HIDE);
    m_pageCustom.ShowWindow(m_setting.m_nLinkKind == DevicesForm::LinkToCustomUrl ? SW_SHOW : SW_HIDE);
}

void CDlgCustomUrl::OnKindClicked()
{
    for (int kind = 0; kind < 3; ++kind) {
        if (IsDlgButtonChecked(kKindButtons[kind]) == BST_CHECKED)
            m_setting.m_nLinkKind = kind;
    }
    // Switching kinds only changes which page shows; what was entered on the others stays in
    // m_setting.
    ShowKindPage();
}

void CDlgCustomUrl::OnOK()
{
    const CString problem = CheckLinkSetting(m_setting);
    if (!problem.IsEmpty()) {
        SystemMessageBox(this, problem, MB_ICONINFORMATION | MB_OK);
        return;
    }
    // Comes after the check, which therefore sees the values on display, and after the early
    // return, so a refused OK leaves the edited values in place.
    m_setting = NetLinkSetting(m_given, m_shown, m_setting);
    EndDialog(IDOK);
}
