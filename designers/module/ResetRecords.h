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
};

class ResetRecords {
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

    // Every record of the kind on the table: a real change made what they
    // hold stale.
    void Forget(ResetKind kind, DevicesForm::CTable& table);
    void Clear() { m_records.clear(); }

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
    static bool Holds(const Record& record, ResetKind kind, const std::shared_ptr<const int>& table);
    // Forgets the records of tables that are gone.
    void Prune();

    std::vector<Record> m_records;
};

// The run's records: those of the module document object of the run; null
// without one.
ResetRecords* RunResetRecords();

// The key of a choice given by a number (a kind, a style).
CString ChoiceKey(int choice);
