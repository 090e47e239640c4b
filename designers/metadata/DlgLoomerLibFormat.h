#pragma once
// The format dialog: the display format of a number, a percentage, a date
// or a date with time, with a sample of the chosen format. The caller gives
// the kind (FormatKind), the current format text and the mode (FormatMode),
// runs it modally and, after IDOK, takes the new text from GetFormat:
//
//   CDlgLoomerLibFormat dialog(this, FORMAT_NUMBER, current, FORMAT_MODE_DECIMAL);
//   if (dialog.DoModal() == IDOK)
//       current = dialog.GetFormat();

#include "designers/metadata/DlgFormatDateChild.h"
#include "designers/metadata/DlgFormatNumChild.h"
#include "designers/metadata/DlgFormatPercentChild.h"
#include "designers/metadata/FormatCodes.h"
#include "platform/ui/Dialog.h"

class CDlgLoomerLibFormat : public CDialogEx {
public:
    static constexpr unsigned IDD = 2092;

    CDlgLoomerLibFormat(CWnd* parent, int kind, const CString& format, int mode);
    ~CDlgLoomerLibFormat() override;

    CString GetFormat() const { return m_strFormat; }
    // Before DoModal: the format the page of the other number kind (number
    // or percent) starts from instead of its default.
    void HoldFormat(int kind, const CString& format);
    // The kind whose page OK took: number or percent as checked, else the
    // kind the dialog opened with.
    int GetChosenKind() const { return m_nChosenKind; }
    // The pages, for whoever drives the dialog from outside.
    CDlgFormatNumChild& GetNumberPage() { return m_pageNumber; }
    CDlgFormatPercentChild& GetPercentPage() { return m_pagePercent; }
    CDlgFormatDateChild& GetDatePage() { return m_nKind == FORMAT_DATETIME ? m_pageDateTime : m_pageDate; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    afx_msg LRESULT OnPageFormatChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDecimalsBounded(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCategoryRadio();
    afx_msg void OnCategoryList();

    DECLARE_MESSAGE_MAP()

private:
    bool IsDateKind() const { return m_nKind == FORMAT_DATE || m_nKind == FORMAT_DATETIME; }
    bool NumberChecked() const;
    void InitKindRadios();
    void LayoutAndCreatePages();
    void PlacePage(CFormatPage& page, const CRect& area, bool show);
    void CreateNumberPage(const CRect& area);
    void CreatePercentPage(const CRect& area);
    void CreateDatePage(CDlgFormatDateChild& page, int listMode, const CRect& area);
    void UpdateSample(const CString& text);
    // Whether the decimals of the shown number or percent page may be kept.
    bool CheckDecimals(const CString& decimalsText, bool pageExists, int trailing);

    CDlgFormatNumChild m_pageNumber;
    CDlgFormatDateChild m_pageDate;
    CDlgFormatDateChild m_pageDateTime;
    CDlgFormatPercentChild m_pagePercent;
    int m_nKind;
    int m_nChosenKind;
    CString m_strFormat;
    CString m_strHeldNumber;
    CString m_strHeldPercent;
    // On from a page's too-many-places warning until the events of the
    // input that raised it are handled.
    bool m_bDecimalsBounded = false;
    int m_nMode;
};
