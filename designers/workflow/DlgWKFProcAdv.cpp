/*
 * Edits the advanced settings of the form's current process table: the auto-track flag, the
 * excluded fields and the default values. OnInitDialog loads the controls from m_pForm once. The
 * field picker and the value editor each work as a modal dialog whose form is copied back over
 * m_pForm after OK, and the handler then updates its own control from the result. The checkbox
 * takes another path: its state stays in the control until OnOK stores it.
 */
#include "designers/workflow/DlgWKFProcAdv.h"

#include "designers/common/RowField.h"
#include "designers/workflow/DlgWKFProcAdvDef.h"
#include "designers/workflow/DlgWfContentExcept.h"
#include "designers/workflow/WfProcessObject.h"
#include "designers/workflow/WfValueGrid.h"
#include "frame/SingleInstances.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using Dlg = CDlgWKFProcAdv;

// There is no placeholder for the grid here; GridRect derives its place from the values group box
// and the "+" button.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"高级设置",
    330,
    260,
    DialogKind::Popup,
    {
        {ControlClass::Button,
         Dlg::IDC_AUTO_TRACK,
         L"新建或修改时，自动更新CreateId、CreateDate、UpdateId、UpdateDate四个字段",
         {10, 10, 310, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"排除字段:", {10, 30, 40, 8}},
        {ControlClass::Edit,
         Dlg::IDC_EXCEPT_TEXT,
         L"",
         {54, 28, 212, 36},
         WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL},
        {ControlClass::Button, Dlg::IDC_SELECT_EXCEPT, L"选择...", {270, 28, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_VALUES_GROUP, L"默认值设置", {10, 70, 310, 160}, BS_GROUPBOX},
        {ControlClass::Button, Dlg::IDC_ADD_VALUE, L"+", {16, 82, 25, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_REMOVE_VALUES, L"-", {44, 82, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, IDOK, L"确定", {216, 238, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {270, 238, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgWKFProcAdv, CDataCacheDialog)
ON_BN_CLICKED(IDC_SELECT_EXCEPT, &CDlgWKFProcAdv::OnSelectExcept)
ON_BN_CLICKED(IDC_ADD_VALUE, &CDlgWKFProcAdv::OnAddValue)
ON_BN_CLICKED(IDC_REMOVE_VALUES, &CDlgWKFProcAdv::OnRemoveValues)
ON_WM_SIZE()
ON_GRID_EVENT(IDC_VALUES, &CDlgWKFProcAdv::OnGridEvent)
END_MESSAGE_MAP()

CDlgWKFProcAdv::CDlgWKFProcAdv(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

// Computed from the controls' present positions, so it serves both the creation and each resize. A
// group from (20, 140) to (640, 460) with the button ending at 192 gives a grid from (25, 196) to
// (635, 456).
CRect CDlgWKFProcAdv::GridRect()
{
    CRect group;
    GetDlgItem(IDC_VALUES_GROUP)->GetWindowRect(&group);
    ScreenToClient(&group);
    CRect add;
    GetDlgItem(IDC_ADD_VALUE)->GetWindowRect(&add);
    ScreenToClient(&add);
    return CRect(group.left + 5, add.bottom + 4, group.right - 5, group.bottom - 4);
}

BOOL CDlgWKFProcAdv::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    GetDlgItem(IDC_REMOVE_VALUES)->EnableWindow(FALSE);
    const CString headers[4] = {LoadResString(IDS_COLUMN_NUMBER), LoadResString(IDS_COLUMN_FIELD_NAME),
                                LoadResString(IDS_COLUMN_DEFAULT_VALUE), LoadResString(IDS_COLUMN_OPERATION)};
    // The grid has to exist before RefillValueGrid puts the table's default values into it.
    CreateValueGrid(m_grid, this, IDC_VALUES, GridRect(), headers, {1, 3, 3, 3}, 10);
    const DevicesForm::CTableProcess& table = m_pForm->GetCurrentProcessTable();
    CheckDlgButton(IDC_AUTO_TRACK, table.m_bAutoTrackField ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_EXCEPT_TEXT, table.m_strTableText);
    // What a save cannot write of the table is shown, not offered.
    const CWfProcessObject& document = *GetWfProcessObject();
    // The two controls depend on separate answers from the document, so one can be disabled while
    // the other stays usable.
    GetDlgItem(IDC_AUTO_TRACK)->EnableWindow(document.HoldsResolverFlags(table));
    GetDlgItem(IDC_SELECT_EXCEPT)->EnableWindow(document.WritesMetadata(table));
    RefillValueGrid(m_grid, table.m_Meta, table.m_vecDefaultValues);
    return TRUE;
}

void CDlgWKFProcAdv::OnSize(UINT type, int cx, int cy)
{
    CDataCacheDialog::OnSize(type, cx, cy);
    // A size message can arrive before OnInitDialog has created the grid, hence the test of its
    // window handle. The base class goes first because GridRect reads the positions of controls it
    // may have moved.
    if (m_grid.GetSafeHwnd()) {
        const CRect rect = GridRect();
        m_grid.MoveWindow(&rect);
        m_grid.ShowWindow(SW_SHOW);
    }
}

void CDlgWKFProcAdv::OnSelectExcept()
{
    CDlgWfContentExcept picker(this, m_pForm);
    picker.m_bBusinessTable = true;
    if (picker.DoModal() != IDOK)
        return;
    // The copy must precede the text update, since the text is read from the table in m_pForm.
    // After a cancel neither changes.
    m_pForm->Copy(*picker.GetEditedForm());
    SetDlgItemText(IDC_EXCEPT_TEXT, m_pForm->GetCurrentProcessTable().m_strTableText);
}

// Takes -1 for a new default value, else the index of the one to edit. True means m_pForm now
// holds the edited form, so references taken from it earlier should not be used any more.
bool CDlgWKFProcAdv::EditValue(int index)
{
    CDlgWKFProcAdvDef dialog(this, m_pForm, true);
    dialog.m_nEditIndex = index;
    if (dialog.DoModal() != IDOK)
        return false;
    m_pForm->Copy(*dialog.GetEditedForm());
    return true;
}

void CDlgWKFProcAdv::OnAddValue()
{
    if (!EditValue(-1))
        return;
    const DevicesForm::CTableProcess& table = m_pForm->GetCurrentProcessTable();
    // The editor is expected to append, so the last value is the one to show.
    const DevicesForm::NamedValue& added = table.m_vecDefaultValues.back();
    AppendValueRow(m_grid, RowFieldText(table.m_Meta, added.Name), added.Value);
}

void CDlgWKFProcAdv::OnRemoveValues()
{
    DevicesForm::CTableProcess& table = m_pForm->GetCurrentProcessTable();
    RemoveSelectedValues(this, m_grid, table.m_Meta, table.m_vecDefaultValues);
    // The removal leaves no row chosen for another one; the next grid event on a data row enables
    // the button again.
    GetDlgItem(IDC_REMOVE_VALUES)->EnableWindow(FALSE);
}

void CDlgWKFProcAdv::OnGridEvent(long kind, long row, long column)
{
    // Row 0 is the header, so only rows from 1 on can be removed.
    GetDlgItem(IDC_REMOVE_VALUES)->EnableWindow(row >= 1);
    const int entry = PressedValueEntry(m_grid, kind, row, column);
    if (entry < 0)
        return;
    if (EditValue(entry)) {
        // Fetched after the edit for the values just copied in. The entry is the index into the
        // vector, while row addresses the same value in the grid.
        const DevicesForm::CTableProcess& table = m_pForm->GetCurrentProcessTable();
        const DevicesForm::NamedValue& value = table.m_vecDefaultValues[static_cast<size_t>(entry)];
        m_grid.SetCellText(row, 1, RowFieldText(table.m_Meta, value.Name));
        m_grid.SetCellText(row, 2, value.Value);
    }
    m_grid.ClearCurrentCell();
    GetDlgItem(IDC_REMOVE_VALUES)->EnableWindow(FALSE);
}

void CDlgWKFProcAdv::OnOK()
{
    // Stored last, so a form copied in by the picker or the value editor cannot overwrite the
    // user's tick. Leaving through Cancel skips this line and the flag keeps its old value.
    m_pForm->GetCurrentProcessTable().m_bAutoTrackField = IsDlgButtonChecked(IDC_AUTO_TRACK) == BST_CHECKED;
    EndDialog(IDOK);
}
