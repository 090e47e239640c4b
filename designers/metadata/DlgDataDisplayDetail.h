#pragma once
// How the current field shows on the generated detail page ("详情页面显示"):
// the list-page dialog without the column settings, on the detail page's
// display. Picking another display type keeps the record's other settings.

#include "designers/metadata/DlgDataDisplay.h"

class CDlgDataDisplayDetail : public CDlgDataDisplay {
public:
    static constexpr unsigned IDD = 2159;

    CDlgDataDisplayDetail(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataDisplayDetail() override;
};
