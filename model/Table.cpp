/*
 * Restores and tests the defaults of a table and its eight pages, and settles which metadata
 * document its resolver names. Pages sit in holders that make their own copy on the first
 * non-const access, so const code such as HasWorkflowOperators leaves them unmade. Reset and
 * IsDefault go through non-const access and make all eight. The identity pointers tell tables and
 * keys apart by address, and copies share them.
 */
#include "model/Table.h"

#include <tuple>

namespace DevicesForm {

namespace {

// What IsDefault compares with a freshly reset table. The fill mode, the
// workflow button's caption and what Reset keeps are left out: a table
// differing only there still holds nothing worth keeping.
auto ComparedSettings(const CTable& t)
{
    return std::tie(t.m_nColumnCount, t.m_bCommitDetail, t.m_nJsonDataType, t.m_bAutoUpdateKey, t.m_bAutoTrackField,
                    t.m_nDataRightKind, t.m_strDataRightNickName, t.m_bDataRightIsDirect, t.m_FilterSql,
                    t.m_nStatCalcMode, t.m_bUseSubTotal, t.m_nPageSize, t.m_strOrderBy, t.m_strDisablePage,
                    t.m_bSortQuery, t.m_bSupportData, t.m_bUseMetaData, t.m_bFillDetailData, t.m_bShowNewRootButton,
                    t.m_bShowUpDownButton, t.m_strNewRootCaption, t.m_strNewChildCaption, t.m_bMobilePages,
                    t.m_strContext, t.m_strViewSql);
}

} // namespace

// Calling Reset here instead would make all eight pages for every new table.
CTable::CTable() : m_pIdentity(std::make_shared<const int>(0))
{
    // The pages of a fresh table are their fresh pages already.
    ResetSettings();
}

const CPageDetail& CTable::MobileDetailStandard()
{
    // A function-local static outlives the tables' holders that point to it, as PageHolder
    // requires. The lambda sets the one differing flag before the page becomes const.
    static const CPageDetail page = [] {
        CPageDetail fresh;
        fresh.m_bIgnoreEmptyField = true;
        return fresh;
    }();
    return page;
}

CString CTable::GetResolverFileName() const
{
    // The remembered name holds only while the metadata name is the one it was read with. Metadata
    // "A" with resolver "B" gives "B"; after the metadata changes to "C" the answer is "C".
    if (!m_strResolverFileName.IsEmpty() && m_Meta.m_strName == m_strResolverReadWith)
        return m_strResolverFileName;
    return m_Meta.m_strName;
}

void CTable::ReadResolverFileName(const CString& name)
{
    // Cleared first, so that a second read cannot leave the earlier resolver's name behind on the
    // two early returns.
    m_strResolverFileName.Empty();
    m_strResolverReadWith.Empty();
    if (m_Meta.m_strName.IsEmpty()) {
        m_Meta.m_strName = name;
        return;
    }
    if (name == m_Meta.m_strName)
        return;
    m_strResolverFileName = name;
    m_strResolverReadWith = m_Meta.m_strName;
}

bool CTable::HasWorkflowOperators() const
{
    return m_PcList->m_nOperatorsKind == ListWorkflowOperations ||
           m_PcDetail->m_nOperatorsKind == DetailWorkflowOperations;
}

const std::shared_ptr<const int>& KeyField::Identity()
{
    // A key moved from has none: it takes a fresh one.
    if (!m_pIdentity)
        m_pIdentity = std::make_shared<const int>(0);
    return m_pIdentity;
}

// The pointer's address is the identity and the 0 it points to carries no meaning. The default
// move empties the source's pointer, while a copy keeps the same one.
const std::shared_ptr<const int>& CTable::Identity()
{
    // A table moved from has none: it takes a fresh one.
    if (!m_pIdentity)
        m_pIdentity = std::make_shared<const int>(0);
    return m_pIdentity;
}

void CTable::Reset()
{
    ResetSettings();
    // Taking the address through the non-const operator* makes any page that does not exist yet.
    for (CPageList* page : {&*m_PcList, &*m_MobileList})
        page->Reset();
    for (CPageEdit* page : {&*m_PcInsert, &*m_PcUpdate, &*m_MobileInsert, &*m_MobileUpdate})
        page->Reset();
    for (CPageDetail* page : {&*m_PcDetail, &*m_MobileDetail})
        page->Reset();
    // CPageDetail::Reset turns this flag off for both pages, so the mobile value has to be set
    // after the loop.
    m_PcDetail->m_bIgnoreEmptyField = false;
    m_MobileDetail->m_bIgnoreEmptyField = true;
    // ResetSettings does not touch this flag; a new table gets it from its member initializer.
    m_bMobilePages = false;
}

// Also runs from the constructor, so it must not reach a page through non-const access.
// HasWorkflowOperators is const and reads the shared standard pages without making any.
void CTable::ResetSettings()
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
}

bool CTable::IsDefault()
{
    static const CTable fresh;
    bool pagesDefault = true;
    // The page's IsDefault stands left of && so that it runs even after an earlier page failed;
    // each page's m_bDefault is refreshed that way. In the other order, pages after the first
    // changed one would keep an old result.
    for (CPageList* page : {&*m_PcList, &*m_MobileList})
        pagesDefault = page->IsDefault() && pagesDefault;
    for (CPageEdit* page : {&*m_PcInsert, &*m_PcUpdate, &*m_MobileInsert, &*m_MobileUpdate})
        pagesDefault = page->IsDefault() && pagesDefault;
    for (CPageDetail* page : {&*m_PcDetail, &*m_MobileDetail})
        pagesDefault = page->IsDefault() && pagesDefault;

    const bool metaEmpty = m_Meta.IsEmpty();
    // The mobile detail page's flag for empty fields needs no special case, since
    // CPageDetail::IsDefault leaves it out.
    m_bEmpty =
        pagesDefault && metaEmpty && m_vecStatFields.empty() && ComparedSettings(*this) == ComparedSettings(fresh);
    return m_bEmpty;
}

} // namespace DevicesForm
