#pragma once
// Message boxes captioned with the system title, as nearly every box of the
// library is.

#include "platform/core/CString.h"

class CWnd;

// Shows `text` in a box owned by `owner` (or none), captioned with the
// current system title; returns the button pressed.
int SystemMessageBox(CWnd* owner, const CString& text, unsigned type);
