#pragma once
// The workflow page (page 8): the workflow started from the form's list.
// A child of the module designer's main dialog, over its page area. It is
// empty for now: its controls come with the page's own work.

#include "frame/DataCacheDialog.h"

class CDlgModuleWKF : public CDataCacheDialog {
public:
    explicit CDlgModuleWKF(DevicesForm::CDevicesForm* form = nullptr);

    // The page's checks before a save: false after showing the first
    // problem.
    bool CheckData() { return true; }
};
