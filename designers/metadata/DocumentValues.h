#pragma once
// Single values of optional attributes of the table-metadata document, made
// in a parsing context that owns them.

#include <algorithm>

#include "OVDataXmlH.h"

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

inline const wchar_t* BoolText(bool value)
{
    return value ? L"true" : L"false";
}
