#pragma once
// The main table's key settings ("高级设置") of the workflow creator: its
// whole key-field list in a grid and its two resolver flags. Works on a
// private copy of the model; OK rebuilds the copy's key list from the rows.

#include <vector>

#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"
#include "model/Table.h"

class CDlgWfCreatorContentMaster : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2131;
    enum : int {
        IDC_ADD = 2007,
        IDC_DELETE = 2173,
        IDC_UP = 2009,
        IDC_DOWN = 2012,
        IDC_AUTO_TRACK = 2010,
        IDC_GRID_PLACE = 2177,
        IDC_AUTO_UPDATE_KEY = 9011,
        IDC_GRID = 9179,
    };

    CDlgWfCreatorContentMaster(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgWfCreatorContentMaster() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_bAutoUpdateKey = TRUE;
    int m_bAutoTrackField = FALSE;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnAutoUpdateKey();
    afx_msg void OnAutoTrackField();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    void AppendRow(const CString& text, int pair);

    COVGridCtrlImpl m_grid;
    // The key pair each data row was filled from (row r at r - 1), -1 for a
    // row the user added: a row showing its pair's field keeps the pair as
    // it was read.
    std::vector<int> m_rowPairs;
    DevicesForm::KeyFieldList m_shownPairs;
    long m_nSelectedRow = 0;
};
