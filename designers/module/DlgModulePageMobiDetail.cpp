/*
 * Shows and stores the display options of the mobile detail page. LoadPage reads the record into
 * the controls; a click or a choice then runs TakeEdit, which reads the controls back, and stores
 * that one value. m_bReady is raised only once the controls are filled, and TakeEdit refuses edits
 * until then. The scripts take another way: the record's own list is handed to a separate editor.
 */
#include "designers/module/DlgModulePageMobiDetail.h"

#include "designers/module/DlgModulePageMobiModify.h"
#include "designers/module/DlgModuleUserScripts.h"
#include "designers/module/MobilePageSupport.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

BEGIN_MESSAGE_MAP(CDlgModulePageMobiDetail, CDataCacheDialog)
ON_BN_CLICKED(IDC_MOBILE_DETAIL_IGNORE_EMPTY, &CDlgModulePageMobiDetail::OnIgnoreEmptyClicked)
ON_BN_CLICKED(IDC_MOBILE_DETAIL_SHOW_IMAGE, &CDlgModulePageMobiDetail::OnShowImageClicked)
ON_BN_CLICKED(IDC_MOBILE_DETAIL_COLLAPSE, &CDlgModulePageMobiDetail::OnCollapseClicked)
ON_CBN_SELCHANGE(IDC_MOBILE_COLLAPSE_FIELD, &CDlgModulePageMobiDetail::OnCollapseFieldChanged)
ON_BN_CLICKED(IDC_MOBILE_SCRIPTS, &CDlgModulePageMobiDetail::OnScripts)
END_MESSAGE_MAP()

namespace {

// The collapse and script controls use the IDs of the insert and update page, as the collapse
// helpers serve both pages. Other IDs may coincide with that page's: 2238 is the empty-value box
// here and the alert message there, which works because an ID has to be unique only within one
// dialog.
const DialogTemplate kTemplate{
    IDD_MODULE_PAGE_MOBILE_DETAIL,
    L"",
    390,
    300,
    DialogKind::Child,
    {
        {ControlClass::Button,
         IDC_MOBILE_DETAIL_IGNORE_EMPTY,
         L"不显示空值",
         {10, 12, 100, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button,
         IDC_MOBILE_DETAIL_SHOW_IMAGE,
         L"图片在指定区域显示",
         {10, 30, 100, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button,
         IDC_MOBILE_DETAIL_COLLAPSE,
         L"折叠不重要的字段",
         {10, 48, 100, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_MOBILE_COLLAPSE_LABEL, L"折叠位置：", {120, 49, 40, 8}},
        {ControlClass::ComboBox,
         IDC_MOBILE_COLLAPSE_FIELD,
         L"",
         {162, 47, 120, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static,
         IDC_MOBILE_COLLAPSE_NOTE,
         L"说明：选择折叠的字段代表页面上将从该之后开始折叠",
         {120, 64, 240, 8}},
        {ControlClass::Button, IDC_MOBILE_SCRIPTS, L"自定义脚本设置...", {10, 82, 80, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModulePageMobiDetail::CDlgModulePageMobiDetail(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_PAGE_MOBILE_DETAIL.value, nullptr, form)
{
}

void CDlgModulePageMobiDetail::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MOBILE_COLLAPSE_FIELD, m_comboCollapse);
    DDX_Check(dx, IDC_MOBILE_DETAIL_IGNORE_EMPTY, m_nIgnoreEmpty);
    DDX_Check(dx, IDC_MOBILE_DETAIL_SHOW_IMAGE, m_nShowImage);
    DDX_Check(dx, IDC_MOBILE_DETAIL_COLLAPSE, m_nCollapse);
}

BOOL CDlgModulePageMobiDetail::OnInitDialog()
{
    // Has to run before LoadPage, which fills m_comboCollapse: DDX_Control must have tied it to
    // its window by then.
    CDataCacheDialog::OnInitDialog();
    EnableTabTexture(this);
    LoadPage();
    return TRUE;
}

void CDlgModulePageMobiDetail::LoadPage()
{
    if (!GetSafeHwnd())
        return;
    m_bReady = false;
    const DevicesForm::CPageDetail& page = Page();
    // The fields go in before SelectCollapseField below, which needs the entries to choose from.
    FillCollapseFields(m_comboCollapse, m_pForm->m_MainTable);
    m_nIgnoreEmpty = page.m_bIgnoreEmptyField ? 1 : 0;
    m_nShowImage = page.m_bShowImage ? 1 : 0;
    m_nCollapse = page.m_bCollapseLast ? 1 : 0;
    ShowCollapseControls(*this, page.m_bCollapseLast);
    SelectCollapseField(m_comboCollapse, page.m_nCollapsePosition);
    UpdateData(FALSE);
    m_bReady = true;
}

bool CDlgModulePageMobiDetail::TakeEdit()
{
    if (!m_bReady)
        return false;
    MarkModified(TRUE, TRUE);
    return true;
}

void CDlgModulePageMobiDetail::OnIgnoreEmptyClicked()
{
    if (TakeEdit())
        Page().m_bIgnoreEmptyField = m_nIgnoreEmpty != 0;
}

void CDlgModulePageMobiDetail::OnShowImageClicked()
{
    if (TakeEdit())
        Page().m_bShowImage = m_nShowImage != 0;
}

void CDlgModulePageMobiDetail::OnCollapseClicked()
{
    if (!TakeEdit())
        return;
    // Only the flag changes. m_nCollapsePosition stays stored, so ticking the box again brings
    // back the earlier position.
    Page().m_bCollapseLast = m_nCollapse != 0;
    ShowCollapseControls(*this, Page().m_bCollapseLast);
}

void CDlgModulePageMobiDetail::OnCollapseFieldChanged()
{
    // The choice is taken from the combo box itself, since DoDataExchange has no value member for
    // it.
    if (TakeEdit())
        Page().m_nCollapsePosition = SelectedCollapseField(m_comboCollapse);
}

void CDlgModulePageMobiDetail::OnScripts()
{
    // Marked before the editor opens, so the document counts as modified even if the user changes
    // nothing there.
    MarkModified(TRUE, TRUE);
    CDlgModuleUserScripts::Edit(this, m_pForm, Page().m_vecScripts);
}
