// The operations page of the module designer (page 2) as a person uses it
// in the running designer: the list and detail operation panels, what they
// refuse, what they write into the form, and the row operation rights with
// their operator picker.

#include <gtest/gtest.h>

#include <functional>

#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleSourceListRight.h"
#include "designers/module/DlgModuleSourceListRightOperater.h"
#include "designers/module/ModuleDialogRules.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/OperatorRules.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/Explorer.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/module/DesignerHost.h"

using namespace DevicesForm;
using module_testing::DesignerHost;
using platform::testing::ClickGridCell;
using platform::testing::ClickNavigationItem;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PressGridButton;
using platform::testing::ToggleGridCheck;
using platform::testing::ToggleListCheck;

namespace {

using List = CDlgModuleSourceListCfg;
using Detail = CDlgModuleSourceDetailStandard;
using Rights = CDlgModuleSourceListRight;

// A list offering the three standard operations.
const char* const kModule = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">\n"
                            "  <ov:Module>\n"
                            "    <ov:Title><ov:Content>订单</ov:Content></ov:Title>\n"
                            "    <ov:Source><ov:SingleDbStatSource Context=\"loomer___demo\"><ov:Resolver/>"
                            "<ov:Operators><ov:StandardOperators><ov:Right><ov:EmptyOperateRight/></ov:Right>"
                            "<ov:InsertOperator/><ov:UpdateOperator/><ov:DeleteOperator/></ov:StandardOperators>"
                            "</ov:Operators></ov:SingleDbStatSource></ov:Source>\n"
                            "  </ov:Module>\n"
                            "</ov:Orvex>\n";

// Both panels refuse with this same text: the list panel when its last standard operation would
// go, the detail panel when its update operation would, in each case with no custom operator to
// take its place.
const wchar_t* const kOneRequired = L"至少要配置一项操作，若不需要任何操作可取消勾选【启用页面操作功能】！";
// Shown when a box is cleared whose operation a stored row right still names. Clearing it would
// leave the right pointing at an operation the list no longer has.
const wchar_t* const kUsedByRight =
    L"该操作已经配置了行操作权限，不能删除，若要删除需先取消行操作权限中选择的该操作符！";

// A custom operator as the form stores it. The position decides where it may be used: with 0 a row
// right of the master list can name it, while one with 1 is the global kind that the master list's
// picker leaves out and a detail table's rights still offer. Row rights refer to it by the id, not
// by the caption.
CustomUrlSetting Custom(const wchar_t* caption, const wchar_t* id, int position = 0)
{
    CustomUrlSetting item;
    item.m_strCaption = caption;
    item.m_strId = id;
    item.m_nPosition = position;
    item.m_nLinkKind = LinkToCustomUrl;
    item.m_Content.Text = L"/run";
    return item;
}

// A metadata field under its two names. The rights dialog shows and selects by the display name,
// while the form stores the nick name: choosing 状态 has to end up as "status" in the row title
// field.
CFieldItem Field(const wchar_t* nick, const wchar_t* display)
{
    CFieldItem field;
    field.NickName = nick;
    field.DisplayName = display;
    return field;
}

// Runs the designer on the module: `prepare` changes the loaded form, the
// operations page comes to the front (on the tab given), `act` drives the
// panel of that tab; then the form is kept in `after` and the designer left
// with Cancel (not saving). Boxes and the dialogs the panel opens go to
// the caller's hooks.
void OnOperationsPage(ModalDriver& driver, MessageBoxHook& boxes, const std::function<void(CDevicesForm&)>& prepare,
                      int tab, const std::function<void(DialogDriver& designer, DialogDriver& panel)>& act,
                      CDevicesForm& after)
{
    // Nothing happens until host.Run at the end opens the modal designer. The handler given to
    // Expect then runs inside that call, so every reference it captures is still alive and `after`
    // is filled when Run returns.
    DesignerHost host;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        // The changes go in before the page comes to the front, so the panel starts from the
        // prepared form as if it had been loaded that way. They do not count as user edits: tests
        // that only look at the page find no asterisk in the caption.
        prepare(*GetDevicesForm());
        ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnAction");
        if (tab != 0) {
            DialogDriver page = d.Page(IDD_MODULE_FUNC_RANGE.value);
            platform::testing::ClickTab(page, CDlgModuleFuncRange::IDC_TABS, tab);
        }
        // Tab 0 holds the list panel and is in front without a click; any other tab given here is
        // taken to be the detail panel.
        DialogDriver panel = d.Page(tab == 0 ? List::IDD : Detail::IDD);
        act(d, panel);
        // The copy is taken while the designer is still open and before Cancel, because the
        // changes are never saved and this copy is what the checks after the run look at.
        after = *GetDevicesForm();
        // An asterisk at the end of the caption marks unsaved changes, and then Cancel asks
        // whether to save. The question is announced to the hook just in that case, since a run
        // that changed nothing must close without it. It also adds to the box count, so tests
        // expecting no box check Count() inside `act`.
        if (d.Caption().Right(1) == L"*")
            boxes.Expect(L"是否保存对【订单】的更改？", IDNO);
        d.Click(IDC_MODULE_CANCEL);
    });
    host.Run(L"订单", kModule);
}

// The form saved by the module document object and read back, with the
// connection and metadata a saved source needs.
CDevicesForm SavedAndLoaded(CDevicesForm form)
{
    // The form came in by value, so the names filled in here stay out of the form the test goes on
    // checking.
    form.m_strKnVolumeName = L"vol";
    form.m_strConnectionName = L"conn";
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    form.m_MainTable.m_strViewSql = L"select * from orders";
    // Writer and reader are separate objects with separate forms; the XML text is all that passes
    // between them, so a value that was not written cannot slip through.
    CModuleObject writer;
    writer.SetForm(&form);
    const std::string text = writer.Save();
    CDevicesForm loaded;
    CModuleObject reader;
    reader.SetForm(&loaded);
    reader.m_strXml = text;
    // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and this
    // function has to return a form. The XML is printed on failure.
    EXPECT_TRUE(reader.Load()) << text;
    // Without this check a save that dropped the operators could still agree with a test through
    // the default values of a fresh form.
    EXPECT_NE(text.find("<ov:Operators>"), std::string::npos) << text;
    return loaded;
}

} // namespace

// The module offers insert, update and delete and has no custom operator. Two boxes can go without
// a word; the third is refused and stays ticked.
TEST(OperationsPage, TheLastStandardOperationStaysWithoutCustomOperators)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes, [](CDevicesForm&) {}, 0,
        [&](DialogDriver&, DialogDriver& panel) {
            panel.Click(List::IDC_INSERT);
            panel.Click(List::IDC_UPDATE);
            // The expectation has to be set before the click: the box is modal and opens inside
            // Click, so the hook must already know the answer to give.
            boxes.Expect(kOneRequired, IDOK);
            panel.Click(List::IDC_DELETE);
            EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONWARNING));
            EXPECT_TRUE(panel.IsChecked(List::IDC_DELETE));
            // A settings button follows its box. Insert was cleared, so its button is off; delete
            // was refused and is still ticked, so its button stays on.
            EXPECT_FALSE(panel.IsEnabled(List::IDC_INSERT_SETTINGS));
            EXPECT_TRUE(panel.IsEnabled(List::IDC_DELETE_SETTINGS));
        },
        after);
    const CPageList& list = *after.m_MainTable.m_PcList;
    EXPECT_FALSE(list.m_NewOperator.m_bEnabled);
    EXPECT_FALSE(list.m_EditOperator.m_bEnabled);
    EXPECT_TRUE(list.m_DeleteOperator.m_bEnabled);

    // What the panel wrote survives a save and a load.
    const CDevicesForm loaded = SavedAndLoaded(after);
    const CPageList& read = *loaded.m_MainTable.m_PcList;
    EXPECT_FALSE(read.m_NewOperator.m_bEnabled);
    EXPECT_FALSE(read.m_EditOperator.m_bEnabled);
    EXPECT_TRUE(read.m_DeleteOperator.m_bEnabled);
}

