#pragma once
// Tab "附加信息设置" of the task edit-content designer: the added-info
// tables (each on a table-metadata document) and, for the selected one, its
// association values in a value grid.

#include "designers/workflow/WfProcessControl.h"
#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"
#include "platform/ui/ListCtrl.h"

class CDlgWKFProcAddInfo : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2175;
    enum : int {
        IDC_ADD = 5051,
        IDC_REMOVE = 5052,
        IDC_UP = 5053,
        IDC_DOWN = 5054,
        IDC_TABLES = 5055,
        IDC_VALUES_GROUP = 5056,
        IDC_ADD_VALUE = 5057,
        IDC_REMOVE_VALUES = 5058,
        IDC_VALUE_UP = 5059,
        IDC_VALUE_DOWN = 5060,
        IDC_GRID_PLACE = 5061,
        IDC_VALUES = 3201,
    };

    CDlgWKFProcAddInfo();

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // Fills the list and the grid from the form.
    void Refresh();

protected:
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnAddValue();
    afx_msg void OnRemoveValues();
    afx_msg void OnValueUp();
    afx_msg void OnValueDown();
    afx_msg void OnTablesClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTablesSelected(NMHDR* header, LRESULT* result);
    afx_msg void OnTablesCustomDraw(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEvent(long kind, long row, long column);
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTableProcAddedInfo* SelectedTable();
    // Shows the selected table's association values.
    void ShowSelectedTable();
    void SetButtonStates();
    void EnableValueMoves(bool enable);
    bool EditValue(int index);
    void MoveValue(int step);
    // The only data row selected in the grid, or -1.
    long SingleSelectedRow();

    int m_nSelected = 0;
    bool m_bRefreshing = false;
    CWfProcessControl m_control;
    CListCtrl m_listTables;
    COVGridCtrl m_grid;
};

// True when every added-info table has an association value; else says so
// (owned by `owner`) and returns false. An empty value list would be
// written as a record the reader refuses.
bool CheckAddedInfoValues(CWnd* owner, const DevicesForm::CDevicesForm& form);
