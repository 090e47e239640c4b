#include "designers/workflow/WfProcessObject.h"

#include "WfProcessH.h"
#include "designers/common/ExpressionItems.h"
#include "designers/workflow/WfTaskTables.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

using namespace WfProcess;
using DevicesForm::CDevicesForm;
using DevicesForm::CTableProcAddedInfo;
using DevicesForm::CTableProcess;
using DevicesForm::NamedValue;

namespace {

constexpr int kLayoutNone = 2;
constexpr int kEditUpdate = 1;

template <class Value> Value* NewValue(struct soap* ctx, Value* (*create)(struct soap*, int), Value value)
{
    Value* stored = create(ctx, -1);
    *stored = value;
    return stored;
}

// A resolver naming the metadata document under the owner prefix.
ov__ResolverType* NewResolver(struct soap* ctx, const CString& volume, const CString& name, bool autoUpdateKey,
                              bool autoTrackField, const std::wstring& tableName)
{
    auto* resolver = soap_new_ov__KnVolumeDataXmlResolverType(ctx);
    if (!tableName.empty())
        resolver->TableName = NewValue(ctx, soap_new_std__wstring, tableName);
    resolver->AutoUpdateKey = autoUpdateKey;
    resolver->AutoTrackField = autoTrackField;
    resolver->KnVolumeName = volume.str();
    resolver->FileName = name.str();
    auto* holder = soap_new_ov__ResolverType(ctx);
    holder->__union_ResolverType = SOAP_UNION_WfProcess__ov__union_ResolverType_KnVolumeDataXmlResolver;
    holder->union_ResolverType.KnVolumeDataXmlResolver = resolver;
    return holder;
}

ov__JuelConfigItem* NewValueItem(struct soap* ctx, const NamedValue& value)
{
    auto* item = soap_new_ov__JuelConfigItem(ctx);
    item->NeedParse = value.NeedParse;
    item->SQLInject = value.SQLInject;
    item->__item = value.Value.str();
    return item;
}

// A value read from an optional expression item: NeedParse off, SQLInject
// on and no text when there is none.
NamedValue ReadNamedValue(const std::wstring& name, const ov__JuelConfigItem* item)
{
    NamedValue value(CString(name), false, true, CString());
    if (item) {
        value.NeedParse = item->NeedParse;
        value.SQLInject = item->SQLInject;
        value.Value = CString(item->__item);
    }
    return value;
}

// A table's resolver as read: the document it names, its table name and
// flags; `older` for the forms the next save writes in the current one.
struct ResolverRead {
    bool found = false;
    bool older = false;
    std::wstring fileName;
    std::wstring tableName;
    bool autoUpdateKey = false;
    bool autoTrackField = false;
};

template <class Resolver> ResolverRead ResolverOf(const Resolver& resolver, const std::wstring& fileName, bool older)
{
    ResolverRead read;
    read.found = true;
    read.older = older;
    read.fileName = fileName;
    if (resolver.TableName)
        read.tableName = *resolver.TableName;
    read.autoUpdateKey = resolver.AutoUpdateKey;
    read.autoTrackField = resolver.AutoTrackField;
    return read;
}

ResolverRead ReadResolver(const ov__ResolverType* resolver)
{
    if (!resolver)
        return ResolverRead();
    const auto& choice = resolver->union_ResolverType;
    switch (resolver->__union_ResolverType) {
    case SOAP_UNION_WfProcess__ov__union_ResolverType_KnVolumeDataXmlResolver:
        if (choice.KnVolumeDataXmlResolver)
            return ResolverOf(*choice.KnVolumeDataXmlResolver, choice.KnVolumeDataXmlResolver->FileName, false);
        break;
    case SOAP_UNION_WfProcess__ov__union_ResolverType_KnDataXmlResolver:
        if (choice.KnDataXmlResolver)
            return ResolverOf(*choice.KnDataXmlResolver, choice.KnDataXmlResolver->FileName, true);
        break;
    case SOAP_UNION_WfProcess__ov__union_ResolverType_DataXmlResolver:
        if (choice.DataXmlResolver)
            return ResolverOf(*choice.DataXmlResolver, choice.DataXmlResolver->DataXml, true);
        break;
    default:
        break;
    }
    return ResolverRead();
}

// A table's metadata element as read: the document it names and the
// attributes the designer keeps; `older` for the forms the next save writes
// in the current one.
struct MetadataRead {
    const ov__MetaOverrideType* element = nullptr;
    bool older = false;
    std::wstring fileName;
    std::wstring schemeTableName;
    const bool* commitDetail = nullptr;
    const bool* disableAutoDetailLink = nullptr;
    const unsigned* columnCount = nullptr;
};

template <class Element> MetadataRead MetadataOf(const Element& element, const std::wstring& fileName, bool older)
{
    MetadataRead read;
    read.element = &element;
    read.older = older;
    read.fileName = fileName;
    read.commitDetail = element.CommitDetail;
    read.disableAutoDetailLink = element.DisableAutoDetailLink;
    read.columnCount = element.ColumnCount;
    return read;
}

template <class File> void TakeSchemeFile(const File* file, MetadataRead& read)
{
    if (!file)
        return;
    read.fileName = file->FileName;
    if (file->TableName)
        read.schemeTableName = *file->TableName;
}

MetadataRead ReadMetadata(const _ov__Orvex_Table& element)
{
    const auto& choice = element.union_Orvex_Table;
    switch (element.__union_Orvex_Table) {
    case SOAP_UNION_WfProcess__ov__union_Orvex_Table_SingleSchemaMetaData: {
        if (!choice.SingleSchemaMetaData)
            break;
        MetadataRead read = MetadataOf(*choice.SingleSchemaMetaData, std::wstring(), false);
        const ov__TableSchemeExType* scheme = choice.SingleSchemaMetaData->Scheme;
        if (!scheme)
            break;
        const auto& file = scheme->union_TableSchemeExType;
        switch (scheme->__union_TableSchemeExType) {
        case SOAP_UNION_WfProcess__ov__union_TableSchemeExType_KnVolumeLoomerDataXml:
            TakeSchemeFile(file.KnVolumeLoomerDataXml, read);
            break;
        case SOAP_UNION_WfProcess__ov__union_TableSchemeExType_KnLoomerDataXml:
            TakeSchemeFile(file.KnLoomerDataXml, read);
            read.older = true;
            break;
        case SOAP_UNION_WfProcess__ov__union_TableSchemeExType_LoomerDataXml:
            TakeSchemeFile(file.LoomerDataXml, read);
            read.older = true;
            break;
        default:
            break;
        }
        return read;
    }
    case SOAP_UNION_WfProcess__ov__union_Orvex_Table_SingleKnXmlMetaData:
        if (choice.SingleKnXmlMetaData)
            return MetadataOf(*choice.SingleKnXmlMetaData, choice.SingleKnXmlMetaData->FileName, true);
        break;
    case SOAP_UNION_WfProcess__ov__union_Orvex_Table_SingleXmlMetaData:
        if (choice.SingleXmlMetaData)
            return MetadataOf(*choice.SingleXmlMetaData, choice.SingleXmlMetaData->DataXml, true);
        break;
    default:
        break;
    }
    return MetadataRead();
}

} // namespace

