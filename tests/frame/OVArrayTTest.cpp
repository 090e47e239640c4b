/*
 * Checks a pointer array that owns its records, and the records the host keeps in it. Adding hands
 * a record over, removal and destruction delete it, Replace gives the old one back to the caller,
 * and CopyFrom fills the target with clones. CountedRecord keeps a shared count of live instances,
 * and the fixture compares it with zero after each test, so a lost or wrongly kept record shows
 * up. The later tests cover captions, cloning of derived records and the mapping of host type
 * codes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/HostFieldInfo.h"
#include "frame/TableViewInfo.h"

namespace {

// A record that counts the live instances and can refuse to be cloned.
class CountedRecord : public CHostRecord {
public:
    explicit CountedRecord(const wchar_t* name, bool clonable = true) : CHostRecord(name), m_clonable(clonable)
    {
        ++s_alive;
    }
    // The copy constructor has to count too. A default one would skip the increment while the
    // destructor still decrements, and the count would go below zero.
    CountedRecord(const CountedRecord& other) : CHostRecord(other), m_clonable(other.m_clonable) { ++s_alive; }
    ~CountedRecord() override { --s_alive; }

    // A refusal leaves the caller's pointer untouched, so it reads as null just when the pointer
    // was null before the call.
    void Clone(CHostRecord** copy) const override
    {
        if (m_clonable)
            *copy = new CountedRecord(*this);
    }

    static inline int s_alive = 0;

private:
    bool m_clonable;
};

// Joins the names in array order, so one string shows both content and order.
std::wstring Names(const COVArrayT& array)
{
    std::wstring names;
    for (int i = 0; i < array.GetCount(); ++i)
        names += GetRecordName(array.GetAt(i)).str() + L";";
    return names;
}

class OVArrayTTest : public ::testing::Test {
protected:
    void SetUp() override { CountedRecord::s_alive = 0; }
    // Arrays local to the test body are destroyed by now, so what is still counted was deleted by
    // nobody. SetUp resets the count so that one leak does not fail later tests.
    void TearDown() override { EXPECT_EQ(0, CountedRecord::s_alive) << "records leaked"; }
};

TEST_F(OVArrayTTest, InsertAtTheEndOrPastItAppends)
{
    COVArrayT array;
    EXPECT_TRUE(array.InsertAt(0, new CountedRecord(L"a")));
    EXPECT_TRUE(array.InsertAt(1, new CountedRecord(L"c")));
    EXPECT_TRUE(array.InsertAt(1, new CountedRecord(L"b")));
    // Index 99 is far past the three records and still appends, leaving no gap.
    EXPECT_TRUE(array.InsertAt(99, new CountedRecord(L"d")));
    EXPECT_EQ(L"a;b;c;d;", Names(array));
}

TEST_F(OVArrayTTest, InsertBeforeNeedsBothRecordsAndAnExistingOne)
{
    COVArrayT array;
    auto* a = new CountedRecord(L"a");
    array.Add(a);
    array.InsertBefore(a, new CountedRecord(L"b"));
    EXPECT_EQ(L"b;a;", Names(array));

    // This record lives on the stack, so the array must not take it over.
    CountedRecord absent(L"absent");
    auto* ignored = new CountedRecord(L"x");
    array.InsertBefore(&absent, ignored);
    array.InsertBefore(nullptr, ignored);
    array.InsertBefore(a, nullptr);
    EXPECT_EQ(L"b;a;", Names(array));
    // None of the three calls took the record, so it still belongs to the test and is freed here.
    delete ignored;
}

TEST_F(OVArrayTTest, ReplaceLeavesTheOldRecordAlive)
{
    // Declared outside the block so that it can be examined after the array is gone.
    auto* old = new CountedRecord(L"old");
    {
        COVArrayT array;
        array.Add(old);
        array.Replace(old, new CountedRecord(L"new"));
        EXPECT_EQ(L"new;", Names(array));
        // Both records are alive here. Leaving the block deletes the new one with the array, and
        // the count falls to 1.
        EXPECT_EQ(2, CountedRecord::s_alive);
    }
    EXPECT_EQ(1, CountedRecord::s_alive);
    EXPECT_EQ(CString(L"old"), GetRecordName(old));
    delete old;
}

TEST_F(OVArrayTTest, CopyFromWithClearOnAnEmptySourceEmptiesTheTarget)
{
    COVArrayT source;
    COVArrayT target;
    target.Add(new CountedRecord(L"a"));
    target.AddName(L"a", 0);
    // An empty source must not end the copy early: the clear comes first and empties both the
    // records and the name index.
    target.CopyFrom(source, true);
    EXPECT_EQ(0, target.GetCount());
    EXPECT_TRUE(target.GetNameIndex().empty());
    EXPECT_EQ(0, CountedRecord::s_alive);
}

TEST_F(OVArrayTTest, CopyFromAppendsClonesAndSkipsNullClonesAndNullRecords)
{
    COVArrayT source;
    source.Add(new CountedRecord(L"a"));
    source.Add(new CountedRecord(L"refuses", false));
    // A null entry is allowed in the array and is skipped on copying.
    source.Add(nullptr);
    source.Add(new CountedRecord(L"b"));

    COVArrayT target;
    target.Add(new CountedRecord(L"kept"));
    target.CopyFrom(source, false);
    // Four source entries give two copies: "refuses" yields no clone and the null entry has
    // nothing to clone.
    EXPECT_EQ(L"kept;a;b;", Names(target));
    // Different pointers prove a clone. With a shared pointer both arrays would delete the same
    // record.
    EXPECT_NE(source.GetAt(0), target.GetAt(1));

    target.CopyFrom(source, true);
    EXPECT_EQ(L"a;b;", Names(target));
}

TEST_F(OVArrayTTest, CopyFromItselfDoublesWithoutLosingRecords)
{
    COVArrayT array;
    array.Add(new CountedRecord(L"a"));
    array.Add(new CountedRecord(L"b"));
    // The source grows while it is copied, so the copy has to be limited to the two records
    // present at the start.
    array.CopyFrom(array, false);
    EXPECT_EQ(L"a;b;a;b;", Names(array));
    // Clearing first would destroy the source. The four records must be cloned before the old ones
    // are deleted, which leaves four again.
    array.CopyFrom(array, true);
    EXPECT_EQ(L"a;b;a;b;", Names(array));
}

TEST_F(OVArrayTTest, RemovingDeletesTheRecords)
{
    {
        COVArrayT array;
        array.Add(new CountedRecord(L"a"));
        array.Add(new CountedRecord(L"b"));
        array.Add(new CountedRecord(L"c"));
        // With three records the last index is 2, so 3 is refused and nothing changes.
        EXPECT_FALSE(array.RemoveAt(3));
        EXPECT_TRUE(array.RemoveAt(1));
        EXPECT_EQ(L"a;c;", Names(array));
        EXPECT_EQ(2, CountedRecord::s_alive);
    }
    EXPECT_EQ(0, CountedRecord::s_alive);
}

TEST_F(OVArrayTTest, AnIndexOutsideRaisesTheDequeError)
{
    COVArrayT array;
    array.Add(new CountedRecord(L"a"));
    EXPECT_EQ(L"a", GetRecordName(array[0]).str());
    // Index 1 is just past the single record, and -1 lies before it; both raise the same error.
    for (int index : {1, -1}) {
        try {
            array.GetAt(index);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& e) {
            // The wording is pinned as well as the type, so a change of the message breaks this
            // test.
            EXPECT_STREQ("invalid deque<T> subscript", e.what());
        }
    }
}

TEST(HostRecords, NamesCaptionsAndClones)
{
    CDataConnectionInfo connection(L"orders_db", L"订单库");
    CTableViewInfo view(L"v_orders", CTableViewInfo::View);
    CHostFieldInfo field(L"id", L"", 2);
    // Set after construction, so the clone has to carry the member and not just the constructor
    // arguments.
    field.m_bPrimaryKey = true;

    EXPECT_EQ(CString(L"订单库"), GetRecordCaption(&connection));
    EXPECT_EQ(CString(L""), GetRecordCaption(&view));
    // A null record is accepted and has an empty name.
    EXPECT_EQ(CString(L""), GetRecordName(nullptr));

    COVArrayT source;
    source.Add(new CDataConnectionInfo(connection));
    source.Add(new CTableViewInfo(view));
    source.Add(new CHostFieldInfo(field));
    COVArrayT copy;
    copy.CopyFrom(source, true);
    ASSERT_EQ(3, copy.GetCount());
    EXPECT_EQ(CString(L"订单库"), GetRecordCaption(copy[0]));
    // The cast succeeds when the clone is of the derived class, so a copy cut down to the base
    // would not pass.
    EXPECT_EQ(CTableViewInfo::View, dynamic_cast<CTableViewInfo*>(copy[1])->m_nKind);
    const auto* fieldCopy = dynamic_cast<CHostFieldInfo*>(copy[2]);
    ASSERT_NE(nullptr, fieldCopy);
    EXPECT_TRUE(fieldCopy->m_bPrimaryKey);
    // The field was built with host type 2, which maps to data type 15.
    EXPECT_EQ(15, fieldCopy->GetDataType());
}

TEST(HostFieldInfo, HandsItsColumnToTheFormModel)
{
    CHostFieldInfo column(L"created", L"创建时间", 6);
    column.m_bAutoIncrement = true;
    column.m_bNullable = true;
    const DevicesForm::ImportedColumn imported = ImportedColumnOf(column);
    EXPECT_EQ(CString(L"created"), imported.m_strName);
    EXPECT_EQ(CString(L"创建时间"), imported.m_strCaption);
    // The key flag was never set on the column, so it comes through as false by default.
    EXPECT_FALSE(imported.m_bIsKey);
    EXPECT_TRUE(imported.m_bIsAutoInc);
    EXPECT_TRUE(imported.m_bIsNullable);
    // The host code is passed on as it is, not as the data type 12 it maps to.
    EXPECT_EQ(6, imported.m_nHostType);
}

TEST(HostFieldInfo, MapsHostTypeCodesToDataTypes)
{
    struct Case {
        int hostType;
        int dataType;
    };
    // Codes without a mapping of their own fall back to 6, as 5, 0, 1, -1 and 100 do here. Code 99
    // is mapped explicitly to 0.
    const Case cases[] = {{2, 15}, {3, 3}, {4, 1}, {6, 12}, {7, 8},  {8, 5},
                          {99, 0}, {5, 6}, {0, 6}, {1, 6},  {-1, 6}, {100, 6}};
    for (const Case& c : cases) {
        CHostFieldInfo field(L"c", L"", c.hostType);
        EXPECT_EQ(c.dataType, field.GetDataType()) << c.hostType;
    }
}

} // namespace
