#include "designers/module/ModuleDialogRules.h"

#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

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
    // The open mode is no operator: a list read without any keeps its kind
    // while the user chooses another mode alone.
    const bool listAsRead = held && SameListOperatorsInAnyOpenMode(*held->m_MainTable.m_PcList, *table.m_PcList);
    const bool detailAsRead = held && SameDetailOperators(*held->m_MainTable.m_PcDetail, *table.m_PcDetail);
    if (!listAsRead && table.m_PcList->m_nOperatorsKind == ListRegularOperations && !ListHasOperators(*table.m_PcList))
        table.m_PcList->m_nOperatorsKind = kNoOperators;
    if (!detailAsRead && table.m_PcDetail->m_nOperatorsKind == DetailRegularOperations &&
        !DetailHasOperators(*table.m_PcDetail))
        table.m_PcDetail->m_nOperatorsKind = kNoOperators;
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

enum class ForbiddablePage { Insert, Update, Detail, Delete };

ResetKind ResetKindOf(ForbiddablePage page)
{
    switch (page) {
    case ForbiddablePage::Insert:
        return ResetKind::ForbidInsert;
    case ForbiddablePage::Update:
        return ResetKind::ForbidUpdate;
    case ForbiddablePage::Detail:
        return ResetKind::ForbidDetail;
    case ForbiddablePage::Delete:
        break;
    }
    return ResetKind::ForbidDelete;
}

// The operators each page's forbid resets, its own only.
const DetourMember<ForbiddenPageValues> kInsertMembers[] = {DetourMemberOf<&ForbiddenPageValues::listNew>()};
const DetourMember<ForbiddenPageValues> kUpdateMembers[] = {DetourMemberOf<&ForbiddenPageValues::listEdit>(),
                                                            DetourMemberOf<&ForbiddenPageValues::detailEdit>()};
// Allowed under a workflow, the detail page's edit operator is on.
const DetourMember<ForbiddenPageValues> kDetailMembers[] = {DetourMemberOf<&ForbiddenPageValues::detailEdit>()};
const DetourMember<ForbiddenPageValues> kDeleteMembers[] = {
    DetourMemberOf<&ForbiddenPageValues::listDelete>(), DetourMemberOf<&ForbiddenPageValues::multiDelete>(),
    DetourMemberOf<&ForbiddenPageValues::singleDelete>(), DetourMemberOf<&ForbiddenPageValues::mobileDelete>()};

DetourTable<ForbiddenPageValues> MembersOf(ForbiddablePage page)
{
    switch (page) {
    case ForbiddablePage::Insert:
        return kInsertMembers;
    case ForbiddablePage::Update:
        return kUpdateMembers;
    case ForbiddablePage::Detail:
        return kDetailMembers;
    case ForbiddablePage::Delete:
        break;
    }
    return kDeleteMembers;
}

// The page set back to `back`, a value its forbid left in the run: each of
// the page's own operators the forbid changed and nothing changed since
// goes back (the shared three-way give-back); the operators of the other
// pages stay as they are.
void PutBack(CDevicesForm& form, ForbiddablePage page, const ResetRecords& records, const CString& back)
{
    CTable& table = form.m_MainTable;
    ForbiddenPageValues now = ForbiddenPageValuesOf(form);
    records.GiveBack(ResetKindOf(page), table, back, now, MembersOf(page));
    table.m_PcList->m_NewOperator.m_bEnabled = now.listNew;
    table.m_PcList->m_EditOperator.m_bEnabled = now.listEdit;
    table.m_PcList->m_DeleteOperator.m_bEnabled = now.listDelete;
    table.m_PcDetail->m_EditOperator.m_bEnabled = now.detailEdit;
    table.m_PcList->m_bMultiDelete = now.multiDelete;
    table.m_PcList->m_bSingleDelete = now.singleDelete;
    table.m_MobileList->m_bSingleDelete = now.mobileDelete;
}

// What a page's forbid changed: its own operators as they were before and
// as the change left them.
struct ForbiddenPageTaken {
    ForbiddenPageValues before;
    ForbiddenPageValues left;
};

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
    case ForbiddablePage::Delete: {
        const bool mobileMayDelete = list.m_DeleteOperator.m_bEnabled && list.m_nOperatorsKind != ListNoOperations;
        list.m_DeleteOperator.m_bEnabled = allowed;
        if (form.m_nFormKind == FormSingleTable)
            list.m_bMultiDelete = allowed;
        else
            list.m_bSingleDelete = allowed;
        // The mobile list deletes only what the desktop list may: the
        // delete it could use forbidden, its page shows the button cleared,
        // and so it is saved. Allowed again, the button is the mobile page's
        // own setting (a set back gives back what forbidding took).
        if (!allowed && mobileMayDelete)
            table.m_MobileList->m_bSingleDelete = false;
        return;
    }
    case ForbiddablePage::Detail:
        return;
    }
}