CWfProcessObject::CWfProcessObject()
{
    m_pRoot = soap_new__ov__Orvex(m_soap);
    m_pRoot->version = L"1.0";
}

CWfProcessObject::~CWfProcessObject() = default;

// The designer's own checks run before every save; the object adds none, and
// a table the writer cannot write fails the save itself. Never throws: a
// caller going through the document-object interface must not bring the host
// down.
bool CWfProcessObject::Validate(CString& message)
{
    message.Empty();
    return true;
}

std::string CWfProcessObject::Save()
{
    const CDevicesForm& form = *GetDevicesForm();
    m_pRoot->FillMode = NewValue(m_soap.get(), soap_new_ov__Orvex_FillMode,
                                 static_cast<ov__Orvex_FillMode>(form.m_MainTable.m_nFillMode));
    BusinessTablesToDocument(form);
    AddedInfoToDocument(form);
    VariablesToDocument(form);
    std::string text;
    const int rc = loomer::schema::WriteToString(m_soap, text,
                                                 [this](struct soap* s) { return soap_write__ov__Orvex(s, m_pRoot); });
    return FinishSave(rc == SOAP_OK, std::move(text), loomer::schema::ErrorText(m_soap));
}

void CWfProcessObject::BusinessTablesToDocument(const CDevicesForm& form)
{
    struct soap* ctx = m_soap;
    m_pRoot->Table.clear();
    for (const CTableProcess& table : form.m_vecProcessTables) {
        _ov__Orvex_Table element;
        element.soap_default(ctx);
        element.ListStyle = static_cast<ov__Orvex_Table_ListStyle>(table.m_nProcessLayout);
        element.Action = static_cast<ov__ov_USCOREUpdateStatus>(table.m_nEditMode);
        if (table.m_nEditMode == kEditUpdate) {
            element.UpdateMode = NewValue(ctx, soap_new_ov__Orvex_Table_UpdateMode,
                                          table.m_nProcessLayout == kLayoutNone ? ov__Orvex_Table_UpdateMode__OneRow
                                                                                : ov__Orvex_Table_UpdateMode__Merge);
        }
        if (table.m_nProcessLayout != kLayoutNone)
            element.IsFix = NewValue(ctx, soap_new_bool, true);
        const auto kept = m_extras.find(table.m_Meta.m_strName.str());
        const WfProcessTableExtras* extras = kept != m_extras.end() ? &kept->second : nullptr;
        element.TableResolver =
            NewResolver(ctx, m_strKnVolumeName, table.m_Meta.m_strName, table.m_bAutoUpdateKey, table.m_bAutoTrackField,
                        extras ? extras->ResolverTableName : std::wstring());
        if (!table.m_strOpenMetadata.empty()) {
            // Metadata of a kind the designer does not edit goes back as read.
            element.__union_Orvex_Table = SOAP_UNION_WfProcess__ov__union_Orvex_Table___any;
            element.union_Orvex_Table.__any = soap_strdup(ctx, table.m_strOpenMetadata.c_str());
        } else {
            element.__union_Orvex_Table = SOAP_UNION_WfProcess__ov__union_Orvex_Table_SingleSchemaMetaData;
            element.union_Orvex_Table.SingleSchemaMetaData = NewMetadata(table, extras);
        }
        for (const NamedValue& value : table.m_vecDefaultValues) {
            _ov__Orvex_Table_DefaultValue item;
            item.soap_default(ctx);
            item.NickName = value.Name.str();
            item.NeedParse = value.NeedParse;
            item.SQLInject = value.SQLInject;
            item.__item = value.Value.str();
            element.DefaultValue.push_back(item);
        }
        m_pRoot->Table.push_back(element);
    }
}

