#pragma once
// What a choice that resets other settings took, kept for the run so that
// the choice set back gives it back: the main table's or a detail table's
// metadata document replaced, a detail list's operation kind changed, the
// operation column's style changed, row rights switched off, the workflow
// switched on, the form's model changed, the desktop pages' open mode
// changed, a page forbidden or allowed. The choice that returns to a value
// it left gives back what that value held at that moment, the run's edits
// made before it included, not the document as read.
//
// A record is kept per kind of reset and per table (by the table's
// identity, shared by the private copies the dialogs edit), with the choice
// it left (the document's id, the kind's or style's number, "on"/"off"):
// what that choice held when it was left. Leaving a choice again replaces
// its record; coming back to a choice gives its record back and keeps it,
// so that an edit made in a state the run reached comes back too, across
// openings and 应用s. A record whose table is gone is never found. The
// run's records go with a new reading of the document; a save (应用)
// keeps them.

#include <any>
#include <memory>
#include <vector>

#include "designers/common/DetourRecords.h"
#include "platform/core/CString.h"

namespace DevicesForm {
class CTable;
} // namespace DevicesForm

enum class ResetKind {
    MainMetadata,     // the main table's metadata document (data-source and tree-source pages)
    DetailMetadata,   // a detail table's metadata document
    DetailOperations, // the operation kind of a detail table's list
    RowOperatorStyle, // the display style of a list's operation column
    RowRights,        // row-level rights switched off
    Workflow,         // the workflow operators switched on
    FormKind,         // the form's model, or a master-detail form made to maintain its main table only
    OpenMode,         // the desktop pages opened in the current or a popup window
    ForbidInsert,     // the insert page forbidden or allowed: its operator
    ForbidUpdate,     // the update page: the list's and the detail page's edit operators
    ForbidDetail,     // the detail page
    ForbidDelete,     // the delete operation: its operator and multi-delete
    ForbiddenKinds,   // the operation kinds the forbidden pages measure from
    DetailChosen,     // the detail page as the user chose it while a workflow shows it allowed
    OperatorUseKey,   // a custom operator's key in its link, owned by the position in each row
    AfterSaveUrl,     // the address of an insert or update page's custom page shown after saving
    LinkTable,        // the link table of a detail table's indirect relation
};

class ResetRecords {
    template <class T> struct NotDeduced {
        using Type = T;
    };

public:
    // Records what the reset of `kind` on `table` takes (`taken`, as the
    // table held it just before), away from the choice `left`; a record
    // left earlier from that choice is replaced. Pointers TakenFrom and
    // Latest gave before do not hold after it.
    template <class Values>
    void Take(ResetKind kind, DevicesForm::CTable& table, const CString& left, const Values& taken)
    {
        Push(kind, table, left, taken);
    }

    // What the choice `choice` held when the run last left it; null when
    // the run has not left it. Giving it back forgets nothing.
    template <class Values>
    const Values* TakenFrom(ResetKind kind, DevicesForm::CTable& table, const CString& choice) const
    {
        const Record* record = Find(kind, table, choice);
        return record ? std::any_cast<Values>(&record->taken) : nullptr;
    }

    // The latest record of the kind on the table, whatever choice it left,
    // for a reset that measures itself from where the detour started and
    // keeps that record up to date; null when there is none.
    template <class Values> Values* Latest(ResetKind kind, DevicesForm::CTable& table)
    {
        Record* record = FindLatest(kind, table);
        return record ? std::any_cast<Values>(&record->taken) : nullptr;
    }

    // The three-way form (designers/common/DetourRecords.h): the choice
    // `left` left on `table`, whose members held `held` and were set to
    // `leftAs` by leaving it. A record left earlier from it is replaced.
    template <class Values>
    void Take(ResetKind kind, DevicesForm::CTable& table, const CString& left, const Values& held, const Values& leftAs)
    {
        MemoryOf<Values>(kind, table).Take(left, held, leftAs);
    }

