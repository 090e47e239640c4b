#pragma once
// The checks a workflow-creator model passes before it is saved, as plain
// functions: the designer shows the first problem and brings its place to
// the front; the detail-tables dialog checks its tables' key lists alike.

#include "model/Table.h"
#include "platform/core/CString.h"

namespace DevicesForm {
class CDevicesForm;
}

// What is wrong with a detail table's key list.
enum class KeyListProblem { None, Empty, EmptyKeyField, EmptyParamName, SameKeyField };

// The first problem of the list: no pair at all, then pair by pair an
// empty key field, an empty parameter name, a key field a later pair repeats.
KeyListProblem FindKeyListProblem(const DevicesForm::KeyFieldList& keys);

// Where the designer shows a problem.
enum class CreatorCheckPlace { Connection, BusinessTables, Variables, DetailTables };

struct CreatorCheckFailure {
    CreatorCheckPlace place = CreatorCheckPlace::BusinessTables;
    CString message;
};

// The first problem of the model, in the designer's order: the connection,
// the process name, the main metadata, the main key list, each variable
// (empty name, empty value, a name a later one repeats), each detail
// table's key list. True when there is none.
bool CheckCreatorModel(const DevicesForm::CDevicesForm& form, CreatorCheckFailure& failure);
