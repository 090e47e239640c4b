// How a save lays a table's list of keys out over the records read: each
// record keeps as many keys as came from it, so an edit, an addition or a
// removal stays within its record and a move past a record's edge changes
// places there; a record read empty stays, one emptied goes, and a key
// removed and added again takes its place back.

#include <gtest/gtest.h>

#include <string>

#include "designers/workflow/KeyRecords.h"

namespace {

// "R:E/K,E/K | R:..." per record: the record read (-1 new), then each key's
// list entry and the key read it updates.
std::string Shown(const std::vector<RecordLayout>& records)
{
    std::string text;
    for (const RecordLayout& record : records) {
        text += (text.empty() ? "" : " | ") + std::to_string(record.read) + ":";
        for (size_t key = 0; key < record.keys.size(); ++key) {
            text +=
                (key ? "," : "") + std::to_string(record.keys[key].entry) + "/" + std::to_string(record.keys[key].read);
        }
    }
    return text;
}

struct LayoutCase {
    const char* name;
    std::vector<size_t> sizes;
    std::vector<int> reads;
    int sameEntry; // the entry `same` finds equal to key read `sameRead`; -1: none
    int sameRead;
    const char* expected;
};

} // namespace

TEST(KeyRecords, EachRecordKeepsTheKeysThatCameFromIt)
{
    const LayoutCase cases[] = {
        {"as read", {1, 2}, {0, 1, 2}, -1, -1, "0:0/0 | 1:1/1,2/2"},
        {"first key moved down past the edge", {1, 2}, {1, 0, 2}, -1, -1, "0:0/1 | 1:1/0,2/2"},
        {"a key added joins the record of the key before it", {1, 1}, {0, -1, 1}, -1, -1, "0:0/0,1/-1 | 1:2/1"},
        {"a record whose keys were all removed goes", {1, 1}, {1}, -1, -1, "1:0/1"},
        {"with every key removed the first record stays", {1, 1}, {}, -1, -1, "0:"},
        {"a record read without keys stays", {0, 1}, {0}, -1, -1, "0: | 1:0/0"},
        {"a new table gets one new record", {}, {-1, -1}, -1, -1, "-1:0/-1,1/-1"},
        {"a key read is held by the first entry naming it", {2}, {0, 0}, -1, -1, "0:0/0,1/-1"},
        {"a key removed and added again takes its place back", {1, 1}, {0, -1}, 1, 1, "0:0/0 | 1:1/1"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto same = [&c](size_t entry, size_t read) {
            return static_cast<int>(entry) == c.sameEntry && static_cast<int>(read) == c.sameRead;
        };
        EXPECT_EQ(Shown(LayOutKeyRecords(c.sizes, c.reads, same)), c.expected);
    }
}
