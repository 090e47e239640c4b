/*
 * Gives a button a flat look, an icon, an optional tooltip, and keyboard focus by Tab only.
 */
#include "platform/ui/FlatIconButton.h"

#include <QWidget>

void CFlatIconButton::Setup(IconId icon, const wchar_t* tooltip)
{
    SetFlatStyle(TRUE);
    SetIcon(icon);
    if (tooltip)
        SetTooltip(tooltip);
    if (QWidget* widget = GetWidget()) {
        widget->setProperty("text", QString());
        widget->setFocusPolicy(Qt::TabFocus);
    }
}
