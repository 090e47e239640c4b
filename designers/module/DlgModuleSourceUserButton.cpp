/*
 * Edits one custom operator held in m_setting, which the caller fills before DoModal and reads
 * back after IDOK. OnInitDialog gives the three link pages pointers into m_setting, while the
 * caption, open mode, position, confirmation text and key check stay in the controls until OnOK. A
 * change of link kind, open mode or position ends in Layout, which restacks the controls below the
 * visible page. OnOK uses m_opened, the operator as it was at opening, to restore what the final
 * choices no longer show. Moving between row and global position also records the key check of the
 * position left.
 */
#include "designers/module/DlgModuleSourceUserButton.h"

#include "designers/metadata/CustomUrlEdits.h"
#include "designers/module/DlgModuleSourceDialogSetting.h"
#include "designers/module/OperatorRules.h"
#include "designers/module/ResetRecords.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_CAPTION = 2219,
    IDC_OPEN_MODE = 2001,
    IDC_WINDOW_SETTINGS = 2007,
    IDC_KIND_FORM = 2018,
    IDC_KIND_REPORT = 2019,
    IDC_KIND_CUSTOM = 2020,
    IDC_POSITION = 2229,
    IDC_POSITION_LABEL = 5032,
    IDC_CONFIRM = 2231,
    IDC_CONFIRM_LABEL = 2328,
    IDC_CONFIRM_HINT = 2329,
    IDC_USE_KEY = 2011,
};

// The open modes in list order, by target.
const wchar_t* const kTargets[] = {L"", L"Dialog", L"_blank"};
using DevicesForm::OpenCurrent;
using DevicesForm::OpenModeOfTarget;
using DevicesForm::OpenPopup;

// Gaps of the stacked column (pixels).
constexpr int kPagesGap = 55;
constexpr int kGap = 10;
// Five pixels more than kGap, so the position label starts a little lower than the list beside it.
constexpr int kLabelGap = 15;

