// The module designer's dialogs confirmed without a change, and pages only
// looked at: the save that follows writes what the untouched save of the
// same document writes. Each case runs the designer on an example (or an
// example given members it lacks) with the host serving the example
// repository's metadata, and compares the two saves.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleSourceDetailStandard.h"
#include "designers/module/DlgModuleSourceListCfg.h"
#include "designers/module/DlgModuleSourceUserButtons.h"
#include "frame/res/Resource.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "tests/designers/TestFiles.h"
#include "tests/designers/module/DesignerHost.h"

using module_testing::DesignerHost;
using platform::testing::ClickNavigationItem;
using platform::testing::ClickTab;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PressGridButton;

namespace {

using List = CDlgModuleSourceListCfg;
using Detail = CDlgModuleSourceDetailStandard;

// Resource numbers of the pages, dialogs and controls that the acts drive. The enum is unscoped
// over int, so a value passes straight to Page, Click and Text, and only a number that has already
// become an int parameter, as in ConfirmNext, is cast for DialogId.
enum : int {
    kSourcePublicPage = 2056,
    kDataRightButton = 2008,
    kAdvancedButton = 2009,
    kDataRightDialog = 2069,
    kAdvancedDialog = 2060,
    kOtherDialog = 2168,
    kOtherButton = 5007,
    kCustomButtonsDialog = 2067,
    kCustomButtonDialog = 2068,
    kCaptionEdit = 2219,
    kRowRightsDialog = 2094,
    kDesktopListPage = 2074,
    kOperationColumnButton = 2007,
    kOperationColumnDialog = 2077,
    kDetailDataPage = 2107,
    kDetailOperationsButton = 2213,
    kDetailOperationsDialog = 2112,
};

// The recording host, fetching each metadata document from the example
// repository by its id.
struct RepoHost : DesignerHost {
    // Static because ShowModuleDlg takes it as a plain callback, and the host context is ignored
    // because the examples are found by name alone. An id such as "demo" is looked up as
    // "demo.xml". An empty document counts as not found: the error text is set and false is
    // returned.
    static bool FetchExample(HostContext, const CString& id, std::string& xml, CString& error)
    {
        xml = designer_testing::ExampleDocument((id.ToUtf8() + ".xml").c_str());
        if (xml.empty())
            error = L"没有这个元数据";
        return !xml.empty();
    }

    // Blocks until the designer closes, so whatever is to drive the dialogs has to be registered
    // with a ModalDriver beforehand. The host passes itself along with the callbacks, and
    // SavedAfter reads the outcome from its saves and savedText.
    int RunModule(const std::string& text)
    {
        return ShowModuleDlg(L"客户", text, this, nullptr, Save, ListConnections, nullptr, nullptr, Pick, nullptr,
                             FetchExample, nullptr, L"loomer");
    }
};

using Act = std::function<void(ModalDriver&, DialogDriver& designer)>;

// The text the designer saves with OK after `act` (nothing: the untouched
// save).
std::string SavedAfter(const std::string& document, const Act& act)
{
    // These three live until RunModule has returned, which the lambda below relies on: it captures
    // driver and act by reference and runs while the designer is open.
    ModalDriver driver;
    MessageBoxHook boxes;
    RepoHost host;
    // The act runs inside the open designer and before OK, so it can open further dialogs and
    // check the designer's state. An expectation it adds to the driver serves a dialog nested in
    // this one.
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        if (act)
            act(driver, d);
        d.Click(IDC_MODULE_OK);
    });
    host.RunModule(document);
    // A designer that refuses OK, or saves twice, fails here. The check does not stop the
    // function, so a run without a save still returns its text, and callers that compare two saves
    // must rule out an empty one themselves.
    EXPECT_EQ(host.saves, 1);
    return host.savedText;
}

// The example with each (from, to) replaced; a replacement that finds
// nothing fails the test, as the example no longer holds what it changes.
std::string Example(const char* name, std::initializer_list<std::pair<std::string, std::string>> replacements = {})
{
    // Replacements run in the order given on the same text, each changing just the first place
    // found. A later pair can therefore match text that an earlier one inserted, and a search text
    // that occurs more than once needs enough context to hit the right place.
    std::string text = designer_testing::ExampleDocument(name);
    for (const auto& [from, to] : replacements) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << name << " lacks " << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
    return text;
}

