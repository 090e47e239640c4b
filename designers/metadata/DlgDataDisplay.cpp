/*
 * Edits how the current field is displayed on one page, list or detail, with a combo for the
 * display type and a panel below it for that type's settings. All panels are created at opening,
 * before UpdateControls selects the stored type and shows its panel. A new choice runs through
 * OnDisplayTypeChanged: the display record is changed first, then values remembered from an
 * earlier visit to the type are given back, and only then is the panel shown, because it loads
 * from that record. The remembered values are copied in at opening and stored only by OnOK, so
 * cancelling drops them.
 */
#include "designers/metadata/DlgDataDisplay.h"

#include <cwchar>

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DisplayEdits.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using DevicesForm::CDispay;
using DevicesForm::CFieldItem;

namespace {

enum : int {
    IDC_TITLE_ALIGN = 2000,
    IDC_ALIGN = 2001,
    IDC_WIDTH = 2004,
    IDC_TEXT_HEAD = 2009,
    IDC_DISPLAY_TYPE = 2029,
    // Each page's template has its own help button id: DoDataExchange binds the one that exists on
    // the page, and the message map sends both to OnHelp.
    IDC_HELP_DETAIL = 5004,
    IDC_HELP_LIST = 5010,
};

constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The left margin of the dialogs' labels, in dialog units.
constexpr int kPanelMargin = 8;

const DialogTemplate kListTemplate{
    DialogId(CDlgDataDisplay::IDD),
    L"列表页面显示",
    310,
    260,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"列头对齐方式：", {8, 10, 60, 8}},
        {ControlClass::ComboBox, IDC_TITLE_ALIGN, L"", {70, 8, 70, 60}, kCombo},
        {ControlClass::Static, IDC_STATIC, L"内容对齐方式：", {160, 10, 60, 8}},
        {ControlClass::ComboBox, IDC_ALIGN, L"", {222, 8, 70, 60}, kCombo},
        {ControlClass::Static, IDC_STATIC, L"列宽：", {8, 28, 60, 8}},
        {ControlClass::Edit, IDC_WIDTH, L"", {70, 26, 50, 14}, WS_BORDER | ES_NUMBER | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"像素", {124, 28, 20, 8}},
        {ControlClass::Button, IDC_TEXT_HEAD, L"不允许作为排序字段", {160, 27, 120, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"说明：列宽为空时，列宽是自适应的", {8, 44, 200, 8}},
        {ControlClass::Static, IDC_STATIC, L"显示类型：", {8, 62, 60, 8}},
        {ControlClass::ComboBox, IDC_DISPLAY_TYPE, L"", {70, 60, 110, 160}, kCombo},
        {ControlClass::Button, IDC_HELP_LIST, L"", {8, 240, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {198, 240, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {252, 240, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kListRegistration(kListTemplate);

// The message map is shared by both pages. Its entries for alignment, width and sorting stay idle
// here, since this template has none of those controls.
const DialogTemplate kDetailTemplate{
    DialogId(2159),
    L"详情页面显示",
    310,
    210,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"显示类型：", {8, 10, 60, 8}},
        {ControlClass::ComboBox, IDC_DISPLAY_TYPE, L"", {70, 8, 110, 160}, kCombo},
        {ControlClass::Button, IDC_HELP_DETAIL, L"", {8, 190, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {198, 190, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {252, 190, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kDetailRegistration(kDetailTemplate);

// The display types with a panel, and their panel dialogs; the last entry
// is the "其他" strip.
const int kPanelTypes[CDlgDataDisplay::kPanelCount] = {2, 3, 6, 7, 9, 11, 13, 10, 18, 0};
// The strip has to stay last: ShowPanelOf loops over the indexes below kStrip to reach the type
// panels without it. Its type entry is 0, which stands for no panel.
constexpr int kStrip = CDlgDataDisplay::kPanelCount - 1;

// The order is part of the stored data, because the fields keep the combo index itself: 0 is
// centred, 1 left, 2 right. For the same reason the combos must not sort their entries.
const wchar_t* const kAlignments[] = {L"居中", L"左对齐", L"右对齐"};

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataDisplay, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_DISPLAY_TYPE, &CDlgDataDisplay::OnDisplayTypeChanged)
ON_CBN_SELCHANGE(IDC_TITLE_ALIGN, &CDlgDataDisplay::OnTitleAlignChanged)
ON_CBN_SELCHANGE(IDC_ALIGN, &CDlgDataDisplay::OnAlignChanged)
ON_EN_CHANGE(IDC_WIDTH, &CDlgDataDisplay::OnWidthChanged)
ON_BN_CLICKED(IDC_TEXT_HEAD, &CDlgDataDisplay::OnTextHeadClicked)
ON_BN_CLICKED(IDC_HELP_LIST, &CDlgDataDisplay::OnHelp)
ON_BN_CLICKED(IDC_HELP_DETAIL, &CDlgDataDisplay::OnHelp)
END_MESSAGE_MAP()

CDlgDataDisplay::CDlgDataDisplay(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDlgDataDisplay(IDD, parent, form, DisplayPageList)
{
}

CDlgDataDisplay::CDlgDataDisplay(unsigned dialogId, CWnd* parent, DevicesForm::CDevicesForm* form, int page)
    : CDataCacheDialog(dialogId, parent, form, true), m_nPage(page)
{
}

CDlgDataDisplay::~CDlgDataDisplay() = default;

void CDlgDataDisplay::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DISPLAY_TYPE, m_comboDisplayType);
    DDX_Control(dx, m_nPage == DisplayPageList ? IDC_HELP_LIST : IDC_HELP_DETAIL, m_buttonHelp);
}

BOOL CDlgDataDisplay::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_buttonHelp.Setup(IDI_HELP);
    if (m_nPage == DisplayPageList) {
        for (int id : {IDC_TITLE_ALIGN, IDC_ALIGN}) {
            auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
            for (const wchar_t* alignment : kAlignments)
                combo->AddString(alignment);
        }
    }
    for (int i = 0; i < kPanelCount; ++i) {
        const unsigned dialog = i == kStrip ? CDlgDataDisplayConfig::IDD_STRIP : PanelDialogOf(kPanelTypes[i]);
        // Every panel works on the same form as the dialog, so what is edited in a panel lands in
        // the record the dialog shows.
        m_panels[i].Create(dialog, this, m_nPage, kPanelTypes[i], m_pForm);
        m_panels[i].ShowWindow(SW_HIDE);
        // All panels get a pointer to the dialog's one m_formatKinds. It is filled only after this
        // loop and stored by OnOK, so it has to be assigned in place and never replaced by another
        // object.
        m_panels[i].SetFormatKindRecords(&m_formatKinds);
    }
    const CFieldItem* field = CurrentField();
    // The combo must be filled before UpdateControls, which finds the stored type by looking for
    // its name among the entries.
    FillDisplayTypes(DisplayTypesOffered(field ? field->ControlType : 0, m_nPage == DisplayPageDetail));
    UpdateControls();
    // What each type held when the run left it; this opening's records are
    // the run's once OK takes them.
    if (const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField()) {
        m_detours = GetDataXml()->DetoursOf(*element).display[m_nPage];
        m_formatKinds = GetDataXml()->DetoursOf(*element).formatKind[m_nPage];
    }
    return TRUE;
}

CFieldItem* CDlgDataDisplay::CurrentField() const
{
    // The form is used without a null check, so this dialog must be given one. The field may still
    // be null, and callers test for that.
    return m_pForm->m_MainTable.m_Meta.GetCurrentField();
}

const CDispay* CDlgDataDisplay::DisplayAsRead() const
{
    const CFieldItem* read = CurrentFieldAsRead(m_pForm);
    if (!read)
        return nullptr;
    return m_nPage == DisplayPageList ? &*read->ListDisplay : &*read->DetailDisplay;
}

CDispay* CDlgDataDisplay::PageDisplay() const
{
    CFieldItem* field = CurrentField();
    if (!field)
        return nullptr;
    // The pointer leads into the form itself, so a write through it is already the edit. It is
    // fetched anew by each method and not kept.
    return m_nPage == DisplayPageList ? &*field->ListDisplay : &*field->DetailDisplay;
}

CDlgDataDisplayConfig* CDlgDataDisplay::PanelOf(int displayType)
{
    for (CDlgDataDisplayConfig& panel : m_panels) {
        if (panel.GetDisplayType() == displayType)
            return &panel;
    }
    return nullptr;
}

void CDlgDataDisplay::FillDisplayTypes(const std::vector<int>& types)
{
    m_comboDisplayType.ResetContent();
    for (int type : types) {
        const int item = m_comboDisplayType.AddString(CString(DisplayTypeName(type)));
        // The entry's position says nothing about its type, as the offered types vary with the
        // control and the page. The type number is therefore kept as item data.
        m_comboDisplayType.SetItemData(item, static_cast<DWORD_PTR>(type));
    }
}

void CDlgDataDisplay::UpdateControls()
{
    const CFieldItem* field = CurrentField();
    if (!field)
        return;
    if (m_nPage == DisplayPageList) {
        static_cast<CComboBox*>(GetDlgItem(IDC_TITLE_ALIGN))->SetCurSel(field->TitleAlign);
        static_cast<CComboBox*>(GetDlgItem(IDC_ALIGN))->SetCurSel(field->Align);
        CString width;
        // A width of 0 means automatic and is shown as an empty box, as the dialog's note
        // describes it; 120 is shown as 120.
        if (field->ListWidth != 0)
            width.Format(L"%d", field->ListWidth);
        SetDlgItemText(IDC_WIDTH, width);
        CheckDlgButton(IDC_TEXT_HEAD, field->TextHead ? BST_CHECKED : BST_UNCHECKED);
    }
    SelectStoredDisplayType();
    // This is the reference for later choices: the display as shown, the entry selected for it and
    // no changes yet. It comes after the selection because m_nShownType is the combo index, which
    // may stand for a type that is not offered.
    if (const CDispay* display = PageDisplay()) {
        m_shownDisplay = *display;
        m_nShownType = m_comboDisplayType.GetCurSel();
        m_typeChanges = DisplayTypeChanges();
    }
}

int CDlgDataDisplay::ItemShownFor(const CDispay& display)
{
    const int item = m_comboDisplayType.FindStringExact(-1, CString(DisplayTypeName(display.DisplayType)));
    // A name found at index 3 gives 3, a name missing from a filled combo gives 0, and an empty
    // combo gives -1. SelectStoredDisplayType falls back in the same way, and the two must stay in
    // step for a stored type to be recognised by the entry that showed it.
    return item >= 0 || m_comboDisplayType.GetCount() == 0 ? item : 0;
}

void CDlgDataDisplay::SelectStoredDisplayType()
{
    const CDispay* display = PageDisplay();
    if (!display)
        return;
    const int item = m_comboDisplayType.FindStringExact(-1, CString(DisplayTypeName(display->DisplayType)));
    if (item >= 0) {
        m_comboDisplayType.SetCurSel(item);
        ShowPanelOf(display->DisplayType);
        return;
    }
    // The record keeps its stored type until the user picks one.
    if (m_comboDisplayType.GetCount() == 0) {
        ShowPanelOf(0);
        return;
    }
    m_comboDisplayType.SetCurSel(0);
    // The panel follows the entry shown, not the stored type, which is still unchanged in the
    // record at this point.
    ShowPanelOf(static_cast<int>(m_comboDisplayType.GetItemData(0)));
}

void CDlgDataDisplay::ShowPanelOf(int displayType)
{
    CDlgDataDisplayConfig& strip = m_panels[kStrip];
    // Hiding all type panels first leaves at most one visible. OnOK depends on this, since it
    // checks only the panels that can be seen.
    for (int i = 0; i < kStrip; ++i)
        m_panels[i].ShowWindow(SW_HIDE);
    strip.ShowWindow(SW_SHOW);
    if (displayType == 0 || (!ShowsStripOnly(displayType) && !PanelDialogOf(displayType))) {
        strip.ShowWindow(SW_HIDE);
        return;
    }
    if (ShowsStripOnly(displayType)) {
        PlacePanelBelow(&m_comboDisplayType, &strip);
        return;
    }
    // The result is used unchecked, so each type for which PanelDialogOf names a dialog, unless it
    // shows the strip alone, must be listed in kPanelTypes.
    CDlgDataDisplayConfig* panel = PanelOf(displayType);
    panel->ShowWindow(SW_SHOW);
    // The type change may have reset or given back settings since the panel was last shown, so it
    // is loaded again each time.
    panel->LoadDisplay();
    PlacePanelBelow(&m_comboDisplayType, panel);
    // The strip hangs below the panel and can be placed only once the panel has its final
    // position.
    PlacePanelBelow(panel, &strip);
}

// A panel sits below the control before it, in from the dialog's left edge
// as far as the dialog's own labels.
void CDlgDataDisplay::PlacePanelBelow(CWnd* anchor, CWnd* panel)
{
    CRect size;
    // The size is taken before the move and used again in the last step. Only its width and height
    // matter, so it can stay in screen coordinates, unlike the placed rectangle, whose top is
    // needed relative to the dialog.
    panel->GetWindowRect(&size);
    PlaceBelow(anchor, panel);
    CRect placed;
    panel->GetWindowRect(&placed);
    ScreenToClient(&placed);
    CRect margin(kPanelMargin, 0, 0, 0);
    // The margin is in dialog units and depends on the font: with a horizontal base unit of 8
    // pixels, 8 units become 8 * 8 / 4 = 16 pixels.
    MapDialogRect(&margin);
    panel->MoveWindow(margin.left, placed.top, size.Width(), size.Height(), TRUE);
}

void CDlgDataDisplay::OnDisplayTypeChanged()
{
    CDispay* display = PageDisplay();
    const int item = m_comboDisplayType.GetCurSel();
    if (!display || item < 0)
        return;
    const int type = static_cast<int>(m_comboDisplayType.GetItemData(item));
    const bool showsOthers = type != 0 && (ShowsStripOnly(type) || PanelDialogOf(type));
    // The type left keeps what it held and what choosing another type set
    // it to; the type chosen gives back what it held when the run last left
    // it, member by member, where nothing changed it since the reset.
    const CDispay held = *display;
    // Both the old record and its type must be saved before ChooseDisplayType, which overwrites
    // them in place.
    const int left = display->DisplayType;
    ChooseDisplayType(*display, item, type, showsOthers);
    m_detours.Take(m_detours.KeyOf(left), held, *display);
    // A member is compared as it stood when the user chose the type back,
    // before the choice's own set back: what the record gives back over it
    // replaces what the choice made of it.
    const auto* record = m_detours.RecordOf(m_detours.KeyOf(display->DisplayType));
    // Without a record for this type there is nothing to give back, and only the panel still has
    // to follow the choice.
    if (!record)
        return ShowPanelOf(type);
    for (const DetourMember<CDispay>& member : DisplayDetourMembers()) {
        // Suppose a member held 5 and leaving the type reset it to 0. If it is still 0 when the
        // type is chosen again, it becomes 5; if it was set to 7 in between, it keeps what
        // ChooseDisplayType made of it.
        if (member.same(held, record->left))
            member.copy(*display, record->held);
    }
    if (m_typeChanges.changed)
        m_typeChanges.left = *display;
    ShowPanelOf(type);
}

void CDlgDataDisplay::ChooseDisplayType(CDispay& display, int item, int type, bool showsOthers)
{
    // A type set back gives back what the type control owns as the opening
    // showed it; what other controls own keeps the run's edits.
    if (item == m_nShownType) {
        SetDisplayTypeBack(display, m_shownDisplay, false, showsOthers, m_typeChanges);
        return;
    }
    // A new type on the list page starts from the default settings; the
    // detail page keeps the record's other settings. The entry that showed
    // the display the document stored, chosen again in a later opening,
    // gives back the type's settings as read on the list page, and the type
    // read (one the combo does not offer too) on the detail page.
    const CDispay* read = DisplayAsRead();
    const bool typeAsRead = read && ItemShownFor(*read) == item;
    if (m_nPage == DisplayPageList && typeAsRead) {
        SetDisplayTypeBack(display, *read, true, showsOthers, m_typeChanges);
        return;
    }
    // On the list page typeAsRead is false here, as that case has returned above. On the detail
    // page, if a stored type is not offered and entry 0 stood for it, choosing entry 0 writes the
    // stored type back instead of the type of that entry.
    ChangeDisplayType(display, typeAsRead ? read->DisplayType : type, m_nPage == DisplayPageList, m_typeChanges);
}

void CDlgDataDisplay::OnTitleAlignChanged()
{
    if (CFieldItem* field = CurrentField())
        field->TitleAlign = static_cast<CComboBox*>(GetDlgItem(IDC_TITLE_ALIGN))->GetCurSel();
}

void CDlgDataDisplay::OnAlignChanged()
{
    if (CFieldItem* field = CurrentField())
        field->Align = static_cast<CComboBox*>(GetDlgItem(IDC_ALIGN))->GetCurSel();
}

void CDlgDataDisplay::OnWidthChanged()
{
    CFieldItem* field = CurrentField();
    if (!field)
        return;
    CString text;
    GetDlgItemText(IDC_WIDTH, text);
    // The number goes straight into the field and the result is not looked at while the user
    // types; OnOK reads the box again and refuses a number that is too large.
    ReadBoxNumber(text, field->ListWidth);
}

void CDlgDataDisplay::OnOK()
{
    // The owner is passed in because the box may sit in a panel, whose controls the dialog's own
    // GetDlgItem would not find.
    const auto refuse = [this](CWnd* owner, int box) {
        SystemMessageBox(this, kNumberTooLargeMessage, MB_OK | MB_ICONWARNING);
        if (CWnd* edit = owner->GetDlgItem(box))
            edit->SetFocus();
    };
    CString width;
    int value = 0;
    // The detail page has no width box and skips this. The value read is only a test, since
    // OnWidthChanged has already dealt with the field.
    if (CWnd* box = GetDlgItem(IDC_WIDTH); box && box->IsWindowVisible()) {
        GetDlgItemText(IDC_WIDTH, width);
        if (!ReadBoxNumber(width, value)) {
            refuse(this, IDC_WIDTH);
            return;
        }
    }
    for (CDlgDataDisplayConfig& panel : m_panels) {
        // A hidden panel belongs to a type that is not chosen, and the user could neither see nor
        // correct a number in it.
        if (!panel.GetSafeHwnd() || !panel.IsWindowVisible())
            continue;
        if (const int box = panel.OversizedNumberBox()) {
            refuse(&panel, box);
            return;
        }
    }
    // The records are stored only after all checks have passed, so a refused OK leaves them alone.
    // They are kept by field and page, which keeps list and detail choices apart.
    if (const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField()) {
        GetDataXml()->DetoursOf(*element).display[m_nPage] = m_detours;
        GetDataXml()->DetoursOf(*element).formatKind[m_nPage] = m_formatKinds;
    }
    CDataCacheDialog::OnOK();
}

void CDlgDataDisplay::OnTextHeadClicked()
{
    // This box takes no part in DoDataExchange, so its state is read directly from the control.
    if (CFieldItem* field = CurrentField())
        field->TextHead = IsDlgButtonChecked(IDC_TEXT_HEAD) == BST_CHECKED;
}

void CDlgDataDisplay::OnHelp()
{
    OpenHelpTopic(L"qvd_Display");
}
