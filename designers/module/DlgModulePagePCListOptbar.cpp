/*
 * Edits how the list's operation column looks and which operations stand directly in it.
 * OnInitDialog copies the stored values into the controls and remembers the title, width and style
 * as opened; OnOK compares with those, checks the input and writes the list. Values belonging to a
 * style that is left go into the run's reset records, keyed by style: OnOK puts them there, and
 * TakenByStyleChange fetches them, for OnStyleChanged to show and for OnOK to store. List row i
 * and m_OperationIds[i] stand for the same operation throughout.
 */
#include "designers/module/DlgModulePagePCListOptbar.h"

#include "designers/module/DesktopPageRules.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/OperatorRules.h"
#include "designers/module/PageLayout.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;

using Dlg = CDlgModulePagePCListOptbar;

BEGIN_MESSAGE_MAP(CDlgModulePagePCListOptbar, CDataCacheDialog)
ON_CBN_SELCHANGE(Dlg::IDC_STYLE, &Dlg::OnStyleChanged)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kEdit = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"操作栏配置",
    240,
    200,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"列标题:", {10, 12, 45, 8}},
        {ControlClass::Edit, Dlg::IDC_TITLE, L"", {60, 10, 170, 14}, kEdit},
        {ControlClass::Static, IDC_STATIC, L"列宽:", {10, 32, 45, 8}},
        {ControlClass::Edit, Dlg::IDC_WIDTH, L"", {60, 30, 60, 14}, kEdit},
        {ControlClass::Static, IDC_STATIC, L"显示样式:", {10, 52, 45, 8}},
        {ControlClass::ComboBox, Dlg::IDC_STYLE, L"", {60, 50, 100, 100}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, Dlg::IDC_MENU_CAPTION_LABEL, L"显示名称:", {10, 72, 45, 8}},
        {ControlClass::Edit, Dlg::IDC_MENU_CAPTION, L"", {60, 70, 170, 14}, kEdit},
        {ControlClass::Static, Dlg::IDC_OPERATIONS_LABEL, L"显示操作:", {10, 92, 45, 8}},
        {ControlClass::ListBox, Dlg::IDC_OPERATIONS, L"", {60, 90, 170, 62}, WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static,
         Dlg::IDC_OPERATIONS_NOTE,
         L"勾选的操作直接显示，其余的在菜单中显示。",
         {60, 156, 170, 16}},
        {ControlClass::Button, IDOK, L"确定", {126, 178, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {180, 178, 50, 14}, WS_TABSTOP},
    }};
// Objects at namespace scope are initialized in the order they are defined, so this must stay
// below kTemplate, which its constructor takes.
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

CDlgModulePagePCListOptbar::CDlgModulePagePCListOptbar(CWnd* parent, CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true)
{
}

CDlgModulePagePCListOptbar::~CDlgModulePagePCListOptbar() = default;

void CDlgModulePagePCListOptbar::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    // Binds m_listOperations to its window; rows can be added and ticks set only once this has
    // run.
    DDX_Control(dx, IDC_OPERATIONS, m_listOperations);
    DDX_Text(dx, IDC_TITLE, m_strTitle);
    DDX_Text(dx, IDC_WIDTH, m_strWidth);
    DDX_Text(dx, IDC_MENU_CAPTION, m_strMenuCaption);
    DDX_CBIndex(dx, IDC_STYLE, m_nStyle);
}

