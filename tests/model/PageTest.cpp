/*
 * Checks the list, detail and edit pages: starting values, resets, comparison with a fresh page,
 * operators and scripts. Row rights refer to operators by id, and PruneRowOperationRights turns
 * those ids into the captions that the operators have at that moment, so the tests change
 * operators and prune again to see the captions follow. CustomOperator and Right build the
 * operators and rights for this. Each test makes its own pages, so no order between tests matters.
 */
#include <gtest/gtest.h>

#include "model/PageDetail.h"
#include "model/PageEdit.h"
#include "model/PageList.h"

using namespace DevicesForm;

namespace {

// Sets only the two members that pruning joins on, the id it searches for and the caption it
// copies; everything else keeps its default.
CustomUrlSetting CustomOperator(const wchar_t* id, const wchar_t* caption)
{
    CustomUrlSetting item;
    item.m_strId = id;
    item.m_strCaption = caption;
    return item;
}

RowOperationRight Right(const wchar_t* operations)
{
    RowOperationRight right;
    right.m_strValue = L"1";
    right.m_strOperations = operations;
    // A caption that belongs to no operator, so any right that pruning failed to rewrite is easy
    // to spot.
    right.m_strOperationCaptions = L"stale";
    return right;
}

} // namespace

TEST(PageTest, PageKindFromNameSearchesInOrder)
{
    struct Case {
        const wchar_t* text;
        int kind;
    };
    // The name is searched for known words, with case observed, and the first word in the search
    // order wins: UpdateDetail holds both Update and Detail and gives PageUpdate. Insert is not
    // among the words searched for, so it gives PageNone.
    const Case cases[] = {
        {L"UpdateDetail", PageUpdate}, {L"Detail", PageDetail}, {L"xCustomx", PageCustom}, {L"List", PageList},
        {L"Insert", PageNone},         {L"", PageNone},         {L"update", PageNone},
    };
    // The text is converted because the message stream of the test takes narrow characters.
    for (const Case& item : cases)
        EXPECT_EQ(PageKindFromName(item.text), item.kind) << CString(item.text).ToUtf8();
    // Goes through the kinds by number, from name to kind and back. PageInsert is the one that
    // does not return, as it has a name but the search does not know it.
    for (int kind = PageList; kind <= PageCustom; ++kind)
        EXPECT_EQ(PageKindFromName(PageKindName(kind)), kind == PageInsert ? PageNone : kind);
    EXPECT_EQ(PageKindName(0), L"");
    EXPECT_EQ(PageKindName(6), L"");
    EXPECT_EQ(PageKindName(PageInsert), L"Insert");
}

TEST(PageTest, PruneRebuildsCaptionsFromOperationIds)
{
    CPageList page;
    page.m_vecCustomOperators.push_back(CustomOperator(L"user_operator_1", L"审核"));
    // The rights cover two standard operators, an unknown id, a custom operator before a standard
    // one, an empty list, and an empty item next to an unknown id. All five hold the same value,
    // and pruning must neither merge nor remove them.
    page.SetRowOperationRights({Right(L"Update,Delete"), Right(L"nobody"), Right(L"user_operator_1,Update"), Right(L""),
                                Right(L"Delete,,nobody")});
    page.PruneRowOperationRights();
    EXPECT_EQ(page.m_vecRowRights[0].m_strOperationCaptions, L"修改,删除");
    // With no matching operator the old caption is cleared, not left standing.
    EXPECT_EQ(page.m_vecRowRights[1].m_strOperationCaptions, L"");
    // Captions follow the order of the ids in the right, not the order of the operators on the
    // page.
    EXPECT_EQ(page.m_vecRowRights[2].m_strOperationCaptions, L"审核,修改");
    EXPECT_EQ(page.m_vecRowRights[3].m_strOperationCaptions, L"");
    // Skipped items leave no separators behind: of Delete, an empty item and nobody, only the
    // caption of Delete remains, without a comma.
    EXPECT_EQ(page.m_vecRowRights[4].m_strOperationCaptions, L"删除");
    // Only the captions are pruned. The ids stay as stored, even those that match no operator.
    EXPECT_EQ(page.m_vecRowRights[1].m_strOperations, L"nobody");
}

