/*
 * Builds a form field from a host column in two steps: the host type code gives the data type, and
 * the data type with the key flag gives the control kind. AppendImportedField puts the result at
 * the end of the main table's fields, without checking for a field of the same name.
 */
#include "model/FieldImport.h"

namespace DevicesForm {

int DataTypeFromHostType(int hostType)
{
    switch (hostType) {
    case 2:
        return DataTypeInt;
    case 3:
        return DataTypeDouble;
    case 4:
        return DataTypeDate;
    case 6:
        return DataTypeDateTime;
    case 7:
        return DataTypeBit;
    case 8:
        return DataTypeLong;
    case 99:
        return DataTypeBinary;
    default:
        return DataTypeString;
    }
}

int ControlKindForColumn(int dataType, bool isKey)
{
    // Tested before the type, so a key of host type 4 becomes hidden rather than a date control.
    if (isKey)
        return ControlHidden;
    switch (dataType) {
    case DataTypeBinary:
    case DataTypeBlob:
        return ControlUpload;
    case DataTypeDate:
        return ControlDate;
    case DataTypeGuid:
        return ControlLabel;
    case DataTypeDateTime:
        return ControlDateTime;
    default:
        return ControlText;
    }
}

CFieldItem MakeImportedField(const ImportedColumn& column, int order)
{
    CFieldItem field;
    field.Name = column.m_strName;
    // The caption falls back to the column name; DisplayName copies the result, so this line must
    // come first.
    field.NickName = column.m_strCaption.IsEmpty() ? column.m_strName : column.m_strCaption;
    field.DisplayName = field.NickName;
    field.IsKey = column.m_bIsKey;
    field.IsAutoInc = column.m_bIsAutoInc;
    field.IsEmpty = column.m_bIsNullable && !column.m_bIsKey; // a key is never empty
    field.PlaceHolder = true;
    field.Order = order;
    // The pages the element the import makes ("All") reads as.
    field.DefaultShow = L"List Detail Insert Update";
    field.DataType = DataTypeFromHostType(column.m_nHostType);
    // Reads the DataType just set: host type 99 gives binary and so an upload control, unless the
    // column is a key.
    field.ControlType = ControlKindForColumn(field.DataType, column.m_bIsKey);
    return field;
}

bool AppendImportedField(CDevicesForm& form, const ImportedColumn* column, int order)
{
    if (!column)
        return false;
    // Growing the vector can invalidate references and iterators to the fields already there.
    form.m_MainTable.m_Meta.m_vecFields.push_back(MakeImportedField(*column, order));
    return true;
}

} // namespace DevicesForm
