#pragma once
// Control settings of an upload: read-only, and by where the files go,
// either the download and cache options of database storage or the storage
// path on the server's disk. Works on a private copy of the form; every
// change goes at once into its current field.

#include "frame/DataCacheDialog.h"

class CDlgDataXmlControlUploadA : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2164;

    CDlgDataXmlControlUploadA(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataXmlControlUploadA() override;

    BOOL OnInitDialog() override;
    void UpdateControls() override;

    int m_bReadOnly = 0;
    int m_bShowFileName = 0;
    int m_bBrowserCache = 0;
    CString m_strUploadPath;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnFlagClicked();
    afx_msg void OnPathChanged();

    DECLARE_MESSAGE_MAP()

private:
    bool m_bUpdating = false;
};
