#pragma once
// The excluded fields of a workflow table as the content and edit-content
// documents hold them (an ov:Except of ov:DelField nick names), for either
// document's binding.

#include <utility>
#include <vector>

#include "designers/common/DerivedKinds.h"
#include "designers/common/OwnerReferences.h"
#include "designers/common/RowField.h"
#include "designers/common/TableMetadataParse.h"
#include "model/NamedValue.h"
#include "model/TableContent.h"
#include "schema/SoapContext.h"

namespace DevicesForm {
class CXsdObject;
}

// How the task designers read a fetched table-metadata document: every
// field with its key flag and lookup kind, and both name lists one entry per
// field, a field without a display text named by its nick name (so that
// such a table can be added at all and the value dialog offers its fields).
// `picked`: the user just chose the document, and a text that cannot be
// read leaves no fields.
MetadataParseOptions TaskTableParseOptions(bool picked);

// The display names of the excluded nick names, joined by ","; a name no
// field has gives an empty entry.
CString ExcludedDisplayText(const DevicesForm::CTableContent& table);

// The excluded nick names of `except` (none when absent) and their display
// text into the table.
template <class Except> void ReadExcludedFields(const Except* except, DevicesForm::CTableContent& table)
{
    table.m_vecExcept.clear();
    if (except) {
        for (const auto* field : except->DelField) {
            if (field)
                table.m_vecExcept.push_back(CString(field->NickName));
        }
    }
    table.m_vecExceptRead = table.m_vecExcept;
    table.m_strTableText = ExcludedDisplayText(table);
}

// The ov:Except a save writes for the table's excluded fields where `read`
// was read (null: none), updated name by name: each name takes a field
// element read with that name, as read (its kind and members kept), or a
// new one made by the binding's creators; null when the table excludes none.
template <class Except, class Field>
Except* SaveExcludedFields(struct soap* ctx, Except* read, const DevicesForm::CTableContent& table,
                           Except* (*newExcept)(struct soap*, int), Field* (*newField)(struct soap*, int))
{
    if (table.m_vecExcept.empty())
        return nullptr;
    std::vector<Field*> unused;
    if (read)
        unused = read->DelField;
    Except* except = newExcept(ctx, -1);
    if (read)
        *except = *read;
    except->DelField.clear();
    for (const CString& nick : table.m_vecExcept) {
        Field* kept = nullptr;
        for (Field*& field : unused) {
            if (field && CString(field->NickName) == nick) {
                kept = field;
                field = nullptr;
                break;
            }
        }
        Field* field = KeptKind(ctx, kept, true, newField);
        field->NickName = nick.str();
        except->DelField.push_back(field);
    }
    return except;
}

// The name of the element a text kept as read holds ("ov:Other" of
// "<ov:Other A=\"1\"/>"); empty for none.
CString KeptElementName(const char* xml);
// The text of attribute `name` on that element's start tag; false when it
// has none.
bool KeptElementAttribute(const char* xml, const char* name, CString& value);
// A boolean attribute of that element into `flag` (left as it is when the
// element has none or it is not a boolean).
void ReadKeptElementFlag(const char* xml, const char* name, bool& flag);

// Selector codes of the choices the workflow documents share; the same in
// every workflow namespace (declaration order in the schema headers).
namespace WfChoice {
constexpr int kSingleXmlMetaData = 1;
constexpr int kSingleKnXmlMetaData = 2;
constexpr int kSingleSchemaMetaData = 3;
constexpr int kMetadataKeptAsRead = 4;
constexpr int kSchemeLoomerDataXml = 1;
constexpr int kSchemeKnLoomerDataXml = 2;
constexpr int kSchemeKnVolumeLoomerDataXml = 3;
constexpr int kSchemeKeptAsRead = 4;
constexpr int kResolverRegistered = 1;
constexpr int kResolverTableName = 2;
constexpr int kResolverDataXml = 3;
constexpr int kResolverKnDataXml = 5;
constexpr int kResolverKnVolumeDataXml = 6;
constexpr int kResolverTreeDataXml = 8;
constexpr int kResolverKnTreeDataXml = 9;
constexpr int kResolverKnVolumeTreeDataXml = 10;
constexpr int kResolverScheme = 4;
constexpr int kResolverMetaData = 11;
constexpr int kResolverSqlTable = 12;
} // namespace WfChoice

