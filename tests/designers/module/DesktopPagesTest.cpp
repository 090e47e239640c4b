// The module designer's desktop pages as a user drives them: the tab page
// with its list, insert, update and detail pages, the operation-column and
// statistics dialogs of the list page, what their changes save and what a
// reopened document shows; and the rules behind them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TestFiles.h"
#include "designers/module/DesktopPageRules.h"
#include "designers/module/DlgModulePagePC.h"
#include "designers/module/DlgModulePagePCListOptbar.h"
#include "designers/module/DlgModulePagePCListStatOption.h"
#include "designers/module/DlgModuleUserScript.h"
#include "designers/module/DlgModuleUserScripts.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "model/XsdObject.h"
#include "platform/controls/GridControl.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/designers/module/DesignerSaves.h"
#include "tests/designers/module/ModuleHost.h"

using namespace DevicesForm;
using namespace platform::testing;
using designer_testing::ModuleFixture;
using module_testing::MetadataText;
using module_testing::ModuleHost;

namespace {

using PagePC = CDlgModulePagePC;
using ListPage = CDlgModulePagePCListBase;
using EditPage = CDlgModulePagePCEdtDetail;
using Optbar = CDlgModulePagePCListOptbar;
using Stat = CDlgModulePagePCListStatOption;

// The user-script dialogs' add button and path.
constexpr int kScriptAdd = 2007;
// The two numbers belong to different windows: the add button is clicked in CDlgModuleUserScripts,
// the path is typed in the CDlgModuleUserScript dialog which that click opens.
constexpr int kScriptPath = 2259;

const wchar_t* const kWidthRange = L"请为操作栏列宽输入范围在10~500范围的整数！";

// ---------------------------------------------------------------------------
// The rules

TEST(DesktopPageRules, ColumnCountStepsStayWithinOneToFour)
{
    // The step is taken first and the result is then brought into 1 to 4. "9" down one is 8 and
    // gives 4; limiting first would give 3. An empty box and "0" both count as 0, so one step up
    // gives 1, not 2.
    const struct {
        const wchar_t* shown;
        int delta;
        int columns;
    } cases[] = {{L"3", 1, 4}, {L"4", 1, 4}, {L"1", -1, 1}, {L"2", -1, 1}, {L"9", -1, 4}, {L"", 1, 1}, {L"0", 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(StepColumnCount(c.shown, c.delta), c.columns) << CString(c.shown).ToUtf8() << " " << c.delta;
}

TEST(DesktopPageRules, DialogSizesRunFromZeroToTwoThousand)
{
    // An empty text and exactly "-1" stand for the default passed in, here 800. Other numbers are
    // moved to the nearest limit: 2500 shows 2000, and -5 shows 0 rather than the default.
    const struct {
        const wchar_t* stored;
        int shown;
    } loads[] = {{L"2500", 2000}, {L"", 800}, {L"-1", 800}, {L"-5", 0}, {L"1024", 1024}};
    for (const auto& c : loads)
        EXPECT_EQ(ShownDialogSize(c.stored, 800), c.shown) << CString(c.stored).ToUtf8();
    // "-1" is refused here although ShownDialogSize takes it as a stored "use the default": it has
    // that meaning in the document, not as typed input. The eleven-digit number lies beyond a
    // 32-bit int and must be refused, not wrapped into the range.
    for (const wchar_t* refused : {L"2001", L"-1", L"-800", L"99999999999"}) {
        // None of the texts could be read as 7, so finding it afterwards shows that a refusal
        // leaves the caller's variable alone. The edit page can then go on using the value it had.
        int value = 7;
        EXPECT_FALSE(AcceptTypedDialogSize(refused, value)) << CString(refused).ToUtf8();
        EXPECT_EQ(value, 7);
    }
    // Reading stops at the first character that is no digit, so "640px" gives 640, and an empty
    // text gives 0. Empty has to be accepted at this point, since a user clears the box before
    // typing another number.
    for (const auto& [typed, value] : {std::pair{L"0", 0}, {L"2000", 2000}, {L"", 0}, {L"640px", 640}}) {
        // Starting at -1, which is outside the accepted range, tells a 0 that was really written
        // from a variable left untouched.
        int read = -1;
        EXPECT_TRUE(AcceptTypedDialogSize(typed, read)) << CString(typed).ToUtf8();
        EXPECT_EQ(read, value);
    }
}

TEST(DesktopPageRules, OperationColumnWidthIsTenToFiveHundred)
{
    // Here, unlike a dialog size, a text without a number is refused: "" and "abc" hold nothing
    // between 10 and 500. 9 and 501 are the nearest values outside the range on each side.
    for (const wchar_t* refused : {L"9", L"501", L"", L"abc", L"-20"}) {
        int width = 7;
        EXPECT_FALSE(ParseOperationColumnWidth(refused, width)) << CString(refused).ToUtf8();
    }
    // Both limits are themselves allowed, and trailing characters are ignored as for dialog sizes,
    // so "500px" is 500.
    for (const auto& [typed, value] : {std::pair{L"10", 10}, {L"500", 500}, {L"500px", 500}}) {
        int width = 0;
        EXPECT_TRUE(ParseOperationColumnWidth(typed, width)) << CString(typed).ToUtf8();
        EXPECT_EQ(width, value);
    }
}

TEST(DesktopPageRules, AfterSavePageCodesComeFromThePageName)
{
    // Several names can share a code: "Insert" and "InsertUpdate" both give 2, and a name not
    // known gives 0 like an empty one. A code therefore cannot always be turned back into the name
    // it came from, and storing one just because a page was shown could lose the name.
    const std::pair<const wchar_t*, int> cases[] = {{L"", 0},       {L"List", 1},        {L"Insert", 2},
                                                    {L"Update", 3}, {L"Detail", 4},      {L"Custom", 5},
                                                    {L"Other", 0},  {L"InsertUpdate", 2}};
    for (const auto& [name, code] : cases) {
        CPageEdit page;
        page.SetReturnPage(name);
        EXPECT_EQ(AfterSavePageCode(page), code) << CString(name).ToUtf8();
    }
    // The page holds "Custom" when code 0 is stored, so the last check shows that 0 clears the
    // name and does not merely leave an empty one empty.
    CPageEdit page;
    StoreAfterSavePageCode(page, 5);
    EXPECT_EQ(page.m_strReturnPage, CString(L"Custom"));
    StoreAfterSavePageCode(page, 0);
    EXPECT_TRUE(page.m_strReturnPage.IsEmpty());
}

TEST(DesktopPageRules, OperationColumnOffersEnabledAndInRowOperations)
{
    // The update operation and the kind are switched off at the start and on again before the
    // second check. The delete operation is never set here, so its entry in both results comes
    // from the state a new CPageList has.
    CPageList list;
    list.m_EditOperator.m_bEnabled = false;
    list.m_nOperatorsKind = ListNoOperations;
    CustomUrlSetting inRow;
    inRow.m_strId = L"print";
    inRow.m_strCaption = L"打印";
    CustomUrlSetting global = inRow;
    global.m_strId = L"export";
    global.m_nPosition = 1;
    // Each of the three custom operations differs in one respect: `global` has position 1,
    // `unnamed` has no caption, `inRow` has neither. Only `inRow` may appear, although it stands
    // between the other two in the vector.
    CustomUrlSetting unnamed = inRow;
    unnamed.m_strCaption.Empty();
    list.m_vecCustomOperators = {global, inRow, unnamed};

    // Joining id and caption of each entry into one text lets a single comparison check which
    // operations are offered, their order and their captions.
    auto ids = [](const std::vector<DirectOperation>& offered) {
        CString text;
        for (const DirectOperation& operation : offered)
            text += operation.id + L"=" + operation.caption + L";";
        return text;
    };
    // With the kind at ListNoOperations the in-row custom operation is left out, yet delete is
    // still offered.
    EXPECT_EQ(ids(DirectOperationsOf(list)), CString(L"Delete=删除;"));
    list.m_nOperatorsKind = ListRegularOperations;
    list.m_EditOperator.m_bEnabled = true;
    // The order is fixed: update, delete, then the custom operations. The page refers to the
    // entries by index when the test of the whole page toggles item 0.
    EXPECT_EQ(ids(DirectOperationsOf(list)), CString(L"Update=修改;Delete=删除;print=打印;"));
}

TEST(DesktopPageRules, StatisticsOfferTheFieldsTheMethodTakes)
{
    CTableMeta meta;
    const std::pair<const wchar_t*, int> fields[] = {{L"编号", DataTypeInt},
                                                     {L"名称", DataTypeString},
                                                     {L"金额", DataTypeMoney},
                                                     {L"数量", DataTypeDecimal},
                                                     {L"日期", DataTypeDate}};
    // Names and fields are filled in step, one display name for each field at the same index. The
    // choices are display names while the types are in the fields, so the filter works only as
    // long as the two lists match.
    for (const auto& [name, type] : fields) {
        CFieldItem field(L"col", L"nick", name);
        field.DataType = type;
        meta.m_vecFields.push_back(field);
        meta.m_DisplayNames.Add(name);
    }
    auto joined = [](const CStringArray& names) {
        CString text;
        for (int i = 0; i < names.GetSize(); ++i)
            text += names.GetAt(i) + L",";
        return text;
    };
    // Methods 0 and 1 take the integer and the decimal field but not the money one, and method 3
    // adds the date. Method 2 takes every type, and so does -1, the code for a name that is no
    // method.
    EXPECT_EQ(joined(StatFieldChoices(meta, 0)), CString(L"编号,数量,"));
    EXPECT_EQ(joined(StatFieldChoices(meta, 1)), CString(L"编号,数量,"));
    EXPECT_EQ(joined(StatFieldChoices(meta, 3)), CString(L"编号,数量,日期,"));
    EXPECT_EQ(joined(StatFieldChoices(meta, 2)), CString(L"编号,名称,金额,数量,日期,"));
    EXPECT_EQ(joined(StatFieldChoices(meta, -1)), CString(L"编号,名称,金额,数量,日期,"));
    // A field without a display name leaves the names and fields unmatched:
    // every name for every method.
    meta.m_vecFields.emplace_back(L"col", L"nick", L"");
    // There are now six fields and five display names, so method 0 gives all five names instead of
    // the two it gave above.
    EXPECT_EQ(joined(StatFieldChoices(meta, 0)), CString(L"编号,名称,金额,数量,日期,"));
    // No field that qualifies: every name.
    CTableMeta texts;
    // The only field is a string, which method 0 does not take. An empty list would leave the user
    // nothing to choose, so the filter gives way and offers the name after all.
    texts.m_vecFields.emplace_back(L"col", L"a", L"甲");
    texts.m_vecFields.back().DataType = DataTypeString;
    texts.m_DisplayNames.Add(L"甲");
    EXPECT_EQ(joined(StatFieldChoices(texts, 0)), CString(L"甲,"));
    // Names are compared whole: the trailing blank makes the sum's own name unknown, -1. In the
    // other direction a code past the last method gives an empty name instead of failing.
    EXPECT_EQ(StatMethodCode(L"最小值"), 4);
    EXPECT_EQ(StatMethodCode(L"求和 "), -1);
    EXPECT_TRUE(StatMethodName(5).IsEmpty());
}

// ---------------------------------------------------------------------------
// The pages

// A captioned window holding the desktop pages, as the main dialog does.
constexpr unsigned kHostId = 9931;
// Being a constant at namespace scope, the template is registered before a test opens the window.
// Its caption has no asterisk, so one found at the end later was added by the pages. Cancel is the
// only control because DesktopPages::Run closes the window with it.
const DialogTemplateRegistration kHostRegistration(DialogTemplate{
    DialogId(kHostId),
    L"修改 订单",
    420,
    350,
    DialogKind::Popup,
    {{ControlClass::Button, IDCANCEL, L"取消", {360, 332, 50, 14}}}});

// Stands in for the main dialog: it makes the desktop pages its child and shows the sub page asked
// for. It only refers to the page object, which has to outlive the window.
class CDesktopHost : public CDialogEx {
public:
    CDesktopHost(PagePC& page, int subPage) : CDialogEx(kHostId), m_page(page), m_nSubPage(subPage) {}

    BOOL OnInitDialog() override
    {
        // The order matters: the base class sets up this window, the page is then created as its
        // child, and RefreshPage comes last because it fills and switches controls that exist only
        // after Create.
        CDialogEx::OnInitDialog();
        m_page.Create(IDD_MODULE_PAGE_PC, this);
        m_page.ShowWindow(SW_SHOW);
        m_page.RefreshPage(m_nSubPage);
        return TRUE;
    }

private:
    PagePC& m_page;
    int m_nSubPage;
};

// Use it only on a driver of the statistics dialog, since it looks for that dialog's grid and
// dereferences the cast at once. The reference is good as long as that dialog is open.
CGridControl& GridOf(DialogDriver& d)
{
    return *dynamic_cast<CGridControl*>(d.Item(Stat::IDC_GRID));
}

// Loads one single-table form and lets a test drive the desktop pages on it. The pages write
// straight into `form`, so a test can alter the form before Run, look at it during the script and
// check it afterwards; Reopen checks what survives saving.
class DesktopPages : public ::testing::Test {
protected:
    // The metadata and the table's display name are put into the host before the form is loaded,
    // so they can be found while it is read. The rows give each field name with its display name,
    // and the tests use both: "amount" in the form is "金额" on screen.
    void SetUp() override
    {
        host.metadata[L"demo___qvd_orders"] =
            MetadataText("orders", {{"no", "订单号"}, {"cust", "客户"}, {"amount", "金额"}, {"status", "状态"}});
        host.names = {{L"demo___qvd_orders", L"订单"}};
        host.Attach(object, form);
        object.m_strXml = ModuleFixture("form-single.xml");
        ASSERT_TRUE(object.Load());
    }

    // The desktop pages on the form, showing `subPage`; the script acts on
    // the page, then the window closes.
    void Run(int subPage, const std::function<void(PagePC&, DialogDriver&)>& script)
    {
        // The page is built before the window that refers to it and so is destroyed after it. Each
        // Run makes a new page on the same form, so what an earlier Run changed is still there in
        // the next one.
        PagePC page(&form);
        CDesktopHost window(page, subPage);
        // The script is registered first because DoModal does not return until the window is
        // closed; the driver calls it once the window is open.
        driver.Expect(DialogId(kHostId), [&](DialogDriver& d) {
            // The page is a dialog of its own inside the host window, so its controls are reached
            // through a second driver. `d` is kept for the host's caption and its Cancel button.
            DialogDriver pc(page);
            script(page, pc);
            // The caption is read before Cancel, while the window is still there. Cancel takes
            // nothing back here: the changes went into the form when they were made, and the tests
            // check them after Run.
            caption = d.Caption();
            d.Click(IDCANCEL);
        });
        window.DoModal();
    }

    // The form saved and read back into `reopened`.
    void Reopen()
    {
        // The saved text is loaded through a second CModuleObject into a form of its own, so the
        // checks on `reopened` see only what was written to the document and nothing left in
        // memory. The local object goes away at the end; `reopened` belongs to the fixture and
        // stays.
        const std::string text = object.Save();
        ASSERT_FALSE(text.empty());
        CModuleObject other;
        host.Attach(other, reopened);
        other.m_strXml = text;
        ASSERT_TRUE(other.Load()) << text;
    }

    // Declared before the forms and the object that are attached to it, and so destroyed after
    // them.
    ModuleHost host;
    CDevicesForm form;
    CDevicesForm reopened;
    CModuleObject object;
    ModalDriver driver;
    MessageBoxHook boxes;
    // The host window's caption as it stood just before it closed, set anew by each Run. It ends
    // in an asterisk when the pages reported a change.
    CString caption;
};

TEST_F(DesktopPages, EachSubPageChangeIsSavedAndSurvivesReopen)
{
    // The later 3 is meaningful only if the form starts at 2, so the test stops here if the
    // fixture holds something else.
    ASSERT_EQ(form.m_MainTable.m_nColumnCount, 2);
    Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver& pc) {
        EXPECT_EQ(pc.Text(PagePC::IDC_COLUMN_COUNT), CString(L"2"));
        ClickSpin(pc, PagePC::IDC_COLUMN_SPIN, true);
        EXPECT_EQ(pc.Text(PagePC::IDC_COLUMN_COUNT), CString(L"3"));
        pc.Select(PagePC::IDC_OPEN_MODE, 1);

        // Each sub page is a dialog with its own controls, and the insert, update and detail pages
        // use the same EditPage ids. A driver for each page is what tells their controls apart.
        DialogDriver list(page.ListPage());
        EXPECT_EQ(list.Text(ListPage::IDC_NO_DATA), CString(L"没有订单"));
        EXPECT_EQ(list.Text(ListPage::IDC_POSITION), CString(L"右边"));
        list.SetText(ListPage::IDC_NO_DATA, L"暂无订单");
        list.Select(ListPage::IDC_QUERY_MODE, 0);
        list.SetCheck(ListPage::IDC_SHOW_PAGER, false);
        list.Select(ListPage::IDC_POSITION, 0);
        // The script for a modal dialog must be registered before the click that opens it, since
        // the click returns only when the dialog has closed. The same order is kept for every
        // dialog opened in these tests.
        driver.Expect(DialogId(Optbar::IDD), [](DialogDriver& d) {
            EXPECT_EQ(d.Text(Optbar::IDC_TITLE), CString(L"操作列"));
            EXPECT_EQ(d.Text(Optbar::IDC_MENU_CAPTION), CString(L"更多"));
            d.SetText(Optbar::IDC_WIDTH, L"150");
            d.Select(Optbar::IDC_STYLE, 2);
            d.ToggleItemCheck(Optbar::IDC_OPERATIONS, 0);
            d.Click(IDOK);
        });
        list.Click(ListPage::IDC_OPERATION_COLUMN);

        ClickTab(pc, PagePC::IDC_PAGE_TABS, 1);
        DialogDriver insert(page.InsertPage());
        // The form opens its pages in a popup window. The window size therefore applies and is
        // shown, while the page after saving cannot be chosen.
        EXPECT_TRUE(insert.IsVisible(EditPage::IDC_WIDTH));
        EXPECT_FALSE(insert.IsEnabled(EditPage::IDC_AFTER_SAVE));
        insert.SetText(EditPage::IDC_SAVE_CAPTION, L"提交订单");
        insert.Focus(EditPage::IDC_HINT);
        insert.SetText(EditPage::IDC_WIDTH, L"1024");

        ClickTab(pc, PagePC::IDC_PAGE_TABS, 2);
        DialogDriver update(page.UpdatePage());
        update.SetText(EditPage::IDC_HINT, L"已更新");
        update.Focus(EditPage::IDC_SAVE_CAPTION);

        ClickTab(pc, PagePC::IDC_PAGE_TABS, 3);
        DialogDriver detail(page.DetailPage());
        // The detail page saves nothing, so the save caption is hidden, and the box for hiding
        // empty fields is there instead.
        EXPECT_FALSE(detail.IsVisible(EditPage::IDC_SAVE_CAPTION));
        EXPECT_TRUE(detail.IsChecked(EditPage::IDC_HIDE_EMPTY));
        detail.Click(EditPage::IDC_HIDE_EMPTY);
        detail.Select(EditPage::IDC_SPACING, 1);
        // A user script of the detail page; Cancel on the list page's
        // scripts keeps them.
        driver.Expect(DialogId(CDlgModuleUserScripts::IDD), [&](DialogDriver& scripts) {
            // The inner dialog opens from within the outer one, so its script is registered while
            // the outer script runs, just before the add button is clicked.
            driver.Expect(DialogId(CDlgModuleUserScript::IDD), [](DialogDriver& script) {
                script.SetText(kScriptPath, L"detail.js");
                script.Click(IDOK);
            });
            scripts.Click(kScriptAdd);
            scripts.Click(IDOK);
        });
        detail.Click(EditPage::IDC_SCRIPTS);
        ClickTab(pc, PagePC::IDC_PAGE_TABS, 0);
        // This time the inner dialog is confirmed and the outer one cancelled. The new script must
        // be dropped with the outer list, which is why the list page is still expected to have two
        // scripts and not three.
        driver.Expect(DialogId(CDlgModuleUserScripts::IDD), [&](DialogDriver& scripts) {
            driver.Expect(DialogId(CDlgModuleUserScript::IDD), [](DialogDriver& script) {
                script.SetText(kScriptPath, L"x.js");
                script.Click(IDOK);
            });
            scripts.Click(kScriptAdd);
            scripts.Click(IDCANCEL);
        });
        DialogDriver listPage(page.ListPage());
        listPage.Click(ListPage::IDC_SCRIPTS);
    });
    // Several settings were changed, but one asterisk is added in all.
    EXPECT_EQ(caption, CString(L"修改 订单*"));

    Reopen();
    const CTable& main = reopened.m_MainTable;
    const CPageList& list = *main.m_PcList;
    EXPECT_EQ(main.m_nColumnCount, 3);
    EXPECT_TRUE(list.m_bIsDialog);
    EXPECT_EQ(list.GetNoDataCaption(), CString(L"暂无订单"));
    EXPECT_EQ(list.m_nSearchCheckBox, 0);
    EXPECT_FALSE(list.m_bShowPage);
    EXPECT_EQ(list.m_nOperatorPosition, 0);
    EXPECT_EQ(list.m_nOperatorWidth, 150);
    EXPECT_EQ(list.m_nRowOperatorStyle, 2);
    // The menu caption was shown in the operation-column dialog but not changed. It must come
    // through that dialog's OK as it was, next to the width and style that were altered.
    EXPECT_EQ(list.m_strMenuCaption, CString(L"更多"));
    EXPECT_EQ(list.m_strFixOperatorIds, CString(L"Delete"));
    EXPECT_EQ(main.m_PcInsert->m_strSaveCaption, CString(L"提交订单"));
    // The form was read as a popup window: the pop-up chosen again is no
    // change, and the pages read to follow saving stay.
    EXPECT_EQ(main.m_PcInsert->m_strReturnPage, CString(L"Detail"));
    EXPECT_EQ(main.m_PcUpdate->m_strReturnPage, CString(L"List"));
    // The size typed on the insert page is kept in the list's new operator, not in the insert
    // page's own settings. The update page likewise uses the list's m_EditOperator.
    EXPECT_EQ(list.m_NewOperator.m_strDialogWidth, CString(L"1024"));
    EXPECT_EQ(main.m_PcUpdate->m_strAlertMessage, CString(L"已更新"));
    EXPECT_FALSE(main.m_PcDetail->m_bIgnoreEmptyField);
    EXPECT_EQ(main.m_PcDetail->m_nSpaceMode, 1);
    ASSERT_EQ(main.m_PcDetail->m_vecScripts.size(), 1u);
    EXPECT_EQ(main.m_PcDetail->m_vecScripts[0].m_strPath, CString(L"detail.js"));
    EXPECT_EQ(list.m_vecScripts.size(), 2u);
}

// The column count steps from the keyboard too: Up and Down in its box.
// A window size stored as "-1" shows the default; the default typed back,
// after a refused number or another one, keeps the stored text.
TEST_F(DesktopPages, TheShownSizeTypedBackKeepsTheStoredText)
{
    form.m_MainTable.m_PcList->m_bIsDialog = true;
    DevicesForm::CustomUrlSetting& size = form.m_MainTable.m_PcList->m_EditOperator;
    size.m_bEnabled = true;
    size.m_strDialogWidth = L"-1";
    size.m_strDialogHeight = L"-1";
    Run(PagePC::SubPageUpdate, [&](PagePC& page, DialogDriver&) {
        DialogDriver update(page.UpdatePage());
        EXPECT_EQ(update.Text(EditPage::IDC_WIDTH), CString(L"800"));
        EXPECT_EQ(update.Text(EditPage::IDC_HEIGHT), CString(L"600"));
        // A message box is modal too, so its answer is set before the typing that raises it.
        boxes.Answer(IDOK);
        // The text arrives key by key: 8, 80 and 800 are in range, and only the last 1 is refused,
        // with one message. The box then holds 800, which is also the default that stands for the
        // stored "-1".
        update.SetText(EditPage::IDC_WIDTH, L"8001");
        EXPECT_EQ(boxes.Count(), 1);
        update.SetText(EditPage::IDC_WIDTH, L"800");
        // The height leaves the default and comes back to it. Even after 700 had been typed, 600
        // has to give the stored "-1" back rather than the text "600", so the page must remember
        // what it read at the start.
        update.SetText(EditPage::IDC_HEIGHT, L"700");
        update.SetText(EditPage::IDC_HEIGHT, L"600");
    });
    EXPECT_EQ(size.m_strDialogWidth, CString(L"-1"));
    EXPECT_EQ(size.m_strDialogHeight, CString(L"-1"));
}

TEST_F(DesktopPages, TheColumnCountStepsWithTheArrowKeys)
{
    Run(PagePC::SubPageList, [&](PagePC&, DialogDriver& pc) {
        pc.Focus(PagePC::IDC_COLUMN_COUNT);
        // The fixture starts at 2, so Up gives 3 and the two Downs give 1. The keys must reach the
        // form as well as the box.
        pc.PressKey(VK_UP);
        EXPECT_EQ(pc.Text(PagePC::IDC_COLUMN_COUNT), CString(L"3"));
        pc.PressKey(VK_DOWN);
        pc.PressKey(VK_DOWN);
        EXPECT_EQ(pc.Text(PagePC::IDC_COLUMN_COUNT), CString(L"1"));
    });
    EXPECT_EQ(form.m_MainTable.m_nColumnCount, 1);
}

TEST_F(DesktopPages, SizesOutOfRangeAreRefusedWithTheirMessages)
{
    // The window sizes apply only to pages opened in a popup window, so the form is set to that
    // before the page is shown.
    form.m_MainTable.m_PcList->m_bIsDialog = true;
    Run(PagePC::SubPageInsert, [&](PagePC& page, DialogDriver&) {
        DialogDriver insert(page.InsertPage());
        EXPECT_EQ(insert.Text(EditPage::IDC_WIDTH), CString(L"900"));
        // Above the largest, and below 0: both refused at the key that
        // leaves the range; the edit goes back to what it held before.
        const struct {
            const wchar_t* typed;
            const wchar_t* kept;
        } refusals[] = {{L"2001", L"200"}, {L"-5", L"0"}};
        // "2001" passes through 2, 20 and 200 without a message and is refused at the fourth key,
        // leaving 200. "-5" leaves 0. The form follows each accepted key, so it holds the same
        // value as the box after the refusal.
        for (const auto& c : refusals) {
            boxes.Answer(IDOK);
            insert.SetText(EditPage::IDC_WIDTH, c.typed);
            ASSERT_EQ(boxes.Count(), 1) << CString(c.typed).ToUtf8();
            EXPECT_EQ(boxes.Last().text, CString(L"窗口宽度不能为空，取值范围为0至2000！"));
            EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));
            EXPECT_EQ(insert.Text(EditPage::IDC_WIDTH), CString(c.kept));
            EXPECT_EQ(form.m_MainTable.m_PcList->m_NewOperator.m_strDialogWidth, CString(c.kept));
            // Boxes are counted from the last Clear, so each refusal can be checked for exactly
            // one message.
            boxes.Clear();
        }
        // Left empty: the default comes back.
        insert.SetText(EditPage::IDC_HEIGHT, L"");
        // The answer is set only now because clearing the box raises no message: empty is accepted
        // while typing. It is the move of the focus on the next line that refuses it, names the
        // default of 600 and puts that back.
        boxes.Answer(IDOK);
        insert.Focus(EditPage::IDC_WIDTH);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, CString(L"窗口高度不能为空，取值范围为0至2000，默认值为600 ！"));
        EXPECT_EQ(insert.Text(EditPage::IDC_HEIGHT), CString(L"600"));
        boxes.Clear();
        // 0 is the lower limit and a valid width, so the check before saving must pass without a
        // message.
        insert.SetText(EditPage::IDC_WIDTH, L"0");
        EXPECT_TRUE(page.CheckData());
        EXPECT_EQ(boxes.Count(), 0);

