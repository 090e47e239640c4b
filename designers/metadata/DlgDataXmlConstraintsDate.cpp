/*
 * Lets the user pick one of four date rules for a field and keeps the choice as a kind number and
 * three texts: start, end and the name of another date field. LoadFromField turns the stored rules
 * into that state and shows it through SelectDateKind, which swaps the controls that belong to the
 * kind. User changes arrive through the message map and update the same texts. A picked date also
 * starts a short timer, whose handler checks both pickers together and empties the end changed
 * last when the range is refused. Pickers and texts are separate copies, so code that changes one
 * has to take care of the other.
 */
#include "designers/metadata/DlgDataXmlConstraintsDate.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "OVDataXmlH.h"
#include "designers/metadata/ConstraintRules.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/FieldItem.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_DATE_KIND = 2076,
    IDC_DATE_GROUP = 2097,
    IDC_RANGE_LABEL = 2098,
    IDC_START = 2081,
    IDC_END = 2082,
    IDC_RANGE_DASH = 2099,
    IDC_RESET = 2007,
    IDC_FIELD_LABEL = 2151,
    IDC_DATE_FIELD = 2150,
    IDC_OTHER_GROUP = 5014,
    IDC_OTHER_TEXT = 5015,
    IDC_OTHER_CHECKS = 5016,
};
constexpr UINT_PTR kRangeCheckTimer = 0;
// DTS_SHOWNONE lets a picker hold no date at all. BlankPickers needs it, and so does a range with
// one open end.
constexpr DWORD kPicker = WS_TABSTOP | DTS_SHOWNONE;

// The range controls and the field list occupy the same row of the date group, so only one set may
// be visible at a time. The kind list has no CBS_SORT, because SelectDateKind relies on the order
// in which the items are added.
const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlConstraintsDate::IDD),
    L"",
    290,
    120,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"类型:", {10, 10, 30, 8}},
        {ControlClass::ComboBox, IDC_DATE_KIND, L"", {56, 8, 120, 80}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_DATE_GROUP, L"日期设置", {4, 26, 282, 36}, BS_GROUPBOX},
        {ControlClass::Static, IDC_RANGE_LABEL, L"日期范围:", {12, 42, 44, 8}},
        {ControlClass::DateTime, IDC_START, L"", {58, 40, 80, 14}, kPicker},
        {ControlClass::Static, IDC_RANGE_DASH, L"一", {142, 42, 10, 8}},
        {ControlClass::DateTime, IDC_END, L"", {154, 40, 80, 14}, kPicker},
        {ControlClass::Button, IDC_RESET, L"重置默认", {238, 40, 44, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_FIELD_LABEL, L"日期字段:", {12, 42, 44, 8}},
        {ControlClass::ComboBox, IDC_DATE_FIELD, L"", {58, 40, 120, 80}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_OTHER_GROUP, L"其他", {4, 68, 282, 34}, BS_GROUPBOX},
        {ControlClass::Static, IDC_OTHER_TEXT, L"值不允许重复、不能同时为空等", {12, 84, 200, 8}},
        {ControlClass::Button, IDC_OTHER_CHECKS, L"设置...", {230, 81, 50, 14}, WS_TABSTOP},
    }};
// Has to stay below kTemplate: objects in one source file are constructed in the order they are
// defined, and this one takes the template as its argument.
const DialogTemplateRegistration kRegistration(kTemplate);

// Zero-padded, so 3 May 2024 becomes "2024-05-03", a form that DateOf reads back.
CString DateText(const SYSTEMTIME& time)
{
    CString text;
    text.Format(L"%04d-%02d-%02d", time.wYear, time.wMonth, time.wDay);
    return text;
}

// A "yyyy-MM-dd" text as a picker's date; false for any other text.
bool DateOf(const CString& text, SYSTEMTIME& time)
{
    int year = 0;
    int month = 0;
    int day = 0;
    wchar_t rest = 0;
    // The fourth conversion is there to catch trailing text: "2024-05-03" converts three items and
    // is taken, "2024-05-03 08:00" converts four and is refused. Day 31 passes for every month
    // here.
    if (std::swscanf(text.GetString(), L"%d-%d-%d%lc", &year, &month, &day, &rest) != 3 || year < 1 || month < 1 ||
        month > 12 || day < 1 || day > 31)
        return false;
    time = SYSTEMTIME{};
    time.wYear = static_cast<unsigned short>(year);
    time.wMonth = static_cast<unsigned short>(month);
    time.wDay = static_cast<unsigned short>(day);
    return true;
}

