/*
 * Shows the list settings of the main table's desktop page and writes a change to the form in the
 * handler of the control concerned. LoadPage copies the form's values into members, pushes them
 * into the controls and then calls LayOut, which hides and stacks controls by the kind of form.
 * While it loads, m_bReady is false, so that filling the text box does not count as an edit. The
 * query mode passes through text on its way in and out, so a stored mode missing from the combo
 * can keep an entry there. The operation column and statistics dialogs edit a form that is copied
 * back on OK, while the scripts dialog hands back its script list alone.
 */
#include "designers/module/DlgModulePagePCListBase.h"

#include <cwchar>
#include <iterator>

#include "designers/module/DesktopPageRules.h"
#include "designers/module/DlgModulePagePCListOptbar.h"
#include "designers/module/DlgModulePagePCListStatOption.h"
#include "designers/module/DlgModuleUserScripts.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/PageLayout.h"
#include "frame/SingleInstances.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using namespace DevicesForm;
using namespace page_layout;

using Dlg = CDlgModulePagePCListBase;

// The check boxes use one-id ranges because ON_CONTROL_RANGE passes the control's id to the
// handler, which OnOptionClicked needs to find the flag.
BEGIN_MESSAGE_MAP(CDlgModulePagePCListBase, CDataCacheDialog)
ON_CBN_SELCHANGE(Dlg::IDC_QUERY_MODE, &Dlg::OnQueryModeChanged)
ON_CONTROL_RANGE(BN_CLICKED, Dlg::IDC_SHOW_TITLE, Dlg::IDC_SHOW_TITLE, &Dlg::OnOptionClicked)
ON_CONTROL_RANGE(BN_CLICKED, Dlg::IDC_SHOW_HEADERS, Dlg::IDC_SHOW_HEADERS, &Dlg::OnOptionClicked)
ON_CONTROL_RANGE(BN_CLICKED, Dlg::IDC_HEADER_HINTS, Dlg::IDC_HEADER_HINTS, &Dlg::OnOptionClicked)
ON_CONTROL_RANGE(BN_CLICKED, Dlg::IDC_SHOW_PAGER, Dlg::IDC_SHOW_PAGER, &Dlg::OnOptionClicked)
ON_CONTROL_RANGE(BN_CLICKED, Dlg::IDC_NO_DETAIL_LINK, Dlg::IDC_NO_DETAIL_LINK, &Dlg::OnOptionClicked)
ON_CONTROL_RANGE(BN_CLICKED, Dlg::IDC_QUERY_DEFAULTS, Dlg::IDC_QUERY_DEFAULTS, &Dlg::OnOptionClicked)
ON_CONTROL_RANGE(BN_CLICKED, Dlg::IDC_AUTO_QUERY, Dlg::IDC_AUTO_QUERY, &Dlg::OnOptionClicked)
ON_EN_CHANGE(Dlg::IDC_NO_DATA, &Dlg::OnNoDataChanged)
ON_CBN_SELCHANGE(Dlg::IDC_POSITION, &Dlg::OnPositionChanged)
ON_BN_CLICKED(Dlg::IDC_OPERATION_COLUMN, &Dlg::OnOperationColumn)
ON_BN_CLICKED(Dlg::IDC_STATISTICS, &Dlg::OnStatistics)
ON_BN_CLICKED(Dlg::IDC_SCRIPTS, &Dlg::OnScripts)
END_MESSAGE_MAP()