_ov__SingleSchemaMetaData* CWfProcessObject::NewMetadata(const CTableProcess& table, const WfProcessTableExtras* extras)
{
    struct soap* ctx = m_soap;
    auto* meta = soap_new__ov__SingleSchemaMetaData(ctx);
    meta->CommitDetail = NewValue(ctx, soap_new_bool, table.m_bCommitDetail);
    auto* file = soap_new__ov__KnVolumeLoomerDataXml(ctx);
    file->FileName = table.m_Meta.m_strName.str();
    file->KnVolumeName = m_strKnVolumeName.str();
    meta->Scheme = soap_new_ov__TableSchemeExType(ctx);
    meta->Scheme->__union_TableSchemeExType = SOAP_UNION_WfProcess__ov__union_TableSchemeExType_KnVolumeLoomerDataXml;
    meta->Scheme->union_TableSchemeExType.KnVolumeLoomerDataXml = file;
    meta->Except = NewExcludedFields(ctx, table, soap_new__ov__Except, soap_new_ov__BaseFieldType);
    if (!extras)
        return meta;
    if (!extras->MetadataFileName.empty())
        file->FileName = extras->MetadataFileName;
    if (!extras->SchemeTableName.empty())
        file->TableName = NewValue(ctx, soap_new_std__wstring, extras->SchemeTableName);
    if (!extras->TableName.empty())
        meta->TableName = NewValue(ctx, soap_new_std__wstring, extras->TableName);
    if (!extras->SearchCtrlMethod.empty())
        meta->SearchCtrlMethod = NewValue(ctx, soap_new_std__wstring, extras->SearchCtrlMethod);
    if (extras->JsonDataType == 0 || extras->JsonDataType == 1)
        meta->JsonDataType =
            NewValue(ctx, soap_new_ov__JsonObjectType, static_cast<ov__JsonObjectType>(extras->JsonDataType));
    // The designer does not edit the title: it goes back as read.
    meta->TableDesc = const_cast<ov__MultiLanguageType*>(extras->TableDesc);
    meta->Add = const_cast<_ov__Add*>(extras->Add);
    meta->Override = const_cast<_ov__Override*>(extras->Override);
    if (extras->DisableAutoDetailLink)
        meta->DisableAutoDetailLink = NewValue(ctx, soap_new_bool, *extras->DisableAutoDetailLink);
    // A column count outside 1 to 4 would write a document the reader
    // refuses.
    if (extras->ColumnCount && *extras->ColumnCount >= 1 && *extras->ColumnCount <= 4)
        meta->ColumnCount = NewValue(ctx, soap_new_unsignedInt, *extras->ColumnCount);
    return meta;
}

