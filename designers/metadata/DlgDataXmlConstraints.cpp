#include "designers/metadata/DlgDataXmlConstraints.h"

#include "OVDataXmlH.h"
#include "designers/metadata/ConstraintRules.h"
#include "designers/metadata/DataXml.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int IDC_HELP_TOPIC = 5004;

const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlConstraints::IDD),
    L"校验设置",
    300,
    170,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"校验类型:", {10, 10, 44, 8}},
        {ControlClass::ComboBox,
         CDlgDataXmlConstraints::IDC_KIND,
         L"",
         {56, 8, 120, 120},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {136, 150, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {190, 150, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"帮助", {244, 150, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlConstraints, CDialogEx)
ON_CBN_SELCHANGE(CDlgDataXmlConstraints::IDC_KIND, &CDlgDataXmlConstraints::OnKindChanged)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgDataXmlConstraints::OnHelp)
END_MESSAGE_MAP()

CDlgDataXmlConstraints::CDlgDataXmlConstraints(CWnd* parent) : CDialogEx(IDD, parent) {}

CDlgDataXmlConstraints::~CDlgDataXmlConstraints() = default;

void CDlgDataXmlConstraints::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_KIND, m_comboKind);
}

BOOL CDlgDataXmlConstraints::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    CRect kindRect;
    m_comboKind.GetWindowRect(&kindRect);
    ScreenToClient(&kindRect);
    CRect okRect;
    GetDlgItem(IDOK)->GetWindowRect(&okRect);
    ScreenToClient(&okRect);
    CRect client;
    GetClientRect(&client);
    const CRect band(0, kindRect.bottom + 5, client.right, okRect.top - 5);
    for (CConstraintsPage* page :
         {static_cast<CConstraintsPage*>(&m_pageMail), static_cast<CConstraintsPage*>(&m_pageGeneral),
          static_cast<CConstraintsPage*>(&m_pagePhone), static_cast<CConstraintsPage*>(&m_pageNumeric),
          static_cast<CConstraintsPage*>(&m_pageDate)}) {
        page->SetDocument(m_soap, m_pTable, m_pField);
        page->Create(page->GetTemplateId().value, this);
        page->MoveWindow(&band);
        page->ShowWindow(SW_HIDE);
    }
    if (!m_pField)
        return TRUE;

    for (int kind : ValidationKindsForDataType(static_cast<int>(m_pField->DataType))) {
        const int item = m_comboKind.AddString(ValidationKindCaption(kind).c_str());
        m_comboKind.SetItemData(item, static_cast<DWORD_PTR>(kind));
    }
    const auto remembered = m_choices.find(m_pField->FieldName);
    const int rememberedIndex = remembered == m_choices.end() ? -1 : remembered->second.second;
    const ValidationChoice choice = InitialValidationChoice(*m_pField, m_nExistingDocument == 1, rememberedIndex);
    m_comboKind.SetCurSel(choice.index);
    m_nKind = choice.kind;
    m_nLastIndex = choice.index;
    // A rule the field's data type offers no kind for (the data type was
    // changed) is shown as the data type's first kind: a change then writes
    // that kind whole, with its marker.
    m_bKindAsStored =
        !m_pField->Constraints || DetectValidationKind(*m_pField->Constraints, static_cast<int>(m_pField->DataType),
                                                       m_nExistingDocument == 1) == m_nKind;
    m_bWriteMarker = !m_pField->Constraints || !m_bKindAsStored || HasKindMarker(*m_pField->Constraints, m_nKind);
    // A kind offered for a field without a rule is written as chosen on OK;
    // a stored rule changes only where the user changes it.
    m_bKindChosen = !m_pField->Constraints && m_nKind != CheckNone;
    ShowPage(m_nKind);
    m_read = CollectValues();
    m_nOpenedKind = m_nKind;
    m_bOpenedWriteMarker = m_bWriteMarker;
    m_bOpenedKindChosen = m_bKindChosen;
    m_bOpenedRemembered = remembered != m_choices.end();
    if (m_bOpenedRemembered)
        m_openedChoice = remembered->second;
    // What each kind held when the run left it; this opening's records are
    // the run's once OK takes them.
    m_detours = GetDataXml()->DetoursOf(*m_pField).validation;
    return TRUE;
}

