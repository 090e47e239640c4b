#pragma once
// The tree data-source page (page 6) of a tree form.
// A child of the module designer's main dialog, over its page area. It is
// empty for now: its controls come with the page's own work.

#include "frame/DataCacheDialog.h"

class CDlgModuleTreeData : public CDataCacheDialog {
public:
    explicit CDlgModuleTreeData(DevicesForm::CDevicesForm* form = nullptr);
};
