#pragma once
// The catalogue of expression functions that the expression editor offers:
// read from "conf/JUELFunc.config" below the host program's folder, then
// narrowed to what one editor shows (document kind, hidden workflow
// functions, search text).
//
//   <FuncConfig>
//     <Class Name="日期">
//       <Func Name="today" Value="${today()}" Description="today.rtf" Show="Module,WfCreator"/>
//     </Class>
//   </FuncConfig>

#include <vector>

#include "platform/core/CString.h"

// One `Func` element, its attributes as written (absent ones empty).
struct JuelFunction {
    CString name;
    CString value;
    CString description;
    CString show;
};

// One `Class` element and its functions in file order.
struct JuelFunctionClass {
    CString name;
    std::vector<JuelFunction> functions;
};

struct JuelCatalogue {
    bool loaded = false; // the file was read and parsed
    std::vector<JuelFunctionClass> classes;
};

// Reads the catalogue file. A missing, unreadable or malformed file gives an
// empty catalogue that is not `loaded`; a file whose root is not `FuncConfig`
// gives a loaded catalogue without classes.
JuelCatalogue ReadJuelCatalogue(const CString& path);
// The same from the text of a file (UTF-8 XML).
JuelCatalogue ParseJuelCatalogue(const std::string& xml);

// The path of the catalogue below a program folder.
CString JuelCatalogueFile(const CString& programFolder);
// The path of a description file in "conf/JUELFunc" below a program folder;
// empty for a name that would lead out of that folder ("..", absolute).
CString JuelDescriptionPath(const CString& programFolder, const CString& descriptionFile);

// The text a function inserts: its `Value`, or "${Name()}" when that is empty.
CString JuelFunctionValue(const JuelFunction& function);
// Its description file name: `Description`, or "Name.rtf" when that is empty.
CString JuelDescriptionFile(const JuelFunction& function);

// Whether a function with this `Show` list is listed for the document kind
// named `kindName`: an empty list shows it everywhere; otherwise one of its
// comma-separated pieces (not trimmed) must equal the name exactly.
bool IsShownForKind(const CString& show, const CString& kindName);

// Which workflow functions an editor hides: 1 "instanceId" and "taskId",
// 2 "stepName" and "stepDisplayName", 3 all four; other modes none.
bool IsHiddenByExclusion(const CString& name, int exclusionMode);

// Whether `text` contains the search text, case ignored on both sides; an
// empty search text matches everything.
bool MatchesSearchText(const CString& text, const CString& searchText);

// A function as one editor shows it.
struct JuelShownFunction {
    CString name;
    CString value;
    CString descriptionFile;
};

struct JuelShownClass {
    CString name;
    std::vector<JuelShownFunction> functions;
};

// The classes and functions an editor lists, in file order. A class that
// keeps no function is left out.
std::vector<JuelShownClass> SelectJuelFunctions(const JuelCatalogue& catalogue, const CString& kindName,
                                                int exclusionMode, const CString& searchText);