        // The operation column's width.
        DialogDriver pc(page);
        ClickTab(pc, PagePC::IDC_PAGE_TABS, 0);
        driver.Expect(DialogId(Optbar::IDD), [&](DialogDriver& d) {
            // All three refusals take place in one opening of the dialog: after a refused OK it
            // stays open with its message answered, and the next text can be typed. The empty text
            // gets the same message as a number out of range.
            for (const wchar_t* refused : {L"9", L"501", L""}) {
                d.SetText(Optbar::IDC_WIDTH, refused);
                boxes.Answer(IDOK);
                d.Click(IDOK);
                ASSERT_EQ(boxes.Count(), 1) << CString(refused).ToUtf8();
                EXPECT_EQ(boxes.Last().text, CString(kWidthRange));
                EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
                boxes.Clear();
            }
            // Read as 500, the upper limit, so this OK is accepted and closes the dialog. The
            // number, not the text, is stored.
            d.SetText(Optbar::IDC_WIDTH, L"500px");
            d.Click(IDOK);
        });
        DialogDriver(page.ListPage()).Click(ListPage::IDC_OPERATION_COLUMN);
    });
    const CPageList& list = *form.m_MainTable.m_PcList;
    EXPECT_EQ(list.m_NewOperator.m_strDialogWidth, CString(L"0"));
    // The default put back after the empty box was also written to the form, not just shown.
    EXPECT_EQ(list.m_NewOperator.m_strDialogHeight, CString(L"600"));
    EXPECT_EQ(list.m_nOperatorWidth, 500);
}

