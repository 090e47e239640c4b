#pragma once
// What the three pages of the format dialog share: the dialog they report
// to, the format they show, and the flags that keep their change handlers
// quiet while they start and while they load a format. A page reports a new
// format by posting WM_FORMAT_PAGE_CHANGED to the dialog with the address
// of its format text (valid while the page lives).

#include "platform/ui/Dialog.h"

constexpr UINT WM_FORMAT_PAGE_CHANGED = 1284;
// Sent with 1 when a page is about to warn that a decimals box was left with
// too many places, posted with 0 once the warning is over: the click that
// moved the focus away and raised the warning does not also end the dialog.
constexpr UINT WM_FORMAT_DECIMALS_BOUNDED = 1285;
// Said when a decimals box or a format holds more places than a format takes.
inline constexpr const wchar_t* kMaxDecimalsMessage = L"最大小数位数为20！";

class CFormatPage : public CDialogEx {
public:
    using CDialogEx::CDialogEx;

    void SetParentDialog(CWnd* parent) { m_pParent = parent; }
    CString GetFormat() const { return m_strFormat; }
    // Whether a WM_FORMAT_PAGE_CHANGED carrying `text` came from this page.
    bool Reported(const CString* text) const { return text == &m_strFormat; }

    // A page has no OK or Cancel of its own.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void ReportFormat();
    // Label 3135: "格式(&$):" and the format.
    void ShowFormat();
    // The text of a decimals box; empty while the page is hidden.
    CString DecimalsText(int id) const;
    // A decimals box left with more than the most places: a warning, and
    // the box set to the most.
    void BoundDecimals(int id);

    CWnd* m_pParent = nullptr;
    CString m_strFormat;
    // On while a format is loaded.
    bool m_bSetting = false;
    // On until the page's initialisation ends.
    bool m_bStarting = true;
};
