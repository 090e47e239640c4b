/*
 * Runs the expression editor: two trees offer functions and context fields, and double-clicks or
 * drops put their text into the expression box. Each insertion reads the box into m_strExpression,
 * changes that string and writes it back with the caret at m_nInsertPos, which also follows the
 * caret as the person types, clicks or uses the arrow keys. Tree nodes point into side arrays
 * through their item data, so a tree and its arrays are refilled together. The expression on entry
 * is saved first and given back on cancel.
 */
#include "frame/DlgDataControlJUEL.h"

#include "frame/ExpressionText.h"
#include "frame/JuelContextTree.h"
#include "frame/res/Resource.h"
#include "platform/core/FileNames.h"
#include "platform/core/Paths.h"
#include "platform/core/RtfReader.h"
#include "platform/core/Utf.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

// The tab and both trees start with the same rectangle, and both trees start hidden; PlaceTrees
// and ShowTab settle their place and visibility when the dialog opens. The confirm button has its
// own id instead of IDOK, which lets OnOK stay empty without disabling the button.
const DialogTemplate kTemplate{
    IDD_DATA_CONTROL_JUEL,
    L"表达式编辑",
    537,
    375,
    DialogKind::Popup,
    {
        {ControlClass::Tab, IDC_JUEL_TAB, L"", {7, 7, 170, 328}, WS_TABSTOP},
        {ControlClass::TreeView,
         IDC_JUEL_FUNCTION_TREE,
         L"",
         {7, 7, 170, 328},
         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_HIDDEN | WS_TABSTOP},
        {ControlClass::TreeView,
         IDC_JUEL_CONTEXT_TREE,
         L"",
         {7, 7, 170, 328},
         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_HIDDEN | WS_TABSTOP},
        {ControlClass::Static, IDC_STATIC, L"请在下面的文本编辑框中输入表达式内容：", {180, 7, 351, 10}},
        {ControlClass::RichEdit,
         IDC_JUEL_EXPRESSION,
         L"",
         {179, 19, 351, 122},
         ES_MULTILINE | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {ControlClass::RichEdit,
         IDC_JUEL_DESCRIPTION,
         L"",
         {179, 143, 351, 208},
         ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {ControlClass::Edit, IDC_JUEL_SEARCH, L"", {7, 337, 133, 14}, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {ControlClass::Button, IDC_JUEL_FIND, L"查找", {141, 337, 36, 14}, WS_TABSTOP},
        {ControlClass::Button, IDC_JUEL_OK, L"确定", {419, 354, 50, 14}, WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {480, 354, 50, 14}, WS_TABSTOP},
    }};
// Must stay below kTemplate: objects in one source file are initialised in the order they are
// defined.
const DialogTemplateRegistration kRegistration(kTemplate);

// Sent to itself after an arrow key or a click in the expression box, so
// that the caret is read where the input left it.
constexpr UINT WM_JUEL_CARET_MOVED = WM_APP + 0x106;

// Indexed by the code given to SetDocumentKind, so the order matters; codes 5 and 7 share a name.
constexpr const wchar_t* kDocumentKindNames[] = {L"DataXml",   L"Module",    L"CodeTable", L"EasySearch",
                                                 L"WfCreator", L"WfProcess", L"WfContent", L"WfProcess"};

bool IsArrowKey(WPARAM key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

// Text that is not RTF is shown as it is, read as UTF-8, with CR LF breaks.
CString PlainDescription(const std::string& bytes)
{
    // Text shorter than three bytes simply compares unequal here, so empty input is fine.
    const bool bom = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    CString text(Utf8ToWideText(bom ? bytes.substr(3) : bytes));
    // All breaks become LF first and CR LF last. "a\r\nb\rc" turns into "a\nb\nc" and then
    // "a\r\nb\r\nc"; expanding LF straight away would double the CR of breaks that already had
    // one.
    text.Replace(L"\r\n", L"\n");
    text.Replace(L"\r", L"\n");
    text.Replace(L"\n", L"\r\n");
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgDataControlJUEL, CDialogEx)
ON_BN_CLICKED(IDC_JUEL_OK, &CDlgDataControlJUEL::OnConfirm)
ON_BN_CLICKED(IDC_JUEL_FIND, &CDlgDataControlJUEL::OnFind)
ON_NOTIFY(TCN_SELCHANGE, IDC_JUEL_TAB, &CDlgDataControlJUEL::OnTabChanged)
ON_NOTIFY(NM_CLICK, IDC_JUEL_FUNCTION_TREE, &CDlgDataControlJUEL::OnFunctionClick)
ON_NOTIFY(NM_DBLCLK, IDC_JUEL_FUNCTION_TREE, &CDlgDataControlJUEL::OnFunctionDblClick)
ON_NOTIFY(NM_CLICK, IDC_JUEL_CONTEXT_TREE, &CDlgDataControlJUEL::OnContextClick)
ON_NOTIFY(NM_DBLCLK, IDC_JUEL_CONTEXT_TREE, &CDlgDataControlJUEL::OnContextDblClick)
ON_EN_CHANGE(IDC_JUEL_EXPRESSION, &CDlgDataControlJUEL::OnExpressionChanged)
ON_NOTIFY(EN_MSGFILTER, IDC_JUEL_EXPRESSION, &CDlgDataControlJUEL::OnExpressionInput)
ON_MESSAGE(WM_JUEL_CARET_MOVED, &CDlgDataControlJUEL::OnCaretMoved)
ON_MESSAGE(WM_XTREE_DRAGEND, &CDlgDataControlJUEL::OnTreeDragEnd)
END_MESSAGE_MAP()

CDlgDataControlJUEL::CDlgDataControlJUEL(DevicesForm::CDevicesForm* form, CStringArray* displayNames,
                                         CStringArray* names, CWnd* parent)
    : CDialogEx(IDD_DATA_CONTROL_JUEL, parent), m_pForm(form), m_pDisplayNames(displayNames), m_pNames(names),
      m_strConfigFolder(GetProgramFolder())
{
}

CDlgDataControlJUEL::~CDlgDataControlJUEL() = default;

void CDlgDataControlJUEL::SetDocumentKind(int code)
{
    // With eight names, -1 and 8 both return here and the earlier name stays. Only the name that
    // filters the function tree is set; the context tree goes by m_nDocumentKind, which the caller
    // sets separately.
    if (code < 0 || code >= static_cast<int>(std::size(kDocumentKindNames)))
        return;
    m_strDocumentKindName = kDocumentKindNames[code];
}

void CDlgDataControlJUEL::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_JUEL_TAB, m_tab);
    DDX_Control(dx, IDC_JUEL_FUNCTION_TREE, m_functionTree);
    DDX_Control(dx, IDC_JUEL_CONTEXT_TREE, m_contextTree);
    DDX_Control(dx, IDC_JUEL_EXPRESSION, m_expressionBox);
    DDX_Control(dx, IDC_JUEL_DESCRIPTION, m_descriptionBox);
    // Works in both directions: it fills the box when the dialog opens and reads it back in
    // OnConfirm.
    DDX_Text(dx, IDC_JUEL_EXPRESSION, m_strExpression);
    DDX_Text(dx, IDC_JUEL_SEARCH, m_strSearch);
}

BOOL CDlgDataControlJUEL::OnInitDialog()
{
    // Taken before the base call and before change events are switched on, since
    // OnExpressionChanged overwrites m_strExpression with each edit.
    m_strExpressionOnEntry = m_strExpression;
    CDialogEx::OnInitDialog();
    // A rich-edit box reports changes, keys and mouse input only when its event mask asks for
    // them. Without these bits OnExpressionChanged and OnExpressionInput would not run and
    // m_nInsertPos would stop following the caret. The bits are added to the mask already set.
    m_expressionBox.SetEventMask(m_expressionBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS | ENM_MOUSEEVENTS);

    m_tab.InsertItem(0, L"函数");
    if (m_bShowContext)
        m_tab.InsertItem(1, L"上下文对象");

    // Pure red in the bitmap is the mask colour and shows as transparent. The trees only refer to
    // the list, so it is a member that lives as long as they do.
    if (m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1))
        m_images.Add(IDB_JUEL_TREE, RGB(255, 0, 0));
    m_functionTree.SetImageList(&m_images, TVSIL_NORMAL);
    m_contextTree.SetImageList(&m_images, TVSIL_NORMAL);

    PlaceTrees();
    ShowTab(0);

    // The catalogue is read once per run; each search filters this copy. If it did not load, the
    // function tree starts without even its root.
    m_catalogue = ReadJuelCatalogue(JuelCatalogueFile(m_strConfigFolder));
    if (m_catalogue.loaded)
        FillFunctionTree(CString());
    if (m_bShowContext)
        FillContextTree(CString());
    return TRUE;
}

// Enter reaches the dialog as IDOK; the empty body keeps it from closing the editor halfway
// through an expression.
void CDlgDataControlJUEL::OnOK() {}

void CDlgDataControlJUEL::OnCancel()
{
    // Insertions made before the cancel never reach the caller.
    m_strExpression = m_strExpressionOnEntry;
    CDialogEx::OnCancel();
}

void CDlgDataControlJUEL::OnConfirm()
{
    // Brings the box's text into m_strExpression for the caller; a failed exchange leaves the
    // dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDlgDataControlJUEL::OnFind()
{
    // Only the search box is read, so the other fields need no exchange. An empty text is passed
    // on as it is, just as for the first fill.
    GetDlgItemText(IDC_JUEL_SEARCH, m_strSearch);
    // Index 1 exists only when m_bShowContext added the second tab; any other selection searches
    // the functions.
    if (m_tab.GetCurSel() == 1)
        FillContextTree(m_strSearch);
    else
        FillFunctionTree(m_strSearch);
}

void CDlgDataControlJUEL::OnTabChanged(NMHDR*, LRESULT* result)
{
    ShowTab(m_tab.GetCurSel());
    *result = 0;
}

// The trees lie over the tab's display area, below its row of tabs.
void CDlgDataControlJUEL::PlaceTrees()
{
    CRect area;
    // The window rectangle comes in screen coordinates, while MoveWindow needs those of the
    // dialog. A tab at (10,10)-(260,500) in the dialog gives both trees (11,35)-(257,498).
    m_tab.GetWindowRect(&area);
    ScreenToClient(&area);
    area.top += 25;
    area.bottom -= 2;
    area.left += 1;
    area.right -= 3;
    m_functionTree.MoveWindow(&area);
    m_contextTree.MoveWindow(&area);
}

void CDlgDataControlJUEL::ShowTab(int tab)
{
    // Any value but 1 shows the functions, so exactly one tree is visible even if the tab control
    // reports no selection (-1).
    m_functionTree.ShowWindow(tab == 1 ? SW_HIDE : SW_SHOW);
    m_contextTree.ShowWindow(tab == 1 ? SW_SHOW : SW_HIDE);
}

void CDlgDataControlJUEL::FillFunctionTree(const CString& searchText)
{
    // The arrays are emptied along with the tree because item data counts into them; leftover
    // entries would shift each new node to a wrong value.
    m_arrValues.RemoveAll();
    m_arrDescriptionFiles.RemoveAll();
    m_functionTree.DeleteAllItems();
    const HTREEITEM root = m_functionTree.InsertItem(L"函数", JuelImageFolder, JuelImageFolder);
    for (const JuelShownClass& shownClass :
         SelectJuelFunctions(m_catalogue, m_strDocumentKindName, m_nExcludeMode, searchText)) {
        const HTREEITEM classItem = m_functionTree.InsertItem(shownClass.name, JuelImageFolder, JuelImageFolder, root);
        for (const JuelShownFunction& function : shownClass.functions) {
            // Both arrays grow in step, so one number finds a function's value and its description
            // file.
            m_arrValues.Add(function.value);
            m_arrDescriptionFiles.Add(function.descriptionFile);
            const HTREEITEM item =
                m_functionTree.InsertItem(function.name, JuelImageFunction, JuelImageFunction, classItem);
            // The size after adding is a position counted from 1: the first function stores 1 and
            // is read at index 0. The root and class nodes keep 0, which marks them as having
            // nothing to insert.
            m_functionTree.SetItemData(item, static_cast<DWORD_PTR>(m_arrValues.GetSize()));
        }
        // Expanded only now because a tree item without children cannot be expanded; the root
        // follows for the same reason.
        m_functionTree.Expand(classItem, TVE_EXPAND);
    }
    m_functionTree.Expand(root, TVE_EXPAND);
}

void CDlgDataControlJUEL::FillContextTree(const CString& searchText)
{
    m_arrContextExpressions.RemoveAll();
    m_contextTree.DeleteAllItems();
    // The form, or the two name arrays in its place, are borrowed from the caller and must outlive
    // the dialog, as each search reads them again.
    JuelContextSource source;
    source.form = m_pForm;
    source.displayNames = m_pDisplayNames;
    source.names = m_pNames;
    source.documentKind = m_nDocumentKind;
    source.tableIndex = m_nTableIndex;
    source.decodedValues = m_bShowDecoded;
    // Depth-first, so that every node is added under its parent.
    struct Adder {
        CDlgDataControlJUEL& dialog;
        void Add(const JuelContextNode& node, HTREEITEM parent)
        {
            CTreeCtrl& tree = dialog.m_contextTree;
            const HTREEITEM item = tree.InsertItem(node.text, node.image, node.image, parent);
            // A node without an expression is a heading: its item data stays 0 and
            // ContextExpressionOf returns an empty text for it.
            if (!node.expression.IsEmpty()) {
                dialog.m_arrContextExpressions.Add(node.expression);
                tree.SetItemData(item, static_cast<DWORD_PTR>(dialog.m_arrContextExpressions.GetSize()));
            }
            for (const JuelContextNode& child : node.children)
                Add(child, item);
            if (!node.children.empty())
                tree.Expand(item, TVE_EXPAND);
        }
    } adder{*this};
    for (const JuelContextNode& root : BuildJuelContextTree(source, searchText))
        adder.Add(root, TVI_ROOT);
}

CString CDlgDataControlJUEL::FunctionValueOf(HTREEITEM item) const
{
    if (!item)
        return CString();
    const auto data = static_cast<int>(m_functionTree.GetItemData(item));
    // Rejects the 0 of root and class nodes as well as anything past the array. With three values,
    // 1 to 3 are valid and 3 reads index 2.
    if (data <= 0 || data > m_arrValues.GetSize())
        return CString();
    return m_arrValues[data - 1];
}

CString CDlgDataControlJUEL::ContextExpressionOf(HTREEITEM item) const
{
    if (!item)
        return CString();
    const auto data = static_cast<int>(m_contextTree.GetItemData(item));
    if (data <= 0 || data > m_arrContextExpressions.GetSize())
        return CString();
    return m_arrContextExpressions[data - 1];
}

// A click has selected the node under the pointer before the tree reports it.
void CDlgDataControlJUEL::OnFunctionClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    const HTREEITEM item = m_functionTree.GetSelectedItem();
    // No selection counts as 0, so it clears the description just as a root or class node does.
    const auto data = item ? static_cast<int>(m_functionTree.GetItemData(item)) : 0;
    if (data <= 0 || data > m_arrDescriptionFiles.GetSize()) {
        ShowDescription(CString());
        return;
    }
    ShowDescription(m_arrDescriptionFiles[data - 1]);
}

void CDlgDataControlJUEL::OnFunctionDblClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // A function goes to the end of the expression wherever the caret stands, unlike a context
    // field, which OnContextDblClick inserts at m_nInsertPos.
    const CString value = FunctionValueOf(m_functionTree.GetSelectedItem());
    if (!value.IsEmpty())
        AppendToExpression(value);
}

