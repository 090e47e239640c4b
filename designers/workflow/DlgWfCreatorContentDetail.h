#pragma once
// The detail tables of a workflow creator ("从表设置"): which metadata
// documents are detail tables and in which order, each table's two
// resolver flags, and each table's key fields with the main-table field
// that supplies each key's value. Works on a private copy of the model.

#include "designers/workflow/WfCreatorControl.h"
#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"
#include "platform/ui/ListCtrl.h"

class CDlgWfCreatorContentDetail : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2132;
    enum : int {
        IDC_TABLES = 2005,
        IDC_ADD_TABLE = 2007,
        IDC_ADD_KEY = 2008,
        IDC_TABLE_UP = 2009,
        IDC_TABLE_DOWN = 2010,
        IDC_AUTO_TRACK = 2011,
        IDC_KEY_UP = 2012,
        IDC_KEY_DOWN = 2013,
        IDC_DELETE_TABLE = 2173,
        IDC_DELETE_KEY = 2174,
        IDC_GRID_PLACE = 2177,
        IDC_AUTO_UPDATE_KEY = 9011,
        IDC_GRID = 9179,
    };

    CDlgWfCreatorContentDetail(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgWfCreatorContentDetail() override;

    // Refills the table list and shows the current table.
    void UpdateControls() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nCurrentIndex = 0;
    long m_nSelectedRow = 0; // the grid row chosen in the current table; 0 when none
    int m_bAutoUpdateKey = TRUE;
    int m_bAutoTrackField = FALSE;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnAddTable();
    afx_msg void OnDeleteTable();
    afx_msg void OnTableUp();
    afx_msg void OnTableDown();
    afx_msg void OnTableClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTableSelected(NMHDR* header, LRESULT* result);
    afx_msg void OnTableCustomDraw(NMHDR* header, LRESULT* result);
    afx_msg void OnAutoUpdateKey();
    afx_msg void OnAutoTrackField();
    afx_msg void OnAddKey();
    afx_msg void OnDeleteKey();
    afx_msg void OnKeyMoveNothing() {}
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTableDetail* CurrentTable();
    // Makes `index` the current table (dialog and model); the grid row
    // chosen in the table before is forgotten.
    void SetCurrentTable(int index);
    void FillGrid();
    // A row showing the texts given; `heldKey` and `heldParam` are the
    // stored names the row was filled from (empty for a new row).
    // `read`: the key as the document stored it, whose names keep entries
    // of their own for the whole run.
    void AppendKeyRow(const CString& keyField, const CString& paramName, const CString& heldKey = CString(),
                      const CString& heldParam = CString(), const DevicesForm::KeyField& read = {});
    // The key pair of a grid row from its two cells.
    void StoreKeyRow(long row);
    void EnableKeyMoves(long row);
    void MoveCurrentTable(int offset);

    // The list is being filled: its selection changes are the program's.
    bool m_bFilling = false;
    CListCtrl m_listTables;
    COVGridCtrlImpl m_grid;
    CWfCreatorControl m_control;
};
