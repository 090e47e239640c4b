#pragma once
// Loads libLoomerLib.so from the folder of the host program and resolves
// its entry points by name.

#include <string>

#include "frame/EntryPoints.h"

namespace host {

struct LoomerLibrary {
    void* handle = nullptr;
    decltype(&Loomer_SetSystemTitle) setSystemTitle = nullptr;
    decltype(&ShowDesignDataDlg) showDesignData = nullptr;
    decltype(&ShowDesignCodeTableDlg) showDesignCodeTable = nullptr;
    decltype(&ShowDesignEasySearchDlg) showDesignEasySearch = nullptr;
    decltype(&ShowModuleDlg) showModule = nullptr;
    decltype(&ShowWfCreatorDlg) showWfCreator = nullptr;
    decltype(&ShowWfContentDlg) showWfContent = nullptr;
    decltype(&ShowWfProcessDlg) showWfProcess = nullptr;
    decltype(&ShowCodeEditDlg) showCodeEdit = nullptr;
    decltype(&AutoCreateCodeTable) autoCreateCodeTable = nullptr;
    decltype(&AutoCreateEasySearch) autoCreateEasySearch = nullptr;
};

// The library beside the host program; false with the reason in `error`
// when it cannot be loaded or lacks an entry point.
bool LoadLoomerLibrary(LoomerLibrary& library, std::string& error);
// The same from a given path.
bool LoadLoomerLibrary(const std::string& path, LoomerLibrary& library, std::string& error);

} // namespace host
