#pragma once
// The data-source page (page 1): the form's table metadata, its data source and
// the data settings.
// A child of the module designer's main dialog, over its page area. It is
// empty for now: its controls come with the page's own work.

#include "frame/DataCacheDialog.h"

class CDlgModuleSource : public CDataCacheDialog {
public:
    explicit CDlgModuleSource(DevicesForm::CDevicesForm* form = nullptr);

    // The page's checks before a save: false after showing the first
    // problem.
    bool CheckData() { return true; }
};
