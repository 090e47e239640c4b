#include "frame/res/Images.h"

#include "frame/LoomerLibApp.h"
#include "frame/res/Resource.h"
#include "platform/core/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/Resources.h"

void RegisterLoomerImages()
{
    const CString folder = JoinPath(GetModuleFolder(CLoomerLibApp::ModuleAddress()), L"res");
    RegisterIconFile(IDI_HELP, JoinPath(folder, L"help.png"));
    RegisterCursorFile(IDC_DRAG_CURSOR, JoinPath(folder, L"drag-node.png"), CPoint(0, 0));
}
