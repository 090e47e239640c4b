#include "designers/metadata/DlgDataNormal.h"

#include "OVDataXmlH.h"
#include "designers/common/SoapText.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DlgDataXml.h"
#include "designers/metadata/FieldChecks.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using namespace OVDataXml;

namespace {

enum : int {
    IDC_FIELD_NAME = 2004,
    IDC_NICK_NAME = 2027,
    IDC_DISPLAY_NAME = 2028,
    IDC_IS_KEY = 2009,
    IDC_ALLOW_EMPTY_HIDDEN = 2030,
    IDC_IS_AUTO_INC = 2031,
    IDC_DATA_TYPE = 2032,
    IDC_LENGTH = 2029,
    IDC_LENGTH_LABEL = 2116,
    IDC_SETTINGS_HIDDEN = 2034,
    IDC_LIST_PAGE_GROUP = 2117,
    IDC_LIST_PAGE_TEXT = 2118,
    IDC_HELP_FIELD_NAME = 5004,
    IDC_HELP_NICK_NAME = 5005,
    IDC_HELP_AUTO_INC = 5007,
};

constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

const DialogTemplate kTemplate{
    IDD_DATA_NORMAL,
    L"",
    323,
    228,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"字段名称:", {9, 9, 46, 8}},
        {ControlClass::Edit, IDC_FIELD_NAME, L"", {57, 7, 235, 14}, kEdit},
        {ControlClass::Button, IDC_HELP_FIELD_NAME, L"", {296, 6, 16, 16}},
        {ControlClass::Static, IDC_STATIC, L"字段标识:", {9, 31, 46, 8}},
        {ControlClass::Edit, IDC_NICK_NAME, L"", {57, 29, 235, 14}, kEdit},
        {ControlClass::Button, IDC_HELP_NICK_NAME, L"", {296, 28, 16, 16}},
        {ControlClass::Static, IDC_STATIC, L"显示名称:", {9, 54, 46, 8}},
        {ControlClass::Edit, IDC_DISPLAY_NAME, L"", {57, 52, 235, 14}, kEdit},
        {ControlClass::Button, IDC_IS_KEY, L"主键", {58, 75, 40, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_IS_AUTO_INC, L"数据库自增长", {114, 75, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_AUTO_INC, L"", {177, 72, 16, 16}},
        {ControlClass::Button,
         IDC_ALLOW_EMPTY_HIDDEN,
         L"允许为空",
         {200, 75, 50, 10},
         BS_AUTOCHECKBOX | WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        {ControlClass::Static, IDC_STATIC, L"数据类型:", {9, 94, 46, 8}},
        {ControlClass::ComboBox, IDC_DATA_TYPE, L"", {57, 92, 117, 120}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_LENGTH_LABEL, L"允许录入长度:", {182, 94, 58, 8}},
        {ControlClass::Edit, IDC_LENGTH, L"", {242, 92, 47, 14}, kEdit | ES_NUMBER},
        {ControlClass::Button,
         IDC_SETTINGS_HIDDEN,
         L"设置...",
         {260, 75, 40, 14},
         WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        {ControlClass::Button,
         IDC_LIST_PAGE_GROUP,
         L"列表页面",
         {7, 200, 309, 24},
         BS_GROUPBOX | WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        {ControlClass::Static, IDC_LIST_PAGE_TEXT, L"", {14, 210, 290, 8}, WS_HIDDEN, ControlMaking::WhenAskedFor},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The control kind a data type starts with in the field's flat settings.
int ControlKindForDataType(int code)
{
    if (code == DevicesForm::DataTypeDate)
        return 2;
    if (code == DevicesForm::DataTypeDateTime)
        return 3;
    return 0;
}

// How the duplicate messages name the field: its caption, or its name
// (the one accepted) when it has no plain caption.
CString FieldLabel(const _ov__Field& field, const std::wstring& name)
{
    const CString caption = PlainDisplayName(field);
    return caption.IsEmpty() ? CString(name) : caption;
}

template <class Value> Value* Allocated(struct soap* ctx, Value*& member, Value* (*create)(struct soap*, int))
{
    if (!member)
        member = create(ctx, -1);
    return member;
}

// Sets an attribute of the field that the page edits in the document. A
// value that says what the document stored is written as stored: where the
// document stored none, a value meaning what none means leaves none.
template <class Value>
void SetAsStored(struct soap* ctx, Value*& member, const Value& value, const Value* stored, const Value& absentMeans,
                 Value* (*create)(struct soap*, int))
{
    if (!stored && value == absentMeans) {
        member = nullptr;
        return;
    }
    *Allocated(ctx, member, create) = value;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataNormal, CDataCacheDialog)
ON_EN_KILLFOCUS(IDC_FIELD_NAME, &CDlgDataNormal::OnKillFocusFieldName)
ON_EN_CHANGE(IDC_FIELD_NAME, &CDlgDataNormal::OnFieldNameTyped)
ON_EN_KILLFOCUS(IDC_NICK_NAME, &CDlgDataNormal::OnKillFocusNickName)
ON_EN_KILLFOCUS(IDC_DISPLAY_NAME, &CDlgDataNormal::OnKillFocusDisplayName)
ON_CBN_SELCHANGE(IDC_DATA_TYPE, &CDlgDataNormal::OnDataTypeChanged)
ON_EN_CHANGE(IDC_LENGTH, &CDlgDataNormal::OnLengthChanged)
ON_BN_CLICKED(IDC_IS_KEY, &CDlgDataNormal::OnKeyClicked)
ON_BN_CLICKED(IDC_IS_AUTO_INC, &CDlgDataNormal::OnAutoIncClicked)
ON_BN_CLICKED(IDC_HELP_FIELD_NAME, &CDlgDataNormal::OnHelpFieldName)
ON_BN_CLICKED(IDC_HELP_NICK_NAME, &CDlgDataNormal::OnHelpNickName)
ON_BN_CLICKED(IDC_HELP_AUTO_INC, &CDlgDataNormal::OnHelpAutoInc)
END_MESSAGE_MAP()

CDlgDataNormal::CDlgDataNormal(DevicesForm::CDevicesForm* form) : CDataCacheDialog(IDD_DATA_NORMAL.value, nullptr, form)
{
}

CDlgDataNormal::~CDlgDataNormal() = default;

void CDlgDataNormal::SetCurrentField(struct soap* ctx, _ov__Table* table, _ov__Field* field)
{
    m_soap = ctx;
    m_pTable = table;
    m_pField = field;
}

void CDlgDataNormal::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FIELD_NAME, m_editFieldName);
    DDX_Control(dx, IDC_NICK_NAME, m_editNickName);
    DDX_Control(dx, IDC_DISPLAY_NAME, m_editDisplayName);
    DDX_Control(dx, IDC_LENGTH, m_editLength);
    DDX_Control(dx, IDC_IS_KEY, m_checkKey);
    DDX_Control(dx, IDC_IS_AUTO_INC, m_checkAutoInc);
    DDX_Control(dx, IDC_DATA_TYPE, m_comboDataType);
    DDX_Control(dx, IDC_HELP_FIELD_NAME, m_btnHelpFieldName);
    DDX_Control(dx, IDC_HELP_NICK_NAME, m_btnHelpNickName);
    DDX_Control(dx, IDC_HELP_AUTO_INC, m_btnHelpAutoInc);
}

BOOL CDlgDataNormal::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    FillDataTypes(-1);
    ApplyButtonIcon(m_btnHelpFieldName);
    ApplyButtonIcon(m_btnHelpNickName);
    ApplyButtonIcon(m_btnHelpAutoInc);
    ShowLength(false);
    m_pageControl.SetForm(m_pForm);
    m_pageControl.Create(CDlgDataControl::IDD, this);
    PlaceBelow(&m_comboDataType, &m_pageControl);
    m_pageControl.ShowWindow(SW_SHOW);
    LoadField();
    EnableTabTexture(this);
    return TRUE;
}

BOOL CDlgDataNormal::PreTranslateMessage(MSG* msg)
{
    // The edits offer no context menu.
    if (msg->message == WM_RBUTTONDOWN) {
        for (CEdit* edit : {&m_editFieldName, &m_editNickName, &m_editDisplayName, &m_editLength}) {
            if (edit->GetSafeHwnd() && msg->hwnd == edit->GetSafeHwnd())
                return TRUE;
        }
    }
    return CDataCacheDialog::PreTranslateMessage(msg);
}

DevicesForm::CFieldItem* CDlgDataNormal::ModelField() const
{
    DevicesForm::CDevicesForm* form = m_pForm ? m_pForm : GetDevicesForm();
    auto& meta = form->m_MainTable.m_Meta;
    return meta.m_vecFields.empty() ? nullptr : meta.GetCurrentField();
}

// The ten offered types; a field of another type gets one more entry that
// names its type, so that showing the field keeps the type it has.
void CDlgDataNormal::FillDataTypes(int code)
{
    m_comboDataType.ResetContent();
    for (int i = 0; i < kDataTypeChoiceCount; ++i) {
        const DataTypeChoice& choice = DataTypeChoiceAt(i);
        const int index = m_comboDataType.AddString(LoadResString(choice.text));
        m_comboDataType.SetItemData(index, static_cast<DWORD_PTR>(choice.code));
    }
    if (code < 0)
        return;
    int index = FindDataTypeChoice(code);
    if (index < 0) {
        index = m_comboDataType.AddString(DataTypeValueName(code));
        m_comboDataType.SetItemData(index, static_cast<DWORD_PTR>(code));
    }
    m_comboDataType.SetCurSel(index);
}

void CDlgDataNormal::ShowLength(bool show)
{
    const int command = show ? SW_SHOW : SW_HIDE;
    m_editLength.ShowWindow(command);
    if (CWnd* label = GetDlgItem(IDC_LENGTH_LABEL))
        label->ShowWindow(command);
    CString length;
    if (const std::optional<unsigned> held = HeldLength(); show && held)
        length.Format(L"%u", *held);
    const int updating = m_nUpdating;
    m_nUpdating = 1;
    m_editLength.SetWindowText(length);
    m_nUpdating = updating;
}

std::optional<unsigned> CDlgDataNormal::HeldLength() const
{
    // The length the save writes: the field's own, or, where a save took
    // it away with another type, the stored one while the type is stored.
    if (!m_pField)
        return std::nullopt;
    const unsigned* held = m_pField->Length;
    if (!held) {
        const _ov__Field* stored = GetDataXml()->StoredField(*m_pField);
        if (stored && stored->DataType == m_pField->DataType)
            held = stored->Length;
    }
    return held ? std::optional<unsigned>(*held) : std::nullopt;
}

void CDlgDataNormal::ClearControls()
{
    // Emptying the edits must not run their checks.
    m_nUpdating = 1;
    if (!m_editFieldName.GetSafeHwnd())
        return;
    m_editFieldName.SetWindowText(L"");
    m_editNickName.SetWindowText(L"");
    m_editDisplayName.SetWindowText(L"");
    m_editLength.SetSel(0, -1);
    m_editLength.Clear();
    m_checkKey.SetCheck(BST_UNCHECKED);
    m_checkAutoInc.SetCheck(BST_UNCHECKED);
    m_comboDataType.SetCurSel(-1);
    m_pageControl.ClearControls();
}

void CDlgDataNormal::LoadField()
{
    if (!m_pField || !m_editFieldName.GetSafeHwnd())
        return;
    m_nUpdating = 1;
    m_pRejectedEdit = nullptr;
    m_editFieldName.SetWindowText(m_pField->FieldName.c_str());
    m_editNickName.SetWindowText(m_pField->NickName.c_str());
    if (HasPlainDisplayName(*m_pField))
        m_editDisplayName.SetWindowText(PlainDisplayName(*m_pField));

    m_nDataType = static_cast<int>(m_pField->DataType);
    FillDataTypes(m_nDataType);
    const bool isString = m_nDataType == DevicesForm::DataTypeString;
    ShowLength(isString);

    m_checkKey.SetCheck(m_pField->IsKey && *m_pField->IsKey ? BST_CHECKED : BST_UNCHECKED);
    m_checkAutoInc.SetCheck(m_pField->IsAutoInc && *m_pField->IsAutoInc ? BST_CHECKED : BST_UNCHECKED);
    m_nUpdating = 0;
    if (!m_pageControl.GetSafeHwnd())
        return;
    m_pageControl.UpdateControls();
    m_pageControl.ShowPrimaryKey(m_pField->IsKey && *m_pField->IsKey);
}

void CDlgDataNormal::FocusEdit(CEdit& edit)
{
    edit.SetSel(0, -1);
    edit.ScrollCaret();
    edit.SetFocus();
}

void CDlgDataNormal::FocusFieldName()
{
    FocusEdit(m_editFieldName);
}

void CDlgDataNormal::FocusNickName()
{
    FocusEdit(m_editNickName);
}

void CDlgDataNormal::FocusDisplayName()
{
    FocusEdit(m_editDisplayName);
}

void CDlgDataNormal::DropDownDataType()
{
    m_comboDataType.ShowDropDown(TRUE);
}

void CDlgDataNormal::Reject(CEdit& edit, const CString& text, const CString& caption)
{
    const CString typed = edit.GetWindowText();
    const bool reported = m_bInputError && m_pRejectedEdit == &edit && m_strRejectedText == typed;
    m_pRejectedEdit = &edit;
    m_strRejectedText = typed;
    if (!m_bQuiet && !reported)
        MessageBox(text, caption, MB_ICONWARNING);
    FocusEdit(edit);
    m_bInputError = true;
    m_nUpdating = 0;
}

void CDlgDataNormal::MarkChanged(const std::wstring& before, const std::wstring& after)
{
    if (!before.empty() && !after.empty() && before != after)
        MarkModified(TRUE, TRUE);
}

// A refused value held in the field differs from what the field held, even
// emptied: the dialog is modified, so 取消 asks, as for a refused caption.
void CDlgDataNormal::MarkHeld(const std::wstring& before, const std::wstring& after)
{
    if (before != after)
        MarkModified(TRUE, TRUE);
}

// A name typed offers 应用 at once; the name itself is checked and taken
// when the box is left (应用 takes the focus first).
void CDlgDataNormal::OnFieldNameTyped()
{
    if (IsActive())
        MarkChanged(m_pField->FieldName, m_editFieldName.GetWindowText().str());
}

// A name or identifier typed goes into the document field before it is
// checked: a rejected one stays there until corrected, so that what the tab
// shows is what the save checks see (and refuse). The model and the working
// context keep the name they agree on, the last one accepted.
void CDlgDataNormal::OnKillFocusFieldName()
{
    if (!IsActive())
        return;
    m_nUpdating = 1;
    const std::wstring text = m_editFieldName.GetWindowText().str();
    const std::wstring old = m_pField->FieldName;
    DevicesForm::CFieldItem* field = ModelField();
    const std::wstring agreed = field ? field->Name.str() : old;
    const CString label = FieldLabel(*m_pField, agreed);
    m_pField->FieldName = text;
    if (text.empty()) {
        Reject(m_editFieldName, LoadResString(IDS_FIELD_NAME_REQUIRED), GetSystemTitle());
        MarkHeld(old, text);
        return;
    }
    if (!IsFieldNameUnique(m_pTable, m_pField, text)) {
        CString message;
        message.Format(IDS_DUPLICATE_FIELD_NAME, label, CString(text));
        Reject(m_editFieldName, message, GetSystemTitle());
        MarkChanged(old, text);
        return;
    }
    if (m_pMainDialog)
        m_pMainDialog->OnFieldNameChanged(agreed, text);
    GetDataXmlContext()->SetCurrentFieldName(text);
    if (field)
        field->Name = CString(text);
    (m_pForm ? m_pForm : GetDevicesForm())->m_MainTable.m_Meta.SetCurrentFieldName(CString(text));
    m_bInputError = false;
    m_nUpdating = 0;
    MarkChanged(old, text);
}

void CDlgDataNormal::OnKillFocusNickName()
{
    if (!IsActive())
        return;
    m_nUpdating = 1;
    const std::wstring text = m_editNickName.GetWindowText().str();
    const std::wstring old = m_pField->NickName;
    DevicesForm::CFieldItem* field = ModelField();
    const std::wstring agreed = field ? field->NickName.str() : old;
    const CString label = FieldLabel(*m_pField, m_pField->FieldName);
    m_pField->NickName = text;
    // Until accepted, a held identifier names the field on this tab only.
    GetDataXml()->HoldRefusedNickName(*m_pField, agreed);
    if (!IsValidFieldId(CString(text))) {
        Reject(m_editNickName, LoadResString(IDS_FIELD_ID_RULES), GetSystemTitle());
        MarkHeld(old, text);
        return;
    }
    if (!IsNickNameUnique(m_pTable, m_pField, text)) {
        CString message;
        message.Format(IDS_DUPLICATE_FIELD_ID, label, CString(text));
        Reject(m_editNickName, message, LoadResString(IDS_UNIQUENESS_CHECK));
        MarkChanged(old, text);
        return;
    }
    DevicesForm::CDevicesForm* form = m_pForm ? m_pForm : GetDevicesForm();
    RenameNickNameReferences(m_soap, m_pTable, &form->m_MainTable.m_Meta, agreed, text);
    GetDataXml()->NoteRename(agreed, text);
    GetDataXml()->DropRefusedNickName(*m_pField);
    if (field)
        field->SetNickName(CString(text));
    m_bInputError = false;
    m_nUpdating = 0;
    MarkChanged(old, text);
}

// The caption, as the name and identifier, goes into the document field
// before it is checked: a refused one stays there until corrected, so that
// the save checks refuse it too. The model and the field list keep the
// caption last accepted.
void CDlgDataNormal::OnKillFocusDisplayName()
{
    if (!IsActive())
        return;
    m_nUpdating = 1;
    const CString text = m_editDisplayName.GetWindowText();
    // Leaving the edit as it shows the document's caption changes nothing
    // (a caption with no text to show stays as stored).
    const bool typed = text != PlainDisplayName(*m_pField);
    if (typed)
        SetFieldDisplayText(m_soap, *m_pField, text, GetDataXml()->StoredField(*m_pField));
    if (text.IsEmpty() || IsDisplayNameTaken(m_pTable, m_pField, text.str())) {
        CString message;
        if (!text.IsEmpty())
            message.Format(IDS_DUPLICATE_DISPLAY_NAME, text);
        Reject(m_editDisplayName, text.IsEmpty() ? LoadResString(IDS_DISPLAY_NAME_REQUIRED) : message,
               text.IsEmpty() ? GetSystemTitle() : LoadResString(IDS_UNIQUENESS_CHECK));
        if (typed)
            MarkModified(TRUE, TRUE);
        return;
    }
    DevicesForm::CFieldItem* field = ModelField();
    if (field && !field->DisplayName.IsEmpty() && field->DisplayName == text) {
        m_nUpdating = 0;
        m_bInputError = false;
        return;
    }
    // A caption held per language took the text in the designer's
    // language; the others stay.
    if (field)
        field->SetDisplayName(text);
    if (m_pMainDialog) {
        m_pMainDialog->RefreshNameFieldList();
        if (m_pMainDialog->GetCurrentRow() >= 0)
            m_pMainDialog->SetRowDisplayText(m_pMainDialog->GetCurrentRow(), text);
    }
    m_nUpdating = 0;
    m_bInputError = false;
    MarkModified(TRUE, TRUE);
}

void CDlgDataNormal::OnDataTypeChanged()
{
    if (!IsActive())
        return;
    const int index = m_comboDataType.GetCurSel();
    if (index < 0)
        return;
    const int code = static_cast<int>(m_comboDataType.GetItemData(index));
    if (code == m_nDataType)
        return;
    // The type left keeps the length and the control kind it held. A type
    // chosen back gives back the length it held when the run left it,
    // whatever a save (应用) in between dropped with another type, and the
    // kind only while the field still has the kind leaving gave it.
    auto& detours = GetDataXml()->DetoursOf(*m_pField).dataType;
    const int left = m_nDataType;
    const FieldDetours::DataTypeHeld held{HeldLength(), ShownControlKind()};
    m_nDataType = code;
    MarkModified(TRUE, TRUE);
    m_pField->DataType = static_cast<ov__TkDataType>(code);
    if (DevicesForm::CFieldItem* field = ModelField())
        field->DataType = code;
    GetDataXmlContext()->GetCurrentFieldSetting().m_nControlType = ControlKindForDataType(code);
    if (m_pageControl.GetSafeHwnd())
        m_pageControl.FillControlTypes(code);
    detours.Take(detours.KeyOf(left), held, {held.length, ShownControlKind()});
    if (const auto* record = detours.RecordOf(detours.KeyOf(code))) {
        m_pField->Length = nullptr;
        if (record->held.length)
            *Allocated(m_soap, m_pField->Length, soap_new_unsignedInt) = *record->held.length;
        FieldDetours::DataTypeHeld now{HeldLength(), ShownControlKind()};
        detours.GiveBack(detours.KeyOf(code), now, DataTypeDetourMembers());
        if (now.kind && now.kind != ShownControlKind() && m_pageControl.GetSafeHwnd())
            m_pageControl.GiveBackKind(*now.kind);
    }
    ShowLength(code == DevicesForm::DataTypeString);
}

std::optional<int> CDlgDataNormal::ShownControlKind() const
{
    const DevicesForm::CFieldItem* shown = ModelField();
    return shown ? std::optional<int>(shown->ControlType) : std::nullopt;
}

void CDlgDataNormal::OnLengthChanged()
{
    if (!IsActive())
        return;
    bool clamped = false;
    const unsigned length = InputLengthFromText(m_editLength.GetWindowText(), clamped);
    SetAsStored(m_soap, m_pField->Length, length, StoredLength(), 0u, soap_new_unsignedInt);
    if (clamped) {
        m_nUpdating = 1;
        CString message;
        message.Format(IDS_LENGTH_LIMIT, static_cast<int>(kMaxInputLength));
        SystemMessageBox(this, message, MB_ICONWARNING);
        CString limit;
        limit.Format(L"%d", static_cast<int>(kMaxInputLength));
        m_editLength.SetWindowText(limit);
        m_nUpdating = 0;
    }
    MarkModified(TRUE, TRUE);
}

const unsigned* CDlgDataNormal::StoredLength() const
{
    const _ov__Field* stored = GetDataXml()->StoredField(*m_pField);
    return stored ? stored->Length : nullptr;
}

void CDlgDataNormal::OnKeyClicked()
{
    if (!IsActive())
        return;
    const bool key = m_checkKey.GetCheck() == BST_CHECKED;
    const _ov__Field* stored = GetDataXml()->StoredField(*m_pField);
    SetAsStored(m_soap, m_pField->IsKey, key, stored ? stored->IsKey : nullptr, false, soap_new_bool);
    DevicesForm::CFieldItem* field = ModelField();
    if (field)
        field->IsKey = key;
    // A key is never empty: ticked, the field loses the allow-empty
    // attribute and the model follows. The key set back as it was gives the
    // field back what it said then, unless the user changed whether it may
    // be empty in between.
    const bool modelEmpty = field && field->IsEmpty;
    const auto before = m_emptyBeforeKey.find(m_pField);
    const bool setBack =
        before != m_emptyBeforeKey.end() && before->second.key == key && before->second.modelAfter == modelEmpty;
    if (setBack) {
        m_pField->IsEmpty = nullptr;
        if (const std::optional<bool> was = before->second.element)
            *Allocated(m_soap, m_pField->IsEmpty, soap_new_bool) = *was;
        if (field)
            field->IsEmpty = before->second.model;
        m_emptyBeforeKey.erase(before);
    } else {
        EmptyBeforeKey& record = m_emptyBeforeKey[m_pField];
        record = {m_pField->IsEmpty ? std::optional<bool>(*m_pField->IsEmpty) : std::nullopt, modelEmpty, !key,
                  modelEmpty};
        if (key) {
            m_pField->IsEmpty = nullptr;
            if (field)
                field->IsEmpty = false;
            record.modelAfter = false;
        }
    }
    if (m_pageControl.GetSafeHwnd()) {
        if (setBack) {
            m_pageControl.ShowPrimaryKey(key);
            if (field)
                m_pageControl.ShowAllowEmpty(field->IsEmpty);
        } else {
            m_pageControl.ApplyPrimaryKey(key);
            if (!key && field)
                m_pageControl.ShowAllowEmpty(field->IsEmpty);
        }
    }
    MarkModified(TRUE, TRUE);
}

void CDlgDataNormal::OnAutoIncClicked()
{
    if (!IsActive())
        return;
    const _ov__Field* stored = GetDataXml()->StoredField(*m_pField);
    SetAsStored(m_soap, m_pField->IsAutoInc, m_checkAutoInc.GetCheck() == BST_CHECKED,
                stored ? stored->IsAutoInc : nullptr, false, soap_new_bool);
    MarkModified(TRUE, TRUE);
}

void CDlgDataNormal::OnHelpFieldName()
{
    OpenHelpTopic(L"qvd_FieldName");
}

void CDlgDataNormal::OnHelpNickName()
{
    OpenHelpTopic(L"qvd_NickName");
}

void CDlgDataNormal::OnHelpAutoInc()
{
    OpenHelpTopic(L"qvd_IsAutoInc");
}
