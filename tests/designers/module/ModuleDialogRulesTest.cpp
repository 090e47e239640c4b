// What the module designer's main dialog decides apart from its controls:
// the navigation strip's items per form kind, the operator kinds a save
// writes and what the forbidden pages do to the operators.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "designers/module/DataSourceEdits.h"
#include "designers/module/DlgModuleDui.h"
#include "designers/module/ModuleDialogRules.h"
#include "designers/module/OperatorRules.h"

using namespace DevicesForm;

namespace {

TEST(ModuleDialogRules, MenuItemsFollowTheKindAndTheSwitches)
{
    struct Case {
        unsigned kind;
        const wchar_t* control;
        bool mobile, operations, workflow;
        bool shown;
    } cases[] = {
        {MenuSingleTable, L"btnMobiPage", true, true, true, true},
        {MenuMasterDetail, L"btnMobiPage", true, true, true, false}, // no mobile pages for master-detail
        {MenuViewModel, L"btnAction", true, true, true, false},      // nor operations for a view model
        {MenuViewModel, L"btnMobiPage", true, false, false, true},
        {MenuSingleTable, L"btnAction", false, false, false, false},
        {MenuMasterDetail, L"menuHead2", false, false, false, true},
        {MenuSingleTable, L"btnDetail", true, true, true, false},
        {MenuTree, L"btnSource", true, true, true, false},
        {MenuTree, L"btnWF", true, true, true, false},
        {MenuTree, L"btnTreePcPage", false, false, false, true},
        {MenuMasterDetail, L"btnWF", false, false, true, true},
        {MenuSingleTable, L"btnTreeSource", true, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMenuControlShown(c.kind, c.control, c.mobile, c.operations, c.workflow), c.shown)
            << c.kind << " " << CString(c.control).ToUtf8();
    EXPECT_STREQ(NavigationItemOfPage(8), L"btnWF");
    EXPECT_STREQ(NavigationItemOfPage(5), L"btnDetail");
    EXPECT_EQ(NavigationItemOfPage(9), nullptr);
}

TEST(ModuleDialogRules, ModelItemsAndFormKinds)
{
    const int kinds[] = {FormSingleTable, FormMasterDetail, FormMasterOnly, FormTree, FormViewModel};
    const int items[] = {0, 1, 1, 2, 3};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ModelIndexOfFormKind(kinds[i]), items[i]);
    EXPECT_EQ(FormKindOfModelIndex(2), FormTree);
    EXPECT_EQ(FormKindOfModelIndex(3), FormViewModel);
    EXPECT_EQ(DocumentNameOfCaption(L"修改 订单*"), L"订单");
    EXPECT_EQ(DocumentNameOfCaption(L"新建 跨设备表单"), L"跨设备表单");
}

TEST(ModuleDialogRules, PagesWithoutOperatorsSaveAsEmptyOperators)
{
    CDevicesForm form;
    CTable& table = form.m_MainTable;
    table.m_PcList->m_NewOperator.m_bEnabled = false;
    table.m_PcList->m_EditOperator.m_bEnabled = false;
    table.m_PcList->m_DeleteOperator.m_bEnabled = false;
    table.m_PcDetail->m_EditOperator.m_bEnabled = false;
    NormalizeOperatorKinds(form);
    EXPECT_EQ(table.m_PcList->m_nOperatorsKind, kNoOperators);
    EXPECT_EQ(table.m_PcDetail->m_nOperatorsKind, kNoOperators);

    // The workflow kinds stay, whatever the operators.
    table.m_PcList->m_nOperatorsKind = ListWorkflowOperations;
    table.m_PcDetail->m_nOperatorsKind = DetailWorkflowOperations;
    NormalizeOperatorKinds(form);
    EXPECT_EQ(table.m_PcList->m_nOperatorsKind, ListWorkflowOperations);

    // A custom operator keeps the standard kind.
    CDevicesForm custom;
    custom.m_MainTable.m_PcList->m_NewOperator.m_bEnabled = false;
    custom.m_MainTable.m_PcList->m_EditOperator.m_bEnabled = false;
    custom.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled = false;
    custom.m_MainTable.m_PcList->m_vecCustomOperators.emplace_back();
    NormalizeOperatorKinds(custom);
    EXPECT_EQ(custom.m_MainTable.m_PcList->m_nOperatorsKind, ListRegularOperations);
}

// Pages read without an operation the designer knows (a simple set whose
// operations text names none) stay as read while the user leaves them; the
// user's own change of them is normalised.
TEST(ModuleDialogRules, PagesReadWithoutOperatorsStayAsRead)
{
    CDevicesForm read;
    CTable& table = read.m_MainTable;
    table.m_PcList->m_NewOperator.m_bEnabled = false;
    table.m_PcList->m_EditOperator.m_bEnabled = false;
    table.m_PcList->m_DeleteOperator.m_bEnabled = false;
    table.m_PcDetail->m_EditOperator.m_bEnabled = false;
    CDevicesForm form = read;
    NormalizeOperatorKinds(form, &read);
    EXPECT_EQ(form.m_MainTable.m_PcList->m_nOperatorsKind, ListRegularOperations);
    EXPECT_EQ(form.m_MainTable.m_PcDetail->m_nOperatorsKind, DetailRegularOperations);
    // The open mode is no operator: another mode chosen alone keeps them.
    CDevicesForm otherMode = read;
    otherMode.m_MainTable.m_PcList->m_bIsDialog = !read.m_MainTable.m_PcList->m_bIsDialog;
    NormalizeOperatorKinds(otherMode, &read);
    EXPECT_EQ(otherMode.m_MainTable.m_PcList->m_nOperatorsKind, ListRegularOperations);

    CDevicesForm held = read;
    held.m_MainTable.m_PcList->m_NewOperator.m_bEnabled = true;
    held.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled = true;
    NormalizeOperatorKinds(form, &held);
    EXPECT_EQ(form.m_MainTable.m_PcList->m_nOperatorsKind, kNoOperators);
    EXPECT_EQ(form.m_MainTable.m_PcDetail->m_nOperatorsKind, kNoOperators);
}

TEST(ModuleDialogRules, ForbiddenPagesTakeTheirOperatorsAlong)
{
    CDevicesForm form;
    CTable& table = form.m_MainTable;
    PageOperationFlags none;
    PageOperationFlags noUpdate;
    noUpdate.update = 1;
    ApplyForbiddenPageChanges(form, none, noUpdate);
    EXPECT_FALSE(table.m_PcList->m_EditOperator.m_bEnabled);
    EXPECT_FALSE(table.m_PcDetail->m_EditOperator.m_bEnabled);
    // The list keeps its new and delete operators; the detail page has none left.
    EXPECT_EQ(table.m_PcList->m_nOperatorsKind, ListRegularOperations);
    EXPECT_EQ(table.m_PcDetail->m_nOperatorsKind, kNoOperators);

    PageOperationFlags nothingAllowed = noUpdate;
    nothingAllowed.insert = 1;
    nothingAllowed.del = 1;
    ApplyForbiddenPageChanges(form, noUpdate, nothingAllowed);
    EXPECT_FALSE(table.m_PcList->m_NewOperator.m_bEnabled);
    EXPECT_FALSE(table.m_PcList->m_DeleteOperator.m_bEnabled);
    EXPECT_FALSE(table.m_PcList->m_bMultiDelete); // single table: the statistics list's
    EXPECT_TRUE(table.m_PcList->m_bSingleDelete);
    EXPECT_EQ(table.m_PcList->m_nOperatorsKind, kNoOperators);

    // Allowed again: the operators and the standard kinds come back.
    ApplyForbiddenPageChanges(form, nothingAllowed, none);
    EXPECT_TRUE(table.m_PcList->m_EditOperator.m_bEnabled);
    EXPECT_EQ(table.m_PcList->m_nOperatorsKind, ListRegularOperations);
    EXPECT_EQ(table.m_PcDetail->m_nOperatorsKind, DetailRegularOperations);
}

// A page forbidden and allowed again in one run of the designer (two runs
// of the other settings) leaves every value its forbid changed as it was;
// one forbidden as read and allowed gets its operators on.
TEST(ModuleDialogRules, APageForbiddenAndAllowedAgainInTheRunChangesNothing)
{
    struct Case {
        const char* name;
        int formKind;
        PageOperationFlags forbidden;
    };
    PageOperationFlags del;
    del.del = 1;
    PageOperationFlags update;
    update.update = 1;
    PageOperationFlags both = del;
    both.insert = 1;
    both.update = 1;
    const std::vector<Case> cases = {
        {"delete, single table", FormSingleTable, del},
        {"delete, master-detail", FormMasterDetail, del},
        {"update", FormMasterDetail, update},
        {"every operator", FormSingleTable, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDevicesForm form;
        form.m_nFormKind = c.formKind;
        CPageList& list = *form.m_MainTable.m_PcList;
        list.m_bMultiDelete = false;
        list.m_bSingleDelete = false;
        form.m_MainTable.m_MobileList->m_bSingleDelete = true;
        const CDevicesForm read = form;
        ResetRecords memory;
        const PageOperationFlags none;
        ApplyForbiddenPageChanges(form, none, c.forbidden, &memory);
        ApplyForbiddenPageChanges(form, c.forbidden, none, &memory);
        const CPageList& was = *read.m_MainTable.m_PcList;
        EXPECT_EQ(list.m_NewOperator.m_bEnabled, was.m_NewOperator.m_bEnabled);
        EXPECT_EQ(list.m_EditOperator.m_bEnabled, was.m_EditOperator.m_bEnabled);
        EXPECT_EQ(list.m_DeleteOperator.m_bEnabled, was.m_DeleteOperator.m_bEnabled);
        EXPECT_FALSE(list.m_bMultiDelete);
        EXPECT_FALSE(list.m_bSingleDelete);
        EXPECT_TRUE(form.m_MainTable.m_MobileList->m_bSingleDelete);
        EXPECT_EQ(list.m_nOperatorsKind, was.m_nOperatorsKind);
        EXPECT_EQ(form.m_MainTable.m_PcDetail->m_nOperatorsKind, read.m_MainTable.m_PcDetail->m_nOperatorsKind);
        EXPECT_EQ(form.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled,
                  read.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled);
    }

    // Forbidden as read: allowing turns the operator and its multi-delete on.
    CDevicesForm form;
    form.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled = false;
    form.m_MainTable.m_PcList->m_bMultiDelete = false;
    ResetRecords memory;
    ApplyForbiddenPageChanges(form, del, PageOperationFlags(), &memory);
    EXPECT_TRUE(form.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled);
    EXPECT_TRUE(form.m_MainTable.m_PcList->m_bMultiDelete);
}

// The mobile list deletes only what the desktop list may: the delete
// forbidden, as a first change of a run (nothing to take back), clears its
// button on either form kind, as its page then shows it; the delete allowed
// leaves the button, the mobile page's own setting, as read.
TEST(ModuleDialogRules, TheDeleteForbiddenClearsTheMobileDeleteButtonAndAllowedLeavesIt)
{
    PageOperationFlags del;
    del.del = 1;
    const PageOperationFlags none;
    for (const int formKind : {FormSingleTable, FormMasterDetail}) {
        for (const bool shown : {true, false}) {
            for (const bool forbid : {true, false}) {
                SCOPED_TRACE(std::to_string(formKind) + (shown ? " shown" : " hidden") +
                             (forbid ? " forbidden" : " allowed"));
                CDevicesForm form;
                form.m_nFormKind = formKind;
                form.m_MainTable.m_MobileList->m_bSingleDelete = shown;
                ResetRecords memory;
                ApplyForbiddenPageChanges(form, forbid ? none : del, forbid ? del : none, &memory);
                EXPECT_EQ(form.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled, !forbid);
                EXPECT_EQ(form.m_MainTable.m_MobileList->m_bSingleDelete, shown && !forbid);
            }
        }
    }
}

// A page read forbidden whose operator the document still holds, allowed
// and forbidden again (two runs of the other settings), is as read: the
// second change only takes back what the first did.
TEST(ModuleDialogRules, APageReadForbiddenAllowedAndForbiddenAgainChangesNothing)
{
    PageOperationFlags del;
    del.del = 1;
    PageOperationFlags insert;
    insert.insert = 1;
    PageOperationFlags update;
    update.update = 1;
    const std::pair<const char*, PageOperationFlags> cases[] = {
        {"delete", del}, {"insert", insert}, {"update", update}};
    for (const int formKind : {FormSingleTable, FormMasterDetail}) {
        for (const auto& [name, forbidden] : cases) {
            SCOPED_TRACE(std::string(name) + (formKind == FormSingleTable ? ", single table" : ", master-detail"));
            CDevicesForm form;
            form.m_nFormKind = formKind;
            CTable& table = form.m_MainTable;
            table.m_MobileList->m_bSingleDelete = true;
            const CDevicesForm read = form;
            ResetRecords memory;
            const PageOperationFlags none;
            ApplyForbiddenPageChanges(form, forbidden, none, &memory);
            ApplyForbiddenPageChanges(form, none, forbidden, &memory);
            const CTable& was = read.m_MainTable;
            EXPECT_EQ(table.m_PcList->m_NewOperator.m_bEnabled, was.m_PcList->m_NewOperator.m_bEnabled);
            EXPECT_EQ(table.m_PcList->m_EditOperator.m_bEnabled, was.m_PcList->m_EditOperator.m_bEnabled);
            EXPECT_EQ(table.m_PcList->m_DeleteOperator.m_bEnabled, was.m_PcList->m_DeleteOperator.m_bEnabled);
            EXPECT_EQ(table.m_PcDetail->m_EditOperator.m_bEnabled, was.m_PcDetail->m_EditOperator.m_bEnabled);
            EXPECT_EQ(table.m_PcList->m_bMultiDelete, was.m_PcList->m_bMultiDelete);
            EXPECT_EQ(table.m_PcList->m_bSingleDelete, was.m_PcList->m_bSingleDelete);
            EXPECT_TRUE(table.m_MobileList->m_bSingleDelete);
            EXPECT_EQ(table.m_PcList->m_nOperatorsKind, was.m_PcList->m_nOperatorsKind);
            EXPECT_EQ(table.m_PcDetail->m_nOperatorsKind, was.m_PcDetail->m_nOperatorsKind);
            // Set back, the page holds nothing: forbidding it now takes its
            // operator as a first change does.
            ApplyForbiddenPageChanges(form, forbidden, none, &memory);
            ApplyForbiddenPageChanges(form, none, forbidden, &memory);
            EXPECT_EQ(table.m_PcList->m_DeleteOperator.m_bEnabled, was.m_PcList->m_DeleteOperator.m_bEnabled);
        }
    }
}

// Forbidding the update or delete page is refused while a row right names
// its operation, as clearing the operation on the operations page is.
TEST(ModuleDialogRules, APageARowRightNamesCannotBeForbidden)
{
    CDevicesForm form;
    CTable& table = form.m_MainTable;
    RowOperationRight right;
    right.m_strValue = L"0";
    right.m_strOperations = L"Update,print";
    table.m_PcList->m_vecRowRights = {right};
    table.m_PcList->m_nRowRightKind = RowRightsByFieldValue;
    ForbiddenPages pages;
    pages.update = true;
    EXPECT_EQ(CheckForbiddenOperations(table, pages),
              L"该操作已经配置了行操作权限，不能删除，若要删除需先取消行操作权限中选择的该操作符！");
    pages.update = false;
    pages.del = true;
    pages.insert = true;
    EXPECT_TRUE(CheckForbiddenOperations(table, pages).IsEmpty());
    // A page forbidden as read stays forbidden.
    table.SetDisablePage(L"Update");
    pages.update = true;
    EXPECT_TRUE(CheckForbiddenOperations(table, pages).IsEmpty());
}

// What the forbidden pages' rules leave on the operators, and the two
// operation kinds.
std::vector<int> OperatorState(const CDevicesForm& form)
{
    const CPageList& list = *form.m_MainTable.m_PcList;
    const CPageDetail& detail = *form.m_MainTable.m_PcDetail;
    return {list.m_NewOperator.m_bEnabled, list.m_EditOperator.m_bEnabled, list.m_DeleteOperator.m_bEnabled,
            list.m_bMultiDelete,           list.m_bSingleDelete,           detail.m_EditOperator.m_bEnabled,
            list.m_nOperatorsKind,         detail.m_nOperatorsKind};
}

PageOperationFlags Pages(bool insert, bool update, bool del, bool detail = false)
{
    PageOperationFlags pages;
    pages.insert = insert;
    pages.update = update;
    pages.del = del;
    pages.detail = detail;
    return pages;
}

// Two pages forbidden in one change, then one of them allowed again (later
// in the run): the operators are those of the other page forbidden alone,
// whatever the first change took for both.
TEST(ModuleDialogRules, APageSetBackGivesBackItsOwnOperatorsOnly)
{
    struct Case {
        const char* name;
        PageOperationFlags both;
        PageOperationFlags kept;
        bool deleteOperator; // the list's delete operator as read
    };
    const Case cases[] = {
        {"insert kept, update back", Pages(1, 1, 0), Pages(1, 0, 0), true},
        {"update kept, insert back", Pages(1, 1, 0), Pages(0, 1, 0), true},
        {"insert kept, update back, no other list operator", Pages(1, 1, 0), Pages(1, 0, 0), false},
        {"update kept, insert back, no other list operator", Pages(1, 1, 0), Pages(0, 1, 0), false},
        {"delete kept, insert back", Pages(1, 0, 1), Pages(0, 0, 1), true},
        {"insert kept, delete back", Pages(1, 0, 1), Pages(1, 0, 0), true},
        {"update kept, delete back", Pages(0, 1, 1), Pages(0, 1, 0), true},
        {"update kept, detail back", Pages(0, 1, 0, 1), Pages(0, 1, 0), true},
    };
    for (const int formKind : {FormSingleTable, FormMasterDetail}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (formKind == FormSingleTable ? ", single table" : ", master-detail"));
            CDevicesForm read;
            read.m_nFormKind = formKind;
            read.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled = c.deleteOperator;
            CDevicesForm alone = read;
            ApplyForbiddenPageChanges(alone, PageOperationFlags(), c.kept);
            CDevicesForm form = read;
            ResetRecords records;
            ApplyForbiddenPageChanges(form, PageOperationFlags(), c.both, &records);
            ApplyForbiddenPageChanges(form, c.both, c.kept, &records);
            EXPECT_EQ(OperatorState(form), OperatorState(alone));
        }
    }
}

