// The run's records of the module's resets: what each value of a choice
// held when the run last left it, per table and kind.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "designers/module/ResetRecords.h"
#include "model/Table.h"

namespace {

// A step of a choice: `left` is left for `chosen`, holding `held`; the
// record of `chosen` is then expected to hold `given` (none when the run
// never left it).
struct Step {
    const wchar_t* left;
    int held;
    const wchar_t* chosen;
    std::optional<int> given;
};

TEST(ResetRecords, AValueChosenBackGivesBackWhatItHeldWhenLastLeft)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a detour", {{L"menu", 1, L"tile", std::nullopt}, {L"tile", 2, L"menu", 1}}},
        {"the value on the way is kept on return",
         {{L"menu", 1, L"tile", std::nullopt}, {L"tile", 2, L"menu", 1}, {L"menu", 3, L"tile", 2}}},
        {"a value left again replaces its record",
         {{L"menu", 1, L"tile", std::nullopt},
          {L"tile", 2, L"menu", 1},
          {L"menu", 3, L"mixed", std::nullopt},
          {L"mixed", 4, L"menu", 3}}},
        {"a detour from a state the run reached",
         {{L"a", 1, L"b", std::nullopt}, {L"b", 2, L"c", std::nullopt}, {L"c", 3, L"b", 2}, {L"b", 4, L"a", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DevicesForm::CTable table;
        ResetRecords records;
        for (size_t index = 0; index < c.steps.size(); ++index) {
            SCOPED_TRACE("step " + std::to_string(index + 1));
            const Step& step = c.steps[index];
            records.Take(ResetKind::RowOperatorStyle, table, step.left, step.held);
            const int* given = records.TakenFrom<int>(ResetKind::RowOperatorStyle, table, step.chosen);
            ASSERT_EQ(given != nullptr, step.given.has_value());
            if (given)
                EXPECT_EQ(*given, *step.given);
        }
    }
}

// A record is found on the table that took it, or a copy of it a dialog
// edits, and for its kind only.
TEST(ResetRecords, RecordsAreTheTablesAndKindsOwn)
{
    DevicesForm::CTable table;
    DevicesForm::CTable other;
    const DevicesForm::CTable copy = table;
    ResetRecords records;
    records.Take(ResetKind::RowOperatorStyle, table, L"1", 7);
    EXPECT_EQ(records.TakenFrom<int>(ResetKind::RowOperatorStyle, other, L"1"), nullptr);
    EXPECT_EQ(records.TakenFrom<int>(ResetKind::DetailOperations, table, L"1"), nullptr);
    DevicesForm::CTable shared = copy;
    const int* held = records.TakenFrom<int>(ResetKind::RowOperatorStyle, shared, L"1");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, 7);
}

} // namespace
