#pragma once
// Control settings of a drop-down: read-only, the caption of its empty
// item, and the related fields its code table fills (through the related
// fields dialog). Works on a private copy of the form; every change goes at
// once into its current field.

#include "frame/DataCacheDialog.h"

class CDlgDataControlCombo : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2004;

    CDlgDataControlCombo(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataControlCombo() override;

    BOOL OnInitDialog() override;
    void UpdateControls() override;

    int m_bReadOnly = 0;
    CString m_strEmptyTitle;
    CString m_strRelatedFields;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnEmptyTitleChanged();
    afx_msg void OnRelatedFields();
    afx_msg void OnReadOnlyClicked();

    DECLARE_MESSAGE_MAP()

private:
    bool m_bUpdating = false;
};
