#include "model/PageEdit.h"

namespace DevicesForm {

CPageEdit::CPageEdit()
{
    Reset();
}

void CPageEdit::Reset()
{
    CPage::Reset();
    m_strReturnPage.Empty();
    m_strBackCaption = L"返回";
    m_strSaveCaption = L"保存";
    m_bStayAfterSave = false;
    m_bEditDetails = true;
    m_strAlertMessage.Empty();
    m_CustomReturnUrl.Reset();
}

bool CPageEdit::IsDefault()
{
    m_bDefault = m_strBackCaption == L"返回" && m_strSaveCaption == L"保存" && !m_bStayAfterSave &&
                 m_strAlertMessage.IsEmpty() && m_CustomReturnUrl.IsDefault() && IsBaseDefault();
    return m_bDefault;
}

} // namespace DevicesForm
