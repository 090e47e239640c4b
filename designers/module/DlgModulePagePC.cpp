/*
 * Edits the form's desktop page settings in place: column count, open mode, main table title and
 * the sub-pages on tabs. RefreshPage is the full reload: it fills the controls, lets ApplyFormKind
 * rebuild the tabs and hands over to ShowSubPage, which shows one page or the forbidden notice.
 * The change handlers write straight into m_MainTable, and a new open mode also reloads the shown
 * sub-page. m_bReady is off during a refresh so that filling the title is not taken for typing.
 * CheckData goes over the edit pages before a save and sends the user to the first one that fails.
 */
#include "designers/module/DlgModulePagePC.h"

#include <utility>

#include "designers/module/DesktopPageRules.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/PageLayout.h"
#include "designers/module/ResetRecords.h"
#include "frame/PageOperations.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/controls/NavigationStrip.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;
using namespace page_layout;

using Dlg = CDlgModulePagePC;

BEGIN_MESSAGE_MAP(CDlgModulePagePC, CDataCacheDialog)
ON_NOTIFY(UDN_DELTAPOS, Dlg::IDC_COLUMN_SPIN, &Dlg::OnColumnSpin)
ON_CBN_SELCHANGE(Dlg::IDC_OPEN_MODE, &Dlg::OnOpenModeChanged)
ON_NOTIFY(TCN_SELCHANGE, Dlg::IDC_PAGE_TABS, &Dlg::OnTabChanged)
ON_EN_CHANGE(Dlg::IDC_MASTER_TITLE, &Dlg::OnMasterTitleChanged)
ON_BN_CLICKED(Dlg::IDC_TAB_STYLE, &Dlg::OnTabStyleClicked)
END_MESSAGE_MAP()

