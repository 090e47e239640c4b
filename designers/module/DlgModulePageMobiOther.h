#pragma once
// The mobile list's other settings ("其他设置"): the text shown when the
// list is empty and the list's scripts, edited on a private copy of the
// form that the caller takes back after OK.

#include "frame/DataCacheDialog.h"

enum : int {
    IDC_MOBILE_OTHER_NO_DATA = 2199,
    IDC_MOBILE_OTHER_SCRIPTS = 5004,
};

class CDlgModulePageMobiOther : public CDataCacheDialog {
public:
    CDlgModulePageMobiOther(CWnd* parent, DevicesForm::CDevicesForm* form);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    afx_msg void OnNoDataChanged();
    afx_msg void OnScripts();

    DECLARE_MESSAGE_MAP()

private:
    CString m_strNoData;
    bool m_bReady = false;
};
