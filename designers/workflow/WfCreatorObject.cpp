#include "designers/workflow/WfCreatorObject.h"

#include "WfCreatorH.h"
#include "designers/common/DocumentReading.h"
#include "designers/common/SoapText.h"
#include "designers/common/TableMetadataParse.h"
#include "designers/workflow/KeyRecords.h"
#include "designers/workflow/WfTaskTables.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "schema/SoapContext.h"

using namespace WfCreator;
using DevicesForm::CDevicesForm;
using DevicesForm::CTable;
using DevicesForm::CTableDetail;
using DevicesForm::JuelValue;
using DevicesForm::NamedValue;

namespace {

const wchar_t* const kDocumentVersion = L"1.0";

using Reading = TreeReading<_ov__Orvex>;
const wchar_t* const kMainKeysMissing = L"主表主键字段不能为空。";
const wchar_t* const kDetailKeysMissing = L"从表主键不能为空！";

std::wstring* NewString(struct soap* ctx, const CString& text)
{
    std::wstring* string = soap_new_std__wstring(ctx, -1);
    *string = text.str();
    return string;
}

// The metadata reference of a loaded business table, as the resolver
// alternatives that name one hold it; null for any other.
struct ResolverReference {
    const std::wstring* tableName = nullptr;
    bool autoUpdateKey = false;
    bool autoTrackField = false;
    const std::wstring* fileName = nullptr;
    bool older = false; // written as the older form, saved in the current one
};

bool ReferenceOf(const ov__ResolverType* resolver, ResolverReference& reference)
{
    if (!resolver)
        return false;
    if (resolver->__union_ResolverType == SOAP_UNION_WfCreator__ov__union_ResolverType_KnVolumeDataXmlResolver &&
        resolver->union_ResolverType.KnVolumeDataXmlResolver) {
        const ov__KnVolumeDataXmlResolverType& r = *resolver->union_ResolverType.KnVolumeDataXmlResolver;
        reference = {r.TableName, r.AutoUpdateKey, r.AutoTrackField, &r.FileName, false};
        return true;
    }
    if (resolver->__union_ResolverType == SOAP_UNION_WfCreator__ov__union_ResolverType_KnDataXmlResolver &&
        resolver->union_ResolverType.KnDataXmlResolver) {
        const ov__KnDataXmlResolverType& r = *resolver->union_ResolverType.KnDataXmlResolver;
        reference = {r.TableName, r.AutoUpdateKey, r.AutoTrackField, &r.FileName, true};
        return true;
    }
    if (resolver->__union_ResolverType == SOAP_UNION_WfCreator__ov__union_ResolverType_DataXmlResolver &&
        resolver->union_ResolverType.DataXmlResolver) {
        const _ov__DataXmlResolver& r = *resolver->union_ResolverType.DataXmlResolver;
        reference = {r.TableName, r.AutoUpdateKey, r.AutoTrackField, &r.DataXml, true};
        return true;
    }
    return false;
}

} // namespace

CString ConnectionContext(const CString& ownerPrefix, const CString& connectionName)
{
    return ownerPrefix + kNamePrefixSeparator + connectionName;
}

bool ContextNamesConnection(const CString& context, const CString& ownerPrefix, const CString& connectionName)
{
    if (context.IsEmpty())
        return false;
    if (context == connectionName || context == ConnectionContext(ownerPrefix, connectionName))
        return true;
    const int marker = context.Find(L"___bdc");
    return marker >= 0 && context.Mid(marker + 3) == connectionName;
}

CWfCreatorObject::CWfCreatorObject() = default;

CWfCreatorObject::~CWfCreatorObject() = default;

CString CWfCreatorObject::GetObjectCaption(const CString& id) const
{
    CString caption;
    const auto getName = DevicesForm::HostProcAs<GetObjectNameProc>(m_pfnGetObjectName);
    if (getName)
        getName(m_pHostContext, id, caption); // only the text counts
    return caption;
}

// ---------------------------------------------------------------------------
// Save

