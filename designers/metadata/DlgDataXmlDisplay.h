#pragma once
// The display and layout tab of the table-metadata designer ("显示和布局"):
// how the current field shows on the list and detail pages. The main
// dialog lets it refresh itself (UpdateControls) whenever another field
// becomes current.
//
// The page's controls come with the field display editors; until then it is
// an empty page.

#include "frame/DataCacheDialog.h"

class CDlgDataXmlDisplay : public CDataCacheDialog {
public:
    explicit CDlgDataXmlDisplay(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgDataXmlDisplay() override;

    void UpdateControls() override {}

protected:
    void OnOK() override {}
    void OnCancel() override {}
};
