#pragma once
// Message boxes: text, caption, icon and buttons; the result is the button
// pressed. A box with an owner is modal over the owner's top window; a box
// without one is modal over the whole program. Under test, boxes are
// answered by platform::testing::MessageBoxHook instead of being shown.

#include "platform/ui/WinTypes.h"

class CWnd;

// Buttons
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
// Icons
inline constexpr unsigned MB_ICONERROR = 0x0010;
inline constexpr unsigned MB_ICONHAND = MB_ICONERROR;
inline constexpr unsigned MB_ICONSTOP = MB_ICONERROR;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONWARNING = 0x0030;
inline constexpr unsigned MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_ICONASTERISK = MB_ICONINFORMATION;
inline constexpr unsigned MB_ICONMASK = 0x00F0;
// Default button (the first when none is given)
inline constexpr unsigned MB_DEFBUTTON1 = 0x0000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x0200;
inline constexpr unsigned MB_DEFMASK = 0x0F00;

// Shows a box and returns IDOK, IDCANCEL, IDYES or IDNO. `owner` may be
// null; a null caption shows the default caption.
int MessageBox(CWnd* owner, const wchar_t* text, const wchar_t* caption, unsigned type);

// A box owned by the active window, with the default caption.
int AfxMessageBox(const wchar_t* text, unsigned type = MB_OK);

// The caption of boxes that give none (and of the error boxes of the event
// boundary); empty at start. The library sets its system title here.
void SetDefaultMessageBoxCaption(const wchar_t* caption);
const wchar_t* GetDefaultMessageBoxCaption();
