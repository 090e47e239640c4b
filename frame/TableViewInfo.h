#pragma once
// A table or a view of a data connection, as ListTablesAndViewsProc lists it.
// The record carries its own column list, which the module designer's field
// callback fills on request.

#include "frame/OVArrayT.h"

class CTableViewInfo : public CHostRecord {
public:
    enum Kind { Table = 0, View = 1 };

    CTableViewInfo() = default;
    CTableViewInfo(const CString& name, int kind) : CHostRecord(name), m_nKind(kind) {}
    CTableViewInfo(const CTableViewInfo& other) : CHostRecord(other), m_nKind(other.m_nKind)
    {
        m_Fields.CopyFrom(other.m_Fields, true);
    }
    CTableViewInfo& operator=(const CTableViewInfo&) = delete;

    void Clone(CHostRecord** copy) const override
    {
        if (copy)
            *copy = new CTableViewInfo(*this);
    }

    int m_nKind = Table;
    COVArrayT m_Fields; // CHostFieldInfo records of its columns
};
