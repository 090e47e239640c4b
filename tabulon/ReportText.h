#pragma once
// Reading a report file's text. The whole file is read, zero bytes
// included, and its encoding is found from its bytes: a byte-order mark
// (UTF-8, UTF-16 little or big endian), else UTF-8 when the bytes are valid
// UTF-8, else GB18030 (the code page such files were written in before),
// decoded as far as it goes: a byte that does not decode is marked with
// U+FFFD and the rest still reads. Latin-1 only where the system cannot
// convert GB18030 at all.

#include <string>

#include "platform/core/CString.h"

CString DecodeReportText(const std::string& bytes);
// False when the file cannot be read.
bool ReadReportFile(const CString& path, CString& text);
// The name a report read from `path` goes by: the file's name, its folders
// left out.
CString ReportFileName(const CString& path);
