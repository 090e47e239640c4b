#pragma once
// The window-settings dialog ("窗口设置"): title, width and height of the
// pop-up window that a custom operator opens.
//
//   CDlgModuleSourceDialogSetting dialog(this, form);
//   dialog.m_setting = held;
//   if (dialog.DoModal() == IDOK) { /* take back the title and the size */ }

#include "frame/DataCacheDialog.h"
#include "model/CustomUrlSetting.h"

class CDlgModuleSourceDialogSetting : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2073;

    CDlgModuleSourceDialogSetting(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleSourceDialogSetting() override;

    DevicesForm::CustomUrlSetting m_setting;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
