/*
 * Checks the fields of a table document and the control and display settings of form fields, and
 * generates free names for new fields. Each check stops at the first problem and returns it as a
 * result carrying the message, the icon and the place to put the user, so only one fault is
 * reported per call. The whole-table check and the single-field check share one routine that fixes
 * the order of the questions. Uniqueness checks and name generation both rest on one counting
 * function, which takes the compared value as a callback. Nothing is remembered between calls, but
 * the whole-table check also edits key fields as it goes.
 */
#include "designers/metadata/FieldChecks.h"

#include <functional>

#include "designers/common/ExpressionItems.h"
#include "designers/common/SoapText.h"
#include "designers/metadata/DisplayGroup.h"
#include "frame/SystemTitle.h"
#include "frame/TextFunctions.h"
#include "frame/res/Resource.h"
#include "platform/ui/MessageBox.h"

using namespace OVDataXml;

namespace {

using FieldValue = std::function<bool(const _ov__Field&, std::wstring&)>;

bool FieldNameOf(const _ov__Field& field, std::wstring& value)
{
    value = field.FieldName;
    return true;
}

bool NickNameOf(const _ov__Field& field, std::wstring& value)
{
    value = field.NickName;
    return true;
}

// Null entries and fields for which the callback returns false are not counted, and a null table
// counts as 0. The comparison is exact, so "Id" and "ID" are different values.
int CountFieldsWith(const _ov__Table* table, const FieldValue& valueOf, const std::wstring& wanted)
{
    if (!table)
        return 0;
    int count = 0;
    std::wstring value;
    for (const _ov__Field* field : table->Field) {
        if (field && valueOf(*field, value) && value == wanted)
            ++count;
    }
    return count;
}

// Numbering starts at 1 and takes the first gap: with base "F" and fields F1 and F3 the result is
// F2. The loop ends because a table holds finitely many fields. The bare base without a number is
// never returned.
std::wstring NextFreeName(const _ov__Table* table, const FieldValue& valueOf, const std::wstring& base)
{
    for (int n = 1;; ++n) {
        const std::wstring candidate = base + std::to_wstring(n);
        // Fields without the value take no part: an empty value never
        // matches a generated name anyway.
        if (CountFieldsWith(table, valueOf, candidate) == 0)
            return candidate;
    }
}

// The string resource must hold as many placeholders as there are arguments, here one and in the
// overload below two.
CString Formatted(StringId id, const std::wstring& first)
{
    CString text;
    text.Format(LoadResString(id), first);
    return text;
}

CString Formatted(StringId id, const std::wstring& first, const std::wstring& second)
{
    CString text;
    text.Format(LoadResString(id), first, second);
    return text;
}

// A row of -1 means that the problem belongs to no particular field.
FieldCheckResult Failure(const CString& message, unsigned icon, int row = -1, FieldEntry entry = FieldEntry::None)
{
    FieldCheckResult result;
    result.passed = false;
    result.message = message;
    result.icon = icon;
    result.row = row;
    result.entry = entry;
    return result;
}

// Form fields are identified by name rather than by row, so the row stays -1. The tab is 0 for
// control data problems and 1 for list display problems.
FieldCheckResult ControlFailure(const DevicesForm::CFieldItem& field, const wchar_t* message, int tab = 0)
{
    FieldCheckResult result = Failure(message, MB_ICONERROR);
    result.fieldName = field.GetName();
    result.tab = tab;
    return result;
}

// The message of a failed control-data check; null when the field passes.
const wchar_t* ControlDataProblem(const DevicesForm::CFieldItem& field)
{
    // A source counts only when it is both the selected kind and filled in. A code table left over
    // from an earlier choice does not satisfy a combo box whose source kind is now the easy
    // search.
    const bool codeTable = field.SourceKind == DevicesForm::LookupCodeTable && !field.GetCodeTable().IsEmpty();
    const bool easySearch = field.SourceKind == DevicesForm::LookupEasySearch && !field.GetEasySearch().IsEmpty();
    switch (field.ControlType) {
    case DevicesForm::ControlCombo:
        return codeTable ? nullptr : L"下拉框控件数据不能为空。";
    case DevicesForm::ControlCheckBox:
        return field.GetCheckValue() != field.GetUnCheckValue() ? nullptr : L"复选框选中值和非选中值不能相同。";
    case DevicesForm::ControlEasySearch:
        return easySearch ? nullptr : L"单选搜索框控件数据不能为空。";
    case DevicesForm::ControlMultipleEasySearch:
        return easySearch ? nullptr : L"多选搜索框控件数据不能为空。";
    case DevicesForm::ControlCheckBoxList:
        return codeTable ? nullptr : L"复选框组控件数据不能为空。";
    case DevicesForm::ControlRadioGroup:
        return codeTable ? nullptr : L"单控件数据不能为空。";
    case DevicesForm::ControlUpload: {
        const CString mime = field.GetMimeTypeField();
        const CString path = field.GetServerPathField();
        const CString size = field.GetSizeField();
        const CString content = field.GetContentField();
        // Compares all six pairs of the four column names. Two empty names are equal as well, so
        // at most one of the four may be left empty.
        const bool clash =
            mime == path || size == path || content == path || size == mime || content == mime || content == size;
        return clash ? L"数据库设置字段不能相同。" : nullptr;
    }
    default:
        return nullptr;
    }
}

const wchar_t* DisplayProblem(const DevicesForm::CDispay& display)
{
    if (display.DisplayType == DisplayAbbr) {
        // The end length matters only in mode 1, and equality is accepted: 10 of 10 passes, 11 of
        // 10 fails.
        if (display.AbbrMode == 1 && display.AbbrEndLength > display.AbbrMaxLength)
            return L"尾部长度不能大于显示长度。";
        return nullptr;
    }
    if (display.DisplayType == DisplayChecked) {
        if (display.GetCheckValue().IsEmpty() || display.GetUncheckValue().IsEmpty())
            return L"勾选值和非勾选值不能为空。";
        if (display.GetCheckValue() == display.GetUncheckValue())
            return L"勾选值和非勾选值不能相同。";
    }
    return nullptr;
}

// The first problem of one field, in the order both field checks ask:
// name, identifier, caption (each present, then unique), then data type.
struct FieldProblem {
    bool found = false;
    CString message;
    FieldEntry entry = FieldEntry::None;
    // Another field shares the value.
    bool duplicate = false;
    // Captioned "唯一性检查" where the leaving check shows it.
    bool uniqueness = false;
};

FieldProblem Problem(const CString& message, FieldEntry entry, bool duplicate = false, bool uniqueness = false)
{
    // The values are matched to the members by position, so reordering the members of the struct
    // means reordering this list.
    return FieldProblem{true, message, entry, duplicate, uniqueness};
}

// The field must itself be an entry of the table. The uniqueness tests expect a count of exactly
// 1, the field's own, so a field from outside the table would be reported as a duplicate.
FieldProblem FirstFieldProblem(const _ov__Table* table, const _ov__Field& field)
{
    if (field.FieldName.empty())
        return Problem(LoadResString(IDS_FIELD_NAME_REQUIRED), FieldEntry::FieldName);
    // A duplicate name is marked as a duplicate but not for the uniqueness caption, unlike the
    // identifier and the caption below.
    if (!HasOneFieldNamed(table, field.FieldName))
        return Problem(Formatted(IDS_DUPLICATE_FIELD_NAME, FieldCallName(field), field.FieldName),
                       FieldEntry::FieldName, true);
    if (!IsValidFieldId(CString(field.NickName)))
        return Problem(LoadResString(IDS_FIELD_ID_RULES), FieldEntry::NickName);
    if (!HasOneFieldWithNickName(table, field.NickName))
        return Problem(Formatted(IDS_DUPLICATE_FIELD_ID, FieldCallName(field), field.NickName), FieldEntry::NickName,
                       true, true);
    std::wstring display;
    if (!GetFieldDisplayText(field, display) || display.empty())
        return Problem(LoadResString(IDS_DISPLAY_NAME_REQUIRED), FieldEntry::DisplayName);
    // The message takes a single argument because the caption is at once the name shown for the
    // field and the duplicated value.
    if (!HasOneFieldWithDisplayText(table, display))
        return Problem(Formatted(IDS_DUPLICATE_DISPLAY_NAME, display), FieldEntry::DisplayName, true, true);
    if (!IsFieldDataTypeAllowed(field))
        return Problem(LoadResString(IDS_DATA_TYPE_REQUIRED), FieldEntry::DataType);
    return FieldProblem();
}

// The position of the field holding `nickName` as an identifier the user
// was refused; -1 when none does.
int RefusedHolderOf(const _ov__Table& table, const std::wstring& nickName,
                    const std::function<bool(const _ov__Field&)>& holdsRefused)
{
    for (size_t at = 0; at < table.Field.size(); ++at) {
        const _ov__Field* field = table.Field[at];
        if (field && field->NickName == nickName && holdsRefused(*field))
            return static_cast<int>(at);
    }
    return -1;
}

template <class Marker> void ClearMarker(Marker* marker)
{
    // The pointer is kept, so a rule that is present stays present and only its value is reset. A
    // null pointer stays null.
    if (marker && *marker != ov__EmptyType___x0000)
        *marker = ov__EmptyType___x0000;
}

} // namespace

