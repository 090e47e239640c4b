/*
 * Runs the module designer's main window, which holds eight pages beside a navigation column. A
 * timer set while the dialog opens starts the load, which creates the pages and the navigation
 * before the controls are filled from the form. The pages are all given the same form pointer, so
 * an edit made on one is seen by another once it is refreshed. A star at the end of the caption
 * stands for unsaved changes. Saving takes the typed text out of the focused edit, runs the
 * checks, writes the document and hands the text to the host, stopping at the first step that
 * fails.
 */
#include "designers/module/DlgModule.h"

#include "designers/common/SavedTextReads.h"
#include "designers/module/DlgModuleOther.h"
#include "designers/module/FormKindChange.h"
#include "designers/module/ModuleDialogRules.h"
#include "designers/module/ModuleObject.h"
#include "frame/DlgViewCodeMode.h"
#include "frame/Help.h"
#include "frame/HostCallbacks.h"
#include "frame/HostRecord.h"
#include "frame/PageOperations.h"
#include "frame/SingleInstances.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/controls/Waiting.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;

BEGIN_MESSAGE_MAP(CDlgModule, CDataCacheDialog)
ON_WM_TIMER()
ON_WM_CLOSE()
ON_MESSAGE(WM_SWITCHPAGE, &CDlgModule::OnPageSwitch)
ON_EN_CHANGE(IDC_MODULE_TITLE, &CDlgModule::OnTitleChanged)
ON_CBN_SELCHANGE(IDC_MODULE_MODEL, &CDlgModule::OnModelChanged)
ON_CBN_SELCHANGE(IDC_MODULE_CONNECTION, &CDlgModule::OnConnectionChanged)
ON_BN_CLICKED(IDC_MODULE_MOBILE_PAGES, &CDlgModule::OnMobilePages)
ON_BN_CLICKED(IDC_MODULE_OTHER_SETTINGS, &CDlgModule::OnOtherSettings)
ON_BN_CLICKED(IDC_MODULE_OK, &CDlgModule::OnSave)
ON_BN_CLICKED(IDC_MODULE_APPLY, &CDlgModule::OnApply)
ON_BN_CLICKED(IDC_MODULE_CANCEL, &CDlgModule::OnCloseDialog)
ON_BN_CLICKED(IDC_MODULE_VIEW_SOURCE, &CDlgModule::OnViewSource)
ON_BN_CLICKED(IDC_MODULE_HELP, &CDlgModule::OnHelp)
END_MESSAGE_MAP()

