#include "platform/core/StringTable.h"

#include <map>
#include <mutex>

namespace {

struct Table {
    std::mutex lock;
    std::map<unsigned, std::wstring> texts;
};

Table& TheTable()
{
    static Table table;
    return table;
}

}  // namespace

void RegisterStringTable(const StringTableEntry* entries, size_t count)
{
    Table& table = TheTable();
    std::lock_guard<std::mutex> guard(table.lock);
    for (size_t i = 0; i < count; ++i)
        table.texts[entries[i].id] = entries[i].text ? entries[i].text : L"";
}

bool FindString(StringId id, CString& text)
{
    Table& table = TheTable();
    std::lock_guard<std::mutex> guard(table.lock);
    const auto it = table.texts.find(id.value);
    if (it == table.texts.end()) {
        text.Empty();
        return false;
    }
    text = it->second;
    return true;
}

CString LoadString(StringId id)
{
    CString text;
    FindString(id, text);
    return text;
}
