#pragma once
// Control settings of a text label: the code table or search picker whose
// captions the label shows instead of the stored value ("数据解码"), picked
// through the host or cleared. Works on a private copy of the form.

#include "frame/DataCacheDialog.h"

class CDlgDataControlText : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2086;

    CDlgDataControlText(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataControlText() override;

    BOOL OnInitDialog() override;
    void UpdateControls() override;

protected:
    afx_msg void OnPickDecoder();
    afx_msg void OnClearDecoder();

    DECLARE_MESSAGE_MAP()
};
