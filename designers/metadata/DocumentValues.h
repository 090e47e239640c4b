#pragma once
// Single values of optional attributes of the table-metadata document, made
// in a parsing context that owns them.

#include <algorithm>

#include "OVDataXmlH.h"
#include "platform/core/CString.h"

template <class Value> Value* NewValue(struct soap* ctx, Value* (*create)(struct soap*, int), Value value)
{
    Value* stored = create(ctx, -1);
    *stored = value;
    return stored;
}

inline unsigned* NewUnsigned(struct soap* ctx, int value)
{
    return NewValue(ctx, OVDataXml::soap_new_unsignedInt, static_cast<unsigned>(std::max(value, 0)));
}

inline bool* NewBool(struct soap* ctx, bool value)
{
    return NewValue(ctx, OVDataXml::soap_new_bool, value);
}

template <class Enum> Enum* NewEnum(struct soap* ctx, Enum* (*create)(struct soap*, int), int code)
{
    return NewValue(ctx, create, static_cast<Enum>(code));
}

// What an optional text attribute stands for while it is absent: the dialog
// size of a list reference, the values of a ticked and a cleared check box.
constexpr const wchar_t* kAbsentDialogSize = L"-1";
constexpr const wchar_t* kAbsentCheckValue = L"1";
constexpr const wchar_t* kAbsentUnCheckValue = L"0";

// A text attribute written as it is, also when empty.
inline std::wstring* NewText(struct soap* ctx, const CString& text)
{
    return NewValue(ctx, OVDataXml::soap_new_std__wstring, text.str());
}

// The text of an optional attribute whose absence stands for `absent`.
inline CString TextOr(const std::wstring* text, const wchar_t* absent)
{
    return text ? CString(*text) : CString(absent);
}

inline const wchar_t* BoolText(bool value)
{
    return value ? L"true" : L"false";
}
