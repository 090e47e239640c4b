/*
 * Parses a module document as plain XML and lists, as text, the parts that fall outside fixed
 * tables of names. Both public functions load the text themselves, go from the root to its Module
 * element and share one recursive walk of the page makers, whose callback appends to the result.
 * One judges the data source and the page makers, the other the settings of each page item against
 * its style and its maker's desktop or mobile side. Nodes are handles into the loaded document, so
 * each function keeps that document alive until it returns.
 */
#include "tests/host/CodeViewReasons.h"

#include <pugixml.hpp>

#include <cstring>
#include <set>

namespace code_view_reasons {

namespace {

// An element's name without its namespace prefix.
std::string LocalName(const pugi::xml_node& node)
{
    const char* name = node.name();
    const char* colon = std::strchr(name, ':');
    // pugixml gives an empty string, not null, as the name of a null node, so the search needs no
    // check; "ov:Module" gives "Module".
    return colon ? colon + 1 : name;
}

// Finds the first match only. A null node has no children and a miss returns a null node, so
// lookups can be chained without a check at each step.
pugi::xml_node Child(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element && LocalName(child) == local)
            return child;
    return {};
}

// The alternative a choice element holds: its first element child.
pugi::xml_node Chosen(const pugi::xml_node& choice)
{
    for (pugi::xml_node child : choice.children())
        if (child.type() == pugi::node_element)
            return child;
    return {};
}

// The kind of an element: its own kind given by xsi:type, else its name.
std::string KindName(const pugi::xml_node& node)
{
    const std::string type = node.attribute("xsi:type").value();
    // "ov:SqlStatSource" gives "SqlStatSource". Without a colon, find returns npos, and npos + 1
    // wraps to 0, which keeps the whole string.
    return type.empty() ? LocalName(node) : type.substr(type.find(':') + 1);
}

pugi::xml_node ModuleOf(const pugi::xml_document& document)
{
    // The document's first element child is the root, whose own name is not checked.
    return Child(Chosen(document), "Module");
}

const std::set<std::string> kSources = {
    "SingleDbSource",
    "SingleDbStatSource",
    "MasterDetailDbSource",
    "MasterDetailDbStatSource",
    "MasterMultiDetailDbSource",
    "MasterMultiDetailDbStatSource",
    "SingleDbDetailListSource",
    "SingleDbStatDetailListSource",
    "SingleDbTreeSource",
    "SqlStatSource",
};

// SingleTreeTemplateMarkerPageMaker is in neither maker table, because its side depends on the
// data source and on where it stands; each function handles it by name.
const std::set<std::string> kDesktopMakers = {
    "SingleTemplateMarkerPageMaker",
    "SingleDialogTemplateMarkerPageMaker",
    "SingleStatTemplateMarkerPageMaker",
    "SingleStatDialogTemplateMarkerPageMaker",
    "SingleDetailListTemplateMarkerPageMaker",
    "MasterDetailTemplateMarkerPageMaker",
    "MultipleStatTemplateMarkerPageMaker",
    "SingleDetailListStatTemplateMarkerPageMaker",
    "SingleDetailListStatDialogTemplateMarkerPageMaker",
};

const std::set<std::string> kMobileMakers = {"SingleMobileTemplateMarkerPageMaker",
                                             "SingleMobileStatTemplateMarkerPageMaker"};

const std::set<std::string> kPageData = {
    "NormalDetailData", "NormalEditData",     "NormalListData",     "MobileEditData", "MobileDetailData",
    "MobileListData",   "NormalStatListData", "MobileStatListData", "NormalTreeData", "NormalMultiEditData",
};

// The page makers a page-maker choice holds, walked as the designer walks
// them: `visit` gets each maker chosen (null for none) and whether it stands
// in a route's mobile part.
template <class Visit> void WalkPageMakers(const pugi::xml_node& choice, Visit visit, bool mobilePart = false)
{
    const pugi::xml_node maker = Chosen(choice);
    visit(maker, mobilePart);
    if (!maker || LocalName(maker) != "ClientRoutePageMaker")
        return;
    // A route without a PC element still visits a null maker here, whereas an absent Mobile
    // element is skipped. The flag is passed on, so a PC choice nested in a mobile part still
    // counts as mobile.
    WalkPageMakers(Child(maker, "PC"), visit, mobilePart);
    if (const pugi::xml_node mobile = Child(maker, "Mobile"))
        WalkPageMakers(mobile, visit, true);
}

// Whether the settings fit the page the item stands for on a desktop or
// mobile page maker; items of other styles take any settings.
bool Fits(const std::string& style, const std::string& data, bool desktop)
{
    // Comes before the style tests, so settings of an unknown name fail even for styles that take
    // any.
    if (!kPageData.count(data))
        return false;
    if (style == "List")
        return desktop ? data == "NormalListData" || data == "NormalStatListData"
                       : data == "MobileListData" || data == "MobileStatListData";
    if (style == "Insert" || style == "Update")
        return desktop ? data == "NormalEditData" || data == "NormalMultiEditData" : data == "MobileEditData";
    if (style == "Detail")
        return data == (desktop ? "NormalDetailData" : "MobileDetailData");
    if (desktop && style.find("CDetailList") != std::string::npos)
        return data == "NormalListData";
    return true;
}

} // namespace

