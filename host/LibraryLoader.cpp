/*
 * Opens a shared library at run time and fills a LoomerLibrary with the addresses of its entry
 * points. The shorter overload builds the path from the program folder and calls the other, which
 * opens the file and then looks up each name. The first failure ends the work with its reason in
 * `error`.
 */
#include "host/LibraryLoader.h"

#include <dlfcn.h>

#include "platform/core/FileNames.h"
#include "platform/core/Paths.h"

namespace host {

namespace {

template <class Function> bool Resolve(void* handle, const char* name, Function& function, std::string& error)
{
    void* symbol = dlsym(handle, name);
    if (!symbol) {
        error = std::string("the library has no entry point ") + name;
        return false;
    }
    function = reinterpret_cast<Function>(symbol);
    return true;
}

} // namespace

bool LoadLoomerLibrary(LoomerLibrary& library, std::string& error)
{
    const std::string folder = TextToFileName(GetProgramFolder());
    return LoadLoomerLibrary(folder + "/libLoomerLib.so", library, error);
}

bool LoadLoomerLibrary(const std::string& path, LoomerLibrary& library, std::string& error)
{
    // RTLD_NOW makes an unresolved symbol fail here, not at a later call.
    library.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library.handle) {
        // dlerror clears its message once read, so it is called once and the result kept.
        const char* reason = dlerror();
        error = "cannot load " + path + ": " + (reason ? reason : "unknown reason");
        return false;
    }
    void* h = library.handle;
    // && stops at the first missing name, so `error` names that one and the fields after it keep
    // their earlier values.
    return Resolve(h, "Loomer_SetSystemTitle", library.setSystemTitle, error) &&
           Resolve(h, "ShowDesignDataDlg", library.showDesignData, error) &&
           Resolve(h, "ShowDesignCodeTableDlg", library.showDesignCodeTable, error) &&
           Resolve(h, "ShowDesignEasySearchDlg", library.showDesignEasySearch, error) &&
           Resolve(h, "ShowModuleDlg", library.showModule, error) &&
           Resolve(h, "ShowWfCreatorDlg", library.showWfCreator, error) &&
           Resolve(h, "ShowWfContentDlg", library.showWfContent, error) &&
           Resolve(h, "ShowWfProcessDlg", library.showWfProcess, error) &&
           Resolve(h, "ShowCodeEditDlg", library.showCodeEdit, error) &&
           Resolve(h, "AutoCreateCodeTable", library.autoCreateCodeTable, error) &&
           Resolve(h, "AutoCreateEasySearch", library.autoCreateEasySearch, error);
}

} // namespace host