// The workflow switched on and off again around a page forbidden while it
// was on: the operators and kinds are those of the page forbidden alone.
TEST(ModuleDialogRules, TheWorkflowSwitchedBackLeavesThePagesForbiddenMeanwhileAsAlone)
{
    for (const bool detailEdit : {true, false}) {
        for (const PageOperationFlags& forbidden : {Pages(0, 1, 0), Pages(1, 0, 0), Pages(0, 0, 1), Pages(1, 1, 1)}) {
            SCOPED_TRACE(std::to_string(forbidden.insert) + std::to_string(forbidden.update) +
                         std::to_string(forbidden.del) +
                         (detailEdit ? "" : ", the detail page without its edit operator"));
            CDevicesForm alone;
            alone.m_MainTable.m_PcList->m_DeleteOperator.m_bEnabled = false;
            alone.m_MainTable.m_PcDetail->m_EditOperator.m_bEnabled = detailEdit;
            CDevicesForm form = alone;
            ApplyForbiddenPageChanges(alone, PageOperationFlags(), forbidden);
            ResetRecords records;
            SwitchWorkflowOperators(form, true, records);
            ApplyForbiddenPageChanges(form, PageOperationFlags(), forbidden, &records);
            SetForbiddenPages(form.m_MainTable,
                              {forbidden.insert != 0, forbidden.update != 0, false, false, forbidden.del != 0}, false);
            SwitchWorkflowOperators(form, false, records);
            EXPECT_EQ(OperatorState(form), OperatorState(alone));
        }
    }
}