// Calls `visit` with the alternative of `resolver` when it is of a kind that
// holds the AutoUpdateKey and AutoTrackField flags; false for a kind
// without them, or no resolver.
template <class Resolver, class Visit> bool VisitResolverFlags(Resolver* resolver, Visit visit)
{
    if (!resolver)
        return false;
    auto& choice = resolver->union_ResolverType;
    auto take = [&visit](auto* alternative) {
        if (!alternative)
            return false;
        visit(*alternative);
        return true;
    };
    switch (resolver->__union_ResolverType) {
    case WfChoice::kResolverTableName:
        return take(choice.TableNameResolver);
    case WfChoice::kResolverDataXml:
        return take(choice.DataXmlResolver);
    case WfChoice::kResolverKnDataXml:
        return take(choice.KnDataXmlResolver);
    case WfChoice::kResolverKnVolumeDataXml:
        return take(choice.KnVolumeDataXmlResolver);
    case WfChoice::kResolverTreeDataXml:
        return take(choice.TreeDataXmlResolver);
    case WfChoice::kResolverKnTreeDataXml:
        return take(choice.KnTreeDataXmlResolver);
    case WfChoice::kResolverKnVolumeTreeDataXml:
        return take(choice.KnVolumeTreeDataXmlResolver);
    default:
        return false;
    }
}

// What a list shows for a table whose resolver is of a kind kept as read
// (it names no metadata document the designer reads): the document a tree
// resolver names, by `caption` (the host's name of a document id; the id
// itself when that is empty), a registered or database table name as
// written, else the resolver's element name.
template <class Resolver, class Caption> CString KeptResolverCaption(const Resolver* resolver, Caption caption)
{
    if (!resolver)
        return CString();
    const auto& choice = resolver->union_ResolverType;
    auto document = [&caption](const std::wstring& id) {
        const CString name = caption(CString(id));
        return name.IsEmpty() ? CString(id) : name;
    };
    switch (resolver->__union_ResolverType) {
    case WfChoice::kResolverRegistered:
        return choice.RegResolver ? CString(choice.RegResolver) : CString();
    case WfChoice::kResolverTableName:
        return choice.TableNameResolver ? CString(choice.TableNameResolver->TableName) : CString();
    case WfChoice::kResolverTreeDataXml:
        return choice.TreeDataXmlResolver ? document(choice.TreeDataXmlResolver->DataXml) : CString();
    case WfChoice::kResolverKnTreeDataXml:
        return choice.KnTreeDataXmlResolver ? document(choice.KnTreeDataXmlResolver->FileName) : CString();
    case WfChoice::kResolverKnVolumeTreeDataXml:
        return choice.KnVolumeTreeDataXmlResolver ? document(choice.KnVolumeTreeDataXmlResolver->FileName) : CString();
    case WfChoice::kResolverScheme:
        return L"ov:SchemeResolver";
    case WfChoice::kResolverMetaData:
        return L"ov:MetaDataResolver";
    case WfChoice::kResolverSqlTable:
        return L"ov:SqlTableResolver";
    default:
        return L"ov:Resolver";
    }
}

// The two flags of a resolver of any kind that holds them into the table;
// false, the table untouched, for a kind without them.
template <class Resolver> bool ReadResolverFlags(const Resolver* resolver, DevicesForm::CTable& table)
{
    return VisitResolverFlags(resolver, [&table](const auto& flags) {
        table.m_bAutoUpdateKey = flags.AutoUpdateKey;
        table.m_bAutoTrackField = flags.AutoTrackField;
    });
}

// What a list shows for a table whose metadata names no document the
// designer reads: the element that holds its metadata (for a table scheme
// of a kind kept as read, that scheme's element), by its name as written.
template <class Element> CString KeptMetadataCaption(const Element& element)
{
    const auto& choice = element.union_Orvex_Table;
    switch (element.__union_Orvex_Table) {
    case WfChoice::kSingleSchemaMetaData: {
        const auto* scheme = choice.SingleSchemaMetaData ? choice.SingleSchemaMetaData->Scheme : nullptr;
        if (scheme && scheme->__union_TableSchemeExType == WfChoice::kSchemeKeptAsRead)
            return KeptElementName(scheme->union_TableSchemeExType.__any);
        return L"ov:SingleSchemaMetaData";
    }
    case WfChoice::kSingleKnXmlMetaData:
        return L"ov:SingleKnXmlMetaData";
    case WfChoice::kSingleXmlMetaData:
        return L"ov:SingleXmlMetaData";
    case WfChoice::kMetadataKeptAsRead:
        return KeptElementName(choice.__any);
    default:
        return CString();
    }
}

