/*
 * Lets the user pick a module template from a tree, see its picture and assign main table fields
 * to the rows it uses. A selection passes through OnTemplateSelected, which sets m_pTemplate and
 * the picture path, lays out the field rows, loads the preview and rebuilds the HTML; a changed
 * field choice rebuilds the HTML alone. OnOK insists on a field for every visible row. The caller
 * then fetches the result with GetHtml, where the arrow choice is added. Tree items point into
 * m_folders, so that list must stay unchanged while the tree is in use.
 */
#include "designers/module/DlgModuleTemplateSel.h"

#include "frame/LoomerLibApp.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/DC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

BEGIN_MESSAGE_MAP(CDlgModuleTemplateSel, CDataCacheDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_TEMPLATE_TREE, &CDlgModuleTemplateSel::OnTemplateSelected)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_TEMPLATE_TREE, &CDlgModuleTemplateSel::OnTreeCustomDraw)
ON_CBN_SELCHANGE(IDC_TEMPLATE_PICTURE_FIELD, &CDlgModuleTemplateSel::OnFieldChanged)
ON_CBN_SELCHANGE(IDC_TEMPLATE_TITLE_FIELD, &CDlgModuleTemplateSel::OnFieldChanged)
ON_CBN_SELCHANGE(IDC_TEMPLATE_SUBTITLE_FIELD, &CDlgModuleTemplateSel::OnFieldChanged)
ON_CBN_SELCHANGE(IDC_TEMPLATE_TIME_FIELD, &CDlgModuleTemplateSel::OnFieldChanged)
ON_BN_CLICKED(IDC_TEMPLATE_ARROW, &CDlgModuleTemplateSel::OnArrowClicked)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// The preview shows the upper 320 x 320 pixels of a 320 x 400 phone screen.
constexpr int kPreviewSize = 320;
// Used with kPreviewSize as a ratio: OnPaint takes 320/400 of a picture's height, whatever its
// real size.
constexpr int kScreenHeight = 400;
// Gaps between stacked rows: label to label, list to list.
constexpr int kLabelGap = 23;
constexpr int kListGap = 15;

// Indexed by the template row numbers, as are kLists and kRowNames, so the three arrays must keep
// the same order.
const int kLabels[TemplateRowCount] = {IDC_TEMPLATE_PICTURE_LABEL, IDC_TEMPLATE_TITLE_LABEL,
                                       IDC_TEMPLATE_SUBTITLE_LABEL, IDC_TEMPLATE_TIME_LABEL};
const int kLists[TemplateRowCount] = {IDC_TEMPLATE_PICTURE_FIELD, IDC_TEMPLATE_TITLE_FIELD, IDC_TEMPLATE_SUBTITLE_FIELD,
                                      IDC_TEMPLATE_TIME_FIELD};
const wchar_t* const kRowNames[TemplateRowCount] = {L"图片", L"主标题", L"副标题", L"时间"};

