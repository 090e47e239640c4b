#pragma once
// The widget behind the colour button (platform code only; the test driver
// chooses through it as a person would through the palette).

#include <QPointer>
#include <QPushButton>

#include "platform/ui/WinTypes.h"

class QMenu;

namespace platform::ui {

class ColorButtonWidget : public QPushButton {
public:
    explicit ColorButtonWidget(QWidget* parent);

    void ShowPalette();
    // A palette swatch, or the automatic entry.
    void Choose(COLORREF chosen);
    // The "other colours" entry: the colour dialog.
    void ChooseOther();

    COLORREF color = 0;
    int columns = 5;
    bool hasOther = false;
    QString otherLabel;
    bool hasAutomatic = false;
    QString automaticLabel;
    COLORREF automaticColor = 0;
    QPointer<QMenu> palette;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform::ui