const wchar_t* FieldDisplayTextOf(const _ov__Field& field)
{
    const ov__MultiLanguageType* caption = field.DisplayName;
    if (const _ov__MultiLanguageType_Lang* entry = ShownLanguageEntry(caption))
        return entry->__item.c_str();
    // Without an entry for the shown language the plain content is used, but only after the
    // discriminator confirms that this union member is the active one. The returned pointer refers
    // to memory of the field's caption and must not outlive a change to it.
    if (!caption || caption->__union_MultiLanguageType != kMultiLanguageContent ||
        !caption->union_MultiLanguageType.Content)
        return nullptr;
    return caption->union_MultiLanguageType.Content;
}

// Copies the caption into the caller's string. When there is none it returns false and leaves the
// string untouched, which is what lets the counting function skip such fields.
bool GetFieldDisplayText(const _ov__Field& field, std::wstring& text)
{
    const wchar_t* shown = FieldDisplayTextOf(field);
    if (!shown)
        return false;
    text = shown;
    return true;
}

void SetFieldDisplayText(struct soap* ctx, _ov__Field& field, const CString& text, const _ov__Field* stored)
{
    // The new caption object is allocated in the soap context, which owns it, so the field must
    // not be used after that context is cleaned up.
    if (!field.DisplayName)
        field.DisplayName = soap_new_ov__MultiLanguageType(ctx, -1);
    SetShownLanguageText(ctx, *field.DisplayName, text, stored ? stored->DisplayName : nullptr);
}

