/*
 * Walks a laid-out widget tree and lists what is cut, misplaced or overlapping. CheckLayout lets
 * the layout settle and starts CheckScope, which sorts the child controls of one widget into shown
 * and hidden ones. CheckControls then tests the shown ones singly, group boxes against what they
 * touch, and siblings in pairs, and hands each control back to CheckScope, so nested pages are
 * covered. Rectangles are relative to the scope, so only siblings are ever compared. Findings are
 * appended to one vector that is passed down through the recursion.
 */
#include "platform/testing/LayoutCheck.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

namespace {

using ui::FromQString;

// One shown child as the checks see it: a snapshot taken by Describe, so the layout must not
// change while a scope is being checked.
struct Control {
    QWidget* widget = nullptr;
    int id = 0;
    CString text;
    QRect rect; // in the scope's coordinates
};

CDialog* AsDialog(const QWidget* widget)
{
    return dynamic_cast<CDialog*>(CWnd::FromWidget(widget));
}

CString TextOf(const QWidget* widget)
{
    ui::TextPlacement placement;
    if (ui::ControlTextPlacement(widget, placement))
        return FromQString(placement.text);
    return CString();
}

Control Describe(QWidget* widget)
{
    Control control;
    control.widget = widget;
    CDialog* page = AsDialog(widget);
    // A page is named by its template id, since findings about a page are looked up by template
    // and not by control id.
    control.id = page ? static_cast<int>(page->GetTemplateId().value) : ui::ControlId(widget);
    control.text = TextOf(widget);
    control.rect = widget->geometry();
    return control;
}

// A group box, a tab control, a frame or a page: a control that others lie
// on.
bool IsContainer(const QWidget* widget)
{
    if (qobject_cast<const QGroupBox*>(widget) || AsDialog(widget))
        return true;
    if (dynamic_cast<CTabCtrl*>(CWnd::FromWidget(widget)))
        return true;
    // The meta object is compared exactly. QLabel and the scrolled views derive from QFrame, so a
    // qobject_cast would take them for containers and hide real overlaps.
    return widget->metaObject() == &QFrame::staticMetaObject;
}

// Where a group box's frame leaves room for what it holds: below its title
// (or its top line) and inside its other three lines.
QRect GroupInside(const QGroupBox* group)
{
    // The top inset is counted from the box's own top edge. A title whose rectangle ends at row 14
    // gives 15, because QRect::bottom is the last row inside; without a title just the one-pixel
    // line is taken off.
    int top = 1;
    ui::TextPlacement placement;
    if (ui::ControlTextPlacement(group, placement))
        top = placement.rect.bottom() + 1;
    return group->geometry().adjusted(1, top, -1, -1);
}

void CheckText(const Control& control, unsigned dialog, std::vector<LayoutProblem>& problems)
{
    ui::TextPlacement placement;
    if (!ui::ControlTextPlacement(control.widget, placement))
        return;
    const QRect& room = placement.rect;
    QFontMetrics metrics(control.widget->font());
    int flags = (placement.flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    // The text is laid out in the control's width with practically unlimited height, so wrapped
    // text reports the full height it needs. The flags keep the control's wrapping and horizontal
    // alignment; top alignment replaces the vertical one.
    QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, placement.text);
    // Width counts for wrapped text too: a single word wider than the room cannot be broken at a
    // space and is cut.
    bool cut = needed.width() > room.width();
    // One line may be a pixel or two taller than its control, as on the
    // system the templates come from; a second line must fit whole.
    if ((placement.flags & Qt::TextWordWrap) && needed.height() > metrics.height())
        cut = cut || needed.height() > room.height();
    if (!cut)
        return;
    LayoutProblem problem;
    problem.kind = LayoutProblem::TextCut;
    problem.dialog = dialog;
    problem.control = control.id;
    problem.text = control.text;
    problem.needs = CSize(needed.width(), needed.height());
    problem.has = CSize(room.width(), room.height());
    problems.push_back(problem);
}

void CheckColumns(const Control& control, unsigned dialog, std::vector<LayoutProblem>& problems)
{
    auto* table = qobject_cast<QTableView*>(control.widget);
    if (!table || !table->horizontalHeader())
        return;
    // QHeaderView::length is the sum of the column widths. Three columns of 100 in a viewport 280
    // wide give a finding that needs 300 and has 280; a vertical scroll bar has already been taken
    // off the viewport.
    int columns = table->horizontalHeader()->length();
    int room = table->viewport()->width();
    if (columns <= room)
        return;
    LayoutProblem problem;
    problem.kind = LayoutProblem::GridColumns;
    problem.dialog = dialog;
    problem.control = control.id;
    problem.needs = CSize(columns, table->horizontalHeader()->height());
    problem.has = CSize(room, table->viewport()->height());
    problems.push_back(problem);
}

// Fills a finding about two controls: `needs` is the full size of `other`, `has` the part they
// share. With `one` 100x20 at (0, 0) and `other` 80x20 at (90, 0), the finding needs 80x20 and has
// 10x20.
LayoutProblem PairProblem(LayoutProblem::Kind kind, unsigned dialog, const Control& one, const Control& other)
{
    LayoutProblem problem;
    problem.kind = kind;
    problem.dialog = dialog;
    problem.control = one.id;
    problem.text = one.text;
    problem.other = other.id;
    problem.otherText = other.text;
    QRect common = one.rect.intersected(other.rect);
    problem.needs = CSize(other.rect.width(), other.rect.height());
    problem.has = CSize(common.width(), common.height());
    return problem;
}

// Declared ahead because CheckControls and CheckScope call each other.
void CheckScope(QWidget* scope, unsigned dialog, std::vector<LayoutProblem>& problems);

void CheckControls(QWidget* scope, unsigned dialog, const std::vector<Control>& controls,
                   const std::vector<QRect>& hidden, std::vector<LayoutProblem>& problems)
{
    const QRect client(0, 0, scope->width(), scope->height());
    for (const Control& control : controls) {
        CheckText(control, dialog, problems);
        CheckColumns(control, dialog, problems);
        if (!client.contains(control.rect)) {
            LayoutProblem problem;
            problem.kind = LayoutProblem::Outside;
            problem.dialog = dialog;
            problem.control = control.id;
            problem.text = control.text;
            // The union with the client area gives the farthest right and bottom edges, and the +1
            // turns QRect's inclusive edges into sizes. A control 60 wide at x 250 in a client
            // area 300 wide reaches 310.
            QRect reach = control.rect.united(client);
            problem.needs = CSize(reach.right() + 1, reach.bottom() + 1);
            problem.has = CSize(client.width(), client.height());
            problems.push_back(problem);
        }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        // What a group box frames is looked for among its siblings, not its children, so
        // membership is decided by rectangles that intersect.
        auto* group = qobject_cast<QGroupBox*>(controls[i].widget);
        if (!group)
            continue;
        QRect inside = GroupInside(group);
        bool holds = false;
        int lowest = inside.top();
        for (size_t j = 0; j < controls.size(); ++j) {
            const Control& other = controls[j];
            if (i == j || !controls[i].rect.intersects(other.rect))
                continue;
            // A page or frame that encloses the whole group box carries it and is not something
            // the box holds.
            if (IsContainer(other.widget) && other.rect.contains(controls[i].rect))
                continue;
            holds = true;
            // Tracks the first free row below everything the box touches, even for a control
            // reported as cut just after.
            lowest = std::max(lowest, other.rect.bottom() + 1);
            if (inside.contains(other.rect))
                continue;
            LayoutProblem problem = PairProblem(LayoutProblem::GroupBox, dialog, controls[i], other);
            // PairProblem measured the overlap with the outer rectangle; for a group box the part
            // inside the frame lines counts, so `has` is replaced.
            QRect kept = other.rect.intersected(inside);
            problem.has = CSize(kept.width(), kept.height());
            problems.push_back(problem);
        }
        if (!holds) {
            LayoutProblem problem;
            problem.kind = LayoutProblem::EmptyGroup;
            problem.dialog = dialog;
            problem.control = controls[i].id;
            problem.text = controls[i].text;
            problem.has = CSize(controls[i].rect.width(), controls[i].rect.height());
            problems.push_back(problem);
            // An empty box gets this one finding; the check for spare room below its contents
            // would add nothing.
            continue;
        }
        // A box still as tall as for controls that are now hidden: its
        // lower part frames nothing but the place of a hidden control.
        const QRect room(inside.left(), lowest, inside.width(), inside.bottom() + 1 - lowest);
        // A hidden control counts when it lies wholly in the free strip under the lowest shown
        // one. With the inside ending at row 114 and `lowest` at 60, the strip is 55 high; it is
        // reported if it also exceeds one line of the box's font.
        const bool keptForHidden =
            std::any_of(hidden.begin(), hidden.end(), [&](const QRect& rect) { return room.contains(rect); });
        if (keptForHidden && room.height() > QFontMetrics(group->font()).height()) {
            LayoutProblem problem;
            problem.kind = LayoutProblem::GroupRoom;
            problem.dialog = dialog;
            problem.control = controls[i].id;
            problem.text = controls[i].text;
            problem.needs = CSize(inside.width(), lowest - inside.top());
            problem.has = CSize(inside.width(), inside.height());
            problems.push_back(problem);
        }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        // Starting after i reports each pair once and never compares a control with itself.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& one = controls[i];
            const Control& other = controls[j];
            if (!one.rect.intersects(other.rect))
                continue;
            // A group box's own findings are above; a page or frame holds
            // what lies wholly on it.
            if (qobject_cast<QGroupBox*>(one.widget) || qobject_cast<QGroupBox*>(other.widget))
                continue;
            // Only full containment excuses an overlap: a control that sticks out over the edge of
            // a page or frame is still reported.
            if ((IsContainer(one.widget) && one.rect.contains(other.rect)) ||
                (IsContainer(other.widget) && other.rect.contains(one.rect)))
                continue;
            problems.push_back(PairProblem(LayoutProblem::Overlap, dialog, one, other));
        }
    }
    // Descends after all findings of this scope are in, so the problems inside a page follow those
    // of the scope that holds it.
    for (const Control& control : controls)
        CheckScope(control.widget, dialog, problems);
}

