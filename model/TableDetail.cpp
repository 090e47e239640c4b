#include "model/TableDetail.h"

namespace DevicesForm {

CTableDetail::CTableDetail()
{
    m_PcList.m_nOperatorsKind = ListNoOperations;
    m_PcList.m_nDetailOperatorPosition = 2;
    ResetOperators();
}

void CTableDetail::ResetOperators()
{
    for (CustomUrlSetting* item : {&m_PcList.m_NewOperator, &m_PcList.m_EditOperator, &m_PcList.m_DeleteOperator}) {
        item->m_bEnabled = true;
        item->m_strIconClass.Empty();
        item->m_strDialogWidth = L"800";
        item->m_strDialogHeight = L"600";
    }
}

} // namespace DevicesForm