// The fallback to the field name is needed because duplicate names and identifiers are reported
// before the caption has been checked, so it may still be missing or empty.
std::wstring FieldCallName(const _ov__Field& field)
{
    std::wstring text;
    if (GetFieldDisplayText(field, text) && !text.empty())
        return text;
    return field.FieldName;
}

bool HasOneFieldNamed(const _ov__Table* table, const std::wstring& name)
{
    return CountFieldsWith(table, FieldNameOf, name) == 1;
}

bool HasOneFieldWithNickName(const _ov__Table* table, const std::wstring& nickName)
{
    return CountFieldsWith(table, NickNameOf, nickName) == 1;
}

bool HasOneFieldWithDisplayText(const _ov__Table* table, const std::wstring& text)
{
    return CountFieldsWith(table, GetFieldDisplayText, text) == 1;
}

bool IsFieldDataTypeAllowed(const _ov__Field& field)
{
    // This is a list of exclusions: a type not named here is accepted.
    switch (field.DataType) {
    case ov__TkDataType__binary:
    case ov__TkDataType__xml:
    case ov__TkDataType__blob:
    case ov__TkDataType__Geography:
        return false;
    default:
        return true;
    }
}

FieldCheckResult CheckTableFields(const CString& tableName, _ov__Table* table,
                                  const std::function<bool(const _ov__Field&)>& holdsRefused)
{
    if (tableName.IsEmpty()) {
        FieldCheckResult result = Failure(LoadResString(IDS_SET_TABLE_NAME), MB_ICONWARNING);
        result.focusTableName = true;
        return result;
    }
    if (!table || table->Field.empty())
        return Failure(LoadResString(IDS_FIELD_LIST_EMPTY), MB_ICONWARNING);
    int keys = 0;
    for (size_t at = 0; at < table->Field.size(); ++at) {
        _ov__Field* field = table->Field[at];
        const int i = static_cast<int>(at);
        if (!field)
            return Failure(L"字段对象创建失败！", MB_ICONWARNING);
        const FieldProblem problem = FirstFieldProblem(table, *field);
        // The loop meets a duplicate identifier at its first holder, which need not be the field
        // where the user entered it. If rows 0 and 3 share an identifier and only row 3 was
        // refused, the result points to row 3 instead of row 0. Without a callback, or when no
        // holder was refused, the current row is reported below.
        if (problem.found && problem.entry == FieldEntry::NickName && problem.duplicate && holdsRefused &&
            !holdsRefused(*field)) {
            if (const int holder = RefusedHolderOf(*table, field->NickName, holdsRefused); holder >= 0) {
                const _ov__Field& held = *table->Field[static_cast<size_t>(holder)];
                return Failure(Formatted(IDS_DUPLICATE_FIELD_ID, FieldCallName(held), held.NickName), MB_ICONWARNING,
                               holder, FieldEntry::NickName);
            }
        }
        // A data type problem is held back until the key handling below has run, so a key field of
        // a forbidden type still loses its allow-empty attribute. Other problems return at once
        // and leave this field unchanged, though key fields in earlier rows have already been
        // edited.
        if (problem.found && problem.entry != FieldEntry::DataType)
            return Failure(problem.message, MB_ICONWARNING, i, problem.entry);
        if (field->IsKey && *field->IsKey) {
            ++keys;
            // A key field never carries the allow-empty attribute.
            field->IsEmpty = nullptr;
        }
        if (problem.found)
            return Failure(problem.message, MB_ICONWARNING, i, problem.entry);
    }
    // Several key fields are accepted, but none is a failure. No single field is at fault, so the
    // first row is reported, without an entry.
    if (keys == 0)
        return Failure(LoadResString(IDS_PRIMARY_KEY_REQUIRED), MB_ICONWARNING, 0);
    return FieldCheckResult();
}