std::vector<std::string> UnimplementedParts(const std::string& text)
{
    pugi::xml_document document;
    if (!document.load_string(text.c_str()))
        return {"unreadable text"};
    const pugi::xml_node module = ModuleOf(document);
    std::vector<std::string> parts;
    if (const pugi::xml_node source = Chosen(Child(module, "Source")); source && !kSources.count(KindName(source)))
        parts.push_back("data source " + std::string(source.name()));
    // Without a PageMaker element nothing is reported; one with no element inside counts as none
    // chosen.
    if (const pugi::xml_node makers = Child(module, "PageMaker")) {
        WalkPageMakers(makers, [&parts](const pugi::xml_node& maker, bool mobilePart) {
            if (!maker) {
                parts.push_back("page maker: none chosen");
                return;
            }
            const std::string name = LocalName(maker);
            // Such a route is reported once, since the next test exempts its name, and its own
            // makers are still visited.
            if (mobilePart && name == "ClientRoutePageMaker")
                parts.push_back("page maker " + std::string(maker.name()) + " in a mobile part");
            if (!kDesktopMakers.count(name) && !kMobileMakers.count(name) && name != "ClientRoutePageMaker" &&
                name != "SingleTreeTemplateMarkerPageMaker")
                parts.push_back("page maker " + std::string(maker.name()));
        });
    }
    return parts;
}

std::vector<std::string> PageDataOfAnotherKind(const std::string& text)
{
    pugi::xml_document document;
    if (!document.load_string(text.c_str()))
        return {};
    std::vector<std::string> parts;
    const pugi::xml_node module = ModuleOf(document);
    const pugi::xml_node makers = Child(module, "PageMaker");
    if (!makers)
        return parts;
    // A tree page maker outside a route's mobile part holds the desktop
    // pages of a form that is not a tree.
    const pugi::xml_node source = Chosen(Child(module, "Source"));
    const bool treeForm = source && KindName(source) == "SingleDbTreeSource";
    WalkPageMakers(makers, [&parts, treeForm](const pugi::xml_node& maker, bool mobilePart) {
        const std::string name = maker ? LocalName(maker) : std::string();
        const bool desktop =
            kDesktopMakers.count(name) > 0 || (name == "SingleTreeTemplateMarkerPageMaker" && !treeForm && !mobilePart);
        // Leaves out null makers, routes, unknown makers, and tree makers of a tree form or in a
        // mobile part.
        if (!desktop && !kMobileMakers.count(name))
            return;
        for (pugi::xml_node item : maker.children()) {
            if (item.type() != pugi::node_element || LocalName(item) != "Item")
                continue;
            const pugi::xml_node data = Chosen(Child(item, "PageData"));
            const std::string style = item.attribute("Style").value();
            // Under a desktop maker, an item of style List holding ov:MobileListData gives
            // "desktop page data ov:MobileListData of List". An item with no settings chosen is
            // passed over.
            if (data && !Fits(style, LocalName(data), desktop))
                parts.push_back(std::string(desktop ? "desktop" : "mobile") + " page data " + data.name() + " of " +
                                style);
        }
    });
    return parts;
}

} // namespace code_view_reasons
