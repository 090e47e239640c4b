// The operator button dialogs of the module designer: the standard list
// operators, the detail page's update operator, the custom-button list and
// dialog, the window settings; and the rules behind them.

#include <gtest/gtest.h>

#include <memory>

#include "designers/module/DlgModuleSourceDialogSetting.h"
#include "designers/module/DlgModuleSourceListButton.h"
#include "designers/module/DlgModuleSourceUpdateButton.h"
#include "designers/module/DlgModuleSourceUserButton.h"
#include "designers/module/DlgModuleSourceUserButtons.h"
#include "designers/module/OperatorRules.h"
#include "model/DevicesForm.h"
#include "platform/testing/ClockHook.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"

using namespace DevicesForm;
using platform::testing::ClickGridCell;
using platform::testing::ClockHook;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PressGridButton;

namespace {

// The driver finds controls by these numbers, so they must match the ids in the dialogs' own
// resources. IDC_CAPTION is typed into in the list, update and custom operator dialogs alike;
// IDC_WIDTH belongs to the update dialog.
enum : int { IDC_CAPTION = 2219, IDC_CONFIRM_LIST = 2238, IDC_WIDTH = 2225, IDC_HEIGHT = 2226 };
enum : int {
    IDC_OPEN_MODE = 2001,
    IDC_WINDOW_SETTINGS = 2007,
    IDC_KIND_REPORT = 2019,
    IDC_KIND_CUSTOM = 2020,
    IDC_POSITION = 2229,
    IDC_CONFIRM = 2231,
    IDC_USE_KEY = 2011,
    IDC_ADDRESS = 2228,
};
// The window settings dialog has its own numbers for title, width and height, so a test that
// covers both it and the update dialog has to pick the width box per dialog.
enum : int { IDC_SETTING_TITLE = 2249, IDC_SETTING_WIDTH = 2250, IDC_SETTING_HEIGHT = 2251 };
using Buttons = CDlgModuleSourceUserButtons;
// The list of custom operators. Adding an operator, or pressing the button in its grid row, opens
// the single operator dialog below as a nested modal, so tests queue scripts for both before
// calling DoModal.
const DialogId kButtons(Buttons::IDD);
const DialogId kButton(CDlgModuleSourceUserButton::IDD);

// Builds an operator complete enough for OK to accept: it links to a custom URL and has an
// address. Tests that need another link kind, or a missing caption, overwrite the fields
// afterwards.
CustomUrlSetting Operator(const wchar_t* caption, const wchar_t* id, int position = 0)
{
    CustomUrlSetting item;
    item.m_strCaption = caption;
    item.m_strId = id;
    item.m_nPosition = position;
    item.m_nLinkKind = LinkToCustomUrl;
    item.m_Content.Text = L"/run";
    return item;
}

// One row right: the operation ids in the second argument form a single comma-separated text, not
// a list. How the rights apply is a setting of the page, m_nRowRightKind, which a test sets
// separately.
RowOperationRight Right(const wchar_t* value, const wchar_t* operations)
{
    RowOperationRight right;
    right.m_strValue = value;
    right.m_strOperations = operations;
    return right;
}

// The SYSTEMTIME fields are 16 bits wide, hence the casts from int. The arguments run from the
// largest unit to the smallest, which lets a test read like the id built from the moment.
SYSTEMTIME At(int year, int month, int day, int hour, int minute, int second, int ms)
{
    SYSTEMTIME time;
    time.wYear = static_cast<unsigned short>(year);
    time.wMonth = static_cast<unsigned short>(month);
    time.wDay = static_cast<unsigned short>(day);
    time.wHour = static_cast<unsigned short>(hour);
    time.wMinute = static_cast<unsigned short>(minute);
    time.wSecond = static_cast<unsigned short>(second);
    time.wMilliseconds = static_cast<unsigned short>(ms);
    return time;
}

} // namespace

