#pragma once
// Moving the controls of a page about as its settings show and hide them:
// rectangles in the page's client coordinates, by control id.

#include <initializer_list>

#include "platform/ui/Wnd.h"

namespace page_layout {

// The control's rectangle in the page's client coordinates; empty when the
// page has no such control.
CRect ChildRect(const CWnd& page, int id);
// Moves the control so that its top edge lies at `top`; size and left edge
// stay.
void MoveChildTop(const CWnd& page, int id, int top);
// Moves the controls together so that the first one's top edge lies at
// `top`; they keep their places relative to each other.
void MoveGroupTop(const CWnd& page, std::initializer_list<int> ids, int top);
// Resizes the control so that its bottom edge lies at `bottom`.
void SetChildBottom(const CWnd& page, int id, int bottom);
void ShowChild(const CWnd& page, int id, bool show);
void ShowChildren(const CWnd& page, std::initializer_list<int> ids, bool show);

} // namespace page_layout
