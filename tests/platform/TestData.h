#pragma once
// Where the platform tests' own files are.

#include <cstdlib>

#include "platform/core/CString.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

// A file of tests/platform/data: below the source folder, which is
// LOOMER_SOURCE_DIR or the parent of the build folder holding the program.
inline CString PlatformTestFile(const wchar_t* name)
{
    const char* root = std::getenv("LOOMER_SOURCE_DIR");
    CString source = root ? Utf8ToWideText(root) : JoinPath(GetProgramFolder(), L"..");
    return JoinPath(JoinPath(source, L"tests/platform/data"), name);
}
