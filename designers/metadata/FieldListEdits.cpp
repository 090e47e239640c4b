/*
 * Adds, removes and reorders the fields of a table, making the same edit at the same index in the
 * document's elements and in the model's records. Removal and moving end in a renumbering pass
 * over both lists, while adding leaves the existing order numbers alone and picks one above them.
 * New elements are allocated in the soap context passed in. The name field refers to a field by
 * identifier text and not by index, so a move leaves it valid, but a removal has to check whether
 * it still names something.
 */
#include "designers/metadata/FieldListEdits.h"

#include <algorithm>
#include <utility>

#include "designers/common/ExpressionItems.h"
#include "designers/common/SoapText.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/FieldChecks.h"
#include "designers/metadata/GeneralFieldEdits.h"

#include "OVDataXmlH.h"

using namespace OVDataXml;
using DevicesForm::CFieldItem;
using DevicesForm::FieldList;

unsigned FieldOrderAt(size_t position)
{
    return static_cast<unsigned>(position + 1) * kFieldOrderStep;
}

// A null table is allowed, and then just the model is renumbered. A null element still uses up its
// place, so with a gap at index 1 the field at index 2 gets 30 in both lists.
void RenumberFieldOrders(struct soap* ctx, _ov__Table* table, FieldList& fields)
{
    if (table) {
        for (size_t position = 0; position < table->Field.size(); ++position) {
            _ov__Field* field = table->Field[position];
            if (!field)
                continue;
            if (!field->Control)
                field->Control = soap_new__ov__Control(ctx);
            field->Control->Order = FieldOrderAt(position);
        }
    }
    for (size_t position = 0; position < fields.size(); ++position)
        fields[position].Order = FieldOrderAt(position);
}

int AddField(struct soap* ctx, _ov__Table& table, FieldList& fields, const std::wstring& captionBase)
{
    const std::wstring name = NextFreeFieldName(&table, L"field");
    const std::wstring nickName = NextFreeNickName(&table, L"field");
    const std::wstring display = NextFreeDisplayText(&table, captionBase);
    const size_t position = table.Field.size();
    // After every field, also where the stored numbers run higher than
    // the fields' places.
    unsigned order = FieldOrderAt(position);
    for (const _ov__Field* other : table.Field) {
        // Each hit lifts the order one step above the number found, so a single pass ends above
        // the highest: with stored orders 10 and 50 the start is 30, and 50 raises it to 60.
        if (other && other->Control && other->Control->Order >= order)
            order = other->Control->Order + kFieldOrderStep;
    }

    _ov__Field* field = soap_new__ov__Field(ctx);
    field->DataType = ov__TkDataType__string;
    field->FieldName = name;
    field->NickName = nickName;
    field->Control = soap_new__ov__Control(ctx);
    field->Control->Order = order;
    field->DisplayName = soap_new_ov__MultiLanguageType(ctx);
    // gSOAP goes by this discriminator to know which union member to write, so it has to match the
    // member filled on the next line.
    field->DisplayName->__union_MultiLanguageType = kMultiLanguageContent;
    field->DisplayName->union_MultiLanguageType.Content = NewSoapContentText(ctx, CString(display));
    table.Field.push_back(field);

    CFieldItem item{CString(name), CString(nickName), CString(display)};
    item.ControlType = DevicesForm::ControlText;
    item.DataType = DevicesForm::DataTypeString;
    item.Order = order;
    fields.push_back(item);
    return static_cast<int>(position);
}

bool RemoveField(struct soap* ctx, _ov__Table& table, FieldList& fields, size_t position)
{
    if (position >= table.Field.size())
        return false;
    const _ov__Field* removed = table.Field[position];
    // The element stays in the parsing context, which frees it.
    table.Field.erase(table.Field.begin() + static_cast<std::ptrdiff_t>(position));
    // This has to follow the erase: the check looks for another field with the identifier, and the
    // removed one would otherwise find itself.
    if (removed)
        ForgetNameFieldOfRemoved(table, NamingNickName(*removed));
    if (position < fields.size())
        fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(position));
    RenumberFieldOrders(ctx, &table, fields);
    return true;
}

// The text is emptied but the optional string stays allocated. If two fields share the identifier
// and one is removed, the name field stays as it is.
void ForgetNameFieldOfRemoved(_ov__Table& table, const std::wstring& nickName)
{
    if (table.NameField && *table.NameField == nickName &&
        std::none_of(table.Field.begin(), table.Field.end(),
                     [&](const _ov__Field* field) { return field && NamingNickName(*field) == nickName; }))
        table.NameField->clear();
}

// The two places are exchanged, so a step beyond 1 or -1 would not shift the fields in between. A
// target outside the list, such as step -1 at position 0, changes nothing.
int MoveField(struct soap* ctx, _ov__Table& table, FieldList& fields, int position, int step)
{
    const int target = position + step;
    const int count = static_cast<int>(table.Field.size());
    if (position < 0 || position >= count || target < 0 || target >= count)
        return -1;
    // Each field moves whole: the document's element and the model's record
    // trade places together, so that neither takes the other's settings.
    std::swap(table.Field[static_cast<size_t>(position)], table.Field[static_cast<size_t>(target)]);
    if (position < static_cast<int>(fields.size()) && target < static_cast<int>(fields.size()))
        std::swap(fields[static_cast<size_t>(position)], fields[static_cast<size_t>(target)]);
    // The order numbers travelled with the swapped elements, so they are assigned again by place.
    RenumberFieldOrders(ctx, &table, fields);
    return target;
}

CString FieldListText(const _ov__Field& field)
{
    const wchar_t* display = FieldDisplayTextOf(field);
    return CString(display ? display : field.FieldName.c_str());
}

NameFieldEntry NameFieldEntryOf(const _ov__Field* field)
{
    if (!field)
        return {};
    return {FieldListText(*field), CString(NamingNickName(*field))};
}

// Entry 0 of the combo is the empty one, hence the + 1. With three fields, a match at index 1
// gives 2 and a stored name without a field gives 4. The loop runs on after a match, so the last
// of several duplicates wins.
int NameFieldSelection(const _ov__Table& table)
{
    if (!table.NameField)
        return -1;
    int selected = -1;
    for (size_t i = 0; i < table.Field.size(); ++i) {
        // The field named shows as chosen whatever its caption holds.
        if (const _ov__Field* field = table.Field[i]; field && *table.NameField == NamingNickName(*field))
            selected = static_cast<int>(i) + 1;
    }
    if (selected < 0 && !table.NameField->empty())
        selected = static_cast<int>(table.Field.size()) + 1;
    return selected;
}

void ChooseNameField(struct soap* ctx, _ov__Table& table, const CString& nickName)
{
    SetOptionalText(ctx, table.NameField, nickName);
}
