#pragma once
// "修改按钮配置": caption and window size of the update operator of the
// main table's desktop detail page. The size shows only while the operator
// opens in a dialog window. Works on a private copy of the form model; on
// OK it writes the copy into the form it was given as well, and the caller
// may take it back as usual. An operator stored without a caption shows
// the standard one and keeps none until the user types another.

#include "frame/DataCacheDialog.h"

class CDlgModuleSourceUpdateButton : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2064;

    CDlgModuleSourceUpdateButton(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleSourceUpdateButton() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DevicesForm::CDevicesForm* m_pSource;
    CString m_strShownCaption; // as the box showed it on opening
};
