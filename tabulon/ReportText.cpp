#include "tabulon/ReportText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/core/FileNames.h"
#include "platform/core/TextDecoding.h"
#include "platform/core/Utf.h"

namespace {

bool StartsWith(const std::string& bytes, const char* mark, size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, mark, length) == 0;
}

// The bytes after `mark` in `encoding`, a byte that does not decode marked
// where it stands; false when the system cannot convert the encoding.
bool Decode(const std::string& bytes, size_t mark, const char* encoding, CString& text)
{
    std::string utf8;
    if (!DecodeMarkingBadBytes(std::string_view(bytes).substr(mark), encoding, utf8))
        return false;
    text = CString(Utf8ToWideText(utf8));
    return true;
}

} // namespace

CString DecodeReportText(const std::string& bytes)
{
    CString text;
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3))
        return CString(Utf8ToWideText(bytes.substr(3)));
    if (StartsWith(bytes, "\xFF\xFE", 2) && Decode(bytes, 2, "UTF-16LE", text))
        return text;
    if (StartsWith(bytes, "\xFE\xFF", 2) && Decode(bytes, 2, "UTF-16BE", text))
        return text;
    if (IsWellFormedUtf8(bytes))
        return CString(Utf8ToWideText(bytes));
    // One stray byte in a GB18030 report is marked; the rest still reads.
    if (Decode(bytes, 0, "GB18030", text))
        return text;
    std::wstring latin1;
    for (char byte : bytes)
        latin1 += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    return CString(latin1);
}

bool ReadReportFile(const CString& path, CString& text)
{
    // Only a regular file holds a report. A folder opens here like a file
    // and fails at the first read, and a pipe would wait for a writer: both
    // are skipped as a file that cannot be opened is.
    const std::string name = TextToFileName(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(name), error))
        return false;
    try {
        std::ifstream file(name, std::ios::binary);
        if (!file)
            return false;
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad())
            return false;
        text = DecodeReportText(bytes);
        return true;
    } catch (const std::ios_base::failure&) {
        // The file went away or turned unreadable while being read.
        return false;
    }
}

CString ReportFileName(const CString& path)
{
    const int slash = path.ReverseFind(L'/');
    return slash < 0 ? path : path.Mid(slash + 1);
}
