#pragma once
// The detail-tables page (page 5): the detail tables of a master-detail form
// and their relations to the main table.
// A child of the module designer's main dialog, over its page area. It is
// empty for now: its controls come with the page's own work.

#include "frame/DataCacheDialog.h"

class CDlgModuleDetail : public CDataCacheDialog {
public:
    explicit CDlgModuleDetail(DevicesForm::CDevicesForm* form = nullptr);
};
