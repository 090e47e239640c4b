#include "designers/workflow/DlgWfContentExcept.h"

#include <algorithm>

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

BOOL CDlgWfContentExcept::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    const CTableContent& table = CurrentTable();
    for (const auto& field : table.m_Meta.m_vecFields) {
        const int item = m_listFields.AddString(field.DisplayName);
        const bool excluded =
            std::find(table.m_vecExcept.begin(), table.m_vecExcept.end(), field.NickName) != table.m_vecExcept.end();
        m_listFields.SetCheck(item, excluded ? BST_CHECKED : BST_UNCHECKED);
    }
    UpdateControls();
    return TRUE;
}

void CDlgWfContentExcept::OnOK()
{
    std::vector<bool> ticked;
    for (int i = 0; i < m_listFields.GetCount(); ++i)
        ticked.push_back(m_listFields.GetCheck(i) == BST_CHECKED);
    StoreExcludedFields(CurrentTable(), ticked);
    EndDialog(IDOK);
}

void StoreExcludedFields(CTableContent& table, const std::vector<bool>& ticked)
{
    table.m_vecExcept.clear();
    CString text;
    const size_t count = std::min(ticked.size(), table.m_Meta.m_vecFields.size());
    for (size_t i = 0; i < count; ++i) {
        if (!ticked[i])
            continue;
        table.m_vecExcept.push_back(table.m_Meta.m_vecFields[i].NickName);
        text += table.m_Meta.m_vecFields[i].DisplayName + L",";
    }
    if (!text.IsEmpty())
        text.Delete(text.GetLength() - 1);
    table.m_strTableText = text;
}
