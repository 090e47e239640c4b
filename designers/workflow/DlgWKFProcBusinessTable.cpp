/*
 * Edits the form's list of business tables: the list on the left chooses a table, and the controls
 * beside it show and change that table. m_nSelected is the one selection; it is copied to the
 * form's m_nCurrentIndex, through which the advanced dialogs find the table. Refresh rebuilds the
 * list and then calls ShowSelectedTable, while a mere change of row needs only the latter. The
 * edit handlers write straight into the form and end in Changed. m_bRefreshing tells the list
 * handlers that a notification comes from filling the controls, not from the user.
 */
#include "designers/workflow/DlgWKFProcBusinessTable.h"

#include <utility>

#include "designers/workflow/DlgWKFProcAdv.h"
#include "designers/workflow/WfProcessObject.h"
#include "designers/workflow/WfTaskShared.h"
#include "designers/workflow/WfTaskTables.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using DevicesForm::CTableProcess;

namespace {

using Dlg = CDlgWKFProcBusinessTable;

// Codes shown while there is no table. They have to match item data set in OnInitDialog: 2 is on
// the first layout item and 1 on the second edit mode item.
constexpr int kLayoutNone = 2;
constexpr int kEditUpdate = 1;

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"",
    360,
    230,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"业务表填充模式:", {8, 10, 64, 8}},
        {ControlClass::ComboBox, Dlg::IDC_FILL_MODE, L"", {76, 8, 110, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"元数据", {8, 28, 122, 196}, BS_GROUPBOX},
        {ControlClass::ListView,
         Dlg::IDC_TABLES,
         L"",
         {14, 40, 110, 160},
         WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_ADD, L"+", {14, 204, 25, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_REMOVE, L"-", {42, 204, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_UP, L"↑", {70, 204, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_DOWN, L"↓", {98, 204, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button,
         Dlg::IDC_AUTO_KEY,
         L"自动生成主键",
         {140, 40, 200, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button,
         Dlg::IDC_COMMIT_DETAIL,
         L"允许提交文本标签控件数据",
         {140, 56, 200, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED},
        {ControlClass::Static, IDC_STATIC, L"布局方式:", {140, 76, 44, 8}},
        {ControlClass::ComboBox,
         Dlg::IDC_LAYOUT,
         L"",
         {188, 74, 120, 60},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_DISABLED},
        {ControlClass::Static, IDC_STATIC, L"编辑模式:", {140, 96, 44, 8}},
        {ControlClass::ComboBox,
         Dlg::IDC_EDIT_MODE,
         L"",
         {188, 94, 120, 60},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, IDC_STATIC, L"高级设置", {140, 116, 212, 40}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"排序字段、默认值等", {148, 134, 120, 8}},
        {ControlClass::Button, Dlg::IDC_ADVANCED, L"设置...", {294, 131, 50, 14}, WS_TABSTOP | WS_DISABLED},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The code travels as item data, so the order of the items is free: the layout combo holds 2, 1, 0
// at indexes 0, 1, 2.
void AddCodeItem(CComboBox& combo, StringId text, int code)
{
    combo.SetItemData(combo.AddString(LoadResString(text)), static_cast<DWORD_PTR>(code));
}

int SelectedCode(const CComboBox& combo)
{
    const int item = combo.GetCurSel();
    return item < 0 ? -1 : static_cast<int>(combo.GetItemData(item));
}

} // namespace

// Selecting from code sends no CBN_SELCHANGE, so no change handler runs and the document is not
// marked as modified. Code 0 in the layout combo selects index 2.
bool SelectComboCode(CComboBox& combo, int code)
{
    for (int i = 0; i < combo.GetCount(); ++i) {
        if (static_cast<int>(combo.GetItemData(i)) == code) {
            combo.SetCurSel(i);
            return true;
        }
    }
    return false;
}

BEGIN_MESSAGE_MAP(CDlgWKFProcBusinessTable, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_FILL_MODE, &CDlgWKFProcBusinessTable::OnFillModeChanged)
ON_CBN_SELCHANGE(IDC_LAYOUT, &CDlgWKFProcBusinessTable::OnLayoutChanged)
ON_CBN_SELCHANGE(IDC_EDIT_MODE, &CDlgWKFProcBusinessTable::OnEditModeChanged)
ON_BN_CLICKED(IDC_AUTO_KEY, &CDlgWKFProcBusinessTable::OnAutoKeyClicked)
ON_BN_CLICKED(IDC_COMMIT_DETAIL, &CDlgWKFProcBusinessTable::OnCommitDetailClicked)
ON_BN_CLICKED(IDC_ADVANCED, &CDlgWKFProcBusinessTable::OnAdvanced)
ON_BN_CLICKED(IDC_ADD, &CDlgWKFProcBusinessTable::OnAdd)
ON_BN_CLICKED(IDC_REMOVE, &CDlgWKFProcBusinessTable::OnRemove)
ON_BN_CLICKED(IDC_UP, &CDlgWKFProcBusinessTable::OnUp)
ON_BN_CLICKED(IDC_DOWN, &CDlgWKFProcBusinessTable::OnDown)
ON_NOTIFY(NM_CLICK, IDC_TABLES, &CDlgWKFProcBusinessTable::OnTablesClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_TABLES, &CDlgWKFProcBusinessTable::OnTablesSelected)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_TABLES, &CDlgWKFProcBusinessTable::OnTablesCustomDraw)
END_MESSAGE_MAP()

CDlgWKFProcBusinessTable::CDlgWKFProcBusinessTable() : CDataCacheDialog(IDD, nullptr) {}

void CDlgWKFProcBusinessTable::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FILL_MODE, m_comboFillMode);
    DDX_Control(dx, IDC_LAYOUT, m_comboLayout);
    DDX_Control(dx, IDC_EDIT_MODE, m_comboEditMode);
    DDX_Control(dx, IDC_TABLES, m_listTables);
}

BOOL CDlgWKFProcBusinessTable::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_control.m_pForm = m_pForm;
    AddCodeItem(m_comboFillMode, IDS_FILL_ALL, DevicesForm::FillAll);
    AddCodeItem(m_comboFillMode, IDS_FILL_MAIN_ONLY, DevicesForm::FillMainOnly);
    m_comboFillMode.SetCurSel(0);
    AddCodeItem(m_comboLayout, IDS_LAYOUT_MAIN_TABLE, 2);
    AddCodeItem(m_comboLayout, IDS_LAYOUT_TILED, 1);
    AddCodeItem(m_comboLayout, IDS_LAYOUT_TABLE, 0);
    m_comboLayout.SetCurSel(0);
    AddCodeItem(m_comboEditMode, IDS_EDIT_MODE_INSERT, 0);
    AddCodeItem(m_comboEditMode, IDS_EDIT_MODE_UPDATE, 1);
    m_comboEditMode.SetCurSel(1);
    CheckDlgButton(IDC_AUTO_KEY, BST_CHECKED);
    CheckDlgButton(IDC_COMMIT_DETAIL, BST_CHECKED);
    m_listTables.SetExtendedStyle(m_listTables.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_listTables.InsertColumn(0, L"元数据", LVCFMT_LEFT, 140);
    SetButtonStates();
    // The document is not loaded yet; ShowSelectedTable decides about these controls once Refresh
    // is called.
    for (int id : {IDC_AUTO_KEY, IDC_COMMIT_DETAIL, IDC_LAYOUT, IDC_EDIT_MODE, IDC_ADVANCED})
        GetDlgItem(id)->EnableWindow(FALSE);
    EnableTabTexture(this);
    return TRUE;
}

// Null when no table is at m_nSelected, so callers test it. They fetch it anew each time instead
// of keeping it, because adding, removing, moving or copying tables changes the list it points
// into.
CTableProcess* CDlgWKFProcBusinessTable::SelectedTable()
{
    return EntryAt(m_pForm->m_vecProcessTables, m_nSelected);
}

void CDlgWKFProcBusinessTable::Refresh()
{
    // Emptying and filling the list sends LVN_ITEMCHANGED; without the flag OnTablesSelected could
    // take such a notification for a choice by the user and change m_nSelected.
    m_bRefreshing = true;
    m_listTables.DeleteAllItems();
    const auto& tables = m_pForm->m_vecProcessTables;
    for (size_t i = 0; i < tables.size(); ++i)
        m_listTables.InsertItem(static_cast<int>(i), tables[i].m_Meta.m_strCaption);
    if (SelectedTable())
        SelectTableListRow(m_listTables, m_nSelected);
    ShowSelectedTable();
    m_bRefreshing = false;
}

void CDlgWKFProcBusinessTable::ShowSelectedTable()
{
    // The old value is restored at the end instead of false: called from Refresh, the flag stays
    // true until Refresh itself clears it; called for a change of row, it returns to what it was.
    const bool refreshing = std::exchange(m_bRefreshing, true);
    m_pForm->m_nCurrentIndex = m_nSelected;
    SelectComboCode(m_comboFillMode, m_pForm->m_MainTable.m_nFillMode);
    // Comes after the combo was set, since the entry now selected is remembered as the one that
    // stands for the mode read.
    RememberFillMode(m_fillModeRead, IDC_FILL_MODE, m_pForm->m_MainTable.m_nFillMode, m_comboFillMode.GetCurSel());
    const bool hasRows = !m_pForm->m_vecProcessTables.empty();
    if (const CTableProcess* table = SelectedTable()) {
        CheckDlgButton(IDC_AUTO_KEY, table->m_bAutoUpdateKey ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_COMMIT_DETAIL, table->m_bCommitDetail ? BST_CHECKED : BST_UNCHECKED);
        SelectComboCode(m_comboLayout, table->m_nProcessLayout);
        SelectComboCode(m_comboEditMode, table->m_nEditMode);
    } else if (!hasRows) {
        // With no table left the controls go back to the start values OnInitDialog gave them. With
        // rows but no valid selection they keep what they show.
        CheckDlgButton(IDC_AUTO_KEY, BST_CHECKED);
        CheckDlgButton(IDC_COMMIT_DETAIL, BST_CHECKED);
        SelectComboCode(m_comboLayout, kLayoutNone);
        SelectComboCode(m_comboEditMode, kEditUpdate);
    }
    SetButtonStates();
    for (int id : {IDC_LAYOUT, IDC_EDIT_MODE, IDC_ADVANCED})
        GetDlgItem(id)->EnableWindow(hasRows);
    // A flag a save cannot write (the resolver or the metadata element is
    // of a kind kept as read) is shown, not offered.
    const CTableProcess* table = SelectedTable();
    const CWfProcessObject& document = *GetWfProcessObject();
    GetDlgItem(IDC_AUTO_KEY)->EnableWindow(table && document.HoldsResolverFlags(*table));
    GetDlgItem(IDC_COMMIT_DETAIL)->EnableWindow(table && document.WritesMetadata(*table));
    m_bRefreshing = refreshing;
}

// With three tables, row 0 allows only down, row 1 both and row 2 only up; a single table allows
// neither. The cast to int keeps count - 1 at -1 for an empty list instead of a huge unsigned
// value.
void CDlgWKFProcBusinessTable::SetButtonStates()
{
    const int count = static_cast<int>(m_pForm->m_vecProcessTables.size());
    GetDlgItem(IDC_REMOVE)->EnableWindow(count > 0);
    GetDlgItem(IDC_UP)->EnableWindow(count > 0 && m_nSelected > 0);
    GetDlgItem(IDC_DOWN)->EnableWindow(count > 0 && m_nSelected < count - 1);
}

// Each handler that edits the tables or the fill mode ends here; the ones that only choose a row
// do not, as that is no edit.
void CDlgWKFProcBusinessTable::Changed()
{
    MarkModified(TRUE, TRUE);
}

void CDlgWKFProcBusinessTable::OnFillModeChanged()
{
    const int code = SelectedCode(m_comboFillMode);
    if (code < 0)
        return;
    // The item index goes along with the code, so that picking the remembered entry again can give
    // back a mode the combo does not offer.
    m_pForm->m_MainTable.m_nFillMode = PickedFillMode(m_fillModeRead, IDC_FILL_MODE, m_comboFillMode.GetCurSel(), code);
    Changed();
}

void CDlgWKFProcBusinessTable::OnLayoutChanged()
{
    CTableProcess* table = SelectedTable();
    if (!table || SelectedCode(m_comboLayout) < 0)
        return;
    table->m_nProcessLayout = SelectedCode(m_comboLayout);
    Changed();
}

void CDlgWKFProcBusinessTable::OnEditModeChanged()
{
    CTableProcess* table = SelectedTable();
    if (!table || SelectedCode(m_comboEditMode) < 0)
        return;
    table->m_nEditMode = SelectedCode(m_comboEditMode);
    Changed();
}

void CDlgWKFProcBusinessTable::OnAutoKeyClicked()
{
    if (CTableProcess* table = SelectedTable()) {
        // BS_AUTOCHECKBOX has already flipped the box when the click arrives, so its state is the
        // new value.
        table->m_bAutoUpdateKey = IsDlgButtonChecked(IDC_AUTO_KEY) == BST_CHECKED;
        Changed();
    }
}

void CDlgWKFProcBusinessTable::OnCommitDetailClicked()
{
    if (CTableProcess* table = SelectedTable()) {
        table->m_bCommitDetail = IsDlgButtonChecked(IDC_COMMIT_DETAIL) == BST_CHECKED;
        Changed();
    }
}

void CDlgWKFProcBusinessTable::OnAdvanced()
{
    if (!SelectedTable())
        return;
    // The dialog is given only the form, so the index has to point at the selected table first.
    m_pForm->m_nCurrentIndex = m_nSelected;
    CDlgWKFProcAdv dialog(this, m_pForm);
    if (dialog.DoModal() != IDOK)
        return;
    // Has to happen while the dialog is alive, as the edited copy is reached through it; on cancel
    // the form stays as it was.
    m_pForm->Copy(*dialog.GetEditedForm());
    Changed();
}

void CDlgWKFProcBusinessTable::OnAdd()
{
    if (!AddTableThrough(this, m_control, true))
        return;
    // m_nSelected is not moved: the row chosen before stays chosen, and on a new page, where it is
    // 0, the first table added becomes the selected one.
    Refresh();
    Changed();
}

void CDlgWKFProcBusinessTable::OnRemove()
{
    if (!SelectedTable())
        return;
    if (!ConfirmTableRemoval(this, MB_ICONEXCLAMATION))
        return;
    m_nSelected = RemoveTableAt(m_pForm->m_vecProcessTables, m_nSelected);
    Refresh();
    Changed();
}

void CDlgWKFProcBusinessTable::OnUp()
{
    // The table moves in the form's list first; Refresh then rebuilds the rows from that list, so
    // the rows follow the form.
    m_nSelected = MoveTableBy(m_pForm->m_vecProcessTables, m_nSelected, -1);
    Refresh();
    Changed();
}

void CDlgWKFProcBusinessTable::OnDown()
{
    m_nSelected = MoveTableBy(m_pForm->m_vecProcessTables, m_nSelected, 1);
    Refresh();
    Changed();
}

void CDlgWKFProcBusinessTable::OnTablesClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (!m_bRefreshing && TakeTableListClick(m_listTables, header, m_nSelected))
        Refresh();
}

void CDlgWKFProcBusinessTable::OnTablesSelected(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (TakeTableListSelection(m_listTables, header, m_bRefreshing, m_nSelected))
        ShowSelectedTable();
}

void CDlgWKFProcBusinessTable::OnTablesCustomDraw(NMHDR* header, LRESULT* result)
{
    // The result is left to DrawTableListRow, because the return value of a custom draw tells the
    // list which further drawing notifications to send.
    DrawTableListRow(m_listTables, header, result);
}
