#pragma once
// The workflow page of the module designer: the workflow definition the form
// starts (picked through the host), the caption of its start button and a
// prefix.

#include "frame/DataCacheDialog.h"

class CDlgModuleWKF : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2143;

    explicit CDlgModuleWKF(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModuleWKF() override;

    // Shows the main table's workflow settings.
    void Refresh();
    // While the workflow start is on: a missing definition only warns, a
    // missing button caption fails.
    bool CheckData();
    // Puts the focus into the button caption box, its text selected.
    void FocusCaption();
    // Brought to the front: Refresh.
    void UpdateControls() override { Refresh(); }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    afx_msg void OnPick();
    afx_msg void OnCaptionChanged();
    afx_msg void OnPrefixChanged();

    DECLARE_MESSAGE_MAP()

private:
    // True when the host knew the id and its name is shown.
    bool ShowDefinitionName(const CString& id);

    bool m_bLoading = false;
};
