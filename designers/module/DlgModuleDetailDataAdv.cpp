/*
 * Edits the filter, the sort clause and the audit-field flag of the current detail table in a
 * dialog of its own. UpdateControls loads the table's values into the members and the controls,
 * and OnOK writes them back. The formula button hands the filter text to an expression editor and
 * is enabled only while expression parsing is checked. The reset button writes the defaults
 * straight into the dialog's private form, so they too reach the caller only after OK.
 */
#include "designers/module/DlgModuleDetailDataAdv.h"

#include "frame/DlgDataControlJUEL.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

// Control ids need to be unique only within one dialog: 2213 and 2214 also occur on the
// detail-table page, for other controls.
enum : int {
    IDC_RESET = 2007,
    IDC_FORMULA = 2008,
    IDC_NEED_PARSE = 2009,
    IDC_SQL_INJECT = 2010,
    IDC_FILTER = 2213,
    IDC_ORDER_BY = 2214,
    IDC_AUTO_TRACK = 2216,
};

constexpr int kModuleDocument = 1;
constexpr int kMainTableFields = -1;
// ES_WANTRETURN lets Enter start a new line in the filter and sort edits; without it Enter would
// press the default OK button and close the dialog.
constexpr DWORD kMultiLine = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(CDlgModuleDetailDataAdv::IDD),
    L"高级设置",
    301,
    219,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"过滤条件:", {10, 12, 50, 8}},
        {ControlClass::Edit, IDC_FILTER, L"", {62, 10, 229, 60}, kMultiLine},
        {ControlClass::Button, IDC_FORMULA, L"公式...", {62, 74, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_NEED_PARSE, L"表达式解析", {120, 76, 70, 10}, kCheck},
        {ControlClass::Button, IDC_SQL_INJECT, L"防止SQL注入", {196, 76, 80, 10}, kCheck},
        {ControlClass::Static, IDC_STATIC, L"排序方式:", {10, 98, 50, 8}},
        {ControlClass::Edit, IDC_ORDER_BY, L"", {62, 96, 229, 56}, kMultiLine},
        {ControlClass::Button,
         IDC_AUTO_TRACK,
         L"新建和修改时，自动更新CreateId、CreateDate、UpdateId、UpdateDate四个字段",
         {62, 158, 229, 18},
         kCheck | BS_MULTILINE},
        {ControlClass::Button, IDC_RESET, L"重置默认", {10, 198, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {187, 198, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {241, 198, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

// The other two check boxes need no handler, as nothing on the dialog depends on them; their state
// is read on OK.
BEGIN_MESSAGE_MAP(CDlgModuleDetailDataAdv, CDataCacheDialog)
ON_BN_CLICKED(IDC_NEED_PARSE, &CDlgModuleDetailDataAdv::OnNeedParse)
ON_BN_CLICKED(IDC_FORMULA, &CDlgModuleDetailDataAdv::OnFormula)
ON_BN_CLICKED(IDC_RESET, &CDlgModuleDetailDataAdv::OnResetDefault)
END_MESSAGE_MAP()

CDlgModuleDetailDataAdv::CDlgModuleDetailDataAdv(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, nullptr, form, true)
{
}

CDlgModuleDetailDataAdv::~CDlgModuleDetailDataAdv() = default;

DevicesForm::CTableDetail& CDlgModuleDetailDataAdv::Table()
{
    return m_pForm->GetCurrentDetailTable();
}

void CDlgModuleDetailDataAdv::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FILTER, m_FilterEdit);
    DDX_Control(dx, IDC_ORDER_BY, m_OrderEdit);
    DDX_Text(dx, IDC_FILTER, m_strFilter);
    DDX_Text(dx, IDC_ORDER_BY, m_strOrderBy);
    DDX_Check(dx, IDC_NEED_PARSE, m_nNeedParse);
    DDX_Check(dx, IDC_SQL_INJECT, m_nSqlInject);
    DDX_Check(dx, IDC_AUTO_TRACK, m_nAutoTrackField);
}

BOOL CDlgModuleDetailDataAdv::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    UpdateControls();
    // The hint texts need both edits attached to their windows, so they are set after the base
    // class's initialization.
    m_FilterEdit.SetCueText(LoadResString(IDS_FILTER_CUE));
    m_OrderEdit.SetCueText(LoadResString(IDS_ORDER_BY_CUE));
    // Hidden for other kinds, the box still takes part in the data
    // exchange: OK writes the stored flag back unchanged.
    GetDlgItem(IDC_AUTO_TRACK)->ShowWindow(m_pForm->m_nFormKind == DevicesForm::FormMasterDetail ? SW_SHOW : SW_HIDE);
    // Must follow UpdateControls, which loads m_nNeedParse; before that the member still has its
    // initial 0 and the button would be disabled whatever the table says.
    EnableFormula();
    return TRUE;
}

void CDlgModuleDetailDataAdv::UpdateControls()
{
    const DevicesForm::CTableDetail& table = Table();
    m_nAutoTrackField = table.m_bAutoTrackField ? 1 : 0;
    m_strFilter = table.m_FilterSql.Text;
    m_nNeedParse = table.m_FilterSql.NeedParse ? 1 : 0;
    m_nSqlInject = table.m_FilterSql.SQLInject ? 1 : 0;
    m_strOrderBy = table.GetOrderBy();
    UpdateData(FALSE);
}

void CDlgModuleDetailDataAdv::EnableFormula()
{
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_nNeedParse != 0);
}

void CDlgModuleDetailDataAdv::OnNeedParse()
{
    // The click has changed only the box itself, so the member has to be fetched before
    // EnableFormula tests it.
    UpdateData(TRUE);
    EnableFormula();
}

void CDlgModuleDetailDataAdv::OnFormula()
{
    // The editor opens on what the filter box shows, and only its OK puts
    // a text back into the box.
    UpdateData(TRUE);
    CDlgDataControlJUEL editor(m_pForm, nullptr, nullptr, this);
    editor.SetDocumentKind(kModuleDocument);
    editor.m_nDocumentKind = kModuleDocument;
    editor.m_nTableIndex = kMainTableFields;
    editor.m_bShowContext = false;
    editor.m_strExpression = m_strFilter;
    if (editor.DoModal() != IDOK)
        return;
    m_strFilter = editor.m_strExpression;
    // This writes every exchanged control, not just the filter. The UpdateData(TRUE) at the start
    // has already saved an unfinished sort clause and the check boxes into the members, so they
    // come back unchanged.
    UpdateData(FALSE);
}

// Changes the table at once instead of waiting for OK, yet Cancel still undoes it because the
// table belongs to the private copy. The audit flag is cleared even when its box is hidden.
void CDlgModuleDetailDataAdv::OnResetDefault()
{
    DevicesForm::CTableDetail& table = Table();
    table.m_bAutoTrackField = false;
    table.m_FilterSql.Text.Empty();
    table.m_FilterSql.NeedParse = false;
    table.m_FilterSql.SQLInject = true;
    table.SetOrderBy(CString());
    UpdateControls();
    // Parsing is now off, and setting the box from code sends no click, so the formula button has
    // to be disabled here.
    EnableFormula();
}

void CDlgModuleDetailDataAdv::OnOK()
{
    UpdateData(TRUE);
    DevicesForm::CTableDetail& table = Table();
    table.m_bAutoTrackField = m_nAutoTrackField != 0;
    table.m_FilterSql.Text = m_strFilter;
    table.m_FilterSql.NeedParse = m_nNeedParse != 0;
    table.m_FilterSql.SQLInject = m_nSqlInject != 0;
    table.SetOrderBy(m_strOrderBy);
    // Comes after the last write: this result makes DoModal return IDOK, on which the caller's
    // RunOnCopy takes the edited form over.
    EndDialog(IDOK);
}
