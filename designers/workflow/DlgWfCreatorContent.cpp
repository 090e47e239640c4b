/*
 * Handles the page on which the main table's process name, fill mode, metadata and key field are
 * edited. UpdateControls copies the model into the members and combos, and the change handlers
 * write their values straight back to it. While members are pushed to the controls m_bReady is
 * false, so that handlers testing it ignore changes the user did not make. The two settings
 * dialogs hand back an edited form, which is copied over the page's form after an OK. Choosing
 * other metadata first records what is being left, so that choosing it again later restores it.
 */
#include "designers/workflow/DlgWfCreatorContent.h"

#include "designers/common/TableMetadataParse.h"
#include "designers/workflow/DlgWfCreatorContentDetail.h"
#include "designers/workflow/DlgWfCreatorContentMaster.h"
#include "designers/workflow/WfCreatorObject.h"
#include "designers/workflow/WfTaskShared.h"
#include "frame/DlgDataControlJUEL.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using Dlg = CDlgWfCreatorContent;
using DevicesForm::CTable;
using DevicesForm::FillAll;
using DevicesForm::FillMainOnly;

namespace {

// What the key settings edit: the key pairs and the two resolver flags.
bool SameKeySettings(const CTable& before, const CTable& after)
{
    // The pairs are compared in order, so two different pairs that swap places count as a change,
    // as does one added or removed.
    return before.m_vecKeyFields == after.m_vecKeyFields && before.m_bAutoUpdateKey == after.m_bAutoUpdateKey &&
           before.m_bAutoTrackField == after.m_bAutoTrackField;
}

// What the detail settings edit: which tables, in which order (each known
// by the place it was read from and its metadata), and their key settings.
bool SameDetailTables(const std::vector<DevicesForm::CTableDetail>& before,
                      const std::vector<DevicesForm::CTableDetail>& after)
{
    // Equal sizes are settled first, because the loop uses one index for both lists.
    if (before.size() != after.size())
        return false;
    for (size_t index = 0; index < before.size(); ++index) {
        const DevicesForm::CTableDetail& was = before[index];
        const DevicesForm::CTableDetail& is = after[index];
        // Compared place by place: tables A and B confirmed as B and A already differ at index 0.
        if (was.m_nRead != is.m_nRead || was.m_Meta.m_strName != is.m_Meta.m_strName || !SameKeySettings(was, is))
            return false;
    }
    return true;
}

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// ES_WANTRETURN lets Enter start a new line in the process name instead of pressing the default
// button. The metadata caption is read-only, since it changes only through the selection button.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"",
    400,
    230,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"填充模式：", {7, 9, 45, 8}},
        {ControlClass::ComboBox, Dlg::IDC_FILL_MODE, L"", {55, 7, 100, 60}, kList},
        {ControlClass::Static, IDC_STATIC, L"流程名称：", {7, 28, 45, 8}},
        {ControlClass::Edit,
         Dlg::IDC_PROCESS_NAME,
         L"",
         {55, 26, 280, 30},
         WS_BORDER | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_FORMULA, L"公式...", {340, 26, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_NEED_PARSE, L"表达式解析", {55, 60, 60, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_SQL_INJECT, L"防止SQL注入", {125, 60, 70, 10}, kCheck},
        {ControlClass::Button, IDC_STATIC, L"主表设置", {7, 76, 386, 62}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"元数据：", {15, 90, 40, 8}},
        {ControlClass::Edit, Dlg::IDC_METADATA_CAPTION, L"", {55, 88, 200, 14}, WS_BORDER | ES_READONLY},
        {ControlClass::Button, Dlg::IDC_SELECT_METADATA, L"选择...", {260, 88, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"主键字段：", {15, 110, 40, 8}},
        {ControlClass::ComboBox, Dlg::IDC_KEY_FIELD, L"", {55, 108, 200, 100}, kList},
        {ControlClass::Button, Dlg::IDC_MASTER_SETTINGS, L"高级设置...", {260, 108, 60, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"从表设置", {7, 144, 386, 40}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"从表元数据、主键字段和参数名称设置", {15, 160, 200, 8}},
        {ControlClass::Button, Dlg::IDC_DETAIL_SETTINGS, L"设置...", {260, 158, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgWfCreatorContent, CDataCacheDialog)
ON_EN_CHANGE(CDlgWfCreatorContent::IDC_PROCESS_NAME, &CDlgWfCreatorContent::OnProcessNameChanged)
ON_BN_CLICKED(CDlgWfCreatorContent::IDC_NEED_PARSE, &CDlgWfCreatorContent::OnNeedParse)
ON_BN_CLICKED(CDlgWfCreatorContent::IDC_SQL_INJECT, &CDlgWfCreatorContent::OnSQLInject)
ON_BN_CLICKED(CDlgWfCreatorContent::IDC_FORMULA, &CDlgWfCreatorContent::OnFormula)
ON_CBN_SELCHANGE(CDlgWfCreatorContent::IDC_FILL_MODE, &CDlgWfCreatorContent::OnFillModeChanged)
ON_CBN_SELCHANGE(CDlgWfCreatorContent::IDC_KEY_FIELD, &CDlgWfCreatorContent::OnKeyFieldChanged)
ON_BN_CLICKED(CDlgWfCreatorContent::IDC_SELECT_METADATA, &CDlgWfCreatorContent::OnSelectMetadata)
ON_BN_CLICKED(CDlgWfCreatorContent::IDC_MASTER_SETTINGS, &CDlgWfCreatorContent::OnMasterSettings)
ON_BN_CLICKED(CDlgWfCreatorContent::IDC_DETAIL_SETTINGS, &CDlgWfCreatorContent::OnDetailSettings)
END_MESSAGE_MAP()

CDlgWfCreatorContent::CDlgWfCreatorContent(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, false)
{
}

CDlgWfCreatorContent::~CDlgWfCreatorContent() = default;

// Returns the model's own table, so a write through the reference changes the document at once.
// m_pForm must be set; it is not tested here.
CTable& CDlgWfCreatorContent::MainTable() const
{
    return m_pForm->m_MainTable;
}

void CDlgWfCreatorContent::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_KEY_FIELD, m_comboKeyField);
    DDX_Control(dx, IDC_FILL_MODE, m_comboFillMode);
    DDX_Text(dx, IDC_PROCESS_NAME, m_strProcessName);
    DDX_Check(dx, IDC_NEED_PARSE, m_bNeedParse);
    DDX_Check(dx, IDC_SQL_INJECT, m_bSQLInject);
    DDX_Text(dx, IDC_METADATA_CAPTION, m_strMetadataCaption);
    DDX_CBStringExact(dx, IDC_KEY_FIELD, m_strKeyField);
    DDX_CBIndex(dx, IDC_FILL_MODE, m_nFillModeIndex);
}

BOOL CDlgWfCreatorContent::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_control.Bind(m_pForm);
    // Each entry carries its mode as item data, so the mode is found by value and does not depend
    // on the entry's position.
    m_comboFillMode.SetItemData(m_comboFillMode.AddString(L"全部填充"), FillAll);
    m_comboFillMode.SetItemData(m_comboFillMode.AddString(L"仅填充主表"), FillMainOnly);
    EnableTabTexture(this);
    return TRUE;
}

void CDlgWfCreatorContent::ShowMembers()
{
    // OnProcessNameChanged, OnFillModeChanged and OnKeyFieldChanged return at once while this is
    // false, so filling the controls neither marks the document nor writes to the model.
    m_bReady = false;
    UpdateData(FALSE);
    m_bReady = true;
}

void CDlgWfCreatorContent::FillKeyFieldList()
{
    const CTable& main = MainTable();
    m_comboKeyField.ResetContent();
    const auto& fields = main.m_Meta.m_vecFields;
    for (size_t index = 0; index < fields.size(); ++index) {
        bool laterKey = false;
        // Starts at 1 because pair 0 is the key this combo edits. Fields serving as later keys are
        // not offered: with fields id, no, name and keys id, no, the list holds id and name, with
        // item data 0 and 2.
        for (size_t pair = 1; pair < main.m_vecKeyFields.size(); ++pair)
            laterKey = laterKey || main.m_vecKeyFields[pair].NickName == fields[index].NickName;
        if (!laterKey)
            AddKeyFieldItem(index);
    }
    // Comes after the fields are listed, since it looks for the key among them before adding
    // entries of its own.
    ShowKeyField();
}

void CDlgWfCreatorContent::ShowKeyField()
{
    const CTable& main = MainTable();
    const auto& fields = main.m_Meta.m_vecFields;
    // The combo has just been refilled with fields alone, so no entry points into the list cleared
    // here.
    m_keyStored.clear();
    // Finds the entry standing for a key name, or appends one, and gives its index.
    auto entryFor = [this, &fields](const CString& name) {
        for (int item = 0; item < m_comboKeyField.GetCount(); ++item) {
            // Item data below the number of fields is a place in the fields; anything from there
            // on is a place in m_keyStored. With three fields, 1 is the second field and 3 the
            // first stored name.
            const auto data = static_cast<size_t>(m_comboKeyField.GetItemData(item));
            if (data < fields.size()
                    ? fields[data].NickName == name
                    : data - fields.size() < m_keyStored.size() && m_keyStored[data - fields.size()] == name)
                return item;
        }
        // An empty name gets no entry, so a table without a key shows no selection.
        if (name.IsEmpty())
            return -1;
        const int item = m_comboKeyField.AddString(name);
        // Numbered before the name is pushed, so the number is the place the name is about to
        // take.
        m_comboKeyField.SetItemData(item, static_cast<DWORD_PTR>(fields.size() + m_keyStored.size()));
        m_keyStored.push_back(name);
        return item;
    };
    CString nick;
    CString read;
    if (!main.m_vecKeyFields.empty()) {
        nick = main.m_vecKeyFields.front().NickName;
        // The key as the document object read it may differ from the one in the model once the
        // user has picked another.
        read = GetWfCreatorObject()->KeyAsRead(main, main.m_vecKeyFields.front()).NickName;
    }
    const int shown = entryFor(nick);
    // Called only to make sure the entry exists, so that the key as read can be picked again. The
    // combo is not sorted, so an added entry goes to the end and the index in shown stays right.
    entryFor(read);
    if (shown >= 0)
        m_comboKeyField.SetCurSel(shown);
    m_strKeyField = shown >= 0 ? m_comboKeyField.GetLBText(shown) : CString();
}

void CDlgWfCreatorContent::AddKeyFieldItem(size_t field)
{
    // An item holds its field: two fields may share a display name.
    const int item = m_comboKeyField.AddString(MainTable().m_Meta.m_vecFields[field].DisplayName);
    m_comboKeyField.SetItemData(item, static_cast<DWORD_PTR>(field));
}

void CDlgWfCreatorContent::ShowFillMode()
{
    // A mode the combo does not offer ("None") leaves the choice as it was;
    // the model keeps the mode until the user picks one.
    const int mode = MainTable().m_nFillMode;
    for (int item = 0; item < m_comboFillMode.GetCount(); ++item) {
        if (static_cast<int>(m_comboFillMode.GetItemData(item)) == mode) {
            m_nFillModeIndex = item;
            return;
        }
    }
}

void CDlgWfCreatorContent::UpdateControls()
{
    // Held false while the combos are refilled; ShowMembers at the end sets it to true again.
    m_bReady = false;
    const CTable& main = MainTable();
    m_strProcessName = main.m_WorkflowName.Text;
    m_bNeedParse = main.m_WorkflowName.NeedParse;
    m_bSQLInject = main.m_WorkflowName.SQLInject;
    m_strMetadataCaption = main.m_Meta.m_strCaption;
    ShowFillMode();
    // Must follow ShowFillMode, which sets the index that is remembered here together with the
    // model's mode.
    RememberFillMode(m_fillModeRead, IDC_FILL_MODE, main.m_nFillMode, m_nFillModeIndex);
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_bNeedParse);
    // The key settings need metadata to choose fields from, so the button stays disabled until
    // some is named.
    GetDlgItem(IDC_MASTER_SETTINGS)->EnableWindow(!main.m_Meta.m_strName.IsEmpty());
    FillKeyFieldList();
    ShowMembers();
}

void CDlgWfCreatorContent::OnProcessNameChanged()
{
    if (!m_bReady)
        return;
    // This handler does not read the edit control itself; it takes the text from the member once
    // this call is done.
    MarkModified(TRUE, TRUE);
    MainTable().m_WorkflowName.Text = m_strProcessName;
}

void CDlgWfCreatorContent::OnNeedParse()
{
    // No m_bReady test is needed here or in OnSQLInject, because setting a check box from code
    // sends no BN_CLICKED.
    MarkModified(TRUE, TRUE);
    MainTable().m_WorkflowName.NeedParse = m_bNeedParse != FALSE;
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_bNeedParse);
}

