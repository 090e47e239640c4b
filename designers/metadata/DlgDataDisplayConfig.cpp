/*
 * Shows and edits the settings of one display type in a child panel, writing each change straight
 * into the display record of the current field. Create picks the form and the record, OnInitDialog
 * fills the combos the chosen layout has, and LoadDisplay then copies the record into the
 * controls. From there the change handlers carry edits back, while m_bReady keeps them from
 * writing during a load. Combo picks go through m_comboRead, so that choosing the entry first
 * shown restores the stored value. The format and other-settings dialogs change the record or form
 * only after OK.
 */
#include "designers/metadata/DlgDataDisplayConfig.h"

#include <cwchar>

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DisplayEdits.h"
#include "designers/metadata/DlgDataXmlDisplayOther.h"
#include "designers/metadata/DlgLoomerLibFormat.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/ConstantTables.h"
#include "frame/SingleInstances.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/ui/DialogTemplate.h"

using DevicesForm::CDispay;
using DevicesForm::CFieldItem;

namespace {

// One class serves every layout below, so a given panel holds only some of these controls. Code
// that runs for all panels must expect GetDlgItem to return null for the rest.
enum : int {
    IDC_FORMAT_TEXT = 2004,
    IDC_ESCAPE = 2057,
    IDC_ABBR_MODE = 2059,
    IDC_ABBR_LENGTH = 2060,
    IDC_ABBR_END_LENGTH = 2061,
    IDC_MASK_MODE = 2064,
    IDC_MASK_LENGTH = 2065,
    IDC_MASK_HEAD = 2066,
    IDC_MASK_END = 2067,
    IDC_MASK_CHAR = 2068,
    IDC_ABBR_STRING = 2164,
    IDC_ABBR_END_LABEL = 2165,
    IDC_MASK_HEAD_LABEL = 2166,
    IDC_MASK_END_LABEL = 2167,
    IDC_HTTP_TARGET = 2168,
    IDC_IMAGE_STYLE = 2185,
    IDC_IMAGE_CLASS = 2186,
    IDC_CHECK_VALUE = 2191,
    IDC_UNCHECK_VALUE = 2192,
    IDC_FORMAT = 3009,
    IDC_OTHER = 5004,
};

// ES_AUTOHSCROLL lets a text grow longer than its box.
constexpr DWORD kEdit = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kNumber = kEdit | ES_NUMBER;
// There is no CBS_SORT here, and that matters: entries stay in the order they are added, and the
// handlers store or interpret their indexes directly.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr int kWidth = 300;

// The layouts differ in height and controls but share the width of 300. As child dialogs they are
// placed inside a parent window.
DialogTemplate Panel(unsigned id, int height, std::vector<ControlTemplate> controls)
{
    return DialogTemplate{DialogId(id), L"", kWidth, height, DialogKind::Child, std::move(controls)};
}

const DialogTemplateRegistration
    kStrip(Panel(CDlgDataDisplayConfig::IDD_STRIP, 36,
                 {
                     {ControlClass::Button, IDC_STATIC, L"其他", {0, 0, 300, 34}, BS_GROUPBOX},
                     {ControlClass::Static, IDC_STATIC, L"链接、字体、颜色、CSS样式等", {8, 16, 200, 8}},
                     {ControlClass::Button, IDC_OTHER, L"设置...", {242, 13, 50, 14}, WS_TABSTOP},
                 }));
const DialogTemplateRegistration kNormal(
    Panel(2028, 16,
          {
              {ControlClass::Button, IDC_ESCAPE, L"特殊字符转义", {0, 2, 100, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
          }));
const DialogTemplateRegistration kFormat(
    Panel(2014, 18,
          {
              {ControlClass::Static, IDC_STATIC, L"格式：", {0, 4, 40, 8}},
              {ControlClass::Edit, IDC_FORMAT_TEXT, L"", {44, 2, 180, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
              {ControlClass::Button, IDC_FORMAT, L"设置...", {230, 2, 50, 14}, WS_TABSTOP},
          }));
// The tail length label and box start hidden because the first mode entry does not use them.
// OnAbbrModeChanged shows them for the second entry.
const DialogTemplateRegistration
    kAbbr(Panel(2027, 56,
                {
                    {ControlClass::Static, IDC_STATIC, L"显示方式：", {0, 4, 44, 8}},
                    {ControlClass::ComboBox, IDC_ABBR_MODE, L"", {48, 2, 80, 60}, kCombo},
                    {ControlClass::Static, IDC_STATIC, L"显示长度：", {0, 22, 44, 8}},
                    {ControlClass::Edit, IDC_ABBR_LENGTH, L"", {48, 20, 80, 14}, kNumber},
                    {ControlClass::Static, IDC_ABBR_END_LABEL, L"尾部长度：", {140, 22, 44, 8}, WS_HIDDEN},
                    {ControlClass::Edit, IDC_ABBR_END_LENGTH, L"", {188, 20, 80, 14}, kNumber | WS_HIDDEN},
                    {ControlClass::Static, IDC_STATIC, L"显示样式：", {0, 40, 44, 8}},
                    {ControlClass::ComboBox, IDC_ABBR_STRING, L"", {48, 38, 80, 60}, kCombo},
                }));
// ES_NUMBER restricts what can be typed, yet both values are read and stored as text by their
// handlers.
const DialogTemplateRegistration
    kChecked(Panel(2050, 36,
                   {
                       {ControlClass::Static, IDC_STATIC, L"勾选值：", {0, 4, 44, 8}},
                       {ControlClass::Edit, IDC_CHECK_VALUE, L"", {48, 2, 80, 14}, kNumber},
                       {ControlClass::Static, IDC_STATIC, L"非勾选值：", {0, 22, 44, 8}},
                       {ControlClass::Edit, IDC_UNCHECK_VALUE, L"", {48, 20, 80, 14}, kNumber},
                   }));
// The head and tail length controls start hidden, matching mode 0, which uses neither.
// OnMaskModeChanged decides which of them appear.
const DialogTemplateRegistration
    kMask(Panel(2021, 74,
                {
                    {ControlClass::Static, IDC_STATIC, L"显示位置：", {0, 4, 48, 8}},
                    {ControlClass::ComboBox, IDC_MASK_MODE, L"", {52, 2, 80, 60}, kCombo},
                    {ControlClass::Static, IDC_STATIC, L"显示总长度：", {0, 22, 48, 8}},
                    {ControlClass::Edit, IDC_MASK_LENGTH, L"", {52, 20, 80, 14}, kNumber},
                    {ControlClass::Static, IDC_MASK_HEAD_LABEL, L"前部长度：", {0, 40, 48, 8}, WS_HIDDEN},
                    {ControlClass::Edit, IDC_MASK_HEAD, L"", {52, 38, 80, 14}, kNumber | WS_HIDDEN},
                    {ControlClass::Static, IDC_MASK_END_LABEL, L"后部长度：", {140, 40, 44, 8}, WS_HIDDEN},
                    {ControlClass::Edit, IDC_MASK_END, L"", {188, 38, 80, 14}, kNumber | WS_HIDDEN},
                    {ControlClass::Static, IDC_STATIC, L"掩码样式：", {0, 58, 48, 8}},
                    {ControlClass::ComboBox, IDC_MASK_CHAR, L"", {52, 56, 80, 60}, kCombo},
                }));
const DialogTemplateRegistration
    kHttp(Panel(2020, 18,
                {
                    {ControlClass::Static, IDC_STATIC, L"链接打开方式：", {0, 4, 56, 8}},
                    {ControlClass::ComboBox, IDC_HTTP_TARGET, L"", {60, 2, 80, 60}, kCombo},
                }));
const DialogTemplateRegistration kImage(Panel(2047, 36,
                                              {
                                                  {ControlClass::Static, IDC_STATIC, L"CSS类：", {0, 4, 44, 8}},
                                                  {ControlClass::Edit, IDC_IMAGE_CLASS, L"", {48, 2, 200, 14}, kEdit},
                                                  {ControlClass::Static, IDC_STATIC, L"显示样式：", {0, 22, 44, 8}},
                                                  {ControlClass::Edit, IDC_IMAGE_STYLE, L"", {48, 20, 200, 14}, kEdit},
                                              }));

// The position in this array is the number stored in MaskMode, so reordering the entries would
// change what existing records show. LoadDisplay selects by it and OnMaskModeChanged stores it
// back.
const StringId kMaskModes[] = {IDS_MASK_ALL, IDS_MASK_TAIL, IDS_MASK_MIDDLE, IDS_MASK_HEAD};

} // namespace

// The edit boxes report changes made by code as well as by the user, which is why their handlers
// test m_bReady. The three mask lengths share one handler, and so do the two image texts; each
// shared handler rereads all of its boxes.
BEGIN_MESSAGE_MAP(CDlgDataDisplayConfig, CDataCacheDialog)
ON_BN_CLICKED(IDC_ESCAPE, &CDlgDataDisplayConfig::OnEscapeClicked)
ON_BN_CLICKED(IDC_FORMAT, &CDlgDataDisplayConfig::OnFormat)
ON_CBN_SELCHANGE(IDC_ABBR_MODE, &CDlgDataDisplayConfig::OnAbbrModeChanged)
ON_EN_CHANGE(IDC_ABBR_LENGTH, &CDlgDataDisplayConfig::OnAbbrLengthChanged)
ON_EN_CHANGE(IDC_ABBR_END_LENGTH, &CDlgDataDisplayConfig::OnAbbrEndLengthChanged)
ON_CBN_SELCHANGE(IDC_ABBR_STRING, &CDlgDataDisplayConfig::OnAbbrStringChanged)
ON_EN_CHANGE(IDC_CHECK_VALUE, &CDlgDataDisplayConfig::OnCheckValueChanged)
ON_EN_CHANGE(IDC_UNCHECK_VALUE, &CDlgDataDisplayConfig::OnUncheckValueChanged)
ON_CBN_SELCHANGE(IDC_MASK_MODE, &CDlgDataDisplayConfig::OnMaskModeChanged)
ON_EN_CHANGE(IDC_MASK_LENGTH, &CDlgDataDisplayConfig::OnMaskLengthChanged)
ON_EN_CHANGE(IDC_MASK_HEAD, &CDlgDataDisplayConfig::OnMaskLengthChanged)
ON_EN_CHANGE(IDC_MASK_END, &CDlgDataDisplayConfig::OnMaskLengthChanged)
ON_CBN_SELCHANGE(IDC_MASK_CHAR, &CDlgDataDisplayConfig::OnMaskCharChanged)
ON_CBN_SELCHANGE(IDC_HTTP_TARGET, &CDlgDataDisplayConfig::OnHttpTargetChanged)
ON_EN_CHANGE(IDC_IMAGE_STYLE, &CDlgDataDisplayConfig::OnImageChanged)
ON_EN_CHANGE(IDC_IMAGE_CLASS, &CDlgDataDisplayConfig::OnImageChanged)
ON_BN_CLICKED(IDC_OTHER, &CDlgDataDisplayConfig::OnOtherSettings)
END_MESSAGE_MAP()

CDlgDataDisplayConfig::CDlgDataDisplayConfig() : CDataCacheDialog(IDD_STRIP, nullptr) {}

CDlgDataDisplayConfig::~CDlgDataDisplayConfig() = default;

// The dialog id and display type must belong together: LoadDisplay addresses controls by type and
// mostly without null checks. Type 9, for example, needs the layout with the abbreviation
// controls, 2027. The panel is not filled here; LoadDisplay does that in a separate call.
BOOL CDlgDataDisplayConfig::Create(unsigned dialogId, CWnd* parent, int page, int displayType,
                                   DevicesForm::CDevicesForm* form, bool copy)
{
    m_nPage = page;
    m_nDisplayType = displayType;
    // A null form means the form returned by GetDevicesForm, which is then edited in place unless
    // a copy is asked for.
    DevicesForm::CDevicesForm* given = form ? form : GetDevicesForm();
    if (copy) {
        // With a copy, edits stay in the private form until someone takes them from there. Without
        // one, the handlers write into the given form itself, which must then outlive the panel's
        // use of it.
        m_privateForm.Copy(*given);
        m_pForm = &m_privateForm;
    } else {
        m_pForm = given;
    }
    CFieldItem* field = m_pForm->m_MainTable.m_Meta.GetCurrentField();
    // The record is looked up in m_pForm, after the copy, so it belongs to the form being edited
    // and not to the source. Page 0 takes the list display, any other page the detail display;
    // without a current field there is no record.
    m_pDisplay = field ? (page == 0 ? &*field->ListDisplay : &*field->DetailDisplay) : nullptr;
    // The window comes last, so a handler that runs during creation already finds the page, type
    // and form set.
    return CDataCacheDialog::Create(DialogId(dialogId), parent);
}

// Runs for every layout and fills whichever combos it finds. The selections made here are only
// starting points that LoadDisplay replaces where the record has a matching value.
BOOL CDlgDataDisplayConfig::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    auto fill = [this](int id, std::initializer_list<CString> items) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        // A combo of another layout is simply skipped.
        if (!combo)
            return;
        for (const CString& item : items)
            combo->AddString(item);
        combo->SetCurSel(0);
    };
    fill(IDC_ABBR_MODE, {L"结尾", L"中间"});
    fill(IDC_MASK_MODE, {LoadResString(kMaskModes[0]), LoadResString(kMaskModes[1]), LoadResString(kMaskModes[2]),
                         LoadResString(kMaskModes[3])});
    fill(IDC_MASK_CHAR, {L"***", L"...", L"###"});
    // OnHttpTargetChanged relies on this order: entry 0 stands for _blank and entry 1 for _top.
    fill(IDC_HTTP_TARGET, {CString(LinkCaptionOf(L"_blank")), CString(LinkCaptionOf(L"_top"))});
    // Unlike the combos above, this one gets no initial selection, so an empty abbreviation text
    // first shows as no choice at all.
    if (auto* abbr = static_cast<CComboBox*>(GetDlgItem(IDC_ABBR_STRING))) {
        abbr->AddString(L"......");
        abbr->AddString(L"***");
    }
    return TRUE;
}

// Decides between the integer and the decimal format of display type 3. Without a current field
// the answer is false, which leads to the decimal format.
bool CDlgDataDisplayConfig::IsIntegerField() const
{
    const CFieldItem* field = m_pForm->m_MainTable.m_Meta.GetCurrentField();
    return field && DevicesForm::IsIntegerDataType(field->DataType);
}

// The result of ReadBoxNumber is dropped here, since this runs on every keystroke.
// OversizedNumberBox repeats the read later and reports a box whose text was refused.
void CDlgDataDisplayConfig::NumberOf(int id, int& value) const
{
    CString text;
    GetDlgItemText(id, text);
    ReadBoxNumber(text, value);
}

// Returns the id of the first visible box whose number cannot be read into an int, or 0 when there
// is none. The caller can use the id to name the box or move the focus to it.
int CDlgDataDisplayConfig::OversizedNumberBox() const
{
    // The check and uncheck values are left out because they are stored as text and have no
    // numeric limit to exceed.
    for (int id : {IDC_ABBR_LENGTH, IDC_ABBR_END_LENGTH, IDC_MASK_LENGTH, IDC_MASK_HEAD, IDC_MASK_END}) {
        CWnd* box = GetDlgItem(id);
        // Boxes hidden by the current mode are not checked, so the user is not stopped by a number
        // that is out of sight. A panel that is itself hidden reports nothing for the same reason.
        if (!box || !box->IsWindowVisible())
            continue;
        CString text;
        GetDlgItemText(id, text);
        // The number goes into a local, so checking does not alter the record.
        int value = 0;
        if (!ReadBoxNumber(text, value))
            return id;
    }
    return 0;
}

void CDlgDataDisplayConfig::ShowFormat(const CString& text)
{
    SetDlgItemText(IDC_FORMAT_TEXT, text);
}

// Selects the first entry that begins with the stored text and remembers the pair. A stored "*" in
// the mask combo shows as "***", for instance, and picking that entry again gives back "*" instead
// of rewriting the record.
void CDlgDataDisplayConfig::SelectPrefix(int comboId, const CString& text)
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(comboId));
    // An empty text would match no particular entry, so the selection is left alone and remembered
    // as what the empty text looked like. On a first load that is entry 0 for the mask combo and
    // no entry for the abbreviation combo.
    if (text.IsEmpty()) {
        RememberRead(comboId, text);
        return;
    }
    // A text no entry begins with keeps an entry of its own.
    m_comboRead.ShowStored(*combo, comboId, text,
                           [combo](const CString& stored) { return combo->FindString(-1, stored); });
}

