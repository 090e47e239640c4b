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

// The values a change of kind sets, as the form holds them.
struct Values {
    int formKind = 0;
    bool isDialog = false;
    CString title;
    int operatorPosition = 0;
    bool multiDelete = true;
    int plainOperatorPosition = 0;
    bool plainMultiDelete = true;
    int listKind = 0;
    int detailKind = 0;
    bool autoUpdateKey = true;
    bool insertEditDetails = true;
    bool updateEditDetails = true;
};

// What a change of kind took: the values before it, and which values the
// change set and to what. A change made on the model combo is measured from
// the kind before it while the form stays where it left it; the main-table-
// only box keeps its own.
struct KindRecord {
    Values before;
    Values set;
    unsigned touched = 0; // one bit per member of Values, in order
    bool onModel = true;
};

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

namespace {

Values ValuesOf(const CDevicesForm& form)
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

// Writes `values`: only what differs, so that a page nobody changed stays
// unmade.
void Write(CDevicesForm& form, const Values& values)
{
    const Values now = ValuesOf(form);
    VisitLinks<Values>([&](auto link) {
        if (!(now.*link.value == values.*link.value))
            link.in(form) = values.*link.value;
    });
}

// The change the record holds taken back: what it set and the user left as
// it set it is as it was before it; what the user changed since is the
// user's, and is where the next change starts.
void TakeBack(CDevicesForm& form, KindRecord& record)
{
    const Values now = ValuesOf(form);
    const Values before = record.before;
    Values restored = now;
    unsigned bit = 1;
    VisitLinks<Values>([&](auto link) {
        if (record.touched & bit) {
            if (now.*link.value == record.set.*link.value)
                restored.*link.value = record.before.*link.value;
            else
                record.before.*link.value = now.*link.value;
        }
        bit <<= 1;
    });
    // The operation column the kind on the way keeps apart, changed since
    // (its multi-delete, by the delete forbidden): the change is the
    // user's, and it is in the column of the kind chosen back.
    const bool backToSingle = UsesSingleTableColumn(before.formKind);
    if (backToSingle != UsesSingleTableColumn(record.set.formKind)) {
        auto carry = [&](auto Values::*own, auto Values::*other) {
            if (now.*other == record.set.*other)
                return;
            restored.*own = now.*other;
            restored.*other = before.*other;
            record.before.*other = before.*other;
        };
        if (backToSingle) {
            carry(&Values::operatorPosition, &Values::plainOperatorPosition);
            carry(&Values::multiDelete, &Values::plainMultiDelete);
        } else {
            carry(&Values::plainOperatorPosition, &Values::operatorPosition);
            carry(&Values::plainMultiDelete, &Values::multiDelete);
        }
    }
    restored.formKind = record.before.formKind;
    Write(form, restored);
}

// The form, of the kind `from`, takes the kind `kind`; the record learns
// what the change set.
void Change(CDevicesForm& form, int from, int kind, const CDevicesForm* read, KindRecord& record)
{
    const Values start = ValuesOf(form);
    form.m_nFormKind = kind;
    FollowKind(form, from, kind, read);
    const Values after = ValuesOf(form);
    record.touched = 0;
    record.set = after;
    unsigned bit = 1;
    VisitLinks<Values>([&](auto link) {
        if (!(after.*link.value == start.*link.value))
            record.touched |= bit;
        bit <<= 1;
    });
}

// The choice a change left: an item of the model combo, or the box.
CString ModelChoice(int index)
{
    return L"model " + ChoiceKey(index);
}

CString MainTableOnlyChoice(bool mainTableOnly)
{
    return mainTableOnly ? L"main table only" : L"whole form";
}

// Returns to the choice `choice` when a change left it: the record goes
// back, and stays for the next return.
bool Return(CDevicesForm& form, ResetRecords& records, const CString& choice)
{
    CTable& main = form.m_MainTable;
    const KindRecord* taken = records.TakenFrom<KindRecord>(ResetKind::FormKind, main, choice);
    if (!taken)
        return false;
    KindRecord record = *taken;
    TakeBack(form, record);
    return true;
}

} // namespace

void ChangeFormKind(CDevicesForm& form, int index, const CDevicesForm* read, ResetRecords& records)
{
    if (Return(form, records, ModelChoice(index)))
        return;
    CTable& main = form.m_MainTable;
    const int kind = FormKindOfModelIndex(index);
    KindRecord* latest = records.Latest<KindRecord>(ResetKind::FormKind, main);
    if (latest && latest->onModel && latest->set.formKind == form.m_nFormKind) {
        // The form stands where the model's last change left it: the change
        // is measured from the kind before it, the kind on the way leaves
        // nothing behind.
        TakeBack(form, *latest);
        Change(form, latest->before.formKind, kind, read, *latest);
        return;
    }
    KindRecord record{ValuesOf(form), {}, 0, true};
    Change(form, form.m_nFormKind, kind, read, record);
    records.Take(ResetKind::FormKind, main, ModelChoice(ModelIndexOfFormKind(record.before.formKind)), record);
}

void ChangeMainTableOnly(CDevicesForm& form, bool mainTableOnly, const CDevicesForm* read, ResetRecords& records)
{
    if (Return(form, records, MainTableOnlyChoice(mainTableOnly)))
        return;
    KindRecord record{ValuesOf(form), {}, 0, false};
    Change(form, form.m_nFormKind, mainTableOnly ? FormMasterOnly : FormMasterDetail, read, record);
    records.Take(ResetKind::FormKind, form.m_MainTable, MainTableOnlyChoice(!mainTableOnly), record);
}
