/*
 * Runs the dialog of advanced upload settings for the current field of the form. OnInitDialog
 * picks the controls that suit the field's storage: the path for disk, otherwise the file name and
 * browser cache options. UpdateControls then fills all of them, hidden or not. From there a click
 * or a typed path goes straight into the field, without waiting for the OK button.
 */
#include "designers/metadata/DlgDataXmlControlUploadA.h"

#include "designers/metadata/FieldControlEdits.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

enum : int {
    IDC_READ_ONLY = 2069,
    IDC_SHOW_FILE_NAME = 2101,
    IDC_BROWSER_CACHE = 2102,
    IDC_PATH_LABEL = 2106,
    IDC_UPLOAD_PATH = 2104,
};
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// The path row and the two check boxes lie over each other inside the group, so only one of these
// sets may be visible. ES_WANTRETURN makes Enter start a new line in the path box instead of
// pressing the default button.
const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlControlUploadA::IDD),
    L"控件高级设置",
    250,
    110,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_READ_ONLY, L"只读", {10, 8, 60, 10}, kCheck},
        {ControlClass::Button, IDC_STATIC, L"其他设置", {7, 24, 236, 60}, BS_GROUPBOX},
        {ControlClass::Button, IDC_SHOW_FILE_NAME, L"下载时显示数据库表中对应的文件名", {14, 38, 200, 10}, kCheck},
        {ControlClass::Button, IDC_BROWSER_CACHE, L"缓存到浏览器", {14, 54, 100, 10}, kCheck},
        {ControlClass::Static, IDC_PATH_LABEL, L"存放路径:", {14, 40, 40, 8}},
        {ControlClass::Edit,
         IDC_UPLOAD_PATH,
         L"",
         {56, 38, 180, 40},
         WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL},
        {ControlClass::Button, IDOK, L"确定", {139, 90, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {193, 90, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlControlUploadA, CDataCacheDialog)
ON_BN_CLICKED(IDC_READ_ONLY, &CDlgDataXmlControlUploadA::OnFlagClicked)
ON_BN_CLICKED(IDC_SHOW_FILE_NAME, &CDlgDataXmlControlUploadA::OnFlagClicked)
ON_BN_CLICKED(IDC_BROWSER_CACHE, &CDlgDataXmlControlUploadA::OnFlagClicked)
ON_EN_CHANGE(IDC_UPLOAD_PATH, &CDlgDataXmlControlUploadA::OnPathChanged)
END_MESSAGE_MAP()

CDlgDataXmlControlUploadA::CDlgDataXmlControlUploadA(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, form != nullptr)
{
}

CDlgDataXmlControlUploadA::~CDlgDataXmlControlUploadA() = default;

void CDlgDataXmlControlUploadA::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_READ_ONLY, m_bReadOnly);
    DDX_Check(dx, IDC_SHOW_FILE_NAME, m_bShowFileName);
    DDX_Check(dx, IDC_BROWSER_CACHE, m_bBrowserCache);
    DDX_Text(dx, IDC_UPLOAD_PATH, m_strUploadPath);
}

BOOL CDlgDataXmlControlUploadA::OnInitDialog()
{
    // Raised before the base class sets the dialog up, so that notices during creation are not
    // taken for typing. UpdateControls lowers it once the field's values are shown.
    m_bUpdating = true;
    CDataCacheDialog::OnInitDialog();
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    const bool disk = field && field->UploadToDisk;
    for (int id : {IDC_PATH_LABEL, IDC_UPLOAD_PATH})
        GetDlgItem(id)->ShowWindow(disk ? SW_SHOW : SW_HIDE);
    for (int id : {IDC_SHOW_FILE_NAME, IDC_BROWSER_CACHE})
        GetDlgItem(id)->ShowWindow(disk ? SW_HIDE : SW_SHOW);
    UpdateControls();
    return TRUE;
}

void CDlgDataXmlControlUploadA::UpdateControls()
{
    const DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    // Hidden controls get the field's values too. OnFlagClicked depends on this, because it writes
    // back all three flags whichever one was clicked.
    m_strUploadPath = field->UploadPath;
    m_bReadOnly = field->ReadOnly ? 1 : 0;
    m_bShowFileName = field->ShowFileName ? 1 : 0;
    m_bBrowserCache = field->BrowserCache ? 1 : 0;
    m_bUpdating = true;
    UpdateData(FALSE);
    m_bUpdating = false;
}

void CDlgDataXmlControlUploadA::OnFlagClicked()
{
    // No test of m_bUpdating is needed here, as setting a check mark from code raises no click
    // notice. With a disk field, clicking "只读" also writes the two hidden flags, but with the
    // values they were loaded with.
    UpdateData(TRUE);
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (!field)
        return;
    field->ReadOnly = m_bReadOnly != 0;
    field->ShowFileName = m_bShowFileName != 0;
    field->BrowserCache = m_bBrowserCache != 0;
}

void CDlgDataXmlControlUploadA::OnPathChanged()
{
    DevicesForm::CFieldItem* field = CurrentFieldOf(m_pForm);
    if (m_bUpdating || !field)
        return;
    UpdateData(TRUE);
    // VirtualPath is derived from the path, so both are written at each change and one never lags
    // behind the other. Code that sets UploadPath elsewhere has to keep this pair together as
    // well.
    field->UploadPath = m_strUploadPath;
    field->VirtualPath = UploadVirtualPath(m_strUploadPath);
}
