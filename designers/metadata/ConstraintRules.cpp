/*
 * Converts between a field's stored constraint elements and the values of the rule pages. On
 * opening, InitialValidationChoice takes a kind from DetectValidationKind and looks up its place
 * in the list for the data type. After editing, the check functions give a message number or 0;
 * the writers do not validate, so checking has to come first. WriteConstraintChanges touches only
 * what differs from the values read and passes a changed kind to WriteConstraintValues, which
 * rewrites the kind whole. New elements are allocated in the given soap context, which must
 * therefore outlive their use in the field.
 */
#include "designers/metadata/ConstraintRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>

#include "OVDataXmlH.h"
#include "designers/metadata/DocumentValues.h"
#include "designers/metadata/FieldControlEdits.h"
#include "frame/res/Resource.h"
#include "model/FieldItem.h"
#include "schema/SoapContext.h"

using namespace OVDataXml;

namespace {

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Together with IsWholeType this decides which fields get a numeric kind without any stored rule.
// Bit and byte are in neither group, so without a rule they open as CheckNone although their list
// offers numeric kinds.
bool IsFloatType(int dataType)
{
    using namespace DevicesForm;
    return IsOneOf(dataType, {DataTypeDecimal, DataTypeDouble, DataTypeMoney});
}

bool IsWholeType(int dataType)
{
    using namespace DevicesForm;
    return IsOneOf(dataType, {DataTypeLong, DataTypeShort, DataTypeInt});
}

// For these types DetectValidationKind answers CheckNone whatever elements are stored.
bool HasNoRules(int dataType)
{
    using namespace DevicesForm;
    return IsOneOf(dataType, {DataTypeBinary, DataTypeBlob, DataTypeGeography});
}

int IndexOf(const std::vector<int>& kinds, int kind)
{
    const auto found = std::find(kinds.begin(), kinds.end(), kind);
    return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}

// Used when the detected kind is not in the list of the data type. The indexes are positions in
// the lists of ValidationKindsForDataType, so reordering those means changing these: for a string,
// 8 is the ninth and last entry, CheckNone.
ValidationChoice FallbackChoice(int dataType)
{
    using namespace DevicesForm;
    switch (dataType) {
    case DataTypeDate:
    case DataTypeDateTime:
        return {CheckDate, 0};
    case DataTypeText:
    case DataTypeString:
        return {CheckNone, 8};
    case DataTypeLong:
    case DataTypeShort:
    case DataTypeInt:
        return {CheckInt, 0};
    case DataTypeGuid:
    case DataTypeXml:
        return {CheckGeneral, 1};
    case DataTypeDecimal:
    case DataTypeDouble:
    case DataTypeBit:
    case DataTypeMoney:
    case DataTypeByte:
        return {CheckDouble, 0};
    default:
        return {CheckNone, 0};
    }
}

// Detection looks only at whether the pointer is set; the value 0 just keeps the new element from
// holding an indeterminate one.
ov__EmptyType* NewMarker(struct soap* ctx)
{
    ov__EmptyType* marker = soap_new_ov__EmptyType(ctx, -1);
    *marker = static_cast<ov__EmptyType>(0);
    return marker;
}

// Only unlinks the elements; nothing is freed, so a pointer saved beforehand can be linked in
// again. The unique flag, the not-all-empty list and the elements foreign to the rule pages are
// left to the callers.
void ClearKindElements(ov__ConstraintsType& rules)
{
    rules.ChinaMobile = nullptr;
    rules.Mobile = nullptr;
    rules.ChinaTelcom = nullptr;
    rules.ChinaUnicom = nullptr;
    rules.Date = nullptr;
    rules.CurrentDate = nullptr;
    rules.DateRange = nullptr;
    rules.DateAfter = nullptr;
    rules.Double = nullptr;
    rules.DoubleRange = nullptr;
    rules.Int = nullptr;
    rules.IntRange = nullptr;
    rules.SFZ = nullptr;
    rules.Email = nullptr;
    rules.PostCode = nullptr;
    rules.FixLength = nullptr;
    rules.StringLength = nullptr;
    rules.StringMinLength = nullptr;
}

// An element already present is kept with its contents. CheckGeneral and CheckNone have no marker,
// and CheckDateTime gets none here, so these fall through to the default.
void EnsureMarker(struct soap* ctx, ov__ConstraintsType& rules, int kind)
{
    switch (kind) {
    case CheckMail:
        if (!rules.Email)
            rules.Email = NewMarker(ctx);
        break;
    case CheckMobile:
        if (!rules.Mobile)
            rules.Mobile = soap_new_ov__MobileType(ctx, -1);
        break;
    case CheckChinaMobile:
        if (!rules.ChinaMobile)
            rules.ChinaMobile = soap_new_ov__MobileType(ctx, -1);
        break;
    case CheckChinaUnicom:
        if (!rules.ChinaUnicom)
            rules.ChinaUnicom = soap_new_ov__MobileType(ctx, -1);
        break;
    case CheckChinaTelcom:
        if (!rules.ChinaTelcom)
            rules.ChinaTelcom = soap_new_ov__MobileType(ctx, -1);
        break;
    case CheckPostCode:
        if (!rules.PostCode)
            rules.PostCode = NewMarker(ctx);
        break;
    case CheckIdentity:
        if (!rules.SFZ)
            rules.SFZ = NewMarker(ctx);
        break;
    case CheckDouble:
        if (!rules.Double)
            rules.Double = NewMarker(ctx);
        break;
    case CheckInt:
        if (!rules.Int)
            rules.Int = NewMarker(ctx);
        break;
    case CheckDate:
        if (!rules.Date)
            rules.Date = NewMarker(ctx);
        break;
    default:
        break;
    }
}

// Removes the rule of "不校验": the whole element when nothing foreign is
// left in it. A kind's element left behind, a patterned one included, would
// read back as that kind.
void ResetToNoRule(_ov__Field& field)
{
    if (!field.Constraints)
        return;
    ov__ConstraintsType& rules = *field.Constraints;
    const bool foreign = rules.Regex || rules.NotEmpty || rules.NumberAfter || rules.NumberBefore;
    if (!foreign) {
        field.Constraints = nullptr;
        return;
    }
    rules.SingleValue = nullptr;
    ClearKindElements(rules);
}

ov__LengthType* NewLength(struct soap* ctx, unsigned length)
{
    ov__LengthType* element = soap_new_ov__LengthType(ctx, -1);
    element->Length = length;
    return element;
}

// Range limits are optional and held by pointer, so a limit needs its own allocation; null means
// no limit on that side.
double* NewDouble(struct soap* ctx, double value)
{
    double* stored = soap_new_double(ctx, -1);
    *stored = value;
    return stored;
}

// Builds either range type, with the matching soap_new function passed in. A side that does not
// parse becomes null: low "5" with an empty high gives LowValue 5 and no HighValue. When neither
// side parses there is no range element at all.
template <class Range>
Range* NewRange(struct soap* ctx, Range* (*create)(struct soap*, int), const CString& low, const CString& high)
{
    double lowValue = 0;
    double highValue = 0;
    const bool hasLow = ParseBound(low, lowValue);
    const bool hasHigh = ParseBound(high, highValue);
    if (!hasLow && !hasHigh)
        return nullptr;
    Range* range = create(ctx, -1);
    range->LowValue = hasLow ? NewDouble(ctx, lowValue) : nullptr;
    range->HighValue = hasHigh ? NewDouble(ctx, highValue) : nullptr;
    return range;
}

// Expects the kind's old elements to be unlinked already, since it sets only what the chosen page
// needs. The kept ranges are the stored ones, linked back when the bounds were not edited; callers
// may pass null for them only when boundsChanged is on or the kind is not numeric.
void WriteKindValues(struct soap* ctx, ov__ConstraintsType& rules, const ConstraintValues& values,
                     _ov__DoubleRange* keptDoubleRange, _ov__IntRange* keptIntRange)
{
    switch (values.kind) {
    case CheckMail:
        rules.FixLength = NewLength(ctx, values.mailLength);
        break;
    case CheckGeneral:
        if (values.lengthKind == 0) {
            rules.FixLength = NewLength(ctx, values.fixedLength);
            break;
        }
        // The maximum is stored as a number but the minimum as the text entered, so only the
        // maximum goes through LengthNumber.
        rules.StringLength = NewLength(ctx, LengthNumber(values.maxLength));
        rules.StringMinLength = soap_new__ov__StringMinLength(ctx, -1);
        rules.StringMinLength->MinLength = values.minLength.str();
        rules.StringMinLength->TrimValue = soap_new_bool(ctx, -1);
        *rules.StringMinLength->TrimValue = values.trim;
        break;
    case CheckDouble:
        rules.DoubleRange =
            values.boundsChanged ? NewRange(ctx, soap_new__ov__DoubleRange, values.low, values.high) : keptDoubleRange;
        break;
    case CheckInt:
        rules.IntRange =
            values.boundsChanged ? NewRange(ctx, soap_new__ov__IntRange, values.low, values.high) : keptIntRange;
        break;
    // DateUnlimited adds nothing here; such a rule consists of its marker alone.
    case CheckDate:
        if (values.dateKind == DateNotAfterToday) {
            rules.CurrentDate = NewMarker(ctx);
        } else if (values.dateKind == DateInRange) {
            rules.DateRange = soap_new__ov__DateRange(ctx, -1);
            rules.DateRange->LowValue = NewText(ctx, values.startDate);
            rules.DateRange->HighValue = NewText(ctx, values.endDate);
        } else if (values.dateKind == DateAfterField) {
            rules.DateAfter = soap_new_ov__CompareConstraintType(ctx, -1);
            rules.DateAfter->BeforeNickName = values.dateField.str();
        }
        break;
    default:
        break;
    }
}

// The element the mail page's length is in: a fixed length, else a stored
// maximum length, else (for a length the user gives) a fixed length.
ov__LengthType*& MailLengthElement(ov__ConstraintsType& rules)
{
    // Returns a reference to the pointer itself, so that the caller's assignment replaces the
    // element in the slot it was found in.
    return !rules.FixLength && rules.StringLength ? rules.StringLength : rules.FixLength;
}

void WriteGeneralChanges(struct soap* ctx, ov__ConstraintsType& rules, const ConstraintValues& read,
                         const ConstraintValues& values)
{
    // Fixed length and length range use different elements. All three are dropped on a switch, as
    // a leftover FixLength beside a new range would make the rule ambiguous.
    if (values.lengthKind != read.lengthKind) {
        rules.FixLength = nullptr;
        rules.StringLength = nullptr;
        rules.StringMinLength = nullptr;
        WriteKindValues(ctx, rules, values, nullptr, nullptr);
        return;
    }
    if (values.lengthKind == 0) {
        if (values.fixedLength != read.fixedLength)
            rules.FixLength = NewLength(ctx, values.fixedLength);
        return;
    }
    if (values.maxLength != read.maxLength)
        rules.StringLength = NewLength(ctx, LengthNumber(values.maxLength));
    if (values.minLength == read.minLength && values.trim == read.trim)
        return;
    // A newly made element needs both its values, even if only one was edited. Changing just the
    // trim flag of a rule without StringMinLength therefore writes the minimum text too.
    const bool made = !rules.StringMinLength;
    if (made)
        rules.StringMinLength = soap_new__ov__StringMinLength(ctx, -1);
    if (made || values.minLength != read.minLength)
        rules.StringMinLength->MinLength = values.minLength.str();
    if (made || values.trim != read.trim) {
        rules.StringMinLength->TrimValue = soap_new_bool(ctx, -1);
        *rules.StringMinLength->TrimValue = values.trim;
    }
}

void WriteDateChanges(struct soap* ctx, ov__ConstraintsType& rules, const ConstraintValues& read,
                      const ConstraintValues& values)
{
    if (values.dateKind != read.dateKind) {
        rules.CurrentDate = nullptr;
        rules.DateRange = nullptr;
        rules.DateAfter = nullptr;
        // WriteKindValues handles dates under CheckDate only. The copy is relabelled so that a
        // rule shown as CheckDateTime gets its elements as well.
        ConstraintValues date = values;
        date.kind = CheckDate;
        WriteKindValues(ctx, rules, date, nullptr, nullptr);
        return;
    }
    if (values.dateKind == DateInRange && (values.startDate != read.startDate || values.endDate != read.endDate)) {
        // In an existing range only the edited end is replaced and the other keeps its stored
        // text; a new range gets both ends.
        const bool made = !rules.DateRange;
        if (made)
            rules.DateRange = soap_new__ov__DateRange(ctx, -1);
        if (made || values.startDate != read.startDate)
            rules.DateRange->LowValue = NewText(ctx, values.startDate);
        if (made || values.endDate != read.endDate)
            rules.DateRange->HighValue = NewText(ctx, values.endDate);
    }
    if (values.dateKind == DateAfterField && values.dateField != read.dateField) {
        if (!rules.DateAfter)
            rules.DateAfter = soap_new_ov__CompareConstraintType(ctx, -1);
        rules.DateAfter->BeforeNickName = values.dateField.str();
    }
}

// Whether the user changed a value of the kind's page.
bool KindValuesChanged(const ConstraintValues& read, const ConstraintValues& values)
{
    // Switches on the new values' kind and expects `read` to be of the same kind. Kinds without
    // page values, such as CheckMobile or CheckPostCode, report no change.
    switch (values.kind) {
    case CheckMail:
        return values.mailLength != read.mailLength;
    case CheckGeneral:
        if (values.lengthKind != read.lengthKind)
            return true;
        // Only the active length mode counts: with a fixed length, a differing maxLength is not a
        // change.
        if (values.lengthKind == 0)
            return values.fixedLength != read.fixedLength;
        return values.maxLength != read.maxLength || values.minLength != read.minLength || values.trim != read.trim;
    case CheckDouble:
    case CheckInt:
        // The flag decides, not the texts. It defaults to true, so whoever fills in the values of
        // a stored rule has to turn it off until the user edits a bound.
        return values.boundsChanged;
    case CheckDate:
    case CheckDateTime:
        // All date values are compared whatever the date rule is, so an edited start date counts
        // as a change even where WriteDateChanges has nothing to store for it.
        return values.dateKind != read.dateKind || values.startDate != read.startDate ||
               values.endDate != read.endDate || values.dateField != read.dateField;
    default:
        return false;
    }
}

void WriteKindChanges(struct soap* ctx, ov__ConstraintsType& rules, const ConstraintValues& read,
                      const ConstraintValues& values)
{
    switch (values.kind) {
    case CheckMail:
        // A length cleared is written as none (0), as the mail rule is
        // written whole: the element stays where it is.
        if (values.mailLength != read.mailLength)
            MailLengthElement(rules) = NewLength(ctx, values.mailLength);
        break;
    case CheckGeneral:
        WriteGeneralChanges(ctx, rules, read, values);
        break;
    case CheckDouble:
    case CheckInt:
        // Null kept ranges are fine here because the bounds are known to have changed, so
        // WriteKindValues does not use them.
        if (values.boundsChanged)
            WriteKindValues(ctx, rules, values, nullptr, nullptr);
        break;
    case CheckDate:
    case CheckDateTime:
        WriteDateChanges(ctx, rules, read, values);
        break;
    default:
        break;
    }
}

// A "yyyy-MM-dd" text as a comparable number; false for any other text.
bool DateNumber(const CString& text, long& number)
{
    int year = 0;
    int month = 0;
    int day = 0;
    wchar_t rest = 0;
    // The final %lc catches trailing text: "2024-05-01x" converts four items instead of three and
    // is refused. Digit counts are not tested, so "2024-5-1" reads as well.
    if (std::swscanf(text.GetString(), L"%d-%d-%d%lc", &year, &month, &day, &rest) != 3)
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    // Year, month and day become decimal groups, so comparing numbers compares dates: 2024-05-01
    // gives (2024 * 100 + 5) * 100 + 1 = 20240501.
    number = (static_cast<long>(year) * 100 + month) * 100 + day;
    return true;
}

} // namespace

