/*
 * Leads the user through two steps: choosing a connection and a table or view, then choosing
 * columns on an embedded page. Host callbacks fill m_connections and m_tables; tree items point at
 * those records, so a tree and its records are renewed together. The tree handlers keep the choice
 * in m_strConnectionName and m_strTableName, which the second step reads. m_bUpdating holds
 * handlers back while code changes the controls, and m_bBusy does so for the connection handler
 * during the context menu. OK has an effect only in the second step.
 */
#include "designers/metadata/DlgTableViewImport.h"
#include "designers/common/HostTextFit.h"

#include "OVDataXmlH.h"
#include "designers/metadata/DataXmlContext.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TableViewInfo.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int {
    IDC_SEARCH = 2004,
    IDC_FIND = 5004,
    IDC_CONNECTIONS = 2307,
    IDC_TABLES = 2308,
    IDC_SELECT_ALL = 2007,
    IDC_SELECT_NONE = 5075,
    IDC_INVERT = 5008,
    IDC_NOTE = 5013,
    IDC_BACK = 2013,
    IDC_NEXT = 2212,
    IDC_HELP_TOPIC = 5007,
};

enum : UINT { ID_REFRESH = 32773, ID_FORCE_REFRESH = 32774 };
constexpr MenuId IDR_CONNECTION_MENU{2165};

// These values index the image list, so they must follow the order of kTreeIcons, which
// OnInitDialog adds one by one: ImageTable is 3, the fourth icon.
enum TreeImage { ImageRoot = 0, ImageConnection = 1, ImageGroup = 2, ImageTable = 3 };
const IconId kTreeIcons[] = {IDI_DATA_CONNECTIONS, IDI_DATA_CONNECTION, IDI_TABLE_GROUP, IDI_TABLE_OR_VIEW};

// TVS_SHOWSELALWAYS keeps the selected connection visible when the focus moves to the table tree.
constexpr DWORD kTree = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

