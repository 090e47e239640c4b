#pragma once
// The library's string table, registered once when the library loads.

void RegisterLoomerStringTable();
