#pragma once
// The mobile pages (page 4): the list, new, edit and detail pages of the
// mobile layout.
// A child of the module designer's main dialog, over its page area. It is
// empty for now: its controls come with the page's own work.

#include "frame/DataCacheDialog.h"

class CDlgModulePageMobiTab : public CDataCacheDialog {
public:
    explicit CDlgModulePageMobiTab(DevicesForm::CDevicesForm* form = nullptr);
};
