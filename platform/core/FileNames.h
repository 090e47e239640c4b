#pragma once
// A file name as the system hands it over, as text, and back. The system's
// names are bytes, UTF-8 by custom but not by rule: a byte that is not
// part of valid UTF-8 becomes a code point of its own (U+DC80 to U+DCFF, a
// value valid text never holds), so that the text names the same file
// again. Valid UTF-8 reads as what it says.

#include <string>

#include "platform/core/CString.h"

CString FileNameToText(const std::string& bytes);
std::string TextToFileName(const CString& text);

// The whole content of the file a text names (TextToFileName); false when
// it cannot be opened or read.
bool ReadFileBytes(const CString& path, std::string& bytes);
