/*
 * Resets an insert or update page and tests whether it still holds its defaults, on top of the
 * same steps in CPage.
 */
#include "model/PageEdit.h"

#include <tuple>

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
    // The return page and the tab style do not count.
    static const CPageEdit fresh;
    // The tuples hold references, so no string is copied; the return URL is compared by its flags
    // as well as its text.
    const auto compared = [](const CPageEdit& p) {
        return std::tie(p.m_strBackCaption, p.m_strSaveCaption, p.m_bStayAfterSave, p.m_strAlertMessage,
                        p.m_CustomReturnUrl);
    };
    m_bDefault = compared(*this) == compared(fresh) && IsBaseDefault();
    return m_bDefault;
}

} // namespace DevicesForm
