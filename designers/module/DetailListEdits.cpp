/*
 * Checks, clears and restores the operations of a detail table's list page as its operation kind
 * changes, and reads and writes the operations fixed in the operation column. The kind in the list
 * decides which members count: custom buttons with their row rights, or three standard operators
 * with a template form. At OK, SettleDetailOperationKind compares that kind with the list as
 * opened, clears what the new kind leaves unused and files the old state in the reset records.
 * GiveBackDetailOperations reads those records when a kind is chosen again, so it has to run
 * before the settling replaces them.
 */
#include "designers/module/DetailListEdits.h"

#include "designers/module/DetailTableEdits.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "designers/module/DetailTableEdits.h"
#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "frame/TextFunctions.h"
#include "model/DevicesForm.h"
#include "model/TableDetail.h"

using DevicesForm::CPageList;
using DevicesForm::CTableDetail;
using DevicesForm::CustomUrlSetting;

namespace {

constexpr int kMinColumnWidth = 10;
constexpr int kMaxColumnWidth = 500;

bool AnyStandardOperator(const CPageList& list)
{
    return list.m_NewOperator.m_bEnabled || list.m_EditOperator.m_bEnabled || list.m_DeleteOperator.m_bEnabled;
}

// Leaves m_nRowRightKind alone; the callers set it themselves, one to 0 and the other to
// RowRightsAll.
void ClearCustomOperations(CPageList& list)
{
    list.m_vecCustomOperators.clear();
    list.SetOperatorList(CString());
    list.m_vecRowRights.clear();
    list.SetRowTitleField(CString());
}

void ClearTemplateForm(CPageList& list)
{
    list.m_strFormFile.Empty();
    list.m_strFormTitle.Empty();
}

bool HoldsId(const CStringArray& ids, const CString& id)
{
    for (int i = 0; i < ids.GetSize(); ++i) {
        if (ids[i] == id)
            return true;
    }
    return false;
}

} // namespace

CString CheckDetailListOperations(const CPageList& list, int openedKind)
{
    if (list.m_nOperatorsKind == DetailListCustom) {
        // With any other row-rights kind neither the buttons nor the rights are checked.
        if (list.m_nRowRightKind != RowRightsAll && list.m_nRowRightKind != RowRightsByRow)
            return CString();
        // A set read with standard operators offers them as its buttons.
        const bool standardKept = openedKind == DetailListCustom && AnyStandardOperator(list);
        if (list.m_vecCustomOperators.empty() && !standardKept)
            return L"自定义按钮不能为空。";
        if (list.m_nRowRightKind == RowRightsAll)
            return CString();
        if (list.m_vecRowRights.empty())
            return L"行操作权限未配置，请选择其他操作权限提示框。";
        // One incomplete entry refuses the whole list, as a right needs both the field value it
        // tests and the operations it grants.
        for (const DevicesForm::RowOperationRight& right : list.m_vecRowRights) {
            if (right.m_strValue.IsEmpty() || right.m_strOperations.IsEmpty())
                return L"行操作权限字段值和操作符都不能为空。";
        }
        return CString();
    }
    if (list.m_nOperatorsKind == DetailListRegular) {
        // Checked ahead of the template, so a list lacking both gets the message about the buttons
        // first.
        if (!AnyStandardOperator(list))
            return L"功能按钮至少要勾选一个。";
        // A regular set read without its template is not refused for it:
        // the user did not choose the kind, and the template stays as read.
        if (list.GetFormFile().IsEmpty() && openedKind != DetailListRegular)
            return L"操作模板不能为空。";
    }
    return CString();
}

