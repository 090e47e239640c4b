#pragma once
// Objects of a derived kind: a document may hold, where a kind is declared,
// an object of a kind derived from it (named by xsi:type), which the binding
// reads as the derived class. A save keeps that object, its kind and every
// member, while the user keeps the value's kind; when the user switches the
// kind, the new object carries what the two kinds share.

struct soap;

// The object a save writes for a value read as `read` (null: none), of the
// declared kind `Base`: the object read itself, of whatever kind derived
// from `Base`, while `kindKept`; else a new `Base` made by `create` that
// carries the members of `Base` the object read holds.
template <class Base> Base* KeptKind(struct soap* ctx, Base* read, bool kindKept, Base* (*create)(struct soap*, int))
{
    if (read && kindKept)
        return read;
    Base* value = create(ctx, -1);
    if (value && read)
        *value = *read;
    return value;
}