// A list set stored with no standard operation at all: a box ticked and
// cleared again goes back to it without a word, and the form keeps the set
// as it was (the multi-delete flag hidden behind the cleared delete too).
TEST(OperationsPage, ABoxTickedAndClearedOnAnEmptySetIsNoChange)
{
    // Driver, hook, form and designer are made anew for each box, so neither a leftover
    // expectation nor the box count of one run can reach the next.
    for (const int id : {List::IDC_INSERT, List::IDC_UPDATE, List::IDC_DELETE}) {
        SCOPED_TRACE(id);
        ModalDriver driver;
        MessageBoxHook boxes;
        CDevicesForm after;
        OnOperationsPage(
            driver, boxes,
            [](CDevicesForm& form) {
                CPageList& list = *form.m_MainTable.m_PcList;
                // The kind says there are operations although all three are off. A user cannot get
                // here by clearing boxes, since the panel refuses to clear the last one, but a
                // stored form can hold it.
                list.m_nOperatorsKind = ListRegularOperations;
                list.m_NewOperator.m_bEnabled = false;
                list.m_EditOperator.m_bEnabled = false;
                list.m_DeleteOperator.m_bEnabled = false;
                // Set to true behind a delete operator that is off. A panel that wrote back what
                // its cleared box shows, and not what the user changed, would turn it to false and
                // fail the check below.
                MultiDeleteFlag(form) = true;
            },
            0,
            [&](DialogDriver&, DialogDriver& panel) {
                panel.Click(id);
                EXPECT_TRUE(panel.IsChecked(id));
                // This clears the only ticked box, which the previous test sees refused. Here it
                // is allowed, because it leads back to the set as it was loaded.
                panel.Click(id);
                EXPECT_FALSE(panel.IsChecked(id));
                EXPECT_EQ(boxes.Count(), 0);
            },
            after);
        const CPageList& list = *after.m_MainTable.m_PcList;
        EXPECT_EQ(list.m_nOperatorsKind, ListRegularOperations);
        EXPECT_FALSE(list.m_NewOperator.m_bEnabled);
        EXPECT_FALSE(list.m_EditOperator.m_bEnabled);
        EXPECT_FALSE(list.m_DeleteOperator.m_bEnabled);
        EXPECT_TRUE(MultiDeleteFlag(after));
    }
}

// The page is as tall as the designer's page area: its tab control shows its
// frame whole, the bottom edge too.
TEST(OperationsPage, TheTabControlFitsThePage)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes, [](CDevicesForm&) {}, 0,
        [&](DialogDriver& designer, DialogDriver&) {
            DialogDriver page = designer.Page(IDD_MODULE_FUNC_RANGE.value);
            // The tab control's rectangle comes in screen coordinates and is brought into the
            // page's client coordinates first; otherwise the comparison would depend on where the
            // window stands.
            CRect client;
            page.Dialog().GetClientRect(&client);
            CRect tabs;
            page.Item(CDlgModuleFuncRange::IDC_TABS)->GetWindowRect(&tabs);
            page.Dialog().ScreenToClient(&tabs);
            // Right and bottom of a rectangle lie just outside it, so equal edges still mean that
            // the whole frame is inside the page.
            EXPECT_LE(tabs.bottom, client.bottom);
            EXPECT_LE(tabs.right, client.right);
        },
        after);
}

// One right names update and a custom operator; delete is named by none. So clearing update must
// be refused while clearing delete goes through, and the right must come out unchanged from both
// the panel and a save.
TEST(OperationsPage, AnOperationARowRightUsesCannotBeUnchecked)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            CPageList& list = *form.m_MainTable.m_PcList;
            list.m_vecCustomOperators = {Custom(L"审核", L"user_operator_1")};
            RowOperationRight right;
            right.m_strValue = L"vip";
            // Several operations stand in one string, separated by commas: a standard one by its
            // fixed name, a custom one by its id. The panel has to find "Update" as one entry of
            // this list.
            right.m_strOperations = L"Update,user_operator_1";
            list.m_vecRowRights = {right};
            list.m_nRowRightKind = RowRightsByFieldValue;
            list.SetRowTitleField(L"status");
        },
        0,
        [&](DialogDriver& designer, DialogDriver& panel) {
            boxes.Expect(kUsedByRight, IDOK);
            panel.Click(List::IDC_UPDATE);
            EXPECT_TRUE(panel.IsChecked(List::IDC_UPDATE));
            // A refused click is no change, so the caption must not have gained its asterisk yet.
            EXPECT_NE(designer.Caption().Right(1), L"*");
            // Delete is not named: it goes, and its multi-delete with it,
            // and comes back as it was.
            panel.Click(List::IDC_MULTI_DELETE);
            // The value after the click is read and not assumed, so the test does not depend on
            // what the loaded form had. Had it been on, the click leaves it off, and off is then
            // what must come back together with delete.
            const bool multi = panel.IsChecked(List::IDC_MULTI_DELETE);
            panel.Click(List::IDC_DELETE);
            EXPECT_FALSE(panel.IsChecked(List::IDC_MULTI_DELETE));
            EXPECT_FALSE(panel.IsEnabled(List::IDC_MULTI_DELETE));
            panel.Click(List::IDC_DELETE);
            EXPECT_EQ(panel.IsChecked(List::IDC_MULTI_DELETE), multi);
            // Delete is back where it was, but multi-delete was also clicked once on its own. That
            // net change remains, so the designer counts as changed.
            EXPECT_EQ(designer.Caption().Right(1), L"*");
        },
        after);
    const CPageList& list = *after.m_MainTable.m_PcList;
    EXPECT_TRUE(list.m_EditOperator.m_bEnabled);
    ASSERT_EQ(list.m_vecRowRights.size(), 1u);
    EXPECT_EQ(list.m_vecRowRights[0].m_strOperations, L"Update,user_operator_1");

    const CDevicesForm loaded = SavedAndLoaded(after);
    const CPageList& read = *loaded.m_MainTable.m_PcList;
    ASSERT_EQ(read.m_vecRowRights.size(), 1u);
    EXPECT_EQ(read.m_vecRowRights[0].m_strOperations, L"Update,user_operator_1");
    EXPECT_EQ(read.m_vecRowRights[0].m_strValue, L"vip");
    EXPECT_EQ(read.GetRowTitleField(), L"status");
    ASSERT_EQ(read.m_vecCustomOperators.size(), 1u);
    EXPECT_EQ(read.m_vecCustomOperators[0].m_strId, L"user_operator_1");
}

