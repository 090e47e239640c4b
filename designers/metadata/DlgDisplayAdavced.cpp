/*
 * Edits the HTML element, CSS texts and format expression of one display record of the current
 * field, either the list or the detail one. Opening copies the record into the controls; after
 * that the handlers write changes straight into the record in m_pForm, with no gathering step at
 * OK. Because filling an edit box can itself raise a change notification, m_bLoading marks the
 * times when the code, not the user, is setting text.
 */
#include "designers/metadata/DlgDisplayAdavced.h"

#include "designers/metadata/CustomUrlEdits.h"
#include "designers/metadata/DataXmlContext.h"
#include "model/DevicesForm.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogTemplate.h"

using DevicesForm::CDispay;

namespace {

enum : int {
    IDC_ELEMENT = 2000,
    IDC_CSS_CLASS = 2004,
    IDC_CSS_STYLE = 2005,
    IDC_NEED_PARSE = 2009,
    IDC_SQL_INJECT = 2010,
    IDC_FORMAT = 2058,
    IDC_FORMULA = 4008,
};

// An automatic check box flips its own state before the click is reported, so the click handlers
// read the new state.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(CDlgDisplayAdavced::IDD),
    L"高级设置",
    280,
    200,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_STATIC, L"Html样式定义", {6, 4, 268, 98}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"父节点：", {14, 20, 44, 8}},
        {ControlClass::ComboBox, IDC_ELEMENT, L"", {60, 18, 80, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"CSS类：", {14, 38, 44, 8}},
        {ControlClass::Edit, IDC_CSS_CLASS, L"", {60, 36, 206, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"说明：输入多个CSS类时，用空格隔开", {60, 52, 206, 8}},
        {ControlClass::Static, IDC_STATIC, L"CSS Style：", {14, 66, 44, 8}},
        {ControlClass::Edit,
         IDC_CSS_STYLE,
         L"",
         {60, 64, 206, 32},
         WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"显示格式", {6, 106, 268, 70}, BS_GROUPBOX},
        {ControlClass::Edit,
         IDC_FORMAT,
         L"",
         {14, 120, 198, 32},
         WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_FORMULA, L"公式...", {216, 120, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_NEED_PARSE, L"表达式解析", {14, 158, 70, 10}, kCheck},
        {ControlClass::Button, IDC_SQL_INJECT, L"防止SQL注入", {90, 158, 70, 10}, kCheck},
        {ControlClass::Button, IDOK, L"确定", {170, 182, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {224, 182, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDisplayAdavced, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_ELEMENT, &CDlgDisplayAdavced::OnElementChanged)
ON_EN_CHANGE(IDC_CSS_CLASS, &CDlgDisplayAdavced::OnTextChanged)
ON_EN_CHANGE(IDC_CSS_STYLE, &CDlgDisplayAdavced::OnTextChanged)
ON_EN_CHANGE(IDC_FORMAT, &CDlgDisplayAdavced::OnTextChanged)
ON_BN_CLICKED(IDC_NEED_PARSE, &CDlgDisplayAdavced::OnNeedParseClicked)
ON_BN_CLICKED(IDC_SQL_INJECT, &CDlgDisplayAdavced::OnSqlInjectClicked)
ON_BN_CLICKED(IDC_FORMULA, &CDlgDisplayAdavced::OnFormula)
END_MESSAGE_MAP()

CDlgDisplayAdavced::CDlgDisplayAdavced(CWnd* parent, int page, DevicesForm::CDevicesForm* form, bool copy)
    : CDataCacheDialog(IDD, parent, form, copy), m_nPage(page)
{
}

CDlgDisplayAdavced::~CDlgDisplayAdavced() = default;

// Looked up afresh on every call, so no pointer is kept between events. Null means the form has no
// current field, and callers then leave the controls and the model alone.
CDispay* CDlgDisplayAdavced::Record() const
{
    DevicesForm::CFieldItem* field = m_pForm->m_MainTable.m_Meta.GetCurrentField();
    if (!field)
        return nullptr;
    return m_nPage == DisplayPageList ? &*field->ListDisplay : &*field->DetailDisplay;
}

BOOL CDlgDisplayAdavced::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    auto* element = static_cast<CComboBox*>(GetDlgItem(IDC_ELEMENT));
    // The order is tied to the stored value: ElementType is the list index minus one, so Span is
    // 0, Div is 1 and the blank entry is -1.
    for (const wchar_t* item : {L"", L"Span", L"Div"})
        element->AddString(item);
    const CDispay* display = Record();
    if (!display)
        return TRUE;
    // OnTextChanged copies all three boxes at once. Without this flag, filling the CSS class box
    // would trigger it while the other two are still empty, and their texts in the record would be
    // wiped before being shown.
    m_bLoading = true;
    // A value other than 0 or 1 selects the blank entry, and the record keeps that value until the
    // user picks an entry.
    element->SetCurSel(display->ElementType == 0 ? 1 : display->ElementType == 1 ? 2 : 0);
    SetDlgItemText(IDC_CSS_CLASS, display->CssClass);
    SetDlgItemText(IDC_CSS_STYLE, display->CssStyle);
    SetDlgItemText(IDC_FORMAT, display->FormatExpression.Text);
    CheckDlgButton(IDC_NEED_PARSE, display->FormatExpression.NeedParse ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SQL_INJECT, display->FormatExpression.SQLInject ? BST_CHECKED : BST_UNCHECKED);
    m_bLoading = false;
    // Selecting an entry or setting a check from code raises no notification to the dialog, so the
    // dependent controls are enabled here by hand.
    EnableCssBoxes(element->GetCurSel() > 0);
    GetDlgItem(IDC_FORMULA)->EnableWindow(display->FormatExpression.NeedParse);
    return TRUE;
}

void CDlgDisplayAdavced::EnableCssBoxes(bool enable)
{
    GetDlgItem(IDC_CSS_CLASS)->EnableWindow(enable);
    GetDlgItem(IDC_CSS_STYLE)->EnableWindow(enable);
}

void CDlgDisplayAdavced::OnElementChanged()
{
    CDispay* display = Record();
    // The index is negative when nothing is selected; that case is refused, since subtracting one
    // would store a value below the blank entry's -1.
    const int item = static_cast<CComboBox*>(GetDlgItem(IDC_ELEMENT))->GetCurSel();
    if (!display || item < 0)
        return;
    // The CSS texts stay in the record while no element is chosen.
    display->ElementType = item - 1;
    EnableCssBoxes(item > 0);
}

// One handler serves the three edit boxes, so a change in one rewrites all three texts from what
// the boxes hold at that moment.
void CDlgDisplayAdavced::OnTextChanged()
{
    CDispay* display = Record();
    if (!display || m_bLoading)
        return;
    GetDlgItemText(IDC_CSS_CLASS, display->CssClass);
    GetDlgItemText(IDC_CSS_STYLE, display->CssStyle);
    GetDlgItemText(IDC_FORMAT, display->FormatExpression.Text);
}

void CDlgDisplayAdavced::OnNeedParseClicked()
{
    CDispay* display = Record();
    if (!display)
        return;
    display->FormatExpression.NeedParse = IsDlgButtonChecked(IDC_NEED_PARSE) == BST_CHECKED;
    // The formula button follows the parse flag: the expression editor is offered only while the
    // text is to be parsed as an expression.
    GetDlgItem(IDC_FORMULA)->EnableWindow(display->FormatExpression.NeedParse);
}

void CDlgDisplayAdavced::OnSqlInjectClicked()
{
    if (CDispay* display = Record())
        display->FormatExpression.SQLInject = IsDlgButtonChecked(IDC_SQL_INJECT) == BST_CHECKED;
}

void CDlgDisplayAdavced::OnFormula()
{
    CDispay* display = Record();
    if (!display)
        return;
    // The editor works on a local copy, so the record keeps its text when the editor reports no
    // result.
    CString expression = display->FormatExpression.Text;
    if (!RunExpressionEditor(m_pForm, this, 0, -1, expression))
        return;
    display->FormatExpression.Text = expression;
    // The record already holds the new expression, so the box is refreshed without letting
    // OnTextChanged copy the texts back.
    m_bLoading = true;
    SetDlgItemText(IDC_FORMAT, expression);
    m_bLoading = false;
}
