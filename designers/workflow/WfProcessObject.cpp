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
                              bool autoTrackField)
{
    auto* resolver = soap_new_ov__KnVolumeDataXmlResolverType(ctx);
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
        element.TableResolver = NewResolver(ctx, m_strKnVolumeName, table.m_Meta.m_strName, table.m_bAutoUpdateKey,
                                            table.m_bAutoTrackField);

        auto* meta = soap_new__ov__SingleSchemaMetaData(ctx);
        element.__union_Orvex_Table = SOAP_UNION_WfProcess__ov__union_Orvex_Table_SingleSchemaMetaData;
        element.union_Orvex_Table.SingleSchemaMetaData = meta;
        meta->CommitDetail = NewValue(ctx, soap_new_bool, table.m_bCommitDetail);
        auto* file = soap_new__ov__KnVolumeLoomerDataXml(ctx);
        file->FileName = table.m_Meta.m_strName.str();
        file->KnVolumeName = m_strKnVolumeName.str();
        meta->Scheme = soap_new_ov__TableSchemeExType(ctx);
        meta->Scheme->__union_TableSchemeExType =
            SOAP_UNION_WfProcess__ov__union_TableSchemeExType_KnVolumeLoomerDataXml;
        meta->Scheme->union_TableSchemeExType.KnVolumeLoomerDataXml = file;
        meta->Except = NewExcludedFields(ctx, table, soap_new__ov__Except, soap_new_ov__BaseFieldType);

        const auto kept = m_extras.find(table.m_Meta.m_strName.str());
        if (kept != m_extras.end()) {
            const WfProcessTableExtras& extras = kept->second;
            if (!extras.TableName.empty())
                meta->TableName = NewValue(ctx, soap_new_std__wstring, extras.TableName);
            if (!extras.SearchCtrlMethod.empty())
                meta->SearchCtrlMethod = NewValue(ctx, soap_new_std__wstring, extras.SearchCtrlMethod);
            if (extras.JsonDataType == 0 || extras.JsonDataType == 1)
                meta->JsonDataType =
                    NewValue(ctx, soap_new_ov__JsonObjectType, static_cast<ov__JsonObjectType>(extras.JsonDataType));
            if (!extras.TableDesc.empty()) {
                meta->TableDesc = soap_new_ov__MultiLanguageType(ctx);
                meta->TableDesc->__union_MultiLanguageType = SOAP_UNION_WfProcess__ov__union_MultiLanguageType_Content;
                meta->TableDesc->union_MultiLanguageType.Content = soap_wstrdup(ctx, extras.TableDesc.c_str());
            }
            meta->DisableAutoDetailLink = NewValue(ctx, soap_new_bool, extras.DisableAutoDetailLink);
            // A column count outside 1 to 4 (none was read) would write a
            // document the reader refuses.
            if (extras.ColumnCount >= 1 && extras.ColumnCount <= 4)
                meta->ColumnCount = NewValue(ctx, soap_new_unsignedInt, extras.ColumnCount);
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

void CWfProcessObject::AddedInfoToDocument(const CDevicesForm& form)
{
    struct soap* ctx = m_soap;
    m_pRoot->Content.clear();
    for (const CTableProcAddedInfo& table : form.m_vecAddedInfoTables) {
        _ov__Orvex_Content content;
        content.soap_default(ctx);
        content.Resolver = NewResolver(ctx, m_strKnVolumeName, table.m_Meta.m_strName, false, false);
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
        const ov__ResolverType* resolver = element.TableResolver;
        const int resolverKind = resolver ? resolver->__union_ResolverType : 0;
        if (resolverKind == SOAP_UNION_WfProcess__ov__union_ResolverType_KnVolumeDataXmlResolver &&
            resolver->union_ResolverType.KnVolumeDataXmlResolver) {
            const auto& volume = *resolver->union_ResolverType.KnVolumeDataXmlResolver;
            table.m_bAutoUpdateKey = volume.AutoUpdateKey;
            table.m_bAutoTrackField = volume.AutoTrackField;
            if (!volume.FileName.empty())
                TakeMetadata(CString(volume.FileName), table);
        } else if (resolverKind == SOAP_UNION_WfProcess__ov__union_ResolverType_KnDataXmlResolver &&
                   resolver->union_ResolverType.KnDataXmlResolver) {
            const auto& old = *resolver->union_ResolverType.KnDataXmlResolver;
            table.m_bAutoUpdateKey = old.AutoUpdateKey;
            table.m_bAutoTrackField = old.AutoTrackField;
            if (!old.FileName.empty()) {
                TakeMetadata(CString(old.FileName), table);
                // The older resolver is written in the current form.
                form.m_bNeedsSave = true;
            }
        }

        if (element.__union_Orvex_Table == SOAP_UNION_WfProcess__ov__union_Orvex_Table_SingleSchemaMetaData &&
            element.union_Orvex_Table.SingleSchemaMetaData) {
            const _ov__SingleSchemaMetaData& schema = *element.union_Orvex_Table.SingleSchemaMetaData;
            const ov__TableSchemeExType* scheme = schema.Scheme;
            if (table.m_Meta.m_strName.IsEmpty() && scheme &&
                scheme->__union_TableSchemeExType ==
                    SOAP_UNION_WfProcess__ov__union_TableSchemeExType_KnVolumeLoomerDataXml &&
                scheme->union_TableSchemeExType.KnVolumeLoomerDataXml &&
                !scheme->union_TableSchemeExType.KnVolumeLoomerDataXml->FileName.empty())
                TakeMetadata(CString(scheme->union_TableSchemeExType.KnVolumeLoomerDataXml->FileName), table);
            if (schema.CommitDetail)
                table.m_bCommitDetail = *schema.CommitDetail;
            ReadExcludedFields(schema.Except, table);
            KeepExtras(table.m_Meta.m_strName.str(), schema, schema.DisableAutoDetailLink, schema.ColumnCount);
        } else if (element.__union_Orvex_Table == SOAP_UNION_WfProcess__ov__union_Orvex_Table_SingleKnXmlMetaData &&
                   element.union_Orvex_Table.SingleKnXmlMetaData) {
            const _ov__SingleKnXmlMetaData& old = *element.union_Orvex_Table.SingleKnXmlMetaData;
            if (!old.FileName.empty() && table.m_Meta.m_strName.IsEmpty())
                TakeMetadata(CString(old.FileName), table);
            if (old.CommitDetail)
                table.m_bCommitDetail = *old.CommitDetail;
            ReadExcludedFields(old.Except, table);
            form.m_bNeedsSave = true;
            KeepExtras(old.FileName, old, old.DisableAutoDetailLink, old.ColumnCount);
        }
        for (const _ov__Orvex_Table_DefaultValue& value : element.DefaultValue)
            table.m_vecDefaultValues.emplace_back(CString(value.NickName), value.NeedParse, value.SQLInject,
                                                  CString(value.__item));
        form.m_vecProcessTables.push_back(table);
    }
}

void CWfProcessObject::KeepExtras(const std::wstring& name, const ov__MetaOverrideType& element,
                                  const bool* disableAutoDetailLink, const unsigned* columnCount)
{
    const std::wstring description = GetMultiLanguageText(element.TableDesc).str();
    if (name.empty())
        return;
    if (!element.TableName && !element.SearchCtrlMethod && !element.JsonDataType && !element.TableDesc &&
        !disableAutoDetailLink && !columnCount)
        return;
    WfProcessTableExtras extras;
    if (element.TableName)
        extras.TableName = *element.TableName;
    if (element.SearchCtrlMethod)
        extras.SearchCtrlMethod = *element.SearchCtrlMethod;
    if (element.JsonDataType)
        extras.JsonDataType = *element.JsonDataType;
    extras.TableDesc = description;
    if (disableAutoDetailLink)
        extras.DisableAutoDetailLink = *disableAutoDetailLink;
    if (columnCount)
        extras.ColumnCount = *columnCount;
    m_extras.emplace(name, extras); // the first table of a name wins
}

void CWfProcessObject::AddedInfoFromDocument(CDevicesForm& form)
{
    form.m_vecAddedInfoTables.clear();
    for (const _ov__Orvex_Content& content : m_pRoot->Content) {
        CTableProcAddedInfo table;
        const ov__ResolverType* resolver = content.Resolver;
        if (resolver &&
            resolver->__union_ResolverType == SOAP_UNION_WfProcess__ov__union_ResolverType_KnVolumeDataXmlResolver &&
            resolver->union_ResolverType.KnVolumeDataXmlResolver)
            TakeMetadata(CString(resolver->union_ResolverType.KnVolumeDataXmlResolver->FileName), table);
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