// Ids are compared piece by piece between commas. A plain text search for user_op_1 would also hit
// user_op_12 and leave "2,Delete" behind; here that list comes back unchanged. Removing the one id
// there is gives an empty text, and no stray comma remains at either end or in the middle.
TEST(OperatorRules, OperationIdsAreWholePiecesOfTheList)
{
    struct Case {
        const wchar_t* list;
        const wchar_t* removed;
        const wchar_t* kept;
    } cases[] = {
        {L"Update,Delete", L"Update", L"Delete"},
        {L"Delete,Update", L"Update", L"Delete"},
        {L"Update", L"Update", L""},
        {L"Update,user_op_1,Delete", L"user_op_1", L"Update,Delete"},
        // Neither inside another id nor an empty one.
        {L"user_op_12,Delete", L"user_op_1", L"user_op_12,Delete"},
        {L"Update,,Delete", L"", L"Update,Delete"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithoutOperation(c.list, c.removed), CString(c.kept)) << c.list;

    CPageList page;
    // The row names user_op_12, so asking for its prefix user_op_1 must give false, and so must
    // asking for an empty id.
    page.m_vecRowRights = {Right(L"1", L"user_op_12")};
    page.m_nRowRightKind = RowRightsByFieldValue;
    EXPECT_TRUE(RowRightsName(page, L"user_op_12"));
    EXPECT_FALSE(RowRightsName(page, L"user_op_1"));
    EXPECT_FALSE(RowRightsName(page, L""));
}

// The width is judged completely before the height: "2001" with an empty height reports the width
// limit, not the missing height. 2000 itself is allowed, 0 is accepted, spaces around a number are
// ignored and a blank counts as empty. The twenty-digit height does not fit in 64 bits, and must
// still be reported as too large rather than wrap round to a small number.
TEST(OperatorRules, DialogSizeChecksInOrder)
{
    struct Case {
        const wchar_t* width;
        const wchar_t* height;
        const wchar_t* message;
    } cases[] = {
        {L"0", L"0", L""},
        {L"2000", L" 600 ", L""},
        {L" ", L"600", L"窗口宽度不能为空！"},
        {L"2001", L"", L"窗口宽度不能超过2000！"},
        {L"800", L"", L"窗口高度不能为空！"},
        {L"800", L"99999999999999999999", L"窗口高度不能超过2000！"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckDialogSize(c.width, c.height), CString(c.message)) << c.width << "x" << c.height;
}

TEST(OperationButtons, ANewCustomOperatorTakesItsIdFromTheClock)
{
    // Year, month and day are joined by underscores, then hour, minute, second and milliseconds
    // follow without any. Each part is padded with zeros: second 1 becomes 01 and 93 ms becomes
    // 093, so the tail reads 07 14 25 01 093.
    EXPECT_EQ(CustomOperatorId(At(2024, 3, 7, 14, 25, 1, 93)), CString(L"user_operator_2024_03_07142501093"));

    // Holds the clock at the same moment as above while the dialog runs; without it the id of the
    // added operator could not be compared with a fixed text.
    ClockHook clock(At(2024, 3, 7, 14, 25, 1, 93));
    CDevicesForm form;
    Buttons dialog(nullptr, &form);
    // One operator is there already, so the new one is expected behind it, at index 1.
    dialog.m_vecOperators = {Operator(L"审核", L"user_operator_1")};
    ModalDriver driver;
    // The click on Add opens the operator dialog, whose script runs while this one is still inside
    // the click. The OK here therefore closes the list after the new operator has been taken over.
    driver.Expect(kButtons, [](DialogDriver& d) {
        d.Click(Buttons::IDC_ADD);
        d.Click(IDOK);
    });
    driver.Expect(kButton, [](DialogDriver& d) {
        d.SetText(IDC_CAPTION, L"打印");
        // The custom link kind needs an address: OK with an empty one is refused, as
        // CustomButtonRefusesAnIncompleteOperator shows.
        d.Click(IDC_KIND_CUSTOM);
        d.SetText(IDC_ADDRESS, L"/print");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_vecOperators.size(), 2u);
    const CustomUrlSetting& added = dialog.m_vecOperators[1];
    EXPECT_EQ(added.m_strId, L"user_operator_2024_03_07142501093");
    EXPECT_EQ(added.m_strCaption, L"打印");
    EXPECT_EQ(added.m_nLinkKind, LinkToCustomUrl);
    EXPECT_EQ(added.m_Content.Text, L"/print");
}

// A width and height of 0 stand for a maximised window and pass. A refusal shows one message and
// leaves the dialog open with nothing taken over.
TEST(OperationButtons, WindowSettingsAcceptMaximisedAndRefuseOversize)
{
    struct Case {
        const wchar_t* title;
        const wchar_t* width;
        const wchar_t* height;
        const wchar_t* message; // empty: accepted
    } cases[] = {
        {L"审批", L"0", L"0", L""},
        {L" ", L"800", L"600", L"窗口标题不能为空！"},
        {L"审批", L"2001", L"600", L"窗口宽度不能超过2000！"},
        {L"审批", L"800", L"2001", L"窗口高度不能超过2000！"},
    };
    for (const Case& c : cases) {
        CDevicesForm form;
        CDlgModuleSourceDialogSetting dialog(nullptr, &form);
        ModalDriver driver;
        MessageBoxHook boxes;
        const bool accepted = *c.message == 0;
        // The answer has to be queued before the script clicks OK, because the message box comes
        // up inside that click.
        if (!accepted)
            boxes.Expect(c.message, IDOK);
        driver.Expect(DialogId(CDlgModuleSourceDialogSetting::IDD), [&](DialogDriver& d) {
            d.SetText(IDC_SETTING_TITLE, c.title);
            d.SetText(IDC_SETTING_WIDTH, c.width);
            d.SetText(IDC_SETTING_HEIGHT, c.height);
            d.Click(IDOK);
            // After a refusal the dialog is still open, so the script must cancel it or DoModal
            // would not return. The icon is read here, while the refusal is the last box shown.
            if (!accepted) {
                EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
                d.Click(IDCANCEL);
            }
        });
        EXPECT_EQ(dialog.DoModal(), accepted ? IDOK : IDCANCEL) << c.width;
        // The first case is the one accepted, which is why its title and width can be compared as
        // literals.
        if (accepted) {
            EXPECT_EQ(dialog.m_setting.m_strDialogWidth, L"0");
            EXPECT_EQ(dialog.m_setting.m_DialogTitle.Text, L"审批");
        }
    }
}

TEST(OperationButtons, CustomButtonKeepsHiddenChoicesAndNamesThePopupAfterItsCaption)
{
    CDevicesForm form;
    // A report link hides the add-key box, yet keeps the flag it had.
    CDlgModuleSourceUserButton report(nullptr, &form);
    report.m_setting = Operator(L"报表", L"user_operator_1");
    // Operator() made this a custom URL link. The report kind replaces it, and the report file is
    // needed because OK refuses a report link without one.
    report.m_setting.m_nLinkKind = LinkToReport;
    report.m_setting.m_strReportFile = L"rpt_orders";
    report.m_setting.m_bUseKey = true;
    ModalDriver driver;
    driver.Expect(kButton, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_KIND_REPORT));
        EXPECT_FALSE(d.IsVisible(IDC_USE_KEY));
        // The confirm question is hidden for a report link too, though it shows for a custom URL
        // opened in the ordinary way.
        EXPECT_FALSE(d.IsVisible(IDC_CONFIRM));
        d.Click(IDOK);
    });
    ASSERT_EQ(report.DoModal(), IDOK);
    EXPECT_TRUE(report.m_setting.m_bUseKey);

    // A pop-up without a title takes the caption; the window settings
    // button shows only for the pop-up.
    CDlgModuleSourceUserButton popup(nullptr, &form);
    // Starts without a caption and without a window title; the script types the caption, and the
    // title has to follow from it on OK.
    popup.m_setting = Operator(L"", L"user_operator_2");
    driver.Expect(kButton, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(IDC_WINDOW_SETTINGS));
        EXPECT_TRUE(d.IsVisible(IDC_CONFIRM));
        d.SetText(IDC_CAPTION, L"审批");
        // Entry 1 of the open mode is the pop-up. The choice takes effect at once: the window
        // settings button appears and the confirm question disappears before OK is clicked.
        d.Select(IDC_OPEN_MODE, 1);
        EXPECT_TRUE(d.IsVisible(IDC_WINDOW_SETTINGS));
        EXPECT_FALSE(d.IsVisible(IDC_CONFIRM));
        d.Click(IDOK);
    });
    ASSERT_EQ(popup.DoModal(), IDOK);
    // The pop-up choice is stored as the text "Dialog" in m_strInfo, not as the index of the list
    // entry.
    EXPECT_EQ(popup.m_setting.m_strInfo, L"Dialog");
    EXPECT_EQ(popup.m_setting.m_DialogTitle.Text, L"审批");
}

