/*
 * Draws a row of tabs with its buttons, turns mouse and key events into selection, scrolling and
 * dragging, and shows the window of the selected tab below the row. TabStripWidget holds the state
 * and does the work; CTabStrip finds that widget anew on each call, checks the index and then
 * reads or changes the state directly. Positions are not stored: painting and hit testing both
 * compute them from the tab texts, the selection and the first visible tab. Changes that affect
 * the layout end in Layout. Owner callbacks come from the mouse and key handlers, not from the
 * CTabStrip setters.
 */
#include "platform/controls/TabStrip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/controls/TabStripWidget.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::ToQString;

namespace platform::controls {

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

// Null when the widget is not bound to a CTabStrip; the callbacks then receive that null.
CTabStrip* TabStripWidget::Owner() const
{
    return dynamic_cast<CTabStrip*>(CWnd::FromWidget(this));
}

// The 20 pixels are the text margins, 10 on each side, and the selected tab adds room for its
// close mark. A text 50 wide gives 70, or 88 when selected, so a change of selection also moves
// the tabs after it. The index must be valid.
int TabStripWidget::TabWidth(int tab) const
{
    int text = fontMetrics().horizontalAdvance(tabs[static_cast<size_t>(tab)].text);
    return text + 20 + (tab == selected ? kButton : 0);
}

// Tabs end where the buttons begin.
int TabStripWidget::TabsRight() const
{
    // Three buttons of 18 and 4 pixels of margin: at a width of 300 the tabs end at 242, and the
    // leftmost button starts at 244.
    return width() - 3 * kButton - 4;
}

// Empty for a tab scrolled off to the left and for an index out of range, which includes -1. The
// rectangle is not cut at TabsRight, so callers must clip it or compare it themselves.
QRect TabStripWidget::TabRect(int tab) const
{
    if (tab < firstVisible || tab >= static_cast<int>(tabs.size()))
        return QRect();
    int x = 2;
    // With widths 70 and 88 before it, the third tab starts at 2 + 70 + 88 = 160.
    for (int i = firstVisible; i < tab; ++i)
        x += TabWidth(i);
    return QRect(x, 2, TabWidth(tab), kHeaderHeight - 2);
}

QRect TabStripWidget::CloseRect() const
{
    QRect tab = TabRect(selected);
    if (tab.isEmpty())
        return QRect();
    // QRect::right() is the last pixel inside, hence the + 1. A selected tab at x 2 with width 88
    // has its right at 89, so the mark spans 72 to 85, centred in the height of the tab.
    return QRect(tab.right() - kButton + 1, tab.top() + (tab.height() - 14) / 2, 14, 14);
}

// Counted from the right edge. At a width of 300 the add button starts at 280, scroll right at 262
// and scroll left at 244. Other values give an empty rectangle, which contains no point.
QRect TabStripWidget::ButtonRect(Hit button) const
{
    int right = width() - 2;
    switch (button) {
    case Hit::Add:
        return QRect(right - kButton, 3, kButton, kButton);
    case Hit::ScrollRight:
        return QRect(right - 2 * kButton, 3, kButton, kButton);
    case Hit::ScrollLeft:
        return QRect(right - 3 * kButton, 3, kButton, kButton);
    default:
        return QRect();
    }
}

// The order settles overlaps: a long tab can reach under the buttons, so they are tested first,
// and the close mark lies inside the selected tab, so it comes before the tabs. `tab` may be null;
// it receives an index only with Hit::Tab and -1 otherwise.
TabStripWidget::Hit TabStripWidget::HitTest(QPoint point, int* tab) const
{
    if (tab)
        *tab = -1;
    for (Hit button : {Hit::Add, Hit::ScrollRight, Hit::ScrollLeft}) {
        if (ButtonRect(button).contains(point))
            return button;
    }
    if (CloseRect().contains(point))
        return Hit::Close;
    for (int i = firstVisible; i < static_cast<int>(tabs.size()); ++i) {
        QRect rect = TabRect(i);
        // Positions only grow from here on, so no later tab can be in sight either.
        if (rect.left() >= TabsRight())
            break;
        if (rect.contains(point)) {
            if (tab)
                *tab = i;
            return Hit::Tab;
        }
    }
    return Hit::None;
}

QString TabStripWidget::TooltipAt(QPoint point) const
{
    switch (HitTest(point, nullptr)) {
    case Hit::Close:
        return tips[CTabStrip::CloseButton];
    case Hit::Add:
        return tips[CTabStrip::AddButton];
    case Hit::ScrollLeft:
        return tips[CTabStrip::ScrollLeftButton];
    case Hit::ScrollRight:
        return tips[CTabStrip::ScrollRightButton];
    default:
        return QString();
    }
}

// An index out of range clears the selection. The owner is not told here; mousePressEvent does
// that itself, so a selection made by the program stays silent.
void TabStripWidget::Select(int tab)
{
    selected = (tab >= 0 && tab < static_cast<int>(tabs.size())) ? tab : -1;
    Layout();
}

// Brings the selected tab into view, then places its window and hides the others. Call it after a
// change to the tabs, the selection, the border or the size. The scroll loop stops once the
// selected tab is the first one, so a tab wider than the strip cannot keep it running.
void TabStripWidget::Layout()
{
    if (selected >= 0 && selected < firstVisible)
        firstVisible = selected;
    // Scroll until the selected tab fits.
    while (selected > firstVisible && TabRect(selected).right() > TabsRight())
        ++firstVisible;
    // The border takes one pixel at the left, right and bottom. A bordered strip of 300 by 200
    // leaves an area at (1, 24) of 298 by 175.
    QRect area(border ? 1 : 0, kHeaderHeight, width() - (border ? 2 : 0), height() - kHeaderHeight - (border ? 1 : 0));
    // A window that several tabs share stays up while the selected tab
    // shows it: hiding it would take the focus from its controls.
    QWidget* shown = selected >= 0 ? tabs[static_cast<size_t>(selected)].window.data() : nullptr;
    for (size_t i = 0; i < tabs.size(); ++i) {
        QWidget* window = tabs[i].window;
        if (!window || window == shown)
            continue;
        window->hide();
    }
    if (selected >= 0) {
        if (QWidget* window = tabs[static_cast<size_t>(selected)].window) {
            // The geometry is set before the window is shown, so it does not appear at its former
            // place first.
            window->setGeometry(area);
            window->show();
            window->raise();
        }
    }
    update();
}

// The index must be valid; RemoveTab checks it. The window of the removed tab is no longer in the
// list, so Layout cannot hide it and RemoveTab has to.
void TabStripWidget::Remove(int tab)
{
    tabs.erase(tabs.begin() + tab);
    // The selection stays on the same tab where it can. With three tabs and 2 selected, removing 0
    // gives 1, the same tab; removing 2 gives min(2, 1) = 1, the preceding one. Removing a
    // selected 1 keeps 1, which is now the following tab.
    if (tabs.empty()) {
        selected = -1;
    } else if (tab < selected) {
        --selected;
    } else if (tab == selected) {
        selected = std::min(tab, static_cast<int>(tabs.size()) - 1);
    }
    // Keeps the first visible index within the shortened list, and at 0 for an empty one.
    firstVisible = std::min(firstVisible, std::max(0, static_cast<int>(tabs.size()) - 1));
    Layout();
}

void TabStripWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, kHeaderHeight - 1, width(), kHeaderHeight - 1);
    if (border)
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Without the clip a tab that reaches past TabsRight would paint over the space of the
    // buttons.
    painter.setClipRect(QRect(0, 0, TabsRight(), kHeaderHeight));
    for (int i = firstVisible; i < static_cast<int>(tabs.size()); ++i) {
        QRect tab = TabRect(i);
        bool current = i == selected;
        painter.setBrush(current ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRoundedRect(tab.adjusted(0, 0, -1, current ? 2 : 0), 3, 3);
        painter.setPen(palette().color(QPalette::ButtonText));
        QRect text = tab.adjusted(10, 0, current ? -kButton : -10, 0);
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, tabs[static_cast<size_t>(i)].text);
        if (current) {
            // The cross is 3 pixels smaller on each side than the area that takes the click.
            QRect close = CloseRect().adjusted(3, 3, -3, -3);
            painter.drawLine(close.topLeft(), close.bottomRight());
            painter.drawLine(close.topRight(), close.bottomLeft());
        }
    }
    // The arrows and the plus sign lie to the right of the clip and would not show with it on.
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::ButtonText));
    auto arrow = [&](QRect box, bool left) {
        QPoint c = box.center();
        QPolygon shape;
        if (left)
            shape << QPoint(c.x() + 3, c.y() - 4) << QPoint(c.x() - 2, c.y()) << QPoint(c.x() + 3, c.y() + 4);
        else
            shape << QPoint(c.x() - 2, c.y() - 4) << QPoint(c.x() + 3, c.y()) << QPoint(c.x() - 2, c.y() + 4);
        painter.setBrush(palette().color(QPalette::ButtonText));
        painter.drawPolygon(shape);
    };
    arrow(ButtonRect(Hit::ScrollLeft), true);
    arrow(ButtonRect(Hit::ScrollRight), false);
    QRect add = ButtonRect(Hit::Add).adjusted(4, 4, -4, -4);
    painter.drawLine(add.center().x(), add.top(), add.center().x(), add.bottom());
    painter.drawLine(add.left(), add.center().y(), add.right(), add.center().y());
}