namespace {

constexpr int kDesktopPages = 3;
// Pixels between the controls above and the tabs, and around the pages.
constexpr int kGap = 15;
constexpr int kHeaderGap = 5;

constexpr const wchar_t* kMasterTitleRequired = L"主表标题不能为空！";

// The spin has no UDS_SETBUDDYINT style, so it does not write the number into the edit itself:
// OnColumnSpin does. The title row is the last one above the tabs, which lets PlacePages close the
// gap when it is hidden.
const DialogTemplate kTemplate{
    IDD_MODULE_PAGE_PC,
    L"",
    404,
    330,
    DialogKind::Child,
    {
        {ControlClass::Static, 5080, L"表单列数:", {10, 10, 45, 8}},
        {ControlClass::Edit,
         Dlg::IDC_COLUMN_COUNT,
         L"",
         {57, 8, 30, 14},
         WS_BORDER | ES_NUMBER | ES_READONLY | WS_TABSTOP},
        {ControlClass::UpDown, Dlg::IDC_COLUMN_SPIN, L"", {87, 8, 10, 14}, UDS_ALIGNRIGHT | UDS_ARROWKEYS},
        {ControlClass::Static, Dlg::IDC_COLUMN_NOTE, L"", {102, 10, 240, 8}},
        {ControlClass::Static, 5081, L"打开方式:", {10, 30, 45, 8}},
        {ControlClass::ComboBox,
         Dlg::IDC_OPEN_MODE,
         L"",
         {57, 28, 80, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, 5083, L"新增、修改和详情页面的打开方式。", {142, 30, 160, 8}},
        {ControlClass::Button,
         Dlg::IDC_TAB_STYLE,
         L"编辑时Tab方式显示",
         {310, 29, 90, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, Dlg::IDC_MASTER_TITLE_LABEL, L"主表标题:", {10, 50, 45, 8}},
        {ControlClass::Edit, Dlg::IDC_MASTER_TITLE, L"", {57, 48, 200, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Tab, Dlg::IDC_PAGE_TABS, L"", {10, 70, 386, 254}, WS_TABSTOP},
        {ControlClass::Button, 2007, L"设置...", {350, 8, 40, 14}, WS_HIDDEN},
        {ControlClass::Button, 2008, L"设置...", {350, 8, 40, 14}, WS_HIDDEN},
        {ControlClass::Button, 2009, L"设置...", {350, 8, 40, 14}, WS_HIDDEN},
        {ControlClass::Button, 2010, L"设置...", {350, 8, 40, 14}, WS_HIDDEN},
    }};
// Must stand below kTemplate: objects of one source file are initialised in the order they are
// defined, and this one is built from the template.
const DialogTemplateRegistration kRegistration(kTemplate);

// The pages the insert and update pages show after saving: what a change
// of the open mode resets, each page on its own.
struct ReturnPages {
    CString insert;
    CString update;
};
const DetourMember<ReturnPages> kReturnPageMembers[] = {DetourMemberOf<&ReturnPages::insert>(),
                                                        DetourMemberOf<&ReturnPages::update>()};

// Key of a choice in the reset records. Take files under the mode being left and GiveBack looks
// under the mode being entered, so both must use the same text.
CString OpenModeChoice(bool popup)
{
    return popup ? L"popup" : L"current";
}

} // namespace

// The base class is constructed before the members, so m_pForm is already set when the sub-pages
// take it.
CDlgModulePagePC::CDlgModulePagePC(CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_PAGE_PC.value, nullptr, form), m_pageList(m_pForm), m_pageInsert(m_pForm),
      m_pageUpdate(m_pForm), m_pageDetail(m_pForm)
{
}

CDlgModulePagePC::~CDlgModulePagePC() = default;

void CDlgModulePagePC::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COLUMN_COUNT, m_editColumns);
    DDX_Control(dx, IDC_COLUMN_SPIN, m_spinColumns);
    DDX_Control(dx, IDC_OPEN_MODE, m_comboOpenMode);
    DDX_Control(dx, IDC_PAGE_TABS, m_tabPages);
}

BOOL CDlgModulePagePC::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // The spin stands where the count does, within 1 to 4: at either end
    // its arrow outwards changes nothing, so the down arrow always gives
    // back the number an up arrow left.
    m_spinColumns.SetRange32(kMinColumns, kMaxColumns);
    m_spinColumns.SetPos32(1);
    // The Up and Down keys in the read-only box step the count as the
    // arrows do.
    m_spinColumns.SetBuddy(&m_editColumns);
    m_editColumns.SetWindowText(L"1");
    m_comboOpenMode.AddString(LoadResString(IDS_OPEN_CURRENT_WINDOW));
    ShowChild(*this, IDC_TAB_STYLE, false);
    // Starts with the four tabs of a form that has edit pages; ApplyFormKind relies on a second
    // tab being there when it deletes tab 1.
    const StringId tabs[] = {IDS_TAB_LIST_PAGE, IDS_TAB_INSERT_PAGE, IDS_TAB_UPDATE_PAGE, IDS_TAB_DETAIL_PAGE};
    for (int tab = 0; tab < 4; ++tab)
        m_tabPages.InsertItem(tab, LoadResString(tabs[tab]));
    m_tabPages.SetCurSel(0);
    for (CDataCacheDialog* page :
         std::initializer_list<CDataCacheDialog*>{&m_pageList, &m_pageInsert, &m_pageUpdate, &m_pageDetail})
        page->SetEditedForm(m_pForm);
    m_pageList.Create(CDlgModulePagePCListBase::IDD, &m_tabPages);
    m_pageInsert.Create(CDlgModulePagePCEdtDetail::IDD, &m_tabPages);
    m_pageUpdate.Create(CDlgModulePagePCEdtDetail::IDD, &m_tabPages);
    m_pageDetail.Create(CDlgModulePagePCEdtDetail::IDD, &m_tabPages);
    m_pageForbidden.Create(IDD_DISABLE_PAGE_INFO, &m_tabPages);
    PlacePages();
    EnableTabTexture(this);
    return TRUE;
}

