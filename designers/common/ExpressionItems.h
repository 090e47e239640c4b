#pragma once
// Multi-language texts and expression items as every document binding holds
// them. Each document namespace has its own classes of these types, alike in
// shape, so the readers and writers are templates over the class.

#include <type_traits>

#include "designers/common/SoapText.h"
#include "model/JuelValue.h"
#include "platform/core/CString.h"

// The selector of the text alternative of a multi-language text.
constexpr int kMultiLanguageContent = 1;

// The text of the text alternative; empty for any other alternative and for
// no value at all.
template <class MultiLanguage> CString GetMultiLanguageText(const MultiLanguage* value)
{
    if (!value || value->__union_MultiLanguageType != kMultiLanguageContent)
        return CString();
    return CString(value->union_MultiLanguageType.Content);
}

// The selector of the alternative holding a text per language, and the
// language the designers show and edit of such a text.
constexpr int kMultiLanguagePerCulture = 2;
constexpr const wchar_t* kShownCulture = L"zh-CN";

// The list of a text held per language; null for any other value.
template <class MultiLanguage> auto LanguageEntries(MultiLanguage* value)
{
    return value && value->__union_MultiLanguageType == kMultiLanguagePerCulture ? value->union_MultiLanguageType.Lang
                                                                                 : nullptr;
}

// The entry of a text held per language in the designer's language; null
// when it has none, and for any other value.
template <class MultiLanguage> auto DesignerLanguageEntry(MultiLanguage* value)
{
    auto* entries = LanguageEntries(value);
    using Entry = typename std::remove_reference_t<decltype(*entries)>::value_type;
    Entry* entry = nullptr;
    if (!entries)
        return entry;
    for (Entry& held : *entries) {
        if (held.Culture == kShownCulture)
            return &held;
    }
    return entry;
}

// The entry of a text held per language that a designer shows: the
// designer's language, else the first; null for any other value. Shown,
// never written: a text typed over another language's entry goes into an
// entry of its own (SetShownLanguageText).
template <class MultiLanguage> auto ShownLanguageEntry(MultiLanguage* value)
{
    auto* entry = DesignerLanguageEntry(value);
    auto* entries = LanguageEntries(value);
    if (!entry && entries && !entries->empty())
        entry = &entries->front();
    return entry;
}

// The text a designer shows of a multi-language value: the text
// alternative, or the shown entry of a text held per language.
template <class MultiLanguage> CString GetShownLanguageText(const MultiLanguage* value)
{
    if (const auto* entry = ShownLanguageEntry(value))
        return CString(entry->__item);
    return GetMultiLanguageText(value);
}

// Writes the text a designer shows of a multi-language value. A text held
// per language takes it in the designer language's entry, which is added
// when the text is held only in other languages (the text shown then,
// written back unchanged, adds nothing); the other languages stay as they
// are. Any other value becomes the text alternative holding the text.
template <class MultiLanguage> void SetShownLanguageText(struct soap* ctx, MultiLanguage& value, const CString& text)
{
    if (auto* entries = LanguageEntries(&value)) {
        if (auto* entry = DesignerLanguageEntry(&value)) {
            entry->__item = text.str();
            return;
        }
        if (text == GetShownLanguageText(&value))
            return;
        typename std::remove_reference_t<decltype(*entries)>::value_type entry;
        entry.Culture = kShownCulture;
        entry.__item = text.str();
        entries->push_back(entry);
        return;
    }
    value.__union_MultiLanguageType = kMultiLanguageContent;
    value.union_MultiLanguageType.Content = NewSoapContentText(ctx, text);
}

// The same for a value the document stored as `stored` (null: none or not
// known): a text typed back to what the stored value showed brings its
// languages back as stored, so that a text changed and set back is no
// change.
template <class MultiLanguage>
void SetShownLanguageText(struct soap* ctx, MultiLanguage& value, const CString& text, const MultiLanguage* stored)
{
    auto* held = LanguageEntries(&value);
    const auto* storedEntries = LanguageEntries(stored);
    if (held && storedEntries && text == GetShownLanguageText(stored)) {
        *held = *storedEntries;
        return;
    }
    SetShownLanguageText(ctx, value, text);
}

// An expression item as a value; no item gives the defaults (NeedParse off,
// SQLInject on, no text).
template <class Item> DevicesForm::JuelValue ReadJuelConfigItem(const Item* item)
{
    DevicesForm::JuelValue value;
    if (!item)
        return value;
    value.NeedParse = item->NeedParse;
    value.SQLInject = item->SQLInject;
    value.Text = item->__item;
    return value;
}

// Fills the new item from the value and returns it; null when the value has
// no text, so that the caller attaches no item.
template <class Item> Item* FillJuelConfigItem(const DevicesForm::JuelValue& value, Item* item)
{
    if (!item || value.Text.IsEmpty())
        return nullptr;
    item->NeedParse = value.NeedParse;
    item->SQLInject = value.SQLInject;
    item->__item = value.Text.str();
    return item;
}

// Writes the value into the stored item in place, so that what the value
// does not hold (EmptyMarco) stays as read. A missing item is made with
// `create` for a value that says more than the absence does (a text, or
// guards set apart from their defaults, which a dialog shows again only if
// they are written); an item left saying no more than the absence, without
// an EmptyMarco, is removed.
template <class Item>
void WriteJuelConfigItem(struct soap* ctx, Item*& item, const DevicesForm::JuelValue& value,
                         Item* (*create)(struct soap*, int))
{
    if (!item) {
        if (value.IsDefault())
            return;
        item = create(ctx, -1);
        if (!item)
            return;
    }
    if (value.IsDefault() && !item->EmptyMarco) {
        item = nullptr;
        return;
    }
    item->NeedParse = value.NeedParse;
    item->SQLInject = value.SQLInject;
    item->__item = value.Text.str();
}

// Writes the text a designer shows into a multi-language member. A value
// read is updated in place (SetShownLanguageText), so that it keeps its kind
// (a kind derived from the multi-language type, named by xsi:type) and the
// members that kind adds; a text held per language keeps its entry also
// when the text shown was empty and stays so. Any other empty text removes
// the value; a text where none was read is a new value made by `create`.
template <class MultiLanguage>
void WriteShownLanguageText(struct soap* ctx, MultiLanguage*& member, const CString& text,
                            MultiLanguage* (*create)(struct soap*, int))
{
    const bool keptEmpty = LanguageEntries(member) && GetShownLanguageText(member).IsEmpty();
    if (member && (!text.IsEmpty() || keptEmpty)) {
        SetShownLanguageText(ctx, *member, text);
        return;
    }
    if (text.IsEmpty()) {
        member = nullptr;
        return;
    }
    member = create(ctx, -1);
    if (member)
        SetShownLanguageText(ctx, *member, text);
}