void TabStripWidget::resizeEvent(QResizeEvent*)
{
    Layout();
}

// The strip does not remove or add a tab itself on these buttons; it only calls the owner, who
// decides.
void TabStripWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QPoint at = event->position().toPoint();
    int tab = -1;
    Hit hit = HitTest(at, &tab);
    CTabStrip* owner = Owner();
    switch (hit) {
    case Hit::Close:
        if (notify)
            notify->OnTabStripClose(owner);
        return;
    case Hit::Add:
        if (notify)
            notify->OnTabStripAdd(owner);
        return;
    case Hit::ScrollLeft:
        // Scrolling repaints but does not call Layout, which would bring the selected tab back
        // into view and undo the scroll.
        firstVisible = std::max(0, firstVisible - 1);
        update();
        return;
    case Hit::ScrollRight:
        // Scrolls only while the last tab still ends beyond the visible part, and never past the
        // last tab.
        if (firstVisible + 1 < static_cast<int>(tabs.size()) &&
            TabRect(static_cast<int>(tabs.size()) - 1).right() > TabsRight())
            ++firstVisible;
        update();
        return;
    case Hit::Tab:
        // Remembered even when the tab is already selected, since any press on a tab can become a
        // drag.
        m_pressTab = tab;
        m_pressPoint = at;
        // The selection is in place before the owner hears of it, so a handler that asks for the
        // selected tab gets the new one. A click on the selected tab reports nothing.
        if (tab != selected) {
            Select(tab);
            if (notify)
                notify->OnTabStripSelected(owner, tab);
        }
        return;
    case Hit::None:
        return;
    }
}

void TabStripWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_pressTab < 0 || !dragEnabled)
        return;
    QPoint at = event->position().toPoint();
    // Until the pointer has moved by the system's drag distance the press counts as a click, so a
    // slightly unsteady hand does not reorder tabs.
    if (!m_dragging) {
        if ((at - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        m_dragging = true;
        m_dragFrom = m_pressTab;
        // The whole list is copied, because the moves below change the order step by step and a
        // cancel has to restore all of it.
        m_orderBeforeDrag = tabs;
        m_selectedBeforeDrag = selected;
        // Escape ends the drag before the dialog sees it (the filter
        // installed last runs first).
        qApp->installEventFilter(this);
        if (notify)
            notify->OnTabStripDragStart(Owner(), m_pressTab);
    }
    // The dragged tab takes the place of the tab under the pointer.
    int over = -1;
    // The height is fixed to the middle of the tab row, so the drag goes on when the pointer
    // strays above or below it. Over a button or a close mark `over` stays -1 and nothing moves.
    HitTest(QPoint(at.x(), kHeaderHeight / 2), &over);
    if (over < 0 || over == m_pressTab)
        return;
    // `over` is used as it was before the erase, which puts the tab in the place of its target in
    // both directions. From A B C D, moving 0 over 2 gives B C A D, and moving 3 over 1 gives A D
    // B C.
    Tab moving = tabs[static_cast<size_t>(m_pressTab)];
    tabs.erase(tabs.begin() + m_pressTab);
    tabs.insert(tabs.begin() + over, moving);
    if (selected == m_pressTab)
        selected = over;
    m_pressTab = over;
    Layout();
}

void TabStripWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_dragging)
        FinishDrag(false);
    m_pressTab = -1;
}