// Where the operation kinds stood before the forbidden pages changed from
// `pages`: the kinds the pages give are measured from there.
struct ForbiddenKinds {
    int listKind = 0;
    int detailKind = 0;
    PageOperationFlags pages;
    // The pages' own operators then, where known (one of a page whose kind
    // holds no operators counts as off): a page forbidden or allowed whose
    // operator was and stayed as it is took nothing from its page's
    // operations, so their kind stays.
    bool operatorsKnown = false;
    bool listNew = false;
    bool listEdit = false;
    bool detailEdit = false;
};

// Whether a page of operation kind `kind` holds an operator enabled.
bool Holds(int kind, bool enabled)
{
    return kind != kNoOperators && enabled;
}

ForbiddenKinds ForbiddenKindsOf(const CTable& table, const PageOperationFlags& pages)
{
    const CPageList& list = *table.m_PcList;
    const CPageDetail& detail = *table.m_PcDetail;
    return {list.m_nOperatorsKind,
            detail.m_nOperatorsKind,
            pages,
            true,
            Holds(list.m_nOperatorsKind, list.m_NewOperator.m_bEnabled),
            Holds(list.m_nOperatorsKind, list.m_EditOperator.m_bEnabled),
            Holds(detail.m_nOperatorsKind, detail.m_EditOperator.m_bEnabled)};
}

// The kinds the pages `to` give, from `from`, with the operators as the
// form holds them now.
std::pair<int, int> KindsOfPages(const CTable& table, const ForbiddenKinds& from, const PageOperationFlags& to)
{
    CPageList list = *table.m_PcList;
    CPageDetail detail = *table.m_PcDetail;
    list.m_nOperatorsKind = from.listKind;
    detail.m_nOperatorsKind = from.detailKind;
    auto moved = [&from](bool then, bool now) { return !from.operatorsKnown || then != now; };
    if (from.pages.update != to.update) {
        if (moved(from.listEdit, list.m_EditOperator.m_bEnabled))
            FollowListOperators(list, to.update != 0);
        if (moved(from.detailEdit, detail.m_EditOperator.m_bEnabled))
            FollowDetailOperators(detail, to.update != 0);
    }
    if (from.pages.insert != to.insert && moved(from.listNew, list.m_NewOperator.m_bEnabled))
        FollowListOperators(list, to.insert != 0);
    return {list.m_nOperatorsKind, detail.m_nOperatorsKind};
}

std::pair<int, int> KindsOf(const CTable& table)
{
    return {table.m_PcList->m_nOperatorsKind, table.m_PcDetail->m_nOperatorsKind};
}

const CString kKindsChoice = L"pages";

} // namespace

void SwitchWorkflowOperators(CDevicesForm& form, bool on, ResetRecords& records, const PageOperationFlags* pages)
{
    CTable& table = form.m_MainTable;
    if (on) {
        records.Take(ResetKind::Workflow, table, L"off",
                     WorkflowKinds{table.m_PcList->m_nOperatorsKind, table.m_PcDetail->m_nOperatorsKind,
                                   table.m_PcDetail->m_EditOperator.m_bEnabled,
                                   pages ? *pages : ForbiddenPagesOf(table), false,
                                   Holds(table.m_PcList->m_nOperatorsKind, table.m_PcList->m_NewOperator.m_bEnabled),
                                   Holds(table.m_PcList->m_nOperatorsKind, table.m_PcList->m_EditOperator.m_bEnabled)});
        table.m_PcList->m_nOperatorsKind = ListWorkflowOperations;
        table.m_PcDetail->m_nOperatorsKind = DetailWorkflowOperations;
        return;
    }
    const auto* taken = records.TakenFrom<WorkflowKinds>(ResetKind::Workflow, table, L"off");
    WorkflowKinds kinds = taken ? *taken : WorkflowKinds{ListRegularOperations, DetailRegularOperations};
    table.m_PcList->m_nOperatorsKind =
        kinds.listKind == ListWorkflowOperations ? ListRegularOperations : kinds.listKind;
    table.m_PcDetail->m_nOperatorsKind =
        kinds.detailKind == DetailWorkflowOperations ? DetailRegularOperations : kinds.detailKind;
    if (!taken)
        return;
    // The pages forbidden or allowed while the workflow was on: the detail
    // page's edit operator is no longer on for the workflow's sake, and the
    // kinds follow the pages as they would have without it.
    const PageOperationFlags now = ForbiddenPagesOf(table);
    bool& detailEdit = table.m_PcDetail->m_EditOperator.m_bEnabled;
    if (kinds.detailEditForced && detailEdit)
        detailEdit = now.update != kinds.pages.update ? now.update == 0 : kinds.detailEdit;
    const ForbiddenKinds from{table.m_PcList->m_nOperatorsKind,
                              table.m_PcDetail->m_nOperatorsKind,
                              kinds.pages,
                              true,
                              kinds.listNew,
                              kinds.listEdit,
                              Holds(kinds.detailKind, kinds.detailEdit)};
    std::tie(table.m_PcList->m_nOperatorsKind, table.m_PcDetail->m_nOperatorsKind) = KindsOfPages(table, from, now);
}

