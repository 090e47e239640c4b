#pragma once
// Carrying an object of one kind into another: the binding's kinds of one
// choice are not all of one line of descent, so what two of them share is
// found by name. LOOMER_SHARED_MEMBER(Name) makes CarryMember_Name(from, to),
// which copies the member Name when both objects have one of a type that
// takes the other's, and does nothing otherwise. The carries of one choice
// list the names its kinds use.

#define LOOMER_SHARED_MEMBER(name)                                                                                     \
    template <class From, class To>                                                                                    \
    auto CarryMember_##name(const From& from, To& to, int)->decltype(void(to.name = from.name))                        \
    {                                                                                                                  \
        to.name = from.name;                                                                                           \
    }                                                                                                                  \
    template <class From, class To> void CarryMember_##name(const From&, To&, long) {}                                 \
    template <class From, class To> void CarryMember_##name(const From& from, To& to)                                  \
    {                                                                                                                  \
        CarryMember_##name(from, to, 0);                                                                               \
    }

struct soap;

// The object of `alternative` in a choice (its selector and the slot of the
// alternative): the one the choice holds when it holds this alternative;
// else a new one, handed to `carry` (which copies into it what the object
// the choice held shares with it), that becomes the choice's alternative.
template <class T, class Carry>
T* AlternativeCarrying(struct soap* ctx, int& selector, T*& slot, int alternative, T* (*create)(struct soap*, int),
                       Carry carry)
{
    if (selector == alternative && slot)
        return slot;
    T* made = create(ctx, -1);
    carry(*made);
    slot = made;
    selector = alternative;
    return made;
}
