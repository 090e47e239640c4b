/*
 * Gives the validation-rule pages their common behaviour. The unique flag and the other-fields
 * text are copied out of the field's rule into page members, edited there, and left for the owning
 * dialog to collect. SetDocument has to come before the loading, which otherwise finds no field
 * and changes nothing. The layout helper works from the controls' current positions, so it can run
 * again whenever the shown controls change.
 */
#include "designers/metadata/ConstraintsPage.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "OVDataXmlH.h"
#include "designers/metadata/DlgDataXmlConstraintsPublic.h"
#include "designers/metadata/FieldControlEdits.h"

namespace {

constexpr int kGroupBottomGap = 10;
constexpr int kGroupsGap = 15;

// GetWindowRect answers in screen coordinates while MoveWindow on a child expects the parent's
// client coordinates, hence the conversion. The id must name an existing control of the page.
CRect RectOnPage(CWnd& page, int id)
{
    CRect rect;
    page.GetDlgItem(id)->GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    return rect;
}

} // namespace

bool IsRightClickOnBox(CWnd& dialog, const MSG& msg, const std::vector<int>& ids)
{
    if (msg.message != WM_RBUTTONDOWN)
        return false;
    for (int id : ids) {
        CWnd* box = dialog.GetDlgItem(id);
        if (box && box->GetSafeHwnd() == msg.hwnd)
            return true;
    }
    return false;
}

CConstraintsPage::CConstraintsPage(unsigned templateId, std::vector<int> textBoxes)
    : CDialogEx(templateId, nullptr), m_textBoxes(std::move(textBoxes))
{
}

CConstraintsPage::~CConstraintsPage() = default;

BOOL CConstraintsPage::PreTranslateMessage(MSG* msg)
{
    // The text and number boxes offer no context menu.
    if (IsRightClickOnBox(*this, *msg, m_textBoxes))
        return TRUE;
    return CDialogEx::PreTranslateMessage(msg);
}

void CConstraintsPage::ClearValues()
{
    m_bUnique = false;
    m_strOtherFields.Empty();
}

const OVDataXml::ov__ConstraintsType* CConstraintsPage::Rules() const
{
    return m_pField ? m_pField->Constraints : nullptr;
}

void CConstraintsPage::LoadCommonValues()
{
    const OVDataXml::ov__ConstraintsType* rules = Rules();
    // Without a rule both members keep their earlier values, so a page reused for another field
    // needs ClearValues first.
    if (!rules)
        return;
    m_bUnique = rules->SingleValue != nullptr;
    if (rules->MultipleNotEmpty && rules->MultipleNotEmpty->OtherFields)
        m_strOtherFields = CString(*rules->MultipleNotEmpty->OtherFields);
}

CString CConstraintsPage::LengthBoxText(int id)
{
    CString text;
    GetDlgItemText(id, text);
    constexpr unsigned long long kLargest = UINT_MAX;
    // The limit passed is one above the largest length, so that 4294967296 still compares as too
    // large while 4294967295 stays as typed.
    if (LeadingDigits(text, kLargest + 1) > kLargest) {
        text = CString(std::to_wstring(kLargest).c_str());
        // The box's own change notice reads the length shown.
        SetDlgItemText(id, text);
    }
    return text;
}

void CConstraintsPage::EditOtherChecks()
{
    CDlgDataXmlConstraintsPublic dialog(this);
    dialog.SetDocument(m_soap, m_pTable, m_pField);
    dialog.m_bUnique = m_bUnique ? 1 : 0;
    dialog.m_strOtherFields = m_strOtherFields;
    // Cancel leaves both members untouched, because the dialog worked on copies.
    if (dialog.DoModal() != IDOK)
        return;
    m_bUnique = dialog.m_bUnique != 0;
    m_strOtherFields = dialog.m_strOtherFields;
}

void CConstraintsPage::FitGroups(int above, int group, const std::vector<int>& shown, const std::vector<int>& below)
{
    // Stays -1 when `shown` is empty, which is what selects the hiding branch below.
    int lowest = -1;
    for (int id : shown)
        lowest = std::max(lowest, static_cast<int>(RectOnPage(*this, id).bottom));
    CWnd* box = GetDlgItem(group);
    CRect frame = RectOnPage(*this, group);
    if (lowest < 0) {
        box->ShowWindow(SW_HIDE);
        frame.bottom = RectOnPage(*this, above).bottom + kGroupBottomGap;
    } else {
        frame.bottom = lowest + kGroupBottomGap;
        box->MoveWindow(&frame);
        box->ShowWindow(SW_SHOW);
    }
    if (below.empty())
        return;
    // One shift for all of `below` keeps their spacing. With the frame ending at 200 and the first
    // box at 230, the shift is 200 + 15 - 230 = -15; a second run gives 0.
    const int shift = frame.bottom + kGroupsGap - RectOnPage(*this, below.front()).top;
    for (int id : below) {
        CRect rect = RectOnPage(*this, id);
        rect.OffsetRect(0, shift);
        GetDlgItem(id)->MoveWindow(&rect);
    }
    Invalidate();
}
