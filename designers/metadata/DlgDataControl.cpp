/*
 * Edits how the current field of a form is entered, changing the field in place as the user works.
 * UpdateControls loads the field and records the kind and query mode shown, which later kind
 * changes are measured against. A kind can change through the list, which runs OnKindChanged and
 * also adjusts the query mode, or through a new data type, which runs FillControlTypes and leaves
 * the query mode alone. Both paths end in ShowControlsForKind, which picks the visible controls
 * and the main dialog's tabs from the list's selection, so the selection must be set first.
 */
#include "designers/metadata/DlgDataControl.h"

#include "OVDataXmlH.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DlgDataXmlDefaultVal.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/ConstantTables.h"
#include "frame/Help.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TabCtrl.h"

namespace {

enum : int {
    IDC_KIND = 2020,
    IDC_READ_ONLY_HIDDEN = 2069,
    IDC_SOURCE_LABEL = 5025,
    IDC_SOURCE_NAME = 2160,
    IDC_PICK_SOURCE = 2159,
    IDC_DEFAULT_VALUE = 5004,
    IDC_HELP_TOPIC = 5007,
};
// The main dialog's tab control.
constexpr int kFieldTabsId = 2006;

const DialogTemplate kTemplate{
    DialogId(CDlgDataControl::IDD),
    L"",
    323,
    104,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"控件类型:", {9, 4, 46, 8}},
        {ControlClass::ComboBox, IDC_KIND, L"", {57, 2, 117, 200}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button,
         CDlgDataControl::IDC_ALLOW_EMPTY,
         L"允许输入为空",
         {182, 4, 70, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button,
         IDC_READ_ONLY_HIDDEN,
         L"只读",
         {256, 4, 40, 10},
         BS_AUTOCHECKBOX | WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        {ControlClass::Static, IDC_SOURCE_LABEL, L"控件数据:", {9, 24, 46, 8}},
        {ControlClass::Edit, IDC_SOURCE_NAME, L"", {57, 22, 190, 14}, WS_BORDER | ES_AUTOHSCROLL | ES_READONLY},
        {ControlClass::Button, IDC_PICK_SOURCE, L"设置...", {250, 22, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"", {296, 21, 16, 16}},
        {ControlClass::Button, IDC_DEFAULT_VALUE, L"默认值设置...", {57, 42, 70, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The name of the field's data source for its kind; empty for none.
CString SourceNameFor(const DevicesForm::CFieldItem& field)
{
    // The code table is tested first, here as in OnPickSource, so both agree on the source should
    // a kind take either.
    if (TakesCodeTable(field.ControlType))
        return HostObjectName(field.CodeTable);
    if (TakesEasySearch(field.ControlType))
        return HostObjectName(field.EasySearch);
    return CString();
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataControl, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_KIND, &CDlgDataControl::OnKindChanged)
ON_BN_CLICKED(CDlgDataControl::IDC_ALLOW_EMPTY, &CDlgDataControl::OnAllowEmptyClicked)
ON_BN_CLICKED(IDC_PICK_SOURCE, &CDlgDataControl::OnPickSource)
ON_BN_CLICKED(IDC_DEFAULT_VALUE, &CDlgDataControl::OnDefaultValue)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgDataControl::OnHelp)
END_MESSAGE_MAP()

CDlgDataControl::CDlgDataControl() : CDataCacheDialog(IDD, nullptr) {}

CDlgDataControl::~CDlgDataControl() = default;

// Moves the flag and the source name between members and controls in either direction, so code
// that sets one of these controls directly must set its member too, or the next exchange brings
// the old value back.
void CDlgDataControl::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_KIND, m_comboKind);
    DDX_Control(dx, IDC_HELP_TOPIC, m_btnHelp);
    DDX_Check(dx, IDC_ALLOW_EMPTY, m_bAllowEmpty);
    DDX_Text(dx, IDC_SOURCE_NAME, m_strSourceName);
}

BOOL CDlgDataControl::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    ApplyButtonIcon(m_btnHelp);
    m_btnHelp.SetFlatStyle();
    // No field's data type is at hand yet, so -1 is passed; UpdateControls refills the list for
    // the real type.
    FillKinds(-1);
    EnableTabTexture(this);
    return TRUE;
}

// Most fields are not uploads: the page is made when a field first shows
// it, so that opening a document does not pay for it.
CDlgDataXmlControlUpload& CDlgDataControl::UploadPage()
{
    // Returns the page as it is when it already exists, or when this dialog has no window to be
    // its parent; in the latter case the caller gets a page without a window.
    if (m_pageUpload.GetSafeHwnd() || !GetSafeHwnd())
        return m_pageUpload;
    // The form is handed over only at this point, so SetForm must have been called on this dialog
    // before the upload page is first needed.
    m_pageUpload.SetForm(m_pForm);
    m_pageUpload.Create(CDlgDataXmlControlUpload::IDD, this);
    PlaceBelow(GetDlgItem(IDC_ALLOW_EMPTY), &m_pageUpload);
    m_pageUpload.ShowWindow(SW_HIDE);
    return m_pageUpload;
}

void CDlgDataControl::HideUploadPage()
{
    // Tests the member directly, because going through UploadPage would create the page merely to
    // hide it.
    if (m_pageUpload.GetSafeHwnd())
        m_pageUpload.ShowWindow(SW_HIDE);
}

int CDlgDataControl::SelectedKind() const
{
    // The kind is kept in the item data, since positions change with the data type; -1 means
    // nothing is selected.
    const int index = m_comboKind.GetCurSel();
    return index < 0 ? -1 : static_cast<int>(m_comboKind.GetItemData(index));
}

bool CDlgDataControl::FillKinds(int dataType)
{
    m_comboKind.ResetContent();
    for (int kind : ControlKindsForDataType(dataType)) {
        const int index = m_comboKind.AddString(ControlKindCaption(kind).c_str());
        m_comboKind.SetItemData(index, static_cast<DWORD_PTR>(kind));
    }
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return false;
    // The kind is looked up by caption, not by item data. A miss returns -1, and passing that to
    // SetCurSel clears the selection.
    const int found = m_comboKind.FindStringExact(-1, ControlKindCaption(field->ControlType).c_str());
    m_comboKind.SetCurSel(found);
    return found >= 0;
}

// Example: a field of kind 3 meets a type without it whose first kind is 7, so the record becomes
// {3, 7} and the field gets 7. A further type offering neither, with 9 first, makes it {3, 9}. A
// type that offers 3 then restores 3 and drops the record.
void CDlgDataControl::FillControlTypes(int dataType)
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    const bool offered = FillKinds(dataType);
    // When the type offers no kinds at all, the field keeps the one it has.
    if (!field || m_comboKind.GetCount() == 0)
        return;
    // A data type that offers the kind another type took away gives it
    // back, while the user has chosen no kind for the field since (also
    // after an apply, or after another field was shown).
    const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField();
    const auto taken = m_kindsBeforeTypeChange.find(element);
    // The record counts only while the field still holds the kind it was given; a different kind
    // means something else has set it since.
    const bool kindTaken = taken != m_kindsBeforeTypeChange.end() && taken->second.given == field->ControlType;
    // Tried before the offered test below, so the replaced kind is preferred even when the new
    // type also offers the substitute.
    if (kindTaken) {
        const int found = m_comboKind.FindStringExact(-1, ControlKindCaption(taken->second.before).c_str());
        if (found >= 0) {
            m_comboKind.SetCurSel(found);
            field->ControlType = taken->second.before;
            m_nPreviousKind = field->ControlType;
            m_kindsBeforeTypeChange.erase(taken);
            ShowControlsForKind();
            return;
        }
    }
    if (offered)
        return;
    // The new data type does not offer the field's kind: it becomes the
    // type's first, as part of the user's change of type.
    const int before = kindTaken ? taken->second.before : field->ControlType;
    m_comboKind.SetCurSel(0);
    field->ControlType = static_cast<int>(m_comboKind.GetItemData(0));
    m_kindsBeforeTypeChange[element] = {before, field->ControlType};
    // Selecting from code sends no selection message, so OnKindChanged does not run and the
    // previous kind has to be kept in step by hand.
    m_nPreviousKind = field->ControlType;
    ShowControlsForKind();
}

void CDlgDataControl::GiveBackKind(int kind)
{
    if (!GetSafeHwnd() || SelectedKind() == kind)
        return;
    const int found = m_comboKind.FindStringExact(-1, ControlKindCaption(kind).c_str());
    if (found < 0)
        return;
    m_comboKind.SetCurSel(found);
    // Called directly because SetCurSel does not notify; it marks the form modified, adjusts the
    // query mode and forgets a kind taken by a type change.
    OnKindChanged();
}

void CDlgDataControl::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField();
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!element || !field)
        return;
    if (!FillKinds(static_cast<int>(element->DataType))) {
        // A stored kind the data type does not offer is shown with the
        // offered ones and stays as read until the user picks another.
        const int index = m_comboKind.AddString(ControlKindCaption(field->ControlType).c_str());
        m_comboKind.SetItemData(index, static_cast<DWORD_PTR>(field->ControlType));
        m_comboKind.SetCurSel(index);
    }
    m_nPreviousKind = field->ControlType;
    // These values are the baseline for OnKindChanged. The mode left starts equal to the mode
    // shown, meaning that no kind change has altered it yet.
    m_nShownKind = field->ControlType;
    m_nShownQueryMode = field->QueryMode;
    m_nQueryModeLeft = field->QueryMode;
    m_bAllowEmpty = field->IsEmpty ? 1 : 0;
    m_strSourceName = SourceNameFor(*field);
    // Writes the flag and the name to the controls; the kind list is not part of this exchange and
    // was selected above.
    UpdateData(FALSE);
    ShowControlsForKind();
}