void CDlgDataDisplayConfig::RememberRead(int comboId, const CString& value)
{
    // The panel reads the record again each time it is shown; the first
    // read counts.
    const auto* combo = static_cast<CComboBox*>(GetDlgItem(comboId));
    // An index of -1 records that nothing was selected.
    m_comboRead.Remember(comboId, value, combo ? combo->GetCurSel() : -1);
}

CString CDlgDataDisplayConfig::RunStartTarget(const CDispay& display) const
{
    // The target as read while the display keeps the kind read; a display
    // the run gave another kind started from a new display's target.
    const CFieldItem* read = CurrentFieldAsRead(m_pForm);
    // With no stored version of the field to compare with, the target the display holds now counts
    // as the start.
    if (!read)
        return display.HttpTarget;
    const CDispay& readDisplay = m_nPage == DisplayPageList ? *read->ListDisplay : *read->DetailDisplay;
    // Example: a field read with type 2 and now set to type 13 starts from the target of a default
    // CDispay, while one read as type 13 starts from its stored target.
    return readDisplay.DisplayType == display.DisplayType ? readDisplay.HttpTarget : CDispay().HttpTarget;
}

// Returns entryValue unless the selected entry is the one remembered for this combo, in which case
// the remembered value comes back. It reads the selection itself, so it must be called after the
// selection has changed.
CString CDlgDataDisplayConfig::PickedValue(int comboId, const CString& entryValue) const
{
    const auto* combo = static_cast<CComboBox*>(GetDlgItem(comboId));
    return m_comboRead.Picked(comboId, combo ? combo->GetCurSel() : -1, entryValue);
}

