/*
 * Converts between what the module designer's desktop pages show or take as typed and what the
 * form model stores, without touching a control. Typed numbers go through LeadingInteger, and each
 * caller then applies its own range, by clamping or by refusing. Members that depend on the form
 * kind are picked in one place, so reading and writing reach the same one. The statistics part
 * rests on one method code, which indexes the names and decides the field types offered.
 */
#include "designers/module/DesktopPageRules.h"

#include <algorithm>
#include <cwctype>

#include "frame/TextFunctions.h"

using namespace DevicesForm;

namespace {

constexpr int kPositionNone = 2;
constexpr int kMinOperationWidth = 10;
constexpr int kMaxOperationWidth = 500;
// The code of the counting method, not the number of methods, which is kStatMethodCount.
constexpr int kMethodCount = 2;

// Indexed by method code, so the order has to agree with the cases in FieldTakesStatMethod.
const wchar_t* const kMethodNames[kStatMethodCount] = {L"求和", L"平均数", L"计数", L"最大值", L"最小值"};

bool IsNumericType(int dataType)
{
    switch (dataType) {
    case DataTypeDecimal:
    case DataTypeDouble:
    case DataTypeLong:
    case DataTypeShort:
    case DataTypeInt:
        return true;
    default:
        return false;
    }
}

} // namespace

int StepColumnCount(const CString& text, int delta)
{
    // "3" with a delta of 1 gives 4 and stays there on the next step; a text without digits counts
    // as 0, so a step up gives 1.
    return std::clamp(LeadingInteger(text) + delta, kMinColumns, kMaxColumns);
}

int& OperatorPositionOf(CPageList& list, int formKind)
{
    return formKind == FormSingleTable ? list.m_nOperatorPosition : list.m_nDetailOperatorPosition;
}

bool& MultiDeleteOf(CPageList& list, int formKind)
{
    return formKind == FormSingleTable ? list.m_bMultiDelete : list.m_bSingleDelete;
}

bool ListOffersOperations(const CDevicesForm& form)
{
    return form.m_nFormKind != FormViewModel && form.m_MainTable.m_PcList->m_nOperatorsKind != ListNoOperations;
}

int OperatorPositionOf(const CPageList& list, int formKind)
{
    // The other overload only picks a member and writes nothing; returning by value leaves the
    // caller no way to change the const list.
    return OperatorPositionOf(const_cast<CPageList&>(list), formKind);
}

bool MultiDeleteOf(const CPageList& list, int formKind)
{
    return MultiDeleteOf(const_cast<CPageList&>(list), formKind);
}

int PositionIndex(int position)
{
    return position == 1 || position == kPositionNone ? position : 0;
}

int LeadingInteger(const CString& text)
{
    const std::wstring& value = text.str();
    size_t at = 0;
    while (at < value.size() && std::iswspace(value[at]))
        ++at;
    bool negative = false;
    if (at < value.size() && (value[at] == L'-' || value[at] == L'+'))
        negative = value[at++] == L'-';
    long long number = 0;
    // The cap at each digit keeps the product within long long and the result within int, however
    // many digits follow: "99999999999" reads 1000000000.
    for (; at < value.size() && value[at] >= L'0' && value[at] <= L'9'; ++at)
        number = std::min(number * 10 + (value[at] - L'0'), 1000000000LL);
    return static_cast<int>(negative ? -number : number);
}

int ShownDialogSize(const CString& text, int defaultValue)
{
    // Tested before parsing, since "-1" would otherwise be clamped to 0, a size with a meaning of
    // its own.
    if (text.IsEmpty() || text == kNoDialogSize)
        return defaultValue;
    return std::clamp(LeadingInteger(text), 0, kMaxDialogSize);
}

bool AcceptTypedDialogSize(const CString& text, int& value)
{
    const int typed = LeadingInteger(text);
    // On refusal `value` keeps what it held; a text without digits reads 0 and is accepted.
    if (typed < 0 || typed > kMaxDialogSize)
        return false;
    value = typed;
    return true;
}

bool OpensPagesInPopup(const CDevicesForm& form)
{
    return form.m_MainTable.m_PcList->m_bIsDialog && form.m_nFormKind != FormMasterDetail;
}

int AfterSavePageCode(const CPageEdit& page)
{
    // No page named: the default page.
    if (page.m_strReturnPage.IsEmpty())
        return PageNone;
    if (page.m_strReturnPage.Find(L"Insert") >= 0)
        return PageInsert;
    return PageKindFromName(page.m_strReturnPage);
}

void StoreAfterSavePageCode(CPageEdit& page, int code, const CPageEdit* held)
{
    // Compared by code, because several stored names can share one, and PageKindName would put the
    // general name in place of the particular one.
    if (held && AfterSavePageCode(*held) == code) {
        page.SetReturnPage(held->m_strReturnPage);
        return;
    }
    page.SetReturnPage(PageKindName(code));
}

bool ParseOperationColumnWidth(const CString& text, int& width)
{
    const int typed = LeadingInteger(text);
    if (typed < kMinOperationWidth || typed > kMaxOperationWidth)
        return false;
    width = typed;
    return true;
}

std::vector<DirectOperation> DirectOperationsOf(const CPageList& list)
{
    std::vector<DirectOperation> offered;
    if (list.m_EditOperator.m_bEnabled)
        offered.push_back({L"Update", L"修改"});
    if (list.m_DeleteOperator.m_bEnabled)
        offered.push_back({L"Delete", L"删除"});
    if (list.m_nOperatorsKind != ListRegularOperations)
        return offered;
    OperatorSettings settings;
    for (size_t index = 0; list.GetOperatorSettings(index, settings); ++index) {
        if (settings.m_nPosition == 0 && !settings.m_strId.IsEmpty() && !settings.m_strCaption.IsEmpty())
            offered.push_back({settings.m_strId, settings.m_strCaption});
    }
    return offered;
}

CString StatMethodName(int method)
{
    return method >= 0 && method < kStatMethodCount ? CString(kMethodNames[method]) : CString();
}

int StatMethodCode(const CString& name)
{
    for (int method = 0; method < kStatMethodCount; ++method) {
        if (name == kMethodNames[method])
            return method;
    }
    return -1;
}

bool FieldTakesStatMethod(int dataType, int method)
{
    // Sum and average need numbers, largest and smallest only an order, so dates qualify too; an
    // unknown code takes no field.
    switch (method) {
    case 0:
    case 1:
        return IsNumericType(dataType);
    case 3:
    case 4:
        return IsNumericType(dataType) || dataType == DataTypeDate || dataType == DataTypeDateTime;
    case kMethodCount:
        return true;
    default:
        return false;
    }
}

CStringArray StatFieldChoices(const CTableMeta& meta, int method)
{
    CStringArray choices;
    const int names = meta.m_DisplayNames.GetSize();
    // Names and fields are paired by index, which holds only while both lists are equally long:
    // with 5 names and 4 fields nothing is filtered.
    const bool matched = names > 0 && static_cast<size_t>(names) == meta.m_vecFields.size();
    // Counting takes every field: it narrows nothing.
    if (matched && method >= 0 && method != kMethodCount) {
        for (int index = 0; index < names; ++index) {
            if (FieldTakesStatMethod(meta.m_vecFields[static_cast<size_t>(index)].DataType, method))
                choices.Add(meta.m_DisplayNames.GetAt(index));
        }
    }
    if (choices.IsEmpty())
        choices.Copy(meta.m_DisplayNames);
    return choices;
}