// Covers both directions: switching off must store the kind without operations, and switching on
// must not tick boxes whose operators are stored as off.
TEST(OperationsPage, SwitchingListOperationsOffAndOn)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm off;
    OnOperationsPage(
        driver, boxes, [](CDevicesForm& form) { form.m_nFormKind = FormMasterDetail; }, 0,
        [](DialogDriver&, DialogDriver& panel) {
            // Clears the box that covers the whole page. The standard boxes and the row rights
            // button are hidden with it, not just disabled.
            panel.Click(List::IDC_ENABLE);
            EXPECT_FALSE(panel.IsVisible(List::IDC_INSERT));
            EXPECT_FALSE(panel.IsVisible(List::IDC_ROW_RIGHTS));
        },
        off);
    EXPECT_EQ(off.m_MainTable.m_PcList->m_nOperatorsKind, ListNoOperations);
    // In a master-detail form, switching the operations off also writes 2 as the position of the
    // operation column. A later test starts from 1 and expects that value back when the box is
    // ticked again.
    EXPECT_EQ(off.m_MainTable.m_PcList->m_nDetailOperatorPosition, 2);
    // A master-detail form saves its source with its detail tables; the kind
    // is the same for a single table.
    CDevicesForm single = off;
    single.m_nFormKind = FormSingleTable;
    EXPECT_EQ(SavedAndLoaded(single).m_MainTable.m_PcList->m_nOperatorsKind, ListNoOperations);

    CDevicesForm on;
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            // Stored without operations and with insert off. Switching on gives the regular kind
            // but leaves insert as stored, unlike the detail panel, which brings its update
            // operation along.
            form.m_MainTable.m_PcList->m_nOperatorsKind = ListNoOperations;
            form.m_MainTable.m_PcList->m_NewOperator.m_bEnabled = false;
        },
        0,
        [](DialogDriver&, DialogDriver& panel) {
            EXPECT_FALSE(panel.IsChecked(List::IDC_ENABLE));
            panel.Click(List::IDC_ENABLE);
            EXPECT_TRUE(panel.IsVisible(List::IDC_INSERT));
            EXPECT_FALSE(panel.IsChecked(List::IDC_INSERT));
        },
        on);
    EXPECT_EQ(on.m_MainTable.m_PcList->m_nOperatorsKind, ListRegularOperations);
    EXPECT_FALSE(on.m_MainTable.m_PcList->m_NewOperator.m_bEnabled);
}

// The boxes write their net change: a box changed and set back leaves the
// kind, the operators, the multi-delete flag, the operation column, the
// mobile list's delete button and the rights as they were, also when the
// user looked at another page between the two clicks.
TEST(OperationsPage, ABoxChangedAndSetBackChangesNothing)
{
    // `prepare` sets the form up before the values to compare are taken, and `act` must end with
    // each box back where it started.
    struct Case {
        const char* name;
        std::function<void(CDevicesForm&)> prepare;
        std::function<void(DialogDriver& designer, DialogDriver& panel)> act;
    };
    // Builds an `act` that clicks one box twice. The id is captured by value because the returned
    // function is called long after this one's parameter has gone.
    auto twice = [](int box) {
        return [box](DialogDriver&, DialogDriver& panel) {
            panel.Click(box);
            panel.Click(box);
        };
    };
    const std::vector<Case> cases = {
        {"delete, with the mobile delete button on and multi-delete off",
         [](CDevicesForm& form) {
             form.m_nFormKind = FormMasterDetail;
             form.m_MainTable.m_PcList->m_bSingleDelete = false;
         },
         twice(List::IDC_DELETE)},
        {"delete, another page looked at between", [](CDevicesForm&) {},
         [](DialogDriver& designer, DialogDriver& panel) {
             // The same panel driver goes on being used after the detour, so the panel window has
             // to outlive the change of page. What the panel remembers of the loaded values has to
             // outlive it too, or the second click could not restore them.
             panel.Click(List::IDC_DELETE);
             ClickNavigationItem(designer, IDC_MODULE_NAVIGATION, L"btnPcPage");
             ClickNavigationItem(designer, IDC_MODULE_NAVIGATION, L"btnAction");
             panel.Click(List::IDC_DELETE);
         }},
        {"insert, on a set of a kind the page does not write",
         [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_nOperatorsKind = 6; }, twice(List::IDC_INSERT)},
        {"page operations, with the operation column on the right",
         [](CDevicesForm& form) {
             // Switching off writes the kind without operations and column position 2, so both
             // stored values are overwritten on the way. Switching on again must bring back
             // ListSimpleOperators and 1, not the regular kind and 2.
             form.m_nFormKind = FormMasterDetail;
             form.m_MainTable.m_PcList->m_nOperatorsKind = ListSimpleOperators;
             form.m_MainTable.m_PcList->m_nDetailOperatorPosition = 1;
         },
         twice(List::IDC_ENABLE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalDriver driver;
        MessageBoxHook boxes;
        ListOperationValues before;
        CDevicesForm after;
        OnOperationsPage(
            driver, boxes,
            [&](CDevicesForm& form) {
                c.prepare(form);
                // Taken after the case's own changes and before the page comes to the front, so it
                // holds the values as the panel first meets them.
                before = ListOperationValuesOf(form);
            },
            0, c.act, after);
        // Compares the whole set of values. The two checks after it read the kind and the mobile
        // list's delete button straight from the form, so these do not hang on what
        // ListOperationValuesOf collects for `after`.
        EXPECT_TRUE(ListOperationValuesOf(after) == before);
        EXPECT_EQ(after.m_MainTable.m_PcList->m_nOperatorsKind, before.kind);
        EXPECT_EQ(after.m_MainTable.m_MobileList->m_bSingleDelete, before.mobileDelete);
    }
}

// The detail panel likewise: its page operations switched off and on
// again leave the kind and the update operator, also those of a forbidden
// update page, as they were.
TEST(OperationsPage, TheDetailPanelsOperationsSwitchedOffAndOnChangeNothing)
{
    // Each pair is a name for the failure trace and the change that sets the form up.
    const std::vector<std::pair<const char*, std::function<void(CDevicesForm&)>>> cases = {
        {"update page forbidden", [](CDevicesForm& form) { form.m_MainTable.SetDisablePage(L"Update"); }},
        {"a set of another kind", [](CDevicesForm& form) { form.m_MainTable.m_PcDetail->m_nOperatorsKind = 2; }},
        {"no operations read",
         [](CDevicesForm& form) {
             // Switching on from here brings the update operation along. The second click must
             // therefore take back both the kind and the operator, not the kind alone.
             form.m_MainTable.m_PcDetail->m_nOperatorsKind = kNoOperators;
             form.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled = false;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ModalDriver driver;
        MessageBoxHook boxes;
        DetailOperationValues before;
        CDevicesForm after;
        OnOperationsPage(
            driver, boxes,
            [&](CDevicesForm& form) {
                c.second(form);
                before = DetailOperationValuesOf(form);
            },
            1,
            [](DialogDriver&, DialogDriver& panel) {
                // Which way the first click goes depends on the stored kind: from kNoOperators it
                // switches the operations on. Either way the second click has to end at the values
                // taken before.
                panel.Click(Detail::IDC_ENABLE);
                panel.Click(Detail::IDC_ENABLE);
            },
            after);
        EXPECT_EQ(after.m_MainTable.m_PcDetail->m_nOperatorsKind, before.kind);
        EXPECT_EQ(after.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled, before.update);
    }
}

// The box of a forbidden page shows off, and a change of another box does
// not write it: the operator, its multi-delete and the rights naming it stay.
TEST(OperationsPage, AnotherBoxLeavesTheOperatorOfAForbiddenPage)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            // Forbidding a page does not switch its operator off in the form. Box and stored value
            // now disagree, and that is the state this test needs.
            form.m_MainTable.SetDisablePage(L"Delete");
            CPageList& list = *form.m_MainTable.m_PcList;
            list.m_bMultiDelete = true;
            RowOperationRight right;
            right.m_strValue = L"vip";
            right.m_strOperations = L"Delete";
            list.m_vecRowRights = {right};
            list.m_nRowRightKind = RowRightsByFieldValue;
        },
        0,
        [](DialogDriver&, DialogDriver& panel) {
            EXPECT_FALSE(panel.IsChecked(List::IDC_DELETE));
            // Insert is still ticked and the right names just Delete, so neither refusal applies
            // and clearing update goes through.
            panel.Click(List::IDC_UPDATE);
        },
        after);
    const CPageList& list = *after.m_MainTable.m_PcList;
    EXPECT_FALSE(list.m_EditOperator.m_bEnabled);
    // The box shows off but the operator is still on: the panel writes the box that was changed
    // and does not copy the state of all its boxes into the form. Writing delete too would leave
    // the right below without its operation.
    EXPECT_TRUE(list.m_DeleteOperator.m_bEnabled);
    EXPECT_TRUE(list.m_bMultiDelete);
    ASSERT_EQ(list.m_vecRowRights.size(), 1u);
    EXPECT_EQ(list.m_vecRowRights[0].m_strOperations, L"Delete");
}

// Forbidding the list page replaces the panel by a notice. Forbidding another page keeps the panel
// and takes that page's box out of reach.
TEST(OperationsPage, ForbiddenPagesShowTheNoticeOrTheirOperatorOffAndLookingChangesNothing)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes, [](CDevicesForm& form) { form.m_MainTable.SetDisablePage(L"List"); }, 0,
        [](DialogDriver&, DialogDriver& panel) {
            // The notice stands in place of the controls: with the list page forbidden, neither
            // the page box nor the operation boxes are shown.
            EXPECT_TRUE(panel.IsVisible(List::IDC_NOTICE));
            EXPECT_EQ(panel.Text(List::IDC_NOTICE), L"该页面已经被设置为禁止访问页面，无需进行该页面的相关设置！");
            EXPECT_FALSE(panel.IsVisible(List::IDC_ENABLE));
            EXPECT_FALSE(panel.IsVisible(List::IDC_INSERT));
        },
        after);

    // The second run uses the same driver and hook again and overwrites `after`, so the check at
    // the end is about this run.
    OnOperationsPage(
        driver, boxes, [](CDevicesForm& form) { form.m_MainTable.SetDisablePage(L"Update"); }, 0,
        [](DialogDriver& designer, DialogDriver& panel) {
            EXPECT_FALSE(panel.IsVisible(List::IDC_NOTICE));
            EXPECT_FALSE(panel.IsChecked(List::IDC_UPDATE));
            EXPECT_FALSE(panel.IsEnabled(List::IDC_UPDATE));
            EXPECT_FALSE(panel.IsEnabled(List::IDC_UPDATE_SETTINGS));
            EXPECT_NE(designer.Caption().Right(1), L"*");
        },
        after);
    // The operator went when the user forbade the page, not now.
    EXPECT_TRUE(after.m_MainTable.m_PcList->m_EditOperator.m_bEnabled);
}

