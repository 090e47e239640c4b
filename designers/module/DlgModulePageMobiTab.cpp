/*
 * Shows one of the mobile layout's pages under a tab strip, or a notice when the form forbids that
 * page. The remembered page in m_nPage drives the display: a tab click or a refresh settles it,
 * and ShowPage then hides the other windows and shows the right one. Tab numbers and page numbers
 * differ on a view-model form, which has two tabs instead of four, so two small functions
 * translate between them. The child windows are created in OnInitDialog, and a refresh before that
 * does nothing.
 */
#include "designers/module/DlgModulePageMobiTab.h"

#include <algorithm>

#include "frame/PageOperations.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using namespace DevicesForm;

BEGIN_MESSAGE_MAP(CDlgModulePageMobiTab, CDataCacheDialog)
ON_NOTIFY(NM_CLICK, IDC_MOBILE_TABS, &CDlgModulePageMobiTab::OnTabClicked)
END_MESSAGE_MAP()

namespace {

const DialogTemplate kTemplate{IDD_MODULE_PAGE_MOBILE,
                               L"",
                               404,
                               330,
                               DialogKind::Child,
                               {
                                   {ControlClass::Tab, IDC_MOBILE_TABS, L"", {2, 2, 400, 326}, WS_TABSTOP},
                               }};
const DialogTemplateRegistration kRegistration(kTemplate);

const wchar_t* const kInsertTab = L"新增页面";
const wchar_t* const kUpdateTab = L"修改页面";

} // namespace

// On a view-model form tab 1 gives MobileDetail (3); on other forms tab and page numbers are
// equal.
int MobilePageOfTab(int tab, bool viewModel)
{
    return viewModel && tab == 1 ? MobileDetail : tab;
}

// The reverse mapping. On a view-model form MobileInsert (1) would come out as 1, the detail tab,
// so the caller must replace the insert and update pages first.
int TabOfMobilePage(int page, bool viewModel)
{
    return viewModel && page == MobileDetail ? 1 : page;
}

CDlgModulePageMobiTab::CDlgModulePageMobiTab(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_PAGE_MOBILE.value, nullptr, form), m_pageList(m_pForm), m_pageModify(m_pForm),
      m_pageDetail(m_pForm)
{
}

void CDlgModulePageMobiTab::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MOBILE_TABS, m_tabs);
}

BOOL CDlgModulePageMobiTab::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_tabs.InsertItem(0, L"列表页面");
    m_tabs.InsertItem(1, kInsertTab);
    m_tabs.InsertItem(2, kUpdateTab);
    m_tabs.InsertItem(3, L"详情页面");
    m_tabs.SetCurSel(0);

    // The form may be null at construction, so the pages get the current pointer here, before
    // Create runs.
    m_pageList.SetEditedForm(m_pForm);
    m_pageModify.SetEditedForm(m_pForm);
    m_pageDetail.SetEditedForm(m_pForm);
    m_pageList.Create(IDD_MODULE_PAGE_MOBILE_LIST, &m_tabs);
    m_pageModify.Create(IDD_MODULE_PAGE_MOBILE_MODIFY, &m_tabs);
    m_pageDetail.Create(IDD_MODULE_PAGE_MOBILE_DETAIL, &m_tabs);
    m_pageForbidden.Create(IDD_DISABLE_PAGE_INFO, &m_tabs);

    CRect area;
    m_tabs.GetClientRect(&area);
    // The tab strip is the pages' parent, so the area is in its client coordinates. A header of 18
    // pixels still leaves 21 free at the top; one of 30 leaves 30.
    area.left += 1;
    area.top += std::max(21, m_tabs.GetHeaderHeight());
    area.right -= 3;
    area.bottom -= 2;
    CWnd* pages[] = {&m_pageList, &m_pageModify, &m_pageDetail, &m_pageForbidden};
    for (CWnd* page : pages) {
        page->MoveWindow(&area);
        page->ShowWindow(page == &m_pageList ? SW_SHOW : SW_HIDE);
    }
    EnableTabTexture(this);
    return TRUE;
}

void CDlgModulePageMobiTab::RefreshPage()
{
    if (!GetSafeHwnd())
        return;
    const bool viewModel = m_pForm->m_nFormKind == FormViewModel;
    // The tab count tells which layout stands now, so a repeated refresh changes nothing. Tab 2
    // goes before tab 1, as deleting 1 first would move the update tab to 1.
    if (viewModel && m_tabs.GetItemCount() == 4) {
        m_tabs.DeleteItem(2);
        m_tabs.DeleteItem(1);
    } else if (!viewModel && m_tabs.GetItemCount() == 2) {
        m_tabs.InsertItem(1, kInsertTab);
        m_tabs.InsertItem(2, kUpdateTab);
    }
    // A view-model form has no insert and update pages: the list stands in
    // for a remembered one. The selected tab is always the shown page's.
    if (viewModel && (m_nPage == MobileInsert || m_nPage == MobileUpdate))
        m_nPage = MobileList;
    m_tabs.SetCurSel(TabOfMobilePage(m_nPage, viewModel));
    m_pageList.LoadPage();
    ShowPage();
}

void CDlgModulePageMobiTab::OnTabClicked(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    const int tab = m_tabs.GetCurSel();
    if (tab < 0)
        return;
    m_nPage = MobilePageOfTab(tab, m_pForm->m_nFormKind == FormViewModel);
    ShowPage();
}

void CDlgModulePageMobiTab::ShowPage()
{
    CTable& main = m_pForm->m_MainTable;
    // These flags stay 0 on a view-model form, so its pages are never shown as forbidden here.
    int list = 0, insert = 0, update = 0, detail = 0, del = 0;
    if (m_pForm->m_nFormKind != FormViewModel)
        ParsePageOperations(main.GetDisablePage().str(), list, insert, update, detail, del);
    m_pageForbidden.ShowWindow(SW_HIDE);
    const auto show = [this](CWnd& page, bool forbidden) {
        page.ShowWindow(forbidden ? SW_HIDE : SW_SHOW);
        m_pageForbidden.ShowWindow(forbidden ? SW_SHOW : SW_HIDE);
    };
    switch (m_nPage) {
    case MobileList:
        m_pageModify.ShowWindow(SW_HIDE);
        m_pageDetail.ShowWindow(SW_HIDE);
        show(m_pageList, list != 0);
        break;
    case MobileInsert:
    case MobileUpdate:
        m_pageList.ShowWindow(SW_HIDE);
        m_pageDetail.ShowWindow(SW_HIDE);
        // The one settings window is pointed at the insert or the update record before it is
        // refilled; otherwise it would go on editing the other tab's page.
        m_pageModify.SetPage(m_nPage == MobileInsert ? &*main.m_MobileInsert : &*main.m_MobileUpdate);
        m_pageModify.UpdateControls();
        show(m_pageModify, (m_nPage == MobileInsert ? insert : update) != 0);
        break;
    case MobileDetail:
        m_pageList.ShowWindow(SW_HIDE);
        m_pageModify.ShowWindow(SW_HIDE);
        show(m_pageDetail, detail != 0);
        m_pageDetail.LoadPage();
        break;
    default:
        break;
    }
}
