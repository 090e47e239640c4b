#include "frame/LoomerLibApp.h"

#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Images.h"
#include "frame/res/Resource.h"
#include "frame/res/StringTable.h"
#include "model/XsdObject.h"
#include "platform/core/StringTable.h"
#include "platform/ui/MessageBox.h"

bool CLoomerLibApp::InitInstance()
{
    RegisterLoomerStringTable(ModuleAddress());
    // Inside the entry points the library's resources come first.
    AfxSetStaticModule(ModuleAddress());
    RegisterLoomerImages();
    SetSystemTitle(LoadResString(IDS_PRODUCT_NAME));
    // A document that cannot be read is reported in a box without owner.
    DevicesForm::SetUnreadableDocumentReporter(
        [](const CString& message) { SystemMessageBox(nullptr, message, MB_OK | MB_ICONINFORMATION); });
    m_bInitialised = true;
    return true;
}

void CLoomerLibApp::ExitInstance()
{
    // The single instances still held are deleted by their own holders as the
    // library unloads.
    DevicesForm::SetUnreadableDocumentReporter(nullptr);
    SetSystemTitle(CString());
    UnregisterStringTable(ModuleAddress());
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
