#pragma once
// The records that the host's list callbacks put into a COVArrayT. The host
// builds them; the library reads their name (always the first member) and
// caption, deletes them through the virtual destructor and copies them
// through Clone. Every virtual is defined here, in the header, so that a
// host compiles the very classes the library reads without linking it.

#include "platform/core/CString.h"

class CHostRecord {
public:
    CHostRecord() = default;
    explicit CHostRecord(const CString& name) : m_strName(name) {}
    virtual ~CHostRecord() = default;

    // Stores a new copy of this record in *copy, or leaves it null when the
    // record cannot be copied.
    virtual void Clone(CHostRecord** copy) const = 0;

    // The second text member; records without one have no caption.
    virtual CString GetCaption() const { return CString(); }

    CString m_strName;

protected:
    CHostRecord(const CHostRecord&) = default;
    CHostRecord& operator=(const CHostRecord&) = default;
};

// Copies of a record's name and caption.
CString GetRecordName(const CHostRecord* record);
CString GetRecordCaption(const CHostRecord* record);

// A data connection, as ListDataConnectionsProc lists it.
class CDataConnectionInfo : public CHostRecord {
public:
    CDataConnectionInfo() = default;
    CDataConnectionInfo(const CString& name, const CString& caption) : CHostRecord(name), m_strCaption(caption) {}

    void Clone(CHostRecord** copy) const override
    {
        if (copy)
            *copy = new CDataConnectionInfo(*this);
    }
    CString GetCaption() const override { return m_strCaption; }

    CString m_strCaption;
};
