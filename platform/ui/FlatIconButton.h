#pragma once
// The flat 16 x 16 icon button with a tooltip that serves as a help button.

#include "platform/ui/Button.h"

// The flat 16 x 16 icon button with a tooltip.
class CFlatIconButton : public CButton {
public:
    // Flat look, 16 x 16 icon, tooltip; the button keeps its place.
    void Setup(IconId icon, const wchar_t* tooltip = nullptr);
};
