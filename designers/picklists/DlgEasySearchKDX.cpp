/*
 * Edits the list form of an easy-search document through a working copy, m_values.
 * LoadFromDocument fills that copy and the controls, the handlers change it and mark the owning
 * dialog modified, and WriteToDocument puts it back into the tree. Choosing metadata is the
 * exception: OnPick changes the tree at once, resets what depended on the old metadata and can
 * bring it back when the user returns to it. The document and the host callbacks must be set
 * before loading, and the metadata's fields must be loaded before the tree lists are filled.
 */
#include "designers/picklists/DlgEasySearchKDX.h"

#include "OVEasySearchH.h"
#include "designers/picklists/CodeTableDocument.h"
#include "designers/picklists/DlgEasySearch.h"
#include "designers/picklists/DlgEasySearchKDXAdv.h"
#include "designers/picklists/DlgEasySearchTreeOthSet.h"
#include "designers/picklists/MetadataFields.h"
#include "frame/HostRecord.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

using Page = CDlgEasySearchKDX;

// Without a sort style the items stay in the order they are added, so index 0 is the metadata's
// first field and a mode's index equals its value.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Laid out for the simple tree, the tallest mode; ApplyModeLayout moves the lower controls for the
// others. Rectangles here are left, top, width and height, while MoveInUnits takes edges: {10, 66,
// 290, 102} is CRect(10, 66, 300, 168) there.
const DialogTemplate kTemplate{
    DialogId(Page::IDD),
    L"",
    310,
    230,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"数据连接:", {10, 10, 70, 8}},
        {ControlClass::ComboBox, Page::IDC_CONNECTION, L"", {82, 8, 160, 100}, kList},
        {ControlClass::Static, IDC_STATIC, L"元数据:", {10, 30, 70, 8}},
        {ControlClass::Edit, Page::IDC_METADATA_NAME, L"", {82, 28, 160, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, Page::IDC_PICK_METADATA, L"选择...", {246, 28, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"下拉面板展示方式:", {10, 50, 70, 8}},
        {ControlClass::ComboBox, Page::IDC_MODE, L"", {82, 48, 160, 60}, kList},
        {ControlClass::Button, Page::IDC_TREE_GROUP, L"树设置", {10, 66, 290, 102}, BS_GROUPBOX},
        {ControlClass::Button, Page::IDC_LEAF_ONLY, L"只选择叶子节点", {20, 78, 120, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Static, Page::IDC_CODE_LABEL, L"编码字段:", {20, 96, 60, 8}},
        {ControlClass::ComboBox, Page::IDC_CODE_FIELD, L"", {82, 94, 160, 100}, kList},
        {ControlClass::Static, Page::IDC_PARENT_LABEL, L"父编码字段:", {20, 114, 60, 8}},
        {ControlClass::ComboBox, Page::IDC_PARENT_FIELD, L"", {82, 112, 160, 100}, kList},
        {ControlClass::Static, Page::IDC_DISPLAY_LABEL, L"显示字段:", {20, 132, 60, 8}},
        {ControlClass::ComboBox, Page::IDC_DISPLAY_FIELD, L"", {82, 130, 160, 100}, kList},
        {ControlClass::Button, Page::IDC_TREE_SETTINGS, L"其他设置...", {82, 148, 60, 14}, WS_TABSTOP},
        {ControlClass::Button, Page::IDC_ADVANCED_GROUP, L"高级设置", {10, 174, 290, 34}, BS_GROUPBOX},
        {ControlClass::Static, Page::IDC_ADVANCED_TEXT, L"设置过滤条件、排序方式、数据权限等", {20, 190, 190, 8}},
        {ControlClass::Button, Page::IDC_ADVANCED, L"设置...", {240, 186, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, Page::IDC_NO_TREE_WARNING, L"", {10, 212, 290, 16}, WS_HIDDEN},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The position in this array is also the index into m_treeLists and the index of the tree text in
// m_values, so the order must stay code, parent, display.
const int kTreeListIds[3] = {Page::IDC_CODE_FIELD, Page::IDC_PARENT_FIELD, Page::IDC_DISPLAY_FIELD};
// The controls that only the simple tree uses. The leaf-only box is not among them, because the
// standard tree shows it too.
const int kTreeControls[] = {Page::IDC_CODE_LABEL,   Page::IDC_CODE_FIELD,    Page::IDC_PARENT_LABEL,
                             Page::IDC_PARENT_FIELD, Page::IDC_DISPLAY_LABEL, Page::IDC_DISPLAY_FIELD,
                             Page::IDC_TREE_SETTINGS};

// Moves a control to a rectangle given in dialog units.
void MoveInUnits(CWnd* control, const CRect& units)
{
    const CRect pixels = CDialog::DialogUnitsToPixels(units);
    control->MoveWindow(&pixels);
}

} // namespace

// The range entry sends all three field lists to one handler, which works out the list from the
// control id. The three ids must therefore lie between IDC_CODE_FIELD and IDC_DISPLAY_FIELD.
BEGIN_MESSAGE_MAP(CDlgEasySearchKDX, CDialogEx)
ON_CBN_SELCHANGE(IDC_CONNECTION, &CDlgEasySearchKDX::OnConnectionChanged)
ON_BN_CLICKED(IDC_PICK_METADATA, &CDlgEasySearchKDX::OnPick)
ON_CBN_SELCHANGE(IDC_MODE, &CDlgEasySearchKDX::OnModeChanged)
ON_BN_CLICKED(IDC_LEAF_ONLY, &CDlgEasySearchKDX::OnLeafOnlyClicked)
ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CODE_FIELD, IDC_DISPLAY_FIELD, &CDlgEasySearchKDX::OnTreeFieldChanged)
ON_BN_CLICKED(IDC_TREE_SETTINGS, &CDlgEasySearchKDX::OnTreeSettings)
ON_BN_CLICKED(IDC_ADVANCED, &CDlgEasySearchKDX::OnAdvanced)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgEasySearchKDX::CDlgEasySearchKDX() : CDialogEx(DialogId(IDD)) {}

CDlgEasySearchKDX::~CDlgEasySearchKDX()
{
    m_connections.RemoveAll();
}

void CDlgEasySearchKDX::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_CONNECTION, m_comboConnection);
    DDX_Control(dx, IDC_METADATA_NAME, m_editName);
    DDX_Control(dx, IDC_MODE, m_comboMode);
    DDX_Control(dx, IDC_LEAF_ONLY, m_checkLeafOnly);
    for (int i = 0; i < 3; ++i)
        DDX_Control(dx, kTreeListIds[i], m_treeLists[i]);
}