// Installed on the application, so it sees the events of all its objects. While a drag lasts, key
// presses are swallowed, and Escape also cancels; other events pass.
bool TabStripWidget::eventFilter(QObject*, QEvent* event)
{
    if (!m_dragging || event->type() != QEvent::KeyPress)
        return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return true;
    FinishDrag(true);
    return true;
}

// The drag state and the filter are gone before the owner is called, so a handler that opens a
// dialog gets its keys. After a cancel m_pressTab is -1, so moves with the button still down do
// nothing, and the release does not report a second end.
void TabStripWidget::FinishDrag(bool cancelled)
{
    m_dragging = false;
    qApp->removeEventFilter(this);
    int now = m_pressTab;
    if (cancelled) {
        tabs = m_orderBeforeDrag;
        selected = m_selectedBeforeDrag;
        now = m_dragFrom;
        Layout();
    }
    m_pressTab = -1;
    if (notify)
        notify->OnTabStripDragEnd(Owner(), now, cancelled);
}

bool TabStripWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString tip = TooltipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

namespace {

// sendEvent is synchronous: the handlers have run when this returns, so the next step can rely on
// their results.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

void TabStripWidget::UserClick(QPoint point)
{
    SendMouse(this, QEvent::MouseButtonPress, point, Qt::LeftButton);
    SendMouse(this, QEvent::MouseButtonRelease, point, Qt::NoButton);
}

// Sends one move per tab from `from` to `to`, both included, and computes the rectangles anew each
// time because each move reorders the tabs.
void TabStripWidget::UserDrag(int from, int to, bool cancel)
{
    QPoint start = TabRect(from).center();
    SendMouse(this, QEvent::MouseButtonPress, start, Qt::LeftButton);
    int step = to < from ? -1 : 1;
    for (int tab = from; tab != to + step; tab += step) {
        QRect target = TabRect(std::clamp(tab, 0, static_cast<int>(tabs.size()) - 1));
        // Aims 3 pixels inside the far edge of the target. After the swap the dragged tab ends at
        // that same edge, so the pointer lies on it even when the two widths differ.
        QPoint at(step < 0 ? target.left() + 3 : target.right() - 3, target.center().y());
        // The first move only has to start the drag: with a drag distance of 10 it goes 11 pixels
        // from the press point.
        if (tab == from)
            at = start + QPoint(step * (QApplication::startDragDistance() + 1), 0);
        SendMouse(this, QEvent::MouseMove, at, Qt::LeftButton);
    }
    if (cancel) {
        // The application's filter sees this key before the strip does, so it takes the same path
        // as a real Escape.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(this, &escape);
    }
    SendMouse(this, QEvent::MouseButtonRelease, TabRect(std::max(0, selected)).center(), Qt::NoButton);
}

} // namespace platform::controls

using platform::controls::TabStripWidget;

namespace {

TabStripWidget* Strip(const CWnd* wnd)
{
    return dynamic_cast<TabStripWidget*>(wnd->GetWidget());
}

QWidget* CreateStrip(const ControlTemplate&, QWidget* parent)
{
    return new TabStripWidget(parent);
}

const ControlClassRegistration kTabStrip("LoomerTabStrip", {CreateStrip, [] { return std::make_unique<CTabStrip>(); }});

// Tests the strip for null first, so callers can pass the result of Strip unchecked.
bool Valid(const TabStripWidget* strip, int tab)
{
    return strip && tab >= 0 && tab < static_cast<int>(strip->tabs.size());
}

} // namespace

BOOL CTabStrip::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(ClassName, L"", style | WS_VISIBLE, rect, parent, id);
}

// The pointer is kept but not owned. It must stay valid while the strip can call it; null turns
// the callbacks off.
void CTabStrip::SetNotify(TabCtrlNotify* notify)
{
    if (auto* strip = Strip(this))
        strip->notify = notify;
}

