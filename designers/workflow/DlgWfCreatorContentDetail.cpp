/*
 * Edits the detail tables of the form held in m_pForm: the list on the left picks one table, and
 * the check boxes and key grid on the right show that table. The handlers reach it through
 * CurrentTable(), which turns m_nCurrentIndex into a table, and change it through
 * SetCurrentTable(), which keeps the dialog's index and the model's index equal. Edits go into the
 * model as they are made, so OnOK has nothing to collect and only checks the key lists. Grid row r
 * stands for key pair r - 1, with row 0 as the header, so code that adds or removes a pair must do
 * the same to the grid.
 */
#include "designers/workflow/DlgWfCreatorContentDetail.h"

#include <utility>

#include "designers/workflow/WfCreatorChecks.h"
#include "designers/workflow/WfCreatorObject.h"
#include "designers/workflow/WfTaskShared.h"
#include "designers/workflow/WfTaskTables.h"
#include "designers/workflow/WorkflowGrid.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using Dlg = CDlgWfCreatorContentDetail;
using DevicesForm::CTableDetail;

namespace {

// The values are positions in the column list that OnInitDialog gives to
// CreateGridOverPlaceholder; the two must change together.
enum GridColumn : long { ColumnNumber = 0, ColumnKeyField = 1, ColumnParamName = 2 };

// The two key-move buttons are hidden but must stay in the template, because OnInitDialog and
// EnableKeyMoves fetch them with GetDlgItem and use the result unchecked. The hidden static
// control only reserves the rectangle in which the grid is created.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"从表设置",
    468,
    260,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_STATIC, L"元数据", {7, 7, 150, 225}, BS_GROUPBOX},
        {ControlClass::Button, Dlg::IDC_ADD_TABLE, L"+", {15, 19, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_DELETE_TABLE, L"-", {35, 19, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_TABLE_UP, L"↑", {55, 19, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_TABLE_DOWN, L"↓", {75, 19, 16, 14}, WS_TABSTOP},
        {ControlClass::ListView,
         Dlg::IDC_TABLES,
         L"",
         {15, 37, 135, 188},
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {ControlClass::Button,
         Dlg::IDC_AUTO_UPDATE_KEY,
         L"自动生成主键值",
         {165, 7, 100, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button,
         Dlg::IDC_AUTO_TRACK,
         L"新建或修改时，自动更新CreateId、CreateDate、UpdateId、UpdateDate四个字段",
         {165, 21, 298, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"主键设置", {165, 36, 296, 196}, BS_GROUPBOX},
        {ControlClass::Button, Dlg::IDC_ADD_KEY, L"+", {173, 48, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_DELETE_KEY, L"-", {193, 48, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_KEY_UP, L"↑", {213, 48, 16, 14}, WS_HIDDEN},
        {ControlClass::Button, Dlg::IDC_KEY_DOWN, L"↓", {233, 48, 16, 14}, WS_HIDDEN},
        {ControlClass::Static, Dlg::IDC_GRID_PLACE, L"", {173, 66, 280, 160}, WS_HIDDEN},
        {ControlClass::Button, IDOK, L"确定", {356, 239, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {411, 239, 50, 14}, WS_TABSTOP},
    }};
// Must stay below kTemplate: objects of one source file are initialised in the order they are
// written, and this one takes the template as its argument.
const DialogTemplateRegistration kRegistration(kTemplate);

// The dialog's text of a key-list problem, with the table's caption for %s.
const wchar_t* DetailDialogText(KeyListProblem problem)
{
    switch (problem) {
    case KeyListProblem::Empty:
        return L"从表元数据%s的主键不能为空！";
    case KeyListProblem::EmptyKeyField:
        return L"从表元数据%s的主键字段不能为空！";
    case KeyListProblem::EmptyParamName:
        return L"从表元数据%s的参数名称不能为空！";
    case KeyListProblem::SameKeyField:
        return L"从表元数据%s的主键字段不能相同！";
    case KeyListProblem::None:
        break;
    }
    // Null tells OnOK that the key list has no problem and that it can go on to the next table.
    return nullptr;
}

} // namespace

// The table list is served by two notifications: NM_CLICK also covers clicks beside the items,
// while LVN_ITEMCHANGED covers selection changes made without the mouse, such as with the arrow
// keys.
BEGIN_MESSAGE_MAP(CDlgWfCreatorContentDetail, CDataCacheDialog)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_ADD_TABLE, &CDlgWfCreatorContentDetail::OnAddTable)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_DELETE_TABLE, &CDlgWfCreatorContentDetail::OnDeleteTable)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_TABLE_UP, &CDlgWfCreatorContentDetail::OnTableUp)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_TABLE_DOWN, &CDlgWfCreatorContentDetail::OnTableDown)
ON_NOTIFY(NM_CLICK, CDlgWfCreatorContentDetail::IDC_TABLES, &CDlgWfCreatorContentDetail::OnTableClick)
ON_NOTIFY(LVN_ITEMCHANGED, CDlgWfCreatorContentDetail::IDC_TABLES, &CDlgWfCreatorContentDetail::OnTableSelected)
ON_NOTIFY(NM_CUSTOMDRAW, CDlgWfCreatorContentDetail::IDC_TABLES, &CDlgWfCreatorContentDetail::OnTableCustomDraw)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_AUTO_UPDATE_KEY, &CDlgWfCreatorContentDetail::OnAutoUpdateKey)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_AUTO_TRACK, &CDlgWfCreatorContentDetail::OnAutoTrackField)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_ADD_KEY, &CDlgWfCreatorContentDetail::OnAddKey)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_DELETE_KEY, &CDlgWfCreatorContentDetail::OnDeleteKey)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_KEY_UP, &CDlgWfCreatorContentDetail::OnKeyMoveNothing)
ON_BN_CLICKED(CDlgWfCreatorContentDetail::IDC_KEY_DOWN, &CDlgWfCreatorContentDetail::OnKeyMoveNothing)
ON_GRID_EVENT(CDlgWfCreatorContentDetail::IDC_GRID, &CDlgWfCreatorContentDetail::OnGridEvent)
END_MESSAGE_MAP()

