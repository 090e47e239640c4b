/*
 * Keeps the controls of the mobile list tab and the main table's mobile list record in step.
 * LoadPage copies the record into the controls. Edits go the other way at once: a handler calls
 * TakeEdit, which marks the document and reads the controls, then stores its own value in the
 * record. m_bReady is down while controls are being filled, so that filling is not taken for an
 * edit. The template wizard and the other settings run as modal dialogs, whose edited form is
 * copied over this one only after OK.
 */
#include "designers/module/DlgModulePageMobi.h"

#include "designers/module/DlgModulePageMobiOther.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;

BEGIN_MESSAGE_MAP(CDlgModulePageMobi, CDataCacheDialog)
ON_EN_CHANGE(IDC_MOBILE_LIST_ROW_LAYOUT, &CDlgModulePageMobi::OnRowLayoutChanged)
ON_BN_CLICKED(IDC_MOBILE_LIST_ALLOW_DELETE, &CDlgModulePageMobi::OnAllowDeleteClicked)
ON_BN_CLICKED(IDC_MOBILE_LIST_QUERY_DEFAULTS, &CDlgModulePageMobi::OnQueryDefaultsClicked)
ON_BN_CLICKED(IDC_MOBILE_LIST_AUTO_QUERY, &CDlgModulePageMobi::OnAutoQueryClicked)
ON_BN_CLICKED(IDC_MOBILE_LIST_TEMPLATE, &CDlgModulePageMobi::OnTemplateWizard)
ON_BN_CLICKED(IDC_MOBILE_LIST_OTHER, &CDlgModulePageMobi::OnOtherSettings)
END_MESSAGE_MAP()

namespace {

constexpr const wchar_t* kNoFields = L"获取字段失败，请重新设置。";

const DialogTemplate kTemplate{
    IDD_MODULE_PAGE_MOBILE_LIST,
    L"",
    390,
    300,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"明细行布局：", {10, 10, 60, 8}},
        {ControlClass::Edit,
         IDC_MOBILE_LIST_ROW_LAYOUT,
         L"",
         {10, 22, 370, 150},
         WS_BORDER | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_MOBILE_LIST_TEMPLATE, L"模板向导...", {10, 178, 60, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_MOBILE_LIST_OTHER, L"其他设置...", {76, 178, 60, 14}, WS_TABSTOP},
        {ControlClass::Button,
         IDC_MOBILE_LIST_ALLOW_DELETE,
         L"允许删除",
         {10, 200, 100, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button,
         IDC_MOBILE_LIST_QUERY_DEFAULTS,
         L"将查询条件的值作为新增页面对应字段的默认值",
         {10, 216, 250, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button,
         IDC_MOBILE_LIST_AUTO_QUERY,
         L"首次进入页面时自动调用查询功能",
         {10, 232, 250, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Edit, IDC_MOBILE_LIST_NO_DATA, L"", {10, 250, 100, 14}, WS_BORDER | WS_HIDDEN},
    }};
// Has to stay below kTemplate: objects in one source file are initialised in the order they are
// defined, and this one is given the finished template.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

// Reads the desktop list, not the mobile one, and needs both conditions: an enabled Delete
// operator together with ListNoOperations still gives false.
bool MobileListMayDelete(const CTable& table)
{
    return table.m_PcList->m_DeleteOperator.m_bEnabled && table.m_PcList->m_nOperatorsKind != ListNoOperations;
}

CDlgModulePageMobi::CDlgModulePageMobi(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_PAGE_MOBILE_LIST.value, nullptr, form)
{
}

void CDlgModulePageMobi::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MOBILE_LIST_ROW_LAYOUT, m_editRowLayout);
    DDX_Text(dx, IDC_MOBILE_LIST_ROW_LAYOUT, m_strRowLayout);
    DDX_Text(dx, IDC_MOBILE_LIST_NO_DATA, m_strNoData);
    DDX_Check(dx, IDC_MOBILE_LIST_ALLOW_DELETE, m_nAllowDelete);
    DDX_Check(dx, IDC_MOBILE_LIST_QUERY_DEFAULTS, m_nQueryDefaults);
    DDX_Check(dx, IDC_MOBILE_LIST_AUTO_QUERY, m_nAutoQuery);
}

BOOL CDlgModulePageMobi::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_strNoData = L"无数据";
    UpdateData(FALSE);
    LoadPage();
    m_editRowLayout.SetCueText(LoadResString(IDS_ROW_LAYOUT_CUE));
    EnableTabTexture(this);
    return TRUE;
}