void CTabStrip::SetButtonTooltip(Button button, const wchar_t* text)
{
    if (auto* strip = Strip(this))
        strip->tips[button] = ToQString(text);
}

CString CTabStrip::GetButtonTooltip(Button button) const
{
    auto* strip = Strip(this);
    return strip ? FromQString(strip->tips[button]) : CString();
}

// Switching this off during a drag stops the tab from following the pointer, but the release still
// ends the drag and reports it.
void CTabStrip::EnableDrag(BOOL enable)
{
    if (auto* strip = Strip(this))
        strip->dragEnabled = enable != FALSE;
}

void CTabStrip::SetBorder(BOOL border)
{
    if (auto* strip = Strip(this)) {
        strip->border = border != FALSE;
        strip->Layout();
    }
}

// A null window gives a tab with nothing below it. Returns the new index, or -1 without a widget.
// The first tab is selected without a callback.
int CTabStrip::AddTab(const wchar_t* text, CWnd* window)
{
    auto* strip = Strip(this);
    if (!strip)
        return -1;
    QWidget* widget = window ? window->GetWidget() : nullptr;
    strip->tabs.push_back({ToQString(text), widget});
    // A window that another tab already uses is a child of the strip and may be on show, so it is
    // neither moved nor hidden again.
    if (widget && widget->parentWidget() != strip) {
        widget->setParent(strip);
        widget->hide();
    }
    if (strip->selected < 0)
        strip->selected = 0;
    strip->Layout();
    return static_cast<int>(strip->tabs.size()) - 1;
}

BOOL CTabStrip::RemoveTab(int tab)
{
    auto* strip = Strip(this);
    if (!Valid(strip, tab))
        return FALSE;
    // Read before Remove, which erases the entry.
    QWidget* window = strip->tabs[static_cast<size_t>(tab)].window;
    strip->Remove(tab);
    // A window that no other tab shows goes out of sight.
    bool shared = false;
    for (const auto& other : strip->tabs)
        shared = shared || other.window == window;
    if (window && !shared)
        window->hide();
    return TRUE;
}

int CTabStrip::GetTabCount() const
{
    auto* strip = Strip(this);
    return strip ? static_cast<int>(strip->tabs.size()) : 0;
}

BOOL CTabStrip::SelectTab(int tab)
{
    auto* strip = Strip(this);
    if (!Valid(strip, tab))
        return FALSE;
    strip->Select(tab);
    return TRUE;
}

int CTabStrip::GetSelectedTab() const
{
    auto* strip = Strip(this);
    return strip ? strip->selected : -1;
}

BOOL CTabStrip::SetTabText(int tab, const wchar_t* text)
{
    auto* strip = Strip(this);
    if (!Valid(strip, tab))
        return FALSE;
    strip->tabs[static_cast<size_t>(tab)].text = ToQString(text);
    // A new text changes the width of the tab, which can push the selected tab out of view.
    strip->Layout();
    return TRUE;
}

CString CTabStrip::GetTabText(int tab) const
{
    auto* strip = Strip(this);
    return Valid(strip, tab) ? FromQString(strip->tabs[static_cast<size_t>(tab)].text) : CString();
}

// Null for an index out of range, for a tab without a window, and after the window was destroyed,
// since the QPointer has then cleared itself.
CWnd* CTabStrip::GetTabWindow(int tab) const
{
    auto* strip = Strip(this);
    if (!Valid(strip, tab) || !strip->tabs[static_cast<size_t>(tab)].window)
        return nullptr;
    return CWnd::FromWidget(strip->tabs[static_cast<size_t>(tab)].window);
}

int CTabStrip::FindTab(CWnd* window) const
{
    auto* strip = Strip(this);
    if (!strip || !window)
        return -1;
    for (size_t i = 0; i < strip->tabs.size(); ++i) {
        if (strip->tabs[i].window == window->GetWidget())
            return static_cast<int>(i);
    }
    return -1;
}

void CTabStrip::RecalcLayout()
{
    if (auto* strip = Strip(this))
        strip->Layout();
}

int CTabStrip::GetFirstVisibleTab() const
{
    auto* strip = Strip(this);
    return strip ? strip->firstVisible : 0;
}
