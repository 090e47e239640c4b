#include "designers/metadata/TableSettingsEdits.h"

#include "OVDataXmlH.h"
#include "designers/common/ExpressionItems.h"
#include "designers/common/SoapText.h"
#include "designers/metadata/GeneralFieldEdits.h"

using namespace OVDataXml;

namespace {

std::wstring* ov__DbTreeType::*const kTreeMembers[kTreeFieldCount] = {
    &ov__DbTreeType::IdField, &ov__DbTreeType::ParentIdField, &ov__DbTreeType::NameField, &ov__DbTreeType::LeafField,
    &ov__DbTreeType::LayerField};

std::wstring* NewWString(struct soap* ctx, const CString& text)
{
    std::wstring* stored = soap_new_std__wstring(ctx, -1);
    *stored = text.str();
    return stored;
}

bool HoldsContent(const ov__MultiLanguageType* text)
{
    return text && text->__union_MultiLanguageType == kMultiLanguageContent;
}

bool HoldsLanguageList(const ov__MultiLanguageType* text)
{
    return text && text->__union_MultiLanguageType == SOAP_UNION_OVDataXml__ov__union_MultiLanguageType_Lang &&
           text->union_MultiLanguageType.Lang;
}

// A description read from an empty element holds no alternative; what the
// user typed for it is kept as its text. A per-language list is replaced
// only by a typed text.
void WriteDescription(struct soap* ctx, _ov__Table& table, const CString& text)
{
    if (HoldsLanguageList(table.TableDesc) && text.IsEmpty())
        return;
    if (!table.TableDesc)
        table.TableDesc = soap_new_ov__MultiLanguageType(ctx, -1);
    table.TableDesc->__union_MultiLanguageType = kMultiLanguageContent;
    table.TableDesc->union_MultiLanguageType.Content = NewSoapContentText(ctx, text);
}

void WriteSoftDelete(struct soap* ctx, _ov__Table& table, const SoftDeleteSetting& setting)
{
    if (setting.field.IsEmpty()) {
        table.FakeDeleteInfo = nullptr;
        return;
    }
    if (!table.FakeDeleteInfo)
        table.FakeDeleteInfo = soap_new_ov__FakeDeleteType(ctx, -1);
    table.FakeDeleteInfo->FieldName = setting.field.str();
    table.FakeDeleteInfo->Value = setting.value.str();
    if (!table.FakeDeleteInfo->AllowNull)
        table.FakeDeleteInfo->AllowNull = soap_new_bool(ctx, -1);
    *table.FakeDeleteInfo->AllowNull = setting.allowNull;
}

void WriteTree(struct soap* ctx, _ov__Table& table, const TreeSetting& setting)
{
    table.Tree = nullptr;
    bool anyField = false;
    for (const CString& field : setting.fields)
        anyField = anyField || !field.IsEmpty();
    if (!anyField)
        return;
    ov__DbTreeType* tree = soap_new_ov__DbTreeType(ctx, -1);
    for (int i = 0; i < kTreeFieldCount; ++i) {
        if (!setting.fields[i].IsEmpty())
            tree->*kTreeMembers[i] = NewWString(ctx, setting.fields[i]);
    }
    if (!setting.rootId.IsEmpty())
        tree->RootId = NewSoapWideText(ctx, setting.rootId);
    tree->SearchType = soap_new_ov__DbTreeType_SearchType(ctx, -1);
    *tree->SearchType = setting.searchType == 1 ? ov__DbTreeType_SearchType__Id : ov__DbTreeType_SearchType__ParentId;
    table.Tree = tree;
}

} // namespace

OtherTableSettings ReadOtherTableSettings(const _ov__Table& table)
{
    OtherTableSettings settings;
    if (HoldsContent(table.TableDesc))
        settings.description = GetMultiLanguageText(table.TableDesc);
    if (const ov__FakeDeleteType* info = table.FakeDeleteInfo) {
        settings.softDelete.field = info->FieldName;
        settings.softDelete.value = info->Value;
        if (info->AllowNull)
            settings.softDelete.allowNull = *info->AllowNull;
    }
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

void WriteOtherTableSettings(struct soap* ctx, _ov__Table& table, const OtherTableSettings& settings)
{
    WriteDescription(ctx, table, settings.description);
    WriteSoftDelete(ctx, table, settings.softDelete);
    WriteTree(ctx, table, settings.tree);
}

std::vector<OfferedField> FieldsWithPlainCaption(const _ov__Table* table)
{
    std::vector<OfferedField> offered;
    if (!table)
        return offered;
    for (const _ov__Field* field : table->Field) {
        if (field && HasPlainDisplayName(*field))
            offered.push_back({PlainDisplayName(*field), CString(field->NickName)});
    }
    return offered;
}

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