FieldCheckResult CheckFieldAt(const _ov__Table* table, int row, bool choosingAnother)
{
    // A row that does not exist, such as -1 for no selection, yields the same result as a field
    // without problems.
    if (!table || table->Field.empty() || row < 0 || row >= static_cast<int>(table->Field.size()) ||
        !table->Field[static_cast<size_t>(row)])
        return FieldCheckResult();
    const FieldProblem problem = FirstFieldProblem(table, *table->Field[static_cast<size_t>(row)]);
    if (!problem.found)
        return FieldCheckResult();
    FieldCheckResult result = Failure(problem.message, MB_ICONWARNING, row, problem.entry);
    if (problem.uniqueness)
        result.caption = LoadResString(IDS_UNIQUENESS_CHECK);
    // Duplicates only warn while the user chooses another field.
    result.warnOnly = problem.duplicate && choosingAnother;
    return result;
}

FieldCheckResult CheckFieldControlData(const DevicesForm::FieldList& fields)
{
    for (const DevicesForm::CFieldItem& field : fields) {
        if (const wchar_t* problem = ControlDataProblem(field))
            return ControlFailure(field, problem);
    }
    return FieldCheckResult();
}

FieldCheckResult CheckFieldDisplaySettings(const DevicesForm::FieldList& fields)
{
    for (const DevicesForm::CFieldItem& field : fields) {
        // Only the list display settings are examined here, and the failure refers to tab 1.
        if (const wchar_t* problem = DisplayProblem(*field.ListDisplay))
            return ControlFailure(field, problem, 1);
    }
    return FieldCheckResult();
}

void NormalizeConstraintMarkers(_ov__Table* table)
{
    if (!table)
        return;
    for (_ov__Field* field : table->Field) {
        if (!field || !field->Constraints)
            continue;
        // The constraints are edited in place, so the caller's table changes and nothing is
        // returned.
        ov__ConstraintsType& rules = *field->Constraints;
        ClearMarker(rules.CurrentDate);
        ClearMarker(rules.Date);
        ClearMarker(rules.Double);
        ClearMarker(rules.Email);
        ClearMarker(rules.Int);
        ClearMarker(rules.PostCode);
        ClearMarker(rules.SFZ);
    }
}

std::wstring NextFreeFieldName(const _ov__Table* table, const std::wstring& base)
{
    return NextFreeName(table, FieldNameOf, base);
}

std::wstring NextFreeNickName(const _ov__Table* table, const std::wstring& base)
{
    return NextFreeName(table, NickNameOf, base);
}

// Fields without a caption do not block a number, since they supply no value to compare.
std::wstring NextFreeDisplayText(const _ov__Table* table, const std::wstring& base)
{
    return NextFreeName(table, GetFieldDisplayText, base);
}
