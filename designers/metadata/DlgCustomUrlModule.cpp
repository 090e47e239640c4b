/*
 * Edits the linked form, its page type and the first form parameter directly in the setting behind
 * m_pSetting. OnInitDialog builds the page type list and the grid, and LoadSettings then fills
 * them, so the window must exist and the setting be assigned before loading. The form comes from
 * the host's picker and the parameter value from the expression editor; the parameter name is
 * typed in the grid. Handlers do nothing until a setting is assigned.
 */
#include "designers/metadata/DlgCustomUrlModule.h"

#include "designers/metadata/CustomUrlEdits.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using DevicesForm::NamedValue;

namespace {

enum : int {
    IDC_PAGE_TYPE = 2000,
    IDC_ADD = 2007,
    IDC_REMOVE = 2173,
    IDC_GRID_PLACE = 2177,
    IDC_PICK_FORM = 5086,
    IDC_FORM_NAME = 5087,
};
enum : long { ColumnNumber = 0, ColumnName = 1, ColumnValue = 2 };

const DialogTemplate kTemplate{
    DialogId(CDlgCustomUrlModule::IDD),
    L"",
    330,
    170,
    DialogKind::Child,
    {
        {ControlClass::Button, IDC_STATIC, L"跨设备表单及参数", {4, 2, 322, 164}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"表单文件：", {12, 18, 44, 8}},
        {ControlClass::Edit, IDC_FORM_NAME, L"", {58, 16, 200, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_PICK_FORM, L"选择...", {262, 16, 50, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"页面类型：", {12, 38, 44, 8}},
        {ControlClass::ComboBox, IDC_PAGE_TYPE, L"", {58, 36, 120, 100}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_ADD, L"+", {262, 36, 24, 14}, WS_HIDDEN},
        {ControlClass::Button, IDC_REMOVE, L"-", {288, 36, 24, 14}, WS_HIDDEN},
        {ControlClass::Static, IDC_GRID_PLACE, L"", {12, 56, 310, 104}},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

// The position in this list is what IndexOfPageType and PageTypeOfIndex convert from and to, so
// the order must agree with them. The combo box has no sort style and keeps it.
const wchar_t* const kPageTypeCaptions[] = {L"列表页面", L"新增页面", L"修改页面", L"详情页面"};

} // namespace

BEGIN_MESSAGE_MAP(CDlgCustomUrlModule, CDialogEx)
ON_BN_CLICKED(IDC_PICK_FORM, &CDlgCustomUrlModule::OnPickForm)
ON_CBN_SELCHANGE(IDC_PAGE_TYPE, &CDlgCustomUrlModule::OnPageTypeChanged)
ON_GRID_EVENT(CDlgCustomUrlModule::IDC_GRID, &CDlgCustomUrlModule::OnGridEvent)
END_MESSAGE_MAP()

CDlgCustomUrlModule::CDlgCustomUrlModule() : CDialogEx(DialogId(IDD))
{
    // A default for owners that are part of the module designer; the custom-link dialog replaces
    // it in its full mode before loading.
    const CModuleObject* module = GetModuleObject();
    SetHostCallbacks(DevicesForm::HostProcAs<PickObjectProc>(module->m_pfnPickObject), module->m_pHostContext);
}

CDlgCustomUrlModule::~CDlgCustomUrlModule() = default;

void CDlgCustomUrlModule::SetHostCallbacks(PickObjectProc pick, HostContext context)
{
    m_pfnPick = pick;
    m_pHostContext = context;
}

void CDlgCustomUrlModule::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_TYPE, m_comboPageType);
}

BOOL CDlgCustomUrlModule::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    for (const wchar_t* caption : kPageTypeCaptions)
        m_comboPageType.AddString(caption);
    // Gives LoadSettings a valid current selection to pass to IndexOfPageType.
    m_comboPageType.SetCurSel(0);

    // The grid takes the place of the static control but gets the id IDC_GRID, the one the message
    // map listens to for grid events.
    CreateLinkGrid(*this, m_grid, IDC_GRID_PLACE, IDC_GRID, {{L"序号", 60}, {L"名称", 200}, {L"值", 200}});
    // Row 0 is the heading and row 1 the single parameter, whose number cell is fixed.
    m_grid.SetRowCount(2);
    m_grid.SetCellText(1, ColumnNumber, L"1");
    m_grid.SetCellFlags(1, ColumnNumber, m_grid.GetCellFlags(1, ColumnNumber) | GRID_CELL_READONLY);
    return TRUE;
}

void CDlgCustomUrlModule::LoadSettings()
{
    if (!m_pSetting || !GetSafeHwnd())
        return;
    SetDlgItemText(IDC_FORM_NAME, m_pSetting->m_strFormTitle);
    // Loading only displays: the stored page type changes when the user selects one, not here.
    m_comboPageType.SetCurSel(IndexOfPageType(m_pSetting->m_strStyle, m_comboPageType.GetCurSel()));
    const bool hasParameter = !m_pSetting->m_vecFormParams.empty();
    m_grid.SetCellText(1, ColumnName, hasParameter ? m_pSetting->m_vecFormParams.front().Name : CString());
    m_grid.SetCellText(1, ColumnValue, hasParameter ? m_pSetting->m_vecFormParams.front().Value : CString());
    m_grid.PrepareButtonCell(1, ColumnValue);
    // The value is set through the expression editor behind the cell's button.
    m_grid.SetCellButton(1, ColumnValue, L"...", 25, 2);
    // Typing is blocked, so a value can arrive only through the button, and OnGridEvent has just
    // the name to store when an edit ends.
    m_grid.SetCellFlags(1, ColumnValue, m_grid.GetCellFlags(1, ColumnValue) | GRID_CELL_READONLY);
}

NamedValue& CDlgCustomUrlModule::FirstParameter()
{
    // An empty list gets its first entry only when a grid event needs one. With three parameters
    // the first is edited and the other two stay as they are. The caller must have checked
    // m_pSetting.
    if (m_pSetting->m_vecFormParams.empty())
        m_pSetting->m_vecFormParams.emplace_back();
    return m_pSetting->m_vecFormParams.front();
}

void CDlgCustomUrlModule::OnPickForm()
{
    if (!m_pfnPick || !m_pHostContext || !m_pSetting)
        return;
    // The picker fills local strings, so a cancelled pick leaves the setting alone. File and title
    // are then replaced together, which keeps the displayed title matched to the linked form.
    CString id, name, extra;
    if (!m_pfnPick(this, m_pHostContext, 16, m_pSetting->m_strFormFile, id, name, extra))
        return;
    m_pSetting->m_strFormFile = id;
    m_pSetting->m_strFormTitle = name;
    SetDlgItemText(IDC_FORM_NAME, name);
}

void CDlgCustomUrlModule::OnPageTypeChanged()
{
    if (m_pSetting)
        m_pSetting->m_strStyle = PageTypeOfIndex(m_comboPageType.GetCurSel());
}

void CDlgCustomUrlModule::OnGridEvent(long kind, long row, long column)
{
    if (!m_pSetting || row != 1)
        return;
    if (kind == GRID_EVENT_EDIT_ENDED) {
        NamedValue& parameter = FirstParameter();
        if (column == ColumnName)
            parameter.Name = m_grid.GetCellText(row, column);
        return;
    }
    if (kind != GRID_EVENT_BUTTON_PRESSED)
        return;
    // This reference is held while the editor runs, so nothing may add or remove entries of
    // m_vecFormParams in the meantime.
    NamedValue& parameter = FirstParameter();
    if (column != ColumnValue || !m_grid.GetCellButtonState(row, column))
        return;
    // Released before the editor opens, so the button does not stay pressed while the editor is up
    // or after it is cancelled.
    m_grid.ReleaseCellButton(row, column, FALSE);
    CString expression = m_grid.GetCellText(row, column);
    // The page holds no form of its own and passes the process-wide model, unlike the address
    // page, which passes the form its owner set.
    if (!RunExpressionEditor(GetDevicesForm(), nullptr, m_nFieldTreeMode, m_nTableIndex, expression))
        return;
    // Cell and setting are updated together, and only after the editor was confirmed.
    m_grid.SetCellText(row, column, expression);
    parameter.Value = expression;
}
