// The dialogs a detail table's settings page opens for its list and data:
// the page display with its operation column, the list operations with
// their two pages and the window size, and the advanced data settings; what
// each changes reaches the detail table and survives a save and a reload.

#include <gtest/gtest.h>

#include "DesignerHost.h"
#include "FormRoundTrip.h"
#include "designers/module/DesktopPageRules.h"
#include "designers/module/DetailListEdits.h"
#include "designers/module/DlgModuleDetailDataAdv.h"
#include "designers/module/DlgModuleDetailDataList.h"
#include "designers/module/DlgModuleDetailDataListDefault.h"
#include "designers/module/DlgModuleDetailDataListDefaultDialog.h"
#include "designers/module/DlgModuleDetailDataListNormal.h"
#include "designers/module/DlgModuleDetailPage.h"
#include "designers/module/DlgModuleDetailPageOptbar.h"
#include "designers/module/DlgModulePagePCListOptbar.h"
#include "designers/module/DlgModuleSourceListRight.h"
#include "designers/module/DlgModuleSourceUserButtons.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"

using namespace platform::testing;
using namespace DevicesForm;

namespace {

// Several names share a number because they belong to different dialogs or pages: 2007 is the
// reset button of the list dialog, the settings button of its embedded page and the width box of
// the window size dialog. An id therefore has a meaning only together with the DialogDriver it is
// passed to. IDC_RESET sent to a page's driver, for example, would click that page's settings
// button.
enum : int {
    // Page display and operation column
    IDC_POSITION = 2001,
    IDC_OPERATION_COLUMN = 2009,
    IDC_SHOW_PAGE = 2011,
    IDC_NO_DATA = 2253,
    IDC_SHOW_HEADER = 2255,
    IDC_STYLE = 2002,
    IDC_OPERATIONS = 2005,
    IDC_CAPTION = 2256,
    IDC_WIDTH = 2257,
    IDC_MENU_CAPTION = 2273,
    // List operations
    IDC_KIND = 2000,
    IDC_RESET = 2007,
    IDC_NEW = 2009,
    IDC_EDIT = 2010,
    IDC_DELETE = 2011,
    IDC_TEMPLATE = 2004,
    IDC_DIALOG_SETTINGS = 2007,
    IDC_SELECT_TEMPLATE = 2212,
    IDC_WINDOW_WIDTH = 2007,
    IDC_WINDOW_HEIGHT = 2008,
    IDC_ALL_RIGHTS = 2018,
    IDC_ROW_LEVEL_RIGHTS = 2019,
    IDC_ROW_RIGHTS = 2008,
    // Advanced settings
    IDC_FORMULA = 2008,
    IDC_NEED_PARSE = 2009,
    IDC_SQL_INJECT = 2010,
    IDC_FILTER = 2213,
    IDC_ORDER_BY = 2214,
    IDC_AUTO_TRACK = 2216,
};

// Template ids of the two pages embedded in the list dialog. The first is shown for regular
// operations, the second for custom ones, and neither for a list without operations.
constexpr int kDefaultPage = CDlgModuleDetailDataListDefault::IDD;
constexpr int kNormalPage = CDlgModuleDetailDataListNormal::IDD;

// A form with one detail table of the kind, the second table current.
CDevicesForm FormWithDetail(int operationsKind)
{
    CDevicesForm form;
    form.m_nFormKind = FormMasterDetail;
    // Two tables are added and only index 1 gets the kind asked for. A dialog that worked on the
    // first table instead of the one m_nCurrentIndex names would leave the list the tests inspect
    // untouched.
    form.m_vecDetailTables.emplace_back();
    form.m_vecDetailTables.emplace_back();
    form.m_nCurrentIndex = 1;
    form.m_vecDetailTables[1].m_PcList->m_nOperatorsKind = operationsKind;
    return form;
}

// Whether the list dialog shows its page of this template id.
bool PageShown(DialogDriver& d, int page)
{
    // The pointer is tested before it is used, so a page that cannot be found counts as not shown,
    // the same as one that is found but hidden.
    CDialog* shown = FindEmbeddedPage(d.Dialog(), page);
    return shown && shown->IsWindowVisible();
}

// The list of the current detail table in the copy the dialog edits.
template <class Dialog> const CPageList& EditedList(Dialog& dialog)
{
    // The index is read from the edited copy and not from the form the test passed in. The
    // returned reference points into that copy, so it may be used after DoModal has returned but
    // not after the dialog object is gone.
    const CDevicesForm& form = *dialog.GetEditedForm();
    return *form.m_vecDetailTables[form.m_nCurrentIndex].m_PcList;
}

// Builds a custom button with nothing but an id and a caption; its other fields keep their
// defaults. The fixed operation ids and the row rights refer to a button by this id, while the
// pages show the caption.
CustomUrlSetting Custom(const wchar_t* id, const wchar_t* caption)
{
    CustomUrlSetting op;
    op.m_strId = id;
    op.m_strCaption = caption;
    return op;
}

} // namespace

// Calls the check directly, without a dialog. Its second argument is the kind the list had when it
// was opened, and the same list content can pass or be refused depending on it, which the cases
// after the table show.
TEST(DetailListEdits, OperationsAreCheckedByKind)
{
    RowOperationRight complete;
    complete.m_strValue = L"1";
    complete.m_strOperations = L"Update";
    // Copied from the complete right so that the empty value is the only difference. In the table
    // below it stands second, after a valid one, so a check that looked at the first right alone
    // would miss it.
    RowOperationRight noValue = complete;
    noValue.m_strValue.Empty();
    // The custom cases differ in whether a button exists and, for rights by row, in what rights
    // are configured: no button is refused first, then an empty set of rights, then a right with a
    // missing part. Regular operations need both a template and at least one ticked operation. A
    // list without operations needs none of these, as its last row has everything empty and still
    // passes.
    const struct {
        int kind;
        int rowRights;
        bool custom;
        std::vector<RowOperationRight> rights;
        bool anyStandard;
        const wchar_t* form;
        const wchar_t* message;
    } cases[] = {
        {DetailListCustom, RowRightsAll, false, {}, true, L"", L"自定义按钮不能为空。"},
        {DetailListCustom, RowRightsAll, true, {}, true, L"", L""},
        {DetailListCustom, RowRightsByRow, false, {}, true, L"", L"自定义按钮不能为空。"},
        {DetailListCustom, RowRightsByRow, true, {}, true, L"", L"行操作权限未配置，请选择其他操作权限提示框。"},
        {DetailListCustom,
         RowRightsByRow,
         true,
         {complete, noValue},
         true,
         L"",
         L"行操作权限字段值和操作符都不能为空。"},
        {DetailListCustom, RowRightsByRow, true, {complete}, true, L"", L""},
        {DetailListRegular, 0, false, {}, true, L"", L"操作模板不能为空。"},
        {DetailListRegular, 0, false, {}, true, L"qvm_lines", L""},
        {DetailListRegular, 0, false, {}, false, L"qvm_lines", L"功能按钮至少要勾选一个。"},
        {DetailListNone, 0, false, {}, false, L"", L""},
    };
    for (const auto& c : cases) {
        CPageList list;
        list.m_nOperatorsKind = c.kind;
        list.m_nRowRightKind = c.rowRights;
        if (c.custom)
            list.m_vecCustomOperators.push_back(Custom(L"c1", L"审核"));
        list.m_vecRowRights = c.rights;
        // One flag drives all three standard operators, so the table covers only "all on" and "all
        // off". The array holds pointers because the loop has to change the operators inside the
        // list and not copies of them.
        for (CustomUrlSetting* op : {&list.m_NewOperator, &list.m_EditOperator, &list.m_DeleteOperator})
            op->m_bEnabled = c.anyStandard;
        list.m_strFormFile = c.form;
        // Opened as another kind: the standard operators go on OK.
        EXPECT_EQ(CheckDetailListOperations(list, DetailListNone), CString(c.message)) << c.kind << " " << c.rowRights;
    }
    // Regular operations read without a template: a box changed is not
    // refused for the template the user did not touch.
    CPageList regular;
    regular.m_nOperatorsKind = DetailListRegular;
    regular.m_NewOperator.m_bEnabled = true;
    EXPECT_EQ(CheckDetailListOperations(regular, DetailListRegular), CString());
    regular.m_NewOperator.m_bEnabled = false;
    regular.m_EditOperator.m_bEnabled = false;
    regular.m_DeleteOperator.m_bEnabled = false;
    EXPECT_EQ(CheckDetailListOperations(regular, DetailListRegular), CString(L"功能按钮至少要勾选一个。"));
    // Custom operations read with standard operators offer them.
    CPageList read;
    read.m_nOperatorsKind = DetailListCustom;
    read.m_nRowRightKind = RowRightsAll;
    EXPECT_EQ(CheckDetailListOperations(read, DetailListCustom), CString());
    for (CustomUrlSetting* op : {&read.m_NewOperator, &read.m_EditOperator, &read.m_DeleteOperator})
        op->m_bEnabled = false;
    EXPECT_EQ(CheckDetailListOperations(read, DetailListCustom), CString(L"自定义按钮不能为空。"));
}

