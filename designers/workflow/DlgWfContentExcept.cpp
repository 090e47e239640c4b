/*
 * Lets the user tick which fields of a table are excluded and turns the ticks into the table's
 * list of excluded names. OnInitDialog fills the list, and OnOK applies the ticks if they differ
 * from those at opening. List item i, m_vecItemNames[i] and m_vecTickedAtOpen[i] all refer to the
 * same name, so the three must stay in step. The two free functions at the end work on a table
 * alone, without the dialog.
 */
#include "designers/workflow/DlgWfContentExcept.h"

#include <algorithm>

#include "designers/workflow/WfTaskTables.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using DevicesForm::CTableContent;

namespace {

using Dlg = CDlgWfContentExcept;

// The list box has no LBS_SORT: sorting would move items away from the positions their names hold
// in m_vecItemNames.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"排除字段选择",
    319,
    293,
    DialogKind::Popup,
    {
        {ControlClass::ListBox,
         Dlg::IDC_FIELDS,
         L"",
         {7, 7, 305, 258},
         WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {208, 272, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {262, 272, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgWfContentExcept, CDataCacheDialog)
END_MESSAGE_MAP()

CDlgWfContentExcept::CDlgWfContentExcept(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

void CDlgWfContentExcept::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FIELDS, m_listFields);
}

// m_bBusinessTable must be set before the dialog opens, as OnInitDialog already calls this. The
// form's current index must name a table: -1 would turn into a huge unsigned number.
CTableContent& CDlgWfContentExcept::CurrentTable()
{
    if (m_bBusinessTable)
        return m_pForm->GetCurrentProcessTable();
    return m_pForm->GetContentTable(static_cast<unsigned>(m_pForm->m_nCurrentIndex));
}

BOOL CDlgWfContentExcept::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    const CTableContent& table = CurrentTable();
    m_vecItemNames = ExcludedItemNames(table);
    m_vecTickedAtOpen.clear();
    const auto& fields = table.m_Meta.m_vecFields;
    for (size_t item = 0; item < m_vecItemNames.size(); ++item) {
        const CString& name = m_vecItemNames[item];
        const bool excluded =
            std::find(table.m_vecExcept.begin(), table.m_vecExcept.end(), name) != table.m_vecExcept.end();
        // A field shows its display name; a stored name no field has shows
        // as stored.
        const int added = m_listFields.AddString(item < fields.size() ? fields[item].DisplayName : name);
        m_listFields.SetCheck(added, excluded ? BST_CHECKED : BST_UNCHECKED);
        m_vecTickedAtOpen.push_back(excluded);
    }
    UpdateControls();
    return TRUE;
}

void CDlgWfContentExcept::OnOK()
{
    std::vector<bool> ticked;
    for (int i = 0; i < m_listFields.GetCount(); ++i)
        ticked.push_back(m_listFields.GetCheck(i) == BST_CHECKED);
    // Confirmed as shown, the list stays as stored (its order, and names no
    // field has any more).
    if (ticked != m_vecTickedAtOpen)
        ApplyExcludedTicks(CurrentTable(), m_vecItemNames, ticked);
    EndDialog(IDOK);
}

std::vector<CString> ExcludedItemNames(const CTableContent& table)
{
    // With fields A and B, names read X and A, and the present name Y, the result is A, B, X, Y.
    std::vector<CString> names;
    for (const auto& field : table.m_Meta.m_vecFields)
        names.push_back(field.NickName);
    auto addStored = [&names](const std::vector<CString>& stored) {
        for (const CString& name : stored) {
            // Looks through everything gathered so far, so a stored name that repeats a field or
            // an earlier stored name is not listed twice.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    };
    addStored(table.m_vecExceptRead);
    addStored(table.m_vecExcept);
    return names;
}

void ApplyExcludedTicks(CTableContent& table, const std::vector<CString>& items, const std::vector<bool>& ticked)
{
    // Surplus entries in the longer vector are ignored.
    const size_t count = std::min(items.size(), ticked.size());
    auto isTicked = [&](const CString& name) {
        // Two fields may share a name; one ticked item is enough to keep it.
        for (size_t item = 0; item < count; ++item) {
            if (ticked[item] && items[item] == name)
                return true;
        }
        return false;
    };
    // The ticks of the names as read give that list back, its order and
    // repeated names included, after an earlier OK of the run changed it.
    bool asRead = true;
    // asRead survives only if each item's tick agrees with its presence in the names read. With C,
    // A read and items A, B, C, ticking A and C restores C, A instead of listing order.
    for (size_t item = 0; item < count; ++item) {
        const auto& read = table.m_vecExceptRead;
        asRead = asRead && (std::find(read.begin(), read.end(), items[item]) != read.end()) == ticked[item];
    }
    std::vector<CString> names;
    if (asRead) {
        names = table.m_vecExceptRead;
    } else {
        // Existing names go first to keep their order: C, A with B newly ticked becomes C, A, B.
        for (const CString& name : table.m_vecExcept) {
            if (isTicked(name))
                names.push_back(name);
        }
        for (size_t item = 0; item < count; ++item) {
            if (ticked[item] && std::find(names.begin(), names.end(), items[item]) == names.end())
                names.push_back(items[item]);
        }
    }
    table.m_vecExcept = names;
    // Built after the names are assigned, because it is derived from the table.
    table.m_strTableText = ExcludedDisplayText(table);
}
