#include "designers/module/DlgModuleSourceListRight.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "designers/metadata/CustomUrlEdits.h"
#include "designers/module/DetailTableEdits.h"
#include "designers/module/DlgModuleSourceListRightOperater.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/OperatorRules.h"
#include "designers/module/ResetRecords.h"
#include "designers/workflow/WorkflowGrid.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

using Dlg = CDlgModuleSourceListRight;

enum : int { IDC_GRID_PLACE = 2167, IDC_GROUP = 2168 };
enum : long { ColumnNumber = 0, ColumnValue = 1, ColumnOperations = 2, ColumnNull = 3 };

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"行操作权限配置",
    360,
    230,
    DialogKind::Popup,
    {
        {ControlClass::Button, Dlg::IDC_ENABLE, L"启用行级权限", {10, 8, 80, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"权限字段：", {10, 26, 44, 8}},
        {ControlClass::ComboBox, Dlg::IDC_FIELD, L"", {56, 24, 140, 120}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_GROUP, L"行操作权限定义", {7, 42, 346, 162}, BS_GROUPBOX},
        {ControlClass::Button, Dlg::IDC_ADD, L"+", {14, 54, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_REMOVE, L"-", {33, 54, 16, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_GRID_PLACE, L"", {14, 72, 333, 126}, WS_HIDDEN},
        {ControlClass::Button, IDOK, L"确定", {247, 210, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {303, 210, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleSourceListRight, CDataCacheDialog)
ON_BN_CLICKED(CDlgModuleSourceListRight::IDC_ENABLE, &CDlgModuleSourceListRight::OnEnableClicked)
ON_CBN_SELCHANGE(CDlgModuleSourceListRight::IDC_FIELD, &CDlgModuleSourceListRight::OnFieldChanged)
ON_BN_CLICKED(CDlgModuleSourceListRight::IDC_ADD, &CDlgModuleSourceListRight::OnAdd)
ON_BN_CLICKED(CDlgModuleSourceListRight::IDC_REMOVE, &CDlgModuleSourceListRight::OnRemove)
ON_GRID_EVENT(CDlgModuleSourceListRight::IDC_GRID, &CDlgModuleSourceListRight::OnGridEvent)
END_MESSAGE_MAP()

CDlgModuleSourceListRight::CDlgModuleSourceListRight(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form ? form : GetDevicesForm(), true)
{
}

CDlgModuleSourceListRight::~CDlgModuleSourceListRight() = default;

DevicesForm::CTable& CDlgModuleSourceListRight::Table()
{
    return m_bMaster ? m_pForm->m_MainTable : m_pForm->GetCurrentDetailTable();
}

DevicesForm::CPageList& CDlgModuleSourceListRight::Page()
{
    return *Table().m_PcList;
}

const DevicesForm::CTableMeta& CDlgModuleSourceListRight::Meta()
{
    return Table().m_Meta;
}

BOOL CDlgModuleSourceListRight::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_comboField.SubclassDlgItem(IDC_FIELD, this);
    for (const DevicesForm::CFieldItem& field : Meta().m_vecFields)
        m_comboField.AddString(field.DisplayName);
    if (!Meta().m_vecFields.empty()) {
        m_strField = Meta().m_vecFields.front().NickName;
        m_comboField.SetCurSel(0);
    }

    CRect place;
    GetDlgItem(IDC_GRID_PLACE)->GetWindowRect(&place);
    const long width = place.Width();
    CreateGridOverPlaceholder(
        *this, m_grid, IDC_GRID_PLACE, IDC_GRID,
        {{L"序号", width / 9}, {L"字段值", width / 3}, {L"允许操作类型", width / 3}, {L"比较null值", width * 2 / 9}});
    GetDlgItem(IDC_REMOVE)->EnableWindow(FALSE);
    EnableEditing(false);

    if (const CModuleObject* document = m_bMaster ? GetModuleObject() : nullptr) {
        if (const DevicesForm::CDevicesForm* read = document->HeldForm()) {
            const CString readField = read->m_MainTable.m_PcList->GetRowTitleField();
            m_fieldsAsHeld.push_back(readField);
            if (!readField.IsEmpty())
                m_fieldsRead.Remember(IDC_FIELD, readField, -1);
        }
    }
    DevicesForm::CPageList& page = Page();
    if (!page.m_vecRowRights.empty()) {
        EnableEditing(true);
        CheckDlgButton(IDC_ENABLE, BST_CHECKED);
        m_strField = page.GetRowTitleField();
        m_fieldsAsHeld.push_back(m_strField);
        SelectChosenField();
        FillGrid();
    }
    return TRUE;
}

void CDlgModuleSourceListRight::EnableEditing(bool on)
{
    m_comboField.EnableWindow(on ? TRUE : FALSE);
    GetDlgItem(IDC_ADD)->EnableWindow(on ? TRUE : FALSE);
    m_grid.EnableWindow(on ? TRUE : FALSE);
}

void CDlgModuleSourceListRight::AddRow(const DevicesForm::RowOperationRight& right)
{
    const long row = AppendNumberedRow(m_grid);
    m_grid.SetCellFlags(row, ColumnNumber, m_grid.GetCellFlags(row, ColumnNumber) | GRID_CELL_READONLY);
    m_grid.SetCellText(row, ColumnValue, right.m_strValue);
    m_grid.PrepareButtonCell(row, ColumnValue);
    m_grid.SetCellButton(row, ColumnValue, L"...", 25, 2);
    m_grid.SetCellText(row, ColumnOperations, right.m_strOperationCaptions);
    m_grid.PrepareButtonCell(row, ColumnOperations);
    m_grid.SetCellButton(row, ColumnOperations, L"...", 25, 2);
    m_grid.SetCellFlags(row, ColumnOperations, m_grid.GetCellFlags(row, ColumnOperations) | GRID_CELL_READONLY);
    m_grid.SetCellCheck(row, ColumnNull, right.m_bContainsNull ? TRUE : FALSE, TRUE);
}

void CDlgModuleSourceListRight::FillGrid()
{
    DevicesForm::CPageList& page = Page();
    page.PruneRowOperationRights();
    m_grid.ClearRows();
    for (const DevicesForm::RowOperationRight& right : page.m_vecRowRights)
        AddRow(right);
}

int CDlgModuleSourceListRight::ItemShowing(const CString& field)
{
    const CString display = Meta().LabelToDisplay(field);
    if (!display.IsEmpty())
        return m_comboField.FindStringExact(-1, display);
    // A field the table does not hold shows in the entry standing for it.
    for (int item = 0; !field.IsEmpty() && item < m_comboField.GetCount(); ++item) {
        if (m_fieldsRead.StandsForStored(IDC_FIELD, item) && m_fieldsRead.Picked(IDC_FIELD, item, CString()) == field)
            return item;
    }
    return -1;
}

void CDlgModuleSourceListRight::SelectChosenField()
{
    // A field the table does not hold gets an entry of its own, showing the
    // stored name; no field chosen shows the first.
    const int item = m_fieldsRead.ShowStored(m_comboField, IDC_FIELD, m_strField, [this](const CString& field) {
        const CString display = Meta().LabelToDisplay(field);
        return display.IsEmpty() ? -1 : m_comboField.FindStringExact(-1, display);
    });
    if (item < 0)
        m_comboField.SetCurSel(Meta().m_vecFields.empty() ? -1 : 0);
}

void CDlgModuleSourceListRight::OnEnableClicked()
{
    const bool on = IsDlgButtonChecked(IDC_ENABLE) == BST_CHECKED;
    EnableEditing(on);
    GetDlgItem(IDC_REMOVE)->EnableWindow(FALSE);
    m_nCurrentRow = -1;
    // Switched off, the dialog shows what OK then saves, as it opens again:
    // no rights and the first field. The rights and the chosen field stay
    // in the copy until OK, so switching on again shows them as they were.
    if (on) {
        GiveBackRightsSwitchedOff();
        SelectChosenField();
        FillGrid();
    } else {
        m_comboField.SetCurSel(Meta().m_vecFields.empty() ? -1 : 0);
        m_grid.ClearRows();
    }
}

namespace {

bool SameRights(const std::vector<DevicesForm::RowOperationRight>& a,
                const std::vector<DevicesForm::RowOperationRight>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.m_bContainsNull == y.m_bContainsNull && x.m_strValue == y.m_strValue &&
               x.m_strOperations == y.m_strOperations && x.m_nReadIndex == y.m_nReadIndex;
    });
}

// What switching row rights off takes: the field they test (a field of the
// table, given back only where the table still holds it) and the rights.
const DetourMember<RowRightsValues> kRowRightsMembers[] = {
    DetourNameOf<&RowRightsValues::field>(),
    {[](RowRightsValues& to, const RowRightsValues& from) { to.rights = from.rights; },
     [](const RowRightsValues& a, const RowRightsValues& b) { return SameRights(a.rights, b.rights); }},
};

} // namespace

void CDlgModuleSourceListRight::GiveBackRightsSwitchedOff()
{
    // Rights switched off in an earlier opening of the run, switched on
    // again: the rights and the field they held then, the run's edits
    // before included, each where it still holds what switching off left
    // it; the field only where the table still holds it.
    DevicesForm::CPageList& page = Page();
    ResetRecords* records = RunResetRecords();
    if (!records || !page.m_vecRowRights.empty())
        return;
    RowRightsValues now{page.GetRowTitleField(), page.m_vecRowRights};
    const DevicesForm::CTableMeta& meta = Meta();
    // A field of the table, or, while the table rests on the metadata read,
    // one the field box keeps an entry of its own for (the field as read or
    // as the dialog opened): a stored field no field of the table has comes
    // back as stored.
    const CModuleObject* document = GetModuleObject();
    const DevicesForm::CDevicesForm* read = document ? document->HeldForm() : nullptr;
    const DevicesForm::CTable* readTable =
        !read       ? nullptr
        : m_bMaster ? &read->m_MainTable
                    : static_cast<const DevicesForm::CTable*>(document->HeldDetail(m_pForm->GetCurrentDetailTable()));
    const bool onRead = readTable && readTable->m_Meta.m_strName == meta.m_strName;
    const auto offered = [this, &meta, onRead](const CString& field) {
        return MetaHoldsField(meta, field) ||
               (onRead && std::find(m_fieldsAsHeld.begin(), m_fieldsAsHeld.end(), field) != m_fieldsAsHeld.end());
    };
    if (!records->GiveBack(ResetKind::RowRights, Table(), L"on", now, kRowRightsMembers, offered))
        return;
    // An operation deleted or switched off meanwhile is no longer the row's
    // to grant: the rights come back without it (the dialog's check would
    // refuse them), and a right left with none goes.
    std::vector<DevicesForm::RowOperationRight> rights = RightsStillOffered(page, now.rights);
    if (rights.empty())
        return;
    page.m_vecRowRights = std::move(rights);
    if (now.field.IsEmpty() || !offered(now.field))
        return;
    m_strField = now.field;
    m_fieldsAsHeld.push_back(now.field);
}

void CDlgModuleSourceListRight::OnFieldChanged()
{
    CString display;
    const int selected = m_comboField.GetCurSel();
    if (selected < 0)
        return;
    m_comboField.GetLBText(selected, display);
    m_strField = m_fieldsRead.Picked(IDC_FIELD, selected, Meta().DisplayToLabel(display));
    // The entry that showed the field held when the dialog opened, or the
    // one the run read, chosen again gives it back, one the table does not
    // hold too.
    for (const CString& held : m_fieldsAsHeld) {
        if (!held.IsEmpty() && ItemShowing(held) == selected) {
            m_strField = held;
            return;
        }
    }
}

void CDlgModuleSourceListRight::OnAdd()
{
    DevicesForm::CPageList& page = Page();
    if (!page.m_EditOperator.m_bEnabled && !page.m_DeleteOperator.m_bEnabled && page.m_vecCustomOperators.empty()) {
        SystemMessageBox(this, L"目前未设置任何行操作，不能进行行操作权限配置。", MB_OK | MB_ICONWARNING);
        return;
    }
    page.m_vecRowRights.push_back(DevicesForm::RowOperationRight());
    AddRow(page.m_vecRowRights.back());
}

void CDlgModuleSourceListRight::OnRemove()
{
    DevicesForm::CPageList& page = Page();
    if (m_nCurrentRow < 1 || m_nCurrentRow > static_cast<long>(page.m_vecRowRights.size()))
        return;
    // Captioned with the product name, not the system title.
    if (MessageBox(L"确定要执行删除操作吗？", LoadResString(IDS_PRODUCT_NAME), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    m_grid.RemoveRow(m_nCurrentRow);
    RenumberRows(m_grid);
    page.m_vecRowRights.erase(page.m_vecRowRights.begin() + (m_nCurrentRow - 1));
    m_nCurrentRow = -1;
    ForgetCurrentRow(m_grid);
    GetDlgItem(IDC_REMOVE)->EnableWindow(FALSE);
}

void CDlgModuleSourceListRight::EditValue(long row)
{
    m_grid.ReleaseCellButton(row, ColumnValue, FALSE);
    CString expression = m_grid.GetCellText(row, ColumnValue);
    if (!RunExpressionEditor(m_pForm, this, 1, m_bMaster ? -1 : m_pForm->m_nCurrentIndex, expression))
        return;
    m_grid.SetCellText(row, ColumnValue, expression);
    Page().m_vecRowRights[static_cast<size_t>(row - 1)].m_strValue = expression;
}

void CDlgModuleSourceListRight::PickOperations(long row)
{
    m_grid.ReleaseCellButton(row, ColumnOperations, FALSE);
    DevicesForm::RowOperationRight& right = Page().m_vecRowRights[static_cast<size_t>(row - 1)];
    CDlgModuleSourceListRightOperater picker(this, m_pForm);
    picker.SetMasterTable(m_bMaster);
    picker.m_strOperators = right.m_strOperations;
    if (picker.DoModal() != IDOK)
        return;
    // The picker ran modally: the row may only be read again now.
    DevicesForm::RowOperationRight& picked = Page().m_vecRowRights[static_cast<size_t>(row - 1)];
    picked.m_strOperations = picker.m_strOperators;
    picked.m_strOperationCaptions = picker.m_strCaptions;
    m_grid.SetCellText(row, ColumnOperations, picker.m_strCaptions);
}

void CDlgModuleSourceListRight::OnGridEvent(long kind, long row, long column)
{
    if (row < 1 || row > static_cast<long>(Page().m_vecRowRights.size()))
        return;
    m_nCurrentRow = row;
    DevicesForm::RowOperationRight& right = Page().m_vecRowRights[static_cast<size_t>(row - 1)];
    if (kind == GRID_EVENT_SELECT)
        GetDlgItem(IDC_REMOVE)->EnableWindow(TRUE);
    else if (column == ColumnValue && kind == GRID_EVENT_EDIT_ENDED)
        right.m_strValue = m_grid.GetCellText(row, column);
    else if (column == ColumnValue && kind == GRID_EVENT_BUTTON_PRESSED && m_grid.GetCellButtonState(row, column))
        EditValue(row);
    else if (column == ColumnOperations && kind == GRID_EVENT_BUTTON_PRESSED && m_grid.GetCellButtonState(row, column))
        PickOperations(row);
    else if (column == ColumnNull && kind == GRID_EVENT_CHECK_CHANGED) {
        long checked = 0;
        m_grid.GetCellCheck(row, column, &checked);
        right.m_bContainsNull = checked != 0;
    }
}

void CDlgModuleSourceListRight::OnOK()
{
    DevicesForm::CPageList& page = Page();
    ResetRecords* records = RunResetRecords();
    if (IsDlgButtonChecked(IDC_ENABLE) != BST_CHECKED) {
        // Switching off takes the rights with the field they test: switched
        // on again in a later opening, they come back.
        if (records && !page.m_vecRowRights.empty())
            records->Take(ResetKind::RowRights, Table(), L"on", RowRightsValues{m_strField, page.m_vecRowRights},
                          RowRightsValues{});
        page.SetRowTitleField(CString());
        page.m_vecRowRights.clear();
        EndDialog(IDOK);
        return;
    }
    if (m_strField.IsEmpty()) {
        SystemMessageBox(this, L"启用了行级权限，权限字段必须设置！", MB_OK | MB_ICONWARNING);
        return;
    }
    // Rights switched on with none defined store nothing: the dialog would
    // open switched off again.
    if (page.m_vecRowRights.empty()) {
        SystemMessageBox(this, L"启用了行级权限，行操作权限定义不能为空！", MB_OK | MB_ICONWARNING);
        return;
    }
    int number = 1;
    for (const DevicesForm::RowOperationRight& right : page.m_vecRowRights) {
        const CString problem = CheckRowRight(page, right, number++);
        if (!problem.IsEmpty()) {
            SystemMessageBox(this, problem, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    page.SetRowTitleField(m_strField);
    // The rights stored now are the user's: what a switch-off took is back
    // or replaced.
    if (records)
        records->Forget(ResetKind::RowRights, Table());
    EndDialog(IDOK);
}
