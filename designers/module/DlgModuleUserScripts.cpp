/*
 * Edits a list of user scripts: file references in a grid, and CSS and JS texts through a separate
 * editor. Edit runs the dialog on a copy of the caller's list, and the handlers change
 * m_vecScripts first and the grid after it, so the vector is what counts and the grid is its view.
 * Row 0 holds the headings, and entries that IsScriptFile refuses get no row, so a grid row has to
 * go through FileEntryIndex before it can be used on the vector.
 */
#include "designers/module/DlgModuleUserScripts.h"

#include "designers/module/DlgModuleUserScript.h"
#include "designers/module/DlgModuleUserScriptsEdit.h"
#include "designers/module/UserScriptEdits.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using DevicesForm::PageItem;

namespace {

enum : int { IDC_ADD = 2007, IDC_REMOVE = 2173, IDC_GRID_PLACE = 2177, IDC_CSS = 5004, IDC_JAVASCRIPT = 5005 };
enum GridColumn : long { ColumnNumber = 0, ColumnPath = 1, ColumnButton = 2 };

const DialogTemplate kTemplate{
    DialogId(CDlgModuleUserScripts::IDD),
    L"配置用户自定义文件",
    309,
    233,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_STATIC, L"引用服务器上的脚本文件", {7, 7, 295, 157}, BS_GROUPBOX},
        {ControlClass::Button, IDC_ADD, L"+", {253, 18, 20, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_REMOVE, L"-", {277, 18, 20, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_GRID_PLACE, L"", {11, 35, 288, 122}, WS_HIDDEN},
        {ControlClass::Button, IDC_STATIC, L"定义模板内的文件内容", {7, 168, 295, 36}, BS_GROUPBOX},
        {ControlClass::Button, IDC_CSS, L"CSS样式定义...", {15, 182, 80, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_JAVASCRIPT, L"JS脚本定义...", {101, 182, 80, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {198, 212, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {252, 212, 50, 14}, WS_TABSTOP},
    }};
// Defined after kTemplate because the statics of one source file are initialised in the order of
// their definition, and the registration takes the finished template.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleUserScripts, CDataCacheDialog)
ON_BN_CLICKED(IDC_ADD, &CDlgModuleUserScripts::OnAdd)
ON_BN_CLICKED(IDC_REMOVE, &CDlgModuleUserScripts::OnRemove)
ON_BN_CLICKED(IDC_CSS, &CDlgModuleUserScripts::OnEditCss)
ON_BN_CLICKED(IDC_JAVASCRIPT, &CDlgModuleUserScripts::OnEditJavascript)
ON_GRID_EVENT(CDlgModuleUserScripts::IDC_GRID, &CDlgModuleUserScripts::OnGridEvent)
END_MESSAGE_MAP()

CDlgModuleUserScripts::CDlgModuleUserScripts(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, form != nullptr)
{
}

CDlgModuleUserScripts::~CDlgModuleUserScripts() = default;

// The list is copied in before DoModal because OnInitDialog fills the grid from it, and copied
// back only on IDOK, so a cancel drops all changes at once.
bool CDlgModuleUserScripts::Edit(CWnd* parent, DevicesForm::CDevicesForm* form, std::vector<PageItem>& scripts)
{
    CDlgModuleUserScripts dialog(parent, form);
    dialog.m_vecScripts = scripts;
    if (dialog.DoModal() != IDOK)
        return false;
    scripts = dialog.m_vecScripts;
    return true;
}

BOOL CDlgModuleUserScripts::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    CreateGrid();
    FillGrid();
    return TRUE;
}

void CDlgModuleUserScripts::CreateGrid()
{
    CWnd* place = GetDlgItem(IDC_GRID_PLACE);
    if (!place)
        return;
    // The hidden static marks where the grid goes. Its rectangle comes in screen coordinates and
    // must be turned into those of the dialog, the grid's parent. Without the static no grid is
    // created, which is why FillGrid, OnAdd and OnRemove check the grid's window first.
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    m_grid.Create(L"", WS_CHILD | WS_VISIBLE, rect, this, IDC_GRID);
    m_grid.Initialize(0);
    m_grid.SetRowCount(1);
    m_grid.SetColumnCount(3);
    m_grid.SetDisplayProperty(GRID_PROP_REDRAW, TRUE);
    m_grid.SetDisplayProperty(GRID_PROP_HEADER_ROWS, 1);
    m_grid.SetDisplayProperty(GRID_PROP_FIXED_COLUMNS, 0);
    m_grid.SetDisplayProperty(GRID_PROP_SELECTION, 3);
    m_grid.SetDisplayProperty(GRID_PROP_RESIZE_COLUMNS, FALSE);
    m_grid.SetDisplayProperty(GRID_PROP_GRID_LINES, TRUE);
    m_grid.SetDisplayProperty(GRID_PROP_EDITABLE, TRUE);
    m_grid.SetDisplayProperty(GRID_PROP_RESIZE_ROWS, FALSE);
    m_grid.SetCellText(0, ColumnNumber, L"序号");
    m_grid.SetCellText(0, ColumnPath, L"文件类型");
    m_grid.SetCellText(0, ColumnButton, L"操作");
    m_grid.SetColumnWidth(ColumnNumber, 60);
    m_grid.SetColumnWidth(ColumnPath, 200);
    m_grid.SetColumnWidth(ColumnButton, 75);
    m_grid.SetDisplayProperty(GRID_PROP_ROW_HEIGHT, 20);
}

void CDlgModuleUserScripts::FillGrid()
{
    if (!m_grid.GetSafeHwnd())
        return;
    // Rebuilds all rows, so that the numbers close up again after a removal. With a file, an
    // inline text and another file in the vector, the files at indices 0 and 2 get rows 1 and 2.
    m_grid.ClearRows();
    m_grid.SetRowCount(1);
    long row = 0;
    for (const PageItem& entry : m_vecScripts) {
        if (IsScriptFile(entry))
            WriteRow(++row, entry);
    }
}

void CDlgModuleUserScripts::WriteRow(long row, const PageItem& entry)
{
    // The row count includes the headings, so row 3 needs 4 rows. OnAdd passes the current count
    // as the new row: with only the headings that is 1, and the grid grows to 2.
    m_grid.SetRowCount(row + 1);
    CString number;
    number.Format(L"%d", static_cast<int>(row));
    m_grid.SetCellText(row, ColumnNumber, number);
    m_grid.SetCellText(row, ColumnPath, entry.m_strPath);
    m_grid.PrepareButtonCell(row, ColumnButton);
    m_grid.SetCellButton(row, ColumnButton, L"设置...", 50, 1);
    // The grid as a whole is editable, so the cells are made read-only one by one; the OR keeps
    // the flags a cell already has.
    for (long column : {ColumnNumber, ColumnPath, ColumnButton})
        m_grid.SetCellFlags(row, column, m_grid.GetCellFlags(row, column) | GRID_CELL_READONLY);
}

void CDlgModuleUserScripts::OnAdd()
{
    if (!m_grid.GetSafeHwnd())
        return;
    CDlgModuleUserScript dialog(this, m_pForm);
    dialog.m_nType = ScriptCssFile;
    if (dialog.DoModal() != IDOK)
        return;
    PageItem entry;
    entry.m_nType = dialog.m_nType;
    entry.m_strPath = dialog.m_strPath;
    m_vecScripts.push_back(entry);
    WriteRow(m_grid.GetRowCount(), entry);
}

void CDlgModuleUserScripts::OnRemove()
{
    if (!m_grid.GetSafeHwnd() || m_grid.GetSelectedCellCount() < 1)
        return;
    long firstRow = 0;
    long firstColumn = 0;
    long lastRow = 0;
    long lastColumn = 0;
    m_grid.GetSelectedRange(&firstRow, &firstColumn, &lastRow, &lastColumn);
    // The headings cannot be removed: a range that starts at row 0 is refused, as is one left at
    // the zeros set above.
    if (firstRow < 1)
        return;
    if (SystemMessageBox(this, L"确定要删除选择的行吗？", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    RemoveFileRows(m_vecScripts, firstRow, lastRow);
    FillGrid();
}

void CDlgModuleUserScripts::OnGridEvent(long kind, long row, long column)
{
    if (kind != GRID_EVENT_BUTTON_PRESSED || column != ColumnButton || row < 1)
        return;
    if (!m_grid.GetCellButtonState(row, column))
        return;
    m_grid.ReleaseCellButton(row, column, FALSE);
    const int index = FileEntryIndex(m_vecScripts, row);
    if (index >= 0) {
        // Nothing below adds or removes entries, so the reference holds until its last use. A
        // changed type needs no new cell text, because the grid shows only the number and the
        // path.
        PageItem& entry = m_vecScripts[static_cast<size_t>(index)];
        CDlgModuleUserScript dialog(this, m_pForm);
        dialog.m_strPath = entry.m_strPath;
        dialog.m_nType = entry.m_nType;
        if (dialog.DoModal() == IDOK) {
            entry.m_strPath = dialog.m_strPath;
            entry.m_nType = dialog.m_nType;
            m_grid.SetCellText(row, ColumnPath, entry.m_strPath);
        }
    }
    m_grid.ClearCurrentCell();
}

void CDlgModuleUserScripts::OnEditCss()
{
    EditInline(ScriptInlineCss, CDlgModuleUserScriptsEdit::ModeCss);
}

void CDlgModuleUserScripts::OnEditJavascript()
{
    EditInline(ScriptInlineJavascript, CDlgModuleUserScriptsEdit::ModeJavascript);
}

// Adds, replaces or removes one inline entry of the given type. The editor works on a copy, or on
// a new entry that has only its type set, so a cancel changes nothing. The grid is left alone: it
// lists file entries, and their index is looked up afresh at each button press.
void CDlgModuleUserScripts::EditInline(int type, int mode)
{
    CDlgModuleUserScriptsEdit editor(this);
    editor.m_nMode = mode;
    const int index = FirstScriptOfType(m_vecScripts, type);
    if (index >= 0)
        editor.m_Entry = m_vecScripts[static_cast<size_t>(index)];
    else
        editor.m_Entry.m_nType = type;
    if (editor.DoModal() != IDOK)
        return;
    // A text emptied on a page that was read without one, in this opening
    // or a later one: the page has none again.
    const bool none = editor.m_Entry.m_strPath.IsEmpty() && !editor.m_Entry.m_bRead;
    // An emptied new text is not added and an emptied stored one is erased, but an entry with
    // m_bRead set is kept even when its text is empty. A replacement keeps its place in the
    // vector.
    if (index < 0) {
        if (!none)
            m_vecScripts.push_back(editor.m_Entry);
    } else if (none) {
        m_vecScripts.erase(m_vecScripts.begin() + index);
    } else {
        m_vecScripts[static_cast<size_t>(index)] = editor.m_Entry;
    }
}
