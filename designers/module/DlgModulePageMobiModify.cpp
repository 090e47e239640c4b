/*
 * Edits one insert or update record through a raw pointer, m_pPage, which has to stay valid while
 * the page uses it. After SetPage, UpdateControls must follow before the user can edit; otherwise
 * the controls would still show the earlier record while edits went into the new one. The return
 * page combo box works by position: two functions translate between the stored name and the entry,
 * and m_returnPageRead remembers a stored name outside the list. Choosing the custom page also
 * brings up the button for its link.
 */
#include "designers/module/DlgModulePageMobiModify.h"

#include "designers/metadata/DlgCustomUrl.h"
#include "designers/module/DlgModuleUserScripts.h"
#include "designers/module/MobilePageSupport.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using namespace DevicesForm;

BEGIN_MESSAGE_MAP(CDlgModulePageMobiModify, CDataCacheDialog)
ON_EN_CHANGE(IDC_MOBILE_SAVE_CAPTION, &CDlgModulePageMobiModify::OnSaveCaptionChanged)
ON_EN_CHANGE(IDC_MOBILE_ALERT_MESSAGE, &CDlgModulePageMobiModify::OnAlertMessageChanged)
ON_BN_CLICKED(IDC_MOBILE_MODIFY_COLLAPSE, &CDlgModulePageMobiModify::OnCollapseClicked)
ON_CBN_SELCHANGE(IDC_MOBILE_COLLAPSE_FIELD, &CDlgModulePageMobiModify::OnCollapseFieldChanged)
ON_CBN_SELCHANGE(IDC_MOBILE_RETURN_PAGE, &CDlgModulePageMobiModify::OnReturnPageChanged)
ON_BN_CLICKED(IDC_MOBILE_SCRIPTS, &CDlgModulePageMobiModify::OnScripts)
ON_BN_CLICKED(IDC_MOBILE_CUSTOM_LINK, &CDlgModulePageMobiModify::OnCustomLink)
END_MESSAGE_MAP()

