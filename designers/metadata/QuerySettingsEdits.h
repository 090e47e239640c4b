#pragma once
// Which fields take part in the list page's query form, and the consistent
// state the query settings are brought into.

#include <cstddef>
#include <functional>

#include "platform/core/CString.h"

namespace OVDataXml {
class _ov__Table;
}

namespace DevicesForm {
class CFieldItem;
class CTableMeta;
} // namespace DevicesForm

// Query modes of a field (CFieldItem::QueryMode).
enum QueryModeCode { QueryAndList = 0, QueryNone = 1, QueryOnly = 2 };

// Controls that never take part in a query: text label, password, multiple
// search box, check-box list, rich text, upload.
bool IsQueryExcludedControl(int controlKind);
// Data types a range query is offered for: Date, Decimal, double, long,
// short, DateTime, int.
bool IsRangeCapableDataType(int dataType);

// A field shown as a row of the query settings: queried, by a control that
// can be queried.
bool IsListedForQuery(const DevicesForm::CFieldItem& field);
// A field the query field dialog may offer: shown on the list page and by a
// control that can be queried.
bool IsEligibleForQuery(const DevicesForm::CFieldItem& field);
// Whether the document's field of that name has a range-capable data type.
bool IsRangeCapableInDocument(const OVDataXml::_ov__Table* table, const CString& fieldName);

// The default value as the grid shows it: "[start,end]" for a range query
// with a default, else the start default. With `requireRangeType`, the range
// form also needs a range-capable data type.
CString QueryDefaultCellText(const DevicesForm::CFieldItem& field, bool requireRangeType);

// Not queried, no range, no defaults.
void ClearQuerySettings(DevicesForm::CFieldItem& field);
// What OK brings a field to: the controls that cannot be queried lose their
// query settings, the types without ranges their range settings. With the
// fields as the dialog opened them, only a field whose query settings the
// user changed is brought there, and its range only when the user changed
// the range or the end default: one left alone keeps what it holds.
void NormalizeQuerySettings(DevicesForm::CTableMeta& meta, const DevicesForm::CTableMeta* opened = nullptr);

// Each field whose query settings show what its settings as read show takes
// its settings as read, also what the dialogs cannot show (a range or
// defaults of a field not queried, a range of a type without ranges): a
// query moved to another field and back, or changed and set back after a
// save, is saved as read. Shown alike: the same query mode as the dialog
// shows it (a hidden field queried in the list shows as not in it) and, for a queried
// field, the same range where its data type takes one, and the same default
// values. A field shown alike but for its range or defaults takes its
// query mode as read (while its control is the one read): a hidden field's
// place in the list stays as stored. `readAt(i)` is the field at i as read;
// null for one the user added.
void RestoreQuerySettingsAsRead(DevicesForm::CTableMeta& meta,
                                const std::function<const DevicesForm::CFieldItem*(size_t)>& readAt);