TEST(DetailListEdits, FixedOperationsReadBackWhatTheyWrite)
{
    CPageList regular;
    regular.m_nOperatorsKind = DetailListRegular;
    regular.m_strFixOperatorIds = L"Delete";
    // Only operations that act on a row can be fixed in the column: the result holds edit and
    // delete, captioned 修改 and 删除, and nothing for the new operator. Each entry says whether its
    // id occurs in m_strFixOperatorIds, so with "Delete" stored the first is not fixed and the
    // second is.
    std::vector<FixedOperation> ops = FixedOperationsOf(regular);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].caption + ops[1].caption, CString(L"修改删除"));
    EXPECT_FALSE(ops[0].fixed);
    EXPECT_TRUE(ops[1].fixed);
    ops[0].fixed = true;
    regular.m_strFixOperatorIds = FixedOperationIds(ops);
    // The ids are joined with two blanks. The loop below reads this very string back and finds
    // both entries fixed, so the reader has to cope with more than one blank between ids.
    EXPECT_EQ(regular.m_strFixOperatorIds, CString(L"Update  Delete"));
    for (const FixedOperation& op : FixedOperationsOf(regular))
        EXPECT_TRUE(op.fixed);
    // An operator that is switched off drops out of the result even though its id is still in the
    // stored string, which leaves delete as the single entry.
    regular.m_EditOperator.m_bEnabled = false;
    EXPECT_EQ(FixedOperationsOf(regular).size(), 1u);

    CPageList custom;
    custom.m_nOperatorsKind = DetailListCustom;
    custom.m_vecCustomOperators = {Custom(L"c1", L"审核"), Custom(L"c2", L"退回")};
    // The id "gone" belongs to no button. It produces no entry when read, so writing the entries
    // back gives "c2" alone. Code that must preserve ids the list does not offer cannot rely on
    // this pair of functions by itself.
    custom.m_strFixOperatorIds = L"gone c2";
    ops = FixedOperationsOf(custom);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_FALSE(ops[0].fixed);
    EXPECT_TRUE(ops[1].fixed);
    EXPECT_EQ(FixedOperationIds(ops), CString(L"c2"));
    // The kind decides, not the buttons: both custom buttons are still in the vector, yet a list
    // without operations has no fixed operations.
    custom.m_nOperatorsKind = DetailListNone;
    EXPECT_TRUE(FixedOperationsOf(custom).empty());
}

TEST(DetailListEdits, OperationColumnNeedsACaptionAndAWidthFromTenToFiveHundred)
{
    // The widths sit on both ends of the range and one step outside them: 10 and 500 pass, 9 and
    // 501 do not. An empty width and one of eleven digits, too large for a 32-bit integer, are
    // refused with the same message. The last row breaks both rules and gets the caption message,
    // so the caption is checked first.
    const struct {
        const wchar_t* caption;
        const wchar_t* width;
        const wchar_t* message;
    } cases[] = {
        {L"操作", L"10", L""},
        {L"操作", L"500", L""},
        {L"操作", L"9", L"列宽必须是10~500之间！"},
        {L"操作", L"501", L"列宽必须是10~500之间！"},
        {L"操作", L"", L"列宽必须是10~500之间！"},
        {L"操作", L"99999999999", L"列宽必须是10~500之间！"},
        {L"", L"80", L"列标题不能为空！"},
        {L"", L"9", L"列标题不能为空！"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckOperationColumn(c.caption, c.width), CString(c.message)) << CString(c.width).ToUtf8();
    // What the user left as shown passes, whatever it holds.
    EXPECT_EQ(CheckOperationColumn(L"", L"600", false, false), CString());
    // The third argument turns the caption check on and the fourth the width check. With (true,
    // false) the width 600 passes because only the caption is looked at; with (false, true) the
    // empty caption passes and 600 is refused.
    EXPECT_EQ(CheckOperationColumn(L"操作", L"600", true, false), CString());
    EXPECT_EQ(CheckOperationColumn(L"", L"600", false, true), CString(L"列宽必须是10~500之间！"));
    // Takes the digits at the start of the text and ignores what follows, so "800px" gives 800.
    // Text that does not start with a digit, such as "px", gives 0.
    EXPECT_EQ(LeadingNumber(L"800px"), 800);
    EXPECT_EQ(LeadingNumber(L"px"), 0);
}

// Shared setup for the tests that open dialogs. A test first queues what should happen with
// driver.Expect and boxes.Expect and then calls DoModal, which blocks while the queued steps run.
// Steps for a nested dialog or a message box have to be queued before the click that raises it,
// since that click does not return until the box or dialog is closed.
class DetailDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The module object is reached through a global function and keeps a plain pointer to the
        // host member. SetUp points it at this test's host, and the picker call made by the
        // dialogs lands in DesignerHost::Pick, which answers with the id and name a test put into
        // the host.
        CModuleObject* module = GetModuleObject();
        module->m_pHostContext = &host;
        module->m_pfnPickObject = ToHostProc(&module_testing::DesignerHost::Pick);
    }
    // Runs before the fixture's members are destroyed, so the module object is reset while the
    // host it points at still exists.
    void TearDown() override { ResetModuleObject(); }

    module_testing::DesignerHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
};

