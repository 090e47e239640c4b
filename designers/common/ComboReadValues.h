#pragma once
// Combos that show a stored value: a connection, a document, a field, a
// page, an operator, a link target, an abbreviation text. What the combo
// lists may not offer the value (a connection the host does not list, a
// field the metadata lacks, another owner's key, a page outside the list):
// the combo then shows an entry of its own standing for it, shown as the
// stored text, and the value stays while the user does not change it.
// The value as first read and the entry that showed it are remembered per
// combo: picking that entry back gives the value read, also one that is
// absent or has no entry of its own; only another entry gives its own
// value. A value read earlier in the run keeps an entry while the list does
// not offer it, so that it can still be chosen back.

#include <functional>
#include <map>
#include <vector>

#include "platform/core/CString.h"

class CComboBox;

// Combos whose entries hold, as item data, a position in a list of values
// (a field's place in the metadata's identifiers): the entry holding the
// position of `value`, -1 when none. An entry whose data is no position in
// the list (one standing for a stored value, or any entry of a list that
// came out empty) matches nothing.
int EntryAtValuePlace(const CComboBox& combo, const CStringArray& values, const CString& value);
// The value at the position the entry holds; null for an entry that holds
// none.
const CString* ValueAtEntryPlace(const CComboBox& combo, int item, const CStringArray& values);

class ComboReadValues {
public:
    // The entry the combo's list offers for a value, -1 when none.
    using EntryOf = std::function<int(const CString& value)>;

    // Only the first read of a combo counts: a dialog may read its record
    // again, by then perhaps with the user's pick. A dialog opened anew in a
    // run remembers the value the run read (with -1 for `shownItem`) before
    // it shows the current one.
    void Remember(int comboId, const CString& value, int shownItem)
    {
        m_read.emplace(comboId, Read{value, shownItem, m_places[comboId]});
    }

    // Where the combo now shows values of (a view, a table, a key): a value
    // is stored where it was read, and only there does its entry stand for
    // it; elsewhere the list offers what that place offers. A combo whose
    // place is never set has one place.
    void SetPlace(int comboId, const CString& place) { m_places[comboId] = place; }

    // Shows the stored `value` in `combo`: the entry its list offers for it,
    // else (a value not empty) an entry added at the end that shows the
    // stored text and stands for it. The value read, where the list does
    // not offer it either, gets such an entry too while the combo shows the
    // place it was read at (SetPlace). The entries an earlier
    // showing added go first, unless the combo was filled anew since. The
    // first showing is remembered as the read. Returns the entry selected;
    // -1 (an empty value the list does not offer) leaves the selection.
    int ShowStored(CComboBox& combo, int comboId, const CString& value, const EntryOf& entryOf);

    // The value first read, null before the combo's first read.
    const CString* ReadValue(int comboId) const
    {
        const auto read = m_read.find(comboId);
        return read == m_read.end() ? nullptr : &read->second.value;
    }

    // Whether `item` is an entry standing for a stored value.
    bool StandsForStored(int comboId, int item) const;

    // The value the combo's current entry stands for: a stored value's own
    // entry gives that value, the entry that showed the value read gives
    // that value; any other entry gives its own `entryValue`.
    CString Picked(int comboId, int currentItem, const CString& entryValue) const;

private:
    struct Read {
        CString value;
        int item = -1;
        CString place;
    };
    // Whether the combo shows values of the place its value was read at.
    bool AtReadPlace(const std::map<int, Read>::const_iterator& read) const;
    struct Added {
        int item = -1;
        CString value;
    };
    struct Shown {
        // The entries of the list, before those added.
        int listed = 0;
        std::vector<Added> added;
    };
    std::map<int, Read> m_read;
    std::map<int, Shown> m_shown;
    std::map<int, CString> m_places;
};
