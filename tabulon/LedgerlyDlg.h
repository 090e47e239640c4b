#pragma once
// Tabulon's only window: the report designer filling the desktop's work
// area, with the designer's own title bar in place of a caption. It loads
// the report file of the command line 100 ms after it opens, opens the
// files later starts hand over, follows the designer's caption and window
// state requests, and asks about every modified report before it closes.

#include <memory>
#include <vector>

#include "platform/controls/ReportDesigner.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"

class CLedgerlyApp;

// The designer control as the dialog drives it.
using CLedgerlyDesigner = CReportDesignerCtrl;

class CLedgerlyDlg : public CDialog {
public:
    static constexpr unsigned IDD = 102;
    static constexpr int IDC_DESIGNER = 1000;
    static constexpr int IDC_LOAD_FAILED = 1001;

    explicit CLedgerlyDlg(CLedgerlyApp& app);
    ~CLedgerlyDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL DestroyWindow() override;
    // Swallows presses on the frame that would open the system menu: any
    // right press, and a left press on the corner where its icon sits.
    BOOL PreTranslateMessage(MSG* msg) override;

    // True when closing may go on: every modified report was saved or
    // dropped as the user answered.
    bool QuerySaveAll();
    void FitToWorkArea();

    CLedgerlyDesigner& GetDesigner() { return m_designer; }
    CReportDesignerSettings* GetSettings() { return m_settings.get(); }

protected:
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnHandOver(WPARAM wParam, LPARAM lParam);
    afx_msg void OnExitRequest(NMHDR* header, LRESULT* result);
    afx_msg void RefreshCaptionFlag(NMHDR* header, LRESULT* result);
    afx_msg void RefreshCaption(NMHDR* header, LRESULT* result);
    afx_msg void OnTitleChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnAppTitleChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnMaximizeRequest(NMHDR* header, LRESULT* result);
    afx_msg void OnMinimizeRequest(NMHDR* header, LRESULT* result);
    afx_msg void OnRestoreRequest(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    bool HasDesigner() const { return m_designer.GetSafeHwnd() != nullptr; }
    void ApplyCaptionRule();
    // Makes a modified report current, so that the save prompt, which
    // names the current report, asks about one that needs it.
    void ShowAModifiedReport();
    void ApplyAppTitle();
    void ConfigureSettings();
    // False when the file could not be read (nothing is opened).
    bool LoadReport(const CString& path);
    void TakeScreenshot();
    // QuerySaveAll for closing. Files handed over meanwhile are opened once
    // the prompt is gone (never under it), and closing then stops.
    bool MayClose();

    CLedgerlyApp& m_app;
    HICON m_hIcon;
    CLedgerlyDesigner m_designer;
    std::unique_ptr<CReportDesignerSettings> m_settings;
    bool m_bQuerying = false;
    std::vector<CString> m_handedOver;
};
