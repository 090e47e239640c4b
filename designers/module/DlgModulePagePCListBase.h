#pragma once
// The desktop list page of the main table, the first tab of the desktop
// pages: query mode, the no-data text, what the list shows, where the
// operation column stands, and the buttons to the operation column, the
// statistics and the user scripts. Every change goes into the form at once,
// each control writing its own value only.

#include "designers/common/ComboReadValues.h"
#include "frame/DataCacheDialog.h"

class CDlgModulePagePCListBase : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2074;

    enum : int {
        IDC_QUERY_MODE = 2252,
        IDC_NO_DATA = 2253,
        IDC_SHOW_TITLE = 2254,
        IDC_SHOW_HEADERS = 2255,
        IDC_HEADER_HINTS = 2013,
        IDC_SHOW_PAGER = 2011,
        IDC_NO_DETAIL_LINK = 2009,
        IDC_QUERY_DEFAULTS = 2010,
        IDC_AUTO_QUERY = 2014,
        IDC_OPERATION_GROUP = 5078,
        IDC_POSITION_LABEL = 5079,
        IDC_POSITION = 2001,
        IDC_MULTI_DELETE = 2012,
        IDC_OPERATION_COLUMN = 2007,
        IDC_STATISTICS = 5004,
        IDC_SCRIPTS = 5005,
    };

    explicit CDlgModulePagePCListBase(DevicesForm::CDevicesForm* form = nullptr);
    ~CDlgModulePagePCListBase() override;

    // Fills the page from the form; the form is not changed.
    void LoadPage();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnQueryModeChanged();
    afx_msg void OnOptionClicked(UINT id);
    afx_msg void OnNoDataChanged();
    afx_msg void OnPositionChanged();
    afx_msg void OnOperationColumn();
    afx_msg void OnStatistics();
    afx_msg void OnScripts();

    DECLARE_MESSAGE_MAP()

private:
    void LayOut();

    int m_nQueryMode = 0;
    CString m_strNoData;
    int m_nShowTitle = 1;
    int m_nShowHeaders = 1;
    int m_nHeaderHints = 0;
    int m_nShowPager = 1;
    int m_nNoDetailLink = 0;
    int m_nQueryDefaults = 1;
    int m_nAutoQuery = 1;
    int m_nPosition = 0;
    int m_nMultiDelete = 1;
    int m_nQueryDefaultsTop = 0; // where box 2010 stands in the template
    bool m_bReady = false;
    // A stored query mode the combo does not offer has an entry of its own.
    ComboReadValues m_storedModes;
};
