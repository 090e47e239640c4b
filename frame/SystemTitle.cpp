#include "frame/SystemTitle.h"

#include "platform/core/StringTable.h"

namespace {

// Constructed on first use, so a title set during load never meets an
// unconstructed string.
CString& TheSystemTitle()
{
    static CString title;
    return title;
}

} // namespace

CString LoadResString(int id)
{
    if (id < 0)
        return CString();
    return LoadString(StringId(static_cast<unsigned>(id)));
}

CString LoadResString(StringId id)
{
    return LoadString(id);
}

CString GetSystemTitle()
{
    return TheSystemTitle();
}

void SetSystemTitle(const CString& title)
{
    TheSystemTitle() = title;
}
