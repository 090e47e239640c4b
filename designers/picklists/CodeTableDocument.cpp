/*
 * Edits a code-table document directly in its binding tree, where the root's first child is a
 * tagged union: a selector says which pointer is valid. The lookups check the selector before they
 * hand out an object, and EnsureCodeTableKind, ConvertOlderCodeTable and SwitchCodeTableKind
 * change selector and pointer together. New objects are allocated in the caller's context and live
 * as long as it does, so replaced ones are not deleted here. Older kinds must be converted before
 * the other editing functions can see them. Naming and settings are applied to the tree before
 * WriteCodeTableText turns it into text.
 */
#include "designers/picklists/CodeTableDocument.h"

#include <cstdio>

#include "OVCodeTableH.h"
#include "designers/common/OwnerReferences.h"
#include "designers/common/SoapText.h"
#include "designers/picklists/PickListFilter.h"
#include "designers/picklists/PickListRoot.h"
#include "platform/core/Clock.h"
#include "schema/SoapContext.h"

using namespace OVCodeTable;

const wchar_t* const kDesignerAuthor = L"LedgerlyDesigner";

namespace {

constexpr int kMetadataSelector = SOAP_UNION_OVCodeTable__ov__union_Orvex_KnVolumeDataXmlCodeTable;
constexpr int kDataViewSelector = SOAP_UNION_OVCodeTable__ov__union_Orvex_KnVolumeBDOCodeTable;
constexpr int kOlderMetadataSelector = SOAP_UNION_OVCodeTable__ov__union_Orvex_KnDataXmlCodeTable;
constexpr int kOlderDataViewSelector = SOAP_UNION_OVCodeTable__ov__union_Orvex_KnBDOCodeTable;

// Returns 0 for an unknown kind, which callers take as a refusal before they touch the tree.
int SelectorOfKind(int kind)
{
    if (kind == CodeTableOnMetadata)
        return kMetadataSelector;
    if (kind == CodeTableOnDataView)
        return kDataViewSelector;
    return 0;
}

std::wstring* NewString(struct soap* ctx, const std::wstring& text)
{
    std::wstring* string = soap_new_std__wstring(ctx);
    if (string)
        *string = text;
    return string;
}

// Sets an optional string, creating it in the context when it is missing.
void SetOptional(struct soap* ctx, std::wstring*& member, const std::wstring& text)
{
    // An existing string is changed in place, so every table that shares the pointer sees the new
    // text.
    if (member)
        *member = text;
    else
        member = NewString(ctx, text);
}

// The attributes every kind of code table has, whatever its source.
struct SharedNames {
    std::wstring regName;
    wchar_t* description = nullptr;
    std::wstring* author = nullptr;
    std::wstring* createDate = nullptr;
};

// RegName is copied by value, the other three as pointers. Two tables given the same names
// therefore share their description, author and date strings, which is sound while both live in
// one context.
template <class Table> SharedNames NamesOf(const Table& table)
{
    return SharedNames{table.RegName, table.Description, table.Author, table.CreateDate};
}

template <class Table> void GiveNames(const SharedNames& names, Table& table)
{
    table.RegName = names.regName;
    table.Description = names.description;
    table.Author = names.author;
    table.CreateDate = names.createDate;
}

} // namespace

_ov__Orvex* NewCodeTableRoot(struct soap* ctx)
{
    return VersionedRoot(soap_new__ov__Orvex(ctx));
}

__ov__union_Orvex* FirstCodeTable(_ov__Orvex* root)
{
    return FirstRootEntry(root);
}

ov__KnVolumeDataXmlCodeTableType* MetadataCodeTable(_ov__Orvex* root)
{
    __ov__union_Orvex* entry = FirstCodeTable(root);
    // The selector has to be checked first, since reading the union through the wrong member would
    // treat one table type as the other.
    if (!entry || entry->__union_Orvex != kMetadataSelector)
        return nullptr;
    return entry->union_Orvex.KnVolumeDataXmlCodeTable;
}

_ov__KnVolumeBDOCodeTable* DataViewCodeTable(_ov__Orvex* root)
{
    __ov__union_Orvex* entry = FirstCodeTable(root);
    if (!entry || entry->__union_Orvex != kDataViewSelector)
        return nullptr;
    return entry->union_Orvex.KnVolumeBDOCodeTable;
}

