#include "designers/module/ModuleDialogRules.h"

#include <iterator>

#include "designers/module/DlgModuleDui.h"
#include "designers/module/OperatorRules.h"
#include "frame/PageOperations.h"

using namespace DevicesForm;

namespace {

bool IsWorkflowKinds(const CTable& table)
{
    return table.m_PcList->m_nOperatorsKind == ListWorkflowOperations &&
           table.m_PcDetail->m_nOperatorsKind == DetailWorkflowOperations;
}

bool ListHasOperators(const CPageList& list)
{
    return list.m_NewOperator.m_bEnabled || list.m_EditOperator.m_bEnabled || list.m_DeleteOperator.m_bEnabled ||
           !list.m_vecCustomOperators.empty() || list.m_nOtherOperators > 0;
}

bool DetailHasOperators(const CPageDetail& detail)
{
    return detail.m_EditOperator.m_bEnabled || !detail.m_vecCustomOperators.empty() || detail.m_nOtherOperators > 0;
}

// A page whose operators were just forbidden loses its kind when none is
// left; one whose operators were just allowed gets the standard kind when
// one is there.
void FollowListOperators(CPageList& list, bool forbidden)
{
    if (forbidden && !ListHasOperators(list))
        list.m_nOperatorsKind = kNoOperators;
    else if (!forbidden && ListHasOperators(list))
        list.m_nOperatorsKind = ListRegularOperations;
}

void FollowDetailOperators(CPageDetail& detail, bool forbidden)
{
    if (forbidden && !DetailHasOperators(detail))
        detail.m_nOperatorsKind = kNoOperators;
    else if (!forbidden && DetailHasOperators(detail))
        detail.m_nOperatorsKind = DetailRegularOperations;
}

} // namespace

int ModelIndexOfFormKind(int formKind)
{
    switch (formKind) {
    case FormMasterDetail:
    case FormMasterOnly:
        return 1;
    case FormTree:
        return 2;
    case FormViewModel:
        return 3;
    default:
        return 0;
    }
}

int FormKindOfModelIndex(int index)
{
    switch (index) {
    case 1:
        return FormMasterDetail;
    case 2:
        return FormTree;
    case 3:
        return FormViewModel;
    default:
        return FormSingleTable;
    }
}

unsigned MenuKindOfFormKind(int formKind)
{
    return static_cast<unsigned>(ModelIndexOfFormKind(formKind));
}

void NormalizeOperatorKinds(CDevicesForm& form, const CDevicesForm* held)
{
    CTable& table = form.m_MainTable;
    if (IsWorkflowKinds(table))
        return;
    const bool listAsRead = held && SameListOperators(*held->m_MainTable.m_PcList, *table.m_PcList);
    const bool detailAsRead = held && SameDetailOperators(*held->m_MainTable.m_PcDetail, *table.m_PcDetail);
    if (!listAsRead && table.m_PcList->m_nOperatorsKind == ListRegularOperations && !ListHasOperators(*table.m_PcList))
        table.m_PcList->m_nOperatorsKind = kNoOperators;
    if (!detailAsRead && table.m_PcDetail->m_nOperatorsKind == DetailRegularOperations &&
        !DetailHasOperators(*table.m_PcDetail))
        table.m_PcDetail->m_nOperatorsKind = kNoOperators;
}

void SwitchWorkflowOperators(CDevicesForm& form, bool on, ResetRecords& records)
{
    CTable& table = form.m_MainTable;
    if (on) {
        records.Take(ResetKind::Workflow, table, L"off",
                     WorkflowKinds{table.m_PcList->m_nOperatorsKind, table.m_PcDetail->m_nOperatorsKind});
        table.m_PcList->m_nOperatorsKind = ListWorkflowOperations;
        table.m_PcDetail->m_nOperatorsKind = DetailWorkflowOperations;
        return;
    }
    WorkflowKinds kinds{ListRegularOperations, DetailRegularOperations};
    if (const auto* taken = records.TakenFrom<WorkflowKinds>(ResetKind::Workflow, table, L"off")) {
        kinds = *taken;
        records.Returned(ResetKind::Workflow, table, L"off");
    }
    table.m_PcList->m_nOperatorsKind =
        kinds.listKind == ListWorkflowOperations ? ListRegularOperations : kinds.listKind;
    table.m_PcDetail->m_nOperatorsKind =
        kinds.detailKind == DetailWorkflowOperations ? DetailRegularOperations : kinds.detailKind;
}

PageOperationFlags ForbiddenPagesOf(const CTable& table)
{
    PageOperationFlags flags;
    ParsePageOperations(table.GetDisablePage().str(), flags.list, flags.insert, flags.update, flags.detail, flags.del);
    return flags;
}

