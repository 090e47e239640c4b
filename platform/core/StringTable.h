#pragma once
// The string table. The library registers its texts (frame/res/) when it
// loads; LoadString looks them up by id.

#include "platform/core/CString.h"
#include "platform/core/ResourceIds.h"

struct StringTableEntry {
    unsigned id;
    const wchar_t* text;
};

// Adds entries to the process's table; a later entry with the same id
// replaces the earlier one.
void RegisterStringTable(const StringTableEntry* entries, size_t count);

template <size_t N>
void RegisterStringTable(const StringTableEntry (&entries)[N])
{
    RegisterStringTable(entries, N);
}

// The text of an entry; false when the table has no such id.
bool FindString(StringId id, CString& text);

// The text of an entry, or an empty text.
CString LoadString(StringId id);
