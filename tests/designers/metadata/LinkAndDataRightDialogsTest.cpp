// The custom-link dialog with its form, report and address pages, and the
// data-right dialog, as the table-metadata and module designers open them.

#include <gtest/gtest.h>

#include <vector>

#include "OVEasySearchH.h"
#include "designers/metadata/CustomUrlEdits.h"
#include "designers/metadata/DataRightBinding.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/DlgCustomUrl.h"
#include "designers/metadata/DlgLoomerLibDataRight.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "host/HostCallbacks.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "schema/SoapContext.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// The ids below are grouped by the window that owns them. They are unique only within one window:
// IDC_PAGE_TYPE on the form page and IDC_EXECUTE_MODE on the report page are both 2000, so an id
// must be used with the driver of its own page.
enum : int { IDC_KIND_FORM = 2018, IDC_KIND_REPORT = 2019, IDC_KIND_CUSTOM = 2020 };
enum : int { IDC_PAGE_TYPE = 2000, IDC_PICK_FORM = 5086, IDC_FORM_NAME = 5087 };
enum : int {
    IDC_EXECUTE_MODE = 2000,
    IDC_SUBMIT_KIND = 2001,
    IDC_SHOW_PARAMETER_AREA = 2009,
    IDC_DIRECT_QUERY = 2010,
    IDC_PICK_REPORT = 2212,
};
enum : int { IDC_ADDRESS = 2228, IDC_FORMULA = 4008, IDC_NEED_PARSE = 5073 };
enum : int { IDC_RIGHT_KIND = 2232, IDC_RIGHT_FIELD = 2233, IDC_DIRECT = 2234 };
// The form page and the report page both use this id for their parameter grid. Row 0 is the
// header; column 1 holds the name, column 2 the value, and on the report page column 3 holds a
// check box.
constexpr int kGrid = 9179;

const DialogId kCustomUrl(CDlgCustomUrl::IDD);
const DialogId kDataRight(CDlgLoomerLibDataRight::IDD);

// The host as the link pages meet it: a picker that hands out one object
// per kind and a report that lists its parameters.
struct FakeHost {
    // Holds the mask of each pick in call order, so a test can check both which kind was asked for
    // and how often the picker was opened.
    std::vector<int> pickedMasks;
    CStringArray parameterNames;
    // With 0 the report page hides its execution and submit options.
    int reportFlag = 1;
    // Decides which submit methods the report page offers; see the table in the SubmitMethods
    // test.
    int reportKind = 0;
    // When false, the parameter callback fails and leaves its output arguments untouched.
    bool reportAnswers = true;
};
// The callbacks are free functions and ignore the host context they are given, so they find the
// running test's host here. It is set between SetUp and TearDown, and the callbacks must not run
// outside that span.
FakeHost* g_host = nullptr;

// Mask 16 is answered with the form and other masks with the report. It returns true each time, so
// a cancelled pick is not covered by this host.
bool Pick(CWnd*, HostContext, int mask, const CString&, CString& id, CString& name, CString& extra)
{
    g_host->pickedMasks.push_back(mask);
    host::AnswerPick(mask == 16 ? L"qvm_orders" : L"rpt_sales", mask == 16 ? L"订单表单" : L"销售报表", id, name,
                     extra);
    return true;
}

bool ReportParameters(HostContext, const CString&, CStringArray& names, int& flag, int& kind, CString&)
{
    if (!g_host->reportAnswers)
        return false;
    names = g_host->parameterNames;
    flag = g_host->reportFlag;
    kind = g_host->reportKind;
    return true;
}

// Installs the fake host as the table-metadata designer's callbacks.
class HostedLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_host = &host;
        CDataXmlContext& context = *GetDataXmlContext();
        context.m_pfnPickObject = Pick;
        context.m_pfnGetReportParameters = ReportParameters;
        context.m_pHostContext = &host;
    }
    // The context is not owned by the fixture and is still there after it. A host pointer left in
    // it would dangle once the fixture is destroyed, and later tests would run with these
    // callbacks installed.
    void TearDown() override
    {
        CDataXmlContext& context = *GetDataXmlContext();
        context.m_pfnPickObject = nullptr;
        context.m_pfnGetReportParameters = nullptr;
        context.m_pHostContext = nullptr;
        g_host = nullptr;
    }

    FakeHost host;
    DevicesForm::CDevicesForm form;
    ModalDriver driver;
    MessageBoxHook boxes;
};

// Returns the entries in the order the list shows them, so comparing with a vector checks order as
// well as content. The id must belong to a combo box, as the cast is not checked.
std::vector<CString> ComboTexts(DialogDriver& d, int id)
{
    auto* combo = static_cast<CComboBox*>(d.Item(id));
    std::vector<CString> texts;
    for (int i = 0; i < combo->GetCount(); ++i)
        texts.push_back(combo->GetLBText(i));
    return texts;
}

} // namespace

