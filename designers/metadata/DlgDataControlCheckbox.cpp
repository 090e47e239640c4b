/*
 * Edits travel from a control through UpdateData into the member variables and from there into the
 * current field as soon as the control reports them, so OK has nothing left to copy and only
 * checks. Each change handler looks the field up again and does nothing when there is none.
 * m_bUpdating keeps the filling of the boxes at opening apart from typing by the user.
 */
#include "designers/metadata/DlgDataControlCheckbox.h"

#include "designers/metadata/FieldControlEdits.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_READ_ONLY = 2069, IDC_CHECK_VALUE = 2045, IDC_UNCHECK_VALUE = 2046 };
// ES_NUMBER limits typing to digits, but the values are held as text: a stored value with other
// characters is still shown as it is.
constexpr DWORD kNumber = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER;

const DialogTemplate kTemplate{
    DialogId(CDlgDataControlCheckbox::IDD),
    L"控件高级设置",
    200,
    100,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_READ_ONLY, L"只读", {10, 8, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"布尔值", {7, 24, 186, 52}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"选中值:", {14, 40, 40, 8}},
        {ControlClass::Edit, IDC_CHECK_VALUE, L"", {58, 38, 120, 14}, kNumber},
        {ControlClass::Static, IDC_STATIC, L"非选中值:", {14, 58, 40, 8}},
        {ControlClass::Edit, IDC_UNCHECK_VALUE, L"", {58, 56, 120, 14}, kNumber},
        {ControlClass::Button, IDOK, L"确定", {89, 82, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {143, 82, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataControlCheckbox, CDataCacheDialog)
ON_EN_CHANGE(IDC_CHECK_VALUE, &CDlgDataControlCheckbox::OnCheckValueChanged)
ON_EN_CHANGE(IDC_UNCHECK_VALUE, &CDlgDataControlCheckbox::OnUnCheckValueChanged)
ON_BN_CLICKED(IDC_READ_ONLY, &CDlgDataControlCheckbox::OnReadOnlyClicked)
END_MESSAGE_MAP()

CDlgDataControlCheckbox::CDlgDataControlCheckbox(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, form != nullptr)
{
}

CDlgDataControlCheckbox::~CDlgDataControlCheckbox() = default;

void CDlgDataControlCheckbox::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CHECK_VALUE, m_strCheckValue);
    DDX_Text(dx, IDC_UNCHECK_VALUE, m_strUnCheckValue);
    DDX_Check(dx, IDC_READ_ONLY, m_bReadOnly);
}

BOOL CDlgDataControlCheckbox::OnInitDialog()
{
    // The members are filled before the base OnInitDialog runs, because nothing in this dialog
    // calls UpdateData(FALSE) afterwards to bring later values to the controls.
    if (const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm)) {
        m_strCheckValue = field->CheckValue;
        m_strUnCheckValue = field->UnCheckValue;
        m_bReadOnly = field->ReadOnly ? 1 : 0;
    }
    // Filling a box can raise EN_CHANGE. Without the flag the handler would read all controls back
    // while the second box is still empty and lose its value.
    m_bUpdating = true;
    CDataCacheDialog::OnInitDialog();
    m_bUpdating = false;
    return TRUE;
}

void CDlgDataControlCheckbox::OnCheckValueChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (m_bUpdating || !field)
        return;
    // This reads all three controls into the members, yet only the value whose box changed goes on
    // to the field.
    UpdateData(TRUE);
    field->CheckValue = m_strCheckValue;
}

void CDlgDataControlCheckbox::OnUnCheckValueChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (m_bUpdating || !field)
        return;
    UpdateData(TRUE);
    field->UnCheckValue = m_strUnCheckValue;
}

void CDlgDataControlCheckbox::OnReadOnlyClicked()
{
    UpdateData(TRUE);
    if (DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm))
        field->ReadOnly = m_bReadOnly != 0;
}

void CDlgDataControlCheckbox::OnOK()
{
    // A refusal leaves the dialog open with the typed values still in the boxes and in the form
    // copy, ready to be corrected.
    UpdateData(TRUE);
    const CString problem = CheckValuesProblem(m_strCheckValue, m_strUnCheckValue);
    if (!problem.IsEmpty()) {
        SystemMessageBox(this, problem, MB_ICONINFORMATION | MB_OK);
        return;
    }
    EndDialog(IDOK);
}
