#pragma once
// The workflow-creator designer: loads the document once its window is up,
// shows the business tables and the variables in two tabs, keeps the data
// connection the document names, checks everything before saving and hands
// the text to the host. It edits the process-wide form model.

#include <string>

#include "designers/common/ComboReadValues.h"
#include "designers/workflow/DlgWfCreatorContent.h"
#include "designers/workflow/DlgWfCreatorVariable.h"
#include "frame/DataCacheDialog.h"
#include "frame/OVArrayT.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabCtrl.h"

class CDlgWfCreator : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2128;
    enum : int { IDC_CONNECTIONS = 2000, IDC_TABS = 2196, IDC_VIEW_SOURCE = 5004 };
    enum : int { TabBusinessTables = 0, TabVariables = 1 };

    CDlgWfCreator();
    ~CDlgWfCreator() override;

    void SetTitle(const CString& title) { m_strTitle = title; }
    // The text saved by "查看源码", for the code view the entry point opens.
    std::string GetXmlText() const { return m_strViewXml; }
    bool IsViewSource() const { return m_bViewSource; }
    // The document could not be read and the code view shown in its place
    // saved the text the user mended there.
    bool WasSavedInCodeView() const { return m_bSavedInCodeView; }

    // The checks before a save; false after showing the first problem.
    bool CheckData();
    // Refreshes the business-table page and selects the document's connection.
    void UpdateControls() override;

    CDlgWfCreatorContent& ContentPage() { return m_pageContent; }
    CDlgWfCreatorVariable& VariablePage() { return m_pageVariable; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnApply();
    afx_msg void OnViewSource();
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnConnectionChanged();

    DECLARE_MESSAGE_MAP()

private:
    void LoadDocument();
    void CreatePages();
    void ListConnections();
    void SelectConnection();
    void ShowTab(int tab);
    // Checks, writes and hands the text to the host; the host's result.
    int SaveDocument();

    CString m_strTitle;
    CTabCtrl m_tab;
    CDlgWfCreatorContent m_pageContent;
    CDlgWfCreatorVariable m_pageVariable;
    std::string m_strViewXml;
    bool m_bViewSource = false;
    bool m_bSavedInCodeView = false;
    CComboBox m_comboConnections;
    // The connection key as read: chosen back it is written as read, and a
    // key naming no listed connection has an entry of its own.
    ComboReadValues m_connectionRead;
    COVArrayT m_connections;
};
