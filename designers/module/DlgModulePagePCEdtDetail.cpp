/*
 * Edits the settings of one desktop page, insert, update or detail as m_nPageKind says, choosing
 * the record to work on through EditRecord, PageRecord and SizeRecord. The owner sets the kind,
 * open mode and size flag and then calls LoadPage, which fills the members, shows the controls of
 * that kind and lays them out. After that the handlers write each change into the form at once, so
 * there is no separate step that stores the page. m_bReady keeps text set by the code from being
 * taken for typing. CheckData tests the settings before a save.
 */
#include "designers/module/DlgModulePagePCEdtDetail.h"

#include "designers/module/DesktopPageRules.h"
#include "designers/module/DlgModuleUserScripts.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/PageLayout.h"
#include "designers/module/ResetRecords.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;
using namespace page_layout;

using Dlg = CDlgModulePagePCEdtDetail;

BEGIN_MESSAGE_MAP(CDlgModulePagePCEdtDetail, CDataCacheDialog)
ON_CBN_SELCHANGE(Dlg::IDC_AFTER_SAVE, &Dlg::OnAfterSaveChanged)
ON_EN_CHANGE(Dlg::IDC_URL, &Dlg::OnUrlChanged)
ON_EN_CHANGE(Dlg::IDC_HINT, &Dlg::OnHintChanged)
ON_EN_CHANGE(Dlg::IDC_SAVE_CAPTION, &Dlg::OnSaveCaptionChanged)
ON_BN_CLICKED(Dlg::IDC_SHOW_TITLE, &Dlg::OnShowTitleClicked)
ON_BN_CLICKED(Dlg::IDC_HIDE_EMPTY, &Dlg::OnHideEmptyClicked)
ON_CBN_SELCHANGE(Dlg::IDC_SPACING, &Dlg::OnSpacingChanged)
ON_EN_CHANGE(Dlg::IDC_WIDTH, &Dlg::OnWidthChanged)
ON_EN_CHANGE(Dlg::IDC_HEIGHT, &Dlg::OnHeightChanged)
ON_EN_KILLFOCUS(Dlg::IDC_WIDTH, &Dlg::OnWidthKillFocus)
ON_EN_KILLFOCUS(Dlg::IDC_HEIGHT, &Dlg::OnHeightKillFocus)
ON_BN_CLICKED(Dlg::IDC_SCRIPTS, &Dlg::OnScripts)
END_MESSAGE_MAP()

