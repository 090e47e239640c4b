/*
 * Edits the field pairs that link the main table to one detail table, one pair per grid row. The
 * grid holds the display names, while m_RowPairs holds the stored fields behind them, and the two
 * must stay in step: grid row n belongs to entry n - 1, row 0 being the header. Rows come from the
 * stored relation or from the add button. OnOK joins both sources, refuses any row with an empty
 * cell, and stores the whole relation in one call.
 */
#include "designers/module/DlgModuleDetailDataRelation.h"

#include "designers/common/RowField.h"
#include "designers/module/DetailTableEdits.h"
#include "designers/workflow/WorkflowGrid.h"
#include "frame/Help.h"
#include "frame/SystemMessage.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;

namespace {

using Dialog = CDlgModuleDetailDataRelation;

// The order must match the column headings passed to CreateGridOverPlaceholder.
enum GridColumn : long { ColumnNumber = 0, ColumnMaster = 1, ColumnDetail = 2 };

const DialogTemplate kTemplate{
    IDD_DETAIL_RELATION,
    L"关联关系设置",
    339,
    231,
    DialogKind::Popup,
    {
        {ControlClass::Button, Dialog::IDC_ADD_ROW, L"+", {270, 6, 30, 14}, WS_TABSTOP},
        {ControlClass::Button, Dialog::IDC_DELETE_ROW, L"-", {302, 6, 30, 14}, WS_TABSTOP},
        {ControlClass::Static, Dialog::IDC_GRID_PLACE, L"Static", {7, 24, 325, 182}, WS_HIDDEN},
        {ControlClass::Button, Dialog::IDC_HELP_TOPIC, L"帮助", {7, 210, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {228, 210, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {282, 210, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The entries of a relation cell: the table's fields by display name, an
// entry standing for the stored field the row holds where no field has it,
// and one empty choice where there is nothing else.
CStringArray FieldChoices(const CTable* table, const CString& held)
{
    // A missing table gives no names, so the cell falls through to the single empty choice, which
    // OnOK later refuses.
    CStringArray names = table ? RowFieldChoices(table->m_Meta, held) : CStringArray();
    if (names.GetSize() == 0)
        names.Add(CString());
    return names;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDetailDataRelation, CDataCacheDialog)
ON_BN_CLICKED(CDlgModuleDetailDataRelation::IDC_ADD_ROW, &CDlgModuleDetailDataRelation::OnAddRow)
ON_BN_CLICKED(CDlgModuleDetailDataRelation::IDC_DELETE_ROW, &CDlgModuleDetailDataRelation::OnDeleteRow)
ON_BN_CLICKED(CDlgModuleDetailDataRelation::IDC_HELP_TOPIC, &CDlgModuleDetailDataRelation::OnHelp)
ON_GRID_EVENT(CDlgModuleDetailDataRelation::IDC_GRID, &CDlgModuleDetailDataRelation::OnGridEvent)
END_MESSAGE_MAP()

CDlgModuleDetailDataRelation::CDlgModuleDetailDataRelation(CWnd* parent, CDevicesForm* form)
    : CDataCacheDialog(IDD_DETAIL_RELATION.value, parent, form, true)
{
}

CDlgModuleDetailDataRelation::~CDlgModuleDetailDataRelation() = default;

// Returns null when the index set by the caller does not fit the form's detail tables. The pointer
// goes into the vector, so it is fetched anew by each method that needs it, not kept.
CTableDetail* CDlgModuleDetailDataRelation::Detail()
{
    if (m_nDetailIndex < 0 || static_cast<size_t>(m_nDetailIndex) >= m_pForm->m_vecDetailTables.size())
        return nullptr;
    return &m_pForm->m_vecDetailTables[static_cast<size_t>(m_nDetailIndex)];
}

BOOL CDlgModuleDetailDataRelation::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    CreateGridOverPlaceholder(*this, m_Grid, IDC_GRID_PLACE, IDC_GRID,
                              {{L"序号", 35}, {L"主表关联字段", 210}, {L"从表关联字段", 210}});
    // No row is selected yet; OnGridEvent enables the button once a data row is.
    GetDlgItem(IDC_DELETE_ROW)->EnableWindow(FALSE);
    CTableDetail* detail = Detail();
    // Without a detail table or a grid window the dialog still opens, just without rows, and OnOK
    // then closes it without storing anything.
    if (!detail || !m_Grid.GetSafeHwnd())
        return TRUE;
    for (const RelationPair& pair : RelationPairsOf(m_pForm->m_MainTable, *detail))
        AddRow(pair);
    return TRUE;
}

void CDlgModuleDetailDataRelation::AddRow(const RelationPair& pair)
{
    // Goes with the row appended next: the first pair becomes entry 0 and grid row 1. Adding one
    // without the other would shift the fields of later rows.
    m_RowPairs.push_back(pair);
    const long row = AppendNumberedRow(m_Grid);
    // Adds the read-only flag to those the number cell already has, so the user cannot edit the
    // numbering.
    m_Grid.SetCellFlags(row, ColumnNumber, m_Grid.GetCellFlags(row, ColumnNumber) | GRID_CELL_READONLY);
    // A stored field no field of the metadata has shows as stored, in an
    // entry of its own: the row keeps it while the user leaves it.
    const CTable& main = m_pForm->m_MainTable;
    const CTableDetail* detail = Detail();
    m_Grid.SetCellList(row, ColumnMaster, FieldChoices(&main, pair.masterField));
    m_Grid.SetCellList(row, ColumnDetail, FieldChoices(detail, pair.detailField));
    m_Grid.SetCellText(row, ColumnMaster, RowFieldText(main.m_Meta, pair.masterField));
    // With no detail table there is no metadata to look the field up in, so the pair's own text is
    // shown.
    m_Grid.SetCellText(row, ColumnDetail, detail ? RowFieldText(detail->m_Meta, pair.detailField) : pair.detail);
}

void CDlgModuleDetailDataRelation::OnAddRow()
{
    // An empty pair gives two blank cells, which the user must fill before OK accepts the row.
    if (m_Grid.GetSafeHwnd())
        AddRow(RelationPair{});
}

// Every event updates the remembered row, but only a selection changes the delete button. Row 0 is
// the header, so selecting it disables deletion.
void CDlgModuleDetailDataRelation::OnGridEvent(long kind, long row, long /*column*/)
{
    if (!m_Grid.GetSafeHwnd())
        return;
    if (kind == GRID_EVENT_SELECT)
        GetDlgItem(IDC_DELETE_ROW)->EnableWindow(row > 0);
    m_nSelectedRow = static_cast<int>(row);
}

void CDlgModuleDetailDataRelation::OnDeleteRow()
{
    if (!m_Grid.GetSafeHwnd() || !ConfirmGridRowDelete(this, m_Grid, m_nSelectedRow))
        return;
    // Drops the entry belonging to the deleted row, so selecting row 3 erases index 2. The bounds
    // check keeps the erase inside the vector when no data row is selected.
    if (m_nSelectedRow >= 1 && static_cast<size_t>(m_nSelectedRow) <= m_RowPairs.size())
        m_RowPairs.erase(m_RowPairs.begin() + (m_nSelectedRow - 1));
    // The old number would now point at the following row, so the selection is cleared and the
    // button stays disabled until the user selects again.
    m_nSelectedRow = 0;
    ForgetCurrentRow(m_Grid);
    GetDlgItem(IDC_DELETE_ROW)->EnableWindow(FALSE);
}

// Collects the rows in a local vector first, so an empty cell in a later row returns with the
// detail table unchanged and the dialog open. A grid without data rows passes the checks and
// stores an empty set of pairs.
void CDlgModuleDetailDataRelation::OnOK()
{
    CTableDetail* detail = Detail();
    if (!detail || !m_Grid.GetSafeHwnd()) {
        EndDialog(IDOK);
        return;
    }
    std::vector<RelationPair> pairs;
    // Starts below the header: a row count of 3 means data rows 1 and 2, matching entries 0 and 1.
    for (long row = 1; row < m_Grid.GetRowCount(); ++row) {
        RelationPair pair =
            static_cast<size_t>(row) <= m_RowPairs.size() ? m_RowPairs[static_cast<size_t>(row - 1)] : RelationPair{};
        // The displayed names are replaced by what the cells say now, while the fields the row was
        // loaded with stay in the pair. StoreRelation thus receives both the user's choice and the
        // original fields.
        pair.master = m_Grid.GetCellText(row, ColumnMaster);
        pair.detail = m_Grid.GetCellText(row, ColumnDetail);
        if (pair.master.IsEmpty()) {
            SystemMessageBox(this, L"主表关联字段不能为空。", MB_ICONINFORMATION);
            return;
        }
        if (pair.detail.IsEmpty()) {
            SystemMessageBox(this, L"从表关联字段不能为空。", MB_ICONINFORMATION);
            return;
        }
        pairs.push_back(pair);
    }
    StoreRelation(m_pForm->m_MainTable, *detail, pairs);
    EndDialog(IDOK);
}

void CDlgModuleDetailDataRelation::OnHelp()
{
    OpenHelpTopic(L"qvm_Relation");
}