namespace {

// Position of the custom page in both arrays below, and the last one searched. A new entry must go
// into both arrays at the same place, and this value must follow.
constexpr int kCustomItem = 5;
const wchar_t* const kReturnPageNames[] = {L"", L"List", L"Insert", L"Update", L"Detail", L"Custom"};
const wchar_t* const kReturnPageCaptions[] = {L"默认页面", L"列表页面", L"新增页面",
                                              L"修改页面", L"详情页面", L"自定义页面"};

const DialogTemplate kTemplate{
    IDD_MODULE_PAGE_MOBILE_MODIFY,
    L"",
    390,
    300,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"保存按钮名称：", {10, 12, 60, 8}},
        {ControlClass::Edit, IDC_MOBILE_SAVE_CAPTION, L"", {72, 10, 120, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button,
         IDC_MOBILE_MODIFY_COLLAPSE,
         L"折叠不重要的字段",
         {10, 32, 100, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_MOBILE_COLLAPSE_LABEL, L"折叠位置：", {120, 33, 40, 8}},
        {ControlClass::ComboBox,
         IDC_MOBILE_COLLAPSE_FIELD,
         L"",
         {162, 31, 120, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static,
         IDC_MOBILE_COLLAPSE_NOTE,
         L"说明：选择折叠的字段代表页面上将从该之后开始折叠",
         {120, 48, 240, 8}},
        {ControlClass::Button, IDC_STATIC, L"保存后", {7, 62, 376, 58}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"跳转页面：", {15, 78, 50, 8}},
        {ControlClass::ComboBox,
         IDC_MOBILE_RETURN_PAGE,
         L"",
         {67, 76, 120, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_MOBILE_CUSTOM_LINK, L"自定义链接设置", {195, 75, 70, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"提示信息：", {15, 100, 50, 8}},
        {ControlClass::Edit, IDC_MOBILE_ALERT_MESSAGE, L"", {67, 98, 300, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_MOBILE_SCRIPTS, L"自定义脚本设置...", {10, 130, 80, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

// Compares the text exactly: "Detail" matches at position 4, while "detail" matches nothing and
// gives -1. An empty name matches position 0, the default page.
int MobileReturnPageItem(const CString& name)
{
    for (int item = 0; item <= kCustomItem; ++item) {
        if (name == kReturnPageNames[item])
            return item;
    }
    return -1;
}

// An item outside 0 to 5 gives an empty name, the same as item 0, so the result alone cannot tell
// them apart. For a stored page outside the list, the text remembered in m_returnPageRead is
// needed.
CString MobileReturnPageName(int item)
{
    return item >= 0 && item <= kCustomItem ? CString(kReturnPageNames[item]) : CString();
}

namespace {

// A caption's position is its meaning, so the combo box must not get CBS_SORT: sorted captions
// would no longer line up with kReturnPageNames.
void FillReturnPages(CComboBox& combo)
{
    combo.ResetContent();
    for (const wchar_t* caption : kReturnPageCaptions)
        combo.AddString(caption);
}

} // namespace

// Compares addresses, not contents: 2236 for the insert record and -2236 for anything else, no
// record included. With a single key the two records would share one remembered page.
int CDlgModulePageMobiModify::ReturnPageKey() const
{
    const bool insert = m_pPage && m_pPage == &*m_pForm->m_MainTable.m_MobileInsert;
    return insert ? IDC_MOBILE_RETURN_PAGE : -IDC_MOBILE_RETURN_PAGE;
}

CDlgModulePageMobiModify::CDlgModulePageMobiModify(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_PAGE_MOBILE_MODIFY.value, nullptr, form)
{
}

void CDlgModulePageMobiModify::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MOBILE_COLLAPSE_FIELD, m_comboCollapse);
    DDX_Control(dx, IDC_MOBILE_RETURN_PAGE, m_comboReturnPage);
    DDX_Text(dx, IDC_MOBILE_SAVE_CAPTION, m_strSaveCaption);
    DDX_Text(dx, IDC_MOBILE_ALERT_MESSAGE, m_strAlertMessage);
    DDX_Check(dx, IDC_MOBILE_MODIFY_COLLAPSE, m_nCollapse);
}

BOOL CDlgModulePageMobiModify::OnInitDialog()
{
    // This method only readies the lists. It reads no record, and m_bReady stays down until
    // UpdateControls has one to show.
    CDataCacheDialog::OnInitDialog();
    FillReturnPages(m_comboReturnPage);
    m_comboReturnPage.SetCurSel(0);
    FillCollapseFields(m_comboCollapse, m_pForm->m_MainTable);
    EnableTabTexture(this);
    return TRUE;
}

void CDlgModulePageMobiModify::UpdateControls()
{
    if (!GetSafeHwnd() || !m_pPage)
        return;
    // Keeps change notices raised during the fill from writing half-filled controls into the
    // record.
    m_bReady = false;
    FillCollapseFields(m_comboCollapse, m_pForm->m_MainTable);
    m_strSaveCaption = m_pPage->m_strSaveCaption;
    m_strAlertMessage = m_pPage->m_strAlertMessage;
    // Filled anew: the entry of another record's stored page goes.
    FillReturnPages(m_comboReturnPage);
    const int item = m_returnPageRead.ShowStored(m_comboReturnPage, ReturnPageKey(), m_pPage->m_strReturnPage,
                                                 [](const CString& name) { return MobileReturnPageItem(name); });
    GetDlgItem(IDC_MOBILE_CUSTOM_LINK)->ShowWindow(item == kCustomItem ? SW_SHOW : SW_HIDE);
    m_nCollapse = m_pPage->m_bCollapseLast ? 1 : 0;
    ShowCollapseControls(*this, m_pPage->m_bCollapseLast);
    SelectCollapseField(m_comboCollapse, m_pPage->m_nCollapsePosition);
    UpdateData(FALSE);
    m_bReady = true;
}

bool CDlgModulePageMobiModify::TakeEdit()
{
    if (!m_bReady || !m_pPage)
        return false;
    MarkModified(TRUE, TRUE);
    return true;
}

void CDlgModulePageMobiModify::OnSaveCaptionChanged()
{
    if (TakeEdit())
        m_pPage->m_strSaveCaption = m_strSaveCaption;
}

void CDlgModulePageMobiModify::OnAlertMessageChanged()
{
    if (TakeEdit())
        m_pPage->m_strAlertMessage = m_strAlertMessage;
}

void CDlgModulePageMobiModify::OnCollapseClicked()
{
    if (!TakeEdit())
        return;
    m_pPage->m_bCollapseLast = m_nCollapse != 0;
    ShowCollapseControls(*this, m_pPage->m_bCollapseLast);
}

void CDlgModulePageMobiModify::OnCollapseFieldChanged()
{
    if (TakeEdit())
        m_pPage->m_nCollapsePosition = SelectedCollapseField(m_comboCollapse);
}

void CDlgModulePageMobiModify::OnReturnPageChanged()
{
    if (!TakeEdit())
        return;
    const int item = m_comboReturnPage.GetCurSel();
    // Choosing the detail page gives item 4 and the name "Detail". Picked gets both along with the
    // key, so that the entry of an unlisted page can return its stored text.
    m_pPage->SetReturnPage(m_returnPageRead.Picked(ReturnPageKey(), item, MobileReturnPageName(item)));
    GetDlgItem(IDC_MOBILE_CUSTOM_LINK)->ShowWindow(item == kCustomItem ? SW_SHOW : SW_HIDE);
}

void CDlgModulePageMobiModify::OnScripts()
{
    // Checked here because this handler does not go through TakeEdit and would otherwise
    // dereference a null record.
    if (!m_pPage)
        return;
    MarkModified(TRUE, TRUE);
    CDlgModuleUserScripts::Edit(this, m_pForm, m_pPage->m_vecScripts);
}

void CDlgModulePageMobiModify::OnCustomLink()
{
    if (!m_pPage)
        return;
    // The link dialog works on its own m_setting. The record is written, and the document marked,
    // only after OK.
    CDlgCustomUrl link(this, m_pForm);
    link.SetCustomOnly();
    link.m_setting.m_nLinkKind = LinkToCustomUrl;
    link.m_setting.m_bEnabled = true;
    link.m_setting.m_Content = m_pPage->m_CustomReturnUrl;
    if (link.DoModal() != IDOK)
        return;
    m_pPage->m_CustomReturnUrl = link.m_setting.m_Content;
    MarkModified(TRUE, TRUE);
}