void CDlgWfCreatorContent::OnSQLInject()
{
    MarkModified(TRUE, TRUE);
    MainTable().m_WorkflowName.SQLInject = m_bSQLInject != FALSE;
}

void CDlgWfCreatorContent::OnFormula()
{
    CDlgDataControlJUEL editor(m_pForm, nullptr, nullptr);
    editor.m_nDocumentKind = 4;
    editor.SetDocumentKind(4);
    editor.m_bShowDecoded = true;
    // The editor starts from the page's text and its result is taken only after OK, so cancelling
    // leaves page and model as they were.
    editor.m_strExpression = m_strProcessName;
    if (editor.DoModal() != IDOK)
        return;
    MarkModified(TRUE, TRUE);
    m_strProcessName = editor.m_strExpression;
    MainTable().m_WorkflowName.Text = m_strProcessName;
    // So far only the member and the model hold the new text; this brings it to the edit control
    // without running the change handler.
    ShowMembers();
}

void CDlgWfCreatorContent::OnFillModeChanged()
{
    if (!m_bReady)
        return;
    MarkModified(TRUE, TRUE);
    const int item = m_comboFillMode.GetCurSel();
    // With nothing selected the mode stays. Otherwise the entry's mode is passed to PickedFillMode
    // together with the record made in UpdateControls, and its answer is stored.
    if (item >= 0)
        MainTable().m_nFillMode =
            PickedFillMode(m_fillModeRead, IDC_FILL_MODE, item, static_cast<int>(m_comboFillMode.GetItemData(item)));
}

