/*
 * Lets the user tick fields of a table and gives the choice back as a comma-joined list. FillList
 * adds the rows and records for each its identifier and whether it opened ticked, in two arrays
 * that run parallel to the rows. OnOK compares the ticks with that record, changes only what the
 * user changed and writes both result strings. The table and the current choice must be set before
 * the dialog runs, because the list is filled once, on opening.
 */
#include "designers/metadata/DlgSelectMultiFields.h"

#include <algorithm>

#include "OVDataXmlH.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "frame/TextFunctions.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr int IDC_FIELD_LIST = 2005;

const DialogTemplate kTemplate{
    DialogId(CDlgSelectMultiFields::IDD),
    L"多字段选择",
    263,
    282,
    DialogKind::Popup,
    {
        {ControlClass::ListView,
         IDC_FIELD_LIST,
         L"",
         {7, 7, 249, 252},
         LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {152, 263, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {206, 263, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The comma goes in only once the list has text, so "a" and then "b" give "a,b".
void AppendEntry(CString& list, const CString& entry)
{
    if (!list.IsEmpty())
        list += L",";
    list += entry;
}

} // namespace

// Compares whole entries, so "Name" is not found in "UserName,Code". The last entry ends at the
// end of the text instead of at a comma. An empty list counts as one empty entry, so an empty
// nickName is found in it.
bool IsInFieldList(const CString& list, const CString& nickName)
{
    const std::wstring& text = list.str();
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(L',', start);
        const size_t end = comma == std::wstring::npos ? text.size() : comma;
        if (text.substr(start, end - start) == nickName.str())
            return true;
        if (comma == std::wstring::npos)
            return false;
        start = comma + 1;
    }
}

CDlgSelectMultiFields::CDlgSelectMultiFields(CWnd* parent) : CDialog(DialogId(IDD), parent) {}

CDlgSelectMultiFields::~CDlgSelectMultiFields() = default;

void CDlgSelectMultiFields::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FIELD_LIST, m_list);
}

BOOL CDlgSelectMultiFields::OnInitDialog()
{
    // The base call runs the data exchange that attaches m_list, so the list can be filled only
    // after it.
    CDialog::OnInitDialog();
    FillList();
    return TRUE;
}

void CDlgSelectMultiFields::FillList()
{
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, L"可选字段", LVCFMT_LEFT, 300);
    m_rowNickNames.clear();
    m_shownChecks.clear();
    // Without a table there are no rows, and OnOK then keeps every identifier handed in.
    if (!m_pTable)
        return;
    for (const OVDataXml::_ov__Field* field : m_pTable->Field) {
        if (!field)
            continue;
        // A field without a plain caption still gets a blank row and an empty identifier, so that
        // row numbers and arrays stay in step. OnOK leaves such a row out even when it is ticked.
        const bool plain = HasPlainDisplayName(*field);
        const int row = m_list.InsertItem(m_list.GetItemCount(), plain ? PlainDisplayName(*field) : CString());
        const CString nickName = plain ? CString(NamingNickName(*field)) : CString();
        m_rowNickNames.push_back(nickName);
        const bool tick = plain && IsInFieldList(m_strNickNames, nickName);
        if (tick)
            m_list.SetCheck(row, TRUE);
        m_shownChecks.push_back(tick);
    }
}

void CDlgSelectMultiFields::OnOK()
{
    // The smaller of the two counts keeps each row index valid in the list and in the arrays.
    const int rows = std::min(m_list.GetItemCount(), static_cast<int>(m_rowNickNames.size()));
    std::vector<bool> ticked(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row)
        ticked[static_cast<size_t>(row)] = m_list.GetCheck(row) != FALSE;
    // The choice is updated item by item: an identifier no row shows stays,
    // one whose row the user unticked goes, a row newly ticked takes its
    // place in table order: after the last entry whose row is above it, else
    // before the first entry a row shows, so that a field ticked again in a
    // later opening comes back where a choice made in table order had it.
    // Left as shown, the choice is the one handed in.
    CStringArray entries;
    if (!m_strNickNames.IsEmpty())
        SplitStringKeepEmpty(m_strNickNames, L",", entries);
    // The row that shows an identifier, or -1 if none does. An empty entry gives -1 too, though
    // rows without a plain caption hold an empty identifier.
    const auto rowOf = [&](const CString& entry) {
        for (int row = 0; row < rows; ++row) {
            if (!entry.IsEmpty() && m_rowNickNames[static_cast<size_t>(row)] == entry)
                return row;
        }
        return -1;
    };
    std::vector<CString> kept;
    for (const CString& entry : entries) {
        const int row = rowOf(entry);
        // An entry goes only if its row opened ticked and is no longer ticked.
        if (row < 0 || !m_shownChecks[static_cast<size_t>(row)] || ticked[static_cast<size_t>(row)])
            kept.push_back(entry);
    }
    for (int row = 0; row < rows; ++row) {
        const size_t r = static_cast<size_t>(row);
        const CString& nickName = m_rowNickNames[r];
        // Only newly ticked rows with an identifier not yet kept pass, so no duplicate is added.
        if (!ticked[r] || m_shownChecks[r] || nickName.IsEmpty() ||
            std::find(kept.begin(), kept.end(), nickName) != kept.end())
            continue;
        size_t place = kept.size();
        size_t firstShown = kept.size();
        bool above = false;
        // Take rows A, B, C, D and an identifier X that no row shows. Ticking C with X,A,D kept
        // finds A above at index 1, so place is 2 and the result X,A,C,D. Ticking B with X,D kept
        // finds none above, so B goes before D: X,B,D. If no kept entry has a row, the new one
        // goes to the end.
        for (size_t i = 0; i < kept.size(); ++i) {
            const int keptRow = rowOf(kept[i]);
            if (keptRow >= 0 && firstShown == kept.size())
                firstShown = i;
            if (keptRow >= 0 && keptRow < row) {
                place = i + 1;
                above = true;
            }
        }
        if (!above)
            place = firstShown;
        kept.insert(kept.begin() + static_cast<long>(place), nickName);
    }
    CString chosen;
    for (const CString& entry : kept)
        AppendEntry(chosen, entry);
    m_strNickNames = chosen;
    m_strDisplayNames.Empty();
    // Captions come from the ticked rows, so an identifier no row shows adds none, and the two
    // strings can differ in length and order.
    for (int row = 0; row < rows; ++row) {
        if (ticked[static_cast<size_t>(row)] && !m_rowNickNames[static_cast<size_t>(row)].IsEmpty())
            AppendEntry(m_strDisplayNames, m_list.GetItemText(row, 0));
    }
    EndDialog(IDOK);
}
