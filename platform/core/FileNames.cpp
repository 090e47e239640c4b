/*
 * Converts file names between raw bytes and text so that no byte is lost. Decoding takes one valid
 * UTF-8 sequence at a time and, where there is none, maps a single byte to a reserved code point.
 * Encoding reverses that mapping, and reading a file goes through it to open the path.
 */
#include "platform/core/FileNames.h"

#include <fstream>
#include <iterator>

#include "platform/core/Utf.h"

namespace {

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when
// the bytes there are no valid sequence.
size_t Utf8SequenceAt(const std::string& bytes, size_t at, char32_t& codePoint)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // C0 and C1 could only begin overlong forms and leads above F4 would pass U+10FFFF, so these,
    // like stray continuation bytes, end in the 0 case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // E0 80 80 decodes to 0, below the least value 0x800, and is refused as overlong. ED B2 80
    // would give U+DC80, which must stay free for escaped bytes.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

constexpr wchar_t kEscapedByte = 0xDC00;

} // namespace

CString FileNameToText(const std::string& bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const size_t length = Utf8SequenceAt(bytes, at, codePoint);
        if (length == 0) {
            // Just this byte is escaped, and decoding resumes at the next one: 41 FF 42 gives
            // U+0041, U+DCFF, U+0042. ASCII always decodes, so a byte arriving here is at least
            // 0x80.
            text += static_cast<wchar_t>(kEscapedByte + static_cast<unsigned char>(bytes[at]));
            ++at;
            continue;
        }
        text += static_cast<wchar_t>(codePoint);
        at += length;
    }
    return CString(text);
}

std::string TextToFileName(const CString& text)
{
    std::string bytes;
    for (const wchar_t c : text.str()) {
        if (c >= kEscapedByte + 0x80 && c <= kEscapedByte + 0xFF)
            bytes += static_cast<char>(c - kEscapedByte);
        else
            AppendUtf8(bytes, static_cast<char32_t>(c));
    }
    return bytes;
}

bool ReadFileBytes(const CString& path, std::string& bytes)
{
    bytes.clear();
    if (path.IsEmpty())
        return false;
    std::ifstream file(TextToFileName(path), std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // An empty file is a success with empty bytes.
    return !file.bad();
}