// The picture and title rows share one position here; LayoutFieldRows moves the visible rows to
// their real places at run time.
const DialogTemplate kTemplate{
    IDD_MODULE_TEMPLATE_SEL,
    L"模板向导",
    391,
    363,
    DialogKind::Popup,
    {
        {ControlClass::TreeView,
         IDC_TEMPLATE_TREE,
         L"",
         {7, 7, 150, 330},
         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"效果图", {165, 7, 219, 232}, BS_GROUPBOX},
        // Sized to the 320 x 320 pixels of the picture at start-up; placed so
        // that the picture stays inside its group.
        {ControlClass::Static, IDC_TEMPLATE_PREVIEW, L"", {168, 19, 200, 196}, SS_BLACKFRAME},
        {ControlClass::Button, IDC_TEMPLATE_ARROW, L"右侧显示箭头", {172, 224, 100, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::Button, IDC_STATIC, L"字段设置", {165, 242, 219, 97}, BS_GROUPBOX},
        {ControlClass::Static, IDC_TEMPLATE_PICTURE_LABEL, L"图片字段:", {175, 258, 50, 8}},
        {ControlClass::ComboBox,
         IDC_TEMPLATE_PICTURE_FIELD,
         L"",
         {228, 256, 145, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_TEMPLATE_TITLE_LABEL, L"主标题字段:", {175, 258, 50, 8}},
        {ControlClass::ComboBox,
         IDC_TEMPLATE_TITLE_FIELD,
         L"",
         {228, 256, 145, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_TEMPLATE_SUBTITLE_LABEL, L"副标题字段:", {175, 278, 50, 8}},
        {ControlClass::ComboBox,
         IDC_TEMPLATE_SUBTITLE_FIELD,
         L"",
         {228, 276, 145, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Static, IDC_TEMPLATE_TIME_LABEL, L"时间字段:", {175, 298, 50, 8}},
        {ControlClass::ComboBox,
         IDC_TEMPLATE_TIME_FIELD,
         L"",
         {228, 296, 145, 100},
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDOK, L"确定", {280, 343, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {334, 343, 50, 14}, WS_TABSTOP},
    }};
const DialogTemplateRegistration kRegistration(kTemplate);

CRect ChildRect(const CWnd* dialog, int id)
{
    CRect rect;
    dialog->GetDlgItem(id)->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    return rect;
}

void MoveTop(CWnd* dialog, int id, int top)
{
    const CRect rect = ChildRect(dialog, id);
    dialog->GetDlgItem(id)->MoveWindow(rect.left, top, rect.Width(), rect.Height(), TRUE);
}

} // namespace

// Picture and configuration paths are relative to the folder of this library's module, not to the
// current directory.
CDlgModuleTemplateSel::CDlgModuleTemplateSel(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDataCacheDialog(IDD_MODULE_TEMPLATE_SEL.value, parent, form, true),
      m_strLibraryFolder(GetModuleDirectory(CLoomerLibApp::ModuleAddress()))
{
}

CDlgModuleTemplateSel::~CDlgModuleTemplateSel()
{
    m_picture.Release();
}

void CDlgModuleTemplateSel::SetFieldLists(const CStringArray& displayNames, const CStringArray& nickNames)
{
    m_DisplayNames.Copy(displayNames);
    m_NickNames.Copy(nickNames);
}

void CDlgModuleTemplateSel::DoDataExchange(CDataExchange* dx)
{
    CDataCacheDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEMPLATE_TREE, m_tree);
    for (int row = RowPicture; row < TemplateRowCount; ++row)
        DDX_Control(dx, kLists[row], m_comboFields[row]);
}

BOOL CDlgModuleTemplateSel::OnInitDialog()
{
    CDataCacheDialog::OnInitDialog();
    const CRect preview = ChildRect(this, IDC_TEMPLATE_PREVIEW);
    // The template measures in dialog units, which vary with the font, so the frame gets its exact
    // pixel size here.
    GetDlgItem(IDC_TEMPLATE_PREVIEW)->MoveWindow(preview.left, preview.top, kPreviewSize, kPreviewSize, TRUE);
    // Taken before the first layout moves anything; LayoutFieldRows starts every stack from these
    // two rectangles.
    m_firstLabel = ChildRect(this, IDC_TEMPLATE_PICTURE_LABEL);
    m_firstList = ChildRect(this, IDC_TEMPLATE_PICTURE_FIELD);
    ReadTemplates();
    FillTree();
    FillFieldLists();
    GetDlgItem(IDC_TEMPLATE_ARROW)->ShowWindow(SW_HIDE);
    LayoutFieldRows();
    m_bInitializing = false;
    return TRUE;
}

void CDlgModuleTemplateSel::ReadTemplates()
{
    m_folders = ReadModuleTemplates(m_strLibraryFolder + kModuleTemplateConfig);
}

void CDlgModuleTemplateSel::FillTree()
{
    for (const ModuleTemplateFolder& folder : m_folders) {
        const HTREEITEM folderItem = m_tree.InsertItem(folder.m_strTitle, TVI_ROOT, TVI_LAST);
        // A folder carries null, so one without templates, which has no children either, is not
        // mistaken for a template.
        m_tree.SetItemData(folderItem, 0);
        for (const ModuleTemplate& entry : folder.m_vecTemplates) {
            const HTREEITEM item = m_tree.InsertItem(entry.m_strTitle, folderItem, TVI_LAST);
            // The item keeps the address of the entry inside m_folders. Reading the templates
            // again while the tree is filled would leave these addresses dangling.
            m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&entry));
        }
        m_tree.Expand(folderItem, TVE_EXPAND);
    }
}

void CDlgModuleTemplateSel::FillFieldLists()
{
    for (CComboBox& combo : m_comboFields) {
        combo.ResetContent();
        for (const DevicesForm::CFieldItem& field : m_pForm->m_MainTable.m_Meta.m_vecFields) {
            const int item = combo.AddString(field.DisplayName);
            // The list shows the display name, while the nickname stored beside it is what
            // ApplyFieldChoices puts into the template.
            combo.SetItemDataText(item, field.NickName);
        }
        // Nothing is preselected, so CheckFields can tell a row the user has not set.
        combo.SetCurSel(-1);
    }
}

void CDlgModuleTemplateSel::OnTemplateSelected(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!item)
        return;
    // The previous choice is cleared first, so selecting a folder ends with no template, no
    // picture and empty HTML.
    m_strHtml.Empty();
    m_pTemplate = nullptr;
    m_bArrow = false;
    CString path;
    const auto* chosen = reinterpret_cast<const ModuleTemplate*>(m_tree.GetItemData(item));
    CWnd* arrow = GetDlgItem(IDC_TEMPLATE_ARROW);
    if (!m_tree.ItemHasChildren(item) && chosen) {
        m_pTemplate = chosen;
        // A template without an arrow picture cannot show one, so the box is cleared as well as
        // disabled. For other templates the check from the previous selection carries over and
        // decides which picture comes first.
        if (chosen->m_strArrowPicPath.IsEmpty()) {
            CheckDlgButton(IDC_TEMPLATE_ARROW, BST_UNCHECKED);
            arrow->EnableWindow(FALSE);
        } else {
            arrow->EnableWindow(TRUE);
        }
        m_bArrow = IsDlgButtonChecked(IDC_TEMPLATE_ARROW) == BST_CHECKED;
        path = m_bArrow ? chosen->m_strArrowPicPath : chosen->m_strPicPath;
        m_strHtml = chosen->m_strData;
    }
    SetPicturePath(path);
    LayoutFieldRows();
    // Must follow LayoutFieldRows, which shows the preview and the arrow box for any chosen
    // template, even one without a picture path.
    if (m_strPicturePath.IsEmpty()) {
        GetDlgItem(IDC_TEMPLATE_PREVIEW)->ShowWindow(SW_HIDE);
        arrow->ShowWindow(SW_HIDE);
    }
    LoadPreview();
    Invalidate();
    // Comes after LayoutFieldRows because it uses the m_rows computed there.
    ApplyFieldChoices();
}

// Shows the rows the template uses and stacks them without gaps for the hidden ones: the first
// visible row takes the picture row's place, and each later one goes below the row before it.
void CDlgModuleTemplateSel::LayoutFieldRows()
{
    m_rows = RowsOfTemplate(m_pTemplate);
    const TemplateRows& rows = m_rows;
    GetDlgItem(IDC_TEMPLATE_PREVIEW)->ShowWindow(m_pTemplate ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_TEMPLATE_ARROW)->ShowWindow(m_pTemplate ? SW_SHOW : SW_HIDE);
    bool first = true;
    CRect label = m_firstLabel;
    CRect list = m_firstList;
    for (int row = RowPicture; row < TemplateRowCount; ++row) {
        GetDlgItem(kLabels[row])->ShowWindow(rows.shown[row] ? SW_SHOW : SW_HIDE);
        GetDlgItem(kLists[row])->ShowWindow(rows.shown[row] ? SW_SHOW : SW_HIDE);
        if (!rows.shown[row])
            continue;
        // Labels and lists differ in height, so each column has its own gap. With labels 13 and
        // lists 21 pixels high, both advance by 36: 13 + 23 and 21 + 15.
        const int labelTop = first ? m_firstLabel.top : label.bottom + kLabelGap;
        const int listTop = first ? m_firstList.top : list.bottom + kListGap;
        MoveTop(this, kLabels[row], labelTop);
        MoveTop(this, kLists[row], listTop);
        label = ChildRect(this, kLabels[row]);
        list = ChildRect(this, kLists[row]);
        first = false;
    }
}

// Starts from the template's own text every time rather than from the last m_strHtml, so a field
// chosen again replaces the earlier one. A row without a selection passes an empty string.
void CDlgModuleTemplateSel::ApplyFieldChoices()
{
    if (!m_pTemplate) {
        m_strHtml.Empty();
        return;
    }
    CString choices[TemplateRowCount];
    for (int row = RowPicture; row < TemplateRowCount; ++row) {
        const int item = m_comboFields[row].GetCurSel();
        if (item >= 0)
            choices[row] = m_comboFields[row].GetItemDataText(item);
    }
    m_strHtml = FillTemplateFields(*m_pTemplate, m_rows, choices);
}

void CDlgModuleTemplateSel::OnFieldChanged()
{
    ApplyFieldChoices();
}

// Changes only the picture; the HTML needs no rebuild because GetHtml reads m_bArrow when it
// finishes the text.
void CDlgModuleTemplateSel::OnArrowClicked()
{
    m_bArrow = IsDlgButtonChecked(IDC_TEMPLATE_ARROW) == BST_CHECKED;
    if (!m_pTemplate)
        return;
    SetPicturePath(m_bArrow ? m_pTemplate->m_strArrowPicPath : m_pTemplate->m_strPicPath);
    LoadPreview();
    Invalidate();
}

void CDlgModuleTemplateSel::SetPicturePath(const CString& path)
{
    CSingleLock lock(&m_pictureLock);
    m_strPicturePath = path;
}

void CDlgModuleTemplateSel::LoadPreview()
{
    const CString path = m_strPicturePath;
    if (path == m_strLoadedPath)
        return;
    // Remembered before the file is read, so a file that fails is not tried again until another
    // path has been selected.
    m_strLoadedPath = path;
    m_picture.Release();
    if (path.IsEmpty())
        return;
    std::string bytes;
    CString message;
    if (!ReadPreviewFile(m_strLibraryFolder + path, bytes, message)) {
        // insert reports whether the path is new to the set, so each bad file is reported once per
        // dialog, however often its template is selected.
        if (m_reportedPaths.insert(path).second)
            SystemMessageBox(this, message, MB_ICONERROR);
        return;
    }
    // A file that is no picture is not drawn.
    m_picture.Load(bytes);
}

CRect CDlgModuleTemplateSel::PreviewRect() const
{
    return ChildRect(this, IDC_TEMPLATE_PREVIEW);
}

void CDlgModuleTemplateSel::OnPaint()
{
    // Created even when there is nothing to draw: it validates the window's update region, without
    // which Windows would keep sending paint messages.
    CPaintDC dc(this);
    if (!m_pTemplate || m_strPicturePath.IsEmpty() || !m_picture.IsLoaded())
        return;
    const int width = m_picture.GetWidth();
    const int height = m_picture.GetHeight();
    if (width <= 0 || height <= 0)
        return;
    // The source rectangle keeps the full width and the upper 80 percent of the height: of a 640 x
    // 800 picture, the top 800 * 320 / 400 = 640 rows are drawn. Multiplying before dividing
    // avoids an integer ratio of 0.
    m_picture.Render(dc, PreviewRect(), CRect(0, 0, width, height * kPreviewSize / kScreenHeight));
}

void CDlgModuleTemplateSel::OnTreeCustomDraw(NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    if (m_bInitializing)
        return;
    // Without this answer to the first stage, the tree would send no notifications for single
    // items and the branch below would never run.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    // Only the selected state is tested, not the focus, so the chosen template keeps its colours
    // while the user works in the field lists.
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && (draw->nmcd.uItemState & CDIS_SELECTED)) {
        draw->clrText = RGB(255, 255, 255);
        draw->clrTextBk = RGB(49, 106, 197);
    }
}

// Stops at the first visible row without a field and names it in the message; hidden rows need no
// choice.
bool CDlgModuleTemplateSel::CheckFields()
{
    for (int row = RowPicture; row < TemplateRowCount; ++row) {
        if (!m_rows.shown[row] || m_comboFields[row].GetCurSel() >= 0)
            continue;
        CString message;
        message.Format(LoadResString(IDS_TEMPLATE_FIELD_REQUIRED), kRowNames[row]);
        SystemMessageBox(this, message, MB_ICONERROR);
        return false;
    }
    return true;
}

void CDlgModuleTemplateSel::OnOK()
{
    if (CheckFields())
        CDataCacheDialog::OnOK();
}

// Uses m_bArrow rather than the check box, so it also works after DoModal has returned and the
// window is gone.
CString CDlgModuleTemplateSel::GetHtml()
{
    m_strHtml = FinishTemplateHtml(m_strHtml, m_bArrow);
    return m_strHtml;
}