void CWfProcessObject::AddedInfoToDocument(const CDevicesForm& form)
{
    struct soap* ctx = m_soap;
    m_pRoot->Content.clear();
    for (const CTableProcAddedInfo& table : form.m_vecAddedInfoTables) {
        _ov__Orvex_Content content;
        content.soap_default(ctx);
        // A new table's resolver generates no keys and tracks no fields; a
        // loaded one keeps what it said.
        WfProcessResolverExtras resolver;
        const auto kept = m_addedInfoResolvers.find(table.m_Meta.m_strName.str());
        if (kept != m_addedInfoResolvers.end())
            resolver = kept->second;
        content.Resolver = NewResolver(ctx, m_strKnVolumeName, table.m_Meta.m_strName, resolver.AutoUpdateKey,
                                       resolver.AutoTrackField, resolver.TableName);
        _ov__Orvex_Content_Record record;
        record.soap_default(ctx);
        for (const NamedValue& value : table.m_vecAssociationValues) {
            _ov__Orvex_Content_Record_Key key;
            key.soap_default(ctx);
            key.NickName = value.Name.str();
            key.Value = NewValueItem(ctx, value);
            record.Key.push_back(key);
        }
        content.Record.push_back(record);
        m_pRoot->Content.push_back(content);
    }
}

void CWfProcessObject::VariablesToDocument(const CDevicesForm& form)
{
    struct soap* ctx = m_soap;
    m_pRoot->ActivitiVariable.clear();
    for (const NamedValue& value : form.m_vecVariables) {
        auto* variable = soap_new__ov__ActivitiVariable(ctx);
        variable->Name = value.Name.str();
        variable->Value = NewValueItem(ctx, value);
        m_pRoot->ActivitiVariable.push_back(variable);
    }
}

bool CWfProcessObject::Load()
{
    return RunLoad([this] { return Read(); },
                   [this] {
                       CDevicesForm& form = *GetDevicesForm();
                       // Reset in place: the open dialog and its pages keep
                       // pointing at this form.
                       form = CDevicesForm();
                       if (m_pRoot->FillMode)
                           form.m_MainTable.m_nFillMode = *m_pRoot->FillMode;
                       BusinessTablesFromDocument(form);
                       AddedInfoFromDocument(form);
                       VariablesFromDocument(form);
                   });
}

bool CWfProcessObject::Read()
{
    return loomer::schema::ReadFromString(
               m_soap, m_strXml, [this](struct soap* s) { return soap_read__ov__Orvex(s, m_pRoot); }) == SOAP_OK;
}

void CWfProcessObject::TakeMetadata(const CString& name, DevicesForm::CTable& table)
{
    table.m_Meta.m_strName = name;
    table.m_Meta.m_strCaption = GetTableCaption(name);
    FetchTableFields(name, table);
}

