#pragma once
// The keys of a workflow business table are stored in records (the creator's
// key mappings, the edit content's association values), and a document may
// spread them over several. The designers show one list of keys; a save lays
// that list out over the records as read, so that an edit keeps every record
// it does not touch.

#include <cstddef>
#include <functional>
#include <vector>

// Where one key of the list goes: the list entry and the key read it updates
// (-1 for a key made now).
struct KeyPlace {
    size_t entry = 0;
    int read = -1;
};

// One record a save writes: the record read it updates (-1 for a new one)
// and its keys in order.
struct RecordLayout {
    int read = -1;
    std::vector<KeyPlace> keys;
};

// Lays out a list of keys over the records read, whose key counts are
// `recordSizes` (empty for a table the user added). `entryReads` holds, per
// list entry, the key read it came from, counted across the records (-1 for
// an entry the user added); an added entry that `same` finds equal to a read
// key no other entry holds takes that key back, so that removing a key and
// adding it again changes nothing.
//
// Each record keeps as many keys as list entries came from it (an added one
// counts with the record of the entry before it), and the list fills the
// records in order: a key edited, added or removed stays within its record,
// and a key moved past a record's edge changes places with its neighbour
// there, so no record is split. A record read without keys stays; one whose
// keys were all removed goes; a table keeps at least one record.
std::vector<RecordLayout> LayOutKeyRecords(const std::vector<size_t>& recordSizes, std::vector<int> entryReads,
                                           const std::function<bool(size_t entry, size_t read)>& same);

// The same for a binding's records (each with a `Key` vector): the sizes
// taken from `read` (null for a table the user added).
template <class Record>
std::vector<RecordLayout> LayOutKeyRecords(const std::vector<Record>* read, std::vector<int> entryReads,
                                           const std::function<bool(size_t entry, size_t read)>& same)
{
    std::vector<size_t> sizes;
    if (read) {
        for (const Record& record : *read)
            sizes.push_back(record.Key.size());
    }
    return LayOutKeyRecords(sizes, std::move(entryReads), same);
}

// The key read at `index`, counted across `records` as the layout counts
// them; null when there is none.
template <class Record>
auto ReadKeyAt(const std::vector<Record>& records, int index) -> decltype(&records.front().Key.front())
{
    decltype(&records.front().Key.front()) found = nullptr;
    if (index < 0)
        return found;
    size_t rest = static_cast<size_t>(index);
    for (const Record& record : records) {
        if (rest < record.Key.size())
            return &record.Key[rest];
        rest -= record.Key.size();
    }
    return found;
}
