/*
 * Runs a modal dialog over its own copy of an easy search's values. OnInitDialog fills the
 * controls from that copy, and the handlers write user changes straight back into it, so the
 * caller may take the values only after OK. While m_bLoading is set, text changes made by the
 * filling are ignored. The maximum count is the exception to immediate writing: it is marked as
 * typed first and judged when the edit loses the focus or OK is pressed. In the tree modes the
 * filter and sort controls are hidden and the rest moves up.
 */
#include "designers/picklists/DlgEasySearchKDXAdv.h"

#include <climits>
#include <cwchar>

#include "designers/metadata/DlgLoomerLibDataRight.h"
#include "designers/picklists/PickListShared.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

using Dlg = CDlgEasySearchKDXAdv;

// ES_WANTRETURN makes Enter start a new line in the filter and sort edits; without it, Enter would
// press the default button and close the dialog.
constexpr DWORD kMultiLine = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;

// HideFilterRows repeats some of these positions as fixed numbers, so a row moved here must be
// moved there as well.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"高级设置",
    309,
    200,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"简码字段:", {10, 12, 60, 8}},
        {ControlClass::ComboBox,
         Dlg::IDC_PY_FIELD,
         L"",
         {72, 10, 227, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, Dlg::IDC_FILTER_LABEL, L"过滤条件:", {10, 32, 60, 8}},
        {ControlClass::Edit, Dlg::IDC_FILTER, L"", {72, 30, 227, 44}, kMultiLine},
        {ControlClass::Button, Dlg::IDC_FORMULA, L"设置...", {72, 78, 50, 14}, WS_TABSTOP | WS_DISABLED},
        {ControlClass::Button, Dlg::IDC_NEED_PARSE, L"表达式解析", {130, 80, 70, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SQL_INJECT, L"防止SQL注入", {206, 80, 80, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, Dlg::IDC_SORT_LABEL, L"排序字段:", {10, 100, 60, 8}},
        {ControlClass::Edit, Dlg::IDC_SORT, L"", {72, 98, 227, 36}, kMultiLine},
        {ControlClass::Static, Dlg::IDC_TOP_LABEL, L"最大显示条数:", {10, 142, 60, 8}},
        {ControlClass::Edit, Dlg::IDC_TOP_COUNT, L"", {72, 140, 60, 14}, WS_BORDER | WS_TABSTOP | ES_NUMBER},
        {ControlClass::Static, Dlg::IDC_RIGHT_LABEL, L"数据权限:", {10, 162, 60, 8}},
        {ControlClass::Button, Dlg::IDC_DATA_RIGHT, L"设置...", {72, 160, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {195, 180, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {249, 180, 50, 14}, WS_TABSTOP},
    }};
// Must stay below kTemplate: objects of one source file are initialized from top to bottom, and
// this one takes the finished template.
const DialogTemplateRegistration kRegistration(kTemplate);

// Moves a control to a rectangle given in dialog units.
void MoveInUnits(CWnd* control, const CRect& units)
{
    const CRect pixels = CDialog::DialogUnitsToPixels(units);
    control->MoveWindow(&pixels);
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgEasySearchKDXAdv, CDialogEx)
ON_CBN_SELCHANGE(IDC_PY_FIELD, &CDlgEasySearchKDXAdv::OnPyFieldChanged)
ON_EN_CHANGE(IDC_FILTER, &CDlgEasySearchKDXAdv::OnFilterChanged)
ON_EN_CHANGE(IDC_SORT, &CDlgEasySearchKDXAdv::OnSortChanged)
ON_BN_CLICKED(IDC_NEED_PARSE, &CDlgEasySearchKDXAdv::OnNeedParseClicked)
ON_BN_CLICKED(IDC_SQL_INJECT, &CDlgEasySearchKDXAdv::OnSqlInjectClicked)
ON_EN_CHANGE(IDC_TOP_COUNT, &CDlgEasySearchKDXAdv::OnTopCountChanged)
ON_EN_KILLFOCUS(IDC_TOP_COUNT, &CDlgEasySearchKDXAdv::OnTopCountLeft)
ON_BN_CLICKED(IDC_FORMULA, &CDlgEasySearchKDXAdv::OnFormula)
ON_BN_CLICKED(IDC_DATA_RIGHT, &CDlgEasySearchKDXAdv::OnDataRight)
END_MESSAGE_MAP()

CDlgEasySearchKDXAdv::CDlgEasySearchKDXAdv(CWnd* parent) : CDialogEx(DialogId(IDD), parent) {}

CDlgEasySearchKDXAdv::~CDlgEasySearchKDXAdv() = default;

// To be called before the dialog opens, since OnInitDialog fills the short-code list from these
// copies. The formula and data-right dialogs get the same two lists.
void CDlgEasySearchKDXAdv::SetFieldLists(const CStringArray& displayNames, const CStringArray& nickNames)
{
    CopyFieldLists(displayNames, nickNames, m_displayNames, m_nickNames);
}

void CDlgEasySearchKDXAdv::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_PY_FIELD, m_comboPyField);
    DDX_Control(dx, IDC_FILTER, m_editFilter);
    DDX_Control(dx, IDC_SORT, m_editSort);
    DDX_Control(dx, IDC_TOP_COUNT, m_editTopCount);
    DDX_Control(dx, IDC_NEED_PARSE, m_checkNeedParse);
    DDX_Control(dx, IDC_SQL_INJECT, m_checkSqlInject);
}

BOOL CDlgEasySearchKDXAdv::OnInitDialog()
{
    // Goes first because the base class runs DoDataExchange, which attaches the control members
    // used below.
    CDialogEx::OnInitDialog();
    m_bLoading = true;
    m_comboPyField.ResetContent();
    m_editFilter.SetCueText(LoadResString(IDS_FILTER_CUE));
    m_editSort.SetCueText(LoadResString(IDS_ORDER_BY_CUE));
    m_editTopCount.SetWindowText(L"");
    m_checkNeedParse.SetCheck(BST_UNCHECKED);
    m_checkSqlInject.SetCheck(BST_CHECKED);
    GetDlgItem(IDC_FORMULA)->EnableWindow(FALSE);
    // Every mode except the plain list counts as a tree here.
    const bool tree = m_values.mode != EasySearchList;
    if (tree)
        HideFilterRows();
    FillFieldChoice(m_comboPyField, m_displayNames, m_nickNames, m_values.pyField);
    // Taken right after the fill, while the selection is still the entry that stands for the field
    // handed in.
    m_pyFieldRead.Remember(IDC_PY_FIELD, m_values.pyField, m_comboPyField.GetCurSel());
    // The entry that shows the field as read, as the list shows a field.
    if (m_readPyField)
        m_readPyFieldItem = FieldChoiceItem(m_comboPyField, *m_readPyField);
    // In a tree mode the hidden controls keep the blank defaults set above, while m_values keeps
    // the filter, sort and flags it was given, so OK returns those unchanged.
    if (!tree) {
        m_editFilter.SetWindowText(m_values.filter);
        m_checkNeedParse.SetCheck(m_values.needParse ? BST_CHECKED : BST_UNCHECKED);
        GetDlgItem(IDC_FORMULA)->EnableWindow(m_values.needParse);
        m_checkSqlInject.SetCheck(m_values.sqlInject ? BST_CHECKED : BST_UNCHECKED);
        m_editSort.SetWindowText(m_values.sort);
    }
    CString count;
    count.Format(L"%u", m_values.topCount);
    m_editTopCount.SetWindowText(count);
    m_bLoading = false;
    return TRUE;
}

void CDlgEasySearchKDXAdv::HideFilterRows()
{
    for (int id : {IDC_FILTER_LABEL, IDC_FILTER, IDC_FORMULA, IDC_NEED_PARSE, IDC_SQL_INJECT, IDC_SORT_LABEL, IDC_SORT})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    // The count and data-right rows move up into the filter's place.
    MoveInUnits(GetDlgItem(IDC_TOP_LABEL), CRect(10, 32, 70, 40));
    // CRect takes right and bottom edges where the template takes width and height: {72, 140, 60,
    // 14} moved up by 110 units becomes (72, 30, 132, 44). The data-right row moves by the same
    // 110.
    MoveInUnits(GetDlgItem(IDC_TOP_COUNT), CRect(72, 30, 132, 44));
    MoveInUnits(GetDlgItem(IDC_RIGHT_LABEL), CRect(10, 52, 70, 60));
    MoveInUnits(GetDlgItem(IDC_DATA_RIGHT), CRect(72, 50, 122, 64));
    // The buttons follow, and the dialog ends below them.
    MoveInUnits(GetDlgItem(IDOK), CRect(195, 74, 245, 88));
    MoveInUnits(GetDlgItem(IDCANCEL), CRect(249, 74, 299, 88));
    CRect client;
    GetClientRect(&client);
    // Only the height of this rectangle matters: 200 - 94 = 106 dialog units, the same distance
    // the two buttons moved up (180 to 74).
    const int shorter = CDialog::DialogUnitsToPixels(CRect(0, 94, 0, 200)).Height();
    SetWindowPos(nullptr, 0, 0, client.Width(), client.Height() - shorter, SWP_NOMOVE | SWP_NOZORDER);
}

void CDlgEasySearchKDXAdv::OnOK()
{
    // A count typed and confirmed with Enter counts as one that lost the
    // focus.
    OnTopCountLeft();
    // An invalid count does not keep the dialog open: by now it has been replaced with 15, and the
    // caller gets that.
    CDialogEx::OnOK();
}

BOOL CDlgEasySearchKDXAdv::PreTranslateMessage(MSG* msg)
{
    // The three edits offer no context menu.
    if (msg->message == WM_RBUTTONDOWN &&
        (msg->hwnd == m_editFilter.GetSafeHwnd() || msg->hwnd == m_editSort.GetSafeHwnd() ||
         msg->hwnd == m_editTopCount.GetSafeHwnd()))
        return TRUE;
    return CDialogEx::PreTranslateMessage(msg);
}

void CDlgEasySearchKDXAdv::OnPyFieldChanged()
{
    // m_readPyFieldItem stays -1 unless m_readPyField is set. As the item is at least 0 past the
    // check below, a match means the optional holds a value.
    const int item = m_comboPyField.GetCurSel();
    if (item < 0)
        return;
    // The entry shown on opening stands for the field handed in, also one
    // the list cannot show.
    m_values.pyField = m_pyFieldRead.Picked(
        IDC_PY_FIELD, item, item == m_readPyFieldItem ? *m_readPyField : m_comboPyField.GetItemDataText(item));
}

void CDlgEasySearchKDXAdv::OnFilterChanged()
{
    if (!m_bLoading)
        m_values.filter = m_editFilter.GetWindowText();
}

void CDlgEasySearchKDXAdv::OnSortChanged()
{
    if (!m_bLoading)
        m_values.sort = m_editSort.GetWindowText();
}

void CDlgEasySearchKDXAdv::OnNeedParseClicked()
{
    // Needs no m_bLoading test, because SetCheck does not raise a click.
    m_values.needParse = m_checkNeedParse.GetCheck() == BST_CHECKED;
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_values.needParse);
}

