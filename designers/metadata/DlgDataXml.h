#pragma once
// The table-metadata designer's main dialog: the table name, the name field
// and the list of the table's fields on the left; on the right a tab control
// whose three pages edit the selected field. Buttons add, remove and move
// fields, import a table's structure, open the query and other settings,
// show the source, and save (OK, Apply) or leave (Cancel, close box).
//
// The dialog keeps three lists in step: row i of the field list, field i of
// the working document's table and field i of the form model's main table.
//
// Tab pages: each is a CDataCacheDialog child created into the tab area,
// the general one with the dialog (CreateFieldPages), the others the first
// time their tab is shown (EnsurePage). The field list and the name-field
// combo take a field's texts when they first show or read its row; the
// settings dialogs behind the buttons are run by
// RunTableImport, RunQuerySettings and RunOtherSettings.

#include <memory>
#include <string>

#include "designers/metadata/DlgDataNormal.h"
#include "designers/metadata/DlgDataXmlAdavced.h"
#include "designers/metadata/DlgDataXmlDisplay.h"
#include "designers/metadata/FieldChecks.h"
#include "designers/metadata/FieldListEdits.h"
#include "frame/DataCacheDialog.h"
#include "frame/HostCallbacks.h"
#include "frame/OVArrayT.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"

struct soap;

namespace OVDataXml {
class _ov__Orvex;
class _ov__Table;
class _ov__Field;
} // namespace OVDataXml

// Controls of the main dialog.
enum : int {
    IDC_DATAXML_NAME_FIELD = 2002,
    IDC_DATAXML_TABLE_NAME = 2004,
    IDC_DATAXML_HIDDEN_LIST = 2005,
    IDC_DATAXML_TABS = 2006,
    IDC_DATAXML_REFRESH_FIELDS = 2007,
    IDC_DATAXML_VIEW_SOURCE = 2008,
    IDC_DATAXML_MOVE_UP = 2010,
    IDC_DATAXML_MOVE_DOWN = 2011,
    IDC_DATAXML_MAINTAIN_FIELDS = 2013,
    IDC_DATAXML_CONNECTIONS = 2030,
    IDC_DATAXML_TABLES = 2031,
    IDC_DATAXML_HELP = 2212,
    IDC_DATAXML_QUERY_SETTINGS = 2296,
    IDC_DATAXML_FIELDS = 2299,
    IDC_DATAXML_OK = 2120,
    IDC_DATAXML_CANCEL = 2121,
    IDC_DATAXML_APPLY = IDC_APPLY_CHANGES,
    IDC_DATAXML_IMPORT = 5004,
    IDC_DATAXML_NAME_FIELD_HELP = 5005,
    IDC_DATAXML_OTHER_SETTINGS = 5007,
    IDC_DATAXML_ADD = 5008,
    IDC_DATAXML_REMOVE = 5009,
};

// The field tabs, in tab order.
enum DataXmlTab { TabGeneral = 0, TabDisplay = 1, TabAdvanced = 2 };

class CDlgDataXml : public CDataCacheDialog {
public:
    CDlgDataXml();
    ~CDlgDataXml() override;

    // Set by the entry point before the run.
    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetXml(const std::string& xml) { m_strXml = xml; }
    // The text "查看源码" serialised (the entry point's text until then).
    const std::string& GetXml() const { return m_strXml; }
    // 1 for a document the host passed a text for, with the working
    // context's parsing context and root; 0 for a new document.
    void SetExistingDocument(int existing, struct soap* ctx = nullptr, OVDataXml::_ov__Orvex* root = nullptr);
    void SetHostCallbacks(ListDataConnectionsProc listConnections, ListTablesAndViewsProc listTablesAndViews,
                          GetTableFieldsProc getTableFields);
    // Set when the dialog ended through "查看源码".
    bool WantsSourceView() const { return m_bViewSource; }
    // True when the document was saved during the run (OK, Apply or Yes to
    // the close question).
    bool WasSaved() const { return m_bSaved; }

    // The field list and the tabs, as the pages and tests read them.
    const CListCtrl& GetFieldList() const { return m_listFields; }
    const CTabCtrl& GetFieldTabs() const { return m_tabFields; }

    // Called by the general tab.
    void OnFieldNameChanged(const std::wstring& oldName, const std::wstring& newName);
    void RefreshNameFieldList();
    int GetCurrentRow() const { return m_nCurrentRow; }
    // The display-name column of a row.
    void SetRowDisplayText(int row, const CString& text);

    // The checks before saving, and the check of the field being left.
    bool CheckTable();
    bool CheckControlData();
    bool CheckDisplaySettings();
    bool CheckCurrentField(int row, bool choosingAnother);
    bool IsFieldNameUnique(const std::wstring& text) const;
    bool IsNickNameUnique(const std::wstring& text) const;
    bool IsDisplayNameUnique(const std::wstring& text) const;
    void NormalizeConstraintMarkers();