bool EnsureCodeTableKind(struct soap* ctx, _ov__Orvex* root, int kind)
{
    const int selector = SelectorOfKind(kind);
    if (!root || !selector)
        return false;
    if (!FirstCodeTable(root)) {
        __ov__union_Orvex* entries = soap_new___ov__union_Orvex(ctx, 1);
        if (!entries)
            return false;
        // Selector 0 matches neither kind, so the comparison below sees a change and sets the kind
        // asked for.
        entries[0].__union_Orvex = 0;
        entries[0].union_Orvex.KnVolumeDataXmlCodeTable = nullptr;
        root->__union_Orvex = entries;
        root->__size_Orvex = 1;
    }
    __ov__union_Orvex& entry = *FirstCodeTable(root);
    if (entry.__union_Orvex != selector) {
        // The old object stays in the context, which frees it.
        entry.__union_Orvex = selector;
        // The union's pointers share storage, so clearing this one clears whichever was set.
        // Otherwise the old object would pass the null checks below and be used as the wrong type.
        entry.union_Orvex.KnVolumeDataXmlCodeTable = nullptr;
    }
    // An object already of the right kind is kept with its contents, so calling this again on a
    // finished table changes nothing.
    if (selector == kMetadataSelector) {
        if (!entry.union_Orvex.KnVolumeDataXmlCodeTable)
            entry.union_Orvex.KnVolumeDataXmlCodeTable = soap_new_ov__KnVolumeDataXmlCodeTableType(ctx);
        return entry.union_Orvex.KnVolumeDataXmlCodeTable != nullptr;
    }
    if (!entry.union_Orvex.KnVolumeBDOCodeTable)
        entry.union_Orvex.KnVolumeBDOCodeTable = soap_new__ov__KnVolumeBDOCodeTable(ctx);
    return entry.union_Orvex.KnVolumeBDOCodeTable != nullptr;
}

bool IsDesignableCodeTable(_ov__Orvex* root)
{
    if (!root)
        return false;
    const __ov__union_Orvex* entry = FirstCodeTable(root);
    // A root without a child counts as designable: the dialog gives it a metadata code table when
    // it opens.
    if (!entry)
        return true;
    switch (entry->__union_Orvex) {
    case kMetadataSelector:
    case kOlderMetadataSelector:
        // Serves the older kind too: only null or not null matters here, and the union's pointers
        // share their storage.
        return entry->union_Orvex.KnVolumeDataXmlCodeTable != nullptr;
    case kDataViewSelector:
    case kOlderDataViewSelector:
        return entry->union_Orvex.KnVolumeBDOCodeTable != nullptr;
    default:
        return false;
    }
}

bool ConvertOlderCodeTable(struct soap* ctx, _ov__Orvex* root)
{
    __ov__union_Orvex* entry = FirstCodeTable(root);
    if (!entry)
        return false;
    // The new table is filled before the entry is redirected to it, so a failed allocation leaves
    // the older table in place.
    if (entry->__union_Orvex == kOlderMetadataSelector && entry->union_Orvex.KnDataXmlCodeTable) {
        const ov__KnDataXmlCodeTableType& old = *entry->union_Orvex.KnDataXmlCodeTable;
        ov__KnVolumeDataXmlCodeTableType* table = soap_new_ov__KnVolumeDataXmlCodeTableType(ctx);
        if (!table)
            return false;
        // Everything of the shared base goes over as it was.
        static_cast<ov__BaseSchemaCodeTableType&>(*table) = static_cast<const ov__BaseSchemaCodeTableType&>(old);
        // Set after the base assignment, so that the table names the context it was allocated in
        // whatever that assignment copied.
        table->soap = ctx;
        table->FileName = old.FileName;
        entry->__union_Orvex = kMetadataSelector;
        entry->union_Orvex.KnVolumeDataXmlCodeTable = table;
        return true;
    }
    if (entry->__union_Orvex == kOlderDataViewSelector && entry->union_Orvex.KnBDOCodeTable) {
        const _ov__KnBDOCodeTable& old = *entry->union_Orvex.KnBDOCodeTable;
        _ov__KnVolumeBDOCodeTable* table = soap_new__ov__KnVolumeBDOCodeTable(ctx);
        if (!table)
            return false;
        table->ValueField = old.ValueField;
        table->NameField = old.NameField;
        // KnVolumeName is not among these names; ApplyCodeTableNames sets it at save when there is
        // a volume name.
        GiveNames(NamesOf(old), *table);
        table->FileName = old.FileName;
        entry->__union_Orvex = kDataViewSelector;
        entry->union_Orvex.KnVolumeBDOCodeTable = table;
        return true;
    }
    return false;
}

