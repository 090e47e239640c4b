/*
 * Keeps the texts of each module in one process-wide list and looks them up by id. Registration
 * fills a module's map, and lookups read either that map alone or the current module's first and
 * then the rest. One plain mutex guards the maps and both module settings. It is not recursive, so
 * a function that holds it must not call another that takes it.
 */
#include "platform/core/StringTable.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using Texts = std::map<unsigned, std::wstring>;

struct Tables {
    std::mutex lock;
    // In the order the modules registered.
    std::vector<std::pair<ResourceModule, Texts>> modules;
    ResourceModule current = kProgramModule;
    ResourceModule library = kProgramModule;

    // Call with the lock held, and use the pointer only while holding it: adding or erasing a
    // module can move the maps.
    Texts* Find(ResourceModule module)
    {
        for (auto& [owner, texts] : modules) {
            if (owner == module)
                return &texts;
        }
        return nullptr;
    }
};

Tables& TheTables()
{
    // Built on first use, so a table can be registered even during static initialisation.
    static Tables tables;
    return tables;
}

// Leaves `text` alone on a miss, so a caller can try one table after another.
bool Lookup(const Texts* texts, unsigned id, CString& text)
{
    if (!texts)
        return false;
    const auto it = texts->find(id);
    if (it == texts->end())
        return false;
    text = it->second;
    return true;
}

} // namespace

void RegisterStringTable(ResourceModule module, const StringTableEntry* entries, size_t count)
{
    Tables& tables = TheTables();
    std::lock_guard<std::mutex> guard(tables.lock);
    Texts* texts = tables.Find(module);
    // A new module goes to the end, which sets its place in the search; registering again keeps
    // the old place.
    if (!texts)
        texts = &tables.modules.emplace_back(module, Texts()).second;
    // A null text is stored as an empty one and still counts as found.
    for (size_t i = 0; i < count; ++i)
        (*texts)[entries[i].id] = entries[i].text ? entries[i].text : L"";
}

void UnregisterStringTable(ResourceModule module)
{
    Tables& tables = TheTables();
    std::lock_guard<std::mutex> guard(tables.lock);
    for (auto it = tables.modules.begin(); it != tables.modules.end(); ++it) {
        if (it->first == module) {
            // Erasing invalidates the iterator, so the loop must end here.
            tables.modules.erase(it);
            return;
        }
    }
}

bool FindModuleString(ResourceModule module, StringId id, CString& text)
{
    Tables& tables = TheTables();
    std::lock_guard<std::mutex> guard(tables.lock);
    if (Lookup(tables.Find(module), id.value, text))
        return true;
    text.Empty();
    return false;
}

bool FindString(StringId id, CString& text)
{
    Tables& tables = TheTables();
    std::lock_guard<std::mutex> guard(tables.lock);
    if (Lookup(tables.Find(tables.current), id.value, text))
        return true;
    // The current module is passed over, having been tried already.
    for (const auto& [owner, texts] : tables.modules) {
        if (owner != tables.current && Lookup(&texts, id.value, text))
            return true;
    }
    text.Empty();
    return false;
}

CString LoadString(StringId id)
{
    CString text;
    // The result can be ignored, as a miss leaves `text` empty.
    FindString(id, text);
    return text;
}

ResourceModule AfxGetResourceHandle()
{
    Tables& tables = TheTables();
    std::lock_guard<std::mutex> guard(tables.lock);
    return tables.current;
}

void AfxSetResourceHandle(ResourceModule module)
{
    Tables& tables = TheTables();
    std::lock_guard<std::mutex> guard(tables.lock);
    tables.current = module;
}

ResourceModule AfxGetStaticModule()
{
    Tables& tables = TheTables();
    std::lock_guard<std::mutex> guard(tables.lock);
    return tables.library;
}

void AfxSetStaticModule(ResourceModule module)
{
    Tables& tables = TheTables();
    std::lock_guard<std::mutex> guard(tables.lock);
    // This alone changes no lookup; CModuleStateGuard later makes this module the current one.
    tables.library = module;
}
