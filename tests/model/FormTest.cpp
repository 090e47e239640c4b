/*
 * Checks how forms and tables copy, reset, start out and judge themselves empty, and how the data
 * right index maps to its kind. Each test builds its own objects on the stack and shares nothing,
 * so the tests run in any order. FormWithOneField supplies a small filled form for the copy and
 * reset tests, and CheckOverGarbage builds objects over dirty memory for the test of starting
 * values. Where a default must be proved restored, the test first moves the member away from it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <stdexcept>

#include "model/DataRight.h"
#include "model/DevicesForm.h"

using namespace DevicesForm;

namespace {

// Builds T over memory full of garbage, so that a member without an initial
// value of its own shows up as garbage instead of a lucky zero.
template <class T, class Check> void CheckOverGarbage(Check check)
{
    // An unsigned char array alone only guarantees alignment 1, and placement new needs an address
    // aligned for T.
    alignas(T) unsigned char buffer[sizeof(T)];
    std::memset(buffer, 0xA5, sizeof(buffer));
    // Written without parentheses on purpose: T() could zero the whole object first for a type
    // without a constructor of its own, and a forgotten member would then read as 0.
    T* item = new (buffer) T;
    check(*item);
    // Placement new leaves the destruction to the caller. Without this call, whatever memory the
    // strings and vectors of the item hold would leak.
    item->~T();
}

// The copy and reset tests rely on these exact counts: one field, one entry in each name list, and
// one untouched detail table at index 0.
CDevicesForm FormWithOneField()
{
    CDevicesForm form;
    // The second argument becomes NickName, which the copy test reads back. The vector does not
    // feed the two name lists, so they are filled separately below.
    form.m_MainTable.m_Meta.m_vecFields.emplace_back(L"ID", L"id", L"编号");
    form.m_MainTable.m_Meta.m_DisplayNames.Add(L"编号");
    form.m_MainTable.m_Meta.m_NickNames.Add(L"id");
    form.m_vecDetailTables.emplace_back();
    return form;
}

} // namespace

TEST(FormTest, CopyEditedAndDroppedLeavesOriginalUnchanged)
{
    CDevicesForm original = FormWithOneField();
    {
        // The copy lives in an inner scope so that it is destroyed before the original is checked.
        // Storage shared by the two would then show up as freed as well as changed.
        CDevicesForm copy = original;
        copy.m_MainTable.m_Meta.m_DisplayNames.Add(L"名称");
        // SetAt overwrites an element in place. An Add might move the list to new storage and so
        // hide that both forms had been using the same one.
        copy.m_MainTable.m_Meta.m_NickNames.SetAt(0, L"changed");
        copy.m_MainTable.m_Meta.m_vecFields[0].NickName = L"changed";
        // The page is reached through a holder, so a copy that took over only a pointer would
        // change the caption of the original too.
        copy.m_MainTable.m_PcList->m_strNoDataCaption = L"空";
        copy.GetDetailTable(0).m_Meta.m_DisplayNames.Add(L"x");
        copy.m_MainTable.m_Meta.Reset();
    }
    const CTableMeta& meta = original.m_MainTable.m_Meta;
    // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(meta.m_DisplayNames.GetSize(), 1);
    EXPECT_EQ(meta.m_DisplayNames[0], L"编号");
    ASSERT_EQ(meta.m_NickNames.GetSize(), 1);
    EXPECT_EQ(meta.m_NickNames[0], L"id");
    ASSERT_EQ(meta.m_vecFields.size(), 1u);
    EXPECT_EQ(meta.m_vecFields[0].NickName, L"id");
    // The original never got a caption of its own, so it must still give the default; the text set
    // on the copy would mean a shared page.
    EXPECT_EQ(original.m_MainTable.m_PcList->GetNoDataCaption(), L"无数据");
    EXPECT_TRUE(original.GetDetailTable(0).m_Meta.m_DisplayNames.IsEmpty());
}

TEST(FormTest, CopyWrittenBackReplacesEveryMember)
{
    // Follows the path of an edit: take a copy, change it, then write it back with Copy. One name
    // from the helper plus one added to the copy gives the 2 expected after the write-back.
    CDevicesForm form = FormWithOneField();
    CDevicesForm copy = form;
    copy.m_MainTable.m_Meta.m_DisplayNames.Add(L"名称");
    copy.m_nFormKind = FormTree;
    copy.m_vecVariables.emplace_back(L"v", false, true, L"1");
    form.Copy(copy);
    EXPECT_EQ(form.m_MainTable.m_Meta.m_DisplayNames.GetSize(), 2);
    EXPECT_EQ(form.m_nFormKind, FormTree);
    ASSERT_EQ(form.m_vecVariables.size(), 1u);
    // Still independent after the write-back.
    copy.m_MainTable.m_Meta.m_DisplayNames.RemoveAll();
    EXPECT_EQ(form.m_MainTable.m_Meta.m_DisplayNames.GetSize(), 2);
}

TEST(FormTest, IndexPastTheEndRaisesInvalidSubscript)
{
    CDevicesForm form;
    // With two detail tables the valid indexes are 0 and 1, and with one content table only 0, so
    // the calls below with 2 and 1 are each the first index past the end.
    form.m_vecDetailTables.resize(2);
    form.m_vecContentTables.resize(1);
    EXPECT_NO_THROW(form.GetDetailTable(1));

    // Checks both the exception type and its exact text. ADD_FAILURE does not end the test, so the
    // remaining calls are still tried; an exception of another type is not caught here and fails
    // the test as a whole.
    auto expectOutOfRange = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
        }
    };
    expectOutOfRange([&] { form.GetDetailTable(2); });
    expectOutOfRange([&] { form.GetContentTable(1); });
    form.m_nCurrentIndex = 2;
    expectOutOfRange([&] { form.GetCurrentDetailTable(); });
    // A negative index must be refused like one that is too large, not read memory in front of the
    // first table.
    form.m_nCurrentIndex = -1;
    expectOutOfRange([&] { form.GetCurrentDetailTable(); });
    // Index 0 is already past the end here, since the process and added info lists are empty. The
    // same m_nCurrentIndex serves these lists and the detail tables.
    form.m_nCurrentIndex = 0;
    expectOutOfRange([&] { form.GetCurrentProcessTable(); });
    expectOutOfRange([&] { form.GetCurrentAddedInfoTable(); });
    // A refused access must not grow the list to make the index fit.
    EXPECT_EQ(form.m_vecDetailTables.size(), 2u);
}

TEST(FormTest, ResetFormDropsDetailTablesAndKeepsFormSettings)
{
    CDevicesForm form = FormWithOneField();
    form.m_strTitle = L"订单";
    form.m_nFormKind = FormMasterDetail;
    form.m_strKnVolumeName = L"vol";
    // Every list gets an entry before the reset; otherwise an empty list afterwards would not
    // prove that it was cleared, nor a kept one that it was spared.
    form.m_vecContentTables.resize(1);
    form.m_vecProcessTables.resize(1);
    form.m_vecAddedInfoTables.resize(1);
    // Moved off 0 so that its return to 0 is visible. The index has to go back because the detail
    // tables it can point into are dropped.
    form.m_nCurrentIndex = 1;
    form.m_bNeedsSave = true;
    form.m_MainTable.m_nPageSize = 50;

    form.ResetForm();

    EXPECT_TRUE(form.m_vecDetailTables.empty());
    EXPECT_TRUE(form.m_vecAddedInfoTables.empty());
    EXPECT_EQ(form.m_nCurrentIndex, 0);
    EXPECT_FALSE(form.m_bNeedsSave);
    // The main table is reset in place to its defaults, here from 50 back to 10, while the title,
    // kind and volume name of the form stay.
    EXPECT_EQ(form.m_MainTable.m_nPageSize, 10);
    EXPECT_TRUE(form.m_MainTable.m_Meta.m_vecFields.empty());
    EXPECT_EQ(form.m_strTitle, L"订单");
    EXPECT_EQ(form.m_nFormKind, FormMasterDetail);
    EXPECT_EQ(form.GetKnVolumeName(), L"vol");
    // Content and process tables survive the reset, unlike the detail and added info tables.
    EXPECT_EQ(form.m_vecContentTables.size(), 1u);
    EXPECT_EQ(form.m_vecProcessTables.size(), 1u);
}

TEST(FormTest, FreshFormIsEmptyAndAnEditedOneIsNot)
{
    CDevicesForm form;
    EXPECT_TRUE(form.IsEmpty());
    // The flag is read after the call because IsEmpty stores its answer there. The plain
    // assignment to m_strName below cannot update it, so it turns false only with the next
    // IsEmpty.
    EXPECT_TRUE(form.m_bEmpty);

    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    EXPECT_FALSE(form.IsEmpty());
    EXPECT_FALSE(form.m_bEmpty);

    CDevicesForm withDetail;
    // One detail table is enough to make the form count as filled, even if nothing in that table
    // has been set.
    withDetail.m_vecDetailTables.emplace_back();
    EXPECT_FALSE(withDetail.IsEmpty());

    CDevicesForm withCaption;
    withCaption.m_MainTable.m_PcList->m_strTotalCaption = L"总计";
    EXPECT_FALSE(withCaption.IsEmpty());
}

TEST(FormTest, TableResetRestoresDefaultsAndKeepsNamesAndWorkflowCaption)
{
    CTable table;
    table.m_nPageSize = 30;
    table.m_nColumnCount = 2;
    table.m_FilterSql.Text = L"a=1";
    table.m_vecStatFields.push_back({L"amount", 0});
    table.SetTitle(L"订单");
    table.SetResolverTableName(L"orders");
    table.m_strWorkflowCaption = L"提交";
    table.m_bMobilePages = true;
    // The two detail pages have opposite defaults, false on the PC page and true on the mobile
    // one, so each is set to the other value first.
    table.m_PcDetail->m_bIgnoreEmptyField = true;
    table.m_MobileDetail->m_bIgnoreEmptyField = false;
    // Workflow mode is what decides the fate of the workflow caption: Reset keeps both the mode
    // and the caption while it is set.
    table.m_PcList->m_nOperatorsKind = ListWorkflowOperations;

    table.Reset();

    EXPECT_EQ(table.m_nPageSize, 10);
    EXPECT_EQ(table.m_nColumnCount, 3);
    EXPECT_TRUE(table.m_FilterSql.IsDefault());
    EXPECT_TRUE(table.m_vecStatFields.empty());
    EXPECT_FALSE(table.m_bMobilePages);
    EXPECT_FALSE(table.m_PcDetail->m_bIgnoreEmptyField);
    EXPECT_TRUE(table.m_MobileDetail->m_bIgnoreEmptyField);
    EXPECT_EQ(table.GetTitle(), L"订单");
    EXPECT_EQ(table.GetResolverTableName(), L"orders");
    EXPECT_EQ(table.m_PcList->m_nOperatorsKind, ListWorkflowOperations);
    EXPECT_EQ(table.m_strWorkflowCaption, L"提交");

    // Outside workflow mode the same Reset puts the caption back to its default, so the text kept
    // by the first call is gone after this one.
    table.m_PcList->m_nOperatorsKind = ListRegularOperations;
    table.Reset();
    EXPECT_EQ(table.m_strWorkflowCaption, L"发起");
}

TEST(FormTest, NewTablesCarryTheirDefaults)
{
    const CTable table;
    EXPECT_EQ(table.m_nColumnCount, 3);
    EXPECT_TRUE(table.m_bCommitDetail);
    EXPECT_EQ(table.m_nJsonDataType, -1);
    EXPECT_EQ(table.m_nStatCalcMode, 1);
    EXPECT_TRUE(table.m_bUseSubTotal);
    EXPECT_EQ(table.m_nPageSize, 10);
    EXPECT_EQ(table.m_strNewRootCaption, L"新建根节点");
    EXPECT_EQ(table.m_strNewChildCaption, L"新建子节点");
    EXPECT_EQ(table.m_strWorkflowCaption, L"发起");
    EXPECT_EQ(table.m_nFillMode, FillAll);
    EXPECT_EQ(table.m_Meta.m_nKind, 4);

    const CTableDetail detail;
    // A detail table starts without list operators, whereas a plain table starts with the regular
    // ones.
    EXPECT_EQ(detail.m_PcList->m_nOperatorsKind, ListNoOperations);
    EXPECT_EQ(detail.m_PcList->m_nDetailOperatorPosition, 2);
    for (const CustomUrlSetting* item :
         {&detail.m_PcList->m_NewOperator, &detail.m_PcList->m_EditOperator, &detail.m_PcList->m_DeleteOperator}) {
        EXPECT_TRUE(item->m_bEnabled);
        EXPECT_EQ(item->m_strDialogWidth, L"800");
        EXPECT_EQ(item->m_strDialogHeight, L"600");
    }

    const CTableProcess process;
    EXPECT_EQ(process.m_nLayout, 2);
    EXPECT_EQ(process.m_nProcessLayout, 2);
    EXPECT_EQ(process.m_nEditMode, 1);
}

TEST(FormTest, MembersWithoutADefaultOfTheirOwnStartDefined)
{
    CheckOverGarbage<CDevicesForm>([](const CDevicesForm& form) {
        EXPECT_EQ(form.m_nFormKind, FormSingleTable);
        EXPECT_FALSE(form.m_MainTable.m_bTableFlag);
        EXPECT_FALSE(form.m_MainTable.m_Meta.m_bEmpty);
        // The flag starts as false although a fresh list page passes IsDefault, so the flag alone
        // does not tell whether a page is still unchanged.
        EXPECT_FALSE(form.m_MainTable.m_PcList->m_bDefault);
    });
    CheckOverGarbage<CTableDetail>([](const CTableDetail& detail) {
        EXPECT_EQ(detail.m_nTop, 0);
        EXPECT_FALSE(detail.m_bManyToMany);
    });
    CheckOverGarbage<CTableProcess>([](const CTableProcess& table) { EXPECT_EQ(table.m_nFieldSource, 0); });
    CheckOverGarbage<CFieldItem>([](const CFieldItem& field) {
        EXPECT_FALSE(field.IsKey);
        EXPECT_EQ(field.DataType, 0);
        EXPECT_EQ(field.SourceKind, 0);
        EXPECT_EQ(field.ControlType, 0);
        EXPECT_EQ(field.Order, 0u);
        EXPECT_EQ(field.Length, 0);
        EXPECT_EQ(field.Layout, 0);
        EXPECT_FALSE(field.ReadOnly);
        EXPECT_EQ(field.ListDisplay->DisplayType, 0);
        EXPECT_EQ(field.ListDisplay->LinkKind, 0);
        EXPECT_EQ(field.ListDisplay->MaskMode, 0);
        EXPECT_FALSE(field.DetailDisplay->Bold || field.DetailDisplay->Italic || field.DetailDisplay->StrikeOut ||
                     field.DetailDisplay->Underline);
    });
}

TEST(FormTest, DataRightIndexAndKindMapBothWays)
{
    // The position is the index and the value its kind. The kinds are not in ascending order,
    // since index 4 gives 9 and index 5 gives 8, so sorting them would change the mapping.
    const int kinds[] = {0, 2, 3, 7, 9, 8};
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(DataRightKindFromIndex(index), kinds[index]);
        EXPECT_EQ(DataRightIndexFromKind(DataRightKindFromIndex(index)), index);
    }
    // Kinds outside the table fall back to index 0, which is also the index of kind 0. An unknown
    // kind therefore comes back as 0 after a round trip: 4 gives index 0, and that gives kind 0.
    for (int kind : {1, 4, 5, 6, 10, -1})
        EXPECT_EQ(DataRightIndexFromKind(kind), 0) << kind;
    EXPECT_EQ(DataRightKindFromIndex(6), 0);
    EXPECT_EQ(DataRightKindFromIndex(-1), 0);
}

TEST(FormTest, TableIsDefaultCountsItsSettingsAndPagesButNotWhatItLeavesOut)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and must
        // work on the table they are handed.
        void (*edit)(CTable&);
        bool stillDefault;
    };
    // Each case changes one setting of a fresh table. A value counts when it differs from its
    // default, not when it is nonzero: JSON data type 0 counts because the default is -1. The last
    // five cases are changes that IsDefault leaves out, so a true answer does not mean that the
    // table was never touched.
    const Case cases[] = {
        {"nothing", [](CTable&) {}, true},
        {"column count", [](CTable& t) { t.m_nColumnCount = 4; }, false},
        {"commit detail", [](CTable& t) { t.m_bCommitDetail = false; }, false},
        {"JSON data type", [](CTable& t) { t.m_nJsonDataType = 0; }, false},
        {"auto update key", [](CTable& t) { t.m_bAutoUpdateKey = false; }, false},
        {"auto track field", [](CTable& t) { t.m_bAutoTrackField = true; }, false},
        {"data right", [](CTable& t) { t.m_nDataRightKind = 1; }, false},
        {"data right field", [](CTable& t) { t.m_strDataRightNickName = L"owner"; }, false},
        {"direct subordinates", [](CTable& t) { t.m_bDataRightIsDirect = true; }, false},
        {"filter", [](CTable& t) { t.m_FilterSql.SQLInject = false; }, false},
        {"statistics mode", [](CTable& t) { t.m_nStatCalcMode = 0; }, false},
        {"subtotal", [](CTable& t) { t.m_bUseSubTotal = false; }, false},
        {"statistics field",
         [](CTable& t) {
             t.m_vecStatFields.push_back(StatField{L"amount", 0});
         },
         false},
        {"page size", [](CTable& t) { t.m_nPageSize = 20; }, false},
        {"order", [](CTable& t) { t.SetOrderBy(L"id"); }, false},
        {"disabled pages", [](CTable& t) { t.SetDisablePage(L"None"); }, false},
        {"sort query", [](CTable& t) { t.m_bSortQuery = false; }, false},
        {"support data", [](CTable& t) { t.m_bSupportData = true; }, false},
        {"use metadata", [](CTable& t) { t.m_bUseMetaData = false; }, false},
        {"fill detail data", [](CTable& t) { t.m_bFillDetailData = true; }, false},
        {"new root button", [](CTable& t) { t.m_bShowNewRootButton = true; }, false},
        {"up and down buttons", [](CTable& t) { t.m_bShowUpDownButton = false; }, false},
        {"new root caption", [](CTable& t) { t.m_strNewRootCaption = L"根"; }, false},
        {"new child caption", [](CTable& t) { t.m_strNewChildCaption = L"子"; }, false},
        {"mobile pages", [](CTable& t) { t.m_bMobilePages = true; }, false},
        {"context", [](CTable& t) { t.m_strContext = L"loomer___demo"; }, false},
        {"view SQL", [](CTable& t) { t.m_strViewSql = L"select 1"; }, false},
        {"metadata", [](CTable& t) { t.m_Meta.m_strName = L"qvd_orders"; }, false},
        {"a page", [](CTable& t) { t.m_MobileUpdate->m_strSaveCaption = L"提交"; }, false},
        {"fill mode", [](CTable& t) { t.m_nFillMode = FillNone; }, true},
        {"workflow caption", [](CTable& t) { t.m_strWorkflowCaption = L"提交"; }, true},
        {"title", [](CTable& t) { t.SetTitle(L"订单"); }, true},
        {"key fields", [](CTable& t) { t.m_vecKeyFields.emplace_back(L"id", L"id"); }, true},
        {"ignore empty fields", [](CTable& t) { t.m_PcDetail->m_bIgnoreEmptyField = true; }, true},
    };
    for (const Case& c : cases) {
        // A new table for each case keeps the edits from adding up; with a shared one, the first
        // counted change would turn all later answers false.
        CTable table;
        c.edit(table);
        EXPECT_EQ(c.stillDefault, table.IsDefault()) << c.what;
        // Must follow the IsDefault call, which stores its answer in this flag; the edits
        // themselves set only other members.
        EXPECT_EQ(c.stillDefault, table.m_bEmpty) << c.what;
    }
}
