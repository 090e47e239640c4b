#pragma once
// What a person would find wrong in a dialog as it is laid out now: a text
// cut by its control, a control outside its dialog or over another one, a
// grid whose columns do not fit, a group box that does not hold what it
// frames. The check walks the dialog's shown controls and the shown pages
// inside it (each page as a dialog of its own).

#include <string>
#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CWnd;

namespace platform::testing {

struct LayoutProblem {
    enum Kind {
        TextCut,     // the text needs more than its control's rectangle
        Outside,     // the control reaches out of its dialog's client area
        Overlap,     // two sibling controls overlap
        GridColumns, // a grid's columns are wider together than the grid
        GroupBox,    // a group box cuts what it frames
        EmptyGroup,  // a group box is shown with nothing in it
        GroupRoom,   // a group box keeps more than a line of room for a hidden control under what it holds
    };
    Kind kind = TextCut;
    unsigned dialog = 0; // template id of the dialog or page holding it
    int control = 0;     // its control id (a page: its template id)
    CString text;        // its text
    CSize needs;         // pixels: what it needs
    CSize has;           // pixels: what it has
    int other = 0;       // the other control of an overlap, or the one a group box cuts
    CString otherText;

    // One line: dialog, control, text, the two sizes.
    std::string Line() const;
};

// Every problem of the dialog (or page) as it is laid out now, in the
// order of its controls.
std::vector<LayoutProblem> CheckLayout(CWnd& dialog);

// "text", "outside", "overlap", "grid", "group", "empty", "room".
const char* KindName(LayoutProblem::Kind kind);

} // namespace platform::testing