void CDlgModulePagePC::RefreshPage(int subPage)
{
    if (!GetSafeHwnd())
        return;
    // Setting the title text raises EN_CHANGE, which OnMasterTitleChanged ignores while this is
    // false; otherwise just showing the page would mark the form modified.
    m_bReady = false;
    CTable& table = m_pForm->m_MainTable;
    CString columns;
    columns.Format(L"%d", table.m_nColumnCount);
    m_editColumns.SetWindowText(columns);
    m_spinColumns.SetPos32(table.m_nColumnCount);

    const int kind = m_pForm->m_nFormKind;
    CPageList& list = *table.m_PcList;
    if (kind == FormSingleTable || kind == FormMasterOnly || kind == FormViewModel) {
        // Entry 0 is the current window and entry 1 the popup, here and wherever the selection is
        // read. The count check keeps a second refresh from adding the popup entry twice.
        if (m_comboOpenMode.GetCount() < 2)
            m_comboOpenMode.AddString(LoadResString(IDS_OPEN_POPUP));
        m_comboOpenMode.SetCurSel(list.m_bIsDialog ? 1 : 0);
    } else if (kind == FormMasterDetail) {
        // Master-detail pages edit their detail tables in the page itself:
        // they never open in a popup window, and switching to the kind
        // turns the flag off. A document of the kind that holds it all the
        // same shows it in an entry of its own, kept until the user picks
        // the current window and offered for the run to be chosen back:
        // showing the page changes nothing.
        const CModuleObject* document = GetModuleObject();
        const CDevicesForm* held = document ? document->HeldForm() : nullptr;
        // True when the document's held form has the popup flag, so the entry stays on offer after
        // the user has switched the edited form away from it.
        const bool popupRead = held && held->m_nFormKind == FormMasterDetail && held->m_MainTable.m_PcList->m_bIsDialog;
        if (list.m_bIsDialog || popupRead) {
            if (m_comboOpenMode.GetCount() < 2)
                m_comboOpenMode.AddString(LoadResString(IDS_OPEN_POPUP));
        } else if (m_comboOpenMode.GetCount() > 1) {
            m_comboOpenMode.DeleteString(1);
        }
        m_comboOpenMode.SetCurSel(list.m_bIsDialog ? 1 : 0);
    } else {
        m_comboOpenMode.SetCurSel(0);
    }
    // ApplyFormKind must come first: it rebuilds the tabs and selects tab 0, so a sub-page chosen
    // before it would be lost. With -1 the refresh therefore ends on the list tab.
    ApplyFormKind();
    ShowSubPage(subPage);

    // ApplyFormKind shows this box for master-only forms as well; here it is limited to
    // master-detail ones.
    ShowChild(*this, IDC_TAB_STYLE, false);
    if (kind == FormMasterDetail) {
        ShowChild(*this, IDC_TAB_STYLE, true);
        // One box stands for two flags: insert on and update off still shows it checked.
        m_bTabStyle = table.m_PcInsert->m_bEditDetails || table.m_PcUpdate->m_bEditDetails;
        CheckDlgButton(IDC_TAB_STYLE, m_bTabStyle ? BST_CHECKED : BST_UNCHECKED);
    }
    m_strMasterTitle = table.GetTitle();
    SetDlgItemText(IDC_MASTER_TITLE, m_strMasterTitle);
    m_bReady = true;
}

void CDlgModulePagePC::HidePages()
{
    for (CWnd* page :
         std::initializer_list<CWnd*>{&m_pageList, &m_pageInsert, &m_pageUpdate, &m_pageDetail, &m_pageForbidden})
        page->ShowWindow(SW_HIDE);
}

