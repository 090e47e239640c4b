#include "model/PageDetail.h"

namespace DevicesForm {

CPageDetail::CPageDetail()
{
    Reset();
}

void CPageDetail::Reset()
{
    CPage::Reset();
    m_strBackCaption = L"返回";
    if (m_nOperatorsKind != DetailWorkflowOperations)
        m_nOperatorsKind = DetailRegularOperations;
    m_EditOperator.m_strCaption = L"修改";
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
    m_bDefault = m_strBackCaption == L"返回" && m_nOperatorsKind == DetailRegularOperations &&
                 m_EditOperator.m_strCaption == L"修改" && m_EditOperator.m_strDialogWidth == L"800" &&
                 m_EditOperator.m_strDialogHeight == L"600" && m_nRowRightKind == 0 && m_vecCustomOperators.empty() &&
                 !m_bShowImage && m_nSpaceMode == 0 && IsBaseDefault();
    return m_bDefault;
}

void CPageDetail::SetOperatorList(CString text)
{
    m_strOperatorList = text.IsEmpty() ? JoinOperatorCaptions(m_vecCustomOperators) : text;
}

} // namespace DevicesForm