// Runs while the dialog creates the page, before the page has a document, so it only sets neutral
// contents; LoadFromDocument brings the real ones.
BOOL CDlgEasySearchKDX::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    GetDlgItem(IDC_NO_TREE_WARNING)->SetWindowText(LoadResString(IDS_METADATA_HAS_NO_TREE));
    GetDlgItem(IDC_NO_TREE_WARNING)->ShowWindow(SW_HIDE);
    m_comboConnection.ResetContent();
    m_editName.SetWindowText(L"");
    const wchar_t* modes[] = {L"列表展示", L"树型展示（标准方式）", L"树型展示（简单方式）"};
    // The item data carries the mode for OnModeChanged, while LoadFromDocument selects by index.
    // Both work only as long as the texts stand in the order of the mode values 0, 1 and 2.
    for (int mode = 0; mode < 3; ++mode)
        m_comboMode.SetItemData(m_comboMode.AddString(modes[mode]), static_cast<DWORD_PTR>(mode));
    m_comboMode.SetCurSel(0);
    ApplyModeLayout();
    return TRUE;
}

HBRUSH CDlgEasySearchKDX::OnCtlColor(CDC* dc, CWnd* control, UINT /*kind*/)
{
    if (control && control->GetDlgCtrlID() == IDC_NO_TREE_WARNING)
        dc->SetTextColor(RGB(255, 0, 0));
    return nullptr;
}

// On failure the combo box keeps the items it had, because it is cleared only after the host has
// answered.
void CDlgEasySearchKDX::ListConnections()
{
    if (!m_host.listConnections)
        return;
    // Emptied first: the host adds to what it is handed.
    m_connections.RemoveAll();
    CString error;
    bool refresh = false;
    if (!m_host.listConnections(m_host.context, m_connections, error, &refresh)) {
        SystemMessageBox(this, LoadResString(IDS_LIST_CONNECTIONS_FAILED) + L"\n" + error, MB_ICONERROR);
        return;
    }
    m_comboConnection.ResetContent();
    for (int i = 0; i < m_connections.GetCount(); ++i) {
        // The caption is what the user sees; the name kept beside it is what gets compared and
        // stored.
        const CHostRecord* record = m_connections.GetAt(i);
        m_comboConnection.SetItemDataText(m_comboConnection.AddString(GetRecordCaption(record)), GetRecordName(record));
    }
}