const DialogTemplate kTemplate{
    DialogId(CDlgModuleSourceUserButton::IDD),
    L"自定义按钮",
    380,
    334,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"名称：", {8, 9, 40, 8}},
        {ControlClass::Edit, IDC_CAPTION, L"", {52, 7, 180, 12}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"打开方式：", {8, 25, 40, 8}},
        {ControlClass::ComboBox, IDC_OPEN_MODE, L"", {52, 23, 100, 80}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_WINDOW_SETTINGS, L"对话框设置...", {158, 23, 60, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"链接类型：", {8, 42, 40, 8}},
        {ControlClass::Button,
         IDC_KIND_FORM,
         L"跨设备表单",
         {52, 41, 60, 10},
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {ControlClass::Button, IDC_KIND_REPORT, L"报表", {116, 41, 40, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::Button, IDC_KIND_CUSTOM, L"自定义", {160, 41, 50, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::Static, IDC_POSITION_LABEL, L"位置：", {8, 230, 40, 8}, WS_GROUP},
        {ControlClass::ComboBox, IDC_POSITION, L"", {52, 228, 100, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_CONFIRM_LABEL, L"询问信息：", {8, 248, 40, 8}},
        {ControlClass::Edit, IDC_CONFIRM, L"", {52, 246, 180, 12}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_CONFIRM_HINT, L"", {52, 260, 280, 8}},
        {ControlClass::Button, IDC_USE_KEY, L"查询URL中添加主键值", {52, 270, 120, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {266, 314, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {322, 314, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// Indexed by link kind, so the order must follow the kind values 0 to 2. CheckRadioButton also
// needs the ids to form one range from the first button to the last.
const int kKindButtons[] = {IDC_KIND_FORM, IDC_KIND_REPORT, IDC_KIND_CUSTOM};

// GetWindowRect answers in screen coordinates, but MoveWindow on a child control expects the
// client coordinates of its parent, hence the conversion.
CRect ClientRectOf(CWnd& dialog, int id)
{
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

// Moves the control so that its top is at `top`; it keeps its size.
void MoveTop(CWnd& dialog, int id, int top)
{
    const CRect rect = ClientRectOf(dialog, id);
    dialog.GetDlgItem(id)->MoveWindow(rect.left, top, rect.Width(), rect.Height());
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleSourceUserButton, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_OPEN_MODE, &CDlgModuleSourceUserButton::OnOpenModeChanged)
ON_CBN_SELCHANGE(IDC_POSITION, &CDlgModuleSourceUserButton::OnPositionChanged)
ON_BN_CLICKED(IDC_KIND_FORM, &CDlgModuleSourceUserButton::OnKindClicked)
ON_BN_CLICKED(IDC_KIND_REPORT, &CDlgModuleSourceUserButton::OnKindClicked)
ON_BN_CLICKED(IDC_KIND_CUSTOM, &CDlgModuleSourceUserButton::OnKindClicked)
ON_BN_CLICKED(IDC_WINDOW_SETTINGS, &CDlgModuleSourceUserButton::OnWindowSettings)
END_MESSAGE_MAP()

CDlgModuleSourceUserButton::CDlgModuleSourceUserButton(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, parent, form ? form : GetDevicesForm(), true)
{
}

CDlgModuleSourceUserButton::~CDlgModuleSourceUserButton() = default;

BOOL CDlgModuleSourceUserButton::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    m_comboOpenMode.SubclassDlgItem(IDC_OPEN_MODE, this);
    m_comboPosition.SubclassDlgItem(IDC_POSITION, this);
    // The entries must stay in the order of kTargets: the selected index is compared with
    // OpenCurrent and OpenPopup and picks the target that OnOK stores.
    for (const StringId text : {IDS_OPEN_MODE_CURRENT, IDS_OPEN_MODE_POPUP, IDS_OPEN_MODE_NEW_WINDOW})
        m_comboOpenMode.AddString(LoadResString(text));
    m_comboPosition.AddString(LoadResString(IDS_POSITION_ROW));
    m_comboPosition.AddString(LoadResString(IDS_POSITION_GLOBAL));
    m_comboOpenMode.SetCurSel(0);
    m_comboPosition.SetCurSel(0);
    SetDlgItemText(IDC_CONFIRM_LABEL, LoadResString(IDS_CONFIRM_TEXT_LABEL));
    SetDlgItemText(IDC_CONFIRM_HINT, LoadResString(IDS_CONFIRM_TEXT_CUE));
    GetDlgItem(IDC_WINDOW_SETTINGS)->ShowWindow(SW_HIDE);

    // The link pages, stacked below the link kind.
    m_pageForm.m_nFieldTreeMode = 1;
    // The table index, the tree mode and the custom page's form are set before Create, so they are
    // in place when the page windows come up.
    m_pageForm.m_nTableIndex = m_nDetailIndex;
    m_pageReport.m_nFieldTreeMode = 1;
    m_pageReport.m_nTableIndex = m_nDetailIndex;
    m_pageCustom.m_nFieldTreeMode = 1;
    m_pageCustom.m_nTableIndex = m_nDetailIndex;
    m_pageCustom.SetForm(m_pForm);
    m_pageForm.Create(CDlgCustomUrlModule::IDD, this);
    m_pageReport.Create(CDlgCustomUrlReport::IDD, this);
    m_pageCustom.Create(CDlgCustomUrlCustom::IDD, this);
    // The top comes from the heights of the three rows above plus the fixed gaps: with heights of
    // 20, 20 and 16 pixels the pages start at 20 + 20 + 16 + 55 = 111. All three share this place,
    // and ShowKindPage leaves one visible.
    const int top = ClientRectOf(*this, IDC_CAPTION).Height() + ClientRectOf(*this, IDC_OPEN_MODE).Height() +
                    ClientRectOf(*this, IDC_KIND_FORM).Height() + kPagesGap;
    for (CWnd* page :
         {static_cast<CWnd*>(&m_pageForm), static_cast<CWnd*>(&m_pageReport), static_cast<CWnd*>(&m_pageCustom)}) {
        CRect rect;
        page->GetWindowRect(&rect);
        page->MoveWindow(0, top, rect.Width(), rect.Height());
    }

    // The operator.
    m_opened = m_setting;
    SetDlgItemText(IDC_CAPTION, m_setting.m_strCaption);
    SetDlgItemText(IDC_CONFIRM, m_setting.m_strConfirm);
    CheckDlgButton(IDC_USE_KEY, m_setting.m_bUseKey ? BST_CHECKED : BST_UNCHECKED);
    m_comboOpenMode.SetCurSel(OpenModeOfTarget(m_setting.m_strInfo));
    GetDlgItem(IDC_WINDOW_SETTINGS)->ShowWindow(IsPopup() ? SW_SHOW : SW_HIDE);
    // A stored position other than 0 or 1, such as 2, is shown as global. OnOK keeps the 2 unless
    // the user moves the operator into the rows.
    m_comboPosition.SetCurSel(m_setting.m_nPosition == 0 ? 0 : 1);
    // An operator opened in the row position already shows its own check, so OnPositionChanged
    // must not replace it with a recorded one.
    m_bInlineShown = IsInline();
    m_pageForm.SetSetting(&m_setting);
    m_pageForm.LoadSettings();
    m_pageReport.SetSetting(&m_setting);
    m_pageReport.LoadSettings();
    m_pageCustom.SetValue(&m_setting.m_Content);
    m_pageCustom.LoadSettings();
    // A stored kind outside 0 to 2, such as 7, falls back to 0; it would otherwise index past
    // kKindButtons.
    m_nKind = m_setting.m_nLinkKind >= 0 && m_setting.m_nLinkKind <= 2 ? m_setting.m_nLinkKind : 0;
    CheckRadioButton(IDC_KIND_FORM, IDC_KIND_CUSTOM, kKindButtons[m_nKind]);
    ShowKindPage();
    Layout();
    return TRUE;
}

// Falls back to the current kind when no radio button is checked, so the result is a valid index
// into kKindButtons.
int CDlgModuleSourceUserButton::CheckedKind() const
{
    for (int kind = 0; kind < 3; ++kind) {
        if (IsDlgButtonChecked(kKindButtons[kind]) == BST_CHECKED)
            return kind;
    }
    return m_nKind;
}

bool CDlgModuleSourceUserButton::IsPopup() const
{
    return m_comboOpenMode.GetCurSel() == OpenPopup;
}

// Tests for "not global" rather than for entry 0, so a list without a selection (-1) counts as the
// row position.
bool CDlgModuleSourceUserButton::IsInline() const
{
    return m_comboPosition.GetCurSel() != 1;
}

void CDlgModuleSourceUserButton::ShowKindPage()
{
    m_pageForm.ShowWindow(m_nKind == DevicesForm::LinkToForm ? SW_SHOW : SW_HIDE);
    m_pageReport.ShowWindow(m_nKind == DevicesForm::LinkToReport ? SW_SHOW : SW_HIDE);
    m_pageCustom.ShowWindow(m_nKind == DevicesForm::LinkToCustomUrl ? SW_SHOW : SW_HIDE);
}

// Restacks what lies below the visible page, from top to bottom. Each step reads the rectangle of
// a control moved just before, so the order matters. With the page ending at 300, the position
// list goes to 310 and its label to 315. It has to run again whenever the kind, open mode or
// position changes, because these decide what is visible and how tall the stack is.
void CDlgModuleSourceUserButton::Layout()
{
    CWnd* page = m_nKind == DevicesForm::LinkToForm     ? static_cast<CWnd*>(&m_pageForm)
                 : m_nKind == DevicesForm::LinkToReport ? static_cast<CWnd*>(&m_pageReport)
                                                        : static_cast<CWnd*>(&m_pageCustom);
    CRect pageRect;
    page->GetWindowRect(&pageRect);
    ScreenToClient(&pageRect);
    MoveTop(*this, IDC_POSITION, pageRect.bottom + kGap);
    MoveTop(*this, IDC_POSITION_LABEL, pageRect.bottom + kLabelGap);
    int last = ClientRectOf(*this, IDC_POSITION).bottom;

    // The confirmation text is offered only for a custom address opened in the current window.
    // Hiding the controls does not clear them, and OnOK stores their text in any case.
    const bool confirm = m_nKind == DevicesForm::LinkToCustomUrl && m_comboOpenMode.GetCurSel() == OpenCurrent;
    for (const int id : {IDC_CONFIRM, IDC_CONFIRM_HINT, IDC_CONFIRM_LABEL})
        GetDlgItem(id)->ShowWindow(confirm ? SW_SHOW : SW_HIDE);
    if (confirm) {
        MoveTop(*this, IDC_CONFIRM, last + kGap);
        MoveTop(*this, IDC_CONFIRM_HINT, ClientRectOf(*this, IDC_CONFIRM).bottom + kGap);
        // Placed from the position label rather than from the edit box: with that label at 315,
        // this one goes to 315 + 15 + 10 = 340.
        MoveTop(*this, IDC_CONFIRM_LABEL, ClientRectOf(*this, IDC_POSITION_LABEL).top + kLabelGap + kGap);
        last = ClientRectOf(*this, IDC_CONFIRM_HINT).bottom;
    }
    // Follows the hint when the confirmation block is shown and the position list when it is not,
    // so no hole is left between them.
    MoveTop(*this, IDC_USE_KEY, last + kGap);
    GetDlgItem(IDC_USE_KEY)->ShowWindow(m_nKind != DevicesForm::LinkToReport && IsInline() ? SW_SHOW : SW_HIDE);
}

// The new kind is written into m_setting before the page reloads, since the pages work on that
// object. Layout comes last because it measures the page of the new kind.
void CDlgModuleSourceUserButton::OnKindClicked()
{
    m_nKind = CheckedKind();
    m_setting.m_nLinkKind = m_nKind;
    ShowKindPage();
    if (m_nKind == DevicesForm::LinkToForm)
        m_pageForm.LoadSettings();
    else if (m_nKind == DevicesForm::LinkToReport)
        m_pageReport.LoadSettings();
    else
        m_pageCustom.LoadSettings();
    Layout();
}

void CDlgModuleSourceUserButton::OnOpenModeChanged()
{
    GetDlgItem(IDC_WINDOW_SETTINGS)->ShowWindow(IsPopup() ? SW_SHOW : SW_HIDE);
    Layout();
}

void CDlgModuleSourceUserButton::OnPositionChanged()
{
    if (!IsInline()) {
        // A global operator cannot be named by a row right.
        const DevicesForm::CPageList* rights = RightsPageOf(*m_pForm, m_nDetailIndex);
        // A row right that names this operator by its id ties it to the rows, so the choice is put
        // back before the user is told. SetCurSel sends no change notification, so this handler is
        // not entered again and simply continues with the row position.
        if (rights && RowRightsName(*rights, m_setting.m_strId)) {
            m_comboPosition.SetCurSel(0);
            SystemMessageBox(this, LoadResString(IDS_OPERATION_USED_BY_ROW_RIGHT), MB_OK | MB_ICONWARNING);
        }
    }
    // The key's check belongs to the position in each row: chosen back in a
    // later opening, it shows what it held when the run left it.
    if (IsInline() && !m_bInlineShown) {
        // Set even when no record is found: from here on the box holds what the user sees and
        // edits, and a later switch back must not overwrite that.
        m_bInlineShown = true;
        if (const bool* taken = UseKeyTakenFrom(true))
            CheckDlgButton(IDC_USE_KEY, *taken ? BST_CHECKED : BST_UNCHECKED);
    }
    Layout();
}

// Looks the table up in the dialog's own form each time instead of keeping a pointer, since a
// pointer into the detail table vector would not survive a change of that vector. An index past
// the end gives null, which callers must check.
DevicesForm::CTable* CDlgModuleSourceUserButton::OwnerTable() const
{
    if (m_nDetailIndex < 0)
        return &m_pForm->m_MainTable;
    if (static_cast<size_t>(m_nDetailIndex) < m_pForm->m_vecDetailTables.size())
        return &m_pForm->m_vecDetailTables[static_cast<size_t>(m_nDetailIndex)];
    return nullptr;
}

namespace {
// The key's check is kept per operator, by the operator whatever its id (two
// operators may share one), and per position. Only this dialog shows and
// edits the check, under the position in each row: between leaving a
// position and coming back nothing else changes it, so the record is given
// back whole.
CString UseKeyChoice(const DevicesForm::CustomUrlSetting& setting, bool inlinePosition)
{
    // The position part keeps two records apart for one operator: 0 for the row position and 1 for
    // global.
    return ChoiceKey(setting.m_nIdentity) + L"|" + ChoiceKey(inlinePosition ? 0 : 1);
}
} // namespace

const bool* CDlgModuleSourceUserButton::UseKeyTakenFrom(bool inlinePosition) const
{
    ResetRecords* records = RunResetRecords();
    DevicesForm::CTable* table = OwnerTable();
    if (!records || !table)
        return nullptr;
    // The result points into the records, so callers copy the value before they record anything
    // new.
    return records->TakenFrom<bool>(ResetKind::OperatorUseKey, *table, UseKeyChoice(m_setting, inlinePosition));
}

void CDlgModuleSourceUserButton::OnWindowSettings()
{
    // An empty title starts out as the caption typed so far, read from the box because m_setting
    // gets the caption only in OnOK.
    if (m_setting.m_DialogTitle.Text.IsEmpty())
        GetDlgItemText(IDC_CAPTION, m_setting.m_DialogTitle.Text);
    CDlgModuleSourceDialogSetting dialog(this, m_pForm);
    dialog.m_setting = m_setting;
    if (dialog.DoModal() != IDOK)
        return;
    // Only the window's title, width and height are taken back; the rest of the dialog's copy is
    // dropped.
    m_setting.m_DialogTitle = dialog.m_setting.m_DialogTitle;
    m_setting.m_strDialogWidth = dialog.m_setting.m_strDialogWidth;
    m_setting.m_strDialogHeight = dialog.m_setting.m_strDialogHeight;
}

void CDlgModuleSourceUserButton::OnOK()
{
    CString caption;
    GetDlgItemText(IDC_CAPTION, caption);
    CString trimmed = caption;
    trimmed.Trim();
    m_setting.m_nLinkKind = m_nKind;
    // The name is checked first, so one message appears at a time. The trimmed text serves this
    // check only; the caption is stored as typed.
    CString problem = trimmed.IsEmpty() ? LoadResString(IDS_OPERATION_NAME_REQUIRED) : CheckLinkSetting(m_setting);
    if (!problem.IsEmpty()) {
        SystemMessageBox(this, problem, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The open mode and the position are written when the user chose
    // another entry: a target or position the lists do not offer (another
    // window name, a third position) stays as read.
    const bool captionChanged = caption != m_setting.m_strCaption;
    // An open mode list without a selection (-1) counts as entry 0, which keeps the index into
    // kTargets valid.
    const int openMode = m_comboOpenMode.GetCurSel() < 0 ? 0 : m_comboOpenMode.GetCurSel();
    if (!IsPopup()) {
        // Only the pop-up mode shows the window settings: left for another
        // mode, what was typed there goes and the window stays as it opened.
        m_setting.m_DialogTitle = m_opened.m_DialogTitle;
        m_setting.m_strDialogWidth = m_opened.m_strDialogWidth;
        m_setting.m_strDialogHeight = m_opened.m_strDialogHeight;
    }
    // This and the title tests below need the old target and the old caption, so they must run
    // before m_strInfo and m_strCaption are overwritten.
    const bool openModeChanged = openMode != OpenModeOfTarget(m_setting.m_strInfo);
    // A window title equal to the caption is the one the pop-up mode takes
    // from it: it follows a caption typed while the pop-up mode stays, and
    // goes with the pop-up mode when the user leaves it (the pop-up mode
    // chosen again takes it from the caption again).
    const bool titleIsCaption =
        !m_setting.m_DialogTitle.Text.IsEmpty() && m_setting.m_DialogTitle.Text == m_setting.m_strCaption;
    const bool leavesPopup = openModeChanged && OpenModeOfTarget(m_setting.m_strInfo) == OpenPopup;
    // With caption and title both "A", typing "B" in pop-up mode makes the title "B" too, and
    // leaving pop-up mode empties it. A title "X" of its own is touched by neither branch.
    if (titleIsCaption && leavesPopup)
        m_setting.m_DialogTitle.Text.Empty();
    else if (titleIsCaption && captionChanged && IsPopup())
        m_setting.m_DialogTitle.Text = caption;
    m_setting.m_strCaption = caption;
    GetDlgItemText(IDC_CONFIRM, m_setting.m_strConfirm);
    if (openModeChanged)
        m_setting.m_strInfo = kTargets[openMode];
    // The key's check is shown for the position in each row only: leaving
    // that position gives back what the global one held, and the run keeps
    // what each position held when it was left.
    const bool openedInline = m_opened.m_nPosition == 0;
    // A hidden check box keeps its state, so this still reads the row position's check after a
    // switch to global.
    const bool checked = IsDlgButtonChecked(IDC_USE_KEY) == BST_CHECKED;
    bool useKey = checked;
    if (!IsInline()) {
        // Opened in the rows and now global, the operator gets back what was recorded for global,
        // or its opening value if there is no record. Opened as global and left so, it keeps the
        // opening value.
        const bool* taken = openedInline ? UseKeyTakenFrom(false) : nullptr;
        useKey = taken ? *taken : m_opened.m_bUseKey;
    }
    if (openedInline != IsInline()) {
        // Recorded only when the position really changed, under the position being left. Opened in
        // the rows, that value is the check as it stands now; opened as global, it is the opening
        // value, because global never shows the box.
        ResetRecords* records = RunResetRecords();
        DevicesForm::CTable* table = OwnerTable();
        if (records && table)
            records->Take(ResetKind::OperatorUseKey, *table, UseKeyChoice(m_setting, openedInline),
                          openedInline ? checked : m_opened.m_bUseKey);
    }
    // Written only when the choice crosses between row and global: a stored 2 with global still
    // selected stays 2 instead of becoming 1.
    if (IsInline() != (m_setting.m_nPosition == 0))
        m_setting.m_nPosition = IsInline() ? 0 : 1;
    m_setting.m_bUseKey = useKey;
    // Pop-up mode fills an empty title from the caption, but only after a change of caption or
    // mode, so opening the dialog and pressing OK does not alter an operator stored without a
    // title.
    if (IsPopup() && m_setting.m_DialogTitle.Text.IsEmpty() && (captionChanged || openModeChanged))
        m_setting.m_DialogTitle.Text = caption;
    EndDialog(IDOK);
}
