// The spin button: two small arrow buttons stacked in one widget.

#include "platform/ui/SpinButtonCtrl.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/WndInternal.h"

using platform::ui::NotifyParent;

namespace {

class SpinWidget : public QWidget {
public:
    SpinWidget(QWidget* parent, DWORD style) : QWidget(parent), style(style)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        up = MakeArrow(Qt::UpArrow, +1);
        down = MakeArrow(Qt::DownArrow, -1);
        layout->addWidget(up);
        layout->addWidget(down);
    }

    DWORD style;
    int lower = 0;
    int upper = 100;
    int position = 0;
    QPointer<QWidget> buddy;
    QToolButton* up;
    QToolButton* down;

    // A step asked for by a person: the owner may refuse it. It starts
    // from the number the buddy shows, whoever put it there; from a number
    // outside the range it goes one step towards the range, never away.
    void Step(int delta)
    {
        const int from = Shown();
        if (lower > upper)
            delta = -delta;
        const int target = from + delta;
        if (OutBy(target) > 0 && OutBy(target) >= OutBy(from))
            return;
        position = from;
        NMUPDOWN info;
        info.iPos = from;
        info.iDelta = delta;
        if (NotifyParent(this, UDN_DELTAPOS, info.hdr) != 0)
            return;
        SetPosition(target, false);
    }

    // The buddy's number as it stands; the position when the buddy shows
    // none.
    int Shown() const
    {
        if (!buddy || !(style & UDS_SETBUDDYINT))
            return position;
        CWnd* wnd = CWnd::FromWidget(buddy);
        if (!wnd)
            return position;
        bool ok = false;
        const int typed = platform::ui::ToQString(wnd->GetWindowText()).toInt(&ok);
        return ok ? typed : position;
    }

    int ShownInRange() const { return InRange(Shown()); }

    // The program's positions are held within the range; a person's step
    // from outside it lands where it went.
    void SetPosition(int value, bool clamp = true)
    {
        position = clamp ? InRange(value) : value;
        if (buddy && (style & UDS_SETBUDDYINT)) {
            CString text;
            text.Format(L"%d", position);
            if (CWnd* wnd = CWnd::FromWidget(buddy))
                wnd->SetWindowText(text);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != buddy || event->type() != QEvent::KeyPress || !(style & UDS_ARROWKEYS))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up)
            Step(+1);
        else if (key->key() == Qt::Key_Down)
            Step(-1);
        else
            return false;
        return true;
    }

    // The range runs either way; the position stays within it.
    void SetRange(int from, int to)
    {
        lower = from;
        upper = to;
        position = InRange(position);
    }

private:
    int InRange(int value) const { return std::clamp(value, std::min(lower, upper), std::max(lower, upper)); }
    // How far a number lies outside the range; 0 within it.
    int OutBy(int value) const
    {
        const int low = std::min(lower, upper);
        const int high = std::max(lower, upper);
        return value < low ? low - value : value > high ? value - high : 0;
    }

    QToolButton* MakeArrow(Qt::ArrowType arrow, int delta)
    {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
        return button;
    }
};

SpinWidget* Spin(const CWnd* wnd)
{
    return dynamic_cast<SpinWidget*>(wnd->GetWidget());
}

// The control made before the spin in the same parent (UDS_AUTOBUDDY).
QWidget* PreviousSibling(QWidget* widget)
{
    QWidget* previous = nullptr;
    for (QObject* child : widget->parentWidget()->children()) {
        if (child == widget)
            return previous;
        if (auto* sibling = qobject_cast<QWidget*>(child))
            previous = sibling;
    }
    return nullptr;
}

// UDS_ALIGNRIGHT: the spin takes the right end of the buddy's place.
void AlignToBuddy(SpinWidget* spin)
{
    QWidget* buddy = spin->buddy;
    if (!buddy || !(spin->style & UDS_ALIGNRIGHT))
        return;
    QRect area = buddy->geometry();
    int width = std::max(12, spin->width());
    buddy->setGeometry(area.adjusted(0, 0, -width, 0));
    spin->setGeometry(area.right() - width + 1, area.top(), width, area.height());
}

void AttachBuddy(SpinWidget* spin, QWidget* buddy)
{
    if (spin->buddy)
        spin->buddy->removeEventFilter(spin);
    spin->buddy = buddy;
    if (!buddy)
        return;
    buddy->installEventFilter(spin);
    AlignToBuddy(spin);
    spin->SetPosition(spin->position);
}

QWidget* CreateSpin(const ControlTemplate& control, QWidget* parent)
{
    auto* spin = new SpinWidget(parent, control.style);
    if (control.style & UDS_AUTOBUDDY) {
        // The control made just before is the buddy from the start; the
        // places are known only once the template has laid them out.
        spin->buddy = PreviousSibling(spin);
        if (spin->buddy)
            spin->buddy->installEventFilter(spin);
        QMetaObject::invokeMethod(
            spin, [spin] { AlignToBuddy(spin); }, Qt::QueuedConnection);
    }
    return spin;
}

const ControlClassRegistration kUpDown(ControlClass::UpDown,
                                       {CreateSpin, [] { return std::make_unique<CSpinButtonCtrl>(); }});

} // namespace

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(L"msctls_updown32", L"", style, rect, parent, id);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    auto* spin = Spin(this);
    if (!spin)
        return nullptr;
    CWnd* previous = spin->buddy ? CWnd::FromWidget(spin->buddy) : nullptr;
    AttachBuddy(spin, buddy ? buddy->GetWidget() : nullptr);
    return previous;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    auto* spin = Spin(this);
    return spin && spin->buddy ? CWnd::FromWidget(spin->buddy) : nullptr;
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    auto* spin = Spin(this);
    if (!spin)
        return;
    spin->SetRange(lower, upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    auto* spin = Spin(this);
    lower = spin ? spin->lower : 0;
    upper = spin ? spin->upper : 0;
}

int CSpinButtonCtrl::SetPos(int position)
{
    auto* spin = Spin(this);
    if (!spin)
        return 0;
    int previous = spin->position;
    spin->SetPosition(position);
    return previous;
}

int CSpinButtonCtrl::GetPos() const
{
    auto* spin = Spin(this);
    if (!spin)
        return 0;
    // The buddy's number counts when a person typed one.
    return spin->ShownInRange();
}