void CDlgEasySearchKDX::SelectConnection()
{
    // A connection the host does not list is kept, shown as stored.
    m_connectionRead.ShowStored(m_comboConnection, IDC_CONNECTION, m_values.connection, [this](const CString& name) {
        // Searches by the stored name rather than the caption, case-sensitively. The result -1
        // says that the host does not list the connection.
        for (int i = 0; i < m_comboConnection.GetCount(); ++i) {
            if (m_comboConnection.GetItemDataText(i).Compare(name) == 0)
                return i;
        }
        return -1;
    });
}

// Mode, leaf-only and the tree texts are not read from the list form here. They must already be in
// m_values, which the dialog hands to ConvertToListForm before it shows the page.
void CDlgEasySearchKDX::LoadFromDocument()
{
    if (!m_pSoap || !m_pRoot)
        return;
    m_bLoading = true;
    // The remembered states belong to the previous tree and hold pointers from it, so they must
    // not outlive a reload.
    m_detours.Clear();
    ListConnections();
    if (const auto* list = EasySearchListForm(m_pRoot)) {
        if (list->Context) {
            m_values.connection = ConnectionFromContext(*list->Context, m_strVolumeName);
            // Converts the connection back and compares it with the stored context. If the two
            // differ, saving would change the text even without an edit, so the document counts as
            // modified.
            if (CString(ContextOfConnection(m_values.connection, m_strVolumeName)) != CString(*list->Context))
                MarkParentModified();
        } else {
            // No connection yet: the document still needs one.
            MarkParentModified();
        }
        SelectConnection();
        if (m_host.getObjectName && !list->FileName.empty()) {
            // The metadata's fields and tree are the metadata's own, known
            // also when the host has no display name for it: the name box
            // then shows its identifier.
            CString name;
            if (!m_host.getObjectName(m_host.context, CString(list->FileName), name) || name.IsEmpty())
                name = CString(list->FileName);
            m_editName.SetWindowText(name);
            m_checkLeafOnly.SetCheck(m_values.leafOnly ? BST_CHECKED : BST_UNCHECKED);
            m_strMetadataId = CString(list->FileName);
            LoadFields(m_strMetadataId);
        }
        if (list->PyField)
            m_values.pyField = CString(*list->PyField);
        // Set by the first load only. A reload after an unsuccessful save leaves it alone, so the
        // advanced dialog still gets the value first read; the right field, leaf pair and sort
        // below follow the same rule.
        if (!m_readPyField)
            m_readPyField = m_values.pyField;
        if (list->OrderBy)
            m_values.sort = list->OrderBy;
        if (list->FilterSql) {
            m_values.filter = CString(list->FilterSql->__item);
            m_values.needParse = list->FilterSql->NeedParse;
            m_values.sqlInject = list->FilterSql->SQLInject;
        }
        if (list->TopCount)
            m_values.topCount = *list->TopCount;
        m_values.right = ReadListDataRight(*list);
        if (!m_readRightField)
            m_readRightField = m_values.right.field;
        // The document holds a data right, but reading it gave no index. The flag records that, so
        // this case stays distinct from having no data right at all.
        m_values.readOfOtherKind =
            list->DataRight && list->DataRight->__union_DataRightType > 0 && m_values.right.index < 0;
    }
    if (!m_readLeaf)
        m_readLeaf = std::make_pair(m_values.TreeText(TreeLeafField), m_values.TreeText(TreeLeafValue));
    // Needs both the field lists from LoadFields and the tree texts in m_values. It may also write
    // a default into an empty tree text, which is why the leaf pair is recorded before it.
    FillTreeLists(false);
    m_comboMode.SetCurSel(m_values.mode);
    m_checkLeafOnly.SetCheck(m_values.leafOnly ? BST_CHECKED : BST_UNCHECKED);
    ApplyModeLayout();
    ShowNoTreeWarning();
    if (const auto* list = EasySearchListForm(m_pRoot); list && !m_readSort)
        m_readSort = SortAsStored(list->OrderBy);
    m_bLoading = false;
}

