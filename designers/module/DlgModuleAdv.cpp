/*
 * Edits the main table's paging, filter, sort order, audit switch and forbidden pages through
 * plain members that DoDataExchange moves to and from the controls. OnInitDialog copies the table
 * into those members and shows them; the click handlers read the controls back before acting on
 * them, except the reset, which overwrites them. No handler here assigns to the table before OnOK,
 * and OnOK does so only after both of its checks have passed. The page size takes a path of its
 * own, as text in the spin's buddy edit.
 */
#include "designers/module/DlgModuleAdv.h"

#include "designers/module/DataSourceEdits.h"
#include "designers/module/OperatorRules.h"
#include "frame/DlgDataControlJUEL.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_FORMULA = 2008,
    IDC_NEED_PARSE = 2009,
    IDC_SQL_INJECT = 2010,
    IDC_RESET = 2007,
    IDC_PAGE_SIZE_SPIN = 2211,
    IDC_PAGE_SIZE = 2212,
    IDC_FILTER = 2213,
    IDC_ORDER_BY = 2214,
    IDC_SORT_QUERY = 2215,
    IDC_AUTO_TRACK = 2216,
    IDC_FORBID_INSERT = 2011,
    IDC_FORBID_UPDATE = 2012,
    IDC_FORBID_DETAIL = 2013,
    IDC_FORBID_LIST = 2014,
    IDC_FORBID_DELETE = 2015,
};

