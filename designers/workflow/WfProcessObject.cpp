#include "designers/workflow/WfProcessObject.h"

#include "WfProcessH.h"
#include "designers/common/DocumentReading.h"
#include "designers/common/ExpressionItems.h"
#include "designers/workflow/KeyRecords.h"
#include "designers/workflow/WfTaskTables.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

using namespace WfProcess;
using DevicesForm::CDevicesForm;
using DevicesForm::CTableProcAddedInfo;
using DevicesForm::CTableProcess;
using DevicesForm::NamedValue;

namespace {

static_assert(WfChoice::kSingleSchemaMetaData == SOAP_UNION_WfProcess__ov__union_Orvex_Table_SingleSchemaMetaData,
              "the shared table helpers put the current metadata form by this code");

using Reading = TreeReading<_ov__Orvex>;

constexpr int kLayoutNone = 2;
constexpr int kEditUpdate = 1;

template <class Value> Value* NewValue(struct soap* ctx, Value* (*create)(struct soap*, int), Value value)
{
    Value* stored = create(ctx, -1);
    *stored = value;
    return stored;
}

// The expression item of a value: the one read, updated in place (it keeps
// what the form does not hold, and its own type), or a new one.
ov__JuelConfigItem* SaveValueItem(struct soap* ctx, ov__JuelConfigItem* read, const NamedValue& value)
{
    ov__JuelConfigItem* item = read ? read : soap_new_ov__JuelConfigItem(ctx);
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

// A table's resolver as read: the document it names; `older` for the forms
// the next save writes in the current one.
struct ResolverRead {
    bool found = false;
    bool older = false;
    std::wstring fileName;
};

template <class Resolver> ResolverRead ResolverOf(const Resolver&, const std::wstring& fileName, bool older)
{
    ResolverRead read;
    read.found = true;
    read.older = older;
    read.fileName = fileName;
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
            return read;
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

// The document a business table's resolver names: a resolver read naming
// none (the metadata element named the table's document) goes on naming
// none while the table keeps that document.
CString ResolverDocument(const _ov__Orvex_Table* read, const CTableProcess& table)
{
    if (!read)
        return table.m_Meta.m_strName;
    const ResolverRead resolver = ReadResolver(read->TableResolver);
    if (resolver.found && resolver.fileName.empty() && table.m_Meta.m_strName == CString(ReadMetadata(*read).fileName))
        return CString();
    return table.m_Meta.m_strName;
}

// Where each default value of the table was read (ReadPlacesByName, by
// field): one the user added again takes the unused one read for its field.
std::vector<int> ReadDefaultValuePlaces(const CTableProcess& table,
                                        const std::vector<_ov__Orvex_Table_DefaultValue>* read)
{
    std::vector<int> reads;
    std::vector<CString> names;
    for (const NamedValue& value : table.m_vecDefaultValues) {
        reads.push_back(value.Read);
        names.push_back(value.Name);
    }
    std::vector<CString> readNames;
    if (read) {
        for (const _ov__Orvex_Table_DefaultValue& value : *read)
            readNames.push_back(CString(value.NickName));
    }
    return ReadPlacesByName(reads, names, readNames);
}

} // namespace

CWfProcessObject::CWfProcessObject() = default;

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
    // A reading of its own of the document as read, the last save's freed.
    Reading* reading = m_readings.HoldSaveReading(Reading::ForSave(
        SaveBase(), soap_new__ov__Orvex, soap_read__ov__Orvex, [](_ov__Orvex& root) { root.version = L"1.0"; }));
    m_soap = reading->Context();
    m_pRoot = reading->GetRoot();
    // A document stored without a fill mode fills every table.
    if (m_bFillModeStated || form.m_MainTable.m_nFillMode != ov__Orvex_FillMode__All)
        m_pRoot->FillMode = NewValue(m_soap, soap_new_ov__Orvex_FillMode,
                                     static_cast<ov__Orvex_FillMode>(form.m_MainTable.m_nFillMode));
    else
        m_pRoot->FillMode = nullptr;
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
    // The tables of this save's reading, at the places of those read.
    const std::vector<_ov__Orvex_Table> saveTables = m_pRoot->Table;
    m_pRoot->Table.clear();
    // Each table updates the one it was read from; one the user added again
    // updates the one read on its document.
    const std::vector<int> places = ReadTablePlaces(form.m_vecProcessTables, m_readTableNames);
    for (size_t index = 0; index < form.m_vecProcessTables.size(); ++index) {
        const CTableProcess& table = form.m_vecProcessTables[index];
        const _ov__Orvex_Table* read = EntryAt(saveTables, places[index]);
        _ov__Orvex_Table element = ReadOrNew(ctx, read);
        element.ListStyle = static_cast<ov__Orvex_Table_ListStyle>(table.m_nProcessLayout);
        element.Action = static_cast<ov__ov_USCOREUpdateStatus>(table.m_nEditMode);
        // How the task updates and fixes the table follows its layout and
        // edit mode: what was read stays while neither changed.
        if (!read || read->ListStyle != element.ListStyle || read->Action != element.Action) {
            element.UpdateMode = nullptr;
            if (table.m_nEditMode == kEditUpdate) {
                element.UpdateMode =
                    NewValue(ctx, soap_new_ov__Orvex_Table_UpdateMode,
                             table.m_nProcessLayout == kLayoutNone ? ov__Orvex_Table_UpdateMode__OneRow
                                                                   : ov__Orvex_Table_UpdateMode__Merge);
            }
            element.IsFix = table.m_nProcessLayout != kLayoutNone ? NewValue(ctx, soap_new_bool, true) : nullptr;
        }
        element.TableResolver =
            SaveDocumentResolver(ctx, read ? read->TableResolver : nullptr, ResolverDocument(read, table),
                                 m_strKnVolumeName, &table.m_bAutoUpdateKey, &table.m_bAutoTrackField,
                                 soap_new_ov__ResolverType, soap_new_ov__KnVolumeDataXmlResolverType);
        SaveTableMetadata(element, table, read == nullptr);
        // Each default value updates the one it was read from; one the user
        // added again takes the unused one read for its field.
        element.DefaultValue.clear();
        const std::vector<int> valuePlaces = ReadDefaultValuePlaces(table, read ? &read->DefaultValue : nullptr);
        for (size_t valueIndex = 0; valueIndex < table.m_vecDefaultValues.size(); ++valueIndex) {
            const NamedValue& value = table.m_vecDefaultValues[valueIndex];
            _ov__Orvex_Table_DefaultValue item =
                ReadOrNew(ctx, read ? EntryAt(read->DefaultValue, valuePlaces[valueIndex]) : nullptr);
            item.NickName = value.Name.str();
            item.NeedParse = value.NeedParse;
            item.SQLInject = value.SQLInject;
            item.__item = value.Value.str();
            element.DefaultValue.push_back(item);
        }
        m_pRoot->Table.push_back(element);
    }
}

void CWfProcessObject::SaveTableMetadata(_ov__Orvex_Table& element, const CTableProcess& table, bool added)
{
    struct soap* ctx = m_soap;
    // Metadata of a kind the designer does not edit goes back as read.
    _ov__SingleSchemaMetaData* meta = SaveTableMetadataElement(
        ctx, element, added, m_strKnVolumeName, table.m_Meta.m_strName, soap_new__ov__SingleSchemaMetaData,
        soap_new_ov__TableSchemeExType, soap_new__ov__KnVolumeLoomerDataXml);
    if (!meta)
        return;
    // A table stored without the flag commits its details.
    if (added || meta->CommitDetail || !table.m_bCommitDetail)
        meta->CommitDetail = NewValue(ctx, soap_new_bool, table.m_bCommitDetail);
    meta->Except = SaveExcludedFields(ctx, meta->Except, table, soap_new__ov__Except, soap_new_ov__BaseFieldType);
}

void CWfProcessObject::AddedInfoToDocument(const CDevicesForm& form)
{
    struct soap* ctx = m_soap;
    // The tables of this save's reading, at the places of those read.
    const std::vector<_ov__Orvex_Content> saveContents = m_pRoot->Content;
    m_pRoot->Content.clear();
    std::vector<CString> readNames;
    for (const _ov__Orvex_Content& content : m_readContents) {
        const ResolverRead resolver = ReadResolver(content.Resolver);
        readNames.push_back(resolver.found ? CString(resolver.fileName) : CString());
    }
    const std::vector<int> places = ReadTablePlaces(form.m_vecAddedInfoTables, readNames);
    for (size_t index = 0; index < form.m_vecAddedInfoTables.size(); ++index) {
        const CTableProcAddedInfo& table = form.m_vecAddedInfoTables[index];
        const _ov__Orvex_Content* read = EntryAt(saveContents, places[index]);
        _ov__Orvex_Content content = ReadOrNew(ctx, read);
        // A new table's resolver generates no keys and tracks no fields; a
        // loaded one keeps what it said.
        const bool off = false;
        content.Resolver = SaveDocumentResolver(ctx, read ? read->Resolver : nullptr, table.m_Meta.m_strName,
                                                m_strKnVolumeName, read ? nullptr : &off, read ? nullptr : &off,
                                                soap_new_ov__ResolverType, soap_new_ov__KnVolumeDataXmlResolverType);
        content.Record = SaveRecords(read, table.m_vecAssociationValues);
        m_pRoot->Content.push_back(content);
    }
}

std::vector<_ov__Orvex_Content_Record> CWfProcessObject::SaveRecords(const _ov__Orvex_Content* read,
                                                                     const DevicesForm::NamedValueList& values)
{
    struct soap* ctx = m_soap;
    const std::vector<_ov__Orvex_Content_Record> none;
    const std::vector<_ov__Orvex_Content_Record>& readRecords = read ? read->Record : none;
    std::vector<int> reads;
    for (const NamedValue& value : values)
        reads.push_back(value.Read);
    const auto layout = LayOutKeyRecords(read ? &readRecords : nullptr, reads, [&](size_t entry, size_t index) {
        const _ov__Orvex_Content_Record_Key* stored = ReadKeyAt(readRecords, static_cast<int>(index));
        return ReadNamedValue(stored->NickName, stored->Value) == values[entry];
    });
    std::vector<_ov__Orvex_Content_Record> records;
    for (const RecordLayout& place : layout) {
        _ov__Orvex_Content_Record record = ReadOrNew(ctx, EntryAt(readRecords, place.read));
        record.Key.clear();
        for (const KeyPlace& keyPlace : place.keys) {
            const _ov__Orvex_Content_Record_Key* stored = ReadKeyAt(readRecords, keyPlace.read);
            _ov__Orvex_Content_Record_Key key = ReadOrNew(ctx, stored);
            const NamedValue& value = values[keyPlace.entry];
            key.NickName = value.Name.str();
            key.Value = SaveValueItem(ctx, stored ? stored->Value : nullptr, value);
            record.Key.push_back(key);
        }
        records.push_back(record);
    }
    return records;
}

void CWfProcessObject::VariablesToDocument(const CDevicesForm& form)
{
    struct soap* ctx = m_soap;
    // The variables of this save's reading, at the places of those read.
    const std::vector<_ov__ActivitiVariable*> saveVariables = m_pRoot->ActivitiVariable;
    m_pRoot->ActivitiVariable.clear();
    const std::vector<int> places = ReadVariablePlaces(form.m_vecVariables, m_readVariables);
    for (size_t index = 0; index < form.m_vecVariables.size(); ++index) {
        const NamedValue& value = form.m_vecVariables[index];
        _ov__ActivitiVariable* const* read = EntryAt(saveVariables, places[index]);
        _ov__ActivitiVariable* variable = read && *read ? *read : soap_new__ov__ActivitiVariable(ctx);
        variable->Name = value.Name.str();
        variable->Value = SaveValueItem(ctx, variable->Value, value);
        m_pRoot->ActivitiVariable.push_back(variable);
    }
}

bool CWfProcessObject::Load()
{
    const auto read =
        Reading::Reader(soap_new__ov__Orvex, soap_read__ov__Orvex, [](const _ov__Orvex&) { return true; });
    return LoadReading<Reading>(read, [this](const Reading& reading) {
        const _ov__Orvex& root = *reading.GetRoot();
        CDevicesForm& form = *GetDevicesForm();
        // Reset in place: the open dialog and its pages keep pointing at
        // this form.
        form = CDevicesForm();
        m_bFillModeStated = root.FillMode != nullptr;
        if (root.FillMode)
            form.m_MainTable.m_nFillMode = *root.FillMode;
        m_readTables = root.Table;
        m_readContents = root.Content;
        m_readVariables = root.ActivitiVariable;
        BusinessTablesFromDocument(form);
        AddedInfoFromDocument(form);
        VariablesFromDocument(form);
    });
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
    m_readTableNames.clear();
    for (const _ov__Orvex_Table& element : m_readTables) {
        CTableProcess table;
        table.m_nRead = static_cast<int>(form.m_vecProcessTables.size());
        table.m_nProcessLayout = element.ListStyle;
        table.m_nEditMode = element.Action;
        // The resolver names the document whose fields the designer shows;
        // the metadata element only when the resolver names none.
        const ResolverRead resolver = ReadResolver(element.TableResolver);
        ReadResolverFlags(element.TableResolver, table);
        if (resolver.found && !resolver.fileName.empty())
            TakeMetadata(CString(resolver.fileName), table);
        const MetadataRead meta = ReadMetadata(element);
        if (table.m_Meta.m_strName.IsEmpty() && !meta.fileName.empty())
            TakeMetadata(CString(meta.fileName), table);
        // Older forms are written in the current one by the next save.
        if ((resolver.older && !resolver.fileName.empty()) || (meta.older && !meta.fileName.empty()))
            form.m_bNeedsSave = true;
        if (meta.element) {
            if (meta.commitDetail)
                table.m_bCommitDetail = *meta.commitDetail;
            ReadExcludedFields(meta.element->Except, table);
        } else if (element.__union_Orvex_Table == WfChoice::kMetadataKeptAsRead) {
            // Kept as read: the flag it states is shown.
            ReadKeptElementFlag(element.union_Orvex_Table.__any, "CommitDetail", table.m_bCommitDetail);
        }
        // A table whose resolver and metadata name no document the designer
        // reads is listed by what holds them.
        if (table.m_Meta.m_strName.IsEmpty()) {
            table.m_Meta.m_strCaption =
                element.TableResolver && !resolver.found
                    ? KeptResolverCaption(element.TableResolver,
                                          [this](const CString& id) { return GetTableCaption(id); })
                    : KeptMetadataCaption(element);
        }
        int place = 0;
        for (const _ov__Orvex_Table_DefaultValue& value : element.DefaultValue) {
            table.m_vecDefaultValues.emplace_back(CString(value.NickName), value.NeedParse, value.SQLInject,
                                                  CString(value.__item));
            table.m_vecDefaultValues.back().Read = place++;
            table.m_vecDefaultValues.back().ReadName = CString(value.NickName);
        }
        // A table added again on this document takes this one's element,
        // where a save writes both its resolver and its metadata.
        const bool writable = HoldsWritableMetadata(element) && (!element.TableResolver || resolver.found);
        m_readTableNames.push_back(writable ? table.m_Meta.m_strName : CString());
        form.m_vecProcessTables.push_back(table);
    }
}

void CWfProcessObject::AddedInfoFromDocument(CDevicesForm& form)
{
    form.m_vecAddedInfoTables.clear();
    for (const _ov__Orvex_Content& content : m_readContents) {
        CTableProcAddedInfo table;
        table.m_nRead = static_cast<int>(form.m_vecAddedInfoTables.size());
        const ResolverRead resolver = ReadResolver(content.Resolver);
        if (resolver.found) {
            TakeMetadata(CString(resolver.fileName), table);
            if (resolver.older && !resolver.fileName.empty())
                form.m_bNeedsSave = true;
        } else {
            table.m_Meta.m_strCaption =
                KeptResolverCaption(content.Resolver, [this](const CString& id) { return GetTableCaption(id); });
        }
        int place = 0;
        for (const _ov__Orvex_Content_Record& record : content.Record) {
            for (const _ov__Orvex_Content_Record_Key& key : record.Key) {
                table.m_vecAssociationValues.push_back(ReadNamedValue(key.NickName, key.Value));
                table.m_vecAssociationValues.back().Read = place++;
                table.m_vecAssociationValues.back().ReadName = table.m_vecAssociationValues.back().Name;
            }
        }
        form.m_vecAddedInfoTables.push_back(table);
    }
}

void CWfProcessObject::VariablesFromDocument(CDevicesForm& form)
{
    form.m_vecVariables.clear();
    int place = 0;
    for (const _ov__ActivitiVariable* variable : m_readVariables) {
        if (variable) {
            form.m_vecVariables.push_back(ReadNamedValue(variable->Name, variable->Value));
            form.m_vecVariables.back().Read = place;
        }
        ++place;
    }
}

bool CWfProcessObject::HoldsResolverFlags(const CTableProcess& table) const
{
    const _ov__Orvex_Table* read = EntryAt(m_readTables, table.m_nRead);
    return !read || VisitResolverFlags(read->TableResolver, [](const auto&) {});
}

bool CWfProcessObject::WritesMetadata(const CTableProcess& table) const
{
    const _ov__Orvex_Table* read = EntryAt(m_readTables, table.m_nRead);
    return !read || HoldsWritableMetadata(*read);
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