// Compares by FieldName, so the current field never counts as its own partner. A null on either
// side gives false.
bool IsOtherDateField(const OVDataXml::_ov__Field* field, const OVDataXml::_ov__Field* current)
{
    return field && current && field->FieldName != current->FieldName &&
           static_cast<int>(field->DataType) == DevicesForm::DataTypeDate;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlConstraintsDate, CConstraintsPage)
ON_CBN_SELCHANGE(IDC_DATE_KIND, &CDlgDataXmlConstraintsDate::OnDateKindChanged)
ON_CBN_SELCHANGE(IDC_DATE_FIELD, &CDlgDataXmlConstraintsDate::OnDateFieldChanged)
ON_NOTIFY(DTN_DATETIMECHANGE, IDC_START, &CDlgDataXmlConstraintsDate::OnStartChanged)
ON_NOTIFY(DTN_DATETIMECHANGE, IDC_END, &CDlgDataXmlConstraintsDate::OnEndChanged)
ON_BN_CLICKED(IDC_RESET, &CDlgDataXmlConstraintsDate::OnResetDates)
ON_BN_CLICKED(IDC_OTHER_CHECKS, &CDlgDataXmlConstraintsDate::OnOtherChecks)
ON_WM_TIMER()
END_MESSAGE_MAP()

CDlgDataXmlConstraintsDate::CDlgDataXmlConstraintsDate() : CConstraintsPage(IDD, {}) {}

CDlgDataXmlConstraintsDate::~CDlgDataXmlConstraintsDate() = default;

void CDlgDataXmlConstraintsDate::DoDataExchange(CDataExchange* dx)
{
    CConstraintsPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_DATE_KIND, m_comboKind);
    DDX_Control(dx, IDC_DATE_FIELD, m_comboFields);
    DDX_Control(dx, IDC_START, m_pickerStart);
    DDX_Control(dx, IDC_END, m_pickerEnd);
}

BOOL CDlgDataXmlConstraintsDate::OnInitDialog()
{
    // The base call goes first, since the lines after it already use the pickers and the kind
    // list. The field's rule is not loaded here; that takes a call of LoadFromField.
    CConstraintsPage::OnInitDialog();
    m_pickerStart.SetFormat(L"yyyy-MM-dd");
    m_pickerEnd.SetFormat(L"yyyy-MM-dd");
    FillDateKinds();
    BlankPickers();
    return TRUE;
}

// Looks at the texts whatever kind is selected, so dates entered under the range kind still count
// after a switch to another kind.
bool CDlgDataXmlConstraintsDate::HoldsValues() const
{
    return !m_strStartDate.IsEmpty() || !m_strEndDate.IsEmpty() || !m_strDateField.IsEmpty() ||
           CConstraintsPage::HoldsValues();
}

// Empties the values only; the kind and what the controls display stay as they are.
void CDlgDataXmlConstraintsDate::ClearValues()
{
    CConstraintsPage::ClearValues();
    m_strStartDate.Empty();
    m_strEndDate.Empty();
    m_strDateField.Empty();
}

void CDlgDataXmlConstraintsDate::BlankPickers()
{
    m_pickerStart.SetTime(nullptr);
    m_pickerEnd.SetTime(nullptr);
}

// The fourth kind is offered only when the table has another date field.
void CDlgDataXmlConstraintsDate::FillDateKinds()
{
    // Refilled on each load, because whether the fourth kind is offered depends on the current
    // table and field.
    m_comboKind.ResetContent();
    m_comboKind.SetItemData(m_comboKind.AddString(LoadResString(IDS_DATE_UNLIMITED)), DateUnlimited);
    m_comboKind.SetItemData(m_comboKind.AddString(LoadResString(IDS_DATE_NOT_AFTER_TODAY)), DateNotAfterToday);
    m_comboKind.SetItemData(m_comboKind.AddString(LoadResString(IDS_DATE_RANGE)), DateInRange);
    if (!m_pTable)
        return;
    for (const OVDataXml::_ov__Field* field : m_pTable->Field) {
        if (IsOtherDateField(field, m_pField)) {
            m_comboKind.SetItemData(m_comboKind.AddString(LoadResString(IDS_DATE_AFTER_FIELD)), DateAfterField);
            m_comboKind.SetCurSel(0);
            // One other date field is enough; going on would add the same kind again for each
            // further one.
            return;
        }
    }
}