std::wstring ValidationKindCaption(int kind)
{
    // Indexed by ValidationKind, so the captions must stay in the order of the enum, with
    // CheckNone last as the upper bound of the test below.
    static const wchar_t* const kCaptions[] = {L"邮件",     L"常规",     L"手机号码", L"移动号码", L"联通号码",
                                               L"电信号码", L"邮编",     L"身份证",   L"浮点型",   L"整型",
                                               L"日期",     L"日期时间", L"不校验"};
    return kind >= 0 && kind <= CheckNone ? kCaptions[kind] : L"";
}

// The order matters beyond display: remembered indexes and FallbackChoice refer to positions, and
// InitialValidationChoice takes the last entry to be CheckNone. CheckDateTime is in none of the
// lists, so a rule detected as that kind opens through FallbackChoice.
std::vector<int> ValidationKindsForDataType(int dataType)
{
    using namespace DevicesForm;
    switch (dataType) {
    case DataTypeBinary:
    case DataTypeBlob:
    case DataTypeGeography:
        return {CheckNone};
    case DataTypeDate:
    case DataTypeDateTime:
        return {CheckDate, CheckNone};
    case DataTypeDecimal:
    case DataTypeDouble:
    case DataTypeMoney:
        return {CheckDouble, CheckNone};
    case DataTypeLong:
    case DataTypeShort:
    case DataTypeInt:
        return {CheckInt, CheckNone};
    case DataTypeBit:
    case DataTypeByte:
        return {CheckDouble, CheckInt, CheckNone};
    default:
        return {CheckMail,        CheckGeneral,  CheckMobile,   CheckChinaMobile, CheckChinaUnicom,
                CheckChinaTelcom, CheckPostCode, CheckIdentity, CheckNone};
    }
}

