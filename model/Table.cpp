#include "model/Table.h"

namespace DevicesForm {

CTable::CTable()
{
    Reset();
}

bool CTable::HasWorkflowOperators() const
{
    return m_PcList.m_nOperatorsKind == ListWorkflowOperations ||
           m_PcDetail.m_nOperatorsKind == DetailWorkflowOperations;
}

void CTable::Reset()
{
    m_nColumnCount = 3;
    m_bCommitDetail = true;
    m_nJsonDataType = -1;
    m_bAutoUpdateKey = true;
    m_bSortQuery = true;
    m_bUseMetaData = true;
    m_bFillDetailData = false;
    m_bShowNewRootButton = false;
    m_bShowUpDownButton = true;
    m_nPageSize = 10;
    m_nStatCalcMode = 1;
    m_bUseSubTotal = true;
    m_strNewRootCaption = L"新建根节点";
    m_strNewChildCaption = L"新建子节点";
    // A table running the workflow keeps the caption of its start button.
    if (!HasWorkflowOperators())
        m_strWorkflowCaption = L"发起";
    m_Meta.Reset();
    m_bAutoTrackField = false;
    m_nDataRightKind = 0;
    m_strDataRightNickName.Empty();
    m_bDataRightIsDirect = false;
    m_FilterSql.Reset();
    m_vecStatFields.clear();
    m_strOrderBy.Empty();
    m_strDisablePage.Empty();
    m_bSupportData = false;
    m_nFillMode = FillAll;
    m_strContext.Empty();
    m_strViewSql.Empty();
    for (CPageList* page : {&m_PcList, &m_MobileList})
        page->Reset();
    for (CPageEdit* page : {&m_PcInsert, &m_PcUpdate, &m_MobileInsert, &m_MobileUpdate})
        page->Reset();
    for (CPageDetail* page : {&m_PcDetail, &m_MobileDetail})
        page->Reset();
    m_PcDetail.m_bIgnoreEmptyField = false;
    m_MobileDetail.m_bIgnoreEmptyField = true;
    m_bMobilePages = false;
}

bool CTable::IsDefault()
{
    bool pagesDefault = true;
    for (CPageList* page : {&m_PcList, &m_MobileList})
        pagesDefault = page->IsDefault() && pagesDefault;
    for (CPageEdit* page : {&m_PcInsert, &m_PcUpdate, &m_MobileInsert, &m_MobileUpdate})
        pagesDefault = page->IsDefault() && pagesDefault;
    for (CPageDetail* page : {&m_PcDetail, &m_MobileDetail})
        pagesDefault = page->IsDefault() && pagesDefault;

    const bool metaEmpty = m_Meta.IsEmpty();
    m_bEmpty = pagesDefault && metaEmpty && m_nColumnCount == 3 && m_bCommitDetail && m_nJsonDataType == -1 &&
               m_bAutoUpdateKey && !m_bAutoTrackField && m_nDataRightKind == 0 && m_strDataRightNickName.IsEmpty() &&
               !m_bDataRightIsDirect && m_FilterSql.IsDefault() && m_nStatCalcMode == 1 && m_bUseSubTotal &&
               m_vecStatFields.empty() && m_nPageSize == 10 && m_strOrderBy.IsEmpty() && m_strDisablePage.IsEmpty() &&
               m_bSortQuery && !m_bSupportData && m_bUseMetaData && !m_bFillDetailData && !m_bShowNewRootButton &&
               m_bShowUpDownButton && m_strNewRootCaption == L"新建根节点" && m_strNewChildCaption == L"新建子节点" &&
               !m_bMobilePages && m_strContext.IsEmpty() && m_strViewSql.IsEmpty();
    return m_bEmpty;
}

} // namespace DevicesForm