void CDlgEasySearchKDXAdv::OnSqlInjectClicked()
{
    m_values.sqlInject = m_checkSqlInject.GetCheck() == BST_CHECKED;
}

// Only notes that the user typed. Judging each keystroke would reject the empty edit on the way
// from 15 to 20.
void CDlgEasySearchKDXAdv::OnTopCountChanged()
{
    if (!m_bLoading)
        m_bTopCountTyped = true;
}

void CDlgEasySearchKDXAdv::OnTopCountLeft()
{
    // A stored count the user did not type stays as read, whatever it is.
    if (m_bLoading || !m_bTopCountTyped)
        return;
    // Cleared before the message box: when Enter led here through OnOK, the box takes the focus
    // from the edit and this handler runs again, and that second call must return at once.
    m_bTopCountTyped = false;
    const CString text = m_editTopCount.GetWindowText();
    wchar_t* end = nullptr;
    // Parsed as 64 bits so that 3000000000 arrives whole and fails the INT_MAX test; a still
    // longer number is capped by wcstoll and fails too. Pasted text such as 12a leaves end on the
    // letter.
    const long long count = std::wcstoll(text.GetString(), &end, 10);
    // A count the document cannot hold is as invalid as none.
    if (text.IsEmpty() || (end && *end) || count <= 0 || count > INT_MAX) {
        SystemMessageBox(this, LoadResString(IDS_SEARCH_MAX_ROWS_INVALID), MB_OK | MB_ICONWARNING);
        m_values.topCount = 15;
        // This raises a change notice that marks the count as typed again; the next check then
        // reads 15 and accepts it.
        m_editTopCount.SetWindowText(L"15");
        return;
    }
    m_values.topCount = static_cast<unsigned>(count);
}

