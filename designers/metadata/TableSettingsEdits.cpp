/*
 * Moves a table's description, soft-delete setting and tree setting between the gSOAP document
 * object and plain structs. Reading fills in defaults for absent optional members. Writing
 * compares the settings as read with the edited ones and stores only the differences, so an absent
 * member whose default was left alone stays absent. New document objects are allocated on the soap
 * context passed in, which owns them, so the table must not be used after that context is cleaned
 * up.
 */
#include "designers/metadata/TableSettingsEdits.h"

#include <algorithm>
#include <iterator>

#include "OVDataXmlH.h"
#include "designers/common/ExpressionItems.h"
#include "designers/common/SoapText.h"
#include "designers/metadata/GeneralFieldEdits.h"

using namespace OVDataXml;

namespace {

// Position i here belongs to TreeSetting::fields[i]. Reading and writing both go through this
// table, so its order must match the order of that array.
std::wstring* ov__DbTreeType::*const kTreeMembers[kTreeFieldCount] = {
    &ov__DbTreeType::IdField, &ov__DbTreeType::ParentIdField, &ov__DbTreeType::NameField, &ov__DbTreeType::LeafField,
    &ov__DbTreeType::LayerField};

std::wstring* NewWString(struct soap* ctx, const CString& text)
{
    // A size of -1 asks gSOAP for one object instead of an array.
    std::wstring* stored = soap_new_std__wstring(ctx, -1);
    *stored = text.str();
    return stored;
}

bool SameSoftDelete(const SoftDeleteSetting& a, const SoftDeleteSetting& b)
{
    return a.field == b.field && a.value == b.value && a.allowNull == b.allowNull;
}

bool SameTree(const TreeSetting& a, const TreeSetting& b)
{
    return std::equal(std::begin(a.fields), std::end(a.fields), std::begin(b.fields)) && a.rootId == b.rootId &&
           a.searchType == b.searchType;
}

// A description typed over one held per language goes into the designer
// language's entry; the other languages stay.
void WriteDescription(struct soap* ctx, _ov__Table& table, const CString& read, const CString& text,
                      const _ov__Table* stored)
{
    if (text == read)
        return;
    if (!table.TableDesc)
        table.TableDesc = soap_new_ov__MultiLanguageType(ctx, -1);
    SetShownLanguageText(ctx, *table.TableDesc, text, stored ? stored->TableDesc : nullptr);
}

// An absent AllowNull leaves the struct's default of true, so absent and a stored true compare as
// equal.
SoftDeleteSetting SoftDeleteOf(const ov__FakeDeleteType& info)
{
    SoftDeleteSetting setting;
    setting.field = info.FieldName;
    setting.value = info.Value;
    if (info.AllowNull)
        setting.allowNull = *info.AllowNull;
    return setting;
}

// Updated in place: a member the user left as read stays as stored, an
// absent "AllowNull" too. A setting removed and set again (after a save of
// the run) starts from the one the document stored.
void WriteSoftDelete(struct soap* ctx, _ov__Table& table, SoftDeleteSetting read, const SoftDeleteSetting& setting,
                     const _ov__Table* stored)
{
    if (SameSoftDelete(read, setting))
        return;
    if (setting.field.IsEmpty()) {
        table.FakeDeleteInfo = nullptr;
        return;
    }
    bool made = !table.FakeDeleteInfo;
    if (made)
        table.FakeDeleteInfo = soap_new_ov__FakeDeleteType(ctx, -1);
    ov__FakeDeleteType& info = *table.FakeDeleteInfo;
    // The stored setting is consulted only when the table has none at present. Its members are
    // copied, not shared, so later edits leave the stored table untouched.
    if (const ov__FakeDeleteType* was = made && stored ? stored->FakeDeleteInfo : nullptr) {
        info.FieldName = was->FieldName;
        info.Value = was->Value;
        if (was->AllowNull) {
            info.AllowNull = soap_new_bool(ctx, -1);
            *info.AllowNull = *was->AllowNull;
        }
        // From here the comparisons run against the stored setting. With a stored value "1" and no
        // AllowNull, setting the same field again with value "2" and nulls allowed writes only
        // Value, and AllowNull stays absent.
        read = SoftDeleteOf(*was);
        made = false;
    }
    if (made || setting.field != read.field)
        info.FieldName = setting.field.str();
    if (made || setting.value != read.value)
        info.Value = setting.value.str();
    if (made || setting.allowNull != read.allowNull) {
        info.AllowNull = soap_new_bool(ctx, -1);
        *info.AllowNull = setting.allowNull;
    }
}

// Updated in place as the soft-delete setting is; a tree naming no field is
// removed.
void WriteTree(struct soap* ctx, _ov__Table& table, const TreeSetting& read, const TreeSetting& setting)
{
    if (SameTree(read, setting))
        return;
    // A root id or search type alone does not keep a tree: both are dropped with it when all the
    // fields are empty.
    if (std::all_of(std::begin(setting.fields), std::end(setting.fields),
                    [](const CString& field) { return field.IsEmpty(); })) {
        table.Tree = nullptr;
        return;
    }
    const bool made = !table.Tree;
    if (made)
        table.Tree = soap_new_ov__DbTreeType(ctx, -1);
    ov__DbTreeType& tree = *table.Tree;
    for (int i = 0; i < kTreeFieldCount; ++i) {
        // A cleared field becomes a null pointer, so the element is absent instead of present and
        // empty; it reads back as an empty string.
        if (made || setting.fields[i] != read.fields[i])
            tree.*kTreeMembers[i] = setting.fields[i].IsEmpty() ? nullptr : NewWString(ctx, setting.fields[i]);
    }
    if (made || setting.rootId != read.rootId)
        tree.RootId = NewSoapWideText(ctx, setting.rootId);
    // A new tree gets its search type written even when it is the default 0. An existing tree
    // without one keeps it absent until the choice differs from 0.
    if (made || setting.searchType != read.searchType) {
        tree.SearchType = soap_new_ov__DbTreeType_SearchType(ctx, -1);
        *tree.SearchType =
            setting.searchType == 1 ? ov__DbTreeType_SearchType__Id : ov__DbTreeType_SearchType__ParentId;
    }
}

} // namespace

