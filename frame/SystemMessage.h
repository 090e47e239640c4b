#pragma once
// Message boxes captioned with the system title, as nearly every box of the
// library is.

#include "platform/core/CString.h"

class CWnd;

// Shows `text` in a box owned by `owner` (or none), captioned with the
// current system title; returns the button pressed.
int SystemMessageBox(CWnd* owner, const CString& text, unsigned type);

// The result of a save when the host gave no save callback: refused, with a
// text that says why (shown as the host's own error text would be).
int RefuseSaveWithoutCallback(CString& error);
