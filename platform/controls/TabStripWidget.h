/*
 * Declares a widget that keeps the tabs and the selection in public members, which CTabStrip reads
 * and writes directly. Whoever changes the tabs, the selection or the border calls Layout
 * afterwards. The private members serve a press or drag in progress, from the mouse press to its
 * release or cancel.
 */
#pragma once
// The widget behind the tab strip (platform code only); the test driver
// acts through its User* members as a person would with the mouse.

#include <QPointer>
#include <QWidget>
#include <vector>

class CTabStrip;
class TabCtrlNotify;

namespace platform::controls {

class TabStripWidget : public QWidget {
public:
    enum class Hit { None, Tab, Close, Add, ScrollLeft, ScrollRight };
    struct Tab {
        QString text;
        // Becomes null by itself when the window is destroyed, so test it before each use.
        QPointer<QWidget> window;
    };

    explicit TabStripWidget(QWidget* parent);

    std::vector<Tab> tabs;
    int selected = -1;
    int firstVisible = 0;
    bool dragEnabled = true;
    bool border = false;
    TabCtrlNotify* notify = nullptr;
    // Indexed by CTabStrip::Button, so it needs a slot for each value there.
    QString tips[4];

    static constexpr int kHeaderHeight = 24;
    static constexpr int kButton = 18;

    QRect TabRect(int tab) const;
    QRect CloseRect() const;
    QRect ButtonRect(Hit button) const;
    Hit HitTest(QPoint point, int* tab) const;
    QString TooltipAt(QPoint point) const;
    void Select(int tab);
    void Layout();
    void Remove(int tab);

    // A person's actions
    void UserClick(QPoint point);
    void UserDrag(int from, int to, bool cancel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    CTabStrip* Owner() const;
    int TabWidth(int tab) const;
    int TabsRight() const;
    void FinishDrag(bool cancelled);

    int m_pressTab = -1;
    QPoint m_pressPoint;
    bool m_dragging = false;
    int m_dragFrom = -1;
    // Valid only during a drag; FinishDrag copies it back on a cancel.
    std::vector<Tab> m_orderBeforeDrag;
    int m_selectedBeforeDrag = -1;
};

} // namespace platform::controls