void CDlgDataControlJUEL::OnContextClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Context fields have no description file, so the text of the function clicked last is
    // cleared.
    ShowDescription(CString());
}

void CDlgDataControlJUEL::OnContextDblClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    const CString expression = ContextExpressionOf(m_contextTree.GetSelectedItem());
    if (expression.IsEmpty())
        return;
    InsertIntoExpression(expression);
    // Typing can go on right after the inserted field.
    m_expressionBox.SetFocus();
}

// An empty file name, or a file that cannot be read, empties the box.
void CDlgDataControlJUEL::ShowDescription(const CString& fileName)
{
    std::string bytes;
    if (fileName.IsEmpty() || !ReadFileBytes(JuelDescriptionPath(m_strConfigFolder, fileName), bytes)) {
        m_strDescription.Empty();
        m_descriptionBox.SetWindowText(L"");
        return;
    }
    // The file's content, not its name, decides between plain and formatted display.
    if (!IsRtfText(bytes)) {
        m_strDescription = PlainDescription(bytes);
        m_descriptionBox.SetWindowText(m_strDescription);
        return;
    }
    const RtfDocument document = ReadRtf(bytes);
    // The member keeps plain text while the box gets the formatted version, so m_strDescription
    // never holds markup.
    m_strDescription = RtfPlainText(document);
    m_descriptionBox.SetFormattedText(RtfToHtml(document));
}

