#pragma once
// The "是否直属下属" flag of a data right over subordinate users (IsDirect of
// ov:OrvexManagerDataRight): one meaning of a document that leaves it out,
// for every designer that reads or writes it.

// A right that does not say reaches every subordinate, not only the direct ones.
constexpr bool kIsDirectWhenAbsent = false;

inline bool ReadIsDirect(const bool* stored)
{
    return stored ? *stored : kIsDirectWhenAbsent;
}

// The flag into the member: a member the document left out stays out while
// the flag is what its absence means; `newBool` makes a value in the
// document's context.
template <class NewBool> void WriteIsDirect(bool*& member, bool direct, NewBool newBool)
{
    if (!member && direct == kIsDirectWhenAbsent)
        return;
    if (!member)
        member = newBool();
    *member = direct;
}