// A stored width outside 10 to 500 and an empty stored title: OK without a
// change keeps both and is not refused.
TEST_F(DesktopPages, OperationColumnKeepsStoredValuesItWouldRefuseTyped)
{
    CPageList& list = *form.m_MainTable.m_PcList;
    // 600 lies above the range that typing allows, 0 and 5 below it. Each must be shown as stored,
    // since the range is a rule for typed input and not for what a document already holds.
    for (int stored : {600, 0, 5}) {
        list.m_nOperatorWidth = stored;
        list.m_strOperationCaption.Empty();
        Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver&) {
            driver.Expect(DialogId(Optbar::IDD), [&](DialogDriver& d) {
                EXPECT_EQ(d.Text(Optbar::IDC_WIDTH), CString(std::to_wstring(stored).c_str()));
                d.Click(IDOK);
                EXPECT_EQ(boxes.Count(), 0) << stored;
                // A refused OK would leave the dialog open. Cancel then closes it, so that a
                // failure is reported and the next value still gets its turn.
                if (boxes.Count() > 0)
                    d.Click(IDCANCEL);
            });
            DialogDriver(page.ListPage()).Click(ListPage::IDC_OPERATION_COLUMN);
        });
        EXPECT_EQ(list.m_nOperatorWidth, stored);
        EXPECT_TRUE(list.m_strOperationCaption.IsEmpty());
        boxes.Clear();
    }
}