// Whether a business table read as `element` has its metadata in a form a
// save writes (the current one, or an older one it converts); one of
// another kind is kept as read, and nothing of it can be edited.
template <class Element> bool HoldsWritableMetadata(const Element& element)
{
    const auto& choice = element.union_Orvex_Table;
    switch (element.__union_Orvex_Table) {
    case WfChoice::kSingleSchemaMetaData:
        return choice.SingleSchemaMetaData != nullptr;
    case WfChoice::kSingleKnXmlMetaData:
        return choice.SingleKnXmlMetaData != nullptr;
    case WfChoice::kSingleXmlMetaData:
        return choice.SingleXmlMetaData != nullptr;
    default:
        return false;
    }
}

// A table scheme in the current form: an older file reference converted
// into one under `volume`, carrying its document and table name; the
// current form and any other kind as read.
template <class Scheme, class File>
Scheme* CurrentScheme(struct soap* ctx, Scheme* read, const CString& volume, Scheme* (*newScheme)(struct soap*, int),
                      File* (*newFile)(struct soap*, int))
{
    if (!read)
        return read;
    const auto& choice = read->union_TableSchemeExType;
    File* file = nullptr;
    auto carry = [&](const auto* older) {
        file = newFile(ctx, -1);
        file->FileName = older->FileName;
        file->TableName = older->TableName;
    };
    if (read->__union_TableSchemeExType == WfChoice::kSchemeKnLoomerDataXml && choice.KnLoomerDataXml)
        carry(choice.KnLoomerDataXml);
    else if (read->__union_TableSchemeExType == WfChoice::kSchemeLoomerDataXml && choice.LoomerDataXml)
        carry(choice.LoomerDataXml);
    else
        return read;
    file->KnVolumeName = volume.str();
    Scheme* scheme = newScheme(ctx, -1);
    scheme->__union_TableSchemeExType = WfChoice::kSchemeKnVolumeLoomerDataXml;
    scheme->union_TableSchemeExType.KnVolumeLoomerDataXml = file;
    return scheme;
}

// The metadata element of a business table read as `element`, in the current
// form (ov:SingleSchemaMetaData), as a copy a save may change, put in the
// element's place: the current form copied, an older one converted carrying
// every member the forms share (the document it names goes into a scheme
// under `volume`). Null, the element untouched, for a kind kept as read.
template <class Element, class Schema, class Scheme, class File>
Schema* CurrentMetadata(struct soap* ctx, Element& element, const CString& volume,
                        Schema* (*newSchema)(struct soap*, int), Scheme* (*newScheme)(struct soap*, int),
                        File* (*newFile)(struct soap*, int))
{
    const auto& choice = element.union_Orvex_Table;
    Schema* meta = nullptr;
    auto convert = [&](const auto* older, const std::wstring& fileName) {
        meta = newSchema(ctx, -1);
        loomer::schema::CarryRemarks(*older, *meta);
        meta->TableName = older->TableName;
        meta->SearchCtrlMethod = older->SearchCtrlMethod;
        meta->JsonDataType = older->JsonDataType;
        meta->TableDesc = older->TableDesc;
        meta->Add = older->Add;
        meta->Override = older->Override;
        meta->Except = older->Except;
        meta->DisableAutoDetailLink = older->DisableAutoDetailLink;
        meta->ColumnCount = older->ColumnCount;
        meta->CommitDetail = older->CommitDetail;
        File* file = newFile(ctx, -1);
        file->KnVolumeName = volume.str();
        file->FileName = fileName;
        meta->Scheme = newScheme(ctx, -1);
        meta->Scheme->__union_TableSchemeExType = WfChoice::kSchemeKnVolumeLoomerDataXml;
        meta->Scheme->union_TableSchemeExType.KnVolumeLoomerDataXml = file;
    };
    switch (element.__union_Orvex_Table) {
    case WfChoice::kSingleSchemaMetaData:
        if (!choice.SingleSchemaMetaData)
            return nullptr;
        meta = newSchema(ctx, -1);
        *meta = *choice.SingleSchemaMetaData;
        meta->Scheme = CurrentScheme(ctx, meta->Scheme, volume, newScheme, newFile);
        break;
    case WfChoice::kSingleKnXmlMetaData:
        if (!choice.SingleKnXmlMetaData)
            return nullptr;
        convert(choice.SingleKnXmlMetaData, choice.SingleKnXmlMetaData->FileName);
        break;
    case WfChoice::kSingleXmlMetaData:
        if (!choice.SingleXmlMetaData)
            return nullptr;
        convert(choice.SingleXmlMetaData, choice.SingleXmlMetaData->DataXml);
        break;
    default:
        return nullptr;
    }
    element.__union_Orvex_Table = WfChoice::kSingleSchemaMetaData;
    element.union_Orvex_Table.SingleSchemaMetaData = meta;
    return meta;
}