// Markers are tested before the elements that hold page values, because kinds share those
// elements. A mail rule with a length has both Email and FixLength; testing FixLength first would
// show it as CheckGeneral.
int DetectValidationKind(const ov__ConstraintsType& rules, int dataType, bool existingDocument)
{
    if (HasNoRules(dataType))
        return CheckNone;
    if (rules.Mobile)
        return CheckMobile;
    if (rules.ChinaMobile)
        return CheckChinaMobile;
    if (rules.ChinaTelcom)
        return CheckChinaTelcom;
    if (rules.ChinaUnicom)
        return CheckChinaUnicom;
    if (rules.Date)
        return dataType == DevicesForm::DataTypeDate ? CheckDate : CheckDateTime;
    // In a new document a float type is enough for CheckDouble without any element. In an existing
    // one something must be stored, so that a field without a rule is not shown as having one.
    if (rules.Double || (!existingDocument && IsFloatType(dataType)))
        return CheckDouble;
    if (rules.Int || (!existingDocument && IsWholeType(dataType)))
        return CheckInt;
    if (rules.SFZ)
        return CheckIdentity;
    if (rules.Email)
        return CheckMail;
    if (rules.PostCode)
        return CheckPostCode;
    if (rules.FixLength || rules.StringLength || rules.StringMinLength)
        return CheckGeneral;
    // Reached only without a marker from the tests above. The date elements then decide, and the
    // data type separates CheckDate from CheckDateTime.
    if (rules.CurrentDate || rules.DateRange || rules.DateAfter)
        return dataType == DevicesForm::DataTypeDate ? CheckDate : CheckDateTime;
    if (rules.DoubleRange)
        return CheckDouble;
    if (rules.IntRange)
        return CheckInt;
    return CheckNone;
}

