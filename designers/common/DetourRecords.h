#pragma once
// A choice's memory: what a choice that resets other settings (a table's
// metadata, a kind, a type, a style) took from each value it left, kept for
// the whole run so that coming back to a value gives back what it held.
//
// A record holds, for each member its own choice resets, what the member held
// just before the choice left the value and what leaving set it to. Coming
// back to the value gives back a member only where it still holds what
// leaving set it to: a member the user, another control or another dialog
// changed since keeps its present value (the three-way give-back). The
// members are listed once per record type in a table (DetourMember, built
// from member pointers), so the give-back is one loop, never a function per
// dialog. A member that names an object (a field, an identifier) follows
// renames (NoteRename) and is given back only where the object it names
// still exists and is offered.
//
// Records are kept by the object the choice belongs to (a field's element, a
// row's element), never by a name or a position: the caller keys its store
// by the object and keys each record by the value left (KeyOf for numbered
// values).
//
// A dialog opening works on a copy of the records (DetourMemory::Opening):
// what it records reaches the dialog above, and from there the run, only
// when the opening ends with OK (Keep); an opening ended any other way leaves
// no trace.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

// Whether the object a name designates still exists and is still offered.
using DetourNameCheck = std::function<bool(const CString& name)>;

// One member of a record type: how to copy and compare it, and for a member
// that names objects how to check and rename what it names.
template <class Values> struct DetourMember {
    void (*copy)(Values& to, const Values& from);
    bool (*same)(const Values& a, const Values& b);
    // Null for a member that names nothing.
    bool (*named)(const Values& values, const DetourNameCheck& exists) = nullptr;
    void (*rename)(Values& values, const CString& from, const CString& to) = nullptr;
};

namespace detour_detail {
template <class> struct MemberClass;
template <class C, class M> struct MemberClass<M C::*> {
    using Class = C;
};
} // namespace detour_detail

// A plain member (`&Values::member`), or a member of a member
// (`&Values::part, &Part::member`).
template <auto Member, auto... Path> constexpr auto DetourMemberOf()
{
    using Values = typename detour_detail::MemberClass<decltype(Member)>::Class;
    DetourMember<Values> member{
        [](Values& to, const Values& from) { ((to.*Member).*....*Path) = ((from.*Member).*....*Path); },
        [](const Values& a, const Values& b) { return ((a.*Member).*....*Path) == ((b.*Member).*....*Path); }};
    return member;
}

// A CString member naming one object (empty names none).
template <auto Member> constexpr auto DetourNameOf()
{
    using Values = typename detour_detail::MemberClass<decltype(Member)>::Class;
    DetourMember<Values> member = DetourMemberOf<Member>();
    member.named = [](const Values& values, const DetourNameCheck& exists) {
        const CString& name = values.*Member;
        return name.IsEmpty() || !exists || exists(name);
    };
    member.rename = [](Values& values, const CString& from, const CString& to) {
        if (values.*Member == from)
            values.*Member = to;
    };
    return member;
}

namespace detour_detail {
// The names of a list, in order, empty ones included.
inline std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator)
{
    std::vector<std::wstring> names;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(separator, begin);
        names.push_back(text.substr(begin, end == std::wstring::npos ? end : end - begin));
        if (end == std::wstring::npos)
            return names;
        begin = end + 1;
    }
}
} // namespace detour_detail

// A CString member naming several objects, separated by `Separator`.
template <auto Member, wchar_t Separator = L','> constexpr auto DetourNamesOf()
{
    using Values = typename detour_detail::MemberClass<decltype(Member)>::Class;
    DetourMember<Values> member = DetourMemberOf<Member>();
    member.named = [](const Values& values, const DetourNameCheck& exists) {
        for (const std::wstring& name : detour_detail::Split((values.*Member).str(), Separator)) {
            if (exists && !name.empty() && !exists(CString(name)))
                return false;
        }
        return true;
    };
    member.rename = [](Values& values, const CString& from, const CString& to) {
        std::vector<std::wstring> names = detour_detail::Split((values.*Member).str(), Separator);
        std::wstring text;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i)
                text += Separator;
            text += names[i] == from.str() ? to.str() : names[i];
        }
        values.*Member = CString(text);
    };
    return member;
}

// The whole value, for a record of one member (a format text, a kind).
template <class Values> constexpr DetourMember<Values> DetourWhole()
{
    return {[](Values& to, const Values& from) { to = from; }, [](const Values& a, const Values& b) { return a == b; }};
}

// The whole value naming one object.
inline DetourMember<CString> DetourWholeName()
{
    DetourMember<CString> member = DetourWhole<CString>();
    member.named = [](const CString& name, const DetourNameCheck& exists) {
        return name.IsEmpty() || !exists || exists(name);
    };
    member.rename = [](CString& name, const CString& from, const CString& to) {
        if (name == from)
            name = to;
    };
    return member;
}