// A document may store the standard operators without captions: a right
// still names them by the captions they go by.
TEST(PageTest, PruneNamesStandardOperatorsStoredWithoutACaption)
{
    CPageList page;
    // Clears the caption but leaves the operator itself in place, so its id can still be found.
    page.m_EditOperator.m_strCaption.Empty();
    page.m_DeleteOperator.m_strCaption.Empty();
    page.m_vecCustomOperators.push_back(CustomOperator(L"op1", L"审核"));
    page.SetRowOperationRights({Right(L"Update,Delete"), Right(L"Update,op1")});
    page.PruneRowOperationRights();
    EXPECT_EQ(page.m_vecRowRights[0].m_strOperationCaptions, L"修改,删除");
    EXPECT_EQ(page.m_vecRowRights[1].m_strOperationCaptions, L"修改,审核");
    // The standard caption is used for the right only and is not written back into the operator.
    EXPECT_TRUE(page.m_EditOperator.m_strCaption.IsEmpty());
}

TEST(PageTest, PruneFollowsRenamedAndRemovedOperators)
{
    CPageList page;
    page.m_vecCustomOperators.push_back(CustomOperator(L"op1", L"审核"));
    page.SetRowOperationRights({Right(L"op1,Update")});
    // Renaming an operator does not touch the rights by itself; the new caption reaches them with
    // the next prune.
    page.m_EditOperator.m_strCaption = L"编辑";
    page.PruneRowOperationRights();
    EXPECT_EQ(page.m_vecRowRights[0].m_strOperationCaptions, L"审核,编辑");

    page.m_vecCustomOperators.clear();
    page.PruneRowOperationRights();
    EXPECT_EQ(page.m_vecRowRights[0].m_strOperationCaptions, L"编辑");
    // The id of the removed operator is kept, so adding an operator with that id again and pruning
    // would bring its caption back.
    EXPECT_EQ(page.m_vecRowRights[0].m_strOperations, L"op1,Update");
}

TEST(PageTest, RightFlagGivenAsNumberKeepsItsTruth)
{
    RowOperationRight right;
    // The low byte of 256 is zero, so storing the number in a single byte by truncation would turn
    // a true value into false.
    const int stored = 256;
    right.m_bContainsNull = stored;
    EXPECT_TRUE(right.m_bContainsNull);
    right.m_bContainsNull = 0;
    EXPECT_FALSE(right.m_bContainsNull);
}

TEST(PageTest, ListPageStartsWithItsCaptionsAndValues)
{
    const CPageList page;
    EXPECT_EQ(page.m_NewOperator.m_strCaption, L"新建");
    EXPECT_EQ(page.m_EditOperator.m_strCaption, L"修改");
    EXPECT_EQ(page.m_DeleteOperator.m_strCaption, L"删除");
    EXPECT_EQ(page.GetNoDataCaption(), L"无数据");
    EXPECT_EQ(page.m_strOperationCaption, L"操作");
    EXPECT_EQ(page.m_strMenuCaption, L"操作");
    EXPECT_EQ(page.m_strSubTotalCaption, L"小计");
    EXPECT_EQ(page.m_strTotalCaption, L"合计");
    EXPECT_EQ(page.m_nOperatorWidth, 100);
    EXPECT_EQ(page.m_nOperatorsKind, ListRegularOperations);
    EXPECT_EQ(page.m_nRowRightKind, 2);
    EXPECT_TRUE(page.m_bShowTitle);
    // The unset value of these numbers is -1, not 0, so 0 remains usable as a real setting.
    EXPECT_EQ(page.m_nDataType, -1);
    EXPECT_EQ(page.m_nCollapsePosition, -1);
    EXPECT_EQ(page.m_CaptionSlots[9].m_nValue, -1);
}