void CDlgEasySearchKDXAdv::OnFormula()
{
    if (!EditFilterExpression(this, m_displayNames, m_nickNames, 3, m_values.filter))
        return;
    // The new expression is already in m_values.filter, so the edit only has to show it.
    m_editFilter.SetWindowText(m_values.filter);
}

void CDlgEasySearchKDXAdv::OnDataRight()
{
    CDlgLoomerLibDataRight dialog(this);
    dialog.m_arrFieldCaptions.Copy(m_displayNames);
    dialog.m_arrFieldValues.Copy(m_nickNames);
    dialog.m_nRightKind = m_values.right.index;
    dialog.m_strRightField = m_values.right.field;
    dialog.m_bDirect = m_values.right.direct;
    // The field as read is passed along only when the current one differs from it; otherwise
    // m_strRightField already names it.
    if (m_readRightField != m_values.right.field)
        dialog.m_strReadField = m_readRightField;
    if (m_values.readOfOtherKind)
        dialog.m_strOtherKind = LoadResString(IDS_RIGHT_OTHER_KIND);
    if (dialog.DoModal() != IDOK)
        return;
    // Reached only after OK, so Cancel leaves the data right as it was. The change still depends
    // on this dialog's own OK to reach the page.
    m_values.right.index = dialog.m_nRightKind;
    m_values.right.field = dialog.m_strRightField;
    m_values.right.direct = dialog.m_bDirect;
}