// Brings the tabs and the controls above them into line with the form kind. PlacePages leaves the
// list page visible, so ShowSubPage has to follow for a forbidden page to be respected.
void CDlgModulePagePC::ApplyFormKind()
{
    HidePages();
    const int kind = m_pForm->m_nFormKind;
    m_bEditPages = kind != FormViewModel;
    m_bMasterDetail = kind == FormMasterDetail || kind == FormMasterOnly;
    ShowChildren(*this, {IDC_TAB_STYLE, IDC_MASTER_TITLE_LABEL, IDC_MASTER_TITLE}, m_bMasterDetail);
    PlacePages();
    // Deletes from the right so that the remaining numbers stay valid: four tabs lose 3, 2 and 1,
    // two tabs lose only 1. The list tab survives both ways.
    if (m_tabPages.GetItemCount() > 2) {
        m_tabPages.DeleteItem(3);
        m_tabPages.DeleteItem(2);
    }
    m_tabPages.DeleteItem(1);
    if (m_bEditPages) {
        m_tabPages.InsertItem(1, LoadResString(IDS_TAB_INSERT_PAGE));
        m_tabPages.InsertItem(2, LoadResString(IDS_TAB_UPDATE_PAGE));
        m_tabPages.InsertItem(3, LoadResString(IDS_TAB_DETAIL_PAGE));
        SetDlgItemText(IDC_COLUMN_NOTE, LoadResString(IDS_EDIT_PAGES_MAX_COLUMNS));
    } else {
        m_tabPages.InsertItem(1, LoadResString(IDS_TAB_DETAIL_PAGE));
        SetDlgItemText(IDC_COLUMN_NOTE, LoadResString(IDS_DETAIL_PAGE_MAX_COLUMNS));
    }
    if (m_tabPages.GetItemCount() > 1)
        m_tabPages.SetCurSel(0);
}

// Stretches the tab control up to kGap below the lowest shown row, keeping its bottom edge: with
// the row ending at 120 the tabs begin at 135. The sub-pages then fill the client area under the
// tab header, so the tabs must be moved before that area is read.
void CDlgModulePagePC::PlacePages()
{
    const int above = m_bEditPages && m_bMasterDetail ? IDC_MASTER_TITLE : IDC_OPEN_MODE;
    CRect tabs = ChildRect(*this, IDC_PAGE_TABS);
    tabs.top = ChildRect(*this, above).bottom + kGap;
    m_tabPages.MoveWindow(&tabs);
    CRect area;
    m_tabPages.GetClientRect(&area);
    area.left += kGap;
    area.right -= kGap;
    area.bottom -= kGap;
    area.top += m_tabPages.GetHeaderHeight() + kHeaderGap;
    for (CWnd* page :
         std::initializer_list<CWnd*>{&m_pageList, &m_pageInsert, &m_pageUpdate, &m_pageDetail, &m_pageForbidden}) {
        page->MoveWindow(&area);
        page->ShowWindow(page == &m_pageList ? SW_SHOW : SW_HIDE);
    }
}

int CDlgModulePagePC::OpenMode() const
{
    // Master-detail pages open in the current window, whatever flag the
    // combo's entry of its own keeps.
    if (m_pForm->m_nFormKind == FormMasterDetail)
        return 0;
    return m_comboOpenMode.GetCurSel() == 1 ? 1 : 0;
}

// Kind, open mode and size flag must be set before LoadPage, which picks its records and controls
// by them.
void CDlgModulePagePC::ShowEditPage(CDlgModulePagePCEdtDetail& page, int kind, bool dialogSize)
{
    page.ShowWindow(SW_SHOW);
    page.SetPageKind(kind);
    page.SetOpenMode(OpenMode());
    page.SetDialogSizeShown(dialogSize);
    page.LoadPage();
}

