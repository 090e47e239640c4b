/*
 * Lists the operations a list page offers with a check box on each row, and turns the ticks into
 * two parallel comma-joined strings, one of ids and one of captions. OnInitDialog reads the table
 * choice and m_strOperators, so the caller sets both before DoModal. OnOK rebuilds both strings
 * from the rows; cancelling leaves them as the caller set them.
 */
#include "designers/module/DlgModuleSourceListRightOperater.h"

#include <algorithm>

#include "designers/module/OperatorRules.h"
#include "frame/SingleInstances.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kTemplate{
    DialogId(CDlgModuleSourceListRightOperater::IDD),
    L"操作符选择",
    180,
    160,
    DialogKind::Popup,
    {
        {ControlClass::ListView,
         CDlgModuleSourceListRightOperater::IDC_OPERATIONS,
         L"",
         {7, 7, 166, 126},
         LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {67, 140, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {123, 140, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

enum { ColumnCaption = 0, ColumnId = 1 };

} // namespace

CDlgModuleSourceListRightOperater::CDlgModuleSourceListRightOperater(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form ? form : GetDevicesForm(), true)
{
}

CDlgModuleSourceListRightOperater::~CDlgModuleSourceListRightOperater() = default;

BOOL CDlgModuleSourceListRightOperater::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_OPERATIONS, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(ColumnCaption, L"操作", LVCFMT_LEFT, 200);
    // Zero width keeps the id out of sight, yet stored in the row where OnOK reads it back.
    m_list.InsertColumn(ColumnId, L"id", LVCFMT_LEFT, 0);

    const DevicesForm::CPageList* page =
        m_bMaster ? &*m_pForm->m_MainTable.m_PcList : RightsPageOf(*m_pForm, m_pForm->m_nCurrentIndex);
    // With no page the list stays empty, and OK then hands back two empty strings.
    if (!page)
        return TRUE;
    const std::vector<CString> chosen = OperationIds(m_strOperators);
    int row = 0;
    for (const OfferedOperation& operation : OfferedOperations(*page, m_bMaster)) {
        m_list.InsertItem(row, operation.caption);
        m_list.SetItemText(row, ColumnId, operation.id);
        // A chosen id that the page does not offer gets no row, so OK drops it from the result.
        if (std::find(chosen.begin(), chosen.end(), operation.id) != chosen.end())
            m_list.SetCheck(row, TRUE);
        ++row;
    }
    return TRUE;
}

void CDlgModuleSourceListRightOperater::OnOK()
{
    m_strOperators.Empty();
    m_strCaptions.Empty();
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!m_list.GetCheck(row))
            continue;
        // One test serves both strings, so the nth id and nth caption belong together. Ticking
        // rows 0 and 2 gives their two ids in list order, with one comma between.
        if (!m_strOperators.IsEmpty()) {
            m_strOperators += L",";
            m_strCaptions += L",";
        }
        m_strOperators += m_list.GetItemText(row, ColumnId);
        m_strCaptions += m_list.GetItemText(row, ColumnCaption);
    }
    EndDialog(IDOK);
}