CString OfferedOperationCaptions(const CPageList& list)
{
    CString text;
    const std::pair<const CustomUrlSetting*, const wchar_t*> standards[] = {
        {&list.m_NewOperator, DevicesForm::kNewOperatorCaption},
        {&list.m_EditOperator, DevicesForm::kEditOperatorCaption},
        {&list.m_DeleteOperator, DevicesForm::kDeleteOperatorCaption}};
    for (const auto& [item, standard] : standards) {
        if (list.m_nOperatorsKind == DetailListCustom && item->m_bEnabled)
            text += DevicesForm::ShownOperatorCaption(*item, standard) + L",";
    }
    text += DevicesForm::JoinOperatorCaptions(list.m_vecCustomOperators);
    // Each standard caption brings its own comma, so one is left over when no custom button
    // follows: "A,B," becomes "A,B".
    if (text.Right(1) == L",")
        text.Delete(text.GetLength() - 1);
    return text;
}

void ClearUnusedDetailOperations(CTableDetail& table, int openedKind)
{
    CPageList& list = *table.m_PcList;
    // The list already carries the new kind here, while `openedKind` is the one it had before the
    // dialog.
    if (list.m_nOperatorsKind == openedKind)
        return;
    if (list.m_nOperatorsKind == DetailListCustom) {
        ClearTemplateForm(list);
        table.ResetOperators();
        // Comes after ResetOperators, so that the three end switched off whatever the reset puts
        // into them.
        for (CustomUrlSetting* op : {&list.m_NewOperator, &list.m_EditOperator, &list.m_DeleteOperator})
            op->m_bEnabled = false;
    } else if (list.m_nOperatorsKind == DetailListRegular) {
        ClearCustomOperations(list);
        list.m_nRowRightKind = 0;
    }
}

const CPageList* CurrentDetailListAsRead(DevicesForm::CDevicesForm& form)
{
    const CModuleObject* document = GetModuleObject();
    const CTableDetail* held = document ? document->HeldDetail(form.GetCurrentDetailTable()) : nullptr;
    // Points into the table the document holds and is not a copy, so the caller must neither free
    // it nor keep it beyond that table.
    return held ? &*held->m_PcList : nullptr;
}

// Copies members only and leaves m_nOperatorsKind as it is; a kind other than these two copies
// nothing. The regular branch also serves as the copy step of the last entry in
// kDetailOperationMembers, so a member added here needs its comparison added there.
void TakeDetailOperations(CPageList& list, const CPageList& from, int kind)
{
    if (kind == DetailListCustom) {
        list.m_vecCustomOperators = from.m_vecCustomOperators;
        list.m_strOperatorList = from.m_strOperatorList;
        list.m_vecRowRights = from.m_vecRowRights;
        list.SetRowTitleField(from.GetRowTitleField());
        list.m_nRowRightKind = from.m_nRowRightKind;
    } else if (kind == DetailListRegular) {
        list.m_strFormFile = from.m_strFormFile;
        list.m_strFormTitle = from.m_strFormTitle;
        list.m_NewOperator = from.m_NewOperator;
        list.m_EditOperator = from.m_EditOperator;
        list.m_DeleteOperator = from.m_DeleteOperator;
    }
}

namespace {

bool SameOperators(const std::vector<CustomUrlSetting>& a, const std::vector<CustomUrlSetting>& b)
{
    // The form with both ends compares the lengths too, and order counts: the same operators in
    // another sequence differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const CustomUrlSetting& x, const CustomUrlSetting& y) { return !(x != y); });
}

bool SameRights(const std::vector<DevicesForm::RowOperationRight>& a,
                const std::vector<DevicesForm::RowOperationRight>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.m_bContainsNull == y.m_bContainsNull && x.m_strValue == y.m_strValue &&
               x.m_strOperations == y.m_strOperations && x.m_nReadIndex == y.m_nReadIndex;
    });
}