bool HasKindMarker(const ov__ConstraintsType& rules, int kind)
{
    switch (kind) {
    case CheckMail:
        return rules.Email != nullptr;
    case CheckMobile:
        return rules.Mobile != nullptr;
    case CheckChinaMobile:
        return rules.ChinaMobile != nullptr;
    case CheckChinaUnicom:
        return rules.ChinaUnicom != nullptr;
    case CheckChinaTelcom:
        return rules.ChinaTelcom != nullptr;
    case CheckPostCode:
        return rules.PostCode != nullptr;
    case CheckIdentity:
        return rules.SFZ != nullptr;
    case CheckDouble:
        return rules.Double != nullptr;
    case CheckInt:
        return rules.Int != nullptr;
    // Both date kinds share the one Date marker.
    case CheckDate:
    case CheckDateTime:
        return rules.Date != nullptr;
    default:
        return true;
    }
}

ValidationChoice InitialValidationChoice(const _ov__Field& field, bool existingDocument, int rememberedIndex)
{
    const int dataType = static_cast<int>(field.DataType);
    const std::vector<int> kinds = ValidationKindsForDataType(dataType);
    const bool numeric = IsFloatType(dataType) || IsWholeType(dataType);
    // An existing document's numeric field without a rule reads as an empty
    // rule: "不校验".
    if (field.Constraints || (existingDocument && numeric)) {
        const ov__ConstraintsType empty;
        const int kind =
            DetectValidationKind(field.Constraints ? *field.Constraints : empty, dataType, existingDocument);
        const int index = IndexOf(kinds, kind);
        // A date-time field with a Date marker is detected as CheckDateTime, which its list lacks;
        // the index is -1 and FallbackChoice opens it as CheckDate at 0.
        return index >= 0 ? ValidationChoice{kind, index} : FallbackChoice(dataType);
    }
    if (numeric) {
        // The remembered index is tested against the present list, which may be shorter than the
        // one it came from. An index of 8 from a string field does not fit the two entries of an
        // int field, which then opens as CheckInt at 0.
        if (rememberedIndex >= 0 && rememberedIndex < static_cast<int>(kinds.size()))
            return {kinds[static_cast<size_t>(rememberedIndex)], rememberedIndex};
        return {IsFloatType(dataType) ? CheckDouble : CheckInt, 0};
    }
    // Relies on CheckNone being last in the list: a string field without a rule opens at index 8
    // of nine entries.
    return {CheckNone, static_cast<int>(kinds.size()) - 1};
}

