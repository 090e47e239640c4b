// The save path of the module document: the form model into the tree the
// document object holds, then the tree into text. This file: the document,
// its metadata and its data source; operators and page makers have their
// own files.

#include "designers/common/ExpressionItems.h"
#include "designers/common/SoapText.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/ModuleSaveSupport.h"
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
    member = NewSoapWideText(ctx, text);
}

void SetText(struct soap* ctx, std::wstring*& member, const CString& text)
{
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

// The data-connection key of the sources: volume, "___", connection.
CString SourceContext(const CDevicesForm& form)
{
    return CString(QualifyName(form.GetKnVolumeName(), form.GetConnectionName()));
}

// A table's metadata document in a scheme, qualified by the volume name. The
// scheme's table name is left as it is.
_ov__KnVolumeLoomerDataXml* WriteVolumeScheme(struct soap* ctx, ov__TableSchemeExType*& scheme, const CString& fileName,
                                              const CString& volume)
{
    ov__TableSchemeExType* element = Present(ctx, scheme, soap_new_ov__TableSchemeExType);
    _ov__KnVolumeLoomerDataXml* xml =
        Alternative(ctx, element->__union_TableSchemeExType, element->union_TableSchemeExType.KnVolumeLoomerDataXml,
                    kSchemeKnVolumeLoomerDataXml, soap_new__ov__KnVolumeLoomerDataXml);
    xml->FileName = fileName.str();
    xml->KnVolumeName = volume.str();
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
    // The version read stays; a new document has the constructor's.
    _ov__Module* module = Present(m_ctx, m_pRoot->Module, soap_new__ov__Module);
    module->Title = NewMultiLanguage(Form().m_strTitle);
    SaveMetaData();
    SaveSource();
    SavePageMakers();
    std::string text;
    const int written = loomer::schema::WriteToString(
        m_ctx, text, [this](struct soap* ctx) { return soap_write__ov__Orvex(ctx, m_pRoot); });
    return FinishSave(written == SOAP_OK, text, loomer::schema::ErrorText(m_ctx));
}

// ---------------------------------------------------------------------------
// Metadata

void CModuleObject::SaveMetaData()
{
    const CDevicesForm& form = Form();
    ov__MetaDataType* choice = Present(m_ctx, m_pRoot->Module->MetaData, soap_new_ov__MetaDataType);
    int& selector = choice->__union_MetaDataType;
    auto& alternative = choice->union_MetaDataType;
    _ov__SingleSchemaMetaData* reusable = selector == kMetaSingleSchema ? alternative.SingleSchemaMetaData : nullptr;
    const size_t details = form.m_vecDetailTables.size();
    // One new element per detail table, in tab order.
    auto saveDetails = [this, &form](std::vector<ov__DetailMetaDataType*>& list) {
        list.clear();
        for (const CTableDetail& table : form.m_vecDetailTables) {
            ov__DetailMetaDataType* detail = soap_new_ov__DetailMetaDataType(m_ctx, -1);
            SaveDetailMetaData(*detail, &table);
            list.push_back(detail);
        }
    };

    switch (form.m_nFormKind) {
    case DevicesForm::FormSingleTable:
    case DevicesForm::FormTree:
    case DevicesForm::FormViewModel:
        alternative.SingleSchemaMetaData = SaveSchemaMetaData(reusable);
        selector = kMetaSingleSchema;
        return;
    case DevicesForm::FormMasterDetail:
        if (details == 1) {
            _ov__MasterDetailMetaData* meta = Alternative(m_ctx, selector, alternative.MasterDetailMetaData,
                                                          kMetaMasterDetail, soap_new__ov__MasterDetailMetaData);
            SaveMasterMetaData(*Present(m_ctx, meta->Master, soap_new_ov__SingleMetaDataType), reusable);
            SaveDetailMetaData(*Present(m_ctx, meta->Detail, soap_new_ov__DetailMetaDataType), nullptr);
        } else if (details >= 2) {
            _ov__MasterMultiDetailMetaData* meta =
                Alternative(m_ctx, selector, alternative.MasterMultiDetailMetaData, kMetaMasterMultiDetail,
                            soap_new__ov__MasterMultiDetailMetaData);
            SaveMasterMetaData(*Present(m_ctx, meta->Master, soap_new_ov__SingleMetaDataType), reusable);
            saveDetails(meta->Detail);
        }
        return;
    case DevicesForm::FormMasterOnly: {
        _ov__SingleDetailListMetaData* meta =
            Alternative(m_ctx, selector, alternative.SingleDetailListMetaData, kMetaSingleDetailList,
                        soap_new__ov__SingleDetailListMetaData);
        SaveMasterMetaData(*Present(m_ctx, meta->Main, soap_new_ov__SingleMetaDataType), reusable);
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
    if (choice.__union_SingleMetaDataType != kSingleMetaSchema || !slot) {
        choice.__union_SingleMetaDataType = kSingleMetaSchema;
        slot = reusable ? reusable : soap_new__ov__SingleSchemaMetaData(m_ctx);
    }
    slot = SaveSchemaMetaData(slot);
    return slot;
}

_ov__SingleSchemaMetaData* CModuleObject::SaveSchemaMetaData(_ov__SingleSchemaMetaData* meta)
{
    const CTable& main = Form().m_MainTable;
    if (!meta)
        meta = soap_new__ov__SingleSchemaMetaData(m_ctx);
    WriteVolumeScheme(m_ctx, meta->Scheme, main.m_Meta.m_strName, Form().GetKnVolumeName());
    ReuseValue(m_ctx, meta->ColumnCount, main.m_nColumnCount);
    ReuseValue(m_ctx, meta->CommitDetail, main.m_bCommitDetail);
    SetValue(m_ctx, meta->DisableAutoDetailLink, main.m_PcList.m_bDisableAutoDetailLink);
    // The designer offers no way to set it: a value read stays.
    if (main.m_nJsonDataType != -1)
        SetValue(m_ctx, meta->JsonDataType, main.m_nJsonDataType);
    SetText(m_ctx, meta->SearchCtrlMethod, main.GetSearchCtrlMethod());
    SetText(m_ctx, meta->TableName, main.GetSchemaTableName());
    meta->TableDesc = NewMultiLanguage(main.GetTitle());
    return meta;
}

void CModuleObject::SaveDetailMetaData(ov__DetailMetaDataType& element, const CTableDetail* table)
{
    const CTableDetail& detail = table ? *table : Form().m_vecDetailTables.front();
    ReuseValue(m_ctx, element.IsFix, detail.m_bIsFix);
    SetValue(m_ctx, element.ListStyle, detail.m_nListStyle);
    _ov__SingleSchemaMetaData* meta =
        Alternative(m_ctx, element.__union_SingleMetaDataType, element.union_SingleMetaDataType.SingleSchemaMetaData,
                    kSingleMetaSchema, soap_new__ov__SingleSchemaMetaData);
    WriteVolumeScheme(m_ctx, meta->Scheme, detail.m_Meta.m_strName, Form().GetKnVolumeName());
    ReuseValue(m_ctx, meta->CommitDetail, detail.m_bCommitDetail);
    meta->TableDesc = NewMultiLanguage(detail.GetTitle());
}

// ---------------------------------------------------------------------------
// Data source

namespace {

// The attributes every source the designer writes carries.
template <class Source> void WriteSourceHead(struct soap* ctx, const CDevicesForm& form, Source& source)
{
    // Until a connection is picked (the designer asks for one before it
    // saves) the source keeps the connection it was read with, or none.
    if (!form.GetConnectionName().IsEmpty())
        SetText(ctx, source.Context, SourceContext(form));
    SetValue(ctx, source.SupportData, form.m_MainTable.m_bSupportData);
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

// The parts of a listed source with statistics, one source alternative.
template <class Source>
void WriteStatSource(CModuleObject& self, struct soap* ctx, Source& source, ov__ResolverType*& resolver,
                     bool detailOperators)
{
    const CTable& main = self.Form().m_MainTable;
    WriteSourceHead(ctx, self.Form(), source);
    WriteListSettings(ctx, main, source);
    SetText(ctx, source.DisablePage, main.GetDisablePage());
    resolver = self.SaveResolver(resolver, nullptr);
    source.DataRight = self.SaveDataRight(source.DataRight);
    source.FilterSql = self.SaveFilterSql(source.FilterSql);
    source.Operators = self.SaveListOperators(source.Operators, nullptr);
    // A list that opens its pages in a dialog gets no detail operators of
    // its own, but keeps those the document had.
    source.DetailOperators =
        detailOperators || source.DetailOperators ? self.SaveDetailOperators(source.DetailOperators) : nullptr;
    source.Stat = self.SaveStat();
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

// The metadata document a child table's resolver names, if it names one.
const std::wstring* ResolverFileName(const ov__ResolverType* resolver)
{
    if (!resolver)
        return nullptr;
    const auto& alternative = resolver->union_ResolverType;
    if (resolver->__union_ResolverType == kResolverKnDataXml && alternative.KnDataXmlResolver)
        return &alternative.KnDataXmlResolver->FileName;
    if (resolver->__union_ResolverType == kResolverKnVolumeDataXml && alternative.KnVolumeDataXmlResolver)
        return &alternative.KnVolumeDataXmlResolver->FileName;
    return nullptr;
}

// The detail tables' child tables as read, each found by the metadata
// document its resolver names (the tables may have moved or gone since).
class HeldChildren {
public:
    explicit HeldChildren(std::vector<ChildTable*> children) : m_children(std::move(children)) {}

    // The child table that served the table, or null; each child serves one
    // table at most.
    const ChildTable* Take(const CTableDetail& table)
    {
        for (ChildTable*& child : m_children) {
            const std::wstring* name = child ? ResolverFileName(child->Resolver) : nullptr;
            if (name && CString(*name) == table.GetResolverFileName()) {
                const ChildTable* held = child;
                child = nullptr;
                return held;
            }
        }
        return nullptr;
    }

private:
    std::vector<ChildTable*> m_children;
};

// A detail table as a child table of the source, new on every save. Its
// operator set is saved into the one it held, as the main table's is, so
// that what the designer does not write of it stays.
void FillChildTable(CModuleObject& self, ChildTable& child, const CTableDetail& table, const ChildTable* held)
{
    child.Resolver = self.SaveResolver(nullptr, &table);
    child.Relation = self.SaveRelation(nullptr, &table);
    child.Operators = self.SaveListOperators(held ? held->Operators : nullptr, &table);
}

// A child table of a source that maintains the detail tables: merged.
ov__ov_USCORE_USCOREtk_USCOREFullChildTableType* NewMergedChildTable(CModuleObject& self, struct soap* ctx,
                                                                     const CTableDetail& table, HeldChildren& held)
{
    auto* child = soap_new_ov__ov_USCORE_USCOREtk_USCOREFullChildTableType(ctx, -1);
    SetValue(ctx, child->UpdateMode, kUpdateModeMerge);
    FillChildTable(self, *child, table, held.Take(table));
    return child;
}

// A child table of a source that maintains only the main table: of the kind
// the source declares, since a derived one in its place is written with its
// type name; unless the one it held said how the table is updated, which
// the designer does not show and so keeps.
ChildTable* NewPlainChildTable(CModuleObject& self, struct soap* ctx, const CTableDetail& table, HeldChildren& held)
{
    const ChildTable* was = held.Take(table);
    const auto* full = dynamic_cast<const ov__ov_USCORE_USCOREtk_USCOREFullChildTableType*>(was);
    ChildTable* child = nullptr;
    if (full && full->UpdateMode) {
        auto* updated = soap_new_ov__ov_USCORE_USCOREtk_USCOREFullChildTableType(ctx, -1);
        SetValue(ctx, updated->UpdateMode, *full->UpdateMode);
        child = updated;
    } else {
        child = soap_new_ov__ov_USCORE_USCOREtk_USCOREChildTableType(ctx, -1);
    }
    FillChildTable(self, *child, table, was);
    return child;
}

ov__OperateRightConfig* NewEmptyOperators(struct soap* ctx, ov__OperateRightConfig* config)
{
    ov__OperateRightConfig* element = config ? config : soap_new_ov__OperateRightConfig(ctx, -1);
    element->__union_OperateRightConfig = kOperatorsEmpty;
    element->union_OperateRightConfig.EmptyOperators = NewValue(ctx, static_cast<ov__EmptyType>(0));
    return element;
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
        ov__OperateRightConfig* element = soap_new_ov__OperateRightConfig(ctx, -1);
        element->__union_OperateRightConfig = kOperatorsSimpleTreeDetail;
        element->union_OperateRightConfig.SimpleTreeDetailOperators = soap_new__ov__SimpleTreeDetailOperators(ctx, -1);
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

void CModuleObject::SaveSource()
{
    const CDevicesForm& form = Form();
    const CTable& main = form.m_MainTable;
    ov__SourceType* choice = Present(m_ctx, m_pRoot->Module->Source, soap_new_ov__SourceType);
    int& selector = choice->__union_SourceType;
    auto& alternative = choice->union_SourceType;
    const bool listInDialog = main.m_PcList.m_bIsDialog;
    HeldChildren held(HeldChildTables(*choice));

    switch (form.m_nFormKind) {
    case DevicesForm::FormSingleTable: {
        _ov__SingleDbStatSource* source = Alternative(m_ctx, selector, alternative.SingleDbStatSource,
                                                      kSourceSingleDbStat, soap_new__ov__SingleDbStatSource);
        WriteStatSource(*this, m_ctx, *source, source->Resolver, !listInDialog);
        return;
    }
    case DevicesForm::FormMasterDetail:
        if (form.m_vecDetailTables.size() == 1) {
            _ov__MasterDetailDbStatSource* source =
                Alternative(m_ctx, selector, alternative.MasterDetailDbStatSource, kSourceMasterDetailDbStat,
                            soap_new__ov__MasterDetailDbStatSource);
            WriteStatSource(*this, m_ctx, *source, source->MasterResolver, true);
            source->Detail = NewMergedChildTable(*this, m_ctx, form.m_vecDetailTables.front(), held);
        } else if (form.m_vecDetailTables.size() >= 2) {
            _ov__MasterMultiDetailDbStatSource* source =
                Alternative(m_ctx, selector, alternative.MasterMultiDetailDbStatSource, kSourceMasterMultiDetailDbStat,
                            soap_new__ov__MasterMultiDetailDbStatSource);
            WriteStatSource(*this, m_ctx, *source, source->Resolver, true);
            source->ChildTable.clear();
            for (const CTableDetail& table : form.m_vecDetailTables)
                source->ChildTable.push_back(NewMergedChildTable(*this, m_ctx, table, held));
        }
        return;
    case DevicesForm::FormMasterOnly: {
        _ov__SingleDbStatDetailListSource* source =
            Alternative(m_ctx, selector, alternative.SingleDbStatDetailListSource, kSourceSingleDbStatDetailList,
                        soap_new__ov__SingleDbStatDetailListSource);
        WriteStatSource(*this, m_ctx, *source, source->Resolver, !listInDialog);
        // Carried over from the document read; the designer has no control for it.
        if (main.m_bFillDetailData)
            SetValue(m_ctx, source->FillDetailData, true);
        source->ChildTable.clear();
        for (const CTableDetail& table : form.m_vecDetailTables)
            source->ChildTable.push_back(NewPlainChildTable(*this, m_ctx, table, held));
        return;
    }
    case DevicesForm::FormTree: {
        _ov__SingleDbTreeSource* source = Alternative(m_ctx, selector, alternative.SingleDbTreeSource,
                                                      kSourceSingleDbTree, soap_new__ov__SingleDbTreeSource);
        WriteSourceHead(m_ctx, form, *source);
        source->Resolver = SaveResolver(source->Resolver, nullptr);
        source->DetailOperators =
            SaveTreeDetailOperators(m_ctx, main.m_PcDetail.m_nOperatorsKind, source->DetailOperators);
        return;
    }
    case DevicesForm::FormViewModel: {
        _ov__SourceType_SqlStatSource* source = Alternative(m_ctx, selector, alternative.SqlStatSource, kSourceSqlStat,
                                                            soap_new__ov__SourceType_SqlStatSource);
        WriteSourceHead(m_ctx, form, *source);
        WriteListSettings(m_ctx, main, *source);
        source->Resolver = SaveResolver(source->Resolver, nullptr);
        source->DataRight = SaveDataRight(source->DataRight);
        source->FilterSql = SaveFilterSql(source->FilterSql);
        source->Operators = NewEmptyOperators(m_ctx, source->Operators);
        source->DetailOperators = NewEmptyOperators(m_ctx, source->DetailOperators);
        source->Stat = SaveStat();
        return;
    }
    default:
        return;
    }
}

ov__ResolverType* CModuleObject::SaveResolver(ov__ResolverType* resolver, const CTableDetail* table)
{
    const CDevicesForm& form = Form();
    if (!resolver)
        resolver = soap_new_ov__ResolverType(m_ctx);
    int& selector = resolver->__union_ResolverType;
    auto& alternative = resolver->union_ResolverType;
    switch (form.m_nFormKind) {
    case DevicesForm::FormSingleTable:
    case DevicesForm::FormMasterDetail:
    case DevicesForm::FormMasterOnly:
        FillVolumeResolver(Alternative(m_ctx, selector, alternative.KnVolumeDataXmlResolver, kResolverKnVolumeDataXml,
                                       soap_new_ov__KnVolumeDataXmlResolverType),
                           table);
        break;
    case DevicesForm::FormTree:
        FillVolumeResolver(Alternative(m_ctx, selector, alternative.KnVolumeTreeDataXmlResolver,
                                       kResolverKnVolumeTreeDataXml, soap_new_ov__KnVolumeDataXmlResolverType),
                           nullptr);
        break;
    case DevicesForm::FormViewModel: {
        const CTable& main = form.m_MainTable;
        _ov__SqlTableResolver* sql = Alternative(m_ctx, selector, alternative.SqlTableResolver, kResolverSqlTable,
                                                 soap_new__ov__SqlTableResolver);
        _ov__KnVolumeLoomerDataXml* xml =
            WriteVolumeScheme(m_ctx, sql->Scheme, main.GetResolverFileName(), Form().GetKnVolumeName());
        SetText(m_ctx, xml->TableName, main.GetResolverTableName());
        sql->Sql = main.GetViewSql().str();
        break;
    }
    default:
        break;
    }
    return resolver;
}

ov__KnVolumeDataXmlResolverType* CModuleObject::FillVolumeResolver(ov__KnVolumeDataXmlResolverType* resolver,
                                                                   const CTableDetail* table)
{
    const CDevicesForm& form = Form();
    const CTable& source = table ? static_cast<const CTable&>(*table) : form.m_MainTable;
    resolver->FileName = source.GetResolverFileName().str();
    resolver->KnVolumeName = form.GetKnVolumeName().str();
    SetValue(m_ctx, resolver->AutoUpdateKey, source.m_bAutoUpdateKey);
    SetValue(m_ctx, resolver->AutoTrackField, source.m_bAutoTrackField);
    SetText(m_ctx, resolver->TableName, source.GetResolverTableName());
    return resolver;
}

ov__DataRightType* CModuleObject::SaveDataRight(ov__DataRightType* right)
{
    const CTable& main = Form().m_MainTable;
    const int kind = main.m_nDataRightKind;
    if (kind == 0)
        return nullptr;
    const bool held = right && right->__union_DataRightType == kind;
    auto owner = [&]() {
        auto* value = soap_new_ov__ov_USCOREtk_USCOREOwnerRightType(m_ctx);
        value->NickName = main.m_strDataRightNickName.str();
        return value;
    };
    switch (kind) {
    case kDataRightOwner:
    case kDataRightOwnerOrg:
    case kDataRightOrvexUser:
    case kDataRightOrvexOrg: {
        if (!right)
            right = soap_new_ov__DataRightType(m_ctx);
        auto& alternative = right->union_DataRightType;
        if (kind == kDataRightOwner)
            alternative.OwnerDataRight = owner();
        else if (kind == kDataRightOwnerOrg)
            alternative.OwnerOrgDataRight = owner();
        else if (kind == kDataRightOrvexUser)
            alternative.OrvexUserDataRight = owner();
        else
            alternative.OrvexOrgDataRight = owner();
        right->__union_DataRightType = kind;
        return right;
    }
    case kDataRightOrvexManager: {
        if (!right)
            right = soap_new_ov__DataRightType(m_ctx);
        auto* manager = soap_new__ov__OrvexManagerDataRight(m_ctx);
        SetValue(m_ctx, manager->IsDirect, main.m_bDataRightIsDirect);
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

ov__JuelConfigItem* CModuleObject::SaveFilterSql(ov__JuelConfigItem* filter)
{
    const DevicesForm::JuelValue& value = Form().m_MainTable.m_FilterSql;
    if (value.Text.IsEmpty())
        return nullptr;
    return FillJuelConfigItem(value, filter ? filter : soap_new_ov__JuelConfigItem(m_ctx));
}

_ov__Stat* CModuleObject::SaveStat()
{
    const CTable& main = Form().m_MainTable;
    if (main.m_vecStatFields.empty())
        return nullptr;
    _ov__Stat* stat = soap_new__ov__Stat(m_ctx);
    SetValue(m_ctx, stat->CalcMode, main.m_nStatCalcMode);
    SetValue(m_ctx, stat->UseSubTotal, main.m_bUseSubTotal);
    for (const DevicesForm::StatField& field : main.m_vecStatFields) {
        _ov__Stat_StatField element;
        element.soap_default(m_ctx);
        element.NickName = field.m_strNickName.str();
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
    relation->FilterSql = NewJuelConfigItem(table->m_FilterSql);
    SetText(m_ctx, relation->Name, table->GetRelationName());
    SetValue(m_ctx, relation->Top, table->m_nTop);
    if (table->m_bManyToMany) {
        _ov__Relation_ManyToMany* link = soap_new__ov__Relation_ManyToMany(m_ctx);
        SetText(m_ctx, link->TableName, table->GetManyToManyTable());
        SetText(m_ctx, link->MasterField, table->GetManyToManyMasterField());
        SetText(m_ctx, link->DetailField, table->GetManyToManyDetailField());
        relation->ManyToMany = link;
        SetText(m_ctx, relation->MasterFields, table->GetIndirectMasterField());
        SetText(m_ctx, relation->DetailFields, table->GetIndirectDetailField());
    }
    return relation;
}