CDlgWfCreatorContentDetail::CDlgWfCreatorContentDetail(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgWfCreatorContentDetail::~CDlgWfCreatorContentDetail() = default;

// The two flags travel only between the check boxes and the dialog's members here. Copying them to
// the model is left to the click handlers, since the same two boxes serve whichever table is
// current.
void CDlgWfCreatorContentDetail::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TABLES, m_listTables);
    DDX_Check(dx, IDC_AUTO_UPDATE_KEY, m_bAutoUpdateKey);
    DDX_Check(dx, IDC_AUTO_TRACK, m_bAutoTrackField);
}

BOOL CDlgWfCreatorContentDetail::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // Bound before any handler can run, because OnAddTable relies on m_control to put the new
    // table into this form.
    m_control.Bind(m_pForm);
    m_listTables.SetExtendedStyle(m_listTables.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_listTables.InsertColumn(0, L"元数据", LVCFMT_LEFT, 140);
    // The grid has to exist before UpdateControls runs, which clears it and enables it by its id.
    CreateGridOverPlaceholder(*this, m_grid, IDC_GRID_PLACE, IDC_GRID,
                              {{L"序号", 35}, {L"主键字段", 180}, {L"参数名称", 180}});
    // These start disabled because nothing is chosen yet. UpdateControls and FillGrid enable the
    // table buttons again where the list allows it; the key buttons wait for a row to be selected
    // in the grid.
    for (int id : {IDC_DELETE_KEY, IDC_KEY_UP, IDC_KEY_DOWN, IDC_DELETE_TABLE, IDC_TABLE_UP, IDC_TABLE_DOWN})
        GetDlgItem(id)->EnableWindow(FALSE);
    UpdateControls();
    return TRUE;
}

// Returns null when the index names no table, which is the normal state of an empty list with
// index 0. The pointer goes straight into the vector, so it must not be kept across an insertion,
// removal or swap of tables. Metadata is filled in on each call, so callers can use m_Meta at
// once.
CTableDetail* CDlgWfCreatorContentDetail::CurrentTable()
{
    auto& tables = m_pForm->m_vecDetailTables;
    if (m_nCurrentIndex < 0 || m_nCurrentIndex >= static_cast<int>(tables.size()))
        return nullptr;
    CTableDetail& table = tables[static_cast<size_t>(m_nCurrentIndex)];
    GetWfCreatorObject()->FillReadMetadata(table);
    return &table;
}

void CDlgWfCreatorContentDetail::SetCurrentTable(int index)
{
    // A row chosen in another table's grid names nothing in this one.
    if (index != m_nCurrentIndex)
        m_nSelectedRow = 0;
    // The index is stored without a range check; CurrentTable() does the checking when the index
    // is used.
    m_nCurrentIndex = index;
    m_pForm->m_nCurrentIndex = index;
}

