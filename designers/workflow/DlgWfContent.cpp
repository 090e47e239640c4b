/*
 * Edits the list of business tables a workflow task shows. A timer started in OnInitDialog
 * triggers the load, after which m_pForm holds the tables and m_nCurrent selects the one on
 * display. LoadCurrentTable copies that table into the dialog members and controls, while the
 * change handlers write back into it and mark the document modified. Flags such as m_bFilling,
 * m_bSpinStep and m_bTitleTyped separate the user's actions from notifications the program causes
 * itself. OK, Apply and the source view must pass CheckHasTables before the content object's Save
 * produces the text.
 */
#include "designers/workflow/DlgWfContent.h"

#include <utility>

#include "designers/workflow/DlgWfContentExcept.h"
#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfTaskShared.h"
#include "designers/workflow/WfTaskTables.h"
#include "designers/workflow/WorkflowSave.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/controls/Waiting.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"

using DevicesForm::CTableContent;

BEGIN_MESSAGE_MAP(CDlgWfContent, CDataCacheDialog)
ON_WM_TIMER()
ON_BN_CLICKED(IDC_APPLY_CHANGES, &CDlgWfContent::OnApply)
ON_BN_CLICKED(IDC_VIEW_SOURCE, &CDlgWfContent::OnViewSource)
ON_CBN_SELCHANGE(IDC_LAYOUT, &CDlgWfContent::OnLayoutChanged)
ON_CBN_SELCHANGE(IDC_FIELD_SOURCE, &CDlgWfContent::OnFieldSourceChanged)
ON_EN_CHANGE(IDC_COLUMN_COUNT, &CDlgWfContent::OnColumnCountChanged)
ON_NOTIFY(UDN_DELTAPOS, IDC_COLUMN_SPIN, &CDlgWfContent::OnColumnSpin)
ON_BN_CLICKED(IDC_NO_DETAIL_LINK, &CDlgWfContent::OnDetailLinkClicked)
ON_BN_CLICKED(IDC_SELECT_EXCEPT, &CDlgWfContent::OnSelectExcept)
ON_BN_CLICKED(IDC_ADD, &CDlgWfContent::OnAdd)
ON_BN_CLICKED(IDC_REMOVE, &CDlgWfContent::OnRemove)
ON_BN_CLICKED(IDC_UP, &CDlgWfContent::OnUp)
ON_BN_CLICKED(IDC_DOWN, &CDlgWfContent::OnDown)
ON_NOTIFY(NM_CLICK, IDC_TABLES, &CDlgWfContent::OnTablesClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_TABLES, &CDlgWfContent::OnTablesSelected)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_TABLES, &CDlgWfContent::OnTablesCustomDraw)
ON_EN_CHANGE(IDC_BUSINESS_TITLE, &CDlgWfContent::OnBusinessTitleChanged)
ON_EN_KILLFOCUS(IDC_BUSINESS_TITLE, &CDlgWfContent::OnBusinessTitleKillFocus)
END_MESSAGE_MAP()

