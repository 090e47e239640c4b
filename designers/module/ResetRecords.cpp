/*
 * Keeps two lists for the run: plain records, one per kind, table and choice left, and memories,
 * one per kind and table, whose content the header's templates read and write. Both hold the
 * table's identity weakly, so they do not keep it alive, and the entries of tables that are gone
 * are dropped when something is next added. The order of the plain records matters, as the newest
 * stands last.
 */
#include "designers/module/ResetRecords.h"

#include <algorithm>
#include <utility>

#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "model/Table.h"

bool ResetRecords::Holds(const Record& record, ResetKind kind, const std::shared_ptr<const int>& table)
{
    // An expired pointer locks to null and would equal a null identity, so expiry is tested first.
    return record.kind == kind && !record.table.expired() && record.table.lock() == table;
}

const ResetRecords::Record* ResetRecords::Find(ResetKind kind, DevicesForm::CTable& table, const CString& choice) const
{
    const std::shared_ptr<const int>& identity = table.Identity();
    for (auto record = m_records.rbegin(); record != m_records.rend(); ++record) {
        if (Holds(*record, kind, identity) && record->left == choice)
            return &*record;
    }
    return nullptr;
}

ResetRecords::Record* ResetRecords::FindLatest(ResetKind kind, DevicesForm::CTable& table)
{
    const std::shared_ptr<const int>& identity = table.Identity();
    // Searched from the end, where Push appends. After leaving "1", "2" and "1" again the list
    // holds "2", "1", and the record of "1" is found.
    for (auto record = m_records.rbegin(); record != m_records.rend(); ++record) {
        if (Holds(*record, kind, identity))
            return &*record;
    }
    return nullptr;
}

void ResetRecords::Push(ResetKind kind, DevicesForm::CTable& table, const CString& left, std::any taken)
{
    Prune();
    const std::shared_ptr<const int>& identity = table.Identity();
    // The record left earlier from the choice goes: the latest is the last.
    m_records.erase(
        std::remove_if(m_records.begin(), m_records.end(),
                       [&](const Record& record) { return Holds(record, kind, identity) && record.left == left; }),
        m_records.end());
    // May reallocate the vector, so pointers into the records do not outlast it.
    m_records.push_back({kind, table.Identity(), left, std::move(taken)});
}

void ResetRecords::Forget(ResetKind kind, DevicesForm::CTable& table)
{
    const std::shared_ptr<const int>& identity = table.Identity();
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [&](const Record& record) { return Holds(record, kind, identity); }),
                    m_records.end());
    // The three-way memory goes too, with the records of all its choices.
    m_memories.erase(
        std::remove_if(m_memories.begin(), m_memories.end(),
                       [&](const Memory& memory) { return memory.kind == kind && memory.table.lock() == identity; }),
        m_memories.end());
}

// Unlike MemoryOfKind this creates nothing, so the const readers can tell that the run has left no
// choice yet.
const std::any* ResetRecords::FindMemoryOf(ResetKind kind, DevicesForm::CTable& table) const
{
    const std::shared_ptr<const int>& identity = table.Identity();
    for (const Memory& memory : m_memories) {
        if (memory.kind == kind && !memory.table.expired() && memory.table.lock() == identity)
            return &memory.records;
    }
    return nullptr;
}

std::any& ResetRecords::MemoryOfKind(ResetKind kind, DevicesForm::CTable& table)
{
    Prune();
    const std::shared_ptr<const int>& identity = table.Identity();
    for (Memory& memory : m_memories) {
        if (memory.kind == kind && memory.table.lock() == identity)
            return memory.records;
    }
    // Starts with an empty any; MemoryOf in the header puts the typed records in. The reference
    // returned holds only until the list next changes.
    m_memories.push_back({kind, identity, std::any()});
    return m_memories.back().records;
}

void ResetRecords::Prune()
{
    m_records.erase(
        std::remove_if(m_records.begin(), m_records.end(), [](const Record& record) { return record.table.expired(); }),
        m_records.end());
    m_memories.erase(std::remove_if(m_memories.begin(), m_memories.end(),
                                    [](const Memory& memory) { return memory.table.expired(); }),
                     m_memories.end());
}

ResetRecords* RunResetRecords()
{
    // Callers must allow for null, when there is no document object.
    CModuleObject* document = GetModuleObject();
    return document ? &document->Resets() : nullptr;
}

CString ChoiceKey(int choice)
{
    CString key;
    key.Format(L"%d", choice);
    return key;
}
