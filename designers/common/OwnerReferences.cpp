/*
 * Picks the owner a written reference names: the one it was read with while that still applies,
 * else the host's.
 */
#include "designers/common/OwnerReferences.h"

#include "designers/common/SoapText.h"

bool NamesOwner(const std::wstring& key)
{
    // A key that starts with the separator has an empty owner and counts as naming none.
    const size_t at = key.find(kNamePrefixSeparator);
    return at != std::wstring::npos && at > 0;
}

std::wstring ReferenceOwner(const std::wstring& readOwner, const std::wstring& readName, const std::wstring& name,
                            const CString& hostOwner)
{
    if (!readOwner.empty() && readName == name)
        return readOwner;
    return hostOwner.str();
}

std::wstring KeptOwner(const std::wstring& readOwner, const CString& hostOwner)
{
    return readOwner.empty() ? hostOwner.str() : readOwner;
}

std::wstring ReferenceKey(const std::wstring& readKey, const std::wstring& name, const CString& hostOwner)
{
    // NamesOwner must come first, so that find succeeds; for "A___B" it gives 1, and the compared
    // name starts at 4.
    if (NamesOwner(readKey) && readKey.compare(readKey.find(kNamePrefixSeparator) + 3, std::wstring::npos, name) == 0)
        return readKey;
    return QualifyName(hostOwner, CString(name));
}
