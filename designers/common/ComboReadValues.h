#pragma once
// Combos of fixed entries that stand for a stored value (a link target, an
// abbreviation text): the value as first read and the entry that showed
// it, per combo. Picking that entry back gives the value read, also one
// that is absent or has no entry of its own; only another entry gives its
// own value.

#include <map>

#include "platform/core/CString.h"

class ComboReadValues {
public:
    // Only the first read of a combo counts: a dialog may read its record
    // again, by then perhaps with the user's pick.
    void Remember(int comboId, const CString& value, int shownItem) { m_read.emplace(comboId, Read{value, shownItem}); }

    // The value the combo's current entry stands for.
    CString Picked(int comboId, int currentItem, const CString& entryValue) const
    {
        const auto read = m_read.find(comboId);
        if (read != m_read.end() && read->second.item >= 0 && currentItem == read->second.item)
            return read->second.value;
        return entryValue;
    }

private:
    struct Read {
        CString value;
        int item = -1;
    };
    std::map<int, Read> m_read;
};