bool IsDateRangeAccepted(const CString& start, const CString& end)
{
    if (start.IsEmpty() && end.IsEmpty())
        return false;
    long from = 0;
    long to = 0;
    // The order is judged only when both texts are dates. A range with one open end, such as
    // "2024-05-01" and an empty end, therefore passes.
    if (!DateNumber(start, from) || !DateNumber(end, to))
        return true;
    return to >= from;
}

int CheckConstraintValues(const ConstraintValues& values)
{
    if (values.kind == CheckGeneral) {
        if (values.lengthKind == 0) {
            if (values.fixedLength == 0)
                return IDS_FIXED_LENGTH_RULES.value;
        } else {
            const bool hasMin = !values.minLength.IsEmpty();
            const bool hasMax = !values.maxLength.IsEmpty();
            const int min = LeadingDecimal(values.minLength);
            const int max = LeadingDecimal(values.maxLength);
            // With both lengths given, the minimum must be at least 1 and strictly below the
            // maximum: 5 and 6 pass, 5 and 5 do not. A single length must be at least 1, and two
            // empty boxes are refused.
            const bool passes = (hasMin && hasMax)   ? (min >= 1 && min < max)
                                : (hasMin || hasMax) ? (hasMin ? min : max) >= 1
                                                     : false;
            if (!passes)
                return IDS_RANGE_LENGTH_RULES.value;
        }
    }
    if (values.kind == CheckDate && values.dateKind == DateInRange &&
        !IsDateRangeAccepted(values.startDate, values.endDate))
        return IDS_DATE_RANGE_RULES.value;
    // Bounds the user left alone are not tested, as the writer keeps the stored range for them.
    if ((values.kind == CheckDouble || values.kind == CheckInt) && values.boundsChanged) {
        double low = 0;
        double high = 0;
        const bool lowOk = values.low.IsEmpty() || ParseBound(values.low, low);
        const bool highOk = values.high.IsEmpty() || ParseBound(values.high, high);
        bool passes = lowOk && highOk;
        // An empty bound is still 0 here and passes as a whole number; "2.5" is refused for
        // CheckInt but accepted for CheckDouble.
        if (passes && values.kind == CheckInt)
            passes = std::floor(low) == low && std::floor(high) == high;
        // Compared only when both are given, since the 0 of an empty bound is no limit. Equal
        // bounds are refused.
        if (passes && !values.low.IsEmpty() && !values.high.IsEmpty())
            passes = low < high;
        if (!passes)
            return IDS_NUMBER_CHECK_RULES.value;
    }
    return 0;
}

