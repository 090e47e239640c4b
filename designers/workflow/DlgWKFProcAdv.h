#pragma once
// The advanced settings of a business table of the task edit-content: the
// automatic tracking of the create and update fields, the excluded fields
// and the default values, on a private copy of the page's form that the
// page takes back after OK.

#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"

class CDlgWKFProcAdv : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2146;
    enum : int {
        IDC_EXCEPT_TEXT = 2004,
        IDC_SELECT_EXCEPT = 2007,
        IDC_ADD_VALUE = 2008,
        IDC_AUTO_TRACK = 2009,
        IDC_REMOVE_VALUES = 2010,
        IDC_VALUES_GROUP = 5002,
        IDC_VALUES = 9177,
    };

    CDlgWKFProcAdv(CWnd* parent, DevicesForm::CDevicesForm* form);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    afx_msg void OnSelectExcept();
    afx_msg void OnAddValue();
    afx_msg void OnRemoveValues();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGridEvent(long kind, long row, long column);
    DECLARE_MESSAGE_MAP()

private:
    CRect GridRect();
    // The value dialog on this dialog's form for entry `index` (-1 adds);
    // true when it ended with OK and the form took its copy.
    bool EditValue(int index);

    COVGridCtrl m_grid;
};
