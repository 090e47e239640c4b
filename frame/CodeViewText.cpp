#include "frame/CodeViewText.h"

#include <strings.h>

#include <string_view>

#include "platform/core/TextDecoding.h"
#include "schema/XmlDeclaration.h"

using loomer::schema::DeclaredEncodingAt;

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool NameIs(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* known : names) {
        if (strcasecmp(name.c_str(), known) == 0)
            return true;
    }
    return false;
}

bool NamesUtf8(const std::string& name)
{
    return NameIs(name, {"UTF-8", "UTF8"});
}

// A name of a 16- or 32-bit form, which text whose first bytes are 8-bit
// cannot be in.
bool NamesWideForm(const std::string& name)
{
    return strncasecmp(name.c_str(), "UTF-16", 6) == 0 || strncasecmp(name.c_str(), "UTF-32", 6) == 0 ||
           strncasecmp(name.c_str(), "UCS-2", 5) == 0 || strncasecmp(name.c_str(), "UCS-4", 5) == 0 ||
           NameIs(name, {"ISO-10646-UCS-2", "ISO-10646-UCS-4", "UNICODE"});
}

// The form the first bytes show, with the length of its byte-order mark;
// nullptr for a text whose first bytes are 8-bit.
const char* WideFormOf(std::string_view text, size_t& mark)
{
    struct Form {
        std::string_view start;
        const char* encoding;
        size_t mark;
    };
    using namespace std::string_view_literals;
    static const Form forms[] = {
        {"\xFF\xFE\0\0"sv, "UTF-32LE", 4}, {"\0\0\xFE\xFF"sv, "UTF-32BE", 4}, {"\xFF\xFE"sv, "UTF-16LE", 2},
        {"\xFE\xFF"sv, "UTF-16BE", 2},     {"<\0\0\0"sv, "UTF-32LE", 0},      {"\0\0\0<"sv, "UTF-32BE", 0},
        {"<\0?\0"sv, "UTF-16LE", 0},       {"\0<\0?"sv, "UTF-16BE", 0},
    };
    for (const Form& form : forms) {
        if (StartsWith(text, form.start)) {
            mark = form.mark;
            return form.encoding;
        }
    }
    // Without mark or declaration: 16-bit characters of the ASCII range,
    // found by where their NUL bytes stand (8-bit text holds no NUL).
    if (text.size() >= 4 && text[0] != '\0' && text[1] == '\0' && text[2] != '\0' && text[3] == '\0') {
        mark = 0;
        return "UTF-16LE";
    }
    if (text.size() >= 4 && text[0] == '\0' && text[1] != '\0' && text[2] == '\0' && text[3] != '\0') {
        mark = 0;
        return "UTF-16BE";
    }
    return nullptr;
}

} // namespace

void DeclareUtf8(std::string& xml)
{
    size_t at = 0;
    size_t length = 0;
    if (DeclaredEncodingAt(xml, at, length) && !NamesUtf8(xml.substr(at, length)))
        xml.replace(at, length, "UTF-8");
}

bool DecodeStoredDocument(const std::string& stored, std::string& utf8, bool* lossy)
{
    size_t marked = 0;
    const auto whole = [&](bool decoded) {
        if (lossy)
            *lossy = decoded ? marked > 0 : !IsWellFormedUtf8(stored);
        return decoded;
    };
    size_t mark = 0;
    if (const char* form = WideFormOf(stored, mark)) {
        if (!DecodeMarkingBadBytes(std::string_view(stored).substr(mark), form, utf8, &marked))
            return whole(false);
        if (StartsWith(utf8, kUtf8Mark))
            utf8.erase(0, kUtf8Mark.size());
        DeclareUtf8(utf8);
        return whole(true);
    }
    size_t at = 0;
    size_t length = 0;
    const bool declared = DeclaredEncodingAt(stored, at, length);
    const std::string name = declared ? stored.substr(at, length) : std::string();
    if (StartsWith(stored, kUtf8Mark) || !declared || NamesUtf8(name)) {
        // UTF-8 as the text says (or as XML takes a text that says
        // nothing): shown as it is where its bytes are UTF-8. Bytes that are
        // not were written in the Chinese code page, as reports were before:
        // read as GB18030, as Tabulon reads them.
        if (StartsWith(stored, kUtf8Mark) || IsWellFormedUtf8(stored))
            return whole(false);
        if (!DecodeMarkingBadBytes(stored, "GB18030", utf8, &marked))
            return whole(false);
    } else if (NamesWideForm(name)) {
        // 8-bit bytes under a 16- or 32-bit name: the name is wrong, the
        // bytes are read as UTF-8.
        utf8 = stored;
        marked = IsWellFormedUtf8(stored) ? 0 : 1;
    } else {
        const bool gb = NameIs(name, {"GB2312", "GBK", "CP936", "EUC-CN", "X-GBK", "WINDOWS-936"});
        if (!DecodeMarkingBadBytes(stored, gb ? "GB18030" : name.c_str(), utf8, &marked))
            return whole(false);
    }
    DeclareUtf8(utf8);
    return whole(true);
}

std::string StoredTextAsUtf8(const std::string& stored)
{
    std::string utf8;
    return DecodeStoredDocument(stored, utf8) ? utf8 : stored;
}