OtherTableSettings ReadOtherTableSettings(const _ov__Table& table)
{
    OtherTableSettings settings;
    settings.description = GetShownLanguageText(table.TableDesc);
    if (const ov__FakeDeleteType* info = table.FakeDeleteInfo)
        settings.softDelete = SoftDeleteOf(*info);
    if (const ov__DbTreeType* tree = table.Tree) {
        for (int i = 0; i < kTreeFieldCount; ++i) {
            if (const std::wstring* field = tree->*kTreeMembers[i])
                settings.tree.fields[i] = *field;
        }
        if (tree->RootId)
            settings.tree.rootId = tree->RootId;
        if (tree->SearchType)
            settings.tree.searchType = *tree->SearchType == ov__DbTreeType_SearchType__Id ? 1 : 0;
    }
    return settings;
}

// The read settings must come from this same table: an edit is detected only by its difference
// from them, and a stale copy would hide or invent changes.
void WriteOtherTableSettings(struct soap* ctx, _ov__Table& table, const OtherTableSettings& read,
                             const OtherTableSettings& settings, const _ov__Table* stored)
{
    WriteDescription(ctx, table, read.description, settings.description, stored);
    WriteSoftDelete(ctx, table, read.softDelete, settings.softDelete, stored);
    WriteTree(ctx, table, read.tree, settings.tree);
}

std::vector<OfferedField> FieldsWithPlainCaption(const _ov__Table* table)
{
    std::vector<OfferedField> offered;
    if (!table)
        return offered;
    for (const _ov__Field* field : table->Field) {
        if (field && HasPlainDisplayName(*field))
            offered.push_back({PlainDisplayName(*field), CString(NamingNickName(*field))});
    }
    return offered;
}

// Compares each pair once and skips empty entries: "A", "", "A", "", "" is a repeat through
// positions 0 and 2, while "A", "B" and three empty ones are not.
bool HasRepeatedTreeField(const CString (&fields)[kTreeFieldCount])
{
    for (int i = 0; i < kTreeFieldCount; ++i) {
        for (int j = i + 1; j < kTreeFieldCount; ++j) {
            if (!fields[i].IsEmpty() && fields[i] == fields[j])
                return true;
        }
    }
    return false;
}
