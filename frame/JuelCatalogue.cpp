/*
 * Turns the XML catalogue of functions into the list one editor shows. ReadJuelCatalogue loads the
 * bytes and ParseJuelCatalogue copies the attributes as written; SelectJuelFunctions then filters
 * by kind, exclusion and search text, and fills in default values and description names only for
 * what is left. The functions share no state, so one parsed catalogue can be selected from again
 * for each new search text.
 */
#include "frame/JuelCatalogue.h"

#include <pugixml.hpp>

#include "frame/TextFunctions.h"
#include "platform/core/FileNames.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

// A missing attribute gives pugixml's null handle, whose value is an empty string, so callers need
// no presence test.
CString Attribute(const pugi::xml_node& node, const char* name)
{
    return CString(Utf8ToWideText(node.attribute(name).value()));
}

CString Lower(CString text)
{
    text.MakeLower();
    return text;
}

} // namespace

JuelCatalogue ParseJuelCatalogue(const std::string& xml)
{
    JuelCatalogue catalogue;
    pugi::xml_document document;
    // The encoding is detected from the bytes, but pugixml hands its strings out as UTF-8 either
    // way, which is what Attribute decodes.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto))
        return catalogue;
    catalogue.loaded = true;
    // Without a FuncConfig root, child() gives a null node with no children, so the loop is
    // skipped and the catalogue stays loaded but empty.
    for (const pugi::xml_node& classNode : document.child("FuncConfig").children("Class")) {
        JuelFunctionClass functionClass;
        functionClass.name = Attribute(classNode, "Name");
        for (const pugi::xml_node& funcNode : classNode.children("Func")) {
            functionClass.functions.push_back({Attribute(funcNode, "Name"), Attribute(funcNode, "Value"),
                                               Attribute(funcNode, "Description"), Attribute(funcNode, "Show")});
        }
        catalogue.classes.push_back(std::move(functionClass));
    }
    return catalogue;
}

JuelCatalogue ReadJuelCatalogue(const CString& path)
{
    std::string xml;
    if (!ReadFileBytes(path, xml))
        return {};
    return ParseJuelCatalogue(xml);
}

CString JuelCatalogueFile(const CString& programFolder)
{
    return JoinPath(programFolder, L"conf/JUELFunc.config");
}

CString JuelDescriptionPath(const CString& programFolder, const CString& descriptionFile)
{
    // A description names a file inside the description folder; a name that
    // would lead out of it is not followed.
    CString name = descriptionFile;
    name.Replace(L"\\", L"/");
    // The test runs on the copy with forward slashes, so "..\a.rtf" is caught as "../a.rtf". Dots
    // within a name, as in "a..b.rtf", pass.
    if (name.IsEmpty() || name[0] == L'/' || name == L".." || name.Left(3) == L"../" || name.Find(L"/../") >= 0 ||
        name.Right(3) == L"/..")
        return CString();
    return JoinPath(JoinPath(programFolder, L"conf/JUELFunc"), descriptionFile);
}

CString JuelFunctionValue(const JuelFunction& function)
{
    if (!function.value.IsEmpty())
        return function.value;
    CString value;
    value.Format(L"${%s()}", function.name);
    return value;
}

CString JuelDescriptionFile(const JuelFunction& function)
{
    if (!function.description.IsEmpty())
        return function.description;
    CString file;
    file.Format(L"%s.rtf", function.name);
    return file;
}

bool IsShownForKind(const CString& show, const CString& kindName)
{
    if (show.IsEmpty())
        return true;
    // "Module,WfCreator" matches "WfCreator"; with a space after the comma the piece would be "
    // WfCreator" and would not match.
    CStringArray kinds;
    SplitStringKeepEmpty(show, L",", kinds);
    for (int i = 0; i < kinds.GetSize(); ++i) {
        if (kinds[i] == kindName)
            return true;
    }
    return false;
}

bool IsHiddenByExclusion(const CString& name, int exclusionMode)
{
    // These names are compared with case, unlike the search text.
    const bool instanceOrTask = name == L"instanceId" || name == L"taskId";
    const bool step = name == L"stepName" || name == L"stepDisplayName";
    switch (exclusionMode) {
    case 1:
        return instanceOrTask;
    case 2:
        return step;
    case 3:
        return instanceOrTask || step;
    default:
        return false;
    }
}

bool MatchesSearchText(const CString& text, const CString& searchText)
{
    if (searchText.IsEmpty())
        return true;
    return Lower(text).Find(Lower(searchText)) >= 0;
}

std::vector<JuelShownClass> SelectJuelFunctions(const JuelCatalogue& catalogue, const CString& kindName,
                                                int exclusionMode, const CString& searchText)
{
    std::vector<JuelShownClass> shown;
    for (const JuelFunctionClass& functionClass : catalogue.classes) {
        JuelShownClass shownClass{functionClass.name, {}};
        for (const JuelFunction& function : functionClass.functions) {
            if (!IsShownForKind(function.show, kindName) || IsHiddenByExclusion(function.name, exclusionMode))
                continue;
            // Only the function's name is searched; the class name, value and description do not
            // count.
            if (!MatchesSearchText(function.name, searchText))
                continue;
            // The defaults are filled in here, so the catalogue itself keeps the attributes as the
            // file has them.
            shownClass.functions.push_back({function.name, JuelFunctionValue(function), JuelDescriptionFile(function)});
        }
        if (!shownClass.functions.empty())
            shown.push_back(std::move(shownClass));
    }
    return shown;
}