// The caption is checked before the link target: the first case lacks both a caption and an
// address, yet the message is about the caption. A caption of spaces counts as empty. After that
// the link kind decides which target is required.
TEST(OperationButtons, CustomButtonRefusesAnIncompleteOperator)
{
    struct Case {
        int kind;
        const wchar_t* caption;
        const wchar_t* message;
    } cases[] = {
        {LinkToCustomUrl, L"  ", L"操作名称不能为空！"},
        {LinkToCustomUrl, L"打印", L"链接地址不能为空！"},
        {LinkToForm, L"打印", L"请选择表单文件。"},
        {LinkToReport, L"打印", L"请选择报表文件。"},
    };
    for (const Case& c : cases) {
        CDevicesForm form;
        CDlgModuleSourceUserButton dialog(nullptr, &form);
        // Just the kind and the caption are filled in, so the address, form file and report file
        // are still empty when OK checks them.
        dialog.m_setting.m_nLinkKind = c.kind;
        dialog.m_setting.m_strCaption = c.caption;
        ModalDriver driver;
        MessageBoxHook boxes;
        boxes.Expect(c.message, IDOK);
        driver.Expect(kButton, [](DialogDriver& d) {
            d.Click(IDOK);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.message;
    }
}

// The dialog looks up the operator's id in the row rights of the form's main list. As long as a
// right names it, moving it out of the row is refused, since the right would then refer to an
// operator that the row no longer shows.
TEST(OperationButtons, AnOperatorARowRightNamesStaysInTheRow)
{
    CDevicesForm form;
    CPageList& list = *form.m_MainTable.m_PcList;
    list.m_vecCustomOperators = {Operator(L"审核", L"user_operator_1")};
    list.m_vecRowRights = {Right(L"1", L"Update,user_operator_1")};
    list.m_nRowRightKind = RowRightsByFieldValue;
    CDlgModuleSourceUserButton dialog(nullptr, &form);
    dialog.m_setting = list.m_vecCustomOperators[0];
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(kButton, [&](DialogDriver& d) {
        // The message comes from the selection itself, not from OK, so it is queued just before
        // Select. The box then jumps back to the in-row entry, and OK stores position 0.
        boxes.Expect(L"该操作已经配置了行操作权限，不能删除，若要删除需先取消行操作权限中选择的该操作符！", IDOK);
        d.Select(IDC_POSITION, 1);
        EXPECT_EQ(d.Text(IDC_POSITION), L"行内");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_setting.m_nPosition, 0);
}

// The checks come before the question: a refused removal shows its reason and never asks for
// confirmation. An accepted one asks once for the whole selection, however many rows it holds.
TEST(OperationButtons, RemovingSelectedOperatorsChecksEveryRowAgainstTheEditedTablesRights)
{
    const CustomUrlSettingList three = {Operator(L"甲", L"user_operator_1"), Operator(L"乙", L"user_operator_2"),
                                        Operator(L"丙", L"user_operator_3")};
    // Rows 1 to 3 go, also without a standard operation.
    {
        CDevicesForm form;
        Buttons dialog(nullptr, &form);
        dialog.m_vecOperators = three;
        // With no standard operation on offer, the custom operators are all the page has.
        // Selecting all three and confirming still empties the list, whereas the next block has a
        // list of one refuse to give it up.
        dialog.m_bStandardOffered = false;
        ModalDriver driver;
        MessageBoxHook boxes;
        boxes.Expect(L"确定要删除选择的行吗？", IDYES);
        driver.Expect(kButtons, [](DialogDriver& d) {
            // Grid rows count from 1, so row 1 is operator 0. The first click starts a selection,
            // and the last argument, true, adds the later rows to it.
            ClickGridCell(d, Buttons::IDC_GRID, 1, 1);
            ClickGridCell(d, Buttons::IDC_GRID, 2, 1, true);
            ClickGridCell(d, Buttons::IDC_GRID, 3, 1, true);
            d.Click(Buttons::IDC_REMOVE);
            // Nothing is left to remove, so the button has to be disabled as soon as the rows are
            // gone.
            EXPECT_FALSE(d.IsEnabled(Buttons::IDC_REMOVE));
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(dialog.m_vecOperators.empty());
    }
    // The last one of a page without standard operations stays.
    {
        CDevicesForm form;
        Buttons dialog(nullptr, &form);
        dialog.m_vecOperators = {three[0]};
        dialog.m_bStandardOffered = false;
        ModalDriver driver;
        MessageBoxHook boxes;
        // This refusal takes the place of the confirm question, and the operator is still there
        // after OK.
        boxes.Expect(L"至少要配置一项操作，若不需要任何操作可取消勾选【启用页面操作功能】！", IDOK);
        driver.Expect(kButtons, [](DialogDriver& d) {
            ClickGridCell(d, Buttons::IDC_GRID, 1, 1);
            d.Click(Buttons::IDC_REMOVE);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_vecOperators.size(), 1u);
    }
    // A detail table's operators: the second selected row is named by that
    // table's right, so nothing goes. Rows no right of that table names go,
    // and the main table's rights are none of their business.
    {
        CDevicesForm form;
        form.m_vecDetailTables.resize(1);
        // The main table names the third operator. If the dialog looked here instead of at the
        // detail table, the second removal below would be refused.
        form.m_MainTable.m_PcList->m_vecRowRights = {Right(L"main", L"user_operator_3")};
        form.m_vecDetailTables[0].m_PcList->m_vecRowRights = {Right(L"a", L"Update,user_operator_2")};
        form.m_vecDetailTables[0].m_PcList->m_nRowRightKind = RowRightsByFieldValue;
        form.m_vecDetailTables[0].m_PcList->m_nOperatorsKind = 1; // custom buttons
        Buttons dialog(nullptr, &form);
        dialog.m_vecOperators = three;
        // Index 0 is the first detail table; it decides whose row rights are consulted.
        dialog.m_nDetailIndex = 0;
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(kButtons, [&](DialogDriver& d) {
            boxes.Expect(L"该操作已经配置了行操作权限，不能删除，若要删除需先取消行操作权限中选择的该操作符！", IDOK);
            // The third operator is free and the second is named by a right. Selecting the free
            // one first makes sure the check goes past the first selected row. The count of 1
            // proves that the refusal was the sole box, without a confirm question.
            ClickGridCell(d, Buttons::IDC_GRID, 3, 1);
            ClickGridCell(d, Buttons::IDC_GRID, 2, 1, true);
            d.Click(Buttons::IDC_REMOVE);
            EXPECT_EQ(boxes.Count(), 1);
            boxes.Expect(L"确定要删除选择的行吗？", IDYES);
            // A click without true starts the selection afresh, so row 2 is no longer part of it.
            // Rows 1 and 3 are still the same operators because the refused attempt removed
            // nothing; user_operator_2 is what remains.
            ClickGridCell(d, Buttons::IDC_GRID, 1, 1);
            ClickGridCell(d, Buttons::IDC_GRID, 3, 1, true);
            d.Click(Buttons::IDC_REMOVE);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        ASSERT_EQ(dialog.m_vecOperators.size(), 1u);
        EXPECT_EQ(dialog.m_vecOperators[0].m_strId, L"user_operator_2");
        // Neither table's rights have changed. The main table still names user_operator_3 although
        // the detail table's operator of that id is gone.
        EXPECT_EQ(form.m_vecDetailTables[0].m_PcList->m_vecRowRights[0].m_strOperations, L"Update,user_operator_2");
        EXPECT_EQ(form.m_MainTable.m_PcList->m_vecRowRights[0].m_strOperations, L"user_operator_3");
    }
    // Removing an operator takes it out of the rights of the list given,
    // and out of the operators its mixed row style shows in the row; ids
    // the list does not offer stay, and a text naming none removed stays
    // as written.
    CPageList rights;
    // A common starting point, copied for each case below because RemoveOperators changes the page
    // it is given.
    rights.m_vecRowRights = {Right(L"a", L"user_operator_1,Update"), Right(L"b", L"user_operator_3")};
    // These ids are separated by spaces, unlike the commas in the row rights. With operators 1 and
    // 3 removed, the first text keeps Update and the unknown id "stored". The third names neither
    // of them, so even its double space survives: a text is put together again only if something
    // was taken out.
    const struct {
        const wchar_t* fixed;
        const wchar_t* kept;
    } fixedCases[] = {
        {L"Update user_operator_1 stored user_operator_3", L"Update stored"},
        {L"user_operator_3", L""},
        {L"Update  user_operator_2", L"Update  user_operator_2"},
    };
    for (const auto& c : fixedCases) {
        CPageList page = rights;
        page.m_strFixOperatorIds = c.fixed;
        CustomUrlSettingList operators = three;
        // Indexes 2 and 0 are given highest first, so taking out one does not shift the other: 2
        // is user_operator_3 and 0 is user_operator_1. The row that named just user_operator_3
        // stays in the rights with an empty text; the row itself is not deleted.
        RemoveOperators(operators, {2, 0}, &page);
        ASSERT_EQ(operators.size(), 1u);
        EXPECT_EQ(operators[0].m_strId, L"user_operator_2");
        EXPECT_EQ(page.m_vecRowRights[0].m_strOperations, L"Update");
        EXPECT_EQ(page.m_vecRowRights[1].m_strOperations, L"");
        EXPECT_EQ(page.m_strFixOperatorIds, CString(c.kept)) << CString(c.fixed).ToUtf8();
    }
}

// Opening an operator from its row edits that operator in place: the caption changes, while the
// id, by which row rights refer to it, stays the same.
TEST(OperationButtons, SettingsButtonEditsTheOperatorOfItsRow)
{
    CDevicesForm form;
    Buttons dialog(nullptr, &form);
    dialog.m_vecOperators = {Operator(L"甲", L"user_operator_1"), Operator(L"乙", L"user_operator_2")};
    ModalDriver driver;
    driver.Expect(kButtons, [](DialogDriver& d) {
        // Row 2 of the grid is operator 1, and column 2 holds its settings button. The operator
        // dialog runs within this press, so its script is finished before the next line here.
        PressGridButton(d, Buttons::IDC_GRID, 2, 2);
        EXPECT_EQ(d.Text(Buttons::IDC_GRID), L"");
        d.Click(IDOK);
    });
    driver.Expect(kButton, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CAPTION), L"乙");
        d.SetText(IDC_CAPTION, L"复核");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_vecOperators[1].m_strCaption, L"复核");
    EXPECT_EQ(dialog.m_vecOperators[1].m_strId, L"user_operator_2");
    EXPECT_EQ(dialog.m_vecOperators[0].m_strCaption, L"甲");
}

// m_bDelete outranks m_nMode: the last case has the insert mode set, yet the dialog shows the
// delete title and edits the delete operator. The confirm question is visible for deletion alone
// and stays empty for the others.
TEST(OperationButtons, StandardListOperatorsTakeTheirCaptionAndTheDeleteQuestion)
{
    struct Case {
        int mode;
        bool del;
        const wchar_t* title;
    } cases[] = {
        {CDlgModuleSourceListButton::ModeInsert, false, L"新增操作配置"},
        {CDlgModuleSourceListButton::ModeUpdate, false, L"修改操作配置"},
        {CDlgModuleSourceListButton::ModeInsert, true, L"删除按钮配置"},
    };
    for (const Case& c : cases) {
        CDevicesForm form;
        CDlgModuleSourceListButton dialog(nullptr, &form);
        dialog.m_nMode = c.mode;
        dialog.m_bDelete = c.del;
        ModalDriver driver;
        driver.Expect(DialogId(CDlgModuleSourceListButton::IDD), [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), c.title);
            EXPECT_EQ(d.IsVisible(IDC_CONFIRM_LIST), c.del);
            d.SetText(IDC_CAPTION, L"按钮");
            if (c.del)
                d.SetText(IDC_CONFIRM_LIST, L"确认删除？");
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // The dialog works on a form of its own, reached through GetEditedForm. The form passed in
        // still holds the old caption after OK; a caller that wants the change must fetch it from
        // there.
        const CPageList& list = *dialog.GetEditedForm()->m_MainTable.m_PcList;
        const CustomUrlSetting& edited =
            c.del ? list.m_DeleteOperator : (c.mode == 1 ? list.m_EditOperator : list.m_NewOperator);
        EXPECT_EQ(edited.m_strCaption, L"按钮") << c.title;
        EXPECT_EQ(edited.m_strConfirm, c.del ? L"确认删除？" : L"") << c.title;
        EXPECT_EQ(form.m_MainTable.m_PcList->m_NewOperator.m_strCaption, L"新建") << "the caller takes it back";
    }
}

// A standard operator stored without a caption shows the one it goes by;
// OK keeps it without one unless the user types another.
TEST(OperationButtons, StandardOperatorsStoredWithoutACaptionShowTheirOwn)
{
    struct Case {
        int mode; // -1: the detail page's update operator
        bool del;
        const wchar_t* shown;
    } cases[] = {
        {CDlgModuleSourceListButton::ModeInsert, false, L"新建"},
        {CDlgModuleSourceListButton::ModeUpdate, false, L"修改"},
        {CDlgModuleSourceListButton::ModeInsert, true, L"删除"},
        {-1, false, L"修改"},
    };
    for (const Case& c : cases) {
        // Null stands for clicking OK without typing. The cast is needed because the list mixes
        // nullptr with a string literal, and its element type could not be deduced otherwise.
        for (const wchar_t* typed : {static_cast<const wchar_t*>(nullptr), L"编辑"}) {
            CDevicesForm form;
            CPageList& list = *form.m_MainTable.m_PcList;
            // A fresh form already has captions, such as the one the previous test finds on the
            // new operator, so they are emptied to imitate a document stored without them.
            for (CustomUrlSetting* item : {&list.m_NewOperator, &list.m_EditOperator, &list.m_DeleteOperator,
                                           &form.m_MainTable.m_PcDetail->m_EditOperator})
                item->m_strCaption.Empty();
            ModalDriver driver;
            const auto script = [&](DialogDriver& d) {
                EXPECT_EQ(d.Text(IDC_CAPTION), c.shown);
                if (typed)
                    d.SetText(IDC_CAPTION, typed);
                d.Click(IDOK);
            };
            // Points into the form held by the dialog, so the dialog is declared out here as well:
            // if it were destroyed at the end of its branch, the caption check after the branches
            // would read freed memory.
            const CustomUrlSetting* edited = nullptr;
            std::unique_ptr<CDataCacheDialog> dialog;
            if (c.mode < 0) {
                driver.Expect(DialogId(CDlgModuleSourceUpdateButton::IDD), script);
                dialog = std::make_unique<CDlgModuleSourceUpdateButton>(nullptr, &form);
                ASSERT_EQ(dialog->DoModal(), IDOK);
                edited = &dialog->GetEditedForm()->m_MainTable.m_PcDetail->m_EditOperator;
            } else {
                driver.Expect(DialogId(CDlgModuleSourceListButton::IDD), script);
                // The mode and the delete flag belong to the derived class, so the pointer keeps
                // that type until they are set. Moving it into the base pointer later hands over
                // ownership without moving the dialog, and edited stays valid.
                auto button = std::make_unique<CDlgModuleSourceListButton>(nullptr, &form);
                button->m_nMode = c.mode;
                button->m_bDelete = c.del;
                ASSERT_EQ(button->DoModal(), IDOK);
                const CPageList& result = *button->GetEditedForm()->m_MainTable.m_PcList;
                edited =
                    c.del ? &result.m_DeleteOperator : (c.mode == 1 ? &result.m_EditOperator : &result.m_NewOperator);
                dialog = std::move(button);
            }
            EXPECT_EQ(edited->m_strCaption, typed ? typed : L"") << c.shown;
        }
    }
}

// A window size never set shows empty, not the number the document keeps
// for it.
TEST(OperationButtons, WindowSettingsShowASizeNeverSetEmpty)
{
    CDevicesForm form;
    CDlgModuleSourceDialogSetting dialog(nullptr, &form);
    // "-1" is the stored form of a size never set. The boxes show it as empty, and cancelling
    // leaves the stored text as it was.
    dialog.m_setting.m_strDialogWidth = L"-1";
    dialog.m_setting.m_strDialogHeight = L"-1";
    ModalDriver driver;
    driver.Expect(DialogId(CDlgModuleSourceDialogSetting::IDD), [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SETTING_WIDTH), L"");
        EXPECT_EQ(d.Text(IDC_SETTING_HEIGHT), L"");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_setting.m_strDialogWidth, L"-1");
}

// A window width above 2000 that the document holds is taken back as the
// dialog opened with it; only a width the user typed is held to the limit.
TEST(OperationButtons, ButtonDialogsTakeBackAStoredWidthAboveTheLimit)
{
    struct Case {
        const wchar_t* typed;   // null: left as shown
        const wchar_t* message; // empty: accepted
    } cases[] = {{nullptr, L""}, {L"5001", L"窗口宽度不能超过2000！"}, {L"2000", L""}};
    for (const Case& c : cases) {
        for (const bool update : {false, true}) {
            CDevicesForm form;
            ModalDriver driver;
            MessageBoxHook boxes;
            const bool accepted = *c.message == 0;
            if (!accepted)
                boxes.Expect(c.message, update ? IDNO : IDOK);
            const int widthBox = update ? IDC_WIDTH : IDC_SETTING_WIDTH;
            const auto script = [&](DialogDriver& d) {
                EXPECT_EQ(d.Text(widthBox), L"5000");
                if (c.typed)
                    d.SetText(widthBox, c.typed);
                d.Click(IDOK);
                if (!accepted)
                    d.Click(IDCANCEL);
            };
            CString width;
            if (update) {
                CustomUrlSetting& item = form.m_MainTable.m_PcDetail->m_EditOperator;
                // The update dialog shows its width box only when the operator opens in a window,
                // so the flag goes with the stored width.
                item.m_bIsDialog = true;
                item.m_strDialogWidth = L"5000";
                CDlgModuleSourceUpdateButton dialog(nullptr, &form);
                driver.Expect(DialogId(CDlgModuleSourceUpdateButton::IDD), script);
                EXPECT_EQ(dialog.DoModal(), accepted ? IDOK : IDCANCEL) << (c.typed ? c.typed : L"-");
                // Can be read through the reference into the form, because this dialog writes its
                // result there itself. The window settings dialog keeps its result in m_setting
                // instead.
                width = item.m_strDialogWidth;
            } else {
                CDlgModuleSourceDialogSetting dialog(nullptr, &form);
                // OK refuses an empty window title, which would hide the width rule tested here.
                dialog.m_setting.m_DialogTitle.Text = L"审批";
                dialog.m_setting.m_strDialogWidth = L"5000";
                driver.Expect(DialogId(CDlgModuleSourceDialogSetting::IDD), script);
                EXPECT_EQ(dialog.DoModal(), accepted ? IDOK : IDCANCEL) << (c.typed ? c.typed : L"-");
                width = dialog.m_setting.m_strDialogWidth;
            }
            EXPECT_EQ(width, accepted && c.typed ? c.typed : L"5000") << update;
        }
    }
}

// Without a window the size box is hidden and OK leaves the stored size alone, so the form's
// initial 800 by 600 remains. With one, the typed width is checked and stored, and the untouched
// height stays 600.
TEST(OperationButtons, UpdateButtonShowsTheWindowSizeOnlyForADialog)
{
    for (const bool isDialog : {false, true}) {
        CDevicesForm form;
        CustomUrlSetting& update = form.m_MainTable.m_PcDetail->m_EditOperator;
        update.m_bIsDialog = isDialog;
        CDlgModuleSourceUpdateButton dialog(nullptr, &form);
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(DialogId(CDlgModuleSourceUpdateButton::IDD), [&](DialogDriver& d) {
            EXPECT_EQ(d.IsVisible(IDC_WIDTH), isDialog);
            d.SetText(IDC_CAPTION, L"编辑");
            if (isDialog) {
                d.SetText(IDC_WIDTH, L"2001");
                // No returns to the open dialog, so the script can correct the width to 0 and
                // click OK a second time, now with success. Had the dialog closed, the final OK
                // would have nothing to click.
                boxes.Expect(L"窗口宽度不能超过2000！", IDNO);
                d.Click(IDOK);
                EXPECT_EQ(boxes.Last().Buttons(), static_cast<unsigned>(MB_YESNO));
                d.SetText(IDC_WIDTH, L"0");
            }
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // The dialog itself wrote its copy into the form it was given.
        EXPECT_EQ(update.m_strCaption, L"编辑");
        EXPECT_EQ(update.m_strDialogWidth, isDialog ? L"0" : L"800");
        EXPECT_EQ(update.m_strDialogHeight, L"600");
    }
}
