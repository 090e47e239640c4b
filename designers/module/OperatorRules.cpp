/*
 * Keeps a form's list, detail and custom operators in step with what refers to them: row rights,
 * the fixed operators of the mixed row style, and forbidden pages. For the operation panels, the
 * ...ValuesOf functions take a snapshot of the form, the Rebase functions bring that snapshot up
 * to date with changes made elsewhere, and the Save functions write the form anew from snapshot
 * and boxes. The Check functions change nothing and return the message to show, or an empty text
 * when there is no objection. The Same functions compare operators and rights at several depths.
 */
#include "designers/module/OperatorRules.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "designers/module/DataSourceEdits.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"

using namespace DevicesForm;

namespace {

// The detail page's operation kind without operations.
constexpr int kNoDetailOperations = ListNoOperations;

} // namespace

// Day, hour, minute, second and millisecond run together after the last underscore: day 5 at
// 14:07:09.042 ends in 05140709042. Two calls with the same millisecond give the same id.
CString CustomOperatorId(const SYSTEMTIME& time)
{
    CString id;
    id.Format(L"user_operator_%04d_%02d_%02d%02d%02d%02d%03d", time.wYear, time.wMonth, time.wDay, time.wHour,
              time.wMinute, time.wSecond, time.wMilliseconds);
    return id;
}

CString NewCustomOperatorId()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return CustomOperatorId(now);
}

// Splits at commas and drops empty pieces, so "a,,b" gives a and b. Blanks are not trimmed: in "a,
// b" the second id keeps its leading blank and does not equal "b".
std::vector<CString> OperationIds(const CString& list)
{
    std::vector<CString> ids;
    CString id;
    for (int index = 0; AfxExtractSubString(id, list, index, L','); ++index) {
        if (!id.IsEmpty())
            ids.push_back(id);
    }
    return ids;
}

// Removes every occurrence of the id and joins the rest again. Empty pieces vanish on the way, so
// "a,,b" becomes "a,b" even when the id is not in the list.
CString WithoutOperation(const CString& list, const CString& id)
{
    CString kept;
    for (const CString& piece : OperationIds(list)) {
        if (piece == id)
            continue;
        if (!kept.IsEmpty())
            kept += L",";
        kept += piece;
    }
    return kept;
}

// The fixed operators are separated by spaces, unlike the comma lists of the row rights.
void RemoveFromFixedOperators(CPageList& page, const CString& id)
{
    if (id.IsEmpty())
        return;
    CStringArray pieces;
    SplitString(page.m_strFixOperatorIds, L" ", pieces);
    CString kept;
    bool named = false;
    for (int at = 0; at < pieces.GetSize(); ++at) {
        const CString& piece = pieces.GetAt(at);
        if (piece == id)
            named = true;
        if (piece == id || piece.IsEmpty())
            continue;
        if (!kept.IsEmpty())
            kept += L" ";
        kept += piece;
    }
    // Written back only when the id was found, so a text that does not name it keeps its exact
    // spacing.
    if (named)
        page.m_strFixOperatorIds = kept;
}

// A negative index stands for the main table, and an index past the last detail table gives null.
// The page stays owned by the form, so the pointer must not outlive it or a change of the detail
// table vector.
CPageList* RightsPageOf(CDevicesForm& form, int detailIndex)
{
    if (detailIndex < 0)
        return &*form.m_MainTable.m_PcList;
    if (detailIndex >= static_cast<int>(form.m_vecDetailTables.size()))
        return nullptr;
    return &*form.m_vecDetailTables[static_cast<size_t>(detailIndex)].m_PcList;
}

bool RowRightsInEffect(const CPageList& page)
{
    return page.m_nRowRightKind == RowRightsByFieldValue && page.m_nOperatorsKind != ListNoOperations;
}

bool RowRightsName(const CPageList& page, const CString& id)
{
    // Whole ids only: an empty id names nothing, and one id never matches
    // inside another. Rights the list keeps for a kind that holds none (all
    // rights, no operations) name nothing.
    if (id.IsEmpty() || !RowRightsInEffect(page))
        return false;
    for (const RowOperationRight& right : page.m_vecRowRights) {
        const std::vector<CString> ids = OperationIds(right.m_strOperations);
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            return true;
    }
    return false;
}