TEST_F(HostedLinks, OkRefusesALinkWithoutItsTarget)
{
    // A new link opens on the form page; each kind names what it lacks.
    CDlgCustomUrl dialog(nullptr, &form);
    // The answers are queued before DoModal, which does not return until the dialog closes. The
    // boxes are expected in this order: form, report, address.
    boxes.Expect(L"请选择表单文件。", IDOK);
    boxes.Expect(L"请选择报表文件。", IDOK);
    boxes.Expect(L"链接地址不能为空！", IDOK);
    driver.Expect(kCustomUrl, [&](DialogDriver& d) {
        DialogDriver formPage(dialog.GetFormPage());
        EXPECT_TRUE(d.IsChecked(IDC_KIND_FORM));
        EXPECT_EQ(formPage.Text(IDC_PAGE_TYPE), L"列表页面");
        // A refused OK leaves the dialog open, which is why the same driver can go on to the next
        // kind, and why a Cancel is needed at the end to leave DoModal.
        d.Click(IDOK);
        d.Click(IDC_KIND_REPORT);
        d.Click(IDOK);
        d.Click(IDC_KIND_CUSTOM);
        EXPECT_TRUE(DialogDriver(dialog.GetCustomPage()).IsVisible(IDC_ADDRESS));
        // Choosing a kind shows its page and hides the one shown before, so the form page must be
        // gone once the address page is up.
        EXPECT_FALSE(dialog.GetFormPage().IsWindowVisible());
        d.Click(IDOK);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes.Last().Icon(), MB_ICONINFORMATION);
}

TEST_F(HostedLinks, FormLinkTakesThePickedFormPageTypeAndParameter)
{
    CDlgCustomUrl dialog(nullptr, &form);
    driver.Expect(kCustomUrl, [&](DialogDriver& d) {
        DialogDriver page(dialog.GetFormPage());
        page.Click(IDC_PICK_FORM);
        EXPECT_EQ(page.Text(IDC_FORM_NAME), L"订单表单");
        // Item 3 of the page types is the one stored as the style "Detail"; the list opens on
        // another entry, "列表页面".
        page.Select(IDC_PAGE_TYPE, 3);
        // A link without parameters gets its first one from the name cell.
        platform::testing::EditGridCell(page, kGrid, 1, 1, L"orderId");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // One entry of 16 shows that the picker was opened once and was asked for forms.
    EXPECT_EQ(host.pickedMasks, std::vector<int>{16});
    EXPECT_EQ(dialog.m_setting.m_nLinkKind, DevicesForm::LinkToForm);
    EXPECT_EQ(dialog.m_setting.m_strFormFile, L"qvm_orders");
    EXPECT_EQ(dialog.m_setting.m_strStyle, L"Detail");
    ASSERT_EQ(dialog.m_setting.m_vecFormParams.size(), 1u);
    EXPECT_EQ(dialog.m_setting.m_vecFormParams[0].Name, L"orderId");
}

// The value cells of the form page's parameter and of each report
// parameter have a button that sets the value through the expression
// editor.
TEST_F(HostedLinks, ParameterValuesAreSetThroughTheExpressionEditor)
{
    host.parameterNames.Add(L"year");
    // Queues the answer for the expression editor. It has to be called before the grid button is
    // pressed, because the press opens the editor modally and returns after it has closed.
    const auto typeExpression = [this](const wchar_t* expression) {
        driver.Expect(IDD_DATA_CONTROL_JUEL, [expression](DialogDriver& editor) {
            editor.SetText(IDC_JUEL_EXPRESSION, expression);
            editor.Click(IDC_JUEL_OK);
        });
    };
    CDlgCustomUrl formLink(nullptr, &form);
    driver.Expect(kCustomUrl, [&](DialogDriver& d) {
        DialogDriver page(formLink.GetFormPage());
        page.Click(IDC_PICK_FORM);
        // The name comes first because the link has no parameter yet: typing it creates row 1, and
        // only then is there a parameter whose value button can be pressed.
        platform::testing::EditGridCell(page, kGrid, 1, 1, L"orderId");
        typeExpression(L"${order_no}");
        platform::testing::PressGridButton(page, kGrid, 1, 2);
        // The cell must show the expression while the dialog is still open; the checks after
        // DoModal then show that the same text reached the setting.
        EXPECT_EQ(static_cast<CGridControl*>(page.Item(kGrid))->GetCellText(1, 2), L"${order_no}");
        d.Click(IDOK);
    });
    ASSERT_EQ(formLink.DoModal(), IDOK);
    ASSERT_EQ(formLink.m_setting.m_vecFormParams.size(), 1u);
    EXPECT_EQ(formLink.m_setting.m_vecFormParams[0].Name, L"orderId");
    EXPECT_EQ(formLink.m_setting.m_vecFormParams[0].Value, L"${order_no}");

    CDlgCustomUrl reportLink(nullptr, &form);
    // Set before DoModal so that the dialog opens on the report page. Picking the report then
    // brings in "year" from the host, and row 1 exists without typing a name.
    reportLink.m_setting.m_nLinkKind = DevicesForm::LinkToReport;
    driver.Expect(kCustomUrl, [&](DialogDriver& d) {
        DialogDriver page(reportLink.GetReportPage());
        page.Click(IDC_PICK_REPORT);
        typeExpression(L"2024");
        platform::testing::PressGridButton(page, kGrid, 1, 2);
        d.Click(IDOK);
    });
    ASSERT_EQ(reportLink.DoModal(), IDOK);
    ASSERT_EQ(reportLink.m_setting.m_vecReportParams.size(), 1u);
    EXPECT_EQ(reportLink.m_setting.m_vecReportParams[0].Value, L"2024");
}

TEST_F(HostedLinks, ReportLinkListsTheHostsParametersAndItsSubmitMethods)
{
    host.parameterNames.Add(L"year");
    host.parameterNames.Add(L"region");
    host.reportKind = 2;
    CDlgCustomUrl dialog(nullptr, &form);
    dialog.m_setting.m_nLinkKind = DevicesForm::LinkToReport;
    dialog.m_setting.m_nSubmitType = 1; // "新增": a kind-2 report does not offer it
    driver.Expect(kCustomUrl, [&](DialogDriver& d) {
        DialogDriver page(dialog.GetReportPage());
        EXPECT_TRUE(d.IsChecked(IDC_KIND_REPORT));
        page.Click(IDC_PICK_REPORT);
        auto& grid = *static_cast<CGridControl*>(page.Item(kGrid));
        // Three rows are the header and the two parameters, year and region.
        EXPECT_EQ(grid.GetRowCount(), 3);
        EXPECT_EQ(grid.GetCellText(1, 1), L"year");
        EXPECT_EQ(grid.GetCellText(2, 1), L"region");
        EXPECT_EQ(ComboTexts(page, IDC_SUBMIT_KIND), (std::vector<CString>{L"智能", L"修改"}));
        // The submit type 1 given above is not among the offered 0 and 2, so the combo falls back
        // to the first entry, kind 0.
        EXPECT_EQ(page.Text(IDC_SUBMIT_KIND), L"智能");
        // Unticking the parameter area ticks and locks the direct query.
        page.Click(IDC_SHOW_PARAMETER_AREA);
        // The first click ticked the area, which unlocks the direct query. The user's own click on
        // it comes next, and clearing the area afterwards must still leave it ticked and disabled.
        EXPECT_TRUE(page.IsEnabled(IDC_DIRECT_QUERY));
        page.Click(IDC_DIRECT_QUERY);
        page.Click(IDC_SHOW_PARAMETER_AREA);
        EXPECT_TRUE(page.IsChecked(IDC_DIRECT_QUERY));
        EXPECT_FALSE(page.IsEnabled(IDC_DIRECT_QUERY));
        // Row 2 is region, since row 0 is the header. It is therefore element 1 of the saved
        // parameters, and its NeedParse is the one that becomes true.
        platform::testing::ToggleGridCheck(page, kGrid, 2, 3);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const auto& setting = dialog.m_setting;
    EXPECT_EQ(host.pickedMasks, std::vector<int>{64});
    EXPECT_EQ(setting.m_strReportFile, L"rpt_sales");
    EXPECT_EQ(setting.m_nSubmitType, 0);
    EXPECT_TRUE(setting.m_bDirectMakeReport);
    ASSERT_EQ(setting.m_vecReportParams.size(), 2u);
    EXPECT_FALSE(setting.m_vecReportParams[0].NeedParse); // not shown in the area
    EXPECT_TRUE(setting.m_vecReportParams[0].SQLInject);  // enabled
    EXPECT_TRUE(setting.m_vecReportParams[1].NeedParse);
}

// The parameter area ticked and cleared again (or cleared and ticked) in
// one opening gives back the direct-query choice as read, whichever state
// the area was read in.
TEST_F(HostedLinks, ParameterAreaSetBackGivesTheDirectQueryAsRead)
{
    // These are all four pairs of the two flags. The pair {false, false} is one the page would not
    // produce by clearing the area, as that ticks the direct query; it can still be stored, and
    // must then be given back.
    const struct {
        bool shown;
        bool direct;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        CDlgCustomUrl dialog(nullptr, &form);
        dialog.m_setting.m_nLinkKind = DevicesForm::LinkToReport;
        dialog.m_setting.m_strReportFile = L"rpt_sales";
        dialog.m_setting.m_bShowParamPanel = c.shown;
        dialog.m_setting.m_bDirectMakeReport = c.direct;
        driver.Expect(kCustomUrl, [&](DialogDriver& d) {
            DialogDriver page(dialog.GetReportPage());
            // Two clicks bring the area back to its first state. For {true, false} the first click
            // clears the area and ticks the direct query, and the second must bring back the
            // unticked choice instead of keeping the forced tick.
            page.Click(IDC_SHOW_PARAMETER_AREA);
            page.Click(IDC_SHOW_PARAMETER_AREA);
            EXPECT_EQ(page.IsChecked(IDC_DIRECT_QUERY), c.direct);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_setting.m_bShowParamPanel, c.shown);
        EXPECT_EQ(dialog.m_setting.m_bDirectMakeReport, c.direct) << "shown " << c.shown << " direct " << c.direct;
    }
}

// The parameter area changed in one opening and set back in a later one
// (the setting the first OK handed back given to the next dialog) gives back
// the direct-query choice as read.
TEST_F(HostedLinks, ParameterAreaSetBackInALaterOpeningGivesTheDirectQueryAsRead)
{
    const struct {
        bool shown;
        bool direct;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        // Plays the part of the caller, which keeps the setting between two openings of the
        // dialog.
        DevicesForm::CustomUrlSetting held;
        held.m_nLinkKind = DevicesForm::LinkToReport;
        held.m_strReportFile = L"rpt_sales";
        held.m_bShowParamPanel = c.shown;
        held.m_bDirectMakeReport = c.direct;
        for (int opening = 0; opening < 2; ++opening) {
            CDlgCustomUrl dialog(nullptr, &form);
            // The whole setting is handed on, not just the two flags. Starting from {true, false}
            // or {true, true}, the first opening ends with the area cleared and the direct query
            // ticked, so the flags are then equal and something else in the setting has to tell
            // the two apart.
            dialog.m_setting = held;
            driver.Expect(kCustomUrl, [&](DialogDriver& d) {
                // One click per opening: the first changes the area and the second, in a new
                // dialog object, sets it back.
                DialogDriver(dialog.GetReportPage()).Click(IDC_SHOW_PARAMETER_AREA);
                d.Click(IDOK);
            });
            ASSERT_EQ(dialog.DoModal(), IDOK);
            held = dialog.m_setting;
        }
        EXPECT_EQ(held.m_bShowParamPanel, c.shown);
        EXPECT_EQ(held.m_bDirectMakeReport, c.direct) << "shown " << c.shown << " direct " << c.direct;
    }
}

TEST_F(HostedLinks, AReportWithoutFillInHidesExecutionAndSubmitOptions)
{
    // The report file is already set and no pick is made, so the flag can reach the page only
    // because the dialog asks the host for the report while opening.
    host.reportFlag = 0;
    CDlgCustomUrl dialog(nullptr, &form);
    dialog.m_setting.m_nLinkKind = DevicesForm::LinkToReport;
    dialog.m_setting.m_strReportFile = L"rpt_sales";
    driver.Expect(kCustomUrl, [&](DialogDriver& d) {
        DialogDriver page(dialog.GetReportPage());
        EXPECT_FALSE(page.IsVisible(IDC_EXECUTE_MODE));
        EXPECT_FALSE(page.IsVisible(IDC_SUBMIT_KIND));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(SubmitMethods, OfferedByReportKindAndAMethodNotOfferedFallsBackToSmart)
{
    // Each row is a report kind and the submit kinds it offers. Kind 0, the smart method, is in
    // every row, which is what makes it usable as the fallback. 9 and -1 stand for kinds without a
    // rule of their own and get the full list.
    const struct {
        int reportKind;
        std::vector<int> kinds;
    } cases[] = {
        {0, {0}},    {4, {0}},    {1, {0, 1, 2}},    {3, {0, 1, 2}},
        {2, {0, 2}}, {5, {0, 2}}, {9, {0, 1, 2, 3}}, {-1, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        std::vector<int> kinds;
        for (const SubmitMethod& method : SubmitMethodsOffered(c.reportKind))
            kinds.push_back(method.kind);
        EXPECT_EQ(kinds, c.kinds) << "report kind " << c.reportKind;
    }
    EXPECT_EQ(SubmitMethodsOffered(9).back().caption, CString(L"删除"));
    // The arguments are the submit kind and then the report kind. Report kind 2 offers {0, 2}, so
    // 1 becomes 0 and 2 stays; report kind 1 offers {0, 1, 2}, so 3 becomes 0.
    EXPECT_EQ(FitSubmitMethod(1, 2), 0);
    EXPECT_EQ(FitSubmitMethod(2, 2), 2);
    EXPECT_EQ(FitSubmitMethod(3, 1), 0);
}

TEST(ReportParameters, TheHostsNamesInItsOrderKeepingWhatARepeatedNameHeld)
{
    DevicesForm::CustomUrlSetting setting;
    // The values are name, NeedParse, SQLInject and value. The host no longer names "old", so it
    // is dropped; "year" is named again and keeps its flags and its value 2024.
    setting.m_vecReportParams = {{L"old", true, true, L"x"}, {L"year", true, false, L"2024"}};
    CStringArray names;
    names.Add(L"region");
    names.Add(L"year");
    ApplyReportParameters(setting, names);
    ASSERT_EQ(setting.m_vecReportParams.size(), 2u);
    EXPECT_EQ(setting.m_vecReportParams[0].Name, L"region");
    // A parameter that is new to the setting starts with NeedParse false and SQLInject true, with
    // nothing taken over from the old entry at the same index.
    EXPECT_FALSE(setting.m_vecReportParams[0].NeedParse);
    EXPECT_TRUE(setting.m_vecReportParams[0].SQLInject);
    EXPECT_EQ(setting.m_vecReportParams[1].Value, L"2024");
    EXPECT_FALSE(setting.m_vecReportParams[1].SQLInject);
}

TEST_F(HostedLinks, ReportRefreshThatFailsChangesNothing)
{
    // The refresh on opening fails. If its empty result were applied all the same, the stored
    // parameter would be lost as soon as the user pressed OK.
    host.reportAnswers = false;
    CDlgCustomUrl dialog(nullptr, &form);
    dialog.m_setting.m_nLinkKind = DevicesForm::LinkToReport;
    dialog.m_setting.m_strReportFile = L"rpt_sales";
    dialog.m_setting.m_vecReportParams = {{L"kept", false, true, L"v"}};
    driver.Expect(kCustomUrl, [&](DialogDriver& d) { d.Click(IDOK); });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_setting.m_vecReportParams.size(), 1u);
    EXPECT_EQ(dialog.m_setting.m_vecReportParams[0].Name, L"kept");
}

TEST(CustomOnlyLink, ShowsTheExpressionControlsAndLocksTheOtherKinds)
{
    // The module designer's use: address only, its own form model.
    DevicesForm::CDevicesForm form;
    ModalDriver driver;
    MessageBoxHook boxes;
    CDlgCustomUrl dialog(nullptr, &form);
    // Has to come before DoModal, since the checks below expect the kinds to be locked as soon as
    // the dialog is open. The test sets no link kind itself; the custom kind in the result comes
    // from this call.
    dialog.SetCustomOnly();
    boxes.Expect(L"链接地址不能为空！", IDOK);
    driver.Expect(kCustomUrl, [&](DialogDriver& d) {
        DialogDriver page(dialog.GetCustomPage());
        EXPECT_FALSE(d.IsEnabled(IDC_KIND_FORM));
        EXPECT_FALSE(d.IsEnabled(IDC_KIND_REPORT));
        EXPECT_TRUE(page.IsVisible(IDC_NEED_PARSE));
        // The formula button depends on the parse box: it stays disabled until the box is ticked
        // further down.
        EXPECT_FALSE(page.IsEnabled(IDC_FORMULA));
        // The address is still empty, so this OK is refused with the queued message and the dialog
        // stays open for the address to be typed.
        d.Click(IDOK);
        page.SetText(IDC_ADDRESS, L"/orders?id=1");
        page.Click(IDC_NEED_PARSE);
        EXPECT_TRUE(page.IsEnabled(IDC_FORMULA));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_setting.m_nLinkKind, DevicesForm::LinkToCustomUrl);
    EXPECT_EQ(dialog.m_setting.m_Content.Text, L"/orders?id=1");
    EXPECT_TRUE(dialog.m_setting.m_Content.NeedParse);
}

// Counterpart of the custom-only test: without SetCustomOnly the same address page shows the
// address but neither the parse box nor the formula button.
TEST(CustomLink, TheFullDialogHidesTheAddressPagesExpressionControls)
{
    DevicesForm::CDevicesForm form;
    ModalDriver driver;
    CDlgCustomUrl dialog(nullptr, &form);
    dialog.m_setting.m_nLinkKind = DevicesForm::LinkToCustomUrl;
    dialog.m_setting.m_Content.Text = L"/a";
    driver.Expect(kCustomUrl, [&](DialogDriver& d) {
        DialogDriver page(dialog.GetCustomPage());
        EXPECT_EQ(page.Text(IDC_ADDRESS), L"/a");
        EXPECT_FALSE(page.IsVisible(IDC_NEED_PARSE));
        EXPECT_FALSE(page.IsVisible(IDC_FORMULA));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// ---- data right ----

namespace {

// Builds a form whose fields are known by their nickname, with the caption set to the nickname
// plus " caption". The two differ so that a test can tell the caption listed in a combo from the
// nickname stored in the result.
DevicesForm::CDevicesForm FormWithFields(std::initializer_list<const wchar_t*> nickNames)
{
    DevicesForm::CDevicesForm form;
    for (const wchar_t* nick : nickNames)
        form.m_MainTable.m_Meta.m_vecFields.emplace_back(nick, nick, CString(nick) + L" caption");
    return form;
}

} // namespace

// Kind -1 is the unset state and is displayed as the entry "不控制". OK without a change has to
// return -1 again, not the index of that entry.
TEST(DataRight, UnsetKindShowsNoControlAndConfirmedStaysUnset)
{
    ModalDriver driver;
    CDlgLoomerLibDataRight dialog;
    driver.Expect(kDataRight, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RIGHT_KIND), L"不控制");
        EXPECT_FALSE(d.IsVisible(IDC_RIGHT_FIELD));
        EXPECT_FALSE(d.IsVisible(IDC_DIRECT));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nRightKind, -1);
}

TEST(DataRight, AFieldNoLongerThereShowsAsStoredAndSwitchingKeepsTheDirectFlag)
{
    DevicesForm::CDevicesForm form = FormWithFields({L"owner", L"creator"});
    ModalDriver driver;
    CDlgLoomerLibDataRight dialog(nullptr, &form, true);
    dialog.m_nRightKind = 3;
    dialog.m_strRightField = L"gone";
    dialog.m_bDirect = false;
    driver.Expect(kDataRight, [](DialogDriver& d) {
        // The form offers owner and creator, so "gone" has no caption and is shown by its stored
        // name instead of being replaced by the first field.
        EXPECT_EQ(d.Text(IDC_RIGHT_FIELD), L"gone");
        EXPECT_TRUE(d.IsVisible(IDC_DIRECT));
        EXPECT_FALSE(d.IsChecked(IDC_DIRECT));
        // The direct box is visible for kind 3 and hidden for kind 1. Hiding it must not reset the
        // flag, so false is still expected after OK.
        d.Select(IDC_RIGHT_KIND, 1);
        EXPECT_FALSE(d.IsVisible(IDC_DIRECT));
        // Item 1 is creator, the second field of the form; the result holds its nickname and not
        // its caption.
        d.Select(IDC_RIGHT_FIELD, 1);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nRightKind, 1);
    EXPECT_EQ(dialog.m_strRightField, L"creator");
    EXPECT_FALSE(dialog.m_bDirect);
}

TEST(DataRight, AKindChosenAndSetBackGivesTheRightAsGiven)
{
    // A field the list does not offer, a kind the list does not offer: the
    // entry shown chosen again hands back what was given.
    struct Case {
        // A right as given to the dialog, and in shownItem the index of the kind entry that
        // displays it. For kind 3 that is item 3; a kind the list does not know has -1 and its
        // text in otherKind, and is shown as item 6, after items 0 to 5.
        int kind;
        const wchar_t* field;
        bool direct;
        const wchar_t* otherKind;
        int shownItem;
    };
    for (const Case& c : {Case{3, L"gone", false, L"", 3}, Case{-1, L"", true, L"其他类型的数据权限（保持不变）", 6}}) {
        DevicesForm::CDevicesForm form = FormWithFields({L"owner", L"creator"});
        ModalDriver driver;
        CDlgLoomerLibDataRight dialog(nullptr, &form, true);
        dialog.m_nRightKind = c.kind;
        dialog.m_strRightField = c.field;
        dialog.m_bDirect = c.direct;
        dialog.m_strOtherKind = c.otherKind;
        driver.Expect(kDataRight, [&](DialogDriver& d) {
            // Going to kind 1 and back passes through the code that refills the field list.
            // Choosing item 6 again has to return -1 with its direct flag, not 6.
            d.Select(IDC_RIGHT_KIND, 1);
            d.Select(IDC_RIGHT_KIND, c.shownItem);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nRightKind, c.kind) << c.kind;
        EXPECT_EQ(dialog.m_strRightField, CString(c.field)) << c.kind;
        EXPECT_EQ(dialog.m_bDirect, c.direct) << c.kind;
    }
}

TEST(DataRight, AFieldTheListLacksHasAnEntryThatGivesItBack)
{
    // The field handed in has an entry of its own after the fields offered,
    // also while the caller offers none; another field picked and that
    // entry picked again, or another kind and back, give the field back.
    struct Case {
        // With callerForm false the dialog gets no form model, so there are no fields to offer.
        // The picks are made in order, each naming a combo by its control id and the item to
        // select in it.
        bool callerForm;
        std::vector<CString> entries;
        std::vector<std::pair<int, int>> picks; // (control, item)
    };
    // Items 0 and 1 are the form's fields and item 2 is the given field. The second case picks
    // owner, changes the kind and then picks item 2, so the extra entry must outlive both another
    // field being chosen and the list being refilled. In the third case it is the sole entry and
    // stays selected through a change of kind.
    const Case cases[] = {
        {true, {L"owner caption", L"creator caption", L"gone"}, {{IDC_RIGHT_FIELD, 1}, {IDC_RIGHT_FIELD, 2}}},
        {true,
         {L"owner caption", L"creator caption", L"gone"},
         {{IDC_RIGHT_FIELD, 0}, {IDC_RIGHT_KIND, 1}, {IDC_RIGHT_FIELD, 2}}},
        {false, {L"gone"}, {{IDC_RIGHT_KIND, 4}}},
    };
    for (const Case& c : cases) {
        DevicesForm::CDevicesForm form = FormWithFields({L"owner", L"creator"});
        ModalDriver driver;
        CDlgLoomerLibDataRight dialog(nullptr, c.callerForm ? &form : nullptr, c.callerForm);
        dialog.m_nRightKind = 2;
        dialog.m_strRightField = L"gone";
        driver.Expect(kDataRight, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_RIGHT_FIELD), L"gone");
            EXPECT_EQ(ComboTexts(d, IDC_RIGHT_FIELD), c.entries);
            for (const auto& [id, item] : c.picks)
                d.Select(id, item);
            EXPECT_EQ(d.Text(IDC_RIGHT_FIELD), L"gone");
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strRightField, L"gone") << c.picks.size();
    }
}

// After Cancel the members hold the defaults (-1, an empty field, direct true), not the values
// that were handed in. A caller may therefore take them over only when DoModal returned IDOK.
TEST(DataRight, CancelReturnsNothing)
{
    DevicesForm::CDevicesForm form = FormWithFields({L"owner"});
    ModalDriver driver;
    CDlgLoomerLibDataRight dialog(nullptr, &form, true);
    dialog.m_nRightKind = 2;
    dialog.m_strRightField = L"owner";
    driver.Expect(kDataRight, [](DialogDriver& d) {
        d.Select(IDC_RIGHT_KIND, 3);
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nRightKind, -1);
    EXPECT_TRUE(dialog.m_strRightField.IsEmpty());
    EXPECT_TRUE(dialog.m_bDirect);
}

TEST(DataRight, ACallerWithoutFormModelIsOfferedItsOwnFieldsNotAnEarlierRunsModel)
{
    // An earlier table-metadata run left its fields in the process-wide model.
    DevicesForm::CDevicesForm& leftOver = *GetDevicesForm();
    // Kept so that the model can be put back at the end; other tests in the same process would
    // otherwise see the stale field.
    const DevicesForm::CDevicesForm saved = leftOver;
    leftOver.m_MainTable.m_Meta.m_vecFields.emplace_back(L"stale", L"stale", L"stale caption");

    ModalDriver driver;
    CDlgLoomerLibDataRight dialog;
    dialog.m_nRightKind = 1;
    // Captions and values are parallel lists. An entry with an empty caption is not offered, so
    // "hidden" is left out, and the one combo entry has to map to index 1, "manager", not to index
    // 0.
    dialog.m_arrFieldCaptions.Add(L"");
    dialog.m_arrFieldCaptions.Add(L"负责人");
    dialog.m_arrFieldValues.Add(L"hidden");
    dialog.m_arrFieldValues.Add(L"manager");
    driver.Expect(kDataRight, [](DialogDriver& d) {
        EXPECT_EQ(ComboTexts(d, IDC_RIGHT_FIELD), std::vector<CString>{L"负责人"});
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // No field was given, so the single entry offered is selected on opening and OK returns its
    // value.
    EXPECT_EQ(dialog.m_strRightField, L"manager");
    leftOver.Copy(saved);
}

TEST(DataRight, ListsOfDifferentLengthsOfferOnlyTheFieldGiven)
{
    ModalDriver driver;
    CDlgLoomerLibDataRight dialog;
    dialog.m_nRightKind = 2;
    dialog.m_strRightField = L"kept";
    // One caption stands against no values, so the entries cannot be paired. None of them is
    // offered, and the field given to the dialog remains as the one entry.
    dialog.m_arrFieldCaptions.Add(L"a");
    driver.Expect(kDataRight, [](DialogDriver& d) {
        EXPECT_EQ(ComboTexts(d, IDC_RIGHT_FIELD), std::vector<CString>{L"kept"});
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strRightField, L"kept");
}

// ---- data right in a document ----

namespace {

// Tells the ReadDataRight and WriteDataRight templates which generated types to use and how to
// create them. The objects are allocated by gSOAP in the given context, so they are released with
// it and must not be deleted by hand.
struct EasySearchRights {
    using Right = OVEasySearch::ov__DataRightType;
    using Owner = OVEasySearch::ov__ov_USCOREtk_USCOREOwnerRightType;
    using Manager = OVEasySearch::_ov__OrvexManagerDataRight;
    static Right* NewRight(soap* s) { return OVEasySearch::soap_new_ov__DataRightType(s); }
    static Owner* NewOwner(soap* s) { return OVEasySearch::soap_new_ov__ov_USCOREtk_USCOREOwnerRightType(s); }
    static Manager* NewManager(soap* s) { return OVEasySearch::soap_new__ov__OrvexManagerDataRight(s); }
    static bool* NewBool(soap* s) { return OVEasySearch::soap_new_bool(s); }
};

// A printf format: the one %s takes the DataRight element, and the rest is the smallest search
// document these tests read.
const char* const kSearch = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">"
                            "<ov:KnVolumeEasySearch RegName=\"demo___qves_a\" KnVolumeName=\"demo\" FileName=\"qvd_a\">"
                            "%s</ov:KnVolumeEasySearch></ov:Orvex>";

} // namespace

TEST(DataRightDocument, EachKindRoundTripsThroughAnEasySearchDocument)
{
    using loomer::schema::ReadFromString;
    using loomer::schema::SoapContext;
    using loomer::schema::WriteToString;
    // Each row is an index, a field and the direct flag, with the element that index is written
    // as. Only index 3 is run with false, because the other kinds are expected to read back as
    // direct.
    const struct {
        DataRightValues values;
        const char* element;
    } cases[] = {
        {{1, L"owner", true}, "ov:OwnerDataRight"},         {{2, L"owner", true}, "ov:OwnerOrgDataRight"},
        {{3, L"owner", false}, "ov:OrvexManagerDataRight"}, {{4, L"owner", true}, "ov:OrvexOrgDataRight"},
        {{5, L"owner", true}, "ov:OrvexUserDataRight"},
    };
    for (const auto& c : cases) {
        // Written into a search that held another right, read back from text;
        // every kind carries the message the right held.
        char text[1024];
        // Each case starts from an owner right for field x with a message. Index 1 therefore
        // changes a right of the same kind, and the others replace it by a different element. The
        // text has to fit the buffer, since snprintf would cut it and the XML would no longer
        // parse.
        std::snprintf(text, sizeof text, kSearch,
                      "<ov:DataRight><ov:OwnerDataRight NickName=\"x\"><ov:ErrorMessage><ov:Content>无权</ov:Content>"
                      "</ov:ErrorMessage></ov:OwnerDataRight></ov:DataRight>");
        SoapContext ctx;
        OVEasySearch::_ov__Orvex root;
        ASSERT_EQ(SOAP_OK,
                  ReadFromString(ctx, text, [&](soap* s) { return OVEasySearch::soap_read__ov__Orvex(s, &root); }))
            << loomer::schema::ErrorText(ctx);
        // Points into the tree held by root, so what is written through it is in the text produced
        // below. Its objects belong to ctx, which must stay alive until then.
        auto* search = root.__union_Orvex[0].union_Orvex.KnVolumeEasySearch;
        WriteDataRight<EasySearchRights>(ctx, search->DataRight, c.values);
        std::string written;
        ASSERT_EQ(SOAP_OK,
                  WriteToString(ctx, written, [&](soap* s) { return OVEasySearch::soap_write__ov__Orvex(s, &root); }));
        EXPECT_NE(written.find(c.element), std::string::npos) << written;
        // The message is not part of DataRightValues, so WriteDataRight has to carry it over from
        // the old right itself.
        EXPECT_NE(written.find("<ov:Content>无权</ov:Content>"), std::string::npos) << written;

        // A second context and root make sure that the values compared come from the written text
        // and not from objects of the first read.
        SoapContext again;
        OVEasySearch::_ov__Orvex reread;
        ASSERT_EQ(SOAP_OK, ReadFromString(again, written,
                                          [&](soap* s) { return OVEasySearch::soap_read__ov__Orvex(s, &reread); }))
            << written;
        const DataRightValues back =
            ReadDataRight<EasySearchRights>(reread.__union_Orvex[0].union_Orvex.KnVolumeEasySearch->DataRight);
        EXPECT_EQ(back.index, c.values.index) << c.element;
        EXPECT_EQ(back.field, L"owner");
        EXPECT_EQ(back.direct, c.values.direct);
    }
}

TEST(DataRightDocument, NoControlRemovesTheRightAndAnEmptyRightReadsAsNoControl)
{
    loomer::schema::SoapContext ctx;
    OVEasySearch::ov__DataRightType* right = EasySearchRights::NewRight(ctx);
    // The discriminator alone is set and no object is attached to the union. The two calls show
    // that the result still depends on it: 5 reads as index 0, no control, while 1 reads as -1.
    right->__union_DataRightType = 5;
    EXPECT_EQ(ReadDataRight<EasySearchRights>(right).index, 0);
    right->__union_DataRightType = 1;
    EXPECT_EQ(ReadDataRight<EasySearchRights>(right).index, -1);
    EXPECT_EQ(ReadDataRight<EasySearchRights>(nullptr).index, -1);
    // The pointer is passed by reference: index 0 sets the caller's pointer to null, so that no
    // DataRight element is written at all.
    WriteDataRight<EasySearchRights>(ctx, right, DataRightValues{0, L"", true});
    EXPECT_EQ(right, nullptr);
}

// A right over subordinate users that does not say whether it is direct
// reads as the module designer reads it (not direct), and stays without
// saying so while the flag keeps that meaning.
TEST(DataRightDocument, AnAbsentDirectFlagMeansNotDirectAndStaysAbsent)
{
    loomer::schema::SoapContext ctx;
    OVEasySearch::ov__DataRightType* right = EasySearchRights::NewRight(ctx);
    // In the generated union, 7 selects OrvexManagerDataRight. The discriminator and the member
    // filled next have to agree, because readers choose the member by this number.
    right->__union_DataRightType = 7;
    right->union_DataRightType.OrvexManagerDataRight = EasySearchRights::NewManager(ctx);
    right->union_DataRightType.OrvexManagerDataRight->NickName = L"owner";
    const DataRightValues read = ReadDataRight<EasySearchRights>(right);
    EXPECT_EQ(read.index, 3);
    EXPECT_FALSE(read.direct);
    // Writing back what was read must not add the flag: absent already means false, and an
    // explicit false would change a document the user left alone.
    WriteDataRight<EasySearchRights>(ctx, right, read);
    EXPECT_EQ(right->union_DataRightType.OrvexManagerDataRight->IsDirect, nullptr);
    // True differs from what an absent flag means, so now the flag has to be created and set.
    WriteDataRight<EasySearchRights>(ctx, right, DataRightValues{3, L"owner", true});
    ASSERT_NE(right->union_DataRightType.OrvexManagerDataRight->IsDirect, nullptr);
    EXPECT_TRUE(*right->union_DataRightType.OrvexManagerDataRight->IsDirect);
}