BOOL CDlgModulePagePCListOptbar::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    auto* style = static_cast<CComboBox*>(GetDlgItem(IDC_STYLE));
    const wchar_t* styles[] = {L"平铺显示", L"下拉菜单显示", L"混合显示"};
    // DDX_CBIndex moves the selected index straight into m_nStyle, which is then compared with
    // StyleMenu and StyleMixed and stored as the style. The order of these captions must therefore
    // follow the values of the style constants.
    for (int index = 0; index < 3; ++index)
        style->SetItemData(style->AddString(styles[index]), static_cast<DWORD_PTR>(index));
    const CPageList& list = *m_pForm->m_MainTable.m_PcList;
    CStringArray shown;
    SplitString(list.m_strFixOperatorIds, L" ", shown);
    m_strTitle = list.m_strOperationCaption;
    m_strWidth.Format(L"%d", list.m_nOperatorWidth);
    // Kept as text, because OnOK compares the text of the box and not the number to decide whether
    // the width was edited.
    m_strOpenedWidth = m_strWidth;
    m_strOpenedTitle = m_strTitle;
    m_strMenuCaption = list.m_strMenuCaption;
    m_strMenuCaptionShown = m_strMenuCaption;
    // A stored style that is neither menu nor mixed is shown as tile. m_nOpenedStyle takes this
    // shown value, so an OK without a style change leaves the stored number as it was.
    m_nStyle = list.m_nRowOperatorStyle == StyleMenu || list.m_nRowOperatorStyle == StyleMixed
                   ? list.m_nRowOperatorStyle
                   : StyleTile;
    m_nOpenedStyle = m_nStyle;
    // Ids and captions are paired by index. If the counts differ the list stays empty, both tick
    // vectors are then empty and equal, and CheckedOperationIds hands the stored ids back
    // unchanged.
    if (m_OperationIds.GetSize() == m_OperationCaptions.GetSize()) {
        for (int index = 0; index < m_OperationIds.GetSize(); ++index) {
            const int item = m_listOperations.AddString(m_OperationCaptions.GetAt(index));
            for (int piece = 0; piece < shown.GetSize(); ++piece) {
                if (shown.GetAt(piece) == m_OperationIds.GetAt(index))
                    m_listOperations.SetCheck(item, BST_CHECKED);
            }
        }
    }
    // The members must reach the controls first: OnStyleChanged begins by reading the controls
    // back and would otherwise replace the loaded values with what the empty boxes hold.
    UpdateData(FALSE);
    OnStyleChanged();
    return TRUE;
}

// Shows the controls the chosen style uses, then previews what OnOK would give back for that
// style. It changes controls and members but not the form, so cancelling leaves the stored list
// alone.
void CDlgModulePagePCListOptbar::OnStyleChanged()
{
    UpdateData(TRUE);
    using page_layout::ShowChildren;
    ShowChildren(*this, {IDC_MENU_CAPTION_LABEL, IDC_MENU_CAPTION}, m_nStyle == StyleMenu || m_nStyle == StyleMixed);
    ShowChildren(*this, {IDC_OPERATIONS_LABEL, IDC_OPERATIONS_NOTE, IDC_OPERATIONS}, m_nStyle == StyleMixed);
    // The opened style has no values to fetch; during OnInitDialog this is also where the call
    // ends, after setting the visibility.
    if (m_nStyle == m_nOpenedStyle)
        return;
    // A style an earlier opening of the run left shows what it held when it
    // was left: its caption, unless the user typed one, and its fixed
    // operations ticked.
    const RowStyleValues* taken = TakenByStyleChange();
    if (!taken)
        return;
    // Equal texts mean the user has not typed since the dialog last filled the box. Updating the
    // shown copy along with the caption lets the next style change replace it again. Tile hides
    // the box, so its caption is not shown.
    if (m_strMenuCaption == m_strMenuCaptionShown && m_nStyle != StyleTile) {
        m_strMenuCaption = taken->menuCaption;
        m_strMenuCaptionShown = m_strMenuCaption;
        SetDlgItemText(IDC_MENU_CAPTION, m_strMenuCaption);
    }
    if (m_nStyle == StyleMixed) {
        // Ticks are set and cleared alike, so those of the style shown before do not linger.
        const std::vector<bool> ticks = TicksOf(taken->fixedIds);
        for (size_t item = 0; item < ticks.size(); ++item)
            m_listOperations.SetCheck(static_cast<int>(item), ticks[item] ? BST_CHECKED : BST_UNCHECKED);
    }
}

