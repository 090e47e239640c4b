/*
 * Edits the main table's statistics rows in a grid, with the total and subtotal display settings
 * below it. UpdateControls loads everything from the form; after that the settings are written to
 * the form on each change, while the grid rows are written only by OnOK. m_rowFields and
 * m_readFields run parallel to the grid rows and must be appended to, cleared and removed from
 * together with them. Grid row 0 is the header, so the first statistic is row 1.
 */
#include "designers/module/DlgModulePagePCListStatOption.h"

#include "designers/module/DesktopPageRules.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/PageLayout.h"
#include "designers/workflow/WorkflowGrid.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;
using namespace page_layout;

using Dlg = CDlgModulePagePCListStatOption;

BEGIN_MESSAGE_MAP(CDlgModulePagePCListStatOption, CDataCacheDialog)
ON_BN_CLICKED(Dlg::IDC_ADD, &Dlg::OnAdd)
ON_BN_CLICKED(Dlg::IDC_REMOVE, &Dlg::OnRemove)
ON_GRID_EVENT(Dlg::IDC_GRID, &Dlg::OnGridEvent)
ON_EN_CHANGE(Dlg::IDC_TOTAL_CAPTION, &Dlg::OnSettingChanged)
ON_EN_CHANGE(Dlg::IDC_SUBTOTAL_CAPTION, &Dlg::OnSettingChanged)
ON_CBN_SELCHANGE(Dlg::IDC_TOTAL_POSITION, &Dlg::OnSettingChanged)
ON_CBN_SELCHANGE(Dlg::IDC_SUBTOTAL_POSITION, &Dlg::OnSettingChanged)
ON_CBN_SELCHANGE(Dlg::IDC_CALC_MODE, &Dlg::OnSettingChanged)
ON_BN_CLICKED(Dlg::IDC_USE_SUBTOTAL, &Dlg::OnSubtotalClicked)
END_MESSAGE_MAP()

