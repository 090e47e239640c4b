// The save path of the module document: the form model into the tree the
// document object holds, then the tree into text. This file: the document,
// its metadata and its data source; operators and page makers have their
// own files.

#include <algorithm>
#include <tuple>

#include "designers/common/DataRightFlags.h"
#include "designers/common/DerivedKinds.h"
#include "designers/common/ExpressionItems.h"
#include "designers/common/OwnerReferences.h"
#include "designers/common/OwnerRightSwitch.h"
#include "designers/common/SharedMembers.h"
#include "designers/common/SoapText.h"
#include "designers/module/DataSourceEdits.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/ModuleSaveSupport.h"
#include "designers/module/SourceOfItsKind.h"
#include "model/DevicesForm.h"
#include "schema/SoapContext.h"

#include "ModuleH.h"

using namespace Module;
using namespace ModuleSave;
using DevicesForm::CDevicesForm;
using DevicesForm::CTable;
using DevicesForm::CTableDetail;

namespace ModuleSave {

void SetText(struct soap* ctx, wchar_t*& member, const CString& text)
{
    if (text.IsEmpty() && member && !*member)
        return;
    member = NewSoapWideText(ctx, text);
}

void SetText(struct soap* ctx, std::wstring*& member, const CString& text)
{
    if (text.IsEmpty() && member && member->empty())
        return;
    member = NewSoapWString(ctx, soap_new_std__wstring, text);
}

void SetText(struct soap*, std::wstring& member, const CString& text)
{
    member = text.str();
}

CString OperatorKeywords(bool insert, bool update, bool remove, bool allowAll)
{
    if (!insert && !update && !remove)
        return L"None";
    if (allowAll && insert && update && remove)
        return L"All";
    CString keywords;
    if (insert)
        keywords += L"Insert ";
    if (update)
        keywords += L"Update ";
    if (remove)
        keywords += L"Delete ";
    return keywords;
}

CString DialogSize(const CString& size)
{
    return size.IsEmpty() ? CString(L"-1") : size;
}

} // namespace ModuleSave

namespace {

// The data-connection key of a source that was read with `read`: the key
// read while it names the connection, with whatever owner; else volume, "___",
// connection.
CString SourceContext(const CDevicesForm& form, const std::wstring* read)
{
    return CString(ReferenceKey(read ? *read : std::wstring(), form.GetConnectionName().str(), form.GetKnVolumeName()));
}

// A table's metadata document in a scheme, qualified by the volume name. The
// scheme's table name is left as it is. A scheme of another kind stays as
// read while `keepOther` (the user left the table's metadata alone): null.
_ov__KnVolumeLoomerDataXml* WriteVolumeScheme(struct soap* ctx, ov__TableSchemeExType*& scheme, const CString& fileName,
                                              const CString& volume, bool keepOther)
{
    if (keepOther && scheme && scheme->__union_TableSchemeExType != 0 &&
        scheme->__union_TableSchemeExType != kSchemeKnVolumeLoomerDataXml)
        return nullptr;
    ov__TableSchemeExType* element = Present(ctx, scheme, soap_new_ov__TableSchemeExType);
    _ov__KnVolumeLoomerDataXml* xml =
        Alternative(ctx, element->__union_TableSchemeExType, element->union_TableSchemeExType.KnVolumeLoomerDataXml,
                    kSchemeKnVolumeLoomerDataXml, soap_new__ov__KnVolumeLoomerDataXml);
    xml->KnVolumeName = ReferenceOwner(xml->KnVolumeName, xml->FileName, fileName.str(), volume);
    xml->FileName = fileName.str();
    return xml;
}

} // namespace

// ---------------------------------------------------------------------------
// The document

std::string CModuleObject::Save()
{
    // Without a tree of its own the object hands the document back as it came.
    if (!m_pRoot)
        return m_strXml;
    RenewTree();
    // The version read stays; a new document has the constructor's.
    _ov__Module* module = Present(m_ctx, m_pRoot->Module, soap_new__ov__Module);
    if (Changed(HeldForm(), Form(), [](const CDevicesForm& form) { return form.m_strTitle; }))
        WriteMultiLanguage(module->Title, Form().m_strTitle);
    SaveMetaData();
    SaveSource();
    SavePageMakers();
    std::string text;
    const int written = loomer::schema::WriteToString(
        m_ctx, text, [this](struct soap* ctx) { return soap_write__ov__Orvex(ctx, m_pRoot); });
    // What was held and the read positions stay those of the text as read:
    // the next save starts from it again.
    return FinishSave(written == SOAP_OK, text, loomer::schema::ErrorText(m_ctx));
}

// ---------------------------------------------------------------------------
// Metadata