// The ids must all exist in the current panel, as the windows are used without a null check.
void CDlgDataDisplayConfig::ShowControls(std::initializer_list<int> ids, bool show)
{
    for (int id : ids)
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Copies the record into the controls and can be called again whenever the record has changed from
// outside. It does nothing before the window exists or without a record.
void CDlgDataDisplayConfig::LoadDisplay()
{
    CDispay* display = Record();
    if (!display || !GetSafeHwnd())
        return;
    // Filling an edit box triggers its change handler. For type 11, setting the total length would
    // run OnMaskLengthChanged, which reads all three boxes and could store head and tail lengths
    // from boxes not yet filled.
    m_bReady = false;
    CString number;
    switch (m_nDisplayType) {
    case 2:
        CheckDlgButton(IDC_ESCAPE, display->EscapeString ? BST_CHECKED : BST_UNCHECKED);
        break;
    case 3:
        ShowFormat(IsIntegerField() ? display->IntegerFormat : display->DecimalFormat);
        break;
    case 6:
        ShowFormat(display->DateTimeFormat);
        break;
    case 7:
        ShowFormat(display->DateFormat);
        break;
    case 9:
        // A stored mode other than 0 or 1 shows as the first entry; the record keeps its number
        // until the user picks a mode.
        static_cast<CComboBox*>(GetDlgItem(IDC_ABBR_MODE))->SetCurSel(display->AbbrMode == 1 ? 1 : 0);
        number.Format(L"%d", display->AbbrMaxLength);
        SetDlgItemText(IDC_ABBR_LENGTH, number);
        number.Format(L"%d", display->AbbrEndLength);
        SetDlgItemText(IDC_ABBR_END_LENGTH, number);
        SelectPrefix(IDC_ABBR_STRING, display->AbbrString);
        // SetCurSel sends no selection message, so the handler is called by hand to show or hide
        // the tail length. As m_bReady is still false, it leaves the record untouched.
        OnAbbrModeChanged();
        break;
    case 10:
        SetDlgItemText(IDC_CHECK_VALUE, display->CheckValue);
        SetDlgItemText(IDC_UNCHECK_VALUE, display->UncheckValue);
        break;
    case 11:
        // A mode outside 0 to 3 has no entry, so the selection stays where it was and the record
        // is not corrected.
        if (display->MaskMode >= 0 && display->MaskMode <= 3)
            static_cast<CComboBox*>(GetDlgItem(IDC_MASK_MODE))->SetCurSel(display->MaskMode);
        number.Format(L"%d", display->MaskFixLength);
        SetDlgItemText(IDC_MASK_LENGTH, number);
        number.Format(L"%d", display->MaskHeadLength);
        SetDlgItemText(IDC_MASK_HEAD, number);
        number.Format(L"%d", display->MaskEndLength);
        SetDlgItemText(IDC_MASK_END, number);
        SelectPrefix(IDC_MASK_CHAR, display->MaskChar);
        // Called by hand for the same reason as in the abbreviation case: only the visibility of
        // the length boxes is updated.
        OnMaskModeChanged();
        break;
    case 13: {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_HTTP_TARGET));
        const int item = combo->FindStringExact(-1, CString(LinkCaptionOf(display->HttpTarget.str())));
        if (item >= 0)
            combo->SetCurSel(item);
        // A target absent or of no caption shows as the first entry. The
        // entry of the target the run started from gives it back, also in a
        // later opening.
        const CString start = RunStartTarget(*display);
        const int startItem = combo->FindStringExact(-1, CString(LinkCaptionOf(start.str())));
        // What is remembered is the entry of the starting target, not the one selected now. If the
        // run started from _top and the display now holds _blank, entry 0 is selected but entry 1
        // is the one that gives back the start.
        m_comboRead.Remember(IDC_HTTP_TARGET, start, startItem >= 0 ? startItem : 0);
        break;
    }
    case 18:
        SetDlgItemText(IDC_IMAGE_CLASS, display->ImageClass);
        SetDlgItemText(IDC_IMAGE_STYLE, display->ImageStyle);
        break;
    default:
        break;
    }
    m_bReady = true;
}