TEST_F(DesktopPages, StatisticsRowsAreAddedAndDeletedWithTheirMessages)
{
    Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver&) {
        driver.Expect(DialogId(Stat::IDD), [&](DialogDriver& d) {
            CGridControl& grid = GridOf(d);
            // Row 0 is the heading, so three rows mean the two statistics of the fixture, numbered
            // 1 and 2.
            ASSERT_EQ(grid.GetRowCount(), 3);
            EXPECT_EQ(grid.GetCellText(1, Stat::ColumnMethod), CString(L"求和"));
            EXPECT_EQ(grid.GetCellText(1, Stat::ColumnField), CString(L"金额"));
            // Nothing is chosen when the dialog opens; a row has to be clicked before it can be
            // removed.
            EXPECT_FALSE(d.IsEnabled(Stat::IDC_REMOVE));
            // A new row starts with the sum as its method but without a field. That is why the OK
            // that follows is refused until a field is chosen in row 3.
            d.Click(Stat::IDC_ADD);
            EXPECT_EQ(grid.GetCellText(3, Stat::ColumnNumber), CString(L"3"));
            EXPECT_EQ(grid.GetCellText(3, Stat::ColumnMethod), CString(L"求和"));
            // A row's number is the dialog's own: it takes no typing.
            for (long row : {1L, 3L})
                EXPECT_TRUE(grid.GetCellFlags(row, Stat::ColumnNumber) & GRID_CELL_READONLY) << row;
            boxes.Answer(IDOK);
            d.Click(IDOK);
            ASSERT_EQ(boxes.Count(), 1);
            EXPECT_EQ(boxes.Last().text, CString(L"字段标识不能为空！"));
            EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
            boxes.Clear();
            EditGridCell(d, Stat::IDC_GRID, 3, Stat::ColumnField, L"状态");

            // No keeps the row; Yes deletes it and numbers the rest again.
            ClickGridCell(d, Stat::IDC_GRID, 1, Stat::ColumnMethod);
            // No comes first and must leave the row both in place and chosen, because the second
            // round presses the same button without another click on the grid.
            for (int answer : {IDNO, IDYES}) {
                boxes.Answer(answer);
                d.Click(Stat::IDC_REMOVE);
                ASSERT_EQ(boxes.Count(), 1);
                EXPECT_EQ(boxes.Last().text, CString(L"确定要执行删除操作吗？"));
                EXPECT_EQ(boxes.Last().caption, CString(L"Quorvane"));
                EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));
                EXPECT_EQ(boxes.Last().Buttons(), static_cast<unsigned>(MB_YESNO));
                boxes.Clear();
            }
            // Two rows, one added and one deleted make two, and the heading makes three. The
            // former second row, on the order number, now stands first with the number 1.
            ASSERT_EQ(grid.GetRowCount(), 3);
            EXPECT_EQ(grid.GetCellText(1, Stat::ColumnNumber), CString(L"1"));
            EXPECT_EQ(grid.GetCellText(1, Stat::ColumnField), CString(L"订单号"));
            EXPECT_EQ(grid.GetCellText(2, Stat::ColumnNumber), CString(L"2"));
            // The deleted row was the chosen one, and its place is not chosen for it, so the
            // button is off until the next click.
            EXPECT_FALSE(d.IsEnabled(Stat::IDC_REMOVE));
            d.SetText(Stat::IDC_TOTAL_CAPTION, L"总计");
            d.Click(IDOK);
        });
        DialogDriver(page.ListPage()).Click(ListPage::IDC_STATISTICS);
    });
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    Reopen();
    const CTable& main = reopened.m_MainTable;
    ASSERT_EQ(main.m_vecStatFields.size(), 2u);
    // The grid shows display names, but nicknames are stored: "订单号" is saved as "no" and "状态" as
    // "status". The amount row deleted in the dialog is gone from the document too.
    EXPECT_EQ(main.m_vecStatFields[0].m_strNickName, CString(L"no"));
    EXPECT_EQ(main.m_vecStatFields[0].m_nMethod, 2);
    EXPECT_EQ(main.m_vecStatFields[1].m_strNickName, CString(L"status"));
    EXPECT_EQ(main.m_vecStatFields[1].m_nMethod, 0);
    EXPECT_EQ(main.m_PcList->m_strTotalCaption, CString(L"总计"));
}