TEST_F(DetailDialogs, PageDisplayAndOperationColumnSurviveSaveAndReload)
{
    module_testing::FormRoundTrip trip;
    ASSERT_TRUE(trip.LoadMasterDetail());
    trip.form.m_nCurrentIndex = 0;
    // This reference is used again after trip.form.Copy further down. It therefore depends on Copy
    // writing into the existing list object; if Copy came to replace the table or its list, the
    // reference would dangle.
    CPageList& list = *trip.form.m_vecDetailTables[0].m_PcList;
    list.m_nOperatorsKind = DetailListCustom;
    list.m_vecCustomOperators = {Custom(L"c1", L"审核"), Custom(L"c2", L"退回")};

    CDlgModuleDetailPage dialog(nullptr, &trip.form);
    driver.Expect(DialogId(CDlgModuleDetailPage::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NO_DATA), CString(L"无明细"));
        EXPECT_EQ(d.Text(IDC_POSITION), CString(L"左边"));
        EXPECT_FALSE(d.IsChecked(IDC_SHOW_HEADER));
        EXPECT_FALSE(d.IsChecked(IDC_SHOW_PAGE));
        // The button for the operation column follows the position: it is hidden while the column
        // is not displayed and comes back as soon as a side is chosen. It has to be visible again
        // here, because the nested dialog is opened with it.
        d.SelectText(IDC_POSITION, L"不显示");
        EXPECT_FALSE(d.IsVisible(IDC_OPERATION_COLUMN));
        d.SelectText(IDC_POSITION, L"右边");
        EXPECT_TRUE(d.IsVisible(IDC_OPERATION_COLUMN));
        d.Click(IDC_SHOW_HEADER);
        d.Click(IDC_SHOW_PAGE);
        d.SetText(IDC_NO_DATA, L"没有明细");

        driver.Expect(DialogId(CDlgModuleDetailPageOptbar::IDD), [&](DialogDriver& o) {
            EXPECT_EQ(o.Text(IDC_CAPTION), CString(L"明细操作"));
            EXPECT_EQ(o.Text(IDC_WIDTH), CString(L"80"));
            EXPECT_EQ(o.Text(IDC_STYLE), CString(L"混合显示"));
            EXPECT_TRUE(o.IsVisible(IDC_OPERATIONS));
            o.SetText(IDC_CAPTION, L"");
            // The refused OK leaves the dialog open, which is why the same handler can go on,
            // correct the caption and try again. After that the caption is valid, and 501, one
            // above the upper limit, brings up the width message.
            boxes.Expect(L"列标题不能为空！", IDOK);
            o.Click(IDOK);
            EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));
            o.SetText(IDC_CAPTION, L"行操作");
            o.SetText(IDC_WIDTH, L"501");
            boxes.Expect(L"列宽必须是10~500之间！", IDOK);
            o.Click(IDOK);
            o.SetText(IDC_WIDTH, L"120");
            // The menu style hides the list of operations to fix, and the mixed style shows it
            // again. The style therefore has to be set back to mixed before an operation is ticked
            // in that list.
            o.SelectText(IDC_STYLE, L"下拉菜单显示");
            EXPECT_TRUE(o.IsVisible(IDC_MENU_CAPTION));
            EXPECT_FALSE(o.IsVisible(IDC_OPERATIONS));
            o.SelectText(IDC_STYLE, L"混合显示");
            o.SetText(IDC_MENU_CAPTION, L"更多");
            // Items are counted from zero, so item 1 is the second custom button, c2. It is the
            // only one ticked, which is why the fixed ids come out as "c2".
            o.ToggleItemCheck(IDC_OPERATIONS, 1);
            o.Click(IDOK);
        });
        d.Click(IDC_OPERATION_COLUMN);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The dialog works on its own copy of the form, and OK alone does not change the form passed
    // in. The caller takes the result over with Copy, and the tests do the same before they save.
    trip.form.Copy(*dialog.GetEditedForm());
    EXPECT_EQ(list.m_strFixOperatorIds, CString(L"c2"));

    ASSERT_TRUE(trip.SaveAndReload());
    const CPageList& reloaded = *trip.reloaded.m_vecDetailTables[0].m_PcList;
    EXPECT_EQ(reloaded.GetNoDataCaption(), CString(L"没有明细"));
    EXPECT_EQ(reloaded.m_nDetailOperatorPosition, OperatorRight);
    EXPECT_TRUE(reloaded.m_bShowListHeader);
    EXPECT_TRUE(reloaded.m_bShowPage);
    EXPECT_EQ(reloaded.m_strOperationCaption, CString(L"行操作"));
    EXPECT_EQ(reloaded.m_nOperatorWidth, 120);
    // The style is stored as a number: 2 is the mixed style chosen above. Elsewhere in these tests
    // 1 is the menu style and 0 the tile style.
    EXPECT_EQ(reloaded.m_nRowOperatorStyle, 2);
    EXPECT_EQ(reloaded.m_strMenuCaption, CString(L"更多"));
    EXPECT_EQ(reloaded.m_strFixOperatorIds, CString(L"c2")) << trip.saved;
}