// The next and OK buttons share one rectangle. OK starts hidden, and ShowStep shows one of the two
// at a time.
const DialogTemplate kTemplate{
    DialogId(CDlgTableViewImport::IDD),
    L"选择表或视图",
    389,
    339,
    DialogKind::Popup,
    {
        {ControlClass::TreeView, IDC_CONNECTIONS, L"", {7, 7, 135, 300}, kTree},
        {ControlClass::Edit, IDC_SEARCH, L"", {146, 7, 216, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_FIND, L"", {366, 7, 16, 14}, WS_HIDDEN},
        {ControlClass::TreeView, IDC_TABLES, L"", {146, 26, 236, 281}, kTree},
        {ControlClass::Button, IDC_SELECT_ALL, L"全选", {7, 318, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_SELECT_NONE, L"全不选", {50, 318, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_INVERT, L"反选", {93, 318, 40, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_NOTE, L"", {137, 321, 30, 8}},
        {ControlClass::Button, IDC_BACK, L"上一步", {170, 318, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_NEXT, L"下一步", {223, 318, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {223, 318, 50, 14}, WS_HIDDEN | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {276, 318, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_HELP_TOPIC, L"帮助", {332, 318, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

const MenuTemplate kMenu{IDR_CONNECTION_MENU, {{L"操作", {{L"刷新", ID_REFRESH}, {L"强制刷新", ID_FORCE_REFRESH}}}}};
const MenuTemplateRegistration kMenuRegistration(kMenu);

// The find button is never shown: the search box, laid out over its place,
// finds as the user types.
const int kFirstStepControls[] = {IDC_SEARCH, IDC_CONNECTIONS, IDC_TABLES, IDC_NEXT};
// The cancel and help buttons and the note are in neither array, so they stay through both steps.
const int kSecondStepControls[] = {IDC_BACK, IDOK, IDC_SELECT_ALL, IDC_SELECT_NONE, IDC_INVERT};

// Reads back the record pointer stored as item data when the trees were filled. The connection
// root holds 0 and so gives null, as does a null item.
const CHostRecord* RecordOf(const CTreeCtrl& tree, HTREEITEM item)
{
    return item ? reinterpret_cast<const CHostRecord*>(tree.GetItemData(item)) : nullptr;
}

// The host's table records are laid out as CTableViewInfo.
int KindOf(const CHostRecord* record)
{
    // The cast is not checked at run time, so only records of m_tables may be passed, not those of
    // connections.
    return static_cast<const CTableViewInfo*>(record)->m_nKind;
}

} // namespace

// The search box sends EN_CHANGE also when code sets its text, so the handlers raise m_bUpdating
// around their SetWindowText calls.
BEGIN_MESSAGE_MAP(CDlgTableViewImport, CDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_CONNECTIONS, &CDlgTableViewImport::OnConnectionChanged)
ON_NOTIFY(TVN_SELCHANGED, IDC_TABLES, &CDlgTableViewImport::OnTableChanged)
ON_NOTIFY(NM_RCLICK, IDC_CONNECTIONS, &CDlgTableViewImport::OnConnectionRightClick)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_CONNECTIONS, &CDlgTableViewImport::OnTreeCustomDraw)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_TABLES, &CDlgTableViewImport::OnTreeCustomDraw)
ON_EN_CHANGE(IDC_SEARCH, &CDlgTableViewImport::OnSearchChanged)
ON_BN_CLICKED(IDC_FIND, &CDlgTableViewImport::OnFind)
ON_BN_CLICKED(IDC_NEXT, &CDlgTableViewImport::OnNext)
ON_BN_CLICKED(IDC_BACK, &CDlgTableViewImport::OnBack)
ON_BN_CLICKED(IDC_SELECT_ALL, &CDlgTableViewImport::OnSelectAll)
ON_BN_CLICKED(IDC_SELECT_NONE, &CDlgTableViewImport::OnSelectNone)
ON_BN_CLICKED(IDC_INVERT, &CDlgTableViewImport::OnInvertSelection)
ON_BN_CLICKED(IDC_HELP_TOPIC, &CDlgTableViewImport::OnHelp)
ON_WM_SIZE()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgTableViewImport::CDlgTableViewImport(CWnd* parent) : CDialog(DialogId(IDD), parent) {}

CDlgTableViewImport::~CDlgTableViewImport() = default;

void CDlgTableViewImport::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SEARCH, m_editSearch);
    DDX_Control(dx, IDC_FIND, m_btnFind);
    DDX_Control(dx, IDC_CONNECTIONS, m_treeConnections);
    DDX_Control(dx, IDC_TABLES, m_treeTables);
    DDX_Control(dx, IDC_HELP_TOPIC, m_btnHelp);
}

BOOL CDlgTableViewImport::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Stays raised until the trees are filled and the page exists, so that selections made by code
    // on the way do not run the handlers.
    m_bUpdating = 1;
    m_btnFind.SetIcon(IDI_FIND_TABLE);
    m_btnFind.SetFlatStyle(TRUE);
    m_btnFind.SetTooltip(LoadResString(IDS_FIND));
    m_editSearch.SetCueText(LoadResString(IDS_TABLE_SEARCH_CUE));
    m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 1);
    for (IconId icon : kTreeIcons)
        m_images.Add(icon);
    // A tree control does not own its normal image list, so m_images has to live as long as both
    // trees; it is a member for that.
    m_treeConnections.SetImageList(&m_images, TVSIL_NORMAL);
    m_treeTables.SetImageList(&m_images, TVSIL_NORMAL);

    LoadConnections(true, false);

    // Created once and kept hidden. OnNext shows it, and OnOK takes its visibility as the sign
    // that the second step is open.
    m_fieldPage.Create(CDlgDataXmlImportTableField::IDD, this);
    m_fieldPage.ShowWindow(SW_HIDE);
    for (int id : {IDC_BACK, IDC_SELECT_ALL, IDC_SELECT_NONE, IDC_INVERT})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    m_bUpdating = 0;
    // The first layout that takes effect: LayOut returns at once until the field page has a
    // window.
    LayOut();
    return TRUE;
}

// Refills the connection tree from the host, selects the connection the context names and goes on
// to the tables. With onlyWithConnections set, the tables are not reloaded when no connection
// could be listed. After a failed callback the tree holds just its root.
void CDlgTableViewImport::LoadConnections(bool onlyWithConnections, bool refresh)
{
    m_treeConnections.DeleteAllItems();
    const HTREEITEM root = m_treeConnections.InsertItem(LoadResString(IDS_DATA_CONNECTIONS), ImageRoot, ImageRoot);
    m_treeConnections.SetItemData(root, 0);

    CDataXmlContext* context = GetDataXmlContext();
    // A list asked for again replaces the one before, instead of adding its
    // connections a second time.
    m_connections.RemoveAll();
    CString error;
    // The callback gets the address of this flag, so it works on a local copy of refresh.
    bool again = refresh;
    if (!context->m_pfnListDataConnections ||
        !context->m_pfnListDataConnections(context->m_pHostContext, m_connections, error, &again)) {
        SystemMessageBox(this, LoadResString(IDS_LIST_CONNECTIONS_FAILED) + L"\n" + error, MB_ICONERROR);
        return;
    }

    int listed = 0;
    for (int i = 0; i < m_connections.GetCount(); ++i) {
        const CHostRecord* record = m_connections.GetAt(i);
        const CString name = GetRecordName(record);
        const CString caption = GetRecordCaption(record);
        // A record needs both a name, which identifies the connection, and a caption to show; one
        // that lacks either is not listed or counted.
        if (name.IsEmpty() || caption.IsEmpty())
            continue;
        const HTREEITEM item = m_treeConnections.InsertItem(caption, ImageConnection, ImageConnection, root);
        m_treeConnections.SetItemData(item, reinterpret_cast<DWORD_PTR>(record));
        ++listed;
        if (name == context->m_strConnectionName) {
            // The earlier value is put back instead of 0, because OnInitDialog calls this with the
            // flag already raised and needs it to stay so.
            const unsigned char updating = m_bUpdating;
            m_bUpdating = 1;
            m_treeConnections.SelectItem(item);
            m_bUpdating = updating;
            // The selection handler was held back, so the name it would have taken is set here.
            m_strConnectionName = name;
        }
    }
    m_treeConnections.Expand(root, TVE_EXPAND);
    if (!onlyWithConnections || listed > 0)
        LoadTablesAndViews(false);
}

// Rebuilds the table tree for m_strConnectionName, narrowed to the names that contain m_strSearch.
// Both group nodes are inserted before the first return, so they are there even without a
// connection or after a failed callback.
void CDlgTableViewImport::LoadTablesAndViews(bool refresh)
{
    const unsigned char updating = m_bUpdating;
    // Emptying the tree can change its selection, and OnTableChanged would then clear
    // m_strTableName.
    m_bUpdating = 1;
    m_treeTables.DeleteAllItems();
    m_hTables = m_treeTables.InsertItem(LoadResString(IDS_GROUP_TABLES), ImageGroup, ImageGroup);
    m_hViews = m_treeTables.InsertItem(LoadResString(IDS_GROUP_VIEWS), ImageGroup, ImageGroup);
    m_bUpdating = updating;
    if (m_strConnectionName.IsEmpty())
        return;

    CDataXmlContext* context = GetDataXmlContext();
    // The records go only after the tree is empty, since its items pointed at them.
    m_tables.RemoveAll();
    CString error;
    bool again = refresh;
    if (!context->m_pfnListTablesAndViews ||
        !context->m_pfnListTablesAndViews(context->m_pHostContext, m_strConnectionName, m_tables, error, &again)) {
        SystemMessageBox(this, error, MB_ICONWARNING);
        return;
    }
    // Comes before the loop, so the names listed, searched and compared below are the ones this
    // call leaves in the records.
    FitHostRecordsAndTell(this, m_tables, IDS_HOST_TABLES_FITTED);

    const OVDataXml::_ov__Table* table = context->GetTable();
    for (int i = 0; i < m_tables.GetCount(); ++i) {
        const CHostRecord* record = m_tables.GetAt(i);
        const CString name = GetRecordName(record);
        if (name.IsEmpty() || (!m_strSearch.IsEmpty() && !ContainsIgnoringCase(name, m_strSearch)))
            continue;
        // Any kind other than View is listed under the tables.
        const HTREEITEM group = KindOf(record) == CTableViewInfo::View ? m_hViews : m_hTables;
        const HTREEITEM item = m_treeTables.InsertItem(name, ImageTable, ImageTable, group);
        m_treeTables.SetItemData(item, reinterpret_cast<DWORD_PTR>(record));
        // The table the context holds is selected by its exact name. Its name is stored here as
        // well, because OnTableChanged is held back during OnInitDialog.
        if (table && table->TableName == name.str()) {
            m_treeTables.SelectItem(item);
            m_strTableName = name;
        }
    }
    // Expanding has to wait for the children, as a node without any has nothing to expand.
    m_treeTables.Expand(m_hTables, TVE_EXPAND);
    m_treeTables.Expand(m_hViews, TVE_EXPAND);
}

void CDlgTableViewImport::OnConnectionChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_bUpdating || m_bBusy)
        return;
    const CString name = GetRecordName(RecordOf(m_treeConnections, m_treeConnections.GetSelectedItem()));
    // A table chosen under one connection does not carry over to another; selecting the same
    // connection again keeps it.
    if (name.IsEmpty() || name != m_strConnectionName)
        m_strTableName.Empty();
    m_strConnectionName = name;
    // Clearing the box raises EN_CHANGE. With the flag up OnSearchChanged ignores it, so the
    // search text is emptied by hand and the tables are loaded once, below.
    m_bUpdating = 1;
    m_editSearch.SetWindowText(L"");
    m_bUpdating = 0;
    m_strSearch.Empty();
    if (!m_strConnectionName.IsEmpty())
        LoadTablesAndViews(false);
}

void CDlgTableViewImport::OnTableChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_bUpdating)
        return;
    // The group nodes name no table.
    const HTREEITEM item = m_treeTables.GetSelectedItem();
    if (!item || item == m_hTables || item == m_hViews) {
        m_strTableName.Empty();
        return;
    }
    // The item's text is the record's name as LoadTablesAndViews inserted it, so it serves
    // directly as the table name.
    m_strTableName = m_treeTables.GetItemText(item);
}

