#pragma once
// The direct relation between the main table and one detail table: rows of
// field pairs in a grid, a main-table field and the detail-table field that
// holds the same value, chosen by display name and stored by nick name.
// Works on a private copy of the form; OK checks every row and writes the
// two nick-name lists and the relation text into the detail table.

#include <vector>

#include "designers/module/DetailTableEdits.h"
#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"

class CDlgModuleDetailDataRelation : public CDataCacheDialog {
public:
    static constexpr int IDC_GRID = 9179;
    enum : int { IDC_ADD_ROW = 2007, IDC_DELETE_ROW = 2173, IDC_GRID_PLACE = 2177, IDC_HELP_TOPIC = 5004 };

    CDlgModuleDetailDataRelation(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleDetailDataRelation() override;

    // The edited detail table; set before the run.
    int m_nDetailIndex = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Appends a row showing the pair's two display names and holding its
    // fields.
    void AddRow(const RelationPair& pair);

    afx_msg void OnAddRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnHelp();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTableDetail* Detail();

    COVGridCtrlImpl m_Grid;
    // The fields each data row holds, row 1 first.
    std::vector<RelationPair> m_RowPairs;
    int m_nSelectedRow = 0;
};