namespace {

// Index of the third entry that OnInitDialog adds to the position combo, so the two must stay in
// step.
constexpr int kPositionNone = 2;
// The query modes the combo offers, as its items' data; a list may store two
// more (the check-box modes), which the combo shows as no item.
constexpr int kQueryModesOffered = 2;

// A query mode as the document names it; a number for one it has no name for.
CString QueryModeText(int mode)
{
    // The index is the mode number. The two modes the combo offers must stay first, since
    // OfferedQueryMode compares against kQueryModesOffered.
    static const wchar_t* const kNames[] = {L"Like", L"Exactly", L"CheckBoxLike", L"CheckBoxExactly"};
    if (mode >= 0 && mode < static_cast<int>(std::size(kNames)))
        return kNames[mode];
    // A mode without a name survives the round trip: 7 becomes "7", and QueryModeOfText reads that
    // back as 7.
    CString text;
    text.Format(L"%d", mode);
    return text;
}

// Reverses QueryModeText by trying the names first and then reading the text as a decimal number.
int QueryModeOfText(const CString& text)
{
    // The bound must match the number of names in QueryModeText.
    for (int mode = 0; mode < 4; ++mode) {
        if (QueryModeText(mode) == text)
            return mode;
    }
    // Text that does not start with a number gives 0, the same value as "Like", so callers that
    // must tell them apart compare the text again.
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

// The entry the combo offers for a mode: the modes it lists stand in order.
int OfferedQueryMode(const CString& text)
{
    // "Exactly" gives 1 and is offered; "CheckBoxLike" gives 2, which is out of range, so the
    // result is -1. The comparison back to text also rejects "1": it parses to 1, but the name of
    // mode 1 is "Exactly".
    const int mode = QueryModeOfText(text);
    return mode >= 0 && mode < kQueryModesOffered && QueryModeText(mode) == text ? mode : -1;
}

// The check boxes of the page and the flag of the list page each one sets.
struct OptionBox {
    int id;
    // A pointer to member lets one loop set whichever flag belongs to the clicked box.
    bool CPageList::*flag;
};
// A new box needs a row here and a message map entry as well. The multi-delete box has no row
// because OnPositionChanged writes its value.
constexpr OptionBox kOptionBoxes[] = {
    {Dlg::IDC_SHOW_TITLE, &CPageList::m_bShowTitle},
    {Dlg::IDC_SHOW_HEADERS, &CPageList::m_bShowListHeader},
    {Dlg::IDC_HEADER_HINTS, &CPageList::m_bShowHintInHead},
    {Dlg::IDC_SHOW_PAGER, &CPageList::m_bShowPage},
    {Dlg::IDC_NO_DETAIL_LINK, &CPageList::m_bDisableAutoDetailLink},
    {Dlg::IDC_QUERY_DEFAULTS, &CPageList::m_bAutoInsertQueryCondition},
    {Dlg::IDC_AUTO_QUERY, &CPageList::m_bAutoQuery},
};
// Gaps in pixels: box 2014 under box 2010, the buttons under the group.
constexpr int kBoxGap = 5;
// Used by LayOut both above the operation group and above the bottom buttons.
constexpr int kButtonGap = 15;

// An auto check box flips itself before it sends BN_CLICKED, so OnOptionClicked already reads the
// new state.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Positions are in dialog units, and a combo's height includes its drop-down list. From the query
// defaults box downwards the tops given here are starting values that LayOut replaces.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"",
    360,
    250,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"查询模式:", {10, 10, 50, 8}},
        {ControlClass::ComboBox, Dlg::IDC_QUERY_MODE, L"", {62, 8, 100, 100}, kList},
        {ControlClass::Static, IDC_STATIC, L"无数据提示:", {10, 28, 50, 8}},
        {ControlClass::Edit, Dlg::IDC_NO_DATA, L"", {62, 26, 200, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SHOW_TITLE, L"显示表头", {10, 48, 80, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_SHOW_HEADERS, L"显示列头", {95, 48, 80, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_HEADER_HINTS, L"列头显示提示信息", {180, 48, 100, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_SHOW_PAGER, L"显示分页栏", {10, 64, 80, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_NO_DETAIL_LINK, L"禁用查看详情页面的链接", {95, 64, 150, 10}, kCheck},
        {ControlClass::Button,
         Dlg::IDC_QUERY_DEFAULTS,
         L"将查询条件的值作为新增页面对应字段的默认值",
         {10, 80, 250, 10},
         kCheck},
        {ControlClass::Button, Dlg::IDC_AUTO_QUERY, L"首次进入页面时自动调用查询功能", {10, 96, 250, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_OPERATION_GROUP, L"操作栏", {10, 112, 340, 34}, BS_GROUPBOX},
        {ControlClass::Static, Dlg::IDC_POSITION_LABEL, L"显示位置:", {18, 127, 45, 8}},
        {ControlClass::ComboBox, Dlg::IDC_POSITION, L"", {65, 125, 80, 100}, kList},
        {ControlClass::Button, Dlg::IDC_MULTI_DELETE, L"显示多行删除按钮", {150, 127, 90, 10}, kCheck | WS_HIDDEN},
        {ControlClass::Button, Dlg::IDC_OPERATION_COLUMN, L"其他设置...", {250, 124, 60, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_STATISTICS, L"统计设置...", {10, 154, 60, 14}, WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SCRIPTS, L"自定义脚本设置...", {75, 154, 80, 14}, WS_TABSTOP},
    }};
// Must stay below kTemplate: objects in one source file are initialised in order, and this one
// takes the template.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModulePagePCListBase::CDlgModulePagePCListBase(CDevicesForm* form) : CDataCacheDialog(IDD, nullptr, form) {}

CDlgModulePagePCListBase::~CDlgModulePagePCListBase() = default;

void CDlgModulePagePCListBase::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    // This is the entry's index, not the mode number; the mode is kept in the item data.
    DDX_CBIndex(dx, IDC_QUERY_MODE, m_nQueryMode);
    DDX_Text(dx, IDC_NO_DATA, m_strNoData);
    DDX_Check(dx, IDC_SHOW_TITLE, m_nShowTitle);
    DDX_Check(dx, IDC_SHOW_HEADERS, m_nShowHeaders);
    DDX_Check(dx, IDC_HEADER_HINTS, m_nHeaderHints);
    DDX_Check(dx, IDC_SHOW_PAGER, m_nShowPager);
    DDX_Check(dx, IDC_NO_DETAIL_LINK, m_nNoDetailLink);
    DDX_Check(dx, IDC_QUERY_DEFAULTS, m_nQueryDefaults);
    DDX_Check(dx, IDC_AUTO_QUERY, m_nAutoQuery);
    DDX_CBIndex(dx, IDC_POSITION, m_nPosition);
    DDX_Check(dx, IDC_MULTI_DELETE, m_nMultiDelete);
}

// Fills the combos before UpdateData, because an index can be selected only once its entry exists.
BOOL CDlgModulePagePCListBase::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    auto* query = static_cast<CComboBox*>(GetDlgItem(IDC_QUERY_MODE));
    query->SetItemData(query->AddString(L"模糊查询"), 0);
    query->SetItemData(query->AddString(L"精确查询"), 1);
    auto* position = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION));
    const wchar_t* positions[] = {L"左边", L"右边", L"不显示"};
    for (int index = 0; index < 3; ++index)
        position->SetItemData(position->AddString(positions[index]), static_cast<DWORD_PTR>(index));
    m_nQueryMode = 0;
    m_nPosition = 0;
    m_nQueryDefaults = 1;
    // Taken before LayOut moves anything. Measuring from this fixed top keeps repeated loads from
    // shifting the controls further each time.
    m_nQueryDefaultsTop = ChildRect(*this, IDC_QUERY_DEFAULTS).top;
    UpdateData(FALSE);
    return TRUE;
}

void CDlgModulePagePCListBase::LoadPage()
{
    // Setting the edit's text sends EN_CHANGE, which would otherwise mark the form modified.
    // Setting a check box or a combo selection from code sends no such notification, so the other
    // handlers need no test.
    m_bReady = false;
    // The form must be set before this call, as it is used here without a check.
    CPageList& list = *m_pForm->m_MainTable.m_PcList;
    const int kind = m_pForm->m_nFormKind;
    m_strNoData = list.GetNoDataCaption();
    m_nQueryDefaults = list.m_bAutoInsertQueryCondition ? 1 : 0;
    m_nAutoQuery = list.m_bAutoQuery ? 1 : 0;
    m_nShowTitle = list.m_bShowTitle ? 1 : 0;
    m_nShowHeaders = list.m_bShowListHeader ? 1 : 0;
    m_nHeaderHints = list.m_bShowHintInHead ? 1 : 0;
    m_nShowPager = list.m_bShowPage ? 1 : 0;
    m_nNoDetailLink = list.m_bDisableAutoDetailLink ? 1 : 0;
    m_nMultiDelete = MultiDeleteOf(list, kind) ? 1 : 0;
    // A stored mode the combo does not offer shows in an entry of its own
    // and stays as read until the user picks another; the mode read keeps
    // its entry for the run, to be chosen back.
    auto* query = static_cast<CComboBox*>(GetDlgItem(IDC_QUERY_MODE));
    // Either the document or its held form may be null; then no mode is remembered from it.
    const CModuleObject* document = GetModuleObject();
    if (const CDevicesForm* held = document ? document->HeldForm() : nullptr)
        m_storedModes.Remember(IDC_QUERY_MODE, QueryModeText(held->m_MainTable.m_PcList->m_nSearchCheckBox), -1);
    // A stored 1 becomes "Exactly" and matches the offered entry 1. A stored 2 becomes
    // "CheckBoxLike", for which OfferedQueryMode returns -1, so it needs the extra entry.
    m_nQueryMode =
        m_storedModes.ShowStored(*query, IDC_QUERY_MODE, QueryModeText(list.m_nSearchCheckBox), OfferedQueryMode);
    // A list without operations shows no operation column; loading only
    // shows that and leaves the stored positions as they are.
    const bool noOperations = list.m_nOperatorsKind == ListNoOperations;
    // Without operations the index is 2, which also makes LayOut hide the settings button. The
    // combo is disabled below so that the user cannot write this display value into the list.
    m_nPosition = noOperations ? kPositionNone : PositionIndex(OperatorPositionOf(list, kind));
    GetDlgItem(IDC_POSITION)->EnableWindow(!noOperations);
    UpdateData(FALSE);
    LayOut();
    m_bReady = true;
}

// Places the controls from top to bottom, taking each top from the bottom of the control above, so
// the moves must keep this order. A view model form has no query defaults box or operation group,
// and the auto query box takes the freed place.
void CDlgModulePagePCListBase::LayOut()
{
    const bool view = m_pForm->m_nFormKind == FormViewModel;
    ShowChildren(*this, {IDC_QUERY_DEFAULTS, IDC_OPERATION_GROUP, IDC_POSITION_LABEL, IDC_POSITION}, !view);
    ShowChild(*this, IDC_OPERATION_COLUMN, !view && m_nPosition != kPositionNone);
    int buttonsTop = 0;
    if (view) {
        MoveChildTop(*this, IDC_AUTO_QUERY, m_nQueryDefaultsTop);
        buttonsTop = ChildRect(*this, IDC_AUTO_QUERY).bottom + kButtonGap;
    } else {
        MoveChildTop(*this, IDC_QUERY_DEFAULTS, m_nQueryDefaultsTop);
        // If the saved top were 130 and both boxes 16 pixels high, this box would go to 146 + 5 =
        // 151 and the group to 167 + 15 = 182.
        MoveChildTop(*this, IDC_AUTO_QUERY, ChildRect(*this, IDC_QUERY_DEFAULTS).bottom + kBoxGap);
        const int groupTop = ChildRect(*this, IDC_AUTO_QUERY).bottom + kButtonGap;
        MoveGroupTop(*this, {IDC_OPERATION_GROUP, IDC_POSITION_LABEL, IDC_POSITION, IDC_OPERATION_COLUMN}, groupTop);
        // Read after the group has moved; its earlier bottom would misplace the buttons.
        buttonsTop = ChildRect(*this, IDC_OPERATION_GROUP).bottom + kButtonGap;
    }
    MoveChildTop(*this, IDC_STATISTICS, buttonsTop);
    MoveChildTop(*this, IDC_SCRIPTS, buttonsTop);
}

// Each control writes its own value: a click on one box leaves the query
// mode and the other flags as they are.
void CDlgModulePagePCListBase::OnQueryModeChanged()
{
    auto* query = static_cast<CComboBox*>(GetDlgItem(IDC_QUERY_MODE));
    // Without a selection the index is -1, and the stored mode stays untouched.
    const int item = query->GetCurSel();
    if (item < 0)
        return;
    MarkModified(TRUE, TRUE);
    // The entry standing for the stored mode gets no listed name here; m_storedModes supplies its
    // text in Picked.
    const CString listed = m_storedModes.StandsForStored(IDC_QUERY_MODE, item)
                               ? CString()
                               : QueryModeText(static_cast<int>(query->GetItemData(item)));
    m_pForm->m_MainTable.m_PcList->m_nSearchCheckBox =
        QueryModeOfText(m_storedModes.Picked(IDC_QUERY_MODE, item, listed));
}

void CDlgModulePagePCListBase::OnOptionClicked(UINT id)
{
    MarkModified(TRUE, TRUE);
    // An id without a row in the table changes no flag.
    for (const OptionBox& box : kOptionBoxes) {
        if (box.id == static_cast<int>(id))
            (*m_pForm->m_MainTable.m_PcList).*box.flag = IsDlgButtonChecked(box.id) == BST_CHECKED;
    }
}

void CDlgModulePagePCListBase::OnNoDataChanged()
{
    if (!m_bReady)
        return;
    MarkModified(TRUE, TRUE);
    m_pForm->m_MainTable.m_PcList->SetNoDataCaption(m_strNoData);
}

void CDlgModulePagePCListBase::OnPositionChanged()
{
    MarkModified(TRUE, TRUE);
    ShowChild(*this, IDC_OPERATION_COLUMN, m_nPosition != kPositionNone);
    CPageList& list = *m_pForm->m_MainTable.m_PcList;
    const int kind = m_pForm->m_nFormKind;
    // OperatorPositionOf yields a reference chosen by list and form kind, so the assignment goes
    // straight into the list.
    OperatorPositionOf(list, kind) = m_nPosition;
    MultiDeleteOf(list, kind) = m_nMultiDelete != 0;
}

void CDlgModulePagePCListBase::OnOperationColumn()
{
    if (!m_pForm)
        return;
    CDlgModulePagePCListOptbar dialog(this, m_pForm);
    // Ids and captions are parallel arrays: an operation has the same index in both, and they are
    // filled before the dialog opens.
    for (const DirectOperation& operation : DirectOperationsOf(*m_pForm->m_MainTable.m_PcList)) {
        dialog.m_OperationIds.Add(operation.id);
        dialog.m_OperationCaptions.Add(operation.caption);
    }
    if (dialog.DoModal() != IDOK)
        return;
    // Reached only after OK; on cancel the form and its modified state stay as they were.
    m_pForm->Copy(*dialog.GetEditedForm());
    MarkModified(TRUE, TRUE);
}

void CDlgModulePagePCListBase::OnStatistics()
{
    CDlgModulePagePCListStatOption dialog(this, m_pForm);
    if (dialog.DoModal() != IDOK)
        return;
    // As with the operation column, the dialog's edited form is copied back whole, not just the
    // statistics.
    m_pForm->Copy(*dialog.GetEditedForm());
    MarkModified(TRUE, TRUE);
}

void CDlgModulePagePCListBase::OnScripts()
{
    CPageList& list = *m_pForm->m_MainTable.m_PcList;
    CDlgModuleUserScripts dialog(this, m_pForm);
    // The dialog starts from the list's current scripts, and the list takes the result after OK,
    // so cancelling leaves its scripts in place.
    dialog.m_vecScripts = list.m_vecScripts;
    if (dialog.DoModal() != IDOK)
        return;
    list.m_vecScripts = dialog.m_vecScripts;
    MarkModified(TRUE, TRUE);
}
