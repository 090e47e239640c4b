#pragma once
// The host's object picker: a list of repository objects to choose from.

#include <vector>

#include "platform/core/CString.h"

class CWnd;

namespace host {

struct PickChoice {
    CString id;
    CString name;
};

// The picker's dialog template and list.
constexpr unsigned kPickObjectDialogId = 30001;
constexpr int kPickObjectListId = 1001;

// Shows the choices (the current one selected); true with the chosen one
// when the user confirmed a selection.
bool RunPickObjectDialog(CWnd* owner, const std::vector<PickChoice>& choices, const CString& currentId,
                         PickChoice& chosen);

} // namespace host