// Needs no m_bReady test because CheckDlgButton does not send a click.
void CDlgDataDisplayConfig::OnEscapeClicked()
{
    if (CDispay* display = Record())
        display->EscapeString = IsDlgButtonChecked(IDC_ESCAPE) == BST_CHECKED;
}

// Serves both the user's choice and LoadDisplay. The visibility is updated in either case, the
// record only when m_bReady is set; the hidden tail length keeps its value in the record.
void CDlgDataDisplayConfig::OnAbbrModeChanged()
{
    const bool middle = static_cast<CComboBox*>(GetDlgItem(IDC_ABBR_MODE))->GetCurSel() == 1;
    if (CDispay* display = Record(); display && m_bReady)
        display->AbbrMode = middle ? 1 : 0;
    ShowControls({IDC_ABBR_END_LABEL, IDC_ABBR_END_LENGTH}, middle);
}

void CDlgDataDisplayConfig::OnAbbrLengthChanged()
{
    if (CDispay* display = Record(); display && m_bReady)
        NumberOf(IDC_ABBR_LENGTH, display->AbbrMaxLength);
}

void CDlgDataDisplayConfig::OnAbbrEndLengthChanged()
{
    if (CDispay* display = Record(); display && m_bReady)
        NumberOf(IDC_ABBR_END_LENGTH, display->AbbrEndLength);
}

