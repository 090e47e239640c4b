/*
 * Shows one link setting's report options in a child page and writes user changes straight back
 * into that setting, with no separate save step. The owner gives it a setting, creates the window
 * and then calls LoadSettings, which draws the stored values before asking the host for the
 * report's current parameters. A successful answer updates the setting and redraws the grid and
 * options; a failed one leaves the stored values on show. FillGrid and UpdateOptionControls derive
 * the display from the setting, so code that changes the setting calls them afterwards. Both need
 * a setting to be present.
 */
#include "designers/metadata/DlgCustomUrlReport.h"

#include "designers/metadata/CustomUrlEdits.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using DevicesForm::NamedValue;

namespace {

// The two combo labels have ids of their own, unlike the other captions, so that
// UpdateOptionControls can show and hide them together with their combos.
enum : int {
    IDC_EXECUTE_MODE = 2000,
    IDC_SUBMIT_KIND = 2001,
    IDC_REPORT_NAME = 2004,
    IDC_SHOW_PARAMETER_AREA = 2009,
    IDC_DIRECT_QUERY = 2010,
    IDC_SHOW_TOOLBAR = 2011,
    IDC_CHECK_BEFORE_SUBMIT = 2012,
    IDC_REFRESH_AFTER_SUBMIT = 2013,
    IDC_GRID_PLACE = 2177,
    IDC_PICK_REPORT = 2212,
    IDC_SUBMIT_NOTE = 2278,
    IDC_REFRESH = 5005,
    IDC_EXECUTE_MODE_LABEL = 5089,
    IDC_SUBMIT_KIND_LABEL = 5090,
};
// The numbers are the positions of the captions passed to CreateLinkGrid in OnInitDialog; a column
// moved in one place must move in the other.
enum : long { ColumnEnabled = 0, ColumnName = 1, ColumnValue = 2, ColumnShown = 3 };

// An auto check box flips itself before its click is reported, so the click handlers read the new
// state with IsChecked.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Without CBS_SORT the items stay in the order they are added, which LoadSettings relies on when
// it selects an execute mode by position.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The display check boxes start disabled and the fill-in controls hidden; UpdateOptionControls
// opens them up according to the report in the setting.
const DialogTemplate kTemplate{
    DialogId(CDlgCustomUrlReport::IDD),
    L"",
    380,
    170,
    DialogKind::Child,
    {
        {ControlClass::Button, IDC_STATIC, L"报表及参数", {4, 2, 372, 164}, BS_GROUPBOX},
        {ControlClass::Static, IDC_STATIC, L"报表文件：", {12, 16, 44, 8}},
        {ControlClass::Edit, IDC_REPORT_NAME, L"", {58, 14, 170, 14}, WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_PICK_REPORT, L"选择...", {232, 14, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_REFRESH, L"刷新", {276, 14, 40, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_SHOW_PARAMETER_AREA, L"显示参数区域", {12, 32, 70, 10}, kCheck | WS_DISABLED},
        {ControlClass::Button,
         IDC_DIRECT_QUERY,
         L"直接使用以下参数设置值进行查询",
         {86, 32, 140, 10},
         kCheck | WS_DISABLED},
        {ControlClass::Button, IDC_SHOW_TOOLBAR, L"显示工具栏", {230, 32, 70, 10}, kCheck | WS_DISABLED},
        {ControlClass::Static, IDC_GRID_PLACE, L"", {12, 46, 356, 66}},
        {ControlClass::Static, IDC_EXECUTE_MODE_LABEL, L"执行模式：", {12, 118, 44, 8}, WS_HIDDEN},
        {ControlClass::ComboBox, IDC_EXECUTE_MODE, L"", {58, 116, 80, 60}, kCombo | WS_HIDDEN},
        {ControlClass::Static, IDC_SUBMIT_KIND_LABEL, L"提交方式：", {150, 118, 44, 8}, WS_HIDDEN},
        {ControlClass::ComboBox, IDC_SUBMIT_KIND, L"", {196, 116, 80, 60}, kCombo | WS_HIDDEN},
        {ControlClass::Button, IDC_CHECK_BEFORE_SUBMIT, L"提交前完整校验", {12, 134, 80, 10}, kCheck | WS_HIDDEN},
        {ControlClass::Button, IDC_REFRESH_AFTER_SUBMIT, L"提交后自动刷新", {100, 134, 80, 10}, kCheck | WS_HIDDEN},
        {ControlClass::Static,
         IDC_SUBMIT_NOTE,
         L"说明：可选择的提交方式与所选报表的报表类型有关系",
         {12, 150, 300, 8},
         WS_HIDDEN},
    }};
// Takes kTemplate during static initialisation, so it has to stay below it: objects in one source
// file are initialised in the order they are defined.
const DialogTemplateRegistration kRegistration(kTemplate);

// Setting a check from code raises no click, so filling the page does not run the handlers that
// write to the setting.
void CheckBox(CWnd& page, int id, bool checked)
{
    page.CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgCustomUrlReport, CDialogEx)
ON_BN_CLICKED(IDC_PICK_REPORT, &CDlgCustomUrlReport::OnPickReport)
ON_BN_CLICKED(IDC_REFRESH, &CDlgCustomUrlReport::OnRefresh)
ON_BN_CLICKED(IDC_SHOW_PARAMETER_AREA, &CDlgCustomUrlReport::OnShowParameterArea)
ON_BN_CLICKED(IDC_DIRECT_QUERY, &CDlgCustomUrlReport::OnDirectQuery)
ON_BN_CLICKED(IDC_SHOW_TOOLBAR, &CDlgCustomUrlReport::OnShowToolbar)
ON_BN_CLICKED(IDC_CHECK_BEFORE_SUBMIT, &CDlgCustomUrlReport::OnCheckBeforeSubmit)
ON_BN_CLICKED(IDC_REFRESH_AFTER_SUBMIT, &CDlgCustomUrlReport::OnRefreshAfterSubmit)
ON_CBN_SELCHANGE(IDC_EXECUTE_MODE, &CDlgCustomUrlReport::OnExecuteModeChanged)
ON_CBN_SELCHANGE(IDC_SUBMIT_KIND, &CDlgCustomUrlReport::OnSubmitKindChanged)
ON_GRID_EVENT(CDlgCustomUrlReport::IDC_GRID, &CDlgCustomUrlReport::OnGridEvent)
END_MESSAGE_MAP()

CDlgCustomUrlReport::CDlgCustomUrlReport() : CDialogEx(DialogId(IDD))
{
    // The module object is read without a null test, so it must exist before this page is
    // constructed, even when the owner replaces the callbacks afterwards.
    const CModuleObject* module = GetModuleObject();
    SetHostCallbacks(DevicesForm::HostProcAs<PickObjectProc>(module->m_pfnPickObject), module->m_pHostContext,
                     DevicesForm::HostProcAs<GetReportParametersProc>(module->m_pfnGetReportParameters));
}

CDlgCustomUrlReport::~CDlgCustomUrlReport() = default;

void CDlgCustomUrlReport::SetHostCallbacks(PickObjectProc pick, HostContext context,
                                           GetReportParametersProc reportParameters)
{
    m_pfnPick = pick;
    m_pHostContext = context;
    m_pfnReportParameters = reportParameters;
}

void CDlgCustomUrlReport::DoDataExchange(CDataExchange* dx)
{
    // Binds the combo members to their windows; until this has run they cannot be filled.
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_EXECUTE_MODE, m_comboExecuteMode);
    DDX_Control(dx, IDC_SUBMIT_KIND, m_comboSubmitKind);
}

BOOL CDlgCustomUrlReport::OnInitDialog()
{
    // The base call comes first because it runs DoDataExchange, and the combos below need their
    // windows.
    CDialogEx::OnInitDialog();
    // The item data carries the value stored in m_nReportMode, so the fill-in mode at position 0
    // stands for 1 and the normal mode at position 1 for 0.
    m_comboExecuteMode.SetItemData(m_comboExecuteMode.AddString(L"填报模式"), 1);
    m_comboExecuteMode.SetItemData(m_comboExecuteMode.AddString(L"普通模式"), 0);

    CreateLinkGrid(*this, m_grid, IDC_GRID_PLACE, IDC_GRID,
                   {{L"启用", 60}, {L"名称", 150}, {L"值", 150}, {L"参数区域显示", 150}});
    return TRUE;
}

void CDlgCustomUrlReport::LoadSettings()
{
    // Without a setting or a window the call does nothing, so the owner has to call it again once
    // both are there.
    if (!m_pSetting || !GetSafeHwnd())
        return;
    SetDlgItemText(IDC_REPORT_NAME, m_pSetting->m_strReportTitle);
    CheckBox(*this, IDC_REFRESH_AFTER_SUBMIT, m_pSetting->m_bAutoRefresh);
    CheckBox(*this, IDC_DIRECT_QUERY, m_pSetting->m_bDirectMakeReport);
    CheckBox(*this, IDC_SHOW_PARAMETER_AREA, m_pSetting->m_bShowParamPanel);
    CheckBox(*this, IDC_SHOW_TOOLBAR, m_pSetting->m_bShowToolbar);
    CheckBox(*this, IDC_CHECK_BEFORE_SUBMIT, m_pSetting->m_bSubmitVerify);
    const int mode = m_pSetting->m_nReportMode;
    // Turns the stored mode into a list position: 1 selects item 0, 0 selects item 1, and another
    // value gives -1, which leaves the combo without a selection.
    m_comboExecuteMode.SetCurSel(mode == 1 ? 0 : mode == 0 ? 1 : -1);
    FillGrid();
    // Runs after the check boxes are set, because it reads the parameter-area box to decide
    // whether the direct-query box is enabled.
    UpdateOptionControls();
    // The stored parameters are already on show at this point, so they remain if the host cannot
    // be asked or refuses.
    OnRefresh();
}

bool CDlgCustomUrlReport::FetchParameters()
{
    if (!m_pfnReportParameters || !m_pHostContext)
        return false;
    // The host answers into locals, and the setting is touched only after success, so a failed
    // call cannot leave it half updated.
    CStringArray names;
    int reportFlag = 0;
    int reportKind = 0;
    CString error;
    if (!m_pfnReportParameters(m_pHostContext, m_pSetting->m_strReportFile, names, reportFlag, reportKind, error))
        return false;
    m_pSetting->m_nWriteMode = reportFlag;
    m_pSetting->m_nReportKind = reportKind;
    m_bReportKindKnown = true;
    ApplyReportParameters(*m_pSetting, names);
    return true;
}

void CDlgCustomUrlReport::OnRefresh()
{
    // The setting is tested first because FetchParameters dereferences it without a test of its
    // own.
    if (!m_pSetting || !FetchParameters())
        return;
    FillGrid();
    UpdateOptionControls();
}

void CDlgCustomUrlReport::OnPickReport()
{
    // Picking needs the parameters callback as well as the picker, since a newly chosen report is
    // queried at once.
    if (!m_pSetting || !m_pfnPick || !m_pHostContext || !m_pfnReportParameters)
        return;
    CString id, name, extra;
    if (!m_pfnPick(this, m_pHostContext, 64, m_pSetting->m_strReportFile, id, name, extra))
        return;
    // Stored before OnRefresh, because FetchParameters sends the host the file held in the
    // setting.
    m_pSetting->m_strReportFile = id;
    m_pSetting->m_strReportTitle = name;
    SetDlgItemText(IDC_REPORT_NAME, name);
    OnRefresh();
    // OnRefresh returns early when the fetch fails; this call still enables the display check
    // boxes for the newly chosen report.
    UpdateOptionControls();
}

// Works in two levels: m_nWriteMode 1 shows the execute mode, and only when m_nReportMode is also
// 1 do the submit controls appear. With write mode 1 and report mode 0, the user sees the mode
// combo but no submit options.
void CDlgCustomUrlReport::UpdateOptionControls()
{
    const bool fillIn = m_pSetting->m_nWriteMode == 1;
    const bool submits = fillIn && m_pSetting->m_nReportMode == 1;
    for (int id : {IDC_EXECUTE_MODE_LABEL, IDC_EXECUTE_MODE})
        GetDlgItem(id)->ShowWindow(fillIn ? SW_SHOW : SW_HIDE);
    for (int id :
         {IDC_SUBMIT_KIND_LABEL, IDC_SUBMIT_KIND, IDC_CHECK_BEFORE_SUBMIT, IDC_REFRESH_AFTER_SUBMIT, IDC_SUBMIT_NOTE})
        GetDlgItem(id)->ShowWindow(submits ? SW_SHOW : SW_HIDE);
    const bool hasReport = !m_pSetting->m_strReportFile.IsEmpty();
    GetDlgItem(IDC_SHOW_PARAMETER_AREA)->EnableWindow(hasReport);
    GetDlgItem(IDC_SHOW_TOOLBAR)->EnableWindow(hasReport);
    GetDlgItem(IDC_DIRECT_QUERY)->EnableWindow(hasReport && IsChecked(IDC_SHOW_PARAMETER_AREA));

    // The report's kind is not stored: until the host has told it, every
    // method is offered and the stored one stays.
    const int reportKind = m_bReportKindKnown ? m_pSetting->m_nReportKind : kReportKindUnknown;
    m_comboSubmitKind.ResetContent();
    for (const SubmitMethod& method : SubmitMethodsOffered(reportKind))
        m_comboSubmitKind.SetItemData(m_comboSubmitKind.AddString(method.caption), method.kind);
    // The stored method is fitted before the loop below, so the loop selects the adjusted value.
    // Showing a report whose kind is known can therefore change the setting without a click.
    if (m_bReportKindKnown)
        m_pSetting->m_nSubmitType = FitSubmitMethod(m_pSetting->m_nSubmitType, reportKind);
    // Matches by item data because positions vary with the methods offered. When no item matches,
    // the combo stays unselected after ResetContent.
    for (int item = 0; item < m_comboSubmitKind.GetCount(); ++item) {
        if (static_cast<int>(m_comboSubmitKind.GetItemData(item)) == m_pSetting->m_nSubmitType)
            m_comboSubmitKind.SetCurSel(item);
    }
}

void CDlgCustomUrlReport::FillGrid()
{
    const auto& parameters = m_pSetting->m_vecReportParams;
    m_grid.ClearRows();
    // Row 0 is left to the header, so three parameters need four rows and the parameter at index 2
    // stands in row 3. OnGridEvent undoes the same shift.
    m_grid.SetRowCount(static_cast<long>(parameters.size()) + 1);
    long row = 1;
    for (const NamedValue& parameter : parameters) {
        m_grid.SetCellCheck(row, ColumnEnabled, parameter.SQLInject, TRUE);
        m_grid.SetCellText(row, ColumnName, parameter.Name);
        m_grid.SetCellText(row, ColumnValue, parameter.Value);
        m_grid.PrepareButtonCell(row, ColumnValue);
        // The value is set through the expression editor behind the cell's button.
        m_grid.SetCellButton(row, ColumnValue, L"...", 25, 2);
        m_grid.SetCellCheck(row, ColumnShown, parameter.NeedParse, TRUE);
        // The read-only bit is added to the flags the cell already has, so the others survive.
        for (long column : {ColumnName, ColumnValue})
            m_grid.SetCellFlags(row, column, m_grid.GetCellFlags(row, column) | GRID_CELL_READONLY);
        ++row;
    }
}

void CDlgCustomUrlReport::OnShowParameterArea()
{
    m_pSetting->m_bShowParamPanel = IsChecked(IDC_SHOW_PARAMETER_AREA);
    // Without the parameter area the report runs on the parameters given.
    // Each state of the area keeps the direct-query choice it held, in the
    // setting, so the area ticked and cleared again (either way round, in
    // this opening or a later one of the run) gives it back.
    bool& direct = m_pSetting->m_bDirectMakeReport;
    // The choice in force is saved before it is overwritten through the reference. Example: with
    // the area on and direct off, the first clearing saves false and turns direct on; ticking the
    // area again saves true for the cleared state and brings false back. With nothing saved,
    // clearing yields true and ticking keeps the current choice.
    if (!m_pSetting->m_bShowParamPanel) {
        m_pSetting->m_bDirectWithParamPanel = direct;
        direct = m_pSetting->m_bDirectWithoutParamPanel.value_or(true);
    } else {
        m_pSetting->m_bDirectWithoutParamPanel = direct;
        direct = m_pSetting->m_bDirectWithParamPanel.value_or(direct);
    }
    CheckBox(*this, IDC_DIRECT_QUERY, direct);
    GetDlgItem(IDC_DIRECT_QUERY)->EnableWindow(m_pSetting->m_bShowParamPanel);
}

void CDlgCustomUrlReport::OnDirectQuery()
{
    m_pSetting->m_bDirectMakeReport = IsChecked(IDC_DIRECT_QUERY);
}

void CDlgCustomUrlReport::OnShowToolbar()
{
    m_pSetting->m_bShowToolbar = IsChecked(IDC_SHOW_TOOLBAR);
}

void CDlgCustomUrlReport::OnCheckBeforeSubmit()
{
    m_pSetting->m_bSubmitVerify = IsChecked(IDC_CHECK_BEFORE_SUBMIT);
}

void CDlgCustomUrlReport::OnRefreshAfterSubmit()
{
    m_pSetting->m_bAutoRefresh = IsChecked(IDC_REFRESH_AFTER_SUBMIT);
}

// The setting changes before UpdateOptionControls runs, since that call reads the mode from the
// setting to show or hide the submit controls.
void CDlgCustomUrlReport::OnExecuteModeChanged()
{
    const int item = m_comboExecuteMode.GetCurSel();
    if (item < 0)
        return;
    m_pSetting->m_nReportMode = static_cast<int>(m_comboExecuteMode.GetItemData(item));
    UpdateOptionControls();
}

void CDlgCustomUrlReport::OnSubmitKindChanged()
{
    const int item = m_comboSubmitKind.GetCurSel();
    if (item >= 0)
        m_pSetting->m_nSubmitType = static_cast<int>(m_comboSubmitKind.GetItemData(item));
}

void CDlgCustomUrlReport::OnGridEvent(long kind, long row, long column)
{
    // Drops events from the header row and from rows beyond the parameters, so the index below is
    // within range: with two parameters only rows 1 and 2 pass.
    if (!m_pSetting || row < 1 || row > static_cast<long>(m_pSetting->m_vecReportParams.size()))
        return;
    NamedValue& parameter = m_pSetting->m_vecReportParams[static_cast<size_t>(row) - 1];
    if (kind == GRID_EVENT_CHECK_CHANGED) {
        long checked = 0;
        m_grid.GetCellCheck(row, column, &checked);
        if (column == ColumnEnabled)
            parameter.SQLInject = checked != 0;
        else if (column == ColumnShown)
            parameter.NeedParse = checked != 0;
        return;
    }
    // From here on only a press of the value cell's button counts; other events and columns are
    // ignored.
    if (kind != GRID_EVENT_BUTTON_PRESSED || column != ColumnValue || !m_grid.GetCellButtonState(row, column))
        return;
    // Released before the editor opens, so the button is also up again when the user cancels.
    m_grid.ReleaseCellButton(row, column, FALSE);
    CString expression = m_grid.GetCellText(row, column);
    if (!RunExpressionEditor(GetDevicesForm(), nullptr, m_nFieldTreeMode, m_nTableIndex, expression))
        return;
    // The cell and the parameter are updated together and only after the editor is accepted;
    // cancelling leaves both as they were.
    m_grid.SetCellText(row, column, expression);
    parameter.Value = expression;
}
