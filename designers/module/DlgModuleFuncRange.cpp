/*
 * Lays two panels over each other inside a tab control and shows the one whose tab is selected.
 * OnInitDialog gives both panels the form and creates them as children of the tab control. After
 * that, tab changes and UpdateControls lead to RefreshPage, which swaps the visible panel and
 * refills that one alone, so the hidden panel waits until its tab is chosen.
 */
#include "designers/module/DlgModuleFuncRange.h"

#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

// The panels inside the tab control: inset on the left, right and bottom,
// and below the tab headers (pixels).
constexpr int kPanelInset = 15;
constexpr int kPanelBelowHeaders = 5;

// As large as the main dialog's page area, so that the tab control shows
// its frame whole.
const DialogTemplate kTemplate{
    IDD_MODULE_FUNC_RANGE,
    L"",
    404,
    328,
    DialogKind::Child,
    {
        {ControlClass::Tab, CDlgModuleFuncRange::IDC_TABS, L"", {0, 0, 404, 328}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleFuncRange, CDataCacheDialog)
ON_NOTIFY(TCN_SELCHANGE, CDlgModuleFuncRange::IDC_TABS, &CDlgModuleFuncRange::OnTabChanged)
END_MESSAGE_MAP()

CDlgModuleFuncRange::CDlgModuleFuncRange(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_FUNC_RANGE.value, nullptr, form), m_list(m_pForm), m_detail(m_pForm)
{
}

CDlgModuleFuncRange::~CDlgModuleFuncRange() = default;

BOOL CDlgModuleFuncRange::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_tab.SubclassDlgItem(IDC_TABS, this);
    m_tab.InsertItem(TabList, LoadResString(IDS_TAB_LIST_OPERATIONS));
    m_tab.InsertItem(TabDetail, LoadResString(IDS_TAB_DETAIL_OPERATIONS));
    m_tab.SetCurSel(TabList);
    // The panels get the form before their windows exist, so that it is already set while Create
    // runs.
    m_list.SetEditedForm(m_pForm);
    m_detail.SetEditedForm(m_pForm);
    m_list.Create(DialogId(CDlgModuleSourceListCfg::IDD), &m_tab);
    m_detail.Create(DialogId(CDlgModuleSourceDetailStandard::IDD), &m_tab);

    // The panels are children of the tab control, so its client coordinates fit them without
    // conversion. The header height is read once both tabs are in.
    CRect area;
    m_tab.GetClientRect(&area);
    area.left += kPanelInset;
    area.right -= kPanelInset;
    area.bottom -= kPanelInset;
    area.top += m_tab.GetHeaderHeight() + kPanelBelowHeaders;
    m_list.MoveWindow(&area);
    m_detail.MoveWindow(&area);
    m_list.ShowWindow(SW_SHOW);
    m_detail.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgModuleFuncRange::RefreshPage()
{
    if (!m_pForm || !GetSafeHwnd())
        return;
    m_list.ShowWindow(SW_HIDE);
    m_detail.ShowWindow(SW_HIDE);
    // With no tab selected GetCurSel gives -1, and the list panel is shown.
    if (m_tab.GetCurSel() == TabDetail) {
        m_detail.ShowWindow(SW_SHOW);
        m_detail.RefreshPanel();
    } else {
        m_list.ShowWindow(SW_SHOW);
        m_list.RefreshPanel();
    }
}

void CDlgModuleFuncRange::OnTabChanged(NMHDR* /*header*/, LRESULT* result)
{
    RefreshPage();
    *result = 0;
}
