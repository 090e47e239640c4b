#include "frame/LoomerLibApp.h"

#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "frame/res/StringTable.h"

bool CLoomerLibApp::InitInstance()
{
    RegisterLoomerStringTable();
    SetSystemTitle(LoadResString(IDS_PRODUCT_NAME));
    m_bInitialised = true;
    return true;
}

void CLoomerLibApp::ExitInstance()
{
    // The single instances still held are deleted by their own holders as the
    // library unloads.
    SetSystemTitle(CString());
    m_bInitialised = false;
}

const void* CLoomerLibApp::ModuleAddress()
{
    return reinterpret_cast<const void*>(&GetLoomerLibApp);
}

CLoomerLibApp& GetLoomerLibApp()
{
    static CLoomerLibApp theApp;
    return theApp;
}

namespace {

// Loading the library initialises the application object; unloading ends it.
struct LibraryLoad {
    LibraryLoad() { GetLoomerLibApp().InitInstance(); }
    ~LibraryLoad() { GetLoomerLibApp().ExitInstance(); }
};

const LibraryLoad s_libraryLoad;

} // namespace