// Works on the stored rights whether or not they are in effect, unlike RowRightsName. A right that
// loses its last operation stays in the list with an empty text.
void RemoveFromRowRights(CPageList& page, const CString& id)
{
    if (id.IsEmpty())
        return;
    for (RowOperationRight& right : page.m_vecRowRights)
        right.m_strOperations = WithoutOperation(right.m_strOperations, id);
}

// Both pages must be of the workflow kind; a workflow list beside a regular detail page is not
// workflow mode.
bool IsWorkflowMode(const CTable& table)
{
    return table.m_PcList->m_nOperatorsKind == ListWorkflowOperations &&
           table.m_PcDetail->m_nOperatorsKind == DetailWorkflowOperations;
}

// The flags are the standard operators as they would be after the change. Custom operators count
// as a remaining operation only outside workflow mode.
bool SomeListOperationRemains(const CTable& table, bool insert, bool update, bool del)
{
    if (insert || update || del)
        return true;
    if (IsWorkflowMode(table))
        return false;
    return !table.m_PcList->m_vecCustomOperators.empty();
}

bool ListOperationUsedByRights(const CTable& table, const CString& id)
{
    // Also in workflow mode: the rights come back with the standard
    // operators when the workflow goes off.
    return RowRightsName(*table.m_PcList, id);
}

// Objects only to a page that becomes forbidden with this change; one the table already forbids is
// not reported again. Insert is not looked at, since it is no row operation (see IsRowOperation).
CString CheckForbiddenOperations(const CTable& table, const ForbiddenPages& pages)
{
    const ForbiddenPages was = ForbiddenPagesFromText(table.GetDisablePage());
    if ((pages.update && !was.update && ListOperationUsedByRights(table, kUpdateOperation)) ||
        (pages.del && !was.del && ListOperationUsedByRights(table, kDeleteOperation)))
        return LoadResString(IDS_OPERATION_USED_BY_ROW_RIGHT);
    return CString();
}

// Which member holds the flag depends on the form kind, so a value read under one kind must not be
// written back under another. The reference points into the form's list page.
bool& MultiDeleteFlag(CDevicesForm& form)
{
    CPageList& list = *form.m_MainTable.m_PcList;
    return form.m_nFormKind == FormSingleTable ? list.m_bMultiDelete : list.m_bSingleDelete;
}

bool MultiDeleteFlag(const CDevicesForm& form)
{
    const CPageList& list = *form.m_MainTable.m_PcList;
    return form.m_nFormKind == FormSingleTable ? list.m_bMultiDelete : list.m_bSingleDelete;
}

namespace {

bool SameRight(const RowOperationRight& a, const RowOperationRight& b)
{
    return a.m_bContainsNull == b.m_bContainsNull && a.m_strValue == b.m_strValue &&
           a.m_strOperations == b.m_strOperations;
}

// Compares both lengths and the order: the same rights in another order count as different.
bool SameRights(const std::vector<RowOperationRight>& a, const std::vector<RowOperationRight>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameRight);
}

} // namespace

// Takes copies, so later changes of the form do not reach the snapshot. It serves as the baseline
// for SaveListOperations and as either side of a rebase.
ListOperationValues ListOperationValuesOf(const CDevicesForm& form)
{
    const CTable& table = form.m_MainTable;
    const CPageList& list = *table.m_PcList;
    ListOperationValues values;
    values.formKind = form.m_nFormKind;
    values.kind = list.m_nOperatorsKind;
    values.insert = list.m_NewOperator.m_bEnabled;
    values.update = list.m_EditOperator.m_bEnabled;
    values.del = list.m_DeleteOperator.m_bEnabled;
    values.multiDelete = MultiDeleteFlag(form);
    values.position = list.m_nDetailOperatorPosition;
    values.mobileDelete = table.m_MobileList->m_bSingleDelete;
    values.rights = list.m_vecRowRights;
    // As the panel shows it: in workflow mode the operations are on while
    // one of the standard operators the table allows is.
    if (IsWorkflowMode(table)) {
        // Insert enabled but forbidden, with update and delete off, gives false here: a forbidden
        // operator does not keep the operations on.
        const ForbiddenPages forbidden = ForbiddenPagesFromText(table.GetDisablePage());
        values.enabled = (values.insert && !forbidden.insert) || (values.update && !forbidden.update) ||
                         (values.del && !forbidden.del);
    } else {
        values.enabled = values.kind != ListNoOperations;
    }
    return values;
}