namespace {

using Dlg = CDlgWfContent;

constexpr UINT_PTR kLoadTimer = 1;
constexpr int kLayoutMainTable = 0; // "主表方式", list style None
// These are the codes a table keeps in its m_nLayout, not combo indices: the combo has two entries
// for the three codes.
constexpr int kListStyleTable = 0;
constexpr int kListStyleNormal = 1;
constexpr int kListStyleNone = 2;

// The controls that act on a table start disabled, and UpdateControls enables them once there is a
// table. The column count edit is read-only, so the user changes it through the spin control.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"Dialog",
    377,
    298,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_STATIC, L"元数据", {7, 7, 122, 262}, BS_GROUPBOX},
        {ControlClass::ListView,
         Dlg::IDC_TABLES,
         L"",
         {13, 19, 110, 224},
         WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_ADD, L"+", {13, 248, 25, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_REMOVE, L"-", {41, 248, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_UP, L"↑", {69, 248, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_DOWN, L"↓", {97, 248, 25, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Static, IDC_STATIC, L"业务标题：", {138, 12, 50, 8}},
        {ControlClass::Edit,
         Dlg::IDC_BUSINESS_TITLE,
         L"",
         {192, 10, 178, 14},
         WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP | WS_DISABLED},
        {ControlClass::Static, IDC_STATIC, L"布局方式：", {138, 32, 50, 8}},
        {ControlClass::ComboBox,
         Dlg::IDC_LAYOUT,
         L"",
         {192, 30, 178, 60},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_DISABLED},
        {ControlClass::Static, IDC_STATIC, L"字段来源：", {138, 52, 50, 8}},
        {ControlClass::ComboBox,
         Dlg::IDC_FIELD_SOURCE,
         L"",
         {192, 50, 178, 60},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_DISABLED},
        {ControlClass::Static, Dlg::IDC_COLUMN_LABEL, L"表单布局：", {138, 72, 50, 8}},
        {ControlClass::Edit,
         Dlg::IDC_COLUMN_COUNT,
         L"1",
         {192, 70, 40, 14},
         WS_BORDER | ES_NUMBER | ES_READONLY | WS_TABSTOP | WS_DISABLED},
        {ControlClass::UpDown,
         Dlg::IDC_COLUMN_SPIN,
         L"",
         {232, 70, 10, 14},
         UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | WS_DISABLED},
        {ControlClass::Static, Dlg::IDC_COLUMN_NOTE, L"新增、修改、详情等页面可显示的最大列数。", {246, 72, 124, 18}},
        {ControlClass::Button,
         Dlg::IDC_NO_DETAIL_LINK,
         L"禁止产生自动链接到详情页面的链接",
         {138, 96, 232, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED},
        {ControlClass::Static, IDC_STATIC, L"排除字段：", {138, 116, 50, 8}},
        {ControlClass::Edit,
         Dlg::IDC_EXCEPT_TEXT,
         L"",
         {192, 114, 178, 130},
         WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_SELECT_EXCEPT, L"选择...", {320, 248, 50, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_VIEW_SOURCE, L"查看源码", {7, 277, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {212, 277, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {266, 277, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_APPLY_CHANGES, L"应用", {320, 277, 50, 14}, WS_TABSTOP | WS_DISABLED},
    }};
// Must stay below kTemplate: objects in one source file are constructed in the order they are
// defined, and this one takes the template in its constructor.
const DialogTemplateRegistration kRegistration(kTemplate);

// The layout combo's index of a list-style code; -1 leaves the combo as it is.
int LayoutIndexOfListStyle(int listStyle)
{
    // Codes 0 and 1 both give index 1, so the index alone cannot tell which one was stored; code 2
    // gives index 0, and a code such as 5 gives -1.
    if (listStyle == kListStyleTable || listStyle == kListStyleNormal)
        return 1;
    return listStyle == kListStyleNone ? kLayoutMainTable : -1;
}

} // namespace

CDlgWfContent::CDlgWfContent() : CDataCacheDialog(IDD, nullptr) {}

CDlgWfContent::~CDlgWfContent() = default;

// The members exchanged here hold what the controls show, not what the table stores. m_nLayout in
// particular is a combo index, which LayoutIndexOfListStyle derives from the table's code and
// OnLayoutChanged turns back into one.
void CDlgWfContent::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TABLES, m_listTables);
    DDX_Control(dx, IDC_LAYOUT, m_comboLayout);
    DDX_Control(dx, IDC_FIELD_SOURCE, m_comboFieldSource);
    DDX_Control(dx, IDC_COLUMN_SPIN, m_spinColumns);
    DDX_CBIndex(dx, IDC_LAYOUT, m_nLayout);
    DDX_CBIndex(dx, IDC_FIELD_SOURCE, m_nFieldSource);
    DDX_Text(dx, IDC_COLUMN_COUNT, m_nColumnCount);
    DDX_Check(dx, IDC_NO_DETAIL_LINK, m_nNoDetailLink);
    DDX_Text(dx, IDC_EXCEPT_TEXT, m_strExceptText);
    DDX_Text(dx, IDC_BUSINESS_TITLE, m_strBusinessTitle);
}

BOOL CDlgWfContent::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    // The message loop delivers the timer only after this function has returned, so the window can
    // appear before the load begins.
    SetTimer(kLoadTimer, 0);
    return TRUE;
}

void CDlgWfContent::OnTimer(UINT_PTR id)
{
    if (id == kLoadTimer)
        LoadDocument();
    CDataCacheDialog::OnTimer(id);
}

void CDlgWfContent::LoadDocument()
{
    // A Windows timer repeats until it is killed, so it is stopped before the work starts and the
    // document loads once.
    KillTimer(kLoadTimer);
    m_pWaiting = std::make_unique<CWaiting>(this);
    m_pWaiting->SetLabelCaption(L"正在执行数据初始化...");
    CWfContentObject* document = GetWfContentObject();
    if (!document->Load()) {
        // The reader refused the text (and said so): the code view shows it
        // instead of a part of it that the next save would keep.
        m_pWaiting.reset();
        m_strViewXml = document->m_strXml;
        m_bViewSource = true;
        // The result is IDCANCEL here as well; the caller tells this case apart by m_bViewSource
        // being true while m_bWroteText is still false.
        EndDialog(IDCANCEL);
        return;
    }
    // UpdateControls reaches the tables through m_pForm, so it is set first. m_control gets the
    // same form because OnAdd adds tables through m_control and then looks for the new one in
    // m_pForm.
    m_pForm = GetDevicesForm();
    m_control.m_pForm = m_pForm;
    m_pWaiting->SetLabelCaption(L"正在执行窗体初始化...");
    PrepareControls();
    m_pWaiting->SetLabelCaption(L"正在执行应用数据操作...");
    UpdateControls();
    m_pWaiting->Close();
    m_pWaiting.reset();
    // Nothing has been edited yet, so the form's own m_bNeedsSave decides the second argument,
    // where the edit handlers pass TRUE.
    MarkModified(TRUE, m_pForm->m_bNeedsSave);
}

void CDlgWfContent::PrepareControls()
{
    m_listTables.SetExtendedStyle(m_listTables.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_listTables.InsertColumn(0, L"", LVCFMT_LEFT, 140);
    m_comboLayout.ResetContent();
    // The order of the strings matters: index 0 must be the entry kLayoutMainTable stands for.
    m_comboLayout.AddString(L"主表方式");
    m_comboLayout.AddString(L"表格方式");
    m_comboFieldSource.ResetContent();
    // The field source is stored as the combo index itself, without translation, so reordering
    // these two strings would change the meaning of stored values.
    m_comboFieldSource.AddString(L"详情页面");
    m_comboFieldSource.AddString(L"列表页面");
    // The template does not ask for an automatic buddy, so the edit is attached by hand; with
    // UDS_SETBUDDYINT the spin control then writes its position into it.
    m_spinColumns.SetBuddy(GetDlgItem(IDC_COLUMN_COUNT));
    // Without a wrap style the spin stops at the ends: at 4 a further step up changes nothing.
    m_spinColumns.SetRange(1, 4);
}

// Gives null when m_nCurrent names no table, for example -1 after the last one is removed, which
// is why callers test it. The pointer leads into the table list, so fetch it again after an add,
// removal or move.
CTableContent* CDlgWfContent::CurrentTable()
{
    return EntryAt(m_pForm->m_vecContentTables, m_nCurrent);
}

// The index is kept twice: the excluded-field picker sees only the form and finds its table by
// m_nCurrentIndex. Setting m_nCurrent alone could make the picker edit a different table from the
// one shown.
void CDlgWfContent::SetCurrent(int index)
{
    m_nCurrent = index;
    m_pForm->m_nCurrentIndex = index;
}

// Rebuilds the list from the model, then settles which table is current. It runs after the load
// and after an add, removal or move, when the old rows no longer match the tables.
void CDlgWfContent::UpdateControls()
{
    m_bSpinStep = false;
    // Deleting, inserting and selecting rows raises LVN_ITEMCHANGED; while this is set,
    // OnTablesSelected passes it on so that those changes are not taken for the user's choice.
    m_bFilling = true;
    m_listTables.DeleteAllItems();
    const auto& tables = m_pForm->m_vecContentTables;
    for (size_t i = 0; i < tables.size(); ++i)
        m_listTables.InsertItem(static_cast<int>(i), tables[i].m_Meta.m_strCaption);
    const bool hasTables = !tables.empty();
    // Comes before LoadCurrentTable, which afterwards disables some of the same controls again for
    // a table whose metadata is not written. In the reverse order they would end up enabled.
    EnableTableControls(hasTables);
    if (hasTables) {
        // Brings an index that names no table back into range: with three tables, -1 becomes 0 and
        // 5 becomes 2.
        if (!CurrentTable())
            m_nCurrent = m_nCurrent < 0 ? 0 : static_cast<int>(tables.size()) - 1;
        SetCurrent(m_nCurrent);
        SelectTableListRow(m_listTables, m_nCurrent);
        m_bFilling = false;
        LoadCurrentTable();
    } else {
        UpdateMoveButtons();
    }
    m_bFilling = false;
    // With no table left, LoadCurrentTable has not run, so this is what puts the defaults set by
    // OnRemove into the controls.
    UpdateData(FALSE);
}

// Copies the current table into the dialog members, then pushes them to the controls. Writing to
// the edits raises their change notifications, so the flags and the model must already agree with
// what is being shown.
void CDlgWfContent::LoadCurrentTable()
{
    const CTableContent* table = CurrentTable();
    if (!table)
        return;
    m_strBusinessTitle = table->m_strTitle;
    // Kept as the baseline for OnBusinessTitleKillFocus, since the table's own title is
    // overwritten while the user types.
    m_strTitleShown = table->m_strTitle;
    const int layout = LayoutIndexOfListStyle(table->m_nLayout);
    // A code the combo cannot show leaves m_nLayout at its previous value; the table's own code is
    // not touched here.
    if (layout >= 0)
        m_nLayout = layout;
    m_nFieldSource = table->m_nFieldSource;
    m_nColumnCount = table->m_nColumnCount;
    m_nNoDetailLink = table->m_PcList->m_bDisableAutoDetailLink ? BST_CHECKED : BST_UNCHECKED;
    m_strExceptText = table->m_strTableText;
    m_bTitleTyped = false;
    // What lives in a metadata element kept as read is shown, not offered.
    const bool metadata = GetWfContentObject()->WritesMetadata(*table);
    for (int id : {IDC_BUSINESS_TITLE, IDC_COLUMN_COUNT, IDC_COLUMN_SPIN, IDC_NO_DETAIL_LINK, IDC_SELECT_EXCEPT})
        GetDlgItem(id)->EnableWindow(metadata);
    UpdateMoveButtons();
    ShowColumnControls(m_nLayout == kLayoutMainTable);
    // UpdateData and SetPos below both rewrite the count edit. With the flag off,
    // OnColumnCountChanged ignores them and the table is not marked as edited merely for being
    // shown.
    m_bSpinStep = false;
    UpdateData(FALSE);
    m_spinColumns.SetPos(m_nColumnCount);
}

void CDlgWfContent::EnableTableControls(bool enable)
{
    for (int id : {IDC_LAYOUT, IDC_FIELD_SOURCE, IDC_COLUMN_SPIN, IDC_NO_DETAIL_LINK, IDC_SELECT_EXCEPT,
                   IDC_COLUMN_COUNT, IDC_EXCEPT_TEXT, IDC_REMOVE, IDC_BUSINESS_TITLE})
        GetDlgItem(id)->EnableWindow(enable);
}

// The column count is offered for the main-table layout alone, so callers pass whether combo index
// 0 is chosen.
void CDlgWfContent::ShowColumnControls(bool show)
{
    for (int id : {IDC_COLUMN_LABEL, IDC_COLUMN_COUNT, IDC_COLUMN_SPIN, IDC_COLUMN_NOTE})
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDlgWfContent::UpdateMoveButtons()
{
    const int count = static_cast<int>(m_pForm->m_vecContentTables.size());
    // With three tables, index 0 allows only down, 1 allows both and 2 allows only up; a single
    // table allows neither.
    GetDlgItem(IDC_UP)->EnableWindow(count > 0 && m_nCurrent > 0);
    GetDlgItem(IDC_DOWN)->EnableWindow(count > 0 && m_nCurrent >= 0 && m_nCurrent < count - 1);
}

// The common gate for OK, Apply and the source view: there must be at least one table and no
// refused title that is still a duplicate.
bool CDlgWfContent::CheckHasTables()
{
    if (m_pForm->m_vecContentTables.empty()) {
        SystemMessageBox(this, L"元数据不能为空！", MB_ICONINFORMATION);
        return false;
    }
    return CheckHeldTitles();
}

bool CDlgWfContent::CheckHeldTitles()
{
    auto& tables = m_pForm->m_vecContentTables;
    for (size_t i = 0; i < tables.size(); ++i) {
        // Only titles refused in this dialog are tested. Duplicates the document already had do
        // not carry the flag and so do not block saving.
        if (!tables[i].m_bTitleRefused)
            continue;
        bool duplicate = false;
        // Titles are compared as they are now, not as they were at refusal: if tables 0 and 2 were
        // both "A" and table 0 has since become "B", table 2 is released.
        for (size_t j = 0; j < tables.size() && !duplicate; ++j)
            duplicate = j != i && tables[j].m_strTitle == tables[i].m_strTitle;
        // Another table's title changed since: the held one is free now.
        if (!duplicate) {
            tables[i].m_bTitleRefused = false;
            continue;
        }
        SystemMessageBox(this, L"该业务标题已经存在，请重新设置。", MB_ICONINFORMATION);
        m_bTitleTyped = false;
        // The table at fault may not be the one on display, so it is made current before its title
        // is loaded into the edit. The search ends here; a second held duplicate is reported on
        // the next attempt.
        SetCurrent(static_cast<int>(i));
        SelectTableListRow(m_listTables, m_nCurrent);
        LoadCurrentTable();
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_BUSINESS_TITLE))) {
            // Selects the whole title, so that typing replaces it.
            edit->SetSel(0, -1);
            edit->SetFocus();
        }
        return false;
    }
    return true;
}

void CDlgWfContent::OnOK()
{
    if (!CheckHasTables())
        return;
    // A refused save keeps the edits: closing now would drop what the host
    // did not keep.
    if (SaveWorkflowText(this, *GetWfContentObject(), GetWfContentObject()->Save(), WorkflowSaveContent) < 0)
        return;
    EndDialog(IDOK);
}

void CDlgWfContent::OnApply()
{
    if (!CheckHasTables())
        return;
    // Results differ in effect: a negative one keeps OK from closing, while the modified mark goes
    // only at 1 or more. A result of 0 therefore lets OK close but leaves the mark after Apply.
    if (SaveWorkflowText(this, *GetWfContentObject(), GetWfContentObject()->Save(), WorkflowSaveContent) >= 1)
        ClearModifiedMark(this);
}

void CDlgWfContent::OnViewSource()
{
    if (!CheckHasTables())
        return;
    // The text is not handed to the host here; the caller fetches it through GetXmlText once the
    // dialog has ended.
    m_strViewXml = GetWfContentObject()->Save();
    m_bViewSource = true;
    m_bWroteText = true;
    EndDialog(IDCANCEL);
}

void CDlgWfContent::OnLayoutChanged()
{
    CTableContent* table = CurrentTable();
    if (!table)
        return;
    MarkModified(TRUE, TRUE);
    ShowColumnControls(m_nLayout == kLayoutMainTable);
    // The remembered counts are keyed by read position rather than list position, so moving or
    // removing tables does not mix them up. A table with a negative m_nRead has no such key and
    // keeps its count.
    if (table->m_nRead >= 0) {
        DetourRecords<int>& columns = m_columnsLeft[table->m_nRead];
        // table->m_nLayout still holds the old code at this point, which is how the layout being
        // left is known; it is overwritten at the end of the function.
        const int left = LayoutIndexOfListStyle(table->m_nLayout);
        if (left >= 0 && left != m_nLayout)
            columns.Take(DetourRecords<int>::KeyOf(left), table->m_nColumnCount);
        // For example, a main-table layout with 3 columns is left for the table layout, which
        // files 3 under index 0. Choosing index 0 again finds that 3 and restores it to the table,
        // the edit and the spin control.
        if (const int* held = columns.TakenFrom(DetourRecords<int>::KeyOf(m_nLayout))) {
            table->m_nColumnCount = *held;
            m_nColumnCount = *held;
            CString text;
            text.Format(L"%d", *held);
            GetDlgItem(IDC_COLUMN_COUNT)->SetWindowText(text);
            m_spinColumns.SetPos(*held);
            m_bSpinStep = false;
        }
    }
    // Two codes show as "表格方式": the layout shown when the table was read
    // keeps the code it was read with.
    const int read = GetWfContentObject()->ReadListStyle(*table);
    // A table read with code 1 and switched to the main-table layout gets code 2; switched back,
    // it gets 1 again rather than 0. Without this test a round trip would alter the document.
    if (read >= 0 && LayoutIndexOfListStyle(read) == m_nLayout)
        table->m_nLayout = read;
    else
        table->m_nLayout = m_nLayout == kLayoutMainTable ? kListStyleNone : kListStyleTable;
}

void CDlgWfContent::OnFieldSourceChanged()
{
    CTableContent* table = CurrentTable();
    if (!table)
        return;
    MarkModified(TRUE, TRUE);
    table->m_nFieldSource = m_nFieldSource;
}

void CDlgWfContent::OnColumnSpin(NMHDR* /*header*/, LRESULT* result)
{
    // UDN_DELTAPOS arrives before the position changes, so the flag is already up when the edit
    // reports its new text. The zero result lets the step proceed.
    m_bSpinStep = true;
    *result = 0;
}

void CDlgWfContent::OnColumnCountChanged()
{
    CTableContent* table = CurrentTable();
    // Accepts a change only if a spin step announced it, and lowers the flag afterwards so that
    // one step accounts for one change.
    if (!m_bSpinStep || !table)
        return;
    MarkModified(TRUE, TRUE);
    table->m_nColumnCount = m_nColumnCount;
    m_bSpinStep = false;
}

void CDlgWfContent::OnDetailLinkClicked()
{
    CTableContent* table = CurrentTable();
    if (!table)
        return;
    MarkModified(TRUE, TRUE);
    table->m_PcList->m_bDisableAutoDetailLink = m_nNoDetailLink == BST_CHECKED;
}

void CDlgWfContent::OnBusinessTitleChanged()
{
    CTableContent* table = CurrentTable();
    // Filling the edit from the model is no change.
    if (!table || GetDlgItem(IDC_BUSINESS_TITLE)->GetWindowText() == table->m_strTitle)
        return;
    MarkModified(TRUE, TRUE);
    // The title is stored while it is being typed, unique or not, because a half-typed title may
    // briefly match another. Uniqueness is judged when the edit loses the focus.
    table->m_strTitle = m_strBusinessTitle;
    m_bTitleTyped = true;
}

void CDlgWfContent::OnBusinessTitleKillFocus()
{
    // Only a title the user typed is checked: the focus also passes through
    // the edit when a move disables "↑" or "↓", and tables loaded without
    // titles would otherwise all be duplicates of each other.
    if (!m_bTitleTyped || !CurrentTable())
        return;
    const CString text = GetDlgItem(IDC_BUSINESS_TITLE)->GetWindowText();
    // A title set back to the one shown is no change, even where the
    // document already gives two tables one title.
    if (text == m_strTitleShown) {
        m_bTitleTyped = false;
        CurrentTable()->m_bTitleRefused = false;
        return;
    }
    const auto& tables = m_pForm->m_vecContentTables;
    bool duplicate = false;
    // The current table is left out by index, since it already holds the typed title and would
    // match itself.
    for (size_t i = 0; i < tables.size() && !duplicate; ++i)
        duplicate = static_cast<int>(i) != m_nCurrent && tables[i].m_strTitle == text;
    // Recorded even where the message below is skipped, because CheckHeldTitles relies on it to
    // stop a save. The duplicate title itself stays in the table.
    CurrentTable()->m_bTitleRefused = duplicate;
    if (!duplicate) {
        m_bTitleTyped = false;
        return;
    }
    // The click on the list that took the focus would switch tables; any
    // other control's click goes on.
    const CWnd* focus = CWnd::GetFocus();
    // Worked out before the message box opens, as that takes the focus away from the list.
    const bool toList = focus && focus->GetDlgCtrlID() == IDC_TABLES;
    // Said once: the next click goes where the user clicks.
    m_bTitleTyped = false;
    // The dialog's own buttons check the held title themselves and say why
    // once.
    const int focusId = focus && focus->GetParent() == this ? focus->GetDlgCtrlID() : 0;
    if (focusId == IDOK || focusId == IDCANCEL || focusId == IDC_APPLY_CHANGES || focusId == IDC_VIEW_SOURCE)
        return;
    SystemMessageBox(this, L"该业务标题已经存在，请重新设置。", MB_ICONINFORMATION);
    GetDlgItem(IDC_BUSINESS_TITLE)->SetFocus();
    SelectTableListRow(m_listTables, m_nCurrent);
    // Makes OnTablesSelected turn down the selection this click is about to cause, keeping the
    // user on the table whose title needs correcting.
    if (toList)
        m_bListClick = false;
}

void CDlgWfContent::OnTablesClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The selection the click made has made its row the current table,
    // unless it left a duplicate title; beside the rows, or refused, the
    // current table stays marked.
    m_bListClick = true;
    if (ClickedTableListRow(m_listTables, header) != m_nCurrent)
        SelectTableListRow(m_listTables, m_nCurrent);
}

void CDlgWfContent::OnTablesSelected(NMHDR* header, LRESULT* result)
{
    *result = 0;
    int row = m_nCurrent;
    // row is used only when the helper returns true; a list that is being filled, or a
    // notification that is no new choice, ends here.
    if (!TakeTableListSelection(m_listTables, header, m_bFilling, row))
        return;
    if (!m_bListClick) {
        // The move that left a duplicate title keeps the table; the next
        // one goes where it is aimed.
        m_bListClick = true;
        SelectTableListRow(m_listTables, m_nCurrent);
        return;
    }
    // The index has to change first, because LoadCurrentTable reads whichever table is current.
    SetCurrent(row);
    LoadCurrentTable();
}

void CDlgWfContent::OnTablesCustomDraw(NMHDR* header, LRESULT* result)
{
    DrawTableListRow(m_listTables, header, result);
}

void CDlgWfContent::OnAdd()
{
    if (!AddTableThrough(this, m_control))
        return;
    MarkModified(TRUE, TRUE);
    // The new table is expected at the end of the list, so the last index becomes current.
    SetCurrent(static_cast<int>(m_pForm->m_vecContentTables.size()) - 1);
    LoadCurrentTable();
    UpdateControls();
}

void CDlgWfContent::OnRemove()
{
    if (!CurrentTable())
        return;
    if (!ConfirmTableRemoval(this, MB_ICONWARNING))
        return;
    MarkModified(TRUE, TRUE);
    auto& tables = m_pForm->m_vecContentTables;
    // Taken before the erase changes the size. Removing index 2 of three makes 1 current; removing
    // index 0 keeps 0, which now names the former second table; removing a sole table gives -1.
    const bool wasLast = m_nCurrent == static_cast<int>(tables.size()) - 1;
    tables.erase(tables.begin() + m_nCurrent);
    if (wasLast)
        SetCurrent(m_nCurrent - 1);
    // If a table remains, UpdateControls loads it over these values; if none does, they are what
    // the disabled controls show.
    m_nLayout = 0;
    m_nFieldSource = 0;
    m_nNoDetailLink = BST_UNCHECKED;
    m_nColumnCount = 1;
    m_strExceptText.Empty();
    ShowColumnControls(true);
    UpdateControls();
}

void CDlgWfContent::MoveCurrent(int step)
{
    auto& tables = m_pForm->m_vecContentTables;
    // A step past either end, such as -1 from index 0, gives a target outside the list and is
    // ignored.
    const int target = m_nCurrent + step;
    if (!CurrentTable() || target < 0 || target >= static_cast<int>(tables.size()))
        return;
    MarkModified(TRUE, TRUE);
    std::swap(tables[static_cast<size_t>(m_nCurrent)], tables[static_cast<size_t>(target)]);
    // The current index follows the moved table, so repeated clicks keep moving the same one.
    SetCurrent(target);
    UpdateControls();
}

void CDlgWfContent::OnUp()
{
    MoveCurrent(-1);
}

void CDlgWfContent::OnDown()
{
    MoveCurrent(1);
}

void CDlgWfContent::OnSelectExcept()
{
    if (!CurrentTable())
        return;
    CDlgWfContentExcept picker(this, m_pForm);
    if (picker.DoModal() != IDOK)
        return;
    // Copied by value before the form is overwritten, since the comparison below needs the old
    // names. CurrentTable is called afresh after Copy instead of reusing an earlier pointer.
    const std::vector<CString> before = CurrentTable()->m_vecExcept;
    m_pForm->Copy(*picker.GetEditedForm());
    // Confirming the picker without a change passes false, so that alone does not count as an
    // edit.
    MarkModified(TRUE, CurrentTable()->m_vecExcept != before);
    m_strExceptText = CurrentTable()->m_strTableText;
    UpdateData(FALSE);
}