// Offers one command, chosen by the node clicked: a node with children, such as the filled root,
// can reload the connections, and a node without children can reload the tables of its connection.
// A click beside the items does nothing.
void CDlgTableViewImport::OnConnectionRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    CPoint point;
    GetCursorPos(&point);
    // The hit test needs the tree's client coordinates, while the popup menu is placed by the
    // screen position kept in point.
    CPoint inTree = point;
    m_treeConnections.ScreenToClient(&inTree);
    UINT flags = 0;
    const HTREEITEM item = m_treeConnections.HitTest(inTree, &flags);
    if (!item || !(flags & TVHT_ONITEM))
        return;

    // The menu runs a message loop of its own, and the SelectItem below raises a selection change.
    // Until the flag drops, OnConnectionChanged ignores both, so the tables are not loaded in
    // between.
    m_bBusy = 1;
    CMenu menu;
    menu.LoadMenu(IDR_CONNECTION_MENU);
    CMenu* popup = menu.GetSubMenu(0);
    const bool hasChildren = m_treeConnections.ItemHasChildren(item);
    popup->DeleteMenu(hasChildren ? ID_FORCE_REFRESH : ID_REFRESH, MF_BYCOMMAND);
    const CString name = GetRecordName(RecordOf(m_treeConnections, item));
    if (!hasChildren)
        m_strConnectionName = name;
    // With TPM_RETURNCMD the chosen id is returned instead of being sent as WM_COMMAND; 0 means
    // that the menu was dismissed.
    const UINT command = static_cast<UINT>(
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this));
    if (command) {
        m_treeConnections.SelectItem(item);
        m_strConnectionName = name;
        m_bUpdating = 1;
        m_editSearch.SetWindowText(L"");
        m_bUpdating = 0;
        m_strSearch.Empty();
    }
    m_bBusy = 0;
    // Both commands pass refresh as true, unlike the loads that follow a selection or a search.
    if (command == ID_REFRESH)
        LoadConnections(true, true);
    else if (command == ID_FORCE_REFRESH && !m_strConnectionName.IsEmpty())
        LoadTablesAndViews(true);
}