void CDlgModulePagePC::ShowSubPage(int subPage)
{
    if (!GetSafeHwnd())
        return;
    const CTable& table = m_pForm->m_MainTable;
    int deleted = 0;
    // Read from the form on each call, so a page forbidden since the last one is caught.
    ParsePageOperations(table.GetDisablePage().str(), m_nListForbidden, m_nInsertForbidden, m_nUpdateForbidden,
                        m_nDetailForbidden, deleted);
    HidePages();
    const CPageList& list = *table.m_PcList;
    const bool operations = list.m_nOperatorsKind != ListNoOperations;
    // The dialog size is stored with the list's new and edit operations, so it is offered only
    // where that operation is enabled and the pages open in a popup.
    const bool insertSize = operations && list.m_NewOperator.m_bEnabled;
    const bool updateSize = operations && list.m_EditOperator.m_bEnabled;
    // Values out of range, such as -1, keep the current tab. On a view-model form with its two
    // tabs, 2 and 3 are ignored as well.
    if (subPage >= SubPageList && subPage <= SubPageDetail && subPage < m_tabPages.GetItemCount())
        m_tabPages.SetCurSel(subPage);
    const int tab = m_tabPages.GetCurSel();
    const bool popup = OpenMode() == 1;
    if (tab == SubPageList) {
        if (m_nListForbidden) {
            m_pageForbidden.ShowWindow(SW_SHOW);
            return;
        }
        m_pageList.ShowWindow(SW_SHOW);
        m_pageList.LoadPage();
        return;
    }
    // Tab 1 is the insert page only when the form has edit pages; on a view-model form it falls
    // through to the detail page below.
    if (tab == SubPageInsert && m_bEditPages) {
        if (m_nInsertForbidden)
            m_pageForbidden.ShowWindow(SW_SHOW);
        else
            ShowEditPage(m_pageInsert, CDlgModulePagePCEdtDetail::KindInsert, insertSize && popup);
        return;
    }
    if (tab == SubPageUpdate) {
        if (m_nUpdateForbidden)
            m_pageForbidden.ShowWindow(SW_SHOW);
        else
            ShowEditPage(m_pageUpdate, CDlgModulePagePCEdtDetail::KindUpdate, updateSize && popup);
        return;
    }
    if (m_nDetailForbidden)
        m_pageForbidden.ShowWindow(SW_SHOW);
    else
        ShowEditPage(m_pageDetail, CDlgModulePagePCEdtDetail::KindDetail, false);
}

bool CDlgModulePagePC::CheckData()
{
    const CTable& table = m_pForm->m_MainTable;
    CWnd* parent = GetParent();
    const bool tabStyle = table.m_PcInsert->m_bEditDetails || table.m_PcUpdate->m_bEditDetails;
    if (tabStyle && table.GetTitle().IsEmpty() && m_pForm->m_nFormKind == FormMasterDetail) {
        if (parent)
            parent->PostMessage(WM_SWITCHPAGE, kDesktopPages, SubPageList);
        SystemMessageBox(this, kMasterTitleRequired, MB_ICONERROR);
        auto* title = static_cast<CEdit*>(GetDlgItem(IDC_MASTER_TITLE));
        title->SetFocus();
        title->SetSel(0, -1);
        return false;
    }
    // The pages forbidden now, not when a tab was last shown: a page
    // forbidden since in the other settings is never checked.
    int list = 0, insert = 0, update = 0, detail = 0, deleted = 0;
    ParsePageOperations(table.GetDisablePage().str(), list, insert, update, detail, deleted);
    struct Check {
        int forbidden;
        CDlgModulePagePCEdtDetail* page;
        int subPage;
    };
    const Check checks[] = {{insert, &m_pageInsert, SubPageInsert},
                            {update, &m_pageUpdate, SubPageUpdate},
                            {detail, &m_pageDetail, SubPageDetail}};
    // Stops at the first failing page. That page's own CheckData has already told the user why, so
    // only the switch to its tab is left to do. A page without a window is passed over.
    for (const Check& check : checks) {
        if (check.forbidden || !check.page->GetSafeHwnd() || check.page->CheckData())
            continue;
        if (parent)
            parent->PostMessage(WM_SWITCHPAGE, kDesktopPages, check.subPage);
        return false;
    }
    return true;
}

void CDlgModulePagePC::OnColumnSpin(NMHDR* header, LRESULT* result)
{
    *result = 0;
    MarkModified(TRUE, TRUE);
    const auto* step = reinterpret_cast<const NMUPDOWN*>(header);
    // The edit still shows the old number here, and iDelta carries the signed step. The new count
    // goes to both the box and the form, while the result of 0 lets the spin move its own position
    // too.
    const int columns = StepColumnCount(m_editColumns.GetWindowText(), step->iDelta);
    CString text;
    text.Format(L"%d", columns);
    m_editColumns.SetWindowText(text);
    m_pForm->m_MainTable.m_nColumnCount = columns;
}

