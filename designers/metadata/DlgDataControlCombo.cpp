/*
 * UpdateControls is the one place that turns the current field into what the controls show, while
 * the handlers carry each edit the other way. The related fields are edited in a second dialog
 * that hands back a whole form, which replaces the contents of this dialog's form only after OK.
 * m_bUpdating stops the title box from writing to the field while the dialog itself fills it.
 */
#include "designers/metadata/DlgDataControlCombo.h"

#include "designers/metadata/DlgDecoderGL.h"
#include "designers/metadata/FieldControlEdits.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int { IDC_READ_ONLY = 2069, IDC_EMPTY_TITLE = 2044, IDC_RELATED_FIELDS = 2169, IDC_SET_RELATED = 2170 };

const DialogTemplate kTemplate{
    DialogId(CDlgDataControlCombo::IDD),
    L"控件高级设置",
    250,
    110,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_READ_ONLY, L"只读", {10, 8, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"空项显示:", {10, 26, 40, 8}},
        {ControlClass::Edit, IDC_EMPTY_TITLE, L"", {54, 24, 186, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_STATIC, L"关联字段:", {10, 46, 40, 8}},
        {ControlClass::Edit,
         IDC_RELATED_FIELDS,
         L"",
         {54, 44, 142, 36},
         WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL},
        {ControlClass::Button, IDC_SET_RELATED, L"设置...", {200, 44, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {136, 90, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {190, 90, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataControlCombo, CDataCacheDialog)
ON_EN_CHANGE(IDC_EMPTY_TITLE, &CDlgDataControlCombo::OnEmptyTitleChanged)
ON_BN_CLICKED(IDC_SET_RELATED, &CDlgDataControlCombo::OnRelatedFields)
ON_BN_CLICKED(IDC_READ_ONLY, &CDlgDataControlCombo::OnReadOnlyClicked)
END_MESSAGE_MAP()

CDlgDataControlCombo::CDlgDataControlCombo(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, form != nullptr)
{
}

CDlgDataControlCombo::~CDlgDataControlCombo() = default;

void CDlgDataControlCombo::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_READ_ONLY, m_bReadOnly);
    DDX_Text(dx, IDC_EMPTY_TITLE, m_strEmptyTitle);
    DDX_Text(dx, IDC_RELATED_FIELDS, m_strRelatedFields);
}

BOOL CDlgDataControlCombo::OnInitDialog()
{
    // The flag already covers the base opening, which comes before the field's values are loaded:
    // a change message from the still empty title box must not clear the stored title.
    m_bUpdating = true;
    CDataCacheDialog::OnInitDialog();
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    // Without a code table there is nothing to fill related fields from, so the button stays off.
    // This is decided once, at opening; UpdateControls does not revisit it.
    GetDlgItem(IDC_SET_RELATED)->EnableWindow(field && !field->CodeTable.IsEmpty());
    UpdateControls();
    return TRUE;
}

void CDlgDataControlCombo::UpdateControls()
{
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    m_bReadOnly = field->ReadOnly ? 1 : 0;
    m_strEmptyTitle = field->EmptyTitle;
    m_strRelatedFields = CodeTablePairsText(field->AdditionInfo);
    // The title box is filled before the related fields box. A change message let through in
    // between would read the old related text back over the new m_strRelatedFields.
    m_bUpdating = true;
    UpdateData(FALSE);
    m_bUpdating = false;
}

void CDlgDataControlCombo::OnEmptyTitleChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (m_bUpdating || !field)
        return;
    UpdateData(TRUE);
    field->EmptyTitle = m_strEmptyTitle;
}

void CDlgDataControlCombo::OnRelatedFields()
{
    // The mode has to be set before DoModal, and any result other than IDOK leaves this form as it
    // was.
    CDlgDecoderGL dialog(this, m_pForm);
    dialog.m_nMode = CDlgDecoderGL::CodeTableRelated;
    if (dialog.DoModal() != IDOK)
        return;
    // Copy replaces the contents behind m_pForm, so the field is looked up afterwards; a pointer
    // taken earlier might no longer belong to the form.
    m_pForm->Copy(*dialog.GetEditedForm());
    // The pairs read the same after an edit as after reopening.
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    m_strRelatedFields = field ? CodeTablePairsText(field->AdditionInfo) : CString();
    // Only this box is rewritten. It has no change handler in the message map, so m_bUpdating is
    // not needed here.
    SetDlgItemText(IDC_RELATED_FIELDS, m_strRelatedFields);
}

void CDlgDataControlCombo::OnReadOnlyClicked()
{
    UpdateData(TRUE);
    if (DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm))
        field->ReadOnly = m_bReadOnly != 0;
}