namespace {

// Every member an older metadata shares with the schema metadata that
// replaces it: the adjustments of the fields, title, table name and the rest.
template <class Older> void CarryOver(const Older& from, _ov__SingleSchemaMetaData& to)
{
    static_cast<ov__MetaOverrideType&>(to) = static_cast<const ov__MetaOverrideType&>(from);
    to.DisableAutoDetailLink = from.DisableAutoDetailLink;
    to.ColumnCount = from.ColumnCount;
    to.CommitDetail = from.CommitDetail;
}

template <class Older> _ov__SingleSchemaMetaData* CarriedOver(struct soap* ctx, const Older* from)
{
    if (!from)
        return nullptr;
    _ov__SingleSchemaMetaData* meta = soap_new__ov__SingleSchemaMetaData(ctx, -1);
    CarryOver(*from, *meta);
    return meta;
}

// The schema metadata a single-metadata choice holds, or a new one carrying
// over the Kn metadata it holds; null for other kinds.
_ov__SingleSchemaMetaData* HeldSchema(struct soap* ctx, const ov__SingleMetaDataType* choice)
{
    if (!choice)
        return nullptr;
    const auto& alternative = choice->union_SingleMetaDataType;
    if (choice->__union_SingleMetaDataType == kSingleMetaSchema)
        return alternative.SingleSchemaMetaData;
    if (choice->__union_SingleMetaDataType == kSingleMetaKnXml)
        return CarriedOver(ctx, alternative.SingleKnXmlMetaData);
    if (choice->__union_SingleMetaDataType == kSingleMetaXml)
        return CarriedOver(ctx, alternative.SingleXmlMetaData);
    return nullptr;
}

// The main table's metadata in the metadata read, as HeldSchema gives it,
// wherever the form kind read puts it.
_ov__SingleSchemaMetaData* HeldMainSchema(struct soap* ctx, const ov__MetaDataType& choice)
{
    const auto& alternative = choice.union_MetaDataType;
    switch (choice.__union_MetaDataType) {
    case kMetaSingleSchema:
        return alternative.SingleSchemaMetaData;
    case kMetaSingleKnXml:
        return CarriedOver(ctx, alternative.SingleKnXmlMetaData);
    case kMetaSingleXml:
        return CarriedOver(ctx, alternative.SingleXmlMetaData);
    case kMetaSingleKnVolumeXml:
        return CarriedOver(ctx, alternative.SingleKnVolumeXmlMetaData);
    case kMetaMasterDetail:
        return alternative.MasterDetailMetaData ? HeldSchema(ctx, alternative.MasterDetailMetaData->Master) : nullptr;
    case kMetaSingleDetailList:
        return alternative.SingleDetailListMetaData ? HeldSchema(ctx, alternative.SingleDetailListMetaData->Main)
                                                    : nullptr;
    case kMetaMasterMultiDetail:
        return alternative.MasterMultiDetailMetaData ? HeldSchema(ctx, alternative.MasterMultiDetailMetaData->Master)
                                                     : nullptr;
    default:
        return nullptr;
    }
}

// What the metadata save writes of the main table, and of a detail table:
// while the user changes none of it, metadata of a kind the designer does
// not write stays as read.
auto MainMetaState(const CDevicesForm& form)
{
    const CTable& main = form.m_MainTable;
    return std::make_tuple(main.m_Meta.m_strName, main.m_nColumnCount, main.m_bCommitDetail,
                           main.m_PcList->m_bDisableAutoDetailLink, main.m_nJsonDataType, main.GetSearchCtrlMethod(),
                           main.GetSchemaTableName(), main.GetTitle());
}

auto DetailMetaState(const CTableDetail& detail)
{
    return std::make_tuple(detail.m_Meta.m_strName, detail.m_bCommitDetail, detail.GetTitle());
}

// Whether every detail table of a form that shows them is one read (a form
// of one table shows none, whatever its detail page holds).
bool OnlyReadDetails(const CModuleObject& object, const CDevicesForm& form)
{
    if (form.m_nFormKind != DevicesForm::FormMasterDetail && form.m_nFormKind != DevicesForm::FormMasterOnly)
        return true;
    return std::all_of(form.m_vecDetailTables.begin(), form.m_vecDetailTables.end(),
                       [&object](const CTableDetail& table) { return object.HeldDetail(table) != nullptr; });
}

// The alternatives of ov:MetaData the designer reads; the others (nothing
// chosen is neither) have nothing it shows.
bool ReadMetaDataKind(int selector)
{
    return selector == kMetaSingleKnXml || selector == kMetaMasterDetail || selector == kMetaSingleDetailList ||
           selector == kMetaMasterMultiDetail || selector == kMetaSingleSchema;
}

// Whether a table's single-metadata choice holds a kind the designer does
// not read.
bool OtherSingleMetaKind(int selector)
{
    return selector != 0 && selector != kSingleMetaKnXml && selector != kSingleMetaSchema;
}

// The place of the main table's metadata in metadata of several tables;
// null for the other kinds.
ov__SingleMetaDataType** HeldMainChoice(ov__MetaDataType& choice)
{
    auto& alternative = choice.union_MetaDataType;
    switch (choice.__union_MetaDataType) {
    case kMetaMasterDetail:
        return alternative.MasterDetailMetaData ? &alternative.MasterDetailMetaData->Master : nullptr;
    case kMetaSingleDetailList:
        return alternative.SingleDetailListMetaData ? &alternative.SingleDetailListMetaData->Main : nullptr;
    case kMetaMasterMultiDetail:
        return alternative.MasterMultiDetailMetaData ? &alternative.MasterMultiDetailMetaData->Master : nullptr;
    default:
        return nullptr;
    }
}

// The detail tables' metadata elements read, in document order (the order
// of the detail tables' read places).
std::vector<ov__DetailMetaDataType*> HeldDetailMetas(const ov__MetaDataType& choice)
{
    const auto& alternative = choice.union_MetaDataType;
    switch (choice.__union_MetaDataType) {
    case kMetaMasterDetail:
        if (alternative.MasterDetailMetaData && alternative.MasterDetailMetaData->Detail)
            return {alternative.MasterDetailMetaData->Detail};
        return {};
    case kMetaSingleDetailList:
        return alternative.SingleDetailListMetaData ? alternative.SingleDetailListMetaData->Detail
                                                    : std::vector<ov__DetailMetaDataType*>{};
    case kMetaMasterMultiDetail:
        return alternative.MasterMultiDetailMetaData ? alternative.MasterMultiDetailMetaData->Detail
                                                     : std::vector<ov__DetailMetaDataType*>{};
    default:
        return {};
    }
}

} // namespace

void CModuleObject::SaveMetaData()
{
    const CDevicesForm& form = Form();
    ov__MetaDataType* choice = Present(m_ctx, m_pRoot->Module->MetaData, soap_new_ov__MetaDataType);
    int& selector = choice->__union_MetaDataType;
    auto& alternative = choice->union_MetaDataType;
    // Metadata of a kind the designer does not read stays as read while the
    // user keeps the form's kind and tables and leaves the main table's
    // metadata alone.
    const CDevicesForm* read = HeldForm();
    if (selector != 0 && !ReadMetaDataKind(selector) && read && read->m_nFormKind == form.m_nFormKind &&
        !Changed(read, form, MainMetaState) && OnlyReadDetails(*this, form))
        return;
    // What was read, whatever the form kind now: a kind the form left keeps
    // its tables' elements for the kind it took.
    _ov__SingleSchemaMetaData* reusable = HeldMainSchema(m_ctx, *choice);
    // The main table's metadata read in metadata of several tables moves as
    // read into the kind the form writes.
    ov__SingleMetaDataType** heldMainPlace = HeldMainChoice(*choice);
    ov__SingleMetaDataType* heldMain = heldMainPlace ? *heldMainPlace : nullptr;
    auto mainChoice = [this, heldMain](ov__SingleMetaDataType*& slot) -> ov__SingleMetaDataType& {
        if (!slot)
            slot = heldMain ? heldMain : soap_new_ov__SingleMetaDataType(m_ctx, -1);
        return *slot;
    };
    std::vector<ov__DetailMetaDataType*> held = HeldDetailMetas(*choice);
    const size_t details = form.m_vecDetailTables.size();
    // The element read for the table (each serves one table), else a new one.
    auto detailElement = [this, &held](const CTableDetail& table) {
        const int at = table.m_nReadIndex;
        ov__DetailMetaDataType* element = nullptr;
        if (at >= 0 && static_cast<size_t>(at) < held.size()) {
            element = held[static_cast<size_t>(at)];
            held[static_cast<size_t>(at)] = nullptr;
        }
        if (!element)
            element = soap_new_ov__DetailMetaDataType(m_ctx, -1);
        SaveDetailMetaData(*element, &table);
        return element;
    };
    // One element per detail table, in tab order.
    auto saveDetails = [&form, &detailElement](std::vector<ov__DetailMetaDataType*>& list) {
        list.clear();
        for (const CTableDetail& table : form.m_vecDetailTables)
            list.push_back(detailElement(table));
    };

    switch (form.m_nFormKind) {
    case DevicesForm::FormSingleTable:
    case DevicesForm::FormTree:
    case DevicesForm::FormViewModel:
        // A form of one table read over metadata of several keeps it while
        // the user keeps the form's kind: its main table is written in
        // place, its detail tables (which such a form does not show) as read.
        if (HeldForm() && HeldForm()->m_nFormKind == form.m_nFormKind) {
            if (ov__SingleMetaDataType** main = HeldMainChoice(*choice)) {
                SaveMasterMetaData(*Present(m_ctx, *main, soap_new_ov__SingleMetaDataType), reusable);
                return;
            }
        }
        alternative.SingleSchemaMetaData = SaveSchemaMetaData(reusable);
        selector = kMetaSingleSchema;
        return;
    case DevicesForm::FormMasterDetail:
        if (details == 1) {
            _ov__MasterDetailMetaData* meta = Alternative(m_ctx, selector, alternative.MasterDetailMetaData,
                                                          kMetaMasterDetail, soap_new__ov__MasterDetailMetaData);
            SaveMasterMetaData(mainChoice(meta->Master), reusable);
            meta->Detail = detailElement(form.m_vecDetailTables.front());
        } else if (details >= 2) {
            _ov__MasterMultiDetailMetaData* meta =
                Alternative(m_ctx, selector, alternative.MasterMultiDetailMetaData, kMetaMasterMultiDetail,
                            soap_new__ov__MasterMultiDetailMetaData);
            SaveMasterMetaData(mainChoice(meta->Master), reusable);
            saveDetails(meta->Detail);
        }
        return;
    case DevicesForm::FormMasterOnly: {
        _ov__SingleDetailListMetaData* meta =
            Alternative(m_ctx, selector, alternative.SingleDetailListMetaData, kMetaSingleDetailList,
                        soap_new__ov__SingleDetailListMetaData);
        SaveMasterMetaData(mainChoice(meta->Main), reusable);
        saveDetails(meta->Detail);
        return;
    }
    default:
        return;
    }
}

