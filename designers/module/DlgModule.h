#pragma once
// The module designer's main dialog: the form's title, model and data
// connection at the top, the navigation strip on the left and the page of
// the chosen item beside it; view source, help, OK, Cancel and Apply below.
//
// The document is loaded once the dialog is up (a one-shot timer, behind the
// busy indicator). A document the designer cannot read, or one holding parts
// it does not implement, is shown in the code view instead and the dialog
// ends. Pages are switched by the page-switch message (2024), which the
// strip sends on a click and page checks send to bring a problem to the
// front.

#include <string>

#include "designers/common/ComboReadValues.h"
#include "designers/module/DlgModuleDetail.h"
#include "designers/module/DlgModuleDui.h"
#include "designers/module/DlgModuleFuncRange.h"
#include "designers/module/DlgModulePageMobiTab.h"
#include "designers/module/DlgModulePagePC.h"
#include "designers/module/DlgModuleSource.h"
#include "designers/module/DlgModuleTreeData.h"
#include "designers/module/DlgModuleTreePage.h"
#include "designers/module/DlgModuleWKF.h"
#include "designers/module/ModuleDialogRules.h"
#include "frame/DataCacheDialog.h"
#include "frame/OVArrayT.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"

// Controls of the main dialog.
enum : int {
    IDC_MODULE_TITLE = 2181,
    IDC_MODULE_MODEL = 2312,
    IDC_MODULE_CONNECTION = 2313,
    IDC_MODULE_MOBILE_PAGES = 2009,
    IDC_MODULE_OTHER_SETTINGS = 5007,
    IDC_MODULE_PAGE_AREA = 2180,
    IDC_MODULE_VIEW_SOURCE = 2007,
    IDC_MODULE_HELP = 5004,
    IDC_MODULE_OK = 2195,
    IDC_MODULE_CANCEL = 5031,
    IDC_MODULE_APPLY = IDC_APPLY_CHANGES,
    IDC_MODULE_NAVIGATION = 2179,
};

// The pages, by the number the page-switch message carries.
enum ModulePage {
    PageDataSource = 1,
    PageOperations = 2,
    PageDesktop = 3,
    PageMobile = 4,
    PageDetailTables = 5,
    PageTreeDataSource = 6,
    PageTreePages = 7,
    PageWorkflow = 8,
};

class CDlgModule : public CDataCacheDialog {
public:
    CDlgModule();
    ~CDlgModule() override;

    // Set by the entry point before the run: "修改 NAME" or "新建 跨设备表单".
    CString m_strTitle;
    // Set when the dialog ended through "查看源码", with the text it wrote.
    bool m_bViewSource = false;
    std::string m_strViewSourceXml;

    // True when the host saved the document during the run (OK, Apply or
    // Yes to the close question).
    bool WasSaved() const { return m_bSaved; }
    int GetCurrentPage() const { return m_nCurrentPage; }
    CDlgModuleDui& GetNavigation() { return m_Navigation; }
    // The page of a page number; null for any other number.
    CDataCacheDialog* PageOf(int page);

    // The checks before a save: the title, the connection, the pages and
    // the document object's own; false after showing the first problem.
    bool CheckData();
    // Checks, writes and hands the text to the host; true when it saved.
    bool SaveDocument();
    // After a dialog changed the forbidden pages from `before`: the
    // operators follow, and a page allowed again in the run gets back what
    // its forbid took.
    void FollowForbiddenPages(const PageOperationFlags& before);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter and Escape do nothing: the dialog ends through its buttons.
    void OnOK() override {}
    void OnCancel() override {}
    // The other-settings dialog on the dialog's form; true after OK, with
    // its workflow switch, its "only the main table" switch and whether it
    // changed the forbidden pages.
    virtual bool RunOtherSettings(bool& workflow, bool& mainTableOnly, bool& pagesChanged);

    afx_msg void OnTimer(UINT_PTR id);
    afx_msg LRESULT OnPageSwitch(WPARAM page, LPARAM subPage);
    afx_msg void OnTitleChanged();
    afx_msg void OnModelChanged();
    afx_msg void OnConnectionChanged();
    afx_msg void OnMobilePages();
    afx_msg void OnOtherSettings();
    afx_msg void OnSave();
    afx_msg void OnApply();
    afx_msg void OnCloseDialog();
    afx_msg void OnClose();
    afx_msg void OnViewSource();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    // The start-up from the timer: load, then pages, strip and controls; or
    // the code view for a document the designer cannot show.
    void LoadDocument();
    void ShowInCodeView();
    void CreatePages();
    void CreateNavigation();
    void FillConnections();
    // The host's record an entry of the connection combo shows; null for
    // none and for the entry of a connection the host does not list.
    const CHostRecord* ConnectionRecord(int item) const;
    void LoadFromForm();
    void ApplyModelIndex(int index);
    void RefreshMenu();
    void SetMenuState(unsigned kind);
    // Text written from the form, or empty after showing why not.
    std::string WriteDocument();
    bool HandToHost(const std::string& text);
    bool HasPendingChanges() const;
    // Some edits take their text only when they lose the focus, and the
    // close box and the keys never move it: the focus leaves the edit
    // before anything is asked or saved. False when the page refused the
    // text and kept the focus in its edit.
    bool CommitFocusedEdit();
    void ClearModified();
    void RefreshFrontPage();

    CEdit m_editTitle;
    CComboBox m_comboModel;
    CComboBox m_comboConnection;
    // The connection as read: one the host does not list has an entry of
    // its own, which a save accepts and which gives it back.
    ComboReadValues m_connectionRead;
    int m_nMobilePages = 0;
    COVArrayT m_Connections;
    int m_nModelIndex = -1;
    bool m_bWorkflow = false;
    bool m_bListForbidden = false;
    bool m_bDetailForbidden = false;
    int m_nCurrentPage = PageDataSource;
    bool m_bTrackEdits = false;
    bool m_bSaved = false;

    CDlgModuleSource m_pageSource;
    CDlgModulePageMobiTab m_pageMobile;
    CDlgModuleDetail m_pageDetail;
    CDlgModuleFuncRange m_pageOperations;
    CDlgModulePagePC m_pageDesktop;
    CDlgModuleTreeData m_pageTreeData;
    CDlgModuleTreePage m_pageTreePage;
    CDlgModuleWKF m_pageWorkflow;
    CDlgModuleDui m_Navigation;
};
