#include "designers/module/ModuleDialogRules.h"

#include "designers/module/DlgModuleDui.h"
#include "designers/module/OperatorRules.h"
#include "frame/PageOperations.h"

using namespace DevicesForm;

namespace {

bool IsWorkflowKinds(const CTable& table)
{
    return table.m_PcList->m_nOperatorsKind == ListWorkflowOperations &&
           table.m_PcDetail->m_nOperatorsKind == DetailWorkflowOperations;
}

bool ListHasOperators(const CPageList& list)
{
    return list.m_NewOperator.m_bEnabled || list.m_EditOperator.m_bEnabled || list.m_DeleteOperator.m_bEnabled ||
           !list.m_vecCustomOperators.empty() || list.m_nOtherOperators > 0;
}

bool DetailHasOperators(const CPageDetail& detail)
{
    return detail.m_EditOperator.m_bEnabled || !detail.m_vecCustomOperators.empty() || detail.m_nOtherOperators > 0;
}

// A page whose operators were just forbidden loses its kind when none is
// left; one whose operators were just allowed gets the standard kind when
// one is there.
void FollowListOperators(CPageList& list, bool forbidden)
{
    if (forbidden && !ListHasOperators(list))
        list.m_nOperatorsKind = kNoOperators;
    else if (!forbidden && ListHasOperators(list))
        list.m_nOperatorsKind = ListRegularOperations;
}

void FollowDetailOperators(CPageDetail& detail, bool forbidden)
{
    if (forbidden && !DetailHasOperators(detail))
        detail.m_nOperatorsKind = kNoOperators;
    else if (!forbidden && DetailHasOperators(detail))
        detail.m_nOperatorsKind = DetailRegularOperations;
}

} // namespace

int ModelIndexOfFormKind(int formKind)
{
    switch (formKind) {
    case FormMasterDetail:
    case FormMasterOnly:
        return 1;
    case FormTree:
        return 2;
    case FormViewModel:
        return 3;
    default:
        return 0;
    }
}

int FormKindOfModelIndex(int index)
{
    switch (index) {
    case 1:
        return FormMasterDetail;
    case 2:
        return FormTree;
    case 3:
        return FormViewModel;
    default:
        return FormSingleTable;
    }
}

unsigned MenuKindOfFormKind(int formKind)
{
    return static_cast<unsigned>(ModelIndexOfFormKind(formKind));
}

void NormalizeOperatorKinds(CDevicesForm& form, const CDevicesForm* held)
{
    CTable& table = form.m_MainTable;
    if (IsWorkflowKinds(table))
        return;
    const bool listAsRead = held && SameListOperators(*held->m_MainTable.m_PcList, *table.m_PcList);
    const bool detailAsRead = held && SameDetailOperators(*held->m_MainTable.m_PcDetail, *table.m_PcDetail);
    if (!listAsRead && table.m_PcList->m_nOperatorsKind == ListRegularOperations && !ListHasOperators(*table.m_PcList))
        table.m_PcList->m_nOperatorsKind = kNoOperators;
    if (!detailAsRead && table.m_PcDetail->m_nOperatorsKind == DetailRegularOperations &&
        !DetailHasOperators(*table.m_PcDetail))
        table.m_PcDetail->m_nOperatorsKind = kNoOperators;
}

void SwitchWorkflowOperators(CDevicesForm& form, bool on, int& savedListKind, int& savedDetailKind)
{
    CTable& table = form.m_MainTable;
    if (on) {
        savedListKind = table.m_PcList->m_nOperatorsKind;
        savedDetailKind = table.m_PcDetail->m_nOperatorsKind;
        table.m_PcList->m_nOperatorsKind = ListWorkflowOperations;
        table.m_PcDetail->m_nOperatorsKind = DetailWorkflowOperations;
        return;
    }
    table.m_PcList->m_nOperatorsKind = savedListKind == ListWorkflowOperations ? ListRegularOperations : savedListKind;
    table.m_PcDetail->m_nOperatorsKind =
        savedDetailKind == DetailWorkflowOperations ? DetailRegularOperations : savedDetailKind;
}

PageOperationFlags ForbiddenPagesOf(const CTable& table)
{
    PageOperationFlags flags;
    ParsePageOperations(table.GetDisablePage().str(), flags.list, flags.insert, flags.update, flags.detail, flags.del);
    return flags;
}

void ApplyForbiddenPageChanges(CDevicesForm& form, const PageOperationFlags& before, const PageOperationFlags& after)
{
    const bool insertChanged = before.insert != after.insert;
    const bool updateChanged = before.update != after.update;
    const bool deleteChanged = before.del != after.del;
    if (!insertChanged && !updateChanged && !deleteChanged && before.list == after.list &&
        before.detail == after.detail)
        return;
    CTable& table = form.m_MainTable;
    CPageList& list = *table.m_PcList;
    CPageDetail& detail = *table.m_PcDetail;
    if (insertChanged)
        list.m_NewOperator.m_bEnabled = after.insert == 0;
    if (updateChanged) {
        list.m_EditOperator.m_bEnabled = after.update == 0;
        detail.m_EditOperator.m_bEnabled = after.update == 0;
    }
    if (deleteChanged) {
        list.m_DeleteOperator.m_bEnabled = after.del == 0;
        if (form.m_nFormKind == FormSingleTable)
            list.m_bMultiDelete = after.del == 0;
        else
            list.m_bSingleDelete = after.del == 0;
        // The mobile list deletes only what the desktop list may.
        if (after.del != 0)
            table.m_MobileList->m_bSingleDelete = false;
    }
    if (IsWorkflowKinds(table)) {
        if (after.detail == 0)
            detail.m_EditOperator.m_bEnabled = true;
        return;
    }
    if (updateChanged) {
        FollowListOperators(list, after.update != 0);
        FollowDetailOperators(detail, after.update != 0);
    }
    if (insertChanged)
        FollowListOperators(list, after.insert != 0);
}

CString DocumentNameOfCaption(const CString& caption)
{
    CString name = caption.Mid(3);
    if (name.Right(1) == L"*")
        name = name.Left(name.GetLength() - 1);
    return name;
}
