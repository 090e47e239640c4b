/*
 * Finds the encoding name by plain text search inside the opening declaration, without decoding or
 * allocating; `at` and `length` are written only on success.
 */
#include "schema/XmlDeclaration.h"

namespace loomer::schema {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool DeclaredEncodingAt(std::string_view text, size_t& at, size_t& length)
{
    const size_t start = text.substr(0, kUtf8Mark.size()) == kUtf8Mark ? kUtf8Mark.size() : 0;
    // The blank keeps out other targets such as "<?xml-stylesheet".
    if (text.substr(start, 5) != "<?xml" || text.size() <= start + 5 || !IsBlank(text[start + 5]))
        return false;
    const size_t end = text.find("?>", start);
    size_t i = text.find("encoding", start);
    // A match past "?>" belongs to the document's content.
    if (end == std::string_view::npos || i == std::string_view::npos || i > end)
        return false;
    i += 8;
    const auto skipBlanks = [&] {
        while (i < end && IsBlank(text[i]))
            ++i;
    };
    skipBlanks();
    if (i >= end || text[i] != '=')
        return false;
    ++i;
    skipBlanks();
    if (i >= end || (text[i] != '"' && text[i] != '\''))
        return false;
    const size_t close = text.find(text[i], i + 1);
    if (close == std::string_view::npos || close > end)
        return false;
    // Offsets count from the start of `text`, mark included: <?xml version="1.0" encoding="GBK"?>
    // gives 30 and 3, or 33 and 3 after a mark.
    at = i + 1;
    length = close - at;
    return true;
}

} // namespace loomer::schema
