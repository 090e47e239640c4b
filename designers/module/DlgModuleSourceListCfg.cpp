/*
 * Shows which operations the main table's list page offers and writes the user's choices into the
 * edited form. RefreshPanel carries the model into the controls; a click handler adjusts the
 * dependent controls and then calls Changed, which saves the boxes and marks the designer
 * modified. m_before and m_left separate the panel's own edits from those made elsewhere, so
 * FollowOtherChanges has to run before each save. The settings buttons open dialogs whose results
 * are taken into the model only after OK and only if they differ.
 */
#include "designers/module/DlgModuleSourceListCfg.h"

#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleSourceListButton.h"
#include "designers/module/DlgModuleSourceListRight.h"
#include "designers/module/DlgModuleSourceUserButtons.h"
#include "designers/module/OperatorRules.h"
#include "frame/PageOperations.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

using Dlg = CDlgModuleSourceListCfg;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"",
    360,
    200,
    DialogKind::Child,
    {
        {ControlClass::Button, Dlg::IDC_ENABLE, L"启用页面操作功能", {10, 8, 120, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_INSERT, L"新增操作", {24, 30, 80, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_INSERT_SETTINGS, L"新增个性化设置...", {120, 28, 90, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_UPDATE, L"修改操作", {24, 50, 80, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_UPDATE_SETTINGS, L"修改个性化设置...", {120, 48, 90, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_DELETE, L"删除操作", {24, 70, 80, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_DELETE_SETTINGS, L"删除个性化设置...", {120, 68, 90, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_MULTI_DELETE, L"多删操作", {24, 90, 80, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_CUSTOM_BUTTONS, L"自定义操作设置...", {24, 112, 90, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_ROW_RIGHTS, L"行操作权限设置...", {120, 112, 90, 14}, WS_TABSTOP},
        {ControlClass::Static, Dlg::IDC_NOTICE, L"", {10, 30, 340, 24}},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// Shown while the page operations are on, by mode.
const int kStandardBoxes[] = {Dlg::IDC_INSERT, Dlg::IDC_UPDATE, Dlg::IDC_DELETE, Dlg::IDC_MULTI_DELETE};
// Hidden in workflow mode even while the page operations are on.
const int kButtons[] = {Dlg::IDC_INSERT_SETTINGS, Dlg::IDC_UPDATE_SETTINGS, Dlg::IDC_DELETE_SETTINGS,
                        Dlg::IDC_CUSTOM_BUTTONS, Dlg::IDC_ROW_RIGHTS};

// The module designer's main dialog the panel sits in, if any.
CWnd* OwningDesigner(CWnd* panel)
{
    // Starts at the parent and climbs, since the panel may sit several windows deep. Null is an
    // ordinary result that the caller has to test.
    for (CWnd* window = panel->GetParent(); window; window = window->GetParent()) {
        if (dynamic_cast<CDlgModule*>(window))
            return window;
    }
    return nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleSourceListCfg, CDataCacheDialog)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_ENABLE, &CDlgModuleSourceListCfg::OnEnableClicked)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_INSERT, &CDlgModuleSourceListCfg::OnInsertClicked)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_UPDATE, &CDlgModuleSourceListCfg::OnUpdateClicked)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_DELETE, &CDlgModuleSourceListCfg::OnDeleteClicked)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_MULTI_DELETE, &CDlgModuleSourceListCfg::OnMultiDeleteClicked)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_INSERT_SETTINGS, &CDlgModuleSourceListCfg::OnInsertSettings)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_UPDATE_SETTINGS, &CDlgModuleSourceListCfg::OnUpdateSettings)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_DELETE_SETTINGS, &CDlgModuleSourceListCfg::OnDeleteSettings)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_CUSTOM_BUTTONS, &CDlgModuleSourceListCfg::OnCustomButtons)
ON_BN_CLICKED(CDlgModuleSourceListCfg::IDC_ROW_RIGHTS, &CDlgModuleSourceListCfg::OnRowRights)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgModuleSourceListCfg::CDlgModuleSourceListCfg(DevicesForm::CDevicesForm* form) : CDataCacheDialog(IDD, nullptr, form)
{
}

CDlgModuleSourceListCfg::~CDlgModuleSourceListCfg() = default;

// Gives the controls a neutral start state; the real one comes with RefreshPanel. m_bLoaded stays
// false meanwhile, so a SaveToModel call cannot write these start values into the form.
BOOL CDlgModuleSourceListCfg::OnInitDialog()
{
    m_bLoaded = false;
    CDataCacheDialog::OnInitDialog();
    for (const int id : {IDC_ENABLE, IDC_INSERT, IDC_UPDATE, IDC_DELETE})
        Check(id, true);
    Check(IDC_MULTI_DELETE, false);
    for (const int id : {IDC_INSERT_SETTINGS, IDC_UPDATE_SETTINGS, IDC_DELETE_SETTINGS, IDC_MULTI_DELETE})
        Enable(id, true);
    SetDlgItemText(IDC_NOTICE, LoadResString(IDS_PAGE_FORBIDDEN));
    Show(IDC_NOTICE, false);
    m_bLoaded = true;
    return TRUE;
}

HBRUSH CDlgModuleSourceListCfg::OnCtlColor(CDC* dc, CWnd* control, UINT /*kind*/)
{
    if (control && control->GetDlgCtrlID() == IDC_NOTICE)
        dc->SetTextColor(RGB(255, 0, 0));
    return nullptr;
}

void CDlgModuleSourceListCfg::Show(int id, bool on)
{
    GetDlgItem(id)->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

void CDlgModuleSourceListCfg::Enable(int id, bool on)
{
    GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
}

// Without a form the answer is false, so this can be called before one is set.
bool CDlgModuleSourceListCfg::IsWorkflow() const
{
    return m_pForm && IsWorkflowMode(m_pForm->m_MainTable);
}

// In workflow mode only the four boxes appear; the settings buttons need both `show` and a form
// outside workflow mode.
void CDlgModuleSourceListCfg::ShowOperationControls(bool show)
{
    for (const int id : kStandardBoxes)
        Show(id, show);
    for (const int id : kButtons)
        Show(id, show && !IsWorkflow());
}

// Brings the controls in line with the form. The forbidden flags are parsed first because the rest
// depends on them, and the tracked values are brought up to date before the boxes change, so that
// a later save starts from what is shown here.
void CDlgModuleSourceListCfg::RefreshPanel()
{
    if (!m_pForm || !GetSafeHwnd())
        return;
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    DevicesForm::CPageList& list = *table.m_PcList;
    ParsePageOperations(table.GetDisablePage().str(), m_nListForbidden, m_nInsertForbidden, m_nUpdateForbidden,
                        m_nDetailForbidden, m_nDeleteForbidden);
    FollowOtherChanges();
    const bool allowed = m_nListForbidden == 0;
    Show(IDC_ENABLE, allowed);
    Check(IDC_ENABLE, list.m_nOperatorsKind != DevicesForm::ListNoOperations);
    // Reads the enable box, so that box must be set first.
    ShowOperationControls(allowed && Checked(IDC_ENABLE));
    // The notice lies over the insert row in the template, so it shows only when the operation
    // controls are hidden.
    Show(IDC_NOTICE, !allowed);
    if (!allowed)
        return;

    // A forbidden page's operator shows off; the model lost it when the
    // page was forbidden (ApplyForbiddenPageChanges), so that looking at
    // the page changes nothing.
    struct Standard {
        int box;
        int forbidden;
        const DevicesForm::CustomUrlSetting& item;
        bool Shown() const { return item.m_bEnabled && !forbidden; }
    } standards[] = {{IDC_INSERT, m_nInsertForbidden, list.m_NewOperator},
                     {IDC_UPDATE, m_nUpdateForbidden, list.m_EditOperator},
                     {IDC_DELETE, m_nDeleteForbidden, list.m_DeleteOperator}};
    // An operator that is enabled in the model but whose page is forbidden comes out unticked and
    // greyed; one that is merely disabled comes out unticked but can still be ticked.
    for (const Standard& standard : standards) {
        Check(standard.box, standard.Shown());
        Enable(standard.box, !standard.forbidden);
    }
    // The tick follows the stored flag and the delete page, while the box can be used only when
    // delete itself is shown on. standards[2] is the delete row, so the order of that array
    // matters here and below.
    Check(IDC_MULTI_DELETE, MultiDeleteFlag(*m_pForm) && !m_nDeleteForbidden);
    Enable(IDC_MULTI_DELETE, standards[2].Shown());

    // Workflow mode has no settings buttons to prepare and returns early. If none of the three
    // operators shows on, the enable box is unticked and the controls hidden, even when
    // m_nOperatorsKind had just ticked it.
    if (IsWorkflow()) {
        for (const int id : kButtons)
            Enable(id, false);
        if (!standards[0].Shown() && !standards[1].Shown() && !standards[2].Shown()) {
            Check(IDC_ENABLE, false);
            ShowOperationControls(false);
        }
        return;
    }
    for (const Standard& standard : standards) {
        const int button = standard.box == IDC_INSERT   ? IDC_INSERT_SETTINGS
                           : standard.box == IDC_UPDATE ? IDC_UPDATE_SETTINGS
                                                        : IDC_DELETE_SETTINGS;
        Enable(button, standard.Shown());
    }
    Enable(IDC_CUSTOM_BUTTONS, true);
    Enable(IDC_ROW_RIGHTS, true);
    if (list.m_nOperatorsKind == DevicesForm::ListNoOperations) {
        Check(IDC_ENABLE, false);
        ShowOperationControls(false);
    }
}

// Compares the form with m_left, the state at the panel's last look or save: a difference was made
// elsewhere and is worked into m_before by RebaseListOperationValues. The first call has nothing
// to compare with and takes the current values as the starting point.
void CDlgModuleSourceListCfg::FollowOtherChanges()
{
    const ListOperationValues now = ListOperationValuesOf(*m_pForm);
    if (!m_bTracking) {
        m_before = now;
        m_bMultiDelete = now.multiDelete;
    } else {
        // The remembered multi-delete choice is replaced only when another page changed the flag
        // or the form kind. Otherwise it outlives a spell with delete switched off, when the box
        // itself is cleared.
        if (now.multiDelete != m_left.multiDelete || now.formKind != m_left.formKind)
            m_bMultiDelete = now.multiDelete;
        RebaseListOperationValues(m_before, m_left, now);
    }
    // Must come last, as the comparisons above need the previous m_left.
    m_left = now;
    m_bTracking = true;
}

// Writes the boxes as a net change against m_before. Does nothing until the dialog is initialised
// and has a form.
void CDlgModuleSourceListCfg::SaveToModel()
{
    if (!m_bLoaded || !m_pForm)
        return;
    // Without this step, values changed on other pages since the last save would be missing from
    // m_before, and the net change would be worked out from an outdated start.
    FollowOtherChanges();
    ListOperationBoxes boxes;
    boxes.enable = Checked(IDC_ENABLE);
    boxes.insert = Checked(IDC_INSERT);
    boxes.update = Checked(IDC_UPDATE);
    boxes.del = Checked(IDC_DELETE);
    boxes.multiDelete = Checked(IDC_MULTI_DELETE);
    SaveListOperations(*m_pForm, m_before, boxes);
    // Read back after the write, so that the next FollowOtherChanges does not take the panel's own
    // changes for someone else's.
    m_left = ListOperationValuesOf(*m_pForm);
}

// Saves before marking, so that whatever MarkModified sets off finds the form already updated.
void CDlgModuleSourceListCfg::Changed()
{
    SaveToModel();
    MarkModified(TRUE, TRUE);
}

// Hiding the operation boxes leaves their ticks alone: they are still saved, and they reappear as
// they were when the box is ticked again.
void CDlgModuleSourceListCfg::OnEnableClicked()
{
    if (!m_pForm)
        return;
    ShowOperationControls(Checked(IDC_ENABLE));
    Changed();
}

// Decides whether a box the user has just cleared may stay clear. The box has already changed by
// itself (BS_AUTOCHECKBOX), so the Checked calls here see the new state, and a refusal has to tick
// it again. A null `operation` skips the row-right test.
bool CDlgModuleSourceListCfg::AcceptUncheck(int id, const wchar_t* operation)
{
    const DevicesForm::CTable& table = m_pForm->m_MainTable;
    CString message;
    // A document may come with no operation at all: clearing a box ticked
    // since then returns to it, which is no change to refuse.
    const bool asOpened = m_bTracking && m_before.enabled == Checked(IDC_ENABLE) &&
                          m_before.insert == Checked(IDC_INSERT) && m_before.update == Checked(IDC_UPDATE) &&
                          m_before.del == Checked(IDC_DELETE);
    // Matching the opened state excuses only the first test. If the document opened with no
    // operation and the user ticks update and then clears it, an empty selection is accepted, but
    // a row right that uses update still refuses it.
    if (!asOpened && !SomeListOperationRemains(table, Checked(IDC_INSERT), Checked(IDC_UPDATE), Checked(IDC_DELETE)))
        message = LoadResString(IDS_ONE_OPERATION_REQUIRED);
    else if (operation && ListOperationUsedByRights(table, operation))
        message = LoadResString(IDS_OPERATION_USED_BY_ROW_RIGHT);
    if (message.IsEmpty())
        return true;
    // Ticked again before the message appears, so the panel behind it is already right. The caller
    // then returns without saving, and the form is never touched.
    Check(id, true);
    SystemMessageBox(this, message, MB_OK | MB_ICONWARNING);
    return false;
}

// Ticking is accepted at once; only clearing goes through AcceptUncheck. Insert passes null, so
// row rights never hold it back.
void CDlgModuleSourceListCfg::OnInsertClicked()
{
    if (!m_pForm || (!Checked(IDC_INSERT) && !AcceptUncheck(IDC_INSERT, nullptr)))
        return;
    Enable(IDC_INSERT_SETTINGS, Checked(IDC_INSERT));
    Changed();
}

// Names the operation, so that clearing is refused while a row right still uses update.
void CDlgModuleSourceListCfg::OnUpdateClicked()
{
    if (!m_pForm || (!Checked(IDC_UPDATE) && !AcceptUncheck(IDC_UPDATE, kUpdateOperation)))
        return;
    Enable(IDC_UPDATE_SETTINGS, Checked(IDC_UPDATE));
    Changed();
}

void CDlgModuleSourceListCfg::OnDeleteClicked()
{
    if (!m_pForm || (!Checked(IDC_DELETE) && !AcceptUncheck(IDC_DELETE, kDeleteOperation)))
        return;
    const bool on = Checked(IDC_DELETE);
    Enable(IDC_DELETE_SETTINGS, on);
    // Restores the remembered choice: with multi-delete ticked, clearing delete clears and greys
    // it, and ticking delete again brings the tick back. Setting the box from code sends no click,
    // so m_bMultiDelete survives. This must precede Changed, which saves what the boxes show.
    Check(IDC_MULTI_DELETE, on && m_bMultiDelete);
    Enable(IDC_MULTI_DELETE, on);
    Changed();
}

void CDlgModuleSourceListCfg::OnMultiDeleteClicked()
{
    if (!m_pForm)
        return;
    // Records the user's own choice, which OnDeleteClicked falls back on.
    m_bMultiDelete = Checked(IDC_MULTI_DELETE);
    Changed();
}

// Runs the caption dialog for one operator and takes back that operator alone. `del` wins over
// `mode`, as in the dialog.
void CDlgModuleSourceListCfg::RunListButton(int mode, bool del)
{
    if (!m_pForm)
        return;
    CDlgModuleSourceListButton dialog(this, m_pForm);
    dialog.m_nMode = mode;
    dialog.m_bDelete = del;
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog edits one operator's caption (and confirmation): only a
    // change of it counts.
    auto edited = [&](DevicesForm::CDevicesForm& form) -> DevicesForm::CustomUrlSetting& {
        DevicesForm::CPageList& list = *form.m_MainTable.m_PcList;
        // Has to choose as the dialog's OperatorOf does; otherwise the user would edit one
        // operator while another was compared and copied.
        return del                                              ? list.m_DeleteOperator
               : mode == CDlgModuleSourceListButton::ModeUpdate ? list.m_EditOperator
                                                                : list.m_NewOperator;
    };
    // OK without a real change leaves the designer unmarked.
    if (edited(*m_pForm) == edited(*dialog.GetEditedForm()))
        return;
    edited(*m_pForm) = edited(*dialog.GetEditedForm());
    MarkModified(TRUE, TRUE);
}

void CDlgModuleSourceListCfg::OnInsertSettings()
{
    RunListButton(CDlgModuleSourceListButton::ModeInsert, false);
}

void CDlgModuleSourceListCfg::OnUpdateSettings()
{
    RunListButton(CDlgModuleSourceListButton::ModeUpdate, false);
}

void CDlgModuleSourceListCfg::OnDeleteSettings()
{
    // The mode is only a filler here, since the delete flag decides everything the dialog does.
    RunListButton(CDlgModuleSourceListButton::ModeInsert, true);
}

void CDlgModuleSourceListCfg::OnCustomButtons()
{
    if (!m_pForm)
        return;
    CDlgModuleSourceUserButtons dialog(this, m_pForm);
    // The dialog works on its own list, which is compared and copied back after OK, so cancelling
    // needs no undo.
    dialog.m_vecOperators = m_pForm->m_MainTable.m_PcList->m_vecCustomOperators;
    dialog.m_bStandardOffered = Checked(IDC_INSERT) || Checked(IDC_UPDATE) || Checked(IDC_DELETE);
    if (dialog.DoModal() != IDOK)
        return;
    // The buttons are all the dialog edits: the operation kind and the
    // standard operators stay as they are.
    DevicesForm::CustomUrlSettingList& operators = m_pForm->m_MainTable.m_PcList->m_vecCustomOperators;
    if (operators == dialog.m_vecOperators)
        return;
    operators = dialog.m_vecOperators;
    MarkModified(TRUE, TRUE);
}

void CDlgModuleSourceListCfg::OnRowRights()
{
    if (!m_pForm)
        return;
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    DevicesForm::CPageList& list = *table.m_PcList;
    // Row rights need the table's metadata. Without a name the user is told so and, if the panel
    // sits in a module designer, is taken to the data source page; the rights dialog does not
    // open.
    if (table.m_Meta.m_strName.IsEmpty()) {
        SystemMessageBox(this, LoadResString(IDS_SET_METADATA_FIRST), MB_OK | MB_ICONWARNING);
        if (CWnd* designer = OwningDesigner(this))
            designer->SendMessage(WM_SWITCHPAGE, PageDataSource, 0);
        return;
    }
    // Insert and multi-delete do not count as row operations here. Rights that already exist keep
    // the dialog reachable even when no operation is left, so that they can still be edited or
    // removed.
    if (!Checked(IDC_UPDATE) && !Checked(IDC_DELETE) && list.m_vecCustomOperators.empty() &&
        list.m_vecRowRights.empty()) {
        SystemMessageBox(this, LoadResString(IDS_NO_ROW_OPERATIONS), MB_OK | MB_ICONWARNING);
        return;
    }
    // The rights are checked against the operations the panel offers; the
    // dialog's copy takes them, the model keeps its own.
    CDlgModuleSourceListRight dialog(this, m_pForm);
    dialog.SetMasterTable(true);
    // A reference into the dialog's form, used again after DoModal, so `dialog` has to stay alive
    // until AdoptRowRights has run.
    DevicesForm::CPageList& offered = *dialog.GetEditedForm()->m_MainTable.m_PcList;
    offered.m_EditOperator.m_bEnabled = Checked(IDC_UPDATE);
    offered.m_DeleteOperator.m_bEnabled = Checked(IDC_DELETE);
    // Cancelling skips AdoptRowRights altogether, and a false result from it ends here without
    // marking anything modified.
    if (dialog.DoModal() != IDOK || !AdoptRowRights(list, offered))
        return;
    // The kind follows the adopted list: no rights store 2, one or more store
    // RowRightsByFieldValue. It is set before FollowOtherChanges, so that the values taken there
    // are final.
    list.m_nRowRightKind = list.m_vecRowRights.empty() ? 2 : DevicesForm::RowRightsByFieldValue;
    // The rights typed are what the boxes write from now on.
    FollowOtherChanges();
    MarkModified(TRUE, TRUE);
}