std::string CWfCreatorObject::Save()
{
    const CDevicesForm& form = *GetDevicesForm();
    const CTable& main = form.m_MainTable;
    // The save writes into a reading of its own of the document as read,
    // the one of the last save freed: what was read plus the net change of
    // the run so far, whatever earlier saves wrote.
    Reading* reading =
        m_readings.HoldSaveReading(Reading::ForSave(SaveBase(), soap_new__ov__Orvex, soap_read__ov__Orvex,
                                                    [](_ov__Orvex& root) { root.version = kDocumentVersion; }));
    m_soap = reading->Context();
    m_pRoot = reading->GetRoot();
    // The creator read is updated in place; a new document gets one.
    if (!m_pRoot->Creator)
        m_pRoot->Creator = soap_new__ov__Creator(m_soap);
    _ov__Creator* creator = m_pRoot->Creator;

    creator->RegName = m_strRegName.str();
    creator->FillMode = static_cast<ov__ov_USCOREFillMode>(main.m_nFillMode);
    if (m_bContextStated || !main.m_strContext.IsEmpty())
        creator->Context = NewString(m_soap, main.m_strContext);
    else
        creator->Context = nullptr;
    // The item read keeps what the model does not hold (its empty-value
    // macro, its own type).
    const JuelValue& name = main.m_WorkflowName;
    if (creator->WorkflowName || !name.Text.IsEmpty()) {
        ov__JuelConfigItem* item = creator->WorkflowName ? creator->WorkflowName : soap_new_ov__JuelConfigItem(m_soap);
        item->NeedParse = name.NeedParse;
        item->SQLInject = name.SQLInject;
        item->__item = name.Text.str();
        creator->WorkflowName = item;
    }

    // This reading's business tables and variables, at the places of those
    // read.
    m_saveContents = creator->Content;
    const std::vector<_ov__ActivitiVariable*> saveVariables = creator->ActivitiVariable;
    creator->Content.clear();
    // Each table updates the business table it was read from; one the user
    // added again updates the one read on its document.
    std::vector<const CTable*> tables{&main};
    for (const CTableDetail& detail : form.m_vecDetailTables)
        tables.push_back(&detail);
    std::vector<CString> readNames;
    for (const _ov__Creator_Content& content : m_readContents) {
        ResolverReference reference;
        const bool named = !content.IsMain && ReferenceOf(content.Resolver, reference);
        readNames.push_back(named ? CString(*reference.fileName) : CString());
    }
    const std::vector<int> places = ReadTablePlaces(tables, readNames);
    // The main table goes back where it was read among the detail tables
    // (after those read before it); a new one comes first.
    size_t mainPlace = 0;
    for (size_t detail = 1; detail < places.size(); ++detail) {
        if (places.front() >= 0 && places[detail] >= 0 && places[detail] < places.front())
            ++mainPlace;
    }
    for (size_t place = 0; place <= form.m_vecDetailTables.size(); ++place) {
        if (place == mainPlace)
            SaveContent(main, true, places.front());
        if (place < form.m_vecDetailTables.size())
            SaveContent(form.m_vecDetailTables[place], false, places[place + 1]);
    }

    creator->ActivitiVariable.clear();
    const std::vector<int> variablePlaces = ReadVariablePlaces(form.m_vecVariables, m_readVariables);
    for (size_t index = 0; index < form.m_vecVariables.size(); ++index) {
        const NamedValue& value = form.m_vecVariables[index];
        _ov__ActivitiVariable* const* read = EntryAt(saveVariables, variablePlaces[index]);
        _ov__ActivitiVariable* variable = read && *read ? *read : soap_new__ov__ActivitiVariable(m_soap);
        variable->Name = value.Name.str();
        if (variable->Value || !value.Value.IsEmpty()) {
            ov__JuelConfigItem* item = variable->Value ? variable->Value : soap_new_ov__JuelConfigItem(m_soap);
            item->NeedParse = value.NeedParse;
            item->SQLInject = value.SQLInject;
            item->__item = value.Value.str();
            variable->Value = item;
        }
        creator->ActivitiVariable.push_back(variable);
    }

    m_saveContents.clear();
    std::string text;
    const int written = loomer::schema::WriteToString(
        m_soap, text, [this](struct soap* ctx) { return soap_write__ov__Orvex(ctx, m_pRoot); });
    return FinishSave(written == SOAP_OK, text, loomer::schema::ErrorText(m_soap));
}

void CWfCreatorObject::SaveContent(const CTable& table, bool isMain, int readPlace)
{
    const _ov__Creator_Content* read = EntryAt(m_saveContents, readPlace);
    _ov__Creator_Content content;
    if (read)
        content = *read;
    content.IsMain = isMain;
    content.Resolver = SaveDocumentResolver(m_soap, read ? read->Resolver : nullptr, table.m_Meta.m_strName,
                                            m_strKnVolumeName, &table.m_bAutoUpdateKey, &table.m_bAutoTrackField,
                                            soap_new_ov__ResolverType, soap_new_ov__KnVolumeDataXmlResolverType);
    SaveChangedTableName(read, content, table);
    content.Record = SaveRecords(read, table);
    m_pRoot->Creator->Content.push_back(content);
}

