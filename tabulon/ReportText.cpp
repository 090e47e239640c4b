#include "tabulon/ReportText.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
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

// `bytes` in GB18030 a character at a time, each start noted; a byte that
// does not decode is U+FFFD, as DecodeMarkingBadBytes marks it. False when
// the system cannot convert GB18030.
bool DecodeNotingStarts(const std::string& bytes, std::wstring& text, std::vector<size_t>& starts)
{
    iconv_t converter = iconv_open("UTF-32LE", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        starts.push_back(bytes.size() - inLeft);
        unsigned char unit[4];
        char* out = reinterpret_cast<char*>(unit);
        size_t outLeft = sizeof unit; // room for one character: iconv stops after it
        const size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        if (outLeft == 0) {
            text += static_cast<wchar_t>(unit[0] | unit[1] << 8 | unit[2] << 16 | unit[3] << 24);
            continue;
        }
        if (done != static_cast<size_t>(-1)) {
            starts.pop_back(); // taken without making a character
            continue;
        }
        text += L'\uFFFD';
        ++in;
        --inLeft;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    starts.push_back(bytes.size());
    iconv_close(converter);
    return true;
}

// `text` in GB18030 (which holds every character).
std::string EncodeGb18030(const std::wstring& text)
{
    std::string bytes;
    iconv_t converter = iconv_open("GB18030", "UTF-32LE");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return bytes;
    std::string units;
    for (const wchar_t ch : text) {
        const auto code = static_cast<uint32_t>(ch);
        for (int shift = 0; shift < 32; shift += 8)
            units += static_cast<char>((code >> shift) & 0xFF);
    }
    char* in = units.data();
    size_t inLeft = units.size();
    std::string buffer(units.size() * 2 + 16, '\0');
    while (inLeft > 0) {
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        const size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        bytes.append(buffer.data(), buffer.size() - outLeft);
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            // No character GB18030 lacks reaches here but a lone surrogate.
            bytes += "\x84\x31\xA4\x37"; // U+FFFD
            in += 4;
            inLeft -= 4;
        }
    }
    iconv_close(converter);
    return bytes;
}

} // namespace

ReportAsRead ReadReportBytes(const std::string& bytes)
{
    ReportAsRead read;
    read.text = DecodeReportText(bytes);
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 || bytes.compare(0, 2, "\xFF\xFE") == 0 ||
        bytes.compare(0, 2, "\xFE\xFF") == 0 || IsWellFormedUtf8(bytes) || read.text.Find(L'\uFFFD') < 0)
        return read;
    // GB18030 with bytes that do not decode: kept, where the character-wise
    // reading gives the same text.
    std::wstring text;
    std::vector<size_t> starts;
    if (!DecodeNotingStarts(bytes, text, starts) || CString(text) != read.text)
        return read;
    read.bytes = bytes;
    read.starts = std::move(starts);
    return read;
}

std::string ReportBytesToWrite(const ReportAsRead& read, const CString& text)
{
    const std::wstring now(text.GetString(), static_cast<size_t>(text.GetLength()));
    if (read.bytes.empty())
        return WideToUtf8Text(now);
    const std::wstring was(read.text.GetString(), static_cast<size_t>(read.text.GetLength()));
    // What the user changed lies between what stayed at the start and what
    // stayed at the end.
    const size_t most = std::min(was.size(), now.size());
    size_t same = 0;
    while (same < most && was[same] == now[same])
        ++same;
    size_t tail = 0;
    while (tail < most - same && was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const size_t changedFrom = read.starts[same];
    const size_t changedTo = read.starts[was.size() - tail];
    return read.bytes.substr(0, changedFrom) + EncodeGb18030(now.substr(same, now.size() - tail - same)) +
           read.bytes.substr(changedTo);
}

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
    ReportAsRead read;
    if (!ReadReportFile(path, read))
        return false;
    text = read.text;
    return true;
}

bool ReadReportFile(const CString& path, ReportAsRead& read)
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
        read = ReadReportBytes(bytes);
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
