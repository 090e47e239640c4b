/*
 * Moves values between a dialog's controls and its variables, in the direction m_bSaveAndValidate
 * gives. Each DDX function other than DDX_Control looks up its control through the CDataExchange,
 * which remembers that control as the last one used. Refused input shows a message and then throws
 * CUserException, which ends the whole pass; FocusFailedControl can afterwards return the user to
 * the remembered control. A DDV check must therefore come straight after the DDX call for the same
 * control, or the focus goes to the wrong one.
 */
#include "platform/ui/DataExchange.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cwchar>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

namespace {

// The framework's own messages for refused input.
const wchar_t* const kEnterInteger = L"请输入一个整数。";
const wchar_t* const kEnterPositiveInteger = L"请输入一个正整数。";
const wchar_t* const kEnterNumber = L"请输入一个数字。";

CWnd* Control(CDataExchange* dx, int id, bool edit)
{
    return edit ? dx->PrepareEditCtrl(id) : dx->PrepareCtrl(id);
}

// Does not return normally, because Fail throws. Callers rely on this: the assignment after a
// refused parse is never reached, so the variable keeps its old value.
void Refuse(CDataExchange* dx, const wchar_t* message)
{
    MessageBox(dx->m_pDlgWnd, message, nullptr, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

// A whole number with optional blanks around it and an optional sign.
bool ParseWhole(const CString& text, long long& value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    const wchar_t* begin = trimmed.GetString();
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but does not clear it on success, so a stale error would
    // refuse good input.
    errno = 0;
    value = std::wcstoll(begin, &end, 10);
    // Parsing must reach the end of the text: "12a" stops at the "a" and fails, and a number too
    // large for long long fails through errno.
    return errno == 0 && end && *end == L'\0';
}

// Shared by the int, long and UINT overloads; the limits passed in are those of the variable's
// type.
template <class Int>
void ExchangeWhole(CDataExchange* dx, int id, Int& value, long long minimum, long long maximum, const wchar_t* message)
{
    CWnd* control = Control(dx, id, true);
    if (!control)
        return;
    if (!dx->m_bSaveAndValidate) {
        CString text;
        // The value is widened to long long first, so one 64-bit format of either sign fits every
        // type used here.
        text.Format(minimum < 0 ? L"%lld" : L"%llu", static_cast<long long>(value));
        control->SetWindowText(text);
        return;
    }
    long long parsed = 0;
    // The range is checked on the wide value, before the cast could wrap it: "3000000000" parses
    // but exceeds INT_MAX, so it is refused for an int.
    if (!ParseWhole(control->GetWindowText(), parsed) || parsed < minimum || parsed > maximum)
        Refuse(dx, message);
    value = static_cast<Int>(parsed);
}

QAbstractButton* ButtonOf(CWnd* control)
{
    return control ? qobject_cast<QAbstractButton*>(control->GetWidget()) : nullptr;
}

// The selected entry of a combo or list box.
template <class Box> void ExchangeIndex(CDataExchange* dx, int id, int& index)
{
    // The cast is unchecked, so the id must name a control whose wrapper really is a Box.
    auto* box = static_cast<Box*>(Control(dx, id, false));
    if (!box)
        return;
    if (dx->m_bSaveAndValidate)
        index = box->GetCurSel();
    else
        box->SetCurSel(index);
}

// A combo's text: read as it stands; shown by `show`, which picks the
// entry for the value.
template <class Show> void ExchangeComboText(CDataExchange* dx, int id, CString& value, Show show)
{
    auto* combo = static_cast<CComboBox*>(Control(dx, id, false));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate)
        value = combo->GetWindowText();
    else
        show(*combo);
}

} // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
{
}

CWnd* CDataExchange::PrepareCtrl(int id)
{
    // Recorded before the lookup and on every call, since both DDV checks and FocusFailedControl
    // depend on the latest id.
    m_lastControl = id;
    m_lastIsEdit = false;
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    // A missing control is only logged; the DDX functions then skip it and leave the variable
    // alone.
    if (!control)
        std::fprintf(stderr, "Data exchange: no control %d.\n", id);
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int id)
{
    CWnd* control = PrepareCtrl(id);
    // Set after PrepareCtrl, which resets the flag to false.
    m_lastIsEdit = true;
    return control;
}

void CDataExchange::Fail()
{
    throw CUserException();
}

void CDataExchange::FocusFailedControl()
{
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(m_lastControl) : nullptr;
    if (!control)
        return;
    control->SetFocus();
    // Only edit controls get their text selected, so that typing replaces the refused input;
    // others just take the focus.
    if (!m_lastIsEdit)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(control->GetWidget()))
        line->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(control->GetWidget()))
        text->selectAll();
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    CWnd* control = Control(dx, id, true);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    ExchangeWhole(dx, id, value, INT_MIN, INT_MAX, kEnterInteger);
}