void CWfCreatorObject::SaveChangedTableName(const _ov__Creator_Content* read, _ov__Creator_Content& content,
                                            const CTable& table)
{
    // A table the user based on another document names that document's
    // database table, not the one the old document named.
    ResolverReference reference;
    if (!read || !ReferenceOf(read->Resolver, reference) || table.m_Meta.m_strName == CString(*reference.fileName))
        return;
    if (!content.Resolver ||
        content.Resolver->__union_ResolverType != SOAP_UNION_WfCreator__ov__union_ResolverType_KnVolumeDataXmlResolver)
        return;
    ov__KnVolumeDataXmlResolverType* resolver = content.Resolver->union_ResolverType.KnVolumeDataXmlResolver;
    resolver->TableName = table.m_strDbTableName.IsEmpty() ? nullptr : NewString(m_soap, table.m_strDbTableName);
}

std::vector<_ov__Creator_Content_Record> CWfCreatorObject::SaveRecords(const _ov__Creator_Content* read,
                                                                       const CTable& table)
{
    const std::vector<_ov__Creator_Content_Record> none;
    const std::vector<_ov__Creator_Content_Record>& readRecords = read ? read->Record : none;
    const DevicesForm::KeyFieldList& keys = table.m_vecKeyFields;
    std::vector<int> reads;
    for (const DevicesForm::KeyField& key : keys)
        reads.push_back(key.Read);
    const auto layout = LayOutKeyRecords(read ? &readRecords : nullptr, reads, [&](size_t entry, size_t index) {
        const _ov__Creator_Content_Record_Key* stored = ReadKeyAt(readRecords, static_cast<int>(index));
        return CString(stored->NickName) == keys[entry].NickName && CString(stored->ParamName) == keys[entry].ParamName;
    });
    std::vector<_ov__Creator_Content_Record> records;
    for (const RecordLayout& place : layout) {
        _ov__Creator_Content_Record record = ReadOrNew(m_soap, EntryAt(readRecords, place.read));
        record.Key.clear();
        for (const KeyPlace& keyPlace : place.keys) {
            _ov__Creator_Content_Record_Key key = ReadOrNew(m_soap, ReadKeyAt(readRecords, keyPlace.read));
            key.NickName = keys[keyPlace.entry].NickName.str();
            key.ParamName = keys[keyPlace.entry].ParamName.str();
            record.Key.push_back(key);
        }
        records.push_back(record);
    }
    return records;
}