    // The checks, the adjustments and the host's save; true when the host
    // saved the document.
    bool SaveDocument();

    void FillFieldList(bool initial);
    void ShowCurrentField();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    // Enter and Escape do nothing: the dialog ends through its buttons.
    void OnOK() override {}
    void OnCancel() override {}

    // The settings dialogs behind the buttons; each returns true when the
    // user confirmed. Until a dialog is available its button does nothing.
    //
    // Import: adds the chosen columns to the document and the form model
    // and names the connection and table chosen.
    virtual bool RunTableImport(CString& connection, CString& table);
    // Query settings, on a private copy of the form model.
    virtual bool RunQuerySettings(DevicesForm::CDevicesForm& form);
    // Other table settings, in the document itself.
    virtual bool RunOtherSettings();
    // Creates the three tab pages as children of the tab control.
    virtual void CreateFieldPages();

    afx_msg void OnAddField();
    afx_msg void OnRemoveField();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnImport();
    afx_msg void OnQuerySettings();
    afx_msg void OnOtherSettings();
    afx_msg void OnViewSource();
    afx_msg void OnHelp();
    afx_msg void OnNameFieldHelp();
    afx_msg void OnSave();
    afx_msg void OnApply();
    afx_msg void OnCancelButton();
    afx_msg void OnClose();
    afx_msg void OnTableNameChanged();
    afx_msg void OnNameFieldChanged();
    afx_msg void OnFieldListClick(NMHDR* header, LRESULT* result);
    afx_msg void OnFieldListKeyDown(NMHDR* header, LRESULT* result);
    afx_msg void OnFieldListCustomDraw(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

    OVDataXml::_ov__Table* GetTable() const;
    int FieldCount() const;
    OVDataXml::_ov__Field* FieldAt(int row) const;
    // Row `row` of the list becomes selected, focused, the selection mark
    // and the current row.
    void SelectRow(int row);
    void InsertRow(int row, const OVDataXml::_ov__Field& field);
    // Row `row` shows its field's name and display text again.
    void ShowRow(int row);
    // The texts of row `row`: the field's name and what the list shows.
    std::vector<CString> RowTexts(int row) const;
    // The name-field combo's entries, the empty one first; the entry the
    // table's name field chooses, -1 for none.
    int FillNameFieldCombo(const OVDataXml::_ov__Table& table);
    // The current field one place up (-1) or down (1).
    void MoveCurrentField(int step);
    void UpdateMoveButtons();
    void SelectTab(int tab);
    void ShowPage(int tab);
    // Makes the page of a tab when it has none yet, placed in the tab area.
    void EnsurePage(int tab);
    void PlacePage(CWnd& page);
    void EnsureTabsFor(int controlKind);
    // Points the working context and the form model at the field of the row.
    void SetCurrentField(int row);
    CDataCacheDialog* PageAt(int tab);
    void ShowCheckResult(const FieldCheckResult& result, bool showMessage = true);
    // A whole-table check's result: true when it passed; else the failing
    // field is shown on its tab with the check's message, and false.
    bool PointAtFailedField(const FieldCheckResult& result);
    void PointAtField(int row, int tab, FieldEntry entry);
    void MarkChanged();
    // Rows, pages and buttons after the field list was rebuilt.
    void AfterFieldListRebuilt();
    // Asks the host for the table's columns; false (with its message) when
    // it cannot list them.
    bool FetchTableFields(const CString& connection, const CString& table);
    bool HasPendingChanges() const;
    bool IsOwnButton(HWND window) const;
    void Close(bool closeBox);

    ListDataConnectionsProc m_pfnListDataConnections = nullptr;
    ListTablesAndViewsProc m_pfnListTablesAndViews = nullptr;
    GetTableFieldsProc m_pfnGetTableFields = nullptr;
    CListCtrl m_listFields;
    int m_nCurrentRow = -1;
    std::string m_strXml;
    bool m_bViewSource = false;
    CString m_strTitle;
    CDlgDataNormal m_pageGeneral;
    CDlgDataXmlDisplay m_pageDisplay;
    CDlgDataXmlAdavced m_pageAdvanced;
    COVArrayT m_hostFields;
    int m_nExistingDocument = 0;
    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Orvex* m_pRoot = nullptr;
    CString m_strConnectionName;
    CString m_strTableName;
    CTabCtrl m_tabFields;
    CComboBox m_comboNameField;
    CEdit m_editTableName;
    CButton m_btnImport;
    CButton m_btnOtherSettings;
    CButton m_btnAdd;
    CButton m_btnRemove;
    CButton m_btnMoveUp;
    CButton m_btnMoveDown;
    CButton m_btnNameFieldHelp;
    bool m_bListFilled = false;
    // The name field is empty as stored or as the user chose it: no field
    // is picked for it automatically.
    bool m_bNameFieldLeftEmpty = false;
    int m_nLeavingTab = 0;
    bool m_bSaved = false;
};
