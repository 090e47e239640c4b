/*
 * Reads the owner prefix, the connection name and the object id out of a document's text by plain
 * string search, without parsing the XML. Prefixed values are split at their first "___". The
 * owner is sought in KnVolumeName, then RegName, then Context, and falls back to "demo".
 */
#include "savediff/DocumentReferences.h"

namespace saved_differences {

namespace {

// The first value of the attribute `name` in the text; empty when none.
std::string FirstAttribute(const std::string& text, const std::string& name)
{
    // The leading space keeps a longer attribute name that merely ends in `name` from matching.
    const std::string key = " " + name + "=\"";
    const size_t at = text.find(key);
    if (at == std::string::npos)
        return {};
    const size_t begin = at + key.size();
    const size_t end = text.find('"', begin);
    return end == std::string::npos ? std::string() : text.substr(begin, end - begin);
}

} // namespace

DocumentReferences ReferencesOf(const std::string& text)
{
    DocumentReferences references;
    const std::string context = FirstAttribute(text, "Context");
    const size_t separator = context.find("___");
    // "loomer___sales" gives "sales": 3 is the separator's length.
    references.connection = separator == std::string::npos ? context : context.substr(separator + 3);
    references.volume = FirstAttribute(text, "KnVolumeName");
    const std::string registration = FirstAttribute(text, "RegName");
    const size_t owner = registration.find("___");
    if (owner != std::string::npos)
        references.objectId = registration.substr(owner + 3);
    if (references.volume.empty() && owner != std::string::npos)
        references.volume = registration.substr(0, owner);
    if (references.volume.empty() && separator != std::string::npos)
        references.volume = context.substr(0, separator);
    if (references.volume.empty())
        references.volume = "demo";
    if (references.connection.empty())
        references.connection = "demo";
    return references;
}

} // namespace saved_differences
