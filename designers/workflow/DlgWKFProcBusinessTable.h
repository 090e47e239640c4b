#pragma once
// Tab "业务表设置" of the task edit-content designer: the business tables
// (each on a table-metadata document) with their order, the form's fill
// mode and, for the selected table, its layout, edit mode, two flags and
// the advanced settings.

#include "designers/common/ComboReadValues.h"
#include "designers/workflow/WfProcessControl.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"

class CDlgWKFProcBusinessTable : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2141;
    enum : int {
        IDC_FILL_MODE = 2000,
        IDC_LAYOUT = 2001,
        IDC_EDIT_MODE = 2002,
        IDC_TABLES = 2005,
        IDC_ADD = 2007,
        IDC_REMOVE = 2008,
        IDC_AUTO_KEY = 2009,
        IDC_UP = 2010,
        IDC_DOWN = 2011,
        IDC_ADVANCED = 2012,
        IDC_COMMIT_DETAIL = 2013,
    };

    CDlgWKFProcBusinessTable();

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // Fills every control from the form.
    void Refresh();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnFillModeChanged();
    afx_msg void OnLayoutChanged();
    afx_msg void OnEditModeChanged();
    afx_msg void OnAutoKeyClicked();
    afx_msg void OnCommitDetailClicked();
    afx_msg void OnAdvanced();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnTablesClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTablesSelected(NMHDR* header, LRESULT* result);
    afx_msg void OnTablesCustomDraw(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTableProcess* SelectedTable();
    // Shows the selected table in the controls beside the list.
    void ShowSelectedTable();
    void SetButtonStates();
    void Changed();

    int m_nSelected = 0;
    bool m_bRefreshing = false;
    // The fill mode as read and the entry that showed it: a mode the combo
    // does not offer stays until another entry is picked.
    ComboReadValues m_fillModeRead;
    CWfProcessControl m_control;

    CComboBox m_comboFillMode;
    CComboBox m_comboLayout;
    CComboBox m_comboEditMode;
    CListCtrl m_listTables;
};

// Selects the combo item whose data equals `code`; false (and the
// selection kept) when none does.
bool SelectComboCode(CComboBox& combo, int code);
