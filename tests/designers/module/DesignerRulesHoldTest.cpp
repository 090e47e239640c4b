// The module designer as the host runs it: a rule it enforces holds on every
// path that can make the change it refuses (workflow mode included) and reads
// only the rights in effect; what a page shows as a consequence is saved;
// the detail tables' list items go by their index; stored values no combo
// lists keep an entry of their own; objects an edit rewrites keep their ids;
// a refused detail title leaves the close box asking as Cancel does.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "designers/module/DetailTableEdits.h"
#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleDetail.h"
#include "designers/module/DlgModuleDetailData.h"
#include "designers/module/DlgModuleFuncRange.h"
#include "designers/module/DlgModuleOther.h"
#include "designers/module/DlgModulePageMobi.h"
#include "designers/module/DlgModulePagePCListBase.h"
#include "designers/module/DlgModuleSourceListCfg.h"
#include "designers/module/OperatorRules.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "tests/designers/TestFiles.h"
#include "tests/designers/module/DesignerHost.h"
#include "tests/designers/module/DesignerSaves.h"
#include "tests/designers/module/ModuleHost.h"

using namespace DevicesForm;
using module_testing::DesignerHost;
using module_testing::ExampleWith;
using platform::testing::ClickNavigationItem;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;

namespace {

using List = CDlgModuleSourceListCfg;
using Other = CDlgModuleOther;

const wchar_t* const kUsedByRight =
    L"该操作已经配置了行操作权限，不能删除，若要删除需先取消行操作权限中选择的该操作符！";

// The other-settings dialog's boxes.
constexpr int kWorkflowBox = 2009;
constexpr int kForbidInsert = 2206;
constexpr int kForbidUpdate = 2013;
constexpr int kForbidDelete = 2015;

// The designer run on `text`: `steps` (with the run's driver), then OK. The
// host, with what it was given to save.
DesignerHost RunDesigner(const std::string& text, const std::function<void(ModalDriver&, DialogDriver&)>& steps,
                         bool ok = true)
{
    DesignerHost host;
    host.metadata = module_testing::MetadataText("t", {{"order_no", "订单号"}, {"id", "客户号"}, {"name", "客户"}});
    ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
        steps(driver, d);
        if (ok)
            d.Click(IDC_MODULE_OK);
    });
    host.Run(L"模块", text);
    return host;
}

// "其他设置" opened, `act` played in it.
void OtherSettings(ModalDriver& driver, DialogDriver& d, const std::function<void(DialogDriver&)>& act)
{
    driver.Expect(DialogId(Other::IDD), [&](DialogDriver& other) { act(other); });
    d.Click(IDC_MODULE_OTHER_SETTINGS);
}

void Tick(ModalDriver& driver, DialogDriver& d, int box)
{
    OtherSettings(driver, d, [box](DialogDriver& other) {
        other.Click(box);
        other.Click(IDOK);
    });
}

// The list panel of the operations page.
DialogDriver ListPanel(DialogDriver& d)
{
    ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnAction");
    return d.Page(List::IDD);
}

// A workflow that saves: its definition and button caption.
void DefineWorkflow()
{
    CTable& main = GetDevicesForm()->m_MainTable;
    main.m_WorkflowName.Text = L"qvwr_order_approval";
    main.m_strWorkflowCaption = L"提交审批";
}

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// In workflow mode the row rights stay the list's, to hold again when the
// workflow goes off: taking an operation one names is refused there as
// outside it, whichever path takes it, with or without 应用 in between.
TEST(DesignerRules, AnOperationARowRightNamesIsKeptInWorkflowModeOnEveryPath)
{
    const struct {
        const char* path;
        std::function<void(ModalDriver&, DialogDriver&)> take;
    } paths[] = {
        {"forbid delete",
         [](ModalDriver& driver, DialogDriver& d) {
             OtherSettings(driver, d, [](DialogDriver& other) {
                 other.Click(kForbidDelete);
                 other.Click(IDOK);
                 other.Click(IDCANCEL);
             });
         }},
        {"forbid update",
         [](ModalDriver& driver, DialogDriver& d) {
             OtherSettings(driver, d, [](DialogDriver& other) {
                 other.Click(kForbidUpdate);
                 other.Click(IDOK);
                 other.Click(IDCANCEL);
             });
         }},
        {"delete box cleared", [](ModalDriver&, DialogDriver& d) { ListPanel(d).Click(List::IDC_DELETE); }},
    };
    for (const auto& path : paths) {
        for (const bool apply : {false, true}) {
            SCOPED_TRACE(std::string(path.path) + (apply ? ", applied" : ""));
            MessageBoxHook boxes;
            boxes.Expect(kUsedByRight, IDOK);
            const DesignerHost host =
                RunDesigner(ExampleWith("qvm_orders.xml"), [&](ModalDriver& driver, DialogDriver& d) {
                    Tick(driver, d, kWorkflowBox);
                    if (apply) {
                        DefineWorkflow();
                        d.Click(IDC_MODULE_APPLY);
                    }
                    path.take(driver, d);
                    Tick(driver, d, kWorkflowBox);
                });
            EXPECT_EQ(boxes.Count(), 1);
            const std::string& saved = host.savedText;
            EXPECT_TRUE(Holds(saved, "<ov:Item Value=\"0\">Update,Delete</ov:Item>")) << saved;
            EXPECT_TRUE(Holds(saved, "<ov:DeleteOperator")) << saved;
            EXPECT_TRUE(Holds(saved, "<ov:UpdateOperator")) << saved;
            EXPECT_FALSE(Holds(saved, "DisablePage=\"Delete") || Holds(saved, "DisablePage=\"Update")) << saved;
        }
    }
}

