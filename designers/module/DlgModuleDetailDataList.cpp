/*
 * Lets the user choose what a detail table's list offers as operations, by a combo box that
 * switches between two child pages laid over the same area. The dialog and both pages write
 * straight into the one form in m_pForm, so nothing is gathered from the pages at OK.
 * UpdateControls takes a snapshot of the list, and OnKindChanged goes back to it when the user
 * returns to the first kind. OnOK settles the shown operations, checks the list, and only then
 * settles the change of kind and closes.
 */
#include "designers/module/DlgModuleDetailDataList.h"

#include "designers/module/DetailListEdits.h"
#include "designers/module/ModuleObject.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_KIND = 2000, IDC_RESET = 2007, IDC_HELP_TOPIC = 5004 };

// The list's entries in order, and the kind each stands for.
enum KindIndex : int { IndexRegular = 0, IndexCustom = 1, IndexNone = 2 };

// The strip left free above the pages for the combo box and below them for the button row, in the
// units of GetClientRect.
constexpr int kPageMargin = 40;

const DialogTemplate kTemplate{
    DialogId(CDlgModuleDetailDataList::IDD),
    L"页面操作设置",
    295,
    189,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"操作类型：", {10, 10, 44, 8}},
        {ControlClass::ComboBox, IDC_KIND, L"", {56, 8, 120, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_RESET, L"重置默认", {7, 168, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"帮助", {61, 168, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {184, 168, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {238, 168, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDetailDataList, CDataCacheDialog)
ON_CBN_SELCHANGE(IDC_KIND, &CDlgModuleDetailDataList::OnKindChanged)
ON_BN_CLICKED(IDC_RESET, &CDlgModuleDetailDataList::OnResetDefault)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgModuleDetailDataList::OnHelp)
END_MESSAGE_MAP()

CDlgModuleDetailDataList::CDlgModuleDetailDataList(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD, nullptr, form, true)
{
}

CDlgModuleDetailDataList::~CDlgModuleDetailDataList() = default;

// Looks the list up on each call instead of keeping a reference, because a page can overwrite the
// whole form with Copy. The current detail table must have a list page, as the pointer is
// dereferenced unchecked.
DevicesForm::CPageList& CDlgModuleDetailDataList::ListPage()
{
    return *m_pForm->GetCurrentDetailTable().m_PcList;
}

void CDlgModuleDetailDataList::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_KIND, m_comboKind);
    DDX_CBIndex(dx, IDC_KIND, m_nKindIndex);
}

BOOL CDlgModuleDetailDataList::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // The positions must match KindIndex: DDX_CBIndex exchanges the bare index, and the handlers
    // compare it with those constants.
    m_comboKind.InsertString(IndexRegular, L"常规操作");
    m_comboKind.InsertString(IndexCustom, L"自定义操作");
    m_comboKind.InsertString(IndexNone, L"无任何操作");
    m_comboKind.SetCurSel(IndexRegular);

    // The pages are built without a form, and creating them runs their OnInitDialog, which reads
    // the list through m_pForm. Both therefore need the form before Create.
    CDataCacheDialog* const pages[] = {&m_DefaultPage, &m_NormalPage};
    for (CDataCacheDialog* page : pages) {
        page->SetEditedForm(m_pForm);
        page->GetFormControl().SetForm(m_pForm);
    }
    m_DefaultPage.Create(CDlgModuleDetailDataListDefault::IDD, this);
    m_NormalPage.Create(CDlgModuleDetailDataListNormal::IDD, this);
    CRect area;
    GetClientRect(&area);
    area.top += kPageMargin;
    area.bottom -= kPageMargin;
    m_DefaultPage.MoveWindow(&area);
    m_NormalPage.MoveWindow(&area);
    m_NormalPage.ShowWindow(SW_HIDE);
    m_DefaultPage.ShowWindow(SW_SHOW);

    // Comes after both pages exist, since it shows and hides their windows through ShowKindPage.
    UpdateControls();
    return TRUE;
}

void CDlgModuleDetailDataList::UpdateControls()
{
    // A copy by value, so later edits to the form's list leave the snapshot as it was.
    m_OpenedList = ListPage();
    m_nOpenedKind = m_OpenedList.m_nOperatorsKind;
    switch (m_nOpenedKind) {
    case DetailListCustom:
        m_nKindIndex = IndexCustom;
        break;
    case DetailListNone:
        m_nKindIndex = IndexNone;
        break;
    case DetailListRegular:
        m_nKindIndex = IndexRegular;
        break;
    // A stored kind that is none of the three leaves the index alone, 0 on the first opening, so
    // it shows as regular. m_nOpenedKind still holds the stored value.
    default:
        break;
    }
    m_nOpenedKindIndex = m_nKindIndex;
    ShowKindPage();
    UpdateData(FALSE);
}

// With IndexNone neither condition holds, so both pages are hidden and only the combo box and the
// buttons remain.
void CDlgModuleDetailDataList::ShowKindPage()
{
    m_DefaultPage.ShowWindow(m_nKindIndex == IndexRegular ? SW_SHOW : SW_HIDE);
    m_NormalPage.ShowWindow(m_nKindIndex == IndexCustom ? SW_SHOW : SW_HIDE);
}

// Applies the new kind to the form at once. For a list opened as custom, choosing none sets the
// kind and the column position to none; choosing custom again matches index 1 with index 1 and
// brings both back from the snapshot. The regular operations are then taken from the snapshot too,
// while edits to the custom buttons stay, because custom is the kind it opened with.
void CDlgModuleDetailDataList::OnKindChanged()
{
    UpdateData(TRUE);
    DevicesForm::CPageList& list = ListPage();
    if (m_nKindIndex == m_nOpenedKindIndex) {
        // Back to the kind the list opened with: its kind, its operation
        // column, and what the pages of the other kinds changed, as they
        // were.
        list.m_nOperatorsKind = m_nOpenedKind;
        // Restored along with the kind, because choosing none overwrites the position as well.
        list.m_nDetailOperatorPosition = m_OpenedList.m_nDetailOperatorPosition;
        if (m_nOpenedKindIndex != IndexRegular)
            TakeDetailOperations(list, m_OpenedList, DetailListRegular);
        if (m_nOpenedKindIndex != IndexCustom)
            TakeDetailOperations(list, m_OpenedList, DetailListCustom);
    } else if (m_nKindIndex == IndexRegular || m_nKindIndex == IndexCustom) {
        list.m_nOperatorsKind = m_nKindIndex == IndexRegular ? DetailListRegular : DetailListCustom;
        // Operations again after none: the operation column comes back;
        // after none chosen here, it goes back where it was.
        list.m_nDetailOperatorPosition =
            m_nOpenedKindIndex == IndexNone ? OperatorLeft : m_OpenedList.m_nDetailOperatorPosition;
        // Back to a kind an earlier opening of the run left: what leaving
        // it took.
        if (const ResetRecords* records = RunResetRecords())
            GiveBackDetailOperations(m_pForm->GetCurrentDetailTable(), list, m_nOpenedKind, *records);
    } else if (m_nKindIndex == IndexNone) {
        // Kind and column position change together, so a list without operations keeps no column
        // for them.
        list.m_nDetailOperatorPosition = OperatorNone;
        list.m_nOperatorsKind = DetailListNone;
    }
    // The pages show what the kind holds now.
    m_DefaultPage.UpdateControls();
    // ShowKindPage only toggles visibility, so the pages must reread the list themselves, the
    // hidden one included.
    m_NormalPage.UpdateControls();
    ShowKindPage();
}

const DevicesForm::CPageList* CDlgModuleDetailDataList::ListAsRead() const
{
    return CurrentDetailListAsRead(*m_pForm);
}

int CDlgModuleDetailDataList::KindAsRead() const
{
    // What an earlier opening of the run confirmed does not count: a kind
    // set back there is the kind read, with what it held.
    const DevicesForm::CPageList* read = ListAsRead();
    return read ? read->m_nOperatorsKind : m_nOpenedKind;
}

// An empty message means the list passed. Otherwise the message is shown and false keeps the
// dialog open.
bool CDlgModuleDetailDataList::CheckData()
{
    const CString message = CheckDetailListOperations(ListPage(), KindAsRead());
    if (message.IsEmpty())
        return true;
    SystemMessageBox(this, message, MB_ICONWARNING);
    return false;
}

// The kind index is already current, since OnKindChanged reads the combo box at each selection.
// The shown regular operations are settled before the check, so the check sees the list in the
// state it will be kept in. A failed check returns before the run's records are touched, and the
// user can go on editing.
void CDlgModuleDetailDataList::OnOK()
{
    if (m_nKindIndex == IndexRegular)
        SettleShownRegularOperations(ListPage(), m_OpenedList);
    if (!CheckData())
        return;
    DevicesForm::CTableDetail& table = m_pForm->GetCurrentDetailTable();
    ResetRecords* records = RunResetRecords();
    // "重置默认" is a change of its own: what earlier kinds took is stale.
    if (records && m_bResetDefault)
        records->Forget(ResetKind::DetailOperations, table);
    // Runs after Forget, so that after a reset it does not work with the dropped records. The
    // records pointer may be null here.
    SettleDetailOperationKind(table, m_OpenedList, records);
    EndDialog(IDOK);
}

// Resets the list in the form, then has UpdateControls take a new snapshot, so going back to the
// opened kind from now on means the reset state, not the one the dialog started with. The flag
// stays set until OnOK reads it, even if the user edits further.
void CDlgModuleDetailDataList::OnResetDefault()
{
    m_bResetDefault = true;
    ResetDetailListOperations(m_pForm->GetCurrentDetailTable());
    UpdateControls();
    // UpdateControls refreshes the combo box and page visibility but not the contents of the
    // pages.
    m_DefaultPage.UpdateControls();
    m_NormalPage.UpdateControls();
}

void CDlgModuleDetailDataList::OnHelp()
{
    OpenHelpTopic(L"qvm_Operators");
}
