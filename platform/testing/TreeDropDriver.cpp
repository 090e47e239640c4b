#include "platform/testing/TreeDropDriver.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTreeWidget>

#include <string>

#include "platform/ui/Wnd.h"

namespace platform::testing {

namespace {

// Input events carry increasing times, as a person's do (the input routing
// tells a new event from one passing up to the parents by them).
quint64 NextTimestamp()
{
    static quint64 stamp = 900000000;
    return ++stamp;
}

} // namespace

void DropTreeDragOnControl(DialogDriver& d, int treeId, int targetId)
{
    CWnd* treeWnd = d.Item(treeId);
    CWnd* targetWnd = d.Item(targetId);
    auto* tree = treeWnd ? dynamic_cast<QTreeWidget*>(treeWnd->GetWidget()) : nullptr;
    QWidget* target = targetWnd ? targetWnd->GetWidget() : nullptr;
    if (!tree || !target) {
        ReportFailure("No tree " + std::to_string(treeId) + " or no control " + std::to_string(targetId) + ".");
        return;
    }
    const QPoint global = target->mapToGlobal(target->rect().center());
    const QPoint local = tree->viewport()->mapFromGlobal(global);
    QCursor::setPos(global);
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    move.setTimestamp(NextTimestamp());
    QApplication::sendEvent(tree->viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    release.setTimestamp(NextTimestamp());
    QApplication::sendEvent(tree->viewport(), &release);
}

} // namespace platform::testing