// Three runs of the designer: a workflow form, a form whose records open in a pop-up window, and a
// form whose update operation is the last one.
TEST(OperationsPage, DetailPanelFollowsWorkflowPopUpAndItsLastOperation)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    // Workflow mode: shown, ticked and out of reach.
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            // Both pages are set to their workflow kinds, so the form agrees with itself before
            // the detail panel reads it.
            form.m_MainTable.m_PcList->m_nOperatorsKind = ListWorkflowOperations;
            form.m_MainTable.m_PcDetail->m_nOperatorsKind = DetailWorkflowOperations;
        },
        1,
        [](DialogDriver&, DialogDriver& panel) {
            // In workflow mode the boxes are ticked as well as disabled, so the user sees that the
            // operations exist but cannot change them here.
            for (const int id : {Detail::IDC_ENABLE, Detail::IDC_UPDATE}) {
                EXPECT_TRUE(panel.IsChecked(id));
                EXPECT_FALSE(panel.IsEnabled(id));
            }
            EXPECT_FALSE(panel.IsEnabled(Detail::IDC_UPDATE_SETTINGS));
            EXPECT_FALSE(panel.IsEnabled(Detail::IDC_CUSTOM_BUTTONS));
        },
        after);
    EXPECT_EQ(after.m_MainTable.m_PcDetail->m_nOperatorsKind, DetailWorkflowOperations);

    // A single-table form whose records open in a pop-up window.
    OnOperationsPage(
        driver, boxes, [](CDevicesForm& form) { form.m_MainTable.m_PcList->m_bIsDialog = true; }, 1,
        [](DialogDriver&, DialogDriver& panel) { EXPECT_FALSE(panel.Dialog().IsWindowEnabled()); }, after);

    // The update operation is the last one; switching the page off is not.
    // (A detail page stored without operators has none: this one has the
    // update operation.)
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            // Stored values that make update the single operation, with no custom operator beside
            // it, which is the condition for the refusal.
            form.m_MainTable.m_PcDetail->m_nOperatorsKind = DetailRegularOperations;
            form.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled = true;
        },
        1,
        [&](DialogDriver&, DialogDriver& panel) {
            boxes.Expect(kOneRequired, IDOK);
            panel.Click(Detail::IDC_UPDATE);
            EXPECT_TRUE(panel.IsChecked(Detail::IDC_UPDATE));
            // Clearing the page box is allowed straight after the refusal, although it takes the
            // update operation away as well. The rule asks for one operation while the page has
            // operations at all, and its message names this very way out.
            panel.Click(Detail::IDC_ENABLE);
            EXPECT_FALSE(panel.IsVisible(Detail::IDC_UPDATE));
        },
        after);
    EXPECT_EQ(after.m_MainTable.m_PcDetail->m_nOperatorsKind, kNoOperators);
    EXPECT_EQ(SavedAndLoaded(after).m_MainTable.m_PcDetail->m_nOperatorsKind, kNoOperators);
}

// The detail set stored with 修改 off and no custom operator: the box ticked
// and cleared again is no change and nothing to refuse.
TEST(OperationsPage, DetailUpdateTickedAndClearedOnAnEmptySetIsNoChange)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            // The kind says the page has operations, but update is off and there is no custom
            // operator. The panel itself would refuse to bring a page into this state from one
            // with update on.
            form.m_MainTable.m_PcDetail->m_nOperatorsKind = DetailRegularOperations;
            form.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled = false;
        },
        1,
        [&](DialogDriver&, DialogDriver& panel) {
            // The first click ticks update, and the second clears what is then the only operation.
            // It returns to the stored state, so the refusal for the last operation must not come.
            panel.Click(Detail::IDC_UPDATE);
            panel.Click(Detail::IDC_UPDATE);
            EXPECT_FALSE(panel.IsChecked(Detail::IDC_UPDATE));
            EXPECT_EQ(boxes.Count(), 0);
        },
        after);
    EXPECT_EQ(after.m_MainTable.m_PcDetail->m_nOperatorsKind, DetailRegularOperations);
    EXPECT_FALSE(after.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled);
}

// A page stored without operations, switched on: it shows, and saves, the
// update operation a new page has, which stays while it is the only one.
TEST(OperationsPage, DetailOperationsSwitchedOnFromNoneComeWithTheUpdateOperation)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            // Both values say none. What the panel shows after switching on can therefore not come
            // from a stored update operator.
            form.m_MainTable.m_PcDetail->m_nOperatorsKind = kNoOperators;
            form.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled = false;
        },
        1,
        [&](DialogDriver&, DialogDriver& panel) {
            panel.Click(Detail::IDC_ENABLE);
            EXPECT_TRUE(panel.IsChecked(Detail::IDC_UPDATE));
            EXPECT_TRUE(panel.IsEnabled(Detail::IDC_UPDATE_SETTINGS));
            // Clearing update is refused here, although the operator was stored as off. The page
            // itself was switched on in between, so this is not a return to the loaded state but a
            // page with operations and none of them left.
            boxes.Expect(kOneRequired, IDOK);
            panel.Click(Detail::IDC_UPDATE);
            EXPECT_TRUE(panel.IsChecked(Detail::IDC_UPDATE));
        },
        after);
    // Kept in a variable of its own because `saved` refers to a page inside it; taken from a
    // temporary form, the reference would point at an object already gone.
    const CDevicesForm reopened = SavedAndLoaded(after);
    const CPageDetail& saved = *reopened.m_MainTable.m_PcDetail;
    EXPECT_EQ(saved.m_nOperatorsKind, DetailRegularOperations);
    EXPECT_TRUE(saved.m_EditOperator.m_bEnabled);
}