// What leaving an operation kind takes from a detail list, member by
// member: the custom buttons, their rights, the row-rights field (a field
// of the table) and the regular operations with their template.
const DetourMember<CPageList> kDetailOperationMembers[] = {
    {[](CPageList& to, const CPageList& from) {
         // The operator list text moves together with the buttons, since restoring one without the
         // other would leave them describing different sets.
         to.m_vecCustomOperators = from.m_vecCustomOperators;
         to.m_strOperatorList = from.m_strOperatorList;
     },
     [](const CPageList& a, const CPageList& b) {
         return SameOperators(a.m_vecCustomOperators, b.m_vecCustomOperators) &&
                a.m_strOperatorList == b.m_strOperatorList;
     }},
    {[](CPageList& to, const CPageList& from) {
         // The rights and their kind are one member: if either was changed since, neither is given
         // back.
         to.m_vecRowRights = from.m_vecRowRights;
         to.m_nRowRightKind = from.m_nRowRightKind;
     },
     [](const CPageList& a, const CPageList& b) {
         return SameRights(a.m_vecRowRights, b.m_vecRowRights) && a.m_nRowRightKind == b.m_nRowRightKind;
     }},
    {[](CPageList& to, const CPageList& from) { to.SetRowTitleField(from.GetRowTitleField()); },
     [](const CPageList& a, const CPageList& b) { return a.GetRowTitleField() == b.GetRowTitleField(); },
     [](const CPageList& list, const DetourNameCheck& exists) {
         // An empty field names nothing and passes, as does any field when no check is supplied;
         // otherwise the table must hold it.
         const CString field = list.GetRowTitleField();
         return field.IsEmpty() || !exists || exists(field);
     },
     [](CPageList& list, const CString& from, const CString& to) {
         // Only a list that still names the old field follows the rename.
         if (list.GetRowTitleField() == from)
             list.SetRowTitleField(to);
     }},
    {[](CPageList& to, const CPageList& from) { TakeDetailOperations(to, from, DetailListRegular); },
     [](const CPageList& a, const CPageList& b) {
         return a.m_strFormFile == b.m_strFormFile && a.m_strFormTitle == b.m_strFormTitle &&
                !(a.m_NewOperator != b.m_NewOperator) && !(a.m_EditOperator != b.m_EditOperator) &&
                !(a.m_DeleteOperator != b.m_DeleteOperator);
     }},
};

} // namespace

bool GiveBackDetailOperations(CTableDetail& table, CPageList& list, int opened, const ResetRecords& records)
{
    // Records are filed under the kind that was left, so the kind now chosen is the key to look
    // for.
    const CString chosen = ChoiceKey(list.m_nOperatorsKind);
    const auto* record = records.RecordOf<CPageList>(ResetKind::DetailOperations, table, chosen);
    if (!record)
        return false;
    const DevicesForm::CTableMeta& meta = table.m_Meta;
    // The table's present fields are the test, because its metadata may have been replaced since
    // the record was taken.
    records.GiveBack(ResetKind::DetailOperations, table, chosen, list, kDetailOperationMembers,
                     [&meta](const CString& field) { return MetaHoldsField(meta, field); });
    // Only a list opened without operations takes the recorded column position; coming from
    // another kind, the position it has now stays.
    if (opened == DetailListNone)
        list.m_nDetailOperatorPosition = record->held.m_nDetailOperatorPosition;
    // Rights given back test a field of the table as it is now.
    if (!list.m_vecRowRights.empty() && !MetaHoldsField(meta, list.GetRowTitleField()) && !meta.m_vecFields.empty())
        list.SetRowTitleField(meta.m_vecFields.front().NickName);
    return true;
}

// Runs once the list holds its final kind. Example: opened with 1 and confirmed with 11, the
// custom buttons are cleared and the opened list is filed under 1. Opened later with 11 and set
// back to 1, that record is found, nothing is cleared, and the list as opened is filed under 11.
void SettleDetailOperationKind(CTableDetail& table, const CPageList& opened, ResetRecords* records)
{
    const int kind = table.m_PcList->m_nOperatorsKind;
    if (kind == opened.m_nOperatorsKind)
        return;
    // Looked up before Take below, which changes the records.
    const bool back = records && records->RecordOf<CPageList>(ResetKind::DetailOperations, table, ChoiceKey(kind));
    if (!back)
        ClearUnusedDetailOperations(table, opened.m_nOperatorsKind);
    // Must follow the clearing: the second list shows what leaving the kind left behind, and a
    // later give-back compares against it to spare members changed since.
    if (records)
        records->Take(ResetKind::DetailOperations, table, ChoiceKey(opened.m_nOperatorsKind), opened,
                      static_cast<const CPageList&>(*table.m_PcList));
}

