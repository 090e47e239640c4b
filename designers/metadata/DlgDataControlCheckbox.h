#pragma once
// Control settings of a check box: read-only, and the values stored for a
// ticked and an unticked box. OK refuses empty or equal values. Works on a
// private copy of the form; every change goes at once into its current
// field.

#include "frame/DataCacheDialog.h"

class CDlgDataControlCheckbox : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2007;

    CDlgDataControlCheckbox(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataControlCheckbox() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strCheckValue;
    CString m_strUnCheckValue;
    int m_bReadOnly = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnCheckValueChanged();
    afx_msg void OnUnCheckValueChanged();
    afx_msg void OnReadOnlyClicked();

    DECLARE_MESSAGE_MAP()

private:
    bool m_bUpdating = false;
};
