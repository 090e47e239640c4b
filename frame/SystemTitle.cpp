#include "frame/SystemTitle.h"

#include "frame/LoomerLibApp.h"
#include "platform/core/StringTable.h"
#include "platform/ui/MessageBox.h"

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
    return LoadResString(StringId(static_cast<unsigned>(id)));
}

CString LoadResString(StringId id)
{
    // The library's own table: a text the host registers under the same
    // number never replaces the library's.
    CString text;
    FindModuleString(CLoomerLibApp::ModuleAddress(), id, text);
    return text;
}

CString GetSystemTitle()
{
    return TheSystemTitle();
}

void SetSystemTitle(const CString& title)
{
    TheSystemTitle() = title;
    // The boxes the platform raises itself (a refused data exchange, an
    // error caught at the event boundary) carry the title too.
    SetDefaultMessageBoxCaption(title);
}