void CDlgDataXmlConstraintsDate::FillDateFields()
{
    m_comboFields.ResetContent();
    if (!m_pTable)
        return;
    for (const OVDataXml::_ov__Field* field : m_pTable->Field) {
        if (!IsOtherDateField(field, m_pField) || !HasPlainDisplayName(*field))
            continue;
        const int item = m_comboFields.AddString(PlainDisplayName(*field));
        // The item shows the display name but carries the nickname, which is what m_strDateField
        // holds and what a stored rule refers to.
        m_comboFields.SetItemDataText(item, CString(NamingNickName(*field)));
    }
}

void CDlgDataXmlConstraintsDate::SelectDateKind(int kind)
{
    m_nDateKind = kind;
    // The kind itself serves as the list position, so FillDateKinds must add the items in the
    // order of the kind values, starting at 0.
    m_comboKind.SetCurSel(kind);
    const bool range = kind == DateInRange;
    const bool after = kind == DateAfterField;
    for (int id : {IDC_FIELD_LABEL, IDC_DATE_FIELD})
        GetDlgItem(id)->ShowWindow(after ? SW_SHOW : SW_HIDE);
    for (int id : {IDC_RANGE_LABEL, IDC_START, IDC_END, IDC_RANGE_DASH, IDC_RESET})
        GetDlgItem(id)->ShowWindow(range ? SW_SHOW : SW_HIDE);
    std::vector<int> shown;
    if (range)
        shown = {IDC_RANGE_LABEL, IDC_START, IDC_END, IDC_RANGE_DASH, IDC_RESET};
    else if (after)
        shown = {IDC_FIELD_LABEL, IDC_DATE_FIELD};
    FitGroups(IDC_DATE_KIND, IDC_DATE_GROUP, shown, {IDC_OTHER_GROUP, IDC_OTHER_TEXT, IDC_OTHER_CHECKS});
    if (!after)
        return;
    FillDateFields();
    // Preselects the field named in m_strDateField, else the first item. The member is not changed
    // here; callers read the selection back themselves.
    for (int item = 0; item < m_comboFields.GetCount(); ++item) {
        if (m_comboFields.GetItemDataText(item) == m_strDateField) {
            m_comboFields.SetCurSel(item);
            return;
        }
    }
    m_comboFields.SetCurSel(0);
}

void CDlgDataXmlConstraintsDate::LoadFromField()
{
    FillDateKinds();
    const OVDataXml::ov__ConstraintsType* rules = Rules();
    if (!rules) {
        SelectDateKind(DateUnlimited);
        return;
    }
    m_nDateKind = -1;
    m_strDateField.Empty();
    BlankPickers();
    // The order decides when several rules are stored: CurrentDate wins, then DateRange, then
    // DateAfter. A field with both a range and an after rule therefore shows the range. The last
    // case is reached only with DateAfter set, which makes reading it below valid.
    const int kind = rules->CurrentDate                       ? DateNotAfterToday
                     : !rules->DateRange && !rules->DateAfter ? DateUnlimited
                     : rules->DateRange                       ? DateInRange
                                                              : DateAfterField;
    // Has to precede SelectDateKind, which searches the field list for this name.
    if (kind == DateAfterField)
        m_strDateField = CString(rules->DateAfter->BeforeNickName);
    SelectDateKind(kind);
    if (kind == DateInRange) {
        SYSTEMTIME time;
        if (rules->DateRange->LowValue) {
            m_strStartDate = CString(*rules->DateRange->LowValue);
            // A stored text that DateOf refuses, such as "2024/05/03", stays in the member while
            // its picker remains blank. The check below reads the pickers and so sees that end as
            // open.
            if (DateOf(m_strStartDate, time))
                m_pickerStart.SetTime(&time);
        }
        if (rules->DateRange->HighValue) {
            m_strEndDate = CString(*rules->DateRange->HighValue);
            if (DateOf(m_strEndDate, time))
                m_pickerEnd.SetTime(&time);
        }
        if (!PickersPassRangeCheck())
            SystemMessageBox(this, LoadResString(IDS_DATE_RANGE_RULES), MB_ICONERROR | MB_OK);
    }
    // The list's item of the stored field, else its first; without another
    // date field the stored name is kept, not lost.
    if (kind == DateAfterField && m_comboFields.GetCount() > 0)
        m_strDateField = m_comboFields.GetItemDataText(std::max(m_comboFields.GetCurSel(), 0));
    LoadCommonValues();
}