namespace {

// Gaps between the groups the page moves, in pixels.
constexpr int kGap = 15;

constexpr const wchar_t* kWidthRange = L"窗口宽度不能为空，取值范围为0至2000！";
constexpr const wchar_t* kHeightRange = L"窗口高度不能为空，取值范围为0至2000！";
constexpr const wchar_t* kWidthEmpty = L"窗口宽度不能为空，取值范围为0至2000，默认值为800 ！";
constexpr const wchar_t* kHeightEmpty = L"窗口高度不能为空，取值范围为0至2000，默认值为600 ！";

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kEdit = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Several rows share one place, such as the two check boxes at the top, or the save caption and
// the spacing style. LoadPage shows just those of the page kind, and LayOutDetail moves apart the
// ones that would still overlap.
const DialogTemplate kTemplate{
    DialogId(Dlg::IDD),
    L"",
    360,
    250,
    DialogKind::Child,
    {
        {ControlClass::Button, Dlg::IDC_HIDE_EMPTY, L"不显示空值", {10, 8, 120, 10}, kCheck},
        {ControlClass::Button, Dlg::IDC_SHOW_TITLE, L"显示标题栏", {10, 8, 120, 10}, kCheck},
        {ControlClass::Static, Dlg::IDC_SAVE_CAPTION_LABEL, L"保存按钮名称:", {10, 27, 60, 8}},
        {ControlClass::Edit, Dlg::IDC_SAVE_CAPTION, L"", {72, 25, 150, 14}, kEdit},
        {ControlClass::Static, Dlg::IDC_BACK_CAPTION_LABEL, L"返回按钮名称:", {10, 45, 60, 8}, WS_HIDDEN},
        {ControlClass::Edit, Dlg::IDC_BACK_CAPTION, L"", {72, 43, 150, 14}, kEdit | WS_HIDDEN},
        {ControlClass::Button, Dlg::IDC_AFTER_SAVE_GROUP, L"保存后", {10, 46, 340, 100}, BS_GROUPBOX},
        {ControlClass::Static, Dlg::IDC_HINT_LABEL, L"提示信息:", {18, 61, 50, 8}},
        {ControlClass::Edit, Dlg::IDC_HINT, L"", {72, 59, 270, 14}, kEdit},
        {ControlClass::Static, Dlg::IDC_AFTER_SAVE_LABEL, L"跳转页面:", {18, 81, 50, 8}},
        {ControlClass::ComboBox, Dlg::IDC_AFTER_SAVE, L"", {72, 79, 120, 100}, kList},
        {ControlClass::Static, Dlg::IDC_URL_LABEL, L"URL:", {18, 101, 50, 8}},
        {ControlClass::Edit,
         Dlg::IDC_URL,
         L"",
         {72, 99, 270, 36},
         WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, Dlg::IDC_SIZE_GROUP, L"对话框设置", {10, 152, 340, 46}, BS_GROUPBOX},
        {ControlClass::Static, Dlg::IDC_WIDTH_LABEL, L"窗口宽度:", {18, 167, 50, 8}},
        {ControlClass::Edit, Dlg::IDC_WIDTH, L"", {72, 165, 60, 14}, kEdit},
        {ControlClass::Static, Dlg::IDC_WIDTH_NOTE, L"0代表宽度最大化", {138, 167, 120, 8}},
        {ControlClass::Static, Dlg::IDC_HEIGHT_LABEL, L"窗口高度:", {18, 183, 50, 8}},
        {ControlClass::Edit, Dlg::IDC_HEIGHT, L"", {72, 181, 60, 14}, kEdit},
        {ControlClass::Static, Dlg::IDC_HEIGHT_NOTE, L"0代表高度最大化", {138, 183, 120, 8}},
        {ControlClass::Static, Dlg::IDC_SPACING_LABEL, L"字段间隔样式:", {10, 27, 60, 8}},
        {ControlClass::ComboBox, Dlg::IDC_SPACING, L"", {72, 25, 100, 100}, kList},
        {ControlClass::Button, Dlg::IDC_SCRIPTS, L"自定义脚本设置...", {10, 206, 80, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

CString Number(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

// The address of the custom page shown after saving, given back whole.
const DetourMember<JuelValue> kWholeUrl = DetourWhole<JuelValue>();

} // namespace

CDlgModulePagePCEdtDetail::CDlgModulePagePCEdtDetail(CDevicesForm* form) : CDataCacheDialog(IDD, nullptr, form) {}

CDlgModulePagePCEdtDetail::~CDlgModulePagePCEdtDetail() = default;

// Width, height and the after-save combo are not exchanged here: SizeTyped takes a size over only
// once it is accepted, and the combo works by item data, not by index.
void CDlgModulePagePCEdtDetail::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_URL, m_strUrl);
    DDX_Text(dx, IDC_HINT, m_strHint);
    DDX_Text(dx, IDC_SAVE_CAPTION, m_strSaveCaption);
    DDX_Check(dx, IDC_SHOW_TITLE, m_nShowTitle);
    DDX_Check(dx, IDC_HIDE_EMPTY, m_nHideEmpty);
    DDX_CBIndex(dx, IDC_SPACING, m_nSpacing);
}

BOOL CDlgModulePagePCEdtDetail::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    ShowChildren(*this, {IDC_BACK_CAPTION_LABEL, IDC_BACK_CAPTION, IDC_SPACING_LABEL, IDC_SPACING}, false);
    auto* spacing = static_cast<CComboBox*>(GetDlgItem(IDC_SPACING));
    // The order of the entries is the stored value: the combo index goes unchanged into
    // m_nSpaceMode, so line is 1 and border is 2.
    for (StringId text : {IDS_SPACING_NONE, IDS_SPACING_LINE, IDS_SPACING_BORDER})
        spacing->AddString(LoadResString(text));
    spacing->SetCurSel(0);
    return TRUE;
}

// Any kind but KindUpdate gets the insert record, so callers check IsEditPage first.
CPageEdit& CDlgModulePagePCEdtDetail::EditRecord()
{
    CTable& table = m_pForm->m_MainTable;
    return m_nPageKind == KindUpdate ? *table.m_PcUpdate : *table.m_PcInsert;
}

// The same page's record in the form that the module object holds, to set beside the edited one.
// Null if no form is held; the pointer belongs to that form.
const CPageEdit* CDlgModulePagePCEdtDetail::HeldEditRecord() const
{
    const CDevicesForm* held = GetModuleObject()->HeldForm();
    if (!held)
        return nullptr;
    return m_nPageKind == KindUpdate ? &*held->m_MainTable.m_PcUpdate : &*held->m_MainTable.m_PcInsert;
}

// The fields that edit and detail pages share, title bar and scripts, are reached through this
// base record. Null for any other kind, which the click handlers treat as nothing to do.
CPage* CDlgModulePagePCEdtDetail::PageRecord()
{
    if (IsEditPage())
        return &EditRecord();
    if (m_nPageKind == KindDetail)
        return &*m_pForm->m_MainTable.m_PcDetail;
    return nullptr;
}

// Dialog sizes are kept with the list's operations: the update page uses the edit operation, every
// other kind the new one.
CustomUrlSetting& CDlgModulePagePCEdtDetail::SizeRecord()
{
    CPageList& list = *m_pForm->m_MainTable.m_PcList;
    return m_nPageKind == KindUpdate ? list.m_EditOperator : list.m_NewOperator;
}

void CDlgModulePagePCEdtDetail::LoadPage()
{
    // Stays off until the controls are filled; setting the width box, for one, would otherwise run
    // SizeTyped and mark the form modified.
    m_bReady = false;
    CTable& table = m_pForm->m_MainTable;
    // A popup window closes after saving, so there is no next page to choose then.
    GetDlgItem(IDC_AFTER_SAVE)->EnableWindow(!OpensPagesInPopup(*m_pForm));
    const bool edit = IsEditPage();
    if (edit) {
        CPageEdit& page = EditRecord();
        m_nAfterSave = AfterSavePageCode(page);
        m_strUrl = page.m_CustomReturnUrl.Text;
        m_strHint = page.m_strAlertMessage;
        m_strSaveCaption = page.m_strSaveCaption;
        m_nShowTitle = page.m_bShowTitle ? 1 : 0;
        const CustomUrlSetting& size = SizeRecord();
        // The stored texts are kept beside the shown numbers so that SizeTyped can put back the
        // exact text when the user returns to the same size.
        m_strWidthLoaded = size.m_strDialogWidth;
        m_strHeightLoaded = size.m_strDialogHeight;
        m_nWidth = ShownDialogSize(size.m_strDialogWidth, kDefaultDialogWidth);
        m_nHeight = ShownDialogSize(size.m_strDialogHeight, kDefaultDialogHeight);
    } else if (m_nPageKind == KindDetail) {
        const CPageDetail& page = *table.m_PcDetail;
        m_nShowTitle = page.m_bShowTitle ? 1 : 0;
        m_nHideEmpty = page.m_bIgnoreEmptyField ? 1 : 0;
        m_nSpacing = page.m_nSpaceMode;
    }
    ShowChildren(
        *this,
        {IDC_SIZE_GROUP, IDC_WIDTH_LABEL, IDC_WIDTH, IDC_WIDTH_NOTE, IDC_HEIGHT_LABEL, IDC_HEIGHT, IDC_HEIGHT_NOTE},
        m_bDialogSize);
    const bool detail = m_nPageKind == KindDetail;
    ShowChildren(*this, {IDC_HIDE_EMPTY, IDC_SPACING_LABEL, IDC_SPACING}, detail);
    ShowChildren(*this,
                 {IDC_SAVE_CAPTION_LABEL, IDC_SAVE_CAPTION, IDC_AFTER_SAVE_GROUP, IDC_HINT_LABEL, IDC_HINT,
                  IDC_AFTER_SAVE_LABEL, IDC_AFTER_SAVE},
                 edit);
    // Edit pages get the URL row from ShowUrlField instead, since it depends on the after-save
    // choice.
    if (!edit)
        ShowChildren(*this, {IDC_URL_LABEL, IDC_URL}, false);
    if (edit) {
        auto* after = static_cast<CComboBox*>(GetDlgItem(IDC_AFTER_SAVE));
        after->ResetContent();
        after->SetItemData(after->AddString(L"默认页面"), 0);
        const StringId pages[] = {IDS_AFTER_SAVE_LIST_PAGE, IDS_AFTER_SAVE_INSERT_PAGE, IDS_AFTER_SAVE_UPDATE_PAGE,
                                  IDS_AFTER_SAVE_DETAIL_PAGE, IDS_AFTER_SAVE_CUSTOM_PAGE};
        // Each entry carries its page code, 0 for the default and 1 to 5 for the others, and the
        // handlers go by that code. The strings must keep this order.
        for (int code = 1; code <= 5; ++code)
            after->SetItemData(after->AddString(LoadResString(pages[code - 1])), static_cast<DWORD_PTR>(code));
        // A negative code matches no entry and leaves the combo without a selection; CheckData
        // refuses it later.
        for (int item = 0; item < after->GetCount(); ++item) {
            if (static_cast<int>(after->GetItemData(item)) == m_nAfterSave)
                after->SetCurSel(item);
        }
        ShowUrlField();
        // The page shows the usual caption; the form keeps its own text
        // until the next change.
        if (m_strSaveCaption.IsEmpty())
            m_strSaveCaption = LoadResString(IDS_SAVE);
        if (m_bDialogSize && m_nOpenMode == 1) {
            SetDlgItemText(IDC_WIDTH, Number(m_nWidth));
            SetDlgItemText(IDC_HEIGHT, Number(m_nHeight));
        }
    } else if (detail) {
        LayOutDetail();
    }
    UpdateData(FALSE);
    m_bReady = true;
}

// Lays the edit page out from top to bottom: each group is placed from the bottom edge of the one
// above, so the order of the steps matters. With the custom page the after-save group ends 15
// pixels below the URL box, otherwise 15 below the combo, and the size group and the scripts
// button move along with it.
void CDlgModulePagePCEdtDetail::ShowUrlField()
{
    const bool custom = m_nAfterSave == PageCustom;
    ShowChildren(*this, {IDC_URL_LABEL, IDC_URL}, custom);
    SetChildBottom(*this, IDC_AFTER_SAVE_GROUP, ChildRect(*this, custom ? IDC_URL : IDC_AFTER_SAVE).bottom + kGap);
    int below = ChildRect(*this, IDC_AFTER_SAVE_GROUP).bottom;
    if (m_bDialogSize) {
        MoveGroupTop(
            *this,
            {IDC_SIZE_GROUP, IDC_WIDTH_LABEL, IDC_WIDTH, IDC_WIDTH_NOTE, IDC_HEIGHT_LABEL, IDC_HEIGHT, IDC_HEIGHT_NOTE},
            below + kGap);
        below = ChildRect(*this, IDC_SIZE_GROUP).bottom;
    }
    MoveChildTop(*this, IDC_SCRIPTS, below + kGap);
    SetDlgItemText(IDC_HINT, m_strHint);
}

// Stacks the detail page's controls downwards from the check box at the top; each position is read
// after the control above has been moved.
void CDlgModulePagePCEdtDetail::LayOutDetail()
{
    MoveChildTop(*this, IDC_SHOW_TITLE, ChildRect(*this, IDC_HIDE_EMPTY).bottom + kGap);
    const int spacingTop = ChildRect(*this, IDC_SHOW_TITLE).bottom + kGap;
    MoveChildTop(*this, IDC_SPACING, spacingTop);
    MoveChildTop(*this, IDC_SPACING_LABEL, spacingTop + 3);
    MoveChildTop(*this, IDC_SCRIPTS, ChildRect(*this, IDC_SPACING).bottom + kGap);
}

bool CDlgModulePagePCEdtDetail::CheckData()
{
    if (!IsEditPage())
        return true;
    // The page shown after saving as the form holds it now: choosing a
    // popup window on the list tab sets it back to the default page
    // without this page being shown again.
    const CPageEdit& page = EditRecord();
    const int afterSave = AfterSavePageCode(page);
    // The custom page needs an address, and a caption is required. The caption tested is the shown
    // one, so a form that stores an empty caption passes once LoadPage has filled in the usual
    // text.
    const bool pageValid = afterSave >= 0 && (afterSave != PageCustom || !page.m_CustomReturnUrl.Text.IsEmpty()) &&
                           !m_strSaveCaption.IsEmpty();
    if (!pageValid) {
        SystemMessageBox(this, LoadResString(IDS_PAGE_SETTINGS_RULES), MB_ICONERROR);
        return false;
    }
    if (!m_bDialogSize)
        return true;
    // An emptied box can be told only by its text length, because m_nWidth and m_nHeight are
    // always numbers. 0 is allowed and stands for maximised.
    const bool sizeValid = GetDlgItem(IDC_WIDTH)->GetWindowTextLength() > 0 &&
                           GetDlgItem(IDC_HEIGHT)->GetWindowTextLength() > 0 && m_nWidth >= 0 &&
                           m_nWidth <= kMaxDialogSize && m_nHeight >= 0 && m_nHeight <= kMaxDialogSize;
    if (!sizeValid) {
        SystemMessageBox(this, LoadResString(IDS_DIALOG_SIZE_RULES), MB_ICONWARNING);
        return false;
    }
    return true;
}

// Each control writes its own value: typing a hint leaves the page shown
// after saving, the caption and the URL as they are.
void CDlgModulePagePCEdtDetail::OnAfterSaveChanged()
{
    auto* after = static_cast<CComboBox*>(GetDlgItem(IDC_AFTER_SAVE));
    const int item = after->GetCurSel();
    if (item < 0 || !IsEditPage())
        return;
    MarkModified(TRUE, TRUE);
    const int left = m_nAfterSave;
    m_nAfterSave = static_cast<int>(after->GetItemData(item));
    CPageEdit& page = EditRecord();
    StoreAfterSavePageCode(page, m_nAfterSave, HeldEditRecord());
    // The address belongs to the custom page: another page chosen takes
    // the address away, and the run keeps what each page held when it was
    // left. The
    // page chosen again gives its address back where the address still
    // holds what leaving left it (one typed since, with the page set back
    // to the default by the pop-up window on the way, stays).
    if (ResetRecords* records = RunResetRecords(); records && left != m_nAfterSave) {
        // Without reset records this block is skipped and the address stays in the form, merely
        // hidden by ShowUrlField.
        CTable& table = m_pForm->m_MainTable;
        // The key holds the page kind too, so the insert and update pages do not get each other's
        // addresses.
        const CString kind = ChoiceKey(m_nPageKind) + L"|";
        const JuelValue now = page.m_CustomReturnUrl;
        // Worked case: the custom page holds address A and the user picks the list page. The
        // address becomes empty and Take files A under the custom page. When the custom page is
        // chosen again, GiveBack finds A and, as the field is still empty, puts it back.
        JuelValue url = now;
        if (m_nAfterSave != PageCustom)
            url.Text.Empty();
        records->GiveBack(ResetKind::AfterSaveUrl, table, kind + ChoiceKey(m_nAfterSave), url,
                          DetourTable<JuelValue>(kWholeUrl));
        records->Take(ResetKind::AfterSaveUrl, table, kind + ChoiceKey(left), now, url);
        // An address held beside another page (stored so, or kept when
        // the pop-up window set the page back to the default) is still the
        // custom page's: the custom page chosen later gives it back, as it
        // would have shown it chosen straight away.
        if (left != PageCustom && m_nAfterSave != PageCustom && !now.Text.IsEmpty())
            records->Take(ResetKind::AfterSaveUrl, table, kind + ChoiceKey(PageCustom), now, url);
        if (url != now) {
            page.m_CustomReturnUrl = url;
            m_strUrl = url.Text;
            // The edit is refilled with the flag off, so OnUrlChanged does not take the address
            // for one the user typed.
            m_bReady = false;
            SetDlgItemText(IDC_URL, m_strUrl);
            m_bReady = true;
        }
    }
    ShowUrlField();
}

// Stored as typed: the designer may be closed, with the close box too,
// while the focus is still in the edit.
void CDlgModulePagePCEdtDetail::OnUrlChanged()
{
    if (!m_bReady || !IsEditPage())
        return;
    MarkModified(TRUE, TRUE);
    // Stores the exchanged member, not the control's text, so m_strUrl has to match the edit by
    // the time it is read here. The hint and save caption handlers work the same way.
    EditRecord().m_CustomReturnUrl.Text = m_strUrl;
}

void CDlgModulePagePCEdtDetail::OnHintChanged()
{
    if (!m_bReady || !IsEditPage())
        return;
    MarkModified(TRUE, TRUE);
    EditRecord().m_strAlertMessage = m_strHint;
}

void CDlgModulePagePCEdtDetail::OnSaveCaptionChanged()
{
    if (!m_bReady || !IsEditPage())
        return;
    MarkModified(TRUE, TRUE);
    EditRecord().m_strSaveCaption = m_strSaveCaption;
}

void CDlgModulePagePCEdtDetail::OnShowTitleClicked()
{
    CPage* page = PageRecord();
    if (!page)
        return;
    MarkModified(TRUE, TRUE);
    page->m_bShowTitle = m_nShowTitle != 0;
}

void CDlgModulePagePCEdtDetail::OnHideEmptyClicked()
{
    if (m_nPageKind != KindDetail)
        return;
    MarkModified(TRUE, TRUE);
    m_pForm->m_MainTable.m_PcDetail->m_bIgnoreEmptyField = m_nHideEmpty != 0;
}

// No test of the page kind is needed, as the combo is shown for the detail page only.
void CDlgModulePagePCEdtDetail::OnSpacingChanged()
{
    MarkModified(TRUE, TRUE);
    m_pForm->m_MainTable.m_PcDetail->m_nSpaceMode = m_nSpacing;
}

// Runs on each change of a size box. An accepted number goes into the member and into the
// operation's text; a refused one brings a message and the last accepted number back, so the
// member never takes a refused value.
void CDlgModulePagePCEdtDetail::SizeTyped(int id, int& member, bool width)
{
    if (!m_bReady)
        return;
    int value = 0;
    // Sizes run from 0 (maximised) to the largest; a negative one is
    // refused like a too large one.
    if (!AcceptTypedDialogSize(GetDlgItem(id)->GetWindowText(), value)) {
        SystemMessageBox(this, width ? kWidthRange : kHeightRange, MB_ICONWARNING);
        m_bReady = false;
        SetDlgItemText(id, Number(member));
        m_bReady = true;
        return;
    }
    member = value;
    CustomUrlSetting& size = SizeRecord();
    const CString& loaded = width ? m_strWidthLoaded : m_strHeightLoaded;
    // Typing a size and then the loaded one again must leave the form as it was. If the stored
    // text is shown as 800 without being "800", typing 900 stores "900", and going back to 800
    // stores the original text.
    const bool asLoaded = value == ShownDialogSize(loaded, width ? kDefaultDialogWidth : kDefaultDialogHeight);
    (width ? size.m_strDialogWidth : size.m_strDialogHeight) = asLoaded ? loaded : Number(value);
    MarkModified(TRUE, TRUE);
}

// An emptied size is not held as refused: the box names the default, which
// goes into the edit and the operator's text at once, so OK and 应用 find a
// valid size and save the value the page shows.
void CDlgModulePagePCEdtDetail::SizeLeft(int id, int& member, bool width)
{
    if (!m_bReady || GetDlgItem(id)->GetWindowTextLength() > 0)
        return;
    member = width ? kDefaultDialogWidth : kDefaultDialogHeight;
    SystemMessageBox(this, width ? kWidthEmpty : kHeightEmpty, MB_ICONWARNING);
    m_bReady = false;
    SetDlgItemText(id, Number(member));
    m_bReady = true;
    // With m_bReady off SizeTyped did not take the new number, so the operation's text is written
    // here.
    CustomUrlSetting& size = SizeRecord();
    (width ? size.m_strDialogWidth : size.m_strDialogHeight) = Number(member);
    MarkModified(TRUE, TRUE);
}

void CDlgModulePagePCEdtDetail::OnWidthChanged()
{
    SizeTyped(IDC_WIDTH, m_nWidth, true);
}

void CDlgModulePagePCEdtDetail::OnHeightChanged()
{
    SizeTyped(IDC_HEIGHT, m_nHeight, false);
}

void CDlgModulePagePCEdtDetail::OnWidthKillFocus()
{
    SizeLeft(IDC_WIDTH, m_nWidth, true);
}

void CDlgModulePagePCEdtDetail::OnHeightKillFocus()
{
    SizeLeft(IDC_HEIGHT, m_nHeight, false);
}

void CDlgModulePagePCEdtDetail::OnScripts()
{
    CPage* page = PageRecord();
    if (!page)
        return;
    // The scripts are handed to the dialog and taken back only after OK, so on Cancel the page is
    // not written and the form is not marked modified.
    CDlgModuleUserScripts dialog(this, m_pForm);
    dialog.m_vecScripts = page->m_vecScripts;
    if (dialog.DoModal() != IDOK)
        return;
    page->m_vecScripts = dialog.m_vecScripts;
    MarkModified(TRUE, TRUE);
}
