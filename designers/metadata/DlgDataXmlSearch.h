#pragma once
// The query settings of the list page: the queried fields in a grid, one row
// each with its default value and a button that edits the row; fields are
// added and removed here, and OK brings the query settings of every field
// the user changed into a consistent state. Works on the form it is given (the main dialog hands
// it a copy and takes the copy back after OK).

#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"
#include "model/TableMeta.h"

class CDlgDataXmlSearchConfig;

class CDlgDataXmlSearch : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2087;
    static constexpr int IDC_GRID = 9179;

    CDlgDataXmlSearch(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgDataXmlSearch() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnHelp();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    void CreateGrid();
    void FillGrid();
    void WriteRow(long row, const DevicesForm::CFieldItem& field);
    // Takes the query field dialog's form and gives the chosen field its
    // values; the chosen field, or null.
    DevicesForm::CFieldItem* ApplyChoice(const CDlgDataXmlSearchConfig& dialog);

    COVGridCtrlImpl m_grid;
    // The fields as the dialog opened them: OK leaves a field the user did
    // not change as it was.
    DevicesForm::CTableMeta m_openedMeta;
};
