/*
 * Edits the operation column of the current detail list: caption, width, style, menu caption and
 * the operations shown directly. Unlike a dialog that stores at every change, it leaves the form
 * copy alone until OnOK, which compares the controls with the values remembered by OnInitDialog
 * and keeps stored data the user did not touch. Changing the style shows or hides the controls
 * that belong to it and may bring back a menu caption from the run's reset records. The rows of
 * the operation list match FixedOperationsOf by position, on opening and again at OK.
 */
#include "designers/module/DlgModuleDetailPageOptbar.h"

#include <algorithm>

#include "designers/module/DetailListEdits.h"
#include "designers/module/OperatorRules.h"
#include "designers/module/ResetRecords.h"
#include "frame/SystemMessage.h"
#include "frame/TextFunctions.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_STYLE = 2002,
    IDC_OPERATIONS = 2005,
    IDC_CAPTION = 2256,
    IDC_WIDTH = 2257,
    IDC_OPERATIONS_LABEL = 2260,
    IDC_OPERATIONS_NOTE = 2263,
    IDC_MENU_LABEL = 2272,
    IDC_MENU_CAPTION = 2273,
};

const DialogTemplate kTemplate{
    DialogId(CDlgModuleDetailPageOptbar::IDD),
    L"操作栏配置",
    239,
    207,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"列标题:", {12, 14, 44, 8}},
        {ControlClass::Edit, IDC_CAPTION, L"", {60, 12, 120, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_STATIC, L"列宽:", {12, 34, 44, 8}},
        {ControlClass::Edit, IDC_WIDTH, L"", {60, 32, 60, 14}, WS_BORDER | WS_TABSTOP | ES_NUMBER},
        {ControlClass::Static, IDC_STATIC, L"像素", {124, 34, 30, 8}},
        {ControlClass::Static, IDC_STATIC, L"显示样式:", {12, 54, 44, 8}},
        {ControlClass::ComboBox, IDC_STYLE, L"", {60, 52, 120, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_MENU_LABEL, L"显示名称:", {12, 74, 44, 8}},
        {ControlClass::Edit, IDC_MENU_CAPTION, L"", {60, 72, 120, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Static, IDC_OPERATIONS_LABEL, L"显示操作:", {12, 94, 44, 8}},
        {ControlClass::ListBox, IDC_OPERATIONS, L"", {60, 92, 120, 70}, WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_OPERATIONS_NOTE, L"需要直接显示的功能。", {60, 166, 160, 8}},
        {ControlClass::Button, IDOK, L"确定", {128, 186, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {182, 186, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The fixed ids `read` holds, without those naming an operation it offered
// that `now` (the operations the list offers) lacks.
CString WithoutGoneOperations(const DevicesForm::CPageList& read, const std::vector<FixedOperation>& now)
{
    // Removal works on a copy, so the loop can go through the operations of read unchanged. If
    // read offered a, b and c and now holds a and c, just b is removed; an id that stands for no
    // operation is never visited and stays.
    DevicesForm::CPageList kept = read;
    for (const FixedOperation& op : FixedOperationsOf(read)) {
        if (std::none_of(now.begin(), now.end(), [&](const FixedOperation& each) { return each.id == op.id; }))
            RemoveFromFixedOperators(kept, op.id);
    }
    return kept.m_strFixOperatorIds;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDetailPageOptbar, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_STYLE, &CDlgModuleDetailPageOptbar::OnCbnSelchangeStyle)
END_MESSAGE_MAP()

CDlgModuleDetailPageOptbar::CDlgModuleDetailPageOptbar(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, nullptr, form, true)
{
}

CDlgModuleDetailPageOptbar::~CDlgModuleDetailPageOptbar() = default;

DevicesForm::CPageList& CDlgModuleDetailPageOptbar::ListPage()
{
    return *m_pForm->GetCurrentDetailTable().m_PcList;
}

// Binds the two list controls alone; the edit boxes are read and written directly by id.
void CDlgModuleDetailPageOptbar::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_STYLE, m_comboStyle);
    DDX_Control(dx, IDC_OPERATIONS, m_listOperations);
}

BOOL CDlgModuleDetailPageOptbar::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    const wchar_t* const styles[] = {L"平铺显示", L"下拉菜单显示", L"混合显示"};
    // A style value indexes its text and is kept as the item data, so the texts have to stay in
    // the order of the style values.
    for (int style = StyleTile; style <= StyleMixed; ++style)
        m_comboStyle.SetItemData(m_comboStyle.AddString(styles[style]), style);
    const DevicesForm::CPageList& list = ListPage();
    SplitString(list.m_strFixOperatorIds, L" ", m_FixIds);
    SetDlgItemText(IDC_CAPTION, list.m_strOperationCaption);
    // The remembered texts are what later tells a typed value from one left alone.
    m_strCaptionShown = list.m_strOperationCaption;
    // The width is remembered as text, so the comparison at OK is with exactly what the box
    // showed.
    m_strWidthShown.Format(L"%d", list.m_nOperatorWidth);
    SetDlgItemText(IDC_WIDTH, m_strWidthShown);
    SetDlgItemText(IDC_MENU_CAPTION, list.m_strMenuCaption);
    m_strMenuCaptionShown = list.m_strMenuCaption;
    // A stored value that is neither menu nor mixed is shown as tile. The list itself keeps that
    // value unless the user picks another style.
    const int style = list.m_nRowOperatorStyle == StyleMenu || list.m_nRowOperatorStyle == StyleMixed
                          ? list.m_nRowOperatorStyle
                          : StyleTile;
    m_vecFixedShown.clear();
    // Row i stands for operation i. The list box template asks for no sorting, and OnOK depends on
    // this match when it reads the ticks.
    for (const FixedOperation& op : FixedOperationsOf(list)) {
        const int index = m_listOperations.AddString(op.caption);
        m_listOperations.SetCheck(index, op.fixed ? BST_CHECKED : BST_UNCHECKED);
        m_vecFixedShown.push_back(op.fixed);
    }
    // Set before the handler is called below, which then returns after arranging the controls and
    // leaves the menu caption as stored.
    m_nStyleShown = style;
    m_comboStyle.SetCurSel(style);
    // Called by hand because a selection made by code sends no CBN_SELCHANGE.
    OnCbnSelchangeStyle();
    return TRUE;
}

int CDlgModuleDetailPageOptbar::SelectedStyle() const
{
    const int selected = m_comboStyle.GetCurSel();
    // No selection counts as tile.
    return selected < 0 ? StyleTile : static_cast<int>(m_comboStyle.GetItemData(selected));
}

void CDlgModuleDetailPageOptbar::OnCbnSelchangeStyle()
{
    const int style = SelectedStyle();
    // The menu caption belongs to the menu and mixed styles, the operation list to the mixed style
    // alone.
    const int menu = style == StyleTile ? SW_HIDE : SW_SHOW;
    const int operations = style == StyleMixed ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_MENU_LABEL)->ShowWindow(menu);
    GetDlgItem(IDC_MENU_CAPTION)->ShowWindow(menu);
    for (int id : {IDC_OPERATIONS_LABEL, IDC_OPERATIONS, IDC_OPERATIONS_NOTE})
        GetDlgItem(id)->ShowWindow(operations);
    // Coming back to the style shown on opening leaves the caption box as it is.
    if (style == m_nStyleShown)
        return;
    // A style an earlier opening of the run left shows the caption it held
    // when it was left, unless the user typed one.
    const RowStyleValues* taken = TakenByStyleChange(style);
    const CString box = GetDlgItem(IDC_MENU_CAPTION)->GetWindowText();
    // Both the box and the remembered text change, so a later style change can still replace the
    // caption. With More shown and Menu recorded, the box becomes Menu; once the user types
    // something else the two differ, and the typed text stays.
    if (taken && box == m_strMenuCaptionShown && style != StyleTile) {
        SetDlgItemText(IDC_MENU_CAPTION, taken->menuCaption);
        m_strMenuCaptionShown = taken->menuCaption;
    }
}

// Null means there is nothing to bring back, for one when the run keeps no records; both callers
// handle it.
const RowStyleValues* CDlgModuleDetailPageOptbar::TakenByStyleChange(int style)
{
    ResetRecords* records = RunResetRecords();
    return records ? records->TakenFrom<RowStyleValues>(ResetKind::RowOperatorStyle, m_pForm->GetCurrentDetailTable(),
                                                        ChoiceKey(style))
                   : nullptr;
}

bool CDlgModuleDetailPageOptbar::CheckInput()
{
    const CString caption = GetDlgItem(IDC_CAPTION)->GetWindowText();
    const CString width = GetDlgItem(IDC_WIDTH)->GetWindowText();
    // The two flags tell the check which texts the user changed, so it can treat a stored value
    // left alone differently from a typed one. An empty message means the input is accepted.
    const CString message =
        CheckOperationColumn(caption, width, caption != m_strCaptionShown, width != m_strWidthShown);
    if (message.IsEmpty())
        return true;
    SystemMessageBox(this, message, MB_ICONWARNING);
    return false;
}

void CDlgModuleDetailPageOptbar::OnOK()
{
    // Checked before the first write, so refused input leaves the form copy unchanged and the
    // dialog open.
    if (!CheckInput())
        return;
    DevicesForm::CPageList& list = ListPage();
    std::vector<FixedOperation> operations = FixedOperationsOf(list);
    // A width left as shown keeps the stored number, also one outside the
    // range the box takes.
    const CString width = GetDlgItem(IDC_WIDTH)->GetWindowText();
    if (width != m_strWidthShown)
        list.m_nOperatorWidth = LeadingNumber(width);
    list.m_strOperationCaption = GetDlgItem(IDC_CAPTION)->GetWindowText();
    const int style = SelectedStyle();
    // A style left as shown keeps what the list holds, also a value shown as
    // the tile style; the caption a style does not use is cleared only when
    // the user leaves the style that used it, and comes back as it was with
    // the style chosen back. The fixed operations stay with another style,
    // where they show again when the mixed style is chosen back.
    if (style != m_nStyleShown) {
        DevicesForm::CTableDetail& table = m_pForm->GetCurrentDetailTable();
        ResetRecords* records = RunResetRecords();
        // Taken before the caption is overwritten, under the style being left, so the record holds
        // the values that style had.
        if (records)
            records->Take(ResetKind::RowOperatorStyle, table, ChoiceKey(m_nStyleShown),
                          RowStyleValues{list.m_strMenuCaption, list.m_strFixOperatorIds});
        const RowStyleValues* found = TakenByStyleChange(style);
        const CString caption = found ? found->menuCaption : CString();
        list.m_nRowOperatorStyle = style;
        // Leaving menu or mixed for tile puts the recorded tile caption into the list, or an empty
        // one if there is no record. Changing between menu and mixed skips this, as the box
        // supplies the caption below.
        if (style == StyleTile && m_nStyleShown != StyleTile)
            list.m_strMenuCaption = caption;
    }
    // With the tile style the caption box is hidden and its text is ignored.
    if (style != StyleTile)
        list.m_strMenuCaption = GetDlgItem(IDC_MENU_CAPTION)->GetWindowText();
    std::vector<bool> fixed;
    for (size_t i = 0; i < operations.size(); ++i)
        fixed.push_back(m_listOperations.GetCheck(static_cast<int>(i)) == BST_CHECKED);
    // The ids are rewritten only for the mixed style, and then only if a tick changed or the style
    // was not mixed on opening. Opened as mixed with ticks on, off, on and confirmed unchanged,
    // the stored ids stay exactly as they were.
    if (style == StyleMixed && (fixed != m_vecFixedShown || m_nStyleShown != StyleMixed)) {
        for (size_t i = 0; i < operations.size(); ++i)
            operations[i].fixed = fixed[i];
        // Ticks as read keep the ids read, but not one naming an operation
        // the list offered then and no longer holds: a deleted operator is
        // not given back. An id no operation stood for stays as read.
        const DevicesForm::CPageList* asRead = CurrentDetailListAsRead(*m_pForm);
        // A local copy, because the list as read must not change; it is declared outside the if so
        // that its address stays valid for the call below.
        DevicesForm::CPageList read;
        if (asRead) {
            read = *asRead;
            read.m_strFixOperatorIds = WithoutGoneOperations(*asRead, operations);
        }
        list.m_strFixOperatorIds =
            MixedStyleIds(FixedOperationIds(operations), fixed, asRead ? &read : nullptr, [&list](const CString& ids) {
                // Works out which ticks a candidate id text would show, trying it on a copy so
                // that the edited list is untouched while MixedStyleIds compares candidates.
                DevicesForm::CPageList shown = list;
                shown.m_strFixOperatorIds = ids;
                std::vector<bool> ticks;
                for (const FixedOperation& op : FixedOperationsOf(shown))
                    ticks.push_back(op.fixed);
                return ticks;
            });
    }
    EndDialog(IDOK);
}
