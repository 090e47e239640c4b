/*
 * Lists which members of a validation page's values and of a data type's record can be given back,
 * and hands the lists out as constant tables shared by the callers.
 */
#include "designers/metadata/FieldDetours.h"

namespace {

// Every value of a validation kind's page; the date field and the fields
// that may not be empty together name fields of the table.
const DetourMember<ConstraintValues> kConstraintMembers[] = {
    DetourMemberOf<&ConstraintValues::kind>(),        DetourMemberOf<&ConstraintValues::lengthKind>(),
    DetourMemberOf<&ConstraintValues::fixedLength>(), DetourMemberOf<&ConstraintValues::minLength>(),
    DetourMemberOf<&ConstraintValues::maxLength>(),   DetourMemberOf<&ConstraintValues::trim>(),
    DetourMemberOf<&ConstraintValues::mailLength>(),  DetourMemberOf<&ConstraintValues::low>(),
    DetourMemberOf<&ConstraintValues::high>(),        DetourMemberOf<&ConstraintValues::boundsChanged>(),
    DetourMemberOf<&ConstraintValues::dateKind>(),    DetourMemberOf<&ConstraintValues::startDate>(),
    DetourMemberOf<&ConstraintValues::endDate>(),     DetourNameOf<&ConstraintValues::dateField>(),
    DetourMemberOf<&ConstraintValues::unique>(),      DetourNamesOf<&ConstraintValues::otherFields>(),
    DetourMemberOf<&ConstraintValues::writeMarker>(), DetourMemberOf<&ConstraintValues::kindAsStored>(),
};

const DetourMember<FieldDetours::DataTypeHeld> kDataTypeMembers[] = {
    DetourMemberOf<&FieldDetours::DataTypeHeld::kind>(),
};

} // namespace

DetourTable<FieldDetours::DataTypeHeld> DataTypeDetourMembers()
{
    return kDataTypeMembers;
}

DetourTable<ConstraintValues> ConstraintDetourMembers()
{
    // The date field and the other fields are entered as names, unlike the plain values, because
    // MetadataDetours::NoteRename passes this table on so that held names follow a renamed field.
    // A member added to ConstraintValues needs an entry to be given back, and the name form if it
    // names a field.
    return kConstraintMembers;
}