bool operator==(const ListOperationValues& a, const ListOperationValues& b)
{
    return a.formKind == b.formKind && a.kind == b.kind && a.insert == b.insert && a.update == b.update &&
           a.del == b.del && a.multiDelete == b.multiDelete && a.position == b.position &&
           a.mobileDelete == b.mobileDelete && SameRights(a.rights, b.rights) && a.enabled == b.enabled;
}

// A three-way merge: `left` is the form as the panel left it, `now` the form as found again. A
// value that differs between them was changed elsewhere and replaces the one in `before`; an equal
// one keeps the baseline. With position 0 in `before` and 2 in `left`, a `now` of 2 leaves 0,
// while a `now` of 1 sets 1.
void RebaseListOperationValues(ListOperationValues& before, const ListOperationValues& left,
                               const ListOperationValues& now)
{
    // The form kind decides which flag multiDelete stands for, so after a change of kind no old
    // value can be kept.
    if (now.formKind != left.formKind) {
        before = now;
        return;
    }
    auto rebase = [](auto& value, const auto& was, const auto& is) {
        if (!(was == is))
            value = is;
    };
    rebase(before.kind, left.kind, now.kind);
    rebase(before.insert, left.insert, now.insert);
    rebase(before.update, left.update, now.update);
    rebase(before.del, left.del, now.del);
    rebase(before.multiDelete, left.multiDelete, now.multiDelete);
    rebase(before.position, left.position, now.position);
    rebase(before.mobileDelete, left.mobileDelete, now.mobileDelete);
    rebase(before.enabled, left.enabled, now.enabled);
    if (!SameRights(left.rights, now.rights))
        before.rights = now.rights;
}

// Computes the result from `before` and the boxes instead of from the last save, so ticking a box
// off and on again brings back the old kind, position and rights. Operators of forbidden pages are
// the exception and are taken from the form.
void SaveListOperations(CDevicesForm& form, const ListOperationValues& before, const ListOperationBoxes& boxes)
{
    CTable& table = form.m_MainTable;
    CPageList& list = *table.m_PcList;
    const ForbiddenPages forbidden = ForbiddenPagesFromText(table.GetDisablePage());
    // The operator of a forbidden page is the page's: it stays as the form
    // holds it, whatever the panel changed before the page was forbidden,
    // so that the page allowed again finds what forbidding it left.
    const bool insert = forbidden.insert ? list.m_NewOperator.m_bEnabled : boxes.insert;
    const bool update = forbidden.update ? list.m_EditOperator.m_bEnabled : boxes.update;
    const bool del = forbidden.del ? list.m_DeleteOperator.m_bEnabled : boxes.del;
    list.m_NewOperator.m_bEnabled = insert;
    list.m_EditOperator.m_bEnabled = update;
    list.m_DeleteOperator.m_bEnabled = del;
    // Multi-delete goes with delete: while delete stays off the stored flag
    // (the box shows it cleared) is kept.
    if (!forbidden.del)
        MultiDeleteFlag(form) = !before.del && !del ? before.multiDelete : boxes.multiDelete;
    // The mobile list deletes only what the desktop list may: a delete
    // switched off, or the page operations, take its button with them (its
    // page shows it cleared, and so it is saved).
    const bool mayDeleteBefore = before.del && before.kind != ListNoOperations;
    // Reads the delete flag and the kind from the list, so it must run after both have been
    // written. The mobile flag is cleared only when this change takes the permission away; if
    // delete was not allowed before, the baseline value stays.
    auto followMobileDelete = [&] {
        const bool mayDelete = list.m_DeleteOperator.m_bEnabled && list.m_nOperatorsKind != ListNoOperations;
        table.m_MobileList->m_bSingleDelete = mayDeleteBefore && !mayDelete ? false : before.mobileDelete;
    };
    // Only operations that go from on to off force position 2; in the other cases the baseline's
    // position is written back.
    list.m_nDetailOperatorPosition = before.enabled && !boxes.enable ? 2 : before.position;
    // In workflow mode the kind and the row rights stay untouched; the flags, the position and the
    // mobile delete are already saved by then.
    if (IsWorkflowMode(table)) {
        followMobileDelete();
        return;
    }
    // The regular kind comes with a change of the operators or with the
    // operations switched on: a set of another kind stays while only the
    // multi-delete flag changes.
    const bool operatorsChanged = insert != before.insert || update != before.update || del != before.del;
    // For example, a baseline of another kind with update on: unticking update makes it regular,
    // and ticking it again restores the baseline's kind, since nothing differs from `before` any
    // more.
    if (!boxes.enable)
        list.m_nOperatorsKind = ListNoOperations;
    else if (operatorsChanged || !before.enabled)
        list.m_nOperatorsKind = ListRegularOperations;
    else
        list.m_nOperatorsKind = before.kind;
    followMobileDelete();
    // Starts from the baseline's rights, so an operator switched off and on again gets its rights
    // back. The removals below have to follow this line.
    list.m_vecRowRights = before.rights;
    if (before.update && !update)
        RemoveFromRowRights(list, kUpdateOperation);
    if (before.del && !del)
        RemoveFromRowRights(list, kDeleteOperation);
    // With the operations on, the rights are in effect: an operator whose
    // page is forbidden (forbidden while the rights held none, as with the
    // operations off) leaves them, and a right left with none goes.
    const bool updateGone = forbidden.update && !update;
    const bool deleteGone = forbidden.del && !del;
    if (boxes.enable && (updateGone || deleteGone)) {
        std::vector<RowOperationRight> kept;
        for (RowOperationRight& right : list.m_vecRowRights) {
            // Tells a right emptied by this loop from one that was empty before. A right naming
            // only the update operation is dropped when update goes, while one that came in empty
            // is kept.
            const CString was = right.m_strOperations;
            if (updateGone)
                right.m_strOperations = WithoutOperation(right.m_strOperations, kUpdateOperation);
            if (deleteGone)
                right.m_strOperations = WithoutOperation(right.m_strOperations, kDeleteOperation);
            if (!right.m_strOperations.IsEmpty() || was.IsEmpty())
                kept.push_back(right);
        }
        list.m_vecRowRights = std::move(kept);
    }
}

