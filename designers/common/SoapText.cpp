/*
 * Copies texts into a soap context, which owns the copies, and joins or splits names qualified by
 * an owner.
 */
#include "designers/common/SoapText.h"

#include <stdsoap2.h>

#include "model/DevicesForm.h"

const wchar_t* const kNamePrefixSeparator = L"___";

wchar_t* NewSoapWideText(struct soap* ctx, const CString& text)
{
    if (text.IsEmpty())
        return nullptr;
    return NewSoapContentText(ctx, text);
}

wchar_t* NewSoapContentText(struct soap* ctx, const CString& text)
{
    // Sized by the text itself: what the user typed is never cut short.
    return soap_wstrdup(ctx, text.GetString());
}

std::wstring* NewSoapWString(struct soap* ctx, NewWideStringProc create, const CString& text)
{
    if (text.IsEmpty())
        return nullptr;
    // The string object comes from the caller's creator; if that returns null, the caller gets
    // null, just as for an empty text.
    std::wstring* string = create(ctx, -1);
    if (string)
        *string = text.str();
    return string;
}

std::wstring QualifyName(const CString& ownerPrefix, const CString& name)
{
    return ownerPrefix.str() + kNamePrefixSeparator + name.str();
}

CString StripNamePrefix(const std::wstring& name, DevicesForm::CDevicesForm& form)
{
    const std::wstring separator = kNamePrefixSeparator;
    const size_t at = name.find(separator);
    if (at == std::wstring::npos) {
        form.m_bNeedsSave = true;
        return CString(name);
    }
    // Only the first separator splits the name: "A___B___C" gives "B___C", and "___B" gives "B"
    // without marking the form.
    return CString(name.substr(at + separator.size()));
}
