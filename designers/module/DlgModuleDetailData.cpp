/*
 * Shows and edits one detail table of a module's form. ShowDetail makes a table current, copies
 * its values into the members and pushes them into the controls. Small edits are written straight
 * back through Current(), while the larger settings dialogs go through RunOnCopy. A new metadata
 * document passes from OnSelectMetaData to LoadFields, which reads its fields and resets the table
 * for it. OnTitleKillFocus refuses and holds a title that is already taken, and CheckHeldTitles
 * settles it later. m_bReady keeps the page's own filling of the controls from counting as user
 * edits.
 */
#include "designers/module/DlgModuleDetailData.h"

#include "designers/common/TableMetadataParse.h"
#include "designers/module/DetailTableEdits.h"
#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleDetailDataAdv.h"
#include "designers/module/DlgModuleDetailDataList.h"
#include "designers/module/DlgModuleDetailDataRelation.h"
#include "designers/module/DlgModuleDetailDataRelationIndi.h"
#include "designers/module/DlgModuleDetailPage.h"
#include "designers/module/MetadataChoice.h"
#include "designers/module/ModuleObject.h"
#include "frame/Help.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/controls/TabStrip.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;

namespace {

using Page = CDlgModuleDetailData;

// An auto check box toggles itself on a click, so the handlers only carry its new state into the
// table.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kReadOnly = WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;

// The indirect button starts disabled; ShowDetail enables it for the tables that may use it. The
// metadata and relation edits are read-only and change only through the buttons beside them.
const DialogTemplate kTemplate{
    IDD_MODULE_DETAIL_DATA,
    L"",
    359,
    287,
    DialogKind::Child,
    {
        {ControlClass::Button, IDC_STATIC, L"数据相关设置", {7, 5, 345, 88}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"元数据：", {17, 22, 45, 8}},
        {ControlClass::Edit, Page::IDC_METADATA, L"", {65, 20, 215, 14}, kReadOnly},
        {ControlClass::Button, Page::IDC_SELECT_METADATA, L"选择...", {285, 20, 55, 14}, WS_TABSTOP},
        {ControlClass::Button, Page::IDC_AUTO_UPDATE_KEY, L"自动生成主键值", {65, 42, 90, 10}, kCheck},
        {ControlClass::Button, Page::IDC_COMMIT_DETAIL, L"允许提交文本标签控件数据", {160, 42, 130, 10}, kCheck},
        {ControlClass::Button, Page::IDC_IS_FIX, L"不允许增加、删除多条记录，只允许修改", {65, 60, 200, 10}, kCheck},
        {ControlClass::Button, IDC_STATIC, L"关联设置", {7, 98, 345, 90}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"关联类型：", {17, 114, 45, 8}},
        {ControlClass::Button,
         Page::IDC_DIRECT,
         L"直接关联",
         {65, 113, 55, 10},
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {ControlClass::Button, Page::IDC_INDIRECT, L"间接关联", {125, 113, 55, 10}, BS_AUTORADIOBUTTON | WS_DISABLED},
        {ControlClass::Static, IDC_STATIC, L"关联关系：", {17, 132, 45, 8}},
        {ControlClass::Edit,
         Page::IDC_RELATION_TEXT,
         L"",
         {65, 130, 215, 50},
         WS_BORDER | ES_READONLY | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL},
        {ControlClass::Button, Page::IDC_RELATION, L"设置...", {285, 130, 55, 14}, WS_TABSTOP},
        {ControlClass::Button, Page::IDC_ADVANCED, L"其他设置...", {285, 150, 55, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"页面相关设置", {7, 193, 345, 88}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"从表标题：", {17, 211, 45, 8}},
        {ControlClass::Edit, Page::IDC_TITLE, L"", {65, 209, 215, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"编辑样式：", {17, 233, 45, 8}},
        {ControlClass::ComboBox,
         Page::IDC_LIST_STYLE,
         L"",
         {65, 231, 110, 60},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, Page::IDC_HELP_TOPIC, L"", {180, 230, 16, 16}},
        {ControlClass::Button, Page::IDC_PAGE_OPERATIONS, L"页面操作设置...", {65, 256, 80, 14}, WS_TABSTOP},
        {ControlClass::Button, Page::IDC_PAGE_DISPLAY, L"其他设置...", {150, 256, 60, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

constexpr const wchar_t* kMainMetadataFirst = L"请先选择主表元数据。";
constexpr const wchar_t* kDetailMetadataFirst = L"请先选择从表元数据。";
constexpr const wchar_t* kConnectionFirst = L"请先选择数据链接。";
constexpr const wchar_t* kSameAsMain = L"从表选择元数据不能与主表相同，请重新选择。";
constexpr const wchar_t* kAlreadyUsed = L"元数据已经存在，请重新选择。";
// Used both when the title edit loses the focus and by CheckHeldTitles.
constexpr const wchar_t* kTitleTaken = L"从表标题已存在，请重新设置。";

// A detail table reads the three names of each field and the table name;
// the display-name list holds only the texts the document gives.
MetadataParseOptions DetailParseOptions()
{
    // Clearing first matters because LoadFields parses into the existing table, which still holds
    // the fields of its former document.
    MetadataParseOptions options;
    options.clearBeforeRead = true;
    options.clearTableNameBeforeRead = true;
    options.sourceKind = false;
    return options;
}

} // namespace

// The title has two entries: each change is mirrored on the tab, but only losing the focus checks
// the text and stores it in the table.
BEGIN_MESSAGE_MAP(CDlgModuleDetailData, CDataCacheDialog)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_SELECT_METADATA, &CDlgModuleDetailData::OnSelectMetaData)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_AUTO_UPDATE_KEY, &CDlgModuleDetailData::OnAutoUpdateKey)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_COMMIT_DETAIL, &CDlgModuleDetailData::OnCommitDetail)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_IS_FIX, &CDlgModuleDetailData::OnIsFix)
ON_CBN_SELCHANGE(CDlgModuleDetailData::IDC_LIST_STYLE, &CDlgModuleDetailData::OnListStyle)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_DIRECT, &CDlgModuleDetailData::OnDirectRelation)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_INDIRECT, &CDlgModuleDetailData::OnIndirectRelation)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_RELATION, &CDlgModuleDetailData::OnRelation)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_PAGE_OPERATIONS, &CDlgModuleDetailData::OnPageOperations)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_ADVANCED, &CDlgModuleDetailData::OnAdvanced)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_PAGE_DISPLAY, &CDlgModuleDetailData::OnPageDisplay)
ON_BN_CLICKED(CDlgModuleDetailData::IDC_HELP_TOPIC, &CDlgModuleDetailData::OnHelp)
ON_EN_CHANGE(CDlgModuleDetailData::IDC_TITLE, &CDlgModuleDetailData::OnTitleChanged)
ON_EN_KILLFOCUS(CDlgModuleDetailData::IDC_TITLE, &CDlgModuleDetailData::OnTitleKillFocus)
END_MESSAGE_MAP()

