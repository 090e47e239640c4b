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
#include "designers/module/ModuleSaveSupport.h"

namespace module_source {

// The object the choice holds in an alternative whose kind others extend,
// handed to `visit` (of its declared class); nothing for the others.
template <class Visit> void VisitStoredAsBase(const Module::ov__SourceType& choice, Visit visit)
{
    const auto& source = choice.union_SourceType;
    switch (choice.__union_SourceType) {
    case ModuleSave::kSourceSingleDbInsert:
        return visit(source.SingleDbInsertSource);
    case ModuleSave::kSourceSingleDbDelete:
        return visit(source.SingleDbDeleteSource);
    case ModuleSave::kSourceDbList:
        return visit(source.DbListSource);
    case ModuleSave::kSourceSingleDb:
        return visit(source.SingleDbSource);
    case ModuleSave::kSourceMultipleDbDelete:
        return visit(source.MultipleDbDeleteSource);
    case ModuleSave::kSourceMasterDetailDb:
        return visit(source.MasterDetailDbSource);
    case ModuleSave::kSourceSingleDbDetailList:
        return visit(source.SingleDbDetailListSource);
    case ModuleSave::kSourceDbStatList:
        return visit(source.DbStatListSource);
    case ModuleSave::kSourceMasterMultiDetailDb:
        return visit(source.MasterMultiDetailDbSource);
    case ModuleSave::kSourceMultipleMixDb:
        return visit(source.MultipleMixDbSource);
    case ModuleSave::kSourceSqlList:
        return visit(source.SqlListSource);
    case ModuleSave::kSourceSqlStatList:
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
            // Every pair of kinds is instantiated, related or not: a cast
            // that compiles for all (the type check above makes it exact).
            seen.union_SourceType.*slot = dynamic_cast<Kind*>(const_cast<Held*>(held));
        };
        take(&Alternatives::SingleDbSource, ModuleSave::kSourceSingleDb);
        take(&Alternatives::MasterDetailDbSource, ModuleSave::kSourceMasterDetailDb);
        take(&Alternatives::SingleDbDetailListSource, ModuleSave::kSourceSingleDbDetailList);
        take(&Alternatives::SingleDbStatSource, ModuleSave::kSourceSingleDbStat);
        take(&Alternatives::MasterMultiDetailDbSource, ModuleSave::kSourceMasterMultiDetailDb);
        take(&Alternatives::SingleDbTreeSource, ModuleSave::kSourceSingleDbTree);
        take(&Alternatives::SingleDbStatDetailListSource, ModuleSave::kSourceSingleDbStatDetailList);
        take(&Alternatives::MasterDetailDbStatSource, ModuleSave::kSourceMasterDetailDbStat);
        take(&Alternatives::MasterMultiDetailDbStatSource, ModuleSave::kSourceMasterMultiDetailDbStat);
    });
    return seen;
}

} // namespace module_source
