#include "designers/workflow/DlgWfContentExcept.h"

#include <algorithm>

#include "designers/workflow/WfTaskTables.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using DevicesForm::CTableContent;

namespace {

using Dlg = CDlgWfContentExcept;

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

CTableContent& CDlgWfContentExcept::CurrentTable()
{
    if (m_bBusinessTable)
        return m_pForm->GetCurrentProcessTable();
    return m_pForm->GetContentTable(static_cast<unsigned>(m_pForm->m_nCurrentIndex));
}

namespace {

// Whether each field of the table's metadata is among the names.
std::vector<bool> TicksOf(const CTableContent& table, const std::vector<CString>& names)
{
    std::vector<bool> ticks;
    for (const auto& field : table.m_Meta.m_vecFields)
        ticks.push_back(std::find(names.begin(), names.end(), field.NickName) != names.end());
    return ticks;
}

} // namespace

BOOL CDlgWfContentExcept::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    const CTableContent& table = CurrentTable();
    // Without the table's fields (its metadata could not be fetched) the
    // names stored are what there is to show, and to keep.
    m_bFieldItems = !table.m_Meta.m_vecFields.empty();
    m_vecTickedAtOpen.clear();
    auto add = [this](const CString& text, bool excluded) {
        const int item = m_listFields.AddString(text);
        m_listFields.SetCheck(item, excluded ? BST_CHECKED : BST_UNCHECKED);
        m_vecTickedAtOpen.push_back(excluded);
    };
    if (m_bFieldItems) {
        const std::vector<bool> ticks = TicksOf(table, table.m_vecExcept);
        for (size_t field = 0; field < ticks.size(); ++field)
            add(table.m_Meta.m_vecFields[field].DisplayName, ticks[field]);
    } else {
        for (const CString& name : table.m_vecExcept)
            add(name, true);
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
        ApplyExcludedTicks(CurrentTable(), ticked, m_bFieldItems);
    EndDialog(IDOK);
}

void ApplyExcludedTicks(CTableContent& table, const std::vector<bool>& ticked, bool fieldItems)
{
    std::vector<CString> names;
    auto isTicked = [&ticked](size_t item) { return item < ticked.size() && ticked[item]; };
    // The ticks the list as read shows give that list back, its order and
    // names no field has included, after an earlier OK of the run changed it.
    if (fieldItems && ticked == TicksOf(table, table.m_vecExceptRead)) {
        names = table.m_vecExceptRead;
    } else if (!fieldItems) {
        for (size_t item = 0; item < table.m_vecExcept.size(); ++item) {
            if (isTicked(item))
                names.push_back(table.m_vecExcept[item]);
        }
    } else {
        const auto& fields = table.m_Meta.m_vecFields;
        for (const CString& name : table.m_vecExcept) {
            bool kept = false;
            for (size_t field = 0; field < fields.size(); ++field)
                kept = kept || (fields[field].NickName == name && isTicked(field));
            if (kept)
                names.push_back(name);
        }
        for (size_t field = 0; field < fields.size(); ++field) {
            if (isTicked(field) && std::find(names.begin(), names.end(), fields[field].NickName) == names.end())
                names.push_back(fields[field].NickName);
        }
    }
    table.m_vecExcept = names;
    table.m_strTableText = ExcludedDisplayText(table);
}