void CDlgEasySearchKDX::LoadFields(const CString& id)
{
    // Cleared before the checks, so an id of another kind or a failed fetch leaves no fields of
    // the earlier metadata on offer.
    m_displayNames.RemoveAll();
    m_nickNames.RemoveAll();
    if (DocumentKindFromId(id) != DocumentKindTableMetadata || !EasySearchListForm(m_pRoot))
        return;
    std::string text;
    if (FetchMetadataFields(this, m_host, id, text, m_displayNames, m_nickNames))
        m_bHasTree = ::MetadataHasTree(text);
}

// Fills the three field lists and brings the tree texts in line with them. With reset false, as on
// loading, a stored field is kept even if the metadata lacks it. With reset true, after choosing
// other metadata, such a field is cleared. Either way, a field the metadata does offer stays
// selected.
void CDlgEasySearchKDX::FillTreeLists(bool reset)
{
    // Names and nicknames are paired by index, so lists of unequal length are not used. The combo
    // boxes are then left empty and the tree texts unchanged.
    const bool fields = m_displayNames.GetSize() > 0 && m_displayNames.GetSize() == m_nickNames.GetSize();
    for (int list = 0; list < 3; ++list) {
        CComboBox& combo = m_treeLists[list];
        combo.ResetContent();
        if (!fields)
            continue;
        for (int i = 0; i < m_displayNames.GetSize(); ++i)
            combo.SetItemDataText(combo.AddString(m_displayNames[i]), m_nickNames[i]);
        combo.SetCurSel(0);
        const CString text = m_values.TreeText(list);
        int found = -1;
        // Stops at the first match. An empty text is never searched for, so it falls through to
        // the branches below.
        for (int i = 0; !text.IsEmpty() && found < 0 && i < combo.GetCount(); ++i) {
            if (combo.GetItemDataText(i).Compare(text) == 0)
                found = i;
        }
        if (found >= 0) {
            combo.SetCurSel(found);
        } else if (!reset && !text.IsEmpty()) {
            // A stored field the metadata does not offer is kept, shown as
            // stored.
            const int stored = combo.AddString(text);
            // The text serves as its own item data, so selecting this entry again in
            // OnTreeFieldChanged gives back the same stored field.
            combo.SetItemDataText(stored, text);
            combo.SetCurSel(stored);
        } else if (reset) {
            // Takes back the preselection of the first item, so the user has to choose a field.
            // The dialog's check refuses to save a simple tree while one is empty.
            combo.SetCurSel(-1);
            m_values.SetTreeText(list, CString());
        } else {
            // An empty text on loading takes the first field, which the box already shows, so that
            // m_values and the display agree.
            m_values.SetTreeText(list, combo.GetItemDataText(0));
        }
    }
}

// Has to run after each change of mode. It only shows, hides and moves controls; the values behind
// hidden ones stay in m_values and reappear when the user switches back.
void CDlgEasySearchKDX::ApplyModeLayout()
{
    const int mode = m_values.mode;
    GetDlgItem(IDC_TREE_GROUP)->ShowWindow(mode == EasySearchList ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_LEAF_ONLY)->ShowWindow(mode == EasySearchList ? SW_HIDE : SW_SHOW);
    for (int id : kTreeControls)
        GetDlgItem(id)->ShowWindow(mode == EasySearchSimpleTree ? SW_SHOW : SW_HIDE);
    // The tree group ends below what it shows; the advanced group follows.
    const int groupHeight = mode == EasySearchSimpleTree ? 102 : 30;
    // The list has no tree group, so the advanced group moves up to 66. The standard tree gives 66
    // + 30 + 6 = 102, and the simple tree 66 + 102 + 6 = 174, the template's own position.
    const int advancedTop = mode == EasySearchList ? 66 : 66 + groupHeight + 6;
    MoveInUnits(GetDlgItem(IDC_TREE_GROUP), CRect(10, 66, 300, 66 + groupHeight));
    MoveInUnits(GetDlgItem(IDC_ADVANCED_GROUP), CRect(10, advancedTop, 300, advancedTop + 34));
    MoveInUnits(GetDlgItem(IDC_ADVANCED_TEXT), CRect(20, advancedTop + 16, 210, advancedTop + 24));
    MoveInUnits(GetDlgItem(IDC_ADVANCED), CRect(240, advancedTop + 12, 290, advancedTop + 26));
    // For the simple tree the bottom edge is 174 + 56 = 230, exactly the page's height. A taller
    // tree group would push the warning out of view.
    MoveInUnits(GetDlgItem(IDC_NO_TREE_WARNING), CRect(10, advancedTop + 40, 300, advancedTop + 56));
}

