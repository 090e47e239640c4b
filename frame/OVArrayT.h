#pragma once
// The owning container of host records that the host's list callbacks fill.
// It deletes what it holds when it is cleared or destroyed; Replace hands the
// replaced record back to the caller.

#include <deque>
#include <map>
#include <string>

#include "frame/HostRecord.h"

class COVArrayT {
public:
    COVArrayT() = default;
    virtual ~COVArrayT();
    COVArrayT(const COVArrayT&) = delete;
    COVArrayT& operator=(const COVArrayT&) = delete;

    virtual void Add(CHostRecord* record);
    // Only the host fills the name index; the library never reads it.
    virtual void AddName(std::wstring name, int value);
    // An index at or past the end appends.
    virtual bool InsertAt(unsigned index, CHostRecord* record);
    virtual void InsertBefore(CHostRecord* existing, CHostRecord* record);
    // The replaced record is not deleted: the caller owns it from then on.
    virtual void Replace(CHostRecord* existing, CHostRecord* record);
    virtual void RemoveAll();
    // Appends a clone of each record of `other`; records that give no clone
    // are skipped.
    virtual void CopyFrom(const COVArrayT& other, bool clearFirst);

    // False for an index at or past the end.
    bool RemoveAt(unsigned index);

    int GetCount() const { return static_cast<int>(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }
    // Raises "invalid deque<T> subscript" for an index outside the array.
    CHostRecord* GetAt(int index) const;
    CHostRecord* operator[](int index) const { return GetAt(index); }
    bool OwnsRecords() const { return m_bOwns; }
    const std::map<std::wstring, int>& GetNameIndex() const { return m_names; }

private:
    void AppendCloneOf(const CHostRecord* record);

    std::deque<CHostRecord*> m_records;
    std::map<std::wstring, int> m_names;
    bool m_bOwns = true;
};