void CDlgDataDisplayConfig::OnAbbrStringChanged()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_ABBR_STRING));
    // A text of no entry of its own shows as the first entry beginning
    // with it; that entry picked back gives the text as read.
    if (CDispay* display = Record(); display && combo->GetCurSel() >= 0)
        display->AbbrString = PickedValue(IDC_ABBR_STRING, combo->GetLBText(combo->GetCurSel()));
}

// The text is stored exactly as it stands, so "01" stays "01" and an emptied box stores an empty
// value.
void CDlgDataDisplayConfig::OnCheckValueChanged()
{
    if (CDispay* display = Record(); display && m_bReady)
        GetDlgItemText(IDC_CHECK_VALUE, display->CheckValue);
}

void CDlgDataDisplayConfig::OnUncheckValueChanged()
{
    if (CDispay* display = Record(); display && m_bReady)
        GetDlgItemText(IDC_UNCHECK_VALUE, display->UncheckValue);
}

void CDlgDataDisplayConfig::OnMaskModeChanged()
{
    const int mode = static_cast<CComboBox*>(GetDlgItem(IDC_MASK_MODE))->GetCurSel();
    // Everything is hidden first and then shown as needed: mode 0 shows no part length, mode 1 the
    // head, mode 2 both and mode 3 the tail. No selection behaves like mode 0 but stores nothing.
    ShowControls({IDC_MASK_HEAD_LABEL, IDC_MASK_HEAD, IDC_MASK_END_LABEL, IDC_MASK_END}, false);
    if (mode == 1 || mode == 2)
        ShowControls({IDC_MASK_HEAD_LABEL, IDC_MASK_HEAD}, true);
    if (mode == 2 || mode == 3)
        ShowControls({IDC_MASK_END_LABEL, IDC_MASK_END}, true);
    if (CDispay* display = Record(); display && m_bReady && mode >= 0)
        display->MaskMode = mode;
}