// The smaller counterpart of the list snapshot: the detail page has only its kind and the update
// operator to save.
DetailOperationValues DetailOperationValuesOf(const CDevicesForm& form)
{
    const CPageDetail& detail = *form.m_MainTable.m_PcDetail;
    return {detail.m_nOperatorsKind, detail.m_EditOperator.m_bEnabled};
}

bool operator==(const DetailOperationValues& a, const DetailOperationValues& b)
{
    return a.kind == b.kind && a.update == b.update;
}

// Same merge as for the list values: only what changed between `left` and `now` reaches the
// baseline.
void RebaseDetailOperationValues(DetailOperationValues& before, const DetailOperationValues& left,
                                 const DetailOperationValues& now)
{
    if (now.kind != left.kind)
        before.kind = now.kind;
    if (now.update != left.update)
        before.update = now.update;
}

// Writes nothing in workflow mode. Otherwise the kind follows the list's rule: none when disabled,
// regular when update changed or the operations were off before, else the baseline's kind.
void SaveDetailOperations(CDevicesForm& form, const DetailOperationValues& before, bool enable, bool update)
{
    CTable& table = form.m_MainTable;
    if (IsWorkflowMode(table))
        return;
    CPageDetail& detail = *table.m_PcDetail;
    // While the update page is forbidden the box is ignored. The form's own flag then also enters
    // the comparison with `before` below.
    if (ForbiddenPagesFromText(table.GetDisablePage()).update)
        update = detail.m_EditOperator.m_bEnabled;
    detail.m_EditOperator.m_bEnabled = update;
    const bool wasEnabled = before.kind != kNoDetailOperations;
    if (!enable)
        detail.m_nOperatorsKind = kNoDetailOperations;
    else if (update != before.update || !wasEnabled)
        detail.m_nOperatorsKind = DetailRegularOperations;
    else
        detail.m_nOperatorsKind = before.kind;
}

namespace {

// A standard operator apart from whether it is enabled.
bool SameBesidesEnabled(CustomUrlSetting a, CustomUrlSetting b)
{
    // Both parameters are copies, so levelling the flag leaves the callers' operators alone and
    // lets the full comparison ignore it.
    a.m_bEnabled = b.m_bEnabled;
    return a == b;
}

} // namespace

// Also compares the kind of the rights and the title field, which SameRights leaves out.
bool SameRowRights(const CPageList& a, const CPageList& b)
{
    return a.m_nRowRightKind == b.m_nRowRightKind && a.GetRowTitleField() == b.GetRowTitleField() &&
           std::equal(a.m_vecRowRights.begin(), a.m_vecRowRights.end(), b.m_vecRowRights.begin(),
                      b.m_vecRowRights.end(), SameRight);
}

