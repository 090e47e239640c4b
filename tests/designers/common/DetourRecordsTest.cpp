// A choice's memory: coming back to a value gives back, member by member,
// only what still holds what leaving set it; names follow renames and name
// only what still exists; a dialog opening's records reach the run only when
// it and every opening above it end with OK.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "designers/common/DetourRecords.h"

namespace {

// Two plain values and two members that hold names, so a single table can exercise comparing,
// renaming and the check that a name still exists.
struct Held {
    int length = 0;
    bool bold = false;
    CString field;  // names one field
    CString others; // names several
};

// The table decides which members GiveBack and NoteRename look at, and how. The entries for plain
// values are only compared, while the two kinds of name entry also follow renames and can be
// refused when a name no longer exists.
const DetourMember<Held> kHeldMembers[] = {
    DetourMemberOf<&Held::length>(),
    DetourMemberOf<&Held::bold>(),
    DetourNameOf<&Held::field>(),
    DetourNamesOf<&Held::others>(),
};

} // namespace

TEST(DetourRecords, GivesBackOnlyWhatStillHoldsWhatLeavingSet)
{
    // Every member differs between the two values, so each one that is given back, or wrongly left
    // out, shows up in the comparisons.
    const Held held{8, true, L"d", L"a,b"};
    const Held left{0, false, L"", L""};
    // Each member is judged alone. In the second case length is 5 and not the 0 that leaving set,
    // so it stays 5, while bold, field and others still equal the left value and come back as
    // true, "d" and "a,b".
    const struct {
        const char* name;
        Held now;
        Held expected;
    } cases[] = {
        {"nothing changed since", left, held},
        {"a member changed since keeps its value", {5, false, L"", L""}, {5, true, L"d", L"a,b"}},
        {"every member changed since", {1, true, L"x", L"c"}, {1, true, L"x", L"c"}},
        {"a name set since stays", {0, false, L"e", L""}, {8, true, L"e", L"a,b"}},
    };
    DetourRecords<Held> records;
    // KeyOf(3) has to give the same key as the literal "3" used below. The record is taken once,
    // before the loop, so the later cases also rely on GiveBack leaving it in place.
    records.Take(DetourRecords<Held>::KeyOf(3), held, left);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Held now = c.now;
        // True means that a record exists for the value, not that something was given back: it is
        // expected even where every member changed since and none is restored.
        EXPECT_TRUE(records.GiveBack(L"3", now, kHeldMembers));
        EXPECT_EQ(now.length, c.expected.length);
        EXPECT_EQ(now.bold, c.expected.bold);
        EXPECT_EQ(now.field, c.expected.field);
        EXPECT_EQ(now.others, c.expected.others);
    }
    Held untouched = left;
    EXPECT_FALSE(records.GiveBack(L"4", untouched, kHeldMembers)) << "a value never left has no record";
    EXPECT_EQ(untouched.length, 0);
    EXPECT_NE(records.RecordOf(L"3"), nullptr) << "a record is not forgotten on return";
}

TEST(DetourRecords, NamesFollowRenamesAndNameOnlyWhatExists)
{
    DetourRecords<Held> records;
    records.Take(L"k", {1, false, L"d", L"a,b"}, {0, false, L"", L""});
    // The first rename reaches the single name, the second one entry inside the list, turning
    // "a,b" into "a,b2". Renaming "a" to itself must change nothing.
    records.NoteRename(kHeldMembers, L"d", L"d2");
    records.NoteRename(kHeldMembers, L"b", L"b2");
    records.NoteRename(kHeldMembers, L"a", L"a");

    std::set<CString> fields{L"d2", L"a", L"b2"};
    // The set is captured by reference, so the erasures further down change what the next GiveBack
    // finds without a new check being built.
    const DetourNameCheck exists = [&](const CString& name) { return fields.count(name) > 0; };
    // A default Held equals the left value recorded above, so no member is held back for having
    // changed.
    Held now;
    records.GiveBack(L"k", now, kHeldMembers, exists);
    EXPECT_EQ(now.field, CString(L"d2"));
    EXPECT_EQ(now.others, CString(L"a,b2"));

    // Only "b2" still exists now. The list "a,b2" is dropped whole and not shortened to "b2".
    fields.erase(L"d2");
    fields.erase(L"a");
    Held after = {};
    records.GiveBack(L"k", after, kHeldMembers, exists);
    EXPECT_EQ(after.field, CString()) << "a field gone is not given back";
    EXPECT_EQ(after.others, CString()) << "a list naming a field gone is not given back";
    EXPECT_EQ(after.length, 1) << "the members naming nothing still are";
}

