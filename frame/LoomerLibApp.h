#pragma once
// The library's application object: one static instance, initialised when
// the library is loaded and ended when it is unloaded.

class CLoomerLibApp {
public:
    CLoomerLibApp() = default;
    CLoomerLibApp(const CLoomerLibApp&) = delete;
    CLoomerLibApp& operator=(const CLoomerLibApp&) = delete;

    // Registers the string table and sets the system title to the product
    // name. Returns true.
    bool InitInstance();
    void ExitInstance();

    bool IsInitialised() const { return m_bInitialised; }
    // An address inside the library: string-table lookups and the library's
    // own folder are found through it, never through the host program.
    static const void* ModuleAddress();

private:
    bool m_bInitialised = false;
};

CLoomerLibApp& GetLoomerLibApp();