bool CWfCreatorObject::Validate(CString& message)
{
    const CDevicesForm& form = *GetDevicesForm();
    if (form.m_MainTable.m_vecKeyFields.empty()) {
        message = kMainKeysMissing;
        return false;
    }
    for (const CTableDetail& detail : form.m_vecDetailTables) {
        if (detail.m_vecKeyFields.empty()) {
            message = kDetailKeysMissing;
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Load

bool CWfCreatorObject::Load()
{
    return LoadReading<Reading>(Reading::Reader(soap_new__ov__Orvex, soap_read__ov__Orvex,
                                                [](const _ov__Orvex& root) { return root.Creator != nullptr; }),
                                [this](const Reading& reading) {
                                    // A fresh model, which the document fills.
                                    ResetDevicesForm();
                                    ReadCreator(*reading.GetRoot()->Creator, *GetDevicesForm());
                                });
}

void CWfCreatorObject::ReadCreator(const _ov__Creator& creator, CDevicesForm& form)
{
    m_readContents = creator.Content;
    m_readVariables = creator.ActivitiVariable;

    CTable& main = form.m_MainTable;
    main.m_nFillMode = static_cast<int>(creator.FillMode);
    m_bContextStated = creator.Context != nullptr;
    if (creator.Context)
        main.m_strContext = *creator.Context;
    if (const ov__JuelConfigItem* name = creator.WorkflowName) {
        main.m_WorkflowName.Text = name->__item;
        main.m_WorkflowName.NeedParse = name->NeedParse;
        main.m_WorkflowName.SQLInject = name->SQLInject;
    }

    // Many business tables may name one metadata document: the host is asked
    // for its caption and text, and the text is read, once per document. The
    // detail tables, each built in place, get their fields when shown.
    m_readDocuments.clear();
    int place = 0;
    bool mainRead = false;
    form.m_vecDetailTables.reserve(creator.Content.size());
    for (const _ov__Creator_Content& content : creator.Content) {
        if (content.IsMain && mainRead) {
            // The designer holds one main table: a creator with two opens in
            // the code view rather than merging them.
            m_bUnsupportedNodes = true;
            ++place;
            continue;
        }
        mainRead = mainRead || content.IsMain;
        CTable& table = content.IsMain ? main : form.m_vecDetailTables.emplace_back();
        table.m_nRead = place++;
        ReadResolverFlags(content.Resolver, table);
        ResolverReference reference;
        if (ReferenceOf(content.Resolver, reference)) {
            table.m_Meta.m_strName = *reference.fileName;
            auto [entry, first] = m_readDocuments.try_emplace(*reference.fileName);
            if (first)
                ReadMetadata(entry->second, table.m_Meta.m_strName);
            table.m_Meta.m_strCaption = entry->second.caption;
            if (content.IsMain)
                entry->second.ApplyFieldsTo(table);
            if (reference.older)
                form.m_bNeedsSave = true;
        } else if (content.IsMain) {
            // A detail table's resolver of another kind stays as read; the
            // main table cannot be shown without its metadata.
            m_bUnsupportedNodes = true;
        } else {
            table.m_Meta.m_strCaption =
                KeptResolverCaption(content.Resolver, [this](const CString& id) { return GetObjectCaption(id); });
        }
        for (const _ov__Creator_Content_Record& record : content.Record) {
            for (const _ov__Creator_Content_Record_Key& key : record.Key) {
                table.m_vecKeyFields.emplace_back(CString(key.NickName), CString(key.ParamName));
                table.m_vecKeyFields.back().Read = static_cast<int>(table.m_vecKeyFields.size()) - 1;
            }
        }
    }

    place = 0;
    for (const _ov__ActivitiVariable* variable : creator.ActivitiVariable) {
        const int read = place++;
        if (!variable || !variable->Value)
            continue;
        const ov__JuelConfigItem& value = *variable->Value;
        form.m_vecVariables.emplace_back(CString(variable->Name), value.NeedParse, value.SQLInject,
                                         CString(value.__item));
        form.m_vecVariables.back().Read = read;
    }
}

void CWfCreatorObject::ReadDocument::ApplyFieldsTo(CTable& table) const
{
    if (!read)
        return; // the table keeps its name and caption, without fields
    table.m_strDbTableName = parsed.m_strDbTableName;
    table.m_Meta.m_vecFields = parsed.m_Meta.m_vecFields;
    table.m_Meta.m_DisplayNames = parsed.m_Meta.m_DisplayNames;
}

DevicesForm::KeyField CWfCreatorObject::NamedMainKey(const CTable& table, const DevicesForm::KeyField& key,
                                                     const CString& nick) const
{
    if (key.NickName == nick)
        return key;
    // The key stays the key it was, under its new name.
    DevicesForm::KeyField named = key;
    named.NickName = nick;
    named.ParamName = nick;
    const _ov__Creator_Content* read = EntryAt(m_readContents, table.m_nRead);
    if (!read)
        return named;
    if (const _ov__Creator_Content_Record_Key* stored = ReadKeyAt(read->Record, key.Read)) {
        if (CString(stored->NickName) == nick)
            named.ParamName = stored->ParamName;
        return named;
    }
    // A key added naming a field a key was read with takes that key's
    // parameter: removed and added back, it is the key as read.
    for (const _ov__Creator_Content_Record& record : read->Record) {
        for (const _ov__Creator_Content_Record_Key& stored : record.Key) {
            if (CString(stored.NickName) == nick) {
                named.ParamName = stored.ParamName;
                named.Read = -1;
                return named;
            }
        }
    }
    return named;
}

DevicesForm::KeyField CWfCreatorObject::KeyAsRead(const CTable& table, const DevicesForm::KeyField& key) const
{
    const _ov__Creator_Content* read = EntryAt(m_readContents, table.m_nRead);
    const _ov__Creator_Content_Record_Key* stored = read ? ReadKeyAt(read->Record, key.Read) : nullptr;
    if (!stored)
        return DevicesForm::KeyField();
    return DevicesForm::KeyField(CString(stored->NickName), CString(stored->ParamName));
}

bool CWfCreatorObject::HoldsResolverFlags(const CTable& table) const
{
    const _ov__Creator_Content* read = EntryAt(m_readContents, table.m_nRead);
    return !read || VisitResolverFlags(read->Resolver, [](const auto&) {});
}

void CWfCreatorObject::FillReadMetadata(CTable& table) const
{
    // A table the user added (not read) or whose fields are in place keeps
    // them; the user cannot choose another document for a table read.
    if (table.m_nRead < 0 || !table.m_Meta.m_vecFields.empty())
        return;
    const auto document = m_readDocuments.find(table.m_Meta.m_strName.str());
    if (document != m_readDocuments.end())
        document->second.ApplyFieldsTo(table);
}

void CWfCreatorObject::ReadMetadata(ReadDocument& document, const CString& id)
{
    document.caption = GetObjectCaption(id);
    std::string text;
    CString error;
    if (FetchTableMetadata(*this, id, text, error))
        document.read = ParseTableMetadata(text, document.parsed, MetadataParseOptions()).read;
}