// Rights the list keeps for a kind that holds none (its operations switched
// off) refuse nothing: the update page is forbidden, and the save holds no
// right naming it.
TEST(DesignerRules, RightsOfAListWithoutOperationsRefuseNothing)
{
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applied" : "in one go");
        MessageBoxHook boxes;
        const DesignerHost host = RunDesigner(ExampleWith("qvm_orders.xml"), [&](ModalDriver& driver, DialogDriver& d) {
            ListPanel(d).Click(List::IDC_ENABLE);
            if (apply)
                d.Click(IDC_MODULE_APPLY);
            Tick(driver, d, kForbidUpdate);
        });
        EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.ToUtf8();
        EXPECT_TRUE(Holds(host.savedText, "DisablePage=\"Update")) << host.savedText;
        EXPECT_FALSE(Holds(host.savedText, "Update,Delete")) << host.savedText;
    }
}

// What the rules read: the rights in effect, those by field value on a list
// offering operations.
TEST(DesignerRules, OnlyRightsInEffectNameAnOperation)
{
    const struct {
        int rightKind;
        int operationsKind;
        bool names;
    } cases[] = {
        {RowRightsByFieldValue, ListRegularOperations, true},
        {RowRightsByFieldValue, ListWorkflowOperations, true},
        {RowRightsByFieldValue, ListNoOperations, false},
        {2, ListRegularOperations, false},
        {0, ListCustomOperations, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rightKind << " " << c.operationsKind);
        CPageList page;
        page.m_nRowRightKind = c.rightKind;
        page.m_nOperatorsKind = c.operationsKind;
        CustomUrlSetting custom;
        custom.m_strId = L"甲";
        page.m_vecCustomOperators = {custom};
        RowOperationRight right;
        right.m_strValue = L"1";
        right.m_strOperations = L"甲";
        page.m_vecRowRights = {right};
        EXPECT_EQ(RowRightsName(page, L"甲"), c.names);
        EXPECT_EQ(CheckOperatorRemoval(page.m_vecCustomOperators, {0}, true, &page).IsEmpty(), !c.names);
    }
}