// Two fields share the display name "金额": each row keeps the field it
// holds when confirmed unchanged, also after a row above it is deleted.
TEST_F(DesktopPages, StatisticsRowsKeepTheirFieldWhenAnotherSharesItsDisplayName)
{
    std::vector<CFieldItem>& fields = form.m_MainTable.m_Meta.m_vecFields;
    const auto amount =
        std::find_if(fields.begin(), fields.end(), [](const CFieldItem& field) { return field.NickName == L"amount"; });
    ASSERT_NE(amount, fields.end());
    CFieldItem beforeTax = *amount;
    beforeTax.NickName = L"amount_before_tax";
    // The twin goes in front of the original. A search by the display name "金额" alone would find
    // "amount_before_tax" first, so the row keeps "amount" only if it remembers its field. The
    // copy was taken beforehand because inserting makes the iterator invalid.
    fields.insert(amount, beforeTax);
    ASSERT_EQ(form.m_MainTable.m_vecStatFields.size(), 2u);
    // The row put in front gives the second pass something to delete above the amount row, which
    // moves that one from index 1 to index 0.
    form.m_MainTable.m_vecStatFields.insert(form.m_MainTable.m_vecStatFields.begin(), StatField{L"status", 2});
    // The first pass only confirms, so it must leave all three rows for the second. The second
    // deletes row 1 and leaves two.
    for (bool removeFirst : {false, true}) {
        Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver&) {
            driver.Expect(DialogId(Stat::IDD), [&](DialogDriver& d) {
                EXPECT_EQ(GridOf(d).GetCellText(2, Stat::ColumnField), CString(L"金额"));
                if (removeFirst) {
                    ClickGridCell(d, Stat::IDC_GRID, 1, Stat::ColumnField);
                    boxes.Answer(IDYES);
                    d.Click(Stat::IDC_REMOVE);
                }
                d.Click(IDOK);
            });
            DialogDriver(page.ListPage()).Click(ListPage::IDC_STATISTICS);
        });
        const std::vector<StatField>& rows = form.m_MainTable.m_vecStatFields;
        ASSERT_EQ(rows.size(), removeFirst ? 2u : 3u);
        EXPECT_EQ(rows[removeFirst ? 0 : 1].m_strNickName, CString(L"amount")) << removeFirst;
    }
}

// A statistics row holding a field its method's list does not offer (one
// the metadata lacks; a text field under a sum) shows it in an entry of its
// own, kept through another method, chosen back after another field, and
// OK keeps it with the caption typed.
TEST_F(DesktopPages, StatisticsRowsKeepAStoredFieldTheListDoesNotOffer)
{
    const struct {
        const wchar_t* stored;
        const wchar_t* shown;
        int statusType;
    } cases[] = {{L"ghost_amt", L"ghost_amt", DataTypeInt}, {L"status", L"状态", DataTypeString}};
    for (const auto& c : cases) {
        // The type has to be set for each case, as the form keeps it from one to the next: as a
        // string the status field no longer qualifies for the sum the row uses.
        for (CFieldItem& field : form.m_MainTable.m_Meta.m_vecFields) {
            if (field.NickName == L"status")
                field.DataType = c.statusType;
        }
        for (bool detour : {false, true}) {
            // OK writes the rows and the caption back, so both are reset before each pass. Finding
            // the caption afterwards then shows that this pass's OK went through, and not an
            // earlier one.
            form.m_MainTable.m_vecStatFields.front() = StatField{c.stored, 0};
            form.m_MainTable.m_PcList->m_strTotalCaption.Empty();
            Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver&) {
                driver.Expect(DialogId(Stat::IDD), [&](DialogDriver& d) {
                    EXPECT_EQ(GridOf(d).GetCellText(1, Stat::ColumnField), CString(c.shown));
                    // The detour takes the row to another method and another field and back to the
                    // sum. The stored field must still be offered at the end, although the sum's
                    // own list lacks it and the row has held something else meanwhile.
                    if (detour) {
                        EditGridCell(d, Stat::IDC_GRID, 1, Stat::ColumnMethod, L"最大值");
                        EditGridCell(d, Stat::IDC_GRID, 1, Stat::ColumnField, L"金额");
                        EditGridCell(d, Stat::IDC_GRID, 1, Stat::ColumnMethod, L"求和");
                        EditGridCell(d, Stat::IDC_GRID, 1, Stat::ColumnField, c.shown);
                    }
                    d.SetText(Stat::IDC_TOTAL_CAPTION, L"总计");
                    d.Click(IDOK);
                    EXPECT_EQ(boxes.Count(), 0) << CString(c.stored).ToUtf8() << " " << detour;
                    // As an accepted OK has already closed the dialog, Cancel is pressed only when
                    // a message shows that it was refused.
                    if (boxes.Count() > 0)
                        d.Click(IDCANCEL);
                });
                DialogDriver(page.ListPage()).Click(ListPage::IDC_STATISTICS);
            });
            const std::vector<StatField>& rows = form.m_MainTable.m_vecStatFields;
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows.front().m_strNickName, CString(c.stored)) << detour;
            EXPECT_EQ(rows.front().m_nMethod, 0);
            EXPECT_EQ(form.m_MainTable.m_PcList->m_strTotalCaption, CString(L"总计"));
            boxes.Clear();
        }
    }
}

// After a row is deleted, a click on the row that took its place (the same
// cell) chooses it: "-" is enabled again and deletes it.
TEST_F(DesktopPages, StatisticsRowThatTookADeletedOnesPlaceCanBeDeleted)
{
    Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver&) {
        driver.Expect(DialogId(Stat::IDD), [&](DialogDriver& d) {
            // Both rounds click the same cell. The second click does not move to another cell, so
            // a dialog that waited for the current cell to change would leave the button off.
            for (int round = 0; round < 2; ++round) {
                ClickGridCell(d, Stat::IDC_GRID, 1, Stat::ColumnNumber);
                EXPECT_TRUE(d.IsEnabled(Stat::IDC_REMOVE)) << round;
                boxes.Answer(IDYES);
                d.Click(Stat::IDC_REMOVE);
                EXPECT_FALSE(d.IsEnabled(Stat::IDC_REMOVE)) << round;
            }
            // Only the heading row is left.
            EXPECT_EQ(GridOf(d).GetRowCount(), 1);
            d.Click(IDOK);
        });
        DialogDriver(page.ListPage()).Click(ListPage::IDC_STATISTICS);
    });
    EXPECT_TRUE(form.m_MainTable.m_vecStatFields.empty());
}

TEST_F(DesktopPages, TotalSettingsWaitForTheFirstRowAndCancelKeepsTheForm)
{
    // Without a row there is nothing to total, so the total's caption and the subtotal box start
    // disabled. They follow the number of rows: on with the first, off again once the last is
    // deleted.
    form.m_MainTable.m_vecStatFields.clear();
    Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver&) {
        driver.Expect(DialogId(Stat::IDD), [&](DialogDriver& d) {
            EXPECT_FALSE(d.IsEnabled(Stat::IDC_TOTAL_CAPTION));
            EXPECT_FALSE(d.IsEnabled(Stat::IDC_USE_SUBTOTAL));
            d.Click(Stat::IDC_ADD);
            EXPECT_TRUE(d.IsEnabled(Stat::IDC_TOTAL_CAPTION));
            ClickGridCell(d, Stat::IDC_GRID, 1, Stat::ColumnField);
            boxes.Answer(IDYES);
            d.Click(Stat::IDC_REMOVE);
            EXPECT_FALSE(d.IsEnabled(Stat::IDC_TOTAL_CAPTION));
            // A row is added once more so that Cancel has something to throw away. The form's list
            // must stay empty and the caption without an asterisk.
            d.Click(Stat::IDC_ADD);
            d.Click(IDCANCEL);
        });
        DialogDriver(page.ListPage()).Click(ListPage::IDC_STATISTICS);
    });
    EXPECT_TRUE(form.m_MainTable.m_vecStatFields.empty());
    EXPECT_NE(caption.Right(1), CString(L"*"));
}

TEST_F(DesktopPages, AListWithoutOperationsShowsNoColumnAndLoadingChangesNothing)
{
    CPageList& list = *form.m_MainTable.m_PcList;
    list.m_nOperatorsKind = ListNoOperations;
    for (int kind : {FormSingleTable, FormMasterOnly}) {
        form.m_nFormKind = kind;
        // The two stored positions are set again for each kind and differ from each other. The
        // page shows "不显示" because the list has no operations, and writing that shown choice back
        // into either would be noticed.
        list.m_nOperatorPosition = 1;
        list.m_nDetailOperatorPosition = 0;
        Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver&) {
            DialogDriver listPage(page.ListPage());
            EXPECT_EQ(listPage.Text(ListPage::IDC_POSITION), CString(L"不显示"));
            EXPECT_FALSE(listPage.IsEnabled(ListPage::IDC_POSITION));
            EXPECT_FALSE(listPage.IsVisible(ListPage::IDC_OPERATION_COLUMN));
        });
        EXPECT_EQ(list.m_nOperatorPosition, 1) << kind;
        EXPECT_EQ(list.m_nDetailOperatorPosition, 0) << kind;
        EXPECT_NE(caption.Right(1), CString(L"*")) << kind;
    }
}