TEST(DetourRecords, AWholeValueRecordGivesBackLikeAMember)
{
    // The record is a bare value without members, so DetourWhole takes the place of the member
    // table and the same comparison covers the value as a whole.
    DetourRecords<CString> records;
    records.Take(L"number", L"0.00", L"");
    const struct {
        const char* name;
        CString now;
        CString expected;
    } cases[] = {
        {"still as left", L"", L"0.00"},
        {"typed since", L"#", L"#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CString now = c.now;
        records.GiveBack(L"number", now, DetourWhole<CString>());
        EXPECT_EQ(now, c.expected);
    }
}

namespace {

// What a run keeps, per object.
struct Store {
    // The key is an object's address and is only compared. Indexing with an unknown key adds an
    // empty entry, so a check that must not add one uses find or count.
    std::map<const void*, DetourRecords<int>> kinds;
};

} // namespace

TEST(DetourMemory, AnOpeningReachesTheRunOnlyWhenItAndEveryOpeningAboveEndWithOk)
{
    const int field = 0; // the object the records are kept by
    const struct {
        const char* name;
        bool innerOk;
        bool outerOk;
        bool kept;
    } cases[] = {
        {"both OK", true, true, true},
        {"inner cancelled", false, true, false},
        {"outer cancelled", true, false, false},
        {"both cancelled", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DetourMemory<Store> memory;
        {
            // The blocks nest as dialogs do: inner is destroyed before outer, and its outcome is
            // settled before the checks that follow its block.
            DetourMemory<Store>::Opening outer(memory);
            {
                DetourMemory<Store>::Opening inner(memory);
                memory.Current().kinds[&field].Take(L"1", 7, 0);
                if (c.innerOk)
                    inner.Keep();
            }
            // With inner gone, Current() is the level of outer. The record is there only if inner
            // was kept.
            EXPECT_EQ(memory.Current().kinds[&field].RecordOf(L"1") != nullptr, c.innerOk)
                << "the dialog above sees what an opening kept";
            EXPECT_TRUE(memory.Run().kinds.empty()) << "nothing reaches the run while a dialog above is open";
            if (c.outerOk)
                outer.Keep();
        }
        const auto records = memory.Run().kinds.find(&field);
        // An entry in the map does not prove a record: after a cancelled inner opening, the
        // indexing in the check above leaves an empty entry that outer may pass on. RecordOf
        // decides.
        const bool kept = records != memory.Run().kinds.end() && records->second.RecordOf(L"1");
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(DetourMemory, AnOpeningStartsFromWhatTheRunKept)
{
    const int field = 0;
    DetourMemory<Store> memory;
    // No opening is alive yet, so this record belongs to the run itself.
    memory.Current().kinds[&field].Take(L"1", 7, 0);
    {
        DetourMemory<Store>::Opening opening(memory);
        int kind = 0;
        EXPECT_TRUE(memory.Current().kinds[&field].GiveBack(L"1", kind, DetourWhole<int>()));
        EXPECT_EQ(kind, 7);
        // Replaces 7 with 9 only as the opening sees it. Keep() is not called, so the run must
        // still answer 7 afterwards.
        memory.Current().kinds[&field].Take(L"1", 9, 0);
    }
    int kind = 0;
    memory.Current().kinds[&field].GiveBack(L"1", kind, DetourWhole<int>());
    EXPECT_EQ(kind, 7) << "a cancelled opening's record does not replace the run's";
    // An opening may be made over no memory at all, and Keep() must then be harmless.
    DetourMemory<Store>::Opening outside(nullptr);
    outside.Keep();
}

TEST(DetourMemory, AModalDialogKeepsItsRecordsOnlyWhenItEndsWithOk)
{
    const int field = 0;
    for (const intptr_t ending : {intptr_t(IDOK), intptr_t(IDCANCEL)}) {
        DetourMemory<Store> memory;
        // The record is taken inside DoModal, while DoModalOpening has its opening in place. The
        // field member is a reference, so its address is the same key that the count below looks
        // up.
        struct Dialog {
            DetourMemory<Store>& memory;
            const int& field;
            intptr_t ending;
            intptr_t DoModal()
            {
                memory.Current().kinds[&field].Take(L"1", 7, 0);
                return ending;
            }
        } dialog{memory, field, ending};
        EXPECT_EQ(DoModalOpening(&memory, dialog), ending);
        // Ending with IDOK leaves one entry in the run. With IDCANCEL even the map entry is gone,
        // because it was made in the dropped opening.
        EXPECT_EQ(memory.Run().kinds.count(&field), ending == IDOK ? 1u : 0u);
    }
}

TEST(DetourRecords, AMemberOfAPartIsAMemberOfItsOwn)
{
    struct Part {
        CString sort;
        CString filter;
    };
    struct Taken {
        Part part;
    };
    // The two member pointers are followed in turn, through part to sort. The filter member is
    // left out on purpose.
    const DetourMember<Taken> members[] = {DetourMemberOf<&Taken::part, &Part::sort>()};
    DetourRecords<Taken> records;
    // The record holds "f" for filter too, and the current filter equals the left value, so only
    // its absence from the table keeps it from coming back.
    records.Take(L"m", {{L"a", L"f"}}, {{L"", L""}});
    Taken now{{L"", L""}};
    records.GiveBack(L"m", now, members);
    EXPECT_EQ(now.part.sort, CString(L"a"));
    EXPECT_EQ(now.part.filter, CString()) << "a member the table does not list is left alone";
}