// A stored width outside 10 to 500 and an empty stored caption: the
// operation column confirmed unchanged keeps them and is not refused.
TEST_F(DetailDialogs, TheOperationColumnKeepsStoredValuesItWouldRefuseTyped)
{
    // One value above the allowed range and one below it. Typed by the user, both would be
    // refused, but here neither box is touched before OK.
    for (int stored : {600, 0}) {
        CDevicesForm form = FormWithDetail(DetailListNone);
        CPageList& list = *form.m_vecDetailTables[1].m_PcList;
        list.m_nDetailOperatorPosition = OperatorRight;
        list.m_nOperatorWidth = stored;
        list.m_strOperationCaption.Empty();
        CDlgModuleDetailPage dialog(nullptr, &form);
        driver.Expect(DialogId(CDlgModuleDetailPage::IDD), [&](DialogDriver& d) {
            driver.Expect(DialogId(CDlgModuleDetailPageOptbar::IDD), [&](DialogDriver& o) {
                EXPECT_EQ(o.Text(IDC_WIDTH), CString(std::to_wstring(stored).c_str()));
                o.Click(IDOK);
                EXPECT_EQ(boxes.Count(), 0) << stored;
                // Reached only when OK was refused. The dialog would still be open then, and
                // cancelling it lets the modal loop end so that the test fails instead of waiting
                // forever.
                if (boxes.Count() > 0)
                    o.Click(IDCANCEL);
            });
            d.Click(IDC_OPERATION_COLUMN);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        const CPageList& edited = EditedList(dialog);
        EXPECT_EQ(edited.m_nOperatorWidth, stored);
        EXPECT_TRUE(edited.m_strOperationCaption.IsEmpty());
        // The hook belongs to the fixture and outlives a pass of the loop. It is cleared so that
        // the count of zero expected in the second pass does not include a box from the first.
        boxes.Clear();
    }
}

TEST_F(DetailDialogs, WithoutOperationsThePositionListIsDisabledAndTheTileStyleStoresNoIds)
{
    CDevicesForm form = FormWithDetail(DetailListNone);
    CPageList& list = *form.m_vecDetailTables[1].m_PcList;
    list.m_nDetailOperatorPosition = OperatorRight;
    CDlgModuleDetailPage dialog(nullptr, &form);
    driver.Expect(DialogId(CDlgModuleDetailPage::IDD), [&](DialogDriver& d) {
        // Without operations the position cannot be changed, but the stored side is still
        // displayed and the button for the operation column still opens its dialog.
        EXPECT_FALSE(d.IsEnabled(IDC_POSITION));
        EXPECT_EQ(d.Text(IDC_POSITION), CString(L"右边"));
        driver.Expect(DialogId(CDlgModuleDetailPageOptbar::IDD), [](DialogDriver& o) {
            EXPECT_FALSE(o.IsVisible(IDC_MENU_CAPTION));
            o.SelectText(IDC_STYLE, L"平铺显示");
            o.Click(IDOK);
        });
        d.Click(IDC_OPERATION_COLUMN);
        // Cancel closes the page dialog after the column dialog was confirmed. The edited copy can
        // still be inspected afterwards, since the dialog object keeps it until it is destroyed.
        d.Click(IDCANCEL);
    });
    list.m_nRowOperatorStyle = 2;
    list.m_strFixOperatorIds = L"Update";
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    // The dialog edits the copy made before the style was set: the tile
    // style confirmed as shown leaves the list as it was.
    const CPageList& edited = EditedList(dialog);
    EXPECT_EQ(edited.m_nRowOperatorStyle, 0);
    EXPECT_EQ(edited.m_strMenuCaption, CString(L"操作"));
    EXPECT_TRUE(edited.m_strFixOperatorIds.IsEmpty());
}

TEST_F(DetailDialogs, TheOperationColumnConfirmedAsShownKeepsWhatItsStyleDoesNotUse)
{
    // Stored with the tile style: the menu caption and fixed ids it does not
    // use, and a style number shown as the tile style.
    for (int stored : {0, 7}) {
        CDevicesForm form = FormWithDetail(DetailListNone);
        CPageList& list = *form.m_vecDetailTables[1].m_PcList;
        list.m_nDetailOperatorPosition = OperatorRight;
        list.m_nRowOperatorStyle = stored;
        list.m_strMenuCaption = L"操作";
        list.m_strFixOperatorIds = L"Update";
        CDlgModuleDetailPage dialog(nullptr, &form);
        driver.Expect(DialogId(CDlgModuleDetailPage::IDD), [&](DialogDriver& d) {
            driver.Expect(DialogId(CDlgModuleDetailPageOptbar::IDD), [](DialogDriver& o) {
                EXPECT_EQ(o.Text(IDC_STYLE), CString(L"平铺显示"));
                // Choosing the mixed style and then tiles again ends where it started. Keeping the
                // stored values must thus depend on the style selected at OK and not on whether
                // the box was ever changed.
                o.SelectText(IDC_STYLE, L"混合显示");
                o.SelectText(IDC_STYLE, L"平铺显示");
                o.Click(IDOK);
            });
            d.Click(IDC_OPERATION_COLUMN);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        const CPageList& edited = EditedList(dialog);
        EXPECT_EQ(edited.m_nRowOperatorStyle, stored);
        EXPECT_EQ(edited.m_strMenuCaption, CString(L"操作"));
        EXPECT_EQ(edited.m_strFixOperatorIds, CString(L"Update"));
    }
}

TEST_F(DetailDialogs, RegularOperationsNeedATemplateAndSurviveSaveAndReload)
{
    module_testing::FormRoundTrip trip;
    ASSERT_TRUE(trip.LoadMasterDetail());
    trip.form.m_nCurrentIndex = 1;
    CTableDetail& table = trip.form.m_vecDetailTables[1];
    ASSERT_EQ(table.m_PcList->m_nOperatorsKind, DetailListNone);
    // What the host's picker will return. The id is stored as the form file and the name as its
    // title, and the page shows the name in its template box.
    host.pickId = L"demo___qvm_lines";
    host.pickName = L"明细表单";

    CDlgModuleDetailDataList dialog(&trip.form);
    driver.Expect(DialogId(CDlgModuleDetailDataList::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_KIND), CString(L"无任何操作"));
        EXPECT_FALSE(PageShown(d, kDefaultPage));
        EXPECT_FALSE(PageShown(d, kNormalPage));
        d.SelectText(IDC_KIND, L"常规操作");
        EXPECT_TRUE(PageShown(d, kDefaultPage));
        DialogDriver page = d.Page(kDefaultPage);
        // A list that had no operations starts with all three boxes ticked once regular operations
        // are chosen. The first refusal is therefore about the template and not about the boxes.
        for (int box : {IDC_NEW, IDC_EDIT, IDC_DELETE})
            EXPECT_TRUE(page.IsChecked(box));
        boxes.Expect(L"操作模板不能为空。", IDOK);
        d.Click(IDOK);
        // Each click switches a box off, which also disables the window size button. The template
        // is still empty at this point, yet the message is about the boxes: the ticked operations
        // are checked before the template.
        for (int box : {IDC_NEW, IDC_EDIT, IDC_DELETE})
            page.Click(box);
        EXPECT_FALSE(page.IsEnabled(IDC_DIALOG_SETTINGS));
        boxes.Expect(L"功能按钮至少要勾选一个。", IDOK);
        d.Click(IDOK);
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));
        // New and delete are ticked again and edit stays off. This mixed state shows after the
        // reload that the three flags are saved separately.
        page.Click(IDC_NEW);
        page.Click(IDC_DELETE);
        page.Click(IDC_SELECT_TEMPLATE);
        EXPECT_EQ(host.pickKind, 16);
        EXPECT_EQ(page.Text(IDC_TEMPLATE), CString(L"明细表单"));

        driver.Expect(DialogId(CDlgModuleDetailDataListDefaultDialog::IDD), [&](DialogDriver& w) {
            EXPECT_EQ(w.Text(IDC_WINDOW_WIDTH), CString(L"800"));
            // 2001 is one above the limit and is refused with an information icon, unlike the
            // warnings of the other checks. The values then accepted, 0 and 2000, are the two ends
            // of the allowed range.
            w.SetText(IDC_WINDOW_WIDTH, L"2001");
            boxes.Expect(L"对话框宽度在 0~2000之间。", IDOK);
            w.Click(IDOK);
            EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
            w.SetText(IDC_WINDOW_WIDTH, L"0");
            w.SetText(IDC_WINDOW_HEIGHT, L"2000");
            w.Click(IDOK);
        });
        page.Click(IDC_DIALOG_SETTINGS);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    trip.form.Copy(*dialog.GetEditedForm());
    // Operations again after none: the operation column is back on the left.
    EXPECT_EQ(table.m_PcList->m_nDetailOperatorPosition, OperatorLeft);

    ASSERT_TRUE(trip.SaveAndReload());
    const CPageList& reloaded = *trip.reloaded.m_vecDetailTables[1].m_PcList;
    EXPECT_EQ(reloaded.m_nOperatorsKind, DetailListRegular) << trip.saved;
    EXPECT_EQ(reloaded.GetFormFile(), CString(L"demo___qvm_lines"));
    EXPECT_EQ(reloaded.GetFormTitle(), CString(L"明细表单"));
    EXPECT_TRUE(reloaded.m_NewOperator.m_bEnabled);
    EXPECT_FALSE(reloaded.m_EditOperator.m_bEnabled);
    EXPECT_TRUE(reloaded.m_DeleteOperator.m_bEnabled);
    EXPECT_EQ(reloaded.m_NewOperator.m_strDialogWidth, CString(L"0"));
    EXPECT_EQ(reloaded.m_NewOperator.m_strDialogHeight, CString(L"2000"));
    EXPECT_EQ(reloaded.m_nDetailOperatorPosition, OperatorLeft);
}

TEST_F(DetailDialogs, CustomOperationsClearTheStandardOnesAndNoneTakesTheColumnAway)
{
    CDevicesForm form = FormWithDetail(DetailListRegular);
    CPageList& list = *form.m_vecDetailTables[1].m_PcList;
    list.m_strFormFile = L"qvm_lines";
    list.m_strFormTitle = L"明细表单";
    list.m_nDetailOperatorPosition = OperatorRight;

    CDlgModuleDetailDataList dialog(&form);
    driver.Expect(DialogId(CDlgModuleDetailDataList::IDD), [&](DialogDriver& d) {
        EXPECT_TRUE(PageShown(d, kDefaultPage));
        EXPECT_FALSE(PageShown(d, kNormalPage));
        d.SelectText(IDC_KIND, L"自定义操作");
        EXPECT_FALSE(PageShown(d, kDefaultPage));
        DialogDriver page = d.Page(kNormalPage);
        EXPECT_TRUE(page.IsChecked(IDC_ALL_RIGHTS));
        EXPECT_FALSE(page.IsVisible(IDC_ROW_RIGHTS));
        // The list was opened with regular operations, so its standard operators do not count for
        // the custom kind, and without a custom button OK is refused.
        boxes.Expect(L"自定义按钮不能为空。", IDOK);
        d.Click(IDOK);
        // The button for row rights is visible only while rights are set by row. Pressing it
        // without any custom button gives a warning instead of opening the dialog, because there
        // is no operation a right could name.
        page.Click(IDC_ROW_LEVEL_RIGHTS);
        EXPECT_TRUE(page.IsVisible(IDC_ROW_RIGHTS));
        boxes.Expect(L"你目前未配置任何行操作，不能进行行操作权限配置。", IDOK);
        page.Click(IDC_ROW_RIGHTS);
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));
        page.Click(IDC_ALL_RIGHTS);
        // Puts a button straight into the copy the dialog edits, in place of going through the
        // buttons dialog. The next OK accepts it, so the check reads the edited copy at the time
        // of the click.
        dialog.GetEditedForm()->m_vecDetailTables[1].m_PcList->m_vecCustomOperators = {Custom(L"c1", L"审核")};
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const CPageList& custom = EditedList(dialog);
    EXPECT_EQ(custom.m_nOperatorsKind, DetailListCustom);
    EXPECT_EQ(custom.m_nRowRightKind, RowRightsAll);
    EXPECT_TRUE(custom.GetFormFile().IsEmpty());
    EXPECT_TRUE(custom.GetFormTitle().IsEmpty());
    for (const CustomUrlSetting* op : {&custom.m_NewOperator, &custom.m_EditOperator, &custom.m_DeleteOperator})
        EXPECT_FALSE(op->m_bEnabled);
    // The column stays where it was: only a change from none moves it.
    EXPECT_EQ(custom.m_nDetailOperatorPosition, OperatorRight);

    // The second dialog opens on the result of the first, so it starts from a custom list with one
    // button. Choosing no operations then clears the column position but keeps the button in the
    // vector.
    form.Copy(*dialog.GetEditedForm());
    CDlgModuleDetailDataList again(&form);
    driver.Expect(DialogId(CDlgModuleDetailDataList::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_KIND), CString(L"自定义操作"));
        d.SelectText(IDC_KIND, L"无任何操作");
        EXPECT_FALSE(PageShown(d, kNormalPage));
        d.Click(IDOK);
    });
    ASSERT_EQ(again.DoModal(), IDOK);
    const CPageList& none = EditedList(again);
    EXPECT_EQ(none.m_nOperatorsKind, DetailListNone);
    EXPECT_EQ(none.m_nDetailOperatorPosition, OperatorNone);
    EXPECT_EQ(none.m_vecCustomOperators.size(), 1u);
}

