#include "model/TableDetail.h"

namespace DevicesForm {

namespace {

void ResetListOperators(CPageList& list)
{
    for (CustomUrlSetting* item : {&list.m_NewOperator, &list.m_EditOperator, &list.m_DeleteOperator}) {
        item->m_bEnabled = true;
        item->m_strIconClass.Empty();
        item->m_strDialogWidth = L"800";
        item->m_strDialogHeight = L"600";
    }
}

// The list page of a new detail table, shared by every detail table until
// it changes its own.
const CPageList& DetailListStandard()
{
    static const CPageList page = [] {
        CPageList fresh;
        fresh.m_nOperatorsKind = ListNoOperations;
        fresh.m_nDetailOperatorPosition = 2;
        ResetListOperators(fresh);
        return fresh;
    }();
    return page;
}

} // namespace

CTableDetail::CTableDetail()
{
    m_PcList = PageHolder<CPageList>(DetailListStandard());
}

void CTableDetail::ResetOperators()
{
    ResetListOperators(*m_PcList);
}

} // namespace DevicesForm
