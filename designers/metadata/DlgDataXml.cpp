/*
 * Edits the fields of one table document through a list, a name-field combo and three tab pages
 * that work on the field at m_nCurrentRow. Row i of the list, element i of the table's Field
 * vector and entry i + 1 of the combo stand for the same field, so adding, removing, moving and
 * importing change the document first and then update the lists. A new selection goes through
 * SelectRow, which sets the row, and then ShowCurrentField, which hands the field to the pages.
 * Saving runs the checks, writes the XML text and passes it to the host.
 */
#include "designers/metadata/DlgDataXml.h"

#include <algorithm>
#include <vector>

#include "designers/common/ExpressionItems.h"
#include "designers/common/HostTextFit.h"
#include "designers/common/SavedTextReads.h"
#include "designers/common/SoapText.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DlgDataXmlOthSet.h"
#include "designers/metadata/DlgDataXmlSearch.h"
#include "designers/metadata/DlgTableViewImport.h"
#include "designers/metadata/FieldImportSelection.h"
#include "designers/metadata/FieldListEdits.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "frame/Help.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "schema/SoapContext.h"

#include "OVDataXmlH.h"

using namespace OVDataXml;
using DevicesForm::CFieldItem;

BEGIN_MESSAGE_MAP(CDlgDataXml, CDataCacheDialog)
ON_BN_CLICKED(IDC_DATAXML_ADD, &CDlgDataXml::OnAddField)
ON_BN_CLICKED(IDC_DATAXML_REMOVE, &CDlgDataXml::OnRemoveField)
ON_BN_CLICKED(IDC_DATAXML_MOVE_UP, &CDlgDataXml::OnMoveUp)
ON_BN_CLICKED(IDC_DATAXML_MOVE_DOWN, &CDlgDataXml::OnMoveDown)
ON_BN_CLICKED(IDC_DATAXML_IMPORT, &CDlgDataXml::OnImport)
ON_BN_CLICKED(IDC_DATAXML_QUERY_SETTINGS, &CDlgDataXml::OnQuerySettings)
ON_BN_CLICKED(IDC_DATAXML_OTHER_SETTINGS, &CDlgDataXml::OnOtherSettings)
ON_BN_CLICKED(IDC_DATAXML_VIEW_SOURCE, &CDlgDataXml::OnViewSource)
ON_BN_CLICKED(IDC_DATAXML_HELP, &CDlgDataXml::OnHelp)
ON_BN_CLICKED(IDC_DATAXML_NAME_FIELD_HELP, &CDlgDataXml::OnNameFieldHelp)
ON_BN_CLICKED(IDC_DATAXML_OK, &CDlgDataXml::OnSave)
ON_BN_CLICKED(IDC_DATAXML_APPLY, &CDlgDataXml::OnApply)
ON_BN_CLICKED(IDC_DATAXML_CANCEL, &CDlgDataXml::OnCancelButton)
ON_WM_CLOSE()
ON_EN_CHANGE(IDC_DATAXML_TABLE_NAME, &CDlgDataXml::OnTableNameChanged)
ON_CBN_SELCHANGE(IDC_DATAXML_NAME_FIELD, &CDlgDataXml::OnNameFieldChanged)
ON_NOTIFY(NM_CLICK, IDC_DATAXML_FIELDS, &CDlgDataXml::OnFieldListClick)
ON_NOTIFY(LVN_KEYDOWN, IDC_DATAXML_FIELDS, &CDlgDataXml::OnFieldListKeyDown)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_DATAXML_FIELDS, &CDlgDataXml::OnFieldListCustomDraw)
ON_NOTIFY(TCN_SELCHANGING, IDC_DATAXML_TABS, &CDlgDataXml::OnTabChanging)
ON_NOTIFY(TCN_SELCHANGE, IDC_DATAXML_TABS, &CDlgDataXml::OnTabChanged)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kSelectedText = RGB(255, 255, 255);
constexpr COLORREF kSelectedBack = RGB(51, 153, 255);