TEST(PageTest, ListResetKeepsWorkflowModeAndLoadedTexts)
{
    CPageList page;
    // Workflow mode, the template and the title format are the values that Reset must leave alone;
    // the members set after them must all return to their defaults.
    page.m_nOperatorsKind = ListWorkflowOperations;
    page.m_strTemplate = L"tpl";
    page.m_strTitleFormat = L"{0}";
    page.m_strNoDataCaption = L"空";
    page.m_vecCustomOperators.push_back(CustomOperator(L"a", L"A"));
    page.m_NewOperator.m_bEnabled = false;
    page.m_NewOperator.m_strCaption = L"添加";
    page.Reset();
    EXPECT_EQ(page.m_nOperatorsKind, ListWorkflowOperations);
    EXPECT_EQ(page.m_strTemplate, L"tpl");
    EXPECT_EQ(page.m_strTitleFormat, L"{0}");
    EXPECT_EQ(page.GetNoDataCaption(), L"无数据");
    EXPECT_TRUE(page.m_vecCustomOperators.empty());
    EXPECT_TRUE(page.m_NewOperator.m_bEnabled);
    EXPECT_EQ(page.m_NewOperator.m_strCaption, L"新建");

    // Only workflow mode is kept. Any other mode goes back to the regular operators, here from no
    // operators at all.
    page.m_nOperatorsKind = ListNoOperations;
    page.Reset();
    EXPECT_EQ(page.m_nOperatorsKind, ListRegularOperations);
}

TEST(PageTest, DetailResetKeepsWorkflowMode)
{
    CPageDetail page;
    EXPECT_EQ(page.m_nOperatorsKind, DetailRegularOperations);
    EXPECT_EQ(page.m_EditOperator.m_strCaption, L"修改");
    page.m_nOperatorsKind = DetailWorkflowOperations;
    // A width that differs from the default, so that the return to 800 shows the edit operator was
    // rebuilt, not just left as it was.
    page.m_EditOperator.m_strDialogWidth = L"0";
    page.m_bShowImage = true;
    page.Reset();
    EXPECT_EQ(page.m_nOperatorsKind, DetailWorkflowOperations);
    EXPECT_EQ(page.m_EditOperator.m_strDialogWidth, L"800");
    EXPECT_FALSE(page.m_bShowImage);
}

TEST(PageTest, OperatorListFallsBackToCustomCaptions)
{
    CPageList list;
    // With an empty text and no custom operators there is nothing to fall back to, so the list
    // stays empty.
    list.SetOperatorList(L"");
    EXPECT_EQ(list.m_strOperatorList, L"");
    list.m_vecCustomOperators.push_back(CustomOperator(L"a", L"甲"));
    list.m_vecCustomOperators.push_back(CustomOperator(L"b", L"乙"));
    // The fallback is worked out during this call, by joining the custom captions with commas in
    // their order. Adding operators alone does not refresh the list, so it has to be set again.
    list.SetOperatorList(L"");
    EXPECT_EQ(list.m_strOperatorList, L"甲,乙");
    // A text that is given wins over the custom captions, although the operators are still there.
    list.SetOperatorList(L"x,y");
    EXPECT_EQ(list.m_strOperatorList, L"x,y");

    CPageDetail detail;
    detail.m_vecCustomOperators.push_back(CustomOperator(L"a", L"甲"));
    detail.SetOperatorList(L"");
    EXPECT_EQ(detail.m_strOperatorList, L"甲");
}

