#pragma once
// What a choice that resets other settings held at each of its values, kept
// for the whole run so that coming back to a value gives back what it held.
//
// One memory per choice box (a table's metadata, a kind, a style): leaving a
// value records the members that value owned at that moment, the run's edits
// included, never the document as read over them. A record is replaced when
// its value is left again, and coming back to a value gives its record back
// without forgetting it, so an edit made in a state the run reached comes
// back too, across openings and 应用s of the run. A new reading of the
// document starts a new memory (Clear).

#include <map>

#include "platform/core/CString.h"

template <class Values> class DetourRecords {
public:
    // Records `taken`, the members the value `left` owned as they stand just
    // before the choice leaves it; a record left earlier from it is replaced.
    void Take(const CString& left, const Values& taken) { m_records[left] = taken; }

    // What the value `choice` held when the choice last left it; null when the
    // run has not left it.
    const Values* TakenFrom(const CString& choice) const
    {
        const auto record = m_records.find(choice);
        return record == m_records.end() ? nullptr : &record->second;
    }

    void Clear() { m_records.clear(); }

    // The name a choice's numbered value (a kind, a type code) is recorded
    // under.
    static CString KeyOf(int value)
    {
        CString key;
        key.Format(L"%d", value);
        return key;
    }

private:
    std::map<CString, Values> m_records;
};