// Does not go through ShowControlsForKind, so the main dialog's tabs stay as they are while no
// field is shown.
void CDlgDataControl::ClearControls()
{
    if (!GetSafeHwnd())
        return;
    m_comboKind.SetCurSel(-1);
    m_nPreviousKind = -1;
    m_bAllowEmpty = 0;
    m_strSourceName.Empty();
    UpdateData(FALSE);
    for (int id : {IDC_SOURCE_LABEL, IDC_SOURCE_NAME, IDC_PICK_SOURCE, IDC_DEFAULT_VALUE, IDC_HELP_TOPIC})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    HideUploadPage();
    // No field: nothing of the last field's kind or key stays.
    GetDlgItem(IDC_ALLOW_EMPTY)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_ALLOW_EMPTY)->EnableWindow(TRUE);
}

void CDlgDataControl::ApplyPrimaryKey(bool isKey)
{
    CWnd* check = GetDlgItem(IDC_ALLOW_EMPTY);
    // Without the check box the function leaves before the field is touched, so the field does not
    // follow either.
    if (!check)
        return;
    check->EnableWindow(!isKey);
    // Dropping the key only makes the box usable again; a tick that becoming a key removed is not
    // put back.
    if (!isKey)
        return;
    m_bAllowEmpty = 0;
    CheckDlgButton(IDC_ALLOW_EMPTY, BST_UNCHECKED);
    if (DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm))
        field->IsEmpty = false;
}

