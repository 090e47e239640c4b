/*
 * Reads host records through helpers that accept null and turns a host column into the form
 * model's import record.
 */
#include "frame/HostRecord.h"

#include "frame/HostFieldInfo.h"

CString GetRecordName(const CHostRecord* record)
{
    return record ? record->m_strName : CString();
}

CString GetRecordCaption(const CHostRecord* record)
{
    // The virtual call lets a record type without a caption answer with an empty text.
    return record ? record->GetCaption() : CString();
}

int CHostFieldInfo::GetDataType() const
{
    return DevicesForm::DataTypeFromHostType(m_nHostType);
}

DevicesForm::ImportedColumn ImportedColumnOf(const CHostFieldInfo& column)
{
    DevicesForm::ImportedColumn imported;
    imported.m_strName = column.m_strName;
    imported.m_strCaption = column.m_strCaption;
    imported.m_bIsKey = column.m_bPrimaryKey;
    imported.m_bIsAutoInc = column.m_bAutoIncrement;
    imported.m_bIsNullable = column.m_bNullable;
    // The host's own code is passed on, not the result of GetDataType.
    imported.m_nHostType = column.m_nHostType;
    return imported;
}
