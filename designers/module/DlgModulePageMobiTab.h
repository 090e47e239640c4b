#pragma once
// The mobile pages (page 4): the list, insert, update and detail pages of
// the mobile layout, on four tabs. One settings page serves both the insert
// and the update tab; a page the form forbids shows the forbidden-page
// notice instead. A view-model form has no insert and update tabs.

#include "designers/module/DlgDisablePageInfo.h"
#include "designers/module/DlgModulePageMobi.h"
#include "designers/module/DlgModulePageMobiDetail.h"
#include "designers/module/DlgModulePageMobiModify.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/TabCtrl.h"

enum : int { IDC_MOBILE_TABS = 2196 };

// The shown page: list, insert, update, detail.
enum MobilePage { MobileList = 0, MobileInsert = 1, MobileUpdate = 2, MobileDetail = 3 };

class CDlgModulePageMobiTab : public CDataCacheDialog {
public:
    explicit CDlgModulePageMobiTab(DevicesForm::CDevicesForm* form = nullptr);

    // Adapts the tabs to the form kind, reloads the list page and shows the
    // remembered page.
    void RefreshPage();
    void UpdateControls() override { RefreshPage(); }
    int GetShownPage() const { return m_nPage; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnTabClicked(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    void ShowPage();

    CTabCtrl m_tabs;
    CDlgModulePageMobi m_pageList;
    CDlgModulePageMobiModify m_pageModify;
    CDlgModulePageMobiDetail m_pageDetail;
    CDlgDisablePageInfo m_pageForbidden;
    int m_nPage = MobileList;
};

// The page a click on a tab shows: on a view-model form the second tab is
// the detail page.
int MobilePageOfTab(int tab, bool viewModel);
// The tab of a page that the form has.
int TabOfMobilePage(int page, bool viewModel);