// Looks up the record for m_nStyle, so UpdateData(TRUE) must have run. The result points to
// m_givenBack and is overwritten by the next successful call; a caller that needs it longer has to
// copy it.
const RowStyleValues* CDlgModulePagePCListOptbar::TakenByStyleChange()
{
    ResetRecords* records = RunResetRecords();
    const RowStyleValues* taken =
        records
            ? records->TakenFrom<RowStyleValues>(ResetKind::RowOperatorStyle, m_pForm->m_MainTable, ChoiceKey(m_nStyle))
            : nullptr;
    if (!taken)
        return nullptr;
    // A fixed operation deleted since is not given back; an id no operation
    // of the list stood for then stays as held.
    m_givenBack = *taken;
    CStringArray fixed;
    CStringArray offered;
    SplitString(taken->fixedIds, L" ", fixed);
    SplitString(taken->offeredIds, L" ", offered);
    const auto holds = [](const CStringArray& ids, const CString& id) {
        for (int index = 0; index < ids.GetSize(); ++index) {
            if (ids.GetAt(index) == id)
                return true;
        }
        return false;
    };
    CString kept;
    bool dropped = false;
    // An id is dropped if the list offered it when the style was left but no longer does. With
    // fixed ids "a b c", offered then "a b" and offered now "a", b is dropped, while c was not
    // offered then and stays: the result is "a c".
    for (int index = 0; index < fixed.GetSize(); ++index) {
        const CString& id = fixed.GetAt(index);
        if (id.IsEmpty())
            continue;
        if (holds(offered, id) && !holds(m_OperationIds, id)) {
            dropped = true;
            continue;
        }
        kept += kept.IsEmpty() ? id : L" " + id;
    }
    // Without a dropped id the recorded text is kept as it is, including its spacing, so that it
    // still compares equal to what was stored.
    if (dropped)
        m_givenBack.fixedIds = kept;
    return &m_givenBack;
}

// Recorded beside the fixed ids when a style is left. It is what later lets TakenByStyleChange
// tell a deleted operation from an id the list did not offer in the first place.
CString CDlgModulePagePCListOptbar::OfferedIds() const
{
    CString ids;
    for (int index = 0; index < m_OperationIds.GetSize(); ++index)
        ids += index == 0 ? m_OperationIds.GetAt(index) : L" " + m_OperationIds.GetAt(index);
    return ids;
}

// Gives one entry per list row that has an id, in row order. Ids in the text that match no row
// have no effect on the result.
std::vector<bool> CDlgModulePagePCListOptbar::TicksOf(const CString& ids) const
{
    CStringArray pieces;
    SplitString(ids, L" ", pieces);
    std::vector<bool> ticks;
    for (int item = 0; item < m_listOperations.GetCount() && item < m_OperationIds.GetSize(); ++item) {
        bool held = false;
        for (int piece = 0; piece < pieces.GetSize(); ++piece)
            held = held || pieces.GetAt(piece) == m_OperationIds.GetAt(item);
        ticks.push_back(held);
    }
    return ticks;
}

// Uses the same bounds as TicksOf, so the two vectors have equal length and can be compared
// directly.
std::vector<bool> CDlgModulePagePCListOptbar::Ticked() const
{
    std::vector<bool> ticks;
    for (int item = 0; item < m_listOperations.GetCount() && item < m_OperationIds.GetSize(); ++item)
        ticks.push_back(m_listOperations.GetCheck(item) == BST_CHECKED);
    return ticks;
}

// Comparing ticks rather than texts preserves the stored order. With a, b and c offered and "x b
// a" stored, ticks on a and b return "x b a" unchanged; ticking c as well gives "a b c x", the
// ticked ids in list order and then the unlisted x.
CString CDlgModulePagePCListOptbar::CheckedOperationIds(const CString& stored) const
{
    const std::vector<bool> ticked = Ticked();
    if (ticked == TicksOf(stored))
        return stored;
    // The ids the list does not offer stay, after the ones ticked.
    CString ids;
    auto append = [&ids](const CString& id) {
        if (!ids.IsEmpty())
            ids += L" ";
        ids += id;
    };
    for (size_t item = 0; item < ticked.size(); ++item) {
        if (ticked[item])
            append(m_OperationIds.GetAt(static_cast<int>(item)));
    }
    CStringArray kept;
    SplitString(stored, L" ", kept);
    for (int piece = 0; piece < kept.GetSize(); ++piece) {
        bool listed = false;
        for (int item = 0; item < m_OperationIds.GetSize(); ++item)
            listed = listed || m_OperationIds.GetAt(item) == kept.GetAt(piece);
        if (!listed && !kept.GetAt(piece).IsEmpty())
            append(kept.GetAt(piece));
    }
    return ids;
}

