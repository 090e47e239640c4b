/*
 * Shows the queried fields in a grid and lets the user add, edit and remove them, with the form
 * model as the real store. The grid is only a view: FillGrid rebuilds it from the table's fields,
 * and the handlers get from a row back to its field through the name kept in a zero-width column.
 * Adding and editing both run the query field dialog and go through ApplyChoice, which takes over
 * that dialog's form and then sets the query values. OnOK needs the fields as they were at
 * opening, so OnInitDialog copies them before any edit can happen.
 */
#include "designers/metadata/DlgDataXmlSearch.h"

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DlgDataXmlSearchConfig.h"
#include "designers/metadata/FieldControlEdits.h"
#include "designers/metadata/QuerySettingsEdits.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_ADD = 2007, IDC_REMOVE = 2173, IDC_GRID_PLACE = 2177, IDC_HELP_TOPIC = 5007 };
// The values index kHeaders as well as the grid's columns, so a new column needs its entry at the
// same place in both and a higher kColumnCount.
enum GridColumn : long { ColumnNumber = 0, ColumnDisplayName, ColumnDefault, ColumnButton, ColumnFieldName };
constexpr long kColumnCount = 5;
constexpr long kReadOnlyStyle = 8;

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlSearch::IDD),
    L"查询设置",
    360,
    230,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_ADD, L"+", {7, 7, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_REMOVE, L"-", {26, 7, 16, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_GRID_PLACE, L"", {7, 25, 346, 178}, WS_HIDDEN},
        {ControlClass::Button, IDOK, L"确定", {195, 209, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {249, 209, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"帮助", {303, 209, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

struct ColumnHeader {
    const wchar_t* text;
    long width;
};
// The last column has width 0 and so stays out of sight; it holds the field name that the handlers
// pass to FindField.
const ColumnHeader kHeaders[kColumnCount] = {
    {L"序号", 35}, {L"显示名称", 150}, {L"默认值", 215}, {L"设置", 75}, {L"字段名称", 0}};

DevicesForm::JuelValue ValueOf(int parse, int sqlGuard, const CString& text)
{
    // The dialog keeps its check boxes as int and the model as bool; a non-zero value counts as
    // set.
    DevicesForm::JuelValue value;
    value.NeedParse = parse != 0;
    value.SQLInject = sqlGuard != 0;
    value.Text = text;
    return value;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlSearch, CDataCacheDialog)
ON_BN_CLICKED(IDC_ADD, &CDlgDataXmlSearch::OnAdd)
ON_BN_CLICKED(IDC_REMOVE, &CDlgDataXmlSearch::OnRemove)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgDataXmlSearch::OnHelp)
ON_GRID_EVENT(CDlgDataXmlSearch::IDC_GRID, &CDlgDataXmlSearch::OnGridEvent)
END_MESSAGE_MAP()

CDlgDataXmlSearch::CDlgDataXmlSearch(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, false)
{
}

CDlgDataXmlSearch::~CDlgDataXmlSearch() = default;

BOOL CDlgDataXmlSearch::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // A separate object, not a pointer into the form, so later changes to m_pForm do not reach it.
    m_openedMeta = m_pForm->m_MainTable.m_Meta;
    CreateGrid();
    FillGrid();
    return TRUE;
}

void CDlgDataXmlSearch::CreateGrid()
{
    CWnd* place = GetDlgItem(IDC_GRID_PLACE);
    // Without the placeholder no grid window is created; FillGrid and OnRemove test the grid's
    // handle for that case.
    if (!place)
        return;
    CRect rect;
    // GetWindowRect gives screen coordinates while a child window is created in its parent's
    // client coordinates, hence the conversion. The hidden placeholder lets the template decide
    // the grid's place and size.
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    m_grid.Create(L"", WS_CHILD | WS_VISIBLE, rect, this, IDC_GRID);
    m_grid.Initialize(0);
    // Row 0 is the header. Field rows begin at 1, which is why the handlers turn away lower rows.
    m_grid.SetRowCount(1);
    m_grid.SetColumnCount(kColumnCount);
    for (long column = 0; column < kColumnCount; ++column) {
        m_grid.SetCellText(0, column, kHeaders[column].text);
        m_grid.SetColumnWidth(column, kHeaders[column].width);
    }
}

void CDlgDataXmlSearch::WriteRow(long row, const DevicesForm::CFieldItem& field)
{
    CString number;
    number.Format(L"%d", static_cast<int>(row));
    m_grid.SetCellText(row, ColumnNumber, number);
    m_grid.SetCellText(row, ColumnDisplayName, field.DisplayName);
    m_grid.SetCellText(row, ColumnDefault, QueryDefaultCellText(field, true));
    m_grid.PrepareButtonCell(row, ColumnButton);
    m_grid.SetCellButton(row, ColumnButton, L"设置...", 50, 1);
    m_grid.SetCellText(row, ColumnFieldName, field.Name);
    // The read-only bit is added to the flags each cell already has, so flags set while the button
    // cell was prepared are not lost.
    for (long column = 0; column < kColumnCount; ++column)
        m_grid.SetCellFlags(row, column, m_grid.GetCellFlags(row, column) | kReadOnlyStyle);
}

void CDlgDataXmlSearch::FillGrid()
{
    if (!m_grid.GetSafeHwnd())
        return;
    // The rows are counted first because the grid is sized before it is written. With 5 fields of
    // which 3 are listed, the row count becomes 4 and WriteRow fills rows 1 to 3. Both loops must
    // use the same test, or rows would be written past the end or left empty.
    const auto& fields = m_pForm->m_MainTable.m_Meta.m_vecFields;
    long listed = 0;
    for (const DevicesForm::CFieldItem& field : fields)
        listed += IsListedForQuery(field) ? 1 : 0;
    m_grid.ClearRows();
    m_grid.SetRowCount(listed + 1);
    long row = 1;
    for (const DevicesForm::CFieldItem& field : fields) {
        if (IsListedForQuery(field))
            WriteRow(row++, field);
    }
}

DevicesForm::CFieldItem* CDlgDataXmlSearch::ApplyChoice(const CDlgDataXmlSearchConfig& dialog)
{
    // The copy has to come first: it takes over the child's whole form, so a field pointer
    // obtained before it may no longer be valid, and values set before it would be overwritten.
    m_pForm->Copy(*dialog.GetEditedForm());
    // When no field has the chosen name the result is null, but the child's form has already been
    // taken over.
    DevicesForm::CFieldItem* field = m_pForm->m_MainTable.m_Meta.FindField(dialog.m_strFieldName);
    if (!field)
        return nullptr;
    // Either way the field ends up queried; the check box only decides whether the list shows it
    // too.
    field->QueryMode = dialog.m_bNotInList ? QueryOnly : QueryAndList;
    field->Span = dialog.m_bRange != 0;
    field->QueryDefaultValue = ValueOf(dialog.m_bDefaultParse, dialog.m_bDefaultSqlGuard, dialog.m_strDefault);
    field->QueryEndDefaultValue = ValueOf(dialog.m_bEndParse, dialog.m_bEndSqlGuard, dialog.m_strEndDefault);
    return field;
}

void CDlgDataXmlSearch::OnAdd()
{
    CDlgDataXmlSearchConfig dialog(this, m_pForm);
    if (DoModalInRun(dialog) != IDOK)
        return;
    // The rows follow the table's field order, the order the query form
    // takes and a reopened dialog lists them in.
    if (ApplyChoice(dialog))
        FillGrid();
}

void CDlgDataXmlSearch::OnGridEvent(long kind, long row, long column)
{
    // The grid reports other events through the same handler; only a press on the settings button
    // of a field row goes on.
    if (kind != GRID_EVENT_BUTTON_PRESSED || column != ColumnButton || row < 1)
        return;
    if (!m_grid.GetCellButtonState(row, column))
        return;
    // Released before the modal dialog opens, so the button does not stay pressed for as long as
    // that dialog is up.
    m_grid.ReleaseCellButton(row, column, FALSE);
    const CString rowName = m_grid.GetCellText(row, ColumnFieldName);
    // The pointer leads into the form's fields and is used only to fill the dialog below.
    // ApplyChoice copies a form over m_pForm, so afterwards the field is looked up again by
    // rowName, which is a copy of its own.
    const DevicesForm::CFieldItem* edited = m_pForm->m_MainTable.m_Meta.FindField(rowName);
    if (!edited)
        return;

    CDlgDataXmlSearchConfig dialog(this, m_pForm);
    // The members must be filled before the dialog runs, because its controls are loaded from
    // them. The field name also tells it which already queried field to offer.
    dialog.m_strDisplayName = m_grid.GetCellText(row, ColumnDisplayName);
    dialog.m_strFieldName = rowName;
    dialog.m_bNotInList = edited->QueryMode == QueryOnly ? 1 : 0;
    dialog.m_bRange = edited->Span ? 1 : 0;
    dialog.m_strDefault = edited->QueryDefaultValue.Text;
    dialog.m_bDefaultParse = edited->QueryDefaultValue.NeedParse ? 1 : 0;
    dialog.m_bDefaultSqlGuard = edited->QueryDefaultValue.SQLInject ? 1 : 0;
    dialog.m_strEndDefault = edited->QueryEndDefaultValue.Text;
    dialog.m_bEndParse = edited->QueryEndDefaultValue.NeedParse ? 1 : 0;
    dialog.m_bEndSqlGuard = edited->QueryEndDefaultValue.SQLInject ? 1 : 0;
    if (DoModalInRun(dialog) != IDOK)
        return;

    const DevicesForm::CFieldItem* chosen = ApplyChoice(dialog);
    if (!chosen)
        return;
    // With the same field the row keeps its place and number, so rewriting that one row is enough.
    if (dialog.m_strFieldName == rowName) {
        WriteRow(row, *chosen);
        return;
    }
    // Another field chosen for the row: the row's former field is no longer
    // queried, and the chosen one takes its place in the field order.
    if (DevicesForm::CFieldItem* former = m_pForm->m_MainTable.m_Meta.FindField(rowName))
        ClearQuerySettings(*former);
    // A full rebuild is needed because rows can move. With fields A, B, C, D and A and C queried,
    // changing row 1 from A to D leaves C in row 1 and D in row 2.
    FillGrid();
}

void CDlgDataXmlSearch::OnRemove()
{
    if (!m_grid.GetSafeHwnd() || m_grid.GetSelectedCellCount() < 1)
        return;
    long firstRow = 0;
    long firstColumn = 0;
    long lastRow = 0;
    long lastColumn = 0;
    m_grid.GetSelectedRange(&firstRow, &firstColumn, &lastRow, &lastColumn);
    // A selection that reaches into the header row is refused as a whole, not cut down to its
    // field rows.
    if (firstRow < 1)
        return;
    if (SystemMessageBox(this, LoadResString(IDS_CONFIRM_DELETE_ROWS), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Only the query settings are cleared; the field stays in the table. The grid is not touched
    // inside the loop, so the names read from the remaining rows stay right until FillGrid runs.
    for (long row = lastRow; row >= firstRow; --row) {
        if (DevicesForm::CFieldItem* field =
                m_pForm->m_MainTable.m_Meta.FindField(m_grid.GetCellText(row, ColumnFieldName)))
            ClearQuerySettings(*field);
    }
    FillGrid();
}

void CDlgDataXmlSearch::OnOK()
{
    // Runs before the restore below, which then works on the normalised settings. The opening
    // state is what separates changed fields from untouched ones.
    NormalizeQuerySettings(m_pForm->m_MainTable.m_Meta, &m_openedMeta);
    const DevicesForm::CDevicesForm* form = m_pForm;
    // The index counts positions in this same m_vecFields, so the vector must keep its order and
    // size while the call runs.
    RestoreQuerySettingsAsRead(m_pForm->m_MainTable.m_Meta, [form](size_t index) {
        return FieldAsReadOf(form, &form->m_MainTable.m_Meta.m_vecFields[index]);
    });
    // The edits are already in m_pForm, so closing with IDOK only tells the caller to take them.
    EndDialog(IDOK);
}

void CDlgDataXmlSearch::OnHelp()
{
    OpenHelpTopic(L"qvd_Search");
}
