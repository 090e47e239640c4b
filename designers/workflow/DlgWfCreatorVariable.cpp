/*
 * Lists the form's variables in a read-only grid and changes them through
 * CDlgWfCreatorVariableConfig. Grid row r shows variable r - 1, with row 0 as the header. Adding
 * and editing both pass through EditVariable, which runs the dialog and takes over its edited form
 * on OK; deletion works directly on the model. The document is marked modified only after an
 * accepted edit or a confirmed deletion.
 */
#include "designers/workflow/DlgWfCreatorVariable.h"

#include "designers/workflow/DlgWfCreatorVariableConfig.h"
#include "designers/workflow/WorkflowGrid.h"
#include "frame/WindowFunctions.h"
#include "platform/ui/DialogTemplate.h"

using Dlg = CDlgWfCreatorVariable;

namespace {

// The order matches the column list in CreateGrid, and AppendRow loops from the first value to the
// last, so they must stay consecutive.
enum GridColumn : long { ColumnNumber = 0, ColumnName = 1, ColumnValue = 2, ColumnButton = 3 };

const DialogTemplate kTemplate{DialogId(Dlg::IDD),
                               L"",
                               400,
                               230,
                               DialogKind::Child,
                               {
                                   {ControlClass::Button, Dlg::IDC_ADD, L"+", {7, 7, 16, 14}, WS_TABSTOP},
                                   {ControlClass::Button, Dlg::IDC_DELETE, L"-", {27, 7, 16, 14}, WS_TABSTOP},
                                   {ControlClass::Static, Dlg::IDC_GRID_PLACE, L"", {7, 25, 386, 198}, WS_HIDDEN},
                               }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgWfCreatorVariable, CDataCacheDialog)
ON_BN_CLICKED(CDlgWfCreatorVariable::IDC_ADD, &CDlgWfCreatorVariable::OnAdd)
ON_BN_CLICKED(CDlgWfCreatorVariable::IDC_DELETE, &CDlgWfCreatorVariable::OnDelete)
ON_GRID_EVENT(CDlgWfCreatorVariable::IDC_GRID, &CDlgWfCreatorVariable::OnGridEvent)
END_MESSAGE_MAP()

CDlgWfCreatorVariable::CDlgWfCreatorVariable(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, false)
{
}

CDlgWfCreatorVariable::~CDlgWfCreatorVariable() = default;

BOOL CDlgWfCreatorVariable::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    CreateGrid();
    GetDlgItem(IDC_DELETE)->EnableWindow(FALSE);
    UpdateControls();
    EnableTabTexture(this);
    return TRUE;
}

void CDlgWfCreatorVariable::CreateGrid()
{
    CreateGridOverPlaceholder(*this, m_grid, IDC_GRID_PLACE, IDC_GRID,
                              {{L"序号", 35}, {L"名称", 190}, {L"值", 190}, {L"操作", 50}});
    m_grid.SetBackColor(RGB(255, 255, 255));
}

void CDlgWfCreatorVariable::UpdateControls()
{
    m_grid.ClearRows();
    for (size_t index = 0; index < m_pForm->m_vecVariables.size(); ++index) {
        AppendRow();
        ShowVariable(static_cast<long>(index) + 1);
    }
    GetDlgItem(IDC_DELETE)->EnableWindow(m_nSelectedRow > 0);
}

// Adds an empty row with its button; ShowVariable fills in the texts afterwards. The cells are
// read-only, which leaves the button as the way to edit.
void CDlgWfCreatorVariable::AppendRow()
{
    const long row = AppendNumberedRow(m_grid);
    m_grid.PrepareButtonCell(row, ColumnButton);
    m_grid.SetCellButton(row, ColumnButton, L"设置...", 50, 1);
    for (long column = ColumnNumber; column <= ColumnButton; ++column)
        m_grid.SetCellFlags(row, column, GRID_CELL_READONLY);
}

void CDlgWfCreatorVariable::ShowVariable(long row)
{
    // at() throws std::out_of_range if the row has no variable, so the model entry must exist
    // before the row is shown.
    const DevicesForm::NamedValue& variable = m_pForm->m_vecVariables.at(static_cast<size_t>(row - 1));
    m_grid.SetCellText(row, ColumnName, variable.Name);
    m_grid.SetCellText(row, ColumnValue, variable.Value);
}

bool CDlgWfCreatorVariable::EditVariable(int index)
{
    CDlgWfCreatorVariableConfig dialog(this, m_pForm);
    dialog.m_nIndex = index;
    dialog.m_nDocumentKind = m_nDocumentKind;
    if (dialog.DoModal() != IDOK)
        return false;
    MarkModified(TRUE, TRUE);
    // Replaces the contents of the whole form, not just one variable, so references to single
    // variables taken earlier must not be used afterwards.
    m_pForm->Copy(*dialog.GetEditedForm());
    return true;
}

void CDlgWfCreatorVariable::OnGridEvent(long kind, long row, long /*column*/)
{
    if (kind == GRID_EVENT_SELECT) {
        GetDlgItem(IDC_DELETE)->EnableWindow(row > 0);
        m_nSelectedRow = row;
        return;
    }
    // Ignores other events and presses outside the data rows, so that row - 1 is a usable index
    // below.
    if (kind != GRID_EVENT_BUTTON_PRESSED || row < 1 || row >= m_grid.GetRowCount())
        return;
    m_grid.ReleaseCellButton(row, ColumnButton, FALSE);
    if (EditVariable(static_cast<int>(row - 1))) {
        ShowVariable(row);
        UpdateData(FALSE);
    }
}

void CDlgWfCreatorVariable::OnAdd()
{
    auto& variables = m_pForm->m_vecVariables;
    // The dialog edits an existing entry by index, so a blank one is added first: with three
    // variables the new one is index 3. If the user cancels, the form has not been replaced and
    // pop_back removes that blank entry.
    variables.emplace_back(CString(), false, true, CString());
    GetDlgItem(IDC_DELETE)->EnableWindow(m_nSelectedRow > 0);
    if (!EditVariable(static_cast<int>(variables.size()) - 1)) {
        variables.pop_back();
        return;
    }
    // The row is added only after OK, so a cancelled addition needs no clean-up in the grid.
    AppendRow();
    ShowVariable(m_grid.GetRowCount() - 1);
    UpdateData(FALSE);
}

void CDlgWfCreatorVariable::OnDelete()
{
    if (!ConfirmGridRowDelete(this, m_grid, m_nSelectedRow))
        return;
    auto& variables = m_pForm->m_vecVariables;
    // If no row is chosen, 0 - 1 wraps to a huge value and the size test skips the erase.
    const size_t index = static_cast<size_t>(m_nSelectedRow - 1);
    if (index < variables.size())
        variables.erase(variables.begin() + static_cast<std::ptrdiff_t>(index));
    ForgetCurrentRow(m_grid);
    m_nSelectedRow = 0;
    GetDlgItem(IDC_DELETE)->EnableWindow(FALSE);
    MarkModified(TRUE, TRUE);
}