void CheckScope(QWidget* scope, unsigned dialog, std::vector<LayoutProblem>& problems)
{
    // From a page downwards, findings carry the page's template id; a frame or group box keeps the
    // id passed in.
    if (CDialog* page = AsDialog(scope))
        dialog = page->GetTemplateId().value;
    std::vector<Control> controls;
    std::vector<QRect> hidden;
    for (QObject* child : scope->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Skips non-widget children such as layouts, separate windows, and helper widgets for
        // which no CWnd is found.
        if (!widget || widget->isWindow() || !CWnd::FromWidget(widget))
            continue;
        // isVisibleTo asks whether the child would show if the scope were shown, so the answer
        // does not depend on the scope itself being on screen. The hidden ones are kept as bare
        // rectangles for the group box check.
        if (widget->isVisibleTo(scope))
            controls.push_back(Describe(widget));
        else
            hidden.push_back(widget->geometry());
    }
    CheckControls(scope, dialog, controls, hidden, problems);
}

// Keeps a finding on one line: a carriage return is dropped and a line feed becomes a backslash
// and an n. Going byte by byte is fine in UTF-8, where neither byte occurs within a longer
// character.
std::string Quoted(const CString& text)
{
    std::string result = "\"";
    for (char c : text.ToUtf8()) {
        if (c == '\r')
            continue;
        result += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return result + "\"";
}

std::string Size(const CSize& size)
{
    return std::to_string(size.cx) + "x" + std::to_string(size.cy);
}

} // namespace

