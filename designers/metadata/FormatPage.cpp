/*
 * Passes a page's format to its dialog and to a label, and holds a decimals box to the limit by
 * checking its text, warning and then overwriting it.
 */
#include "designers/metadata/FormatPage.h"

#include "designers/metadata/FormatCodes.h"
#include "frame/SystemMessage.h"
#include "platform/ui/MessageBox.h"

namespace {
enum : int { IDC_FORMAT_TEXT = 3135 };
} // namespace

void CFormatPage::ReportFormat()
{
    if (m_pParent)
        m_pParent->PostMessage(WM_FORMAT_PAGE_CHANGED, reinterpret_cast<WPARAM>(&m_strFormat), 0);
}

void CFormatPage::ShowFormat()
{
    SetDlgItemText(IDC_FORMAT_TEXT, CString(L"格式(&$):") + m_strFormat);
}

CString CFormatPage::DecimalsText(int id) const
{
    if (!IsWindowVisible())
        return CString();
    CString text;
    GetDlgItemText(id, text);
    return text;
}

void CFormatPage::BoundDecimals(int id)
{
    CString text;
    GetDlgItemText(id, text);
    if (DecimalsFromText(text) <= kMaxFormatDecimals)
        return;
    // The 1 is sent, so the dialog has handled it before the message box runs its own message
    // loop; the closing 0 is posted and is handled after this method returns.
    if (m_pParent)
        m_pParent->SendMessage(WM_FORMAT_DECIMALS_BOUNDED, 1, 0);
    SystemMessageBox(this, kMaxDecimalsMessage, MB_ICONWARNING);
    SetDlgItemInt(id, kMaxFormatDecimals);
    if (m_pParent)
        m_pParent->PostMessage(WM_FORMAT_DECIMALS_BOUNDED, 0, 0);
}
