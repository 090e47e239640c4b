#include "designers/module/ResetRecords.h"

#include <algorithm>
#include <utility>

#include "designers/module/ModuleObject.h"
#include "frame/SingleInstances.h"
#include "model/Table.h"

bool ResetRecords::Holds(const Record& record, ResetKind kind, const std::shared_ptr<const int>& table)
{
    return record.kind == kind && !record.table.expired() && record.table.lock() == table;
}

const ResetRecords::Record* ResetRecords::Find(ResetKind kind, DevicesForm::CTable& table, const CString& choice) const
{
    const std::shared_ptr<const int>& identity = table.Identity();
    // The latest record that left the choice: the one taken closest to it.
    for (auto record = m_records.rbegin(); record != m_records.rend(); ++record) {
        if (Holds(*record, kind, identity) && record->left == choice)
            return &*record;
    }
    return nullptr;
}

ResetRecords::Record* ResetRecords::FindLatest(ResetKind kind, DevicesForm::CTable& table)
{
    const std::shared_ptr<const int>& identity = table.Identity();
    for (auto record = m_records.rbegin(); record != m_records.rend(); ++record) {
        if (Holds(*record, kind, identity))
            return &*record;
    }
    return nullptr;
}

void ResetRecords::Push(ResetKind kind, DevicesForm::CTable& table, const CString& left, std::any taken)
{
    Prune();
    m_records.push_back({kind, table.Identity(), left, std::move(taken)});
}

void ResetRecords::Returned(ResetKind kind, DevicesForm::CTable& table, const CString& choice)
{
    const Record* found = Find(kind, table, choice);
    if (!found)
        return;
    const std::shared_ptr<const int>& identity = table.Identity();
    const auto from = m_records.begin() + (found - m_records.data());
    std::vector<Record> kept(m_records.begin(), from);
    for (auto record = from; record != m_records.end(); ++record) {
        if (!Holds(*record, kind, identity))
            kept.push_back(*record);
    }
    m_records = std::move(kept);
}

void ResetRecords::Forget(ResetKind kind, DevicesForm::CTable& table)
{
    const std::shared_ptr<const int>& identity = table.Identity();
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [&](const Record& record) { return Holds(record, kind, identity); }),
                    m_records.end());
}

void ResetRecords::Prune()
{
    m_records.erase(
        std::remove_if(m_records.begin(), m_records.end(), [](const Record& record) { return record.table.expired(); }),
        m_records.end());
}

ResetRecords* RunResetRecords()
{
    CModuleObject* document = GetModuleObject();
    return document ? &document->Resets() : nullptr;
}

CString ChoiceKey(int choice)
{
    CString key;
    key.Format(L"%d", choice);
    return key;
}