const char* KindName(LayoutProblem::Kind kind)
{
    switch (kind) {
    case LayoutProblem::TextCut:
        return "text";
    case LayoutProblem::Outside:
        return "outside";
    case LayoutProblem::Overlap:
        return "overlap";
    case LayoutProblem::GridColumns:
        return "grid";
    case LayoutProblem::GroupBox:
        return "group";
    case LayoutProblem::EmptyGroup:
        return "empty";
    case LayoutProblem::GroupRoom:
        return "room";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Builds the common start, then a phrase for the kind. Dialog 101, control 1002 with text Name,
// needing 120x16 and having 100x16, gives: 101 1002 "Name": text needs 120x16, has 100x16.
std::string LayoutProblem::Line() const
{
    std::string line = std::to_string(dialog) + " " + std::to_string(control) + " " + Quoted(text) + ": ";
    switch (kind) {
    case TextCut:
        return line + "text needs " + Size(needs) + ", has " + Size(has);
    case Outside:
        return line + "reaches " + Size(needs) + " out of the client area " + Size(has);
    case Overlap:
        return line + "overlaps " + std::to_string(other) + " " + Quoted(otherText) + " (" + Size(needs) + ") by " +
               Size(has);
    case GridColumns:
        return line + "columns " + std::to_string(needs.cx) + " wide in a grid of " + std::to_string(has.cx);
    case EmptyGroup:
        return line + "group box shown empty (" + Size(has) + ")";
    case GroupRoom:
        return line + "group box holds " + Size(needs) + " in " + Size(has);
    case GroupBox:
        return line + "group box cuts " + std::to_string(other) + " " + Quoted(otherText) + " (" + Size(needs) +
               ") to " + Size(has);
    }
    return line;
}

std::vector<LayoutProblem> CheckLayout(CWnd& dialog)
{
    std::vector<LayoutProblem> problems;
    QWidget* widget = dialog.GetWidget();
    if (!widget)
        return problems;
    // Waiting events may still move or resize controls, and polishing settles the style and font
    // that text is measured with, so both come before any rectangle is read.
    platform::ui::ProcessPendingEvents();
    widget->ensurePolished();
    unsigned id = 0;
    // A window that is no dialog is checked as well, under id 0.
    if (auto* top = dynamic_cast<CDialog*>(&dialog))
        id = top->GetTemplateId().value;
    CheckScope(widget, id, problems);
    return problems;
}

} // namespace platform::testing