CConstraintsPage* CDlgDataXmlConstraints::PageOf(int kind)
{
    if (kind == CheckMail)
        return &m_pageMail;
    if (kind == CheckGeneral)
        return &m_pageGeneral;
    if (kind >= CheckMobile && kind <= CheckIdentity)
        return &m_pagePhone;
    if (kind == CheckDouble || kind == CheckInt)
        return &m_pageNumeric;
    if (kind == CheckDate || kind == CheckDateTime)
        return &m_pageDate;
    return nullptr;
}

void CDlgDataXmlConstraints::ShowPage(int kind)
{
    for (int shown : {CheckMail, CheckGeneral, CheckMobile, CheckDouble, CheckDate})
        PageOf(shown)->ShowWindow(SW_HIDE);
    CConstraintsPage* page = PageOf(kind);
    if (!page)
        return;
    page->SetDocument(m_soap, m_pTable, m_pField);
    if (page == &m_pageMail)
        m_pageMail.LoadFromField();
    else if (page == &m_pageGeneral)
        m_pageGeneral.LoadFromField();
    else if (page == &m_pagePhone)
        m_pagePhone.LoadFromField();
    else if (page == &m_pageNumeric) {
        m_pageNumeric.m_nNumericKind = kind;
        m_pageNumeric.LoadFromField();
    } else
        m_pageDate.LoadFromField();
    page->ShowWindow(SW_SHOW);
}

bool CDlgDataXmlConstraints::CurrentKindHoldsValues()
{
    const OVDataXml::ov__ConstraintsType* rules = m_pField ? m_pField->Constraints : nullptr;
    if (rules && (rules->SingleValue || (rules->MultipleNotEmpty && rules->MultipleNotEmpty->OtherFields &&
                                         !rules->MultipleNotEmpty->OtherFields->empty())))
        return true;
    if (m_nKind > CheckDate)
        return false;
    CConstraintsPage* page = PageOf(m_nKind);
    return page && page->HoldsValues();
}

void CDlgDataXmlConstraints::OnKindChanged()
{
    const int index = m_comboKind.GetCurSel();
    if (index < 0)
        return;
    const int kind = static_cast<int>(m_comboKind.GetItemData(index));
    if (kind == m_nKind)
        return;
    // What the page of the kind left holds as it is left, the user's edits
    // in it included, is what it shows when the kind is chosen back, in this
    // opening or a later one: the kind box owns the kind, the page's boxes
    // own their values.
    const ConstraintValues left = CollectValues();
    if (CurrentKindHoldsValues()) {
        if (SystemMessageBox(this, LoadResString(IDS_CONFIRM_SWITCH_CHECK_KIND), MB_YESNO | MB_ICONWARNING) != IDYES) {
            m_comboKind.SetCurSel(m_nLastIndex);
            return;
        }
        if (CConstraintsPage* page = PageOf(m_nKind))
            page->ClearValues();
    }
    m_detours.Take(m_detours.KeyOf(m_nKind), left, CollectValues());
    if (m_pField)
        m_choices[m_pField->FieldName] = {1, index};
    m_nKind = kind;
    m_nLastIndex = index;
    m_bWriteMarker = true;
    m_bKindChosen = true;
    // A kind the run left shows what it held then. The kind of the rule as
    // read, picked in a later opening of a run that never left it here (an
    // earlier OK wrote another kind over it), shows that rule as read.
    // A field the kind's values name is named as it is now (a stored name
    // no field has is given back as stored). The checks every page shows
    // (unique values, fields that must not all be empty) come back only
    // where they held, until this choice, what leaving the kind set them
    // to: what the user chose there under another kind stays.
    OVDataXml::_ov__Field asRead;
    if (const auto* record = m_detours.RecordOf(m_detours.KeyOf(kind))) {
        ConstraintValues values = record->left;
        values.unique = left.unique;
        values.otherFields = left.otherFields;
        m_detours.GiveBack(m_detours.KeyOf(kind), values, ConstraintDetourMembers());
        ShowLeftValues(values);
    } else if (kind != m_nOpenedKind && m_pField && FieldAsRead(asRead) &&
               InitialValidationChoice(asRead, m_nExistingDocument == 1, -1).kind == kind)
        ShowPageOf(asRead, kind);
    else
        ShowPage(kind);
}