void CDlgDataControlJUEL::AppendToExpression(const CString& text)
{
    // What was typed must be fetched first, because RefreshExpressionBox replaces the whole
    // content of the box.
    ReadExpressionBox();
    m_nInsertPos = AppendExpressionText(m_strExpression, text);
    RefreshExpressionBox();
}

void CDlgDataControlJUEL::InsertIntoExpression(const CString& text)
{
    ReadExpressionBox();
    // The helper changes m_strExpression in place and returns the new insert position, which the
    // next insertion starts from.
    m_nInsertPos = InsertExpressionText(m_strExpression, m_nInsertPos, text);
    RefreshExpressionBox();
}

void CDlgDataControlJUEL::ReadExpressionBox()
{
    m_strExpression = m_expressionBox.GetWindowText();
}

void CDlgDataControlJUEL::RefreshExpressionBox()
{
    m_expressionBox.SetWindowText(m_strExpression);
    m_expressionBox.SetSel(m_nInsertPos, m_nInsertPos);
}

// After an edit the next field goes where the person was typing.
void CDlgDataControlJUEL::OnExpressionChanged()
{
    ReadExpressionBox();
    TakeCaretAsInsertPosition();
}

// An arrow key or a click places the caret; it is read once the box has
// acted on the input, so that the next field goes where the caret shows.
void CDlgDataControlJUEL::OnExpressionInput(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The notification's structure begins with an NMHDR, which makes this cast valid for
    // EN_MSGFILTER.
    const auto* filter = reinterpret_cast<const MSGFILTER*>(header);
    const bool arrow = filter->msg == WM_KEYDOWN && IsArrowKey(filter->wParam);
    // The button's release is used because a selection made by dragging is complete only then.
    // Posting delays the reading until this input has been handled.
    if (arrow || filter->msg == WM_LBUTTONUP)
        PostMessage(WM_JUEL_CARET_MOVED);
}

