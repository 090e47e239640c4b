#pragma once
// Control settings of the list-like and multi-line kinds (check-box list,
// rich text, radio group, multi-line text): only whether the control is
// read-only. Works on a private copy of the form.

#include "frame/DataCacheDialog.h"

class CDlgDataControlReadonly : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2162;

    CDlgDataControlReadonly(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataControlReadonly() override;

    BOOL OnInitDialog() override;

    int m_bReadOnly = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnReadOnlyClicked();

    DECLARE_MESSAGE_MAP()
};
