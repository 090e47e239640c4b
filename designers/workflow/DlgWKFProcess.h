#pragma once
// The task edit-content designer: the business tables, the added-info
// tables and the workflow variables of a task, on three tabs. The document
// is loaded once the window shows; OK and Apply hand it to the host,
// "查看源码" ends the dialog for the code view.

#include <memory>
#include <string>

#include "designers/workflow/DlgWKFProcAddInfo.h"
#include "designers/workflow/DlgWKFProcBusinessTable.h"
#include "designers/workflow/DlgWfCreatorVariable.h"
#include "frame/DataCacheDialog.h"
#include "platform/ui/TabCtrl.h"

class CWaiting;

class CDlgWKFProcess : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2142;
    enum : int { IDC_TABS = 2196, IDC_VIEW_SOURCE = 5007 };
    enum Page : int { PageBusinessTables = 0, PageAddedInfo = 1, PageVariables = 2 };

    CDlgWKFProcess();
    ~CDlgWKFProcess() override;

    void SetTitle(const CString& title) { m_strTitle = title; }
    // The document text: the stored one before the run, the saved one
    // after OK and "查看源码".
    void SetXmlText(const std::string& text) { m_strXml = text; }
    std::string GetXmlText() const { return m_strXml; }
    bool IsViewSource() const { return m_bViewSource; }
    // Whether that text is the one the designer wrote ("查看源码"), not a
    // stored one it could not read.
    bool WroteTheText() const { return m_bWroteText; }
    // Whether OK handed the document to a host that kept it.
    bool WasSaved() const { return m_bSaved; }
    const CWaiting* GetBusyIndicator() const { return m_pWaiting.get(); }

    BOOL OnInitDialog() override;
    bool CheckData();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnApply();
    afx_msg void OnViewSource();
    DECLARE_MESSAGE_MAP()

private:
    void LoadDocument();
    void ShowPage(int page);
    void RefreshPage(int page);

    CString m_strTitle;
    std::string m_strXml;
    bool m_bViewSource = false;
    bool m_bWroteText = false;
    bool m_bSaved = false;
    CTabCtrl m_tab;
    CDlgWKFProcBusinessTable m_pageTables;
    CDlgWKFProcAddInfo m_pageAddedInfo;
    CDlgWfCreatorVariable m_pageVariables;
    std::unique_ptr<CWaiting> m_pWaiting;
};

// The first problem of the workflow variables (an empty name, an empty
// value, a name used twice), or an empty text.
CString CheckWorkflowVariables(const DevicesForm::NamedValueList& variables);