// Sets the member along with the box so the next data exchange agrees; the field itself is not
// written.
void CDlgDataControl::ShowAllowEmpty(bool allowEmpty)
{
    m_bAllowEmpty = allowEmpty ? 1 : 0;
    CheckDlgButton(IDC_ALLOW_EMPTY, allowEmpty ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgDataControl::ShowPrimaryKey(bool isKey)
{
    if (CWnd* check = GetDlgItem(IDC_ALLOW_EMPTY))
        check->EnableWindow(!isKey);
}

// Starts by hiding the kind-dependent controls and then shows those the kind needs, so nothing of
// the previous kind lingers whatever the order of changes. A selection of -1 leaves just the
// allow-empty box.
void CDlgDataControl::ShowControlsForKind()
{
    for (int id : {IDC_SOURCE_LABEL, IDC_SOURCE_NAME, IDC_PICK_SOURCE, IDC_DEFAULT_VALUE, IDC_HELP_TOPIC})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    HideUploadPage();
    GetDlgItem(IDC_ALLOW_EMPTY)->ShowWindow(SW_SHOW);
    const int kind = SelectedKind();
    if (kind >= 0) {
        GetDlgItem(IDC_DEFAULT_VALUE)->ShowWindow(SW_SHOW);
        if (TakesCodeTable(kind) || TakesEasySearch(kind)) {
            for (int id : {IDC_SOURCE_LABEL, IDC_SOURCE_NAME, IDC_PICK_SOURCE, IDC_HELP_TOPIC})
                GetDlgItem(id)->ShowWindow(SW_SHOW);
        } else if (kind == KindHidden) {
            GetDlgItem(IDC_ALLOW_EMPTY)->ShowWindow(SW_HIDE);
        } else if (kind == KindUpload) {
            // UploadPage creates the page on first use, so it has to run before the member is used
            // directly on the next line.
            UploadPage().ShowWindow(SW_SHOW);
            m_pageUpload.UpdateControls();
            GetDlgItem(IDC_DEFAULT_VALUE)->ShowWindow(SW_HIDE);
        }
    }
    ShowFieldTabsForKind(kind);
}

CTabCtrl* CDlgDataControl::FieldTabs() const
{
    // Walks up the parent chain, as the tab control may be several windows above. The result is
    // null when no ancestor has the id or when the one that has it is not a CTabCtrl.
    for (CWnd* window = GetParent(); window; window = window->GetParent()) {
        if (window->GetDlgCtrlID() == kFieldTabsId)
            return dynamic_cast<CTabCtrl*>(window);
    }
    return nullptr;
}

void CDlgDataControl::ShowFieldTabsForKind(int kind)
{
    CTabCtrl* tabs = FieldTabs();
    if (!tabs)
        return;
    // The item counts make repeated calls harmless: three tabs shrink to one, one grows to three,
    // and other counts are left alone. The last tab goes first, because deleting item 1 would move
    // item 2 down to its place.
    if (kind == KindHidden && tabs->GetItemCount() == 3) {
        tabs->DeleteItem(2);
        tabs->DeleteItem(1);
        tabs->Invalidate();
        tabs->UpdateWindow();
    }
    if (kind != KindHidden && tabs->GetItemCount() == 1) {
        tabs->InsertItem(1, LoadResString(IDS_TAB_DISPLAY_LAYOUT));
        tabs->InsertItem(2, LoadResString(IDS_TAB_ADVANCED));
        tabs->Invalidate();
        tabs->UpdateWindow();
    }
}

// Applies a kind chosen by the user and works out the query mode that goes with it. The mode comes
// from one of three starting points, and a remembered mode for the new kind may then override the
// result.
void CDlgDataControl::OnKindChanged()
{
    const int kind = SelectedKind();
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (kind < 0 || !field)
        return;
    ShowControlsForKind();
    MarkModified(TRUE, TRUE);
    field->ControlType = kind;
    const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField();
    // A kind chosen by hand ends the give-back in FillControlTypes: a later change of data type no
    // longer restores the one replaced earlier.
    m_kindsBeforeTypeChange.erase(element);
    // The kind left keeps the query mode it held and what leaving set it
    // to; a kind the run left gives the mode back while it still holds what
    // leaving the kind set it to (a mode set elsewhere meanwhile stays).
    DetourRecords<int>* detours =
        element && kind != m_nPreviousKind ? &GetDataXml()->DetoursOf(*element).controlKind : nullptr;
    // Kept because the branches below overwrite the mode, while the detour record needs the value
    // held on entry.
    const int modeBefore = field->QueryMode;
    // The query mode follows the kind from the one read, while no mode was
    // set elsewhere since: a kind set back gives the mode read, also after
    // an apply or after another field was shown. Else it follows from the
    // kind shown: a kind chosen and set back leaves it as shown. A mode set
    // elsewhere meanwhile stays.
    const bool read = field->ReadControlType >= 0 && field->ReadQueryMode >= 0;
    if (read && field->QueryMode == QueryModeFromRead(field->ReadQueryMode, field->ReadControlType, m_nPreviousKind)) {
        field->QueryMode = QueryModeFromRead(field->ReadQueryMode, field->ReadControlType, kind);
    } else if (field->QueryMode == m_nQueryModeLeft) {
        // Rewinds to the shown mode and applies one step from the shown kind. Going from A to B to
        // C therefore counts as A to C, and returning to A gives the shown mode exactly.
        field->QueryMode = m_nShownQueryMode;
        if (kind != m_nShownKind)
            ApplyControlKindChoice(*field, m_nShownKind, kind);
    } else {
        // The mode was set elsewhere, so it is kept as the starting point and only the step from
        // the previous kind is applied.
        ApplyControlKindChoice(*field, m_nPreviousKind, kind);
    }
    if (detours) {
        // Comes after the rules above so that a remembered mode wins. Example: leaving a kind at
        // mode 2 that becomes 1 records both; returning to that kind while the mode is still 1
        // gives 2 again, but at any other mode the record is not used.
        if (const auto* record = detours->RecordOf(detours->KeyOf(kind)); record && record->left == modeBefore) {
            int mode = modeBefore;
            detours->GiveBack(detours->KeyOf(kind), mode, DetourWhole<int>());
            field->QueryMode = mode;
        }
        // Must run before m_nPreviousKind is updated, since the record belongs to the kind being
        // left, and after the mode is final, since that is the value compared on return.
        detours->Take(detours->KeyOf(m_nPreviousKind), modeBefore, field->QueryMode);
    }
    // Lets the next change tell whether the mode was altered elsewhere in between.
    m_nQueryModeLeft = field->QueryMode;
    m_nPreviousKind = kind;
    // The stored code table, search picker and source kind stay as they were.
    m_strSourceName = SourceNameFor(*field);
    SetDlgItemText(IDC_SOURCE_NAME, m_strSourceName);
}

void CDlgDataControl::OnAllowEmptyClicked()
{
    MarkModified(TRUE, TRUE);
    // The field takes the flag from the member rather than from the box, so the member has to be
    // current by this point.
    if (DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm))
        field->IsEmpty = m_bAllowEmpty != 0;
}

void CDlgDataControl::OnPickSource()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    const int kind = SelectedKind();
    // Kinds without a source are ignored, which leaves exactly two cases below: a code table or a
    // search picker.
    if (!field || !(TakesCodeTable(kind) || TakesEasySearch(kind)))
        return;
    const bool codeTable = TakesCodeTable(kind);
    CString id;
    CString name;
    CString extra;
    if (!PickHostObject(this, codeTable ? PickCodeTable : PickEasySearch,
                        codeTable ? field->CodeTable : field->EasySearch, id, name, extra))
        return;
    MarkModified(TRUE, TRUE);
    m_strSourceName = name;
    SetDlgItemText(IDC_SOURCE_NAME, name);
    // A pick makes the sources exclusive: the chosen id is stored, the other is emptied and the
    // source kind follows. Changing only the control kind clears neither.
    field->CodeTable = codeTable ? id : CString();
    field->EasySearch = codeTable ? CString() : id;
    field->SourceKind = codeTable ? SourceCodeTable : SourceEasySearch;
}

void CDlgDataControl::OnDefaultValue()
{
    CDlgDataXmlDefaultVal dialog(this, m_pForm);
    // The result is taken over only on OK; otherwise the form is neither marked modified nor
    // changed.
    if (dialog.DoModal() != IDOK)
        return;
    MarkModified(TRUE, TRUE);
    // Copies the dialog's whole edited form back, not just the current field's default value.
    m_pForm->Copy(*dialog.GetEditedForm());
}

void CDlgDataControl::OnHelp()
{
    // The button is shown for both code-table and search-picker kinds, and opens the same topic
    // for either.
    OpenHelpTopic(L"qvd_CodeTable");
}
