/*
 * Fills a tree with the tables and views the host reports for the form's connection, and turns a
 * double-clicked or dragged one into a SELECT in the editor. The list is fetched once at opening;
 * the filter merely rebuilds the tree from m_tables. Tree items carry raw pointers to those
 * records, so the records must outlive the items. m_strSql and m_strPut are set together whenever
 * the dialog fills the editor, and OnOK compares the editor's text with m_strPut.
 */
#include "designers/module/DlgModuleMetaDataSql.h"
#include "designers/common/HostTextFit.h"

#include <vector>

#include "designers/module/ModuleObject.h"
#include "designers/module/SqlStatement.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/TableViewInfo.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { IDC_FILTER = 2004, IDC_TABLES = 2307, IDC_EDITOR_PLACE = 5077, IDC_EDITOR = 5082 };

// The values are positions in kTreeIcons, in the order OnInitDialog adds them. Position 1 is
// loaded, but FillTree does not use it.
enum TreeImage { ImageConnection = 0, ImageFolder = 2, ImageTable = 3 };
const IconId kTreeIcons[] = {IDI_DATA_CONNECTIONS, IDI_DATA_CONNECTION, IDI_TABLE_GROUP, IDI_TABLE_OR_VIEW};

constexpr long kSqlLanguage = 3;

