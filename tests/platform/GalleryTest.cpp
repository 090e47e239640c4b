// Renders a page with every control of the platform into
// build/screenshots/gallery.png, so that their look can be checked by eye.

#include <gtest/gtest.h>

#include "platform/Afx.h"
#include "platform/controls/GridControl.h"
#include "platform/controls/NavigationStrip.h"
#include "platform/controls/SqlEditor.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/Waiting.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/Snapshot.h"
#include "platform/ui/ColorButton.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "tests/platform/TestData.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// The ids from IDC_LIST to IDC_CHECK run from 101 to 111 and belong to controls in the template.
// The last four belong to controls that OnInitDialog creates in code, so they have no template
// entry.
enum : int {
    IDC_LIST = 101,
    IDC_TREE,
    IDC_TABS,
    IDC_NUMBER,
    IDC_SPIN,
    IDC_DATE,
    IDC_RICH,
    IDC_COLOR,
    IDC_HELP,
    IDC_COMBO,
    IDC_CHECK,
    IDC_GRID = 9179,
    IDC_STRIP = 9500,
    IDC_NAV = 9501,
    IDC_SQL = 5082,
};
const DialogId kGalleryDialog(9208);
const DialogId kGalleryPage(9209);
const BitmapId kGalleryImages(9208);
const IconId kGalleryHelp(9208);

// Positions are in dialog units. Nothing here starts left of x = 80, which leaves room for the
// navigation strip, and the gaps at y = 114 and y = 206 are filled by the grid, the tab strip and
// the SQL editor. IDC_SPIN has to follow IDC_NUMBER directly, since UDS_AUTOBUDDY pairs an up-down
// with the control before it.
const DialogTemplate kGalleryTemplate{
    kGalleryDialog,
    L"控件一览",
    520,
    330,
    DialogKind::Popup,
    {
        {ControlClass::ListView, IDC_LIST, L"", {80, 7, 200, 80}, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
        {ControlClass::TreeView, IDC_TREE, L"", {290, 7, 110, 80}, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT},
        {ControlClass::Tab, IDC_TABS, L"", {410, 7, 103, 80}},
        {ControlClass::Static, IDC_STATIC, L"列数：", {80, 96, 30, 10}},
        {ControlClass::Edit, IDC_NUMBER, L"", {112, 94, 30, 14}, ES_READONLY | ES_NUMBER},
        {ControlClass::UpDown, IDC_SPIN, L"", {142, 94, 10, 14}, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT},
        {ControlClass::DateTime, IDC_DATE, L"", {160, 94, 70, 14}, DTS_SHOWNONE},
        {ControlClass::ColorButton, IDC_COLOR, L"", {238, 94, 42, 14}},
        {ControlClass::Button, IDC_HELP, L"", {284, 95, 12, 12}, BS_FLAT},
        {ControlClass::ComboBox, IDC_COMBO, L"", {300, 94, 80, 60}, CBS_DROPDOWNLIST},
        {ControlClass::Button, IDC_CHECK, L"只读", {388, 96, 40, 10}, BS_AUTOCHECKBOX},
        {ControlClass::RichEdit, IDC_RICH, L"", {410, 114, 103, 86}, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
        {ControlClass::Button, IDOK, L"确定", {410, 309, 50, 14}, BS_DEFPUSHBUTTON},
        {ControlClass::Button, IDCANCEL, L"取消", {463, 309, 50, 14}},
    }};
// Registers the template during static initialisation, before any test opens the dialog by its id.
// It must stay below the template that it takes.
const DialogTemplateRegistration kGalleryRegistration(kGalleryTemplate);

const DialogTemplate kGalleryPageTemplate{kGalleryPage,
                                          L"",
                                          200,
                                          40,
                                          DialogKind::Child,
                                          {
                                              {ControlClass::Static, IDC_STATIC, L"标题：", {6, 8, 30, 10}},
                                              {ControlClass::Edit, 301, L"从表1", {38, 6, 100, 14}},
                                          }};
const DialogTemplateRegistration kGalleryPageRegistration(kGalleryPageTemplate);

// The gallery dialog. Template controls are either bound to members in DoDataExchange or fetched
// by id in OnInitDialog; the grid, strip, navigation and SQL controls are members created there.
class CDlgGallery : public CDialogEx {
public:
    CDlgGallery() : CDialogEx(kGalleryDialog) {}

    CListCtrl m_list;
    CTreeCtrl m_tree;
    // A member rather than a local, because the tree is given a pointer to it and goes on drawing
    // from it while the dialog is open.
    CImageList m_images;
    CGridControl m_grid;
    CTabStrip m_strip;
    CDialogEx m_page{kGalleryPage};
    CNavigationStrip m_nav;
    CSqlEditorControl m_sql;
    CFlatIconButton m_help;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_LIST, m_list);
        DDX_Control(dx, IDC_TREE, m_tree);
        DDX_Control(dx, IDC_HELP, m_help);
    }

    BOOL OnInitDialog() override
    {
        // Comes first because the base class runs DoDataExchange, which attaches m_list, m_tree
        // and m_help; FillList and FillTree need them attached.
        CDialogEx::OnInitDialog();
        FillList();
        FillTree();
        auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(IDC_TABS));
        tabs->InsertItem(0, L"常规");
        tabs->InsertItem(1, L"高级");
        auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN));
        // The range is set before the position so that 2 falls within it. UDS_SETBUDDYINT then
        // writes the position into the read-only number field.
        spin->SetRange(1, 4);
        spin->SetPos(2);
        SYSTEMTIME day;
        day.wYear = 2026;
        day.wMonth = 12;
        day.wDay = 13;
        auto* date = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_DATE));
        date->SetFormat(L"yyyy-MM-dd");
        date->SetTime(&day);
        auto* color = static_cast<CMFCColorButton*>(GetDlgItem(IDC_COLOR));
        color->EnableOtherButton(L"更多颜色");
        color->SetColor(RGB(200, 40, 40));
        m_help.Setup(kGalleryHelp, L"帮助");
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO));
        combo->AddString(L"列表页面");
        combo->AddString(L"新增页面");
        combo->SetCurSel(0);
        static_cast<CRichEditCtrl*>(GetDlgItem(IDC_RICH))
            ->SetFormattedText(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b SUM\\b0 (a, b)\\par "
                               L"\\u36820?\\u22238?\\u20004?\\u25968?\\u20043?\\u21644?\\u12290?}");
        FillGrid();
        FillStrip();
        // This rectangle is given in pixels directly, while the grid, strip and editor areas are
        // converted from dialog units by Pixels.
        m_nav.Create(CRect(8, 8, 118, 320), this, IDC_NAV, CString());
        m_nav.SelectItem(L"btnPcPage");
        m_sql.Create(L"", WS_CHILD | WS_VISIBLE, Pixels(410, 206, 103, 96), this, IDC_SQL);
        m_sql.SetKeywords(L" and or not in Like");
        // One text with keywords, line breaks, a quoted string and a trailing comment, so that all
        // of them appear in the picture.
        m_sql.SetText(L"SELECT \r\n    T.A, \r\n    T.B \r\nFROM \r\n    T \r\nWHERE T.A like 'x%' -- 注释");
        return TRUE;
    }

