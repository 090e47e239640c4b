// The tab control: a QTabBar over a frame; the pages are the owner's.

#include "platform/ui/TabCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/WndInternal.h"

using platform::ui::FromQString;
using platform::ui::NotifyParent;
using platform::ui::ToQString;

namespace {

// The margin AdjustRect leaves between the frame and a page on each side. Painting does not use
// it: the style decides how thick the drawn border is.
constexpr int kFrame = 2;

class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    // True while code changes the bar. QTabBar emits currentChanged for such changes too, and this
    // flag is how the handler tells them from a person's choice.
    bool programmatic = false;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        int tab = tabAt(event->position().toPoint());
        // The owner is asked only when the press would change the tab: left button, on a tab, not
        // the current one. On a refusal the base handler, which picks the pressed tab, is skipped,
        // so TCN_SELCHANGE does not follow.
        if (event->button() == Qt::LeftButton && tab >= 0 && tab != currentIndex()) {
            NMHDR header;
            if (NotifyParent(parentWidget(), TCN_SELCHANGING, header) != 0)
                return;
        }
        QTabBar::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTabBar::mouseReleaseEvent(event);
        NMHDR header;
        // Every button but the right one is told as NM_CLICK, also after a refused press or beside
        // the tabs. The answer is ignored.
        NotifyParent(parentWidget(), event->button() == Qt::RightButton ? UINT(NM_RCLICK) : UINT(NM_CLICK), header);
    }
};

class TabControlWidget : public QWidget {
public:
    explicit TabControlWidget(QWidget* parent) : QWidget(parent), bar(new TabBar(this))
    {
        // The bar's own base line is off because paintEvent draws the frame beneath the tabs.
        bar->setDrawBase(false);
        bar->setExpanding(false);
        bar->setUsesScrollButtons(true);
        connect(bar, &QTabBar::currentChanged, this, [this](int) {
            if (bar->programmatic)
                return;
            NMHDR header;
            NotifyParent(this, TCN_SELCHANGE, header);
        });
    }

    TabBar* bar;
    // One value per tab, at the tab's index. Whatever adds or removes a tab in the bar must do the
    // same here, or GetItem and SetItem reach the wrong entry.
    std::vector<LPARAM> data;

    int HeaderHeight() const { return bar->sizeHint().height(); }
    // The row of tabs across the top, as high as its tabs need: also after
    // tabs come or go while the control is shown.
    void PlaceBar()
    {
        bar->setGeometry(0, 0, width(), HeaderHeight());
        // The frame's top depends on the height of the bar, so it is redrawn whenever the bar is
        // placed.
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { PlaceBar(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        // The frame starts on the last pixel row of the tabs, so that the two join. With a height
        // of 100 and a header of 24 it starts at 23 and is 77 high, ending at the bottom edge.
        frame.rect = QRect(0, HeaderHeight() - 1, width(), height() - HeaderHeight() + 1);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    }
};

// Null when there is no widget or it is of another class; callers test for that before using it.
TabControlWidget* Tabs(const CWnd* wnd)
{
    return dynamic_cast<TabControlWidget*>(wnd->GetWidget());
}

// Silences TCN_SELCHANGE until the end of the scope, early returns included. It does not nest: the
// inner one's end would switch notifications back on for the outer one.
struct Quiet {
    explicit Quiet(TabBar* bar) : m_bar(bar) { bar->programmatic = true; }
    ~Quiet() { m_bar->programmatic = false; }
    TabBar* m_bar;
};

QWidget* CreateTab(const ControlTemplate&, QWidget* parent)
{
    return new TabControlWidget(parent);
}

const ControlClassRegistration kTab(ControlClass::Tab, {CreateTab, [] { return std::make_unique<CTabCtrl>(); }});

} // namespace

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(L"SysTabControl32", L"", style, rect, parent, id);
}

int CTabCtrl::GetItemCount() const
{
    auto* tabs = Tabs(this);
    return tabs ? tabs->bar->count() : 0;
}

int CTabCtrl::InsertItem(int item, const wchar_t* text)
{
    TCITEM info;
    info.mask = TCIF_TEXT;
    info.pszText = const_cast<wchar_t*>(text);
    return InsertItem(item, &info);
}

