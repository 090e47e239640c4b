/*
 * The single check box is loaded from the current field before the dialog opens its controls, and
 * each click writes the new state straight back to that field. With no current field the box shows
 * the member's default and a click changes nothing but the member.
 */
#include "designers/metadata/DlgDataControlReadonly.h"

#include "designers/metadata/FieldControlEdits.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr int IDC_READ_ONLY = 2069;

const DialogTemplate kTemplate{
    DialogId(CDlgDataControlReadonly::IDD),
    L"控件高级设置",
    180,
    50,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_READ_ONLY, L"只读", {10, 10, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {69, 30, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {123, 30, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataControlReadonly, CDataCacheDialog)
ON_BN_CLICKED(IDC_READ_ONLY, &CDlgDataControlReadonly::OnReadOnlyClicked)
END_MESSAGE_MAP()

CDlgDataControlReadonly::CDlgDataControlReadonly(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, form != nullptr)
{
}

CDlgDataControlReadonly::~CDlgDataControlReadonly() = default;

void CDlgDataControlReadonly::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_READ_ONLY, m_bReadOnly);
}

BOOL CDlgDataControlReadonly::OnInitDialog()
{
    // This has to come before the base OnInitDialog, as no later step here moves m_bReadOnly into
    // the box.
    if (const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm))
        m_bReadOnly = field->ReadOnly ? 1 : 0;
    return CDataCacheDialog::OnInitDialog();
}

void CDlgDataControlReadonly::OnReadOnlyClicked()
{
    // An automatic check box has already toggled when BN_CLICKED arrives, so this reads the new
    // state.
    UpdateData(TRUE);
    if (DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm))
        field->ReadOnly = m_bReadOnly != 0;
}
