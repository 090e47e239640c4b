#pragma once
// The desktop pages (page 3): the list, new, edit and detail pages of the
// desktop layout, one sub-page each.
// A child of the module designer's main dialog, over its page area. It is
// empty for now: its controls come with the page's own work.

#include "frame/DataCacheDialog.h"

class CDlgModulePagePC : public CDataCacheDialog {
public:
    explicit CDlgModulePagePC(DevicesForm::CDevicesForm* form = nullptr);

    // The page's checks before a save: false after showing the first
    // problem.
    bool CheckData() { return true; }

    // Brings a sub-page to the front (-1 all, 0 list, 1 new, 2 edit, 3
    // detail) and refills the controls.
    void ShowSubPage(int subPage)
    {
        m_nSubPage = subPage;
        UpdateControls();
    }
    int GetSubPage() const { return m_nSubPage; }

private:
    int m_nSubPage = 0;
};
