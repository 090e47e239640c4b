#pragma once
// Turning a column of a host table into a field of the form.

#include "model/DevicesForm.h"

namespace DevicesForm {

// What a field takes from the host's column record.
struct ImportedColumn {
    CString m_strName;
    CString m_strCaption; // may be empty
    bool m_bIsKey = false;
    bool m_bIsAutoInc = false;
    bool m_bIsNullable = false;
    int m_nHostType = 0; // the host's type code
};

// Host type code to data type: 2 int, 3 double, 4 Date, 6 DateTime, 7 bit,
// 8 long, 99 binary, anything else string.
int DataTypeFromHostType(int hostType);
// Control kind a new field of that data type gets; a key column is hidden.
int ControlKindForColumn(int dataType, bool isKey);

// The field a column becomes, at the given order.
CFieldItem MakeImportedField(const ImportedColumn& column, int order);
// Appends the column's field to the form's main table; false (and nothing
// appended) when there is no column.
bool AppendImportedField(CDevicesForm& form, const ImportedColumn* column, int order);

} // namespace DevicesForm
