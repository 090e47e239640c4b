/*
 * Converts between UTF-8 bytes and wide strings that hold one code point per element, putting a
 * replacement character where the input is invalid. The pointer-and-length overloads do the work,
 * decoding in one loop and encoding element by element through AppendUtf8. The string overloads
 * pass on data and size, so embedded zeros are kept.
 */
#include "platform/core/Utf.h"

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

} // namespace

void AppendUtf8(std::string& out, char32_t cp)
{
    // Replaced before the length is chosen, so a lone surrogate is written as the three bytes EF
    // BF BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for example, splits into 2, 02 and 2C and is written as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::wstring Utf8ToWideText(const char* s, size_t n)
{
    std::wstring out;
    out.reserve(n);
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int extra;
        char32_t cp;
        if (c < 0x80) {
            out += static_cast<wchar_t>(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        // The last continuation byte sits at i + extra and must lie inside the buffer. Only the
        // lead byte is skipped, so a text ending in E2 82 gives two replacements.
        if (i + extra >= n) { // truncated sequence
            out += kReplacement;
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // The smallest code point that needs each number of continuation bytes. C0 80 decodes to
        // 0, below 0x80, and is refused as overlong.
        static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += kReplacement;
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i += extra + 1;
    }
    return out;
}

std::wstring Utf8ToWideText(const std::string& utf8)
{
    return Utf8ToWideText(utf8.data(), utf8.size());
}

std::string WideToUtf8Text(const wchar_t* s, size_t n)
{
    std::string out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        AppendUtf8(out, static_cast<char32_t>(s[i]));
    return out;
}

std::string WideToUtf8Text(const std::wstring& wide)
{
    return WideToUtf8Text(wide.data(), wide.size());
}