bool SwitchCodeTableKind(struct soap* ctx, _ov__Orvex* root, int kind, CodeTableKinds& kept)
{
    if (!SelectorOfKind(kind))
        return false;
    SharedNames names;
    std::wstring volume;
    bool hadNames = false;
    // The object being left must be remembered before EnsureCodeTableKind runs, because that
    // clears the entry's only pointer to it.
    if (ov__KnVolumeDataXmlCodeTableType* metadata = MetadataCodeTable(root)) {
        kept.metadata = metadata;
        names = NamesOf(*metadata);
        volume = metadata->KnVolumeName;
        hadNames = true;
    } else if (_ov__KnVolumeBDOCodeTable* dataView = DataViewCodeTable(root)) {
        kept.dataView = dataView;
        names = NamesOf(*dataView);
        volume = dataView->KnVolumeName;
        hadNames = true;
    }
    if (!EnsureCodeTableKind(ctx, root, kind))
        return false;
    __ov__union_Orvex& entry = *FirstCodeTable(root);
    // A code table of the kind chosen again keeps the owner of the document
    // it rests on; a new one starts with the owner of the one it replaces.
    if (kind == CodeTableOnMetadata) {
        // A remembered object takes the place of the blank one EnsureCodeTableKind has just made,
        // which brings back its source id and fields. The blank one stays in the context.
        if (kept.metadata)
            entry.union_Orvex.KnVolumeDataXmlCodeTable = kept.metadata;
        if (hadNames) {
            // The shared names come from the table just left, even over a remembered object, so a
            // description edited under one kind follows the user to the other. The owner does not:
            // after metadata, data view and metadata again, the metadata table still has its own
            // KnVolumeName.
            GiveNames(names, *entry.union_Orvex.KnVolumeDataXmlCodeTable);
            if (!kept.metadata)
                entry.union_Orvex.KnVolumeDataXmlCodeTable->KnVolumeName = volume;
        }
    } else {
        if (kept.dataView)
            entry.union_Orvex.KnVolumeBDOCodeTable = kept.dataView;
        if (hadNames) {
            GiveNames(names, *entry.union_Orvex.KnVolumeBDOCodeTable);
            if (!kept.dataView)
                entry.union_Orvex.KnVolumeBDOCodeTable->KnVolumeName = volume;
        }
    }
    return true;
}

CString CodeTableFileName(_ov__Orvex* root)
{
    if (const ov__KnVolumeDataXmlCodeTableType* metadata = MetadataCodeTable(root))
        return CString(metadata->FileName);
    if (const _ov__KnVolumeBDOCodeTable* dataView = DataViewCodeTable(root))
        return CString(dataView->FileName);
    return CString();
}

std::wstring RegisteredName(const CString& volumeName, const CString& name, const wchar_t* marker)
{
    // A name already registered is kept; any other takes the owner prefix
    // and "___", an empty prefix too: the "___" marks it as registered.
    if (name.str().find(marker) != std::wstring::npos)
        return name.str();
    return QualifyName(volumeName, name);
}

std::wstring TodayText()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The date takes ten characters and a terminator, as in "2026-03-01", so 16 leaves room.
    wchar_t text[16];
    std::swprintf(text, sizeof text / sizeof text[0], L"%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
    return text;
}

namespace {

template <class Table>
void ApplyNames(struct soap* ctx, Table& table, const CString& volumeName, const CString& codeTableName)
{
    // The owner of the document the code table rests on stays as read.
    if (!volumeName.IsEmpty())
        table.KnVolumeName = KeptOwner(table.KnVolumeName, volumeName);
    // An empty code-table name leaves the stored RegName alone, whereas date and author below are
    // overwritten on every call, for a reopened document too.
    if (!codeTableName.IsEmpty())
        table.RegName = RegisteredName(volumeName, codeTableName, L"___qvct_");
    SetOptional(ctx, table.CreateDate, TodayText());
    SetOptional(ctx, table.Author, kDesignerAuthor);
}

} // namespace

void ApplyCodeTableNames(struct soap* ctx, _ov__Orvex* root, const CString& volumeName, const CString& codeTableName)
{
    if (ov__KnVolumeDataXmlCodeTableType* metadata = MetadataCodeTable(root))
        ApplyNames(ctx, *metadata, volumeName, codeTableName);
    else if (_ov__KnVolumeBDOCodeTable* dataView = DataViewCodeTable(root))
        ApplyNames(ctx, *dataView, volumeName, codeTableName);
}

CString SaveIdArgument(const CString& currentId, const CString& loadedId, bool alwaysSend)
{
    if (alwaysSend)
        return currentId;
    // For a document opened on "a", choosing "b" sends "b", while "a" again sends an empty id. An
    // empty current id is never taken for a change.
    if (!currentId.IsEmpty() && currentId.Compare(loadedId) != 0)
        return currentId;
    return CString();
}

