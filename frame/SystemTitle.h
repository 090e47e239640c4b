#pragma once
// The library's string table and the system title that captions its message
// boxes.

#include "platform/core/CString.h"
#include "platform/core/ResourceIds.h"

// The library's string-table text with that number; empty when missing.
CString LoadResString(int id);
CString LoadResString(StringId id);

// A copy of the system title: the product name from the string table until
// the host sets another one.
CString GetSystemTitle();
void SetSystemTitle(const CString& title);
