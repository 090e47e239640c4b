/*
 * Keeps, per combo id, the value first read, the entries added after the list and the current
 * place, and turns an entry index back into a value. ShowStored rebuilds the added entries and
 * records the first read; Picked and StandsForStored then look indices up in that state, so they
 * hold only until the combo is filled again. SetPlace has to come before ShowStored, which
 * compares places.
 */
#include "designers/common/ComboReadValues.h"

#include "platform/ui/ComboBox.h"

namespace {

// Whether the combo still holds exactly the entries an earlier showing
// added after its list (not filled anew since).
template <typename Added> bool HoldsAdded(const CComboBox& combo, int listed, const std::vector<Added>& added)
{
    // With 5 listed and 2 added entries the count must be 7; a refilled list can reach 7 too, so
    // the texts are compared as well.
    if (added.empty() || combo.GetCount() != listed + static_cast<int>(added.size()))
        return false;
    for (const Added& entry : added) {
        if (combo.GetLBText(entry.item) != entry.value)
            return false;
    }
    return true;
}

} // namespace

const CString* ValueAtEntryPlace(const CComboBox& combo, int item, const CStringArray& values)
{
    if (item < 0 || item >= combo.GetCount())
        return nullptr;
    const DWORD_PTR place = combo.GetItemData(item);
    // The comparison is unsigned: data of -1 becomes a huge number and fails like a position past
    // the end.
    if (place >= static_cast<DWORD_PTR>(values.GetSize()))
        return nullptr;
    // Points into `values`, so it lasts only while that array is unchanged.
    return &values[static_cast<int>(place)];
}

int EntryAtValuePlace(const CComboBox& combo, const CStringArray& values, const CString& value)
{
    for (int item = 0; item < combo.GetCount(); ++item) {
        const CString* held = ValueAtEntryPlace(combo, item, values);
        if (held && *held == value)
            return item;
    }
    return -1;
}

int ComboReadValues::ShowStored(CComboBox& combo, int comboId, const CString& value, const EntryOf& entryOf)
{
    Shown& shown = m_shown[comboId];
    if (HoldsAdded(combo, shown.listed, shown.added)) {
        // Deletes from the back, since removing entry 5 first would turn entry 6 into 5 and leave
        // its stored index wrong.
        for (auto entry = shown.added.rbegin(); entry != shown.added.rend(); ++entry)
            combo.DeleteString(static_cast<UINT>(entry->item));
    }
    shown.added.clear();
    // Counted after the deletions and before any addition, as this is the bound that tells list
    // entries from added ones.
    shown.listed = combo.GetCount();

    auto entryFor = [&](const CString& stored) {
        // Only an entry of the list offers a value; those added here are
        // found by the value they stand for.
        const int found = entryOf ? entryOf(stored) : -1;
        const int listed = found < shown.listed ? found : -1;
        if (listed >= 0 || stored.IsEmpty())
            return listed;
        // When the shown value is also the value read, the second call finds the first one's entry
        // here instead of adding a duplicate.
        for (const Added& entry : shown.added) {
            if (entry.value == stored)
                return entry.item;
        }
        const int item = combo.AddString(stored);
        // Its data text is the value too, for owners that read entries so.
        combo.SetItemDataText(item, stored);
        shown.added.push_back({item, stored});
        return item;
    };
    const int selected = entryFor(value);
    if (selected >= 0)
        combo.SetCurSel(selected);
    const auto read = m_read.find(comboId);
    if (read == m_read.end())
        // A stored value's own entry gives it back by itself, wherever a
        // later filling puts it.
        Remember(comboId, value, StandsForStored(comboId, selected) ? -1 : selected);
    else if (AtReadPlace(read))
        entryFor(read->second.value);
    return selected;
}

bool ComboReadValues::StandsForStored(int comboId, int item) const
{
    const auto shown = m_shown.find(comboId);
    if (item < 0 || shown == m_shown.end())
        return false;
    for (const Added& entry : shown->second.added) {
        if (entry.item == item)
            return true;
    }
    return false;
}

CString ComboReadValues::Picked(int comboId, int currentItem, const CString& entryValue) const
{
    if (const auto shown = m_shown.find(comboId); shown != m_shown.end() && currentItem >= 0) {
        for (const Added& entry : shown->second.added) {
            if (entry.item == currentItem)
                return entry.value;
        }
    }
    const auto read = m_read.find(comboId);
    // Without the test for >= 0, no selection (-1) would match a read remembered with -1 and
    // return the value read.
    if (read != m_read.end() && read->second.item >= 0 && currentItem == read->second.item && AtReadPlace(read))
        return read->second.value;
    return entryValue;
}

bool ComboReadValues::AtReadPlace(const std::map<int, Read>::const_iterator& read) const
{
    const auto place = m_places.find(read->first);
    // A combo with no place set compares as the empty place, which is also what Remember stores
    // for it.
    return (place == m_places.end() ? CString() : place->second) == read->second.place;
}