void CDlgModulePageMobi::LoadPage()
{
    // Without a window there is nothing to fill, and nothing is lost: OnInitDialog loads the page
    // once the window exists.
    if (!GetSafeHwnd())
        return;
    m_bReady = false;
    CTable& table = m_pForm->m_MainTable;
    CPageList& page = Page();
    const bool mayDelete = MobileListMayDelete(table);
    GetDlgItem(IDC_MOBILE_LIST_ALLOW_DELETE)->EnableWindow(mayDelete);
    // Without a desktop delete the box shows off; the stored flag stays
    // (the desktop page clears it when the user takes the delete away).
    m_strNoData = page.GetNoDataCaption();
    // With m_bSingleDelete set but no desktop delete this gives 0. That 0 does not reach the
    // record: the box is disabled, and the handlers of the other controls store only their own
    // field.
    m_nAllowDelete = mayDelete && page.m_bSingleDelete ? 1 : 0;
    m_strRowLayout = page.m_strRowLayout;
    m_nQueryDefaults = page.m_bAutoInsertQueryCondition ? 1 : 0;
    m_nAutoQuery = page.m_bAutoQuery ? 1 : 0;
    UpdateData(FALSE);
    // On a view model form both boxes are hidden, not cleared, so their stored flags stay as they
    // are.
    const bool viewModel = m_pForm->m_nFormKind == FormViewModel;
    GetDlgItem(IDC_MOBILE_LIST_QUERY_DEFAULTS)->ShowWindow(viewModel ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_MOBILE_LIST_ALLOW_DELETE)->ShowWindow(viewModel ? SW_HIDE : SW_SHOW);
    m_bReady = true;
}

// Must come before a handler uses its member: until MarkModified has read the controls,
// m_nAllowDelete and the others hold the values of the last exchange.
bool CDlgModulePageMobi::TakeEdit()
{
    if (!m_bReady)
        return false;
    MarkModified(TRUE, TRUE);
    return true;
}

void CDlgModulePageMobi::OnRowLayoutChanged()
{
    if (TakeEdit())
        Page().SetRowLayout(m_strRowLayout);
}

void CDlgModulePageMobi::OnAllowDeleteClicked()
{
    if (TakeEdit())
        Page().m_bSingleDelete = m_nAllowDelete != 0;
}

void CDlgModulePageMobi::OnQueryDefaultsClicked()
{
    if (TakeEdit())
        Page().m_bAutoInsertQueryCondition = m_nQueryDefaults != 0;
}

void CDlgModulePageMobi::OnAutoQueryClicked()
{
    if (TakeEdit())
        Page().m_bAutoQuery = m_nAutoQuery != 0;
}

void CDlgModulePageMobi::OnTemplateWizard()
{
    // Refers into the form itself, so it is used only before Copy below replaces the form's
    // content.
    const CTableMeta& meta = m_pForm->m_MainTable.m_Meta;
    if (meta.m_strName.IsEmpty()) {
        SystemMessageBox(this, LoadResString(IDS_SELECT_METADATA_FIRST), MB_ICONERROR);
        return;
    }
    if (meta.m_vecFields.empty()) {
        SystemMessageBox(this, kNoFields, MB_ICONERROR);
        return;
    }
    CDlgModuleTemplateSel wizard(this, m_pForm);
    wizard.SetFieldLists(meta.m_DisplayNames, meta.m_NickNames);
    if (wizard.DoModal() != IDOK)
        return;
    // Without a template (a folder chosen, or no configuration) there is no
    // row to put in place of the one the page has.
    const CString html = wizard.GetHtml();
    if (html.IsEmpty())
        return;
    // Reads the controls as well, so m_strRowLayout takes the old text here. It has to come before
    // html is assigned, or the old text would replace it again.
    MarkModified(TRUE, TRUE);
    m_pForm->Copy(*wizard.GetEditedForm());
    m_bReady = false;
    m_strRowLayout = html;
    m_editRowLayout.SetWindowText(html);
    Page().SetRowLayout(html);
    m_bReady = true;
}

void CDlgModulePageMobi::OnOtherSettings()
{
    CDlgModulePageMobiOther other(this, m_pForm);
    if (other.DoModal() != IDOK)
        return;
    m_pForm->Copy(*other.GetEditedForm());
    // FALSE, unlike in TakeEdit: the controls still show what was there before the copy, and
    // LoadPage refills them from the new record.
    MarkModified(FALSE, TRUE);
    LoadPage();
}
