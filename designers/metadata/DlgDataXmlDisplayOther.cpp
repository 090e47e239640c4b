/*
 * Edits the link, font, colour, hint and advanced settings that the current field has for one
 * page, chosen by m_nPage. Record finds these settings in the dialog's form, and most handlers
 * change them at once. OnInitDialog first decides which groups apply, shows and stacks them, then
 * fills the controls. Some choices can be taken back: m_openedHint, m_openRead and m_hintPlaces
 * hold earlier values, so that picking an old entry again can bring its text back. m_hintPlaces
 * outlives the dialog, as OnOK hands it to the object behind GetDataXml.
 */
#include "designers/metadata/DlgDataXmlDisplayOther.h"

#include <iterator>

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DisplayEdits.h"
#include "designers/metadata/DlgCustomUrl.h"
#include "designers/metadata/DlgDisplayAdavced.h"
#include "designers/metadata/DlgDisplayHrefDlgConfig.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using DevicesForm::CDispay;
using DevicesForm::CFieldItem;

namespace {

enum : int {
    IDC_WINDOW_SIZE = 2007,
    IDC_ITALIC = 2010,
    IDC_UNDERLINE = 2011,
    IDC_STRIKEOUT = 2012,
    IDC_ADVANCED = 2013,
    IDC_BOLD = 2049,
    IDC_COLOR = 2054,
    IDC_HINT = 2055,
    IDC_SEPARATOR = 2056,
    IDC_OPEN = 2115,
    IDC_LINK_KIND = 2119,
    IDC_HINT_LABEL = 2135,
    IDC_HINT_GROUP = 2152,
    IDC_SEPARATOR_LABEL = 2153,
    IDC_ADVANCED_GROUP = 2154,
    IDC_ADVANCED_LABEL = 2155,
    IDC_LINK_GROUP = 2169,
    IDC_LINK_KIND_LABEL = 2170,
    IDC_OPEN_LABEL = 2172,
    IDC_FONT_GROUP = 2173,
    IDC_HELP_TOPIC = 5004,
    IDC_CUSTOM_LINK = 5007,
    IDC_COLOR_LABEL = 5029,
    IDC_FONT_LABEL = 5030,
};

// "无颜色" in the colour button: the value stands for no colour at all, so
// that black can be a colour of its own.
constexpr COLORREF kNoColor = 0xFFFFFFFF;

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The two buttons beside the open combo share one place, and FillLinkPart shows at most one of
// them. The frames' tops and heights matter too, since StackVisibleGroups measures them to close
// gaps.
const DialogTemplate kTemplate{
    DialogId(CDlgDataXmlDisplayOther::IDD),
    L"其他设置",
    280,
    216,
    DialogKind::Popup,
    {
        {ControlClass::Button, IDC_LINK_GROUP, L"链接设置", {6, 4, 268, 50}, BS_GROUPBOX},
        {ControlClass::Static, IDC_LINK_KIND_LABEL, L"链接方式：", {14, 20, 44, 8}},
        {ControlClass::ComboBox, IDC_LINK_KIND, L"", {60, 18, 90, 60}, kCombo},
        {ControlClass::Button, IDC_HELP_TOPIC, L"", {154, 18, 14, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_OPEN_LABEL, L"打开方式：", {14, 38, 44, 8}},
        {ControlClass::ComboBox, IDC_OPEN, L"", {60, 36, 90, 60}, kCombo},
        {ControlClass::Button, IDC_WINDOW_SIZE, L"对话框设置...", {156, 36, 70, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_CUSTOM_LINK, L"自定义链接设置...", {156, 36, 110, 14}, WS_TABSTOP | WS_HIDDEN},
        {ControlClass::Button, IDC_FONT_GROUP, L"显示设置", {6, 60, 268, 50}, BS_GROUPBOX},
        {ControlClass::Static, IDC_FONT_LABEL, L"字体：", {14, 76, 44, 8}},
        {ControlClass::Button, IDC_BOLD, L"粗体", {60, 75, 44, 10}, kCheck},
        {ControlClass::Button, IDC_ITALIC, L"斜体", {108, 75, 44, 10}, kCheck},
        {ControlClass::Button, IDC_UNDERLINE, L"下划线", {156, 75, 44, 10}, kCheck},
        {ControlClass::Button, IDC_STRIKEOUT, L"删除线", {204, 75, 44, 10}, kCheck},
        {ControlClass::Static, IDC_COLOR_LABEL, L"颜色：", {14, 94, 44, 8}},
        {ControlClass::ColorButton, IDC_COLOR, L"", {60, 92, 60, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HINT_GROUP, L"前后缀设置", {6, 116, 268, 34}, BS_GROUPBOX},
        {ControlClass::Static, IDC_HINT_LABEL, L"显示位置：", {14, 132, 44, 8}},
        {ControlClass::ComboBox, IDC_HINT, L"", {60, 130, 60, 60}, kCombo},
        {ControlClass::Static, IDC_SEPARATOR_LABEL, L"分隔符：", {130, 132, 36, 8}},
        {ControlClass::Edit, IDC_SEPARATOR, L"", {168, 130, 98, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_ADVANCED_GROUP, L"高级设置", {6, 156, 268, 34}, BS_GROUPBOX},
        {ControlClass::Static, IDC_ADVANCED_LABEL, L"Html样式定义、显示格式", {14, 172, 150, 8}},
        {ControlClass::Button, IDC_ADVANCED, L"设置...", {216, 169, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {170, 196, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {224, 196, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The groups in their order, each with its frame first.
const std::vector<int> kLinkGroup{IDC_LINK_GROUP, IDC_LINK_KIND_LABEL, IDC_LINK_KIND,  IDC_HELP_TOPIC, IDC_OPEN_LABEL,
                                  IDC_OPEN,       IDC_WINDOW_SIZE,     IDC_CUSTOM_LINK};
const std::vector<int> kFontGroup{IDC_FONT_GROUP, IDC_FONT_LABEL, IDC_BOLD,        IDC_ITALIC,
                                  IDC_UNDERLINE,  IDC_STRIKEOUT,  IDC_COLOR_LABEL, IDC_COLOR};
const std::vector<int> kHintGroup{IDC_HINT_GROUP, IDC_HINT_LABEL, IDC_HINT, IDC_SEPARATOR_LABEL, IDC_SEPARATOR};
const std::vector<int> kAdvancedGroup{IDC_ADVANCED_GROUP, IDC_ADVANCED_LABEL, IDC_ADVANCED};

// The entry of the link's window that shows a target: 新窗口 for "_blank",
// 当前窗口 for any other.
int TargetItemOf(const CString& target)
{
    return target == L"_blank" ? 0 : 1;
}

// The entry of the hint combo that shows a hint place.
int HintItemOf(int position)
{
    // The empty entry stands for any position other than 0 or 1. OnHintChanged goes the other way:
    // entry 1 stores 0, entry 2 stores 1 and entry 0 stores -1.
    return position == 0 ? 1 : position == 1 ? 2 : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlDisplayOther, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_LINK_KIND, &CDlgDataXmlDisplayOther::OnLinkKindChanged)
ON_CBN_SELCHANGE(IDC_OPEN, &CDlgDataXmlDisplayOther::OnOpenChanged)
ON_BN_CLICKED(IDC_BOLD, &CDlgDataXmlDisplayOther::OnFontClicked)
ON_BN_CLICKED(IDC_ITALIC, &CDlgDataXmlDisplayOther::OnFontClicked)
ON_BN_CLICKED(IDC_UNDERLINE, &CDlgDataXmlDisplayOther::OnFontClicked)
ON_BN_CLICKED(IDC_STRIKEOUT, &CDlgDataXmlDisplayOther::OnFontClicked)
ON_BN_CLICKED(IDC_COLOR, &CDlgDataXmlDisplayOther::OnColorPicked)
ON_CBN_SELCHANGE(IDC_HINT, &CDlgDataXmlDisplayOther::OnHintChanged)
ON_EN_CHANGE(IDC_SEPARATOR, &CDlgDataXmlDisplayOther::OnSeparatorChanged)
ON_BN_CLICKED(IDC_WINDOW_SIZE, &CDlgDataXmlDisplayOther::OnWindowSize)
ON_BN_CLICKED(IDC_CUSTOM_LINK, &CDlgDataXmlDisplayOther::OnCustomLink)
ON_BN_CLICKED(IDC_ADVANCED, &CDlgDataXmlDisplayOther::OnAdvanced)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgDataXmlDisplayOther::OnHelp)
END_MESSAGE_MAP()

CDlgDataXmlDisplayOther::CDlgDataXmlDisplayOther(CWnd* parent, int page, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form, true), m_nPage(page)
{
}

CDlgDataXmlDisplayOther::~CDlgDataXmlDisplayOther() = default;

void CDlgDataXmlDisplayOther::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LINK_KIND, m_comboLinkKind);
    DDX_Control(dx, IDC_OPEN, m_comboOpen);
    DDX_Control(dx, IDC_HINT, m_comboHint);
    DDX_Control(dx, IDC_COLOR, m_buttonColor);
    DDX_Control(dx, IDC_HELP_TOPIC, m_buttonHelp);
}

CFieldItem* CDlgDataXmlDisplayOther::CurrentField() const
{
    return m_pForm->m_MainTable.m_Meta.GetCurrentField();
}

// Null only when there is no current field. Any page but DisplayPageList gets the detail settings.
// The pointer leads into the form, so each handler fetches it anew.
CDispay* CDlgDataXmlDisplayOther::Record() const
{
    CFieldItem* field = CurrentField();
    if (!field)
        return nullptr;
    return m_nPage == DisplayPageList ? &*field->ListDisplay : &*field->DetailDisplay;
}

// The same settings as the run read them, used to give back old values. This can be null while
// Record is not, so its callers test it separately.
const CDispay* CDlgDataXmlDisplayOther::RecordAsRead() const
{
    const CFieldItem* read = CurrentFieldAsRead(m_pForm);
    if (!read)
        return nullptr;
    return m_nPage == DisplayPageList ? &*read->ListDisplay : &*read->DetailDisplay;
}

BOOL CDlgDataXmlDisplayOther::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // The entries follow the values of LinkKind, with 0 for the empty one; OnLinkKindChanged
    // stores the index as it is.
    for (const wchar_t* item : {L"", L"详情链接", L"自定义链接"})
        m_comboLinkKind.AddString(item);
    for (const wchar_t* item : {L"", L"前缀", L"后缀"})
        m_comboHint.AddString(item);
    m_buttonColor.EnableOtherButton(L"更多颜色");
    m_buttonColor.EnableAutomaticButton(L"无颜色", kNoColor);

    const CFieldItem* field = CurrentField();
    const CDispay* display = Record();
    if (!field || !display)
        return TRUE;
    // Kept in a member because FillLinkPart, which runs again on later changes, must not show a
    // button of a hidden group.
    m_bLinkGroup = ShowsLinkGroup(display->DisplayType, field->ControlType);
    // This also shows both buttons that share a place. FillLinkPart hides them again and shows the
    // one that applies, so it has to come after this loop.
    for (int id : kLinkGroup)
        GetDlgItem(id)->ShowWindow(m_bLinkGroup ? SW_SHOW : SW_HIDE);
    if (m_bLinkGroup)
        m_buttonHelp.Setup(IDI_HELP);
    const bool hint = ShowsHintGroup(display->DisplayType, field->ControlType);
    for (int id : kHintGroup)
        GetDlgItem(id)->ShowWindow(hint ? SW_SHOW : SW_HIDE);
    StackVisibleGroups(hint);

    FillLinkPart();
    CheckDlgButton(IDC_BOLD, display->Bold ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ITALIC, display->Italic ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_UNDERLINE, display->Underline ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_STRIKEOUT, display->StrikeOut ? BST_CHECKED : BST_UNCHECKED);
    const int hintItem = HintItemOf(display->HintPosition);
    m_comboHint.SetCurSel(hintItem);
    m_openedHint = {hintItem, display->Seperator};
    GetDlgItem(IDC_SEPARATOR)->EnableWindow(hintItem != 0);
    // Filling the box makes OnSeparatorChanged run. With a place selected it copies the same text
    // back; with the empty entry it does nothing, so a separator stored without a place survives.
    SetDlgItemText(IDC_SEPARATOR, display->Seperator);
    m_buttonColor.SetColor(display->Color.IsEmpty() ? kNoColor : ColorOfText(display->Color));
    // The dialog works on its own copy of these notes, so Cancel leaves the stored ones alone.
    if (const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField())
        m_hintPlaces = GetDataXml()->DetoursOf(*element).appendHint[m_nPage];
    return TRUE;
}

void CDlgDataXmlDisplayOther::OnOK()
{
    // Only OK stores the notes. They are kept per element and per page, so the list page and the
    // detail page do not mix.
    if (const OVDataXml::_ov__Field* element = GetDataXmlContext()->FindCurrentField())
        GetDataXml()->DetoursOf(*element).appendHint[m_nPage] = m_hintPlaces;
    CDataCacheDialog::OnOK();
}

// With the link and hint groups hidden, in template units: the font frame goes from 60 to 4, a
// shift of 56. Its bottom 110, less 56, plus the gap 116 - 110 gives 60 as the next top. The
// advanced frame at 156 then shifts by 96, and the buttons go from 196 to 100. Call this once
// only: hidden groups stay where they are, so a second call would measure moved frames against
// unmoved ones.
void CDlgDataXmlDisplayOther::StackVisibleGroups(bool hintGroup)
{
    // A hidden group leaves no gap: each shown group (and at the end the
    // buttons) moves up to where the previous shown one ends, keeping the
    // gap that followed it in the resource.
    static const std::vector<int> kButtons{IDOK, IDCANCEL};
    const struct {
        const std::vector<int>* ids;
        bool shown;
    } groups[] = {{&kLinkGroup, m_bLinkGroup},
                  {&kFontGroup, true},
                  {&kHintGroup, hintGroup},
                  {&kAdvancedGroup, true},
                  {&kButtons, true}};
    auto placeOf = [this](int id) {
        CRect rect;
        GetDlgItem(id)->GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    };
    int nextTop = placeOf(groups[0].ids->front()).top;
    int shift = 0;
    for (size_t i = 0; i < std::size(groups); ++i) {
        if (!groups[i].shown)
            continue;
        const CRect frame = placeOf(groups[i].ids->front());
        shift = frame.top - nextTop;
        if (shift != 0) {
            for (int id : *groups[i].ids) {
                const CRect place = placeOf(id);
                GetDlgItem(id)->MoveWindow(place.left, place.top - shift, place.Width(), place.Height());
            }
        }
        // The next group has not moved yet and frame holds the old place of this one, so both
        // edges are from the original layout. A hidden next group counts too, as its place can
        // still be read.
        const int gapAfter = i + 1 < std::size(groups) ? placeOf(groups[i + 1].ids->front()).top - frame.bottom : 0;
        nextTop = frame.bottom - shift + gapAfter;
    }
    if (shift == 0)
        return;
    // The buttons come last and are always shown, so shift now holds the full height saved, 96 in
    // the example above.
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, window.Width(), window.Height() - shift);
}

// Rebuilds the open combo for the present LinkKind. It only reads the record, so OpenMode and
// HrefTarget outlive a change of kind and show again when that kind is picked back. Selecting an
// entry by code raises no change message, so OnOpenChanged does not run from here.
void CDlgDataXmlDisplayOther::FillLinkPart()
{
    const CDispay* display = Record();
    if (!display)
        return;
    // An unknown kind shows as the empty entry, yet the record keeps it until the user picks one.
    m_comboLinkKind.SetCurSel(display->LinkKind >= 0 && display->LinkKind <= 2 ? display->LinkKind : 0);
    m_comboOpen.ResetContent();
    GetDlgItem(IDC_CUSTOM_LINK)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_WINDOW_SIZE)->ShowWindow(SW_HIDE);
    const bool linked = display->LinkKind == 1 || display->LinkKind == 2;
    m_comboOpen.EnableWindow(linked);
    GetDlgItem(IDC_OPEN_LABEL)->EnableWindow(linked);
    if (display->LinkKind == 1) {
        m_comboOpen.AddString(L"新窗口");
        m_comboOpen.AddString(L"对话框");
        m_comboOpen.SetCurSel(display->OpenMode == 1 ? 1 : 0);
        GetDlgItem(IDC_WINDOW_SIZE)->ShowWindow(m_bLinkGroup ? SW_SHOW : SW_HIDE);
        // The size settings apply only to 对话框, OpenMode 1; any other mode shows as 新窗口.
        GetDlgItem(IDC_WINDOW_SIZE)->EnableWindow(display->OpenMode == 1);
    } else if (display->LinkKind == 2) {
        m_comboOpen.AddString(L"新窗口");
        m_comboOpen.AddString(L"当前窗口");
        m_comboOpen.SetCurSel(TargetItemOf(display->HrefTarget));
        // The target as the run read it, also where an earlier opening's OK
        // stored another: its entry picked back gives it back.
        const CDispay* read = RecordAsRead();
        const CString target = read ? read->HrefTarget : display->HrefTarget;
        // A target read as "_self" is remembered for 当前窗口. Picking 新窗口 then stores "_blank", and
        // picking 当前窗口 again gives back "_self", not the "_top" that OnOpenChanged passes for
        // other cases.
        m_openRead.Remember(IDC_OPEN, target, TargetItemOf(target));
        GetDlgItem(IDC_CUSTOM_LINK)->ShowWindow(m_bLinkGroup ? SW_SHOW : SW_HIDE);
    }
}

void CDlgDataXmlDisplayOther::OnLinkKindChanged()
{
    CDispay* display = Record();
    if (!display || m_comboLinkKind.GetCurSel() < 0)
        return;
    display->LinkKind = m_comboLinkKind.GetCurSel();
    FillLinkPart();
}

void CDlgDataXmlDisplayOther::OnOpenChanged()
{
    CDispay* display = Record();
    const int item = m_comboOpen.GetCurSel();
    if (!display || item < 0)
        return;
    // The combo has two meanings: for LinkKind 1 the entry index is the OpenMode itself, for
    // LinkKind 2 it chooses the target text.
    if (display->LinkKind == 1) {
        display->OpenMode = item;
        GetDlgItem(IDC_WINDOW_SIZE)->EnableWindow(item == 1);
    } else if (display->LinkKind == 2) {
        display->HrefTarget = m_openRead.Picked(IDC_OPEN, item, item == 0 ? L"_blank" : L"_top");
    }
}

// One handler serves the four boxes, so it reads them all and need not know which was clicked.
void CDlgDataXmlDisplayOther::OnFontClicked()
{
    CDispay* display = Record();
    if (!display)
        return;
    display->Bold = IsDlgButtonChecked(IDC_BOLD) == BST_CHECKED;
    display->Italic = IsDlgButtonChecked(IDC_ITALIC) == BST_CHECKED;
    display->Underline = IsDlgButtonChecked(IDC_UNDERLINE) == BST_CHECKED;
    display->StrikeOut = IsDlgButtonChecked(IDC_STRIKEOUT) == BST_CHECKED;
}

void CDlgDataXmlDisplayOther::OnColorPicked()
{
    CDispay* display = Record();
    if (!display)
        return;
    // Black is a colour like any other; only "无颜色" leaves the value plain.
    const COLORREF color = m_buttonColor.GetColor();
    display->Color = color == kNoColor ? CString() : ColorText(color);
}

// Say the field was read and opened with 前缀 and "-". Picking 后缀 keeps the "-". Picking the empty
// entry then empties the separator and notes for 后缀 that it held "-" and was left with "". Picking
// 后缀 again finds the separator still empty, as noted, so the "-" comes back.
void CDlgDataXmlDisplayOther::OnHintChanged()
{
    CDispay* display = Record();
    const int item = m_comboHint.GetCurSel();
    if (!display || item < 0)
        return;
    // A place the run left gives back the separator it held then, while
    // the separator still holds what leaving set it to. Otherwise the entry
    // that showed the place at this opening, or as the run read it, gives
    // back the separator shown with it (greyed for the empty entry); the
    // empty entry otherwise empties it, and a place keeps the text the box
    // holds unless the empty entry emptied it.
    const CDispay* read = RecordAsRead();
    // The old place and separator have to be taken down before the branches below overwrite them,
    // as Take needs both at the end.
    const CString leftKey = m_hintPlaces.KeyOf(HintItemOf(display->HintPosition));
    const CString before = display->Seperator;
    const CString key = m_hintPlaces.KeyOf(item);
    const auto* record = item > 0 ? m_hintPlaces.RecordOf(key) : nullptr;
    const bool givesBack = record && record->left == display->Seperator;
    // Looks for the separator shown with the picked entry, first at this opening, then as the run
    // read it. When neither had that entry, it returns false and leaves its argument alone.
    auto shownSeparator = [&](CString& separator) {
        if (item == m_openedHint.item)
            separator = m_openedHint.separator;
        else if (read && item == HintItemOf(read->HintPosition))
            separator = read->Seperator;
        else
            return false;
        return true;
    };
    if (item == 0) {
        display->HintPosition = -1;
        if (!shownSeparator(display->Seperator))
            display->Seperator.Empty();
    } else {
        display->HintPosition = item - 1;
        if (givesBack)
            m_hintPlaces.GiveBack(key, display->Seperator, DetourWhole<CString>());
        else if (display->Seperator.IsEmpty())
            shownSeparator(display->Seperator);
    }
    // The place left keeps, for the run, the separator it held and what
    // leaving it set.
    m_hintPlaces.Take(leftKey, before, display->Seperator);
    SetDlgItemText(IDC_SEPARATOR, display->Seperator);
    GetDlgItem(IDC_SEPARATOR)->EnableWindow(item != 0);
}

void CDlgDataXmlDisplayOther::OnSeparatorChanged()
{
    CDispay* display = Record();
    // The box is greyed for the empty entry, so a change then comes from code and is not stored.
    if (display && m_comboHint.GetCurSel() > 0)
        GetDlgItemText(IDC_SEPARATOR, display->Seperator);
}

void CDlgDataXmlDisplayOther::OnWindowSize()
{
    CDispay* display = Record();
    if (!display)
        return;
    CDlgDisplayHrefDlgConfig dialog(this);
    dialog.m_strWidth = display->DialogWidth;
    dialog.m_strHeight = display->DialogHeight;
    if (DoModalInRun(dialog) != IDOK)
        return;
    display->DialogWidth = dialog.m_strWidth;
    display->DialogHeight = dialog.m_strHeight;
}

void CDlgDataXmlDisplayOther::OnCustomLink()
{
    CDispay* display = Record();
    if (!display)
        return;
    // The form goes along, but only m_setting is taken back, and only after OK.
    CDlgCustomUrl dialog(this, m_pForm);
    dialog.m_setting = display->LinkSetting;
    if (DoModalInRun(dialog) == IDOK)
        display->LinkSetting = dialog.m_setting;
}

// The advanced dialog's edited form replaces this dialog's whole form after OK, not just one
// record. No pointer from Record is held here, since it would have been taken before the copy.
void CDlgDataXmlDisplayOther::OnAdvanced()
{
    CDlgDisplayAdavced dialog(this, m_nPage, m_pForm, true);
    if (DoModalInRun(dialog) == IDOK)
        m_pForm->Copy(*dialog.GetEditedForm());
}

void CDlgDataXmlDisplayOther::OnHelp()
{
    OpenHelpTopic(L"qvd_HrefDisplay");
}
