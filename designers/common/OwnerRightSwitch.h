#pragma once
// A data right switched from one owner kind to another ("本用户" to "本组织",
// to "本用户所有下属用户" and back) keeps what every owner kind holds: the
// field and the error message. The owner kinds hold one class, the
// subordinate users' kind ("ov:OrvexManagerDataRight") one derived from it;
// each document namespace has its own classes of these types, alike in
// shape, so the helpers are templates over them.

#include <typeinfo>

// The owner right a data right holds, of whichever owner kind; null for
// none or a kind that is not an owner kind.
template <class Right> auto HeldOwnerRight(Right* right) -> decltype(right->union_DataRightType.OwnerDataRight)
{
    enum : int { OwnerCode = 2, OwnerOrgCode = 3, ManagerCode = 7, UserCode = 8, OrgCode = 9 };
    if (!right)
        return nullptr;
    auto& choice = right->union_DataRightType;
    switch (right->__union_DataRightType) {
    case OwnerCode:
        return choice.OwnerDataRight;
    case OwnerOrgCode:
        return choice.OwnerOrgDataRight;
    case ManagerCode:
        return choice.OrvexManagerDataRight;
    case UserCode:
        return choice.OrvexUserDataRight;
    case OrgCode:
        return choice.OrvexOrgDataRight;
    default:
        return nullptr;
    }
}

// The object of class Target (an owner kind's class) for a data right
// switched to that kind from one holding `held`: `held` itself when it is of
// that very class, so that everything it holds stays; else the object
// `make` returns, carrying what `held` shares with it.
template <class Target, class Owner, class Make> Target* OwnerRightOfKind(Owner* held, Make make)
{
    auto* same = dynamic_cast<Target*>(held);
    if (same && typeid(*same) == typeid(Target))
        return same;
    Target* made = make();
    if (made && held)
        static_cast<Owner&>(*made) = *held;
    return made;
}
