/*
 * Turns a list of pairs held by the current field into grid rows and back again. Opening builds
 * the grid, gathers the captions on offer and then loads the rows; that order matters because a
 * row copies the caption list as it is added. A pair holds the passive field's nick name first and
 * the active field second, while a row reads active first and shows the passive field as a
 * caption, so loading and saving both swap the order and translate the name. A snapshot taken
 * after loading lets OK tell edited rows from untouched ones.
 */
#include "designers/metadata/DlgDecoderGL.h"

#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_ADD_ROW = 2007, IDC_DELETE_ROW = 2173, IDC_GRID_PLACE = 2177, IDC_HELP_TOPIC = 5004 };
// Row 0 of the grid carries the headings, so data rows start at 1 and a row's index is also the
// number shown in its first column.
enum GridColumn : long { ColumnNumber = 0, ColumnActive = 1, ColumnPassive = 2 };

const DialogTemplate kTemplate{
    DialogId(CDlgDecoderGL::IDD),
    L"关联字段设置",
    300,
    200,
    DialogKind::Popup,
    {
        {ControlClass::Static, 2203, L"请选择主动字段和被动字段：", {7, 9, 140, 8}},
        {ControlClass::Button, IDC_ADD_ROW, L"增加字段", {188, 6, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DELETE_ROW, L"删除字段", {243, 6, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_GRID_PLACE, L"", {7, 25, 286, 150}, WS_HIDDEN},
        {ControlClass::Button, IDOK, L"确定", {135, 180, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {189, 180, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"帮助", {243, 180, 50, 14}, WS_TABSTOP},
    }};
// Has to stay below kTemplate: objects at namespace scope in one source file are initialised in
// the order they are defined, and this one is handed the template.
const DialogTemplateRegistration kRegistration(kTemplate);

CString RowNumber(long row)
{
    CString text;
    text.Format(L"%d", static_cast<int>(row));
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgDecoderGL, CDataCacheDialog)
ON_BN_CLICKED(IDC_ADD_ROW, &CDlgDecoderGL::OnAddRow)
ON_BN_CLICKED(IDC_DELETE_ROW, &CDlgDecoderGL::OnDeleteRow)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgDecoderGL::OnHelp)
ON_GRID_EVENT(CDlgDecoderGL::IDC_GRID, &CDlgDecoderGL::OnGridEvent)
END_MESSAGE_MAP()

CDlgDecoderGL::CDlgDecoderGL(CWnd* parent, DevicesForm::CDevicesForm* form, bool copy)
    : CDataCacheDialog(IDD, parent, form, copy)
{
}

CDlgDecoderGL::~CDlgDecoderGL() = default;

BOOL CDlgDecoderGL::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    if (m_nMode == EasySearchCascade)
        SetWindowText(LoadResString(IDS_CASCADE_FIELD_SETTINGS));
    CreateGrid();
    // The field being edited is recognised by its address, so the loop must walk references into
    // the form's own vector; with copies the test would match nothing and the field would be
    // offered to itself.
    const DevicesForm::CFieldItem* current = CurrentFieldOf(m_pForm);
    for (const DevicesForm::CFieldItem& field : m_pForm->m_MainTable.m_Meta.m_vecFields) {
        if (&field != current)
            m_choices.Add(field.DisplayName);
    }
    LoadRows();
    GetDlgItem(IDC_DELETE_ROW)->EnableWindow(FALSE);
    return TRUE;
}

// The hidden static only marks the place: its screen rectangle is converted to client coordinates
// and becomes the rectangle of the grid.
void CDlgDecoderGL::CreateGrid()
{
    CWnd* place = GetDlgItem(IDC_GRID_PLACE);
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    m_grid.Create(L"", WS_CHILD | WS_VISIBLE, rect, this, IDC_GRID);
    m_grid.Initialize(0);
    m_grid.SetRowCount(1);
    m_grid.SetColumnCount(3);
    m_grid.SetCellText(0, ColumnNumber, L"序号");
    m_grid.SetCellText(0, ColumnActive, L"主动字段");
    m_grid.SetCellText(0, ColumnPassive, L"被动字段");
    // The widths split as 1 + 4 + 4 ninths. The division drops the remainder: a width of 430 gives
    // 47, 188 and 188, leaving 6 pixels unused.
    const long ninth = rect.Width() / 9;
    m_grid.SetColumnWidth(ColumnNumber, ninth);
    m_grid.SetColumnWidth(ColumnActive, 4 * ninth);
    m_grid.SetColumnWidth(ColumnPassive, 4 * ninth);
}

void CDlgDecoderGL::LoadRows()
{
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    const DevicesForm::TextPairList* pairs = PairsOf(*field);
    if (pairs) {
        const CDataXmlContext& context = *GetDataXmlContext();
        // The rows as the document stored them: a passive field stored
        // without an entry of the list stays one of its row's entries for
        // the whole run, the row found by its active field.
        const DevicesForm::CFieldItem* read = CurrentFieldAsRead(m_pForm);
        // Pairs are matched by active field. If the model now holds passive A for an active field
        // that was read with passive B, the row gets both captions as candidates and shows A.
        const DevicesForm::TextPairList* readPairs = read ? PairsOf(*read) : nullptr;
        for (const DevicesForm::TextPair& pair : *pairs) {
            CStringArray stored;
            stored.Add(CString(context.DisplayNameFromNickName(pair.first.str())));
            if (readPairs) {
                for (const DevicesForm::TextPair& readPair : *readPairs) {
                    if (readPair.second == pair.second)
                        stored.Add(CString(context.DisplayNameFromNickName(readPair.first.str())));
                }
            }
            AddRow(stored[0], pair.second, &stored);
        }
        // A copy is needed here, because SaveRows clears the field's own list before it puts
        // untouched pairs back.
        m_loadedPairs = *pairs;
    }
    // Read back from the grid rather than built from the pairs, so that later comparisons set grid
    // text against grid text.
    m_shownRows = GridRows();
}

DevicesForm::TextPairList CDlgDecoderGL::GridRows()
{
    DevicesForm::TextPairList rows;
    for (long row = 1; row < m_grid.GetRowCount(); ++row)
        rows.emplace_back(m_grid.GetCellText(row, ColumnActive), m_grid.GetCellText(row, ColumnPassive));
    return rows;
}

// The mode and the field's source kind must agree. A code table field opened in EasySearchRelated
// mode yields null, so the grid starts empty although AdditionInfo may hold pairs.
const DevicesForm::TextPairList* CDlgDecoderGL::PairsOf(const DevicesForm::CFieldItem& field) const
{
    if (m_nMode == CodeTableRelated && field.SourceKind == SourceCodeTable)
        return &field.AdditionInfo;
    if (m_nMode == EasySearchRelated && field.SourceKind == SourceEasySearch)
        return &field.AdditionInfo;
    if (m_nMode == EasySearchCascade && field.SourceKind == SourceEasySearch)
        return &field.RefValue;
    return nullptr;
}

// The row count before growing is the index of the new row: with only the headings the count is 1,
// so the first data row is row 1. The shared captions are copied per row, which keeps an extra
// stored caption out of the other rows' lists.
void CDlgDecoderGL::AddRow(const CString& passive, const CString& active, const CStringArray* stored)
{
    const long row = m_grid.GetRowCount();
    m_grid.SetRowCount(row + 1);
    m_grid.SetCellText(row, ColumnNumber, RowNumber(row));
    m_grid.SetCellFlags(row, ColumnNumber, m_grid.GetCellFlags(row, ColumnNumber) | GRID_CELL_READONLY);
    // A stored field the list does not offer (one no field has, or the
    // field being edited) keeps an entry of its own on its row, so that it
    // can be chosen back.
    CStringArray choices;
    choices.Append(m_choices);
    for (int s = 0; stored && s < stored->GetSize(); ++s) {
        bool offered = false;
        for (int i = 0; i < choices.GetSize() && !offered; ++i)
            offered = choices[i] == stored->GetAt(s);
        if (!offered)
            choices.Add(stored->GetAt(s));
    }
    m_grid.SetCellList(row, ColumnPassive, choices);
    m_grid.SetCellText(row, ColumnPassive, passive);
    m_grid.SetCellText(row, ColumnActive, active);
}

void CDlgDecoderGL::OnAddRow()
{
    AddRow(CString(), CString());
}

void CDlgDecoderGL::OnGridEvent(long /*kind*/, long row, long /*column*/)
{
    // Row 0 is the heading row, so selecting it leaves nothing to delete.
    GetDlgItem(IDC_DELETE_ROW)->EnableWindow(row > 0);
}

void CDlgDecoderGL::OnDeleteRow()
{
    long row = -1;
    long column = -1;
    m_grid.GetCurrentCell(&row, &column);
    if (row <= 0 || row >= m_grid.GetRowCount())
        return;
    if (SystemMessageBox(this, L"确定要删除选中行的字段吗？", MB_YESNO | MB_ICONWARNING) == IDNO)
        return;
    m_grid.RemoveRow(row);
    // Rows below the removed one move up by one, so numbering restarts at the removed index: after
    // deleting row 2 of 4, the former rows 3 and 4 become 2 and 3.
    for (long below = row; below < m_grid.GetRowCount(); ++below)
        m_grid.SetCellText(below, ColumnNumber, RowNumber(below));
    m_grid.Invalidate();
    GetDlgItem(IDC_DELETE_ROW)->EnableWindow(FALSE);
}

void CDlgDecoderGL::OnOK()
{
    const DevicesForm::TextPairList rows = GridRows();
    int faulty = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        // Rows are compared by position. After the first of three rows is deleted, the former
        // second row is set against the first snapshot row, so unless the two are equal it is
        // checked like an edited one.
        const bool asShown = row < m_shownRows.size() && rows[row] == m_shownRows[row];
        if (!asShown && (rows[row].second.IsEmpty() || !IsValidFieldId(rows[row].first)))
            ++faulty;
    }
    if (faulty > 0) {
        SystemMessageBox(this, LoadResString(IDS_CASCADE_FIELD_RULES), MB_ICONERROR | MB_OK);
        return;
    }
    SaveRows();
    EndDialog(IDOK);
}

// The summary is built before the early return, so the caller gets it even when the field is left
// unchanged. Two rows come out as "a-X, b-Y".
void CDlgDecoderGL::SaveRows()
{
    m_strResult.Empty();
    const DevicesForm::TextPairList rows = GridRows();
    for (const DevicesForm::TextPair& row : rows) {
        if (!m_strResult.IsEmpty())
            m_strResult += L", ";
        m_strResult += row.first + L"-" + row.second;
    }
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    // Rows confirmed as shown change nothing, not even the kind of lookup.
    if (!field || rows == m_shownRows)
        return;
    // A changed grid also fixes the field's source kind, so rows entered for a field of another
    // kind switch it to the kind this mode edits.
    field->SourceKind = m_nMode == CodeTableRelated ? SourceCodeTable : SourceEasySearch;
    DevicesForm::TextPairList& pairs = m_nMode == EasySearchCascade ? field->RefValue : field->AdditionInfo;
    pairs.clear();
    const CDataXmlContext& context = *GetDataXmlContext();
    for (size_t row = 0; row < rows.size(); ++row) {
        // An untouched row reuses its loaded pair instead of looking the nick name up from the
        // caption, so a stored name that the caption would not lead back to survives.
        const bool asShown = row < m_shownRows.size() && row < m_loadedPairs.size() && rows[row] == m_shownRows[row];
        if (asShown)
            pairs.push_back(m_loadedPairs[row]);
        else
            pairs.emplace_back(CString(context.NickNameFromDisplayName(rows[row].second.str())), rows[row].first);
    }
}

void CDlgDecoderGL::OnHelp()
{
    OpenHelpTopic(m_nMode == EasySearchCascade ? L"qvd_RefValue" : L"qvd_AdditionInfo");
}
