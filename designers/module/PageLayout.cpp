/*
 * Places and shows a page's controls by id, working in the page's client coordinates. The moving
 * functions read the present rectangle through ChildRect, and an id without a control is passed
 * over.
 */
#include "designers/module/PageLayout.h"

namespace page_layout {

CRect ChildRect(const CWnd& page, int id)
{
    CRect rect;
    CWnd* control = page.GetDlgItem(id);
    if (!control)
        return rect;
    control->GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    return rect;
}

void MoveChildTop(const CWnd& page, int id, int top)
{
    CWnd* control = page.GetDlgItem(id);
    if (!control)
        return;
    const CRect rect = ChildRect(page, id);
    control->MoveWindow(rect.left, top, rect.Width(), rect.Height());
}

void MoveGroupTop(const CWnd& page, std::initializer_list<int> ids, int top)
{
    if (ids.size() == 0)
        return;
    // Measured once, before the loop moves the first control. With that control at 40 and `top` at
    // 100 the shift is 60, so a neighbour at 70 goes to 130.
    const int shift = top - ChildRect(page, *ids.begin()).top;
    for (int id : ids)
        MoveChildTop(page, id, ChildRect(page, id).top + shift);
}

void SetChildBottom(const CWnd& page, int id, int bottom)
{
    CWnd* control = page.GetDlgItem(id);
    if (!control)
        return;
    const CRect rect = ChildRect(page, id);
    // A bottom at or above the control's top gives height 0, never a negative one.
    control->MoveWindow(rect.left, rect.top, rect.Width(), bottom > rect.top ? bottom - rect.top : 0);
}

void ShowChild(const CWnd& page, int id, bool show)
{
    if (CWnd* control = page.GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void ShowChildren(const CWnd& page, std::initializer_list<int> ids, bool show)
{
    for (int id : ids)
        ShowChild(page, id, show);
}

} // namespace page_layout