CDlgModuleDetailData::CDlgModuleDetailData(CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_DETAIL_DATA.value, nullptr, form)
{
}

// The tab strip is borrowed through SetTabStrip and belongs to the surrounding page, so it is not
// released here.
CDlgModuleDetailData::~CDlgModuleDetailData() = default;

void CDlgModuleDetailData::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST_STYLE, m_comboListStyle);
    DDX_Control(dx, IDC_HELP_TOPIC, m_btnHelp);
    DDX_Check(dx, IDC_AUTO_UPDATE_KEY, m_nAutoUpdateKey);
    DDX_Check(dx, IDC_COMMIT_DETAIL, m_nCommitDetail);
    DDX_Check(dx, IDC_IS_FIX, m_nIsFix);
    DDX_CBIndex(dx, IDC_LIST_STYLE, m_nListStyle);
    // The value is the position in the radio group that IDC_DIRECT opens with WS_GROUP: 0 is the
    // direct relation, 1 the indirect one. ShowDetail and OnRelation depend on this order.
    DDX_Radio(dx, IDC_DIRECT, m_nRelationKind);
    DDX_Text(dx, IDC_RELATION_TEXT, m_strRelation);
    DDX_Text(dx, IDC_METADATA, m_strMetaData);
    DDX_Text(dx, IDC_TITLE, m_strTitle);
}