void SettleShownRegularOperations(CPageList& list, const CPageList& opened)
{
    // The sets the dialog offers, and those whose save writes the three
    // operations as ticked, are saved as they are.
    const int kind = opened.m_nOperatorsKind;
    if (kind == DetailListCustom || kind == DetailListNone || kind == DetailListRegular || kind == DetailListWorkflow ||
        kind == DetailListTemplate)
        return;
    // A kind the user picked, such as no operations, is left standing.
    if (list.m_nOperatorsKind != kind && list.m_nOperatorsKind != DetailListRegular)
        return;
    const bool changed = list.m_NewOperator != opened.m_NewOperator || list.m_EditOperator != opened.m_EditOperator ||
                         list.m_DeleteOperator != opened.m_DeleteOperator || list.GetFormFile() != opened.GetFormFile();
    // Works in both directions, so it can run after each edit: a list opened with kind 3 becomes
    // 11 on the first change and returns to 3 once the change is undone.
    list.m_nOperatorsKind = changed ? DetailListRegular : kind;
}

void ResetDetailListOperations(CTableDetail& table)
{
    CPageList& list = *table.m_PcList;
    list.m_nOperatorsKind = DetailListNone;
    ClearTemplateForm(list);
    table.ResetOperators();
    ClearCustomOperations(list);
    // Set after ClearCustomOperations, which empties the rights but not their kind; with all
    // rights granted, the empty rights list is not asked for by the check.
    list.m_nRowRightKind = RowRightsAll;
}

int LeadingNumber(const CString& text)
{
    // Text after the digits is ignored, so "120px" gives 120; a caller that wants digits alone has
    // to test for them first, as CheckOperationColumn does.
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

std::vector<FixedOperation> FixedOperationsOf(const CPageList& list)
{
    CStringArray ids;
    SplitString(list.m_strFixOperatorIds, L" ", ids);
    std::vector<FixedOperation> operations;
    if (list.m_nOperatorsKind == DetailListCustom) {
        for (const CustomUrlSetting& op : list.m_vecCustomOperators)
            operations.push_back({op.m_strCaption, op.m_strId, HoldsId(ids, op.m_strId)});
    } else if (list.m_nOperatorsKind == DetailListRegular) {
        // The id offered ends in a blank, but the lookup goes without it, because the stored ids
        // are split at blanks.
        if (list.m_EditOperator.m_bEnabled)
            operations.push_back({L"修改", L"Update ", HoldsId(ids, L"Update")});
        if (list.m_DeleteOperator.m_bEnabled)
            operations.push_back({L"删除", L"Delete", HoldsId(ids, L"Delete")});
    }
    return operations;
}

CString FixedOperationIds(const std::vector<FixedOperation>& operations)
{
    CString text;
    for (const FixedOperation& op : operations) {
        if (!op.fixed)
            continue;
        // The separator goes in only before a further id, so unticked entries leave no gap: A and
        // C ticked out of A, B, C give "A C".
        if (!text.IsEmpty())
            text += L" ";
        text += op.id;
    }
    return text;
}

CString CheckOperationColumn(const CString& caption, const CString& width, bool captionChanged, bool widthChanged)
{
    if (captionChanged && caption.IsEmpty())
        return L"列标题不能为空！";
    if (!widthChanged)
        return CString();
    // SpanIncluding returns the leading run of digits, which equals the whole text only when
    // nothing else is in it; signs and blanks are thus refused.
    const bool digits = !width.IsEmpty() && width.SpanIncluding(L"0123456789") == width;
    // A text that is too long or not all digits becomes 0 and fails the range test below, so "12a"
    // and "12345" get the same message as "5". The length limit also keeps huge numbers away from
    // the conversion.
    const int value = digits && width.GetLength() <= 4 ? LeadingNumber(width) : 0;
    if (value < kMinColumnWidth || value > kMaxColumnWidth)
        return L"列宽必须是10~500之间！";
    return CString();
}
