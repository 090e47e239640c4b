/*
 * Edits the tree-view buttons, their captions and the detail page's operation kind straight in the
 * form's main table. UpdateControls fills the page from the table with m_bReady off; a change by
 * the user later reaches its handler, which asks TakeEdit and stores its own field only on true.
 * Two free functions translate between the stored operation kind and the position in the combo
 * box. Edits are ignored until UpdateControls has run on the created window, since m_bReady starts
 * false.
 */
#include "designers/module/DlgModuleTreePage.h"

#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

using namespace DevicesForm;

BEGIN_MESSAGE_MAP(CDlgModuleTreePage, CDataCacheDialog)
ON_BN_CLICKED(IDC_TREE_PAGE_SHOW_ROOT, &CDlgModuleTreePage::OnShowRootClicked)
ON_BN_CLICKED(IDC_TREE_PAGE_SHOW_UP_DOWN, &CDlgModuleTreePage::OnShowUpDownClicked)
ON_EN_CHANGE(IDC_TREE_PAGE_ROOT_CAPTION, &CDlgModuleTreePage::OnRootCaptionChanged)
ON_EN_CHANGE(IDC_TREE_PAGE_CHILD_CAPTION, &CDlgModuleTreePage::OnChildCaptionChanged)
ON_CBN_SELCHANGE(IDC_TREE_PAGE_OPERATIONS, &CDlgModuleTreePage::OnOperationsChanged)
END_MESSAGE_MAP()

namespace {

// Operation kinds of a tree form's detail page.
constexpr int kTreeRegularOperations = 5;
constexpr int kNoOperations = 4;

const DialogTemplate kTemplate{IDD_MODULE_TREE_PAGE,
                               L"",
                               404,
                               330,
                               DialogKind::Child,
                               {
                                   {ControlClass::Button, IDC_STATIC, L"树页面", {7, 7, 390, 78}, BS_GROUPBOX},
                                   {ControlClass::Button,
                                    IDC_TREE_PAGE_SHOW_ROOT,
                                    L"显示新建根节点按钮",
                                    {17, 21, 120, 10},
                                    BS_AUTOCHECKBOX | WS_TABSTOP},
                                   {ControlClass::Button,
                                    IDC_TREE_PAGE_SHOW_UP_DOWN,
                                    L"显示上移、下移按钮",
                                    {167, 21, 120, 10},
                                    BS_AUTOCHECKBOX | WS_TABSTOP},
                                   {ControlClass::Static, IDC_STATIC, L"新建根节点名称：", {17, 41, 64, 8}},
                                   {ControlClass::Edit,
                                    IDC_TREE_PAGE_ROOT_CAPTION,
                                    L"",
                                    {83, 39, 120, 14},
                                    WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
                                   {ControlClass::Static, IDC_STATIC, L"新建子节点名称：", {17, 62, 64, 8}},
                                   {ControlClass::Edit,
                                    IDC_TREE_PAGE_CHILD_CAPTION,
                                    L"",
                                    {83, 60, 120, 14},
                                    WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
                                   {ControlClass::Button, IDC_STATIC, L"详情页面操作", {7, 92, 390, 36}, BS_GROUPBOX},
                                   {ControlClass::Static, IDC_STATIC, L"操作类型：", {17, 108, 64, 8}},
                                   {ControlClass::ComboBox,
                                    IDC_TREE_PAGE_OPERATIONS,
                                    L"",
                                    {83, 106, 120, 60},
                                    CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
                               }};
const DialogTemplateRegistration kRegistration(kTemplate);

} // namespace

// Shows 4 as item 1 and any other kind as item 0, so 5 and, say, 2 look the same on the page.
// Showing changes nothing in the form: a stored 2 stays 2 until the user picks an item.
int TreeDetailOperationsItem(int operationsKind)
{
    return operationsKind == kNoOperations ? 1 : 0;
}

// Gives 4 for item 1 and 5 for anything else, so 4 and 5 survive the way to the page and back. A
// -1 for no selection would also become 5, which is why OnOperationsChanged filters it out first.
int TreeDetailOperationsKind(int item)
{
    return item == 1 ? kNoOperations : kTreeRegularOperations;
}

CDlgModuleTreePage::CDlgModuleTreePage(DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_TREE_PAGE.value, nullptr, form)
{
}

void CDlgModuleTreePage::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_PAGE_OPERATIONS, m_comboOperations);
    DDX_Check(dx, IDC_TREE_PAGE_SHOW_ROOT, m_nShowRoot);
    DDX_Check(dx, IDC_TREE_PAGE_SHOW_UP_DOWN, m_nShowUpDown);
    DDX_Text(dx, IDC_TREE_PAGE_ROOT_CAPTION, m_strRootCaption);
    DDX_Text(dx, IDC_TREE_PAGE_CHILD_CAPTION, m_strChildCaption);
}

BOOL CDlgModuleTreePage::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    // The order must match the two functions above: item 0 is regular, item 1 none. The box has no
    // sorting style, so the items stay as added. They can be added only after the base call, which
    // attaches m_comboOperations through DoDataExchange.
    m_comboOperations.AddString(LoadResString(IDS_OPERATIONS_REGULAR));
    m_comboOperations.AddString(LoadResString(IDS_OPERATIONS_NONE));
    EnableTabTexture(this);
    return TRUE;
}

void CDlgModuleTreePage::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    // Setting the text of an edit control sends EN_CHANGE just as typing does. Without this the
    // root caption's handler would run in the middle of the fill, mark an untouched document
    // modified and read the child caption before its new text was written.
    m_bReady = false;
    const CTable& main = m_pForm->m_MainTable;
    m_nShowRoot = main.m_bShowNewRootButton ? 1 : 0;
    m_nShowUpDown = main.m_bShowUpDownButton ? 1 : 0;
    m_strRootCaption = main.m_strNewRootCaption;
    m_strChildCaption = main.m_strNewChildCaption;
    UpdateData(FALSE);
    // The combo box is bound as a control, not as a value, so UpdateData does not set its choice.
    // The main table must have its detail page by now.
    m_comboOperations.SetCurSel(TreeDetailOperationsItem(main.m_PcDetail->m_nOperatorsKind));
    m_bReady = true;
}

// Call it before storing: the handlers copy the bound members, which hold the user's change only
// after the controls have been read.
bool CDlgModuleTreePage::TakeEdit()
{
    if (!m_bReady)
        return false;
    MarkModified(TRUE, TRUE);
    return true;
}

void CDlgModuleTreePage::OnShowRootClicked()
{
    if (TakeEdit())
        m_pForm->m_MainTable.m_bShowNewRootButton = m_nShowRoot != 0;
}

void CDlgModuleTreePage::OnShowUpDownClicked()
{
    if (TakeEdit())
        m_pForm->m_MainTable.m_bShowUpDownButton = m_nShowUpDown != 0;
}

// Runs on each change of the text, so the form follows the typing and there is no separate apply
// step.
void CDlgModuleTreePage::OnRootCaptionChanged()
{
    if (TakeEdit())
        m_pForm->m_MainTable.m_strNewRootCaption = m_strRootCaption;
}

void CDlgModuleTreePage::OnChildCaptionChanged()
{
    if (TakeEdit())
        m_pForm->m_MainTable.m_strNewChildCaption = m_strChildCaption;
}

void CDlgModuleTreePage::OnOperationsChanged()
{
    if (!TakeEdit())
        return;
    const int item = m_comboOperations.GetCurSel();
    if (item >= 0)
        m_pForm->m_MainTable.m_PcDetail->m_nOperatorsKind = TreeDetailOperationsKind(item);
}