void DDX_Text(CDataExchange* dx, int id, long& value)
{
    ExchangeWhole(dx, id, value, LONG_MIN, LONG_MAX, kEnterInteger);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value)
{
    ExchangeWhole(dx, id, value, 0, UINT_MAX, kEnterPositiveInteger);
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    CWnd* control = Control(dx, id, true);
    if (!control)
        return;
    if (!dx->m_bSaveAndValidate) {
        CString text;
        // Fifteen significant digits keep binary rounding out of sight: 0.1 shows as 0.1, not
        // 0.10000000000000001.
        text.Format(L"%.*g", 15, value);
        control->SetWindowText(text);
        return;
    }
    CString text = control->GetWindowText();
    text.Trim();
    wchar_t* end = nullptr;
    double parsed = text.IsEmpty() ? 0 : std::wcstod(text.GetString(), &end);
    // Blank text is refused rather than read as 0, and so is anything left after the number, as in
    // "1.5x".
    if (text.IsEmpty() || !end || *end != L'\0')
        Refuse(dx, kEnterNumber);
    value = parsed;
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    CWnd* control = Control(dx, id, false);
    // Serves as a type check: a control that is missing or not a button is skipped before the cast
    // to CButton.
    QAbstractButton* button = ButtonOf(control);
    if (!button)
        return;
    CButton* wrapper = static_cast<CButton*>(control);
    if (dx->m_bSaveAndValidate)
        value = wrapper->GetCheck();
    else
        wrapper->SetCheck(value);
}

// The value is the zero-based position of the checked button within its group, or -1 when none is
// checked. The id must be that of the group's first button.
void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    CWnd* first = Control(dx, id, false);
    if (!first || !first->GetWidget())
        return;
    // The group: from the first button up to the next control that starts
    // a group of its own.
    std::vector<QRadioButton*> group;
    bool inGroup = false;
    // Walks the siblings in the parent's child order, so the order in which the buttons were added
    // decides their index.
    for (QObject* child : first->GetWidget()->parentWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        // The first button is matched before the WS_GROUP test, so its own group style does not
        // end the group at once. A later sibling with that style ends it even if it is not a radio
        // button.
        if (widget == first->GetWidget()) {
            inGroup = true;
        } else if (inGroup && (platform::ui::ControlStyle(widget) & WS_GROUP)) {
            break;
        }
        if (!inGroup)
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(widget))
            group.push_back(radio);
    }
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i) {
            if (group[i]->isChecked())
                value = static_cast<int>(i);
        }
        return;
    }
    // Every button is set, not just the chosen one, so a value of -1 unchecks the whole group.
    for (size_t i = 0; i < group.size(); ++i) {
        CButton* button = static_cast<CButton*>(CWnd::FromWidget(group[i]));
        if (button)
            button->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeIndex<CComboBox>(dx, id, index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    ExchangeComboText(dx, id, value, [&](CComboBox& combo) {
        // When no entry matches, the value is still shown as the combo's own text.
        if (combo.SelectString(-1, value) == CB_ERR)
            combo.SetWindowText(value);
    });
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value)
{
    ExchangeComboText(dx, id, value, [&](CComboBox& combo) {
        // An empty value skips the search and goes on as CB_ERR, with no text set afterwards.
        int index = value.IsEmpty() ? CB_ERR : combo.FindStringExact(-1, value);
        combo.SetCurSel(index);
        if (index == CB_ERR && !value.IsEmpty())
            combo.SetWindowText(value);
    });
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeIndex<CListBox>(dx, id, index);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // Attaches once: later passes, in either direction, find the window already there and do
    // nothing.
    if (control.GetSafeHwnd())
        return;
    if (!control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd))
        std::fprintf(stderr, "Data exchange: no control %d to attach.\n", id);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue)
{
    // Both bounds are allowed: with 1 and 10, 10 passes and 11 is refused. By then the DDX call
    // has already stored the value, so a refusal here does not undo it.
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    CString message;
    message.Format(L"请输入一个在 %d 和 %d 之间的整数。", minValue, maxValue);
    Refuse(dx, message);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars)
{
    // A text of exactly maxChars passes, and nothing is checked while values are being shown.
    if (!dx->m_bSaveAndValidate || value.GetLength() <= maxChars)
        return;
    CString message;
    message.Format(L"输入的内容不能超过 %d 个字符。", maxChars);
    Refuse(dx, message);
}
