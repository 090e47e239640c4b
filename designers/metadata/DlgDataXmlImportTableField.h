#pragma once
// The second step of the table and view import: the columns of the chosen
// table or view, one row each with a check box. Rows of columns that are
// already fields start checked. Applying the selection makes the table's
// fields follow it, in the working document and in the form model alike.

#include "frame/OVArrayT.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

namespace DevicesForm {
class CDevicesForm;
}

class CDlgDataXmlImportTableField : public CDialog {
public:
    static constexpr unsigned IDD = 2181;

    CDlgDataXmlImportTableField();
    ~CDlgDataXmlImportTableField() override;

    // The form the fields are added to and removed from; the process-wide
    // form unless another is given.
    void SetForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }

    // Asks the host for the columns and lists them; false (with the host's
    // message shown) when it cannot, or without a connection or a table.
    bool LoadFields(const CString& connection, const CString& table);
    // Every key column is checked and at least one column is; false after
    // telling the user what is missing.
    bool CheckSelection();
    void ApplySelection();
    void SelectAll();
    void SelectNone();
    void InvertSelection();

    const COVArrayT& GetColumns() const { return m_columns; }

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void FillList();
    int RowCount() const;

    CListCtrl m_list;
    COVArrayT m_columns;
    DevicesForm::CDevicesForm* m_pForm = nullptr;
};