namespace {
const wchar_t* const kConnectionMarker = L"___bdc";
} // namespace

CString ConnectionFromContext(const std::wstring& context, const CString& volumeName)
{
    // Only the saving owner's own prefix is left out: another owner's
    // connection is kept whole, so that a save names it as read.
    const std::wstring owner = volumeName.str() + kNamePrefixSeparator;
    // Without the check for an empty volume name the prefix would be the bare separator, and a
    // context that begins with it would lose it.
    if (!volumeName.IsEmpty() && context.compare(0, owner.size(), owner) == 0)
        return CString(context.substr(owner.size()));
    return CString(context);
}

std::wstring ContextOfConnection(const CString& connection, const CString& volumeName)
{
    if (connection.IsEmpty())
        return std::wstring();
    // A connection that names its owner is another owner's, or ours: kept.
    // Without an owner prefix the connection has no owner part to carry.
    if (NamesOwner(connection.str()) || volumeName.IsEmpty())
        return connection.str();
    // The reverse of ConnectionFromContext: for owner "V", "V___Main" was shown as "Main" and is
    // stored as "V___Main" again.
    return RegisteredName(volumeName, connection, kConnectionMarker);
}

void LoadMetadataSettings(const ov__KnVolumeDataXmlCodeTableType& table, MetadataCodeTableSettings& settings)
{
    // A null OrderBy leaves the sort as the caller set it, and likewise a missing filter leaves
    // its text and both flags.
    if (table.OrderBy)
        settings.sort = table.OrderBy;
    if (table.FilterSql) {
        settings.filter = CString(table.FilterSql->__item);
        settings.needParse = table.FilterSql->NeedParse;
        settings.sqlInject = table.FilterSql->SQLInject;
    }
}

StoredSort SortAsStored(const wchar_t* orderBy)
{
    // Presence is kept apart from the text because a missing sort and a stored empty one both read
    // as "".
    return StoredSort{orderBy != nullptr, CString(orderBy ? orderBy : L"")};
}

void WriteSortText(struct soap* ctx, wchar_t*& held, const std::optional<StoredSort>& asRead, const CString& sort)
{
    const bool same = CString(held ? held : L"").Compare(sort) == 0;
    // Compared with what was read, not with what is held, since an earlier save may have changed
    // `held`. If "a" was read, "b" saved and "a" chosen again, this branch restores "a".
    if (asRead && asRead->text.Compare(sort) == 0) {
        // A sort that was absent goes back to null. One stored empty is created again even though
        // `same` is true, because a null `held` also compares equal to "".
        if (!asRead->present)
            held = nullptr;
        else if (!held || !same)
            held = NewSoapContentText(ctx, sort);
        return;
    }
    if (!same)
        held = NewSoapWideText(ctx, sort);
}

void WriteMetadataSettings(struct soap* ctx, ov__KnVolumeDataXmlCodeTableType& table,
                           const MetadataCodeTableSettings& settings, const CString& volumeName,
                           const std::optional<StoredSort>& sortAsRead)
{
    // Each value is written only where it differs from the stored one: the
    // elements are updated in place, never rebuilt.
    const std::wstring context = ContextOfConnection(settings.connection, volumeName);
    // A missing Context always enters here; with no connection it simply stays null, so no empty
    // element is made.
    if (!table.Context || *table.Context != context)
        table.Context = context.empty() ? nullptr : NewString(ctx, context);
    // Text and both flags are compared together, so a changed flag alone is enough to write the
    // filter.
    if (!SameFilter(table.FilterSql, settings.filter, settings.needParse, settings.sqlInject))
        WriteFilter(ctx, table.FilterSql, settings.filter, settings.needParse, settings.sqlInject,
                    soap_new_ov__JuelConfigItem);
    WriteSortText(ctx, table.OrderBy, sortAsRead, settings.sort);
}

bool WriteCodeTableText(struct soap* ctx, _ov__Orvex* root, std::string& text)
{
    const int rc =
        loomer::schema::WriteToString(ctx, text, [root](struct soap* s) { return soap_write__ov__Orvex(s, root); });
    if (rc == SOAP_OK)
        return true;
    std::fputs("Error writing xml.\n", stderr);
    // The fault is read from the context, so it is printed before anything else uses that context.
    loomer::schema::PrintFault(ctx);
    return false;
}

int ReadCodeTableText(struct soap* ctx, _ov__Orvex* root, const std::string& text)
{
    return loomer::schema::ReadFromString(ctx, text, [root](struct soap* s) { return soap_read__ov__Orvex(s, root); });
}
