#include "frame/res/Images.h"

#include "frame/LoomerLibApp.h"
#include "frame/res/Resource.h"
#include "platform/core/Paths.h"
#include "platform/ui/Button.h"

void RegisterLoomerImages()
{
    const CString folder = JoinPath(GetModuleFolder(CLoomerLibApp::ModuleAddress()), L"res");
    RegisterIconFile(IDI_HELP, JoinPath(folder, L"help.png"));
}
