#pragma once
// The object a place of an explorer's walk edits, renamed where a person
// names it (ExplorerPairsTest.cpp, ExplorerCancelledTest.cpp): the lines
// that rename it and name it back.

#include <optional>
#include <string>
#include <vector>

#include "platform/testing/Explorer.h"

namespace explorer_shared {

// What names the object a row of a list chose: an edit a person can type
// into at the place the row chose (the page the row shows), or a text cell
// of the row itself in a grid (the module's operators, detail tables and
// variables are named in their grid's cells), that holds a name the
// document holds: an identifier ("amount", "export") first, else a name
// the document holds as an element's text (a button's caption).
struct Rename {
    size_t prefix = 0;                 // the lines of the place before the rename
    std::vector<std::string> renaming; // the lines that rename it, from there
    std::vector<std::string> namingBack;
    std::string control; // the edit or grid that names it
    std::wstring name;
    std::wstring renamed;
};

// The rename of the object `place` edits, on the document `text`; none
// where no row or tab on its way names one.
std::optional<Rename> RenameOf(const platform::testing::Exploration& walk,
                               const platform::testing::ExploredPlace& place, const std::string& text);

} // namespace explorer_shared
