#pragma once
// The indirect (many-to-many) relation of the current detail table: a
// main-table field, a detail-table field, and a middle table of the form's
// data connection with a column matched to each of them. The tables and
// their columns come from the host. Works on a private copy of the form;
// every choice goes into the copy at once, OK checks that all five are made
// and writes the relation text.

#include "designers/common/ComboReadValues.h"
#include "designers/common/DetourRecords.h"
#include "frame/DataCacheDialog.h"
#include "frame/OVArrayT.h"
#include "platform/ui/ComboBox.h"

class CTableViewInfo;

// The two columns of a middle table: what choosing another middle table
// empties, and choosing it back gives back.
struct LinkColumns {
    CString masterField;
    CString detailField;
};

class CDlgModuleDetailDataRelationIndi : public CDataCacheDialog {
public:
    enum : int {
        IDC_MASTER_FIELD = 2000,
        IDC_DETAIL_FIELD = 2001,
        IDC_TABLE = 2002,
        IDC_LINK_MASTER_FIELD = 2003,
        IDC_LINK_DETAIL_FIELD = 2004,
    };

    CDlgModuleDetailDataRelationIndi(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgModuleDetailDataRelationIndi() override;

    // Shows the stored relation.
    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnMasterFieldChanged();
    afx_msg void OnDetailFieldChanged();
    afx_msg void OnTableChanged();
    afx_msg void OnLinkMasterFieldChanged();
    afx_msg void OnLinkDetailFieldChanged();

    DECLARE_MESSAGE_MAP()

private:
    DevicesForm::CTableDetail& Current();
    // Lists 2003 and 2004 offer the columns of the middle table `name`
    // alone; a failed listing says so and leaves them empty.
    void FillColumns(const CString& name);
    // Shows the stored nick name `field` of `table` in the field list `id`:
    // a field the metadata lacks has an entry standing for it. Returns the
    // text the list shows.
    CString ShowField(CComboBox& combo, int id, const DevicesForm::CTable& table, const CString& field);
    // The nick name the field list `id` stands for, its entry read as a
    // display name of `table`.
    CString PickedField(CComboBox& combo, int id, const DevicesForm::CTable& table) const;

    CComboBox m_comboMasterField;
    CComboBox m_comboDetailField;
    CComboBox m_comboTable;
    CComboBox m_comboLinkMasterField;
    CComboBox m_comboLinkDetailField;
    CString m_strMasterField;
    CString m_strDetailField;
    CString m_strTable;
    CString m_strLinkMasterField;
    CString m_strLinkDetailField;
    COVArrayT m_Tables;
    // A middle table with its two columns.
    struct LinkTable {
        CString table;
        CString masterField;
        CString detailField;
    };
    // The middle table and its columns as the run read them, and as the
    // table held them when the dialog opened: a table the connection does
    // not list has an entry standing for each, its columns too, and
    // choosing it again gives its columns back.
    LinkTable m_read;
    LinkTable m_opened;
    CString m_strTableShown; // the middle table chosen last
    // The two relation fields as stored, where the metadata lacks them.
    ComboReadValues m_fieldsRead;
};
