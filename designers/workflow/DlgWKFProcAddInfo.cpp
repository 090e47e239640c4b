/*
 * Edits the form's added-info tables and the association values of the selected one, directly in
 * m_pForm. The list and the grid are only views: a handler changes the form's vectors, then either
 * Refresh rebuilds both views or a value edit updates just the grid, and MarkModified follows a
 * change. m_nSelected is the index that ties the list row, the vector entry and the form's current
 * index together. The constructor passes no form, so m_pForm must be set before OnInitDialog,
 * which already reads it.
 */
#include "designers/workflow/DlgWKFProcAddInfo.h"

#include "designers/common/RowField.h"
#include "designers/workflow/DlgWKFProcAdvDef.h"
#include "designers/workflow/WfTaskShared.h"
#include "designers/workflow/WfTaskTables.h"
#include "designers/workflow/WfValueGrid.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using DevicesForm::CTableProcAddedInfo;

namespace {

using Dlg = CDlgWKFProcAddInfo;

// The buttons that act on an existing table or value start disabled. IDC_GRID_PLACE is an empty
// static that only reserves the rectangle in which OnInitDialog creates the grid.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"",
    360,
    230,
    DialogKind::Child,
    {
        {ControlClass::Button, IDC_STATIC, L"元数据", {8, 8, 122, 216}, BS_GROUPBOX},
        {ControlClass::ListView,
         Dlg::IDC_TABLES,
         L"",
         {14, 20, 110, 180},
         WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_ADD, L"+", {14, 204, 25, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_REMOVE, L"-", {42, 204, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_UP, L"↑", {70, 204, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_DOWN, L"↓", {98, 204, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_VALUES_GROUP, L"关联信息设置", {138, 8, 214, 216}, BS_GROUPBOX},
        {ControlClass::Button, Dlg::IDC_ADD_VALUE, L"+", {144, 20, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_REMOVE_VALUES, L"-", {172, 20, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_VALUE_UP, L"↑", {200, 20, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_VALUE_DOWN, L"↓", {228, 20, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Static, Dlg::IDC_GRID_PLACE, L"", {144, 38, 202, 180}},
    }};
// Must stay below kTemplate: objects of one source file are initialized in the order they are
// defined, and this one takes the template while it is constructed.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

// Stops at the first table without values, so the user sees one message however many tables lack
// them. A form without added-info tables passes.
bool CheckAddedInfoValues(CWnd* owner, const DevicesForm::CDevicesForm& form)
{
    for (const CTableProcAddedInfo& table : form.m_vecAddedInfoTables) {
        if (table.m_vecAssociationValues.empty()) {
            SystemMessageBox(owner, L"选择了元数据，至少要设置一个关联信息！", MB_ICONERROR);
            return false;
        }
    }
    return true;
}

BEGIN_MESSAGE_MAP(CDlgWKFProcAddInfo, CDataCacheDialog)
ON_BN_CLICKED(IDC_ADD, &CDlgWKFProcAddInfo::OnAdd)
ON_BN_CLICKED(IDC_REMOVE, &CDlgWKFProcAddInfo::OnRemove)
ON_BN_CLICKED(IDC_UP, &CDlgWKFProcAddInfo::OnUp)
ON_BN_CLICKED(IDC_DOWN, &CDlgWKFProcAddInfo::OnDown)
ON_BN_CLICKED(IDC_ADD_VALUE, &CDlgWKFProcAddInfo::OnAddValue)
ON_BN_CLICKED(IDC_REMOVE_VALUES, &CDlgWKFProcAddInfo::OnRemoveValues)
ON_BN_CLICKED(IDC_VALUE_UP, &CDlgWKFProcAddInfo::OnValueUp)
ON_BN_CLICKED(IDC_VALUE_DOWN, &CDlgWKFProcAddInfo::OnValueDown)
ON_NOTIFY(NM_CLICK, IDC_TABLES, &CDlgWKFProcAddInfo::OnTablesClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_TABLES, &CDlgWKFProcAddInfo::OnTablesSelected)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_TABLES, &CDlgWKFProcAddInfo::OnTablesCustomDraw)
ON_GRID_EVENT(IDC_VALUES, &CDlgWKFProcAddInfo::OnGridEvent)
END_MESSAGE_MAP()

CDlgWKFProcAddInfo::CDlgWKFProcAddInfo() : CDataCacheDialog(IDD, nullptr) {}

void CDlgWKFProcAddInfo::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TABLES, m_listTables);
}

BOOL CDlgWKFProcAddInfo::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // OnAdd adds its tables through this helper, so it has to work on the same form as the dialog.
    m_control.m_pForm = m_pForm;
    for (int id : {IDC_REMOVE, IDC_UP, IDC_DOWN, IDC_ADD_VALUE, IDC_REMOVE_VALUES, IDC_VALUE_UP, IDC_VALUE_DOWN})
        GetDlgItem(id)->EnableWindow(FALSE);
    m_listTables.SetExtendedStyle(m_listTables.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_listTables.InsertColumn(0, L"元数据", LVCFMT_LEFT, 140);
    CRect place;
    // The window rectangle comes in screen coordinates, while a child window is placed in its
    // parent's client coordinates.
    GetDlgItem(IDC_GRID_PLACE)->GetWindowRect(&place);
    ScreenToClient(&place);
    // The column order is fixed by OnGridEvent, which rewrites cell 1 as the field name and cell 2
    // as the value.
    const CString headers[4] = {LoadResString(IDS_ADDED_COLUMN_NUMBER), LoadResString(IDS_ADDED_COLUMN_FIELD_NAME),
                                LoadResString(IDS_ADDED_COLUMN_FIELD_VALUE), LoadResString(IDS_ADDED_COLUMN_OPERATION)};
    CreateValueGrid(m_grid, this, IDC_VALUES, place, headers, {1, 2, 2, 1}, 6);
    GetDlgItem(IDC_GRID_PLACE)->ShowWindow(SW_HIDE);
    // Comes after the grid's creation because it also enables or disables the grid window.
    SetButtonStates();
    EnableTabTexture(this);
    return TRUE;
}

// The result points into the form's vector and may be null. Fetch it again after anything that
// changes the vector or copies another form over this one.
CTableProcAddedInfo* CDlgWKFProcAddInfo::SelectedTable()
{
    return EntryAt(m_pForm->m_vecAddedInfoTables, m_nSelected);
}

void CDlgWKFProcAddInfo::Refresh()
{
    // Clearing, filling and selecting send notifications while the list is half built. The flag
    // lets the click and selection handlers tell these from the user's own actions.
    m_bRefreshing = true;
    m_listTables.DeleteAllItems();
    const auto& tables = m_pForm->m_vecAddedInfoTables;
    for (size_t i = 0; i < tables.size(); ++i)
        m_listTables.InsertItem(static_cast<int>(i), tables[i].m_Meta.m_strCaption);
    if (SelectedTable())
        SelectTableListRow(m_listTables, m_nSelected);
    // Runs even when no table is selected, since the grid must then lose the rows of the previous
    // one.
    ShowSelectedTable();
    m_bRefreshing = false;
}

void CDlgWKFProcAddInfo::ShowSelectedTable()
{
    // The value editor receives the whole form, not a table, so the form itself has to carry the
    // selected index.
    m_pForm->m_nCurrentIndex = m_nSelected;
    m_grid.ClearRows();
    if (const CTableProcAddedInfo* table = SelectedTable())
        RefillValueGrid(m_grid, table->m_Meta, table->m_vecAssociationValues);
    SetButtonStates();
}

void CDlgWKFProcAddInfo::SetButtonStates()
{
    const int count = static_cast<int>(m_pForm->m_vecAddedInfoTables.size());
    const bool hasRows = count > 0;
    GetDlgItem(IDC_REMOVE)->EnableWindow(hasRows);
    // With three tables, index 0 allows only down (0 < 2), index 1 allows both and index 2 allows
    // only up.
    GetDlgItem(IDC_UP)->EnableWindow(hasRows && m_nSelected > 0);
    GetDlgItem(IDC_DOWN)->EnableWindow(hasRows && m_nSelected < count - 1);
    GetDlgItem(IDC_ADD_VALUE)->EnableWindow(hasRows);
    m_grid.EnableWindow(hasRows);
    // These three buttons depend on the grid row as well, so they are only switched off here;
    // OnGridEvent switches them on.
    if (!hasRows) {
        GetDlgItem(IDC_REMOVE_VALUES)->EnableWindow(FALSE);
        EnableValueMoves(false);
    }
}

void CDlgWKFProcAddInfo::EnableValueMoves(bool enable)
{
    GetDlgItem(IDC_VALUE_UP)->EnableWindow(enable);
    GetDlgItem(IDC_VALUE_DOWN)->EnableWindow(enable);
}

void CDlgWKFProcAddInfo::OnAdd()
{
    if (!AddTableThrough(this, m_control, false))
        return;
    // The selected index is left alone: while it is still the initial 0, the first table added
    // becomes the selected one.
    Refresh();
    MarkModified(TRUE, TRUE);
}

void CDlgWKFProcAddInfo::OnRemove()
{
    if (!SelectedTable())
        return;
    if (!ConfirmTableRemoval(this, MB_ICONEXCLAMATION))
        return;
    // The returned index replaces the old one before Refresh, which selects the row and fills the
    // grid by it.
    m_nSelected = RemoveTableAt(m_pForm->m_vecAddedInfoTables, m_nSelected);
    Refresh();
    MarkModified(TRUE, TRUE);
}

void CDlgWKFProcAddInfo::OnUp()
{
    // The returned index is where the table now stands, so the selection moves along with it.
    m_nSelected = MoveTableBy(m_pForm->m_vecAddedInfoTables, m_nSelected, -1);
    Refresh();
    MarkModified(TRUE, TRUE);
}

void CDlgWKFProcAddInfo::OnDown()
{
    m_nSelected = MoveTableBy(m_pForm->m_vecAddedInfoTables, m_nSelected, 1);
    Refresh();
    MarkModified(TRUE, TRUE);
}

void CDlgWKFProcAddInfo::OnTablesClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (!m_bRefreshing && TakeTableListClick(m_listTables, header, m_nSelected))
        Refresh();
}

void CDlgWKFProcAddInfo::OnTablesSelected(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // Only the grid has to follow, because the list already shows the new selection.
    if (TakeTableListSelection(m_listTables, header, m_bRefreshing, m_nSelected))
        ShowSelectedTable();
}

void CDlgWKFProcAddInfo::OnTablesCustomDraw(NMHDR* header, LRESULT* result)
{
    DrawTableListRow(m_listTables, header, result);
}

// An index of -1 asks the editor for a new value, any other names the entry to change. The edited
// form is copied back only after OK, and that copy replaces the tables, so callers must look up
// their table again afterwards.
bool CDlgWKFProcAddInfo::EditValue(int index)
{
    m_pForm->m_nCurrentIndex = m_nSelected;
    CDlgWKFProcAdvDef dialog(this, m_pForm, false);
    dialog.m_nEditIndex = index;
    if (dialog.DoModal() != IDOK)
        return false;
    m_pForm->Copy(*dialog.GetEditedForm());
    return true;
}

void CDlgWKFProcAddInfo::OnAddValue()
{
    // The order matters: without a selected table the editor is not opened at all.
    if (!SelectedTable() || !EditValue(-1))
        return;
    const CTableProcAddedInfo& table = *SelectedTable();
    // Takes the last value as the new one, which relies on the editor appending it.
    const DevicesForm::NamedValue& added = table.m_vecAssociationValues.back();
    AppendValueRow(m_grid, RowFieldText(table.m_Meta, added.Name), added.Value);
    MarkModified(TRUE, TRUE);
}

void CDlgWKFProcAddInfo::OnRemoveValues()
{
    if (CTableProcAddedInfo* table = SelectedTable()) {
        if (RemoveSelectedValues(this, m_grid, table->m_Meta, table->m_vecAssociationValues))
            MarkModified(TRUE, TRUE);
    }
    GetDlgItem(IDC_REMOVE_VALUES)->EnableWindow(FALSE);
}

long CDlgWKFProcAddInfo::SingleSelectedRow()
{
    long top = 0;
    long left = 0;
    long bottom = 0;
    long right = 0;
    // Row 0 is the header. A selection from row 3 to row 3 gives 3, while rows 2 to 4, or a range
    // that touches the header, give -1.
    if (!m_grid.GetSelectedRange(&top, &left, &bottom, &right) || top < 1 || top != bottom)
        return -1;
    return top;
}

void CDlgWKFProcAddInfo::MoveValue(int step)
{
    CTableProcAddedInfo* table = SelectedTable();
    const long row = SingleSelectedRow();
    if (!table || row < 1)
        return;
    // The header shifts grid rows by one against the vector: row 3 shows entry 2, and a step of -1
    // takes it to entry 1.
    const int entry = static_cast<int>(row - 1);
    // An unchanged index means the value was already at that end, so the document is not marked as
    // modified.
    if (MoveTableBy(table->m_vecAssociationValues, entry, step) == entry)
        return;
    RefillValueGrid(m_grid, table->m_Meta, table->m_vecAssociationValues);
    MarkModified(TRUE, TRUE);
    // Both move buttons stay off until a grid event names a row again.
    EnableValueMoves(false);
}

void CDlgWKFProcAddInfo::OnValueUp()
{
    MoveValue(-1);
}

void CDlgWKFProcAddInfo::OnValueDown()
{
    MoveValue(1);
}

void CDlgWKFProcAddInfo::OnGridEvent(long kind, long row, long column)
{
    // With a header and three values the last row is 3: row 1 allows only down, row 2 both and row
    // 3 only up. A single value allows neither.
    const long last = m_grid.GetRowCount() - 1;
    GetDlgItem(IDC_REMOVE_VALUES)->EnableWindow(row >= 1);
    GetDlgItem(IDC_VALUE_UP)->EnableWindow(row > 1);
    GetDlgItem(IDC_VALUE_DOWN)->EnableWindow(row >= 1 && row < last);
    const int entry = PressedValueEntry(m_grid, kind, row, column);
    // A negative entry means the event asks for no edit; the button states above are updated all
    // the same.
    if (entry < 0)
        return;
    if (EditValue(entry)) {
        // Looked up only now, as EditValue has just copied the edited form over the old one.
        const CTableProcAddedInfo& table = *SelectedTable();
        const DevicesForm::NamedValue& value = table.m_vecAssociationValues[static_cast<size_t>(entry)];
        m_grid.SetCellText(row, 1, RowFieldText(table.m_Meta, value.Name));
        m_grid.SetCellText(row, 2, value.Value);
        MarkModified(TRUE, TRUE);
    }
    m_grid.ClearCurrentCell();
    // With the current cell cleared there is no row left for the remove button to act on.
    GetDlgItem(IDC_REMOVE_VALUES)->EnableWindow(FALSE);
}