TEST(PageTest, OperatorSettingsCopyOnlyAnExistingOperator)
{
    CPageList page;
    OperatorSettings settings;
    // A marker that shows whether a failed lookup wrote into the caller's record.
    settings.m_strCaption = L"unchanged";
    EXPECT_FALSE(page.GetOperatorSettings(0, settings));

    CustomUrlSetting item = CustomOperator(L"user_operator_1", L"审核");
    item.m_strInfo = L"_blank";
    item.m_Content.Text = L"/audit";
    item.m_Content.NeedParse = true;
    item.m_strConfirm = L"确定？";
    item.m_bUseKey = true;
    item.m_nPosition = 1;
    page.m_vecCustomOperators.push_back(item);

    // With one operator, index 1 is the first one past the end. The call reports false and leaves
    // the record as it was.
    EXPECT_FALSE(page.GetOperatorSettings(1, settings));
    EXPECT_EQ(settings.m_strCaption, L"unchanged");
    ASSERT_TRUE(page.GetOperatorSettings(0, settings));
    EXPECT_EQ(settings.m_strCaption, L"审核");
    EXPECT_EQ(settings.m_strId, L"user_operator_1");
    // The m_strInfo of the operator arrives under another name, as the target of the flat record.
    EXPECT_EQ(settings.m_strTarget, L"_blank");
    EXPECT_EQ(settings.m_Content, item.m_Content);
    EXPECT_EQ(settings.m_strConfirm, L"确定？");
    EXPECT_TRUE(settings.m_bUseKey);
    EXPECT_EQ(settings.m_nPosition, 1);
    // The window of the flat record is not the operator's.
    EXPECT_EQ(settings.m_strDialogWidth, L"800");
    EXPECT_TRUE(settings.m_DialogTitle.Text.IsEmpty());
}

TEST(PageTest, ScriptsRoundTripThroughEntries)
{
    CPage page;
    // Starts with an entry of its own, to tell a list left alone from one that was replaced.
    ScriptEntries entries{{9, L"keep"}};
    page.GetItems(entries);
    EXPECT_EQ(entries.size(), 1u); // no scripts: the entries stay

    // All three pairs are stored, even the one with an empty path. GetItems then skips that one
    // and replaces the old entries, so the entry numbered 9 goes and two remain: a.js, and b.css
    // with its number 3.
    page.SetItems({{0, L"a.js"}, {1, L""}, {3, L"b.css"}});
    ASSERT_EQ(page.m_vecScripts.size(), 3u);
    EXPECT_EQ(page.m_vecScripts[0].m_nUseAppPath, 1);
    page.GetItems(entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].first, 3);
    EXPECT_EQ(entries[1].second, L"b.css");

    // Unlike a page without scripts, which leaves the entries as they are, a page whose only
    // script has no path empties them.
    page.SetItems({{0, L""}});
    page.GetItems(entries);
    EXPECT_TRUE(entries.empty());
}

TEST(PageTest, EditPageDefaultsAndEmptinessTest)
{
    CPageEdit page;
    EXPECT_EQ(page.m_strBackCaption, L"返回");
    EXPECT_EQ(page.m_strSaveCaption, L"保存");
    EXPECT_TRUE(page.m_bEditDetails);
    EXPECT_TRUE(page.IsDefault());
    page.m_CustomReturnUrl.Text = L"/x";
    EXPECT_FALSE(page.IsDefault());
    // Read after IsDefault, which stores its answer here; assigning the return address does not
    // set the flag.
    EXPECT_FALSE(page.m_bDefault);
    page.Reset();
    EXPECT_TRUE(page.IsDefault());
}