BOOL CDlgModuleDetailData::OnInitDialog()
{
    // Has to run first: the combo box and the help button used below are attached to their windows
    // through DoDataExchange.
    CDataCacheDialog::OnInitDialog();
    // The position is the stored value: m_nListStyle 0 selects the list display, 1 the tiled one.
    // Reordering the entries would change the meaning of saved forms.
    m_comboListStyle.InsertString(0, L"列表展示");
    m_comboListStyle.InsertString(1, L"平铺展示");
    if (m_btnHelp.GetSafeHwnd())
        m_btnHelp.Setup(IDI_HELP);
    EnableTabTexture(this);
    // From here on the change handlers take notifications as user edits. No table is shown yet;
    // that is left to ShowDetail.
    m_bReady = true;
    return TRUE;
}

// Returns null when m_nIndex is outside the detail tables, for example index 0 in a form without
// any. The pointer leads into the vector, so it must be fetched again after anything that can add,
// remove or replace tables.
CTableDetail* CDlgModuleDetailData::Current()
{
    if (m_nIndex < 0 || static_cast<size_t>(m_nIndex) >= m_pForm->m_vecDetailTables.size())
        return nullptr;
    return &m_pForm->m_vecDetailTables[static_cast<size_t>(m_nIndex)];
}

void CDlgModuleDetailData::UpdateControls()
{
    ShowDetail(m_nIndex);
}

void CDlgModuleDetailData::ShowDetail(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_pForm->m_vecDetailTables.size())
        return;
    // The form keeps the index too, because dialogs made on a copy of it, such as the advanced
    // settings, look up their table through the form's current one.
    m_pForm->m_nCurrentIndex = index;
    m_nIndex = index;
    const CTableDetail& table = m_pForm->m_vecDetailTables[static_cast<size_t>(index)];
    m_nAutoUpdateKey = table.m_bAutoUpdateKey ? 1 : 0;
    m_nCommitDetail = table.m_bCommitDetail ? 1 : 0;
    m_nIsFix = table.m_bIsFix ? 1 : 0;
    m_nListStyle = table.m_nListStyle;
    m_nRelationKind = table.m_bManyToMany ? 1 : 0;
    m_strMetaData = ShownMetadataName(table.m_Meta);
    // A refused text is shown again instead of the table's own title, so switching tabs does not
    // lose what the user still has to correct.
    m_strTitle = table.m_bTitleRefused ? table.m_strRefusedTitle : table.GetTitle();
    // Only a form that maintains the main table alone offers the indirect
    // relation. A table related through a link table (read so, or set so)
    // shows it on any kind, where the user sees, edits and keeps it or sets
    // a direct relation instead; any other shows the direct one.
    const CTableDetail* held = GetModuleObject()->HeldDetail(table);
    // The held table keeps the choice open after a switch: if it was read with a link table and
    // the user picks the direct relation, m_bManyToMany is now false, but held->m_bManyToMany
    // still leaves the indirect button enabled for going back.
    const bool indirect =
        m_pForm->m_nFormKind == FormMasterOnly || table.m_bManyToMany || (held && held->m_bManyToMany);
    if (CWnd* radio = GetDlgItem(IDC_INDIRECT))
        radio->EnableWindow(indirect);
    if (!indirect)
        m_nRelationKind = 0;
    m_strRelation = m_nRelationKind == 1 ? table.GetManyToManyText() : table.m_strRelationText;
    // Before the window exists only the members and the indexes are set, since UpdateData needs
    // the controls.
    if (!GetSafeHwnd())
        return;
    // Writing the title edit sends a change notification. With m_bReady false, OnTitleChanged
    // ignores it, so merely showing a table does not mark the designer modified.
    m_bReady = false;
    UpdateData(FALSE);
    m_bReady = true;
}

// Does nothing while no strip is set or its window does not exist. The tab is always the one at
// m_nIndex, so code that handles another table must address the strip itself.
void CDlgModuleDetailData::SetTabText(const CString& title)
{
    if (!m_pTabStrip || !m_pTabStrip->GetSafeHwnd())
        return;
    m_pTabStrip->SetTabText(m_nIndex, title);
    m_pTabStrip->RecalcLayout();
}

// Anything but OK leaves the form as it was, because the dialog has edited only its copy. The
// dialog must still exist after DoModal, since its edited form is read then; the callers keep it
// as a local variable. Pointers from Current() taken before the call should not be used after it.
bool CDlgModuleDetailData::RunOnCopy(CDataCacheDialog& dialog)
{
    if (dialog.DoModal() != IDOK)
        return false;
    MarkModified(TRUE, TRUE);
    m_pForm->Copy(*dialog.GetEditedForm());
    return true;
}

