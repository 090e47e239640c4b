#include "host/DocumentKind.h"

#include "host/DesignerKind.h"

namespace host {

namespace {

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Skips the declaration, comments and other markup that is no element.
size_t NextStartTag(const std::string& text, size_t from)
{
    for (size_t at = text.find('<', from); at != std::string::npos; at = text.find('<', at + 1)) {
        if (at + 1 >= text.size())
            return std::string::npos;
        const char next = text[at + 1];
        if (next == '/')
            return std::string::npos; // the root ended before any child
        if (next == '?' || next == '!')
            continue;
        return at;
    }
    return std::string::npos;
}

std::string LocalNameAt(const std::string& text, size_t tag)
{
    const size_t end = text.find_first_of(" \t\r\n/>", tag + 1);
    const std::string name = text.substr(tag + 1, end == std::string::npos ? std::string::npos : end - tag - 1);
    const size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace

std::string FirstChildName(const std::string& text)
{
    const size_t root = NextStartTag(text, 0);
    if (root == std::string::npos)
        return std::string();
    const size_t rootEnd = text.find('>', root);
    if (rootEnd == std::string::npos || text[rootEnd - 1] == '/')
        return std::string();
    const size_t child = NextStartTag(text, rootEnd + 1);
    return child == std::string::npos ? std::string() : LocalNameAt(text, child);
}

std::optional<DocumentKind> KindOfDocument(const std::string& fileName, const std::string& text)
{
    if (const DesignerKindInfo* byPrefix = DesignerKindOfId(BaseName(fileName))) {
        switch (byPrefix->kind) {
        case DesignerKind::TableMetadata:
            return DocumentKind::TableMetadata;
        case DesignerKind::CodeTable:
            return DocumentKind::CodeTable;
        case DesignerKind::EasySearch:
            return DocumentKind::EasySearch;
        case DesignerKind::WfCreator:
            return DocumentKind::WfCreator;
        case DesignerKind::WfContent:
            return DocumentKind::WfContent; // its ov:Table is not a table-metadata's
        case DesignerKind::WfProcess:
            return DocumentKind::WfProcess;
        case DesignerKind::Module:
            return DocumentKind::Module;
        default:
            break; // a kind without a binding here: let the content tell
        }
    }

    const std::string child = FirstChildName(text);
    if (child == "Table")
        return DocumentKind::TableMetadata;
    if (child == "Creator")
        return DocumentKind::WfCreator;
    if (child == "Module")
        return DocumentKind::Module;
    // Test the searches first: one of their kinds is named after code tables.
    if (EndsWith(child, "EasySearch"))
        return DocumentKind::EasySearch;
    if (EndsWith(child, "CodeTable"))
        return DocumentKind::CodeTable;
    return std::nullopt;
}

} // namespace host
