#pragma once
// "行操作权限配置": the row operation rights of one list page: the field
// whose value they test and, per right, the value, the operations allowed
// on rows holding it and whether a null value counts. Works on a private
// copy of the form model ("+" and "-" change the copy at once); the caller
// takes it back after OK.
//
//   CDlgModuleSourceListRight dialog(this, form);
//   dialog.SetMasterTable(false);            // the current detail table
//   if (dialog.DoModal() == IDOK) form->Copy(*dialog.GetEditedForm());

#include <vector>

#include "designers/common/ComboReadValues.h"
#include "frame/DataCacheDialog.h"
#include "frame/OVGridCtrl.h"
#include "model/PageList.h"
#include "platform/ui/ComboBox.h"

// What switching a list's row rights off takes: the field the rights test
// and the rights.
struct RowRightsValues {
    CString field;
    std::vector<DevicesForm::RowOperationRight> rights;
};

class CDlgModuleSourceListRight : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2094;
    static constexpr int IDC_ENABLE = 2009;
    static constexpr int IDC_FIELD = 2000;
    static constexpr int IDC_ADD = 2007;
    static constexpr int IDC_REMOVE = 2008;
    static constexpr int IDC_GRID = 9179;

    CDlgModuleSourceListRight(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleSourceListRight() override;

    // True (the default): the main table's desktop list page; false: the
    // list page of the form's current detail table.
    void SetMasterTable(bool master) { m_bMaster = master; }

    // The page and table the dialog edits, in its copy of the model.
    DevicesForm::CPageList& Page();
    const DevicesForm::CTableMeta& Meta();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnEnableClicked();
    afx_msg void OnFieldChanged();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTable& Table();
    void FillGrid();
    void AddRow(const DevicesForm::RowOperationRight& right);
    void EnableEditing(bool on);
    // Selects the chosen field's display name in the list; a field the
    // table does not hold shows in an entry of its own; the first field
    // when none is chosen.
    void SelectChosenField();
    // Switched on with no rights: those an earlier switch-off of the run
    // took come back.
    void GiveBackRightsSwitchedOff();
    int ItemShowing(const CString& field);
    void EditValue(long row);
    void PickOperations(long row);

    CComboBox m_comboField;
    COVGridCtrlImpl m_grid;
    bool m_bMaster = true;
    CString m_strField; // nick name of the chosen field
    // The fields the entry that shows them gives back: the one the rights
    // held when the dialog opened, and the one the run read.
    std::vector<CString> m_fieldsAsHeld;
    // The stored fields the table does not hold, each in an entry of its own.
    ComboReadValues m_fieldsRead;
    long m_nCurrentRow = -1;
};
