#pragma once
// What a choice that resets other settings took, kept so that the choice
// set back gives it back: the values the reset cleared or replaced, as they
// stood at that moment, the run's edits made before it included, never the
// document as read over them.
//
// One trail per choice box (a table's metadata, a kind): a reset away from
// a choice records what it takes unless a record left from that choice is
// already on the trail (the detour started there); returning to a choice
// gives back its record and forgets it and those taken after it. A new
// reading of the document starts a new trail (Clear).

#include <vector>

#include "platform/core/CString.h"

template <class Values> class DetourRecords {
public:
    // Records `taken`, the values the reset takes as they stand just before
    // it, away from the choice `left`.
    void Take(const CString& left, const Values& taken)
    {
        if (!TakenFrom(left))
            m_records.push_back({left, taken});
    }

    // What the reset that left `choice` took, while the trail holds it; null
    // otherwise.
    const Values* TakenFrom(const CString& choice) const
    {
        for (auto record = m_records.rbegin(); record != m_records.rend(); ++record) {
            if (record->left == choice)
                return &record->taken;
        }
        return nullptr;
    }

    // The choice is back at `choice`: its record, and those taken after it,
    // are forgotten.
    void Returned(const CString& choice)
    {
        for (size_t index = 0; index < m_records.size(); ++index) {
            if (m_records[index].left == choice) {
                m_records.resize(index);
                return;
            }
        }
    }

    void Clear() { m_records.clear(); }

private:
    struct Record {
        CString left;
        Values taken;
    };
    std::vector<Record> m_records;
};