namespace {

// The subtotal group ends this many pixels below its last control.
constexpr int kGroupGap = 15;

constexpr const wchar_t* kMethodRequired = L"统计方式不能为空！";
constexpr const wchar_t* kFieldRequired = L"字段标识不能为空！";
constexpr const wchar_t* kSelectRow = L"请选择要删除的行！";
constexpr const wchar_t* kConfirmDelete = L"确定要执行删除操作吗？";

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kEdit = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;

// The remove button starts disabled until OnGridEvent sees a data row. The height given for the
// subtotal group is only a starting value, as LayOutSubtotal sets its bottom edge.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L" 统计设置",
    300,
    262,
    DialogKind::Popup,
    {
        {ControlClass::Static, Dlg::IDC_GRID_PLACE, L"", {10, 10, 258, 100}},
        {ControlClass::Button, Dlg::IDC_ADD, L"+", {270, 10, 20, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_REMOVE, L"-", {270, 28, 20, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Static, IDC_STATIC, L"显示方式：", {10, 120, 45, 8}},
        {ControlClass::ComboBox, Dlg::IDC_CALC_MODE, L"", {60, 118, 90, 100}, kList},
        {ControlClass::Button, IDC_STATIC, L"合计显示设置", {10, 136, 280, 36}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"显示名称：", {18, 152, 44, 8}},
        {ControlClass::Edit, Dlg::IDC_TOTAL_CAPTION, L"", {62, 150, 90, 14}, kEdit},
        {ControlClass::Static, IDC_STATIC, L"显示位置：", {160, 152, 45, 8}},
        {ControlClass::ComboBox, Dlg::IDC_TOTAL_POSITION, L"", {205, 150, 75, 100}, kList},
        {ControlClass::Button, Dlg::IDC_USE_SUBTOTAL, L"显示小计", {18, 190, 80, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SUBTOTAL_GROUP, L"小计显示设置", {10, 176, 280, 58}, BS_GROUPBOX},
        {ControlClass::Static, Dlg::IDC_SUBTOTAL_CAPTION_LABEL, L"显示名称：", {18, 206, 44, 8}},
        {ControlClass::Edit, Dlg::IDC_SUBTOTAL_CAPTION, L"", {62, 204, 90, 14}, kEdit},
        {ControlClass::Static, Dlg::IDC_SUBTOTAL_POSITION_LABEL, L"显示位置：", {160, 206, 45, 8}},
        {ControlClass::ComboBox, Dlg::IDC_SUBTOTAL_POSITION, L"", {205, 204, 75, 100}, kList},
        {ControlClass::Button, IDOK, L"确定", {186, 240, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {240, 240, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The product's own name captions the delete messages of this list.
int ProductMessageBox(CWnd* owner, const wchar_t* text, unsigned type)
{
    const CString caption = LoadResString(IDS_PRODUCT_NAME);
    return MessageBox(owner, text, caption, type);
}

} // namespace

CDlgModulePagePCListStatOption::CDlgModulePagePCListStatOption(CWnd* parent, CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgModulePagePCListStatOption::~CDlgModulePagePCListStatOption() = default;

void CDlgModulePagePCListStatOption::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_TOTAL_CAPTION, m_strTotalCaption);
    DDX_Text(dx, IDC_SUBTOTAL_CAPTION, m_strSubtotalCaption);
    DDX_Check(dx, IDC_USE_SUBTOTAL, m_nUseSubtotal);
    DDX_CBIndex(dx, IDC_TOTAL_POSITION, m_nTotalPosition);
    DDX_CBIndex(dx, IDC_SUBTOTAL_POSITION, m_nSubtotalPosition);
    DDX_CBIndex(dx, IDC_CALC_MODE, m_nCalcMode);
}

// The combo entries, the grid and the method names must all exist before UpdateControls, which
// selects entries by index and adds rows that offer m_Methods.
BOOL CDlgModulePagePCListStatOption::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // The entry index is stored as the position: 0 is the bottom, 1 the top. Reordering the texts
    // would change the meaning of saved forms.
    for (int id : {IDC_TOTAL_POSITION, IDC_SUBTOTAL_POSITION}) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        combo->AddString(L"底部显示");
        combo->AddString(L"顶部显示");
    }
    auto* mode = static_cast<CComboBox*>(GetDlgItem(IDC_CALC_MODE));
    // Here too the index is the stored value: 0 for the first page, 1 for the last, 2 for each
    // page.
    for (const wchar_t* text : {L"第一页", L"最后一页", L"每页"})
        mode->AddString(text);
    CreateGridOverPlaceholder(*this, m_grid, IDC_GRID_PLACE, IDC_GRID,
                              {{L"序号", 35}, {L"统计方式", 100}, {L"字段标识", 250}});
    for (int method = 0; method < kStatMethodCount; ++method)
        m_Methods.Add(StatMethodName(method));
    UpdateControls();
    return TRUE;
}

// Reloads the whole dialog from the form. Grid rows not yet taken over by OnOK are lost, while
// settings survive because they are already in the form.
void CDlgModulePagePCListStatOption::UpdateControls()
{
    // Setting an edit control's text sends EN_CHANGE. Without this flag OnSettingChanged would run
    // in the middle of the fill, read controls still holding old values and store those in the
    // form.
    m_bReady = false;
    const CTable& table = m_pForm->m_MainTable;
    const CPageList& list = *table.m_PcList;
    m_strTotalCaption = list.m_strTotalCaption;
    m_nTotalPosition = list.m_nTotalPosition;
    m_nUseSubtotal = table.m_bUseSubTotal ? 1 : 0;
    m_strSubtotalCaption = list.m_strSubTotalCaption;
    m_nSubtotalPosition = list.m_nSubTotalPosition;
    m_nCalcMode = table.m_nStatCalcMode;
    m_grid.ClearRows();
    m_rowFields.Clear();
    m_readFields.Clear();
    // The index i counts statistics from 0 and is what ReadRowField expects; the grid row that
    // AddRow creates for it is i + 1.
    for (size_t i = 0; i < table.m_vecStatFields.size(); ++i) {
        const StatField& field = table.m_vecStatFields[i];
        AddRow(StatMethodName(field.m_nMethod), field.m_strNickName, ReadRowField(i));
    }
    // Both calls rely on what was just loaded: the first on m_nUseSubtotal, the second on the
    // number of grid rows.
    LayOutSubtotal();
    EnableSettings();
    UpdateData(FALSE);
    m_bReady = true;
}

// The order matters: FillFieldList reads the method from its cell and the fields from m_rowFields
// and m_readFields, so these must be in place for the new row before it is called.
void CDlgModulePagePCListStatOption::AddRow(const CString& method, const CString& field, const CString& read)
{
    const long row = AppendNumberedRow(m_grid);
    m_grid.SetCellList(row, ColumnMethod, m_Methods);
    m_grid.SetCellText(row, ColumnMethod, method);
    m_rowFields.Append(field);
    m_readFields.Append(read);
    FillFieldList(row);
    m_grid.SetCellText(row, ColumnField, RowFieldText(m_pForm->m_MainTable.m_Meta, field));
}

// Works from m_nUseSubtotal, not from the check box, so the member must be current. With the
// subtotal off, the group shrinks to end just below the check box instead of below the position
// combo.
void CDlgModulePagePCListStatOption::LayOutSubtotal()
{
    const bool shown = m_nUseSubtotal != 0;
    ShowChildren(*this,
                 {IDC_SUBTOTAL_CAPTION_LABEL, IDC_SUBTOTAL_CAPTION, IDC_SUBTOTAL_POSITION_LABEL, IDC_SUBTOTAL_POSITION},
                 shown);
    const int last = shown ? IDC_SUBTOTAL_POSITION : IDC_USE_SUBTOTAL;
    SetChildBottom(*this, IDC_SUBTOTAL_GROUP, ChildRect(*this, last).bottom + kGroupGap);
}

void CDlgModulePagePCListStatOption::EnableSettings()
{
    // The header counts as a row: a count of 1 means no statistics, and then the total and
    // subtotal settings are disabled.
    const bool rows = m_grid.GetRowCount() > 1;
    for (int id : {IDC_TOTAL_CAPTION, IDC_SUBTOTAL_CAPTION, IDC_TOTAL_POSITION, IDC_CALC_MODE, IDC_SUBTOTAL_POSITION,
                   IDC_USE_SUBTOTAL})
        GetDlgItem(id)->EnableWindow(rows);
}

// Copies the members, not the controls, into the form, so UpdateData(TRUE) has to come first.
void CDlgModulePagePCListStatOption::StoreSettings()
{
    CTable& table = m_pForm->m_MainTable;
    CPageList& list = *table.m_PcList;
    list.m_strTotalCaption = m_strTotalCaption;
    list.m_nTotalPosition = m_nTotalPosition;
    table.m_bUseSubTotal = m_nUseSubtotal != 0;
    list.m_strSubTotalCaption = m_strSubtotalCaption;
    list.m_nSubTotalPosition = m_nSubtotalPosition;
    table.m_nStatCalcMode = m_nCalcMode;
}

void CDlgModulePagePCListStatOption::OnAdd()
{
    UpdateData(TRUE);
    // The new row starts with method code 0 and holds no field. OnOK refuses a row whose field
    // cell is empty, so the user has to choose one.
    AddRow(StatMethodName(0), L"");
    EnableSettings();
}

void CDlgModulePagePCListStatOption::OnRemove()
{
    if (m_grid.GetRowCount() <= 1)
        return;
    // m_nClickedRow is 0 until a data row has had an event and again after a deletion, so each
    // deletion needs a row picked anew.
    if (m_nClickedRow <= 0 || m_nClickedRow >= m_grid.GetRowCount()) {
        ProductMessageBox(this, kSelectRow, MB_OK);
        return;
    }
    if (ProductMessageBox(this, kConfirmDelete, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    UpdateData(TRUE);
    m_grid.RemoveRow(m_nClickedRow);
    // Both lists drop the same row as the grid. Otherwise the rows below would be paired with
    // their neighbour's field.
    m_rowFields.Remove(m_nClickedRow);
    m_readFields.Remove(m_nClickedRow);
    RenumberRows(m_grid);
    m_grid.Invalidate();
    // The remembered number now belongs to the row that moved up, so it is cleared and the button
    // disabled until another row is picked.
    m_nClickedRow = 0;
    ForgetCurrentRow(m_grid);
    GetDlgItem(IDC_REMOVE)->EnableWindow(FALSE);
    EnableSettings();
}

void CDlgModulePagePCListStatOption::OnGridEvent(long kind, long row, long column)
{
    // Any grid event on a data row marks it as the one to delete, including a change of its cells.
    if (row > 0) {
        GetDlgItem(IDC_REMOVE)->EnableWindow(TRUE);
        m_nClickedRow = row;
    }
    // A new method narrows the fields offered; the chosen field stays.
    if (kind == GRID_EVENT_VALUE_CHANGED && column == ColumnMethod && row > 0) {
        FillFieldList(row);
    }
}

// Replaces only the choices of the field cell and leaves its text alone. AddRow calls it for a new
// row, OnGridEvent after a method change.
void CDlgModulePagePCListStatOption::FillFieldList(long row)
{
    // The field a row was filled from keeps an entry of its own where the
    // method's fields leave it out, so that it can be chosen back.
    const CTableMeta& meta = m_pForm->m_MainTable.m_Meta;
    const int method = StatMethodCode(m_grid.GetCellText(row, ColumnMethod));
    CStringArray choices = RowFieldChoices(StatFieldChoices(meta, method), meta, m_rowFields.Held(row));
    // So does the field the document stored on the row, one no field of
    // the metadata has, for the whole run: an earlier opening may have
    // chosen another.
    const CString read = m_readFields.Held(row);
    // Nothing needs adding if the document stored no field here or the metadata can label it. The
    // loop therefore runs only for a field the metadata does not know, and avoids a second entry
    // when the choices already contain it.
    bool listed = read.IsEmpty() || !meta.LabelToDisplay(read).IsEmpty();
    for (int i = 0; !listed && i < choices.GetSize(); ++i)
        listed = choices[i] == read;
    if (!listed)
        choices.Add(read);
    m_grid.SetCellList(row, ColumnField, choices);
}

CString CDlgModulePagePCListStatOption::ReadRowField(size_t index) const
{
    const CModuleObject* object = GetModuleObject();
    const DevicesForm::CDevicesForm* held = object ? object->HeldForm() : nullptr;
    // Positions are comparable only within the same table; with another metadata name the
    // document's rows say nothing about these.
    if (!held || held->m_MainTable.m_Meta.m_strName != m_pForm->m_MainTable.m_Meta.m_strName)
        return CString();
    const std::vector<StatField>& read = held->m_MainTable.m_vecStatFields;
    // The form may have more rows than the document: with two stored, index 2 gives an empty text.
    return index < read.size() ? read[index].m_strNickName : CString();
}

void CDlgModulePagePCListStatOption::OnSettingChanged()
{
    if (!m_bReady)
        return;
    UpdateData(TRUE);
    StoreSettings();
}

void CDlgModulePagePCListStatOption::OnSubtotalClicked()
{
    // Must come before the layout, since it is what reads the new check state into m_nUseSubtotal.
    OnSettingChanged();
    LayOutSubtotal();
}

void CDlgModulePagePCListStatOption::OnOK()
{
    CTable& table = m_pForm->m_MainTable;
    // Starting from empty makes each OK rebuild the rows from the grid, also after an earlier one
    // was refused partway. The settings need no writing here, as OnSettingChanged has stored them.
    table.m_vecStatFields.clear();
    for (long row = 1; row < m_grid.GetRowCount(); ++row) {
        const CString method = m_grid.GetCellText(row, ColumnMethod);
        const CString field = m_grid.GetCellText(row, ColumnField);
        if (method.IsEmpty() || field.IsEmpty()) {
            SystemMessageBox(this, method.IsEmpty() ? kMethodRequired : kFieldRequired, MB_ICONINFORMATION);
            return;
        }
        // The cell shows display text while the form stores a nick name, so the held field is
        // passed along to turn the text back.
        table.m_vecStatFields.push_back(
            {ChosenRowField(table.m_Meta, m_rowFields.Held(row), field), StatMethodCode(method)});
    }
    EndDialog(IDOK);
}