// The update operator's settings are there only while the page has it.
TEST(OperationsPage, DetailUpdateSettingsFollowTheUpdateBox)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            form.m_MainTable.m_PcDetail->m_nOperatorsKind = DetailRegularOperations;
            form.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled = false;
            // The custom operator keeps the set from being empty while update is off, so the
            // settings button is tested apart from the rule about the last operation.
            form.m_MainTable.m_PcDetail->m_vecCustomOperators = {Custom(L"导出", L"export")};
        },
        1,
        [&](DialogDriver&, DialogDriver& panel) {
            EXPECT_FALSE(panel.IsEnabled(Detail::IDC_UPDATE_SETTINGS));
            panel.Click(Detail::IDC_UPDATE);
            EXPECT_TRUE(panel.IsEnabled(Detail::IDC_UPDATE_SETTINGS));
        },
        after);
}

TEST(OperationsPage, WorkflowListPanelOffersOnlyTheStandardBoxes)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            // List and detail page change to workflow together, and the checks at the end make
            // sure that an edit on the list panel leaves both kinds alone.
            form.m_MainTable.m_PcList->m_nOperatorsKind = ListWorkflowOperations;
            form.m_MainTable.m_PcDetail->m_nOperatorsKind = DetailWorkflowOperations;
        },
        0,
        [](DialogDriver&, DialogDriver& panel) {
            // The standard boxes stay in view in workflow mode. The settings, the custom buttons
            // and the row rights are hidden, since they belong to the regular kinds.
            for (const int id : {List::IDC_INSERT, List::IDC_UPDATE, List::IDC_DELETE, List::IDC_MULTI_DELETE})
                EXPECT_TRUE(panel.IsVisible(id)) << id;
            for (const int id : {List::IDC_INSERT_SETTINGS, List::IDC_CUSTOM_BUTTONS, List::IDC_ROW_RIGHTS})
                EXPECT_FALSE(panel.IsVisible(id)) << id;
            panel.Click(List::IDC_UPDATE);
        },
        after);
    EXPECT_FALSE(after.m_MainTable.m_PcList->m_EditOperator.m_bEnabled);
    EXPECT_EQ(after.m_MainTable.m_PcList->m_nOperatorsKind, ListWorkflowOperations);
    EXPECT_EQ(after.m_MainTable.m_PcDetail->m_nOperatorsKind, DetailWorkflowOperations);
}

// Two refusals in the order in which the button checks them: first missing metadata, then a list
// without an operation that works on a row.
TEST(OperationsPage, RowRightsButtonNeedsMetadataAndAnOperation)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    OnOperationsPage(
        driver, boxes, [](CDevicesForm&) {}, 0,
        [&](DialogDriver& designer, DialogDriver& panel) {
            // The loaded module has no metadata name. The button says so and takes the user to the
            // page where it can be set, without opening the rights dialog.
            boxes.Expect(L"请先设置元数据！", IDOK);
            panel.Click(List::IDC_ROW_RIGHTS);
            // The cast to a reference throws when the dialog is of another type, so a wrong host
            // shows as a failure and not as a null pointer.
            EXPECT_EQ(dynamic_cast<CDlgModule&>(designer.Dialog()).GetCurrentPage(), PageDataSource);
        },
        after);

    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            // With a metadata name the first check passes. Update and delete are then switched
            // off, and insert, which stays on, does not help: it acts on no existing row, so there
            // is nothing a row right could govern.
            form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
            form.m_MainTable.m_PcList->m_EditOperator.m_bEnabled = false;
            form.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled = false;
        },
        0,
        [&](DialogDriver&, DialogDriver& panel) {
            boxes.Expect(L"目前未设置任何行操作，不允许进行行操作权限配置！", IDOK);
            panel.Click(List::IDC_ROW_RIGHTS);
        },
        after);
}

// Three dialogs stand inside each other here: the designer opens the rights dialog, and a button
// in its grid opens the operator picker. The handlers for the inner two are set up first, because
// once the designer runs the test code does not get control back until it closes.
TEST(OperationsPage, ARowRightAddedThroughThePickerIsSaved)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    CDevicesForm after;
    // The steps follow the dialog's own order: nothing can be added before the box is ticked, and
    // a new row starts empty, so OK must refuse it until the value is filled in.
    driver.Expect(DialogId(Rights::IDD), [&](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(Rights::IDC_ADD));
        d.Click(Rights::IDC_ENABLE);
        d.SelectText(Rights::IDC_FIELD, L"状态");
        d.Click(Rights::IDC_ADD);
        // Row 1 is the right just added and column 2 holds the button that opens the picker, so
        // the handler set up below for the picker runs inside this call. In the same row, column 1
        // takes the field value and column 3 the box for null.
        PressGridButton(d, Rights::IDC_GRID, 1, 2);
        // Field value and operations are both required.
        boxes.Expect(L"字段值和操作符都不能为空。", IDOK);
        d.Click(IDOK);
        platform::testing::EditGridCell(d, Rights::IDC_GRID, 1, 1, L"vip");
        // Ticks the null box of the right, which the form stores as m_bContainsNull and which is
        // checked both before and after the save.
        ToggleGridCheck(d, Rights::IDC_GRID, 1, 3);
        d.Click(IDOK);
    });
    // Entries count from zero. Ticking entry 1 chooses 审核 and leaves update alone, so the stored
    // right must name user_operator_1 and nothing else.
    driver.Expect(DialogId(CDlgModuleSourceListRightOperater::IDD), [](DialogDriver& d) {
        // Update, then the inline custom operator; the global one is not offered.
        ToggleListCheck(d, CDlgModuleSourceListRightOperater::IDC_OPERATIONS, 1);
        d.Click(IDOK);
    });
    OnOperationsPage(
        driver, boxes,
        [](CDevicesForm& form) {
            CTable& table = form.m_MainTable;
            table.m_Meta.m_strName = L"qvd_orders";
            // Two fields, with the wanted one second. A dialog that ignored the choice and kept
            // the first field would store "no" and not "status".
            table.m_Meta.m_vecFields = {Field(L"no", L"单号"), Field(L"status", L"状态")};
            table.m_PcList->m_DeleteOperator.m_bEnabled = false;
            // The global operator stands first on purpose. If the picker offered it too, the
            // entries would be update, 导出, 审核, entry 1 would be 导出, and the stored right would
            // name user_operator_9.
            table.m_PcList->m_vecCustomOperators = {Custom(L"导出", L"user_operator_9", 1),
                                                    Custom(L"审核", L"user_operator_1")};
        },
        0, [](DialogDriver&, DialogDriver& panel) { panel.Click(List::IDC_ROW_RIGHTS); }, after);
    const CPageList& list = *after.m_MainTable.m_PcList;
    ASSERT_EQ(list.m_vecRowRights.size(), 1u);
    EXPECT_EQ(list.m_vecRowRights[0].m_strOperations, L"user_operator_1");
    // The right keeps the captions next to the ids, in the form the user saw in the picker.
    EXPECT_EQ(list.m_vecRowRights[0].m_strOperationCaptions, L"审核");
    EXPECT_EQ(list.m_vecRowRights[0].m_strValue, L"vip");
    EXPECT_TRUE(list.m_vecRowRights[0].m_bContainsNull);
    EXPECT_EQ(list.GetRowTitleField(), L"status");
    // The prepared form did not set this kind, so defining a right in the dialog has to set it
    // together with the rights.
    EXPECT_EQ(list.m_nRowRightKind, RowRightsByFieldValue);

    const CDevicesForm loaded = SavedAndLoaded(after);
    const CPageList& read = *loaded.m_MainTable.m_PcList;
    ASSERT_EQ(read.m_vecRowRights.size(), 1u);
    EXPECT_EQ(read.m_vecRowRights[0].m_strOperations, L"user_operator_1");
    EXPECT_TRUE(read.m_vecRowRights[0].m_bContainsNull);
    EXPECT_EQ(read.m_nRowRightKind, RowRightsByFieldValue);
}