constexpr int kDefaultPageSize = 10;
constexpr int kModuleDocument = 1;
constexpr DWORD kMultiLine = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// The sort-query box and the five forbid boxes are created hidden but stay bound to members, so
// their values still pass through the dialog. The sort-query box starts at the same point as the
// audit box, (62, 152), so showing it as placed would make the two overlap.
const DialogTemplate kTemplate{
    DialogId(CDlgModuleAdv::IDD),
    L"高级设置",
    301,
    210,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"每页行数:", {10, 12, 50, 8}},
        {ControlClass::Edit, IDC_PAGE_SIZE, L"", {62, 10, 50, 14}, ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {ControlClass::UpDown,
         IDC_PAGE_SIZE_SPIN,
         L"",
         {112, 10, 10, 14},
         UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS},
        {ControlClass::Static, IDC_STATIC, L"过滤条件:", {10, 32, 50, 8}},
        {ControlClass::Edit, IDC_FILTER, L"", {62, 30, 229, 50}, kMultiLine},
        {ControlClass::Button, IDC_FORMULA, L"公式...", {62, 84, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_NEED_PARSE, L"表达式解析", {120, 86, 70, 10}, kCheck},
        {ControlClass::Button, IDC_SQL_INJECT, L"防止SQL注入", {196, 86, 80, 10}, kCheck},
        {ControlClass::Static, IDC_STATIC, L"排序方式:", {10, 106, 50, 8}},
        {ControlClass::Edit, IDC_ORDER_BY, L"", {62, 104, 229, 44}, kMultiLine},
        {ControlClass::Button,
         IDC_AUTO_TRACK,
         L"新建和修改时，自动更新CreateId、CreateDate、UpdateId、UpdateDate四个字段",
         {62, 152, 229, 18},
         kCheck | BS_MULTILINE},
        {ControlClass::Button, IDC_SORT_QUERY, L"查询结果排序", {62, 152, 80, 10}, kCheck | WS_HIDDEN},
        {ControlClass::Static, IDC_STATIC, L"禁止页面:", {10, 174, 50, 8}, WS_HIDDEN},
        {ControlClass::Button, IDC_FORBID_INSERT, L"新增", {62, 174, 40, 10}, kCheck | WS_HIDDEN},
        {ControlClass::Button, IDC_FORBID_UPDATE, L"修改", {104, 174, 40, 10}, kCheck | WS_HIDDEN},
        {ControlClass::Button, IDC_FORBID_DETAIL, L"详情", {146, 174, 40, 10}, kCheck | WS_HIDDEN},
        {ControlClass::Button, IDC_FORBID_LIST, L"列表", {188, 174, 40, 10}, kCheck | WS_HIDDEN},
        {ControlClass::Button, IDC_FORBID_DELETE, L"删除", {230, 174, 40, 10}, kCheck | WS_HIDDEN},
        {ControlClass::Button, IDC_RESET, L"重置默认", {10, 189, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {187, 189, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {241, 189, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleAdv, CDataCacheDialog)
ON_BN_CLICKED(IDC_NEED_PARSE, &CDlgModuleAdv::OnNeedParseClicked)
ON_BN_CLICKED(IDC_SQL_INJECT, &CDlgModuleAdv::OnSqlInjectClicked)
ON_BN_CLICKED(IDC_FORMULA, &CDlgModuleAdv::OnFormula)
ON_BN_CLICKED(IDC_RESET, &CDlgModuleAdv::OnResetDefaults)
END_MESSAGE_MAP()

CDlgModuleAdv::CDlgModuleAdv(CWnd* parent, DevicesForm::CDevicesForm* form) : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgModuleAdv::~CDlgModuleAdv() = default;

void CDlgModuleAdv::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    // The page size has no DDX_Text line: UpdateData neither reads nor writes its edit, which the
    // spin fills as its buddy and OnOK reads as text.
    DDX_Control(dx, IDC_PAGE_SIZE_SPIN, m_spinPageSize);
    DDX_Control(dx, IDC_FILTER, m_editFilter);
    DDX_Control(dx, IDC_ORDER_BY, m_editOrderBy);
    DDX_Text(dx, IDC_FILTER, m_strFilter);
    DDX_Text(dx, IDC_ORDER_BY, m_strOrderBy);
    DDX_Check(dx, IDC_NEED_PARSE, m_nNeedParse);
    DDX_Check(dx, IDC_SQL_INJECT, m_nSqlInject);
    // The hidden boxes must stay in the exchange, since UpdateData(TRUE) reads these members back
    // from them before OnOK writes the table.
    DDX_Check(dx, IDC_SORT_QUERY, m_nSortQuery);
    DDX_Check(dx, IDC_AUTO_TRACK, m_nAutoTrack);
    DDX_Check(dx, IDC_FORBID_INSERT, m_nInsert);
    DDX_Check(dx, IDC_FORBID_UPDATE, m_nUpdate);
    DDX_Check(dx, IDC_FORBID_DETAIL, m_nDetail);
    DDX_Check(dx, IDC_FORBID_LIST, m_nList);
    DDX_Check(dx, IDC_FORBID_DELETE, m_nDelete);
}

BOOL CDlgModuleAdv::OnInitDialog()
{
    // Comes first because the base's initial exchange attaches the spin and the two edits used
    // right below.
    CDataCacheDialog::OnInitDialog();
    m_editFilter.SetCueText(LoadResString(IDS_FILTER_CUE));
    m_editOrderBy.SetCueText(LoadResString(IDS_ORDER_BY_CUE));
    // The template gives the spin no automatic buddy, so the edit is tied to it here. From then on
    // each SetPos32 also writes the number into the edit.
    m_spinPageSize.SetBuddy(GetDlgItem(IDC_PAGE_SIZE));
    m_spinPageSize.SetRange32(1, 1000);
    m_spinPageSize.SetPos32(kDefaultPageSize);
    const DevicesForm::CTable& table = m_pForm->m_MainTable;
    // The view model has no insert or update pages to track.
    if (m_pForm->m_nFormKind == DevicesForm::FormViewModel)
        GetDlgItem(IDC_AUTO_TRACK)->ShowWindow(SW_HIDE);
    m_nNeedParse = table.m_FilterSql.NeedParse ? 1 : 0;
    m_nSqlInject = table.m_FilterSql.SQLInject ? 1 : 0;
    // Only the low 16 bits reach the spin, as a signed number, and the spin holds it within 1 to
    // 1000. A stored 40000 turns into -25536 and ends at 1; the text set below replaces what this
    // writes into the edit.
    m_spinPageSize.SetPos32(static_cast<short>(table.m_nPageSize & 0xFFFF));
    m_strFilter = table.m_FilterSql.Text;
    m_strOrderBy = table.GetOrderBy();
    m_nSortQuery = table.m_bSortQuery ? 1 : 0;
    m_nAutoTrack = table.m_bAutoTrackField ? 1 : 0;
    const ForbiddenPages pages = ForbiddenPagesFromText(table.GetDisablePage());
    m_nInsert = pages.insert;
    m_nUpdate = pages.update;
    m_nDetail = pages.detail;
    m_nList = pages.list;
    m_nDelete = pages.del;
    EnableFormula();
    UpdateData(FALSE);
    // The box shows the stored number, also one the spin cannot reach.
    m_strShownPageSize.Format(L"%u", static_cast<unsigned>(table.m_nPageSize));
    // Must follow the last SetPos32, which would overwrite the text. With 5000 stored, the spin
    // stands at 1000 while the edit and m_strShownPageSize both read 5000.
    GetDlgItem(IDC_PAGE_SIZE)->SetWindowText(m_strShownPageSize);
    return TRUE;
}

// Reads the member and not the check box, so callers must bring m_nNeedParse up to date first.
void CDlgModuleAdv::EnableFormula()
{
    GetDlgItem(IDC_FORMULA)->EnableWindow(m_nNeedParse != 0);
}

void CDlgModuleAdv::OnNeedParseClicked()
{
    UpdateData(TRUE);
    EnableFormula();
}

void CDlgModuleAdv::OnSqlInjectClicked()
{
    UpdateData(TRUE);
}

// Reading the controls first gives the editor the filter as typed so far, and keeps the closing
// UpdateData(FALSE) from putting old values over other unsaved edits. Leaving the editor without
// OK changes nothing in this dialog.
void CDlgModuleAdv::OnFormula()
{
    UpdateData(TRUE);
    CDlgDataControlJUEL editor(m_pForm, nullptr, nullptr, this);
    editor.SetDocumentKind(kModuleDocument);
    editor.m_nDocumentKind = kModuleDocument;
    editor.m_nTableIndex = -1;
    editor.m_bShowContext = false;
    editor.m_strExpression = m_strFilter;
    if (editor.DoModal() != IDOK)
        return;
    m_strFilter = editor.m_strExpression;
    UpdateData(FALSE);
}

// Resets only the dialog; the table keeps its values until OK. The hidden forbid boxes are cleared
// too, so a reset followed by OK asks for all five pages to be allowed.
void CDlgModuleAdv::OnResetDefaults()
{
    // Writes 10 into the edit through the buddy. With 25 stored, OnOK then sees "10" against "25"
    // and takes the new size.
    m_spinPageSize.SetPos32(kDefaultPageSize);
    m_strFilter.Empty();
    m_strOrderBy.Empty();
    m_nSortQuery = 1;
    m_nAutoTrack = 0;
    m_nInsert = m_nUpdate = m_nDetail = m_nList = m_nDelete = 0;
    m_nNeedParse = 0;
    m_nSqlInject = 1;
    EnableFormula();
    UpdateData(FALSE);
}

void CDlgModuleAdv::OnOK()
{
    UpdateData(TRUE);
    // A page size left as shown keeps the stored number and is not checked.
    const CString typedPageSize = GetDlgItem(IDC_PAGE_SIZE)->GetWindowText();
    // Compares text, not numbers. A stored 5000 left alone skips ParsePageSize and is kept, while
    // typing 5001 sends it through the check; "010" over a stored 10 also counts as a change.
    const bool pageSizeChanged = typedPageSize != m_strShownPageSize;
    int pageSize = m_pForm->m_MainTable.m_nPageSize;
    if (pageSizeChanged && !ParsePageSize(typedPageSize, pageSize)) {
        SystemMessageBox(this, L"请输入一个1至1000之间的整数", MB_OK);
        return;
    }
    DevicesForm::CTable& table = m_pForm->m_MainTable;
    // The values are matched by position, so their order must follow that of ForbiddenPages.
    const ForbiddenPages pages{m_nInsert != 0, m_nUpdate != 0, m_nDetail != 0, m_nList != 0, m_nDelete != 0};
    // Asked before the first assignment below, so a refusal leaves the dialog open with no setting
    // half written.
    const CString refused = CheckForbiddenOperations(table, pages);
    if (!refused.IsEmpty()) {
        SystemMessageBox(this, refused, MB_OK | MB_ICONWARNING);
        return;
    }
    table.m_nPageSize = pageSize;
    table.m_FilterSql.Text = m_strFilter;
    table.m_FilterSql.NeedParse = m_nNeedParse != 0;
    table.m_FilterSql.SQLInject = m_nSqlInject != 0;
    table.SetOrderBy(m_strOrderBy);
    table.m_bSortQuery = m_nSortQuery != 0;
    table.m_bAutoTrackField = m_nAutoTrack != 0;
    SetForbiddenPages(table, pages, true);
    EndDialog(IDOK);
}
