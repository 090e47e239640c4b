#pragma once
// The mobile list page settings, the first tab of the mobile pages: the row
// layout (typed, or made by the template wizard), deleting from the list,
// the query options, and the list's other settings.

#include "designers/module/DlgModuleTemplateSel.h"
#include "frame/CueBannerEdit.h"
#include "frame/DataCacheDialog.h"

enum : int {
    IDC_MOBILE_LIST_ROW_LAYOUT = 2198,
    IDC_MOBILE_LIST_NO_DATA = 2199,
    IDC_MOBILE_LIST_ALLOW_DELETE = 2200,
    IDC_MOBILE_LIST_TEMPLATE = 2212,
    IDC_MOBILE_LIST_OTHER = 5004,
    IDC_MOBILE_LIST_QUERY_DEFAULTS = 5084,
    IDC_MOBILE_LIST_AUTO_QUERY = 5085,
};

class CDlgModulePageMobi : public CDataCacheDialog {
public:
    explicit CDlgModulePageMobi(DevicesForm::CDevicesForm* form = nullptr);

    // Fills the controls from the mobile list record.
    void LoadPage();
    void UpdateControls() override { LoadPage(); }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnRowLayoutChanged();
    afx_msg void OnAllowDeleteClicked();
    afx_msg void OnQueryDefaultsClicked();
    afx_msg void OnAutoQueryClicked();
    afx_msg void OnTemplateWizard();
    afx_msg void OnOtherSettings();

    DECLARE_MESSAGE_MAP()

private:
    bool TakeEdit();
    DevicesForm::CPageList& Page() { return *m_pForm->m_MainTable.m_MobileList; }

    CCueBannerEdit m_editRowLayout;
    CString m_strRowLayout;
    CString m_strNoData;
    int m_nAllowDelete = 1;
    int m_nQueryDefaults = 1;
    int m_nAutoQuery = 1;
    bool m_bReady = false;
};

// Whether the mobile list may offer deleting: the desktop list page offers
// its Delete operator and has operations.
bool MobileListMayDelete(const DevicesForm::CTable& table);