// Confirms the dialog `id` as it opens.
void ConfirmNext(ModalDriver& driver, int id)
{
    // Only registers the answer and returns at once. Call it before the click that opens the
    // dialog: that click does not come back until the modal dialog has closed.
    driver.Expect(DialogId(static_cast<unsigned>(id)), [](DialogDriver& d) { d.Click(IDOK); });
}

// Opens the operations page and returns the panel of the wanted tab: 0 is the list panel, any
// other number the detail panel. Tab 0 is not clicked, since the page is taken to open on it.
// Nothing here switches back from another tab, so ask for the list panel first when both are
// needed.
DialogDriver OperationsPanel(DialogDriver& designer, int tab)
{
    ClickNavigationItem(designer, IDC_MODULE_NAVIGATION, L"btnAction");
    if (tab != 0) {
        // The tabs belong to the range page inside the designer, so that page is fetched first,
        // after the navigation click has brought it up.
        DialogDriver page = designer.Page(IDD_MODULE_FUNC_RANGE.value);
        ClickTab(page, CDlgModuleFuncRange::IDC_TABS, tab);
    }
    return designer.Page(tab == 0 ? List::IDD : Detail::IDD);
}

// The acts are objects at namespace scope because the case table below holds references to them.
// In each one that opens a dialog, the confirmation is registered before the button is clicked.
const Act kListCustomButtons = [](ModalDriver& driver, DialogDriver& d) {
    ConfirmNext(driver, kCustomButtonsDialog);
    OperationsPanel(d, 0).Click(List::IDC_CUSTOM_BUTTONS);
};
const Act kListRowRights = [](ModalDriver& driver, DialogDriver& d) {
    ConfirmNext(driver, kRowRightsDialog);
    OperationsPanel(d, 0).Click(List::IDC_ROW_RIGHTS);
};
// The detail panel's button leads to the same dialog id as the list panel's. What differs is the
// operator set being edited, so both ways in are tried.
const Act kDetailCustomButtons = [](ModalDriver& driver, DialogDriver& d) {
    ConfirmNext(driver, kCustomButtonsDialog);
    OperationsPanel(d, 1).Click(Detail::IDC_CUSTOM_BUTTONS);
};
// The returned panels are dropped on purpose: opening each tab is the whole act, and no control on
// them is touched. The list tab comes first because OperationsPanel does not click its way back to
// it.
const Act kLookAtOperations = [](ModalDriver&, DialogDriver& d) {
    OperationsPanel(d, 0);
    OperationsPanel(d, 1);
};
// No navigation click is needed here or in the next act, as both use the source page without
// leaving the place where the designer opens.
const Act kDataRight = [](ModalDriver& driver, DialogDriver& d) {
    ConfirmNext(driver, kDataRightDialog);
    d.Page(kSourcePublicPage).Click(kDataRightButton);
};
const Act kAdvanced = [](ModalDriver& driver, DialogDriver& d) {
    ConfirmNext(driver, kAdvancedDialog);
    d.Page(kSourcePublicPage).Click(kAdvancedButton);
};
// This button sits on the designer itself, not on one of its pages, so the click goes to the
// designer's driver directly.
const Act kOtherSettings = [](ModalDriver& driver, DialogDriver& d) {
    ConfirmNext(driver, kOtherDialog);
    d.Click(kOtherButton);
};
// Navigation comes first because the button is on the desktop list page. The expectation only has
// to precede the button click, since moving between pages opens no dialog here.
const Act kOperationColumn = [](ModalDriver& driver, DialogDriver& d) {
    ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnPcPage");
    ConfirmNext(driver, kOperationColumnDialog);
    d.Page(kDesktopListPage).Click(kOperationColumnButton);
};
const Act kLookAtMobileList = [](ModalDriver&, DialogDriver& d) {
    ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnMobiPage");
};
const Act kDetailOperations = [](ModalDriver& driver, DialogDriver& d) {
    ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnDetail");
    ConfirmNext(driver, kDetailOperationsDialog);
    d.Page(kDetailDataPage).Click(kDetailOperationsButton);
};