TEST_F(DesktopPages, FormKindsShapeTheTabsAndTheOpenModes)
{
    struct Case {
        int kind;
        const wchar_t* forbidden;
        int tabs;
        int openModes;
        bool title;
        bool tabStyle;
    } cases[] = {
        {FormSingleTable, L"", 4, 2, false, false},
        // A master-detail form offers no popup window; the flag stored
        // keeps an entry of its own.
        {FormMasterDetail, L"", 4, 2, true, true},
        {FormMasterOnly, L"AllNoList", 4, 2, true, false},
        {FormViewModel, L"", 2, 2, false, false},
    };
    // The form is shared by all cases, so the kind, the forbidden pages and the popup flag are set
    // again each time. With the flag set, the master-detail form has two open modes as well: the
    // current window and the entry for the stored flag.
    for (const Case& c : cases) {
        form.m_nFormKind = c.kind;
        form.m_MainTable.SetDisablePage(c.forbidden);
        form.m_MainTable.m_PcList->m_bIsDialog = true;
        Run(PagePC::SubPageInsert, [&](PagePC& page, DialogDriver& pc) {
            auto* tabs = dynamic_cast<CTabCtrl*>(pc.Item(PagePC::IDC_PAGE_TABS));
            auto* modes = dynamic_cast<CComboBox*>(pc.Item(PagePC::IDC_OPEN_MODE));
            ASSERT_TRUE(tabs && modes);
            EXPECT_EQ(tabs->GetItemCount(), c.tabs) << c.kind;
            EXPECT_EQ(modes->GetCount(), c.openModes) << c.kind;
            EXPECT_EQ(pc.IsVisible(PagePC::IDC_MASTER_TITLE), c.title) << c.kind;
            EXPECT_EQ(pc.IsVisible(PagePC::IDC_TAB_STYLE), c.tabStyle) << c.kind;
            // The second tab is chosen in each case, but it does not always mean the insert page.
            // A view model has only two tabs, and its second one shows the detail page.
            EXPECT_EQ(tabs->GetCurSel(), 1) << c.kind;
            const bool forbidden = !CString(c.forbidden).IsEmpty();
            // A forbidden page keeps its tab, which is why "AllNoList" still gives four tabs, but
            // the page behind it is not shown. The list page is not covered by that word and can
            // be brought up below.
            EXPECT_EQ(page.InsertPage().IsWindowVisible(), c.kind != FormViewModel && !forbidden) << c.kind;
            EXPECT_EQ(page.DetailPage().IsWindowVisible(), c.kind == FormViewModel) << c.kind;
            if (c.kind == FormViewModel) {
                EXPECT_EQ(pc.Text(PagePC::IDC_COLUMN_NOTE), CString(L"详情页面可显示的最大列数。"));
            }
            if (forbidden) {
                ClickTab(pc, PagePC::IDC_PAGE_TABS, 0);
                EXPECT_TRUE(page.ListPage().IsWindowVisible());
            }
        });
        // Showing the pages changes nothing, whatever the kind offers.
        EXPECT_TRUE(form.m_MainTable.m_PcList->m_bIsDialog) << c.kind;
        EXPECT_NE(caption.Right(1), CString(L"*")) << c.kind;
    }
}

// A master-detail form opens its pages in the current window; one stored
// with the popup flag shows it in an entry of its own, keeps the flag while
// the pages are shown, drops it when the user picks the current window and
// takes it again when that entry is chosen back.
TEST_F(DesktopPages, AMasterDetailFormKeepsAStoredPopupFlagUntilTheUserPicks)
{
    form.m_nFormKind = FormMasterDetail;
    form.m_MainTable.m_PcList->m_bIsDialog = true;
    Run(PagePC::SubPageList, [&](PagePC&, DialogDriver& pc) {
        EXPECT_EQ(pc.Text(PagePC::IDC_OPEN_MODE), LoadResString(IDS_OPEN_POPUP));
        // Going to another tab shows other pages of the same form, which must not write the shown
        // open mode back.
        ClickTab(pc, PagePC::IDC_PAGE_TABS, 1);
        EXPECT_TRUE(form.m_MainTable.m_PcList->m_bIsDialog);
    });
    EXPECT_TRUE(form.m_MainTable.m_PcList->m_bIsDialog);
    EXPECT_NE(caption.Right(1), CString(L"*"));
    Run(PagePC::SubPageList, [&](PagePC&, DialogDriver& pc) {
        pc.Select(PagePC::IDC_OPEN_MODE, 0);
        EXPECT_FALSE(form.m_MainTable.m_PcList->m_bIsDialog);
        // Entry 1 is the one added for the stored flag. It stays in the combo after the current
        // window was picked, so the user can go back to it. The last selection ends on the current
        // window, which is what the form must hold after Run.
        pc.Select(PagePC::IDC_OPEN_MODE, 1);
        EXPECT_TRUE(form.m_MainTable.m_PcList->m_bIsDialog);
        pc.Select(PagePC::IDC_OPEN_MODE, 0);
    });
    EXPECT_FALSE(form.m_MainTable.m_PcList->m_bIsDialog);
    EXPECT_EQ(caption.Right(1), CString(L"*"));
}

// Each box and the query mode write their own value only: a click on one box
// leaves a query mode the combo cannot show, and the other flags, as the
// form holds them.
TEST_F(DesktopPages, ABoxOfTheListPageWritesItsOwnFlagOnly)
{
    // `list` refers to the form's own settings, so the test can change them while the page is open
    // and see at once what the page writes.
    CPageList& list = *form.m_MainTable.m_PcList;
    list.m_nSearchCheckBox = 3; // "CheckBoxExactly"
    list.m_bShowPage = true;
    Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver&) {
        DialogDriver listPage(page.ListPage());
        // The combo has no entry of its own for 3, so it shows the name used in the document. That
        // text must not be turned into one of the offered modes when something else is saved.
        EXPECT_EQ(listPage.Text(ListPage::IDC_QUERY_MODE), CString(L"CheckBoxExactly"));
        // Changed behind the page's back: a click elsewhere keeps it.
        list.m_bAutoQuery = !list.m_bAutoQuery;
        listPage.SetCheck(ListPage::IDC_SHOW_PAGER, false);
    });
    EXPECT_EQ(caption.Right(1), CString(L"*"));
    EXPECT_FALSE(list.m_bShowPage);
    EXPECT_EQ(list.m_nSearchCheckBox, 3);
    EXPECT_TRUE(list.m_bAutoQuery);
    const std::string saved = object.Save();
    EXPECT_NE(saved.find("SearchCheckBox=\"CheckBoxExactly\""), std::string::npos) << saved;

    // A real choice in the combo does replace the stored mode: 3 becomes 1.
    Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver&) {
        DialogDriver(page.ListPage()).SelectText(ListPage::IDC_QUERY_MODE, L"精确查询");
    });
    EXPECT_EQ(list.m_nSearchCheckBox, 1);
}

// Typing on the insert page writes that text only: a page after saving the
// combo cannot name, and a caption the page shows for an empty one, stay as
// the form holds them.
TEST_F(DesktopPages, TypingAHintLeavesTheOtherSettingsOfThePage)
{
    CPageEdit& insert = *form.m_MainTable.m_PcInsert;
    form.m_MainTable.m_PcList->m_bIsDialog = false;
    insert.SetReturnPage(L"Search");
    insert.m_strSaveCaption.Empty();
    Run(PagePC::SubPageInsert, [&](PagePC& page, DialogDriver&) {
        DialogDriver edit(page.InsertPage());
        // The box shows the default caption while the form holds an empty one. Storing the shown
        // text along with the hint would turn an empty setting into a written one.
        EXPECT_EQ(edit.Text(EditPage::IDC_SAVE_CAPTION), CString(L"保存"));
        edit.SetText(EditPage::IDC_HINT, L"已保存");
    });
    EXPECT_EQ(insert.m_strAlertMessage, CString(L"已保存"));
    EXPECT_EQ(insert.m_strReturnPage, CString(L"Search"));
    EXPECT_TRUE(insert.m_strSaveCaption.IsEmpty());
    const std::string saved = object.Save();
    EXPECT_NE(saved.find("DestUrl=\"Search\""), std::string::npos) << saved;
}

// The check before saving reads the page after saving that the form holds
// now: choosing a popup window on the list tab set it back to the default
// page while the insert tab was not shown.
TEST_F(DesktopPages, TheCheckReadsThePageAfterSavingAsTheFormHoldsIt)
{
    form.m_MainTable.m_PcList->m_bIsDialog = false;
    Run(PagePC::SubPageInsert, [&](PagePC& page, DialogDriver& pc) {
        DialogDriver insert(page.InsertPage());
        // A custom page with an empty address does not pass the check. The test sets up just that
        // state, then makes it irrelevant from another tab.
        insert.SelectText(EditPage::IDC_AFTER_SAVE, L"自定义页面");
        insert.SetText(EditPage::IDC_URL, L"");
        ClickTab(pc, PagePC::IDC_PAGE_TABS, 0);
        // Choosing the popup window clears the page after saving in the form, though the insert
        // page is not on show. The check passes only if it asks the form and not the controls of
        // that page.
        pc.Select(PagePC::IDC_OPEN_MODE, 1);
        EXPECT_TRUE(page.CheckData());
        EXPECT_EQ(boxes.Count(), 0);
    });
    EXPECT_TRUE(form.m_MainTable.m_PcInsert->m_strReturnPage.IsEmpty());
}

