#pragma once
// The public data-source settings below the metadata panel: the main table's
// data right ("数据权限") and its advanced data settings ("高级设置"), each
// behind a "设置..." button.

#include "frame/DataCacheDialog.h"

class CDlgModuleSourcePublic : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2056;

    explicit CDlgModuleSourcePublic(CWnd* parent = nullptr, DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleSourcePublic() override;

protected:
    afx_msg void OnDataRight();
    afx_msg void OnAdvanced();

    DECLARE_MESSAGE_MAP()
};
