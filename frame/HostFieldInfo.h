#pragma once
// A column of a table or view, as GetTableFieldsProc lists it.

#include "frame/HostRecord.h"
#include "model/FieldImport.h"

class CHostFieldInfo : public CHostRecord {
public:
    CHostFieldInfo() = default;
    CHostFieldInfo(const CString& name, const CString& caption, int hostType)
        : CHostRecord(name), m_strCaption(caption), m_nHostType(hostType)
    {
    }

    void Clone(CHostRecord** copy) const override
    {
        if (copy)
            *copy = new CHostFieldInfo(*this);
    }
    CString GetCaption() const override { return m_strCaption; }

    // The ov:TkDataType code of the column, from the host's type code.
    int GetDataType() const;

    CString m_strCaption;          // may be empty: the name stands in for it
    bool m_bPrimaryKey = false;    // becomes the field's IsKey
    bool m_bAutoIncrement = false; // IsAutoInc
    bool m_bNullable = false;      // IsEmpty
    int m_nLength = 0;             // used when above 0
    int m_nHostType = 0;
};

// What a new field of the form model takes from a column.
DevicesForm::ImportedColumn ImportedColumnOf(const CHostFieldInfo& column);