TEST_F(DetailDialogs, ResetGoesBackToNoOperationsAndCancelKeepsTheForm)
{
    CDevicesForm form = FormWithDetail(DetailListCustom);
    CPageList& list = *form.m_vecDetailTables[1].m_PcList;
    // Custom buttons only, as a set read without standard operators.
    for (CustomUrlSetting* op : {&list.m_NewOperator, &list.m_EditOperator, &list.m_DeleteOperator})
        op->m_bEnabled = false;
    list.m_vecCustomOperators = {Custom(L"c1", L"审核")};
    list.SetOperatorList(CString());
    list.m_nRowRightKind = RowRightsByRow;
    list.m_nDetailOperatorPosition = OperatorRight;
    CDlgModuleDetailDataList dialog(&form);
    driver.Expect(DialogId(CDlgModuleDetailDataList::IDD), [&](DialogDriver& d) {
        DialogDriver page = d.Page(kNormalPage);
        EXPECT_EQ(page.Text(IDC_TEMPLATE), CString(L"审核"));
        EXPECT_TRUE(page.IsChecked(IDC_ROW_LEVEL_RIGHTS));
        // Reset changes the edited copy at once: the kind, the buttons and the kind of row rights
        // go back to their starting values, and the page, although now hidden, shows no captions.
        // The column position is not part of it and stays on the right. Since the dialog is then
        // cancelled, the form passed in keeps its custom kind and its button.
        d.Click(IDC_RESET);
        EXPECT_EQ(d.Text(IDC_KIND), CString(L"无任何操作"));
        EXPECT_EQ(page.Text(IDC_TEMPLATE), CString());
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    const CPageList& reset = EditedList(dialog);
    EXPECT_EQ(reset.m_nOperatorsKind, DetailListNone);
    EXPECT_TRUE(reset.m_vecCustomOperators.empty());
    EXPECT_EQ(reset.m_nRowRightKind, RowRightsAll);
    EXPECT_EQ(reset.m_nDetailOperatorPosition, OperatorRight);
    EXPECT_EQ(list.m_nOperatorsKind, DetailListCustom);
    EXPECT_EQ(list.m_vecCustomOperators.size(), 1u);
}

TEST_F(DetailDialogs, AdvancedSettingsSurviveSaveAndReload)
{
    module_testing::FormRoundTrip trip;
    ASSERT_TRUE(trip.LoadMasterDetail());
    trip.form.m_nCurrentIndex = 0;
    CDlgModuleDetailDataAdv dialog(&trip.form);
    driver.Expect(DialogId(CDlgModuleDetailDataAdv::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FILTER), CString(L"qty > 0"));
        EXPECT_EQ(d.Text(IDC_ORDER_BY), CString(L"line_no"));
        EXPECT_TRUE(d.IsChecked(IDC_NEED_PARSE));
        EXPECT_TRUE(d.IsEnabled(IDC_FORMULA));
        EXPECT_TRUE(d.IsVisible(IDC_AUTO_TRACK));
        // The formula button is enabled only while parsing is ticked. The box is clicked twice to
        // see both states, and it ends ticked, as it was read.
        d.Click(IDC_NEED_PARSE);
        EXPECT_FALSE(d.IsEnabled(IDC_FORMULA));
        d.Click(IDC_NEED_PARSE);
        d.SetText(IDC_FILTER, L"qty > 1");
        // A single click leaves the box unticked, so false is expected after the reload. The box
        // for automatic tracking also gets one click and is expected to be set.
        d.Click(IDC_SQL_INJECT);
        d.SetText(IDC_ORDER_BY, L"line_no desc");
        d.Click(IDC_AUTO_TRACK);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    trip.form.Copy(*dialog.GetEditedForm());

    ASSERT_TRUE(trip.SaveAndReload());
    const CTableDetail& reloaded = trip.reloaded.m_vecDetailTables[0];
    EXPECT_EQ(reloaded.m_FilterSql.Text, CString(L"qty > 1"));
    EXPECT_TRUE(reloaded.m_FilterSql.NeedParse);
    EXPECT_FALSE(reloaded.m_FilterSql.SQLInject);
    EXPECT_EQ(reloaded.GetOrderBy(), CString(L"line_no desc"));
    EXPECT_TRUE(reloaded.m_bAutoTrackField) << trip.saved;
}

TEST_F(DetailDialogs, AGuardSetWithoutAConditionIsSavedAndShownAgain)
{
    module_testing::FormRoundTrip trip;
    ASSERT_TRUE(trip.LoadMasterDetail());
    trip.form.m_nCurrentIndex = 0;
    // The filter is set back to its defaults, which leave the box for IDC_SQL_INJECT ticked.
    // Unticking it makes this flag the only difference from the defaults. A save that skipped
    // filters without text would lose it, and the reload would bring the ticked state back.
    trip.form.m_vecDetailTables[0].m_FilterSql = {};
    CDlgModuleDetailDataAdv dialog(&trip.form);
    driver.Expect(DialogId(CDlgModuleDetailDataAdv::IDD), [&](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_SQL_INJECT));
        d.Click(IDC_SQL_INJECT);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    trip.form.Copy(*dialog.GetEditedForm());
    ASSERT_TRUE(trip.SaveAndReload());
    const CTableDetail& reloaded = trip.reloaded.m_vecDetailTables[0];
    EXPECT_TRUE(reloaded.m_FilterSql.Text.IsEmpty());
    EXPECT_FALSE(reloaded.m_FilterSql.NeedParse);
    EXPECT_FALSE(reloaded.m_FilterSql.SQLInject) << trip.saved;
}

TEST_F(DetailDialogs, FormulaOpensOnWhatIsTypedAndCancelChangesNothing)
{
    CDevicesForm form = FormWithDetail(DetailListNone);
    form.m_vecDetailTables[1].m_FilterSql = {true, true, L"stored"};
    CDlgModuleDetailDataAdv dialog(&form);
    driver.Expect(DialogId(CDlgModuleDetailDataAdv::IDD), [&](DialogDriver& d) {
        // The typed text is still only in the box when the formula button is pressed. The
        // expression editor must open on "typed" and not on "stored", the value in the form.
        d.SetText(IDC_FILTER, L"typed");
        driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& e) {
            EXPECT_EQ(e.Text(IDC_JUEL_EXPRESSION), CString(L"typed"));
            TypeRichText(e, IDC_JUEL_EXPRESSION, L"dropped");
            e.Click(IDCANCEL);
        });
        d.Click(IDC_FORMULA);
        EXPECT_EQ(d.Text(IDC_FILTER), CString(L"typed"));
        // The same dialog is expected a second time, for the second click. Cancelling the first
        // one left "typed" in the box, whereas the editor's own OK button, IDC_JUEL_OK, replaces
        // it with the new expression.
        driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& e) {
            TypeRichText(e, IDC_JUEL_EXPRESSION, L"${a}");
            e.Click(IDC_JUEL_OK);
        });
        d.Click(IDC_FORMULA);
        EXPECT_EQ(d.Text(IDC_FILTER), CString(L"${a}"));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetEditedForm()->m_vecDetailTables[1].m_FilterSql.Text, CString(L"${a}"));
}

