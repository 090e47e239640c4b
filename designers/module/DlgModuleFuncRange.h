#pragma once
// The operations page (page 2): the operators and operation rights of the main
// table's pages.
// A child of the module designer's main dialog, over its page area. It is
// empty for now: its controls come with the page's own work.

#include "frame/DataCacheDialog.h"

class CDlgModuleFuncRange : public CDataCacheDialog {
public:
    explicit CDlgModuleFuncRange(DevicesForm::CDevicesForm* form = nullptr);
};
