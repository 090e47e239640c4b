#include <gtest/gtest.h>

#include "model/TableDetail.h"

using namespace DevicesForm;

namespace {

// Whether each of the eight pages of the table is made.
std::vector<bool> MadePages(const CTable& table)
{
    return {table.m_PcList.IsMade(),       table.m_PcInsert.IsMade(),    table.m_PcUpdate.IsMade(),
            table.m_PcDetail.IsMade(),     table.m_MobileList.IsMade(),  table.m_MobileInsert.IsMade(),
            table.m_MobileUpdate.IsMade(), table.m_MobileDetail.IsMade()};
}

const std::vector<bool> kNoPageMade(8, false);

} // namespace

TEST(PageHolderTest, NewTablesAndConstReadsMakeNoPage)
{
    const CTable table;
    const CTableDetail detail;
    EXPECT_EQ(MadePages(table), kNoPageMade);
    EXPECT_EQ(MadePages(detail), kNoPageMade);

    // Reads of the shared pages give each table's own defaults.
    EXPECT_EQ(table.m_PcList->m_nOperatorsKind, ListRegularOperations);
    EXPECT_EQ(detail.m_PcList->m_nOperatorsKind, ListNoOperations);
    EXPECT_FALSE(table.m_PcDetail->m_bIgnoreEmptyField);
    EXPECT_TRUE(table.m_MobileDetail->m_bIgnoreEmptyField);
    EXPECT_FALSE(table.HasWorkflowOperators());
    EXPECT_EQ(MadePages(table), kNoPageMade);
    EXPECT_EQ(MadePages(detail), kNoPageMade);

    // Copies and moves of untouched tables stay lean.
    std::vector<CTableDetail> details(3);
    details.reserve(100);
    const CTableDetail copy = details.front();
    EXPECT_EQ(MadePages(copy), kNoPageMade);
    EXPECT_EQ(MadePages(details.back()), kNoPageMade);
}

TEST(PageHolderTest, ACopiedTableOwnsItsPages)
{
    CTableDetail detail;
    detail.m_PcList->m_strNoDataCaption = L"空";
    detail.m_MobileInsert->m_strSaveCaption = L"提交";

    CTableDetail copy = detail;
    EXPECT_EQ(copy.m_PcList->m_strNoDataCaption, L"空");
    EXPECT_EQ(copy.m_PcList->m_nOperatorsKind, ListNoOperations);
    EXPECT_EQ(copy.m_MobileInsert->m_strSaveCaption, L"提交");
    copy.m_PcList->m_strNoDataCaption = L"无";
    copy.m_PcUpdate->m_strSaveCaption = L"存";
    EXPECT_EQ(detail.m_PcList->m_strNoDataCaption, L"空");
    EXPECT_EQ(detail.m_PcUpdate->m_strSaveCaption, L"保存");

    // An assigned table takes the pages, untouched ones as well.
    CTableDetail assigned;
    assigned.m_PcUpdate->m_strSaveCaption = L"存";
    assigned = detail;
    EXPECT_EQ(assigned.m_PcList->m_strNoDataCaption, L"空");
    EXPECT_EQ(assigned.m_PcUpdate->m_strSaveCaption, L"保存");
    EXPECT_EQ(assigned.m_MobileInsert->m_strSaveCaption, L"提交");
}

TEST(PageHolderTest, AMadePageStaysWhereItIsThroughAssignments)
{
    // A dialog may hold a page of the form while the form is assigned anew.
    CTable table;
    CPageList* list = &*table.m_PcList;
    list->m_strNoDataCaption = L"空";

    table = CTable();
    EXPECT_EQ(&*table.m_PcList, list);
    EXPECT_EQ(list->m_strNoDataCaption, L"无数据");

    CTable edited;
    edited.m_PcList->m_strNoDataCaption = L"无";
    table = edited;
    EXPECT_EQ(&*table.m_PcList, list);
    EXPECT_EQ(list->m_strNoDataCaption, L"无");

    table = std::move(edited);
    EXPECT_EQ(&*table.m_PcList, list);
    EXPECT_EQ(list->m_strNoDataCaption, L"无");
}
