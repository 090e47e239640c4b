#pragma once
// The mobile detail page settings: empty values, pictures in their own
// area, folding the less important fields, and the page's scripts. Every
// change is written into the main table's mobile detail record at once and
// marks the document modified.

#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

enum : int {
    IDC_MOBILE_DETAIL_IGNORE_EMPTY = 2238,
    IDC_MOBILE_DETAIL_SHOW_IMAGE = 2239,
    IDC_MOBILE_DETAIL_COLLAPSE = 2240,
};

class CDlgModulePageMobiDetail : public CDataCacheDialog {
public:
    explicit CDlgModulePageMobiDetail(DevicesForm::CDevicesForm* form = nullptr);

    // Fills the controls from the mobile detail record.
    void LoadPage();
    void UpdateControls() override { LoadPage(); }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnIgnoreEmptyClicked();
    afx_msg void OnShowImageClicked();
    afx_msg void OnCollapseClicked();
    afx_msg void OnCollapseFieldChanged();
    afx_msg void OnScripts();

    DECLARE_MESSAGE_MAP()

private:
    bool TakeEdit();
    DevicesForm::CPageDetail& Page() { return *m_pForm->m_MainTable.m_MobileDetail; }

    CComboBox m_comboCollapse;
    int m_nIgnoreEmpty = 0;
    int m_nShowImage = 0;
    int m_nCollapse = 0;
    bool m_bReady = false;
};