void CDlgWfCreatorContentDetail::UpdateControls()
{
    // Emptying, filling and selecting in the list raise LVN_ITEMCHANGED just as the user does.
    // While this is set, OnTableSelected hands it on so that those changes are not taken for a
    // choice. Both ways out of the function have to clear it.
    m_bFilling = true;
    m_listTables.DeleteAllItems();
    m_grid.ClearRows();
    m_grid.Invalidate();
    m_nSelectedRow = 0;
    const auto& tables = m_pForm->m_vecDetailTables;
    for (size_t index = 0; index < tables.size(); ++index)
        m_listTables.InsertItem(static_cast<int>(index), tables[index].m_Meta.m_strCaption);
    const bool any = !tables.empty();
    for (int id : {IDC_DELETE_TABLE, IDC_AUTO_UPDATE_KEY, IDC_AUTO_TRACK, IDC_ADD_KEY, IDC_GRID})
        GetDlgItem(id)->EnableWindow(any);
    GetDlgItem(IDC_DELETE_KEY)->EnableWindow(FALSE);
    // FillGrid normally sets the two move buttons, but it is not reached without a table, so they
    // are switched off here.
    if (!any) {
        GetDlgItem(IDC_TABLE_UP)->EnableWindow(FALSE);
        GetDlgItem(IDC_TABLE_DOWN)->EnableWindow(FALSE);
        m_bFilling = false;
        return;
    }
    // The index is often unchanged at this point; the call still matters because it copies the
    // index into the model.
    SetCurrentTable(m_nCurrentIndex);
    SelectTableListRow(m_listTables, m_nCurrentIndex);
    m_bFilling = false;
    FillGrid();
}

// Loads the current table into the right-hand side: flags into the members, one grid row for each
// key pair, then the state of the move buttons. Without a current table it leaves the controls as
// they are.
void CDlgWfCreatorContentDetail::FillGrid()
{
    const CTableDetail* table = CurrentTable();
    if (!table)
        return;
    m_bAutoUpdateKey = table->m_bAutoUpdateKey;
    m_bAutoTrackField = table->m_bAutoTrackField;
    // A resolver of a kind without the flags has none to show or change.
    const bool flags = GetWfCreatorObject()->HoldsResolverFlags(*table);
    GetDlgItem(IDC_AUTO_UPDATE_KEY)->EnableWindow(flags);
    GetDlgItem(IDC_AUTO_TRACK)->EnableWindow(flags);
    m_grid.ClearRows();
    const DevicesForm::CTableMeta& main = m_pForm->m_MainTable.m_Meta;
    // The two names of a pair belong to different tables: the key field is looked up in the detail
    // table's metadata, the parameter in the main table's. The names as held are passed along with
    // the display texts so that the cell lists can include them.
    for (const DevicesForm::KeyField& key : table->m_vecKeyFields)
        AppendKeyRow(RowFieldText(table->m_Meta, key.NickName), RowFieldText(main, key.ParamName), key.NickName,
                     key.ParamName, GetWfCreatorObject()->KeyAsRead(*table, key));
    // With three tables, index 0 gives up off and down on (0 + 1 < 3), while index 2 gives up on
    // and down off (2 + 1 is not below 3).
    GetDlgItem(IDC_TABLE_UP)->EnableWindow(m_nCurrentIndex != 0);
    GetDlgItem(IDC_TABLE_DOWN)->EnableWindow(m_nCurrentIndex + 1 < static_cast<int>(m_pForm->m_vecDetailTables.size()));
    // Moves the flags loaded above into the check boxes. An UpdateData(TRUE) between the two steps
    // would overwrite them with the ticks of the table shown before.
    UpdateData(FALSE);
}

// Adds only the grid row; the caller looks after the matching entry in m_vecKeyFields. A current
// table must exist, since the pointer is used without a test.
void CDlgWfCreatorContentDetail::AppendKeyRow(const CString& keyField, const CString& paramName, const CString& heldKey,
                                              const CString& heldParam, const DevicesForm::KeyField& read)
{
    const CTableDetail* table = CurrentTable();
    const long row = AppendNumberedRow(m_grid);
    // A stored key or parameter no field has keeps an entry of its own.
    m_grid.SetCellList(row, ColumnKeyField, RowFieldChoices(table->m_Meta, heldKey, read.NickName));
    m_grid.SetCellText(row, ColumnKeyField, keyField);
    m_grid.SetCellList(row, ColumnParamName, RowFieldChoices(m_pForm->m_MainTable.m_Meta, heldParam, read.ParamName));
    m_grid.SetCellText(row, ColumnParamName, paramName);
}