// The check handlers make no data exchange of their own: they read the member only after
// MarkModified, so that order has to stay.
void CDlgModuleDetailData::OnAutoUpdateKey()
{
    MarkModified(TRUE, TRUE);
    if (CTableDetail* table = Current())
        table->m_bAutoUpdateKey = m_nAutoUpdateKey != 0;
}

void CDlgModuleDetailData::OnCommitDetail()
{
    MarkModified(TRUE, TRUE);
    if (CTableDetail* table = Current())
        table->m_bCommitDetail = m_nCommitDetail != 0;
}

void CDlgModuleDetailData::OnIsFix()
{
    MarkModified(TRUE, TRUE);
    if (CTableDetail* table = Current())
        table->m_bIsFix = m_nIsFix != 0;
}

void CDlgModuleDetailData::OnListStyle()
{
    if (!m_bReady)
        return;
    MarkModified(TRUE, TRUE);
    if (CTableDetail* table = Current())
        table->m_nListStyle = m_nListStyle;
}

// Only the flag is switched. The link-table settings stay in the table, so choosing the indirect
// relation again brings their text back, and the direct relation's text likewise survives
// OnIndirectRelation.
void CDlgModuleDetailData::OnDirectRelation()
{
    MarkModified(TRUE, TRUE);
    CTableDetail* table = Current();
    if (!table)
        return;
    table->m_bManyToMany = false;
    m_strRelation = table->m_strRelationText;
    RelationToControls();
}

void CDlgModuleDetailData::OnIndirectRelation()
{
    MarkModified(TRUE, TRUE);
    CTableDetail* table = Current();
    if (!table)
        return;
    table->m_bManyToMany = true;
    m_strRelation = table->GetManyToManyText();
    RelationToControls();
}

// Writes the new relation text to the page. The exchange covers the title edit as well, hence the
// same m_bReady guard as in ShowDetail.
void CDlgModuleDetailData::RelationToControls()
{
    m_bReady = false;
    UpdateData(FALSE);
    m_bReady = true;
}

// Both kinds of relation join the main table to the detail table, so both need their metadata
// before a dialog opens. The radio choice then selects the dialog.
void CDlgModuleDetailData::OnRelation()
{
    CTableDetail* table = Current();
    if (m_pForm->m_MainTable.m_Meta.m_strName.IsEmpty()) {
        SystemMessageBox(this, kMainMetadataFirst, MB_ICONINFORMATION);
        return;
    }
    if (!table || table->m_Meta.m_strName.IsEmpty()) {
        SystemMessageBox(this, kDetailMetadataFirst, MB_ICONINFORMATION);
        return;
    }
    if (m_nRelationKind == 0) {
        // The dialog is told which table to edit. Afterwards the table is looked up anew, because
        // taking the copy back can replace the elements that the earlier pointer leads to.
        CDlgModuleDetailDataRelation dialog(this, m_pForm);
        dialog.m_nDetailIndex = m_nIndex;
        if (!RunOnCopy(dialog))
            return;
        // The direct relation just set is the table's relation: a link
        // table the table held from a form kind that offered it (and that
        // this one no longer shows) must not be saved in its place.
        Current()->m_bManyToMany = false;
        m_strRelation = Current()->m_strRelationText;
        RelationToControls();
        return;
    }
    // Only the indirect relation asks for a data connection; the direct one has already returned
    // above.
    if (m_pForm->GetConnectionName().IsEmpty()) {
        SystemMessageBox(this, kConnectionFirst, MB_ICONINFORMATION);
        return;
    }
    CDlgModuleDetailDataRelationIndi dialog(this, m_pForm);
    if (!RunOnCopy(dialog))
        return;
    m_strRelation = Current()->GetManyToManyText();
    RelationToControls();
}

void CDlgModuleDetailData::OnPageOperations()
{
    const CTableDetail* table = Current();
    if (!table || table->m_Meta.m_strName.IsEmpty()) {
        SystemMessageBox(this, kDetailMetadataFirst, MB_ICONINFORMATION);
        return;
    }
    CDlgModuleDetailDataList dialog(m_pForm);
    RunOnCopy(dialog);
}

