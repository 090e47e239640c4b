#pragma once
// The two-step import of a table's structure: first a data connection of
// the host and one of its tables or views, then (on the column page) the
// columns to import. OK applies the column choice to the working document
// and the form model; the caller then reads the chosen connection and table.

#include "designers/metadata/DlgDataXmlImportTableField.h"
#include "frame/CueBannerEdit.h"
#include "frame/OVArrayT.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TreeCtrl.h"

class CDlgTableViewImport : public CDialog {
public:
    static constexpr unsigned IDD = 2153;

    explicit CDlgTableViewImport(CWnd* parent = nullptr);
    ~CDlgTableViewImport() override;

    CString GetConnectionName() const { return m_strConnectionName; }
    CString GetTableName() const { return m_strTableName; }
    // The form the import changes; the process-wide form unless another is
    // given.
    void SetForm(DevicesForm::CDevicesForm* form) { m_fieldPage.SetForm(form); }
    CDlgDataXmlImportTableField& GetFieldPage() { return m_fieldPage; }

    void LoadConnections(bool onlyWithConnections, bool refresh);
    void LoadTablesAndViews(bool refresh);
    void FindNext();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnConnectionChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnTableChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnConnectionRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTreeCustomDraw(NMHDR* header, LRESULT* result);
    afx_msg void OnSearchChanged();
    afx_msg void OnFind();
    afx_msg void OnNext();
    afx_msg void OnBack();
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg void OnInvertSelection();
    afx_msg void OnHelp();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    DECLARE_MESSAGE_MAP()

private:
    void ShowStep(bool columns);
    void LayOut();
    HTREEITEM FindTableItem(const CHostRecord* record) const;

    CCueBannerEdit m_editSearch;
    CButton m_btnFind;
    CTreeCtrl m_treeConnections;
    CTreeCtrl m_treeTables;
    COVArrayT m_connections;
    COVArrayT m_tables;
    CString m_strConnectionName;
    unsigned char m_bUpdating = 1;
    CString m_strTableName;
    CImageList m_images;
    HTREEITEM m_hTables = nullptr;
    HTREEITEM m_hViews = nullptr;
    CString m_strSearch;
    unsigned char m_bBusy = 0;
    CButton m_btnHelp;
    CDlgDataXmlImportTableField m_fieldPage;
};
