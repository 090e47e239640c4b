#pragma once
// Locks for the process-wide single instances, and the module-state rule.

#include <mutex>

#include "platform/core/StringTable.h"

// A recursive lock, as the single instances take it around their creation.
class CCriticalSection {
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

// Holds a critical section for the lifetime of a scope.
class CSingleLock {
public:
    explicit CSingleLock(CCriticalSection* section, bool lockNow = true) : m_section(section)
    {
        if (lockNow)
            Lock();
    }
    ~CSingleLock() { Unlock(); }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    void Lock()
    {
        if (m_section && !m_locked) {
            m_section->Lock();
            m_locked = true;
        }
    }
    void Unlock()
    {
        if (m_section && m_locked) {
            m_section->Unlock();
            m_locked = false;
        }
    }
    bool IsLocked() const { return m_locked; }

private:
    CCriticalSection* m_section;
    bool m_locked = false;
};

// Every entry point that shows a dialog switches to the library's own
// framework state and restores the caller's on return. One process shares
// one framework state here; what the guard switches is the module whose
// resources (string table) come first, and it counts how deep the library
// is entered.
class CModuleStateGuard {
public:
    CModuleStateGuard() : m_previous(AfxGetResourceHandle())
    {
        AfxSetResourceHandle(AfxGetStaticModule());
        ++s_depth;
    }
    ~CModuleStateGuard()
    {
        --s_depth;
        AfxSetResourceHandle(m_previous);
    }
    CModuleStateGuard(const CModuleStateGuard&) = delete;
    CModuleStateGuard& operator=(const CModuleStateGuard&) = delete;

    static int Depth() { return s_depth; }

private:
    ResourceModule m_previous;
    static inline int s_depth = 0;
};

#define AFX_MANAGE_STATE_GUARD() CModuleStateGuard loomerModuleStateGuard_
