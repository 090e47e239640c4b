// The colour button: a push button painted with its colour and a popup
// palette (QMenu shown without a loop of its own).

#include "platform/ui/ColorButton.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWidgetAction>

#include "platform/ui/ColorDialog.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/WndInternal.h"

using platform::ui::ToQColor;
using platform::ui::ToQString;

namespace {

// The order is the palette's, filled row by row, and StandardColors hands out this same array.
const COLORREF kStandard[] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0),
    RGB(0, 255, 0),     RGB(255, 255, 0), RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),
    RGB(255, 255, 255), RGB(255, 153, 0), RGB(153, 51, 0),    RGB(51, 102, 255),  RGB(153, 204, 0),
};

} // namespace

namespace platform::ui {

ColorButtonWidget::ColorButtonWidget(QWidget* parent) : QPushButton(parent)
{
    // Inside a dialog a push button is otherwise auto-default and could take the Enter key.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { ShowPalette(); });
}

// A swatch is a plain tool button whose click doesn't close the menu, so the palette is closed
// here. The colour is stored before BN_CLICKED goes out, so a handler that calls GetColor reads
// the new one.
void ColorButtonWidget::Choose(COLORREF chosen)
{
    if (palette)
        palette->close();
    color = chosen;
    update();
    NotifyParent(this, BN_CLICKED);
}

// The palette is closed before the modal dialog opens on the current colour. Cancel keeps that
// colour and sends no notification.
void ColorButtonWidget::ChooseOther()
{
    if (palette)
        palette->close();
    CColorDialog dialog(color, CC_FULLOPEN | CC_RGBINIT, CWnd::FromWidget(this));
    if (dialog.DoModal() == IDOK)
        Choose(dialog.GetColor());
}

void ColorButtonWidget::ShowPalette()
{
    // Built anew for each opening, so labels, columns and the automatic colour set since the last
    // one take effect; deleting the old menu takes its child widgets with it.
    delete palette;
    palette = new QMenu(this);
    auto* grid = new QWidget(palette);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    int count = static_cast<int>(std::size(kStandard));
    for (int i = 0; i < count; ++i) {
        auto* swatch = new QToolButton(grid);
        swatch->setFixedSize(16, 16);
        swatch->setStyleSheet(QStringLiteral("background:%1").arg(ToQColor(kStandard[i]).name()));
        COLORREF value = kStandard[i];
        connect(swatch, &QToolButton::clicked, this, [this, value] { Choose(value); });
        // With 5 columns, entry 7 lands in row 1, column 2, both counted from 0.
        layout->addWidget(swatch, i / columns, i % columns);
    }
    auto* swatches = new QWidgetAction(palette);
    swatches->setDefaultWidget(grid);
    palette->addAction(swatches);
    if (hasAutomatic) {
        COLORREF value = automaticColor;
        connect(palette->addAction(automaticLabel), &QAction::triggered, this, [this, value] { Choose(value); });
    }
    if (hasOther)
        connect(palette->addAction(otherLabel), &QAction::triggered, this, [this] { ChooseOther(); });
    // popup returns at once; the choice arrives later through the connections made above.
    palette->popup(mapToGlobal(QPoint(0, height())));
}

void ColorButtonWidget::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    // Leaves room for the arrow: at a width of 60 the swatch fills x 5 to 41 and the arrow starts
    // at 48.
    QRect swatch = rect().adjusted(5, 5, -18, -5);
    // The automatic entry stands for no colour: an empty swatch, never one
    // painted in whatever value stands for it.
    if (!(hasAutomatic && color == automaticColor))
        painter.fillRect(swatch, ToQColor(color));
    painter.setPen(palette ? Qt::darkGray : Qt::gray);
    painter.drawRect(swatch);
    QPolygon arrow;
    int x = width() - 12;
    int y = height() / 2 - 2;
    arrow << QPoint(x, y) << QPoint(x + 7, y) << QPoint(x + 3, y + 4);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(arrow);
}

} // namespace platform::ui

using platform::ui::ColorButtonWidget;

namespace {

ColorButtonWidget* Button(const CWnd* wnd)
{
    return dynamic_cast<ColorButtonWidget*>(wnd->GetWidget());
}

QWidget* CreateColorButton(const ControlTemplate&, QWidget* parent)
{
    return new ColorButtonWidget(parent);
}

// Registered during static initialisation: one function makes the Qt widget, the other the window
// object that goes with it.
const ControlClassRegistration kColorButton(ControlClass::ColorButton,
                                            {CreateColorButton, [] { return std::make_unique<CMFCColorButton>(); }});

} // namespace

BOOL CMFCColorButton::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(L"MfcColorButton", text, style, rect, parent, id);
}

COLORREF CMFCColorButton::GetColor() const
{
    auto* button = Button(this);
    return button ? button->color : 0;
}

// Unlike Choose, this sends no BN_CLICKED, so a click handler may call it without being notified
// again.
void CMFCColorButton::SetColor(COLORREF color)
{
    if (auto* button = Button(this)) {
        button->color = color;
        button->update();
    }
}

void CMFCColorButton::EnableOtherButton(const wchar_t* label, BOOL, BOOL enable)
{
    if (auto* button = Button(this)) {
        button->hasOther = enable != FALSE;
        button->otherLabel = ToQString(label);
    }
}

// The colour does double duty: Choose stores it like any other when the entry is picked, and
// paintEvent shows an empty swatch while it is current. Pass a value that no real choice needs.
void CMFCColorButton::EnableAutomaticButton(const wchar_t* label, COLORREF color, BOOL enable)
{
    if (auto* button = Button(this)) {
        button->hasAutomatic = enable != FALSE;
        button->automaticLabel = ToQString(label);
        button->automaticColor = color;
    }
}

void CMFCColorButton::SetColumnsNumber(int columns)
{
    // At least 1, as ShowPalette divides by it; 0 or a negative number gives a single column.
    if (auto* button = Button(this))
        button->columns = std::max(1, columns);
}

// The count is optional; the table is static, so the pointer stays valid and must not be freed.
const COLORREF* CMFCColorButton::StandardColors(int* count)
{
    if (count)
        *count = static_cast<int>(std::size(kStandard));
    return kStandard;
}