    // The three-way record of `choice`; null when the run has not left it.
    template <class Values>
    const typename DetourRecords<Values>::Record* RecordOf(ResetKind kind, DevicesForm::CTable& table,
                                                           const CString& choice) const
    {
        const DetourRecords<Values>* memory = FindMemory<Values>(kind, table);
        return memory ? memory->RecordOf(choice) : nullptr;
    }

    // Coming back to `choice`: each member of `members` that still holds
    // what leaving set it to takes back what it held, unless what it names
    // `exists` no longer finds. Whether the run had left `choice`.
    template <class Values>
    bool GiveBack(ResetKind kind, DevicesForm::CTable& table, const CString& choice, Values& now,
                  typename NotDeduced<DetourTable<Values>>::Type members, const DetourNameCheck& exists = nullptr) const
    {
        const DetourRecords<Values>* memory = FindMemory<Values>(kind, table);
        return memory && memory->GiveBack(choice, now, members, exists);
    }

    // A dialog opening's working copy of the records of a kind on a table,
    // and the copy handed back to the run when the opening ends with OK.
    template <class Values> DetourRecords<Values> Opening(ResetKind kind, DevicesForm::CTable& table) const
    {
        const DetourRecords<Values>* memory = FindMemory<Values>(kind, table);
        return memory ? *memory : DetourRecords<Values>();
    }
    template <class Values> void Keep(ResetKind kind, DevicesForm::CTable& table, const DetourRecords<Values>& opening)
    {
        MemoryOf<Values>(kind, table) = opening;
    }

    // The same for members chosen at the moment (those whose record names
    // what is still offered).
    template <class Values>
    bool GiveBack(ResetKind kind, DevicesForm::CTable& table, const CString& choice, Values& now,
                  const std::vector<DetourMember<Values>>& members) const
    {
        const DetourRecords<Values>* memory = FindMemory<Values>(kind, table);
        if (!memory || !memory->RecordOf(choice))
            return false;
        for (const DetourMember<Values>& member : members)
            memory->GiveBack(choice, now, member);
        return true;
    }

    // Every record of the kind on the table: a real change made what they
    // hold stale.
    void Forget(ResetKind kind, DevicesForm::CTable& table);
    void Clear()
    {
        m_records.clear();
        m_memories.clear();
    }

private:
    struct Record {
        ResetKind kind;
        std::weak_ptr<const int> table;
        CString left;
        std::any taken;
    };
    const Record* Find(ResetKind kind, DevicesForm::CTable& table, const CString& choice) const;
    Record* FindLatest(ResetKind kind, DevicesForm::CTable& table);
    void Push(ResetKind kind, DevicesForm::CTable& table, const CString& left, std::any taken);
    // The three-way records of a kind on a table.
    struct Memory {
        ResetKind kind;
        std::weak_ptr<const int> table;
        std::any records; // DetourRecords<Values>
    };
    const std::any* FindMemoryOf(ResetKind kind, DevicesForm::CTable& table) const;
    std::any& MemoryOfKind(ResetKind kind, DevicesForm::CTable& table);
    template <class Values> const DetourRecords<Values>* FindMemory(ResetKind kind, DevicesForm::CTable& table) const
    {
        const std::any* memory = FindMemoryOf(kind, table);
        return memory ? std::any_cast<DetourRecords<Values>>(memory) : nullptr;
    }
    template <class Values> DetourRecords<Values>& MemoryOf(ResetKind kind, DevicesForm::CTable& table)
    {
        std::any& memory = MemoryOfKind(kind, table);
        if (!std::any_cast<DetourRecords<Values>>(&memory))
            memory = DetourRecords<Values>();
        return *std::any_cast<DetourRecords<Values>>(&memory);
    }
    static bool Holds(const Record& record, ResetKind kind, const std::shared_ptr<const int>& table);
    // Forgets the records of tables that are gone.
    void Prune();

    std::vector<Record> m_records;
    std::vector<Memory> m_memories;
};

// The run's records: those of the module document object of the run; null
// without one.
ResetRecords* RunResetRecords();

// The key of a choice given by a number (a kind, a style).
CString ChoiceKey(int choice);
