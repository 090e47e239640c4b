/*
 * Checks how a table description finds fields by exact name, tracks a current field by name, and
 * translates between label and display text. The tests share a three-field list in which one name
 * occurs twice, so first-match lookups can be told from last-match ones. Misses give null for a
 * field and an empty string for a text.
 */
#include <gtest/gtest.h>

#include "model/TableMeta.h"

using namespace DevicesForm;

namespace {

CTableMeta MetaWithFields()
{
    CTableMeta meta;
    meta.m_vecFields.emplace_back(L"ID", L"id", L"编号");
    meta.m_vecFields.emplace_back(L"NAME", L"name", L"名称");
    meta.m_vecFields.emplace_back(L"NAME", L"name2", L"名称2");
    return meta;
}

} // namespace

TEST(TableMetaTest, FindFieldTakesTheFirstMatchAndGivesNoFieldWithoutOne)
{
    CTableMeta meta = MetaWithFields();
    ASSERT_NE(meta.FindField(L"NAME"), nullptr);
    EXPECT_EQ(meta.FindField(L"NAME")->NickName, L"name");
    EXPECT_EQ(meta.FindField(L"MISSING"), nullptr);
    EXPECT_EQ(meta.FindField(L"name"), nullptr); // case counts

    // The returned pointer leads into m_vecFields, so a change made through it shows up in the
    // stored field.
    meta.FindField(L"ID")->ReadOnly = true;
    EXPECT_TRUE(meta.m_vecFields[0].ReadOnly);
}

TEST(TableMetaTest, CurrentFieldIsNoneOnAnEmptyListOrAnUnknownName)
{
    CTableMeta empty;
    empty.SetCurrentFieldName(L"ID");
    EXPECT_EQ(empty.GetCurrentField(), nullptr);
    EXPECT_EQ(empty.FindField(L""), nullptr);

    CTableMeta meta = MetaWithFields();
    meta.SetCurrentFieldName(L"GONE");
    EXPECT_EQ(meta.GetCurrentField(), nullptr);
    meta.SetCurrentFieldName(L"ID");
    ASSERT_NE(meta.GetCurrentField(), nullptr);
    EXPECT_EQ(meta.GetCurrentField()->DisplayName, L"编号");
}

TEST(TableMetaTest, LabelAndDisplayLookUpTheFirstMatchOrGiveEmpty)
{
    const CTableMeta meta = MetaWithFields();
    EXPECT_EQ(meta.DisplayToLabel(L"名称"), L"name");
    EXPECT_EQ(meta.LabelToDisplay(L"name2"), L"名称2");
    EXPECT_EQ(meta.DisplayToLabel(L"无"), L"");
    // The label is the second constructor argument, not the field name, so "NAME" finds nothing.
    EXPECT_EQ(meta.LabelToDisplay(L"NAME"), L"");
    EXPECT_EQ(CTableMeta().DisplayToLabel(L"名称"), L"");
}

TEST(TableMetaTest, ResetEmptiesOnlyItsOwnArrays)
{
    CTableMeta meta = MetaWithFields();
    meta.m_strName = L"qvd_orders";
    meta.m_nKind = 1;
    meta.m_DisplayNames.Add(L"编号");
    // The copy holds arrays of its own: after its reset the source still has one display name and
    // three fields.
    CTableMeta copy = meta;
    EXPECT_FALSE(meta.IsEmpty());

    copy.Reset();

    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_TRUE(copy.m_bEmpty);
    EXPECT_EQ(meta.m_DisplayNames.GetSize(), 1);
    EXPECT_EQ(meta.m_vecFields.size(), 3u);
}
