#pragma once
// The owning container of host records that the host's list callbacks fill.
// It deletes what it holds when it is cleared or destroyed; Replace hands the
// replaced record back to the caller. Like the records, it is defined wholly
// in this header: a host builds records that hold their own container (a
// table's field list) without linking the library.

#include <algorithm>
#include <deque>
#include <map>
#include <string>

#include "frame/HostRecord.h"
#include "platform/core/Exceptions.h"

class COVArrayT {
public:
    COVArrayT() = default;
    virtual ~COVArrayT()
    {
        // Not virtual dispatch: a derived container is already gone here.
        COVArrayT::RemoveAll();
    }
    COVArrayT(const COVArrayT&) = delete;
    COVArrayT& operator=(const COVArrayT&) = delete;

    virtual void Add(CHostRecord* record) { m_records.push_back(record); }
    // Only the host fills the name index; the library never reads it.
    virtual void AddName(std::wstring name, int value) { m_names.insert({std::move(name), value}); }
    // An index at or past the end appends.
    virtual bool InsertAt(unsigned index, CHostRecord* record)
    {
        if (index >= m_records.size())
            m_records.push_back(record);
        else
            m_records.insert(m_records.begin() + index, record);
        return true;
    }
    virtual void InsertBefore(CHostRecord* existing, CHostRecord* record)
    {
        if (!existing || !record)
            return;
        const auto it = std::find(m_records.begin(), m_records.end(), existing);
        if (it != m_records.end())
            m_records.insert(it, record);
    }
    // The replaced record is not deleted: the caller owns it from then on.
    virtual void Replace(CHostRecord* existing, CHostRecord* record)
    {
        if (!existing || !record)
            return;
        const auto it = std::find(m_records.begin(), m_records.end(), existing);
        if (it != m_records.end())
            *it = record;
    }
    virtual void RemoveAll()
    {
        if (m_bOwns) {
            for (CHostRecord* record : m_records)
                delete record;
        }
        m_records.clear();
        m_names.clear();
    }
    // Appends a clone of each record of `other`; records that give no clone
    // are skipped.
    virtual void CopyFrom(const COVArrayT& other, bool clearFirst)
    {
        if (&other == this) {
            // Clearing first would delete the records about to be cloned.
            if (clearFirst)
                return;
            const std::deque<CHostRecord*> snapshot = m_records;
            for (CHostRecord* record : snapshot)
                AppendCloneOf(record);
            return;
        }
        if (clearFirst)
            RemoveAll();
        for (CHostRecord* record : other.m_records)
            AppendCloneOf(record);
    }

    // False for an index at or past the end.
    bool RemoveAt(unsigned index)
    {
        if (index >= m_records.size())
            return false;
        if (m_bOwns)
            delete m_records[index];
        m_records.erase(m_records.begin() + index);
        return true;
    }

    int GetCount() const { return static_cast<int>(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }
    // Raises "invalid deque<T> subscript" for an index outside the array.
    CHostRecord* GetAt(int index) const
    {
        if (index < 0 || static_cast<size_t>(index) >= m_records.size())
            ThrowInvalidDequeSubscript();
        return m_records[static_cast<size_t>(index)];
    }
    CHostRecord* operator[](int index) const { return GetAt(index); }
    bool OwnsRecords() const { return m_bOwns; }
    const std::map<std::wstring, int>& GetNameIndex() const { return m_names; }

private:
    void AppendCloneOf(const CHostRecord* record)
    {
        if (!record)
            return;
        CHostRecord* copy = nullptr;
        record->Clone(&copy);
        if (copy)
            Add(copy);
    }

    std::deque<CHostRecord*> m_records;
    std::map<std::wstring, int> m_names;
    bool m_bOwns = true;
};
