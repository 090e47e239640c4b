/*
 * Shows on which pages the current field appears and how it is laid out, and writes the user's
 * choices straight into that field. UpdateControls loads members and controls from the field and
 * keeps the page boxes with their source text in m_shownPageKinds, which WritePageKinds later
 * compares against to decide what text to store. A column count is stored in two steps:
 * OnSpinDelta notes that the spin was used, and only then does OnColumnsChanged accept a number.
 * The two settings buttons each run a dialog and copy its edited form back over this one.
 */
#include "designers/metadata/DlgDataXmlDisplay.h"

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DisplayEdits.h"
#include "designers/metadata/DlgDataDisplay.h"
#include "designers/metadata/DlgDataDisplayDetail.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using DevicesForm::CFieldItem;

namespace {

enum : int {
    IDC_DETAIL = 2013,
    IDC_DETAIL_SETTINGS = 2012,
    IDC_WHOLE_ROW = 2018,
    IDC_BY_COLUMNS = 2019,
    IDC_SPIN = 2020,
    IDC_INSERT = 2035,
    IDC_UPDATE = 2036,
    IDC_LIST = 2037,
    IDC_COLUMNS = 3038,
    IDC_SELECT_ALL = 5004,
    IDC_SELECT_NONE = 5005,
    IDC_ALL_BUT_LIST = 5006,
    IDC_LIST_SETTINGS = 5007,
};

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const wchar_t* const kDisplayNote = L"设置数据的显示风格、样式、链接子窗口等";

// UDS_AUTOBUDDY makes the spin drive the control listed just before it, so the column box has to
// stay directly ahead of it. WS_GROUP on the first radio button and on the list-page frame bounds
// the radio group, whose order gives m_nLayout its values 0 and 1.
const DialogTemplate kTemplate{
    IDD_DATA_XML_DISPLAY,
    L"",
    323,
    228,
    DialogKind::Child,
    {
        {ControlClass::Static, IDC_STATIC, L"显示页面:", {10, 12, 40, 8}},
        {ControlClass::Button, IDC_SELECT_ALL, L"全选", {54, 9, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_SELECT_NONE, L"全不选", {98, 9, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_ALL_BUT_LIST, L"除列表页面", {142, 9, 56, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_INSERT, L"新增页面", {54, 30, 56, 10}, kCheck},
        {ControlClass::Button, IDC_UPDATE, L"修改页面", {114, 30, 56, 10}, kCheck},
        {ControlClass::Button, IDC_LIST, L"列表页面", {174, 30, 56, 10}, kCheck},
        {ControlClass::Button, IDC_DETAIL, L"详情页面", {234, 30, 56, 10}, kCheck},
        {ControlClass::Button, IDC_STATIC, L"布局", {8, 50, 307, 46}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"占位方式:", {16, 66, 40, 8}},
        {ControlClass::Button,
         IDC_BY_COLUMNS,
         L"按指定列数显示",
         {60, 65, 74, 10},
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {ControlClass::Edit, IDC_COLUMNS, L"1", {138, 63, 30, 14}, WS_BORDER | ES_READONLY | ES_NUMBER},
        {ControlClass::UpDown,
         IDC_SPIN,
         L"",
         {168, 63, 10, 14},
         UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
        {ControlClass::Static, IDC_STATIC, L"列", {172, 66, 10, 8}},
        {ControlClass::Button, IDC_WHOLE_ROW, L"整行显示", {60, 80, 74, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::Button, IDC_STATIC, L"列表页面显示", {8, 104, 307, 40}, BS_GROUPBOX | WS_GROUP},
        {ControlClass::Static, IDC_STATIC, kDisplayNote, {16, 120, 200, 8}},
        {ControlClass::Button, IDC_LIST_SETTINGS, L"设置...", {255, 117, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"详情页面显示", {8, 152, 307, 40}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, kDisplayNote, {16, 168, 200, 8}},
        {ControlClass::Button, IDC_DETAIL_SETTINGS, L"设置...", {255, 165, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataXmlDisplay, CDataCacheDialog)
ON_BN_CLICKED(IDC_SELECT_ALL, &CDlgDataXmlDisplay::OnSelectAll)
ON_BN_CLICKED(IDC_SELECT_NONE, &CDlgDataXmlDisplay::OnSelectNone)
ON_BN_CLICKED(IDC_ALL_BUT_LIST, &CDlgDataXmlDisplay::OnAllButList)
ON_BN_CLICKED(IDC_INSERT, &CDlgDataXmlDisplay::OnPageKindClicked)
ON_BN_CLICKED(IDC_UPDATE, &CDlgDataXmlDisplay::OnPageKindClicked)
ON_BN_CLICKED(IDC_LIST, &CDlgDataXmlDisplay::OnPageKindClicked)
ON_BN_CLICKED(IDC_DETAIL, &CDlgDataXmlDisplay::OnPageKindClicked)
ON_BN_CLICKED(IDC_WHOLE_ROW, &CDlgDataXmlDisplay::OnWholeRow)
ON_BN_CLICKED(IDC_BY_COLUMNS, &CDlgDataXmlDisplay::OnByColumns)
ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, &CDlgDataXmlDisplay::OnSpinDelta)
ON_EN_CHANGE(IDC_COLUMNS, &CDlgDataXmlDisplay::OnColumnsChanged)
ON_BN_CLICKED(IDC_LIST_SETTINGS, &CDlgDataXmlDisplay::OnListDisplay)
ON_BN_CLICKED(IDC_DETAIL_SETTINGS, &CDlgDataXmlDisplay::OnDetailDisplay)
END_MESSAGE_MAP()

CDlgDataXmlDisplay::CDlgDataXmlDisplay(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_DATA_XML_DISPLAY.value, nullptr, form)
{
}

CDlgDataXmlDisplay::~CDlgDataXmlDisplay() = default;

void CDlgDataXmlDisplay::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SPIN, m_spinColumns);
    DDX_Check(dx, IDC_INSERT, m_bInsert);
    DDX_Check(dx, IDC_UPDATE, m_bUpdate);
    DDX_Check(dx, IDC_LIST, m_bList);
    DDX_Check(dx, IDC_DETAIL, m_bDetail);
    DDX_Radio(dx, IDC_BY_COLUMNS, m_nLayout);
    DDX_Text(dx, IDC_COLUMNS, m_nColumns);
}

BOOL CDlgDataXmlDisplay::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // DoDataExchange has to attach the spin before its range can be set. With this range the
    // arrows give 1 to 4 columns.
    m_spinColumns.SetRange(1, 4);
    EnableTabTexture(this);
    return TRUE;
}

CFieldItem* CDlgDataXmlDisplay::CurrentField() const
{
    return m_pForm->m_MainTable.m_Meta.GetCurrentField();
}

void CDlgDataXmlDisplay::UpdateControls()
{
    const CFieldItem* field = CurrentField();
    if (!field || !GetSafeHwnd())
        return;
    // A page counts as shown when its name occurs anywhere in the text, whatever the order. Each
    // result is 0 or 1, like the value of a check box, which lets WritePageKinds compare them
    // directly.
    m_bInsert = field->DefaultShow.Find(L"Insert") >= 0;
    m_bUpdate = field->DefaultShow.Find(L"Update") >= 0;
    m_bList = field->DefaultShow.Find(L"List") >= 0;
    m_bDetail = field->DefaultShow.Find(L"Detail") >= 0;
    m_shownPageKinds = {m_bInsert, m_bUpdate, m_bList, m_bDetail, field->DefaultShow};
    m_nColumns = field->UnitNum;
    m_nLayout = field->Layout;
    EnableColumns(field->Layout == 0);
    EnableDisplayButtons();
    // This fills the column box too; OnColumnsChanged ignores the change while m_bSpinUsed is
    // false.
    UpdateData(FALSE);
    GetDlgItem(IDC_BY_COLUMNS)->EnableWindow(TRUE);
    if (!TakesWholeRow(field->ControlType))
        return;
    // These control types fill the row whatever the field says. Only the display changes here:
    // Layout and UnitNum keep their values, and OnWholeRow leaves such a field alone too.
    CheckDlgButton(IDC_WHOLE_ROW, BST_CHECKED);
    CheckDlgButton(IDC_BY_COLUMNS, BST_UNCHECKED);
    SetDlgItemText(IDC_COLUMNS, L"1");
    GetDlgItem(IDC_BY_COLUMNS)->EnableWindow(FALSE);
    EnableColumns(false);
}

void CDlgDataXmlDisplay::EnableColumns(bool enable)
{
    m_spinColumns.EnableWindow(enable);
    GetDlgItem(IDC_COLUMNS)->EnableWindow(enable);
}

void CDlgDataXmlDisplay::EnableDisplayButtons()
{
    GetDlgItem(IDC_LIST_SETTINGS)->EnableWindow(m_bList);
    GetDlgItem(IDC_DETAIL_SETTINGS)->EnableWindow(m_bDetail);
}

// Works from the four members, not from the boxes, so they must match before the call. When they
// equal the state last loaded, the field gets its original text back; otherwise PageKindsText
// builds a new one. For a field that named Insert and List, ticking the update page stores a built
// text, and unticking it restores the first text exactly.
void CDlgDataXmlDisplay::WritePageKinds()
{
    // The pages ticked as shown are the pages as the field named them.
    const ShownPageKinds& shown = m_shownPageKinds;
    const bool asShown =
        m_bInsert == shown.insert && m_bUpdate == shown.update && m_bList == shown.list && m_bDetail == shown.detail;
    if (CFieldItem* field = CurrentField())
        field->DefaultShow = asShown ? shown.text : PageKindsText(m_bInsert, m_bUpdate, m_bList, m_bDetail);
    EnableDisplayButtons();
}

void CDlgDataXmlDisplay::SetAllPageKinds(bool insert, bool update, bool list, bool detail)
{
    MarkModified(TRUE, TRUE);
    m_bInsert = insert;
    m_bUpdate = update;
    m_bList = list;
    m_bDetail = detail;
    WritePageKinds();
    UpdateData(FALSE);
}

void CDlgDataXmlDisplay::OnSelectAll()
{
    SetAllPageKinds(true, true, true, true);
}

void CDlgDataXmlDisplay::OnSelectNone()
{
    SetAllPageKinds(false, false, false, false);
}

void CDlgDataXmlDisplay::OnAllButList()
{
    SetAllPageKinds(true, true, false, true);
}

void CDlgDataXmlDisplay::OnPageKindClicked()
{
    MarkModified(TRUE, TRUE);
    WritePageKinds();
}

void CDlgDataXmlDisplay::OnWholeRow()
{
    MarkModified(TRUE, TRUE);
    CFieldItem* field = CurrentField();
    if (!field || TakesWholeRow(field->ControlType))
        return;
    field->Layout = 1;
    EnableColumns(false);
    // Only the box shows 1. UnitNum stays as it is, so a UnitNum of 3 comes back when OnByColumns
    // runs.
    SetDlgItemText(IDC_COLUMNS, L"1");
}

void CDlgDataXmlDisplay::OnByColumns()
{
    MarkModified(TRUE, TRUE);
    CFieldItem* field = CurrentField();
    if (!field)
        return;
    field->Layout = 0;
    m_nColumns = field->UnitNum;
    UpdateData(FALSE);
    EnableColumns(true);
}

// This notice comes before the position changes, and a result of 0 lets the change go ahead. The
// column box then gets its new number, which reaches OnColumnsChanged with the flag set.
void CDlgDataXmlDisplay::OnSpinDelta(NMHDR* /*header*/, LRESULT* result)
{
    MarkModified(TRUE, TRUE);
    m_bSpinUsed = true;
    *result = 0;
}

void CDlgDataXmlDisplay::OnColumnsChanged()
{
    // Text set by code changes the box as well and must not be stored. Without this test the 1
    // shown for a whole row would lead to a write of UnitNum.
    if (!m_bSpinUsed)
        return;
    MarkModified(TRUE, TRUE);
    if (CFieldItem* field = CurrentField())
        field->UnitNum = m_nColumns;
    m_bSpinUsed = false;
}

template <class Dialog> void CDlgDataXmlDisplay::RunDisplaySettings()
{
    Dialog dialog(this, m_pForm);
    if (DoModalInRun(dialog) != IDOK)
        return;
    MarkModified(TRUE, TRUE);
    // The whole form is replaced, not just the current field. Each handler asks CurrentField anew,
    // so no field pointer is kept across this.
    m_pForm->Copy(*dialog.GetEditedForm());
    UpdateData(FALSE);
}

void CDlgDataXmlDisplay::OnListDisplay()
{
    RunDisplaySettings<CDlgDataDisplay>();
}

void CDlgDataXmlDisplay::OnDetailDisplay()
{
    RunDisplaySettings<CDlgDataDisplayDetail>();
}
