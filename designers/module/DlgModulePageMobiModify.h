#pragma once
// The mobile insert and update page settings: one page serves both tabs,
// working on the record the mobile pages tab points it at. Every change is
// written into that record at once and marks the document modified.

#include "designers/common/ComboReadValues.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"

enum : int {
    IDC_MOBILE_COLLAPSE_FIELD = 2000,
    IDC_MOBILE_MODIFY_COLLAPSE = 2009,
    IDC_MOBILE_RETURN_PAGE = 2236,
    IDC_MOBILE_SAVE_CAPTION = 2237,
    IDC_MOBILE_ALERT_MESSAGE = 2238,
    IDC_MOBILE_SCRIPTS = 2212,
    IDC_MOBILE_CUSTOM_LINK = 5004,
    IDC_MOBILE_COLLAPSE_LABEL = 5043,
    IDC_MOBILE_COLLAPSE_NOTE = 5044,
};

class CDlgModulePageMobiModify : public CDataCacheDialog {
public:
    explicit CDlgModulePageMobiModify(DevicesForm::CDevicesForm* form = nullptr);

    // The mobile insert or update record of the main table; set before
    // UpdateControls.
    void SetPage(DevicesForm::CPageEdit* page) { m_pPage = page; }
    DevicesForm::CPageEdit* GetPage() const { return m_pPage; }
    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSaveCaptionChanged();
    afx_msg void OnAlertMessageChanged();
    afx_msg void OnCollapseClicked();
    afx_msg void OnCollapseFieldChanged();
    afx_msg void OnReturnPageChanged();
    afx_msg void OnScripts();
    afx_msg void OnCustomLink();

    DECLARE_MESSAGE_MAP()

private:
    // Marks the document modified and reads the controls; false while the
    // page fills them or has no record.
    bool TakeEdit();
    // The key under which the after-save page of the current record is
    // remembered: each record shows its own stored page.
    int ReturnPageKey() const;

    DevicesForm::CPageEdit* m_pPage = nullptr;
    CComboBox m_comboCollapse;
    CComboBox m_comboReturnPage;
    // Each record's after-save page as read: a page outside the list has
    // an entry of its own, which gives it back.
    ComboReadValues m_returnPageRead;
    CString m_strSaveCaption;
    CString m_strAlertMessage;
    int m_nCollapse = 0;
    bool m_bReady = false;
};

// The return-page entry of a record's page name ("List" 1, "Insert" 2,
// "Update" 3, "Detail" 4, "Custom" 5, empty 0); -1 for any other text.
int MobileReturnPageItem(const CString& name);
// The page name stored for an entry.
CString MobileReturnPageName(int item);