TEST(ModuleDialogRules, TheWorkflowSwitchRemembersTheKinds)
{
    CDevicesForm form;
    form.m_MainTable.m_PcList->m_nOperatorsKind = kNoOperators;
    ResetRecords records;
    SwitchWorkflowOperators(form, true, records);
    EXPECT_EQ(form.m_MainTable.m_PcList->m_nOperatorsKind, ListWorkflowOperations);
    EXPECT_EQ(form.m_MainTable.m_PcDetail->m_nOperatorsKind, DetailWorkflowOperations);
    SwitchWorkflowOperators(form, false, records);
    EXPECT_EQ(form.m_MainTable.m_PcList->m_nOperatorsKind, kNoOperators);
    EXPECT_EQ(form.m_MainTable.m_PcDetail->m_nOperatorsKind, DetailRegularOperations);
    // A form read with the workflow on switched off: the standard kinds.
    SwitchWorkflowOperators(form, true, records);
    ResetRecords none;
    SwitchWorkflowOperators(form, false, none);
    EXPECT_EQ(form.m_MainTable.m_PcList->m_nOperatorsKind, ListRegularOperations);
    EXPECT_EQ(form.m_MainTable.m_PcDetail->m_nOperatorsKind, DetailRegularOperations);
}

// A box cleared on the operations page, its page forbidden in 其他设置,
// another box clicked off and on again, and the page allowed again: each
// click wrote its own box only, so the page allowed again finds what
// forbidding it left, and the operators are those of the box cleared alone.
TEST(ModuleDialogRules, AForbiddenPageKeepsWhatItTookWhileOtherBoxesAreClicked)
{
    struct Case {
        const char* name;
        bool ListOperationBoxes::*cleared;
        PageOperationFlags page;
        const wchar_t* disabled; // the page's token in the forbidden pages' text
        bool ListOperationBoxes::*clicked;
    };
    const Case cases[] = {
        {"update", &ListOperationBoxes::update, Pages(0, 1, 0), L"Update", &ListOperationBoxes::insert},
        {"delete", &ListOperationBoxes::del, Pages(0, 0, 1), L"Delete", &ListOperationBoxes::insert},
        {"multi-delete", &ListOperationBoxes::multiDelete, Pages(0, 0, 1), L"Delete", &ListOperationBoxes::insert},
        {"insert", &ListOperationBoxes::insert, Pages(1, 0, 0), L"Insert", &ListOperationBoxes::update},
    };
    for (const int formKind : {FormSingleTable, FormMasterDetail}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (formKind == FormSingleTable ? ", single table" : ", master-detail"));
            CDevicesForm form;
            form.m_nFormKind = formKind;
            MultiDeleteFlag(form) = true;
            // The panel as it writes: against the values before its first
            // change, rebased on what others changed since it last wrote.
            ListOperationValues before = ListOperationValuesOf(form);
            ListOperationValues left = before;
            ListOperationBoxes boxes{before.enabled, before.insert, before.update, before.del, before.multiDelete};
            auto click = [&](bool ListOperationBoxes::*box, bool on) {
                RebaseListOperationValues(before, left, ListOperationValuesOf(form));
                boxes.*box = on;
                SaveListOperations(form, before, boxes);
                left = ListOperationValuesOf(form);
            };
            click(c.cleared, false);
            const CDevicesForm alone = form;
            ResetRecords records;
            form.m_MainTable.SetDisablePage(c.disabled);
            ApplyForbiddenPageChanges(form, PageOperationFlags(), c.page, &records);
            click(c.clicked, false);
            click(c.clicked, true);
            form.m_MainTable.SetDisablePage(L"");
            ApplyForbiddenPageChanges(form, c.page, PageOperationFlags(), &records);
            EXPECT_EQ(OperatorState(form), OperatorState(alone));
            EXPECT_EQ(MultiDeleteFlag(form), MultiDeleteFlag(alone));
        }
    }
}

} // namespace