int CheckConstraintChanges(const ConstraintValues& read, const ConstraintValues& values)
{
    // A rule shown as another kind than stored is always checked, even without edits, because its
    // values do not come from a stored rule of that kind.
    if (values.kind == read.kind && values.kindAsStored && !KindValuesChanged(read, values))
        return 0;
    return CheckConstraintValues(values);
}

void WriteConstraintValues(struct soap* ctx, _ov__Field& field, const ConstraintValues& values)
{
    if (values.kind == CheckNone || values.kind > CheckDateTime) {
        ResetToNoRule(field);
        return;
    }
    if (!field.Constraints)
        field.Constraints = soap_new_ov__ConstraintsType(ctx, -1);
    ov__ConstraintsType& rules = *field.Constraints;
    // The ranges have to be saved before ClearKindElements unlinks them; otherwise an unedited
    // range would be lost when WriteKindValues links it back.
    _ov__DoubleRange* keptDoubleRange = rules.DoubleRange;
    _ov__IntRange* keptIntRange = rules.IntRange;
    ClearKindElements(rules);
    // Not among the elements ClearKindElements resets, so it is dropped here and made again below
    // only when the list of fields is not empty.
    rules.MultipleNotEmpty = nullptr;
    if (values.kind <= CheckDate && values.writeMarker)
        EnsureMarker(ctx, rules, values.kind);
    WriteKindValues(ctx, rules, values, keptDoubleRange, keptIntRange);

    // An element already there is kept while the flag stays on, so whatever it holds is not
    // replaced by an empty one.
    if (!values.unique)
        rules.SingleValue = nullptr;
    else if (!rules.SingleValue)
        rules.SingleValue = soap_new_ov__MessageType(ctx, -1);
    if (!values.otherFields.IsEmpty()) {
        rules.MultipleNotEmpty = soap_new__ov__MultipleNotEmpty(ctx, -1);
        rules.MultipleNotEmpty->OtherFields = NewText(ctx, values.otherFields);
    }
}