// Leaves out the three enabled flags, which are what a simple operator set can state. The dialog
// flag is left out as well; the two functions below add these one after the other.
bool SameBeyondSimpleSet(const CPageList& held, const CPageList& now)
{
    return held.m_nOperatorsKind == now.m_nOperatorsKind && SameBesidesEnabled(held.m_NewOperator, now.m_NewOperator) &&
           SameBesidesEnabled(held.m_EditOperator, now.m_EditOperator) &&
           SameBesidesEnabled(held.m_DeleteOperator, now.m_DeleteOperator) &&
           held.m_vecCustomOperators == now.m_vecCustomOperators && SameRowRights(held, now) &&
           held.GetFormFile() == now.GetFormFile();
}

bool SameListOperatorsInAnyOpenMode(const CPageList& held, const CPageList& now)
{
    return SameBeyondSimpleSet(held, now) && held.m_NewOperator.m_bEnabled == now.m_NewOperator.m_bEnabled &&
           held.m_EditOperator.m_bEnabled == now.m_EditOperator.m_bEnabled &&
           held.m_DeleteOperator.m_bEnabled == now.m_DeleteOperator.m_bEnabled;
}

// The strictest list comparison: adds the dialog flag to the one above.
bool SameListOperators(const CPageList& held, const CPageList& now)
{
    return SameListOperatorsInAnyOpenMode(held, now) && held.m_bIsDialog == now.m_bIsDialog;
}

// Compares the kind of the row rights, but not the single rights.
bool SameDetailOperators(const CPageDetail& held, const CPageDetail& now)
{
    return held.m_nOperatorsKind == now.m_nOperatorsKind && held.m_bIsDialog == now.m_bIsDialog &&
           held.m_nRowRightKind == now.m_nRowRightKind && held.m_EditOperator == now.m_EditOperator &&
           held.m_vecCustomOperators == now.m_vecCustomOperators;
}

// Returns whether the page changed, and writes nothing when title field and rights are already
// equal. The kind of the rights is neither compared nor copied.
bool AdoptRowRights(CPageList& page, const CPageList& edited)
{
    if (page.GetRowTitleField() == edited.GetRowTitleField() &&
        std::equal(page.m_vecRowRights.begin(), page.m_vecRowRights.end(), edited.m_vecRowRights.begin(),
                   edited.m_vecRowRights.end(), SameRight))
        return false;
    page.SetRowTitleField(edited.GetRowTitleField());
    page.m_vecRowRights = edited.m_vecRowRights;
    return true;
}

// Pass null for rightsPage when no row rights can refer to these operators; only the check for the
// last operator applies then.
CString CheckOperatorRemoval(const CustomUrlSettingList& operators, const std::vector<int>& rows, bool standardOffered,
                             const CPageList* rightsPage)
{
    if (rows.empty())
        return CString();
    const int first = *std::min_element(rows.begin(), rows.end());
    // A single operator may go only when standard operators are offered beside it.
    if (operators.size() == 1 && first == 0 && !standardOffered)
        return LoadResString(IDS_ONE_OPERATION_REQUIRED);
    if (!rightsPage)
        return CString();
    // Rows outside the list are passed over. Only rights in effect block a removal, because
    // RowRightsName ignores the others.
    for (const int row : rows) {
        if (row >= 0 && row < static_cast<int>(operators.size()) &&
            RowRightsName(*rightsPage, operators[static_cast<size_t>(row)].m_strId))
            return LoadResString(IDS_OPERATION_USED_BY_ROW_RIGHT);
    }
    return CString();
}

namespace {

// Takes `id` out of the operators the mixed row style shows in the row; a
// text that does not name it stays as written.

} // namespace

// Does not ask whether the removal is allowed; CheckOperatorRemoval answers that and belongs
// before it. Rights and fixed operators that name a removed id are cleaned along with it.
void RemoveOperators(CustomUrlSettingList& operators, std::vector<int> rows, CPageList* rightsPage)
{
    // Sorted, without repeats, and then taken from the back, so that erasing one row does not
    // shift those still to come. Rows 2, 0, 2 become 0, 2, and row 2 is erased first; a repeated 2
    // would take the operator that moved up into its place.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (*row < 0 || *row >= static_cast<int>(operators.size()))
            continue;
        if (rightsPage) {
            // The id has to be read before the erase below, which destroys the operator.
            RemoveFromRowRights(*rightsPage, operators[static_cast<size_t>(*row)].m_strId);
            RemoveFromFixedOperators(*rightsPage, operators[static_cast<size_t>(*row)].m_strId);
        }
        operators.erase(operators.begin() + *row);
    }
}

