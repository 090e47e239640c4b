/*
 * Runs the child page on which a data view is chosen for a code table, together with its code and
 * display columns. Picks go straight into the code-table node of the shared tree, so the page has
 * no write-back step. SetDocument and SetHost have to come before LoadFromDocument, which shows
 * the stored view's name and lets FillColumns ask the host for the columns. FillColumns passes
 * each list to SelectColumn, which can change the stored column as well as the selection.
 * m_bLoading decides there whether a stored column that the view lacks survives.
 */
#include "designers/picklists/DlgCodeTableBD.h"
#include "designers/common/HostTextFit.h"

#include <string>

#include "OVCodeTableH.h"
#include "designers/picklists/CodeTableDocument.h"
#include "designers/picklists/DlgCodeTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using Page = CDlgCodeTableBD;

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kTemplate{
    DialogId(Page::IDD),
    L"",
    335,
    76,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"数据视图:", {10, 12, 44, 8}},
        {ControlClass::Edit, Page::IDC_VIEW_NAME, L"", {56, 10, 180, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, Page::IDC_PICK_VIEW, L"选择...", {240, 10, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"编码字段:", {10, 32, 44, 8}},
        {ControlClass::ComboBox, Page::IDC_CODE_FIELD, L"", {56, 30, 180, 120}, kList},
        {ControlClass::Static, IDC_STATIC, L"显示字段:", {10, 52, 44, 8}},
        {ControlClass::ComboBox, Page::IDC_DISPLAY_FIELD, L"", {56, 50, 180, 120}, kList},
        {ControlClass::Static, IDC_STATIC, L"功能描述:", {10, 72, 44, 8}, WS_HIDDEN},
        {ControlClass::Edit, Page::IDC_DESCRIPTION, L"", {56, 70, 234, 14}, WS_BORDER | WS_HIDDEN},
    }};
// Has to stand below kTemplate: statics of one file are initialised in the order they are written,
// and the registration uses the template.
const DialogTemplateRegistration kRegistration(kTemplate);

// The entry of `list` showing `value`, -1 when none.
int EntryShowing(const CComboBox& list, const CString& value)
{
    // The test for an empty value is part of the loop condition, so an empty value gives -1
    // without looking at the list. With entries A and B, the value B gives 1 and C gives -1.
    for (int i = 0; !value.IsEmpty() && i < list.GetCount(); ++i) {
        if (list.GetLBText(i) == value)
            return i;
    }
    return -1;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgCodeTableBD, CDialogEx)
ON_BN_CLICKED(IDC_PICK_VIEW, &CDlgCodeTableBD::OnPick)
ON_CBN_SELCHANGE(IDC_CODE_FIELD, &CDlgCodeTableBD::OnCodeFieldChanged)
ON_CBN_SELCHANGE(IDC_DISPLAY_FIELD, &CDlgCodeTableBD::OnDisplayFieldChanged)
END_MESSAGE_MAP()

CDlgCodeTableBD::CDlgCodeTableBD() : CDialogEx(DialogId(IDD)) {}

CDlgCodeTableBD::~CDlgCodeTableBD() = default;

void CDlgCodeTableBD::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_VIEW_NAME, m_editName);
    DDX_Control(dx, IDC_CODE_FIELD, m_comboCode);
    DDX_Control(dx, IDC_DISPLAY_FIELD, m_comboDisplay);
}

BOOL CDlgCodeTableBD::OnInitDialog()
{
    // The base call comes first because ClearControls works on the controls that the data exchange
    // ties to the members.
    CDialogEx::OnInitDialog();
    ClearControls();
    return TRUE;
}

BOOL CDlgCodeTableBD::PreTranslateMessage(MSG* msg)
{
    // The name box offers no context menu.
    if (msg->message == WM_RBUTTONDOWN && msg->hwnd == m_editName.GetSafeHwnd())
        return TRUE;
    return CDialogEx::PreTranslateMessage(msg);
}

void CDlgCodeTableBD::ClearControls()
{
    m_editName.SetWindowText(L"");
    GetDlgItem(IDC_DESCRIPTION)->SetWindowText(L"");
    m_comboCode.ResetContent();
    m_comboDisplay.ResetContent();
}

void CDlgCodeTableBD::LoadFromDocument()
{
    // Raised before FillColumns so that SelectColumn keeps stored columns the view does not list
    // instead of replacing them with the first one.
    m_bLoading = true;
    if (m_pSoap && m_pRoot) {
        ClearControls();
        const auto* table = DataViewCodeTable(m_pRoot);
        if (table && m_host.getObjectName && !table->FileName.empty()) {
            const CString id(table->FileName);
            CString name;
            m_host.getObjectName(m_host.context, id, name);
            m_editName.SetWindowText(name);
            FillColumns(id);
        }
    }
    m_bLoading = false;
}