void CDlgDataXmlConstraints::ShowLeftValues(const ConstraintValues& left)
{
    if (!m_pField || !m_soap) {
        ShowPage(left.kind);
        return;
    }
    // The page reads the values back from a rule of their own, written as
    // the page held them.
    OVDataXml::_ov__Field shown = *m_pField;
    shown.Constraints = nullptr;
    ConstraintValues values = left;
    values.boundsChanged = true;
    values.writeMarker = true;
    values.kindAsStored = true;
    WriteConstraintValues(m_soap, shown, values);
    ShowPageOf(shown, left.kind);
    // Changed bounds count from those the dialog opened with; a kind the
    // field did not hold at opening writes the bounds it shows.
    if (left.kind == CheckDouble || left.kind == CheckInt) {
        if (left.kind == m_nOpenedKind)
            m_pageNumeric.KeepLoadedBounds(m_read.low, m_read.high);
        else
            m_pageNumeric.KeepLoadedBounds(CString(), CString());
    }
}

ConstraintValues CDlgDataXmlConstraints::CollectValues()
{
    ConstraintValues values;
    values.kind = m_nKind;
    const CConstraintsPage* page = PageOf(m_nKind);
    if (page) {
        values.unique = page->m_bUnique;
        values.otherFields = page->m_strOtherFields;
    }
    values.lengthKind = m_pageGeneral.m_nLengthKind;
    values.fixedLength = m_pageGeneral.m_nFixedLength;
    values.minLength = m_pageGeneral.m_strMinLength;
    values.maxLength = m_pageGeneral.m_strMaxLength;
    values.trim = m_pageGeneral.m_bTrim;
    values.mailLength = m_pageMail.m_nLength;
    values.low = m_pageNumeric.m_strLow;
    values.high = m_pageNumeric.m_strHigh;
    values.boundsChanged = m_pageNumeric.BoundsChanged();
    values.dateKind = m_pageDate.m_nDateKind;
    values.startDate = m_pageDate.m_strStartDate;
    values.endDate = m_pageDate.m_strEndDate;
    values.dateField = m_pageDate.m_strDateField;
    values.writeMarker = m_bWriteMarker;
    values.kindAsStored = m_bKindAsStored;
    return values;
}

// The kind shown when the dialog opened, picked again: the rule is as if
// the kind had never been changed.
void CDlgDataXmlConstraints::RestoreOpenedKind()
{
    if (!m_pField || m_nKind != m_nOpenedKind)
        return;
    m_bWriteMarker = m_bOpenedWriteMarker;
    m_bKindChosen = m_bOpenedKindChosen;
    if (m_bOpenedRemembered)
        m_choices[m_pField->FieldName] = m_openedChoice;
    else
        m_choices.erase(m_pField->FieldName);
}

void CDlgDataXmlConstraints::OnOK()
{
    RestoreOpenedKind();
    const ConstraintValues values = CollectValues();
    // A rule the field had is checked where the user changed it; a kind
    // written whole as chosen is checked whole.
    int message = m_bKindChosen ? CheckConstraintValues(values) : CheckConstraintChanges(m_read, values);
    if (message && ShowsRuleAsRead(values))
        message = 0;
    if (message) {
        SystemMessageBox(this, LoadResString(message), MB_ICONERROR | MB_OK);
        return;
    }
    if (m_pField)
        GetDataXml()->DetoursOf(*m_pField).validation = m_detours;
    // Nothing changed in this opening: the field keeps its rule as it is,
    // with what the run changed in it before (a field it names renamed,
    // elements the pages do not show).
    if (m_pField && !m_bKindChosen && m_nKind == m_nOpenedKind && m_bWriteMarker == m_bOpenedWriteMarker &&
        ShowSameRule(m_read, values)) {
        EndDialog(IDOK);
        return;
    }
    // Values set back to those of the rule as read (in a later opening, or
    // after another kind) give back the rule as read, whatever an earlier
    // OK of the run wrote.
    ConstraintValues asRead;
    const bool readShown = m_pField && LoadValuesAsRead(asRead);
    OVDataXml::ov__ConstraintsType* rulesAsRead = nullptr;
    if (readShown && ShowSameRule(asRead, values))
        rulesAsRead = GetDataXml()->ConstraintsAsRead(*m_pField);
    // The kind of the rule as read chosen back with other values: the rule
    // as read with the values that differ written in place, as an edit of
    // that rule in one opening writes them.
    OVDataXml::ov__ConstraintsType* changedAsRead = nullptr;
    if (!rulesAsRead && readShown && m_soap && m_bKindChosen && asRead.kind == values.kind)
        changedAsRead = GetDataXml()->ConstraintsAsRead(*m_pField);
    const OVDataXml::ov__MessageType* uniqueBefore =
        m_pField && m_pField->Constraints ? m_pField->Constraints->SingleValue : nullptr;
    if (rulesAsRead) {
        m_pField->Constraints = rulesAsRead;
    } else if (changedAsRead) {
        m_pField->Constraints = changedAsRead;
        WriteConstraintChanges(m_soap, *m_pField, asRead, values);
    } else if (m_pField && m_soap && m_bKindChosen) {
        WriteConstraintValues(m_soap, *m_pField, values);
    } else if (m_pField && m_soap) {
        WriteConstraintChanges(m_soap, *m_pField, m_read, values);
    }
    if (!rulesAsRead)
        KeepUniqueAsRead(uniqueBefore);
    EndDialog(IDOK);
}