_ov__SingleSchemaMetaData* CModuleObject::SaveMasterMetaData(ov__SingleMetaDataType& choice,
                                                             _ov__SingleSchemaMetaData* reusable)
{
    auto& slot = choice.union_SingleMetaDataType.SingleSchemaMetaData;
    // Metadata of another kind stays as read while the user leaves the main
    // table's metadata alone.
    if (OtherSingleMetaKind(choice.__union_SingleMetaDataType) && !Changed(HeldForm(), Form(), MainMetaState))
        return nullptr;
    if (choice.__union_SingleMetaDataType != kSingleMetaSchema || !slot) {
        choice.__union_SingleMetaDataType = kSingleMetaSchema;
        slot = reusable;
    }
    slot = SaveSchemaMetaData(slot);
    return slot;
}

_ov__SingleSchemaMetaData* CModuleObject::SaveSchemaMetaData(_ov__SingleSchemaMetaData* meta)
{
    const CTable& main = Form().m_MainTable;
    const bool fresh = meta == nullptr;
    if (fresh)
        meta = soap_new__ov__SingleSchemaMetaData(m_ctx);
    const bool sameName =
        !fresh && !Changed(HeldForm(), Form(), [](const CDevicesForm& f) { return f.m_MainTable.m_Meta.m_strName; });
    WriteVolumeScheme(m_ctx, meta->Scheme, main.m_Meta.m_strName, Form().GetKnVolumeName(), sameName);
    ReuseValue(m_ctx, meta->ColumnCount, main.m_nColumnCount);
    ReuseValue(m_ctx, meta->CommitDetail, main.m_bCommitDetail);
    SetValue(m_ctx, meta->DisableAutoDetailLink, main.m_PcList->m_bDisableAutoDetailLink);
    // The designer offers no way to set it: a value read stays.
    if (main.m_nJsonDataType != -1)
        SetValue(m_ctx, meta->JsonDataType, main.m_nJsonDataType);
    SetText(m_ctx, meta->SearchCtrlMethod, main.GetSearchCtrlMethod());
    SetText(m_ctx, meta->TableName, main.GetSchemaTableName());
    // A title the model does not show (that of an older form) stays.
    if (fresh || Changed(HeldForm(), Form(), [](const CDevicesForm& f) { return f.m_MainTable.GetTitle(); }))
        WriteMultiLanguage(meta->TableDesc, main.GetTitle());
    return meta;
}

void CModuleObject::SaveDetailMetaData(ov__DetailMetaDataType& element, const CTableDetail* table)
{
    const CTableDetail& detail = table ? *table : Form().m_vecDetailTables.front();
    ReuseValue(m_ctx, element.IsFix, detail.m_bIsFix);
    SetValue(m_ctx, element.ListStyle, detail.m_nListStyle);
    int& selector = element.__union_SingleMetaDataType;
    auto& alternative = element.union_SingleMetaDataType;
    const CTableDetail* read = HeldDetail(detail);
    // Metadata of another kind stays as read while the user leaves the
    // table's metadata alone.
    if (OtherSingleMetaKind(selector) && read && DetailMetaState(*read) == DetailMetaState(detail))
        return;
    bool fresh = false;
    if (selector != kSingleMetaSchema || !alternative.SingleSchemaMetaData) {
        _ov__SingleSchemaMetaData* carried = HeldSchema(m_ctx, &element);
        fresh = carried == nullptr;
        alternative.SingleSchemaMetaData = carried ? carried : soap_new__ov__SingleSchemaMetaData(m_ctx, -1);
        selector = kSingleMetaSchema;
    }
    _ov__SingleSchemaMetaData* meta = alternative.SingleSchemaMetaData;
    WriteVolumeScheme(m_ctx, meta->Scheme, detail.m_Meta.m_strName, Form().GetKnVolumeName(),
                      !fresh && read && read->m_Meta.m_strName == detail.m_Meta.m_strName);
    ReuseValue(m_ctx, meta->CommitDetail, detail.m_bCommitDetail);
    if (fresh || !read || read->GetTitle() != detail.GetTitle())
        WriteMultiLanguage(meta->TableDesc, detail.GetTitle());
}

// ---------------------------------------------------------------------------
// Data source

