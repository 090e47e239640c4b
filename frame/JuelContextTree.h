#pragma once
// The context objects of the expression editor: the fields of the form's
// tables (or a list of names handed in by the caller), each as the
// expression that reads its value or its decoded value.

#include <vector>

#include "platform/core/CString.h"

namespace DevicesForm {
class CDevicesForm;
}

// Images of the editor's trees.
enum JuelTreeImage { JuelImageFolder = 0, JuelImageFunction = 18, JuelImageField = 42 };

// A node of the context tree; `expression` is empty for a root or heading.
struct JuelContextNode {
    CString text;
    CString expression;
    int image = JuelImageFolder;
    std::vector<JuelContextNode> children;
};

// Which fields the tree offers (the editor's members of the same meaning).
struct JuelContextSource {
    const DevicesForm::CDevicesForm* form = nullptr;
    // Used only without a form: the fields' display names and names.
    const CStringArray* displayNames = nullptr;
    const CStringArray* names = nullptr;
    // 0 table metadata, 1 module, 4 workflow creator, 5 workflow process;
    // other kinds offer nothing.
    int documentKind = 0;
    // -1 the main table; 0 or more a module's detail table; -2 the main table
    // and every detail table of a workflow creator.
    int tableIndex = -1;
    bool decodedValues = false;
};

// The roots of the context tree. With a search text only fields whose display
// name (without a form: whose node text) contains it, case ignored, appear.
std::vector<JuelContextNode> BuildJuelContextTree(const JuelContextSource& source, const CString& searchText);