TEST_F(DesktopPages, ChecksBeforeSavingBringTheFailingTabForward)
{
    form.m_nFormKind = FormMasterDetail;
    form.m_MainTable.m_PcList->m_bIsDialog = false;
    form.m_MainTable.SetTitle(L"");
    form.m_MainTable.m_PcInsert->m_bEditDetails = true;
    Run(PagePC::SubPageList, [&](PagePC& page, DialogDriver& pc) {
        boxes.Answer(IDOK);
        // The empty master title is the first thing refused. Once it is filled in the check passes
        // as a whole, so the later refusal can come only from the update page.
        EXPECT_FALSE(page.CheckData());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, CString(L"主表标题不能为空！"));
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
        boxes.Clear();
        pc.SetText(PagePC::IDC_MASTER_TITLE, L"订单主表");
        EXPECT_TRUE(page.CheckData());

        // A custom page after saving needs its address.
        ClickTab(pc, PagePC::IDC_PAGE_TABS, 2);
        DialogDriver update(page.UpdatePage());
        update.SelectText(EditPage::IDC_AFTER_SAVE, L"自定义页面");
        // The address box appears once the custom page is chosen, as it has no meaning for the
        // other pages after saving.
        EXPECT_TRUE(update.IsVisible(EditPage::IDC_URL));
        boxes.Answer(IDOK);
        EXPECT_FALSE(page.CheckData());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, LoadResString(IDS_PAGE_SETTINGS_RULES));
        boxes.Clear();
        update.SetText(EditPage::IDC_URL, L"/done");
        update.Focus(EditPage::IDC_HINT);
        EXPECT_TRUE(page.CheckData());
    });
    EXPECT_EQ(form.m_MainTable.GetTitle(), CString(L"订单主表"));
    EXPECT_EQ(form.m_MainTable.m_PcUpdate->m_strReturnPage, CString(L"Custom"));
    EXPECT_EQ(form.m_MainTable.m_PcUpdate->m_CustomReturnUrl.Text, CString(L"/done"));
}

// Showing the update page leaves the stored window size alone, whatever it
// shows; only a typed size is stored.
TEST_F(DesktopPages, ShowingAnEditPageLeavesTheStoredSizeAsItWas)
{
    const struct {
        const wchar_t* stored;
        const wchar_t* shown;
    } cases[] = {{L"-1", L"800"}, {L"2500", L"2000"}, {L"-5", L"0"}, {L"", L"800"}};
    CPageList& list = *form.m_MainTable.m_PcList;
    list.m_bIsDialog = true;
    // The update page's size comes from the list's edit operator, so that one is enabled and given
    // the stored texts.
    list.m_EditOperator.m_bEnabled = true;
    for (const auto& c : cases) {
        list.m_EditOperator.m_strDialogWidth = c.stored;
        list.m_EditOperator.m_strDialogHeight = L"-1";
        Run(PagePC::SubPageUpdate, [&](PagePC& page, DialogDriver&) {
            DialogDriver update(page.UpdatePage());
            EXPECT_EQ(update.Text(EditPage::IDC_WIDTH), CString(c.shown));
            EXPECT_EQ(update.Text(EditPage::IDC_HEIGHT), CString(L"600"));
            // Checked while the page is still open: the shown value may differ from the stored
            // one, as 2000 does from "2500", without the form being touched.
            EXPECT_EQ(list.m_EditOperator.m_strDialogWidth, CString(c.stored));
            // Another setting of the same page keeps the sizes too.
            update.SetText(EditPage::IDC_HINT, L"已更新");
        });
        EXPECT_EQ(list.m_EditOperator.m_strDialogWidth, CString(c.stored)) << CString(c.stored).ToUtf8();
        EXPECT_EQ(list.m_EditOperator.m_strDialogHeight, CString(L"-1"));
        EXPECT_EQ(form.m_MainTable.m_PcUpdate->m_strAlertMessage, CString(L"已更新"));
    }
}

// What is typed reaches the form at once, before the edit loses the focus.
TEST_F(DesktopPages, TextTypedIntoAnEditPageReachesTheFormAsTyped)
{
    CPageEdit& update = *form.m_MainTable.m_PcUpdate;
    // Pages that open in the current window choose their page after saving.
    form.m_MainTable.m_PcList->m_bIsDialog = false;
    Run(PagePC::SubPageUpdate, [&](PagePC& page, DialogDriver&) {
        DialogDriver edit(page.UpdatePage());
        edit.SelectText(EditPage::IDC_AFTER_SAVE, L"自定义页面");
        // `stored` is a reference into the form, so each comparison reads what the form holds
        // right after the typing. The focus is not moved in between, so nothing here depends on
        // the edit being left.
        const struct {
            int id;
            const wchar_t* text;
            const CString& stored;
        } cases[] = {{EditPage::IDC_HINT, L"已更新", update.m_strAlertMessage},
                     {EditPage::IDC_SAVE_CAPTION, L"提交", update.m_strSaveCaption},
                     {EditPage::IDC_URL, L"/done", update.m_CustomReturnUrl.Text}};
        for (const auto& c : cases) {
            edit.SetText(c.id, c.text);
            EXPECT_EQ(c.stored, CString(c.text)) << c.id;
        }
    });
    EXPECT_EQ(caption, CString(L"修改 订单*"));
}

// The other settings may forbid a page after its tab was last shown: the
// check reads what is forbidden when it runs.
TEST_F(DesktopPages, APageForbiddenSinceItWasShownIsNotChecked)
{
    form.m_MainTable.m_PcList->m_bIsDialog = false;
    Run(PagePC::SubPageInsert, [&](PagePC& page, DialogDriver&) {
        DialogDriver insert(page.InsertPage());
        insert.SelectText(EditPage::IDC_AFTER_SAVE, L"自定义页面");
        insert.SetText(EditPage::IDC_URL, L"");
        // The forbidden pages are names separated by blanks. The insert page still has its custom
        // page without an address, and the check passes only because that page is now left out.
        form.m_MainTable.SetDisablePage(L"Insert Delete ");
        EXPECT_TRUE(page.CheckData());
        EXPECT_EQ(boxes.Count(), 0);
        // Allowed again, it is checked again.
        form.m_MainTable.SetDisablePage(L"Delete ");
        boxes.Answer(IDOK);
        EXPECT_FALSE(page.CheckData());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, LoadResString(IDS_PAGE_SETTINGS_RULES));
    });
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// In the designer, on example documents

void ShowDesktopTab(DialogDriver& d, int tab)
{
    // The navigation item is clicked even when the desktop page is already on show, which shows it
    // again. The tests that call this twice depend on that.
    ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnPcPage");
    // `d` drives the whole designer here, so the tab control is named by the page's dialog id
    // together with its own id.
    ClickTab(d, PageControlId(IDD_MODULE_PAGE_PC.value, PagePC::IDC_PAGE_TABS), tab);
}

// A page after saving, or the open mode, chosen and set back leaves the
// document as read: an address the combo shows as the default page, and
// the pages that a popup window sent to the default, come back.
TEST(DesktopPagesInTheDesigner, AChoiceSetBackLeavesTheDocumentAsRead)
{
    // The insert and update pages are both addressed through EditPage::IDD, so this id means
    // whichever of them ShowDesktopTab brought up.
    const int afterSave = PageControlId(EditPage::IDD, EditPage::IDC_AFTER_SAVE);
    const int openMode = PageControlId(IDD_MODULE_PAGE_PC.value, PagePC::IDC_OPEN_MODE);
    const struct {
        const char* file;
        const char* insertItem;
        std::function<void(DialogDriver&)> steps;
    } cases[] = {
        {"qvm_orders.xml", "<ov:Item Style=\"Insert\" DestUrl=\"/orders/done.html\" UseRetUrlFirst=\"false\"/>",
         [&](DialogDriver& d) {
             ShowDesktopTab(d, PagePC::SubPageInsert);
             // The stored address is not one of the pages the combo can name, so it shows as the
             // default page. Going to the list page and back must therefore restore the address,
             // not an empty value.
             EXPECT_EQ(d.Text(afterSave), CString(L"默认页面"));
             d.SelectText(afterSave, L"列表页面");
             d.SelectText(afterSave, L"默认页面");
         }},
        {"qvm_customers.xml", "<ov:Item Style=\"Insert\" DestUrl=\"Detail\" UseRetUrlFirst=\"false\"/>",
         [&](DialogDriver& d) {
             ShowDesktopTab(d, PagePC::SubPageList);
             // The popup window sends the page after saving to the default and would lose
             // "Detail". Returning to the current window has to give it back.
             d.SelectText(openMode, L"弹出窗口");
             d.SelectText(openMode, L"当前窗口");
         }},
    };
    for (const auto& c : cases) {
        const std::string text = module_testing::ExampleWith(c.file, {{"<ov:Item Style=\"Insert\"/>", c.insertItem}});
        // The saves are compared with a save made without any steps, not with the document read,
        // so whatever saving itself rewrites does not count as a difference.
        const std::string untouched = module_testing::SavedByDesigner(text);
        ASSERT_FALSE(untouched.empty()) << c.file;
        EXPECT_EQ(module_testing::SavedByDesigner(text, c.steps), untouched) << c.file;
    }
}

