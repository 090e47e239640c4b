#pragma once
// What the two halves of the module document object's load path share (the
// document's structure and pages in ModuleLoad.cpp, its data source in
// ModuleLoadSource.cpp): copying optional members and the reader of the
// data source.

#include <string>

#include "platform/core/CString.h"

class CModuleObject;

namespace DevicesForm {
class CDevicesForm;
class CPageList;
} // namespace DevicesForm

namespace Module {
class ov__SourceType;
}

namespace module_load {

// The selector of the volume metadata file in a table scheme.
constexpr int kSchemeKnVolume = 3;

// Optional members copy only when present.
template <class T, class U> void CopyIf(const T* value, U& target)
{
    if (value)
        target = static_cast<U>(*value);
}

inline void CopyTextIf(const std::wstring* value, CString& target)
{
    if (value)
        target = CString(*value);
}

// A text attribute held by value, which the binding fills with its default
// when the document leaves it out.
inline void CopyTextIf(const std::wstring& value, CString& target)
{
    target = CString(value);
}

// The data source into the form: form kind, connection, list settings,
// resolver, data right, filter, statistics, operators and the detail
// tables' resolvers, relations and operators. Sources the designer does not
// implement set the object's unsupported-node flag.
void ReadSource(CModuleObject& object, DevicesForm::CDevicesForm& form, const Module::ov__SourceType& source);

// The Operators text of a simple operator set: New, Edit and Delete of the
// list page switched on by its keywords, in order; without a text they stay
// as they are. The save path asks it what a stored text stands for.
void ReadOperatorTokens(const std::wstring* text, DevicesForm::CPageList& page);

} // namespace module_load
