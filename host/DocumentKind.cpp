#include "host/DocumentKind.h"

#include <initializer_list>
#include <vector>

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

// One element of a document's top levels: its local name, its depth (0 for
// the root) and its parent's local name.
struct OutlineElement {
    std::string name;
    int depth = 0;
    std::string parent;
};

std::string LocalName(const std::string& name)
{
    const size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The elements of the document down to `deepest`, in document order. Markup
// that is no element (the declaration, comments, CDATA, a document type) is
// skipped, and so is the text of attribute values; reading stops at the
// first tag that does not end.
std::vector<OutlineElement> Outline(const std::string& text, int deepest)
{
    std::vector<OutlineElement> elements;
    std::vector<std::string> open;
    size_t at = text.find('<');
    while (at != std::string::npos && at + 1 < text.size()) {
        const char next = text[at + 1];
        if (text.compare(at, 4, "<!--") == 0) {
            const size_t end = text.find("-->", at + 4);
            at = end == std::string::npos ? end : text.find('<', end + 3);
            continue;
        }
        if (text.compare(at, 9, "<![CDATA[") == 0) {
            const size_t end = text.find("]]>", at + 9);
            at = end == std::string::npos ? end : text.find('<', end + 3);
            continue;
        }
        if (next == '?') {
            // An instruction ends at "?>": it may hold '>' and '<' before.
            const size_t end = text.find("?>", at + 2);
            at = end == std::string::npos ? end : text.find('<', end + 2);
            continue;
        }
        if (next == '!') {
            const size_t end = text.find('>', at + 2);
            at = end == std::string::npos ? end : text.find('<', end + 1);
            continue;
        }
        if (next == '/') {
            if (open.empty())
                break;
            open.pop_back();
            if (open.empty())
                break; // the root ended
            const size_t end = text.find('>', at + 2);
            at = end == std::string::npos ? end : text.find('<', end + 1);
            continue;
        }
        const size_t nameEnd = text.find_first_of(" \t\r\n/>", at + 1);
        if (nameEnd == std::string::npos)
            break;
        const std::string name = LocalName(text.substr(at + 1, nameEnd - at - 1));
        // The tag's end, past quoted attribute values that may hold '>'.
        size_t end = nameEnd;
        char quote = 0;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        if (end == text.size())
            break;
        const int depth = static_cast<int>(open.size());
        if (depth <= deepest)
            elements.push_back({name, depth, open.empty() ? std::string() : open.back()});
        if (text[end - 1] != '/')
            open.push_back(name);
        else if (open.empty())
            break; // an empty root
        at = text.find('<', end + 1);
    }
    return elements;
}

bool Holds(const std::vector<OutlineElement>& elements, int depth, const char* parent,
           std::initializer_list<const char*> names)
{
    for (const OutlineElement& element : elements) {
        if (element.depth != depth || (parent && element.parent != parent))
            continue;
        for (const char* name : names) {
            if (element.name == name)
                return true;
        }
    }
    return false;
}

// The kind a document's own elements tell. The three workflow kinds and
// table metadata all begin with ov:Table, told apart by what a table holds
// and by the root's other children.
std::optional<DocumentKind> KindOfContent(const std::string& text)
{
    const std::vector<OutlineElement> elements = Outline(text, 3);
    std::string first;
    for (const OutlineElement& element : elements) {
        if (element.depth == 1) {
            first = element.name;
            break;
        }
    }
    if (first == "Creator")
        return DocumentKind::WfCreator;
    if (first == "Module")
        return DocumentKind::Module;
    // Test the searches first: one of their kinds is named after code tables.
    if (EndsWith(first, "EasySearch"))
        return DocumentKind::EasySearch;
    if (EndsWith(first, "CodeTable"))
        return DocumentKind::CodeTable;
    // Task edit content: its fill mode, contents and variables, the
    // resolver and default values of its tables, its pages' scripts and
    // multi-row edit pages.
    if (Holds(elements, 1, nullptr, {"FillMode", "Content", "ActivitiVariable"}) ||
        Holds(elements, 2, "Table", {"TableResolver", "DefaultValue"}) || Holds(elements, 2, "PageMaker", {"Script"}) ||
        Holds(elements, 3, "PageData", {"NormalMultiEditData"}))
        return DocumentKind::WfProcess;
    // Task read-only content: tables that name their metadata, detail pages.
    if (Holds(elements, 2, "Table", {"SingleXmlMetaData", "SingleKnXmlMetaData", "SingleSchemaMetaData"}) ||
        Holds(elements, 1, nullptr, {"PageMaker"}))
        return DocumentKind::WfContent;
    if (first == "Table")
        return DocumentKind::TableMetadata;
    return std::nullopt;
}

} // namespace

std::string FirstChildName(const std::string& text)
{
    for (const OutlineElement& element : Outline(text, 1)) {
        if (element.depth == 1)
            return element.name;
    }
    return std::string();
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

    return KindOfContent(text);
}

} // namespace host