TEST_F(DetailDialogs, AdvancedResetThenCancelLeavesTheFormAndOtherKindsKeepTheAuditFlag)
{
    CDevicesForm form = FormWithDetail(DetailListNone);
    // With this form kind the box for automatic tracking is hidden. The flag is set in advance so
    // that the test can see whether a dialog that does not show it leaves it alone.
    form.m_nFormKind = FormMasterOnly;
    CTableDetail& table = form.m_vecDetailTables[1];
    table.m_bAutoTrackField = true;
    table.m_FilterSql = {true, false, L"a = 1"};
    table.SetOrderBy(L"b");
    CDlgModuleDetailDataAdv dialog(&form);
    driver.Expect(DialogId(CDlgModuleDetailDataAdv::IDD), [&](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(IDC_AUTO_TRACK));
        // Reset empties the filter, ticks IDC_SQL_INJECT and disables the formula button. It acts
        // on the dialog's copy only: table refers to the form passed in, and its filter, order and
        // flag are checked unchanged after the cancel.
        d.Click(IDC_RESET);
        EXPECT_EQ(d.Text(IDC_FILTER), CString());
        EXPECT_TRUE(d.IsChecked(IDC_SQL_INJECT));
        EXPECT_FALSE(d.IsEnabled(IDC_FORMULA));
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(table.m_bAutoTrackField);
    EXPECT_EQ(table.m_FilterSql.Text, CString(L"a = 1"));
    EXPECT_EQ(table.GetOrderBy(), CString(L"b"));

    // A fresh dialog confirmed without any change. The hidden box must not be read back as
    // unticked on OK, or the flag set above would be lost.
    CDlgModuleDetailDataAdv kept(&form);
    driver.Expect(DialogId(CDlgModuleDetailDataAdv::IDD), [](DialogDriver& d) { d.Click(IDOK); });
    ASSERT_EQ(kept.DoModal(), IDOK);
    EXPECT_TRUE(kept.GetEditedForm()->m_vecDetailTables[1].m_bAutoTrackField);
}

TEST_F(DetailDialogs, CustomPageEditsTheButtonsAndTheRowRightsOfTheCurrentTable)
{
    CDevicesForm form = FormWithDetail(DetailListCustom);
    CPageList& list = *form.m_vecDetailTables[1].m_PcList;
    // Custom buttons only, as a set read without standard operators.
    for (CustomUrlSetting* op : {&list.m_NewOperator, &list.m_EditOperator, &list.m_DeleteOperator})
        op->m_bEnabled = false;
    list.m_vecCustomOperators = {Custom(L"c1", L"审核"), Custom(L"c2", L"退回")};
    list.SetOperatorList(CString());
    list.m_nRowRightKind = RowRightsByRow;
    CDlgModuleDetailDataList dialog(&form);
    driver.Expect(DialogId(CDlgModuleDetailDataList::IDD), [&](DialogDriver& d) {
        DialogDriver page = d.Page(kNormalPage);
        EXPECT_EQ(page.Text(IDC_TEMPLATE), CString(L"审核,退回"));
        driver.Expect(DialogId(CDlgModuleSourceUserButtons::IDD), [&](DialogDriver& b) {
            // Grid row 1 is the first button, c1: removing it leaves c2. The removal asks for
            // confirmation, so the answer IDYES is queued before the click.
            ClickGridCell(b, CDlgModuleSourceUserButtons::IDC_GRID, 1, 1);
            boxes.Expect(L"确定要删除选择的行吗？", IDYES);
            b.Click(CDlgModuleSourceUserButtons::IDC_REMOVE);
            b.Click(IDOK);
        });
        page.Click(IDC_DIALOG_SETTINGS);
        // The page shows the remaining caption as soon as the nested dialog is confirmed, while
        // the list dialog is still open.
        EXPECT_EQ(page.Text(IDC_TEMPLATE), CString(L"退回"));
        // One custom button is left, so the row rights dialog does open here. Without any button,
        // the same click brings up a warning instead.
        driver.Expect(DialogId(CDlgModuleSourceListRight::IDD), [](DialogDriver& r) { r.Click(IDCANCEL); });
        page.Click(IDC_ROW_RIGHTS);
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    const CPageList& edited = EditedList(dialog);
    ASSERT_EQ(edited.m_vecCustomOperators.size(), 1u);
    EXPECT_EQ(edited.m_vecCustomOperators[0].m_strId, CString(L"c2"));
    EXPECT_EQ(edited.m_strOperatorList, CString(L"退回"));
    EXPECT_EQ(list.m_vecCustomOperators.size(), 2u);
}

TEST_F(DetailDialogs, AKindChosenAndSetBackLeavesTheKindAndTheColumnAsRead)
{
    // Kind 5 (a tree's detail set) is none the list offers: it shows as
    // regular operations.
    constexpr int kTreeDetailSet = 5;
    // Each row starts from a kind and a column position, chooses kinds one after the other and
    // names what the edited copy should then hold. In the third row a list without operations but
    // with its column on the right passes through regular operations and returns; it gets the
    // right side back, not OperatorNone. The dialog must therefore remember the kind and position
    // it was opened with.
    const struct {
        int kind;
        int position;
        std::vector<const wchar_t*> chosen;
        int expectedKind;
        int expectedPosition;
    } cases[] = {
        {DetailListCustom, OperatorLeft, {L"无任何操作", L"自定义操作"}, DetailListCustom, OperatorLeft},
        {DetailListRegular, OperatorRight, {L"无任何操作", L"常规操作"}, DetailListRegular, OperatorRight},
        {DetailListNone, OperatorRight, {L"常规操作", L"无任何操作"}, DetailListNone, OperatorRight},
        {kTreeDetailSet, OperatorLeft, {L"无任何操作", L"常规操作"}, kTreeDetailSet, OperatorLeft},
        // Another kind by way of none: the column stays where it was.
        {DetailListCustom, OperatorRight, {L"无任何操作", L"常规操作"}, DetailListRegular, OperatorRight},
        // Operations after none read as such: the column comes back on the left.
        {DetailListNone, OperatorNone, {L"自定义操作"}, DetailListCustom, OperatorLeft},
    };
    for (const auto& c : cases) {
        CDevicesForm form = FormWithDetail(c.kind);
        form.m_vecDetailTables[1].m_PcList->m_nDetailOperatorPosition = c.position;
        CDlgModuleDetailDataList dialog(&form);
        driver.Expect(DialogId(CDlgModuleDetailDataList::IDD), [&](DialogDriver& d) {
            for (const wchar_t* kind : c.chosen)
                d.SelectText(IDC_KIND, kind);
            // The dialog is cancelled on purpose: the edited copy is checked for what the
            // selections alone did to it, without the work done on OK.
            d.Click(IDCANCEL);
        });
        ASSERT_EQ(dialog.DoModal(), IDCANCEL);
        const CPageList& edited = EditedList(dialog);
        EXPECT_EQ(edited.m_nOperatorsKind, c.expectedKind) << c.kind << " " << c.position;
        EXPECT_EQ(edited.m_nDetailOperatorPosition, c.expectedPosition) << c.kind << " " << c.position;
    }
}

TEST_F(DetailDialogs, RegularOperationsChangedOnASetTheListDoesNotOfferBecomeRegularOperations)
{
    // A tree's detail set (5), which the save keeps as read, and a workflow
    // set (7), which takes the three operations as they are ticked.
    constexpr int kTreeDetailSet = 5;
    constexpr int kWorkflowSet = 7;
    host.pickId = L"demo___qvm_lines";
    host.pickName = L"明细表单";
    // In the first row the new box is clicked twice and ends as it began, so kind 5 stays. One
    // click is a real change: the list turns into regular operations and then needs a template,
    // which is refused once and picked afterwards. Picking a template without any click also
    // converts it. Kind 7 accepts the changed box and keeps its kind.
    const struct {
        int kind;
        std::vector<int> clicked;
        bool refusedForTemplate; // regular operations need their template
        bool pickTemplate;
        int expectedKind;
    } cases[] = {
        {kTreeDetailSet, {IDC_NEW, IDC_NEW}, false, false, kTreeDetailSet},
        {kTreeDetailSet, {IDC_NEW}, true, true, DetailListRegular},
        {kTreeDetailSet, {}, false, true, DetailListRegular},
        {kWorkflowSet, {IDC_NEW}, false, false, kWorkflowSet},
    };
    for (const auto& c : cases) {
        CDevicesForm form = FormWithDetail(c.kind);
        CDlgModuleDetailDataList dialog(&form);
        driver.Expect(DialogId(CDlgModuleDetailDataList::IDD), [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_KIND), CString(L"常规操作"));
            DialogDriver page = d.Page(kDefaultPage);
            for (int box : c.clicked)
                page.Click(box);
            if (c.refusedForTemplate) {
                boxes.Expect(L"操作模板不能为空。", IDOK);
                d.Click(IDOK);
            }
            if (c.pickTemplate)
                page.Click(IDC_SELECT_TEMPLATE);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.kind;
        const CPageList& edited = EditedList(dialog);
        EXPECT_EQ(edited.m_nOperatorsKind, c.expectedKind) << c.kind << " " << c.clicked.size();
        // Two clicks or none leave the new operator ticked, as it started; exactly one click
        // unticks it. The number of clicks therefore gives the expected flag for every row.
        EXPECT_EQ(edited.m_NewOperator.m_bEnabled, c.clicked.size() != 1) << c.kind;
    }
}

// The stored mixed style fixes "Update", which no operation of the list
// stands for: the style left for the menu and chosen back in a later opening
// of the dialog, or in a new run of the save, with no operation ticked,
// gives the ids back as read.
TEST_F(DetailDialogs, TheMixedStyleChosenBackInALaterOpeningGivesBackTheIdsAsRead)
{
    for (const bool newRun : {false, true}) {
        SCOPED_TRACE(newRun ? "in a new run" : "in a later opening");
        module_testing::FormRoundTrip trip;
        CModuleObject& document = *GetModuleObject();
        // These round trips use the host and form inside trip. Both live for a single pass of the
        // loop, so the module object has to be reset at the end of each pass and cannot wait for
        // TearDown.
        trip.host.Attach(document, trip.form);
        document.m_strXml = designer_testing::ModuleFixture("form-master-detail.xml");
        ASSERT_TRUE(document.Load());
        ASSERT_EQ(trip.form.m_vecDetailTables[0].m_PcList->m_strFixOperatorIds, CString(L"Update"));
        for (const wchar_t* style : {L"下拉菜单显示", L"混合显示"}) {
            // Before the second opening of the new run, the document is saved and loaded from its
            // own text. The ids taken away by the menu style then have to survive that trip as
            // well. The style is wrapped in CString because comparing two wide literals with ==
            // would compare addresses.
            if (newRun && CString(style) == L"混合显示") {
                document.m_strXml = document.Save();
                ASSERT_TRUE(document.Load());
            }
            trip.form.m_nCurrentIndex = 0;
            CDlgModuleDetailPageOptbar dialog(&trip.form);
            driver.Expect(DialogId(CDlgModuleDetailPageOptbar::IDD), [&](DialogDriver& o) {
                o.SelectText(IDC_STYLE, style);
                EXPECT_EQ(o.Text(IDC_STYLE), CString(style));
                o.Click(IDOK);
            });
            ASSERT_EQ(dialog.DoModal(), IDOK);
            // Takes the result over after each opening, so that the mixed style is chosen on a
            // form that really holds the menu style.
            trip.form.Copy(*dialog.GetEditedForm());
        }
        const CPageList& list = *trip.form.m_vecDetailTables[0].m_PcList;
        EXPECT_EQ(list.m_nRowOperatorStyle, 2);
        EXPECT_EQ(list.m_strFixOperatorIds, CString(L"Update"));
        // The document object goes before the form and the host it points at.
        ResetModuleObject();
    }
}

// The same in the main list's operation column: the menu style chosen, then
// the mixed style chosen back in a later opening shows the ids the menu
// style took ticked and gives them back, also those the list does not
// offer; a tick toggled then writes what the ticks tick, and the ids not
// offered stay.
TEST_F(DetailDialogs, TheMainListsMixedStyleChosenBackInALaterOpeningGivesBackTheIdsAsRead)
{
    // In the fourth row sales was ticked and toggling it removes it, which leaves Export. In the
    // fifth Delete is ticked in addition and is written in front of Export. The first three rows
    // toggle nothing and must return the stored text exactly, including its order.
    const struct {
        const wchar_t* stored;
        std::vector<const wchar_t*> toggled; // in the later opening
        const wchar_t* saved;
    } cases[] = {
        {L"Export Audit", {}, L"Export Audit"},
        {L"Export sales", {}, L"Export sales"},
        {L"Delete Export sales", {}, L"Delete Export sales"},
        {L"Export sales", {L"sales"}, L"Export"},
        {L"Export", {L"Delete"}, L"Delete Export"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.stored).ToUtf8());
        module_testing::FormRoundTrip trip;
        CModuleObject& document = *GetModuleObject();
        trip.host.Attach(document, trip.form);
        const std::string stored = "<ov:RowOperatorStyle Style=\"Mixture\" MenuCaption=\"更多\" FixOperatorIds=\"" +
                                   CString(c.stored).ToUtf8() + "\"/>";
        std::string text = designer_testing::ModuleFixture("form-single.xml");
        const std::string menu = "<ov:RowOperatorStyle Style=\"Menu\" MenuCaption=\"更多\"/>";
        // The fixture must contain precisely this element. If it did not, find would return npos
        // and the replace below would throw; the assertion ends the test first with a clear
        // failure.
        ASSERT_NE(text.find(menu), std::string::npos);
        text.replace(text.find(menu), menu.size(), stored);
        document.m_strXml = text;
        ASSERT_TRUE(document.Load());
        const CPageList& list = *trip.form.m_MainTable.m_PcList;
        ASSERT_EQ(list.m_strFixOperatorIds, CString(c.stored));
        for (const wchar_t* style : {L"下拉菜单显示", L"混合显示"}) {
            CDlgModulePagePCListOptbar dialog(nullptr, &trip.form);
            // The opener fills both arrays before DoModal, and the same index in each describes
            // one operation. The item number used for ToggleItemCheck below is an index into these
            // arrays too.
            for (const DirectOperation& operation : DirectOperationsOf(list)) {
                dialog.m_OperationIds.Add(operation.id);
                dialog.m_OperationCaptions.Add(operation.caption);
            }
            driver.Expect(DialogId(CDlgModulePagePCListOptbar::IDD), [&](DialogDriver& o) {
                o.SelectText(CDlgModulePagePCListOptbar::IDC_STYLE, style);
                if (CString(style) == L"混合显示") {
                    for (const wchar_t* id : c.toggled) {
                        int item = 0;
                        while (item < dialog.m_OperationIds.GetSize() && dialog.m_OperationIds.GetAt(item) != id)
                            ++item;
                        // Makes sure the loop stopped at a match. An id that the list does not
                        // offer has no item to toggle, so the toggled ids of the table must all be
                        // offered ones.
                        ASSERT_LT(item, dialog.m_OperationIds.GetSize());
                        o.ToggleItemCheck(CDlgModulePagePCListOptbar::IDC_OPERATIONS, item);
                    }
                }
                o.Click(IDOK);
            });
            ASSERT_EQ(dialog.DoModal(), IDOK);
            trip.form.Copy(*dialog.GetEditedForm());
        }
        EXPECT_EQ(list.m_nRowOperatorStyle, 2);
        EXPECT_EQ(list.m_strFixOperatorIds.ToUtf8(), CString(c.saved).ToUtf8());
        // The document object goes before the form and the host it points at.
        ResetModuleObject();
    }
}

// The menu style chosen with its caption, left for the tiles in a later
// opening and chosen back in a third: the box shows the caption the menu
// held when it was left, and OK keeps it, on the main list and on a detail
// table's list.
TEST_F(DetailDialogs, TheMenuStyleChosenBackInALaterOpeningShowsTheCaptionItHeldWhenLeft)
{
    for (const bool detail : {false, true}) {
        SCOPED_TRACE(detail ? "a detail table's list" : "the main list");
        module_testing::FormRoundTrip trip;
        CModuleObject& document = *GetModuleObject();
        trip.host.Attach(document, trip.form);
        document.m_strXml = designer_testing::ModuleFixture("form-master-detail.xml");
        ASSERT_TRUE(document.Load());
        trip.form.m_nCurrentIndex = 0;
        CPageList& list = detail ? *trip.form.m_vecDetailTables[0].m_PcList : *trip.form.m_MainTable.m_PcList;
        list.m_nRowOperatorStyle = 0;
        list.m_strMenuCaption = L"操作";
        // Three openings: the menu style with a typed caption, tiles, and the menu style again
        // with nothing typed. If the caption were lost along the way, the third opening would not
        // show 审批操作, which differs from the caption 操作 set above.
        const struct {
            const wchar_t* style;
            const wchar_t* typed;
        } openings[] = {{L"下拉菜单显示", L"审批操作"}, {L"平铺显示", nullptr}, {L"下拉菜单显示", nullptr}};
        CString shown;
        for (const auto& opening : openings) {
            // One set of steps serves both dialogs, because they use the same ids for the style
            // and the menu caption. The text is read before OK, while the control still exists,
            // and each opening overwrites it, so the last one is compared.
            auto steps = [&](DialogDriver& o) {
                o.SelectText(IDC_STYLE, opening.style);
                if (opening.typed)
                    o.SetText(IDC_MENU_CAPTION, opening.typed);
                shown = o.Text(IDC_MENU_CAPTION);
                o.Click(IDOK);
            };
            if (detail) {
                CDlgModuleDetailPageOptbar dialog(&trip.form);
                driver.Expect(DialogId(CDlgModuleDetailPageOptbar::IDD), steps);
                ASSERT_EQ(dialog.DoModal(), IDOK);
                trip.form.Copy(*dialog.GetEditedForm());
            } else {
                CDlgModulePagePCListOptbar dialog(nullptr, &trip.form);
                driver.Expect(DialogId(CDlgModulePagePCListOptbar::IDD), steps);
                ASSERT_EQ(dialog.DoModal(), IDOK);
                trip.form.Copy(*dialog.GetEditedForm());
            }
        }
        EXPECT_EQ(shown.ToUtf8(), CString(L"审批操作").ToUtf8());
        EXPECT_EQ(list.m_nRowOperatorStyle, 1);
        EXPECT_EQ(list.m_strMenuCaption.ToUtf8(), CString(L"审批操作").ToUtf8());
        // The document object goes before the form and the host it points at.
        ResetModuleObject();
    }
}

// Custom operations left for regular ones in one opening and chosen back in
// a later one: the buttons, their row rights and the regular page's boxes
// come back as they stood when the kind was left, a button renamed before
// included, not as read.
TEST_F(DetailDialogs, CustomOperationsChosenBackGiveBackWhatLeavingThemTook)
{
    CDevicesForm form = FormWithDetail(DetailListCustom);
    {
        // The reference is confined to this block because the form is copied over later; the
        // checks at the end fetch the list again.
        CPageList& list = *form.m_vecDetailTables[1].m_PcList;
        list.m_vecCustomOperators = {Custom(L"jia", L"甲"), Custom(L"yi", L"乙")};
        // The template makes regular operations acceptable in the first opening, so OK goes
        // through without a message. It is also one of the things that has to be there again once
        // custom operations are back.
        list.m_strFormFile = L"demo___qvm_lines";
        list.m_nRowRightKind = RowRightsByRow;
        RowOperationRight right;
        right.m_strValue = L"x";
        right.m_strOperations = L"jia";
        list.m_vecRowRights = {right};
        // The row title names a field of the detail table's metadata, which
        // is what a field given back must still be.
        form.m_vecDetailTables[1].m_Meta.m_vecFields.emplace_back(L"city", L"city", L"城市");
        list.SetRowTitleField(L"city");
        // A rename of an earlier opening.
        list.m_vecCustomOperators[0].m_strCaption = L"甲甲";
    }
    // A copy by value, taken after the rename, which serves as the reference for the final checks.
    // A reference to the list would change along with the form and prove nothing.
    const CPageList before = *form.m_vecDetailTables[1].m_PcList;
    const struct {
        const wchar_t* kind;
        bool tickNew;
    } openings[] = {{L"常规操作", true}, {L"自定义操作", false}};
    for (const auto& opening : openings) {
        CDlgModuleDetailDataList dialog(&form);
        driver.Expect(DialogId(CDlgModuleDetailDataList::IDD), [&](DialogDriver& d) {
            d.SelectText(IDC_KIND, opening.kind);
            // Clicking the new box changes it before custom operations are left. The final check
            // compares it with the copy taken at the start, so this change must not carry over.
            if (opening.tickNew)
                d.Page(kDefaultPage).Click(IDC_NEW);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << CString(opening.kind).ToUtf8();
        form.Copy(*dialog.GetEditedForm());
    }
    // Neither opening may raise a message: the template satisfies the regular kind, and the
    // buttons and the row right satisfy the custom kind.
    EXPECT_EQ(boxes.Count(), 0);
    const CPageList& list = *form.m_vecDetailTables[1].m_PcList;
    EXPECT_EQ(list.m_nOperatorsKind, DetailListCustom);
    EXPECT_EQ(OfferedOperationCaptions(list), OfferedOperationCaptions(before));
    ASSERT_EQ(list.m_vecCustomOperators.size(), 2u);
    EXPECT_EQ(list.m_vecCustomOperators[0].m_strCaption, L"甲甲");
    EXPECT_EQ(list.m_nRowRightKind, RowRightsByRow);
    EXPECT_EQ(list.m_vecRowRights.size(), 1u);
    EXPECT_EQ(list.GetRowTitleField(), L"city");
    EXPECT_EQ(list.m_NewOperator.m_bEnabled, before.m_NewOperator.m_bEnabled);
    EXPECT_EQ(list.GetFormFile(), before.GetFormFile());
}

// A value typed into a row right's cell and confirmed with Enter is the
// row's value and the dialog stays open; Enter again, with no cell being
// edited, is the dialog's OK.
TEST(RowRightsDialog, EnterConfirmsTheTypedCellAndThenTheDialog)
{
    CDevicesForm form;
    form.m_MainTable.m_Meta.m_vecFields.emplace_back(L"state", L"state", L"状态");
    form.m_MainTable.m_PcList->m_nRowRightKind = RowRightsByFieldValue;
    form.m_MainTable.m_PcList->SetRowTitleField(L"state");
    RowOperationRight right;
    right.m_strValue = L"1";
    right.m_strOperations = L"Update";
    right.m_strOperationCaptions = L"修改";
    // The stored value is "1". What is typed below has to replace it, so the final comparison can
    // tell a cell that was taken over from one that was not.
    form.m_MainTable.m_PcList->SetRowOperationRights({right});
    CDlgModuleSourceListRight dialog(nullptr, &form);
    ModalDriver driver;
    // Records whether the first Enter left the dialog open. The result of DoModal cannot show it,
    // since it is IDOK whether the dialog closed at the first Enter or at the second.
    bool openAfterTheCell = false;
    driver.Expect(DialogId(CDlgModuleSourceListRight::IDD), [&](DialogDriver& d) {
        ClickGridCell(d, CDlgModuleSourceListRight::IDC_GRID, 1, 1);
        // This is a key code and not a character: without Shift the key types a lower-case letter,
        // hence the "x" expected at the end.
        d.PressKey('X');
        d.PressKey(VK_RETURN);
        // Lets the pending messages run, so that the first Enter has taken effect before the
        // window's state is read. The second Enter is sent only if the dialog is still there to
        // receive it.
        d.ProcessEvents();
        openAfterTheCell = dialog.IsWindowVisible() != FALSE;
        if (openAfterTheCell)
            d.PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(openAfterTheCell);
    ASSERT_EQ(dialog.GetEditedForm()->m_MainTable.m_PcList->m_vecRowRights.size(), 1u);
    EXPECT_EQ(dialog.GetEditedForm()->m_MainTable.m_PcList->m_vecRowRights[0].m_strValue, CString(L"x"));
}