namespace {

constexpr UINT_PTR kLoadTimer = 0;

constexpr const wchar_t* kUnsupportedNodes = L"表单内有设计器未实现节点。";
constexpr const wchar_t* kConnectionRequired = L"数据连接不能为空！";
constexpr const wchar_t* kLoadingData = L"正在执行数据初始化...";
constexpr const wchar_t* kCreatingPages = L"正在执行窗体初始化...";
constexpr const wchar_t* kFillingControls = L"正在执行应用数据操作...";

// The static 2180 marks the navigation column on the left; the pages fill
// the space beside it, down to the same bottom edge.
const DialogTemplate kTemplate{
    IDD_MODULE,
    L"跨设备表单",
    487,
    397,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"页面标题:", {7, 9, 36, 8}},
        {ControlClass::Edit, IDC_MODULE_TITLE, L"", {45, 7, 130, 14}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"表单模型:", {185, 9, 36, 8}},
        {ControlClass::ComboBox, IDC_MODULE_MODEL, L"", {223, 7, 80, 100}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"数据连接:", {313, 9, 36, 8}},
        {ControlClass::ComboBox,
         IDC_MODULE_CONNECTION,
         L"",
         {351, 7, 129, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button,
         IDC_MODULE_MOBILE_PAGES,
         L"生成移动端页面",
         {45, 26, 90, 10},
         BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_MODULE_OTHER_SETTINGS, L"其他设置...", {420, 24, 60, 14}, WS_TABSTOP},
        {ControlClass::Static, IDC_MODULE_PAGE_AREA, L"", {0, 42, 76, 328}, WS_HIDDEN},
        {ControlClass::Button, IDC_MODULE_VIEW_SOURCE, L"查看源码", {7, 376, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_MODULE_HELP, L"帮助", {62, 376, 50, 14}, WS_TABSTOP},
        // Not the default button: Enter in an edit must neither save nor end
        // the designer (it reaches OnOK, which does nothing).
        {ControlClass::Button, IDC_MODULE_OK, L"确定", {320, 376, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_MODULE_CANCEL, L"取消", {375, 376, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_MODULE_APPLY, L"应用", {430, 376, 50, 14}, WS_DISABLED | WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

CModuleObject* Document()
{
    return GetModuleObject();
}

bool IsInside(const CWnd* window, const CWnd* ancestor)
{
    // The walk starts at the window itself, so a window counts as inside itself, and a control on
    // a page is found through the page's parent. A null window gives false.
    for (const CWnd* at = window; at; at = at->GetParent()) {
        if (at == ancestor)
            return true;
    }
    return false;
}

} // namespace

// The pages take m_pForm while they are being constructed, so it must have its value before the
// first of them.
CDlgModule::CDlgModule()
    : CDataCacheDialog(IDD_MODULE.value, nullptr), m_pageSource(m_pForm), m_pageMobile(m_pForm), m_pageDetail(m_pForm),
      m_pageOperations(m_pForm), m_pageDesktop(m_pForm), m_pageTreeData(m_pForm), m_pageTreePage(m_pForm),
      m_pageWorkflow(m_pForm)
{
}

CDlgModule::~CDlgModule() = default;

void CDlgModule::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MODULE_TITLE, m_editTitle);
    DDX_Control(dx, IDC_MODULE_MODEL, m_comboModel);
    DDX_Control(dx, IDC_MODULE_CONNECTION, m_comboConnection);
    DDX_Check(dx, IDC_MODULE_MOBILE_PAGES, m_nMobilePages);
}

BOOL CDlgModule::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    // The load waits for a timer message, so this function returns first. LoadDocument may open
    // other dialogs or end this one, which is left until the dialog is running.
    SetTimer(kLoadTimer, 0);
    EnableTabTexture(this);
    return TRUE;
}

void CDlgModule::OnTimer(UINT_PTR id)
{
    if (id != kLoadTimer) {
        CDataCacheDialog::OnTimer(id);
        return;
    }
    // Windows timers repeat until they are killed. The load can open modal dialogs that dispatch
    // messages, and a live timer could then start a second load inside the first.
    KillTimer(kLoadTimer);
    LoadDocument();
}

void CDlgModule::LoadDocument()
{
    CWaiting waiting(this);
    waiting.SetLabelCaption(kLoadingData);
    CModuleObject* document = Document();
    const bool loaded = document->Load();
    if (!loaded || document->m_bUnsupportedNodes) {
        // Load reports an unreadable document itself.
        if (document->m_bUnsupportedNodes)
            SystemMessageBox(this, kUnsupportedNodes, MB_ICONINFORMATION);
        // The waiting window is closed before the code view opens, since that view is modal and
        // stays until the user leaves it.
        waiting.Close();
        ShowInCodeView();
        EndDialog(IDCANCEL);
        return;
    }
    // The order of the next steps matters: LoadFromForm switches pages and selects navigation
    // items, so both must have been created by then.
    waiting.SetLabelCaption(kCreatingPages);
    CreatePages();
    CreateNavigation();
    waiting.SetLabelCaption(kFillingControls);
    LoadFromForm();
    waiting.Close();
    // A document the load had to rewrite in the designer's own form opens
    // as modified.
    MarkModified(TRUE, m_pForm->m_bNeedsSave);
}

void CDlgModule::ShowInCodeView()
{
    CDlgViewCodeMode view;
    view.SetMode(CodeViewModule);
    view.ShowXml(Document()->m_strXml);
    view.SetTitle(m_strTitle);
    // The view saves through the host's callback: the host is told.
    if (view.DoModal() == IDOK)
        m_bSaved = true;
}

void CDlgModule::CreatePages()
{
    // The platform lays dialogs out in logical pixels at 96 per inch.
    ScreenDpiX = 96;
    ScreenDpiY = 96;
    SetWindowText(m_strTitle);

    m_comboModel.ResetContent();
    const CString models[] = {LoadResString(IDS_MODEL_SINGLE_TABLE), LoadResString(IDS_MODEL_MASTER_DETAIL),
                              LoadResString(IDS_MODEL_TREE), L"视图模型"};
    // Each item carries its model number as data. The template does not sort this combo, so
    // position and number agree, and the code elsewhere uses either one: 0 single table, 1 master
    // and detail, 2 tree, 3 view model.
    for (int index = 0; index < 4; ++index)
        m_comboModel.SetItemData(m_comboModel.AddString(models[index]), static_cast<DWORD_PTR>(index));
    m_comboModel.SetCurSel(0);
    m_nModelIndex = 0;
    FillConnections();

    // The hidden static gives the pages their left, top and bottom edges, and the client area
    // gives the right one. In template units the static ends at 76 of 487, which leaves 411 for
    // the pages. Its rectangle comes in screen coordinates and must be converted first.
    CRect area;
    GetDlgItem(IDC_MODULE_PAGE_AREA)->GetWindowRect(&area);
    ScreenToClient(&area);
    CRect client;
    GetClientRect(&client);
    const CRect pageArea(area.right, area.top, client.right, area.bottom);
    struct Page {
        CDataCacheDialog* page;
        DialogId id;
    };
    const Page pages[] = {{&m_pageSource, IDD_MODULE_SOURCE},      {&m_pageMobile, IDD_MODULE_PAGE_MOBILE},
                          {&m_pageDetail, IDD_MODULE_DETAIL},      {&m_pageOperations, IDD_MODULE_FUNC_RANGE},
                          {&m_pageDesktop, IDD_MODULE_PAGE_PC},    {&m_pageTreeData, IDD_MODULE_TREE_DATA},
                          {&m_pageTreePage, IDD_MODULE_TREE_PAGE}, {&m_pageWorkflow, IDD_MODULE_WORKFLOW}};
    for (const Page& page : pages) {
        // A page that already has a window is only moved and hidden, so a second call does not
        // create it again.
        if (!page.page->GetSafeHwnd())
            page.page->Create(page.id, this);
        page.page->MoveWindow(&pageArea);
        page.page->ShowWindow(SW_HIDE);
    }
    m_pageSource.ShowWindow(SW_SHOW);
    m_pageSource.UpdateControls();
}

void CDlgModule::CreateNavigation()
{
    if (m_Navigation.GetSafeHwnd())
        return;
    CRect area;
    GetDlgItem(IDC_MODULE_PAGE_AREA)->GetWindowRect(&area);
    ScreenToClient(&area);
    m_Navigation.Create(CRect(0, area.top, area.right, area.bottom), this, IDC_MODULE_NAVIGATION);
    m_Navigation.ShowWindow(SW_SHOW);
}

void CDlgModule::FillConnections()
{
    // The combo and the record list are emptied together, because each item's data is an index
    // into that list.
    m_comboConnection.ResetContent();
    m_Connections.RemoveAll();
    CModuleObject* document = Document();
    auto list = HostProcAs<ListDataConnectionsProc>(document->m_pfnListDataConnections);
    CString error;
    bool refresh = false;
    // A host that lists none leaves the combo empty; a save then asks for
    // a connection.
    if (!list || !list(document->m_pHostContext, m_Connections, error, &refresh))
        return;
    for (int i = 0; i < m_Connections.GetCount(); ++i) {
        // The data is set on the position AddString returns, so an item finds its record even
        // where the two orders differ.
        const int item = m_comboConnection.AddString(GetRecordCaption(m_Connections.GetAt(i)));
        m_comboConnection.SetItemData(item, static_cast<DWORD_PTR>(i));
    }
}

void CDlgModule::LoadFromForm()
{
    // Setting the title's text raises the same change notification as typing. With the flag off
    // OnTitleChanged ignores it, and a document just loaded is not marked as modified.
    m_bTrackEdits = false;
    m_editTitle.SetWindowText(m_pForm->m_strTitle);
    CTable& table = m_pForm->m_MainTable;
    // Workflow counts as on only when the list page and the detail page both have the workflow
    // operators; one alone does not do.
    m_bWorkflow = table.m_PcList->m_nOperatorsKind == ListWorkflowOperations &&
                  table.m_PcDetail->m_nOperatorsKind == DetailWorkflowOperations;

    const int index = ModelIndexOfFormKind(m_pForm->m_nFormKind);
    // The box follows the form whatever its kind: a reset form of another
    // kind has them off, and a later switch back must not offer them.
    m_nMobilePages = table.m_bMobilePages ? 1 : 0;
    // Selecting an item from code sends no change notification, so the model is applied by hand.
    // The workflow flag and the mobile box have been set above because the menu state built here
    // reads both.
    m_comboModel.SetCurSel(index);
    ApplyModelIndex(index);

    // The function passed in finds the listed connection by name and answers -1 for an empty or
    // unlisted one. The title is then updated only from a real record, so a stored connection the
    // host does not list keeps its stored title.
    const int shown = m_connectionRead.ShowStored(
        m_comboConnection, IDC_MODULE_CONNECTION, m_pForm->GetConnectionName(), [this](const CString& name) {
            for (int item = 0; !name.IsEmpty() && item < m_comboConnection.GetCount(); ++item) {
                const CHostRecord* record = ConnectionRecord(item);
                if (record && GetRecordName(record).Compare(name) == 0)
                    return item;
            }
            return -1;
        });
    if (const CHostRecord* record = ConnectionRecord(shown))
        m_pForm->m_strConnectionTitle = GetRecordCaption(record);
    // The menu is built again because only RefreshMenu reads which pages the form forbids;
    // ApplyModelIndex used the flags as they were.
    RefreshMenu();
    UpdateData(FALSE);
    m_bTrackEdits = true;
}

void CDlgModule::ApplyModelIndex(int index)
{
    m_nModelIndex = index;
    CWnd* mobile = GetDlgItem(IDC_MODULE_MOBILE_PAGES);
    CWnd* other = GetDlgItem(IDC_MODULE_OTHER_SETTINGS);
    // The box for mobile pages belongs to models 0 and 3, the other settings to models 0 to 2. So
    // the tree, 2, hides the box, keeps the button and opens its own data page, while the view
    // model, 3, shows the box without the button.
    mobile->ShowWindow(index == 0 || index == 3 ? SW_SHOW : SW_HIDE);
    other->ShowWindow(index <= 2 ? SW_SHOW : SW_HIDE);
    // The model index is passed as the menu kind unchanged, so the two numberings must stay equal.
    SetMenuState(static_cast<unsigned>(index));
    OnPageSwitch(index == 2 ? PageTreeDataSource : PageDataSource, 0);
}

void CDlgModule::SetMenuState(unsigned kind)
{
    const bool mobile = m_nMobilePages != 0 && (kind == MenuSingleTable || kind == MenuViewModel);
    // The third flag goes off only when the list and the detail page are both forbidden; with one
    // of them left it stays on.
    m_Navigation.SetMenuState(kind, mobile, !(m_bListForbidden && m_bDetailForbidden), m_bWorkflow);
}

void CDlgModule::RefreshMenu()
{
    const std::wstring forbidden = m_pForm->m_MainTable.GetDisablePage().str();
    m_bListForbidden = HasPageOperation(forbidden, PageOperationList);
    m_bDetailForbidden = HasPageOperation(forbidden, PageOperationDetail);
    SetMenuState(MenuKindOfFormKind(m_pForm->m_nFormKind));
    // The page in front may have lost its menu entry: operations with both pages forbidden, mobile
    // with the box off, or workflow switched off. The data source page then takes its place.
    const bool pageGone = (m_nCurrentPage == PageOperations && m_bListForbidden && m_bDetailForbidden) ||
                          (m_nCurrentPage == PageMobile && m_nMobilePages == 0) ||
                          (m_nCurrentPage == PageWorkflow && !m_bWorkflow);
    if (pageGone) {
        m_Navigation.SelectItem(PageDataSource - 1);
        OnPageSwitch(PageDataSource, 0);
        return;
    }
    // Navigation items count from zero and page numbers from one, hence the - 1 wherever an item
    // is selected.
    m_Navigation.SelectItem(m_nCurrentPage - 1);
}

CDataCacheDialog* CDlgModule::PageOf(int page)
{
    switch (page) {
    case PageDataSource:
        return &m_pageSource;
    case PageOperations:
        return &m_pageOperations;
    case PageDesktop:
        return &m_pageDesktop;
    case PageMobile:
        return &m_pageMobile;
    case PageDetailTables:
        return &m_pageDetail;
    case PageTreeDataSource:
        return &m_pageTreeData;
    case PageTreePages:
        return &m_pageTreePage;
    case PageWorkflow:
        return &m_pageWorkflow;
    // OnPageSwitch reads null as no page to show. Its hiding loop uses the result for each number
    // from PageDataSource to PageWorkflow without a null test, so a number added in that range
    // needs a case here.
    default:
        return nullptr;
    }
}

LRESULT CDlgModule::OnPageSwitch(WPARAM page, LPARAM subPage)
{
    for (int number = PageDataSource; number <= PageWorkflow; ++number) {
        if (CDataCacheDialog* shown = PageOf(number); shown->GetSafeHwnd())
            shown->ShowWindow(SW_HIDE);
    }
    // The number is stored before it is tested, so an unknown page leaves all pages hidden and is
    // still the current one.
    m_nCurrentPage = static_cast<int>(page);
    CDataCacheDialog* front = PageOf(m_nCurrentPage);
    if (!front || !front->GetSafeHwnd())
        return 0;
    const int sub = static_cast<int>(subPage);
    if (m_nCurrentPage == PageDataSource && !m_Navigation.IsItemSelected(PageDataSource - 1))
        m_Navigation.SelectItem(PageDataSource - 1);
    if (m_nCurrentPage == PageDesktop && sub >= 0 && sub <= 3)
        m_Navigation.SelectItem(PageDesktop - 1);
    front->ShowWindow(SW_SHOW);
    // The page in front is refreshed at each switch, because the form may have been changed
    // elsewhere while it was hidden. The desktop page also needs to know which of its sub-pages to
    // show.
    if (m_nCurrentPage == PageDesktop)
        m_pageDesktop.RefreshPage(sub);
    else
        front->UpdateControls();
    return 0;
}

// The checks run in order and the first failure ends them, so the user sees one problem at a time.
// Validation of the whole document comes after the checks of the dialog and its pages.
bool CDlgModule::CheckData()
{
    if (m_editTitle.GetWindowTextLength() == 0) {
        SystemMessageBox(this, LoadResString(IDS_PAGE_TITLE_REQUIRED), MB_ICONINFORMATION);
        m_editTitle.SetFocus();
        return false;
    }
    if (m_comboConnection.GetCurSel() < 0) {
        SystemMessageBox(this, kConnectionRequired, MB_ICONINFORMATION);
        return false;
    }
    const int model = m_comboModel.GetCurSel();
    const int modelData = model < 0 ? -1 : static_cast<int>(m_comboModel.GetItemData(model));
    // Model 0 is checked on the source and the desktop page, model 1 on the desktop page only, and
    // models 2 and 3 on neither. With nothing selected the number is -1 and both tests are passed
    // over.
    if (modelData == 0 && (!m_pageSource.CheckData() || !m_pageDesktop.CheckData()))
        return false;
    if (modelData == 1 && !m_pageDesktop.CheckData())
        return false;
    if (m_bWorkflow && !m_pageWorkflow.CheckData()) {
        // The caption to set is on the workflow page, whichever page is in
        // front.
        m_Navigation.SelectItem(PageWorkflow - 1);
        OnPageSwitch(PageWorkflow, 0);
        m_pageWorkflow.FocusCaption();
        return false;
    }
    // This test runs for every model. On failure the page is brought forward before its title gets
    // the focus, since a hidden page cannot show what is wrong.
    if (!m_pageDetail.GetDetailData().CheckHeldTitles()) {
        m_Navigation.SelectItem(PageDetailTables - 1);
        OnPageSwitch(PageDetailTables, 0);
        m_pageDetail.GetDetailData().FocusTitle();
        return false;
    }
    CString message;
    if (!Document()->Validate(message)) {
        SystemMessageBox(this, message, MB_ICONERROR);
        return false;
    }
    return true;
}

std::string CDlgModule::WriteDocument()
{
    // An empty text is the sign of failure. The message is shown here, so callers only have to
    // stop.
    std::string text = Document()->Save();
    if (text.empty())
        SystemMessageBox(this, LoadResString(IDS_WRITE_XML_FAILED), MB_ICONINFORMATION);
    return text;
}

bool CDlgModule::HandToHost(const std::string& text)
{
    CModuleObject* document = Document();
    auto save = HostProcAs<SaveDocumentProc>(document->m_pfnSave);
    // Whether the host supplied a save function is passed along as the second argument, because
    // the function below calls it without a test of its own.
    const int result =
        SaveThroughHost(this, save != nullptr, text, ReadsBackAs(SavedKind::Module), [&](CString& error) {
            return save(this, document->m_pHostContext, document->m_pHostValue, text, error);
        });
    // Zero and negative results both count as not saved, so m_bSaved is set only after the host
    // took the text.
    if (result <= 0)
        return false;
    // A kind changed and set back after this save still returns to the
    // document as read: the trail of kind changes stays.
    m_bSaved = true;
    return true;
}

bool CDlgModule::SaveDocument()
{
    if (!CheckData())
        return false;
    // The operator kinds are settled after the checks and before the text is written, so that the
    // saved text contains them.
    NormalizeOperatorKinds(*m_pForm, Document()->HeldForm());
    const std::string text = WriteDocument();
    return !text.empty() && HandToHost(text);
}

bool CDlgModule::HasPendingChanges() const
{
    // The caption is the only place where this class looks for pending changes. Setting the window
    // text without the star therefore also drops the question asked on closing.
    const CString caption = GetWindowText();
    return caption.Right(1) == L"*";
}

void CDlgModule::ClearModified()
{
    const CString caption = GetWindowText();
    if (caption.Right(1) == L"*")
        SetWindowText(caption.Left(caption.GetLength() - 1));
    GetDlgItem(IDC_MODULE_APPLY)->EnableWindow(FALSE);
}

bool CDlgModule::CommitFocusedEdit()
{
    // Moving the focus away makes the edit hand over what was typed. With the focus nowhere, on
    // the dialog itself or outside it, there is nothing to hand over and the answer is true. False
    // means that the edit took the focus back, and the caller must stop.
    CWnd* focus = GetFocus();
    if (!focus || focus == this || !IsInside(focus, this))
        return true;
    SetFocus();
    // A page that refuses what was typed puts the focus back into its edit.
    return GetFocus() != focus;
}

void CDlgModule::OnSave()
{
    if (CommitFocusedEdit() && SaveDocument())
        EndDialog(IDOK);
}

void CDlgModule::OnApply()
{
    // The star and the Apply button are cleared only after a successful save; a refused or failed
    // one leaves both as they were.
    if (CommitFocusedEdit() && SaveDocument())
        ClearModified();
}

void CDlgModule::OnCloseDialog()
{
    if (!CommitFocusedEdit())
        return;
    if (HasPendingChanges()) {
        CString question;
        question.Format(LoadResString(IDS_ASK_SAVE_CHANGES_OF), DocumentNameOfCaption(GetWindowText()));
        const int answer = SystemMessageBox(this, question, MB_YESNOCANCEL | MB_ICONQUESTION);
        // Cancel keeps the designer open, and so does Yes when the save fails, so no edits are
        // lost. No goes on and drops them.
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES && !SaveDocument())
            return;
    }
    // The result is IDCANCEL even when the answer was Yes and the save succeeded; that a save took
    // place is told by m_bSaved.
    EndDialog(IDCANCEL);
}

void CDlgModule::OnClose()
{
    // The close box asks as 取消 does: the focus goes to that button first,
    // so that a page holds a value it refuses for the save's checks instead
    // of keeping the focus in its edit.
    if (CWnd* cancel = GetDlgItem(IDC_MODULE_CANCEL); cancel && cancel->IsWindowEnabled())
        cancel->SetFocus();
    OnCloseDialog();
}

void CDlgModule::OnViewSource()
{
    if (!CommitFocusedEdit() || !CheckData())
        return;
    std::string text = WriteDocument();
    if (text.empty())
        return;
    // The text is kept for whoever opened the dialog and is not handed to the host here. The
    // dialog ends with IDCANCEL as an ordinary close does, so m_bViewSource is what tells the two
    // apart.
    m_strViewSourceXml = std::move(text);
    m_bViewSource = true;
    EndDialog(IDCANCEL);
}

void CDlgModule::OnHelp()
{
    OpenHelpTopic(L"Module");
}

void CDlgModule::OnTitleChanged()
{
    // Only LoadFromForm turns the flag off, while it copies the form into the controls; writing
    // back at that moment would be pointless and would mark the document.
    if (!m_bTrackEdits)
        return;
    MarkModified(TRUE, TRUE);
    m_pForm->m_strTitle = m_editTitle.GetWindowText();
}

void CDlgModule::OnConnectionChanged()
{
    if (!m_bTrackEdits)
        return;
    MarkModified(TRUE, TRUE);
    const int item = m_comboConnection.GetCurSel();
    if (item < 0)
        return;
    // A connection the host does not list keeps its own entry: chosen back,
    // it names the connection read.
    const CHostRecord* record = ConnectionRecord(item);
    const CString name =
        m_connectionRead.Picked(IDC_MODULE_CONNECTION, item, record ? GetRecordName(record) : CString());
    if (name.IsEmpty())
        return;
    m_pForm->SetConnectionName(name);
    // Without a record no caption is known, so the connection's name serves as its title.
    m_pForm->m_strConnectionTitle = record ? GetRecordCaption(record) : name;
}

const CHostRecord* CDlgModule::ConnectionRecord(int item) const
{
    // The entry that stands for an unlisted stored connection has no record behind it, so its item
    // data must not be used as an index.
    if (item < 0 || m_connectionRead.StandsForStored(IDC_MODULE_CONNECTION, item))
        return nullptr;
    const auto index = static_cast<int>(m_comboConnection.GetItemData(item));
    return index >= 0 && index < m_Connections.GetCount() ? m_Connections.GetAt(index) : nullptr;
}

void CDlgModule::OnMobilePages()
{
    MarkModified(TRUE, TRUE);
    // The menu is rebuilt from m_nMobilePages, not from the form, so that member must hold the new
    // state of the box by now.
    RefreshMenu();
    m_pForm->m_MainTable.m_bMobilePages = m_nMobilePages != 0;
}

void CDlgModule::OnModelChanged()
{
    const int index = m_comboModel.GetCurSel();
    if (index < 0 || index == m_nModelIndex)
        return;
    const int model = static_cast<int>(m_comboModel.GetItemData(index));
    // The question is asked only when there is something to lose: a form that is not empty and a
    // main table with metadata. Yes goes on to the change below, which keeps the settings; No
    // resets the form; Cancel puts the combo back to the model still in m_nModelIndex.
    if (!m_pForm->IsEmpty() && !m_pForm->m_MainTable.m_Meta.m_strName.IsEmpty()) {
        const int answer =
            SystemMessageBox(this, LoadResString(IDS_ASK_KEEP_FORM_SETTINGS), MB_YESNOCANCEL | MB_ICONWARNING);
        if (answer == IDCANCEL) {
            m_comboModel.SetCurSel(m_nModelIndex);
            return;
        }
        if (answer == IDNO) {
            // The kind is set first because LoadFromForm derives the selected model from it.
            m_pForm->m_nFormKind = FormKindOfModelIndex(model);
            m_pForm->ResetForm();
            // What resets of the run took belongs to the settings that went.
            Document()->ResetMemory().Clear();
            // The detail tables went with the form: the tabs follow.
            m_pageDetail.RefillTabs();
            LoadFromForm();
            // LoadFromForm does not mark anything itself, so the reset is marked as a change after
            // it.
            MarkModified(TRUE, TRUE);
            return;
        }
    }
    MarkModified(TRUE, TRUE);
    // The form is changed before the model is applied, because applying it switches to a page,
    // which refreshes itself from the form.
    ChangeFormKind(*m_pForm, model, Document()->HeldForm(), Document()->Resets());
    ApplyModelIndex(index);
}

bool CDlgModule::RunOtherSettings(bool& workflow, bool& mainTableOnly, bool& pagesChanged)
{
    CDlgModuleOther other(this, m_pForm, &Document()->Resets());
    if (other.DoModal() != IDOK)
        return false;
    // The results are written only after OK, so on a cancel the caller's variables keep the values
    // they came with.
    workflow = other.m_bStartWorkflow;
    mainTableOnly = other.m_bMasterOnly;
    pagesChanged = other.m_bPagesChanged;
    return true;
}

void CDlgModule::OnOtherSettings()
{
    // The forbidden pages are read before the dialog runs, because it is given the form and may
    // change them. The later steps compare this state with the new one.
    const PageOperationFlags before = ForbiddenPagesOf(m_pForm->m_MainTable);
    bool workflow = m_bWorkflow;
    const bool wasMainTableOnly = m_pForm->m_nFormKind == FormMasterOnly;
    bool mainTableOnly = wasMainTableOnly;
    bool pagesChanged = false;
    if (!RunOtherSettings(workflow, mainTableOnly, pagesChanged))
        return;
    // Each setting takes effect, with its consequences, only when the user
    // changed it: confirming the dialog as it opened changes nothing.
    const bool workflowChanged = workflow != m_bWorkflow;
    // The setting for the main table alone counts only for these two kinds; for another kind the
    // dialog's answer to it is ignored.
    const bool masterDetail = m_pForm->m_nFormKind == FormMasterDetail || m_pForm->m_nFormKind == FormMasterOnly;
    const bool mainTableOnlyChanged = masterDetail && mainTableOnly != wasMainTableOnly;
    if (!workflowChanged && !mainTableOnlyChanged && !pagesChanged)
        return;
    if (workflowChanged) {
        m_bWorkflow = workflow;
        SwitchWorkflowOperators(*m_pForm, workflow, Document()->Resets(), &before);
    }
    // The menu follows once m_bWorkflow has its new value. If the workflow page was in front and
    // workflow is now off, this returns to the data source page.
    RefreshMenu();
    FollowForbiddenPages(before);
    if (mainTableOnlyChanged) {
        // A change of kind like the model combo's, with what it brings.
        ChangeMainTableOnly(*m_pForm, mainTableOnly, Document()->HeldForm(), Document()->Resets());
        // A form with only its main table is shown under the master and detail model, item 1.
        // Selecting it from code does not run OnModelChanged, so its question about keeping the
        // settings is not asked.
        m_comboModel.SetCurSel(1);
    }
    if (m_comboModel.GetCurSel() < 0)
        return;
    MarkModified(TRUE, TRUE);
    RefreshFrontPage();
}

void CDlgModule::FollowForbiddenPages(const PageOperationFlags& before)
{
    ApplyForbiddenPageChanges(*m_pForm, before, ForbiddenPagesOf(m_pForm->m_MainTable), &Document()->Resets());
}

void CDlgModule::RefreshFrontPage()
{
    // The operations or the desktop page is refreshed alone when its item is selected. Otherwise
    // the detail, mobile and source pages are all refreshed, whether shown or not.
    if (m_Navigation.IsItemSelected(PageOperations - 1)) {
        m_pageOperations.UpdateControls();
        return;
    }
    if (m_Navigation.IsItemSelected(PageDesktop - 1)) {
        m_pageDesktop.RefreshPage(-1);
        return;
    }
    m_pageDetail.UpdateControls();
    m_pageMobile.UpdateControls();
    m_pageSource.UpdateControls();
}