void CDlgWfCreatorContentDetail::OnAddTable()
{
    CString id;
    CString name;
    CString error;
    // A failure with no error text ends silently; only one that brings a text is shown.
    if (!m_control.SelectDetailMetaData(this, id, name, error)) {
        if (!error.IsEmpty())
            SystemMessageBox(this, error, MB_OK | MB_ICONINFORMATION);
        return;
    }
    UpdateData(TRUE);
    // The list has not been refilled yet, so its count is the index of the table just added: with
    // two tables listed, the new one is index 2.
    SetCurrentTable(m_listTables.GetItemCount());
    UpdateControls();
    CTableDetail& table = m_pForm->m_vecDetailTables.back();
    CString keyNick;
    CString keyDisplay;
    // The first field marked as a key becomes the proposed key field. If none is marked, both
    // strings stay empty and the user has to choose.
    for (const DevicesForm::CFieldItem& field : table.m_Meta.m_vecFields) {
        if (field.IsKey) {
            keyNick = field.NickName;
            keyDisplay = field.DisplayName;
            break;
        }
    }
    // UpdateControls has already drawn the grid without this pair, so its row is appended by hand
    // below. The parameter starts empty.
    table.m_vecKeyFields.emplace_back(keyNick, CString());
    AppendKeyRow(keyDisplay, CString());
}

