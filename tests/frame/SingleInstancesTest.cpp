/*
 * Checks the lazy holder template CSingleInstance and the accessor functions for the library's
 * shared objects. The holder tests watch construction and destruction through static counters,
 * which the fixture zeroes before each test so that exact counts hold in whatever order the tests
 * run. The accessor tests work on objects that live as long as the process, so the table test
 * resets an object before it looks at it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "frame/SingleInstance.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

namespace {

// The built counter rises before the throw, so a failed construction counts as built but never as
// deleted: C++ runs no destructor for an object whose constructor threw.
struct Counted {
    Counted()
    {
        ++s_built;
        if (s_throwNext) {
            // Clearing the flag before the throw lets the next attempt succeed, which the retry
            // after a failure relies on.
            s_throwNext = false;
            throw std::runtime_error("construction failed");
        }
    }
    virtual ~Counted() { ++s_deleted; }

    int value = 0;
    static inline int s_built = 0;
    static inline int s_deleted = 0;
    static inline bool s_throwNext = false;
};

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override { Counted::s_built = Counted::s_deleted = 0; }
};

TEST_F(SingleInstance, TheFirstCallBuildsAndLaterCallsReuse)
{
    CSingleInstance<Counted> holder;
    EXPECT_FALSE(holder.IsBuilt());
    Counted* first = holder.Get();
    EXPECT_EQ(first, holder.Get());
    EXPECT_EQ(1, Counted::s_built);
}

TEST_F(SingleInstance, AfterAResetAFreshObjectIsBuilt)
{
    CSingleInstance<Counted> holder;
    holder.Get()->value = 42;
    holder.Reset();
    EXPECT_FALSE(holder.IsBuilt());
    EXPECT_EQ(1, Counted::s_deleted);
    // A zero value proves that the object is new. Comparing addresses would not, because the
    // allocator may hand out the same one again.
    EXPECT_EQ(0, holder.Get()->value);
    EXPECT_EQ(2, Counted::s_built);
}

TEST_F(SingleInstance, UnloadingDeletesOnlyWhatWasBuilt)
{
    {
        // The inner scope runs the holder's destructor before the counters are read.
        CSingleInstance<Counted> neverAsked;
    }
    EXPECT_EQ(0, Counted::s_built);
    EXPECT_EQ(0, Counted::s_deleted);
    {
        CSingleInstance<Counted> asked;
        asked.Get();
    }
    EXPECT_EQ(1, Counted::s_deleted);
}

TEST_F(SingleInstance, AFailedConstructionLeavesTheHolderEmptyAndUnlocked)
{
    CSingleInstance<Counted> holder;
    Counted::s_throwNext = true;
    EXPECT_THROW(holder.Get(), std::runtime_error);
    EXPECT_FALSE(holder.IsBuilt());
    // Another thread must be able to take the lock now.
    Counted* built = nullptr;
    // A second thread asks because a lock that its owner may take twice would let the first thread
    // in even if the failure had left it held. In that case join() would hang.
    std::thread other([&] { built = holder.Get(); });
    other.join();
    EXPECT_NE(nullptr, built);
}

TEST_F(SingleInstance, ThreadsAskingAtOnceShareOneObject)
{
    CSingleInstance<Counted> holder;
    std::vector<Counted*> seen(8);
    std::vector<std::thread> threads;
    // The vector has its full size beforehand and each thread writes its own slot, so the writes
    // need no lock. The index is captured by value because the loop goes on changing it.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = holder.Get(); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(1, Counted::s_built);
    for (Counted* object : seen)
        EXPECT_EQ(seen[0], object);
}

TEST(SingleInstances, AccessorsBuildOnceAndResetsStartAfresh)
{
    // Returning void* lets one table hold accessors of different types. The lambdas capture
    // nothing, so they convert to plain function pointers.
    struct Accessor {
        const char* name;
        void* (*get)();
        void (*reset)();
        bool (*built)();
    };
    const Accessor accessors[] = {
        {"form", [] { return static_cast<void*>(GetDevicesForm()); }, ResetDevicesForm, IsDevicesFormBuilt},
        {"module", [] { return static_cast<void*>(GetModuleObject()); }, ResetModuleObject, IsModuleObjectBuilt},
        {"creator", [] { return static_cast<void*>(GetWfCreatorObject()); }, ResetWfCreatorObject,
         IsWfCreatorObjectBuilt},
        {"content", [] { return static_cast<void*>(GetWfContentObject()); }, ResetWfContentObject,
         IsWfContentObjectBuilt},
        {"process", [] { return static_cast<void*>(GetWfProcessObject()); }, ResetWfProcessObject,
         IsWfProcessObjectBuilt},
        {"metadata", [] { return static_cast<void*>(GetDataXml()); }, ResetDataXml, IsDataXmlBuilt},
    };
    for (const Accessor& a : accessors) {
        // An earlier test in the same process may have built the object already.
        a.reset();
        EXPECT_FALSE(a.built()) << a.name;
        void* first = a.get();
        ASSERT_NE(nullptr, first) << a.name;
        EXPECT_TRUE(a.built()) << a.name;
        EXPECT_EQ(first, a.get()) << a.name;
        a.reset();
        EXPECT_FALSE(a.built()) << a.name;
        EXPECT_NE(nullptr, a.get()) << a.name;
    }
}

TEST(SingleInstances, AResetFormModelComesBackWithItsDefaults)
{
    GetDevicesForm()->m_strTitle = L"上一次运行";
    ResetDevicesForm();
    // The expected title comes from a fresh form model, so the test holds whatever the default is.
    EXPECT_EQ(CString(DevicesForm::CDevicesForm().m_strTitle), GetDevicesForm()->m_strTitle);
}

TEST(SingleInstances, TheMetadataDocumentComesAfterItsContext)
{
    CDataXmlContext* context = GetDataXmlContext();
    GetDataXml();
    EXPECT_TRUE(IsDataXmlContextBuilt());
    // The same pointer shows that fetching the document did not replace the context.
    EXPECT_EQ(context, GetDataXmlContext());
}

} // namespace