// Handles all three boxes and rereads them together, hidden ones included. This works because
// LoadDisplay fills all of them before m_bReady is set, so an untouched box still holds its record
// value.
void CDlgDataDisplayConfig::OnMaskLengthChanged()
{
    CDispay* display = Record();
    if (!display || !m_bReady)
        return;
    NumberOf(IDC_MASK_LENGTH, display->MaskFixLength);
    NumberOf(IDC_MASK_HEAD, display->MaskHeadLength);
    NumberOf(IDC_MASK_END, display->MaskEndLength);
}

void CDlgDataDisplayConfig::OnMaskCharChanged()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_MASK_CHAR));
    // As the abbreviation text: the entry that showed the text read gives
    // it back.
    if (CDispay* display = Record(); display && combo->GetCurSel() >= 0)
        display->MaskChar = PickedValue(IDC_MASK_CHAR, combo->GetLBText(combo->GetCurSel()));
}

void CDlgDataDisplayConfig::OnHttpTargetChanged()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_HTTP_TARGET));
    CDispay* display = Record();
    const int item = combo->GetCurSel();
    if (!display || item < 0)
        return;
    // The entry the target showed as gives back the target read, also one
    // that is absent or has no entry of its own.
    display->HttpTarget = PickedValue(IDC_HTTP_TARGET, item == 0 ? L"_blank" : L"_top");
}

