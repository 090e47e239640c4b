#pragma once
// String tables, one per module: the library registers its texts (frame/res/)
// under its own module when it loads, a program under the program's. A
// lookup by module reads that module's table only; LoadString reads the
// current resource module's table first, then the others in the order they
// were registered, as a resource chain does.

#include "platform/core/CString.h"
#include "platform/core/ResourceIds.h"

struct StringTableEntry {
    unsigned id;
    const wchar_t* text;
};

// A module's handle: any address inside the module serves. The program's is
// kProgramModule.
using ResourceModule = const void*;
inline constexpr ResourceModule kProgramModule = nullptr;

// Adds entries to the module's table; a later entry with the same id
// replaces the earlier one.
void RegisterStringTable(ResourceModule module, const StringTableEntry* entries, size_t count);
// Removes a module's table (as the module unloads).
void UnregisterStringTable(ResourceModule module);

template <size_t N> void RegisterStringTable(ResourceModule module, const StringTableEntry (&entries)[N])
{
    RegisterStringTable(module, entries, N);
}

// The program's own texts.
inline void RegisterStringTable(const StringTableEntry* entries, size_t count)
{
    RegisterStringTable(kProgramModule, entries, count);
}
template <size_t N> void RegisterStringTable(const StringTableEntry (&entries)[N])
{
    RegisterStringTable(kProgramModule, entries, N);
}

// The text of an entry of that module's own table; false (and empty) when
// it has none.
bool FindModuleString(ResourceModule module, StringId id, CString& text);

// The text of an entry along the resource chain; false when no table has it.
bool FindString(StringId id, CString& text);

// The text of an entry along the resource chain, or an empty text.
CString LoadString(StringId id);

// The module whose table comes first: the program's, until a module-state
// guard (Sync.h) makes a library's current.
ResourceModule AfxGetResourceHandle();
void AfxSetResourceHandle(ResourceModule module);

// The library whose state the module-state guard makes current; the library
// names itself when it loads.
ResourceModule AfxGetStaticModule();
void AfxSetStaticModule(ResourceModule module);
