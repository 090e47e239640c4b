#include "frame/HostRecord.h"

#include "frame/HostFieldInfo.h"
#include "model/FieldImport.h"

CString GetRecordName(const CHostRecord* record)
{
    return record ? record->m_strName : CString();
}

CString GetRecordCaption(const CHostRecord* record)
{
    return record ? record->GetCaption() : CString();
}

void CDataConnectionInfo::Clone(CHostRecord** copy) const
{
    if (copy)
        *copy = new CDataConnectionInfo(*this);
}

void CTableViewInfo::Clone(CHostRecord** copy) const
{
    if (copy)
        *copy = new CTableViewInfo(*this);
}

void CHostFieldInfo::Clone(CHostRecord** copy) const
{
    if (copy)
        *copy = new CHostFieldInfo(*this);
}

int CHostFieldInfo::GetDataType() const
{
    return DevicesForm::DataTypeFromHostType(m_nHostType);
}