// Calls the check directly, without a dialog. An empty message means that the right is accepted.
TEST(RowRights, OkChecksEveryRightAgainstTheOperatorsOfItsPage)
{
    CPageList page;
    page.m_DeleteOperator.m_bEnabled = false;
    page.m_vecCustomOperators = {Custom(L"审核", L"user_operator_1")};
    // The third argument of CheckRowRight is the right's number as the message shows it. A known
    // operation is named by its caption, so Delete gives 删除; an id the page does not know, such as
    // user_operator_7, appears as it stands. In "Update,Delete" the first entry passes and the
    // second is reported.
    struct Case {
        const wchar_t* value;
        const wchar_t* operations;
        const wchar_t* message;
    } cases[] = {
        {L"vip", L"Update,user_operator_1", L""},
        {L"", L"Update", L"字段值和操作符都不能为空。"},
        {L"vip", L"", L"字段值和操作符都不能为空。"},
        {L"vip", L"Update,Delete", L"第2项配置中的删除操作不是行内操作，请重新设置。"},
        {L"vip", L"user_operator_7", L"第2项配置中的user_operator_7操作不是行内操作，请重新设置。"},
    };
    for (const Case& c : cases) {
        RowOperationRight right;
        right.m_strValue = c.value;
        right.m_strOperations = c.operations;
        EXPECT_EQ(CheckRowRight(page, right, 2), CString(c.message)) << c.operations;
    }
    // The same operation that passed above now fails, because the check looks at the page as it is
    // at that moment. The number given is 1, so the message speaks of item 1.
    page.m_EditOperator.m_bEnabled = false;
    RowOperationRight update;
    update.m_strValue = L"1";
    update.m_strOperations = L"Update";
    EXPECT_EQ(CheckRowRight(page, update, 1), CString(L"第1项配置中的修改操作不是行内操作，请重新设置。"));
}

// Two fields and one right on a field the table does not hold.
void WithOneRightOnAFieldGone(CTable& table)
{
    // The right itself is sound, as it names the update operation; just its field is missing from
    // the list. The right stores no captions, so a caption seen later was filled in by the dialog.
    table.m_Meta.m_vecFields = {Field(L"no", L"单号"), Field(L"status", L"状态")};
    RowOperationRight right;
    right.m_strValue = L"1";
    right.m_strOperations = L"Update";
    table.m_PcList->m_vecRowRights = {right};
    table.m_PcList->SetRowTitleField(L"gone");
}

// Two openings on the same form: one confirmed as it stands, one with the rights switched off
// first.
TEST(RowRights, UncheckingRowLevelRightsRemovesThemAndAStoredFieldStaysChosen)
{
    CDevicesForm form;
    CTable& table = form.m_MainTable;
    WithOneRightOnAFieldGone(table);

    // The stored field is not among the fields: it shows in an entry of
    // its own, and is kept.
    Rights keep(nullptr, &form);
    ModalDriver driver;
    driver.Expect(DialogId(Rights::IDD), [](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(Rights::IDC_ENABLE));
        EXPECT_EQ(d.Text(Rights::IDC_FIELD), L"gone");
        EXPECT_EQ(d.Text(Rights::IDC_GRID), L"");
        d.Click(IDOK);
    });
    ASSERT_EQ(keep.DoModal(), IDOK);
    // OK without a new choice must keep the stored name, even though it matches no field of the
    // table. Otherwise a mere look at the dialog would move the rights to another field.
    EXPECT_EQ(keep.Page().GetRowTitleField(), L"gone");
    // The stored right had ids and no captions. The dialog worked out 修改 from "Update".
    EXPECT_EQ(keep.Page().m_vecRowRights[0].m_strOperationCaptions, L"修改");

    // The first dialog worked on a copy, so the form still has its right on the missing field and
    // this opening starts from the same state.
    Rights off(nullptr, &form);
    driver.Expect(DialogId(Rights::IDD), [](DialogDriver& d) {
        d.Click(Rights::IDC_ENABLE);
        EXPECT_FALSE(d.IsEnabled(Rights::IDC_ADD));
        d.Click(IDOK);
    });
    // No box is announced because none may come: with row-level rights switched off, OK has
    // nothing to check and no right to ask for.
    MessageBoxHook boxes;
    ASSERT_EQ(off.DoModal(), IDOK);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(off.Page().m_vecRowRights.empty());
    EXPECT_EQ(off.Page().GetRowTitleField(), L"");
    EXPECT_EQ(table.m_PcList->m_vecRowRights.size(), 1u) << "the caller takes the copy back";
}

// A stored field the table does not hold shows in an entry of its own:
// that entry chosen again after another gives the stored field back; a
// field of the table chosen gives that field.
TEST(RowRights, TheEntryThatShowedTheStoredFieldChosenBackGivesItBack)
{
    CDevicesForm form;
    CTable& table = form.m_MainTable;
    WithOneRightOnAFieldGone(table);
    // The first case returns to the stored name, which is not among the fields; the other two
    // choose real fields, where the display name must turn into the nick name.
    struct Case {
        const wchar_t* chosenBack;
        const wchar_t* expected;
    } const cases[] = {{L"gone", L"gone"}, {L"状态", L"status"}, {L"单号", L"no"}};
    for (const Case& c : cases) {
        // A new dialog for each case. The form is not changed by the previous one, so each starts
        // with "gone" as the stored field.
        Rights rights(nullptr, &form);
        ModalDriver driver;
        driver.Expect(DialogId(Rights::IDD), [&](DialogDriver& d) {
            // Moves away from the stored field first, so that the next choice is a real return.
            // For 状态 the second choice picks the same entry again, which must give the same field.
            d.SelectText(Rights::IDC_FIELD, L"状态");
            d.SelectText(Rights::IDC_FIELD, c.chosenBack);
            d.Click(IDOK);
        });
        ASSERT_EQ(rights.DoModal(), IDOK);
        EXPECT_EQ(rights.Page().GetRowTitleField(), CString(c.expected)) << c.chosenBack;
    }
}

