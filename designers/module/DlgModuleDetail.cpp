/*
 * Shows the form's detail tables as a strip of tabs that all share one page, m_DetailData.
 * Choosing a tab calls ShowDetail with its index, which is also the table's position in
 * m_vecDetailTables. Adding, deleting and dragging therefore have to keep strip and vector in the
 * same order, and TabsInStep tells when the tabs must be rebuilt from the form.
 */
#include "designers/module/DlgModuleDetail.h"

#include "designers/module/DetailTableEdits.h"
#include "frame/SystemMessage.h"
#include "frame/res/Resource.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

const DialogTemplate kTemplate{
    IDD_MODULE_DETAIL,
    L"",
    374,
    313,
    DialogKind::Child,
    {
        {ControlClass::Static, CDlgModuleDetail::IDC_STRIP_PLACE, L"", {7, 6, 360, 300}, WS_HIDDEN},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

// m_DetailData can take m_pForm here because the base class is constructed before the members.
CDlgModuleDetail::CDlgModuleDetail(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_DETAIL.value, nullptr, form), m_DetailData(m_pForm)
{
}

CDlgModuleDetail::~CDlgModuleDetail() = default;

BOOL CDlgModuleDetail::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    CRect place;
    // The hidden static only marks the strip's place; its screen rectangle is converted because a
    // child window is placed in client coordinates.
    GetDlgItem(IDC_STRIP_PLACE)->GetWindowRect(&place);
    ScreenToClient(&place);
    // Without a strip the shared page is never created, which is why RefillTabs and UpdateControls
    // test for a window first.
    if (!m_TabStrip.Create(WS_CHILD | WS_VISIBLE, place, this, IDC_TAB_STRIP))
        return TRUE;
    m_TabStrip.EnableDrag(TRUE);
    m_TabStrip.SetBorder(FALSE);
    m_TabStrip.SetNotify(this);
    m_TabStrip.SetButtonTooltip(CTabStrip::CloseButton, L"删除");
    m_TabStrip.SetButtonTooltip(CTabStrip::AddButton, L"添加");
    m_TabStrip.SetButtonTooltip(CTabStrip::ScrollLeftButton, L"左滚动");
    m_TabStrip.SetButtonTooltip(CTabStrip::ScrollRightButton, L"右滚动");

    m_DetailData.SetEditedForm(m_pForm);
    m_DetailData.GetFormControl().SetForm(m_pForm);
    m_DetailData.SetTabStrip(&m_TabStrip);
    // The page becomes a child of the strip, and is created before FillTabs hands it to the tabs.
    m_DetailData.Create(IDD_MODULE_DETAIL_DATA, &m_TabStrip);
    FillTabs();
    m_TabStrip.RecalcLayout();
    m_TabStrip.Invalidate();
    return TRUE;
}

// A form without detail tables first gets one titled "从表1", so there is a tab to show. This is not
// marked as an edit here.
void CDlgModuleDetail::FillTabs()
{
    if (m_pForm->m_vecDetailTables.empty())
        AppendDetailTable(*m_pForm, L"从表1");
    for (const DevicesForm::CTableDetail& table : m_pForm->m_vecDetailTables)
        m_TabStrip.AddTab(table.GetTitle(), &m_DetailData);
}

// Compares counts only: three tabs and three reordered tables still pass as in step.
bool CDlgModuleDetail::TabsInStep() const
{
    return m_TabStrip.GetTabCount() == static_cast<int>(m_pForm->m_vecDetailTables.size());
}

// Selects the first tab afterwards, as the old index may no longer have a table.
void CDlgModuleDetail::RefillTabs()
{
    if (!m_TabStrip.GetSafeHwnd())
        return;
    while (m_TabStrip.GetTabCount() > 0)
        m_TabStrip.RemoveTab(m_TabStrip.GetTabCount() - 1);
    FillTabs();
    m_TabStrip.SelectTab(0);
    m_TabStrip.RecalcLayout();
    m_TabStrip.Invalidate();
    m_DetailData.ShowDetail(0);
}

void CDlgModuleDetail::UpdateControls()
{
    if (!m_DetailData.GetSafeHwnd())
        return;
    if (!TabsInStep()) {
        RefillTabs();
        return;
    }
    m_DetailData.UpdateControls();
    m_DetailData.ShowWindow(SW_HIDE);
    m_DetailData.ShowWindow(SW_SHOW);
}

void CDlgModuleDetail::OnAddTab()
{
    // With two tabs but three tables, the refill makes three tabs first, so the appended fourth
    // table and its new tab both get index 3.
    if (!TabsInStep())
        RefillTabs();
    MarkModified(TRUE, TRUE);
    const CString title = NewDetailTitle(*m_pForm);
    AppendDetailTable(*m_pForm, title);
    const int tab = m_TabStrip.AddTab(title, &m_DetailData);
    m_TabStrip.SelectTab(tab);
    m_TabStrip.RecalcLayout();
    m_TabStrip.Invalidate();
    m_DetailData.ShowDetail(tab);
}

void CDlgModuleDetail::OnDeleteTab()
{
    if (m_TabStrip.GetTabCount() == 1) {
        SystemMessageBox(this, L"最后一个tab页不能删除。", MB_ICONINFORMATION);
        return;
    }
    if (SystemMessageBox(this, L"确定要删除吗？", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // Tabs that no longer stand for the form's tables delete nothing: they
    // are built again from the form.
    const int tab = m_TabStrip.GetSelectedTab();
    if (!TabsInStep() || tab < 0) {
        RefillTabs();
        return;
    }
    MarkModified(TRUE, TRUE);
    // The same index leaves both vector and strip before ShowDetail runs, so the page is given an
    // index in the shortened list.
    m_pForm->m_vecDetailTables.erase(m_pForm->m_vecDetailTables.begin() + tab);
    m_TabStrip.RemoveTab(tab);
    m_TabStrip.RecalcLayout();
    m_TabStrip.Invalidate();
    m_DetailData.ShowDetail(m_TabStrip.GetSelectedTab());
}

void CDlgModuleDetail::OnTabSelected()
{
    m_DetailData.ShowDetail(m_TabStrip.GetSelectedTab());
}

void CDlgModuleDetail::OnTabDragStart(int tab)
{
    m_nDragFrom = tab;
}

void CDlgModuleDetail::OnTabDragEnd(int tab)
{
    m_nDragTo = tab;
    // A new order is an edit to save; a drag cancelled back into place is none.
    if (MoveDetailTable(*m_pForm, m_nDragFrom, m_nDragTo))
        MarkModified(TRUE, TRUE);
    // Runs even when nothing moved, since after a move the selected index may stand for another
    // table.
    m_DetailData.ShowDetail(m_TabStrip.GetSelectedTab());
}