const DialogTemplate kTemplate{
    IDD_DATA_XML,
    L"元数据设置",
    473,
    346,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"表名称:", {12, 8, 40, 10}},
        {ControlClass::Edit, IDC_DATAXML_TABLE_NAME, L"", {53, 6, 140, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_IMPORT, L"导入数据库表结构...", {195, 6, 84, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_QUERY_SETTINGS, L"查询设置...", {329, 6, 68, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_OTHER_SETTINGS, L"其他设置...", {401, 6, 64, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"名称字段:", {12, 30, 40, 10}},
        {ControlClass::ComboBox,
         IDC_DATAXML_NAME_FIELD,
         L"",
         {53, 28, 140, 14},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_NAME_FIELD_HELP, L"", {195, 27, 16, 16}, WS_TABSTOP},
        // Kept in the resource, never shown: made only if asked for.
        {ControlClass::ComboBox,
         IDC_DATAXML_CONNECTIONS,
         L"",
         {230, 28, 90, 14},
         CBS_DROPDOWNLIST | WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        {ControlClass::Static, IDC_STATIC, L"数据库表：", {325, 30, 40, 10}, WS_HIDDEN, ControlMaking::WhenAskedFor},
        {ControlClass::ComboBox,
         IDC_DATAXML_TABLES,
         L"",
         {365, 28, 100, 14},
         CBS_DROPDOWNLIST | WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        {ControlClass::ListBox,
         IDC_DATAXML_HIDDEN_LIST,
         L"",
         {140, 60, 60, 40},
         WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        {ControlClass::Button,
         IDC_DATAXML_REFRESH_FIELDS,
         L"刷新字段",
         {210, 60, 50, 14},
         WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        {ControlClass::Button,
         IDC_DATAXML_MAINTAIN_FIELDS,
         L"字段维护",
         {270, 60, 50, 14},
         WS_HIDDEN,
         ControlMaking::WhenAskedFor},
        {ControlClass::Button, IDC_STATIC, L"字段列表", {7, 47, 124, 272}, BS_GROUPBOX},
        {ControlClass::Button, IDC_DATAXML_ADD, L"+", {21, 59, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_REMOVE, L"-", {42, 59, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_MOVE_UP, L"↑", {82, 59, 16, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_MOVE_DOWN, L"↓", {103, 59, 16, 14}, WS_TABSTOP},
        {ControlClass::ListView,
         IDC_DATAXML_FIELDS,
         L"",
         {12, 76, 114, 237},
         WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP},
        {ControlClass::Tab, IDC_DATAXML_TABS, L"", {135, 52, 330, 267}, WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_VIEW_SOURCE, L"查看源码", {8, 327, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_HELP, L"帮助", {63, 327, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_OK, L"确定", {304, 327, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_CANCEL, L"取消", {359, 327, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_DATAXML_APPLY, L"应用", {414, 327, 50, 14}, WS_DISABLED | WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// Ignores case for the letters A to Z only. UserName becomes username, whose last four characters
// are name, so it passes; the length test comes first because size() - 4 would wrap round for a
// shorter text such as id.
bool EndsWithName(const std::wstring& identifier)
{
    std::wstring lower = identifier;
    for (wchar_t& c : lower) {
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, L"name") == 0;
}

} // namespace

// Takes the document from the working context, so that context must exist before the dialog is
// constructed. The pages are built with the dialog's own m_pForm, so that all of them work on one
// form model.
CDlgDataXml::CDlgDataXml()
    : CDataCacheDialog(IDD_DATA_XML.value, nullptr), m_pageGeneral(m_pForm), m_pageDisplay(m_pForm),
      m_pageAdvanced(m_pForm)
{
    CDataXmlContext* context = GetDataXmlContext();
    m_soap = context->GetSoap();
    m_pRoot = context->GetRoot();
}

CDlgDataXml::~CDlgDataXml()
{
    GetDataXmlContext()->ClearSettings();
}

void CDlgDataXml::SetExistingDocument(int existing, struct soap* ctx, _ov__Orvex* root)
{
    m_nExistingDocument = existing;
    // Both pointers change together or not at all, because later edits pass m_soap along with the
    // table found under m_pRoot. With either one null the pair from the constructor stays, though
    // the flag above is stored all the same.
    if (existing && ctx && root) {
        m_soap = ctx;
        m_pRoot = root;
    }
}

void CDlgDataXml::SetHostCallbacks(ListDataConnectionsProc listConnections, ListTablesAndViewsProc listTablesAndViews,
                                   GetTableFieldsProc getTableFields)
{
    m_pfnListDataConnections = listConnections;
    m_pfnListTablesAndViews = listTablesAndViews;
    m_pfnGetTableFields = getTableFields;
}

void CDlgDataXml::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DATAXML_TABS, m_tabFields);
    DDX_Control(dx, IDC_DATAXML_NAME_FIELD, m_comboNameField);
    DDX_Control(dx, IDC_DATAXML_FIELDS, m_listFields);
    DDX_Control(dx, IDC_DATAXML_TABLE_NAME, m_editTableName);
    DDX_Control(dx, IDC_DATAXML_IMPORT, m_btnImport);
    DDX_Control(dx, IDC_DATAXML_OTHER_SETTINGS, m_btnOtherSettings);
    DDX_Control(dx, IDC_DATAXML_ADD, m_btnAdd);
    DDX_Control(dx, IDC_DATAXML_REMOVE, m_btnRemove);
    DDX_Control(dx, IDC_DATAXML_MOVE_UP, m_btnMoveUp);
    DDX_Control(dx, IDC_DATAXML_MOVE_DOWN, m_btnMoveDown);
    DDX_Control(dx, IDC_DATAXML_NAME_FIELD_HELP, m_btnNameFieldHelp);
}

BOOL CDlgDataXml::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    // The platform lays dialogs out in logical pixels at 96 per inch.
    ScreenDpiX = 96;
    ScreenDpiY = 96;

    m_listFields.SetExtendedStyle(m_listFields.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CRect client;
    m_listFields.GetClientRect(&client);
    // Column 0 has width 0 and holds the field's name out of sight, where RowOfName and
    // OnFieldNameChanged look it up; the display text fills column 1.
    m_listFields.InsertColumn(0, L"字段名称", LVCFMT_LEFT, 0);
    m_listFields.InsertColumn(1, L"显示名称", LVCFMT_LEFT, client.Width() - 1);
    // Row i and entry i + 1 show field i as it is when they are first shown
    // or read; the dialog sets them again whenever it changes a field.
    m_listFields.SetItemTextSource([this](int row) { return RowTexts(row); });
    // Both text sources must be set before FillFieldList runs, because it adds rows and entries by
    // count alone, without their texts.
    m_comboNameField.SetTextSource([this](int entry, CString& text, CString& nickName) {
        NameFieldEntry shown = NameFieldEntryOf(FieldAt(entry - 1));
        text = std::move(shown.text);
        nickName = std::move(shown.nickName);
    });

    m_tabFields.InsertItem(TabGeneral, LoadResString(IDS_TAB_GENERAL));
    m_tabFields.InsertItem(TabDisplay, LoadResString(IDS_TAB_DISPLAY_LAYOUT));
    m_tabFields.InsertItem(TabAdvanced, LoadResString(IDS_TAB_ADVANCED));

    ApplyButtonIcon(m_btnNameFieldHelp);
    m_btnRemove.EnableWindow(FALSE);
    m_btnMoveUp.EnableWindow(FALSE);
    m_btnMoveDown.EnableWindow(FALSE);
    CreateFieldPages();
    m_tabFields.EnableWindow(FALSE);

    m_tabFields.SetCurSel(TabGeneral);
    FillFieldList(true);
    if (m_listFields.GetItemCount() > 0) {
        SelectRow(0);
        m_tabFields.SetCurSel(TabGeneral);
        ShowCurrentField();
        m_btnRemove.EnableWindow(TRUE);
        UpdateMoveButtons();
    }
    EnableTabTexture(this);
    // A document the loading had to change opens as modified.
    MarkModified(TRUE, m_pForm->m_bNeedsSave);
    return TRUE;
}

// Only the general page gets a window now. The advanced page is given the existing-document flag
// while it is still without one, so the flag is in place when EnsurePage creates it.
void CDlgDataXml::CreateFieldPages()
{
    m_pageGeneral.Create(IDD_DATA_NORMAL, &m_tabFields);
    m_pageGeneral.m_pMainDialog = this;
    m_pageAdvanced.SetExistingDocument(m_nExistingDocument);
    PlacePage(m_pageGeneral);
    ShowPage(TabGeneral);
}

// Fits a page inside the tab control's client area, below the tab headers. The top moves down by
// the header height but by at least 21: a header of 18 gives 21, one of 26 gives 26.
void CDlgDataXml::PlacePage(CWnd& page)
{
    CRect area;
    m_tabFields.GetClientRect(&area);
    area.left += 1;
    area.top += std::max(21, m_tabFields.GetHeaderHeight());
    area.right -= 3;
    area.bottom -= 2;
    page.MoveWindow(&area);
}

void CDlgDataXml::EnsurePage(int tab)
{
    // The display and advanced pages are made the first time their tab is
    // shown: they edit the current field in place and hold nothing of their
    // own until then, so a page never shown changes nothing a save writes.
    if (!GetSafeHwnd())
        return;
    if (tab == TabDisplay && !m_pageDisplay.GetSafeHwnd()) {
        m_pageDisplay.Create(IDD_DATA_XML_DISPLAY, &m_tabFields);
        PlacePage(m_pageDisplay);
    } else if (tab == TabAdvanced && !m_pageAdvanced.GetSafeHwnd()) {
        m_pageAdvanced.Create(IDD_DATA_XML_ADVANCED, &m_tabFields);
        PlacePage(m_pageAdvanced);
    }
}

CDataCacheDialog* CDlgDataXml::PageAt(int tab)
{
    switch (tab) {
    case TabGeneral:
        return &m_pageGeneral;
    case TabDisplay:
        return &m_pageDisplay;
    case TabAdvanced:
        return &m_pageAdvanced;
    default:
        return nullptr;
    }
}

// A value outside the three tabs hides every page that has a window: ShowCurrentField passes -1
// for this, EnsurePage creates nothing for it and no page in the loop equals it. The loop runs
// over the three known tabs, so PageAt does not return null here.
void CDlgDataXml::ShowPage(int tab)
{
    EnsurePage(tab);
    for (int page = TabGeneral; page <= TabAdvanced; ++page) {
        CDataCacheDialog* dialog = PageAt(page);
        if (dialog->GetSafeHwnd())
            dialog->ShowWindow(page == tab ? SW_SHOW : SW_HIDE);
    }
}

_ov__Table* CDlgDataXml::GetTable() const
{
    return m_pRoot ? m_pRoot->Table : nullptr;
}

int CDlgDataXml::FieldCount() const
{
    const _ov__Table* table = GetTable();
    return table ? static_cast<int>(table->Field.size()) : 0;
}

// Null has two causes, a row outside the list or an empty element in the vector, so a valid row
// alone does not promise a field.
_ov__Field* CDlgDataXml::FieldAt(int row) const
{
    if (row < 0 || row >= FieldCount())
        return nullptr;
    return GetTable()->Field[static_cast<size_t>(row)];
}

// Makes the row both the list's selection and the dialog's current row, but does not load the
// pages: ShowCurrentField or SetCurrentField must follow when the field has changed. A row outside
// the list leaves m_nCurrentRow as it was.
void CDlgDataXml::SelectRow(int row)
{
    if (row < 0 || row >= m_listFields.GetItemCount())
        return;
    m_listFields.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listFields.SetSelectionMark(row);
    m_listFields.EnsureVisible(row, FALSE);
    m_nCurrentRow = row;
    // The pages edit the current field only: its row and entry take the
    // field as it is now, and change after only as the dialog sets them.
    m_listFields.GetItemText(row, 0);
    m_comboNameField.GetLBTextLen(row + 1);
}

std::vector<CString> CDlgDataXml::RowTexts(int row) const
{
    std::vector<CString> texts;
    // A missing element keeps an empty row, so that row i stays on field i.
    if (const _ov__Field* field = FieldAt(row)) {
        texts.reserve(2);
        texts.emplace_back(field->FieldName);
        texts.push_back(FieldListText(*field));
    }
    return texts;
}

void CDlgDataXml::InsertRow(int row, const _ov__Field& field)
{
    m_listFields.InsertItem(row, field.FieldName.c_str());
    m_listFields.SetItemText(row, 1, FieldListText(field));
}

void CDlgDataXml::ShowRow(int row)
{
    if (const _ov__Field* field = FieldAt(row); field && row < m_listFields.GetItemCount()) {
        m_listFields.SetItemText(row, 0, field->FieldName.c_str());
        m_listFields.SetItemText(row, 1, FieldListText(*field));
    }
}

void CDlgDataXml::SetRowDisplayText(int row, const CString& text)
{
    if (row >= 0 && row < m_listFields.GetItemCount())
        m_listFields.SetItemText(row, 1, text);
}

// With three rows, row 0 can go down only, row 1 both ways and row 2 up only. A current row of -1
// disables both buttons.
void CDlgDataXml::UpdateMoveButtons()
{
    const int rows = m_listFields.GetItemCount();
    m_btnMoveUp.EnableWindow(m_nCurrentRow > 0);
    m_btnMoveDown.EnableWindow(m_nCurrentRow >= 0 && m_nCurrentRow < rows - 1);
}

void CDlgDataXml::SelectTab(int tab)
{
    m_tabFields.SetCurSel(tab);
    ShowPage(tab);
}

void CDlgDataXml::MarkChanged()
{
    MarkModified(TRUE, TRUE);
}

// Rebuilds the list and the combo from the document and settles which field is the name field.
// m_bListFilled is false while this runs, so that setting the table name is not taken as the
// user's edit, and it stays false when there is no field. Only an initial filling records whether
// the stored name field is empty; later ones keep that decision.
void CDlgDataXml::FillFieldList(bool initial)
{
    m_bListFilled = false;
    m_comboNameField.ResetContent();
    m_listFields.DeleteAllItems();
    _ov__Table* table = GetTable();
    // A name field stored empty stays empty, also when fields are removed
    // or imported, until the user picks one.
    if (initial)
        m_bNameFieldLeftEmpty = table && table->NameField && table->NameField->empty();
    if (!table || table->Field.empty())
        return;
    // The name goes into the edit before any row is inserted: the edit's change handler counts a
    // change as soon as the list has rows, so the reverse order would mark an untouched document
    // as changed.
    m_strTableName = table->TableName;
    m_editTableName.SetWindowText(m_strTableName);

    // Row i and entry i + 1 of the name-field list are field i; each takes
    // its texts when it is first shown.
    m_listFields.InsertItems(0, static_cast<int>(table->Field.size()));
    m_listFields.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    m_listFields.SetSelectionMark(0);

    // remembered is the combo entry to show: 0 is the blank one, and a negative value means that
    // none is settled, which starts the search below. A name field left empty is forced to 0, so
    // that the search does not choose one for the user.
    int remembered = FillNameFieldCombo(*table);
    if (m_bNameFieldLeftEmpty && table->NameField && table->NameField->empty())
        remembered = 0;
    if (m_comboNameField.GetCount() > 1) {
        if (remembered < 0) {
            // The first field whose identifier ends in name is chosen: with id, UserName and
            // FileName it is UserName.
            for (const _ov__Field* field : table->Field) {
                if (field && EndsWithName(NamingNickName(*field))) {
                    ChooseNameField(m_soap, *table, CString(NamingNickName(*field)));
                    break;
                }
            }
            // The combo has not followed the choice yet, so its entry is found by comparing each
            // entry's data text with the stored value.
            if (table->NameField) {
                for (int item = 0; item < m_comboNameField.GetCount(); ++item) {
                    if (m_comboNameField.GetItemDataText(item) == CString(*table->NameField)) {
                        m_comboNameField.SetCurSel(item);
                        break;
                    }
                }
            }
            // With no match the combo shows the blank entry while remembered stays negative, and
            // the test further down then stores an empty name field to agree with it.
            const int selected = m_comboNameField.GetCurSel();
            m_comboNameField.SetCurSel(selected >= 0 ? selected : 0);
            remembered = selected;
        } else if (remembered < m_comboNameField.GetCount()) {
            m_comboNameField.SetCurSel(remembered);
        }
    }
    if (remembered < 0)
        ChooseNameField(m_soap, *table, CString());
    if (m_listFields.GetItemCount() > 0)
        m_tabFields.EnableWindow(TRUE);
    m_bListFilled = true;
}

// Builds the combo as a blank entry, one entry for each field and, if needed, one more for a
// stored identifier that names no field. With three fields those are entry 0, entries 1 to 3 and
// entry 4, which is why a selection above the field count adds the extra one. The selection is
// returned but not applied; a negative one is left for the caller to settle.
int CDlgDataXml::FillNameFieldCombo(const _ov__Table& table)
{
    m_comboNameField.ResetContent();
    m_comboNameField.AddString(L"");
    m_comboNameField.AddDeferredStrings(static_cast<int>(table.Field.size()));
    const int selected = NameFieldSelection(table);
    if (selected > static_cast<int>(table.Field.size())) {
        const CString stored(*table.NameField);
        m_comboNameField.AddStrings({stored}, {stored});
    }
    return selected;
}

// Unlike FillFieldList, this does not look for a likely field when none is selected: it shows the
// blank entry and clears the stored name field, so that combo and document agree. With no fields
// left it does nothing.
void CDlgDataXml::RefreshNameFieldList()
{
    _ov__Table* table = GetTable();
    if (!table || table->Field.empty())
        return;
    const int selected = FillNameFieldCombo(*table);
    if (selected >= 0) {
        m_comboNameField.SetCurSel(selected);
        return;
    }
    m_comboNameField.SetCurSel(0);
    ChooseNameField(m_soap, *table, CString());
}

// Loads the field at m_nCurrentRow into the page of the selected tab. The pages are hidden first
// and the field is made current next, because the control kind read from the model decides which
// tabs exist and so which page may be shown.
void CDlgDataXml::ShowCurrentField()
{
    _ov__Table* table = GetTable();
    if (!m_soap || !m_pRoot || !table)
        return;
    int tab = m_tabFields.GetCurSel();
    if (tab < 0)
        tab = TabGeneral;
    ShowPage(-1);
    _ov__Field* field = FieldAt(m_nCurrentRow);
    SetCurrentField(m_nCurrentRow);

    const CFieldItem* item = m_pForm->m_MainTable.m_Meta.GetCurrentField();
    // No current item in the model counts as control kind 0. EnsureTabsFor may remove two tabs, so
    // the tab read at the top can be gone; a single remaining tab is the general one.
    EnsureTabsFor(item ? item->ControlType : 0);
    if (m_tabFields.GetItemCount() == 1)
        tab = TabGeneral;
    EnsurePage(tab);

    if (m_pageGeneral.GetSafeHwnd() && tab == TabGeneral && field) {
        m_pageGeneral.ClearControls();
        m_pageGeneral.SetCurrentField(m_soap, table, field);
        m_pageGeneral.ShowWindow(SW_SHOW);
        m_pageGeneral.LoadField();
    }
    // The display page is updated whenever it exists, also behind another tab. It is passed no
    // field, so the current field must already be set.
    if (m_pageDisplay.GetSafeHwnd()) {
        if (tab == TabDisplay)
            m_pageDisplay.ShowWindow(SW_SHOW);
        m_pageDisplay.UpdateControls();
    }
    if (m_pageAdvanced.GetSafeHwnd() && tab == TabAdvanced && field) {
        m_pageAdvanced.SetCurrentField(m_soap, table, field);
        m_pageAdvanced.ShowWindow(SW_SHOW);
    }
}

// Records one field as current in the working context and the form model, by name, pointer and row
// index. A row without a field sets an empty name, null and -1.
void CDlgDataXml::SetCurrentField(int row)
{
    // The pages find the field by the row's position, never by its name:
    // two fields may share a name while the user corrects it.
    _ov__Field* field = FieldAt(row);
    std::wstring name = field ? field->FieldName : std::wstring();
    // A name the general tab refused stays in the field until corrected;
    // the model and the working context go on by the name last accepted.
    const auto& fields = m_pForm->m_MainTable.m_Meta.m_vecFields;
    if (field && row >= 0 && static_cast<size_t>(row) < fields.size() && fields.size() == GetTable()->Field.size())
        name = fields[static_cast<size_t>(row)].Name.str();
    GetDataXmlContext()->SetCurrentFieldName(name);
    GetDataXmlContext()->SetCurrentField(field);
    m_pForm->m_MainTable.m_Meta.SetCurrentFieldName(CString(name));
    m_pForm->m_MainTable.m_Meta.SetCurrentFieldIndex(field ? row : -1);
}

// Switches between one tab and three; the tests on the tab count make a repeated call with the
// same kind do nothing.
void CDlgDataXml::EnsureTabsFor(int controlKind)
{
    // A hidden field offers only the general tab.
    if (controlKind == DevicesForm::ControlHidden && m_tabFields.GetItemCount() == 3) {
        // The last tab goes first: deleting the display tab before it would shift the advanced tab
        // to a lower index.
        m_tabFields.DeleteItem(TabAdvanced);
        m_tabFields.DeleteItem(TabDisplay);
        m_tabFields.Invalidate();
        m_tabFields.SetCurSel(TabGeneral);
        return;
    }
    if (controlKind != DevicesForm::ControlHidden && m_tabFields.GetItemCount() == 1) {
        m_tabFields.InsertItem(TabDisplay, LoadResString(IDS_TAB_DISPLAY_LAYOUT));
        m_tabFields.InsertItem(TabAdvanced, LoadResString(IDS_TAB_ADVANCED));
        m_tabFields.Invalidate();
    }
}

// Carries a rename into the places that hold a copy of the name. The current row is changed if it
// still shows the old name, and the advanced page is told if it has been created.
void CDlgDataXml::OnFieldNameChanged(const std::wstring& oldName, const std::wstring& newName)
{
    if (oldName.empty() || newName.empty() || oldName == newName)
        return;
    // The row's hidden first column holds the field's name: every later
    // lookup of the row by name must find the renamed field.
    if (m_nCurrentRow >= 0 && m_nCurrentRow < m_listFields.GetItemCount() &&
        m_listFields.GetItemText(m_nCurrentRow, 0) == CString(oldName))
        m_listFields.SetItemText(m_nCurrentRow, 0, CString(newName));
    if (m_pageAdvanced.GetSafeHwnd())
        m_pageAdvanced.RenameFieldEntry(oldName, newName);
}

// ---- checks ----

bool CDlgDataXml::IsFieldNameUnique(const std::wstring& text) const
{
    return HasOneFieldNamed(GetTable(), text);
}

bool CDlgDataXml::IsNickNameUnique(const std::wstring& text) const
{
    return HasOneFieldWithNickName(GetTable(), text);
}

bool CDlgDataXml::IsDisplayNameUnique(const std::wstring& text) const
{
    return HasOneFieldWithDisplayText(GetTable(), text);
}

void CDlgDataXml::ShowCheckResult(const FieldCheckResult& result, bool showMessage)
{
    if (!showMessage)
        return;
    if (result.caption.IsEmpty())
        SystemMessageBox(this, result.message, result.icon);
    else
        ::MessageBox(this, result.message, result.caption, result.icon);
}

// Brings the user to a field. The tab is chosen before ShowCurrentField because that loads the
// page of the selected tab, and the focus is set last, on a page already filled. A row of -1
// leaves the current field in place, and FieldEntry::None sets no focus.
void CDlgDataXml::PointAtField(int row, int tab, FieldEntry entry)
{
    SelectTab(tab);
    SelectRow(row);
    ShowCurrentField();
    UpdateMoveButtons();
    if (!m_pageGeneral.GetSafeHwnd())
        return;
    switch (entry) {
    case FieldEntry::FieldName:
        m_pageGeneral.FocusFieldName();
        break;
    case FieldEntry::NickName:
        m_pageGeneral.FocusNickName();
        break;
    case FieldEntry::DisplayName:
        m_pageGeneral.FocusDisplayName();
        break;
    case FieldEntry::DataType:
        m_pageGeneral.DropDownDataType();
        break;
    case FieldEntry::None:
        break;
    }
}

// The message comes before the move, and the focus goes either to the table name or to the failing
// field on the general tab. The lambda supplies the identifier test, which fails for a field whose
// AcceptedNickName is null.
bool CDlgDataXml::CheckTable()
{
    const FieldCheckResult result = CheckTableFields(m_strTableName, GetTable(), [](const _ov__Field& field) {
        return GetDataXml()->AcceptedNickName(field) != nullptr;
    });
    if (result.passed)
        return true;
    ShowCheckResult(result);
    if (result.focusTableName)
        m_editTableName.SetFocus();
    else if (result.row >= 0)
        PointAtField(result.row, TabGeneral, result.entry);
    return false;
}

namespace {

int RowOfName(const CListCtrl& list, const CString& name)
{
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, 0) == name)
            return row;
    }
    return -1;
}

} // namespace

bool CDlgDataXml::CheckControlData()
{
    return PointAtFailedField(CheckFieldControlData(m_pForm->m_MainTable.m_Meta.m_vecFields));
}

bool CDlgDataXml::CheckDisplaySettings()
{
    return PointAtFailedField(CheckFieldDisplaySettings(m_pForm->m_MainTable.m_Meta.m_vecFields));
}

// The failed check gives the field's name rather than its row, so the row is looked up first. The
// move comes before the message here, so the field is on screen while the user reads.
bool CDlgDataXml::PointAtFailedField(const FieldCheckResult& result)
{
    if (result.passed)
        return true;
    PointAtField(RowOfName(m_listFields, result.fieldName), result.tab, FieldEntry::None);
    ShowCheckResult(result);
    return false;
}

// Checks the field being left; false means the caller must stay on it. m_nUpdating is 1 while the
// message and the move back run, and each way out sets it to 0 again; a new return must do the
// same, or the page stays in its updating state.
bool CDlgDataXml::CheckCurrentField(int row, bool choosingAnother)
{
    const bool pageExists = m_pageGeneral.GetSafeHwnd() != nullptr;
    const FieldCheckResult result = CheckFieldAt(GetTable(), row, choosingAnother);
    if (pageExists)
        m_pageGeneral.m_nUpdating = 1;
    if (result.passed) {
        if (pageExists)
            m_pageGeneral.m_nUpdating = 0;
        return true;
    }
    // The tab has just reported the same problem itself.
    ShowCheckResult(result, pageExists && !m_pageGeneral.m_bInputError);
    // The other field may be the one to correct: the move goes ahead, and
    // the correction typed next on this tab counts.
    if (result.warnOnly) {
        if (pageExists)
            m_pageGeneral.m_nUpdating = 0;
        return true;
    }
    PointAtField(row, TabGeneral, result.entry);
    if (pageExists)
        m_pageGeneral.m_nUpdating = 0;
    return false;
}

// The leading :: is needed to reach the free function: without it the name would resolve to this
// method, which takes no argument, and the call would not compile.
void CDlgDataXml::NormalizeConstraintMarkers()
{
    ::NormalizeConstraintMarkers(GetTable());
}

// ---- saving ----

bool CDlgDataXml::SaveDocument()
{
    // The checks stop at the first failure, so the user gets one message at a time. They come
    // before the two steps below, which change the document itself.
    if (!CheckTable() || !CheckControlData() || !CheckDisplaySettings())
        return false;
    // An identifier refused earlier that the checks now pass is taken as a
    // rename: every reference follows it.
    AcceptHeldNickNames(m_soap, GetTable(), &m_pForm->m_MainTable.m_Meta);
    NormalizeConstraintMarkers();
    CDataXmlContext* context = GetDataXmlContext();
    // Without an import in this run the document keeps the connection the
    // host opened it with.
    if (!m_strConnectionName.IsEmpty())
        context->m_strConnectionName = m_strConnectionName;
    std::string text = GetDataXml()->Save();
    if (text.empty()) {
        SystemMessageBox(this, LoadResString(IDS_WRITE_XML_FAILED), MB_ICONINFORMATION);
        return false;
    }
    const int result = SaveThroughHost(
        this, context->m_pfnSave != nullptr, text, ReadsBackAs(SavedKind::TableMetadata), [&](CString& error) {
            return context->m_pfnSave(this, context->m_pHostContext, context->m_pHostValue,
                                      context->m_strConnectionName, text, error);
        });
    // Only a positive result counts as saved; zero and negative ones leave the change mark in the
    // caption.
    if (result <= 0)
        return false;
    m_bSaved = true;
    return true;
}

void CDlgDataXml::OnSave()
{
    if (SaveDocument())
        CDataCacheDialog::OnOK();
}

void CDlgDataXml::OnApply()
{
    if (!SaveDocument())
        return;
    // The dialog stays open, so the signs of a change are taken back by hand: the button is
    // disabled and the star at the end of the caption goes. HasPendingChanges reads that star, so
    // leaving it would make closing ask again.
    if (CWnd* apply = GetDlgItem(IDC_DATAXML_APPLY))
        apply->EnableWindow(FALSE);
    CString caption = GetWindowText();
    if (caption.Right(1) == L"*")
        SetWindowText(caption.Left(caption.GetLength() - 1));
}

// The caption is the record of unsaved changes: a trailing star means there are some. Code that
// sets the caption must keep the star, or Close ends the dialog without asking.
bool CDlgDataXml::HasPendingChanges() const
{
    const CString caption = GetWindowText();
    return !caption.IsEmpty() && caption.Right(1) == L"*";
}

// Both ways of closing end here. The close box does not move the focus as a click on a button
// does, so the general page is given it, with m_bQuiet set, to end an edit in progress before
// pending changes are looked at.
void CDlgDataXml::Close(bool closeBox)
{
    const bool pageExists = m_pageGeneral.GetSafeHwnd() != nullptr;
    if (closeBox && pageExists) {
        m_pageGeneral.m_bQuiet = true;
        m_pageGeneral.SetFocus();
    }
    if (HasPendingChanges()) {
        if (closeBox && pageExists)
            m_pageGeneral.m_nUpdating = 1;
        // The caption less its "修改 " or "新建 " and its "*".
        const CString caption = GetWindowText();
        // For the caption "修改 Orders*", 10 characters long, Mid(3, 6) gives Orders. A caption of 4
        // characters or fewer gives an empty name.
        const CString name = caption.GetLength() > 4 ? caption.Mid(3, caption.GetLength() - 4) : CString();
        CString question;
        question.Format(LoadResString(IDS_ASK_SAVE_CHANGES_OF), name);
        const int answer = SystemMessageBox(this, question, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL || (answer == IDYES && !SaveDocument())) {
            // The user stays: what is typed next counts, and is checked.
            if (pageExists)
                m_pageGeneral.ResumeEditing();
            return;
        }
    }
    if (pageExists)
        m_pageGeneral.m_nUpdating = 1;
    EndDialog(IDCANCEL);
}

void CDlgDataXml::OnCancelButton()
{
    Close(false);
}

void CDlgDataXml::OnClose()
{
    Close(true);
}

// Leaves for the source view. The dialog ends with IDCANCEL, so m_bViewSource is what tells this
// from an ordinary cancel, and m_strXml holds the text to show. The host is not asked to save
// here, yet the same checks as for saving must pass first.
void CDlgDataXml::OnViewSource()
{
    if (!CheckTable() || !CheckControlData() || !CheckDisplaySettings())
        return;
    m_strXml = GetDataXml()->Save();
    m_bViewSource = true;
    EndDialog(IDCANCEL);
}

void CDlgDataXml::OnHelp()
{
    OpenHelpTopic(L"qvd_Orvex");
}

void CDlgDataXml::OnNameFieldHelp()
{
    OpenHelpTopic(L"qvd_NameField");
}

// ---- table name and name field ----

void CDlgDataXml::OnTableNameChanged()
{
    m_strTableName = m_editTableName.GetWindowText();
    if (_ov__Table* table = GetTable())
        table->TableName = m_strTableName.str();
    // Filling the list sets the name without a change of the user's; any
    // other change counts, also after "应用" in a new document whose list
    // was never filled.
    if (m_bListFilled || m_listFields.GetItemCount() > 0)
        MarkChanged();
}

void CDlgDataXml::OnNameFieldChanged()
{
    const int selected = m_comboNameField.GetCurSel();
    _ov__Table* table = GetTable();
    if (selected < 0 || !table)
        return;
    // Entry i + 1 is field i: the choice takes the field's identifier as it
    // is now, also after the identifier was edited. The entry after the
    // fields is the identifier stored, which names no field: it stays.
    CString nickName;
    // With three fields, entry 2 takes the identifier of field 1, entry 4 the stored text, and
    // entry 0 leaves nickName empty, which clears the name field.
    if (selected > FieldCount())
        nickName = m_comboNameField.GetItemDataText(selected);
    else if (const _ov__Field* field = selected > 0 ? FieldAt(selected - 1) : nullptr)
        nickName = NamingNickName(*field);
    ChooseNameField(m_soap, *table, nickName);
    // Picking the blank entry counts as leaving the name field empty, so later refills do not look
    // for a likely field.
    m_bNameFieldLeftEmpty = nickName.IsEmpty();
    MarkChanged();
}

// ---- the field list ----

void CDlgDataXml::OnFieldListClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
    const int row = click->iItem;
    if (row < 0 || row >= m_listFields.GetItemCount()) {
        SelectRow(m_nCurrentRow);
        return;
    }
    if (!CheckCurrentField(m_nCurrentRow, true))
        return;
    if (row == m_nCurrentRow)
        return;
    SelectRow(row);
    ShowCurrentField();
    UpdateMoveButtons();
}

// Works out the row an arrow key leads to: from row 2, Up gives 1 and Down gives 3. A target off
// either end selects the current row again. Other keys leave the target at the selected row.
void CDlgDataXml::OnFieldListKeyDown(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(header);
    int target = m_listFields.GetNextItem(-1, LVNI_SELECTED);
    if (key->wVKey == VK_UP)
        --target;
    else if (key->wVKey == VK_DOWN)
        ++target;
    if (target < 0 || target >= m_listFields.GetItemCount()) {
        SelectRow(m_nCurrentRow);
        return;
    }
    if (!CheckCurrentField(m_nCurrentRow, true) || target == m_nCurrentRow)
        return;
    SelectRow(target);
    ShowCurrentField();
    UpdateMoveButtons();
}

// The list asks in stages: the first answer requests a call for each row, and the row's answer a
// call for each column. The mask test lets the column calls through as well, since their stage
// value contains the bits of CDDS_ITEMPREPAINT, so both columns get the same colours.
void CDlgDataXml::OnFieldListCustomDraw(NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    const DWORD stage = draw->nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if ((stage & CDDS_ITEMPREPAINT) != CDDS_ITEMPREPAINT) {
        *result = CDRF_DODEFAULT;
        return;
    }
    // The selected row keeps its colours also while the list has no focus.
    const int selected = m_listFields.GetNextItem(-1, LVNI_SELECTED);
    const bool isSelected = static_cast<int>(draw->nmcd.dwItemSpec) == selected;
    draw->clrText = isSelected ? kSelectedText : RGB(0, 0, 0);
    draw->clrTextBk = isSelected ? kSelectedBack : RGB(255, 255, 255);
    *result = CDRF_NOTIFYSUBITEMDRAW | CDRF_NEWFONT;
}

// ---- tabs ----

void CDlgDataXml::OnTabChanging(NMHDR* /*header*/, LRESULT* result)
{
    // The control still reports the old tab at this point; when OnTabChanged runs it reports the
    // new one, so the old must be kept here.
    m_nLeavingTab = m_tabFields.GetCurSel();
    // An edit of the tab that had the focus runs its own check first.
    if (m_nLeavingTab == TabGeneral && m_pageGeneral.GetSafeHwnd())
        m_pageGeneral.SetFocus();
    *result = 0;
}

void CDlgDataXml::OnTabChanged(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    // The new tab is already selected here, so a failed check relies on CheckCurrentField having
    // gone back to the general tab through PointAtField.
    if (m_nLeavingTab == TabGeneral && !CheckCurrentField(m_nCurrentRow, false))
        return;
    const int tab = m_tabFields.GetCurSel();
    ShowPage(tab);
    if (tab < TabGeneral || tab > TabAdvanced)
        return;
    if (m_nCurrentRow >= 0)
        ShowCurrentField();
}

// ---- adding, removing and moving fields ----

void CDlgDataXml::OnAddField()
{
    _ov__Table* table = GetTable();
    if (!m_soap || !m_pRoot || !table)
        return;
    const int row = AddField(m_soap, *table, m_pForm->m_MainTable.m_Meta.m_vecFields, LoadResString(IDS_FIELD).str());
    InsertRow(row, *FieldAt(row));
    SelectRow(row);
    m_btnRemove.EnableWindow(TRUE);
    UpdateMoveButtons();
    if (!m_tabFields.IsWindowEnabled())
        m_tabFields.EnableWindow(TRUE);
    SelectTab(TabGeneral);
    ShowCurrentField();
    RefreshNameFieldList();
    MarkChanged();
}

// Finds a valid current row after the list was refilled. When row 4 of five was removed, the count
// is 4 and the row becomes 3; a -1 left by an empty list becomes 0. With no rows the current field
// is cleared in the model and context too, so that they do not go on naming a removed field.
void CDlgDataXml::AfterFieldListRebuilt()
{
    if (m_listFields.GetItemCount() == 0) {
        m_nCurrentRow = -1;
        SetCurrentField(-1);
        // With no field the tabs are those of no field, not of the last one.
        EnsureTabsFor(DevicesForm::ControlText);
        SelectTab(TabGeneral);
        m_pageGeneral.ClearControls();
        m_btnRemove.EnableWindow(FALSE);
        m_btnMoveUp.EnableWindow(FALSE);
        m_btnMoveDown.EnableWindow(FALSE);
        m_tabFields.EnableWindow(FALSE);
        return;
    }
    if (m_nCurrentRow < 0)
        m_nCurrentRow = 0;
    if (m_nCurrentRow >= m_listFields.GetItemCount())
        m_nCurrentRow = m_listFields.GetItemCount() - 1;
    SelectRow(m_nCurrentRow);
    SelectTab(TabGeneral);
    ShowCurrentField();
    m_btnRemove.EnableWindow(TRUE);
    UpdateMoveButtons();
}

void CDlgDataXml::OnRemoveField()
{
    _ov__Table* table = GetTable();
    if (m_nCurrentRow < 0 || m_nCurrentRow >= m_listFields.GetItemCount() || !m_soap || !table || table->Field.empty())
        return;
    if (SystemMessageBox(this, LoadResString(IDS_CONFIRM_DELETE_FIELD), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // The advanced page is told while the field is still in the document, because its name is read
    // from the element that RemoveField takes out.
    if (_ov__Field* field = FieldAt(m_nCurrentRow); field && m_pageAdvanced.GetSafeHwnd())
        m_pageAdvanced.RenameFieldEntry(field->FieldName, std::wstring(), true);
    RemoveField(m_soap, *table, m_pForm->m_MainTable.m_Meta.m_vecFields, static_cast<size_t>(m_nCurrentRow));
    FillFieldList(false);
    AfterFieldListRebuilt();
    RefreshNameFieldList();
    MarkChanged();
}

void CDlgDataXml::OnMoveUp()
{
    MoveCurrentField(-1);
}

void CDlgDataXml::OnMoveDown()
{
    MoveCurrentField(1);
}

// Moves the current field by step, -1 for up and 1 for down; a negative result from MoveField ends
// the call with nothing marked as changed. The pages still edit the same field, so SetCurrentField
// records its new row and no page is loaded again.
void CDlgDataXml::MoveCurrentField(int step)
{
    _ov__Table* table = GetTable();
    if (!table)
        return;
    const int from = m_nCurrentRow;
    const int row = MoveField(m_soap, *table, m_pForm->m_MainTable.m_Meta.m_vecFields, from, step);
    if (row < 0)
        return;
    ShowRow(from);
    ShowRow(row);
    SelectRow(row);
    SetCurrentField(row);
    UpdateMoveButtons();
    // The combo's entries follow the fields' new order.
    RefreshNameFieldList();
    MarkChanged();
}

// ---- import and settings ----

bool CDlgDataXml::RunTableImport(CString& connection, CString& table)
{
    CDlgTableViewImport dialog(this);
    dialog.SetForm(m_pForm);
    if (dialog.DoModal() != IDOK)
        return false;
    connection = dialog.GetConnectionName();
    table = dialog.GetTableName();
    return true;
}

bool CDlgDataXml::RunQuerySettings(DevicesForm::CDevicesForm& form)
{
    CDlgDataXmlSearch dialog(this, &form);
    return DoModalInRun(dialog) == IDOK;
}

bool CDlgDataXml::RunOtherSettings()
{
    CDlgDataXmlOthSet dialog(this);
    dialog.SetDocument(m_soap, m_pRoot, GetTable());
    return DoModalInRun(dialog) == IDOK;
}

// Fills m_hostFields through the host's callback. Without a callback the same failure message
// appears with an empty error text, while an empty connection or table name returns false in
// silence.
bool CDlgDataXml::FetchTableFields(const CString& connection, const CString& table)
{
    if (connection.IsEmpty() || table.IsEmpty())
        return false;
    CDataXmlContext* context = GetDataXmlContext();
    CString error;
    if (m_pfnGetTableFields && m_pfnGetTableFields(context->m_pHostContext, connection, table, m_hostFields, error)) {
        // The import's column list, from the same call, has told the user
        // which columns held characters XML cannot hold: told once.
        FitHostRecordsForXml(m_hostFields);
        return true;
    }
    CString message;
    message.Format(LoadResString(IDS_GET_TABLE_FIELDS_FAILED), table, error);
    SystemMessageBox(this, message, MB_ICONERROR);
    return false;
}

void CDlgDataXml::OnImport()
{
    CString connection;
    CString tableName;
    if (!RunTableImport(connection, tableName))
        return;
    m_editTableName.SetWindowText(tableName);
    m_hostFields.RemoveAll();
    if (FetchTableFields(connection, tableName)) {
        // The connection is kept in both places: the context has it at once, and
        // m_strConnectionName makes SaveDocument set it again before saving. A failed fetch keeps
        // the earlier one.
        m_strConnectionName = connection;
        GetDataXmlContext()->m_strConnectionName = connection;
        if (_ov__Table* table = GetTable())
            table->TableName = tableName.str();
    }
    // The import has already changed the document and the form model: the
    // list follows them whatever the host answered, so that row i stays on
    // field i.
    m_nCurrentRow = 0;
    FillFieldList(false);
    AfterFieldListRebuilt();
    MarkChanged();
}

void CDlgDataXml::OnQuerySettings()
{
    if (m_listFields.GetItemCount() == 0) {
        SystemMessageBox(this, LoadResString(IDS_IMPORT_OR_ADD_FIELDS_FIRST), MB_ICONWARNING);
        return;
    }
    // The settings dialog edits a copy, so a cancel leaves the form model as it was; OK copies the
    // whole of it back.
    DevicesForm::CDevicesForm copy;
    copy.Copy(*m_pForm);
    if (!RunQuerySettings(copy))
        return;
    MarkChanged();
    m_pForm->Copy(copy);
}

void CDlgDataXml::OnOtherSettings()
{
    if (RunOtherSettings())
        MarkChanged();
}

BOOL CDlgDataXml::PreTranslateMessage(MSG* msg)
{
    // No context menu on the table name.
    if (msg->message == WM_RBUTTONDOWN && msg->hwnd && msg->hwnd == m_editTableName.GetSafeHwnd())
        return TRUE;
    // Enter does nothing, also where it would press "确定" as the default
    // button; a focused button still takes it.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && !IsOwnButton(msg->hwnd))
        return TRUE;
    return CDataCacheDialog::PreTranslateMessage(msg);
}

// True only for the buttons listed, so with the focus in an edit, the combo or the list, Enter is
// swallowed by PreTranslateMessage. A new button has to be added here for Enter to press it.
bool CDlgDataXml::IsOwnButton(HWND window) const
{
    if (!window)
        return false;
    for (int id :
         {IDC_DATAXML_IMPORT, IDC_DATAXML_QUERY_SETTINGS, IDC_DATAXML_OTHER_SETTINGS, IDC_DATAXML_ADD,
          IDC_DATAXML_REMOVE, IDC_DATAXML_MOVE_UP, IDC_DATAXML_MOVE_DOWN, IDC_DATAXML_VIEW_SOURCE, IDC_DATAXML_HELP,
          IDC_DATAXML_OK, IDC_DATAXML_CANCEL, IDC_DATAXML_APPLY, IDC_DATAXML_NAME_FIELD_HELP}) {
        const CWnd* button = GetDlgItem(id);
        if (button && button->GetSafeHwnd() == window)
            return true;
    }
    return false;
}
