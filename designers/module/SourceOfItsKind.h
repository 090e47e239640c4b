#pragma once
// A module's data source stored under the name of a kind it extends, its
// own kind given by xsi:type (<ov:MasterDetailDbSource
// xsi:type="ov:MasterDetailDbStatSource">): the binding reads the object of
// its own kind into its base's alternative. The designer reads and writes it
// as the alternative of its own kind, with every member of that kind, and a
// save keeps the name and kind it was stored with while the form keeps its
// kind.

#include <type_traits>
#include <typeinfo>

#include "ModuleH.h"

namespace module_source {

// The object the choice holds in an alternative whose kind others extend,
// handed to `visit` (of its declared class); nothing for the others.
template <class Visit> void VisitStoredAsBase(const Module::ov__SourceType& choice, Visit visit)
{
    const auto& source = choice.union_SourceType;
    switch (choice.__union_SourceType) {
    case 9:
        return visit(source.SingleDbInsertSource);
    case 10:
        return visit(source.SingleDbDeleteSource);
    case 11:
        return visit(source.DbListSource);
    case 15:
        return visit(source.SingleDbSource);
    case 19:
        return visit(source.MultipleDbDeleteSource);
    case 20:
        return visit(source.MasterDetailDbSource);
    case 21:
        return visit(source.SingleDbDetailListSource);
    case 23:
        return visit(source.DbStatListSource);
    case 25:
        return visit(source.MasterMultiDetailDbSource);
    case 28:
        return visit(source.MultipleMixDbSource);
    case 33:
        return visit(source.SqlListSource);
    case 34:
        return visit(source.SqlStatListSource);
    default:
        return;
    }
}

// The choice seen as the alternative of its source's own kind: a copy of
// `choice` that holds the same source object in the alternative of the
// object's own class, among those the designer reads; `choice` as it is
// when the source is of its alternative's own kind.
inline Module::ov__SourceType SourceOfItsKind(const Module::ov__SourceType& choice)
{
    using namespace Module;
    using Alternatives = _ov__union_SourceType;
    Module::ov__SourceType seen = choice;
    VisitStoredAsBase(choice, [&seen](const auto* held) {
        if (!held)
            return;
        const auto take = [&seen, held](auto slot, int alternative) {
            using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(seen.union_SourceType.*slot)>>;
            if (typeid(*held) != typeid(Kind) || seen.__union_SourceType == alternative)
                return;
            seen.__union_SourceType = alternative;
            using Held = std::remove_const_t<std::remove_pointer_t<decltype(held)>>;
            seen.union_SourceType.*slot = dynamic_cast<Kind*>(const_cast<Held*>(held));
        };
        take(&Alternatives::SingleDbSource, 15);
        take(&Alternatives::MasterDetailDbSource, 20);
        take(&Alternatives::SingleDbDetailListSource, 21);
        take(&Alternatives::SingleDbStatSource, 24);
        take(&Alternatives::MasterMultiDetailDbSource, 25);
        take(&Alternatives::SingleDbTreeSource, 26);
        take(&Alternatives::SingleDbStatDetailListSource, 29);
        take(&Alternatives::MasterDetailDbStatSource, 30);
        take(&Alternatives::MasterMultiDetailDbStatSource, 31);
    });
    return seen;
}

} // namespace module_source