// The standard detail set exactly as the customers example holds it, which a test below swaps for
// a simple one. Line breaks and tabs are part of the match, so reindenting the example makes
// Example report that it lacks this text.
const char* const kSimpleDetailSet = "<ov:DetailOperators>\n"
                                     "\t\t\t\t\t<ov:StandardOperators>\n"
                                     "\t\t\t\t\t\t<ov:Right>\n"
                                     "\t\t\t\t\t\t\t<ov:EmptyOperateRight/>\n"
                                     "\t\t\t\t\t\t</ov:Right>\n"
                                     "\t\t\t\t\t\t<ov:UpdateOperator/>\n"
                                     "\t\t\t\t\t</ov:StandardOperators>\n"
                                     "\t\t\t\t</ov:DetailOperators>";

// The yardstick is the designer's own untouched save, not the example file, so differences in how
// the designer writes a document do not count. Only what the act adds to or takes from the save
// can fail a case.
TEST(ModuleNullEdits, DialogsConfirmedWithoutAChangeSaveWhatTheUntouchedSaveSaves)
{
    const std::string customers = Example("qvm_customers.xml");
    // Operator sets and rights of kinds the operations page does not build.
    const std::string simpleSets = Example(
        "qvm_customers.xml",
        {{kSimpleDetailSet, "<ov:DetailOperators><ov:SimpleDetailOperators "
                            "IsDialog=\"true\"/></ov:DetailOperators>"},
         {"<ov:SimpleListOperateRight/>", "<ov:CreateWorkflowOperateRight Operators=\"Update\" WfPrefix=\"wf\"/>"}});
    // A list without operations whose column stands on the left.
    const std::string noOperations =
        Example("qvm_order_amounts.xml",
                {{"NoDataCaption=\"没有数据\" TotalCaption", "NoDataCaption=\"没有数据\" "
                                                             "OperatorPosition=\"Left\" "
                                                             "ShowMultiDelete=\"true\" TotalCaption"},
                 {"<ov:MobileStatListData>",
                  "<ov:MobileStatListData ShowDeleteButton=\"true\" AutoInsertQueryCondition=\"false\">"}});
    // Delete forbidden, its operator and multi-delete still stored.
    const std::string forbiddenDelete = Example(
        "qvm_customers.xml", {{"SupportData=\"false\"", "SupportData=\"false\" DisablePage=\"Delete \""},
                              {"<ov:NormalStatListData NoDataCaption=\"没有数据\"/>",
                               "<ov:NormalStatListData NoDataCaption=\"没有数据\" ShowMultiDelete=\"true\"/>"}});
    // A menu caption kept under the tile style, operations listed and not.
    const std::string operationColumn = Example(
        "qvm_customers.xml", {{"<ov:NormalStatListData NoDataCaption=\"没有数据\"/>",
                               "<ov:NormalStatListData NoDataCaption=\"没有数据\"><ov:RowOperatorStyle Style=\"Tile\" "
                               "MenuCaption=\"更多\" FixOperatorIds=\"gone export\"/></ov:NormalStatListData>"}});
    const std::string advancedNone = Example("qvm_customers.xml");
    // Here the forbidden page is stored without the trailing blank that forbiddenDelete has after
    // "Delete". Between them the cases cover both spellings, and a dialog that rewrote the list on
    // OK would show up as a difference from the untouched save.
    const std::string advancedDelete =
        Example("qvm_customers.xml", {{"SupportData=\"false\"", "SupportData=\"false\" DisablePage=\"Delete\""}});
    const std::string treeOther = Example("qvm_customer_tree.xml");

    // The rows refer to their documents and acts instead of copying them. The named strings above
    // outlive the table, and the temporary that the last row builds in place lives as long as the
    // array, because it is bound to a reference member in a braced aggregate initializer.
    const struct {
        const char* what;
        const std::string& document;
        const Act& act;
    } cases[] = {
        {"list custom buttons", customers, kListCustomButtons},
        {"list custom buttons, other operator sets", simpleSets, kListCustomButtons},
        {"list row rights", customers, kListRowRights},
        {"list row rights, workflow right", simpleSets, kListRowRights},
        {"detail custom buttons", customers, kDetailCustomButtons},
        {"detail custom buttons, simple detail set", simpleSets, kDetailCustomButtons},
        {"operations page with delete forbidden", forbiddenDelete, kLookAtOperations},
        {"mobile list with delete forbidden", forbiddenDelete, kLookAtMobileList},
        {"data right", customers, kDataRight},
        {"advanced settings", advancedNone, kAdvanced},
        {"advanced settings, delete forbidden", advancedDelete, kAdvanced},
        {"other settings", customers, kOtherSettings},
        {"other settings, delete forbidden", forbiddenDelete, kOtherSettings},
        {"other settings of a tree", treeOther, kOtherSettings},
        {"operation column", operationColumn, kOperationColumn},
        {"mobile list without operations", noOperations, kLookAtMobileList},
        {"detail table operations", Example("qvm_orders.xml"), kDetailOperations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The baseline is made anew for each case, with its own host and designer, so nothing
        // carries over from the case before.
        const std::string untouched = SavedAfter(c.document, nullptr);
        // Two runs that both failed to save would give two empty strings and compare equal, so an
        // empty baseline ends the test here.
        ASSERT_FALSE(untouched.empty());
        EXPECT_EQ(SavedAfter(c.document, c.act), untouched);
    }
}

// Values the user never touched stay as read in an untouched save: the
// operation column of a list without operations, the mobile delete button
// without a desktop delete, a view model's mobile query setting, and texts
// held per language.
TEST(ModuleNullEdits, AnUntouchedSaveKeepsValuesTheDesignerDerives)
{
    // Looks for the values themselves instead of comparing two saves: if every save dropped them,
    // a comparison would still pass. The mobile list page is opened on the way, as showing it is a
    // moment when such values could be derived again.
    const std::string amounts =
        SavedAfter(Example("qvm_order_amounts.xml",
                           {{"NoDataCaption=\"没有数据\" TotalCaption",
                             "NoDataCaption=\"没有数据\" OperatorPosition=\"Left\" TotalCaption"},
                            {"<ov:MobileStatListData>",
                             "<ov:MobileStatListData ShowDeleteButton=\"true\" AutoInsertQueryCondition=\"false\">"}}),
                   kLookAtMobileList);
    EXPECT_NE(amounts.find("OperatorPosition=\"Left\""), std::string::npos) << amounts;
    EXPECT_NE(amounts.find("ShowDeleteButton=\"true\""), std::string::npos) << amounts;
    EXPECT_NE(amounts.find("AutoInsertQueryCondition=\"false\""), std::string::npos) << amounts;

    // Delete confirmation, custom operator caption, insert page alert.
    const std::pair<const char*, const char*> texts[] = {
        {"确定删除该客户吗？", "Delete this customer?"}, {"导出", "Export"}, {"已保存", "Saved"}};
    // Builds the English entry from the pair's second text, then the Chinese one from its first.
    // The pair for "导出" gives <ov:Lang Culture="en">Export</ov:Lang> followed by <ov:Lang
    // Culture="zh-CN">导出</ov:Lang>.
    auto perLanguage = [](const std::pair<const char*, const char*>& text) {
        return std::string("<ov:Lang Culture=\"en\">") + text.second + "</ov:Lang><ov:Lang Culture=\"zh-CN\">" +
               text.first + "</ov:Lang>";
    };
    // The first two texts replace plain content that the example already has. Its insert item is
    // an empty element without an alert, so the third replacement opens that element and puts a
    // whole alert message inside.
    const std::string saved = SavedAfter(
        Example("qvm_customers.xml",
                {{"<ov:Content>确定删除该客户吗？</ov:Content>", perLanguage(texts[0])},
                 {"<ov:Content>导出</ov:Content>", perLanguage(texts[1])},
                 {"<ov:Item Style=\"Insert\"/>", "<ov:Item Style=\"Insert\"><ov:AlertMessage>" + perLanguage(texts[2]) +
                                                     "</ov:AlertMessage></ov:Item>"}}),
        nullptr);
    // Each language is searched for on its own, so the order in which the save writes the entries
    // does not matter, but losing either one fails.
    for (const auto& [shown, other] : texts) {
        EXPECT_NE(saved.find(std::string("<ov:Lang Culture=\"zh-CN\">") + shown + "</ov:Lang>"), std::string::npos)
            << saved;
        EXPECT_NE(saved.find(std::string("<ov:Lang Culture=\"en\">") + other + "</ov:Lang>"), std::string::npos)
            << saved;
    }
}

// Forbidding the delete is what takes the delete operator, its confirmation
// and multi-delete away, and the designer counts it as a change.
TEST(ModuleNullEdits, ForbiddingAPageRemovesItsOperatorWhenTheUserForbidsIt)
{
    const std::string saved = SavedAfter(Example("qvm_customers.xml"), [](ModalDriver& driver, DialogDriver& d) {
        // Registered before the button is clicked. The box has to be toggled and the dialog
        // confirmed, since it is the OK that hands the change to the designer.
        driver.Expect(DialogId(kOtherDialog), [](DialogDriver& other) {
            other.Click(2015); // "删除"
            other.Click(IDOK);
        });
        d.Click(kOtherButton);
        // The click above returns only once the dialog has closed, so the caption already shows
        // the result. A trailing star marks the document as changed.
        EXPECT_EQ(d.Caption().Right(1), CString(L"*"));
        DialogDriver panel = OperationsPanel(d, 0);
        // Checked while the designer is still open: the delete box must be cleared and also
        // locked, so the user cannot bring the operator back while its page is forbidden.
        EXPECT_FALSE(panel.IsChecked(List::IDC_DELETE));
        EXPECT_FALSE(panel.IsEnabled(List::IDC_DELETE));
    });
    EXPECT_NE(saved.find("DisablePage=\"Delete\""), std::string::npos) << saved;
    // The tag is left open in the search text so that a delete operator with attributes or
    // children is found as well.
    EXPECT_EQ(saved.find("<ov:DeleteOperator"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("确定删除该客户吗"), std::string::npos) << saved;
}

// Editing a custom operator's caption held per language writes the
// designer language's entry; the other languages and a link target the
// open-mode list does not offer stay.
TEST(ModuleNullEdits, ACaptionEditKeepsATargetTheDialogDoesNotList)
{
    // Gives the operator a link target outside the dialog's list and turns its caption into two
    // language entries. The edit that follows touches only the caption, so any change to the
    // target comes from the dialog.
    const std::string document =
        Example("qvm_customers.xml", {{"Position=\"Global\"", "Position=\"Global\" Info=\"_parent\""},
                                      {"<ov:Content>导出</ov:Content>", "<ov:Lang Culture=\"en\">Export</ov:Lang>"
                                                                        "<ov:Lang Culture=\"zh-CN\">导出</ov:Lang>"}});
    const std::string saved = SavedAfter(document, [](ModalDriver& driver, DialogDriver& d) {
        // The inner expectation is added while the outer dialog is open, hence the captured
        // driver, and before the grid button that opens the inner dialog.
        driver.Expect(DialogId(kCustomButtonsDialog), [&driver](DialogDriver& buttons) {
            driver.Expect(DialogId(kCustomButtonDialog), [](DialogDriver& button) {
                // With captions stored per language, the edit box shows the zh-CN entry. This also
                // proves that the grid button opened the intended operator.
                EXPECT_EQ(button.Text(kCaptionEdit), CString(L"导出"));
                button.SetText(kCaptionEdit, L"导出全部");
                button.Click(IDOK);
            });
            PressGridButton(buttons, CDlgModuleSourceUserButtons::IDC_GRID, 1, 2);
            // The new caption passes through three confirmations: the operator's dialog, this list
            // of operators, and then the designer's OK in SavedAfter. Leaving one out would keep
            // it from the saved text.
            buttons.Click(IDOK);
        });
        OperationsPanel(d, 0).Click(List::IDC_CUSTOM_BUTTONS);
    });
    EXPECT_NE(saved.find("Info=\"_parent\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<ov:Lang Culture=\"zh-CN\">导出全部</ov:Lang>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<ov:Lang Culture=\"en\">Export</ov:Lang>"), std::string::npos) << saved;
}

} // namespace