void CWfProcessObject::BusinessTablesFromDocument(CDevicesForm& form)
{
    form.m_vecProcessTables.clear();
    for (const _ov__Orvex_Table& element : m_pRoot->Table) {
        CTableProcess table;
        table.m_nProcessLayout = element.ListStyle;
        table.m_nEditMode = element.Action;
        // The resolver names the document whose fields the designer shows;
        // the metadata element only when the resolver names none.
        const ResolverRead resolver = ReadResolver(element.TableResolver);
        if (resolver.found) {
            table.m_bAutoUpdateKey = resolver.autoUpdateKey;
            table.m_bAutoTrackField = resolver.autoTrackField;
            if (!resolver.fileName.empty())
                TakeMetadata(CString(resolver.fileName), table);
        }
        const MetadataRead meta = ReadMetadata(element);
        if (element.__union_Orvex_Table == SOAP_UNION_WfProcess__ov__union_Orvex_Table___any &&
            element.union_Orvex_Table.__any)
            table.m_strOpenMetadata = element.union_Orvex_Table.__any;
        if (table.m_Meta.m_strName.IsEmpty() && !meta.fileName.empty())
            TakeMetadata(CString(meta.fileName), table);
        // Older forms are written in the current one by the next save.
        if ((resolver.older && !resolver.fileName.empty()) || (meta.older && !meta.fileName.empty()))
            form.m_bNeedsSave = true;

        WfProcessTableExtras extras;
        extras.ResolverTableName = resolver.tableName;
        if (meta.element) {
            if (meta.commitDetail)
                table.m_bCommitDetail = *meta.commitDetail;
            ReadExcludedFields(meta.element->Except, table);
            const ov__MetaOverrideType& kept = *meta.element;
            if (kept.TableName)
                extras.TableName = *kept.TableName;
            if (kept.SearchCtrlMethod)
                extras.SearchCtrlMethod = *kept.SearchCtrlMethod;
            if (kept.JsonDataType)
                extras.JsonDataType = *kept.JsonDataType;
            extras.TableDesc = kept.TableDesc;
            extras.Add = kept.Add;
            extras.Override = kept.Override;
            if (meta.disableAutoDetailLink)
                extras.DisableAutoDetailLink = *meta.disableAutoDetailLink;
            if (meta.columnCount)
                extras.ColumnCount = *meta.columnCount;
            extras.SchemeTableName = meta.schemeTableName;
            if (meta.fileName != table.m_Meta.m_strName.str())
                extras.MetadataFileName = meta.fileName;
        }
        KeepExtras(table.m_Meta.m_strName.str(), extras);
        for (const _ov__Orvex_Table_DefaultValue& value : element.DefaultValue)
            table.m_vecDefaultValues.emplace_back(CString(value.NickName), value.NeedParse, value.SQLInject,
                                                  CString(value.__item));
        form.m_vecProcessTables.push_back(table);
    }
}

void CWfProcessObject::KeepExtras(const std::wstring& name, WfProcessTableExtras extras)
{
    if (name.empty())
        return;
    if (extras.TableName.empty() && extras.SearchCtrlMethod.empty() && extras.JsonDataType < 0 && !extras.TableDesc &&
        !extras.Add && !extras.Override && !extras.ColumnCount && !extras.DisableAutoDetailLink &&
        extras.MetadataFileName.empty() && extras.SchemeTableName.empty() && extras.ResolverTableName.empty())
        return;
    m_extras.emplace(name, std::move(extras)); // the first table of a name wins
}

void CWfProcessObject::AddedInfoFromDocument(CDevicesForm& form)
{
    form.m_vecAddedInfoTables.clear();
    for (const _ov__Orvex_Content& content : m_pRoot->Content) {
        CTableProcAddedInfo table;
        const ResolverRead resolver = ReadResolver(content.Resolver);
        if (resolver.found) {
            TakeMetadata(CString(resolver.fileName), table);
            if (resolver.older && !resolver.fileName.empty())
                form.m_bNeedsSave = true;
            WfProcessResolverExtras kept;
            kept.TableName = resolver.tableName;
            kept.AutoUpdateKey = resolver.autoUpdateKey;
            kept.AutoTrackField = resolver.autoTrackField;
            m_addedInfoResolvers.emplace(resolver.fileName, kept); // the first table of a name wins
        }
        for (const _ov__Orvex_Content_Record& record : content.Record) {
            for (const _ov__Orvex_Content_Record_Key& key : record.Key)
                table.m_vecAssociationValues.push_back(ReadNamedValue(key.NickName, key.Value));
        }
        form.m_vecAddedInfoTables.push_back(table);
    }
}

void CWfProcessObject::VariablesFromDocument(CDevicesForm& form)
{
    form.m_vecVariables.clear();
    for (const _ov__ActivitiVariable* variable : m_pRoot->ActivitiVariable) {
        if (variable)
            form.m_vecVariables.push_back(ReadNamedValue(variable->Name, variable->Value));
    }
}

CString CWfProcessObject::GetTableCaption(const CString& name)
{
    return HostObjectName(*this, name);
}

bool CWfProcessObject::FetchTableFields(const CString& name, DevicesForm::CTable& table)
{
    std::string text;
    CString error;
    if (!FetchTableMetadata(*this, name, text, error))
        return false;
    return ParseTableMetadata(text, table, TaskTableParseOptions(false)).complete;
}