// A new ov:SingleSchemaMetaData naming `fileName` under `volume`, for a
// table the user added.
template <class Schema, class Scheme, class File>
Schema* NewSchemaMetadata(struct soap* ctx, const CString& volume, const CString& fileName,
                          Schema* (*newSchema)(struct soap*, int), Scheme* (*newScheme)(struct soap*, int),
                          File* (*newFile)(struct soap*, int))
{
    Schema* meta = newSchema(ctx, -1);
    File* file = newFile(ctx, -1);
    file->KnVolumeName = volume.str();
    file->FileName = fileName.str();
    meta->Scheme = newScheme(ctx, -1);
    meta->Scheme->__union_TableSchemeExType = WfChoice::kSchemeKnVolumeLoomerDataXml;
    meta->Scheme->union_TableSchemeExType.KnVolumeLoomerDataXml = file;
    return meta;
}

// The metadata element a save writes for a business table: for one the
// user added (`added`) a new ov:SingleSchemaMetaData naming `fileName` under
// `volume`, put in the element's place; for one read, its element in the
// current form (CurrentMetadata). Null, the element untouched, for a kind
// kept as read.
template <class Element, class Schema, class Scheme, class File>
Schema* SaveTableMetadataElement(struct soap* ctx, Element& element, bool added, const CString& volume,
                                 const CString& fileName, Schema* (*newSchema)(struct soap*, int),
                                 Scheme* (*newScheme)(struct soap*, int), File* (*newFile)(struct soap*, int))
{
    if (!added)
        return CurrentMetadata(ctx, element, volume, newSchema, newScheme, newFile);
    Schema* meta = NewSchemaMetadata(ctx, volume, fileName, newSchema, newScheme, newFile);
    element.__union_Orvex_Table = WfChoice::kSingleSchemaMetaData;
    element.union_Orvex_Table.SingleSchemaMetaData = meta;
    return meta;
}

// A resolver of a kind kept as read, with the flags given (null: as read)
// written where its kind holds them.
template <class Resolver>
Resolver* KeepResolverWithFlags(Resolver* read, const bool* autoUpdateKey, const bool* autoTrackField)
{
    VisitResolverFlags(read, [&](auto& flags) {
        if (autoUpdateKey)
            flags.AutoUpdateKey = *autoUpdateKey;
        if (autoTrackField)
            flags.AutoTrackField = *autoTrackField;
    });
    return read;
}

// The resolver a save writes for a table read with `read` (null for one the
// user added): a document resolver in the current form as a copy updated
// with the document `fileName` under `volume` and the flags given (null:
// as read), its owner as read while it names the same document; an older document resolver converted into one, carrying
// its table name and flags; any other kind as read.
template <class Resolver, class KnVolume>
Resolver* SaveDocumentResolver(struct soap* ctx, Resolver* read, const CString& fileName, const CString& volume,
                               const bool* autoUpdateKey, const bool* autoTrackField,
                               Resolver* (*newResolver)(struct soap*, int), KnVolume* (*newKnVolume)(struct soap*, int))
{
    KnVolume* target = newKnVolume(ctx, -1);
    bool current = false;
    if (read) {
        const auto& choice = read->union_ResolverType;
        auto carry = [&](const auto* older) {
            loomer::schema::CarryRemarks(*older, *target);
            target->TableName = older->TableName;
            target->AutoUpdateKey = older->AutoUpdateKey;
            target->AutoTrackField = older->AutoTrackField;
        };
        current = read->__union_ResolverType == WfChoice::kResolverKnVolumeDataXml && choice.KnVolumeDataXmlResolver;
        if (current)
            *target = *choice.KnVolumeDataXmlResolver;
        else if (read->__union_ResolverType == WfChoice::kResolverKnDataXml && choice.KnDataXmlResolver)
            carry(choice.KnDataXmlResolver);
        else if (read->__union_ResolverType == WfChoice::kResolverDataXml && choice.DataXmlResolver)
            carry(choice.DataXmlResolver);
        else
            return KeepResolverWithFlags(read, autoUpdateKey, autoTrackField);
    }
    // A reference in the current form that still names its document is
    // written as read, its owner too (even an empty one).
    if (!current || target->FileName != fileName.str())
        target->KnVolumeName = ReferenceOwner(target->KnVolumeName, target->FileName, fileName.str(), volume);
    target->FileName = fileName.str();
    if (autoUpdateKey)
        target->AutoUpdateKey = *autoUpdateKey;
    if (autoTrackField)
        target->AutoTrackField = *autoTrackField;
    // The holder is a copy of the one read, so that what the designer does
    // not write of it (an id open content names) stays.
    Resolver* resolver = newResolver(ctx, -1);
    if (read)
        *resolver = *read;
    resolver->__union_ResolverType = WfChoice::kResolverKnVolumeDataXml;
    resolver->union_ResolverType.KnVolumeDataXmlResolver = target;
    return resolver;
}

