#pragma once
// The data-source page (page 1): the metadata panel above the public
// data-source settings, arranged each time the page comes to the front.

#include "designers/module/DlgModuleMetadata.h"
#include "designers/module/DlgModuleSourcePublic.h"

class CDlgModuleSource : public CDataCacheDialog {
public:
    explicit CDlgModuleSource(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleSource() override;

    // Arranges the panels for the form kind and refills the metadata panel.
    void Refresh();
    void UpdateControls() override { Refresh(); }
    // The page's checks before a save: false after showing the first
    // problem.
    bool CheckData();

    CDlgModuleMetadata& MetadataPanel() { return m_metadata; }
    CDlgModuleSourcePublic& PublicPanel() { return m_public; }

protected:
    BOOL OnInitDialog() override;

private:
    void ArrangePanels();

    CDlgModuleMetadata m_metadata;
    CDlgModuleSourcePublic m_public;
    bool m_bRefreshing = true; // cleared while the panels are arranged
};
