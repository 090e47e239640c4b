#pragma once
// Texts into and out of a parsing context, shared by the document objects of
// every designer. What lands in a context belongs to it and is freed with it.

#include <string>

#include "platform/core/CString.h"

struct soap;

namespace DevicesForm {
class CDevicesForm;
}

// The joint between an owner prefix and a registered name.
extern const wchar_t* const kNamePrefixSeparator; // "___"

// A zero-terminated copy of the text in the context; null for an empty text,
// which leaves an optional attribute absent.
wchar_t* NewSoapWideText(struct soap* ctx, const CString& text);

// A zero-terminated copy of the text in the context, also for an empty text:
// for content that must be there even when it is empty.
wchar_t* NewSoapContentText(struct soap* ctx, const CString& text);

// The binding's creator of wide string objects (soap_new_std__wstring of the
// document's namespace): strings in a context are deleted by the namespace
// that made them.
using NewWideStringProc = std::wstring* (*)(struct soap*, int);

// A wide string object holding the text, made in the context by `create`;
// null for an empty text.
std::wstring* NewSoapWString(struct soap* ctx, NewWideStringProc create, const CString& text);

// The owner prefix, "___" and the name: a registered name as documents store it.
std::wstring QualifyName(const CString& ownerPrefix, const CString& name);

// The part of a stored name after the first "___". A name without one is
// taken whole, and the form is marked as changed on load so that the
// designer offers the qualified name for saving.
CString StripNamePrefix(const std::wstring& name, DevicesForm::CDevicesForm& form);
