#include "designers/module/FormKindChange.h"

#include "designers/module/ModuleDialogRules.h"

using namespace DevicesForm;

namespace {

// The detail operations only a tree's source holds (its own simple set).
constexpr int kTreeDetailOperations = 5;

// The single table keeps its list's operation column in one pair of values,
// every other kind in the other.
bool UsesSingleTableColumn(int formKind)
{
    return formKind == FormSingleTable;
}

// Master-detail and the master-detail form that maintains only its main
// table.
bool IsMasterDetail(int formKind)
{
    return formKind == FormMasterDetail || formKind == FormMasterOnly;
}

// What a change of kind does to the form besides the kind itself. `read`
// is the form as the run read it, when there is one.
void FollowKind(CDevicesForm& form, int from, int to, const CDevicesForm* read)
{
    CTable& main = form.m_MainTable;
    if (IsMasterDetail(to) && !IsMasterDetail(from)) {
        main.m_PcList->m_bIsDialog = false;
        if (main.GetTitle().IsEmpty())
            main.SetTitle(main.m_Meta.m_strCaption);
        main.m_bAutoUpdateKey = MasterDetailKey(read);
    }
    if (from == FormMasterOnly && to == FormMasterDetail) {
        // The edit pages edit the detail tables, in the current window; a
        // form read as master-detail has them as read.
        const CTable* asRead = read && read->m_nFormKind == FormMasterDetail ? &read->m_MainTable : nullptr;
        main.m_PcInsert->m_bEditDetails = asRead ? asRead->m_PcInsert->m_bEditDetails : true;
        main.m_PcUpdate->m_bEditDetails = asRead ? asRead->m_PcUpdate->m_bEditDetails : true;
        main.m_PcList->m_bIsDialog = asRead ? asRead->m_PcList->m_bIsDialog : false;
    }
    if (UsesSingleTableColumn(from) != UsesSingleTableColumn(to)) {
        CPageList& list = *main.m_PcList;
        if (UsesSingleTableColumn(to)) {
            list.m_nOperatorPosition = list.m_nDetailOperatorPosition;
            list.m_bMultiDelete = list.m_bSingleDelete;
        } else {
            list.m_nDetailOperatorPosition = list.m_nOperatorPosition;
            list.m_bSingleDelete = list.m_bMultiDelete;
        }
    }
    if (from == FormTree && main.m_PcDetail->m_nOperatorsKind == kTreeDetailOperations)
        main.m_PcDetail->m_nOperatorsKind = DetailRegularOperations;
    if (from == FormViewModel) {
        main.m_PcList->m_nOperatorsKind = ListNoOperations;
        main.m_PcDetail->m_nOperatorsKind = kNoOperators;
    }
}

// A value a change of kind sets: where Values keeps it and where the form
// holds it.
template <class Values, class T> struct Link {
    T Values::*value;
    T& (*in)(CDevicesForm&);
};

} // namespace

bool MasterDetailKey(const CDevicesForm* read)
{
    return read && read->m_nFormKind == FormMasterDetail ? read->m_MainTable.m_bAutoUpdateKey : true;
}

FormKindChanges::Values FormKindChanges::ValuesOf(const CDevicesForm& form)
{
    const CTable& main = form.m_MainTable;
    const CPageList& list = *main.m_PcList;
    Values values;
    values.formKind = form.m_nFormKind;
    values.isDialog = list.m_bIsDialog;
    values.title = main.GetTitle();
    values.operatorPosition = list.m_nOperatorPosition;
    values.multiDelete = list.m_bMultiDelete;
    values.plainOperatorPosition = list.m_nDetailOperatorPosition;
    values.plainMultiDelete = list.m_bSingleDelete;
    values.listKind = list.m_nOperatorsKind;
    values.detailKind = main.m_PcDetail->m_nOperatorsKind;
    values.autoUpdateKey = main.m_bAutoUpdateKey;
    values.insertEditDetails = main.m_PcInsert->m_bEditDetails;
    values.updateEditDetails = main.m_PcUpdate->m_bEditDetails;
    return values;
}

