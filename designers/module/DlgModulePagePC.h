#pragma once
// The desktop pages (page 3): the column count of the insert, update and
// detail pages, whether they open in the current or a popup window, the
// main table's title on master-detail forms, and on four tabs the list,
// insert, update and detail pages. A tab whose page the form forbids shows
// the forbidden-page notice instead.
// A child of the module designer's main dialog, over its page area; it
// edits the designer's form in place.

#include "designers/module/DlgDisablePageInfo.h"
#include "designers/module/DlgModulePagePCEdtDetail.h"
#include "designers/module/DlgModulePagePCListBase.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"

class CDlgModulePagePC : public CDataCacheDialog {
public:
    enum : int {
        IDC_COLUMN_COUNT = 2314,
        IDC_COLUMN_SPIN = 2015,
        IDC_OPEN_MODE = 2258,
        IDC_PAGE_TABS = 2196,
        IDC_TAB_STYLE = 2011,
        IDC_MASTER_TITLE_LABEL = 5091,
        IDC_MASTER_TITLE = 2004,
        IDC_COLUMN_NOTE = 5082,
    };
    // Sub-pages, by tab (a view-model form's tab 1 is the detail page).
    enum SubPage { SubPageList = 0, SubPageInsert = 1, SubPageUpdate = 2, SubPageDetail = 3 };

    explicit CDlgModulePagePC(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModulePagePC() override;

    // Fills the page from the form, rebuilds the tabs for the form kind
    // and shows the sub-page (0 list, 1 insert, 2 update, 3 detail; any
    // other value the first tab).
    void RefreshPage(int subPage);
    // Shows the page of the tab `subPage` (0 to 3), or of the current tab
    // for any other value, as the forbidden pages allow.
    void ShowSubPage(int subPage);
    int GetSubPage() const { return m_tabPages.GetSafeHwnd() ? m_tabPages.GetCurSel() : 0; }
    void UpdateControls() override { RefreshPage(-1); }

    // The page's checks before a save: false after showing the first
    // problem and asking the main dialog to bring its tab to the front.
    bool CheckData();

    CDlgModulePagePCListBase& ListPage() { return m_pageList; }
    CDlgModulePagePCEdtDetail& InsertPage() { return m_pageInsert; }
    CDlgModulePagePCEdtDetail& UpdatePage() { return m_pageUpdate; }
    CDlgModulePagePCEdtDetail& DetailPage() { return m_pageDetail; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnColumnSpin(NMHDR* header, LRESULT* result);
    afx_msg void OnOpenModeChanged();
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnMasterTitleChanged();
    afx_msg void OnTabStyleClicked();

    DECLARE_MESSAGE_MAP()

private:
    void ApplyFormKind();
    void PlacePages();
    void HidePages();
    void ShowEditPage(CDlgModulePagePCEdtDetail& page, int kind, bool dialogSize);
    int OpenMode() const;

    CEdit m_editColumns;
    CSpinButtonCtrl m_spinColumns;
    CComboBox m_comboOpenMode;
    CTabCtrl m_tabPages;
    CDlgModulePagePCListBase m_pageList;
    CDlgModulePagePCEdtDetail m_pageInsert;
    CDlgModulePagePCEdtDetail m_pageUpdate;
    CDlgModulePagePCEdtDetail m_pageDetail;
    CDlgDisablePageInfo m_pageForbidden;
    int m_nListForbidden = 0;
    int m_nInsertForbidden = 0;
    int m_nUpdateForbidden = 0;
    int m_nDetailForbidden = 0;
    bool m_bEditPages = true;
    bool m_bMasterDetail = false;
    CString m_strMasterTitle;
    bool m_bTabStyle = true;
    bool m_bReady = false;
};
