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

// The entry of a text held per language that a designer shows and edits:
// the designer's language, else the first; null for any other value.
template <class MultiLanguage> auto ShownLanguageEntry(MultiLanguage* value)
{
    using Entry = typename std::remove_reference_t<decltype(*value->union_MultiLanguageType.Lang)>::value_type;
    Entry* shown = nullptr;
    if (!value || value->__union_MultiLanguageType != kMultiLanguagePerCulture ||
        !value->union_MultiLanguageType.Lang || value->union_MultiLanguageType.Lang->empty())
        return shown;
    for (Entry& entry : *value->union_MultiLanguageType.Lang) {
        if (entry.Culture == kShownCulture)
            return &entry;
    }
    return &value->union_MultiLanguageType.Lang->front();
}

// The text a designer shows of a multi-language value: the text
// alternative, or the shown entry of a text held per language.
template <class MultiLanguage> CString GetShownLanguageText(const MultiLanguage* value)
{
    if (const auto* entry = ShownLanguageEntry(value))
        return CString(entry->__item);
    return GetMultiLanguageText(value);
}

// Writes the text a designer shows of a multi-language value: into the
// shown entry of a text held per language, the other languages staying as
// they are; any other value becomes the text alternative holding the text.
template <class MultiLanguage> void SetShownLanguageText(struct soap* ctx, MultiLanguage& value, const CString& text)
{
    if (auto* entry = ShownLanguageEntry(&value)) {
        entry->__item = text.str();
        return;
    }
    value.__union_MultiLanguageType = kMultiLanguageContent;
    value.union_MultiLanguageType.Content = NewSoapContentText(ctx, text);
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