void CDlgWfCreatorContentDetail::OnDeleteTable()
{
    if (SystemMessageBox(this, L"删除时将连同该对象的相关设置一并删除，确定要删除该对象吗？",
                         MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    UpdateData(TRUE);
    auto& tables = m_pForm->m_vecDetailTables;
    if (!CurrentTable())
        return;
    // Found before the erase changes the size. Of three tables, deleting index 2 moves the current
    // index to 1; deleting index 0 leaves it at 0, which then names the following table.
    const bool last = m_nCurrentIndex + 1 == static_cast<int>(tables.size());
    tables.erase(tables.begin() + m_nCurrentIndex);
    // The index can stay the same while the table behind it changes, a case in which
    // SetCurrentTable would not forget the row.
    m_nSelectedRow = 0;
    if (last)
        SetCurrentTable(m_nCurrentIndex > 0 ? m_nCurrentIndex - 1 : 0);
    UpdateControls();
}

// Swaps the current table with its neighbour and follows it, so repeated presses carry the same
// table along. From index 1, an offset of -1 swaps entries 1 and 0 and makes 0 current. A target
// outside the list changes nothing.
void CDlgWfCreatorContentDetail::MoveCurrentTable(int offset)
{
    UpdateData(TRUE);
    auto& tables = m_pForm->m_vecDetailTables;
    const int other = m_nCurrentIndex + offset;
    if (!CurrentTable() || other < 0 || other >= static_cast<int>(tables.size()))
        return;
    std::swap(tables[static_cast<size_t>(m_nCurrentIndex)], tables[static_cast<size_t>(other)]);
    SetCurrentTable(other);
    UpdateControls();
}

void CDlgWfCreatorContentDetail::OnTableUp()
{
    MoveCurrentTable(-1);
}

void CDlgWfCreatorContentDetail::OnTableDown()
{
    MoveCurrentTable(1);
}

void CDlgWfCreatorContentDetail::OnTableClick(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    const int item = m_listTables.GetNextItem(-1, LVNI_SELECTED);
    if (item < 0) {
        // A click beside the items keeps the current table selected.
        if (CurrentTable())
            SelectTableListRow(m_listTables, m_nCurrentIndex);
        return;
    }
    SetCurrentTable(item);
    // FillGrid rebuilds the rows, so no key is chosen until the grid reports a new selection.
    GetDlgItem(IDC_DELETE_KEY)->EnableWindow(FALSE);
    FillGrid();
}

void CDlgWfCreatorContentDetail::OnTableSelected(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // Goes in as the current index and comes back as the chosen row when the helper accepts the
    // change.
    int row = m_nCurrentIndex;
    if (!TakeTableListSelection(m_listTables, header, m_bFilling, row))
        return;
    SetCurrentTable(row);
    GetDlgItem(IDC_DELETE_KEY)->EnableWindow(FALSE);
    FillGrid();
}

void CDlgWfCreatorContentDetail::OnTableCustomDraw(NMHDR* header, LRESULT* result)
{
    DrawTableListRow(m_listTables, header, result);
}

// UpdateData(TRUE) reads both boxes, but only the clicked flag is written to the table. The other
// handler works the same way for its own flag.
void CDlgWfCreatorContentDetail::OnAutoUpdateKey()
{
    UpdateData(TRUE);
    if (CTableDetail* table = CurrentTable())
        table->m_bAutoUpdateKey = m_bAutoUpdateKey != FALSE;
}

void CDlgWfCreatorContentDetail::OnAutoTrackField()
{
    UpdateData(TRUE);
    if (CTableDetail* table = CurrentTable())
        table->m_bAutoTrackField = m_bAutoTrackField != FALSE;
}

void CDlgWfCreatorContentDetail::OnAddKey()
{
    UpdateData(TRUE);
    CTableDetail* table = CurrentTable();
    if (!table)
        return;
    // An empty pair goes in together with the empty row, so that StoreKeyRow finds an entry to
    // fill once the user picks values.
    table->m_vecKeyFields.emplace_back(CString(), CString());
    AppendKeyRow(CString(), CString());
}

void CDlgWfCreatorContentDetail::OnDeleteKey()
{
    if (!ConfirmGridRowDelete(this, m_grid, m_nSelectedRow))
        return;
    UpdateData(TRUE);
    if (CTableDetail* table = CurrentTable()) {
        // Row 2 gives pair 1. With no row chosen, 0 - 1 wraps to the largest size_t and fails the
        // comparison below, so nothing is erased.
        const size_t pair = static_cast<size_t>(m_nSelectedRow - 1);
        if (pair < table->m_vecKeyFields.size())
            table->m_vecKeyFields.erase(table->m_vecKeyFields.begin() + static_cast<std::ptrdiff_t>(pair));
    }
    ForgetCurrentRow(m_grid);
    m_nSelectedRow = 0;
    // Row 0 switches off all three key buttons.
    EnableKeyMoves(m_nSelectedRow);
}

// With a header and three keys the row count is 4 and the last row is 3. Row 1 allows delete and
// down, row 3 allows delete and up, and row 0, the header or no choice, allows none.
void CDlgWfCreatorContentDetail::EnableKeyMoves(long row)
{
    const long last = m_grid.GetRowCount() - 1;
    GetDlgItem(IDC_DELETE_KEY)->EnableWindow(row >= 1);
    GetDlgItem(IDC_KEY_UP)->EnableWindow(row > 1);
    GetDlgItem(IDC_KEY_DOWN)->EnableWindow(row >= 1 && row != last);
}

void CDlgWfCreatorContentDetail::OnGridEvent(long kind, long row, long /*column*/)
{
    switch (kind) {
    case GRID_EVENT_SELECT:
        EnableKeyMoves(row);
        m_nSelectedRow = row;
        break;
    // Both kinds of change write the row to the model straight away. OnOK depends on this, because
    // it checks the model and does not read the grid.
    case GRID_EVENT_VALUE_CHANGED:
        UpdateData(TRUE);
        StoreKeyRow(row);
        break;
    case GRID_EVENT_EDIT_ENDED:
        StoreKeyRow(row);
        break;
    default:
        break;
    }
}

void CDlgWfCreatorContentDetail::StoreKeyRow(long row)
{
    CTableDetail* table = CurrentTable();
    // Rejects the header row and rows without a pair; with two pairs, only rows 1 and 2 pass.
    if (!table || row < 1 || static_cast<size_t>(row) > table->m_vecKeyFields.size())
        return;
    // Each cell keeps the field its pair holds while it still shows it.
    DevicesForm::KeyField& key = table->m_vecKeyFields[static_cast<size_t>(row - 1)];
    key.NickName = ChosenRowField(table->m_Meta, key.NickName, m_grid.GetCellText(row, ColumnKeyField));
    key.ParamName =
        ChosenRowField(m_pForm->m_MainTable.m_Meta, key.ParamName, m_grid.GetCellText(row, ColumnParamName));
}

// Stops at the first table with a key problem and makes it current, so that UpdateControls shows
// the table the message names. The dialog stays open until every table passes; an empty table list
// passes too.
void CDlgWfCreatorContentDetail::OnOK()
{
    auto& tables = m_pForm->m_vecDetailTables;
    for (size_t index = 0; index < tables.size(); ++index) {
        const CTableDetail& table = tables[index];
        const wchar_t* problem = DetailDialogText(FindKeyListProblem(table.m_vecKeyFields));
        if (!problem)
            continue;
        SetCurrentTable(static_cast<int>(index));
        CString message;
        message.Format(problem, table.m_Meta.m_strCaption.GetString());
        SystemMessageBox(this, message, MB_OK | MB_ICONWARNING);
        UpdateControls();
        return;
    }
    EndDialog(IDOK);
}
