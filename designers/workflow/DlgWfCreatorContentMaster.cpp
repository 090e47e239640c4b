/*
 * Edits the main table's key fields and two flags on the form in m_pForm. The flags reach the
 * model at each click, while key rows live only in the grid until OnOK rebuilds the key list from
 * them. m_shownPairs holds the keys as they were when the dialog opened, and m_rowPairs links each
 * grid row to one of them or to -1. Deleting a row removes its link but leaves m_shownPairs whole,
 * so the remaining links stay correct.
 */
#include "designers/workflow/DlgWfCreatorContentMaster.h"

#include "designers/workflow/WfCreatorObject.h"
#include "designers/workflow/WfTaskTables.h"
#include "designers/workflow/WorkflowGrid.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using Dlg = CDlgWfCreatorContentMaster;
using DevicesForm::CTable;

namespace {

enum GridColumn : long { ColumnNumber = 0, ColumnKeyField = 1 };

// The hidden move buttons have no handler, but OnInitDialog disables them through GetDlgItem
// without a null test, so they must remain.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"高级设置",
    312,
    220,
    DialogKind::Popup,
    {
        {ControlClass::Button,
         Dlg::IDC_AUTO_UPDATE_KEY,
         L"自动生成主键值",
         {7, 7, 100, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button,
         Dlg::IDC_AUTO_TRACK,
         L"新建或修改时，自动更新CreateId、CreateDate、UpdateId、UpdateDate四个字段",
         {7, 21, 298, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"主键设置", {7, 36, 298, 155}, BS_GROUPBOX},
        {ControlClass::Button, Dlg::IDC_ADD, L"+", {15, 48, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_DELETE, L"-", {35, 48, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_UP, L"↑", {55, 48, 16, 14}, WS_HIDDEN},
        {ControlClass::Button, Dlg::IDC_DOWN, L"↓", {75, 48, 16, 14}, WS_HIDDEN},
        {ControlClass::Static, Dlg::IDC_GRID_PLACE, L"", {15, 66, 282, 120}, WS_HIDDEN},
        {ControlClass::Button, IDOK, L"确定", {200, 199, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {255, 199, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgWfCreatorContentMaster, CDataCacheDialog)
ON_BN_CLICKED(CDlgWfCreatorContentMaster::IDC_ADD, &CDlgWfCreatorContentMaster::OnAdd)
ON_BN_CLICKED(CDlgWfCreatorContentMaster::IDC_DELETE, &CDlgWfCreatorContentMaster::OnDelete)
ON_BN_CLICKED(CDlgWfCreatorContentMaster::IDC_AUTO_UPDATE_KEY, &CDlgWfCreatorContentMaster::OnAutoUpdateKey)
ON_BN_CLICKED(CDlgWfCreatorContentMaster::IDC_AUTO_TRACK, &CDlgWfCreatorContentMaster::OnAutoTrackField)
ON_GRID_EVENT(CDlgWfCreatorContentMaster::IDC_GRID, &CDlgWfCreatorContentMaster::OnGridEvent)
END_MESSAGE_MAP()

CDlgWfCreatorContentMaster::CDlgWfCreatorContentMaster(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgWfCreatorContentMaster::~CDlgWfCreatorContentMaster() = default;

void CDlgWfCreatorContentMaster::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_AUTO_UPDATE_KEY, m_bAutoUpdateKey);
    DDX_Check(dx, IDC_AUTO_TRACK, m_bAutoTrackField);
}

BOOL CDlgWfCreatorContentMaster::OnInitDialog()
{
    const CTable& main = m_pForm->m_MainTable;
    // Loaded before the base call, whose data exchange puts them into the check boxes; nothing
    // later in this function would show them.
    m_bAutoUpdateKey = main.m_bAutoUpdateKey;
    m_bAutoTrackField = main.m_bAutoTrackField;
    CDataCacheDialog::OnInitDialog();
    CreateGridOverPlaceholder(*this, m_grid, IDC_GRID_PLACE, IDC_GRID, {{L"序号", 50}, {L"主键字段", 210}});
    for (int id : {IDC_DELETE, IDC_UP, IDC_DOWN})
        GetDlgItem(id)->EnableWindow(FALSE);
    // A copy is needed because OnOK clears the model's list and then still looks up the original
    // pairs. It must be filled before AppendRow, which reads it by index.
    m_shownPairs = main.m_vecKeyFields;
    for (size_t pair = 0; pair < m_shownPairs.size(); ++pair)
        AppendRow(RowFieldText(main.m_Meta, m_shownPairs[pair].NickName), static_cast<int>(pair));
    return TRUE;
}

// `pair` is an index into m_shownPairs, or -1 for a row with no stored key. The link is pushed in
// step with the grid row, which keeps row r at m_rowPairs[r - 1].
void CDlgWfCreatorContentMaster::AppendRow(const CString& text, int pair)
{
    m_rowPairs.push_back(pair);
    const long row = AppendNumberedRow(m_grid);
    // A key naming no field of the metadata keeps an entry of its own, and
    // so does the one the document stored, for the whole run.
    const DevicesForm::KeyField held = pair >= 0 ? m_shownPairs[static_cast<size_t>(pair)] : DevicesForm::KeyField();
    const CTable& main = m_pForm->m_MainTable;
    m_grid.SetCellList(
        row, ColumnKeyField,
        RowFieldChoices(main.m_Meta, held.NickName, GetWfCreatorObject()->KeyAsRead(main, held).NickName));
    m_grid.SetCellText(row, ColumnKeyField, text);
}

void CDlgWfCreatorContentMaster::OnAdd()
{
    UpdateData(TRUE);
    AppendRow(CString(), -1);
}

void CDlgWfCreatorContentMaster::OnDelete()
{
    if (!ConfirmGridRowDelete(this, m_grid, m_nSelectedRow))
        return;
    // With links {0, 1, 2}, deleting row 2 leaves {0, 2}: the old third row is now row 2 and still
    // finds pair 2. The model's key list is not touched here.
    if (m_nSelectedRow >= 1 && static_cast<size_t>(m_nSelectedRow) <= m_rowPairs.size())
        m_rowPairs.erase(m_rowPairs.begin() + (m_nSelectedRow - 1));
    ForgetCurrentRow(m_grid);
    m_nSelectedRow = 0;
    GetDlgItem(IDC_DELETE)->EnableWindow(FALSE);
}

// A changed cell is not stored here; OnOK reads the cell texts itself.
void CDlgWfCreatorContentMaster::OnGridEvent(long kind, long row, long /*column*/)
{
    if (kind == GRID_EVENT_SELECT) {
        m_nSelectedRow = row;
        GetDlgItem(IDC_DELETE)->EnableWindow(row > 0);
    } else if (kind == GRID_EVENT_VALUE_CHANGED) {
        UpdateData(TRUE);
    }
}

void CDlgWfCreatorContentMaster::OnAutoUpdateKey()
{
    UpdateData(TRUE);
    m_pForm->m_MainTable.m_bAutoUpdateKey = m_bAutoUpdateKey != FALSE;
}

void CDlgWfCreatorContentMaster::OnAutoTrackField()
{
    UpdateData(TRUE);
    m_pForm->m_MainTable.m_bAutoTrackField = m_bAutoTrackField != FALSE;
}

void CDlgWfCreatorContentMaster::OnOK()
{
    CTable& main = m_pForm->m_MainTable;
    // The list is built afresh on each attempt. A refusal below leaves it partly filled, and the
    // next OK starts again from the grid.
    main.m_vecKeyFields.clear();
    // Row 0 is the header, so data starts at 1.
    for (long row = 1; row < m_grid.GetRowCount(); ++row) {
        const CString text = m_grid.GetCellText(row, ColumnKeyField);
        if (text.IsEmpty()) {
            SystemMessageBox(this, L"主键字段值不能为空！", MB_OK | MB_ICONWARNING);
            return;
        }
        // A row keeps the key it was filled from, as it was while it still
        // shows that key's field; a row the user added names a new key,
        // whose parameter is the key field itself unless a key read names
        // that field.
        const size_t index = static_cast<size_t>(row - 1);
        const int from = index < m_rowPairs.size() ? m_rowPairs[index] : -1;
        const DevicesForm::KeyField shown =
            from >= 0 ? m_shownPairs[static_cast<size_t>(from)] : DevicesForm::KeyField();
        const CString nick = ChosenRowField(main.m_Meta, shown.NickName, text);
        const DevicesForm::KeyField key = GetWfCreatorObject()->NamedMainKey(main, shown, nick);
        // Compares the resolved field names, not the texts shown, with the keys accepted so far.
        // For rows A, B, A the third is refused after two have been stored.
        for (const auto& pair : main.m_vecKeyFields) {
            if (pair.NickName == key.NickName) {
                SystemMessageBox(this, L"主键字段不能相同！", MB_OK | MB_ICONWARNING);
                return;
            }
        }
        main.m_vecKeyFields.push_back(key);
    }
    // Reached with an empty list only when the grid has no data rows, since an empty cell has
    // already been refused above.
    if (main.m_vecKeyFields.empty()) {
        SystemMessageBox(this, L"主键不能为空！", MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}
