#pragma once
// Page data stored under the name of a kind it extends, its own kind given
// by xsi:type (<ov:NormalListData xsi:type="ov:NormalStatListData">): the
// binding reads the object of its own kind into its base's alternative. The
// load reads it as the alternative of its own kind, with every member of
// that kind; a save updates it in place, so that it keeps the name and kind
// it was stored with.

#include <type_traits>
#include <typeinfo>

#include "designers/module/PageDataKinds.h"

namespace module_page_data {

// The page data of kind T the choice holds under another alternative (the
// name of a kind T extends); none when it holds T under its own, or another
// kind.
template <class T> T* StoredAsBase(const ov__PageDataType& choice, int alternative)
{
    T* found = nullptr;
    if (choice.__union_PageDataType == alternative)
        return found;
    VisitPageData(choice, [&found](const auto& held) {
        using Held = std::remove_const_t<std::remove_reference_t<decltype(held)>>;
        // Every pair of kinds is instantiated, related or not: a cast that
        // compiles for all (the type check makes it exact).
        if (typeid(held) == typeid(T))
            found = dynamic_cast<T*>(const_cast<Held*>(&held));
    });
    return found;
}

// The choice seen as the alternative of its page data's own kind: a copy
// that holds the same object in the alternative of the object's own class;
// the choice as it is when the object is of its alternative's own kind.
inline ov__PageDataType PageDataOfItsKind(const ov__PageDataType& choice)
{
    using namespace ModuleSave;
    ov__PageDataType seen = choice;
    auto& data = seen.union_PageDataType;
    const auto take = [&seen, &choice](auto& slot, int alternative) {
        using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
        if (Kind* held = StoredAsBase<Kind>(choice, alternative)) {
            seen.__union_PageDataType = alternative;
            slot = held;
        }
    };
    take(data.NormalStatListData, kPageNormalStatList);
    take(data.MobileStatListData, kPageMobileStatList);
    take(data.NormalEditData, kPageNormalEdit);
    take(data.NormalMultiEditData, kPageNormalMultiEdit);
    return seen;
}

} // namespace module_page_data