// What the dialog shows when it is confirmed with the rights off must equal what it shows when
// opened again on the result; otherwise the user would see one thing and save another.
TEST(RowRights, SwitchedOffTheyShowWhatOkSavesAndSwitchedOnAgainAsTheyWere)
{
    CDevicesForm form;
    CTable& table = form.m_MainTable;
    table.m_Meta.m_vecFields = {Field(L"no", L"单号"), Field(L"status", L"状态")};
    RowOperationRight right;
    right.m_strValue = L"1";
    right.m_strOperations = L"Update";
    table.m_PcList->m_vecRowRights = {right, right};
    table.m_PcList->SetRowTitleField(L"status");
    // Finds a control by name in what the dialog shows. A control that is missing gives the text
    // "not shown", so a hidden grid still compares as a value. "2000" is read here for the field
    // and "9179" for the grid.
    const auto shown = [](DialogDriver& d, const char* name) {
        for (const platform::testing::ShownControl& control : platform::testing::WhatTheDialogShows(d.Dialog())) {
            if (control.name == name)
                return control.value;
        }
        return std::wstring(L"not shown");
    };

    Rights off(nullptr, &form);
    ModalDriver driver;
    std::wstring fieldAtOk;
    std::wstring gridAtOk;
    driver.Expect(DialogId(Rights::IDD), [&](DialogDriver& d) {
        // The rows with the rights still on, kept so that switching off can be seen to change the
        // grid and switching on again to restore it exactly.
        const std::wstring rows = shown(d, "9179");
        // Switched off, the field box falls back to the first field of the table, 单号, although
        // "status" is stored.
        d.Click(Rights::IDC_ENABLE);
        EXPECT_EQ(d.Text(Rights::IDC_FIELD), L"单号");
        EXPECT_NE(shown(d, "9179"), rows);
        // Switched on again: the rights and their field as they were.
        d.Click(Rights::IDC_ENABLE);
        EXPECT_EQ(d.Text(Rights::IDC_FIELD), L"状态");
        EXPECT_EQ(shown(d, "9179"), rows);
        // The third click leaves the rights off for good. The two values are read after it and
        // before OK, as the dialog cannot be read once it has closed.
        d.Click(Rights::IDC_ENABLE);
        fieldAtOk = shown(d, "2000");
        gridAtOk = shown(d, "9179");
        d.Click(IDOK);
    });
    ASSERT_EQ(off.DoModal(), IDOK);
    EXPECT_TRUE(off.Page().m_vecRowRights.empty());

    // Opens on the form the first dialog edited. `off` is still in scope here, so that form can
    // still be used.
    Rights reopened(nullptr, off.GetEditedForm());
    driver.Expect(DialogId(Rights::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(shown(d, "2000"), fieldAtOk);
        EXPECT_EQ(shown(d, "9179"), gridAtOk);
        d.Click(IDCANCEL);
    });
    reopened.DoModal();
}