int CTabCtrl::InsertItem(int item, TCITEM* info)
{
    auto* tabs = Tabs(this);
    if (!tabs || !info || item < 0)
        return -1;
    // An index past the end appends: with 3 tabs, 10 becomes 3.
    item = std::min(item, tabs->bar->count());
    // The first tab put into an empty bar becomes current, which would otherwise be told as a
    // person's choice.
    Quiet quiet(tabs->bar);
    int index = tabs->bar->insertTab(item, (info->mask & TCIF_TEXT) ? ToQString(info->pszText) : QString());
    tabs->data.insert(tabs->data.begin() + index, (info->mask & TCIF_PARAM) ? info->lParam : 0);
    tabs->PlaceBar();
    return index;
}

BOOL CTabCtrl::DeleteItem(int item)
{
    auto* tabs = Tabs(this);
    if (!tabs || item < 0 || item >= tabs->bar->count())
        return FALSE;
    // Removing the current tab makes the bar select another. The owner is not told and has to ask
    // GetCurSel.
    Quiet quiet(tabs->bar);
    tabs->bar->removeTab(item);
    tabs->data.erase(tabs->data.begin() + item);
    tabs->PlaceBar();
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    auto* tabs = Tabs(this);
    if (!tabs)
        return FALSE;
    Quiet quiet(tabs->bar);
    while (tabs->bar->count() > 0)
        tabs->bar->removeTab(0);
    tabs->data.clear();
    tabs->PlaceBar();
    return TRUE;
}

BOOL CTabCtrl::GetItem(int item, TCITEM* info) const
{
    auto* tabs = Tabs(this);
    if (!tabs || !info || item < 0 || item >= tabs->bar->count())
        return FALSE;
    if ((info->mask & TCIF_TEXT) && info->pszText && info->cchTextMax > 0) {
        CString text = GetItemText(item);
        // cchTextMax counts the closing null: with room for 5, "Settings" is cut to "Sett".
        int length = std::min(text.GetLength(), info->cchTextMax - 1);
        for (int i = 0; i < length; ++i)
            info->pszText[i] = text.GetAt(i);
        info->pszText[length] = L'\0';
    }
    if (info->mask & TCIF_PARAM)
        info->lParam = tabs->data[static_cast<size_t>(item)];
    return TRUE;
}

BOOL CTabCtrl::SetItem(int item, TCITEM* info)
{
    auto* tabs = Tabs(this);
    if (!tabs || !info || item < 0 || item >= tabs->bar->count())
        return FALSE;
    if (info->mask & TCIF_TEXT)
        tabs->bar->setTabText(item, ToQString(info->pszText));
    if (info->mask & TCIF_PARAM)
        tabs->data[static_cast<size_t>(item)] = info->lParam;
    return TRUE;
}

CString CTabCtrl::GetItemText(int item) const
{
    auto* tabs = Tabs(this);
    if (!tabs || item < 0 || item >= tabs->bar->count())
        return CString();
    return FromQString(tabs->bar->tabText(item));
}

int CTabCtrl::GetCurSel() const
{
    auto* tabs = Tabs(this);
    return tabs ? tabs->bar->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int item)
{
    auto* tabs = Tabs(this);
    if (!tabs || item < 0 || item >= tabs->bar->count())
        return -1;
    // Read before the change, since it is the return value. Choosing the current tab again returns
    // its own index.
    int previous = tabs->bar->currentIndex();
    Quiet quiet(tabs->bar);
    tabs->bar->setCurrentIndex(item);
    return previous;
}

BOOL CTabCtrl::GetItemRect(int item, LPRECT rect) const
{
    auto* tabs = Tabs(this);
    if (!tabs || !rect || item < 0 || item >= tabs->bar->count())
        return FALSE;
    QRect tab = tabs->bar->tabRect(item);
    *rect = CRect(tab.left(), tab.top(), tab.right() + 1, tab.bottom() + 1);
    return TRUE;
}

int CTabCtrl::GetHeaderHeight() const
{
    auto* tabs = Tabs(this);
    return tabs ? tabs->HeaderHeight() : 0;
}

// With a header of 24, the window rectangle (0, 0, 200, 100) gives the display area (2, 26, 198,
// 98), and larger turns that back into the first. Without a control the header counts as 0.
void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) const
{
    if (!rect)
        return;
    int header = GetHeaderHeight();
    if (larger) {
        rect->left -= kFrame;
        rect->right += kFrame;
        rect->top -= header + kFrame;
        rect->bottom += kFrame;
        return;
    }
    rect->left += kFrame;
    rect->right -= kFrame;
    rect->top += header + kFrame;
    rect->bottom -= kFrame;
}