// All checks come before the first write to the list, so a refused input leaves the form as it was
// and the dialog open.
void CDlgModulePagePCListOptbar::OnOK()
{
    UpdateData(TRUE);
    // Only what the user changed is checked: a stored value left as shown is
    // kept, also one outside the range the box takes.
    if (m_strTitle.IsEmpty() && m_strTitle != m_strOpenedTitle) {
        SystemMessageBox(this, LoadResString(IDS_OPERATION_COLUMN_TITLE_REQUIRED), MB_ICONERROR);
        GetDlgItem(IDC_TITLE)->SetFocus();
        return;
    }
    const bool widthChanged = m_strWidth != m_strOpenedWidth;
    int width = 0;
    if (widthChanged && !ParseOperationColumnWidth(m_strWidth, width)) {
        SystemMessageBox(this, LoadResString(IDS_OPERATION_COLUMN_WIDTH_RANGE), MB_ICONERROR);
        GetDlgItem(IDC_WIDTH)->SetFocus();
        return;
    }
    const bool menu = m_nStyle == StyleMenu || m_nStyle == StyleMixed;
    // Checked even if the user did not touch it: a style with a menu needs a caption, also where
    // the stored one was empty.
    if (menu && m_strMenuCaption.IsEmpty()) {
        SystemMessageBox(this, LoadResString(IDS_OPERATION_DISPLAY_NAME_REQUIRED), MB_ICONERROR);
        auto* caption = static_cast<CEdit*>(GetDlgItem(IDC_MENU_CAPTION));
        caption->SetSel(0, -1);
        caption->SetFocus();
        return;
    }
    CPageList& list = *m_pForm->m_MainTable.m_PcList;
    // Without an edit the text was not parsed and width is still 0, so the stored width must not
    // be overwritten.
    if (widthChanged)
        list.m_nOperatorWidth = width;
    list.m_strOperationCaption = m_strTitle;
    // A style the user switched away from takes its menu caption and shown
    // operations with it; the style chosen back gives them back as they
    // were when it was left. A style kept keeps what it holds, also what
    // this dialog does not show.
    const bool styleChanged = m_nStyle != m_nOpenedStyle;
    ResetRecords* records = RunResetRecords();
    // This has to read the list before the assignments below replace its caption and ids. The key
    // is the opened style, the one being left.
    if (styleChanged && records)
        records->Take(ResetKind::RowOperatorStyle, m_pForm->m_MainTable, ChoiceKey(m_nOpenedStyle),
                      RowStyleValues{list.m_strMenuCaption, list.m_strFixOperatorIds, OfferedIds()});
    const RowStyleValues* found = styleChanged ? TakenByStyleChange() : nullptr;
    // A copy, detached from m_givenBack. A style with no record starts with an empty caption and
    // no fixed ids.
    const RowStyleValues taken = found ? *found : RowStyleValues();
    if (styleChanged) {
        list.m_nRowOperatorStyle = m_nStyle;
        list.m_strMenuCaption = taken.menuCaption;
        list.m_strFixOperatorIds = taken.fixedIds;
    }
    // Comes after the values given back, so the text in the box wins. Tile skips this and keeps
    // the caption given back or already stored.
    if (menu)
        list.m_strMenuCaption = m_strMenuCaption;
    if (m_nStyle == StyleMixed) {
        // Ticks as the ids given back (or as read) show them keep those
        // ids, also ones no operation of the list stands for.
        const CModuleObject* document = GetModuleObject();
        const CDevicesForm* held = document ? document->HeldForm() : nullptr;
        const CPageList* read = held && !found ? &*held->m_MainTable.m_PcList : nullptr;
        // At this point m_strFixOperatorIds holds the ids given back, the untouched stored ones,
        // or nothing for a new style without a record; the ticks are compared with that text.
        list.m_strFixOperatorIds = MixedStyleIds(CheckedOperationIds(list.m_strFixOperatorIds), Ticked(), read,
                                                 [this](const CString& ids) { return TicksOf(ids); });
    }
    EndDialog(IDOK);
}
