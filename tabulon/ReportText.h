#pragma once
// Reading a report file's text. The whole file is read, zero bytes
// included, and its encoding is found from its bytes: a byte-order mark
// (UTF-8, UTF-16 little or big endian), else UTF-8 when the bytes are valid
// UTF-8, else GB18030 (the code page such files were written in before),
// decoded as far as it goes: a byte that does not decode is marked with
// U+FFFD and the rest still reads. Latin-1 only where the system cannot
// convert GB18030 at all.

#include <string>
#include <vector>

#include "platform/core/CString.h"

CString DecodeReportText(const std::string& bytes);
// False when the file cannot be read.
bool ReadReportFile(const CString& path, CString& text);

// A report as read. Where its GB18030 bytes hold some that do not decode,
// it keeps what writing them back as read takes: the bytes, and where each
// character of the text starts among them.
struct ReportAsRead {
    CString text;
    std::string bytes;          // empty when every byte decoded
    std::vector<size_t> starts; // of each character of `text`, then the end of `bytes`
};
ReportAsRead ReadReportBytes(const std::string& bytes);
bool ReadReportFile(const CString& path, ReportAsRead& read);

// The bytes a report read as `read` is saved as, holding `text` now: UTF-8;
// or, where it kept its bytes, those bytes as read before and after what
// the user changed, and what was changed in GB18030 between them, so that
// a byte that did not decode stays wherever the user did not type.
std::string ReportBytesToWrite(const ReportAsRead& read, const CString& text);
// The name a report read from `path` goes by: the file's name, its folders
// left out.
CString ReportFileName(const CString& path);