// IDC_EDITOR_PLACE stays hidden: it reserves the editor's rectangle in the template, which
// PlaceEditor and OnTreeDragEnd read back in pixels.
const DialogTemplate kTemplate{
    DialogId(CDlgModuleMetaDataSql::IDD),
    L"SQL",
    531,
    397,
    DialogKind::Popup,
    {
        {ControlClass::Edit, IDC_FILTER, L"", {7, 7, 158, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {ControlClass::TreeView,
         IDC_TABLES,
         L"",
         {7, 25, 158, 348},
         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {ControlClass::Static, IDC_EDITOR_PLACE, L"", {170, 7, 354, 366}, WS_HIDDEN},
        {ControlClass::Button, IDOK, L"确定", {420, 377, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {474, 377, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleMetaDataSql, CDialogEx)
ON_EN_CHANGE(IDC_FILTER, &CDlgModuleMetaDataSql::OnFilterChanged)
ON_NOTIFY(NM_DBLCLK, IDC_TABLES, &CDlgModuleMetaDataSql::OnTreeDoubleClick)
ON_MESSAGE(WM_XTREE_DRAGEND, &CDlgModuleMetaDataSql::OnTreeDragEnd)
END_MESSAGE_MAP()

CDlgModuleMetaDataSql::CDlgModuleMetaDataSql(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDialogEx(IDD, parent), m_pForm(form)
{
}

CDlgModuleMetaDataSql::~CDlgModuleMetaDataSql() = default;

DevicesForm::CDevicesForm& CDlgModuleMetaDataSql::Form() const
{
    return m_pForm ? *m_pForm : *GetDevicesForm();
}

void CDlgModuleMetaDataSql::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_TABLES, m_tree);
    DDX_Text(dx, IDC_FILTER, m_strFilter);
}

BOOL CDlgModuleMetaDataSql::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_tree to its window. The image list and
    // the items need that window, so they come after it.
    CDialogEx::OnInitDialog();
    m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 2);
    for (IconId icon : kTreeIcons)
        m_images.Add(icon);
    m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    ListTablesAndViews();
    PlaceEditor();
    return TRUE;
}

// With no connection, no host callback or a failed call, the tree stays empty, without even its
// root. The editor is still placed afterwards, so a statement can be typed by hand.
void CDlgModuleMetaDataSql::ListTablesAndViews()
{
    m_tables.RemoveAll();
    const CString connection = Form().GetConnectionName();
    const CModuleObject* module = GetModuleObject();
    auto list = DevicesForm::HostProcAs<ListTablesAndViewsProc>(module->m_pfnListTablesAndViews);
    if (connection.IsEmpty() || !list)
        return;
    CString error;
    bool refresh = true; // the builder always asks for the current catalogue
    if (!list(module->m_pHostContext, connection, m_tables, error, &refresh)) {
        SystemMessageBox(this, error, MB_ICONWARNING);
        return;
    }
    // The records are fitted before FillTree reads their names.
    FitHostRecordsAndTell(this, m_tables, IDS_HOST_TABLES_FITTED);
    FillTree();
}

void CDlgModuleMetaDataSql::FillTree()
{
    m_tree.DeleteAllItems();
    const HTREEITEM root = m_tree.InsertItem(Form().GetConnectionTitle(), ImageConnection, ImageConnection);
    const HTREEITEM tables = m_tree.InsertItem(LoadResString(IDS_GROUP_TABLES), ImageFolder, ImageFolder, root);
    const HTREEITEM views = m_tree.InsertItem(LoadResString(IDS_GROUP_VIEWS), ImageFolder, ImageFolder, root);
    // A record of another kind goes where the record before it went.
    HTREEITEM parent = root;
    for (int i = 0; i < m_tables.GetCount(); ++i) {
        auto* record = static_cast<CTableViewInfo*>(m_tables.GetAt(i));
        const CString name = GetRecordName(record);
        // An empty filter lets every named record through. A record skipped here leaves `parent`
        // as it was, because its kind is looked at only further down.
        if (name.IsEmpty() || (!m_strFilter.IsEmpty() && !ContainsIgnoringCase(name, m_strFilter)))
            continue;
        if (record->m_nKind == CTableViewInfo::Table)
            parent = tables;
        else if (record->m_nKind == CTableViewInfo::View)
            parent = views;
        const HTREEITEM item = m_tree.InsertItem(name, ImageTable, ImageTable, parent);
        // The root and the two folders get no item data, and GenerateStatement recognises them by
        // that null.
        m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(record));
    }
    // Expanding comes last, because an item without children has nothing to expand.
    m_tree.Expand(root, TVE_EXPAND);
    m_tree.Expand(tables, TVE_EXPAND);
    m_tree.Expand(views, TVE_EXPAND);
}

void CDlgModuleMetaDataSql::PlaceEditor()
{
    CRect place;
    // GetWindowRect gives screen coordinates, but a child window is created in its parent's client
    // coordinates.
    GetDlgItem(IDC_EDITOR_PLACE)->GetWindowRect(&place);
    ScreenToClient(&place);
    m_editor.Create(L"", WS_CHILD | WS_VISIBLE, place, this, IDC_EDITOR);
    m_editor.ShowScrollBars(FALSE, FALSE);
    m_editor.SetReadOnly(FALSE);
    m_editor.SetKeywords(m_strKeywords);
    m_editor.SetSecondaryKeywords(L"");
    m_editor.SetLanguage(kSqlLanguage);
    m_editor.SetText(m_strSql);
    m_strPut = m_strSql;
}

// GenerateStatement writes m_strSql at once, so after Cancel it may already hold a built
// statement. A caller must therefore take it only when DoModal returned IDOK.
void CDlgModuleMetaDataSql::OnOK()
{
    // What the editor shows at OK is the statement returned, typed or built.
    const CString shown = m_editor.GetText();
    if (shown != m_strPut)
        m_strSql = shown;
    CDialogEx::OnOK();
}

void CDlgModuleMetaDataSql::OnFilterChanged()
{
    // The new filter text has to reach m_strFilter before FillTree tests names against it. The
    // host is not asked again.
    UpdateData(TRUE);
    FillTree();
}

void CDlgModuleMetaDataSql::OnTreeDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0; // the tree still expands or collapses the item
    // The first click of the pair has already selected the item under the cursor.
    GenerateStatement(m_tree.GetSelectedItem());
}

LRESULT CDlgModuleMetaDataSql::OnTreeDragEnd(WPARAM, LPARAM)
{
    // The cursor and the rectangle are both in screen coordinates, so they compare directly. A
    // drop outside the editor's place does nothing.
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect place;
    GetDlgItem(IDC_EDITOR_PLACE)->GetWindowRect(&place);
    if (place.PtInRect(cursor))
        GenerateStatement(m_tree.GetDragItem());
    return 0;
}

void CDlgModuleMetaDataSql::GenerateStatement(HTREEITEM item)
{
    auto* record = item ? reinterpret_cast<CTableViewInfo*>(m_tree.GetItemData(item)) : nullptr;
    const CString connection = Form().GetConnectionName();
    if (!record || connection.IsEmpty())
        return;
    // Emptied first, so that columns from an earlier build of the same table cannot enter the
    // statement twice.
    record->m_Fields.RemoveAll();
    const CModuleObject* module = GetModuleObject();
    auto fill = DevicesForm::HostProcAs<GetTableViewFieldsProc>(module->m_pfnGetTableFields);
    CString error;
    // A missing callback and a failed call share one message; without a callback its error part is
    // empty. The editor keeps its text in both cases.
    if (!fill || !fill(module->m_pHostContext, connection, *record, error)) {
        CString text;
        text.Format(LoadResString(IDS_GET_TABLE_FIELDS_FAILED), record->m_strName.GetString(), error.GetString());
        SystemMessageBox(this, text, MB_ICONERROR);
        return;
    }
    FitHostRecordsAndTell(this, record->m_Fields, IDS_HOST_TEXT_FITTED);
    std::vector<CString> columns;
    for (int i = 0; i < record->m_Fields.GetCount(); ++i) {
        if (const CHostRecord* field = record->m_Fields.GetAt(i))
            columns.push_back(field->m_strName);
    }
    // The statement replaces the editor's whole content, including anything typed there.
    m_strSql = BuildSelectStatement(record->m_strName, columns);
    m_editor.SetText(m_strSql);
    m_strPut = m_strSql;
}
