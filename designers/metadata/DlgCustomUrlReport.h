#pragma once
// The report page of a link ("报表及参数"): the linked report, how it shows,
// how a fill-in report submits, and its parameters as the host lists them.
// Its owner creates it as a child (IDD), hands it the link setting and calls
// LoadSettings; every change goes straight into the setting.

#include "frame/HostCallbacks.h"
#include "frame/OVGridCtrl.h"
#include "model/CustomUrlSetting.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CDlgCustomUrlReport : public CDialogEx {
public:
    static constexpr unsigned IDD = 2178;
    static constexpr int IDC_GRID = 9179;

    // Takes the picker, host context and report-parameters callback of the
    // module document object; an owner of another designer gives its own
    // with SetHostCallbacks.
    CDlgCustomUrlReport();
    ~CDlgCustomUrlReport() override;

    void SetHostCallbacks(PickObjectProc pick, HostContext context, GetReportParametersProc reportParameters);
    void SetSetting(DevicesForm::CustomUrlSetting* setting) { m_pSetting = setting; }
    void LoadSettings();

    // The expression editor's context fields, as on the form page.
    int m_nFieldTreeMode = 0;
    int m_nTableIndex = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnPickReport();
    afx_msg void OnRefresh();
    afx_msg void OnShowParameterArea();
    afx_msg void OnDirectQuery();
    afx_msg void OnShowToolbar();
    afx_msg void OnCheckBeforeSubmit();
    afx_msg void OnRefreshAfterSubmit();
    afx_msg void OnExecuteModeChanged();
    afx_msg void OnSubmitKindChanged();
    afx_msg void OnGridEvent(long kind, long row, long column);

    DECLARE_MESSAGE_MAP()

private:
    // Asks the host for the report's parameters; false changes nothing.
    bool FetchParameters();
    void FillGrid();
    void UpdateOptionControls();
    bool IsChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

    DevicesForm::CustomUrlSetting* m_pSetting = nullptr;
    PickObjectProc m_pfnPick = nullptr;
    HostContext m_pHostContext = nullptr;
    GetReportParametersProc m_pfnReportParameters = nullptr;
    // Set once the host has told the report's kind in this run.
    bool m_bReportKindKnown = false;
    COVGridCtrlImpl m_grid;
    CComboBox m_comboExecuteMode;
    CComboBox m_comboSubmitKind;
};