namespace {

// The attributes every source the designer writes carries; `held` is the
// form as read, if any.
template <class Source>
void WriteSourceHead(struct soap* ctx, const CDevicesForm& form, const CDevicesForm* held, Source& source)
{
    // Until a connection is picked (the designer asks for one before it
    // saves) the source keeps the connection it was read with, or none.
    if (!form.GetConnectionName().IsEmpty())
        SetText(ctx, source.Context, SourceContext(form, source.Context));
    // The support flag follows the data right's kind: a kind set back to
    // the one read, in any opening of its dialog or after a save, gives the
    // flag back as read.
    const CTable& main = form.m_MainTable;
    const bool kindAsRead = held && held->m_MainTable.m_nDataRightKind == main.m_nDataRightKind;
    SetValue(ctx, source.SupportData, kindAsRead ? held->m_MainTable.m_bSupportData : main.m_bSupportData);
    // Carried over from the document read; the designer has no control for it.
    if (!form.m_MainTable.m_bUseMetaData)
        SetValue(ctx, source.UseMetaData, false);
}

// The list settings of the listed sources.
template <class Source> void WriteListSettings(struct soap* ctx, const CTable& main, Source& source)
{
    SetText(ctx, source.OrderBy, main.GetOrderBy());
    SetValue(ctx, source.PageSize, main.m_nPageSize);
    SetValue(ctx, source.SortQuery, main.m_bSortQuery);
}

// The parts of a listed source, one source alternative.
template <class Source>
void WriteListedSource(CModuleObject& self, struct soap* ctx, Source& source, ov__ResolverType*& resolver,
                       bool detailOperators)
{
    const CTable& main = self.Form().m_MainTable;
    WriteSourceHead(ctx, self.Form(), self.HeldForm(), source);
    WriteListSettings(ctx, main, source);
    // A text read that forbids the pages the form forbids stays as written:
    // a page forbidden and allowed again leaves no "None" where the document
    // had nothing.
    const CString stored = source.DisablePage ? CString(*source.DisablePage) : CString();
    if (!SameForbiddenPages(stored, main.GetDisablePage()))
        SetText(ctx, source.DisablePage, main.GetDisablePage());
    resolver = self.SaveResolver(resolver, nullptr);
    source.DataRight = self.SaveDataRight(source.DataRight);
    source.FilterSql = self.SaveFilterSql(source.FilterSql);
    source.Operators = self.SaveListOperators(source.Operators, nullptr);
    // A list that opens its pages in a dialog gets no detail operators of
    // its own, but keeps those the document had.
    source.DetailOperators =
        detailOperators || source.DetailOperators ? self.SaveDetailOperators(source.DetailOperators) : nullptr;
}

// The parts of a listed source with statistics, one source alternative.
template <class Source>
void WriteStatSource(CModuleObject& self, struct soap* ctx, Source& source, ov__ResolverType*& resolver,
                     bool detailOperators)
{
    WriteListedSource(self, ctx, source, resolver, detailOperators);
    source.Stat = self.SaveStat(source.Stat);
}

using ChildTable = ov__ov_USCORE_USCOREtk_USCOREChildTableType;

// The child tables the source held before this save, in document order.
std::vector<ChildTable*> HeldChildTables(const ov__SourceType& choice)
{
    const auto& source = choice.union_SourceType;
    auto children = [](const auto* held) {
        std::vector<ChildTable*> list;
        if (held)
            list.assign(held->ChildTable.begin(), held->ChildTable.end());
        return list;
    };
    auto detail = [](const auto* held) {
        return held && held->Detail ? std::vector<ChildTable*>{held->Detail} : std::vector<ChildTable*>{};
    };
    switch (choice.__union_SourceType) {
    case kSourceMasterDetailDb:
        return detail(source.MasterDetailDbSource);
    case kSourceMasterDetailDbStat:
        return detail(source.MasterDetailDbStatSource);
    case kSourceSingleDbDetailList:
        return children(source.SingleDbDetailListSource);
    case kSourceSingleDbStatDetailList:
        return children(source.SingleDbStatDetailListSource);
    case kSourceMasterMultiDetailDb:
        return children(source.MasterMultiDetailDbSource);
    case kSourceMasterMultiDetailDbStat:
        return children(source.MasterMultiDetailDbStatSource);
    default:
        return {};
    }
}

// The detail tables' child tables as read, each found by the place its
// table was read from (the tables may have moved or gone since; two tables
// may rest on one metadata document).
class HeldChildren {
public:
    explicit HeldChildren(std::vector<ChildTable*> children) : m_children(std::move(children)) {}

    // The child table that served the table, or null; each child serves one
    // table at most.
    ChildTable* Take(const CTableDetail& table)
    {
        const int at = table.m_nReadIndex;
        if (at < 0 || static_cast<size_t>(at) >= m_children.size())
            return nullptr;
        ChildTable* held = m_children[static_cast<size_t>(at)];
        m_children[static_cast<size_t>(at)] = nullptr;
        return held;
    }

