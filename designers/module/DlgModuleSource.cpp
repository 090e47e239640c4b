/*
 * Hosts two child panels that work on the same form. OnInitDialog creates their windows, Refresh
 * places them from the page's current rectangle, and CheckData relies on the metadata panel alone.
 */
#include "designers/module/DlgModuleSource.h"

#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{IDD_MODULE_SOURCE, L"", 373, 307, DialogKind::Child, {}};
const DialogTemplateRegistration kRegistration(kTemplate);

constexpr int kPanelTop = 5;
constexpr int kViewPanelHeight = 220;
constexpr int kPanelHeight = 70;
constexpr int kPanelGap = 2;

} // namespace

// The base class is constructed before the members, so m_pForm is already set when the panels
// receive it.
CDlgModuleSource::CDlgModuleSource(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_SOURCE.value, nullptr, form), m_metadata(m_pForm), m_public(nullptr, m_pForm)
{
}

CDlgModuleSource::~CDlgModuleSource() = default;

BOOL CDlgModuleSource::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_metadata.Create(CDlgModuleMetadata::IDD, this);
    m_public.Create(CDlgModuleSourcePublic::IDD, this);
    EnableTabTexture(this);
    return TRUE;
}

void CDlgModuleSource::Refresh()
{
    m_bRefreshing = false;
    ArrangePanels();
    m_bRefreshing = true;
}

bool CDlgModuleSource::CheckData()
{
    // A panel whose window was never created has nothing to check and passes.
    return !m_metadata.GetSafeHwnd() || m_metadata.CheckData();
}

void CDlgModuleSource::ArrangePanels()
{
    CRect page;
    GetWindowRect(&page);
    CRect metadata = page;
    if (m_metadata.GetSafeHwnd()) {
        m_metadata.ShowWindow(SW_SHOW);
        metadata.top = page.top + kPanelTop;
        metadata.bottom =
            metadata.top + (m_pForm->m_nFormKind == DevicesForm::FormViewModel ? kViewPanelHeight : kPanelHeight);
        CRect place = metadata;
        ScreenToClient(&place);
        m_metadata.MoveWindow(&place);
        ScaleWindowForDpi(&m_metadata);
        m_metadata.Refresh();
    }
    if (m_public.GetSafeHwnd()) {
        m_public.ShowWindow(SW_SHOW);
        CRect current;
        m_public.GetWindowRect(&current);
        // Starts 2 below the metadata panel, spans the page's width and keeps the panel's own
        // height.
        CRect place(page.left, metadata.bottom + kPanelGap, page.right, metadata.bottom + kPanelGap + current.Height());
        ScreenToClient(&place);
        m_public.MoveWindow(&place);
        ScaleWindowForDpi(&m_public);
    }
}
