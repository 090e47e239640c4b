#pragma once
// The holder of one process-wide single instance: empty until first use,
// built under its own lock, reset by the entry points, and deleted with the
// holder when the library unloads.

#include <atomic>
#include <memory>

#include "platform/core/Sync.h"

template <class T> class CSingleInstance {
public:
    CSingleInstance() = default;
    ~CSingleInstance() { delete m_object.exchange(nullptr); }
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // The object, built with its default constructor when the holder is
    // empty. A constructor that throws leaves the holder empty and unlocked.
    T* Get()
    {
        if (T* object = m_object.load(std::memory_order_acquire))
            return object;
        CSingleLock lock(&m_section);
        EntryCount entry(m_entries);
        if (!m_object.load(std::memory_order_relaxed)) {
            std::unique_ptr<T> built(new T());
            m_object.store(built.release(), std::memory_order_release);
        }
        return m_object.load(std::memory_order_relaxed);
    }

    // Deletes the object held; the next Get builds a fresh one. Takes no lock:
    // resets happen on the host's user-interface thread only.
    void Reset() { delete m_object.exchange(nullptr); }

    bool IsBuilt() const { return m_object.load() != nullptr; }

private:
    struct EntryCount {
        explicit EntryCount(int& count) : m_count(count) { ++m_count; }
        ~EntryCount() { --m_count; }
        int& m_count;
    };

    std::atomic<T*> m_object{nullptr};
    CCriticalSection m_section;
    int m_entries = 0;
};