void ApplyForbiddenPageChanges(CDevicesForm& form, const PageOperationFlags& before, const PageOperationFlags& after,
                               ResetRecords* records)
{
    if (before.insert == after.insert && before.update == after.update && before.del == after.del &&
        before.list == after.list && before.detail == after.detail)
        return;
    ResetRecords none;
    ResetRecords& taken = records ? *records : none;
    CTable& table = form.m_MainTable;
    const bool workflow = IsWorkflowKinds(table);
    // The kinds measure from where they stood before the first page change
    // of the run, while they are what the pages gave since.
    const ForbiddenKinds* base = taken.Latest<ForbiddenKinds>(ResetKind::ForbiddenKinds, table);
    ForbiddenKinds from = ForbiddenKindsOf(table, before);
    if (base && KindsOfPages(table, *base, before) == KindsOf(table))
        from = *base;

    struct Change {
        ForbiddablePage page;
        int was;
        int is;
    };
    const Change changes[] = {{ForbiddablePage::Insert, before.insert, after.insert},
                              {ForbiddablePage::Update, before.update, after.update},
                              {ForbiddablePage::Detail, before.detail, after.detail},
                              {ForbiddablePage::Delete, before.del, after.del}};
    // Each page's own step, with what it took: the records of a page set
    // back give back what that page's change did and nothing else.
    std::vector<std::pair<const Change*, ForbiddenPageTaken>> followed;
    for (const Change& change : changes) {
        if (change.was == change.is)
            continue;
        const ResetKind kind = ResetKindOf(change.page);
        const CString back = ChoiceKey(change.is);
        if (taken.RecordOf<ForbiddenPageValues>(kind, table, back)) {
            // Set back to what it was before its change in the run.
            PutBack(form, change.page, taken, back);
            continue;
        }
        const ForbiddenPageValues was = ForbiddenPageValuesOf(form);
        FollowPage(form, change.page, change.is == 0);
        followed.push_back({&change, {was, ForbiddenPageValuesOf(form)}});
    }
    if (workflow) {
        // The workflow starts from the detail page: allowed, its edit
        // operator is on. The detail page allowed now took it; otherwise
        // the workflow switched off gives it back.
        bool& detailEdit = table.m_PcDetail->m_EditOperator.m_bEnabled;
        if (after.detail == 0 && !detailEdit) {
            detailEdit = true;
            if (auto* on = taken.Latest<WorkflowKinds>(ResetKind::Workflow, table))
                on->detailEditForced = true;
            for (auto& [change, record] : followed) {
                if (change->page == ForbiddablePage::Detail)
                    record.left.detailEdit = true;
            }
        }
    } else {
        std::tie(table.m_PcList->m_nOperatorsKind, table.m_PcDetail->m_nOperatorsKind) =
            KindsOfPages(table, from, after);
        taken.Forget(ResetKind::ForbiddenKinds, table);
        taken.Take(ResetKind::ForbiddenKinds, table, kKindsChoice, from);
    }
    if (!records)
        return;
    for (const auto& [change, record] : followed)
        taken.Take(ResetKindOf(change->page), table, ChoiceKey(change->was), record.before, record.left);
}

CString DocumentNameOfCaption(const CString& caption)
{
    CString name = caption.Mid(3);
    if (name.Right(1) == L"*")
        name = name.Left(name.GetLength() - 1);
    return name;
}