// Custom drawing comes in stages: the answer to CDDS_PREPAINT asks for a call per item, and
// without it the second branch would not be reached. Selected items are then given white text on
// blue.
void CDlgTableViewImport::OnTreeCustomDraw(NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && (draw->nmcd.uItemState & CDIS_SELECTED)) {
        draw->clrText = RGB(255, 255, 255);
        draw->clrTextBk = RGB(0, 120, 215);
    }
}

void CDlgTableViewImport::OnSearchChanged()
{
    if (m_bUpdating)
        return;
    const CString text = m_editSearch.GetWindowText();
    // A notification that leaves the text as it was stops here, since each reload goes through the
    // host callback and rebuilds the tree.
    if (text == m_strSearch)
        return;
    m_strSearch = text;
    if (!m_strConnectionName.IsEmpty())
        LoadTablesAndViews(false);
}

// Enter in the search box would otherwise go to the dialog's default button. It is caught here to
// run the search, and TRUE ends its handling.
BOOL CDlgTableViewImport::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && m_editSearch.GetSafeHwnd() &&
        msg->hwnd == m_editSearch.GetSafeHwnd()) {
        FindNext();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CDlgTableViewImport::OnFind()
{
    FindNext();
}

// Compares record pointers, not names, so a table and a view of the same name stay apart. Gives
// null when the record has no item, for instance because the search text kept it out of the tree.
HTREEITEM CDlgTableViewImport::FindTableItem(const CHostRecord* record) const
{
    for (HTREEITEM group : {m_hTables, m_hViews}) {
        for (HTREEITEM item = m_treeTables.GetChildItem(group); item; item = m_treeTables.GetNextSiblingItem(item)) {
            if (RecordOf(m_treeTables, item) == record)
                return item;
        }
    }
    return nullptr;
}

// Takes the first record whose name contains the search text, tables before views, in the order of
// m_tables. Every call starts again from the first record. The test of found in the inner loop
// also skips the views once a table has matched.
void CDlgTableViewImport::FindNext()
{
    if (m_connections.IsEmpty() || m_tables.IsEmpty())
        return;
    const CHostRecord* found = nullptr;
    for (int kind : {CTableViewInfo::Table, CTableViewInfo::View}) {
        for (int i = 0; i < m_tables.GetCount() && !found; ++i) {
            const CHostRecord* record = m_tables.GetAt(i);
            if (KindOf(record) == kind && GetRecordName(record).Find(m_strSearch) >= 0)
                found = record;
        }
    }
    const HTREEITEM item = found ? FindTableItem(found) : nullptr;
    if (!item)
        return;
    m_treeTables.SetItemState(item, TVIS_SELECTED, TVIS_SELECTED);
    m_treeTables.SetFocus();
    m_strTableName = GetRecordName(found);
}

// Swaps the two sets of controls and the title. The field page is in neither set, so OnNext and
// OnBack show and hide it themselves.
void CDlgTableViewImport::ShowStep(bool columns)
{
    for (int id : kFirstStepControls)
        GetDlgItem(id)->ShowWindow(columns ? SW_HIDE : SW_SHOW);
    for (int id : kSecondStepControls)
        GetDlgItem(id)->ShowWindow(columns ? SW_SHOW : SW_HIDE);
    SetWindowText(columns ? L"字段选择" : L"选择表或视图");
}

void CDlgTableViewImport::OnNext()
{
    // A selected group node has emptied the table name, so it is stopped here as well as a missing
    // connection.
    if (m_strConnectionName.IsEmpty() || m_strTableName.IsEmpty()) {
        SystemMessageBox(this, L"请选择数据库表或视图。", MB_ICONINFORMATION);
        return;
    }
    m_fieldPage.ShowWindow(SW_SHOW);
    // The second step opens also when the columns cannot be listed: the
    // user goes back from there.
    m_fieldPage.LoadFields(m_strConnectionName, m_strTableName);
    ShowStep(true);
}

// The connection, the table and both trees stay as they were, so the first step comes back as it
// was left. Going on again loads the fields anew.
void CDlgTableViewImport::OnBack()
{
    m_fieldPage.ShowWindow(SW_HIDE);
    ShowStep(false);
}

void CDlgTableViewImport::OnOK()
{
    // An OK that arrives during the first step is ignored, because the field page is hidden then.
    if (!m_fieldPage.IsWindowVisible())
        return;
    if (m_strConnectionName.IsEmpty()) {
        SystemMessageBox(this, LoadResString(IDS_SELECT_CONNECTION), MB_ICONERROR);
        return;
    }
    if (m_strTableName.IsEmpty()) {
        SystemMessageBox(this, LoadResString(IDS_SET_TABLE_NAME), MB_ICONERROR);
        return;
    }
    // The check comes before the apply, so a refused selection leaves the dialog open with nothing
    // applied.
    if (!m_fieldPage.CheckSelection())
        return;
    m_fieldPage.ApplySelection();
    EndDialog(IDOK);
}

// This and the next two handlers just pass the click on to the field page, which holds the
// selection of columns.
void CDlgTableViewImport::OnSelectAll()
{
    m_fieldPage.SelectAll();
}

void CDlgTableViewImport::OnSelectNone()
{
    m_fieldPage.SelectNone();
}

void CDlgTableViewImport::OnInvertSelection()
{
    m_fieldPage.InvertSelection();
}

void CDlgTableViewImport::OnHelp()
{
    OpenHelpTopic(L"qvd_TableName");
}

// The note at the bottom left is a warning: red.
HBRUSH CDlgTableViewImport::OnCtlColor(CDC* dc, CWnd* control, UINT /*kind*/)
{
    if (control && control->GetDlgCtrlID() == IDC_NOTE)
        dc->SetTextColor(RGB(255, 0, 0));
    return nullptr;
}

void CDlgTableViewImport::OnSize(UINT, int, int)
{
    LayOut();
}

// 20-pixel margins; the connection tree takes 0.6 / 1.6 of the width, the
// search box and the table tree the rest; the buttons stay along the bottom.
void CDlgTableViewImport::LayOut()
{
    // WM_SIZE can arrive before the trees and the field page have windows; OnInitDialog lays out
    // again once they exist.
    if (!m_treeTables.GetSafeHwnd() || !m_fieldPage.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    CRect button;
    GetDlgItem(IDCANCEL)->GetWindowRect(&button);
    ScreenToClient(&button);
    const int margin = 20;
    const int gap = 5;
    // The cancel button's top sets the lower edge for the trees and the page, so the button row
    // itself is not moved here.
    const int bottom = button.top - gap;
    const int top = margin;
    // The 45 is two margins of 20 and the gap of 5. A client width of 845 leaves 800, and 800 * 6
    // / 16 gives the connection tree 300; the right part then starts at 325 and is 500 wide.
    const int connectionsWidth = (client.Width() - 45) * 6 / 16;
    // A window too small for the trees keeps its last layout instead of getting negative sizes.
    if (connectionsWidth <= 0 || bottom <= top)
        return;
    m_treeConnections.MoveWindow(margin, top, connectionsWidth, bottom - top);
    CRect search;
    m_editSearch.GetWindowRect(&search);
    const int left = margin + connectionsWidth + gap;
    const int width = client.right - margin - left;
    m_editSearch.MoveWindow(left, top, width, search.Height());
    const int treeTop = top + search.Height() + gap;
    m_treeTables.MoveWindow(left, treeTop, width, bottom - treeTop);
    // The field page covers everything above the buttons, including the place of the trees, which
    // ShowStep hides while the page is shown.
    m_fieldPage.MoveWindow(0, 0, client.Width(), bottom);
}
