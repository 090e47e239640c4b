/*
 * Edits how the list of the current detail table is displayed. UpdateControls loads the members
 * from the list page and puts them into the controls; in the other direction a change handler
 * pulls the controls into the members and stores its own setting at once. The form copy is thus
 * current at any moment, and the class needs no OnOK of its own. The operation column has its own
 * dialog, whose edited form is copied over this one after OK.
 */
#include "designers/module/DlgModuleDetailPage.h"

#include "designers/module/DetailListEdits.h"
#include "designers/module/DlgModuleDetailPageOptbar.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int {
    IDC_POSITION = 2001,
    IDC_OPERATION_COLUMN = 2009,
    IDC_SHOW_PAGE = 2011,
    IDC_NO_DATA = 2253,
    IDC_SHOW_HEADER = 2255,
    IDC_OPERATION_GROUP = 2323,
    IDC_POSITION_LABEL = 2324,
};

// An auto check box toggles before it sends its click, so the handlers already read the new state.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(CDlgModuleDetailPage::IDD),
    L"页面显示设置",
    281,
    161,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"无数据提示:", {14, 16, 50, 8}},
        {ControlClass::Edit, IDC_NO_DATA, L"", {66, 14, 200, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_SHOW_HEADER, L"显示列头", {66, 36, 60, 10}, kCheck},
        {ControlClass::Button, IDC_SHOW_PAGE, L"显示分页栏", {140, 36, 70, 10}, kCheck},
        {ControlClass::Button, IDC_OPERATION_GROUP, L"操作栏", {7, 56, 267, 74}, BS_GROUPBOX},
        {ControlClass::Static, IDC_POSITION_LABEL, L"显示位置:", {14, 76, 50, 8}},
        {ControlClass::ComboBox, IDC_POSITION, L"", {66, 74, 100, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_OPERATION_COLUMN, L"其他设置...", {66, 100, 60, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {170, 140, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {224, 140, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDetailPage, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_POSITION, &CDlgModuleDetailPage::OnPositionChanged)
ON_BN_CLICKED(IDC_SHOW_PAGE, &CDlgModuleDetailPage::OnShowPage)
ON_BN_CLICKED(IDC_SHOW_HEADER, &CDlgModuleDetailPage::OnShowHeader)
ON_EN_CHANGE(IDC_NO_DATA, &CDlgModuleDetailPage::OnNoDataChanged)
ON_BN_CLICKED(IDC_OPERATION_COLUMN, &CDlgModuleDetailPage::OnOperationColumn)
END_MESSAGE_MAP()

CDlgModuleDetailPage::CDlgModuleDetailPage(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgModuleDetailPage::~CDlgModuleDetailPage() = default;

// Fetched anew at each use: OnOperationColumn copies a whole form over m_pForm, and a reference
// kept across that could be stale.
DevicesForm::CPageList& CDlgModuleDetailPage::ListPage()
{
    return *m_pForm->GetCurrentDetailTable().m_PcList;
}

void CDlgModuleDetailPage::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_POSITION, m_comboPosition);
    DDX_Check(dx, IDC_SHOW_HEADER, m_nShowHeader);
    DDX_Check(dx, IDC_SHOW_PAGE, m_nShowPage);
    // The entry's index is itself the stored position, with no item data in between.
    DDX_CBIndex(dx, IDC_POSITION, m_nPosition);
    // Last: writing it notifies a change, whose handler reads every control.
    DDX_Text(dx, IDC_NO_DATA, m_strNoData);
}

BOOL CDlgModuleDetailPage::OnInitDialog()
{
    // The no-data text first: the base's data exchange writes it into its
    // box, which stores what it shows at every change.
    m_strNoData = ListPage().GetNoDataCaption();
    CDataCacheDialog::OnInitDialog();
    // The order of these texts fixes the stored values: left is 0, right is 1 and not shown is 2.
    // Reordering them would change the meaning of stored forms.
    for (const wchar_t* position : {L"左边", L"右边", L"不显示"})
        m_comboPosition.AddString(position);
    // Needed again after the base call, which exchanged data while the position box was still
    // empty.
    UpdateControls();
    return TRUE;
}

void CDlgModuleDetailPage::UpdateControls()
{
    const DevicesForm::CPageList& list = ListPage();
    m_strNoData = list.GetNoDataCaption();
    m_nPosition = list.m_nDetailOperatorPosition;
    m_nShowHeader = list.m_bShowListHeader ? 1 : 0;
    m_nShowPage = list.m_bShowPage ? 1 : 0;
    // Without operators the stored position is still displayed but cannot be changed.
    if (list.m_nOperatorsKind == DetailListNone)
        GetDlgItem(IDC_POSITION)->EnableWindow(FALSE);
    // Reads m_nPosition, so it has to follow the assignments above.
    ShowOperationColumnButton();
    UpdateData(FALSE);
}

void CDlgModuleDetailPage::ShowOperationColumnButton()
{
    // With the column not shown there is nothing further to set up, so its button goes away.
    GetDlgItem(IDC_OPERATION_COLUMN)->ShowWindow(m_nPosition != OperatorNone ? SW_SHOW : SW_HIDE);
}

void CDlgModuleDetailPage::OnPositionChanged()
{
    UpdateData(TRUE);
    ListPage().m_nDetailOperatorPosition = m_nPosition;
    ShowOperationColumnButton();
}

void CDlgModuleDetailPage::OnShowPage()
{
    UpdateData(TRUE);
    ListPage().m_bShowPage = m_nShowPage != 0;
}

void CDlgModuleDetailPage::OnShowHeader()
{
    UpdateData(TRUE);
    ListPage().m_bShowListHeader = m_nShowHeader != 0;
}

void CDlgModuleDetailPage::OnNoDataChanged()
{
    UpdateData(TRUE);
    // Stores the caption alone. This handler also runs during the first data exchange, when the
    // other members do not yet reflect the form.
    ListPage().SetNoDataCaption(m_strNoData);
}

void CDlgModuleDetailPage::OnOperationColumn()
{
    CDlgModuleDetailPageOptbar dialog(m_pForm);
    // The nested dialog edits its own copy, so leaving it by Cancel changes nothing here.
    if (dialog.DoModal() != IDOK)
        return;
    // None of the settings made there is shown in this dialog, so the controls need no refresh.
    m_pForm->Copy(*dialog.GetEditedForm());
}
