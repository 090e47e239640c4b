#pragma once
// References to documents and connections, which may belong to another
// owner than the one who saves. A reference is kept as read: it names the
// owner it was read with (another owner's document stays that owner's) for
// as long as it names the same document or connection. Only a reference the
// user sets, or a key read without any owner, takes the owner prefix the
// host hands over.

#include <string>

#include "platform/core/CString.h"

// Whether a key names an owner: "OWNER___NAME".
bool NamesOwner(const std::wstring& key);

// The owner (`KnVolumeName`) a reference to the document `name` is written
// with, where it was read naming `readName` with the owner `readOwner`
// (both empty for a reference made now).
std::wstring ReferenceOwner(const std::wstring& readOwner, const std::wstring& readName, const std::wstring& name,
                            const CString& hostOwner);

// The owner a reference is written with that names its document by itself
// (the document beside it can only change where the user sets it, which
// clears the owner): the owner read, else the host's.
std::wstring KeptOwner(const std::wstring& readOwner, const CString& hostOwner);

// The key "OWNER___NAME" (a data connection, a registered name) a reference
// to `name` is written with, where `readKey` is the key read (empty for a
// reference made now): the key read while its name part is `name` and it
// names an owner, else the host's owner, "___" and `name`.
std::wstring ReferenceKey(const std::wstring& readKey, const std::wstring& name, const CString& hostOwner);