void CDlgModulePagePC::OnOpenModeChanged()
{
    if (m_comboOpenMode.GetCurSel() < 0)
        return;
    if (m_bReady)
        MarkModified(TRUE, TRUE);
    CTable& table = m_pForm->m_MainTable;
    const bool popup = m_comboOpenMode.GetCurSel() == 1;
    const bool wasPopup = table.m_PcList->m_bIsDialog;
    // Choosing the mode already in force must not file a reset record or clear the return pages;
    // the sub-page is just shown again.
    if (popup == wasPopup) {
        ShowSubPage(-1);
        return;
    }
    table.m_PcList->m_bIsDialog = popup;
    // A popup window closes after saving: the pages shown after saving go
    // back to the default. The mode chosen back brings back the pages the
    // change took, unless the user chose others since.
    CPageEdit& insert = *table.m_PcInsert;
    CPageEdit& update = *table.m_PcUpdate;
    // Each page is given back on its own, where it still shows what the
    // change left it.
    const ReturnPages now{insert.m_strReturnPage, update.m_strReturnPage};
    ResetRecords* records = RunResetRecords();
    // Worked case: the insert page returns to X and the user picks the popup. With nothing to give
    // back, its entry in after becomes empty and Take files X under "current". Picking the current
    // window again finds X and puts it back, provided the insert page is still empty. Without
    // records the popup simply clears both.
    ReturnPages after = now;
    if (!records || !records->GiveBack(ResetKind::OpenMode, table, OpenModeChoice(popup), after,
                                       DetourTable<ReturnPages>(kReturnPageMembers))) {
        if (popup)
            after = ReturnPages();
    }
    if (records)
        records->Take(ResetKind::OpenMode, table, OpenModeChoice(wasPopup), now, after);
    if (after.insert != now.insert)
        insert.SetReturnPage(after.insert);
    if (after.update != now.update)
        update.SetReturnPage(after.update);
    // An edit page shows its size fields and its after-save choice by the open mode, so the
    // current tab is loaded again.
    ShowSubPage(-1);
}

void CDlgModulePagePC::OnTabChanged(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    ShowSubPage(-1);
}

void CDlgModulePagePC::OnMasterTitleChanged()
{
    if (!m_bReady)
        return;
    m_strMasterTitle = GetDlgItem(IDC_MASTER_TITLE)->GetWindowText();
    m_pForm->m_MainTable.SetTitle(m_strMasterTitle);
    MarkModified(TRUE, TRUE);
}

void CDlgModulePagePC::OnTabStyleClicked()
{
    m_bTabStyle = IsDlgButtonChecked(IDC_TAB_STYLE) == BST_CHECKED;
    CTable& table = m_pForm->m_MainTable;
    // The box stands for both pages. Set back to what it showed for the
    // pages as held, it gives each page its own value back (one may have
    // been off); otherwise both take the box.
    const CDevicesForm* held = GetModuleObject()->HeldForm();
    const CTable* heldTable = held && held->m_nFormKind == m_pForm->m_nFormKind ? &held->m_MainTable : nullptr;
    // Say the held form has insert on and update off, so the box shows checked. Unchecking turns
    // both off; checking again matches the held state and restores on and off instead of turning
    // both on. A held form of another kind is not used.
    if (heldTable && (heldTable->m_PcInsert->m_bEditDetails || heldTable->m_PcUpdate->m_bEditDetails) == m_bTabStyle) {
        table.m_PcInsert->m_bEditDetails = heldTable->m_PcInsert->m_bEditDetails;
        table.m_PcUpdate->m_bEditDetails = heldTable->m_PcUpdate->m_bEditDetails;
    } else {
        table.m_PcInsert->m_bEditDetails = m_bTabStyle;
        table.m_PcUpdate->m_bEditDetails = m_bTabStyle;
    }
    MarkModified(TRUE, TRUE);
}