// Forbidding the delete page, or switching the list's operations off,
// takes the mobile list's delete button: its page shows it cleared and
// disabled, and so it is saved; allowed again in a later opening, it is as
// read.
TEST(DesignerRules, TheMobileDeleteButtonAPageShowsClearedIsSavedCleared)
{
    const std::string text = ExampleWith(
        "qvm_customers.xml", {{"<ov:MobileStatListData>", "<ov:MobileStatListData ShowDeleteButton=\"true\">"}});
    const struct {
        const char* path;
        std::function<void(ModalDriver&, DialogDriver&)> take;
    } paths[] = {
        {"delete forbidden", [](ModalDriver& driver, DialogDriver& d) { Tick(driver, d, kForbidDelete); }},
        {"operations off", [](ModalDriver&, DialogDriver& d) { ListPanel(d).Click(List::IDC_ENABLE); }},
    };
    for (const auto& path : paths) {
        for (const bool apply : {false, true}) {
            SCOPED_TRACE(std::string(path.path) + (apply ? ", applied" : ""));
            MessageBoxHook boxes;
            bool enabled = true;
            bool checked = true;
            const DesignerHost host = RunDesigner(text, [&](ModalDriver& driver, DialogDriver& d) {
                path.take(driver, d);
                ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnMobiPage");
                DialogDriver mobile = d.Page(IDD_MODULE_PAGE_MOBILE_LIST.value);
                enabled = mobile.IsEnabled(IDC_MOBILE_LIST_ALLOW_DELETE);
                checked = mobile.IsChecked(IDC_MOBILE_LIST_ALLOW_DELETE);
                if (apply)
                    d.Click(IDC_MODULE_APPLY);
            });
            EXPECT_FALSE(enabled);
            EXPECT_FALSE(checked);
            EXPECT_TRUE(Holds(host.savedText, "ShowDeleteButton=\"false\"")) << host.savedText;
        }
    }
    MessageBoxHook boxes;
    const DesignerHost setBack = RunDesigner(text, [](ModalDriver& driver, DialogDriver& d) {
        Tick(driver, d, kForbidDelete);
        Tick(driver, d, kForbidDelete);
    });
    EXPECT_TRUE(Holds(setBack.savedText, "ShowDeleteButton=\"true\"")) << setBack.savedText;
}

// A detail-list item read beyond the detail tables stays through a save
// until a table added takes its index: that table's item, named by the
// index, replaces it.
TEST(DesignerRules, ADetailTableAddedTakesTheItemAtItsIndex)
{
    module_testing::ModuleHost host;
    const std::string text = designer_testing::ModuleFixture("form-master-detail.xml");
    CDevicesForm untouchedForm;
    const std::string untouched = module_testing::OpenedAndSaved(host, untouchedForm, text, nullptr);
    EXPECT_TRUE(Holds(untouched, "NoDataCaption=\"第三张\"")) << untouched;
    CDevicesForm form;
    const std::string saved = module_testing::OpenedAndSaved(host, form, text, [](CDevicesForm& f) {
        const int index = AppendDetailTable(f, L"附加");
        f.m_vecDetailTables[static_cast<size_t>(index)].m_PcList->SetNoDataCaption(L"附加空");
    });
    EXPECT_FALSE(Holds(saved, "第三张")) << saved;
    EXPECT_FALSE(Holds(saved, "CDetailList3")) << saved;
    const size_t third = saved.find("<ov:Item Style=\"CDetailList2\"");
    ASSERT_NE(third, std::string::npos) << saved;
    EXPECT_NE(saved.find("NoDataCaption=\"附加空\"", third), std::string::npos) << saved;
}

namespace {

using ListPage = CDlgModulePagePCListBase;

int ListPageControl(int id)
{
    return PageControlId(ListPage::IDD, id);
}

} // namespace

// A query mode the combo does not list shows in an entry of its own; another
// mode chosen, that entry chosen back gives back the mode read, with or
// without 应用 in between.
TEST(DesignerRules, AStoredQueryModeKeepsAnEntryOfItsOwnAndIsChosenBack)
{
    const std::string text = ExampleWith(
        "qvm_customers.xml", {{"<ov:NormalStatListData NoDataCaption=\"没有数据\"/>",
                               "<ov:NormalStatListData NoDataCaption=\"没有数据\" SearchCheckBox=\"CheckBoxLike\"/>"}});
    MessageBoxHook boxes;
    const DesignerHost untouched = RunDesigner(text, [](ModalDriver&, DialogDriver&) {});
    ASSERT_TRUE(Holds(untouched.savedText, "SearchCheckBox=\"CheckBoxLike\"")) << untouched.savedText;
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applied between" : "in one go");
        CString shown;
        std::string applied;
        const DesignerHost host = RunDesigner(text, [&](ModalDriver&, DialogDriver& d) {
            ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnPcPage");
            shown = d.Text(ListPageControl(ListPage::IDC_QUERY_MODE));
            d.SelectText(ListPageControl(ListPage::IDC_QUERY_MODE), L"精确查询");
            if (apply) {
                d.Click(IDC_MODULE_APPLY);
                applied = GetDevicesForm()->m_MainTable.m_PcList->m_nSearchCheckBox == 1 ? "exactly" : "other";
                ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnSource");
                ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnPcPage");
            }
            d.SelectText(ListPageControl(ListPage::IDC_QUERY_MODE), L"CheckBoxLike");
        });
        EXPECT_EQ(shown, CString(L"CheckBoxLike"));
        if (apply)
            EXPECT_EQ(applied, "exactly");
        EXPECT_EQ(host.savedText, untouched.savedText);
    }
}

