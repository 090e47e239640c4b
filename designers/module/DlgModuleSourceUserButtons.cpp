/*
 * Shows a page's custom operators in a grid and lets the user add, edit and remove them in
 * m_vecOperators, a working list the caller fills before DoModal and takes back after IDOK. Grid
 * row n stands for list entry n - 1, and the handlers keep both in step. Removing operators also
 * changes the rights page in the dialog's own form model. OnOK copies that model into m_pSource
 * but leaves the list for the caller to store.
 */
#include "designers/module/DlgModuleSourceUserButtons.h"

#include "designers/module/DlgModuleSourceUserButton.h"
#include "designers/module/OperatorRules.h"
#include "designers/workflow/WorkflowGrid.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_GRID_PLACE = 2177 };
// The numbers follow the order of the columns created in OnInitDialog, so both must change
// together.
enum : long { ColumnNumber = 0, ColumnCaption = 1, ColumnSettings = 2 };

const DialogTemplate kTemplate{
    DialogId(CDlgModuleSourceUserButtons::IDD),
    L"自定义按钮设置",
    260,
    180,
    DialogKind::Popup,
    {
        {ControlClass::Button, CDlgModuleSourceUserButtons::IDC_ADD, L"+", {7, 7, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, CDlgModuleSourceUserButtons::IDC_REMOVE, L"-", {26, 7, 16, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_GRID_PLACE, L"", {7, 25, 246, 128}, WS_HIDDEN},
        {ControlClass::Button, IDOK, L"确定", {147, 160, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {203, 160, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleSourceUserButtons, CDataCacheDialog)
ON_BN_CLICKED(CDlgModuleSourceUserButtons::IDC_ADD, &CDlgModuleSourceUserButtons::OnAdd)
ON_BN_CLICKED(CDlgModuleSourceUserButtons::IDC_REMOVE, &CDlgModuleSourceUserButtons::OnRemove)
ON_GRID_EVENT(CDlgModuleSourceUserButtons::IDC_GRID, &CDlgModuleSourceUserButtons::OnGridEvent)
END_MESSAGE_MAP()

CDlgModuleSourceUserButtons::CDlgModuleSourceUserButtons(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form ? form : GetDevicesForm(), true), m_pSource(form ? form : GetDevicesForm())
{
}

CDlgModuleSourceUserButtons::~CDlgModuleSourceUserButtons() = default;

BOOL CDlgModuleSourceUserButtons::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    CreateGridOverPlaceholder(*this, m_grid, IDC_GRID_PLACE, IDC_GRID,
                              {{L"序号", 60}, {L"名称", 200}, {L"其他设置", 75}});
    FillGrid();
    GetDlgItem(IDC_REMOVE)->EnableWindow(FALSE);
    return TRUE;
}

void CDlgModuleSourceUserButtons::AddRow(const DevicesForm::CustomUrlSetting& item)
{
    const long row = AppendNumberedRow(m_grid);
    m_grid.SetCellText(row, ColumnCaption, item.m_strCaption);
    m_grid.PrepareButtonCell(row, ColumnSettings);
    m_grid.SetCellButton(row, ColumnSettings, L"设置...", 50, 1);
    // Read-only is added to the flags a cell already has, so whatever the button setup put there
    // is kept.
    for (long column = ColumnNumber; column <= ColumnSettings; ++column)
        m_grid.SetCellFlags(row, column, m_grid.GetCellFlags(row, column) | GRID_CELL_READONLY);
}

void CDlgModuleSourceUserButtons::FillGrid()
{
    m_grid.ClearRows();
    for (const DevicesForm::CustomUrlSetting& item : m_vecOperators)
        AddRow(item);
}

void CDlgModuleSourceUserButtons::OnAdd()
{
    CDlgModuleSourceUserButton dialog(this, m_pForm);
    dialog.m_nDetailIndex = m_nDetailIndex;
    dialog.m_strPage = m_strPage;
    if (dialog.DoModal() != IDOK)
        return;
    DevicesForm::CustomUrlSetting item = dialog.m_setting;
    // The id is given only after OK, so a cancelled dialog uses none up. It must be set before the
    // operator enters the list, because row rights refer to operators by id.
    item.m_strId = NewCustomOperatorId();
    m_vecOperators.push_back(item);
    AddRow(item);
}

void CDlgModuleSourceUserButtons::EditOperator(long row)
{
    m_grid.ReleaseCellButton(row, ColumnSettings, FALSE);
    // Row 0 is the header, so row 3 is entry 2. OnGridEvent has already checked that the row lies
    // within the list.
    const size_t index = static_cast<size_t>(row - 1);
    CDlgModuleSourceUserButton dialog(this, m_pForm);
    dialog.m_nDetailIndex = m_nDetailIndex;
    dialog.m_strPage = m_strPage;
    dialog.m_setting = m_vecOperators[index];
    if (dialog.DoModal() == IDOK) {
        // The dialog edited a copy, so a cancel leaves both the entry and its row as they were.
        m_vecOperators[index] = dialog.m_setting;
        m_grid.SetCellText(row, ColumnCaption, dialog.m_setting.m_strCaption);
    }
    m_grid.ClearCurrentCell();
    GetDlgItem(IDC_REMOVE)->EnableWindow(FALSE);
}

void CDlgModuleSourceUserButtons::OnGridEvent(long kind, long row, long column)
{
    // Header events and events outside the list disable the remove button. This test also guards
    // the index that EditOperator derives from the row.
    const bool dataRow = row >= 1 && row <= static_cast<long>(m_vecOperators.size());
    GetDlgItem(IDC_REMOVE)->EnableWindow(dataRow ? TRUE : FALSE);
    if (dataRow && kind == GRID_EVENT_BUTTON_PRESSED && column == ColumnSettings &&
        m_grid.GetCellButtonState(row, column))
        EditOperator(row);
}

// Turns the selected ranges into list indexes, appended to rows in range order. On false, rows may
// already hold entries from earlier ranges, so the caller must ignore it.
bool CDlgModuleSourceUserButtons::SelectedOperators(std::vector<int>& rows) const
{
    for (long range = 0; range < m_grid.GetSelectedRangeCount(); ++range) {
        long firstRow = -1;
        long firstColumn = -1;
        long lastRow = -1;
        long lastColumn = -1;
        if (!m_grid.GetSelectedRange(range, &firstRow, &firstColumn, &lastRow, &lastColumn))
            continue;
        if (firstRow <= 0)
            return false;
        // The end is clipped to the list: with three operators, a range of rows 2 to 5 gives the
        // indexes 1 and 2.
        for (long row = firstRow; row <= lastRow && row <= static_cast<long>(m_vecOperators.size()); ++row)
            rows.push_back(static_cast<int>(row - 1));
    }
    return true;
}

void CDlgModuleSourceUserButtons::OnRemove()
{
    std::vector<int> rows;
    const bool fromData = SelectedOperators(rows);
    if (fromData && !rows.empty()) {
        // Comes from the dialog's own form, so rights changed by a removal reach the source form
        // only through OnOK and are dropped on cancel.
        DevicesForm::CPageList* rights = RightsPageOf(*m_pForm, m_nDetailIndex);
        const CString problem = CheckOperatorRemoval(m_vecOperators, rows, m_bStandardOffered, rights);
        if (!problem.IsEmpty()) {
            SystemMessageBox(this, problem, MB_OK | MB_ICONWARNING);
        } else if (SystemMessageBox(this, L"确定要删除选择的行吗？", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            RemoveOperators(m_vecOperators, rows, rights);
            // The whole grid is rebuilt, because after a removal the later rows need new numbers
            // to match their list entries again.
            FillGrid();
        }
    }
    GetDlgItem(IDC_REMOVE)->EnableWindow(FALSE);
}

void CDlgModuleSourceUserButtons::OnOK()
{
    m_pSource->Copy(*m_pForm);
    EndDialog(IDOK);
}