CString BoundText(double value)
{
    return CString(loomer::schema::DoubleText(value));
}

unsigned LengthNumber(const CString& text)
{
    return static_cast<unsigned>(LeadingDigits(text, UINT_MAX));
}

// The whole text must be consumed and the result finite: "12a" fails at the "a", and "1e999"
// overflows to infinity and fails too. `value` may be overwritten even on failure (12 for "12a"),
// so it counts only when true is returned.
bool ParseBound(const CString& text, double& value)
{
    if (text.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    value = std::wcstod(text.GetString(), &end);
    return end && *end == 0 && std::isfinite(value);
}

bool ShowSameRule(const ConstraintValues& a, const ConstraintValues& b)
{
    if (a.kind != b.kind || a.unique != b.unique || a.otherFields != b.otherFields)
        return false;
    // Compared by text, because boundsChanged tells whether a user edited the bounds, not whether
    // two sets show the same ones.
    if (a.kind == CheckDouble || a.kind == CheckInt)
        return a.low == b.low && a.high == b.high;
    return !KindValuesChanged(a, b);
}

void WriteConstraintChanges(struct soap* ctx, _ov__Field& field, const ConstraintValues& read,
                            const ConstraintValues& values)
{
    // Another kind needs other elements, so nothing can be edited in place and the rule is written
    // whole.
    if (values.kind != read.kind) {
        WriteConstraintValues(ctx, field, values);
        return;
    }
    const bool commonChanged = values.unique != read.unique || values.otherFields != read.otherFields;
    const bool kindValuesChanged = KindValuesChanged(read, values);
    // Returning before the allocation below keeps an untouched field without a rule from gaining
    // an empty Constraints element.
    if (!commonChanged && !kindValuesChanged)
        return;
    // A rule shown as another kind than it is stored as is written whole as
    // the kind shown once a value of that kind changes; a change of the
    // unique flag or of the fields that must not all be empty leaves the
    // stored kind's elements as they are.
    if (!values.kindAsStored && kindValuesChanged) {
        WriteConstraintValues(ctx, field, values);
        return;
    }
    if (!field.Constraints)
        field.Constraints = soap_new_ov__ConstraintsType(ctx, -1);
    ov__ConstraintsType& rules = *field.Constraints;
    // With kindAsStored off, only the unique flag or the field list can have changed by now, so
    // the stored kind's elements are skipped.
    if (values.kindAsStored)
        WriteKindChanges(ctx, rules, read, values);
    // Tested against `read` so that an unchanged flag leaves the stored element and its contents
    // in place.
    if (values.unique != read.unique)
        rules.SingleValue = values.unique ? soap_new_ov__MessageType(ctx, -1) : nullptr;
    if (values.otherFields != read.otherFields) {
        if (values.otherFields.IsEmpty()) {
            rules.MultipleNotEmpty = nullptr;
        } else {
            // An existing element is reused and only its field list replaced, unlike in
            // WriteConstraintValues, which makes a new one.
            if (!rules.MultipleNotEmpty)
                rules.MultipleNotEmpty = soap_new__ov__MultipleNotEmpty(ctx, -1);
            rules.MultipleNotEmpty->OtherFields = NewText(ctx, values.otherFields);
        }
    }
}