void CDlgEasySearchKDX::ShowNoTreeWarning()
{
    // Depends on the mode and on the tree flag from LoadFields, so it is called again whenever the
    // metadata changes.
    const bool show = m_values.mode == EasySearchStandardTree && !m_bHasTree;
    GetDlgItem(IDC_NO_TREE_WARNING)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CDlgEasySearchKDX::CheckTreeMode()
{
    // The same condition as the red warning: a standard tree over metadata
    // without a tree is not saved, whether the user chose that metadata now
    // or the document was stored so.
    if (m_values.mode != EasySearchStandardTree || m_bHasTree)
        return true;
    SystemMessageBox(this, LoadResString(IDS_METADATA_HAS_NO_TREE), MB_OK | MB_ICONERROR);
    return false;
}

void CDlgEasySearchKDX::WriteToDocument()
{
    if (auto* list = EasySearchListForm(m_pRoot))
        WritePageValues(m_pSoap, *list, m_values, m_strVolumeName, m_readSort);
}

void CDlgEasySearchKDX::DropDownList(int id)
{
    // An id that is not one of the three field lists is ignored.
    for (int i = 0; i < 3; ++i) {
        if (kTreeListIds[i] == id)
            m_treeLists[i].ShowDropDown(TRUE);
    }
}

void CDlgEasySearchKDX::OnConnectionChanged()
{
    const int item = m_comboConnection.GetCurSel();
    if (item < 0)
        return;
    // The item may be the stored connection that the host does not list, so the choice goes
    // through m_connectionRead instead of using the item text directly.
    m_values.connection = m_connectionRead.Picked(IDC_CONNECTION, item, m_comboConnection.GetItemDataText(item));
    MarkParentModified();
}

// Switches to other metadata in a fixed order: record the present state, put the new id in the
// tree, load its fields, clear what depended on the old metadata, then restore what an earlier
// visit left behind. The record has to come first, because the later steps overwrite what it
// reads.
void CDlgEasySearchKDX::OnPick()
{
    if (!m_host.context || !m_host.pickObject || !m_host.getObjectName)
        return;
    auto* list = EasySearchListForm(m_pRoot);
    const CString current = list ? CString(list->FileName) : CString();
    CString id;
    CString name;
    CString extra;
    if (!m_host.pickObject(this, m_host.context, PickTableMetadata, current, id, name, extra))
        return;
    // Choosing the same metadata again changes nothing, so the filter, sort and fields are not
    // reset and the document is not marked modified.
    if (id.Compare(m_strMetadataId) == 0)
        return;
    // Without metadata chosen before, there is nothing to return to, and no state is recorded.
    const std::optional<TakenMetadata> held =
        list && !m_strMetadataId.IsEmpty() ? std::optional<TakenMetadata>(TakeMetadata(*list)) : std::nullopt;
    const CString left = m_strMetadataId;
    m_strMetadataId = id;
    m_editName.SetWindowText(name);
    // Another document, of the owner the host hands over.
    if (list) {
        // Written at once instead of in WriteToDocument, because the next pick reads the current
        // id from the tree.
        list->FileName = id.str();
        list->KnVolumeName.clear();
    }
    LoadFields(id);
    // Sort, filter condition and count start anew on other metadata, and
    // the tree's first three fields; the filter's flags and the text it
    // stands for when empty ("EmptyMarco"), the short-code field, the tree's
    // other settings and the data right, with all it holds, stay.
    if (list) {
        // Tree and working copy are cleared together. The states compared for the give-back hold
        // both, and a value left in one would look like a later change.
        list->OrderBy = nullptr;
        list->TopCount = nullptr;
    }
    m_values.sort.Empty();
    m_values.filter.Empty();
    m_values.topCount = 15;
    m_values.leafOnly = false;
    m_checkLeafOnly.SetCheck(BST_UNCHECKED);
    // Must follow LoadFields, since it compares the old field names with the new metadata's
    // fields.
    FillTreeLists(true);
    if (list && held) {
        // Chosen back: what choosing other metadata cleared comes back as
        // it stood then, where nothing changed it since; a member changed
        // since (a filter typed on the other metadata) keeps what it held
        // just before this choice.
        TakenMetadata now = *held;
        // Starts from the state just left, not from the cleared one. Say metadata A had filter X
        // and the user moves to B, which empties it. Returning to A brings X back, but if Y was
        // typed on B, Y stays.
        now.id = m_strMetadataId;
        now.name = m_editName.GetWindowText();
        if (m_detours.GiveBack(id, now, MetadataResets()))
            GiveBackMetadata(*list, now);
        // What leaving the metadata set each member to, the give-back
        // included.
        m_detours.Take(left, *held, TakeMetadata(*list));
    }
    ShowNoTreeWarning();
    MarkParentModified();
}

namespace {

// One of the tree's texts of what choosing metadata resets.
template <class Taken, int Index> DetourMember<Taken> TreeTextOf()
{
    // The first function copies one tree text, the second compares it. The index is a template
    // argument, so neither has to capture anything.
    return {[](Taken& to, const Taken& from) { to.values.SetTreeText(Index, from.values.TreeText(Index)); },
            [](const Taken& a, const Taken& b) { return a.values.TreeText(Index) == b.values.TreeText(Index); }};
}

} // namespace

DetourTable<CDlgEasySearchKDX::TakenMetadata> CDlgEasySearchKDX::MetadataResets()
{
    using Taken = TakenMetadata;
    using Values = EasySearchPageValues;
    // Must list what OnPick clears: a member missing here would not come back when the user
    // returns to the metadata. The array is static and so outlasts the table returned from it.
    static const DetourMember<Taken> members[] = {
        DetourMemberOf<&Taken::owner>(),
        DetourMemberOf<&Taken::orderBy>(),
        DetourMemberOf<&Taken::topCount>(),
        DetourMemberOf<&Taken::values, &Values::sort>(),
        DetourMemberOf<&Taken::values, &Values::filter>(),
        DetourMemberOf<&Taken::values, &Values::topCount>(),
        DetourMemberOf<&Taken::values, &Values::leafOnly>(),
        // The tree's first three fields; its other settings are not reset.
        TreeTextOf<Taken, 0>(),
        TreeTextOf<Taken, 1>(),
        TreeTextOf<Taken, 2>(),
    };
    return members;
}

CDlgEasySearchKDX::TakenMetadata
CDlgEasySearchKDX::TakeMetadata(const OVEasySearch::ov__KnVolumeEasySearchType& list) const
{
    // Reads the id and the name from the page, the rest from the tree and m_values, so it
    // describes the current metadata only while all of them agree. OnPick calls it before its
    // first change and again after the last. The count is taken as a pointer, not as a number.
    return {m_strMetadataId, m_editName.GetWindowText(), list.KnVolumeName, list.OrderBy, list.TopCount, m_values};
}

void CDlgEasySearchKDX::GiveBackMetadata(OVEasySearch::ov__KnVolumeEasySearchType& list, const TakenMetadata& taken)
{
    // What choosing other metadata cleared is as it was when the page left
    // this metadata, the run's edits made before included.
    m_strMetadataId = taken.id;
    m_editName.SetWindowText(taken.name);
    list.FileName = taken.id.str();
    list.KnVolumeName = taken.owner;
    list.OrderBy = taken.orderBy;
    list.TopCount = taken.topCount;
    // The field lists must belong to the restored metadata before FillTreeLists below looks up the
    // restored tree texts in them.
    LoadFields(taken.id);
    // Copied one by one, because the mode, the filter's flags and the data right are not reset by
    // a new choice and must keep their present values.
    m_values.sort = taken.values.sort;
    m_values.filter = taken.values.filter;
    m_values.topCount = taken.values.topCount;
    m_values.leafOnly = taken.values.leafOnly;
    // Copies all tree texts, including the leaf and root settings. Those are the current ones,
    // because OnPick built this state from the one just left and MetadataResets names only the
    // first three.
    m_values.treeTexts = taken.values.treeTexts;
    m_checkLeafOnly.SetCheck(m_values.leafOnly ? BST_CHECKED : BST_UNCHECKED);
    // Unlike the call in OnPick this does not reset, so a restored field the metadata does not
    // offer is shown as stored instead of being cleared.
    FillTreeLists(false);
    ShowNoTreeWarning();
    MarkParentModified();
}

void CDlgEasySearchKDX::OnModeChanged()
{
    const int item = m_comboMode.GetCurSel();
    if (item < 0)
        return;
    const int mode = static_cast<int>(m_comboMode.GetItemData(item));
    if (mode == m_values.mode)
        return;
    // Refused here already, so that the user learns it when choosing and not only on saving.
    if (mode == EasySearchStandardTree && !m_bHasTree) {
        SystemMessageBox(this, L"所选元数据不支持该方式，请先在元数据中设置树。", MB_OK | MB_ICONWARNING);
        // Puts the list back to the mode still in force. Setting the selection from code sends no
        // change notification, so this handler is not entered again.
        m_comboMode.SetCurSel(m_values.mode);
        return;
    }
    m_values.mode = mode;
    ApplyModeLayout();
    // Hiding is right for every mode that gets this far: the standard tree was refused above
    // without a tree, and the other modes do not need one.
    GetDlgItem(IDC_NO_TREE_WARNING)->ShowWindow(SW_HIDE);
    MarkParentModified();
}

void CDlgEasySearchKDX::OnLeafOnlyClicked()
{
    m_values.leafOnly = m_checkLeafOnly.GetCheck() == BST_CHECKED;
    MarkParentModified();
}

void CDlgEasySearchKDX::OnTreeFieldChanged(UINT id)
{
    // Turns the control id into the list's index, which is also the index of the tree text to set.
    for (int list = 0; list < 3; ++list) {
        if (kTreeListIds[list] != static_cast<int>(id))
            continue;
        const int item = m_treeLists[list].GetCurSel();
        if (item < 0)
            return;
        m_values.SetTreeText(list, m_treeLists[list].GetItemDataText(item));
        MarkParentModified();
    }
}

// The dialog works on copies of the three texts, so cancelling leaves m_values and the modified
// mark untouched.
void CDlgEasySearchKDX::OnTreeSettings()
{
    CDlgEasySearchTreeOthSet settings(this);
    settings.SetFieldLists(m_displayNames, m_nickNames);
    settings.m_strLeafField = m_values.TreeText(TreeLeafField);
    settings.m_strLeafValue = m_values.TreeText(TreeLeafValue);
    settings.m_strRootId = m_values.TreeText(TreeRootId);
    if (m_readLeaf)
        settings.SetRead(m_readLeaf->first, m_readLeaf->second);
    // The records belong to the page, not to the dialog, so they last from one opening of the
    // settings to the next.
    settings.SetLeafValueRecords(&m_leafValues);
    if (settings.DoModal() != IDOK)
        return;
    m_values.SetTreeText(TreeLeafField, settings.m_strLeafField);
    m_values.SetTreeText(TreeLeafValue, settings.m_strLeafValue);
    m_values.SetTreeText(TreeRootId, settings.m_strRootId);
    MarkParentModified();
}

// Hands over the whole working copy but takes back only the members assigned below, after OK. A
// setting added to the advanced dialog needs its own line here, or its change is lost.
void CDlgEasySearchKDX::OnAdvanced()
{
    CDlgEasySearchKDXAdv advanced(this);
    advanced.SetValues(m_values);
    if (m_readPyField)
        advanced.SetReadPyField(*m_readPyField);
    if (m_readRightField)
        advanced.SetReadRightField(*m_readRightField);
    advanced.SetFieldLists(m_displayNames, m_nickNames);
    if (advanced.DoModal() != IDOK)
        return;
    // This reference points into the local dialog, so it must not be kept beyond this function.
    const EasySearchPageValues& chosen = advanced.GetValues();
    m_values.pyField = chosen.pyField;
    m_values.filter = chosen.filter;
    m_values.needParse = chosen.needParse;
    m_values.sqlInject = chosen.sqlInject;
    m_values.sort = chosen.sort;
    m_values.topCount = chosen.topCount;
    m_values.right = chosen.right;
    MarkParentModified();
}

void CDlgEasySearchKDX::MarkParentModified()
{
    // Does nothing when the parent is not the easy-search dialog, so the page can also be created
    // under another window.
    if (auto* owner = dynamic_cast<CDlgEasySearch*>(GetParent()))
        owner->SetModified(true);
}