// Unlike the page operations, this needs no chosen metadata. The page is not refreshed afterwards,
// as it shows none of the values the dialog edits: the filter, the sort clause and the audit-field
// flag.
void CDlgModuleDetailData::OnAdvanced()
{
    CDlgModuleDetailDataAdv dialog(m_pForm);
    RunOnCopy(dialog);
}

void CDlgModuleDetailData::OnPageDisplay()
{
    CDlgModuleDetailPage dialog(this, m_pForm);
    RunOnCopy(dialog);
}

void CDlgModuleDetailData::OnHelp()
{
    OpenHelpTopic(L"qvm_UpdateMode");
}

// The tab follows the typing, but the table's title stays as it is until the edit loses the focus.
// That is why a refusal can put the old title back on the tab.
void CDlgModuleDetailData::OnTitleChanged()
{
    if (!m_bReady)
        return;
    MarkModified(TRUE, TRUE);
    SetTabText(m_strTitle);
}

void CDlgModuleDetailData::OnTitleKillFocus()
{
    // Losing the focus while the page is not ready or is filling its controls is no edit.
    if (!m_bReady)
        return;
    CTableDetail* table = Current();
    UpdateData(TRUE);
    if (!table)
        return;
    // Leaving the edit without a change is no edit; the title the table
    // kept, typed back, ends a refusal.
    if (table->GetTitle() == m_strTitle) {
        table->m_bTitleRefused = false;
        return;
    }
    MarkModified(TRUE, TRUE);
    // The title the table was read with, typed back, is no change: a
    // document may hold two tables of one title, and each keeps its own.
    const CModuleObject* document = GetModuleObject();
    const CTableDetail* held = document ? document->HeldDetail(*table) : nullptr;
    const bool titleAsRead = held && held->GetTitle() == m_strTitle;
    // Say two tables were read with the title "A" and the second was renamed to "B". Typing "A"
    // again is accepted by titleAsRead although the first table has that title; a third title
    // already used by another table is refused.
    if (!titleAsRead && DetailTitleTaken(*m_pForm, m_nIndex, m_strTitle)) {
        // Has to be worked out before the next two lines overwrite the flag and the text it
        // compares. Leaving the edit twice with the same taken title therefore gives one message,
        // while a different taken title is reported again.
        const bool reported = table->m_bTitleRefused && table->m_strRefusedTitle == m_strTitle;
        table->m_bTitleRefused = true;
        table->m_strRefusedTitle = m_strTitle;
        // The table keeps its title, and its tab says so; the refused text
        // stays in the edit to be corrected.
        SetTabText(table->GetTitle());
        // The designer's own buttons check the held title themselves and
        // say why once; a text already reported is not reported again.
        if (FocusGoesToDesignerButton())
            return;
        if (!reported)
            SystemMessageBox(this, kTitleTaken, MB_ICONINFORMATION);
        // The focus returns to the edit even when the message is left out, so the user stays at
        // the title until it is free or typed back.
        GetDlgItem(IDC_TITLE)->SetFocus();
        return;
    }
    // An accepted title also ends an earlier refusal; otherwise ShowDetail would go on showing the
    // refused text.
    table->m_bTitleRefused = false;
    table->SetTitle(m_strTitle);
    SetTabText(m_strTitle);
}

bool CDlgModuleDetailData::FocusGoesToDesignerButton() const
{
    // There is no focus window when the focus went to another program. The parent test keeps a
    // control inside a nested page from being taken for a designer button that happens to have the
    // same id.
    const CWnd* focus = CWnd::GetFocus();
    if (!focus || focus->GetParent() != GetTopLevelParent())
        return false;
    switch (focus->GetDlgCtrlID()) {
    case IDC_MODULE_OK:
    case IDC_MODULE_APPLY:
    case IDC_MODULE_CANCEL:
    case IDC_MODULE_VIEW_SOURCE:
        return true;
    default:
        return false;
    }
}

