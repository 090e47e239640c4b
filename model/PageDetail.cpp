/*
 * Restores a detail page's defaults and tests whether a page still has them. Both build on the
 * CPage versions, and the test compares against one shared page that is constructed, and so reset,
 * on first use. The operator list text and the title format are outside both Reset and the test.
 */
#include "model/PageDetail.h"

#include "model/PageList.h"

#include <tuple>

namespace DevicesForm {

CPageDetail::CPageDetail()
{
    Reset();
}

void CPageDetail::Reset()
{
    CPage::Reset();
    m_strBackCaption = L"返回";
    // Mode 8 survives a reset and any other becomes 1. The fresh page holds 1, so a workflow page
    // does not count as default even right after Reset.
    if (m_nOperatorsKind != DetailWorkflowOperations)
        m_nOperatorsKind = DetailRegularOperations;
    m_EditOperator.m_strCaption = kEditOperatorCaption;
    m_EditOperator.m_strDialogWidth = L"800";
    m_EditOperator.m_strDialogHeight = L"600";
    m_bIgnoreEmptyField = false;
    m_nRowRightKind = 0;
    m_vecCustomOperators.clear();
    m_bShowImage = false;
    m_nSpaceMode = 0;
}

bool CPageDetail::IsDefault()
{
    // "不显示空值" is left out: its default differs between the desktop and
    // the mobile page. Of the edit operator only what Reset sets counts.
    static const CPageDetail fresh;
    const auto compared = [](const CPageDetail& p) {
        return std::tie(p.m_strBackCaption, p.m_nOperatorsKind, p.m_EditOperator.m_strCaption,
                        p.m_EditOperator.m_strDialogWidth, p.m_EditOperator.m_strDialogHeight, p.m_nRowRightKind,
                        p.m_bShowImage, p.m_nSpaceMode);
    };
    m_bDefault = compared(*this) == compared(fresh) && m_vecCustomOperators.empty() && IsBaseDefault();
    return m_bDefault;
}

void CPageDetail::SetOperatorList(CString text)
{
    m_strOperatorList = text.IsEmpty() ? JoinOperatorCaptions(m_vecCustomOperators) : text;
}

} // namespace DevicesForm