    // The child tables read that no detail table went with: those after the
    // `tablesRead` the metadata described.
    std::vector<ChildTable*> Unmatched(size_t tablesRead) const
    {
        std::vector<ChildTable*> unmatched;
        for (size_t at = tablesRead; at < m_children.size(); ++at) {
            if (m_children[at])
                unmatched.push_back(m_children[at]);
        }
        return unmatched;
    }

private:
    std::vector<ChildTable*> m_children;
};

// A detail table as a child table of the source: the one read, updated in
// place where it is of the kind the source takes (a new one, with what the
// two kinds share carried over, where it is not). Its resolver, relation and
// operator set are saved into those it held, as the main table's are, so
// that what the designer does not write of them stays.
void FillChildTable(CModuleObject& self, ChildTable& child, const CTableDetail& table, const ChildTable* held)
{
    child.Resolver = self.SaveResolver(held ? held->Resolver : nullptr, &table);
    child.Relation = self.SaveRelation(held ? held->Relation : nullptr, &table);
    child.Operators = self.SaveListOperators(held ? held->Operators : nullptr, &table);
}

// A child table of a source that maintains the detail tables: merged.
ov__ov_USCORE_USCOREtk_USCOREFullChildTableType* NewMergedChildTable(CModuleObject& self, struct soap* ctx,
                                                                     const CTableDetail& table, HeldChildren& held)
{
    ChildTable* was = held.Take(table);
    // How the table is updated has no control in the designer: a child
    // table read keeps its own (or none), a new one merges.
    auto* full = dynamic_cast<ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*>(was);
    auto* child = full ? full : soap_new_ov__ov_USCORE_USCOREtk_USCOREFullChildTableType(ctx, -1);
    if (!full && was)
        static_cast<ChildTable&>(*child) = *was;
    else if (!was)
        SetValue(ctx, child->UpdateMode, kUpdateModeMerge);
    FillChildTable(self, *child, table, was);
    return child;
}

// A child table of a source that maintains only the main table: of the kind
// the source declares, since a derived one in its place is written with its
// type name; unless the one it held said how the table is updated, which
// the designer does not show and so keeps.
ChildTable* NewPlainChildTable(CModuleObject& self, struct soap* ctx, const CTableDetail& table, HeldChildren& held)
{
    ChildTable* was = held.Take(table);
    const auto* full = dynamic_cast<const ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*>(was);
    ChildTable* child = nullptr;
    if (was && (!full || full->UpdateMode)) {
        child = was;
    } else {
        child = soap_new_ov__ov_USCORE_USCOREtk_USCOREChildTableType(ctx, -1);
        if (was)
            *child = *was;
    }
    FillChildTable(self, *child, table, was);
    return child;
}

// A child table read that no detail table went with, in a source that
// maintains the detail tables: as read, of that source's kind.
ov__ov_USCORE_USCOREtk_USCOREFullChildTableType* KeptMergedChildTable(struct soap* ctx, ChildTable* held)
{
    if (auto* full = dynamic_cast<ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*>(held))
        return full;
    auto* child = soap_new_ov__ov_USCORE_USCOREtk_USCOREFullChildTableType(ctx, -1);
    static_cast<ChildTable&>(*child) = *held;
    return child;
}

// The same in a source that maintains only the main table: a derived one
// stays only while it says how the table is updated.
ChildTable* KeptPlainChildTable(struct soap* ctx, ChildTable* held)
{
    const auto* full = dynamic_cast<const ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*>(held);
    if (!full || full->UpdateMode)
        return held;
    ChildTable* child = soap_new_ov__ov_USCORE_USCOREtk_USCOREChildTableType(ctx, -1);
    *child = *held;
    return child;
}

ov__OperateRightConfig* NewEmptyOperators(struct soap* ctx, ov__OperateRightConfig* config)
{
    ov__OperateRightConfig* element = config ? config : soap_new_ov__OperateRightConfig(ctx, -1);
    element->__union_OperateRightConfig = kOperatorsEmpty;
    element->union_OperateRightConfig.EmptyOperators = NewValue(ctx, static_cast<ov__EmptyType>(0));
    return element;
}

// Whether the detail operators read hold a set a tree keeps as read.
bool HoldsKeptTreeSet(const ov__OperateRightConfig* config)
{
    if (!config)
        return false;
    const auto& set = config->union_OperateRightConfig;
    switch (config->__union_OperateRightConfig) {
    case kOperatorsSimpleTreeDetail:
        return set.SimpleTreeDetailOperators != nullptr;
    case kOperatorsStandard:
        return set.StandardOperators != nullptr;
    case kOperatorsWorkflowDetail:
        return set.SimpleWorkflowDetailOperators != nullptr;
    default:
        return false;
    }
}

// The detail operators of the tree source, by the detail page's kind.
ov__OperateRightConfig* SaveTreeDetailOperators(struct soap* ctx, int kind, ov__OperateRightConfig* config)
{
    switch (kind) {
    case 0:
        return config;
    case kOperatorsStandard:
    case kOperatorsSimpleDetail:
    case kOperatorsSimpleTreeDetail:
    case kOperatorsWorkflowDetail: {
        // The set the tree was read with stays as it is: the tree's pages
        // show none of it (custom buttons, open mode, root deleting, layer
        // field; the operators of a standard or workflow set). A simple
        // detail set becomes the tree's, keeping its open mode.
        if (HoldsKeptTreeSet(config))
            return config;
        const int held = config ? config->__union_OperateRightConfig : 0;
        auto* set = soap_new__ov__SimpleTreeDetailOperators(ctx, -1);
        if (held == kOperatorsSimpleDetail && config->union_OperateRightConfig.SimpleDetailOperators)
            set->IsDialog = config->union_OperateRightConfig.SimpleDetailOperators->IsDialog;
        ov__OperateRightConfig* element = soap_new_ov__OperateRightConfig(ctx, -1);
        element->__union_OperateRightConfig = kOperatorsSimpleTreeDetail;
        element->union_OperateRightConfig.SimpleTreeDetailOperators = set;
        return element;
    }
    case kOperatorsEmpty:
        return NewEmptyOperators(ctx, nullptr);
    default:
        // A kind the tree has no operator set for: an operator set read with
        // that kind stays; none is made up, since an element without its
        // required operator set would not read again.
        return config && config->__union_OperateRightConfig == kind ? config : nullptr;
    }
}

} // namespace

namespace {

// The members the kinds of source share (not all of one line of descent).
LOOMER_SHARED_MEMBER(SupportData)
LOOMER_SHARED_MEMBER(Context)
LOOMER_SHARED_MEMBER(UseMetaData)
LOOMER_SHARED_MEMBER(DisablePage)
LOOMER_SHARED_MEMBER(PageSize)
LOOMER_SHARED_MEMBER(SortQuery)
LOOMER_SHARED_MEMBER(OrderBy)
LOOMER_SHARED_MEMBER(FillDetailData)
LOOMER_SHARED_MEMBER(DataRight)
LOOMER_SHARED_MEMBER(TabSheets)
LOOMER_SHARED_MEMBER(FilterSql)
LOOMER_SHARED_MEMBER(Operators)
LOOMER_SHARED_MEMBER(DetailOperators)
LOOMER_SHARED_MEMBER(Stat)

// The main table's resolver, ov:Resolver or ov:MasterResolver by the kind.
template <class Source> ov__ResolverType*& MainResolver(Source& source)
{
    if constexpr (std::is_base_of_v<ov__MasterDetailDbSourceType, Source>)
        return source.MasterResolver;
    else
        return source.Resolver;
}

template <class From, class To> void CarrySharedMembers(const From& from, To& to)
{
    loomer::schema::CarryRemarks(from, to);
    CarryMember_SupportData(from, to);
    CarryMember_Context(from, to);
    CarryMember_UseMetaData(from, to);
    CarryMember_DisablePage(from, to);
    CarryMember_PageSize(from, to);
    CarryMember_SortQuery(from, to);
    CarryMember_OrderBy(from, to);
    CarryMember_FillDetailData(from, to);
    CarryMember_DataRight(from, to);
    CarryMember_TabSheets(from, to);
    CarryMember_FilterSql(from, to);
    CarryMember_Operators(from, to);
    CarryMember_DetailOperators(from, to);
    CarryMember_Stat(from, to);
    MainResolver(to) = MainResolver(const_cast<From&>(from));
}

// Calls `visit` with the source the choice holds, for the kinds the
// designer reads; nothing for the others.
template <class Visit> void VisitHeldSource(const ov__SourceType& choice, Visit visit)
{
    const auto& source = choice.union_SourceType;
    auto call = [&visit](const auto* held) {
        if (held)
            visit(*held);
    };
    switch (choice.__union_SourceType) {
    case kSourceSingleDb:
        return call(source.SingleDbSource);
    case kSourceSingleDbStat:
        return call(source.SingleDbStatSource);
    case kSourceMasterDetailDb:
        return call(source.MasterDetailDbSource);
    case kSourceMasterDetailDbStat:
        return call(source.MasterDetailDbStatSource);
    case kSourceMasterMultiDetailDb:
        return call(source.MasterMultiDetailDbSource);
    case kSourceMasterMultiDetailDbStat:
        return call(source.MasterMultiDetailDbStatSource);
    case kSourceSingleDbDetailList:
        return call(source.SingleDbDetailListSource);
    case kSourceSingleDbStatDetailList:
        return call(source.SingleDbStatDetailListSource);
    case kSourceSingleDbTree:
        return call(source.SingleDbTreeSource);
    case kSourceSqlStat:
        return call(source.SqlStatSource);
    default:
        return;
    }
}

// The source of the alternative: the one the choice holds when it holds
// this alternative, or holds it under its base's name (where it stays);
// else a new one carrying every member it shares with the source the choice
// held (its data right, tab sheets, operators, filter and the rest), which
// becomes the choice's alternative. `seen` is the choice as the alternative
// of its source's own kind.
template <class T>
T* CarriedSource(struct soap* ctx, ov__SourceType& choice, const ov__SourceType& seen, T* _ov__union_SourceType::*slot,
                 int alternative, T* (*create)(struct soap*, int))
{
    if (seen.__union_SourceType == alternative && seen.union_SourceType.*slot)
        return seen.union_SourceType.*slot;
    return AlternativeCarrying(
        ctx, choice.__union_SourceType, choice.union_SourceType.*slot, alternative, create,
        [&seen](T& made) { VisitHeldSource(seen, [&made](const auto& held) { CarrySharedMembers(held, made); }); });
}

} // namespace