// Objects an edit rewrites are updated in the objects read: the scripts of
// the pages, the list's row-operator style and its right keep the ids open
// content names them by, on an untouched save and after an unrelated edit.
TEST(DesignerRules, ObjectsASaveRewritesKeepTheirIds)
{
    std::string text = ExampleWith(
        "qvm_orders.xml",
        {{"<ov:Item Style=\"List\"/>",
          "<ov:Item Style=\"List\"><ov:PageData><ov:NormalStatListData><ov:RowOperatorStyle id=\"style1\" "
          "Style=\"Tile\"/></ov:NormalStatListData></ov:PageData><ov:Script id=\"script1\" "
          "Type=\"Javascript\">list.js</ov:Script></ov:Item>"},
         {"<ov:Item Style=\"Insert\"/>",
          "<ov:Item Style=\"Insert\"><ov:Script id=\"script2\" Type=\"Javascript\">insert.js</ov:Script></ov:Item>"},
         {"</ov:PageMaker>",
          "</ov:PageMaker><ov:Log LogRegName=\"l\"><n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#style1\"/>"
          "<ov:Other href=\"#script1\"/><ov:Other href=\"#script2\"/><ov:Other href=\"#right1\"/></n:Note>"
          "</ov:Log>"}});
    const size_t field = text.find("<ov:FieldOperateRight FieldName=\"paid\">");
    const size_t right = text.rfind("<ov:Right>", field);
    ASSERT_NE(right, std::string::npos);
    text.replace(right, std::string("<ov:Right>").size(), "<ov:Right id=\"right1\">");
    const struct {
        const char* edit;
        std::function<void(ModalDriver&, DialogDriver&)> play;
    } edits[] = {
        {"none", [](ModalDriver&, DialogDriver&) {}},
        {"insert page forbidden", [](ModalDriver& driver, DialogDriver& d) { Tick(driver, d, kForbidInsert); }},
        {"list text typed",
         [](ModalDriver&, DialogDriver& d) {
             ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnPcPage");
             d.SetText(ListPageControl(ListPage::IDC_NO_DATA), L"暂无订单");
         }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.edit);
        MessageBoxHook boxes;
        const std::string saved = RunDesigner(text, edit.play).savedText;
        ASSERT_FALSE(saved.empty());
        for (const char* id : {"style1", "script1", "script2", "right1"}) {
            const std::string written = std::string(" id=\"") + id + "\"";
            const size_t at = saved.find(written);
            EXPECT_NE(at, std::string::npos) << id << "\n" << saved;
            EXPECT_EQ(saved.find(written, at + 1), std::string::npos) << id << "\n" << saved;
            EXPECT_TRUE(Holds(saved, std::string("href=\"#") + id + "\"")) << id << "\n" << saved;
        }
        // Each object written once, where it was read.
        EXPECT_EQ(saved.find("list.js"), saved.rfind("list.js")) << saved;
        EXPECT_EQ(saved.find("<ov:FieldOperateRight"), saved.rfind("<ov:FieldOperateRight")) << saved;
    }
}

// The list's operations switched on again bring its rights back into
// effect: an operator that went while they were off (its page forbidden)
// leaves them, so that no saved right names an operation the list lacks.
TEST(DesignerRules, RightsBackInEffectLeaveTheOperatorsThatWentMeanwhile)
{
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applied between" : "in one go");
        MessageBoxHook boxes;
        const DesignerHost host = RunDesigner(ExampleWith("qvm_orders.xml"), [&](ModalDriver& driver, DialogDriver& d) {
            ListPanel(d).Click(List::IDC_ENABLE);
            Tick(driver, d, kForbidUpdate);
            if (apply)
                d.Click(IDC_MODULE_APPLY);
            ListPanel(d).Click(List::IDC_ENABLE);
        });
        EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.ToUtf8();
        const std::string& saved = host.savedText;
        EXPECT_TRUE(Holds(saved, "DisablePage=\"Update")) << saved;
        EXPECT_TRUE(Holds(saved, "<ov:Item Value=\"0\">Delete</ov:Item>")) << saved;
    }
}