private:
    // Takes a position and a size, as template entries do, and turns them into edges before
    // converting: (80, 114, 320, 86) becomes left 80, top 114, right 400, bottom 200 in dialog
    // units.
    static CRect Pixels(int x, int y, int cx, int cy)
    {
        return CDialog::DialogUnitsToPixels(CRect(x, y, x + cx, y + cy));
    }

    void FillList()
    {
        // The check box style must be on before the SetCheck calls below, as the boxes exist only
        // with it.
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
        m_list.InsertColumn(0, L"字段", LVCFMT_LEFT, 110);
        // A column of zero width stays invisible but still takes index 1, so the second and third
        // texts of each row go to columns 2 and 3.
        m_list.InsertColumn(1, L"", LVCFMT_LEFT, 0);
        m_list.InsertColumn(2, L"类型", LVCFMT_LEFT, 80);
        m_list.InsertColumn(3, L"主键", LVCFMT_CENTER, 50);
        const wchar_t* rows[][3] = {{L"OrderId", L"int", L"*"},
                                    {L"客户名称", L"string", L""},
                                    {L"下单日期", L"Date", L""},
                                    {L"金额", L"double", L""}};
        for (int row = 0; row < 4; ++row) {
            m_list.InsertItem(row, rows[row][0]);
            m_list.SetItemText(row, 2, rows[row][1]);
            m_list.SetItemText(row, 3, rows[row][2]);
        }
        m_list.SetCheck(0, TRUE);
        m_list.SetCheck(2, TRUE);
        // The row is selected without the list having the focus; LVS_SHOWSELALWAYS in the template
        // keeps the highlight visible in that case.
        m_list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    void FillTree()
    {
        // Cuts the bitmap into images 16 pixels wide and treats magenta as transparent. The image
        // numbers used below are positions in this list.
        m_images.Create(kGalleryImages, 16, 0, RGB(255, 0, 255));
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
        HTREEITEM root = m_tree.InsertItem(L"orders.db", 0, 0);
        // The two numbers are the normal and the selected image, so this node changes from image 1
        // to image 2 when it is selected.
        HTREEITEM tables = m_tree.InsertItem(L"表", 1, 2, root);
        HTREEITEM views = m_tree.InsertItem(L"视图", 1, 2, root);
        m_tree.InsertItem(L"orders", 3, 3, tables);
        HTREEITEM customers = m_tree.InsertItem(L"customers", 3, 3, tables);
        m_tree.InsertItem(L"v_totals", 3, 3, views);
        // Expanding waits until all the children are inserted, because a tree item without
        // children cannot be expanded.
        m_tree.Expand(root, TVE_EXPAND);
        m_tree.Expand(tables, TVE_EXPAND);
        m_tree.Expand(views, TVE_EXPAND);
        m_tree.SetItemState(customers, TVIS_SELECTED, TVIS_SELECTED);
    }

    void FillGrid()
    {
        m_grid.Create(L"", WS_CHILD | WS_VISIBLE, Pixels(80, 114, 320, 86), this, IDC_GRID);
        // Row 0 holds the headers, so the grid starts with a single row and the loop below adds
        // the data rows from 1.
        m_grid.SetRowCount(1);
        m_grid.SetColumnCount(5);
        const wchar_t* headers[] = {L"序号", L"名称", L"统计方式", L"启用", L"操作"};
        const long widths[] = {40, 140, 110, 50, 90};
        for (long column = 0; column < 5; ++column) {
            m_grid.SetCellText(0, column, headers[column]);
            m_grid.SetColumnWidth(column, widths[column]);
        }
        CStringArray methods;
        methods.Add(L"求和");
        methods.Add(L"计数");
        const wchar_t* names[] = {L"金额", L"数量", L"单价"};
        for (long row = 1; row <= 3; ++row) {
            // The row has to exist before its cells are filled. Row 1 raises the count to 2, and
            // after row 3 the grid has 4 rows including the header.
            m_grid.SetRowCount(row + 1);
            CString number;
            number.Format(L"%ld", row);
            m_grid.SetCellText(row, 0, number);
            m_grid.SetCellFlags(row, 0, GRID_CELL_READONLY);
            m_grid.SetCellText(row, 1, names[row - 1]);
            m_grid.SetCellButton(row, 1, L"...", 25, 2);
            m_grid.SetCellList(row, 2, methods);
            // Row 2 differs from its neighbours in both method and tick, so the picture shows a
            // second list choice and an empty check box.
            m_grid.SetCellText(row, 2, row == 2 ? L"计数" : L"求和");
            m_grid.SetCellCheck(row, 3, row != 2, TRUE);
            m_grid.PrepareButtonCell(row, 4);
            m_grid.SetCellButton(row, 4, L"设置...", 60, 1);
        }
    }

    void FillStrip()
    {
        m_strip.Create(WS_CHILD | WS_VISIBLE, Pixels(80, 206, 320, 96), this, IDC_STRIP);
        m_strip.SetButtonTooltip(CTabStrip::CloseButton, L"删除");
        m_strip.SetButtonTooltip(CTabStrip::AddButton, L"添加");
        // The page is a child window of the strip, so the strip must have been created first. The
        // three tabs below share this one page.
        m_page.Create(kGalleryPage, &m_strip);
        for (const wchar_t* title : {L"从表1", L"订单明细", L"从表3"})
            m_strip.AddTab(title, &m_page);
        m_strip.SelectTab(1);
    }
};

TEST(GalleryTest, RendersEveryControlToAPicture)
{
    // Both files must be registered before DoModal, because OnInitDialog looks the images up by
    // these ids.
    RegisterBitmapFile(kGalleryImages, PlatformTestFile(L"tree-images.png"));
    RegisterIconFile(kGalleryHelp, PlatformTestFile(L"help.png"));
    CString folder = JoinPath(GetProgramFolder(), L"screenshots");
    CDlgGallery dialog;
    ModalDriver driver;
    // The script is queued first and runs while DoModal blocks; its final Cancel is what lets
    // DoModal return.
    driver.Expect(kGalleryDialog, [&](DialogDriver& d) {
        // Lets pending layout and painting finish, so that the picture shows the completed dialog.
        d.ProcessEvents();
        EXPECT_TRUE(platform::testing::SaveSnapshot(dialog, JoinPath(folder, L"gallery.png")));
        // Created only after the picture is saved, so the waiting window does not appear in it. It
        // is still open when Cancel is clicked and goes away at the end of the script.
        CWaiting waiting(&dialog, 1, true);
        waiting.SetLabelCaption(L"正在执行数据初始化...");
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace
