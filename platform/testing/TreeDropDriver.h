#pragma once
// The end of a tree drag over another control of the dialog: a dialog that
// takes nodes dragged out of a tree (the expression editor) is tested with
// it after StartTreeDrag (ControlDriver.h).

#include "platform/testing/ModalDriver.h"

namespace platform::testing {

// The pointer moves over the middle of control `targetId` and the left
// button is released there; the tree `treeId`, which holds the mouse during
// its drag, receives the move and the release.
void DropTreeDragOnControl(DialogDriver& d, int treeId, int targetId);

} // namespace platform::testing