void CModuleObject::SaveSource()
{
    const CDevicesForm& form = Form();
    const CTable& main = form.m_MainTable;
    ov__SourceType* choice = Present(m_ctx, m_pRoot->Module->Source, soap_new_ov__SourceType);
    // A source stored under its base's name is written as its own kind.
    const ov__SourceType stored = module_source::SourceOfItsKind(*choice);
    // A list that opens its pages in a dialog has no detail page of its own
    // to hold operators, but a workflow starts from the detail page: its
    // set, which names the workflow, is written in either mode.
    const bool detailOperators =
        !main.m_PcList->m_bIsDialog || main.m_PcDetail->m_nOperatorsKind == DevicesForm::DetailWorkflowOperations;
    HeldChildren held(HeldChildTables(stored));
    // The child tables read beyond the detail tables the metadata describes
    // stay in a source that lists child tables, after the tables' own. A
    // tree the form was not read from tells nothing of them.
    const CDevicesForm* heldForm = HeldForm();
    const std::vector<ChildTable*> unmatched =
        heldForm ? held.Unmatched(heldForm->m_vecDetailTables.size()) : std::vector<ChildTable*>();

    switch (form.m_nFormKind) {
    case DevicesForm::FormSingleTable: {
        // A source without statistics stays so while none are added; with
        // them it becomes one with statistics, keeping all it had.
        if (ov__ov_USCORE_USCOREtk_USCORESingleDbSourceType* single = stored.union_SourceType.SingleDbSource;
            stored.__union_SourceType == kSourceSingleDb && single && main.m_vecStatFields.empty()) {
            WriteListedSource(*this, m_ctx, *single, single->Resolver, detailOperators);
            return;
        }
        _ov__SingleDbStatSource* source =
            CarriedSource(m_ctx, *choice, stored, &_ov__union_SourceType::SingleDbStatSource, kSourceSingleDbStat,
                          soap_new__ov__SingleDbStatSource);
        WriteStatSource(*this, m_ctx, *source, source->Resolver, detailOperators);
        return;
    }
    case DevicesForm::FormMasterDetail:
        if (form.m_vecDetailTables.size() == 1 && unmatched.empty()) {
            _ov__MasterDetailDbStatSource* source =
                CarriedSource(m_ctx, *choice, stored, &_ov__union_SourceType::MasterDetailDbStatSource,
                              kSourceMasterDetailDbStat, soap_new__ov__MasterDetailDbStatSource);
            WriteStatSource(*this, m_ctx, *source, source->MasterResolver, true);
            source->Detail = NewMergedChildTable(*this, m_ctx, form.m_vecDetailTables.front(), held);
        } else if (!form.m_vecDetailTables.empty()) {
            _ov__MasterMultiDetailDbStatSource* source =
                CarriedSource(m_ctx, *choice, stored, &_ov__union_SourceType::MasterMultiDetailDbStatSource,
                              kSourceMasterMultiDetailDbStat, soap_new__ov__MasterMultiDetailDbStatSource);
            WriteStatSource(*this, m_ctx, *source, source->Resolver, true);
            source->ChildTable.clear();
            for (const CTableDetail& table : form.m_vecDetailTables)
                source->ChildTable.push_back(NewMergedChildTable(*this, m_ctx, table, held));
            for (ChildTable* child : unmatched)
                source->ChildTable.push_back(KeptMergedChildTable(m_ctx, child));
        }
        return;
    case DevicesForm::FormMasterOnly: {
        _ov__SingleDbStatDetailListSource* source =
            CarriedSource(m_ctx, *choice, stored, &_ov__union_SourceType::SingleDbStatDetailListSource,
                          kSourceSingleDbStatDetailList, soap_new__ov__SingleDbStatDetailListSource);
        WriteStatSource(*this, m_ctx, *source, source->Resolver, detailOperators);
        // Carried over from the document read; the designer has no control for it.
        if (main.m_bFillDetailData)
            SetValue(m_ctx, source->FillDetailData, true);
        source->ChildTable.clear();
        for (const CTableDetail& table : form.m_vecDetailTables)
            source->ChildTable.push_back(NewPlainChildTable(*this, m_ctx, table, held));
        for (ChildTable* child : unmatched)
            source->ChildTable.push_back(KeptPlainChildTable(m_ctx, child));
        return;
    }
    case DevicesForm::FormTree: {
        _ov__SingleDbTreeSource* source =
            CarriedSource(m_ctx, *choice, stored, &_ov__union_SourceType::SingleDbTreeSource, kSourceSingleDbTree,
                          soap_new__ov__SingleDbTreeSource);
        WriteSourceHead(m_ctx, form, HeldForm(), *source);
        source->Resolver = SaveResolver(source->Resolver, nullptr);
        if (source->DetailOperators || !heldForm ||
            DetailOperatorsChanged(*heldForm->m_MainTable.m_PcDetail, *main.m_PcDetail))
            source->DetailOperators =
                SaveTreeDetailOperators(m_ctx, main.m_PcDetail->m_nOperatorsKind, source->DetailOperators);
        return;
    }
    case DevicesForm::FormViewModel: {
        _ov__SourceType_SqlStatSource* source =
            CarriedSource(m_ctx, *choice, stored, &_ov__union_SourceType::SqlStatSource, kSourceSqlStat,
                          soap_new__ov__SourceType_SqlStatSource);
        WriteSourceHead(m_ctx, form, HeldForm(), *source);
        WriteListSettings(m_ctx, main, *source);
        source->Resolver = SaveResolver(source->Resolver, nullptr);
        source->DataRight = SaveDataRight(source->DataRight);
        source->FilterSql = SaveFilterSql(source->FilterSql);
        // A view model offers no operations: the sets it was read with stay
        // as they are (the designer shows none of them); one that becomes a
        // view model, or has none, gets empty ones.
        const bool readAsViewModel = heldForm && heldForm->m_nFormKind == DevicesForm::FormViewModel;
        if (!readAsViewModel || !source->Operators)
            source->Operators = NewEmptyOperators(m_ctx, source->Operators);
        if (!readAsViewModel || !source->DetailOperators)
            source->DetailOperators = NewEmptyOperators(m_ctx, source->DetailOperators);
        source->Stat = SaveStat(source->Stat);
        return;
    }
    default:
        return;
    }
}

