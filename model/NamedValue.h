#pragma once
// One parameter of a link or report, or one workflow variable.

#include <vector>

#include "platform/core/CString.h"

namespace DevicesForm {

class NamedValue {
public:
    NamedValue() = default;
    NamedValue(const CString& name, bool needParse, bool sqlInject, const CString& value)
        : Name(name), NeedParse(needParse), SQLInject(sqlInject), Value(value)
    {
    }

    CString Name;
    // For a report parameter taken from the host the two flags are its
    // display and enable flags; it is created with NeedParse false.
    bool NeedParse = true;
    bool SQLInject = true;
    CString Value;
    // The element of its document this value was read from, as its document
    // object counts them; -1 for a value the user added.
    int Read = -1;
    // The name it was read with, where its designer offers the names in a
    // list that may lack it (empty for a value the user added).
    CString ReadName;
};

inline bool operator==(const NamedValue& a, const NamedValue& b)
{
    return a.Name == b.Name && a.NeedParse == b.NeedParse && a.SQLInject == b.SQLInject && a.Value == b.Value;
}

using NamedValueList = std::vector<NamedValue>;

} // namespace DevicesForm