void CDlgCodeTableBD::FillColumns(const CString& id)
{
    auto* table = DataViewCodeTable(m_pRoot);
    // Checked before the reset, so an empty id or a tree without a data-view table leaves both
    // lists as they are.
    if (id.IsEmpty() || !table)
        return;
    m_comboCode.ResetContent();
    m_comboDisplay.ResetContent();
    if (!m_host.getDataViewColumns)
        return;
    CStringArray columns;
    // When the host gives no columns, both lists stay empty and the stored columns stay untouched,
    // because SelectColumn is not reached.
    if (!m_host.getDataViewColumns(m_host.context, id, columns))
        return;
    FitNamesAndTell(this, columns, IDS_HOST_TEXT_FITTED);
    for (int i = 0; i < columns.GetSize(); ++i) {
        if (columns[i].IsEmpty())
            continue;
        m_comboCode.AddString(columns[i]);
        m_comboDisplay.AddString(columns[i]);
    }
    // A stored column the view does not list keeps an entry of its own and
    // stays as read until the user picks another; after another view was
    // picked, its first column takes its place: a change to the document,
    // so it is marked.
    const bool codeChanged = SelectColumn(m_comboCode, IDC_CODE_FIELD, id, table->ValueField, m_bLoading);
    // Both calls run before the test below. Joined in one || expression, a change in the code list
    // would skip filling in the display list.
    const bool displayChanged = SelectColumn(m_comboDisplay, IDC_DISPLAY_FIELD, id, table->NameField, m_bLoading);
    if (codeChanged || displayChanged)
        MarkParentModified();
}

bool CDlgCodeTableBD::SelectColumn(CComboBox& list, int comboId, const CString& view, std::wstring& value,
                                   bool keepStored)
{
    if (list.GetCount() == 0)
        return false;
    // A column is stored for its view: only there does a column the view
    // does not list keep an entry of its own. The column read is given back
    // only by an entry standing for it: the entry that showed it may show
    // another view's column later.
    m_columnsRead.SetPlace(comboId, view);
    // Remembers the stored column only when none is held yet, so a later refill does not put the
    // user's pick in its place. The -1 says that no entry stands for it so far.
    if (!m_columnsRead.ReadValue(comboId))
        m_columnsRead.Remember(comboId, CString(value), -1);
    const auto entryOf = [&list](const CString& column) { return EntryShowing(list, column); };
    const bool offered = EntryShowing(list, CString(value)) >= 0;
    // Example with stored X and a view listing A and B: while loading, X itself is passed on.
    // After another view was picked, an empty text goes in instead, and if that selects nothing,
    // the code below stores A and returns true. A stored B is passed on in both cases.
    const int shown =
        m_columnsRead.ShowStored(list, comboId, keepStored || offered ? CString(value) : CString(), entryOf);
    if (shown >= 0)
        return false;
    list.SetCurSel(0);
    const std::wstring first = list.GetLBText(0).str();
    // Compared before the assignment, so a first column equal to the stored one does not mark the
    // document. This part can also run while loading, when ShowStored selects nothing.
    const bool changed = first != value;
    value = first;
    return changed;
}

void CDlgCodeTableBD::DropDownList(int id)
{
    CComboBox& list = id == IDC_CODE_FIELD ? m_comboCode : m_comboDisplay;
    list.ShowDropDown(TRUE);
}

void CDlgCodeTableBD::OnPick()
{
    if (!m_host.context || !m_host.pickObject || !m_host.getObjectName)
        return;
    auto* table = DataViewCodeTable(m_pRoot);
    const CString current = table ? CString(table->FileName) : CString();
    CString id;
    CString name;
    CString extra;
    if (!m_host.pickObject(this, m_host.context, PickDataView, current, id, name, extra))
        return;
    // Choosing the same view again ends here, so its columns, its owner and the modified state
    // stay as they were.
    if (table && id.Compare(current) == 0)
        return;
    if (table) {
        // The old view's values are taken before the tree is changed below. Leaving V1 with
        // columns A and B for V2 files them under V1, and choosing V1 later restores them with the
        // owner.
        if (!current.IsEmpty())
            m_detours.Take(current, {table->KnVolumeName, table->ValueField, table->NameField});
        if (const TakenView* taken = m_detours.TakenFrom(id)) {
            // Chosen back: the owner and the columns as they stood when
            // the page left this view; a stored column it lacks stays.
            const TakenView values = *taken;
            table->FileName = id.str();
            table->KnVolumeName = values.owner;
            table->ValueField = values.valueField;
            table->NameField = values.nameField;
            m_editName.SetWindowText(name);
            // Makes SelectColumn treat the restored columns like loaded ones. It is lowered again
            // afterwards so that the next new view can replace them.
            m_bLoading = true;
            FillColumns(id);
            m_bLoading = false;
            MarkParentModified();
            return;
        }
        // Another document, of the owner the host hands over.
        table->FileName = id.str();
        // The former view's owner must not stay with the new id. The two columns are left in
        // place, so FillColumns keeps one that the new view also lists.
        table->KnVolumeName.clear();
    }
    m_editName.SetWindowText(name);
    FillColumns(id);
    MarkParentModified();
}

void CDlgCodeTableBD::OnCodeFieldChanged()
{
    auto* table = DataViewCodeTable(m_pRoot);
    const int item = m_comboCode.GetCurSel();
    if (!table || item < 0)
        return;
    // The entry's text passes through Picked because an entry may stand for the column as read,
    // which is then what gets stored.
    table->ValueField = m_columnsRead.Picked(IDC_CODE_FIELD, item, m_comboCode.GetLBText(item)).str();
    MarkParentModified();
}

void CDlgCodeTableBD::OnDisplayFieldChanged()
{
    auto* table = DataViewCodeTable(m_pRoot);
    const int item = m_comboDisplay.GetCurSel();
    if (!table || item < 0)
        return;
    table->NameField = m_columnsRead.Picked(IDC_DISPLAY_FIELD, item, m_comboDisplay.GetLBText(item)).str();
    MarkParentModified();
}

void CDlgCodeTableBD::MarkParentModified()
{
    // The cast gives null under another kind of parent, and then nothing is marked.
    if (auto* owner = dynamic_cast<CDlgCodeTable*>(GetParent()))
        owner->SetModified(true);
}
