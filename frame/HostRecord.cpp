#include "frame/HostRecord.h"

#include "frame/HostFieldInfo.h"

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
    // Host type code -> ov:TkDataType code.
    switch (m_nHostType) {
    case 2:
        return 15; // int
    case 3:
        return 3; // double
    case 4:
        return 1; // Date
    case 6:
        return 12; // DateTime
    case 7:
        return 8; // bit
    case 8:
        return 5; // long
    case 99:
        return 0; // binary
    default:
        return 6; // string
    }
}