// The address of a custom page after saving belongs to that page: typed,
// then the default page chosen when the page is shown again leaves the
// document as read; the custom page chosen again gives the address back.
TEST(DesktopPagesInTheDesigner, TheCustomPagesAddressGoesAndComesBackWithIt)
{
    const int afterSave = PageControlId(EditPage::IDD, EditPage::IDC_AFTER_SAVE);
    const int url = PageControlId(EditPage::IDD, EditPage::IDC_URL);
    const std::string text = designer_testing::ExampleDocument("qvm_customers.xml");
    const auto typed = [&](DialogDriver& d) {
        ShowDesktopTab(d, PagePC::SubPageUpdate);
        d.SelectText(afterSave, L"自定义页面");
        d.SetText(url, L"1");
    };
    // The page is shown a second time between typing the address and leaving the custom page. The
    // address must go with the custom page even though the page was filled anew in between.
    const auto left = [&](DialogDriver& d) {
        typed(d);
        ShowDesktopTab(d, PagePC::SubPageUpdate);
        d.SelectText(afterSave, L"默认页面");
    };
    const std::string untouched = module_testing::SavedByDesigner(text);
    ASSERT_FALSE(untouched.empty());
    EXPECT_EQ(module_testing::SavedByDesigner(text, left), untouched);
    const std::string kept = module_testing::SavedByDesigner(text, typed);
    // Makes sure the typed address really was saved, so that the last comparison is made against a
    // document that contains it.
    ASSERT_NE(kept.find(">1</ov:CustomUrl>"), std::string::npos) << kept;
    EXPECT_EQ(module_testing::SavedByDesigner(text,
                                              [&](DialogDriver& d) {
                                                  left(d);
                                                  ShowDesktopTab(d, PagePC::SubPageUpdate);
                                                  d.SelectText(afterSave, L"自定义页面");
                                                  EXPECT_EQ(d.Text(url), CString(L"1"));
                                              }),
              kept);
}

// A master-detail form offers no popup window: one stored with the flag
// shows it in an entry of its own, the page after saving can be chosen at
// once, and it is saved with the flag as read.
TEST(DesktopPagesInTheDesigner, AMasterDetailFormWithAStoredPopupFlagOffersThePageAfterSaving)
{
    // Both the insert and the update operator get the flag, and the replacement must find each in
    // the example, which ExampleWith checks.
    const std::string text = module_testing::ExampleWith(
        "qvm_orders.xml", {{"<ov:InsertOperator/>", "<ov:InsertOperator IsDialog=\"true\"/>"},
                           {"<ov:UpdateOperator/>", "<ov:UpdateOperator IsDialog=\"true\"/>"}});
    const int afterSave = PageControlId(EditPage::IDD, EditPage::IDC_AFTER_SAVE);
    const std::string saved = module_testing::SavedByDesigner(text, [&](DialogDriver& d) {
        ShowDesktopTab(d, PagePC::SubPageInsert);
        EXPECT_EQ(d.Text(PageControlId(IDD_MODULE_PAGE_PC.value, PagePC::IDC_OPEN_MODE)), CString(L"弹出窗口"));
        // On a form that does offer popup windows the choice is disabled while pages open in one.
        // Here the flag is only carried along, so the choice stays open from the start.
        EXPECT_TRUE(d.IsEnabled(afterSave));
        d.SelectText(afterSave, L"列表页面");
    });
    // Choosing a page writes it into the insert item, while the popup flag stays on the insert
    // operator as it was read.
    EXPECT_NE(saved.find("<ov:Item Style=\"Insert\" UseDefaultConfig=\"false\" DestUrl=\"List\""), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("<ov:InsertOperator IsDialog=\"true\""), std::string::npos) << saved;
}

} // namespace

namespace {

// A master-detail form whose insert page shows its detail tables in tabs
// and whose update page does not: the box shows ticked; cleared and ticked
// again it gives each page its own value back, and the save is the
// untouched one. Cleared alone, both pages are off.
TEST(DesktopPagesInTheDesigner, TheTabStyleBoxSetBackKeepsEachPagesValue)
{
    const auto item = [](const char* style, const char* tabs) {
        return std::string("<ov:Item Style=\"") + style + "\"><ov:PageData><ov:NormalMultiEditData UseTabStyle=\"" +
               tabs + "\" ShowTitle=\"true\" SaveButtonCaption=\"保存\"/></ov:PageData></ov:Item>";
    };
    const std::string text =
        module_testing::ExampleWith("qvm_orders.xml", {{"<ov:Item Style=\"Insert\"/>", item("Insert", "true")},
                                                       {"<ov:Item Style=\"Update\"/>", item("Update", "false")}});
    const int box = PageControlId(IDD_MODULE_PAGE_PC.value, PagePC::IDC_TAB_STYLE);
    const std::string untouched = module_testing::SavedByDesigner(text);
    ASSERT_FALSE(untouched.empty());
    // The box is one control for two pages that disagree, and it shows ticked since one of them
    // is. Writing its state to both when it is ticked again would turn the update page on too, and
    // the save would differ from the untouched one.
    const std::string setBack = module_testing::SavedByDesigner(text, [&](DialogDriver& d) {
        ShowDesktopTab(d, PagePC::SubPageList);
        EXPECT_TRUE(d.IsChecked(box));
        d.Click(box);
        d.Click(box);
    });
    EXPECT_EQ(setBack, untouched);
    const std::string cleared = module_testing::SavedByDesigner(text, [&](DialogDriver& d) {
        ShowDesktopTab(d, PagePC::SubPageList);
        d.Click(box);
    });
    EXPECT_EQ(cleared.find("UseTabStyle=\"true\""), std::string::npos) << cleared;
}

} // namespace

namespace {

// The column count's spin stands at the count shown, within 1 to 4: at the
// top its up arrow changes nothing, and a step down is given back by a
// step up, so a stored 4 stepped and set back saves as read.
TEST(DesktopPagesInTheDesigner, TheColumnCountSetBackAtTheTopSavesAsRead)
{
    const std::string text =
        module_testing::ExampleWith("qvm_customers.xml", {{"ColumnCount=\"3\"", "ColumnCount=\"4\""}});
    const int spin = PageControlId(IDD_MODULE_PAGE_PC.value, PagePC::IDC_COLUMN_SPIN);
    const int count = PageControlId(IDD_MODULE_PAGE_PC.value, PagePC::IDC_COLUMN_COUNT);
    const std::string untouched = module_testing::SavedByDesigner(text);
    ASSERT_NE(untouched.find("ColumnCount=\"4\""), std::string::npos) << untouched;
    // From 4, up alone stays at 4; down and up go 3 and 4; up and down end at 3. The last case
    // would show 4 if the first click had secretly moved the spin's position to 5.
    const struct {
        std::vector<bool> ups;
        const char* shown;
        const char* saved;
    } cases[] = {
        {{true}, "4", "ColumnCount=\"4\""},
        {{false, true}, "4", "ColumnCount=\"4\""},
        {{true, false}, "3", "ColumnCount=\"3\""},
    };
    for (const auto& c : cases) {
        const std::string saved = module_testing::SavedByDesigner(text, [&](DialogDriver& d) {
            ShowDesktopTab(d, PagePC::SubPageList);
            auto* control = dynamic_cast<CSpinButtonCtrl*>(d.Item(spin));
            ASSERT_NE(control, nullptr);
            int lower = 0, upper = 0;
            control->GetRange(lower, upper);
            EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(1, 4));
            // The spin keeps a position of its own apart from the text beside it, so it has to be
            // set to the stored count when the page is filled, or the first step would start from
            // another number.
            EXPECT_EQ(control->GetPos(), 4);
            for (bool up : c.ups)
                ClickSpin(d, spin, up);
            EXPECT_EQ(d.Text(count), CString(c.shown));
        });
        EXPECT_NE(saved.find(c.saved), std::string::npos) << c.shown << "\n" << saved;
        // Only the cases that end on the stored 4 can save the same document; the one that ends on
        // 3 is checked just for its count.
        if (std::string(c.shown) == "4")
            EXPECT_EQ(saved, untouched);
    }
}

} // namespace