// The members of a record type, as a table: an array or a vector (kept
// alive by the caller), or one DetourWhole.
template <class Values> class DetourTable {
public:
    template <std::size_t N>
    DetourTable(const DetourMember<Values> (&members)[N]) : m_begin(members), m_end(members + N)
    {
    }
    DetourTable(const DetourMember<Values>& member) : m_begin(&member), m_end(&member + 1) {}
    DetourTable(const std::vector<DetourMember<Values>>& members)
        : m_begin(members.data()), m_end(members.data() + members.size())
    {
    }
    const DetourMember<Values>* begin() const { return m_begin; }
    const DetourMember<Values>* end() const { return m_end; }

private:
    const DetourMember<Values>* m_begin;
    const DetourMember<Values>* m_end;
};

template <class Values, class Key = CString> class DetourRecords {
public:
    struct Record {
        Values held; // as the members stood before the choice left the value
        Values left; // as leaving set them
    };

    // Records that the choice leaves `value`: its members held `held` and
    // leaving set them to `left`. A record left earlier from it is replaced.
    void Take(const Key& value, const Values& held, const Values& left) { m_records[value] = {held, left}; }

    // The record of `value`; null when the run has not left it.
    const Record* RecordOf(const Key& value) const
    {
        const auto record = m_records.find(value);
        return record == m_records.end() ? nullptr : &record->second;
    }

    // Coming back to `value`: each member of `members` that still holds what
    // leaving set it to takes back what it held, unless it names an object
    // `exists` no longer finds. The record stays. Returns whether the run had
    // left `value`.
    bool GiveBack(const Key& value, Values& now, DetourTable<Values> members,
                  const DetourNameCheck& exists = nullptr) const
    {
        const Record* record = RecordOf(value);
        if (!record)
            return false;
        for (const DetourMember<Values>& member : members) {
            if (!member.same(now, record->left))
                continue;
            if (member.named && !member.named(record->held, exists))
                continue;
            member.copy(now, record->held);
        }
        return true;
    }

    // An object named `from` is now named `to`: every record's members that
    // name it follow.
    void NoteRename(DetourTable<Values> members, const CString& from, const CString& to)
    {
        for (auto& entry : m_records) {
            for (const DetourMember<Values>& member : members) {
                if (!member.rename)
                    continue;
                member.rename(entry.second.held, from, to);
                member.rename(entry.second.left, from, to);
            }
        }
    }

    // One-way forms kept while every choice moves to the give-back above:
    // a record whose leaving set nothing, given back whole by the caller.
    void Take(const Key& value, const Values& held) { Take(value, held, held); }
    const Values* TakenFrom(const Key& value) const
    {
        const Record* record = RecordOf(value);
        return record ? &record->held : nullptr;
    }

    bool Empty() const { return m_records.empty(); }
    void Clear() { m_records.clear(); }

    // The key a choice's numbered value (a kind, a type code) is recorded
    // under.
    static CString KeyOf(int value)
    {
        CString key;
        key.Format(L"%d", value);
        return key;
    }

private:
    std::map<Key, Record> m_records;
};

// The records of a run (`Store`, any copyable set of DetourRecords, usually
// kept per object) with the working copies of the dialog openings above it.
template <class Store> class DetourMemory {
public:
    DetourMemory() { m_layers.push_back(std::make_unique<Store>()); }
    DetourMemory(const DetourMemory&) = delete;
    DetourMemory& operator=(const DetourMemory&) = delete;

    // What the innermost open dialog works on; the run's records when no
    // opening is open.
    Store& Current() { return *m_layers.back(); }
    // The run's records, as the dialogs that ended with OK left them.
    const Store& Run() const { return *m_layers.front(); }

    // A new reading of the document: a new memory, for the run and for every
    // opening still open.
    void Clear()
    {
        for (auto& layer : m_layers)
            *layer = Store();
    }

    // One dialog opening: made before the dialog shows, it takes a copy of
    // what the dialog above works on; Keep (at OK) hands the copy back to
    // it. Ended without Keep, the opening leaves no trace.
    class Opening {
    public:
        explicit Opening(DetourMemory& memory) : Opening(&memory) {}
        // A null memory: a dialog shown outside a designer's run.
        explicit Opening(DetourMemory* memory) : m_memory(memory), m_depth(memory ? memory->m_layers.size() : 0)
        {
            if (memory)
                memory->m_layers.push_back(std::make_unique<Store>(memory->Current()));
        }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
        ~Opening() { Close(false); }

        void Keep() { Close(true); }

    private:
        void Close(bool keep)
        {
            if (!m_memory || m_memory->m_layers.size() <= m_depth)
                return;
            // An opening left open above this one ends with it.
            m_memory->m_layers.resize(m_depth + 1);
            if (keep)
                *m_memory->m_layers[m_depth - 1] = std::move(*m_memory->m_layers[m_depth]);
            m_memory->m_layers.pop_back();
            m_memory = nullptr;
        }

        DetourMemory* m_memory;
        std::size_t m_depth;
    };

private:
    std::vector<std::unique_ptr<Store>> m_layers;
};

// Runs `dialog` modally as one opening of `memory` (null: outside a run):
// what it records reaches the dialog above only when it ends with OK.
template <class Store, class Dialog> auto DoModalOpening(DetourMemory<Store>* memory, Dialog& dialog)
{
    typename DetourMemory<Store>::Opening opening(memory);
    const auto result = dialog.DoModal();
    if (result == IDOK)
        opening.Keep();
    return result;
}
