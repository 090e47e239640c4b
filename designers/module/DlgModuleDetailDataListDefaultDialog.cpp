/*
 * Edits the width and height of the window in which a detail table's template form opens. The
 * sizes are stored as text in the new operator, turned into integers for the edit boxes and
 * written back as plain decimals at OK. Both numbers are checked before either is stored, and the
 * caller takes over the edited form only when the dialog ends with IDOK.
 */
#include "designers/module/DlgModuleDetailDataListDefaultDialog.h"

#include "designers/module/DetailListEdits.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_WIDTH = 2007, IDC_HEIGHT = 2008 };

// The largest size accepted, itself included. The two messages in OnOK spell the same limit out in
// their text, so they must change with it.
constexpr int kMaxWindowSize = 2000;

const DialogTemplate kTemplate{
    DialogId(CDlgModuleDetailDataListDefaultDialog::IDD),
    L"窗口设置",
    233,
    125,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"窗口宽度：", {14, 16, 44, 8}},
        {ControlClass::Edit, IDC_WIDTH, L"", {60, 14, 60, 14}, WS_BORDER | WS_TABSTOP | ES_NUMBER},
        {ControlClass::Static, IDC_STATIC, L"0代表宽度最大化", {126, 16, 90, 8}},
        {ControlClass::Static, IDC_STATIC, L"窗口高度：", {14, 44, 44, 8}},
        {ControlClass::Edit, IDC_HEIGHT, L"", {60, 42, 60, 14}, WS_BORDER | WS_TABSTOP | ES_NUMBER},
        {ControlClass::Static, IDC_STATIC, L"0代表高度最大化", {126, 44, 90, 8}},
        {ControlClass::Button, IDOK, L"确定", {122, 104, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {176, 104, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// Gives plain digits without padding, so an entry of 0800 is read as 800 and stored as "800".
CString Decimal(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

} // namespace

CDlgModuleDetailDataListDefaultDialog::CDlgModuleDetailDataListDefaultDialog(CWnd* parent,
                                                                             DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgModuleDetailDataListDefaultDialog::~CDlgModuleDetailDataListDefaultDialog() = default;

// Both sizes are read from and written to the new operator alone; the edit operator is not touched
// here. The current detail table must have a list page.
DevicesForm::CustomUrlSetting& CDlgModuleDetailDataListDefaultDialog::NewOperator()
{
    return m_pForm->GetCurrentDetailTable().m_PcList->m_NewOperator;
}

void CDlgModuleDetailDataListDefaultDialog::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_WIDTH, m_nWidth);
    DDX_Text(dx, IDC_HEIGHT, m_nHeight);
}

BOOL CDlgModuleDetailDataListDefaultDialog::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CDlgModuleDetailDataListDefaultDialog::UpdateControls()
{
    const DevicesForm::CustomUrlSetting& op = NewOperator();
    m_nWidth = LeadingNumber(op.m_strDialogWidth);
    m_nHeight = LeadingNumber(op.m_strDialogHeight);
    UpdateData(FALSE);
}

void CDlgModuleDetailDataListDefaultDialog::OnOK()
{
    // Input that cannot be read as a number fails the exchange, and the dialog stays open with
    // nothing stored.
    if (!UpdateData(TRUE))
        return;
    // 0 and 2000 pass, 2001 is refused. The lower bound still matters with ES_NUMBER, which
    // filters typing but not pasted text.
    if (m_nWidth < 0 || m_nWidth > kMaxWindowSize) {
        SystemMessageBox(this, L"对话框宽度在 0~2000之间。", MB_ICONINFORMATION);
        return;
    }
    if (m_nHeight < 0 || m_nHeight > kMaxWindowSize) {
        SystemMessageBox(this, L"对话框高度在 0~2000之间。", MB_ICONINFORMATION);
        return;
    }
    // Reached only when both values are in range, so a refused height never leaves a new width
    // behind.
    DevicesForm::CustomUrlSetting& op = NewOperator();
    op.m_strDialogWidth = Decimal(m_nWidth);
    op.m_strDialogHeight = Decimal(m_nHeight);
    EndDialog(IDOK);
}
