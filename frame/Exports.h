#pragma once
// The library's exported entry points: plain C symbols, called by the host one
// at a time on its user-interface thread. The host keeps ownership of what it
// passes; the library copies what it keeps.

#include "platform/core/CString.h"

#define LOOMER_EXPORT extern "C" __attribute__((visibility("default")))

// Replaces the system title that captions the library's message boxes.
LOOMER_EXPORT void Loomer_SetSystemTitle(const CString& title);