void CDlgDataDisplayConfig::OnImageChanged()
{
    CDispay* display = Record();
    if (!display || !m_bReady)
        return;
    GetDlgItemText(IDC_IMAGE_STYLE, display->ImageStyle);
    GetDlgItemText(IDC_IMAGE_CLASS, display->ImageClass);
}

// Edits the format belonging to display type 3, 6 or 7 in a modal dialog and writes it back
// through the matching setter. Other types have no format and return before a dialog is built.
void CDlgDataDisplayConfig::OnFormat()
{
    CDispay* display = Record();
    if (!display || !m_bReady)
        return;
    // The dialog opens on a cleaned-up integer format; the record takes it
    // only with the dialog's OK, so Cancel leaves the record as it was.
    CString text;
    int kind = FORMAT_NUMBER;
    int mode = FORMAT_MODE_ANY;
    const bool integer = IsIntegerField();
    switch (m_nDisplayType) {
    case 3:
        text = integer ? IntegerFormatForDialog(display->IntegerFormat) : display->DecimalFormat;
        // For a decimal field the kind is not stored but derived from the text: "0.00%" opens as a
        // percentage, "0.00" as a number. An integer field opens as a number whatever its format
        // contains.
        kind = !integer && text.Find(L"%") >= 0 ? FORMAT_PERCENT : FORMAT_NUMBER;
        mode = m_pForm->m_MainTable.m_Meta.GetCurrentField() ? (integer ? FORMAT_MODE_INTEGER : FORMAT_MODE_DECIMAL)
                                                             : FORMAT_MODE_ANY;
        break;
    case 6:
        text = display->DateTimeFormat;
        kind = FORMAT_DATETIME;
        break;
    case 7:
        text = display->DateFormat;
        kind = FORMAT_DATE;
        break;
    default:
        return;
    }
    CDlgLoomerLibFormat dialog(this, kind, text, mode);
    // The kind not shown starts from the format it held when the run last
    // left it, while the format is still what leaving it made of it; the
    // kind left keeps what it held, and what leaving set, for a later
    // opening.
    const bool choosesKind = m_nDisplayType == 3 && mode == FORMAT_MODE_DECIMAL && m_formatKinds;
    // Only number and percentage can be swapped for each other, so the kind not shown follows from
    // the one shown.
    const int otherKind = kind == FORMAT_NUMBER ? FORMAT_PERCENT : FORMAT_NUMBER;
    if (choosesKind) {
        const CString key = DetourRecords<CString>::KeyOf(otherKind);
        // Example: "0.00" was switched to percentage "0%", which filed "0.00" under number with
        // "0%" as what leaving produced. Opened again on "0%", the dialog gets "0.00" for the
        // number kind. Had the format since become "0.0%", the record would not match and nothing
        // would be handed over.
        if (const auto* record = m_formatKinds->RecordOf(key); record && record->left == text) {
            CString back = text;
            m_formatKinds->GiveBack(key, back, DetourWhole<CString>());
            dialog.HoldFormat(otherKind, back);
        }
    }
    if (DoModalInRun(dialog) != IDOK)
        return;
    const CString format = dialog.GetFormat();
    // Only a change of kind confirmed with OK is recorded; editing the format within the same kind
    // leaves the records alone.
    if (choosesKind && dialog.GetChosenKind() != kind)
        m_formatKinds->Take(DetourRecords<CString>::KeyOf(kind), text, format);
    ShowFormat(format);
    // The type is tested before the integer flag, because an integer field can also reach this
    // point with a date type. The last two branches are therefore reached by type 3 alone.
    if (m_nDisplayType == 6)
        display->SetDateTimeFormat(format);
    else if (m_nDisplayType == 7)
        display->SetDateFormat(format);
    else if (integer)
        display->SetIntegerFormat(format);
    else
        display->SetDecimalFormat(format);
}

// The dialog is given this panel's form and page. On OK the whole edited form is copied back, not
// just the display, so changes it made elsewhere in the form arrive as well; any other result
// leaves m_pForm without that copy.
void CDlgDataDisplayConfig::OnOtherSettings()
{
    CDlgDataXmlDisplayOther dialog(this, m_nPage, m_pForm);
    if (DoModalInRun(dialog) == IDOK)
        m_pForm->Copy(*dialog.GetEditedForm());
}