namespace {

// Whether the list offers the operation `id` in its rows.
bool IsRowOperation(const CPageList& page, const CString& id)
{
    // The standard operators count by their enabled flag, a custom one by being in the list,
    // whatever its position.
    if (id == kUpdateOperation)
        return page.m_EditOperator.m_bEnabled;
    if (id == kDeleteOperation)
        return page.m_DeleteOperator.m_bEnabled;
    return std::any_of(page.m_vecCustomOperators.begin(), page.m_vecCustomOperators.end(),
                       [&id](const CustomUrlSetting& item) { return item.m_strId == id; });
}

} // namespace

// `number` only goes into the message. The first operation that is no row operation ends the
// check, so later ones are not reported.
CString CheckRowRight(const CPageList& page, const RowOperationRight& right, int number)
{
    if (right.m_strValue.IsEmpty() || right.m_strOperations.IsEmpty())
        return L"字段值和操作符都不能为空。";
    CString message;
    for (const CString& id : OperationIds(right.m_strOperations)) {
        if (IsRowOperation(page, id))
            continue;
        if (id == kUpdateOperation)
            message.Format(L"第%d项配置中的修改操作不是行内操作，请重新设置。", number);
        else if (id == kDeleteOperation)
            message.Format(L"第%d项配置中的删除操作不是行内操作，请重新设置。", number);
        else
            message.Format(L"第%d项配置中的%s操作不是行内操作，请重新设置。", number, id.GetString());
        return message;
    }
    return CString();
}

// Repairs silently what CheckRowRight would report: each operation no longer offered is taken out,
// and a right left without any is dropped, also one that came in empty.
std::vector<RowOperationRight> RightsStillOffered(const CPageList& page, std::vector<RowOperationRight> rights)
{
    std::vector<RowOperationRight> kept;
    for (RowOperationRight& right : rights) {
        // The loop runs over a separate list of ids, so rewriting the right's text inside it is
        // harmless.
        for (const CString& id : OperationIds(right.m_strOperations)) {
            if (!IsRowOperation(page, id))
                right.m_strOperations = WithoutOperation(right.m_strOperations, id);
        }
        if (!right.m_strOperations.IsEmpty())
            kept.push_back(std::move(right));
    }
    return kept;
}

// For a master list, the enabled update and delete come first, followed by the custom operators at
// position 0. Otherwise only the custom operators are offered, at any position.
std::vector<OfferedOperation> OfferedOperations(const CPageList& page, bool master)
{
    std::vector<OfferedOperation> offered;
    if (master) {
        if (page.m_EditOperator.m_bEnabled)
            offered.push_back({L"修改", kUpdateOperation});
        if (page.m_DeleteOperator.m_bEnabled)
            offered.push_back({L"删除", kDeleteOperation});
    }
    for (const CustomUrlSetting& item : page.m_vecCustomOperators) {
        if (!master || item.m_nPosition == 0)
            offered.push_back({item.m_strCaption, item.m_strId});
    }
    return offered;
}

// The upper limit applies only to a size the user changed, so a larger stored one does not block
// the dialog. 2000 itself passes, and width is reported before height.
CString CheckDialogSize(const CString& width, const CString& height, bool widthChanged, bool heightChanged)
{
    CString w = width;
    w.Trim();
    if (w.IsEmpty())
        return L"窗口宽度不能为空！";
    // Takes the leading number of the text; a text without one reads as 0 and passes the limit. A
    // number too large for the type is held at its maximum and is still rejected.
    if (widthChanged && std::wcstoll(w.GetString(), nullptr, 10) > 2000)
        return L"窗口宽度不能超过2000！";
    CString h = height;
    h.Trim();
    if (h.IsEmpty())
        return L"窗口高度不能为空！";
    if (heightChanged && std::wcstoll(h.GetString(), nullptr, 10) > 2000)
        return L"窗口高度不能超过2000！";
    return CString();
}

CString MixedStyleIds(const CString& chosen, const std::vector<bool>& ticked, const DevicesForm::CPageList* read,
                      const std::function<std::vector<bool>(const CString&)>& ticksOf)
{
    // Ticks equal to those the stored text gives mean no change, so that text is returned with its
    // own order and spacing instead of the newly built `chosen`. A null `read` always gives
    // `chosen`.
    if (read && ticksOf(read->m_strFixOperatorIds) == ticked)
        return read->m_strFixOperatorIds;
    return chosen;
}
