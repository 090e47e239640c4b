// The form model changed on the main dialog with the settings kept: what the
// new kind takes over from the old one, what the pages then show and the
// save writes, a kind set back, and the three answers to the question.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "designers/module/DlgModule.h"
#include "designers/module/DlgModuleOther.h"
#include "designers/module/DlgModulePagePCListBase.h"
#include "designers/module/DlgModuleSourceDetailStandard.h"
#include "designers/module/DlgModuleSourceListCfg.h"
#include "designers/module/FormKindChange.h"
#include "designers/module/ModuleDialogRules.h"
#include "designers/module/ResetRecords.h"
#include "frame/SingleInstances.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/module/DesignerHost.h"
#include "tests/designers/module/DesignerSaves.h"

using module_testing::DesignerHost;
using module_testing::ExampleWith;
using platform::testing::ClickNavigationItem;
using platform::testing::ClickTab;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;
using platform::testing::PageControlId;

namespace {

const wchar_t* const kKeepSettings = L"是否保留之前跨设备表单设置的所有内容？";

// The orders (master-detail) whose list shows its operation column on the
// right and no multi-delete; the customers (single table) likewise.
const std::pair<std::string, std::string> kOrdersColumnRight{
    "<ov:Item Style=\"List\"/>",
    "<ov:Item Style=\"List\"><ov:PageData><ov:NormalStatListData OperatorPosition=\"Right\" "
    "ShowMultiDelete=\"false\"/></ov:PageData></ov:Item>"};
const std::pair<std::string, std::string> kCustomersColumnRight{
    "<ov:NormalStatListData NoDataCaption=\"没有数据\"/>",
    "<ov:NormalStatListData NoDataCaption=\"没有数据\" OperatorPosition=\"Right\" ShowMultiDelete=\"false\"/>"};

// The designer run on `text`: `steps`, then OK; each of the `changes` of
// model is answered `answer`. The text the host was given ("" when none).
std::string SavedAfter(const std::string& text, const std::function<void(DialogDriver&)>& steps, int changes = 0,
                       int answer = IDYES)
{
    MessageBoxHook boxes;
    for (int change = 0; change < changes; ++change)
        boxes.Expect(kKeepSettings, answer);
    return module_testing::SavedByDesigner(text, steps);
}

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The first element `name` of the text, or "".
std::string Element(const std::string& text, const std::string& name)
{
    const size_t start = text.find("<" + name + ">");
    const size_t end = text.find("</" + name + ">", start);
    return start == std::string::npos || end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The model combo set to each model in turn.
std::function<void(DialogDriver&)> Models(std::vector<const wchar_t*> models)
{
    return [models](DialogDriver& d) {
        for (const wchar_t* model : models)
            d.SelectText(IDC_MODULE_MODEL, model);
    };
}

// What a change of kind sets, as one text.
std::string KindValues(const DevicesForm::CDevicesForm& form)
{
    const DevicesForm::CTable& main = form.m_MainTable;
    const DevicesForm::CPageList& list = *main.m_PcList;
    std::string text = std::to_string(form.m_nFormKind) + " dialog " + std::to_string(list.m_bIsDialog) + " title " +
                       main.GetTitle().ToUtf8() + " column " + std::to_string(list.m_nOperatorPosition) + "/" +
                       std::to_string(list.m_bMultiDelete) + " plain " +
                       std::to_string(list.m_nDetailOperatorPosition) + "/" + std::to_string(list.m_bSingleDelete);
    text += " kinds " + std::to_string(list.m_nOperatorsKind) + "/" +
            std::to_string(main.m_PcDetail->m_nOperatorsKind) + " key " + std::to_string(main.m_bAutoUpdateKey) +
            " tabs " + std::to_string(main.m_PcInsert->m_bEditDetails) + "/" +
            std::to_string(main.m_PcUpdate->m_bEditDetails);
    return text;
}

// A kind changed twice is the change from the kind read to the last one:
// whatever the kind on the way, the form holds what the direct change
// gives it (the kind read chosen again: the form as read). The main-table-
// only box is a change of kind of its own, which a model chosen on the way
// and back does not take back.
TEST(ModuleKindChanges, AKindOnTheWayLeavesNothingBehind)
{
    using namespace DevicesForm;
    for (const int start : {FormSingleTable, FormMasterDetail, FormMasterOnly, FormTree, FormViewModel}) {
        CDevicesForm read;
        read.m_nFormKind = start;
        CTable& main = read.m_MainTable;
        main.m_Meta.m_strCaption = L"订单";
        main.m_bAutoUpdateKey = false;
        main.m_PcList->m_bIsDialog = start != FormMasterDetail;
        main.m_PcList->m_nOperatorPosition = 1;
        main.m_PcList->m_bMultiDelete = false;
        main.m_PcList->m_nDetailOperatorPosition = 2;
        main.m_PcList->m_bSingleDelete = true;
        main.m_PcInsert->m_bEditDetails = false;
        main.m_PcDetail->m_nOperatorsKind = start == FormTree ? 5 : DetailRegularOperations;
        const int startIndex = ModelIndexOfFormKind(start);
        for (int via = 0; via < 4; ++via) {
            for (int last = 0; last < 4; ++last) {
                if (via == startIndex || last == via)
                    continue;
                SCOPED_TRACE(std::to_string(start) + " via " + std::to_string(via) + " to " + std::to_string(last));
                CDevicesForm detour = read;
                ResetRecords detourRecords;
                ChangeFormKind(detour, via, &read, detourRecords);
                ChangeFormKind(detour, last, &read, detourRecords);
                CDevicesForm direct = read;
                ResetRecords directRecords;
                if (last != startIndex)
                    ChangeFormKind(direct, last, &read, directRecords);
                EXPECT_EQ(KindValues(detour), KindValues(direct));
            }
        }
        if (start != FormMasterDetail && start != FormMasterOnly)
            continue;
        // The box cleared and ticked again, or ticked and cleared.
        CDevicesForm form = read;
        ResetRecords records;
        ChangeMainTableOnly(form, start == FormMasterDetail, &read, records);
        ChangeMainTableOnly(form, start == FormMasterOnly, &read, records);
        EXPECT_EQ(KindValues(form), KindValues(read));
        // The box changed, then a model on the way and back: the form as the
        // box left it, not as read.
        CDevicesForm boxed = read;
        ResetRecords boxedRecords;
        ChangeMainTableOnly(boxed, start == FormMasterDetail, &read, boxedRecords);
        const std::string boxLeft = KindValues(boxed);
        for (const int via : {0, 2, 3}) {
            SCOPED_TRACE(std::to_string(start) + " box, via " + std::to_string(via));
            ChangeFormKind(boxed, via, &read, boxedRecords);
            ChangeFormKind(boxed, 1, &read, boxedRecords);
            EXPECT_EQ(KindValues(boxed), boxLeft);
        }
        // And the box set back afterwards: the form as read.
        ChangeMainTableOnly(boxed, start == FormMasterOnly, &read, boxedRecords);
        EXPECT_EQ(KindValues(boxed), KindValues(read));
    }
}

// Seen in the designer: the orders made to maintain their main table only
// in 其他设置, then another model chosen and 主从模型 chosen back, save as the
// box alone left them, not as master-detail again.
TEST(ModuleKindChanges, AModelChosenBackAfterTheMainTableOnlyBoxKeepsTheBox)
{
    enum : int { IDC_MASTER_ONLY = 2010 };
    const std::string orders = ExampleWith("qvm_orders.xml");
    const auto tickBox = [](DialogDriver& d) {
        ModalDriver other;
        other.Expect(DialogId(CDlgModuleOther::IDD), [](DialogDriver& o) {
            o.Click(IDC_MASTER_ONLY);
            o.Click(IDOK);
        });
        d.Click(IDC_MODULE_OTHER_SETTINGS);
    };
    const std::string boxAlone = SavedAfter(orders, tickBox);
    ASSERT_TRUE(Holds(boxAlone, "<ov:SingleDetailListMetaData>")) << boxAlone;
    for (const wchar_t* via : {L"单表模型", L"视图模型"}) {
        const std::string saved = SavedAfter(
            orders,
            [&](DialogDriver& d) {
                tickBox(d);
                Models({via, L"主从模型"})(d);
            },
            2);
        EXPECT_EQ(saved, boxAlone) << CString(via).ToUtf8();
    }
}

// The single table and the other kinds keep the list's operation column
// apart: a change between them carries it over, both ways, and the
// desktop list page shows it.
TEST(ModuleKindChanges, TheOperationColumnGoesWithTheForm)
{
    const std::string single =
        SavedAfter(ExampleWith("qvm_orders.xml", {kOrdersColumnRight}), Models({L"单表模型"}), 1);
    EXPECT_TRUE(Holds(single, "<ov:SingleStatTemplateMarkerPageMaker>")) << single;
    EXPECT_TRUE(Holds(single, "OperatorPosition=\"Right\"")) << single;
    EXPECT_TRUE(Holds(single, "ShowMultiDelete=\"false\"")) << single;

    const int list = PageControlId(CDlgModulePagePCListBase::IDD, 0);
    SavedAfter(
        ExampleWith("qvm_customers.xml", {kCustomersColumnRight}),
        [&](DialogDriver& d) {
            d.SelectText(IDC_MODULE_MODEL, L"主从模型");
            ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnPcPage");
            EXPECT_EQ(d.Text(list | CDlgModulePagePCListBase::IDC_POSITION), L"右边");
            EXPECT_FALSE(d.IsChecked(list | CDlgModulePagePCListBase::IDC_MULTI_DELETE));
            // A master-detail form needs a detail table to save.
            d.SelectText(IDC_MODULE_MODEL, L"单表模型");
        },
        2);
}

// A tree's own detail operations are shown on a single table as the
// standard ones, and saved as shown.
TEST(ModuleKindChanges, ATreeMadeASingleTableSavesTheDetailOperationsItShows)
{
    const int detail = PageControlId(CDlgModuleSourceDetailStandard::IDD, 0);
    const std::string saved = SavedAfter(
        ExampleWith("qvm_customer_tree.xml"),
        [&](DialogDriver& d) {
            d.SelectText(IDC_MODULE_MODEL, L"单表模型");
            ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnAction");
            DialogDriver operations = d.Page(IDD_MODULE_FUNC_RANGE.value);
            ClickTab(operations, CDlgModuleFuncRange::IDC_TABS, 1);
            EXPECT_TRUE(d.IsChecked(detail | CDlgModuleSourceDetailStandard::IDC_ENABLE));
            EXPECT_TRUE(d.IsChecked(detail | CDlgModuleSourceDetailStandard::IDC_UPDATE));
        },
        1);
    const std::string operators = Element(saved, "ov:DetailOperators");
    EXPECT_TRUE(Holds(operators, "<ov:StandardOperators>")) << saved;
    EXPECT_TRUE(Holds(operators, "<ov:UpdateOperator")) << saved;
    EXPECT_FALSE(Holds(saved, "SimpleTreeDetailOperators")) << saved;
}

// A view model has no operations: made a single table it still has none,
// on the operations page as in the list the save writes.
TEST(ModuleKindChanges, AViewModelMadeASingleTableHasNoOperations)
{
    const int list = PageControlId(CDlgModuleSourceListCfg::IDD, 0);
    const std::string saved = SavedAfter(
        ExampleWith("qvm_order_amounts.xml"),
        [&](DialogDriver& d) {
            d.SelectText(IDC_MODULE_MODEL, L"单表模型");
            ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnAction");
            EXPECT_FALSE(d.IsChecked(list | CDlgModuleSourceListCfg::IDC_ENABLE));
        },
        1);
    EXPECT_TRUE(Holds(saved, "<ov:SingleDbStatSource")) << saved;
    EXPECT_TRUE(Holds(Element(saved, "ov:Operators"), "<ov:EmptyOperators>")) << saved;
    EXPECT_FALSE(Holds(saved, "<ov:InsertOperator")) << saved;
    EXPECT_TRUE(Holds(saved, "OperatorPosition=\"None\"")) << saved;
    EXPECT_TRUE(Holds(saved, "ShowMultiDelete=\"false\"")) << saved;
}

// A kind set back brings back what the kinds on the way set, but not over
// what the user changed meanwhile.
TEST(ModuleKindChanges, ASetBackKeepsWhatTheUserChangedOnTheWay)
{
    const std::string popup = ExampleWith("qvm_customers.xml", {{"IsDialog=\"false\"", "IsDialog=\"true\""}});
    const int masterTitle = PageControlId(IDD_MODULE_PAGE_PC.value, 2004);
    const std::string saved = SavedAfter(
        popup,
        [&](DialogDriver& d) {
            GetDevicesForm()->m_MainTable.m_Meta.m_strCaption = L"客户";
            d.SelectText(IDC_MODULE_MODEL, L"主从模型");
            ClickNavigationItem(d, IDC_MODULE_NAVIGATION, L"btnPcPage");
            EXPECT_EQ(d.Text(masterTitle), L"客户");
            d.SetText(masterTitle, L"客户一览");
            d.SelectText(IDC_MODULE_MODEL, L"单表模型");
        },
        2);
    // The popup window the master-detail form turned off is back; the title
    // typed stays.
    EXPECT_TRUE(Holds(saved, "<ov:SingleStatDialogTemplateMarkerPageMaker>")) << saved;
    EXPECT_TRUE(Holds(saved, "<ov:InsertOperator IsDialog=\"true\"")) << saved;
    EXPECT_TRUE(Holds(saved, "<ov:Content>客户一览</ov:Content>")) << saved;
}

// The delete forbidden, or the operation column's multi-delete or position
// changed, while the single table was master-detail on the way: the single
// table chosen back has them in its own column, as the change alone on the
// single table leaves them.
TEST(ModuleKindChanges, AnOperationColumnChangeOnTheWayGoesToTheColumnOfTheKindChosenBack)
{
    using namespace DevicesForm;
    PageOperationFlags del;
    del.del = 1;
    const std::vector<std::pair<const char*, std::function<void(CDevicesForm&)>>> cases = {
        {"delete forbidden", [&](CDevicesForm& form) { ApplyForbiddenPageChanges(form, PageOperationFlags(), del); }},
        {"multi-delete cleared",
         [](CDevicesForm& form) {
             CPageList& list = *form.m_MainTable.m_PcList;
             (form.m_nFormKind == FormSingleTable ? list.m_bMultiDelete : list.m_bSingleDelete) = false;
         }},
        {"position", [](CDevicesForm& form) {
             CPageList& list = *form.m_MainTable.m_PcList;
             (form.m_nFormKind == FormSingleTable ? list.m_nOperatorPosition : list.m_nDetailOperatorPosition) = 2;
         }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        CDevicesForm read;
        read.m_nFormKind = FormSingleTable;
        CDevicesForm alone = read;
        c.second(alone);
        CDevicesForm form = read;
        ResetRecords records;
        ChangeFormKind(form, 1, &read, records);
        c.second(form);
        ChangeFormKind(form, 0, &read, records);
        const CPageList& list = *form.m_MainTable.m_PcList;
        const CPageList& expected = *alone.m_MainTable.m_PcList;
        EXPECT_EQ(form.m_nFormKind, FormSingleTable);
        EXPECT_EQ(list.m_DeleteOperator.m_bEnabled, expected.m_DeleteOperator.m_bEnabled);
        EXPECT_EQ(list.m_bMultiDelete, expected.m_bMultiDelete);
        EXPECT_EQ(list.m_bSingleDelete, expected.m_bSingleDelete);
        EXPECT_EQ(list.m_nOperatorPosition, expected.m_nOperatorPosition);
        EXPECT_EQ(list.m_nDetailOperatorPosition, expected.m_nDetailOperatorPosition);
    }
}

// A master-detail form generates its key: a tree that does not, made
// master-detail and a tree again, keeps its own key; so does a single table.
TEST(ModuleKindChanges, TheKeyAMasterDetailFormGeneratesGoesWithASetBack)
{
    const struct {
        const char* document;
        std::pair<std::string, std::string> key;
        const wchar_t* kind;
    } cases[] = {
        {"qvm_customer_tree.xml",
         {"<ov:KnVolumeTreeDataXmlResolver AutoUpdateKey=\"true\"",
          "<ov:KnVolumeTreeDataXmlResolver AutoUpdateKey=\"false\""},
         L"树模型"},
        {"qvm_customers.xml",
         {"<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\"", "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"false\""},
         L"单表模型"},
    };
    for (const auto& c : cases) {
        const std::string read = ExampleWith(c.document, {c.key});
        ASSERT_TRUE(Holds(read, c.key.second)) << c.document;
        const std::string saved = SavedAfter(read, Models({L"主从模型", c.kind}), 2);
        EXPECT_TRUE(Holds(saved, c.key.second)) << c.document << "\n" << saved;
    }
}

// "是" keeps the settings (and a set back restores the kind read, here the
// master-detail form that maintains only its main table, with its detail
// tables); "否" starts the form afresh, which a set back does not undo;
// "取消" changes nothing.
TEST(ModuleKindChanges, EachAnswerToTheQuestion)
{
    const struct {
        int answer;
        int kind;
        bool detailsKept;
    } cases[] = {
        {IDYES, DevicesForm::FormMasterOnly, true},
        {IDNO, DevicesForm::FormMasterDetail, false},
        {IDCANCEL, DevicesForm::FormMasterOnly, true},
    };
    for (const auto& c : cases) {
        DesignerHost host;
        ModalDriver driver;
        MessageBoxHook boxes;
        boxes.Expect(kKeepSettings, c.answer);
        // A form started afresh holds nothing to keep: no second question.
        if (c.answer == IDYES)
            boxes.Expect(kKeepSettings, IDYES);
        driver.Expect(IDD_MODULE, [&](DialogDriver& d) {
            d.SelectText(IDC_MODULE_MODEL, L"单表模型");
            if (c.answer != IDCANCEL)
                d.SelectText(IDC_MODULE_MODEL, L"主从模型");
            const DevicesForm::CDevicesForm& form = *GetDevicesForm();
            EXPECT_EQ(d.Text(IDC_MODULE_MODEL), L"主从模型") << c.answer;
            EXPECT_EQ(form.m_nFormKind, c.kind) << c.answer;
            const bool kept =
                form.m_vecDetailTables.size() == 2 && form.m_vecDetailTables[1].m_Meta.m_strName == L"qvd_customers";
            EXPECT_EQ(kept, c.detailsKept) << c.answer;
            d.Close();
        });
        if (c.answer != IDCANCEL)
            boxes.Expect(L"是否保存对【订单一览】的更改？", IDNO);
        host.Run(L"订单一览", ExampleWith("qvm_order_overview.xml"));
    }
}

} // namespace
