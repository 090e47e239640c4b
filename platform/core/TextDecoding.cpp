/*
 * Converts text to UTF-8 with iconv, putting a marker where input does not decode, and checks
 * separately whether bytes are already strict UTF-8. The converter works through a fixed buffer in
 * a loop, which resumes after a full buffer or a bad unit.
 */
#include "platform/core/TextDecoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// How many bytes one unit of the encoding takes: what a bad unit skips, so
// that a 16- or 32-bit text stays in step after it.
size_t UnitSize(const char* encoding)
{
    // Compares prefixes without regard to case, so "utf-16le" counts as UTF-16.
    const auto startsWith = [encoding](const char* prefix) {
        return strncasecmp(encoding, prefix, std::strlen(prefix)) == 0;
    };
    if (startsWith("UTF-16") || startsWith("UCS-2"))
        return 2;
    if (startsWith("UTF-32") || startsWith("UCS-4"))
        return 4;
    return 1;
}

} // namespace

bool DecodeMarkingBadBytes(std::string_view bytes, const char* encoding, std::string& utf8, size_t* marked)
{
    utf8.clear();
    if (marked)
        *marked = 0;
    iconv_t converter = iconv_open("UTF-8", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    const size_t unit = UnitSize(encoding);
    // Only a first guess: two-byte characters that grow to three fit, and longer output still
    // makes the string grow.
    utf8.reserve(bytes.size() + bytes.size() / 2);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char buffer[1 << 14];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        // Comes before the error check, because iconv may have converted good text ahead of the
        // bad unit.
        utf8.append(buffer, static_cast<size_t>(out - buffer));
        // E2BIG only means the buffer is full; the next round goes on with it emptied.
        if (done != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        // EILSEQ: a unit that starts no character; EINVAL: a character cut
        // off at the end. Either is marked, and the text goes on after it.
        const size_t skip = inLeft < unit ? inLeft : unit;
        utf8 += kReplacement;
        if (marked)
            ++*marked;
        in += skip;
        // `skip` never exceeds what is left. For five bytes of UTF-16LE the last, lone byte is
        // skipped as one, and the count reaches zero instead of wrapping.
        inLeft -= skip;
        // Puts the converter back into its initial state before it reads on.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(converter);
    return true;
}

bool IsWellFormedUtf8(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t extra = 0;
        char32_t code = 0;
        // C0 and C1 could only start overlong forms, so two-byte sequences need no range check
        // later.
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
        // The last continuation byte sits at i + extra and must lie inside the text.
        if (i + extra >= bytes.size())
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
            code = (code << 6) | (next & 0x3F);
        }
        // Catches what the lead byte alone cannot: E0 80 80 is overlong, ED A0 80 is the surrogate
        // D800, and F4 90 80 80 is 0x110000.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}
