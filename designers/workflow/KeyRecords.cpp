/*
 * Deals a flat key list out over the records it was read from. It first settles which read key
 * each entry holds, then counts the entries belonging to each record, fills the records in list
 * order up to those counts, and finally drops the records that lost all their keys.
 */
#include "designers/workflow/KeyRecords.h"

std::vector<RecordLayout> LayOutKeyRecords(const std::vector<size_t>& recordSizes, std::vector<int> entryReads,
                                           const std::function<bool(size_t entry, size_t read)>& same)
{
    std::vector<size_t> recordOf;
    // Maps each key read to its record: sizes {2, 0, 1} give {0, 0, 2}.
    for (size_t record = 0; record < recordSizes.size(); ++record)
        recordOf.insert(recordOf.end(), recordSizes[record], record);
    const size_t readCount = recordOf.size();

    // Each key read is held by at most one entry: the first naming it.
    std::vector<bool> held(readCount, false);
    for (int& read : entryReads) {
        if (read < 0 || static_cast<size_t>(read) >= readCount || held[static_cast<size_t>(read)])
            read = -1;
        else
            held[static_cast<size_t>(read)] = true;
    }
    // Runs after all stated reads are claimed, so a match cannot take a key that a later entry
    // names.
    for (size_t entry = 0; entry < entryReads.size(); ++entry) {
        for (size_t read = 0; read < readCount && entryReads[entry] < 0; ++read) {
            if (!held[read] && same(entry, read)) {
                held[read] = true;
                entryReads[entry] = static_cast<int>(read);
            }
        }
    }

    if (recordSizes.empty()) {
        RecordLayout only;
        for (size_t entry = 0; entry < entryReads.size(); ++entry)
            only.keys.push_back({entry, entryReads[entry]});
        return {only};
    }

    // How many keys each record keeps: one per entry that came from it, an
    // added entry counting with the record of the entry before it.
    std::vector<size_t> keeps(recordSizes.size(), 0);
    // Starting at 0 puts entries added ahead of the first read key into the first record.
    size_t home = 0;
    for (const int read : entryReads) {
        if (read >= 0)
            home = recordOf[static_cast<size_t>(read)];
        ++keeps[home];
    }
    std::vector<RecordLayout> records(recordSizes.size());
    size_t record = 0;
    for (size_t entry = 0; entry < entryReads.size(); ++entry) {
        // The counts add up to the number of entries, so a record with room is always found. Sizes
        // {2, 1} with reads {0, 2, 1} keep 2 and 1: entries 0 and 1 go to record 0, entry 2 to
        // record 1.
        while (records[record].keys.size() == keeps[record])
            ++record;
        records[record].keys.push_back({entry, entryReads[entry]});
    }

    std::vector<RecordLayout> kept;
    for (size_t index = 0; index < records.size(); ++index) {
        records[index].read = static_cast<int>(index);
        if (!records[index].keys.empty() || recordSizes[index] == 0)
            kept.push_back(records[index]);
    }
    // Reached when every record had keys and all were removed; the first is kept, without keys.
    if (kept.empty()) {
        RecordLayout first;
        first.read = 0;
        kept.push_back(first);
    }
    return kept;
}
