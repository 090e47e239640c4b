#include "designers/module/DlgModuleDetailDataRelation.h"

#include "designers/module/DetailTableEdits.h"
#include "frame/Help.h"
#include "frame/SystemMessage.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;

namespace {

using Dialog = CDlgModuleDetailDataRelation;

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

CString RowNumber(long row)
{
    CString text;
    text.Format(L"%d", static_cast<int>(row));
    return text;
}

// The display names of a table's fields in order; one empty choice for a
// table without fields.
void FieldChoices(const CTable& table, CStringArray& names)
{
    names.RemoveAll();
    for (const CFieldItem& field : table.m_Meta.m_vecFields)
        names.Add(field.DisplayName);
    if (names.GetSize() == 0)
        names.Add(CString());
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

CTableDetail* CDlgModuleDetailDataRelation::Detail()
{
    if (m_nDetailIndex < 0 || static_cast<size_t>(m_nDetailIndex) >= m_pForm->m_vecDetailTables.size())
        return nullptr;
    return &m_pForm->m_vecDetailTables[static_cast<size_t>(m_nDetailIndex)];
}

BOOL CDlgModuleDetailDataRelation::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    CreateGrid();
    GetDlgItem(IDC_DELETE_ROW)->EnableWindow(FALSE);
    FieldChoices(m_pForm->m_MainTable, m_MasterFieldNames);
    CTableDetail* detail = Detail();
    if (detail)
        FieldChoices(*detail, m_DetailFieldNames);
    else
        m_DetailFieldNames.Add(CString());
    if (!detail || !m_Grid.GetSafeHwnd())
        return TRUE;
    for (const RelationPair& pair : RelationPairsOf(m_pForm->m_MainTable, *detail))
        AddRow(pair.master, pair.detail);
    return TRUE;
}

void CDlgModuleDetailDataRelation::CreateGrid()
{
    CWnd* place = GetDlgItem(IDC_GRID_PLACE);
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    if (!m_Grid.Create(L"", WS_CHILD | WS_VISIBLE, rect, this, IDC_GRID))
        return;
    m_Grid.Initialize(0);
    m_Grid.SetRowCount(1);
    m_Grid.SetColumnCount(3);
    m_Grid.SetDisplayProperty(GRID_PROP_HEADER_ROWS, 1);
    m_Grid.SetDisplayProperty(GRID_PROP_FIXED_COLUMNS, 0);
    m_Grid.SetDisplayProperty(GRID_PROP_SELECTION, 3);
    m_Grid.SetDisplayProperty(GRID_PROP_RESIZE_COLUMNS, 0);
    m_Grid.SetDisplayProperty(GRID_PROP_GRID_LINES, 1);
    m_Grid.SetDisplayProperty(GRID_PROP_EDITABLE, 1);
    m_Grid.SetDisplayProperty(GRID_PROP_RESIZE_ROWS, 0);
    m_Grid.SetDisplayProperty(GRID_PROP_WORD_WRAP, 0);
    m_Grid.BeginSetup();
    m_Grid.SetCellText(0, ColumnNumber, L"序号");
    m_Grid.SetCellText(0, ColumnMaster, L"主表关联字段");
    m_Grid.SetCellText(0, ColumnDetail, L"从表关联字段");
    m_Grid.SetColumnWidth(ColumnNumber, 35);
    m_Grid.SetColumnWidth(ColumnMaster, 210);
    m_Grid.SetColumnWidth(ColumnDetail, 210);
    m_Grid.SetDisplayProperty(GRID_PROP_ROW_HEIGHT, 20);
    m_Grid.EndSetup();
}

void CDlgModuleDetailDataRelation::AddRow(const CString& master, const CString& detail)
{
    const long row = m_Grid.GetRowCount();
    m_Grid.SetRowCount(row + 1);
    m_Grid.SetCellText(row, ColumnNumber, RowNumber(row));
    m_Grid.SetCellFlags(row, ColumnNumber, m_Grid.GetCellFlags(row, ColumnNumber) | GRID_CELL_READONLY);
    m_Grid.SetCellList(row, ColumnMaster, m_MasterFieldNames);
    m_Grid.SetCellList(row, ColumnDetail, m_DetailFieldNames);
    m_Grid.SetCellText(row, ColumnMaster, master);
    m_Grid.SetCellText(row, ColumnDetail, detail);
}

void CDlgModuleDetailDataRelation::OnAddRow()
{
    if (m_Grid.GetSafeHwnd())
        AddRow(CString(), CString());
}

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
    if (!m_Grid.GetSafeHwnd() || m_Grid.GetRowCount() <= 1)
        return;
    if (m_nSelectedRow <= 0 || m_nSelectedRow >= m_Grid.GetRowCount()) {
        SystemMessageBox(this, L"请选择要删除的行！", MB_OK);
        return;
    }
    if (SystemMessageBox(this, L"确定要执行删除操作吗？", MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    m_Grid.RemoveRow(m_nSelectedRow);
    for (long row = 1; row < m_Grid.GetRowCount(); ++row)
        m_Grid.SetCellText(row, ColumnNumber, RowNumber(row));
    m_nSelectedRow = 0;
    Invalidate();
    GetDlgItem(IDC_DELETE_ROW)->EnableWindow(FALSE);
}

void CDlgModuleDetailDataRelation::OnOK()
{
    CTableDetail* detail = Detail();
    if (!detail || !m_Grid.GetSafeHwnd()) {
        EndDialog(IDOK);
        return;
    }
    std::vector<RelationPair> pairs;
    for (long row = 1; row < m_Grid.GetRowCount(); ++row) {
        RelationPair pair{m_Grid.GetCellText(row, ColumnMaster), m_Grid.GetCellText(row, ColumnDetail)};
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