// Switched off in one opening and on again in a later one, the caller
// having taken the first back: the rights and their field come back as they
// stood when switched off, a right edited before included, and OK keeps
// them.
TEST(RowRights, SwitchedOffThenOnInALaterOpeningGiveBackWhatTheyHeld)
{
    CDevicesForm form;
    CTable& table = form.m_MainTable;
    table.m_Meta.m_vecFields = {Field(L"no", L"单号"), Field(L"status", L"状态")};
    table.m_PcList->m_EditOperator.m_bEnabled = true;
    RowOperationRight right;
    right.m_strValue = L"1";
    right.m_strOperations = L"Update";
    table.m_PcList->m_vecRowRights = {right, right};
    // An edit of the run before the switch.
    table.m_PcList->m_vecRowRights[1].m_strValue = L"2";
    table.m_PcList->SetRowTitleField(L"status");
    // A copy made before any dialog opens, as the form's own rights go away in the first round and
    // come back in the second.
    const std::vector<RowOperationRight> held = table.m_PcList->m_vecRowRights;
    ModalDriver driver;
    MessageBoxHook boxes;
    // The first round switches the rights off and the second switches them on again, each in a
    // dialog object of its own.
    for (const bool on : {false, true}) {
        Rights dialog(nullptr, &form);
        driver.Expect(DialogId(Rights::IDD), [&](DialogDriver& d) {
            // The box follows the rights in the form: ticked in the first round, when there are
            // two, and clear in the second, when the form came back without them. One click
            // therefore does the right thing both times.
            EXPECT_EQ(d.IsChecked(Rights::IDC_ENABLE), !on);
            d.Click(Rights::IDC_ENABLE);
            if (on)
                EXPECT_EQ(d.Text(Rights::IDC_FIELD), L"状态");
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // The caller's part of the work. The dialog object ends with its round, so the second
        // opening starts from what this copy brought into the form; without it the second round
        // would find the box still ticked.
        form.Copy(*dialog.GetEditedForm());
    }
    EXPECT_EQ(boxes.Count(), 0);
    const CPageList& page = *form.m_MainTable.m_PcList;
    EXPECT_EQ(page.GetRowTitleField(), L"status");
    ASSERT_EQ(page.m_vecRowRights.size(), held.size());
    for (size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(page.m_vecRowRights[i].m_strValue, held[i].m_strValue) << i;
        EXPECT_EQ(page.m_vecRowRights[i].m_strOperations, held[i].m_strOperations) << i;
    }
}

// Switched off, then an operator deleted (or a standard one switched off),
// then switched on in a later opening: the rights come back without the
// operations the list no longer offers, a right left with none goes, and OK
// takes them as they come back; none left, nothing comes back.
TEST(RowRights, SwitchedOnAgainTheyLeaveOutOperationsGoneMeanwhile)
{
    // Makes a right from a field value and its comma-separated operations; captions are left
    // empty.
    const auto right = [](const wchar_t* value, const wchar_t* operations) {
        RowOperationRight made;
        made.m_strValue = value;
        made.m_strOperations = operations;
        return made;
    };
    // `meanwhile` changes the list between the two openings, and `back` holds the rights expected
    // after the second, in their old order.
    const struct {
        const char* name;
        std::function<void(CPageList&)> meanwhile;
        std::vector<std::pair<CString, CString>> back; // value, operations
    } cases[] = {
        {"审核 deleted", [](CPageList& list) { list.m_vecCustomOperators.clear(); }, {{L"1", L"Update"}}},
        {"修改 switched off",
         [](CPageList& list) { list.m_EditOperator.m_bEnabled = false; },
         {{L"1", L"user_operator_1"}, {L"2", L"user_operator_1"}}},
        {"both gone",
         [](CPageList& list) {
             // Delete is switched on so that the list still has a row operation. Neither right
             // names it, so they must not come back merely because some operation is on offer.
             list.m_vecCustomOperators.clear();
             list.m_EditOperator.m_bEnabled = false;
             list.m_DeleteOperator.m_bEnabled = true;
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDevicesForm form;
        CTable& table = form.m_MainTable;
        table.m_Meta.m_vecFields = {Field(L"no", L"单号"), Field(L"status", L"状态")};
        CPageList& list = *table.m_PcList;
        list.m_EditOperator.m_bEnabled = true;
        list.m_vecCustomOperators = {Custom(L"审核", L"user_operator_1")};
        // With 审核 deleted, the first right shrinks to "Update" and the second has nothing left and
        // goes. With 修改 switched off, the first shrinks to "user_operator_1" and the second stays
        // whole. With both gone, neither comes back.
        list.m_vecRowRights = {right(L"1", L"Update,user_operator_1"), right(L"2", L"user_operator_1")};
        list.SetRowTitleField(L"status");
        ModalDriver driver;
        MessageBoxHook boxes;
        // First round off, second round on; the list is changed in between.
        for (const bool on : {false, true}) {
            Rights dialog(nullptr, &form);
            driver.Expect(DialogId(Rights::IDD), [&](DialogDriver& d) {
                d.Click(Rights::IDC_ENABLE);
                // After the refusal the dialog is still open with its box ticked, so the box is
                // cleared again to let the OK that follows go through.
                if (on && c.back.empty()) {
                    // Nothing to give back: OK asks for a right, as for a
                    // list that had none.
                    boxes.Expect(L"启用了行级权限，行操作权限定义不能为空！", IDOK);
                    d.Click(IDOK);
                    d.Click(Rights::IDC_ENABLE);
                }
                d.Click(IDOK);
            });
            ASSERT_EQ(dialog.DoModal(), IDOK);
            form.Copy(*dialog.GetEditedForm());
            // Applied after the edited form was copied back, since the copy would otherwise
            // overwrite the change. It touches the form as a user would by working on the
            // operations page between the two openings.
            if (!on)
                c.meanwhile(*form.m_MainTable.m_PcList);
        }
        // One box is the refusal expected when nothing comes back. In the other cases OK must
        // accept the reduced rights without a word about the operations that went.
        EXPECT_EQ(boxes.Count(), c.back.empty() ? 1 : 0);
        const CPageList& page = *form.m_MainTable.m_PcList;
        ASSERT_EQ(page.m_vecRowRights.size(), c.back.size());
        for (size_t i = 0; i < c.back.size(); ++i) {
            EXPECT_EQ(page.m_vecRowRights[i].m_strValue, c.back[i].first) << i;
            EXPECT_EQ(page.m_vecRowRights[i].m_strOperations, c.back[i].second) << i;
        }
    }
}

// Row-level rights switched on with no right defined can be neither stored
// nor shown again: OK says so and stays, on a page that had none and on one
// whose last right was removed; switched off, OK goes through.
TEST(RowRights, SwitchedOnWithoutARightOkStays)
{
    // Two ways to the same state: the box ticked on a page that never had a right, and the only
    // right removed while the box stays ticked.
    const struct {
        const char* name;
        bool withRight;
    } cases[] = {{"page without rights, box ticked", false}, {"last right removed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDevicesForm form;
        CTable& table = form.m_MainTable;
        table.m_Meta.m_vecFields = {Field(L"no", L"单号")};
        table.m_PcList->m_EditOperator.m_bEnabled = true;
        if (c.withRight) {
            RowOperationRight right;
            right.m_strValue = L"1";
            right.m_strOperations = L"Update";
            table.m_PcList->m_vecRowRights = {right};
            table.m_PcList->SetRowTitleField(L"no");
        }
        Rights dialog(nullptr, &form);
        ModalDriver driver;
        MessageBoxHook boxes;
        driver.Expect(DialogId(Rights::IDD), [&](DialogDriver& d) {
            if (c.withRight) {
                // The row has to be chosen first, as the remove button works on the chosen row.
                // Removing asks a question, which is announced before the click that raises it.
                ClickGridCell(d, Rights::IDC_GRID, 1, 0);
                boxes.Expect(L"确定要执行删除操作吗？", IDYES);
                d.Click(Rights::IDC_REMOVE);
            } else {
                d.Click(Rights::IDC_ENABLE);
            }
            boxes.Expect(L"启用了行级权限，行操作权限定义不能为空！", IDOK);
            d.Click(IDOK);
            EXPECT_TRUE(d.IsChecked(Rights::IDC_ENABLE)) << "the dialog stays";
            // Clearing the box is the way out after the refusal: the second OK meets no rule and
            // closes the dialog.
            d.Click(Rights::IDC_ENABLE);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(dialog.Page().m_vecRowRights.empty());
        EXPECT_EQ(dialog.Page().GetRowTitleField(), CString());
    }
}

// After a right is deleted, a click on the row that took its place (the
// same cell) chooses it: "-" is enabled again and deletes it.
TEST(RowRights, TheRowThatTookADeletedOnesPlaceCanBeDeleted)
{
    CDevicesForm form;
    CTable& table = form.m_MainTable;
    table.m_Meta.m_vecFields = {Field(L"no", L"单号")};
    table.m_PcList->m_EditOperator.m_bEnabled = true;
    RowOperationRight right;
    right.m_strOperations = L"Update";
    // One object is filled again for each value; push_back stores a copy, so the list holds three
    // separate rights with the values 1, 2 and 3.
    for (const wchar_t* value : {L"1", L"2", L"3"}) {
        right.m_strValue = value;
        table.m_PcList->m_vecRowRights.push_back(right);
    }
    table.m_PcList->SetRowTitleField(L"no");
    Rights dialog(nullptr, &form);
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(DialogId(Rights::IDD), [&](DialogDriver& d) {
        // Both rounds click the same cell. The first deletes the right with value 1, the one with
        // value 2 moves up into row 1 and is deleted by the second, and the one with value 3
        // remains.
        for (int round = 0; round < 2; ++round) {
            ClickGridCell(d, Rights::IDC_GRID, 1, 0);
            EXPECT_TRUE(d.IsEnabled(Rights::IDC_REMOVE)) << round;
            boxes.Expect(L"确定要执行删除操作吗？", IDYES);
            d.Click(Rights::IDC_REMOVE);
            // After a delete no row is chosen any more, so the next click on the same cell must
            // count as a new choice and not as a click on the cell already current.
            EXPECT_FALSE(d.IsEnabled(Rights::IDC_REMOVE)) << round;
        }
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.Page().m_vecRowRights.size(), 1u);
    EXPECT_EQ(dialog.Page().m_vecRowRights.front().m_strValue, CString(L"3"));
}

// Runs the dialog on a detail table and then compares what a detail list and a master list offer
// from the same page.
TEST(RowRights, ADetailTablesRightsOfferAllItsCustomOperators)
{
    CDevicesForm form;
    // Two detail tables with the second one current. The first has no fields, so a dialog that
    // read the wrong table could not show 数量.
    form.m_vecDetailTables.resize(2);
    form.m_nCurrentIndex = 1;
    CTableDetail& detail = form.m_vecDetailTables[1];
    detail.m_Meta.m_vecFields = {Field(L"qty", L"数量")};
    // Position 1 is the global kind, which a master list's row rights do not offer. Here it must
    // be accepted, and the stored right already names it.
    detail.m_PcList->m_vecCustomOperators = {Custom(L"拆分", L"user_operator_2", 1)};
    RowOperationRight right;
    right.m_strValue = L"0";
    right.m_strOperations = L"user_operator_2";
    detail.m_PcList->m_vecRowRights = {right};
    detail.m_PcList->SetRowTitleField(L"qty");

    Rights dialog(nullptr, &form);
    // Has to be set before DoModal: it makes the dialog work on the current detail table and not
    // on the main table.
    dialog.SetMasterTable(false);
    ModalDriver driver;
    driver.Expect(DialogId(Rights::IDD), [](DialogDriver& d) {
        EXPECT_EQ(d.Text(Rights::IDC_FIELD), L"数量");
        // Opens the picker on the existing right, where the handler below confirms it without a
        // change.
        PressGridButton(d, Rights::IDC_GRID, 1, 2);
        // The right row can be removed after the question, captioned with
        // the product name.
        ClickGridCell(d, Rights::IDC_GRID, 1, 0);
        d.Click(Rights::IDC_REMOVE);
        // With no right left the rights are switched off before OK.
        d.Click(Rights::IDC_ENABLE);
        d.Click(IDOK);
    });
    // Set up after the handler of the rights dialog but before DoModal, which is early enough,
    // because the picker does not open until that handler presses the grid button.
    driver.Expect(DialogId(CDlgModuleSourceListRightOperater::IDD), [](DialogDriver& d) { d.Click(IDOK); });
    MessageBoxHook boxes;
    // The one box of this run. The rights are switched off before OK, so the demand for at least
    // one right does not follow.
    boxes.Expect(L"确定要执行删除操作吗？", IDYES);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Last().caption, L"Quorvane");
    EXPECT_TRUE(dialog.Page().m_vecRowRights.empty());

    // The second argument tells whether the list is the master list. For the detail list just its
    // custom operator comes back, without the standard operations; for the master list the same
    // page gives the two standard ones and leaves the custom one out.
    const std::vector<OfferedOperation> offered = OfferedOperations(*detail.m_PcList, false);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].id, L"user_operator_2");
    EXPECT_EQ(OfferedOperations(*detail.m_PcList, true).size(), 2u) << "update and delete, not the global one";
}
