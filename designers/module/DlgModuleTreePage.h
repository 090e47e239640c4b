#pragma once
// The tree page (page 7) of a tree form.
// A child of the module designer's main dialog, over its page area. It is
// empty for now: its controls come with the page's own work.

#include "frame/DataCacheDialog.h"

class CDlgModuleTreePage : public CDataCacheDialog {
public:
    explicit CDlgModuleTreePage(DevicesForm::CDevicesForm* form = nullptr);
};