// Goes through the tables in order and stops at the first title that is still taken. Titles are
// accepted along the way, so later tables are checked against them: if tables 0 and 1 both hold
// "A" and nobody else has it, table 0 gets it and table 1 is refused.
bool CDlgModuleDetailData::CheckHeldTitles()
{
    for (size_t i = 0; i < m_pForm->m_vecDetailTables.size(); ++i) {
        CTableDetail& table = m_pForm->m_vecDetailTables[i];
        if (!table.m_bTitleRefused)
            continue;
        const int index = static_cast<int>(i);
        // Another table's title changed since: the held one is free now.
        if (!DetailTitleTaken(*m_pForm, index, table.m_strRefusedTitle)) {
            // The table need not be the one on show, so its tab is set by its own index below
            // instead of through SetTabText.
            table.m_bTitleRefused = false;
            table.SetTitle(table.m_strRefusedTitle);
            if (m_pTabStrip && m_pTabStrip->GetSafeHwnd())
                m_pTabStrip->SetTabText(index, table.GetTitle());
            continue;
        }
        if (m_pTabStrip && m_pTabStrip->GetSafeHwnd())
            m_pTabStrip->SelectTab(index);
        // Makes the failing table current, which puts its refused text into the edit for
        // correction.
        ShowDetail(index);
        SystemMessageBox(this, kTitleTaken, MB_ICONINFORMATION);
        return false;
    }
    return true;
}

void CDlgModuleDetailData::FocusTitle()
{
    auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_TITLE));
    if (!edit)
        return;
    edit->SetSel(0, -1);
    edit->SetFocus();
}

void CDlgModuleDetailData::OnSelectMetaData()
{
    // A form without detail tables gets its first one here, so that the chosen metadata has a
    // table to go to.
    if (m_pForm->m_vecDetailTables.empty())
        AppendDetailTable(*m_pForm, CString());
    CTableDetail* table = Current();
    if (!table)
        return;
    const CString current = table->m_Meta.m_strName;
    CModuleObject* document = GetModuleObject();
    auto pick = HostProcAs<PickObjectProc>(document->m_pfnPickObject);
    CString id;
    CString name;
    CString extra;
    // A declined picker changes nothing.
    if (!pick || !pick(this, document->m_pHostContext, PickTableMetadata, current, id, name, extra)) {
        UpdateControls();
        return;
    }
    if (id == m_pForm->m_MainTable.m_Meta.m_strName) {
        SystemMessageBox(this, kSameAsMain, MB_ICONINFORMATION);
        return;
    }
    // The current table is compared too, so picking the document it already uses ends with the
    // same message and changes nothing.
    for (const CTableDetail& detail : m_pForm->m_vecDetailTables) {
        if (detail.m_Meta.m_strName == id) {
            SystemMessageBox(this, kAlreadyUsed, MB_ICONINFORMATION);
            return;
        }
    }
    bool clearRelation = false;
    // Only replacing a document asks for confirmation and clears the relation; a table without
    // metadata takes its first one directly.
    if (!current.IsEmpty()) {
        if (SystemMessageBox(this, LoadResString(IDS_CONFIRM_CHANGE_METADATA), MB_YESNO | MB_ICONWARNING) != IDYES)
            return;
        clearRelation = true;
    }
    MarkModified(TRUE, TRUE);
    // Must be taken before the name, caption and title are overwritten, because the reset in
    // LoadFields compares against the former values.
    const DetailMetadataValues before = DetailMetadataValuesOf(*table);
    table->m_Meta.m_strName = id;
    table->m_Meta.m_strCaption = name;
    table->SetTitle(name);
    SetTabText(name);
    LoadFields(id, clearRelation, before);
}

// The caller has made sure that a current table exists, and has already given it the new id,
// caption and title.
void CDlgModuleDetailData::LoadFields(const CString& id, bool clearRelation, const DetailMetadataValues& before)
{
    CTableDetail& table = *Current();
    std::string text;
    CString error;
    if (!FetchTableMetadata(*GetModuleObject(), id, text, error) || text.empty()) {
        SystemMessageBox(this, kFetchMetadataFailedText, MB_ICONINFORMATION);
        UpdateControls();
        return;
    }
    // A document that cannot be parsed is reported, but the reset and the refresh below still run.
    // They come after the parse so that they work on the table as it was read.
    if (!ParseTableMetadata(text, table, DetailParseOptions()).read)
        SystemMessageBox(this, kParseMetadataFailedText, MB_ICONINFORMATION);
    ResetDetailAfterMetadataChange(table, m_pForm->m_MainTable.m_Meta, clearRelation, before, RunResetRecords());
    SetTabText(table.GetTitle());
    UpdateControls();
}
