#pragma once
// Documents no designer can read, for the failure-path tests: too deep for a
// careless reader, or large and cut off.

#include <string>

namespace bad_documents {

// A document root holding `levels` nested elements.
inline std::string Nested(int levels)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">";
    text.reserve(text.size() + 7 * static_cast<size_t>(levels) + 16);
    for (int i = 0; i < levels; ++i)
        text += "<a>";
    for (int i = 0; i < levels; ++i)
        text += "</a>";
    return text + "</ov:Orvex>";
}

// 10 MB: the document root, `opening` (start tags), then `item` again and
// again; the input ends inside them.
inline std::string LargeAndUnclosed(const std::string& opening, const std::string& item)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">" +
                       opening;
    text.reserve(10u << 20);
    while (text.size() < (10u << 20))
        text += item;
    return text;
}

} // namespace bad_documents