TEST(PageTest, IsDefaultComparesWithAFreshPage)
{
    struct ListCase {
        const char* what;
        void (*edit)(CPageList&);
        bool stillDefault;
    };
    // The last three cases are changes that the comparison leaves out: the id of the new operator,
    // the title format and the data type.
    const ListCase lists[] = {
        {"nothing", [](CPageList&) {}, true},
        {"new caption", [](CPageList& p) { p.m_NewOperator.m_strCaption = L"添加"; }, false},
        {"edit disabled", [](CPageList& p) { p.m_EditOperator.m_bEnabled = false; }, false},
        {"delete in a dialog", [](CPageList& p) { p.m_DeleteOperator.m_bIsDialog = true; }, false},
        {"workflow operators", [](CPageList& p) { p.m_nOperatorsKind = ListWorkflowOperations; }, false},
        {"custom operator", [](CPageList& p) { p.m_vecCustomOperators.push_back(CustomOperator(L"a", L"甲")); }, false},
        {"row right", [](CPageList& p) { p.m_vecRowRights.push_back(Right(L"Update")); }, false},
        {"no-data caption", [](CPageList& p) { p.SetNoDataCaption(L"空"); }, false},
        {"operator width", [](CPageList& p) { p.m_nOperatorWidth = 120; }, false},
        {"detail link", [](CPageList& p) { p.m_bDisableAutoDetailLink = true; }, false},
        {"popup pages", [](CPageList& p) { p.m_bIsDialog = true; }, false},
        {"no title", [](CPageList& p) { p.m_bShowTitle = false; }, false},
        {"new operator id", [](CPageList& p) { p.m_NewOperator.m_strId = L"Insert"; }, true},
        {"title format", [](CPageList& p) { p.m_strTitleFormat = L"{0}"; }, true},
        {"data type", [](CPageList& p) { p.m_nDataType = 1; }, true},
    };
    for (const ListCase& c : lists) {
        // A fresh page per case, so that one counted change cannot decide the answer for the cases
        // after it.
        CPageList page;
        c.edit(page);
        EXPECT_EQ(c.stillDefault, page.IsDefault()) << c.what;
    }

    struct DetailCase {
        const char* what;
        void (*edit)(CPageDetail&);
        bool stillDefault;
    };
    // The dialog flag of the edit operator is left out here, although on the list page the same
    // flag counts for the delete operator. The width of the edit operator does count.
    const DetailCase details[] = {
        {"nothing", [](CPageDetail&) {}, true},
        {"back caption", [](CPageDetail& p) { p.m_strBackCaption = L"关闭"; }, false},
        {"workflow operators", [](CPageDetail& p) { p.m_nOperatorsKind = DetailWorkflowOperations; }, false},
        {"edit width", [](CPageDetail& p) { p.m_EditOperator.m_strDialogWidth = L"900"; }, false},
        {"row rights", [](CPageDetail& p) { p.m_nRowRightKind = 3; }, false},
        {"custom operator", [](CPageDetail& p) { p.m_vecCustomOperators.push_back(CustomOperator(L"a", L"甲")); },
         false},
        {"image", [](CPageDetail& p) { p.m_bShowImage = true; }, false},
        {"spacing", [](CPageDetail& p) { p.m_nSpaceMode = 1; }, false},
        {"ignore empty fields", [](CPageDetail& p) { p.m_bIgnoreEmptyField = true; }, true},
        {"edit in a dialog", [](CPageDetail& p) { p.m_EditOperator.m_bIsDialog = true; }, true},
    };
    for (const DetailCase& c : details) {
        CPageDetail page;
        c.edit(page);
        EXPECT_EQ(c.stillDefault, page.IsDefault()) << c.what;
    }

    struct EditCase {
        const char* what;
        void (*edit)(CPageEdit&);
        bool stillDefault;
    };
    // The return page and the tab style are left out, so an edit page that differs only in these
    // still passes as default.
    const EditCase edits[] = {
        {"nothing", [](CPageEdit&) {}, true},
        {"back caption", [](CPageEdit& p) { p.m_strBackCaption = L"关闭"; }, false},
        {"stay after save", [](CPageEdit& p) { p.m_bStayAfterSave = true; }, false},
        {"alert", [](CPageEdit& p) { p.m_strAlertMessage = L"已保存"; }, false},
        {"return page", [](CPageEdit& p) { p.SetReturnPage(L"List"); }, true},
        {"tab style", [](CPageEdit& p) { p.m_bEditDetails = false; }, true},
    };
    for (const EditCase& c : edits) {
        CPageEdit page;
        c.edit(page);
        EXPECT_EQ(c.stillDefault, page.IsDefault()) << c.what;
    }
}