namespace {

// What the save writes of a table into its resolver.
auto ResolverState(const CTable& table)
{
    return std::make_tuple(table.GetResolverFileName(), table.m_bAutoUpdateKey, table.m_bAutoTrackField,
                           table.GetResolverTableName(), table.GetViewSql());
}

// The resolver kinds the form kind writes, or updates in place: a detail
// table's only those of the metadata kinds it reads.
bool WrittenResolverKind(int formKind, int selector, bool detail)
{
    if (detail)
        return selector == kResolverKnDataXml || selector == kResolverKnVolumeDataXml;
    switch (formKind) {
    case DevicesForm::FormSingleTable:
    case DevicesForm::FormMasterDetail:
    case DevicesForm::FormMasterOnly:
    case DevicesForm::FormTree:
        return selector == kResolverKnDataXml || selector == kResolverKnVolumeDataXml ||
               selector == kResolverKnTreeDataXml || selector == kResolverKnVolumeTreeDataXml;
    case DevicesForm::FormViewModel:
        return selector == kResolverSqlTable;
    default:
        return true;
    }
}

} // namespace

ov__ResolverType* CModuleObject::SaveResolver(ov__ResolverType* resolver, const CTableDetail* table)
{
    const CDevicesForm& form = Form();
    if (!resolver)
        resolver = soap_new_ov__ResolverType(m_ctx);
    int& selector = resolver->__union_ResolverType;
    auto& alternative = resolver->union_ResolverType;
    const CTable& now = table ? static_cast<const CTable&>(*table) : form.m_MainTable;
    const CTable* read = table ? HeldDetail(*table) : HeldForm() ? &HeldForm()->m_MainTable : nullptr;
    const bool sameKind = HeldForm() && HeldForm()->m_nFormKind == form.m_nFormKind;
    // A resolver of a kind the form does not write stays as read, with its
    // owner, while the user keeps the form's kind and the table's resolver;
    // one of the metadata kinds stays of its kind while the table keeps its
    // document.
    if (selector != 0 && sameKind && read) {
        if (!WrittenResolverKind(form.m_nFormKind, selector, table != nullptr) &&
            ResolverState(*read) == ResolverState(now))
            return resolver;
        if (!table && read->GetResolverFileName() == now.GetResolverFileName()) {
            if (selector == kResolverKnTreeDataXml && alternative.KnTreeDataXmlResolver) {
                FillResolver(*alternative.KnTreeDataXmlResolver, table);
                return resolver;
            }
            if (selector == kResolverKnVolumeTreeDataXml && alternative.KnVolumeTreeDataXmlResolver) {
                FillVolumeResolver(alternative.KnVolumeTreeDataXmlResolver, table);
                return resolver;
            }
        }
    }
    switch (form.m_nFormKind) {
    case DevicesForm::FormSingleTable:
    case DevicesForm::FormMasterDetail:
    case DevicesForm::FormMasterOnly:
        // A resolver naming its document without the volume stays so.
        if (selector == kResolverKnDataXml && alternative.KnDataXmlResolver)
            FillResolver(*alternative.KnDataXmlResolver, table);
        else
            FillVolumeResolver(Alternative(m_ctx, selector, alternative.KnVolumeDataXmlResolver,
                                           kResolverKnVolumeDataXml, soap_new_ov__KnVolumeDataXmlResolverType),
                               table);
        break;
    case DevicesForm::FormTree:
        // A tree read over a resolver of another of the metadata kinds keeps
        // it, updated in place: each holds what the tree's own one does.
        if (selector == kResolverKnDataXml && alternative.KnDataXmlResolver)
            FillResolver(*alternative.KnDataXmlResolver, nullptr);
        else if (selector == kResolverKnTreeDataXml && alternative.KnTreeDataXmlResolver)
            FillResolver(*alternative.KnTreeDataXmlResolver, nullptr);
        else if (selector == kResolverKnVolumeDataXml && alternative.KnVolumeDataXmlResolver)
            FillVolumeResolver(alternative.KnVolumeDataXmlResolver, nullptr);
        else
            FillVolumeResolver(Alternative(m_ctx, selector, alternative.KnVolumeTreeDataXmlResolver,
                                           kResolverKnVolumeTreeDataXml, soap_new_ov__KnVolumeDataXmlResolverType),
                               nullptr);
        break;
    case DevicesForm::FormViewModel: {
        const CTable& main = form.m_MainTable;
        _ov__SqlTableResolver* sql = Alternative(m_ctx, selector, alternative.SqlTableResolver, kResolverSqlTable,
                                                 soap_new__ov__SqlTableResolver);
        const bool sameScheme = sameKind && read && read->GetResolverFileName() == main.GetResolverFileName() &&
                                read->GetResolverTableName() == main.GetResolverTableName();
        if (_ov__KnVolumeLoomerDataXml* xml =
                WriteVolumeScheme(m_ctx, sql->Scheme, main.GetResolverFileName(), Form().GetKnVolumeName(), sameScheme))
            SetText(m_ctx, xml->TableName, main.GetResolverTableName());
        sql->Sql = main.GetViewSql().str();
        break;
    }
    default:
        break;
    }
    return resolver;
}

template <class Resolver> void CModuleObject::FillResolver(Resolver& resolver, const CTableDetail* table)
{
    const CTable& source = table ? static_cast<const CTable&>(*table) : Form().m_MainTable;
    resolver.FileName = source.GetResolverFileName().str();
    SetValue(m_ctx, resolver.AutoUpdateKey, source.m_bAutoUpdateKey);
    SetValue(m_ctx, resolver.AutoTrackField, source.m_bAutoTrackField);
    SetText(m_ctx, resolver.TableName, source.GetResolverTableName());
}

ov__KnVolumeDataXmlResolverType* CModuleObject::FillVolumeResolver(ov__KnVolumeDataXmlResolverType* resolver,
                                                                   const CTableDetail* table)
{
    const std::wstring readOwner = resolver->KnVolumeName;
    const std::wstring readFile = resolver->FileName;
    FillResolver(*resolver, table);
    resolver->KnVolumeName = ReferenceOwner(readOwner, readFile, resolver->FileName, Form().GetKnVolumeName());
    return resolver;
}