LRESULT CDlgDataControlJUEL::OnCaretMoved(WPARAM, LPARAM)
{
    TakeCaretAsInsertPosition();
    return 0;
}

void CDlgDataControlJUEL::TakeCaretAsInsertPosition()
{
    long start = 0;
    long end = 0;
    m_expressionBox.GetSel(start, end);
    // A selected range leaves the position alone: 5 to 5 sets it to 5, while 3 to 7 keeps the
    // earlier value.
    if (start == end)
        m_nInsertPos = static_cast<int>(start);
}

// A node dropped inside the expression box is appended to the expression;
// a root, class or heading node adds nothing.
LRESULT CDlgDataControlJUEL::OnTreeDragEnd(WPARAM treeId, LPARAM)
{
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect box;
    m_expressionBox.GetWindowRect(&box);
    // Both the pointer and the rectangle are in screen coordinates, so they compare directly.
    if (!box.PtInRect(cursor))
        return 0;
    CString text;
    // Both trees send the same message, and its first parameter tells which one. The dragged node
    // is asked for, as it need not be the selected one.
    if (treeId == static_cast<WPARAM>(IDC_JUEL_FUNCTION_TREE))
        text = FunctionValueOf(m_functionTree.GetDragItem());
    else if (treeId == static_cast<WPARAM>(IDC_JUEL_CONTEXT_TREE))
        text = ContextExpressionOf(m_contextTree.GetDragItem());
    if (!text.IsEmpty())
        AppendToExpression(text);
    return 0;
}