// A copy of the element read (null for one the user added: a new one with
// the binding's defaults), for a save to update.
template <class Element> Element ReadOrNew(struct soap* ctx, const Element* read)
{
    Element element;
    if (read)
        element = *read;
    else
        element.soap_default(ctx);
    return element;
}

// The entry at `index`; null past either end.
template <class Tables> auto* EntryAt(Tables& tables, int index)
{
    return index >= 0 && index < static_cast<int>(tables.size()) ? &tables[static_cast<size_t>(index)] : nullptr;
}

// Where each entry of a list (a table, a variable) was read, for a save to
// update: `reads` gives each entry's own place (-1 for one the user added),
// `names` its name (a table's metadata document, a variable's name), and
// `readNames` the name of each element read (empty for one no entry may
// take). An entry the user added takes the first element read under its
// name that no entry holds, so that one removed and added back keeps what
// the document held for it and the designer does not show; else -1.
std::vector<int> ReadPlacesByName(const std::vector<int>& reads, const std::vector<CString>& names,
                                  const std::vector<CString>& readNames);

// ReadPlacesByName for tables, each read at its m_nRead and named by its
// metadata document; `readNames` names the document of each table read.
std::vector<int> ReadTablePlaces(const std::vector<const DevicesForm::CTable*>& tables,
                                 const std::vector<CString>& readNames);

// ReadTablePlaces for a list of tables of one kind.
template <class Table>
std::vector<int> ReadTablePlaces(const std::vector<Table>& tables, const std::vector<CString>& readNames)
{
    std::vector<const DevicesForm::CTable*> all;
    for (const Table& table : tables)
        all.push_back(&table);
    return ReadTablePlaces(all, readNames);
}

// ReadPlacesByName for a list of variables read as `read` (null where a
// variable was not kept), by variable name.
template <class Variable>
std::vector<int> ReadVariablePlaces(const DevicesForm::NamedValueList& values, const std::vector<Variable*>& read)
{
    std::vector<int> reads;
    std::vector<CString> names;
    for (const DevicesForm::NamedValue& value : values) {
        reads.push_back(value.Read);
        names.push_back(value.Name);
    }
    std::vector<CString> readNames;
    for (const Variable* variable : read)
        readNames.push_back(variable ? CString(variable->Name) : CString());
    return ReadPlacesByName(reads, names, readNames);
}

// The display name of a metadata document, through the host's get-name
// callback that `document` keeps; empty when the host has none or no name.
CString HostObjectName(const DevicesForm::CXsdObject& document, const CString& id);

// Removes the table at `selected` from the list; returns the row to select
// afterwards (the one before when the last row went, at least 0).
template <class Tables> int RemoveTableAt(Tables& tables, int selected)
{
    if (selected < 0 || selected >= static_cast<int>(tables.size()))
        return selected;
    const bool wasLast = selected == static_cast<int>(tables.size()) - 1;
    tables.erase(tables.begin() + selected);
    return wasLast && selected > 0 ? selected - 1 : selected;
}

// Swaps the table at `selected` with its neighbour `step` away; returns the
// row it moved to (unchanged when there is no neighbour).
template <class Tables> int MoveTableBy(Tables& tables, int selected, int step)
{
    const int target = selected + step;
    if (selected < 0 || target < 0 || target >= static_cast<int>(tables.size()) ||
        selected >= static_cast<int>(tables.size()))
        return selected;
    std::swap(tables[static_cast<size_t>(selected)], tables[static_cast<size_t>(target)]);
    return target;
}