ov__DataRightType* CModuleObject::SaveDataRight(ov__DataRightType* right)
{
    const CTable& main = Form().m_MainTable;
    const int kind = main.m_nDataRightKind;
    // A right the form did not read (a tree's, carried into another kind)
    // stays while the user leaves the data right as read: a row-level
    // restriction goes only when the user removes it.
    if (kind == 0)
        return HeldForm() && HeldForm()->m_MainTable.m_nDataRightKind == 0 ? right : nullptr;
    const bool held = right && right->__union_DataRightType == kind;
    // The right read is updated; one of another owner kind is carried into
    // the new kind with all it holds (its error message among them).
    ov__ov_USCOREtk_USCOREOwnerRightType* was = HeldOwnerRight(right);
    switch (kind) {
    case kDataRightOwner:
    case kDataRightOwnerOrg:
    case kDataRightOrvexUser:
    case kDataRightOrvexOrg: {
        if (!right)
            right = soap_new_ov__DataRightType(m_ctx);
        // A right of a derived kind (a manager's right where an owner's is
        // declared) keeps its kind while the user keeps the right's.
        ov__ov_USCOREtk_USCOREOwnerRightType* value =
            KeptKind(m_ctx, was, held, soap_new_ov__ov_USCOREtk_USCOREOwnerRightType);
        value->NickName = main.m_strDataRightNickName.str();
        auto& alternative = right->union_DataRightType;
        if (kind == kDataRightOwner)
            alternative.OwnerDataRight = value;
        else if (kind == kDataRightOwnerOrg)
            alternative.OwnerOrgDataRight = value;
        else if (kind == kDataRightOrvexUser)
            alternative.OrvexUserDataRight = value;
        else
            alternative.OrvexOrgDataRight = value;
        right->__union_DataRightType = kind;
        return right;
    }
    case kDataRightOrvexManager: {
        if (!right)
            right = soap_new_ov__DataRightType(m_ctx);
        auto* manager = held ? right->union_DataRightType.OrvexManagerDataRight : nullptr;
        if (!manager) {
            manager = soap_new__ov__OrvexManagerDataRight(m_ctx);
            if (was)
                static_cast<ov__ov_USCOREtk_USCOREOwnerRightType&>(*manager) = *was;
        }
        WriteIsDirect(manager->IsDirect, main.m_bDataRightIsDirect, [this] { return NewValue(m_ctx, false); });
        manager->NickName = main.m_strDataRightNickName.str();
        right->union_DataRightType.OrvexManagerDataRight = manager;
        right->__union_DataRightType = kind;
        return right;
    }
    default:
        // Kinds the data-right dialog does not offer come from the document
        // read and stay as they were. Without one read (the source changed
        // its kind) there is nothing to write: an empty choice would not
        // read again.
        return held ? right : nullptr;
    }
}

namespace {

// A table's filter into the item read (a new one when none); an item read
// stays as it is while the user leaves the filter as `read` holds it, also
// one that says no more than its absence.
ov__JuelConfigItem* SaveFilterItem(struct soap* ctx, ov__JuelConfigItem* filter, const DevicesForm::JuelValue& value,
                                   const DevicesForm::JuelValue* read)
{
    if (filter && read && *read == value)
        return filter;
    WriteJuelConfigItem(ctx, filter, value, soap_new_ov__JuelConfigItem);
    return filter;
}

} // namespace

ov__JuelConfigItem* CModuleObject::SaveFilterSql(ov__JuelConfigItem* filter)
{
    const CDevicesForm* held = HeldForm();
    return SaveFilterItem(m_ctx, filter, Form().m_MainTable.m_FilterSql,
                          held ? &held->m_MainTable.m_FilterSql : nullptr);
}

_ov__Stat* CModuleObject::SaveStat(_ov__Stat* held)
{
    const CTable& main = Form().m_MainTable;
    if (main.m_vecStatFields.empty())
        return nullptr;
    // The element read is updated, so that what the model does not hold of
    // it stays; its fields are the model's, each written on the element read
    // for its field (the first not yet taken of its nick name), which keeps
    // what the model does not hold of it (an id open content names).
    _ov__Stat* stat = held ? held : soap_new__ov__Stat(m_ctx);
    std::vector<_ov__Stat_StatField> read = std::move(stat->StatField);
    std::vector<bool> taken(read.size(), false);
    stat->StatField.clear();
    SetValue(m_ctx, stat->CalcMode, main.m_nStatCalcMode);
    SetValue(m_ctx, stat->UseSubTotal, main.m_bUseSubTotal);
    for (const DevicesForm::StatField& field : main.m_vecStatFields) {
        const std::wstring nickName = field.m_strNickName.str();
        size_t match = 0;
        while (match < read.size() && (taken[match] || read[match].NickName != nickName))
            ++match;
        _ov__Stat_StatField element;
        if (match < read.size()) {
            taken[match] = true;
            element = read[match];
        } else {
            element.soap_default(m_ctx);
        }
        element.NickName = nickName;
        SetValue(m_ctx, element.Method, field.m_nMethod);
        stat->StatField.push_back(element);
    }
    return stat;
}

_ov__Relation* CModuleObject::SaveRelation(_ov__Relation* relation, const CTableDetail* table)
{
    if (!relation)
        relation = soap_new__ov__Relation(m_ctx);
    if (!table)
        return relation;
    SetValue(m_ctx, relation->Type, table->m_nRelationType);
    SetText(m_ctx, relation->MasterFields, table->GetMasterFields());
    SetText(m_ctx, relation->DetailFields, table->GetDetailFields());
    SetText(m_ctx, relation->OrderBy, table->GetOrderBy());
    const CTableDetail* read = HeldDetail(*table);
    relation->FilterSql =
        SaveFilterItem(m_ctx, relation->FilterSql, table->m_FilterSql, read ? &read->m_FilterSql : nullptr);
    SetText(m_ctx, relation->Name, table->GetRelationName());
    SetValue(m_ctx, relation->Top, table->m_nTop);
    // The link read is updated in place, so that a comment before it stays.
    _ov__Relation_ManyToMany* held = relation->ManyToMany;
    relation->ManyToMany = nullptr;
    if (table->m_bManyToMany) {
        _ov__Relation_ManyToMany* link = held ? held : soap_new__ov__Relation_ManyToMany(m_ctx);
        SetText(m_ctx, link->TableName, table->GetManyToManyTable());
        SetText(m_ctx, link->MasterField, table->GetManyToManyMasterField());
        SetText(m_ctx, link->DetailField, table->GetManyToManyDetailField());
        relation->ManyToMany = link;
        SetText(m_ctx, relation->MasterFields, table->GetIndirectMasterField());
        SetText(m_ctx, relation->DetailFields, table->GetIndirectDetailField());
    }
    return relation;
}