void CDlgWfCreatorContent::OnKeyFieldChanged()
{
    if (!m_bReady)
        return;
    MarkModified(TRUE, TRUE);
    CTable& main = MainTable();
    const int item = m_comboKeyField.GetCurSel();
    const auto& fields = main.m_Meta.m_vecFields;
    // Without a selection the number lies just past both ranges, so nick stays empty. With three
    // fields and one stored name that is 4, while 3 would give the stored name.
    const size_t data = item < 0 ? fields.size() + m_keyStored.size() : m_comboKeyField.GetItemData(item);
    // A stored key no field has keeps its own entry, which gives it back.
    CString nick;
    if (data < fields.size())
        nick = fields[data].NickName;
    else if (data - fields.size() < m_keyStored.size())
        nick = m_keyStored[data - fields.size()];
    // Only the first pair is replaced, so further keys made in the key settings stay. A table
    // without keys gets its first pair here.
    if (main.m_vecKeyFields.empty())
        main.m_vecKeyFields.push_back(GetWfCreatorObject()->NamedMainKey(main, DevicesForm::KeyField(), nick));
    else
        main.m_vecKeyFields.front() = GetWfCreatorObject()->NamedMainKey(main, main.m_vecKeyFields.front(), nick);
}

void CDlgWfCreatorContent::OnSelectMetadata()
{
    const CWfCreatorObject& object = *GetWfCreatorObject();
    const auto pick = DevicesForm::HostProcAs<PickObjectProc>(object.m_pfnPickObject);
    CTable& main = MainTable();
    CString id;
    CString name;
    CString extra;
    // A missing callback or a false result leaves the main table as it was.
    if (!pick || !pick(this, object.m_pHostContext, 1, main.m_Meta.m_strName, id, name, extra))
        return;
    // The main table may not share its metadata with a detail table. This is tested before
    // anything is changed, so a refusal needs no undoing.
    for (const DevicesForm::CTableDetail& detail : m_pForm->m_vecDetailTables) {
        if (detail.m_Meta.m_strName == id) {
            SystemMessageBox(this, L"主表选择元数据不能与从表相同，请重新选择。", MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    // Choosing the same metadata again ends here, before the question about replacing it and
    // before the key is reset.
    if (id == main.m_Meta.m_strName)
        return;
    // The first choice replaces nothing and is not asked about.
    if (!main.m_Meta.m_strName.IsEmpty()) {
        if (SystemMessageBox(this, LoadResString(IDS_CONFIRM_CHANGE_METADATA), MB_YESNO | MB_ICONWARNING) != IDYES)
            return;
    }
    MarkModified(TRUE, TRUE);
    // A copy, because the table's name is overwritten further down while the old one is still
    // needed for the records.
    const CString left = main.m_Meta.m_strName;
    // Fetched before the parameters are changed below. TakeDetailParams gets these old values
    // after the change, as a parameter is later given back only if it still holds what leaving the
    // metadata set it to.
    const CWfCreatorControl::DetailParams params = m_control.DetailParamsOf();
    if (!left.IsEmpty())
        m_metadataDetours.Take(left, m_control.TakeMainMetadata());
    if (const auto* taken = m_metadataDetours.TakenFrom(id)) {
        // Chosen back: the main table as it stood when the page left this
        // metadata, the run's edits included; each detail key's parameter
        // that still holds what leaving it set it to is given back.
        const CWfCreatorControl::MainMetadataValues values = *taken;
        // On this path the metadata comes from the record and is not fetched from the host again.
        m_control.GiveBackMainMetadata(values);
        m_control.GiveBackDetailParams(m_paramDetours, id);
        if (!left.IsEmpty())
            m_control.TakeDetailParams(m_paramDetours, left, params);
        m_strMetadataCaption = main.m_Meta.m_strCaption;
        GetDlgItem(IDC_MASTER_SETTINGS)->EnableWindow(!main.m_Meta.m_strName.IsEmpty());
        FillKeyFieldList();
        ShowMembers();
        return;
    }
    // When no metadata was set before, the detail tables keep their parameter names and nothing is
    // recorded.
    if (!left.IsEmpty()) {
        m_control.ClearDetailParamNames();
        m_control.TakeDetailParams(m_paramDetours, left, params);
    }
    main.m_Meta.m_strName = id;
    main.m_Meta.m_strCaption = name;
    m_strMetadataCaption = name;
    if (ReadMainMetadata(id)) {
        // All fields can be listed without the filter of FillKeyFieldList, because
        // ReadMainMetadata has just emptied the combo and dropped the old key pairs.
        for (size_t field = 0; field < main.m_Meta.m_vecFields.size(); ++field)
            AddKeyFieldItem(field);
        m_strKeyField.Empty();
        CString keyNick;
        // The first field marked as key wins: of id, no and code with id and code marked, id is
        // taken. If none is marked, both names of the new pair are empty.
        for (const DevicesForm::CFieldItem& field : main.m_Meta.m_vecFields) {
            if (field.IsKey) {
                m_strKeyField = field.DisplayName;
                keyNick = field.NickName;
                break;
            }
        }
        main.m_vecKeyFields.emplace_back(keyNick, keyNick);
        GetDlgItem(IDC_MASTER_SETTINGS)->EnableWindow(!main.m_Meta.m_strName.IsEmpty());
    }
    // No entry has been selected by index on this path; the data exchange selects the key by the
    // text in m_strKeyField.
    ShowMembers();
}

bool CDlgWfCreatorContent::ReadMainMetadata(const CString& id)
{
    // The database table the old document named is not this one's: until
    // the new document is read the table names none.
    MainTable().m_strDbTableName.Empty();
    std::string text;
    CString error;
    // Fetched before the key list is cleared, so a failed fetch leaves the combo and the key pairs
    // as they were.
    if (!FetchTableMetadata(*GetWfCreatorObject(), id, text, error)) {
        SystemMessageBox(this, error, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // Cleared together, because the entries' item data counts through the fields and then
    // m_keyStored; old entries would point at wrong names once the fields change.
    m_comboKeyField.ResetContent();
    m_keyStored.clear();
    MainTable().m_vecKeyFields.clear();
    if (!m_control.ParseMetaData(false, error, text)) {
        // Parsing can fail without an error text, and then no empty message box is shown.
        if (!error.IsEmpty())
            SystemMessageBox(this, error, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return true;
}

void CDlgWfCreatorContent::OnMasterSettings()
{
    CDlgWfCreatorContentMaster dialog(this, m_pForm);
    if (dialog.DoModal() != IDOK)
        return;
    // Confirmed without a change, the settings leave the designer unmarked.
    MarkModified(TRUE, !SameKeySettings(MainTable(), dialog.GetEditedForm()->m_MainTable));
    // Copied only after the comparison above; the other way round both sides would be equal and no
    // change would be found.
    m_pForm->Copy(*dialog.GetEditedForm());
    // The key settings may have changed which fields serve as later keys, and with them what the
    // combo offers.
    FillKeyFieldList();
    ShowMembers();
}

void CDlgWfCreatorContent::OnDetailSettings()
{
    // Detail tables can be set up only once the main table has metadata.
    if (MainTable().m_Meta.m_strName.IsEmpty()) {
        SystemMessageBox(this, L"请先选择主表元数据。", MB_OK | MB_ICONINFORMATION);
        return;
    }
    CDlgWfCreatorContentDetail dialog(this, m_pForm);
    if (dialog.DoModal() != IDOK)
        return;
    // Confirmed without a change, the settings leave the designer unmarked.
    MarkModified(TRUE, !SameDetailTables(m_pForm->m_vecDetailTables, dialog.GetEditedForm()->m_vecDetailTables));
    // As with the key settings, the copy must come after the comparison, which needs the old list
    // of detail tables.
    m_pForm->Copy(*dialog.GetEditedForm());
    ShowMembers();
}
