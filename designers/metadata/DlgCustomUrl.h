#pragma once
// The custom-link dialog ("自定义链接"): one link setting with three pages,
// one per link kind: a form, a report or an address of the user's own.
//
//   CDlgCustomUrl dialog(this, form);
//   dialog.m_setting = held;                 // the caller's setting
//   dialog.SetCustomOnly();                  // the module designer: address only
//   if (dialog.DoModal() == IDOK) held = dialog.m_setting;
//
// OK hands back the net change: each member the user left as the dialog
// showed it is the member given.
// The dialog edits a private copy of the form model (the address page's
// expression editor reads it); the copy is never written back. In the full
// mode the form and report pages ask the table-metadata designer's host
// callbacks unless the caller hands in others (SetHostCallbacks).

#include "designers/metadata/DlgCustomUrlCustom.h"
#include "designers/metadata/DlgCustomUrlModule.h"
#include "designers/metadata/DlgCustomUrlReport.h"
#include "frame/DataCacheDialog.h"
#include "model/CustomUrlSetting.h"

class CDlgCustomUrl : public CDataCacheDialog {
public:
    static constexpr unsigned IDD = 2177;

    CDlgCustomUrl(CWnd* parent, DevicesForm::CDevicesForm* form);
    ~CDlgCustomUrl() override;

    // Address-only mode: the link kind becomes the custom address, the form
    // and report kinds cannot be chosen, the expression controls show.
    void SetCustomOnly();
    void SetHostCallbacks(PickObjectProc pick, HostContext context, GetReportParametersProc reportParameters);

    DevicesForm::CustomUrlSetting m_setting;

    CDlgCustomUrlModule& GetFormPage() { return m_pageForm; }
    CDlgCustomUrlReport& GetReportPage() { return m_pageReport; }
    CDlgCustomUrlCustom& GetCustomPage() { return m_pageCustom; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnKindClicked();

    DECLARE_MESSAGE_MAP()

private:
    void ShowKindPage();

    CDlgCustomUrlModule m_pageForm;
    CDlgCustomUrlReport m_pageReport;
    CDlgCustomUrlCustom m_pageCustom;
    // The setting as the caller gave it and as the pages showed it once
    // loaded: OK hands back the net change between these and m_setting.
    DevicesForm::CustomUrlSetting m_given;
    DevicesForm::CustomUrlSetting m_shown;
    bool m_bCustomOnly = false;
    bool m_bCallerCallbacks = false;
    PickObjectProc m_pfnPick = nullptr;
    HostContext m_pHostContext = nullptr;
    GetReportParametersProc m_pfnReportParameters = nullptr;
};