namespace {

// Calls `visit` with the link of each value, in the order of Values.
template <class Values, class Visit> void VisitLinks(Visit visit)
{
    visit(Link<Values, int>{&Values::formKind, [](CDevicesForm& f) -> int& { return f.m_nFormKind; }});
    visit(Link<Values, bool>{&Values::isDialog,
                             [](CDevicesForm& f) -> bool& { return f.m_MainTable.m_PcList->m_bIsDialog; }});
    visit(Link<Values, CString>{&Values::title, [](CDevicesForm& f) -> CString& { return f.m_MainTable.m_strTitle; }});
    visit(Link<Values, int>{&Values::operatorPosition,
                            [](CDevicesForm& f) -> int& { return f.m_MainTable.m_PcList->m_nOperatorPosition; }});
    visit(Link<Values, bool>{&Values::multiDelete,
                             [](CDevicesForm& f) -> bool& { return f.m_MainTable.m_PcList->m_bMultiDelete; }});
    visit(Link<Values, int>{&Values::plainOperatorPosition,
                            [](CDevicesForm& f) -> int& { return f.m_MainTable.m_PcList->m_nDetailOperatorPosition; }});
    visit(Link<Values, bool>{&Values::plainMultiDelete,
                             [](CDevicesForm& f) -> bool& { return f.m_MainTable.m_PcList->m_bSingleDelete; }});
    visit(Link<Values, int>{&Values::listKind,
                            [](CDevicesForm& f) -> int& { return f.m_MainTable.m_PcList->m_nOperatorsKind; }});
    visit(Link<Values, int>{&Values::detailKind,
                            [](CDevicesForm& f) -> int& { return f.m_MainTable.m_PcDetail->m_nOperatorsKind; }});
    visit(Link<Values, bool>{&Values::autoUpdateKey,
                             [](CDevicesForm& f) -> bool& { return f.m_MainTable.m_bAutoUpdateKey; }});
    visit(Link<Values, bool>{&Values::insertEditDetails,
                             [](CDevicesForm& f) -> bool& { return f.m_MainTable.m_PcInsert->m_bEditDetails; }});
    visit(Link<Values, bool>{&Values::updateEditDetails,
                             [](CDevicesForm& f) -> bool& { return f.m_MainTable.m_PcUpdate->m_bEditDetails; }});
}

} // namespace

void FormKindChanges::Write(CDevicesForm& form, const Values& values)
{
    const Values now = ValuesOf(form);
    // Only what differs is written: a page nobody changed stays unmade.
    VisitLinks<Values>([&](auto link) {
        if (!(now.*link.value == values.*link.value))
            link.in(form) = values.*link.value;
    });
}

void FormKindChanges::Apply(CDevicesForm& form, int index, const CDevicesForm* read)
{
    const bool back = m_trail && index == ModelIndexOfFormKind(m_trail->before.formKind);
    ChangeTo(form, back ? m_trail->before.formKind : FormKindOfModelIndex(index), read);
}

void FormKindChanges::ApplyMainTableOnly(CDevicesForm& form, bool mainTableOnly, const CDevicesForm* read)
{
    ChangeTo(form, mainTableOnly ? FormMasterOnly : FormMasterDetail, read);
}

void FormKindChanges::ChangeTo(CDevicesForm& form, int kind, const CDevicesForm* read)
{
    const Values now = ValuesOf(form);
    if (m_trail) {
        // The changes so far are taken back: what they set and the user
        // left as they set it is as it was before them; what the user
        // changed since is the user's, and is where the next changes start.
        Values restored = now;
        unsigned bit = 1;
        VisitLinks<Values>([&](auto link) {
            if (m_trail->touched & bit) {
                if (now.*link.value == m_trail->set.*link.value)
                    restored.*link.value = m_trail->before.*link.value;
                else
                    m_trail->before.*link.value = now.*link.value;
            }
            bit <<= 1;
        });
        restored.formKind = m_trail->before.formKind;
        Write(form, restored);
        if (kind == m_trail->before.formKind) {
            m_trail.reset();
            return;
        }
    } else {
        m_trail = Trail{now, now, 0};
    }
    // The change is measured from the kind the changes started from: the
    // kinds on the way leave nothing behind.
    const Values start = ValuesOf(form);
    form.m_nFormKind = kind;
    FollowKind(form, m_trail->before.formKind, kind, read);
    const Values after = ValuesOf(form);
    m_trail->touched = 0;
    m_trail->set = after;
    unsigned bit = 1;
    VisitLinks<Values>([&](auto link) {
        if (!(after.*link.value == start.*link.value))
            m_trail->touched |= bit;
        bit <<= 1;
    });
}