void CDlgDataXmlConstraintsDate::OnDateKindChanged()
{
    const int index = m_comboKind.GetCurSel();
    if (index < 0)
        return;
    const int kind = static_cast<int>(m_comboKind.GetItemData(index));
    // Choosing the kind already shown must not wipe the dates entered for it.
    if (kind == m_nDateKind)
        return;
    SelectDateKind(kind);
    if (kind == DateInRange) {
        BlankPickers();
        m_strStartDate.Empty();
        m_strEndDate.Empty();
    }
    if (kind == DateAfterField) {
        const int item = m_comboFields.GetCurSel();
        // With no field to offer, the selection is -1 and the name becomes empty.
        m_strDateField = item >= 0 ? m_comboFields.GetItemDataText(item) : CString();
    }
}

void CDlgDataXmlConstraintsDate::OnDateFieldChanged()
{
    const int item = m_comboFields.GetCurSel();
    if (item >= 0)
        m_strDateField = m_comboFields.GetItemDataText(item);
}

void CDlgDataXmlConstraintsDate::DateChanged(CDateTimeCtrl& picker, CString& text, bool end)
{
    SYSTEMTIME time;
    text = picker.GetTime(&time) == GDT_VALID ? DateText(time) : CString();
    m_bEndChangedLast = end;
    // Setting the timer again under the same id restarts it, so changes in quick succession lead
    // to one check.
    SetTimer(kRangeCheckTimer, 50);
}

void CDlgDataXmlConstraintsDate::OnStartChanged(NMHDR*, LRESULT* result)
{
    DateChanged(m_pickerStart, m_strStartDate, false);
    *result = 0;
}

void CDlgDataXmlConstraintsDate::OnEndChanged(NMHDR*, LRESULT* result)
{
    DateChanged(m_pickerEnd, m_strEndDate, true);
    *result = 0;
}

void CDlgDataXmlConstraintsDate::OnTimer(UINT_PTR id)
{
    if (id != kRangeCheckTimer)
        return;
    // Stopped before the message box opens, since the box runs its own message loop and the timer
    // would fire again behind it.
    KillTimer(kRangeCheckTimer);
    if (PickersPassRangeCheck())
        return;
    SystemMessageBox(this, LoadResString(IDS_DATE_RANGE_RULES), MB_ICONERROR | MB_OK);
    // With start 2024-05-10 and end 2024-05-03 picked last, the end is emptied and the start
    // survives as a range open at its end.
    if (m_bEndChangedLast) {
        m_strEndDate.Empty();
        m_pickerEnd.SetTime(nullptr);
    } else {
        m_strStartDate.Empty();
        m_pickerStart.SetTime(nullptr);
    }
    m_bEndChangedLast = false;
}

// Reads the pickers rather than the texts; a picker without a date is passed on as an empty
// string.
bool CDlgDataXmlConstraintsDate::PickersPassRangeCheck() const
{
    SYSTEMTIME start;
    SYSTEMTIME end;
    const bool hasStart = m_pickerStart.GetTime(&start) == GDT_VALID;
    const bool hasEnd = m_pickerEnd.GetTime(&end) == GDT_VALID;
    return IsDateRangeAccepted(hasStart ? DateText(start) : CString(), hasEnd ? DateText(end) : CString());
}

// Starts no range check of its own, although both ends are blank afterwards.
void CDlgDataXmlConstraintsDate::OnResetDates()
{
    BlankPickers();
    m_strStartDate.Empty();
    m_strEndDate.Empty();
}

void CDlgDataXmlConstraintsDate::OnOtherChecks()
{
    EditOtherChecks();
}
