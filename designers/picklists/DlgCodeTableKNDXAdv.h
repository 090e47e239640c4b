#pragma once
// The advanced settings of a code table on a table-metadata document: the
// data connection, the filter condition with its two flags and the sort
// clause. The metadata page hands in its values and takes them back after
// OK.

#include "designers/common/ComboReadValues.h"
#include "designers/picklists/CodeTableDocument.h"
#include "frame/CueBannerEdit.h"
#include "frame/HostCallbacks.h"
#include "frame/OVArrayT.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CDlgCodeTableKNDXAdv : public CDialogEx {
public:
    static constexpr unsigned IDD = 2166;
    enum : int {
        IDC_CONNECTION = 2124,
        IDC_FILTER = 2144,
        IDC_SORT = 2143,
        IDC_NEED_PARSE = 2009,
        IDC_SQL_INJECT = 2010,
        IDC_FORMULA = 5004,
    };

    explicit CDlgCodeTableKNDXAdv(CWnd* parent = nullptr);
    ~CDlgCodeTableKNDXAdv() override;

    void SetHost(HostContext context, ListDataConnectionsProc listConnections)
    {
        m_pHostContext = context;
        m_pfnListDataConnections = listConnections;
    }
    void SetSettings(const MetadataCodeTableSettings& settings) { m_settings = settings; }
    // The connection the run read, offered while the host does not list it.
    void SetReadConnection(const CString& connection) { m_strReadConnection = connection; }
    const MetadataCodeTableSettings& GetSettings() const { return m_settings; }
    // The chosen metadata's fields, offered by the expression editor; kept
    // only when both lists are as long and not empty.
    void SetFieldLists(const CStringArray& displayNames, const CStringArray& nickNames);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnConnectionChanged();
    afx_msg void OnFilterChanged();
    afx_msg void OnSortChanged();
    afx_msg void OnNeedParseClicked();
    afx_msg void OnSqlInjectClicked();
    afx_msg void OnFormula();

    DECLARE_MESSAGE_MAP()

private:
    void InitControls();
    void FillConnections();
    void ShowValues();

    bool m_bLoading = true;
    HostContext m_pHostContext = nullptr;
    ListDataConnectionsProc m_pfnListDataConnections = nullptr;
    COVArrayT m_connections;
    MetadataCodeTableSettings m_settings;
    CString m_strReadConnection;
    ComboReadValues m_connectionRead;
    CStringArray m_displayNames;
    CStringArray m_nickNames;

    CComboBox m_comboConnection;
    CCueBannerEdit m_editFilter;
    CCueBannerEdit m_editSort;
    CButton m_checkNeedParse;
    CButton m_checkSqlInject;
};
