/*
 * Decides which form fields can take part in a query, how their defaults are shown, and when
 * stored query settings are cleared or put back. The control kind can bar a field and the data
 * type says whether it can hold a range, two tests that several functions here share.
 * RestoreQuerySettingsAsRead and NormalizeQuerySettings both change the model in place and match
 * fields by position, the first against fields from a callback, the second against an opened
 * model.
 */
#include "designers/metadata/QuerySettingsEdits.h"

#include "OVDataXmlH.h"
#include "model/TableMeta.h"

using namespace DevicesForm;

bool IsQueryExcludedControl(int controlKind)
{
    switch (controlKind) {
    case 1:
    case 8:
    case 10:
    case 11:
    case 12:
    case 16:
        return true;
    default:
        return false;
    }
}

bool IsRangeCapableDataType(int dataType)
{
    switch (dataType) {
    case DataTypeDate:
    case DataTypeDecimal:
    case DataTypeDouble:
    case DataTypeLong:
    case DataTypeShort:
    case DataTypeDateTime:
    case DataTypeInt:
        return true;
    default:
        return false;
    }
}

bool IsListedForQuery(const CFieldItem& field)
{
    return field.QueryMode != QueryNone && !IsQueryExcludedControl(field.ControlType);
}

bool IsEligibleForQuery(const CFieldItem& field)
{
    // Looks at where the field is shown by default and not at its query mode, unlike
    // IsListedForQuery, so a field not yet queried can be eligible. A match at position 0 counts,
    // as Find gives a negative number when the text is absent.
    return field.GetDefaultShow().Find(L"List") >= 0 && !IsQueryExcludedControl(field.ControlType);
}

bool IsRangeCapableInDocument(const OVDataXml::_ov__Table* table, const CString& fieldName)
{
    if (!table)
        return false;
    for (const OVDataXml::_ov__Field* field : table->Field) {
        // The first field with this name decides; an unknown name is treated like a missing table.
        if (field && field->FieldName == fieldName.str())
            return IsRangeCapableDataType(static_cast<int>(field->DataType));
    }
    return false;
}

CString QueryDefaultCellText(const CFieldItem& field, bool requireRangeType)
{
    const CString& start = field.QueryDefaultValue.Text;
    const CString& end = field.QueryEndDefaultValue.Text;
    // Without requireRangeType the Span flag is enough; with it, the data type must also be able
    // to hold a range.
    const bool range = field.Span && (!requireRangeType || IsRangeCapableDataType(field.DataType));
    // One end is enough for the bracket form: a start of 1 without an end gives "[1,]". With both
    // ends empty the cell stays empty and does not show "[,]".
    if (range && (!start.IsEmpty() || !end.IsEmpty()))
        return L"[" + start + L"," + end + L"]";
    return start;
}

void ClearQuerySettings(CFieldItem& field)
{
    field.QueryMode = QueryNone;
    field.Span = false;
    field.QueryDefaultValue.Reset();
    field.QueryEndDefaultValue.Reset();
}

namespace {

bool SameQuerySettings(const CFieldItem& a, const CFieldItem& b)
{
    // The name is compared as well because fields are matched by position: another field at the
    // same index must count as changed.
    return a.GetName() == b.GetName() && a.QueryMode == b.QueryMode && a.Span == b.Span &&
           a.QueryDefaultValue == b.QueryDefaultValue && a.QueryEndDefaultValue == b.QueryEndDefaultValue;
}

// The query mode as the query field dialog shows it: a hidden field is
// queried without a place in the list, whatever the mode says.
int ShownQueryMode(const CFieldItem& field)
{
    return field.ControlType == ControlHidden && field.QueryMode == QueryAndList ? QueryOnly : field.QueryMode;
}

bool ShowsSameQuery(const CFieldItem& field, const CFieldItem& read)
{
    if (ShownQueryMode(field) != ShownQueryMode(read))
        return false;
    // Defaults are not compared when neither field is queried, since both modes are known to show
    // the same at this point.
    if (field.QueryMode == QueryNone)
        return true;
    auto sameShown = [](const JuelValue& a, const JuelValue& b) {
        return a.Text == b.Text && a.NeedParse == b.NeedParse && a.SQLInject == b.SQLInject;
    };
    const bool ranges = IsRangeCapableDataType(field.DataType);
    const bool range = ranges && field.Span;
    // The range test of one field's data type serves both, because the caller has already checked
    // that the types are equal.
    if (range != (ranges && read.Span) || !sameShown(field.QueryDefaultValue, read.QueryDefaultValue))
        return false;
    return !range || sameShown(field.QueryEndDefaultValue, read.QueryEndDefaultValue);
}

} // namespace

void RestoreQuerySettingsAsRead(CTableMeta& meta, const std::function<const CFieldItem*(size_t)>& readAt)
{
    for (size_t i = 0; i < meta.m_vecFields.size(); ++i) {
        CFieldItem& field = meta.m_vecFields[i];
        const CFieldItem* read = readAt(i);
        // A null means there is no field as read for this position. With another data type the old
        // defaults may no longer fit, so the field keeps what it has.
        if (!read || read->DataType != field.DataType)
            continue;
        if (!ShowsSameQuery(field, *read)) {
            // The mode is the not-in-list box's own: shown as read on a
            // field of the control read, it is the mode read, whatever the
            // run changed in the defaults.
            if (field.ControlType == read->ControlType && ShownQueryMode(field) == ShownQueryMode(*read))
                field.QueryMode = read->QueryMode;
            continue;
        }
        // Showing the same does not mean being stored the same: a hidden field read as
        // QueryAndList but now holding QueryOnly shows no difference, and copying brings the
        // stored mode back.
        field.QueryMode = read->QueryMode;
        field.Span = read->Span;
        field.QueryDefaultValue = read->QueryDefaultValue;
        field.QueryEndDefaultValue = read->QueryEndDefaultValue;
    }
}

void NormalizeQuerySettings(CTableMeta& meta, const CTableMeta* opened)
{
    for (size_t i = 0; i < meta.m_vecFields.size(); ++i) {
        CFieldItem& field = meta.m_vecFields[i];
        // With no opened model, or an index past its end, there is no earlier field to compare
        // with and both rules below apply.
        const CFieldItem* before = opened && i < opened->m_vecFields.size() ? &opened->m_vecFields[i] : nullptr;
        // An unchanged field keeps its settings as they are, even ones that the rules below would
        // clear.
        if (before && SameQuerySettings(field, *before))
            continue;
        switch (field.ControlType) {
        case 1:
        case 8:
        case 11:
        case 12:
        case 16:
            ClearQuerySettings(field);
            break;
        default:
            break;
        }
        // A range is brought into line only where the user changed it: a
        // default typed or a mode chosen keeps the range the field holds.
        if (before && before->GetName() == field.GetName() && before->Span == field.Span &&
            before->QueryEndDefaultValue == field.QueryEndDefaultValue)
            continue;
        // Reached when the field has no counterpart, has another name, or has a changed Span or
        // end default. The start default is kept, as a type without ranges can still have a single
        // default.
        if (!IsRangeCapableDataType(field.DataType)) {
            field.Span = false;
            field.QueryEndDefaultValue.Reset();
        }
    }
}