// The unique flag owns the rule's element and its message: ticked again
// after the run cleared it, the element comes back as read, whatever else
// the run changed in the rule.
void CDlgDataXmlConstraints::KeepUniqueAsRead(const OVDataXml::ov__MessageType* before)
{
    OVDataXml::ov__ConstraintsType* rules = m_pField ? m_pField->Constraints : nullptr;
    if (!rules || !rules->SingleValue || rules->SingleValue == before)
        return;
    const OVDataXml::ov__ConstraintsType* asRead = GetDataXml()->ConstraintsAsRead(*m_pField);
    if (asRead && asRead->SingleValue)
        rules->SingleValue = asRead->SingleValue;
}

// Values set back to those of the rule as read, in a later opening of the
// run, are the document's own: the rule as read is written back, and is not
// refused. Reading the rule as read fills the pages: the values shown are
// given back to them.
bool CDlgDataXmlConstraints::ShowsRuleAsRead(const ConstraintValues& values)
{
    ConstraintValues asRead;
    if (!m_pField || !LoadValuesAsRead(asRead))
        return false;
    if (ShowSameRule(asRead, values))
        return true;
    ShowLeftValues(values);
    return false;
}

bool CDlgDataXmlConstraints::FieldAsRead(OVDataXml::_ov__Field& shown)
{
    const OVDataXml::_ov__Field* stored = GetDataXml()->StoredField(*m_pField);
    if (!stored || !stored->Constraints || stored->DataType != m_pField->DataType)
        return false;
    shown = *m_pField;
    shown.Constraints = stored->Constraints;
    // After a rename in the run, the rule as read names the field by the
    // identifier it has now.
    if (GetDataXml()->HasRenames())
        shown.Constraints = GetDataXml()->ConstraintsAsRead(*m_pField);
    return shown.Constraints != nullptr;
}

void CDlgDataXmlConstraints::ShowPageOf(OVDataXml::_ov__Field& field, int kind)
{
    OVDataXml::_ov__Field* const current = m_pField;
    m_pField = &field;
    ShowPage(kind);
    m_pField = current;
    for (int each : {CheckMail, CheckGeneral, CheckMobile, CheckDouble, CheckDate})
        PageOf(each)->SetDocument(m_soap, m_pTable, m_pField);
}

bool CDlgDataXmlConstraints::LoadValuesAsRead(ConstraintValues& values)
{
    OVDataXml::_ov__Field shown;
    if (!FieldAsRead(shown))
        return false;
    const ValidationChoice choice = InitialValidationChoice(shown, m_nExistingDocument == 1, -1);
    const int kind = m_nKind;
    for (int each : {CheckMail, CheckGeneral, CheckMobile, CheckDouble, CheckDate})
        PageOf(each)->ClearValues();
    ShowPageOf(shown, choice.kind);
    m_nKind = choice.kind;
    values = CollectValues();
    m_nKind = kind;
    return true;
}

void CDlgDataXmlConstraints::OnHelp()
{
    OpenHelpTopic(L"qvd_Constraints");
}