namespace {

ForbiddenPageValues ForbiddenPageValuesOf(const CDevicesForm& form)
{
    const CTable& table = form.m_MainTable;
    ForbiddenPageValues values;
    values.listNew = table.m_PcList->m_NewOperator.m_bEnabled;
    values.listEdit = table.m_PcList->m_EditOperator.m_bEnabled;
    values.listDelete = table.m_PcList->m_DeleteOperator.m_bEnabled;
    values.detailEdit = table.m_PcDetail->m_EditOperator.m_bEnabled;
    values.multiDelete = table.m_PcList->m_bMultiDelete;
    values.singleDelete = table.m_PcList->m_bSingleDelete;
    values.mobileDelete = table.m_MobileList->m_bSingleDelete;
    values.listKind = table.m_PcList->m_nOperatorsKind;
    values.detailKind = table.m_PcDetail->m_nOperatorsKind;
    return values;
}

// Each value the forbid changed and nothing changed since goes back.
void PutBack(CDevicesForm& form, const ForbiddenPageMemory::Taken& taken)
{
    CTable& table = form.m_MainTable;
    auto back = [](auto& value, const auto& before, const auto& left) {
        if (before != left && value == left)
            value = before;
    };
    const ForbiddenPageValues& b = taken.before;
    const ForbiddenPageValues& l = taken.left;
    back(table.m_PcList->m_NewOperator.m_bEnabled, b.listNew, l.listNew);
    back(table.m_PcList->m_EditOperator.m_bEnabled, b.listEdit, l.listEdit);
    back(table.m_PcList->m_DeleteOperator.m_bEnabled, b.listDelete, l.listDelete);
    back(table.m_PcDetail->m_EditOperator.m_bEnabled, b.detailEdit, l.detailEdit);
    back(table.m_PcList->m_bMultiDelete, b.multiDelete, l.multiDelete);
    back(table.m_PcList->m_bSingleDelete, b.singleDelete, l.singleDelete);
    back(table.m_MobileList->m_bSingleDelete, b.mobileDelete, l.mobileDelete);
    back(table.m_PcList->m_nOperatorsKind, b.listKind, l.listKind);
    back(table.m_PcDetail->m_nOperatorsKind, b.detailKind, l.detailKind);
}

enum class ForbiddablePage { Insert, Update, Detail, Delete };

// What forbidding (`allowed` false) or allowing a page does to its
// operators, before the operation kinds follow.
void FollowPage(CDevicesForm& form, ForbiddablePage page, bool allowed)
{
    CTable& table = form.m_MainTable;
    CPageList& list = *table.m_PcList;
    switch (page) {
    case ForbiddablePage::Insert:
        list.m_NewOperator.m_bEnabled = allowed;
        return;
    case ForbiddablePage::Update:
        list.m_EditOperator.m_bEnabled = allowed;
        table.m_PcDetail->m_EditOperator.m_bEnabled = allowed;
        return;
    case ForbiddablePage::Delete:
        list.m_DeleteOperator.m_bEnabled = allowed;
        if (form.m_nFormKind == FormSingleTable)
            list.m_bMultiDelete = allowed;
        else
            list.m_bSingleDelete = allowed;
        // The mobile list's delete button is the mobile page's own setting
        // and stays as it is.
        return;
    case ForbiddablePage::Detail:
        return;
    }
}

} // namespace

void ApplyForbiddenPageChanges(CDevicesForm& form, const PageOperationFlags& before, const PageOperationFlags& after,
                               ForbiddenPageMemory* memory)
{
    if (before.insert == after.insert && before.update == after.update && before.del == after.del &&
        before.list == after.list && before.detail == after.detail)
        return;
    ForbiddenPageMemory none;
    ForbiddenPageMemory& taken = memory ? *memory : none;
    struct Change {
        ForbiddablePage page;
        int was;
        int is;
        ForbiddenPageMemory::Taken& taken;
    };
    const Change changes[] = {{ForbiddablePage::Insert, before.insert, after.insert, taken.insert},
                              {ForbiddablePage::Update, before.update, after.update, taken.update},
                              {ForbiddablePage::Detail, before.detail, after.detail, taken.detail},
                              {ForbiddablePage::Delete, before.del, after.del, taken.del}};
    // A page set back to what it was before its first change in the run
    // gets back what that change took or gave; the other changes follow as
    // the pages' rules say.
    bool putBack[std::size(changes)] = {};
    bool onlyPutBack = true;
    for (size_t i = 0; i < std::size(changes); ++i) {
        const Change& change = changes[i];
        if (change.was == change.is)
            continue;
        putBack[i] = change.taken.held;
        if (putBack[i]) {
            PutBack(form, change.taken);
            change.taken.held = false;
        }
        onlyPutBack = onlyPutBack && putBack[i];
    }
    if (onlyPutBack)
        return;
    const ForbiddenPageValues was = ForbiddenPageValuesOf(form);
    bool insertFollows = false;
    bool updateFollows = false;
    for (size_t i = 0; i < std::size(changes); ++i) {
        const Change& change = changes[i];
        if (change.was == change.is || putBack[i])
            continue;
        FollowPage(form, change.page, change.is == 0);
        insertFollows = insertFollows || change.page == ForbiddablePage::Insert;
        updateFollows = updateFollows || change.page == ForbiddablePage::Update;
    }
    CTable& table = form.m_MainTable;
    if (IsWorkflowKinds(table)) {
        if (after.detail == 0)
            table.m_PcDetail->m_EditOperator.m_bEnabled = true;
    } else {
        if (updateFollows) {
            FollowListOperators(*table.m_PcList, after.update != 0);
            FollowDetailOperators(*table.m_PcDetail, after.update != 0);
        }
        if (insertFollows)
            FollowListOperators(*table.m_PcList, after.insert != 0);
    }
    if (!memory)
        return;
    const ForbiddenPageValues left = ForbiddenPageValuesOf(form);
    for (size_t i = 0; i < std::size(changes); ++i) {
        const Change& change = changes[i];
        if (change.was == change.is || putBack[i])
            continue;
        change.taken = {true, was, left};
    }
}

CString DocumentNameOfCaption(const CString& caption)
{
    CString name = caption.Mid(3);
    if (name.Right(1) == L"*")
        name = name.Left(name.GetLength() - 1);
    return name;
}
