#pragma once
// The task read-only content designer: the business tables whose data a
// workflow task shows, each on a table-metadata document, with its title,
// layout, field source, column count, excluded fields and detail link.
// The document is loaded once the window shows; OK and Apply hand it to the
// host, "查看源码" ends the dialog for the code view.

#include <map>
#include <memory>
#include <string>

#include "designers/common/DetourRecords.h"
#include "designers/workflow/WfContentControl.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"

class CWaiting;

class CDlgWfContent : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2144;
    enum : int {
        IDC_LAYOUT = 2000,
        IDC_FIELD_SOURCE = 2001,
        IDC_EXCEPT_TEXT = 2004,
        IDC_TABLES = 2005,
        IDC_COLUMN_COUNT = 2006,
        IDC_ADD = 2007,
        IDC_SELECT_EXCEPT = 2008,
        IDC_UP = 2009,
        IDC_DOWN = 2010,
        IDC_NO_DETAIL_LINK = 2011,
        IDC_COLUMN_SPIN = 2015,
        IDC_REMOVE = 2173,
        IDC_COLUMN_LABEL = 5005,
        IDC_COLUMN_NOTE = 5006,
        IDC_VIEW_SOURCE = 5007,
        IDC_BUSINESS_TITLE = 5092,
    };

    CDlgWfContent();
    ~CDlgWfContent() override;

    void SetTitle(const CString& title) { m_strTitle = title; }
    // The text for the code view after "查看源码" (or an unreadable document).
    std::string GetXmlText() const { return m_strViewXml; }
    bool IsViewSource() const { return m_bViewSource; }
    // Whether that text is the one the designer wrote ("查看源码"), not a
    // stored one it could not read.
    bool WroteTheText() const { return m_bWroteText; }
    // The busy indicator while the document loads; null otherwise.
    const CWaiting* GetBusyIndicator() const { return m_pWaiting.get(); }

    BOOL OnInitDialog() override;
    void UpdateControls() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnApply();
    afx_msg void OnViewSource();
    afx_msg void OnLayoutChanged();
    afx_msg void OnFieldSourceChanged();
    afx_msg void OnColumnCountChanged();
    afx_msg void OnColumnSpin(NMHDR* header, LRESULT* result);
    afx_msg void OnDetailLinkClicked();
    afx_msg void OnSelectExcept();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnTablesClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTablesSelected(NMHDR* header, LRESULT* result);
    afx_msg void OnTablesCustomDraw(NMHDR* header, LRESULT* result);
    afx_msg void OnBusinessTitleChanged();
    afx_msg void OnBusinessTitleKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    void LoadDocument();
    void PrepareControls();
    bool CheckHasTables();
    // A title the dialog refused and holds, while another table still has
    // it: its message, and the table shown with the title to correct.
    bool CheckHeldTitles();
    void LoadCurrentTable();
    void EnableTableControls(bool enable);
    void ShowColumnControls(bool show);
    void UpdateMoveButtons();
    void SetCurrent(int index);
    void MoveCurrent(int step);
    DevicesForm::CTableContent* CurrentTable();

    CString m_strTitle;
    int m_nLayout = 0;
    int m_nFieldSource = 0;
    int m_nColumnCount = 1;
    int m_nNoDetailLink = 0;
    CString m_strExceptText;
    CString m_strBusinessTitle;
    CWfContentControl m_control;
    int m_nCurrent = 0;
    bool m_bSpinStep = false;
    std::string m_strViewXml;
    bool m_bViewSource = false;
    bool m_bWroteText = false;
    bool m_bListClick = true;
    // The list is being filled: its selection changes are the program's.
    bool m_bFilling = false;
    // The title was typed since the table was shown and not yet found
    // unique: leaving the edit checks it.
    bool m_bTitleTyped = false;
    // The title the current table showed when it was shown.
    CString m_strTitleShown;
    std::unique_ptr<CWaiting> m_pWaiting;
    // Per table read (by its read position): the column count each layout
    // held when the run's layout choice left it; chosen back, the layout
    // brings it back.
    std::map<int, DetourRecords<int>> m_columnsLeft;

    CListCtrl m_listTables;
    CComboBox m_comboLayout;
    CComboBox m_comboFieldSource;
    CSpinButtonCtrl m_spinColumns;
};
