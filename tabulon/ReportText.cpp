#include "tabulon/ReportText.h"

#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/FileNames.h"
#include "platform/core/Utf.h"

namespace {

bool StartsWith(const std::string& bytes, const char* mark, size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, mark, length) == 0;
}

bool IsValidUtf8(const std::string& bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t extra = 0;
        unsigned long code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= bytes.size())
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::wstring FromUtf16(const std::string& bytes, size_t start, bool bigEndian)
{
    std::wstring text;
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        const unsigned unit = bigEndian ? (a << 8 | b) : (b << 8 | a);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const auto c = static_cast<unsigned char>(bytes[i + 2]);
            const auto d = static_cast<unsigned char>(bytes[i + 3]);
            const unsigned low = bigEndian ? (c << 8 | d) : (d << 8 | c);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                text += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        text += (unit >= 0xD800 && unit <= 0xDFFF) ? L'\uFFFD' : static_cast<wchar_t>(unit);
    }
    return text;
}

bool FromGb18030(const std::string& bytes, std::wstring& text)
{
    iconv_t converter = iconv_open("WCHAR_T", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string input = bytes;
    std::wstring output(bytes.size() + 1, L'\0');
    char* in = input.data();
    size_t inLeft = input.size();
    char* out = reinterpret_cast<char*>(output.data());
    size_t outLeft = output.size() * sizeof(wchar_t);
    const size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (done == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    output.resize(output.size() - outLeft / sizeof(wchar_t));
    text = output;
    return true;
}

} // namespace

CString DecodeReportText(const std::string& bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3))
        return CString(Utf8ToWideText(bytes.substr(3)));
    if (StartsWith(bytes, "\xFF\xFE", 2))
        return CString(FromUtf16(bytes, 2, false));
    if (StartsWith(bytes, "\xFE\xFF", 2))
        return CString(FromUtf16(bytes, 2, true));
    if (IsValidUtf8(bytes))
        return CString(Utf8ToWideText(bytes));
    std::wstring text;
    if (FromGb18030(bytes, text))
        return CString(text);
    text.clear();
    for (char byte : bytes)
        text += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    return CString(text);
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
