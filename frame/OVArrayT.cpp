/*
 * Keeps raw record pointers in a deque and deletes them in RemoveAll, RemoveAt and the destructor
 * while m_bOwns is set. A pointer may therefore be held only once, and must not be deleted
 * elsewhere while it is in here. CopyFrom never shares records: it goes through AppendCloneOf,
 * which adds clones by way of Add.
 */
#include "frame/OVArrayT.h"

#include <algorithm>

#include "platform/core/Exceptions.h"

COVArrayT::~COVArrayT()
{
    // Not virtual dispatch: a derived container is already gone here.
    COVArrayT::RemoveAll();
}

void COVArrayT::Add(CHostRecord* record)
{
    m_records.push_back(record);
}

void COVArrayT::AddName(std::wstring name, int value)
{
    // A name already in the map keeps its first value.
    m_names.insert({std::move(name), value});
}

bool COVArrayT::InsertAt(unsigned index, CHostRecord* record)
{
    if (index >= m_records.size()) {
        m_records.push_back(record);
        return true;
    }
    m_records.insert(m_records.begin() + index, record);
    return true;
}

void COVArrayT::InsertBefore(CHostRecord* existing, CHostRecord* record)
{
    if (!existing || !record)
        return;
    // Only the first match counts. When `existing` is not held, nothing is inserted and `record`
    // stays with the caller.
    const auto it = std::find(m_records.begin(), m_records.end(), existing);
    if (it != m_records.end())
        m_records.insert(it, record);
}

void COVArrayT::Replace(CHostRecord* existing, CHostRecord* record)
{
    if (!existing || !record)
        return;
    const auto it = std::find(m_records.begin(), m_records.end(), existing);
    if (it != m_records.end())
        *it = record;
}

void COVArrayT::RemoveAll()
{
    if (m_bOwns) {
        for (CHostRecord* record : m_records)
            delete record;
    }
    m_records.clear();
    m_names.clear();
}

void COVArrayT::CopyFrom(const COVArrayT& other, bool clearFirst)
{
    if (&other == this) {
        // Clearing first would delete the records about to be cloned.
        if (clearFirst)
            return;
        // Appending to a deque invalidates its iterators, so the loop runs over a copy of the
        // pointers: [a, b] becomes [a, b, a', b'].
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

void COVArrayT::AppendCloneOf(const CHostRecord* record)
{
    if (!record)
        return;
    CHostRecord* copy = nullptr;
    record->Clone(&copy);
    if (copy)
        Add(copy);
}

bool COVArrayT::RemoveAt(unsigned index)
{
    if (index >= m_records.size())
        return false;
    if (m_bOwns)
        delete m_records[index];
    m_records.erase(m_records.begin() + index);
    return true;
}

CHostRecord* COVArrayT::GetAt(int index) const
{
    // The sign is tested first, since a negative index would turn into a huge unsigned one.
    if (index < 0 || static_cast<size_t>(index) >= m_records.size())
        ThrowInvalidDequeSubscript();
    return m_records[static_cast<size_t>(index)];
}
