#pragma once
// The library's string table, registered once when the library loads under
// the library's own module.

void RegisterLoomerStringTable(const void* module);
